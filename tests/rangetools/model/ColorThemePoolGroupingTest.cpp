#include "rangetools/model/ColorThemePoolGrouping.h"

#include "tests/support/PoolTestFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF Rgb(int r, int g, int b)
{
    return static_cast<COLORREF>(r | g << 8 | b << 16);
}

// Sixteen group lines "n,n,n,<prefix>n" for groups 1-16.
std::string GroupLines(const std::string& strPrefix)
{
    std::string strText;
    for (int n = 1; n <= 16; ++n)
        strText += std::to_string(n) + "," + std::to_string(n) + "," + std::to_string(n) + "," + strPrefix +
                   std::to_string(n) + "\r\n";
    return strText;
}

CColorThemePoolGroupingEntry::Colors ColorsFrom(int nBase)
{
    CColorThemePoolGroupingEntry::Colors crColors{};
    for (int i = 0; i < 16; ++i)
        crColors[static_cast<size_t>(i)] = Rgb(nBase + i, 2 * i, 255 - i);
    return crColors;
}

CColorThemePoolGroupingEntry::Names NamesFrom(const std::string& strPrefix)
{
    CColorThemePoolGroupingEntry::Names strNames;
    for (int i = 0; i < 16; ++i)
        strNames[static_cast<size_t>(i)] = strPrefix + " " + std::to_string(i + 1);
    return strNames;
}

class ColorThemePoolGroupingTest : public CPoolTestFixture
{
  protected:
    void SetUp() override
    {
        CPoolTestFixture::SetUp();
        WriteProgramFile(CColorThemePoolGrouping::kFileName,
                         "[Rainbow]\r\n" + GroupLines("R") + "\r\n[Mine]\r\n" + GroupLines("P"));
    }
};

TEST_F(ColorThemePoolGroupingTest, PredefinedThenUserThemesInFileOrder)
{
    WriteDataFile(CColorThemePoolGrouping::kUserFileName, "[Own]\n" + GroupLines("U"));
    CColorThemePoolGrouping pool;
    ASSERT_EQ(pool.GetSize(), 3);
    EXPECT_EQ(pool.GetName(0), "Rainbow");
    EXPECT_EQ(pool.GetName(1), "Mine");
    EXPECT_EQ(pool.GetName(2), "Own");
    EXPECT_FALSE(pool.IsUserdefined(1));
    EXPECT_TRUE(pool.IsUserdefined(2));
    EXPECT_EQ(pool.GetEntry(2)->m_crGroupColors[4], Rgb(5, 5, 5));
    EXPECT_EQ(pool.GetEntry(2)->GetGroupName(4), "U5");
    EXPECT_EQ(pool.GetName(3), "");
    EXPECT_EQ(pool.GetName(-1), "");
    EXPECT_FALSE(pool.IsUserdefined(3));
    EXPECT_EQ(pool.GetEntry(3), nullptr);
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(ColorThemePoolGroupingTest, EmptyGroupNameBecomesGroupNumberAndCommaCutsAName)
{
    std::string strLines;
    for (int n = 1; n <= 16; ++n)
        strLines += n == 5 ? "10,20,30,\n" : n == 6 ? "1,2,3,Value, thin\n" : "0,0,0,G\n";
    WriteDataFile(CColorThemePoolGrouping::kUserFileName, "[Odd]\n" + strLines);
    CColorThemePoolGrouping pool;
    const CColorThemePoolGroupingEntry* pEntry = pool.GetEntry(2);
    ASSERT_NE(pEntry, nullptr);
    EXPECT_EQ(pEntry->GetGroupName(4), "Group 5");
    EXPECT_EQ(pEntry->m_crGroupColors[4], Rgb(10, 20, 30));
    EXPECT_EQ(pEntry->GetGroupName(5), "Value");
    EXPECT_EQ(pEntry->GetGroupName(16), "");
}

TEST_F(ColorThemePoolGroupingTest, MissingPredefinedFileIsReportedAndUserThemesStillLoad)
{
    SetProgramFolderOverride(CTestEnvironment::MakeScratchFolder("empty-program"));
    WriteDataFile(CColorThemePoolGrouping::kUserFileName, "[Own]\n" + GroupLines("U"));
    CColorThemePoolGrouping pool;
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], "Can't open the file ColorThemesGrouping.ini, application is corrupted.");
    EXPECT_TRUE(IsProgramCloseRequested());
    ASSERT_EQ(pool.GetSize(), 1);
    EXPECT_EQ(pool.GetName(0), "Own");
}

TEST_F(ColorThemePoolGroupingTest, SavedUserThemeComesBackInAFreshPool)
{
    {
        CColorThemePoolGrouping pool;
        pool.SaveTheme("Tournament", ColorsFrom(100), NamesFrom("Stack"), true);
        EXPECT_EQ(pool.GetSize(), 3);
        EXPECT_TRUE(pool.WriteUserFile());
    }
    CColorThemePoolGrouping fresh;
    ASSERT_EQ(fresh.GetSize(), 3);
    const CColorThemePoolGroupingEntry* pEntry = fresh.GetEntry(2);
    EXPECT_EQ(pEntry->GetName(), "Tournament");
    EXPECT_TRUE(pEntry->m_bUserdefined);
    EXPECT_EQ(pEntry->m_crGroupColors, ColorsFrom(100));
    EXPECT_EQ(pEntry->m_strGroupNames, NamesFrom("Stack"));
    // The user file holds only the user theme: its section line and 16 lines.
    const std::string strFile = ReadDataFile(CColorThemePoolGrouping::kUserFileName);
    EXPECT_EQ(strFile.rfind("[Tournament]\r\n100,0,255,Stack 1\r\n", 0), 0u);
    EXPECT_EQ(std::count(strFile.begin(), strFile.end(), '\n'), 17);
}

