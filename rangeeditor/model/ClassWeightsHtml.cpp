/*
 * Builds the tool-tip HTML that lists a hand class's combinations when their weights differ: one
 * line for each selected suit pair of the two ranks, then the class average.
 */
#include "rangeeditor/model/ClassWeightsHtml.h"

#include "common/Formatting.h"
#include "controls/model/CardBitmapTags.h"
#include "core/range/HandRangeBase.h"

std::string SmallComboPictures(int r1, int s1, int r2, int s2)
{
    // Rank indices run downwards, 0 being the highest, while suit indices run upwards. With r1 = 3
    // and r2 = 0 the test is false, so the second card is drawn first.
    const bool bFirstIsHigher = r1 == r2 ? s1 > s2 : r1 < r2;
    return bFirstIsHigher ? GetSmallCardBitmapTag(r1, s1) + GetSmallCardBitmapTag(r2, s2)
                          : GetSmallCardBitmapTag(r2, s2) + GetSmallCardBitmapTag(r1, s1);
}

std::string BuildClassWeightsHtml(const CHandRangeBase& range, int r1, int r2, int nDecimals)
{
    // The ranks are tested first, so HasMixedClassWeights is not reached with an index outside
    // 0-12.
    if (r1 < 0 || r1 > 12 || r2 < 0 || r2 > 12 || !range.HasMixedClassWeights(r1, r2))
        return {};
    std::string strHtml = "<br>Combination contains <b>multiple weights</b>.<br>";
    for (int s1 = 0; s1 < 4; ++s1)
        for (int s2 = 0; s2 < 4; ++s2)
            if (CHandRangeBase::IsValidCombo(r1, s1, r2, s2) && range.GetComboFlag(r1, s1, r2, s2))
                strHtml += "Hand " + SmallComboPictures(r1, s1, r2, s2) +
                           " (weight = " + FormatDouble(range.GetComboWeight(r1, s1, r2, s2), nDecimals) +
                           "%)<br>";
    strHtml += "<b>Average weight</b> is " +
               FormatDouble(range.GetClassAverageWeight(unsigned(r1), unsigned(r2)), nDecimals) + "%" +
               GetSmallCardBitmapTag(-1, -1) + "<br><hr>";
    return strHtml;
}
