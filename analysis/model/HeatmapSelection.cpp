#include "analysis/model/HeatmapSelection.h"

#include "analysis/model/HeatmapModel.h"
#include "common/CardText.h"
#include "common/Formatting.h"
#include "core/range/HandRangeBase.h"
#include "platform/base/NumberText.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct FilterEntry
{
    int r1, s1, r2, s2;
    double dValue;
};

void RemoveCard(CHandRangeBase& a, CHandRangeBase& b, const std::string& strCard)
{
    int nRank = -1, nSuit = -1;
    ParseCardText(strCard, nRank, nSuit);
    if (nRank < 0 || nSuit < 0)
        return;
    a.RemoveCardCombos(nRank, nSuit);
    b.RemoveCardCombos(nRank, nSuit);
}

// The combinations with a computed playability equity.
std::vector<FilterEntry> ListComputedCombos(const CHeatmapModel& model)
{
    std::vector<FilterEntry> entries;
    for (int r2 = 0; r2 < kRankCount; ++r2)
        for (int r1 = 0; r1 < kRankCount; ++r1)
            for (int s1 = 0; s1 < kSuitCount; ++s1)
                for (int s2 = 0; s2 < kSuitCount; ++s2) {
                    if (!CHandRangeBase::IsValidCombo(r1, s1, r2, s2))
                        continue;
                    const double d = model.GetPlayabilityEquity(r1, r2, s1, s2);
                    if (d >= 0.0)
                        entries.push_back({r1, s1, r2, s2, d});
                }
    return entries;
}

} // namespace

bool SelectFilteredCombos(const CHeatmapModel& model, const CHandRangeBase& hero, const HeatmapFilter& filter,
                          CHandRangeBase& selected)
{
    std::vector<FilterEntry> entries = ListComputedCombos(model);
    std::stable_sort(entries.begin(), entries.end(),
                     [](const FilterEntry& a, const FilterEntry& b) { return a.dValue < b.dValue; });
    std::erase_if(entries, [&](const FilterEntry& e) {
        return !(filter.dEquityFrom <= e.dValue && e.dValue <= filter.dEquityTo);
    });
    const double n = static_cast<double>(entries.size());
    const size_t l =
        filter.dBestFrom > 0.0 ? static_cast<size_t>(std::trunc(n * filter.dBestFrom / 100.0)) : 0;
    const size_t u =
        filter.dBestTo > 0.0 ? static_cast<size_t>(std::trunc(n * filter.dBestTo / 100.0)) : entries.size();
    if (l > u)
        return false;
    // Each combination keeps its weight in the hero's range (set directly: adding a weighted text to a
    // cleared range would add the weight to the cleared 100).
    selected.Clear();
    for (size_t i = l; i < u && i < entries.size(); ++i) {
        const FilterEntry& e = entries[i];
        selected.SetComboFlag(e.r1, e.s1, e.r2, e.s2, 1);
        selected.SetComboWeight(e.r1, e.s1, e.r2, e.s2, hero.GetComboWeight(e.r1, e.s1, e.r2, e.s2));
    }
    selected.UpdateClassFlags();
    return true;
}

void MarkSelectedCombos(CHeatmapModel& model, const CHandRangeBase& selected)
{
    for (const FilterEntry& e : ListComputedCombos(model))
        model.SetComboValues(e.r1, e.r2, -1.0, -1.0, -1.0, -1.0,
                             selected.GetComboFlag(e.r1, e.s1, e.r2, e.s2), e.s1, e.s2);
}

std::string FormatHeatmapCountsLine(const CHandRangeBase& selected,
                                    const std::array<std::string, 10>& astrRanges,
                                    const std::string& strBoard, const std::string& strDead,
                                    const std::string& strKeyword, int nDecimalsPercentages)
{
    CHandRangeBase all(strKeyword);
    all.SetText(strKeyword, kNoRankings);
    CHandRangeBase left = selected;
    std::string strKnown = strBoard + strDead;
    std::erase(strKnown, ' ');
    for (size_t i = 0; i + 1 < strKnown.size(); i += 2)
        RemoveCard(all, left, strKnown.substr(i, 2));
    for (const std::string& strRange : astrRanges)
        if (IsValidHandText(strRange)) {
            RemoveCard(all, left, strRange.substr(0, 2));
            RemoveCard(all, left, strRange.substr(2, 2));
        }
    const double c1 = selected.GetWeightedComboCount();
    const double c2 = left.GetWeightedComboCount();
    const double c3 = all.GetWeightedComboCount();
    const double p1 = c1 * 100.0 / 1326.0;
    const double p2 = c3 > 0.0 ? c2 * 100.0 / c3 : 0.0;
    return "Range contains \033E" + FormatDouble(c1, 2) + "\033F/" + FormatDouble(1326, 2) + " hands (" +
           FormatDouble(p1, nDecimalsPercentages) + "%), \033E" + FormatDouble(c2, 2) + "\033F/" +
           FormatDouble(c3, 2) + " hands (" + FormatDouble(p2, nDecimalsPercentages) +
           "%) with card removal.";
}

std::string FormatHeatmapHiddenLine(const CHeatmapModel& model, const HeatmapFilter& filter,
                                    const CHandRangeBase& selected)
{
    const std::vector<FilterEntry> entries = ListComputedCombos(model);
    if (entries.empty() || selected.CountCombos() > 0)
        return {};
    const auto nInside = std::count_if(entries.begin(), entries.end(), [&](const FilterEntry& e) {
        return filter.dEquityFrom <= e.dValue && e.dValue <= filter.dEquityTo;
    });
    const std::string strEquity = "\"Equity from\" " + FormatHeatmapBound(filter.dEquityFrom) + " \"to\" " +
                                  FormatHeatmapBound(filter.dEquityTo);
    if (nInside == 0) {
        const bool bOne = entries.size() == 1;
        return "The \033E" + std::to_string(entries.size()) + "\033F computed hand" +
               (bOne ? " lies" : "s lie") + " outside " + strEquity + ".";
    }
    const bool bOne = nInside == 1;
    return "The \033E" + std::to_string(nInside) + "\033F computed hand" + (bOne ? "" : "s") + " inside " +
           strEquity + (bOne ? " lies" : " lie") + " outside \"Only best\" " +
           FormatHeatmapBound(filter.dBestFrom) + " \"to\" " + FormatHeatmapBound(filter.dBestTo) + ".";
}
