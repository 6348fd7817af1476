#include "platform/base/IniFile.h"

#include "platform/base/Encoding.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string ReadBytes(const std::string& strPath)
{
    std::string bytes;
    ReadFileBytes(strPath, bytes);
    return bytes;
}

const char* const s_pszSample = "; settings\n"
                                "orphan=before any section\n"
                                "[Global]\n"
                                "  Decimals  =  2  \n"
                                "decimals=9\n"
                                "Flag\n"
                                "Text=a = b ; not a comment\n"
                                "\n"
                                "[EMPTY]\n"
                                "[global]\n"
                                "Extra=second section of the same name\n"
                                "[Odd]Name]\n"
                                "k=v\n";

} // namespace

TEST(CIniFileTest, LookupIgnoresCaseTrimsAndTakesTheFirstMatch)
{
    CIniFile file;
    file.Parse(s_pszSample);
    struct Case
    {
        const char* pszSection;
        const char* pszKey;
        bool bFound;
        const char* pszValue;
    };
    const Case cases[] = {
        {"Global", "Decimals", true, "2"},                 // value and name trimmed
        {"GLOBAL", "DECIMALS", true, "2"},                 // first of two keys differing only in case
        {" global ", "decimals ", true, "2"},              // names passed with blanks are trimmed too
        {"Global", "Flag", true, ""},                      // a line without "=" is a key with an empty value
        {"Global", "Text", true, "a = b ; not a comment"}, // first "=" splits; no inline comments
        {"Global", "Extra", false, ""},                    // only the first section of a name is searched
        {"Global", "orphan", false, ""},                   // lines before any header belong to no section
        {"Odd]Name", "k", true, "v"},                      // a header name runs to the last ']'
        {"Empty", "x", false, ""},
        {"Missing", "Decimals", false, ""},
        {"Global", "; settings", false, ""}, // comments are never keys
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pszSection) + "/" + c.pszKey);
        std::string strValue = "untouched";
        EXPECT_EQ(file.GetValue(c.pszSection, c.pszKey, strValue), c.bFound);
        EXPECT_EQ(strValue, c.bFound ? c.pszValue : "untouched");
    }
    EXPECT_EQ(file.GetSectionNames(), (std::vector<std::string>{"Global", "EMPTY", "Odd]Name"}));
    EXPECT_EQ(file.GetSectionLines("global"),
              (std::vector<std::string>{"Decimals=2", "decimals=9", "Flag", "Text=a = b ; not a comment"}));
    EXPECT_TRUE(file.GetSectionLines("empty").empty());
}

TEST(CIniFileTest, IntegerReadsTakeTheLeadingDecimalNumber)
{
    const std::string strPath = CTestEnvironment::MakeScratchFolder("ini-int") + "/n.ini";
    ASSERT_TRUE(WriteFileAtomic(strPath, "[N]\na=12abc\nb= -7\nc=abc\nd=\ne=+5\nf=0x1F\ng=99999999999\n"));
    struct Case
    {
        const char* pszKey;
        int nExpected;
    };
    const Case cases[] = {
        {"a", 12}, {"b", -7}, {"c", 0},          {"d", 33} /* empty value: the default */,
        {"e", 5},  {"f", 0},  {"g", 2147483647}, {"missing", 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszKey);
        EXPECT_EQ(IniGetInt(strPath, "n", c.pszKey, 33), c.nExpected);
    }
    EXPECT_EQ(IniGetInt(strPath + ".none", "N", "a", -4), -4);
}

