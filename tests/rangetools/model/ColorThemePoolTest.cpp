#include "rangetools/model/ColorThemePool.h"

#include "rangetools/model/ColorThemeFiles.h"
#include "platform/base/Folders.h"
#include "tests/support/PoolTestFixture.h"

#include <gtest/gtest.h>

namespace {

// No part is masked here, so expected values must already be in 0-255: the input 300 is written as
// 44 in the cases below.
constexpr COLORREF PoolRgb(int r, int g, int b)
{
    return static_cast<COLORREF>(r | g << 8 | b << 16);
}

// Fifteen value lines 1,1,1 ... 15,15,15 (line n gives grey n).
std::string GreyLines()
{
    std::string strText;
    for (int n = 1; n <= 15; ++n)
        strText += std::to_string(n) + "," + std::to_string(n) + "," + std::to_string(n) + "\r\n";
    return strText;
}

using ColorThemePoolTest = CPoolTestFixture;

TEST(ThemeColorTest, PartsKeepTheirLowEightBits)
{
    struct Case
    {
        const char* pszText;
        COLORREF crExpected;
    };
    const Case cases[] = {
        {"10,20,30", PoolRgb(10, 20, 30)},
        {"300,20,30", PoolRgb(44, 20, 30)}, // 300 - 256
        {"-1,0,256", PoolRgb(255, 0, 0)},   // -1 keeps 0xFF, 256 keeps 0
        {"abc,20,30", PoolRgb(0, 20, 30)},  // no digits read as 0
        {" 7, 8 ,9x", PoolRgb(7, 8, 9)},    // blanks skipped, trailing junk ignored like atoi
        {"10,,20,30", PoolRgb(10, 20, 30)}, // a run of commas is one separator
        {"10,20", PoolRgb(10, 20, 0)},      // a missing part counts 0
        {"", PoolRgb(0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszText);
        EXPECT_EQ(ParseThemeColor(c.pszText), c.crExpected);
    }
}

TEST_F(ColorThemePoolTest, ValueLinesFillColorsAroundTheFixedFrameColors)
{
    WriteProgramFile(CColorThemePool::kFileName, "; shipped themes\r\n\r\n[Greys]\r\n" + GreyLines());
    CColorThemePool pool;
    ASSERT_EQ(pool.GetSize(), 1);
    const CColorThemePoolEntry* pEntry = pool.GetEntry(0);
    EXPECT_EQ(pEntry->GetName(), "Greys");
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(pEntry->m_crColors[i], PoolRgb(i + 1, i + 1, i + 1)) << i;
    // These frame colours do not come from the file. Their three bytes are equal, so the literals
    // read the same in RGB and in COLORREF order.
    const COLORREF crFixed[] = {0x000000, 0x525252, 0x525252, 0x7B7B7B, 0xB5B5B5, 0xADADAD, 0x000000};
    for (int i = 11; i <= 17; ++i)
        EXPECT_EQ(pEntry->m_crColors[i], crFixed[i - 11]) << i;
    for (int i = 18; i <= 21; ++i) // value lines 12-15
        EXPECT_EQ(pEntry->m_crColors[i], PoolRgb(i - 6, i - 6, i - 6)) << i;
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(ColorThemePoolTest, LabelBeforeEqualsSignGivesTheSameColor)
{
    // With the extra first line each theme has 16 value lines, one more than it uses; the surplus
    // line must not hide the section that follows.
    WriteProgramFile(CColorThemePool::kFileName, "[Bare]\r\n200,100,50\r\n" + GreyLines() +
                                                     "[Labelled]\r\nOffsuit = 200,100,50\r\n" + GreyLines());
    CColorThemePool pool;
    ASSERT_EQ(pool.GetSize(), 2);
    EXPECT_EQ(pool.GetEntry(0)->m_crColors[0], PoolRgb(200, 100, 50));
    EXPECT_EQ(pool.GetEntry(1)->m_crColors[0], PoolRgb(200, 100, 50));
}

TEST_F(ColorThemePoolTest, MissingFileIsReportedAndAsksToClose)
{
    // No program file was written, so construction itself reports the error and leaves a pool of
    // size 0.
    CColorThemePool pool;
    EXPECT_EQ(pool.GetSize(), 0);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], "Can't open the file " + GetProgramFilePath("ColorThemes.ini") +
                                 ", application is corrupted.\nThe program closes.");
    EXPECT_TRUE(IsProgramCloseRequested());
}

TEST_F(ColorThemePoolTest, ShortLastThemeRepeatsItsLastLine)
{
    WriteProgramFile(CColorThemePool::kFileName, "[Short]\n1,2,3\n4,5,6\n");
    CColorThemePool pool;
    ASSERT_EQ(pool.GetSize(), 1);
    const CColorThemePoolEntry* pEntry = pool.GetEntry(0);
    EXPECT_EQ(pEntry->m_crColors[0], PoolRgb(1, 2, 3));
    EXPECT_EQ(pEntry->m_crColors[1], PoolRgb(4, 5, 6));
    EXPECT_EQ(pEntry->m_crColors[10], PoolRgb(4, 5, 6));
    EXPECT_EQ(pEntry->m_crColors[21], PoolRgb(4, 5, 6));
}

TEST_F(ColorThemePoolTest, SectionLineWithoutLineBreakAtTheEndIsIgnored)
{
    // The 15 value lines of "One" are complete, so "[Two]" is dropped for its missing line break
    // and not swallowed as a colour.
    WriteProgramFile(CColorThemePool::kFileName, "[One]\n" + GreyLines() + "[Two]");
    CColorThemePool pool;
    ASSERT_EQ(pool.GetSize(), 1);
    EXPECT_EQ(pool.GetEntry(0)->GetName(), "One");
}

TEST_F(ColorThemePoolTest, IndexOutsideThePoolGivesNullOrTheFirstTheme)
{
    WriteProgramFile(CColorThemePool::kFileName, "[A]\n" + GreyLines() + "[B]\n" + GreyLines());
    CColorThemePool pool;
    ASSERT_EQ(pool.GetSize(), 2);
    EXPECT_EQ(pool.GetEntry(-1), nullptr);
    EXPECT_EQ(pool.GetEntry(2), nullptr);
    EXPECT_EQ(pool.GetEntryOrFirst(1)->GetName(), "B");
    // GetEntryOrFirst falls back to index 0 on either side of the range, where GetEntry gives
    // null.
    EXPECT_EQ(pool.GetEntryOrFirst(7)->GetName(), "A");
    EXPECT_EQ(pool.GetEntryOrFirst(-3)->GetName(), "A");
}

TEST_F(ColorThemePoolTest, EmptyPoolHasNoFirstTheme)
{
    // The file exists but has no section, which is no error. GetEntryOrFirst can therefore still
    // return null, and its callers must allow for that.
    WriteProgramFile(CColorThemePool::kFileName, "; nothing\n");
    CColorThemePool pool;
    EXPECT_EQ(pool.GetEntryOrFirst(0), nullptr);
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(ColorThemePoolTest, ShippedThemesLoadWithDistinctNames)
{
    CopyShippedFile(CColorThemePool::kFileName);
    CColorThemePool pool;
    EXPECT_TRUE(m_messages.empty());
    ASSERT_GE(pool.GetSize(), 3);
    for (int i = 0; i < pool.GetSize(); ++i) {
        const CColorThemePoolEntry* pEntry = pool.GetEntry(i);
        SCOPED_TRACE(pEntry->GetName());
        EXPECT_FALSE(pEntry->GetName().empty());
        for (int j = 0; j < i; ++j)
            EXPECT_NE(pool.GetEntry(j)->GetName(), pEntry->GetName());
        // Selected cells must stand out from unselected ones of the same kind.
        for (int k = 0; k < 3; ++k)
            EXPECT_NE(pEntry->m_crColors[k], pEntry->m_crColors[k + 4]) << k;
    }
}

} // namespace
