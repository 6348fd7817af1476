/*
 * Sums the selected combinations of a range by rank and writes these shares after the weighted
 * class counts, as one string.
 */
#include "rangetools/model/RangeMatrixValues.h"

#include "core/range/HandRangeBase.h"

#include <cstdio>

namespace {

std::string Fixed2(double dValue)
{
    char szText[64];
    std::snprintf(szText, sizeof szText, "%0.2lf", dValue);
    return szText;
}

} // namespace

std::string BuildRangeMatrixValues(const CHandRangeBase& range)
{
    double adRankShare[13] = {};
    double dTotal = 0;
    for (int r1 = 0; r1 < 13; ++r1)
        for (int s1 = 0; s1 < 4; ++s1)
            for (int r2 = 0; r2 < 13; ++r2)
                for (int s2 = 0; s2 < 4; ++s2) {
                    if (!CHandRangeBase::IsValidCombo(r1, s1, r2, s2) || !range.GetComboFlag(r1, s1, r2, s2))
                        continue;
                    const double w = range.GetComboWeight(r1, s1, r2, s2) / 100.0;
                    // An ace-king combination at weight 50 adds 0.5 to both ranks but only 0.5 to
                    // the total. The 13 shares can therefore add up to more than 100: that
                    // combination alone gives 100.00 for each of its two ranks.
                    adRankShare[r1] += w;
                    if (r2 != r1)
                        adRankShare[r2] += w;
                    dTotal += w;
                }
    std::string strValues;
    // The cell reads the values row by row and shows a suited class above the diagonal, an offsuit one
    // below it.
    for (int nRow = 0; nRow < 13; ++nRow)
        for (int nColumn = 0; nColumn < 13; ++nColumn)
            strValues += Fixed2(range.GetWeightedClassComboCount(nRow, nColumn)) + "|";
    strValues += "?";
    // A range with nothing selected has a total of 0 and gets 0.00 for each rank instead of a
    // division by zero.
    for (double dShare : adRankShare)
        strValues += Fixed2(dTotal > 0 ? dShare * 100.0 / dTotal : 0.0) + "|";
    return strValues;
}
