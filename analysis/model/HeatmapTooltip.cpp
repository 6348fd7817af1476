/*
 * Builds the HTML tip for one hand class of the heat map from the hero's range and the model's
 * playability equities. BuildHeatmapTooltipHtml drives the work: it takes a copy of the hero's
 * range without the board and dead cards, then appends equity, weight, suit table, differing
 * equities and weights, and hand counts. Two ranges are in play: the class weight and the table
 * cells' weights come from the hero's full range, while fading, single weights and hand counts
 * follow the reduced copy. A negative equity means that there is no value.
 */
#include "analysis/model/HeatmapTooltip.h"

#include "analysis/model/HeatmapModel.h"
#include "common/CardText.h"
#include "common/Formatting.h"
#include "controls/model/CardBitmapTags.h"
#include "core/range/HandRangeBase.h"
#include "rangeeditor/model/ClassWeightsHtml.h"
#include "rangeeditor/model/HandRangeTooltips.h"

#include <cstdio>

namespace {

constexpr COLORREF s_crWhite = 0xFFFFFF;

CHandRangeBase WorkingRange(const HeatmapTooltipSource& source)
{
    // Working on a copy leaves the caller's range intact. Board "Ah 7c" and dead card "2d" join to
    // "Ah7c2d", which is read two characters at a time; a single character left at the end is
    // ignored.
    CHandRangeBase working = *source.pHero;
    std::string strKnown = source.strBoard + source.strDead;
    std::erase(strKnown, ' ');
    for (size_t i = 0; i + 1 < strKnown.size(); i += 2) {
        int nRank = -1, nSuit = -1;
        ParseCardText(strKnown.substr(i, 2), nRank, nSuit);
        if (nRank >= 0 && nSuit >= 0)
            working.RemoveCardCombos(nRank, nSuit);
    }
    return working;
}

// The class's suit table: each combination on its equity's colour, faded without a value or when a known
// card blocks it.
std::string SuitTable(const HeatmapTooltipSource& source, const CHandRangeBase& working, int r1, int r2)
{
    return BuildSuitTableHtml(r1, r2, [&](int s1, int s2) {
        // Both conditions are needed for unfaded cards. An equity of exactly 0 still counts as a
        // value.
        const bool bNormal = working.GetComboFlag(r1, s1, r2, s2) &&
                             source.pModel->GetPlayabilityEquity(r1, r2, s1, s2) >= 0.0;
        return SuitTableCell{ComboCardPictures(r1, s1, r2, s2, bNormal),
                             GetComboBackground(source, working, r1, s1, r2, s2)};
    });
}

} // namespace

std::string GetComboBackground(const HeatmapTooltipSource& source, const CHandRangeBase& working, int r1,
                               int s1, int r2, int s2)
{
    const double p = source.pModel->GetPlayabilityEquity(r1, r2, s1, s2);
    const COLORREF cr = p < 0.0 || !working.GetComboFlag(r1, s1, r2, s2)
                            ? s_crWhite
                            : GetHeatmapColorForValue(p, source.nPlayers, source.pScale);
    // The weight is read from the hero's full range, so a blocked combination keeps its weight in
    // the cell although its colour turns white. It is rounded to a whole number: 33.4 is written
    // as "33".
    char szWeight[32];
    std::snprintf(szWeight, sizeof szWeight, "%0.0f", source.pHero->GetComboWeight(r1, s1, r2, s2));
    return std::string(szWeight) + "\xC2\xB0" + ColorToHtml(cr) + "|";
}

std::string BuildClassEquitiesHtml(const HeatmapTooltipSource& source, int r1, int r2)
{
    // pModel and pHero must be set here; BuildHeatmapTooltipHtml checks them before it calls.
    const CHeatmapModel& model = *source.pModel;
    if (!model.HasVaryingPlayabilityEquity(r1, r2))
        return {};
    std::string strHtml = "<br>Combination contains <b>multiple equities</b>.<br>";
    for (int s1 = 0; s1 < 4; ++s1)
        for (int s2 = 0; s2 < 4; ++s2) {
            if (!CHandRangeBase::IsValidCombo(r1, s1, r2, s2) || !source.pHero->GetComboFlag(r1, s1, r2, s2))
                continue;
            const double p = model.GetPlayabilityEquity(r1, r2, s1, s2);
            if (p >= 0.0)
                strHtml += "Hand " + SmallComboPictures(r1, s1, r2, s2) + " (equity = <font color=red>" +
                           FormatDouble(p, 2) + "%<font color=black>)<br>";
        }
    // Suits of -1 ask the model for the value of the whole class instead of one combination.
    return strHtml + "<b>Average equity</b> is <font color=red><b>" +
           FormatDouble(model.GetPlayabilityEquity(r1, r2, -1, -1), 2) + "%" + GetSmallCardBitmapTag(-1, -1) +
           "</b><font color=black><br><hr>";
}

std::string BuildHeatmapTooltipHtml(const HeatmapTooltipSource& source, int r1, int r2)
{
    if (r1 < 0 || r1 > 12 || r2 < 0 || r2 > 12 || !source.pModel || !source.pHero)
        return {};
    const CHandRangeBase working = WorkingRange(source);
    std::string strHtml;
    const double pe = source.pModel->GetPlayabilityEquity(r1, r2, -1, -1);
    if (pe >= 0.0)
        strHtml += "Combination has an equity of <font color=red><b>" + FormatDouble(pe, 2) +
                   "%</b><font color=black><br>";
    strHtml +=
        "Combination is weighted by " +
        FormatDouble(source.pHero->GetClassAverageWeight(unsigned(r1), unsigned(r2)), source.nDecimals) +
        "%<br><hr><br>";
    strHtml += SuitTable(source, working, r1, r2) + "<hr>";
    strHtml +=
        BuildClassEquitiesHtml(source, r1, r2) + BuildClassWeightsHtml(working, r1, r2, source.nDecimals);
    const double n = working.GetWeightedClassComboCount(r2, r1);
    strHtml += "<br>Combination contains " + FormatDouble(n, 2) + (n == 1.0 ? " hand" : " hands");
    // The share is measured against the full class size: 6 for a pair, 4 when r1 > r2 (suited), 12
    // otherwise (offsuit). Known cards lower n but not c, so AA at full weight with one ace on the
    // board has 3 of 6 hands, shown as 50.00%.
    const int c = r1 == r2 ? 6 : (r1 > r2 ? 4 : 12);
    strHtml += "<br>Combination contains " + FormatDouble(n * 100.0 / c, 2) + "% hands";
    return strHtml;
}