TEST_F(ColorThemePoolGroupingTest, OverwriteByNameChangesEveryUserThemeOfThatNameOnly)
{
    WriteDataFile(CColorThemePoolGrouping::kUserFileName, "[Mine]\n" + GroupLines("A") + "[Other]\n" +
                                                              GroupLines("B") + "[Mine]\n" + GroupLines("C"));
    {
        CColorThemePoolGrouping pool;
        ASSERT_EQ(pool.GetSize(), 5);
        pool.SaveTheme("Mine", ColorsFrom(50), NamesFrom("New"), false);
        EXPECT_EQ(pool.GetSize(), 5);
        EXPECT_TRUE(pool.WriteUserFile());
    }
    CColorThemePoolGrouping fresh;
    ASSERT_EQ(fresh.GetSize(), 5);
    // The predefined "Mine" keeps its colours; both user themes "Mine" take the new ones.
    EXPECT_EQ(fresh.GetEntry(1)->m_crGroupColors[0], Rgb(1, 1, 1));
    EXPECT_EQ(fresh.GetEntry(1)->GetGroupName(0), "P1");
    EXPECT_EQ(fresh.GetEntry(2)->m_crGroupColors, ColorsFrom(50));
    EXPECT_EQ(fresh.GetEntry(3)->GetGroupName(0), "B1");
    EXPECT_EQ(fresh.GetEntry(4)->m_crGroupColors, ColorsFrom(50));
    EXPECT_EQ(fresh.GetEntry(4)->m_strGroupNames, NamesFrom("New"));
}

TEST_F(ColorThemePoolGroupingTest, DeleteRemovesOnlyUserThemes)
{
    WriteDataFile(CColorThemePoolGrouping::kUserFileName,
                  "[U1]\n" + GroupLines("A") + "[U2]\n" + GroupLines("B"));
    CColorThemePoolGrouping pool;
    ASSERT_EQ(pool.GetSize(), 4);
    const std::string strBefore = ReadDataFile(CColorThemePoolGrouping::kUserFileName);
    struct Case
    {
        int nIndex;
        const char* pszWhy;
    };
    for (const Case& c : {Case{0, "predefined"}, Case{4, "past the end"}, Case{-1, "negative"}}) {
        SCOPED_TRACE(c.pszWhy);
        EXPECT_FALSE(pool.DeleteTheme(c.nIndex));
        EXPECT_EQ(pool.GetSize(), 4);
        EXPECT_EQ(ReadDataFile(CColorThemePoolGrouping::kUserFileName), strBefore);
    }
    EXPECT_TRUE(pool.DeleteTheme(2));
    ASSERT_EQ(pool.GetSize(), 3);
    EXPECT_EQ(pool.GetName(2), "U2"); // the later theme moved up
    CColorThemePoolGrouping fresh;
    ASSERT_EQ(fresh.GetSize(), 3);
    EXPECT_EQ(fresh.GetName(2), "U2");
    EXPECT_EQ(fresh.GetEntry(2)->GetGroupName(15), "B16");
}

TEST_F(ColorThemePoolGroupingTest, UserThemeWithEmptyNameIsNotWritten)
{
    {
        CColorThemePoolGrouping pool;
        pool.SaveTheme("", ColorsFrom(1), NamesFrom("x"), true);
        EXPECT_EQ(pool.GetSize(), 3);
        EXPECT_TRUE(pool.WriteUserFile());
    }
    CColorThemePoolGrouping fresh;
    EXPECT_EQ(fresh.GetSize(), 2);
}

TEST_F(ColorThemePoolGroupingTest, NamesWithLineBreaksStayOnOneLine)
{
    {
        CColorThemePoolGrouping pool;
        CColorThemePoolGroupingEntry::Names strNames = NamesFrom("g");
        strNames[0] = "two\nlines";
        pool.SaveTheme("bad\r\n[name]", ColorsFrom(9), strNames, true);
        EXPECT_TRUE(pool.WriteUserFile());
    }
    CColorThemePoolGrouping fresh;
    ASSERT_EQ(fresh.GetSize(), 3);
    EXPECT_EQ(fresh.GetName(2), "bad  [name]");
    EXPECT_EQ(fresh.GetEntry(2)->GetGroupName(0), "two lines");
    EXPECT_EQ(fresh.GetEntry(2)->GetGroupName(1), "g 2");
}

TEST_F(ColorThemePoolGroupingTest, ShippedThemesLoad)
{
    CopyShippedFile(CColorThemePoolGrouping::kFileName);
    CColorThemePoolGrouping pool;
    EXPECT_TRUE(m_messages.empty());
    ASSERT_GE(pool.GetSize(), 3);
    for (int i = 0; i < pool.GetSize(); ++i) {
        SCOPED_TRACE(pool.GetName(i));
        EXPECT_FALSE(pool.IsUserdefined(i));
        const CColorThemePoolGroupingEntry* pEntry = pool.GetEntry(i);
        // Every group of a theme has a colour of its own.
        for (int a = 0; a < 16; ++a)
            for (int b = 0; b < a; ++b)
                EXPECT_NE(pEntry->m_crGroupColors[a], pEntry->m_crGroupColors[b]) << a << " " << b;
    }
}

} // namespace
