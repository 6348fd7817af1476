/*
 * Recalculates the weights of group 0 of a range model, either from the cards that earlier
 * players' ranges take away or from a playability profile. CalculateWeightsFromPreviousRanges goes
 * through all pairs of combinations when there is one earlier range and samples random deals when
 * there are several. The work is done on a copy of group 0, which StoreEntireRange writes back to
 * the model as text. Weights from earlier ranges are set per hand class, those from a profile per
 * combination.
 */
#include "rangeeditor/model/PreviousRangeWeights.h"

#include "rangeeditor/model/HandRangeEditModel.h"
#include "rangetools/model/Playabilities.h"

#include <algorithm>
#include <cmath>

namespace {
// A combination as two range-model card codes (rank x 4 + suit) and its class.
struct Combo
{
    int nCard1, nCard2, nClass;
    bool SharesCard(const Combo& other) const
    {
        // Two hands with a common card cannot be dealt together.
        return nCard1 == other.nCard1 || nCard1 == other.nCard2 || nCard2 == other.nCard1 ||
               nCard2 == other.nCard2;
    }
};

// Weights are not listed: ExactWeights asks the range for class averages, and MonteCarloWeights
// draws from the list without using the earlier weights.
std::vector<Combo> ListCombos(const CHandRangeBase& range)
{
    std::vector<Combo> combos;
    for (int s = 0; s < kSlotCount; ++s)
        if (IsValidSlot(s) && range.m_bComboSelected[s])
            combos.push_back({RangeCardIndex(SlotRank1(s), SlotSuit1(s)),
                              RangeCardIndex(SlotRank2(s), SlotSuit2(s)), SlotClass(s)});
    return combos;
}

void SetClassWeightOfSelected(CHandRangeBase& range, int nClass, double dWeight)
{
    for (int s1 = 0; s1 < kSuitCount; ++s1)
        for (int s2 = 0; s2 < kSuitCount; ++s2) {
            // The suit loops also produce impossible pairs, such as the same card twice, which
            // IsValidSlot filters out.
            const int nSlot = ComboSlot(ClassRank1(nClass), s1, ClassRank2(nClass), s2);
            if (IsValidSlot(nSlot) && range.m_bComboSelected[nSlot])
                range.m_dComboWeight[nSlot] = dWeight;
        }
}

void RemoveClass(CHandRangeBase& range, int nClass)
{
    for (int s1 = 0; s1 < kSuitCount; ++s1)
        for (int s2 = 0; s2 < kSuitCount; ++s2) {
            const int nSlot = ComboSlot(ClassRank1(nClass), s1, ClassRank2(nClass), s2);
            if (IsValidSlot(nSlot)) {
                range.m_bComboSelected[nSlot] = 0;
                range.m_dComboWeight[nSlot] = 0.0;
            }
        }
}

// Group 0 takes the changed copy (one combination per item, so every weight is kept).
void StoreEntireRange(CHandRangeEditModel& model, CHandRangeBase& entire)
{
    // The callers change slots directly, so the class flags are refreshed before the text is made.
    entire.UpdateClassFlags();
    model.SetEntireRangeText(entire.GetText(4, model.Decimals()));
}

// A class is scaled by the weighted share of hero and villain pairs that have no common card. With
// six combinations of aces on both sides at weight 100, total is 36 and free is 6, as each pair of
// aces leaves one other possible; the share of 1/6 turns weight 100 into about 16.7.
void ExactWeights(CHandRangeEditModel& model, CHandRangeBase& earlier)
{
    CHandRangeBase entire = model.m_range.GetGroupRange(0);
    const std::vector<Combo> heroes = ListCombos(entire), villains = ListCombos(earlier);
    std::array<double, kClassCount> total{}, free{};
    for (const Combo& h : heroes)
        for (const Combo& v : villains) {
            // Each villain combination counts with the average weight of its class, as a fraction
            // of 1.
            const double x =
                earlier.GetClassAverageWeight(ClassRank1(v.nClass), ClassRank2(v.nClass)) / 100.0;
            total[size_t(h.nClass)] += x;
            if (!h.SharesCard(v))
                free[size_t(h.nClass)] += x;
        }
    for (int c = 0; c < kClassCount; ++c) {
        if (total[size_t(c)] <= 0.0)
            continue; // not in the range
        const double dShare = free[size_t(c)] / total[size_t(c)];
        // The share multiplies the present class average, so a second run on the same range
        // reduces the weights again. The selected combinations of a class all end up with one
        // weight.
        if (dShare > 0.0)
            SetClassWeightOfSelected(entire, c,
                                     entire.GetClassAverageWeight(ClassRank1(c), ClassRank2(c)) * dShare);
        else
            RemoveClass(entire, c);
    }
    StoreEntireRange(model, entire);
}

// Each pass draws one combination per earlier range and, if these fit together, one hand of group
// 0. A class gets as its weight the percentage of its samples that share no card with the draws;
// unlike in ExactWeights, its old weight is replaced.
void MonteCarloWeights(CHandRangeEditModel& model, const std::vector<CHandRangeBase*>& earlier,
                       const RandomSource& fnRandom, ISelectionProgress* pProgress)
{
    std::vector<std::vector<Combo>> lists;
    for (CHandRangeBase* pRange : earlier) {
        std::vector<Combo> combos = ListCombos(*pRange);
        if (!combos.empty()) // an earlier range without combinations cannot be drawn from
            lists.push_back(std::move(combos));
    }
    const std::vector<Combo> heroes = ListCombos(model.m_range.GetGroupRange(0));
    if (heroes.empty())
        return;
    std::array<double, kClassCount> samples{}, free{};
    std::vector<Combo> drawn(lists.size());
    long long nPasses = 0, nCheckpoint = kPreviousWeightsRefreshPasses;
    for (;;) {
        // Rejected passes count as well, so a refresh is reached even when the earlier ranges can
        // never be dealt together.
        ++nPasses;
        bool bValid = true;
        for (size_t i = 0; i < lists.size() && bValid; ++i) {
            // The modulo needs a list that is not empty, which the filter above ensures.
            drawn[i] = lists[i][fnRandom() % lists[i].size()];
            for (size_t j = 0; j < i && bValid; ++j)
                bValid = !drawn[i].SharesCard(drawn[j]);
        }
        if (bValid) {
            // The hand is drawn without regard to the earlier cards: a clash counts as a blocked
            // sample and is not redrawn, since the share of clashes is what is measured.
            const Combo& h = heroes[fnRandom() % heroes.size()];
            samples[size_t(h.nClass)] += 1.0;
            if (std::none_of(drawn.begin(), drawn.end(), [&](const Combo& v) { return h.SharesCard(v); }))
                free[size_t(h.nClass)] += 1.0;
        }
        if (nPasses <= nCheckpoint)
            continue;
        nCheckpoint += kPreviousWeightsRefreshPasses;
        CHandRangeBase entire = model.m_range.GetGroupRange(0);
        for (int c = 0; c < kClassCount; ++c) {
            // A class without samples gives no share to compute, and the division below would
            // fail; its selected combinations get full weight for now.
            if (samples[size_t(c)] == 0.0) {
                SetClassWeightOfSelected(entire, c, 100.0);
                continue;
            }
            // 3 free samples out of 4 give 75, stored as 75.5 after the half point added below;
            // the cap keeps 99.8 from passing 100.
            const double dShare = 100.0 * free[size_t(c)] / samples[size_t(c)];
            if (dShare == 0.0)
                RemoveClass(entire, c);
            else
                SetClassWeightOfSelected(entire, c, std::min(dShare + 0.5, 100.0));
        }
        StoreEntireRange(model, entire);
        // Without a progress object one refresh is enough; otherwise sampling goes on until
        // Refresh returns true.
        if (!pProgress || pProgress->Refresh())
            return;
    }
}
} // namespace