TEST(CIniFileTest, WritingCreatesFileAndSectionAndKeepsEverythingElse)
{
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("ini-write");
    const std::string strPath = strFolder + "/w.ini";
    ASSERT_FALSE(FileExists(strPath));
    EXPECT_EQ(IniGetString(strPath, "A", "x", "dflt"), "dflt");
    ASSERT_TRUE(IniWriteString(strPath, "A", "x", "1"));
    EXPECT_EQ(ReadBytes(strPath), "[A]\nx=1\n");

    // A hand-edited file with CRLF line ends, comments and a blank line between sections.
    ASSERT_TRUE(WriteFileAtomic(strPath, "; mine\r\n[A]\r\nX = old ; c\r\n\r\n[B]\r\ny=2\r\n"));
    ASSERT_TRUE(IniWriteString(strPath, "a", "x", "new")); // existing key keeps its spelling
    ASSERT_TRUE(IniWriteString(strPath, "A", "z", "3"));   // new key before the blank line
    ASSERT_TRUE(IniWriteString(strPath, "C", "k", "v w")); // new section at the end
    EXPECT_EQ(ReadBytes(strPath), "; mine\r\n[A]\r\nX=new\r\nz=3\r\n\r\n[B]\r\ny=2\r\n[C]\r\nk=v w\r\n");

    // A fresh reader sees every value.
    EXPECT_EQ(IniGetString(strPath, "A", "X", ""), "new");
    EXPECT_EQ(IniGetString(strPath, "c", "K", ""), "v w");
    EXPECT_EQ(IniGetSectionNames(strPath), (std::vector<std::string>{"A", "B", "C"}));
}

TEST(CIniFileTest, DeletingKeysAndSections)
{
    const std::string strPath = CTestEnvironment::MakeScratchFolder("ini-delete") + "/d.ini";
    ASSERT_TRUE(WriteFileAtomic(strPath, "[A]\nx=1\nx=2\ny=3\n[B]\n; note\nz=4\n[C]\nw=5\n"));
    EXPECT_TRUE(IniDeleteKey(strPath, "a", "X"));
    EXPECT_EQ(IniGetString(strPath, "A", "x", ""), "2"); // the second key of the name now shows
    EXPECT_TRUE(IniDeleteSection(strPath, "b"));
    EXPECT_EQ(ReadBytes(strPath), "[A]\nx=2\ny=3\n[C]\nw=5\n");
    const std::string strBefore = ReadBytes(strPath);
    EXPECT_TRUE(IniDeleteKey(strPath, "A", "nothing")); // nothing to delete: still success
    EXPECT_TRUE(IniDeleteSection(strPath, "Nothing"));
    EXPECT_EQ(ReadBytes(strPath), strBefore);
    EXPECT_TRUE(IniDeleteKey(strPath + ".none", "A", "x"));
    EXPECT_FALSE(FileExists(strPath + ".none"));
}

TEST(CIniFileTest, RefusesTextsThatWouldNotReadBack)
{
    const std::string strPath = CTestEnvironment::MakeScratchFolder("ini-refuse") + "/r.ini";
    ASSERT_TRUE(IniWriteString(strPath, "S", "k", "v"));
    const std::string strBefore = ReadBytes(strPath);
    struct Case
    {
        const char* pszSection;
        const char* pszKey;
        std::string strValue;
    };
    const Case cases[] = {
        {"S", "k", "line1\n[Injected]\nx=1"}, // a line break would add sections and keys
        {"S", "k", "a\rb"},
        {"S", "k", std::string("a\0b", 3)},
        {"S", "a=b", "v"}, // would read back as key "a"
        {"S", ";k", "v"},  // would read back as a comment
        {"S", "[k", "v"},
        {"S", "  ", "v"},
        {"", "k", "v"},
        {"S\nT", "k", "v"},
        {"S", "k", "J\xFCrgen"}, // not UTF-8: would read back as Windows-1252 "J\u00FCrgen"
        {"S", "k", "\xE2\x99"},  // half a character
        {"S\xC3", "k", "v"},
        {"S", "k\xFF", "v"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pszSection) + "/" + c.pszKey);
        EXPECT_FALSE(IniWriteString(strPath, c.pszSection, c.pszKey, c.strValue));
    }
    EXPECT_EQ(ReadBytes(strPath), strBefore);
}

