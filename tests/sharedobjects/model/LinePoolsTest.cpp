/*
 * The two pools tested here keep plain lists of names, one per line, read from a predefined
 * program file and then from a user file in the data folder. Entries from the user file and those
 * added as user-defined are marked as such, and these alone are written back when the pool is
 * destroyed or WriteUserFile is called. The tests write the input files, build a pool, and compare
 * its names or the rewritten user file. Forbidden names may repeat, while category names must also
 * pass a check of their characters.
 */
#include "sharedobjects/model/BoardManagerCategoriesPool.h"
#include "sharedobjects/model/ForbiddenPool.h"
#include "tests/support/PoolTestFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A trailing "*" marks a user-defined entry, so one comparison covers names, order and origin
// together.
template <class TPool> std::vector<std::string> Names(const TPool& pool)
{
    std::vector<std::string> names;
    for (int i = 0; i < pool.GetSize(); ++i)
        names.push_back(pool.GetAt(i)->GetName() + (pool.IsUserdefined(i) ? "*" : ""));
    return names;
}

using ForbiddenPoolTest = CPoolTestFixture;

TEST_F(ForbiddenPoolTest, LinesAreTrimmedAndRepeatedNamesKept)
{
    // Blank lines and lines of spaces vanish, spaces and tabs around a name are cut, and the last
    // line counts without a line end. Repeats stay, both within a file and across the two.
    WriteProgramFile("Forbidden.ini", "poker.exe\r\n\r\n   \r\n  poker.exe\t\r\nlast.exe");
    WriteDataFile("UserdefinedForbidden.ini", "poker.exe\nmine.exe\n");
    CForbiddenPool pool;
    EXPECT_EQ(Names(pool),
              (std::vector<std::string>{"poker.exe", "poker.exe", "last.exe", "poker.exe*", "mine.exe*"}));
}

TEST_F(ForbiddenPoolTest, LongLineIsReadInPiecesOf1999Bytes)
{
    // 2,500 bytes split into 1,999 and 501, and each piece becomes an entry.
    WriteProgramFile("Forbidden.ini", std::string(2500, 'x') + "\n");
    CForbiddenPool pool;
    ASSERT_EQ(pool.GetSize(), 2);
    EXPECT_EQ(pool.GetAt(0)->GetName().size(), 1999u);
    EXPECT_EQ(pool.GetAt(1)->GetName().size(), 501u);
}

TEST_F(ForbiddenPoolTest, OnlyUserNamesAreWrittenBack)
{
    WriteProgramFile("Forbidden.ini", "a.exe\nb.exe\n");
    {
        CForbiddenPool pool;
        pool.AddEntry("mine.exe", true);
    }
    EXPECT_EQ(ReadDataFile("UserdefinedForbidden.ini"), "mine.exe\r\n");
    {
        CForbiddenPool pool;
        EXPECT_EQ(Names(pool), (std::vector<std::string>{"a.exe", "b.exe", "mine.exe*"}));
        // Index 2 is the first user entry, as the two predefined names come before it.
        EXPECT_TRUE(pool.RemoveEntry(2));
    }
    // The user file is written even when it has no names left.
    EXPECT_TRUE(FileExists(DataPath("UserdefinedForbidden.ini")));
    EXPECT_EQ(ReadDataFile("UserdefinedForbidden.ini"), "");
}

