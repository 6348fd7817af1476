#include "rangetools/model/RangeMatrixValues.h"

#include "core/range/HandRangeBase.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The 169 cell values before the "?", in the order the HTML matrix cell reads them.
std::vector<double> CellValues(const std::string& strRange)
{
    CHandRangeBase range("random");
    range.SetText(strRange, kNoRankings);
    const std::string strValues = BuildRangeMatrixValues(range);
    std::vector<double> values;
    size_t nStart = 0;
    for (size_t nBar; values.size() < 169 && (nBar = strValues.find('|', nStart)) != std::string::npos;
         nStart = nBar + 1)
        values.push_back(std::strtod(strValues.c_str() + nStart, nullptr));
    return values;
}

TEST(RangeMatrixValuesTest, EachClassCountSitsInTheCellThatShowsItsLabel)
{
    // The matrix cell reads value k as row k / 13, column k % 13 (rank 0 = A ... 12 = 2); a row above its
    // column is a suited class, a row below it an offsuit class.
    struct Case
    {
        const char* pszRange;
        int nRow, nColumn;
        double dCount;
    };
    const Case aCases[] = {
        {"AKo", 1, 0, 12},                                             // offsuit cell
        {"AKo", 0, 1, 0},                                              // suited cell of the same ranks
        {"AKs", 0, 1, 4},     {"AKs", 1, 0, 0},     {"AhKd", 1, 0, 1}, // one offsuit combination
        {"QQ", 2, 2, 6},      {"50:72o", 12, 7, 6},                    // 12 combinations at half weight
        {"50:72o", 7, 12, 0},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(std::string(c.pszRange) + " row " + std::to_string(c.nRow) + " column " +
                     std::to_string(c.nColumn));
        const std::vector<double> values = CellValues(c.pszRange);
        ASSERT_EQ(values.size(), 169u);
        EXPECT_DOUBLE_EQ(values[static_cast<size_t>(c.nRow * 13 + c.nColumn)], c.dCount);
    }
}

} // namespace