TEST(CIniFileTest, ReadsUtf16AndLegacyFilesAndWritesThemBackInTheirEncoding)
{
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("ini-enc");
    const std::string strWide = strFolder + "/wide.ini";
    ASSERT_TRUE(WriteUtf16TextFile(strWide, "[Names]\r\nHero=J\xC3\xBCrgen \xE2\x99\xA5\r\n"));
    EXPECT_EQ(IniGetString(strWide, "names", "hero", ""), "J\xC3\xBCrgen \xE2\x99\xA5");
    ASSERT_TRUE(IniWriteString(strWide, "Names", "Villain", "\xC3\x85sa"));
    const std::string bytes = ReadBytes(strWide);
    ASSERT_TRUE(HasUtf16LeBom(bytes));
    EXPECT_EQ(Utf16LeToUtf8(bytes), "[Names]\r\nHero=J\xC3\xBCrgen \xE2\x99\xA5\r\nVillain=\xC3\x85sa\r\n");

    // Windows-1252 bytes: 0xFC is u-umlaut, 0x80 the euro sign.
    const std::string strLegacy = strFolder + "/legacy.ini";
    ASSERT_TRUE(WriteFileAtomic(strLegacy, "[Names]\nHero=J\xFCrgen \x80\n"));
    EXPECT_EQ(IniGetString(strLegacy, "Names", "Hero", ""), "J\xC3\xBCrgen \xE2\x82\xAC");

    // A UTF-8 byte-order mark is neither part of the first line nor lost on writing.
    const std::string strBom = strFolder + "/bom.ini";
    ASSERT_TRUE(WriteFileAtomic(strBom, "\xEF\xBB\xBF[A]\nx=1\n"));
    EXPECT_EQ(IniGetString(strBom, "A", "x", ""), "1");
    ASSERT_TRUE(IniWriteString(strBom, "A", "x", "2"));
    EXPECT_EQ(ReadBytes(strBom), "\xEF\xBB\xBF[A]\nx=2\n");
}

TEST(CIniFileTest, AFileThatCannotBeReadIsNeverReplaced)
{
    // A folder where the file should be: it exists, but cannot be read as a file.
    const std::string strPath = CTestEnvironment::MakeScratchFolder("ini-unreadable") + "/dir.ini";
    ASSERT_TRUE(MakeFolders(strPath));
    CIniFile file;
    EXPECT_FALSE(file.Load(strPath));
    EXPECT_EQ(IniGetString(strPath, "A", "x", "dflt"), "dflt");
    EXPECT_FALSE(IniWriteString(strPath, "A", "x", "1"));
    EXPECT_FALSE(IniDeleteSection(strPath, "A"));
    EXPECT_TRUE(FolderExists(strPath));
}

TEST(CIniFileTest, SectionBufferHoldsZeroEndedEntriesAndWholeEntriesOnly)
{
    const std::vector<std::string> lines = {"a=1", "bb=22"};
    struct Case
    {
        int nSize;
        int nResult;
        std::string strBuffer; // the buffer's expected start
    };
    const Case cases[] = {
        {20, 10, std::string("a=1\0bb=22\0\0", 11)},   // 4 + 6 chars copied, final zero not counted
        {11, 10, std::string("a=1\0bb=22\0\0", 11)},   // exactly enough
        {10, 8, std::string("a=1\0\0\0\0\0\0\0", 10)}, // "bb=22" no longer fits: nSize - 2, whole entries
        {5, 3, std::string("a=1\0\0", 5)},
        {4, 2, std::string("\0\0\0\0", 4)},
        {2, 0, std::string("\0\0", 2)},
        {1, 0, std::string("\0", 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nSize);
        std::vector<char> buffer(size_t(c.nSize) + 4, 'X');
        EXPECT_EQ(FillSectionBuffer(lines, buffer.data(), c.nSize), c.nResult);
        EXPECT_EQ(std::string(buffer.data(), c.strBuffer.size()), c.strBuffer);
        EXPECT_EQ(std::string(buffer.data() + c.nSize, 4), "XXXX"); // nothing beyond the buffer
    }
    char empty[4] = {'X', 'X', 'X', 'X'};
    EXPECT_EQ(FillSectionBuffer({}, empty, 4), 0);
    EXPECT_EQ(std::string(empty, 2), std::string("\0\0", 2));
    EXPECT_EQ(FillSectionBuffer(lines, nullptr, 10), 0);
    EXPECT_EQ(FillSectionBuffer(lines, empty, 0), 0);
}