TEST_F(ForbiddenPoolTest, UserEntriesReadBackAsTheyAreWritten)
{
    struct Case
    {
        const char* pszWhat;
        std::string strFile;
        std::vector<std::string> aNames;
    };
    const std::string strE = "\xC3\xA9"; // é as UTF-8
    // 1,999 characters of two bytes each give 3,998 bytes. An odd limit of 1,999 would split a
    // character, so the pieces are 1,998, 1,998 and 2 bytes.
    std::string strLongE;
    for (int i = 0; i < 1999; ++i)
        strLongE += strE;
    const Case aCases[] = {
        // The writer puts a blank where a line break inside a name was.
        {"CR inside a line", "poker\rstars.exe\n", {"poker stars.exe*"}},
        // 1,999 Windows-1252 bytes become 3,998 bytes of UTF-8: pieces of at most 1,999 bytes, cut between
        // characters, as they read back.
        {"line grown by decoding",
         std::string(1999, '\xE9') + "\n",
         {strLongE.substr(0, 1998) + "*", strLongE.substr(1998, 1998) + "*", strLongE.substr(3996) + "*"}},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszWhat);
        WriteDataFile("UserdefinedForbidden.ini", c.strFile);
        {
            CForbiddenPool pool;
            EXPECT_EQ(Names(pool), c.aNames);
            ASSERT_TRUE(pool.WriteUserFile());
        }
        // The first pool read the hand-made file, this one reads what that pool wrote; equal names
        // mean that saving does not alter the list again.
        CForbiddenPool reread;
        EXPECT_EQ(Names(reread), c.aNames);
    }
}

TEST_F(ForbiddenPoolTest, MissingFilesGiveAnEmptyPoolSilently)
{
    // Having neither file is a normal start: no message appears and the program is not asked to
    // close.
    CForbiddenPool pool;
    EXPECT_EQ(pool.GetSize(), 0);
    EXPECT_TRUE(m_messages.empty());
    EXPECT_FALSE(IsProgramCloseRequested());
}

using BoardManagerCategoriesPoolTest = CPoolTestFixture;

TEST_F(BoardManagerCategoriesPoolTest, PredefinedThenUserThenAdded)
{
    WriteProgramFile("BoardManagerCategories.ini", "Dry\nWet\n");
    // The doubled carriage return is trimmed on reading, so the name is written back with a single
    // ordinary line end.
    WriteDataFile("UserdefinedBoardManagerCategories.ini", "Mine\r\r\n");
    {
        CBoardManagerCategoriesPool pool;
        EXPECT_TRUE(pool.AddEntry("Later", true));
        EXPECT_EQ(Names(pool), (std::vector<std::string>{"Dry", "Wet", "Mine*", "Later*"}));
        EXPECT_TRUE(pool.Contains("Wet"));
        EXPECT_FALSE(pool.Contains("wet"));
    }
    EXPECT_EQ(ReadDataFile("UserdefinedBoardManagerCategories.ini"), "Mine\r\nLater\r\n");
}

TEST_F(BoardManagerCategoriesPoolTest, NamesThatWouldBreakTheBoardFileAreRefused)
{
    // The name check applies to lines of the file as well: two of these three are dropped.
    WriteProgramFile("BoardManagerCategories.ini", "Good\nBad|name\n-\n");
    CBoardManagerCategoriesPool pool;
    EXPECT_EQ(Names(pool), (std::vector<std::string>{"Good"}));
    struct Case
    {
        const char* pszName;
        bool bTaken;
    };
    // A dash is refused only as the whole name, so "A-high" passes. A leading blank is refused
    // here, not trimmed as it is when a file is read.
    const Case cases[] = {
        {"Paired | suited", false}, {"-", false},      {"", false}, {"a\nb", false}, {" x", false},
        {"A-high", true},           {"Two-tone", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(pool.AddEntry(c.pszName, true), c.bTaken);
    }
    // Good, A-high and Two-tone remain. Renaming applies the same check and also fails for an
    // index outside the pool, such as 9.
    ASSERT_EQ(pool.GetSize(), 3);
    EXPECT_FALSE(pool.RenameEntry(1, "x|y"));
    EXPECT_FALSE(pool.RenameEntry(9, "Fine"));
    EXPECT_TRUE(pool.RenameEntry(1, "Fine"));
    EXPECT_EQ(pool.GetAt(1)->GetName(), "Fine");
}

} // namespace
