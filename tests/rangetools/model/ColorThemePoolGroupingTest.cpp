/*
 * Checks how a pool of grouping colour themes is read, edited, saved and read back. Before a test
 * body runs, the fixture writes a program file with two themes, so predefined themes normally take
 * indexes 0 and 1 and the first user theme index 2. The pool reads its files while it is
 * constructed, hence any user file or folder change must be in place before that. Where saving
 * matters, a second pool built after the write shows what reached the disk, not what the first one
 * still holds in memory.
 */
#include "rangetools/model/ColorThemePoolGrouping.h"

#include "platform/base/Folders.h"
#include "tests/support/PoolTestFixture.h"

#include <gtest/gtest.h>

namespace {

// COLORREF keeps red in the low byte, then green, then blue: Rgb(10, 20, 30) is 0x1E140A. Parts
// are not masked, so they must lie in 0-255; a larger one would spill into the next part.
constexpr COLORREF Rgb(int r, int g, int b)
{
    return static_cast<COLORREF>(r | g << 8 | b << 16);
}

// Sixteen group lines "n,n,n,<prefix>n" for groups 1-16.
std::string GroupLines(const std::string& strPrefix)
{
    // Group n is stored at index n - 1, so with the prefix "U" index 4 is expected to hold colour
    // 5,5,5 and name U5.
    std::string strText;
    for (int n = 1; n <= 16; ++n)
        strText += std::to_string(n) + "," + std::to_string(n) + "," + std::to_string(n) + "," + strPrefix +
                   std::to_string(n) + "\r\n";
    return strText;
}

// Colour i is (nBase + i, 2i, 255 - i), so the sixteen differ and a shifted or swapped line shows
// up in a comparison. ColorsFrom(100) starts with 100,0,255 and 101,2,254. nBase may be at most
// 240, or red no longer fits its byte.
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

// "Mine" is also the name of user themes in the overwrite test, and the group prefixes R and P
// tell which predefined theme a name was read from.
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
    // With three themes, index 3 is the first one past the end. Outside the range the getters
    // answer with an empty name, false or null instead of failing.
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
    // Index 16 is one past the last group and gives an empty string, not "Group 17".
    EXPECT_EQ(pEntry->GetGroupName(16), "");
}

TEST_F(ColorThemePoolGroupingTest, MissingPredefinedFileIsReportedAndUserThemesStillLoad)
{
    // SetUp has already written a program file, so the program folder is pointed elsewhere; this
    // must happen before the pool is built. The user file is still found, as it does not depend on
    // that folder.
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("empty-program");
    SetProgramFolderOverride(strFolder);
    WriteDataFile(CColorThemePoolGrouping::kUserFileName, "[Own]\n" + GroupLines("U"));
    CColorThemePoolGrouping pool;
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], "Can't open the file " + JoinPath(strFolder, "ColorThemesGrouping.ini") +
                                 ", application is corrupted.\nThe program closes.");
    EXPECT_TRUE(IsProgramCloseRequested());
    ASSERT_EQ(pool.GetSize(), 1);
    EXPECT_EQ(pool.GetName(0), "Own");
}

TEST_F(ColorThemePoolGroupingTest, SavedUserThemeComesBackInAFreshPool)
{
    {
        CColorThemePoolGrouping pool;
        // true adds a new theme, which lands at index 2 behind the predefined ones; false would
        // look for user themes of that name to overwrite. Reaching the disk takes the separate
        // WriteUserFile call.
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
        // false replaces colours and names in place: the user themes at 2 and 4 change and none is
        // added, so the size stays 5.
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
    // Deleting a user theme also rewrites the user file: no WriteUserFile call follows, yet the
    // fresh pool below finds the theme gone.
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
        // The pool accepts the nameless theme and its size grows to 3. It is skipped on writing,
        // which still counts as success, so a reload finds just the two predefined themes.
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
        // CR and LF each turn into one blank, hence the two blanks in "bad  [name]". Kept as they
        // are, they would put "[name]" at the start of a line, where it reads as a section.
        pool.SaveTheme("bad\r\n[name]", ColorsFrom(9), strNames, true);
        EXPECT_TRUE(pool.WriteUserFile());
    }
    CColorThemePoolGrouping fresh;
    ASSERT_EQ(fresh.GetSize(), 3);
    EXPECT_EQ(fresh.GetName(2), "bad  [name]");
    EXPECT_EQ(fresh.GetEntry(2)->GetGroupName(0), "two lines");
    EXPECT_EQ(fresh.GetEntry(2)->GetGroupName(1), "g 2");
}

