#include "core/categories/FlopHitStatistics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct SampleRow
{
    const char* pszName;
    int nRow;
    int nColumn;
    std::map<int, int> nonZero; // entry -> flops; every other entry 0
};

// The three published rows of the table.
const SampleRow s_sampleRows[] = {
    {"AA",
     0,
     0,
     {{1, 48},
      {3, 48},
      {4, 144},
      {10, 2112},
      {14, 3168},
      {18, 14080},
      {30, 512},
      {31, 512},
      {32, 1024},
      {33, 6976},
      {34, 128},
      {37, 440},
      {39, 5016},
      {44, 5016}}},
    {"AKs", 1, 0, {{0, 1},    {2, 2},     {5, 18},    {6, 164},    {8, 63},     {11, 264},   {12, 44},
                   {13, 396}, {17, 396},  {19, 5280}, {24, 12972}, {26, 12972}, {30, 2196},  {31, 504},
                   {32, 756}, {33, 9660}, {34, 1386}, {35, 2145},  {39, 8151},  {40, 12972}, {46, 8151}}},
    {"AKo", 0, 1, {{2, 2},     {5, 18},     {8, 64},     {11, 264},  {12, 44},    {13, 396}, {17, 396},
                   {19, 5280}, {24, 13136}, {26, 13136}, {30, 2224}, {31, 512},   {32, 768}, {33, 9740},
                   {34, 1408}, {37, 275},   {38, 165},   {39, 5016}, {40, 13136}, {44, 5016}}},
};

TEST(FlopCategoryCountsTest, PublishedRowsMatchEntryByEntry)
{
    for (const SampleRow& row : s_sampleRows) {
        SCOPED_TRACE(row.pszName);
        for (int k = 0; k < 100; ++k) {
            SCOPED_TRACE(k);
            const auto it = row.nonZero.find(k);
            EXPECT_EQ(g_aFlopCategoryCounts[row.nRow][row.nColumn][k],
                      it == row.nonZero.end() ? 0 : it->second);
        }
    }
}

// Every class against the rows of an independent implementation of the same rules.
TEST(FlopCategoryCountsTest, EveryClassMatchesTheReferenceRows)
{
    std::ifstream file(FLOPHIT_REFERENCE_ROWS);
    ASSERT_TRUE(file) << FLOPHIT_REFERENCE_ROWS;
    int nRows = 0;
    std::string strLine;
    while (std::getline(file, strLine)) {
        if (strLine.empty() || strLine[0] == '#')
            continue;
        std::istringstream in(strLine);
        int nRow = -1;
        int nColumn = -1;
        std::string strCombination;
        in >> nRow >> nColumn >> strCombination;
        ASSERT_TRUE(nRow >= 0 && nRow < 13 && nColumn >= 0 && nColumn < 13) << strLine;
        SCOPED_TRACE(strCombination);
        for (int k = 0; k < 48; ++k) {
            int nWant = -1;
            in >> nWant;
            EXPECT_EQ(g_aFlopCategoryCounts[nRow][nColumn][k], nWant) << "entry " << k;
        }
        ++nRows;
    }
    EXPECT_EQ(nRows, 169);
}

int Sum(const int* pRow, std::initializer_list<int> entries)
{
    int n = 0;
    for (int k : entries)
        n += pRow[k];
    return n;
}

// The made-hand entries split the 19,600 flops; the overlays split the no-pair flops a second way.
TEST(FlopCategoryCountsTest, EveryClassKeepsThePartitionAndOverlays)
{
    for (int a = 0; a < 13; ++a)
        for (int b = 0; b < 13; ++b) {
            SCOPED_TRACE(testing::Message() << a << "," << b);
            const int* pRow = g_aFlopCategoryCounts[a][b];
            int nMade = pRow[28];
            for (int k = 0; k <= 25; ++k)
                nMade += pRow[k];
            EXPECT_EQ(nMade, 19600);
            EXPECT_EQ(pRow[24], Sum(pRow, {40, 41}));
            EXPECT_EQ(pRow[25], Sum(pRow, {42, 43}));
            EXPECT_EQ(pRow[26], Sum(pRow, {40, 42}));
            EXPECT_EQ(pRow[27], Sum(pRow, {41, 43, 28}));
            EXPECT_EQ(pRow[39], Sum(pRow, {44, 45, 46, 47}));
            for (int k = 48; k < 100; ++k)
                EXPECT_EQ(pRow[k], 0);
        }
}

// Facts that follow from counting alone, independent of the category rules.
TEST(FlopCategoryCountsTest, CountsAgreeWithCombinatorics)
{
    // A pair makes quads on the 48 flops holding both other cards of its rank; a set on 2 x C(48,2)
    // = 2,256 flops with exactly one, less the 48 of those that are a full house with a board pair
    // (2 x 12 ranks x C(4,2) = 144 go to "full house using a set").
    for (int r = 0; r < 13; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(g_aFlopCategoryCounts[r][r][1], 48);
        EXPECT_EQ(g_aFlopCategoryCounts[r][r][4], 144);
        EXPECT_EQ(g_aFlopCategoryCounts[r][r][10] + g_aFlopCategoryCounts[r][r][4], 2256);
    }
    // Suited hands: a flush or a straight flush needs three more of the suit, C(11,3) = 165 flops; a flush
    // draw with both cards two of the suit and one other card: C(11,2) x 39 = 2,145.
    for (int a = 1; a < 13; ++a)
        for (int b = 0; b < a; ++b) {
            SCOPED_TRACE(testing::Message() << a << "," << b);
            const int* pRow = g_aFlopCategoryCounts[a][b];
            EXPECT_EQ(pRow[0] + pRow[6] + pRow[7], 165);
            EXPECT_EQ(pRow[35] + pRow[36], 2145);
        }
}

} // namespace
