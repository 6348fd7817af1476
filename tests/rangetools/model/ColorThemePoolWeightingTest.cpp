/*
 * Checks pools of weighting colour themes, whose entries hold 1,326 colours, one per level. The
 * fixture writes two short predefined themes, so user themes start at index 2. Two rules for short
 * themes are kept apart: a predefined theme ends at an empty line and leaves the remaining levels
 * 0, while a user theme repeats its last line to the end. Saved changes are made in one pool and
 * checked in another built from the files.
 */
#include "rangetools/model/ColorThemePoolWeighting.h"

#include "tests/support/PoolTestFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF WeightingRgb(int r, int g, int b)
{
    return static_cast<COLORREF>(r | g << 8 | b << 16);
}

// Level i gets red i % 256 and green i / 256 + nSeed, so the 1,326 levels all differ: with seed 3,
// level 300 is 44,4,3. A lost or shifted line thus breaks the comparison. Blue carries the seed
// and tells the themes apart.
CColorThemePoolWeightingEntry::Colors Ramp(int nSeed)
{
    CColorThemePoolWeightingEntry::Colors crColors{};
    for (size_t i = 0; i < crColors.size(); ++i)
        crColors[i] =
            WeightingRgb(static_cast<int>(i) % 256, (static_cast<int>(i) / 256 + nSeed) % 256, nSeed);
    return crColors;
}

class ColorThemePoolWeightingTest : public CPoolTestFixture
{
  protected:
    void SetUp() override
    {
        CPoolTestFixture::SetUp();
        // Eight levels and an empty line, then a theme that runs to the end of the file.
        WriteProgramFile(
            CColorThemePoolWeighting::kFileName,
            "[Heat]\r\n0,0,0\r\n1,1,1\r\n2,2,2\r\n3,3,3\r\n4,4,4\r\n5,5,5\r\n6,6,6\r\n7,7,7\r\n\r\n"
            "[Cold]\r\n9,9,200\r\n");
    }
};