bool CanCalculateWeightsFromPreviousRanges(int nPlayer, const std::array<std::string, 10>& others,
                                           bool bEntireRangeHasCombos)
{
    // Player 0 has nobody before him, so the calculation starts at player 1.
    return nPlayer >= 1 && nPlayer <= 9 && bEntireRangeHasCombos &&
           !CollectEarlierRanges(others, nPlayer).empty();
}

std::vector<std::string> CollectEarlierRanges(const std::array<std::string, 10>& others, int nPlayer)
{
    std::vector<std::string> ranges;
    // For nPlayer 3 entries 0, 1 and 2 are looked at; empty ones are skipped and the order is
    // kept.
    for (int i = 0; i < nPlayer && i < int(others.size()); ++i)
        if (!others[size_t(i)].empty())
            ranges.push_back(others[size_t(i)]);
    return ranges;
}

void CalculateWeightsFromPreviousRanges(CHandRangeEditModel& model,
                                        const std::vector<std::string>& earlierRanges,
                                        const RandomSource& fnRandom, ISelectionProgress* pProgress)
{
    if (model.m_range.GetGroupRange(0).CountCombos() == 0 || earlierRanges.empty())
        return;
    // The vector gets its full size at once because pointers to its elements are kept; growing it
    // later could leave them dangling.
    std::vector<CHandRangeBase> ranges(earlierRanges.size());
    std::vector<CHandRangeBase*> pointers;
    for (size_t i = 0; i < earlierRanges.size(); ++i) {
        ranges[i].SetText(earlierRanges[i], kNoRankings);
        pointers.push_back(&ranges[i]);
    }
    // A single range needs neither random numbers nor progress, so both arguments go unused here.
    if (ranges.size() == 1)
        ExactWeights(model, ranges[0]);
    else
        MonteCarloWeights(model, pointers, fnRandom, pProgress);
}

void AssignPlayabilityToRange(CHandRangeEditModel& model, const CPlayabilities& profiles, int nProfile)
{
    CHandRangeBase entire = model.m_range.GetGroupRange(0);
    // For an index outside the profiles the weights stay as they are, but the range is still
    // stored.
    if (nProfile >= 0 && nProfile < profiles.GetCount())
        for (int s = 0; s < kSlotCount; ++s) {
            if (!IsValidSlot(s))
                continue;
            // Suited and offsuit combinations of the same ranks are looked up separately.
            const PlayabilityCell cell =
                GetPlayabilityCell(SlotRank1(s), SlotRank2(s), SlotSuit1(s) == SlotSuit2(s));
            entire.m_dComboWeight[s] = ApplyPlayability(entire.m_dComboWeight[s],
                                                        profiles.GetFactor(nProfile, cell.nRow, cell.nColumn),
                                                        profiles.IsPercentage(nProfile));
        }
    StoreEntireRange(model, entire);
}