// A user file as read comes back the same after a save and a reload: every name is held in the form a
// line of the file can carry (a section line takes 1,999 bytes, a value line 999, each with its CR LF).
TEST_F(ColorThemePoolGroupingTest, ThemesReadFromAUserFileSurviveSaveAndReload)
{
    const std::string strEAcute = "\xC3\xA9";  // "é" in UTF-8
    const std::string strAUmlaut = "\xC3\xA4"; // "ä"
    auto Repeat = [](const std::string& strPart, size_t n) {
        std::string strText;
        for (size_t i = 0; i < n; ++i)
            strText += strPart;
        return strText;
    };
    struct Case
    {
        const char* pszWhat;
        std::string strSectionLine;
        std::string strFirstGroupLine;
        std::string strThemeName; // as read, saved and read again
        std::string strFirstGroupName;
    };
    // A section line's 1,999 bytes less two brackets and CR LF leave 1,995 for a theme name: 997
    // two-byte characters take 1,994, a 998th would need 1,996. Of a group name's 985 bytes, 492
    // such characters take 984 and a 493rd would need 986.
    const Case aCases[] = {
        // 1,200 bytes of name: the value line is read as 999 bytes, "1,2,3," and 993 of them; a line can
        // carry 985 ("255,255,255," and CR LF take 14 of the 999).
        {"group name longer than a value line", "[T]", "1,2,3," + std::string(1200, 'a'), "T",
         std::string(985, 'a')},
        // 984 + 2 bytes: the cut at 985 would split the "é", so it comes before it.
        {"character across the cut", "[T]", "1,2,3," + std::string(984, 'a') + strEAcute, "T",
         std::string(984, 'a')},
        // 600 Windows-1252 bytes fit the read but grow to 1,200 bytes of UTF-8: 492 "é" are 984 bytes.
        {"Windows-1252 name that grows when decoded", "[T]", "1,2,3," + std::string(600, '\xE9'), "T",
         Repeat(strEAcute, 492)},
        {"carriage return inside a group name", "[T]", "1,2,3,Value\rBet", "T", "Value Bet"},
        {"blank before the comma that ends a name", "[T]", "1,2,3,Value ,thin", "T", "Value"},
        // The section line is read as "[" and 1,998 bytes, the name is that without its first and last
        // byte and is cut to 1,995; the rest of the line is the theme's first value line.
        {"theme name longer than a section line", "[" + std::string(2500, 'T') + "]", "1,2,3,first",
         std::string(1995, 'T'), "Group 1"},
        // 1,500 Windows-1252 bytes decode to 3,000 bytes: 997 "ä" are 1,994 bytes.
        {"Windows-1252 theme name that grows when decoded", "[" + std::string(1500, '\xE4') + "]",
         "1,2,3,first", Repeat(strAUmlaut, 997), "first"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszWhat);
        std::string strFile = c.strSectionLine + "\r\n" + c.strFirstGroupLine + "\r\n";
        for (int n = 2; n <= 16; ++n)
            strFile += "0,0," + std::to_string(n) + ",G" + std::to_string(n) + "\r\n";
        WriteDataFile(CColorThemePoolGrouping::kUserFileName, strFile);
        // These copies outlive the first pool, so the reloaded theme is compared with what was
        // read at first and not through a pointer into a destroyed pool.
        std::string strName;
        CColorThemePoolGroupingEntry::Colors crColors{};
        CColorThemePoolGroupingEntry::Names strNames;
        {
            CColorThemePoolGrouping pool;
            // In the case of the 2,500-byte theme name the rest of the section line uses up the
            // first of the 16 value lines. The G16 line is then left over and must not count as a
            // theme.
            ASSERT_EQ(pool.GetSize(), 3);
            const CColorThemePoolGroupingEntry* pEntry = pool.GetEntry(2);
            strName = pEntry->GetName();
            crColors = pEntry->m_crGroupColors;
            strNames = pEntry->m_strGroupNames;
            EXPECT_EQ(strName, c.strThemeName);
            EXPECT_EQ(pEntry->GetGroupName(0), c.strFirstGroupName);
            ASSERT_TRUE(pool.WriteUserFile());
        }
        CColorThemePoolGrouping fresh;
        ASSERT_EQ(fresh.GetSize(), 3);
        const CColorThemePoolGroupingEntry* pEntry = fresh.GetEntry(2);
        EXPECT_EQ(pEntry->GetName(), strName);
        EXPECT_EQ(pEntry->m_crGroupColors, crColors);
        EXPECT_EQ(pEntry->m_strGroupNames, strNames);
        // The file holds the section line and 16 value lines, each whole.
        const std::string strWritten = ReadDataFile(CColorThemePoolGrouping::kUserFileName);
        EXPECT_EQ(std::count(strWritten.begin(), strWritten.end(), '\n'), 17);
    }
}

// Names typed in the dialog are kept as the file will give them back.
TEST_F(ColorThemePoolGroupingTest, SavedNamesTakeTheirStoredForm)
{
    // Index 0 is cut at its comma, index 1 shortened from 1,000 to 985 bytes, index 2 is blank and
    // becomes "Group 3", index 3 loses its trailing tab.
    CColorThemePoolGroupingEntry::Names strNames = NamesFrom("g");
    strNames[0] = "Value, thin";
    strNames[1] = std::string(1000, 'b');
    strNames[2] = "  ";
    strNames[3] = "tab\t";
    {
        CColorThemePoolGrouping pool;
        pool.SaveTheme(std::string(2100, 'N'), ColorsFrom(3), strNames, true);
        const CColorThemePoolGroupingEntry* pEntry = pool.GetEntry(2);
        ASSERT_NE(pEntry, nullptr);
        // Checked before anything is written: SaveTheme itself brings the names into their stored
        // form, so the pool shows the same names before and after a reload.
        EXPECT_EQ(pEntry->GetName(), std::string(1995, 'N'));
        EXPECT_EQ(pEntry->GetGroupName(0), "Value");
        EXPECT_EQ(pEntry->GetGroupName(1), std::string(985, 'b'));
        EXPECT_EQ(pEntry->GetGroupName(2), "Group 3");
        EXPECT_EQ(pEntry->GetGroupName(3), "tab");
        ASSERT_TRUE(pool.WriteUserFile());
        CColorThemePoolGrouping fresh;
        ASSERT_EQ(fresh.GetSize(), 3);
        EXPECT_EQ(fresh.GetEntry(2)->GetName(), pEntry->GetName());
        EXPECT_EQ(fresh.GetEntry(2)->m_strGroupNames, pEntry->m_strGroupNames);
    }
}

TEST_F(ColorThemePoolGroupingTest, ShippedThemesLoad)
{
    CopyShippedFile(CColorThemePoolGrouping::kFileName);
    CColorThemePoolGrouping pool;
    EXPECT_TRUE(m_messages.empty());
    // SetUp's own file has two themes, so asking for at least three also proves that the shipped
    // file took its place.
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