TEST_F(ColorThemePoolWeightingTest, PredefinedThemeEndsAtTheFirstEmptyLine)
{
    CColorThemePoolWeighting pool;
    ASSERT_EQ(pool.GetSize(), 2);
    const CColorThemePoolWeightingEntry* pHeat = pool.GetEntry(0);
    EXPECT_EQ(pHeat->GetName(), "Heat");
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(pHeat->m_crColors[i], WeightingRgb(i, i, i)) << i;
    // Level 8 is the first without a line in the file, 1325 the last of all; both keep the value
    // 0.
    EXPECT_EQ(pHeat->m_crColors[8], 0u);
    EXPECT_EQ(pHeat->m_crColors[1325], 0u);
    EXPECT_EQ(pool.GetName(1), "Cold");
    EXPECT_EQ(pool.GetEntry(1)->m_crColors[0], WeightingRgb(9, 9, 200));
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(ColorThemePoolWeightingTest, PredefinedLinesBeyondTheLastLevelAreDropped)
{
    std::string strText = "[Long]\n";
    // Four lines more than there are levels. Index 1325 takes the last one that fits, with red
    // 1325 % 256 = 45, and the reader must pass over the other four to find "[Next]".
    for (int i = 0; i < 1330; ++i) {
        strText += std::to_string(i % 256);
        strText += ",1,2\n";
    }
    WriteProgramFile(CColorThemePoolWeighting::kFileName, strText + "\n[Next]\n5,5,5\n");
    CColorThemePoolWeighting pool;
    ASSERT_EQ(pool.GetSize(), 2);
    EXPECT_EQ(pool.GetEntry(0)->m_crColors[1325], WeightingRgb(1325 % 256, 1, 2));
    EXPECT_EQ(pool.GetName(1), "Next");
}

TEST_F(ColorThemePoolWeightingTest, UserThemeRoundTripsAllLevels)
{
    {
        CColorThemePoolWeighting pool;
        pool.SaveTheme("Mine", Ramp(3), true);
        EXPECT_TRUE(pool.WriteUserFile());
    }
    const std::string strFile = ReadDataFile(CColorThemePoolWeighting::kUserFileName);
    // One section line and 1,326 colour lines.
    EXPECT_EQ(std::count(strFile.begin(), strFile.end(), '\n'), 1327);
    EXPECT_EQ(strFile.rfind("[Mine]\r\n0,3,3\r\n1,3,3\r\n", 0), 0u);

    CColorThemePoolWeighting fresh;
    ASSERT_EQ(fresh.GetSize(), 3);
    EXPECT_TRUE(fresh.IsUserdefined(2));
    EXPECT_EQ(fresh.GetEntry(2)->m_crColors, Ramp(3));
}

TEST_F(ColorThemePoolWeightingTest, OverwriteDeleteAndReload)
{
    {
        CColorThemePoolWeighting pool;
        pool.SaveTheme("A", Ramp(1), true);
        pool.SaveTheme("B", Ramp(2), true);
        pool.SaveTheme("Heat", Ramp(9), false); // only the predefined theme has that name: nothing changes
        // "A" is replaced in place and keeps index 2, ahead of "B".
        pool.SaveTheme("A", Ramp(7), false);
        EXPECT_TRUE(pool.WriteUserFile());
    }
    {
        CColorThemePoolWeighting pool;
        ASSERT_EQ(pool.GetSize(), 4);
        EXPECT_EQ(pool.GetEntry(0)->m_crColors[1], WeightingRgb(1, 1, 1));
        EXPECT_EQ(pool.GetEntry(2)->m_crColors, Ramp(7));
        EXPECT_EQ(pool.GetEntry(3)->m_crColors, Ramp(2));
        EXPECT_FALSE(pool.DeleteTheme(1));
        // "B" moves up from 3 to 2, and the file is rewritten without a WriteUserFile call, as the
        // fresh pool shows.
        EXPECT_TRUE(pool.DeleteTheme(2));
        EXPECT_EQ(pool.GetName(2), "B");
    }
    CColorThemePoolWeighting fresh;
    ASSERT_EQ(fresh.GetSize(), 3);
    EXPECT_EQ(fresh.GetName(2), "B");
    EXPECT_EQ(fresh.GetEntry(2)->m_crColors, Ramp(2));
}

TEST_F(ColorThemePoolWeightingTest, ShortUserThemeRepeatsItsLastLine)
{
    WriteDataFile(CColorThemePoolWeighting::kUserFileName, "[Cut]\n1,2,3\n4,5,6\n");
    CColorThemePoolWeighting pool;
    ASSERT_EQ(pool.GetSize(), 3);
    const CColorThemePoolWeightingEntry* pEntry = pool.GetEntry(2);
    EXPECT_EQ(pEntry->m_crColors[0], WeightingRgb(1, 2, 3));
    EXPECT_EQ(pEntry->m_crColors[1], WeightingRgb(4, 5, 6));
    EXPECT_EQ(pEntry->m_crColors[1325], WeightingRgb(4, 5, 6));
}

TEST_F(ColorThemePoolWeightingTest, EmptyPoolStillGivesUsableColors)
{
    WriteProgramFile(CColorThemePoolWeighting::kFileName, "");
    CColorThemePoolWeighting pool;
    EXPECT_EQ(pool.GetSize(), 0);
    const CColorThemePoolWeightingEntry::Colors& crColors = pool.GetColorsOrDefault(-1);
    // Comparing addresses shows that the shared default array itself is returned, not a copy, so
    // the reference does not depend on any entry of the pool.
    EXPECT_EQ(&crColors, &GetDefaultWeightingColors());
    // Levels 0-7 are drawn in distinct colours, none of them black.
    for (int i = 0; i < 8; ++i) {
        EXPECT_NE(crColors[i], 0u) << i;
        for (int j = 0; j < i; ++j)
            EXPECT_NE(crColors[i], crColors[j]) << i << " " << j;
    }
}

TEST_F(ColorThemePoolWeightingTest, ShippedThemesLoadWithSevenDistinctLevels)
{
    CopyShippedFile(CColorThemePoolWeighting::kFileName);
    CColorThemePoolWeighting pool;
    EXPECT_TRUE(m_messages.empty());
    ASSERT_GE(pool.GetSize(), 3);
    for (int i = 0; i < pool.GetSize(); ++i) {
        SCOPED_TRACE(pool.GetName(i));
        const auto& crColors = pool.GetEntry(i)->m_crColors;
        // Level 0 is not compared; levels 1 to 7 give 21 pairs.
        for (int a = 1; a <= 7; ++a)
            for (int b = 1; b < a; ++b)
                EXPECT_NE(crColors[a], crColors[b]) << a << " " << b;
    }
}

} // namespace
