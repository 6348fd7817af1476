// The one rule for user files: a file that is there but cannot be read is never written over, and the
// user hears of it once.
#include "common/UserFileGuard.h"

#include "common/UserFileChecks.h"
#include "common/UserNotices.h"
#include "platform/base/Encoding.h"

#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UserMessageRecorder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(UserFileGuardTest, OnlyAFileThatIsThereButUnreadableIsBlocked)
{
    struct Case
    {
        const char* pszWhat;
        bool bMakeFile;   // a file at the path
        bool bMakeFolder; // a folder at the path
        bool bRead;       // what the read reports
        bool bBlocked;
    };
    const Case aCases[] = {
        {"missing file", false, false, false, false},
        {"file read", true, false, true, false},
        {"file there, read failed", true, false, false, true},
        {"folder in its place", false, true, false, true},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszWhat);
        const std::string strPath = CTestEnvironment::MakeScratchFolder("guard") + "/User.ini";
        if (c.bMakeFile) {
            ASSERT_TRUE(WriteFileAtomic(strPath, "kept"));
        }
        if (c.bMakeFolder)
            std::filesystem::create_directory(strPath);
        CUserMessageRecorder messages;
        bool bBlocked = !c.bBlocked; // the read sets it either way
        EXPECT_EQ(ReadGuardedUserFile(strPath, bBlocked, [&] { return c.bRead; }), c.bRead);
        EXPECT_EQ(bBlocked, c.bBlocked);
        int nWrites = 0;
        const bool bWritten = WriteGuardedUserFile(bBlocked, [&] {
            ++nWrites;
            return true;
        });
        EXPECT_EQ(bWritten, !c.bBlocked);
        EXPECT_EQ(nWrites, c.bBlocked ? 0 : 1);
        ASSERT_EQ(messages.GetMessages().size(), c.bBlocked ? 1u : 0u);
        if (c.bBlocked) {
            EXPECT_EQ(messages.GetMessages()[0], "The file " + strPath +
                                                     " exists but could not be read.\nIt is left as it is, "
                                                     "and changes to what it holds are not saved.");
        }
    }
}

TEST(UserFileGuardTest, ReportsOncePerFileAndAGoodReadLiftsTheBlock)
{
    const std::string strPath = CTestEnvironment::MakeScratchFolder("guard") + "/User.ini";
    ASSERT_TRUE(WriteFileAtomic(strPath, "kept"));
    CUserMessageRecorder messages;
    bool bBlocked = false, bOther = false;
    ReadGuardedUserFile(strPath, bBlocked, [] { return false; });
    ReadGuardedUserFile(strPath, bBlocked, [] { return false; });
    ReadGuardedUserFile(strPath, bOther, [] { return false; });
    EXPECT_TRUE(bBlocked);
    EXPECT_TRUE(bOther);
    EXPECT_EQ(messages.GetMessages().size(), 1u);
    // A failed write is the caller's: the guard passes it on.
    ReadGuardedUserFile(strPath, bBlocked, [] { return true; });
    EXPECT_FALSE(bBlocked);
    EXPECT_FALSE(WriteGuardedUserFile(bBlocked, [] { return false; }));
    EXPECT_TRUE(WriteGuardedUserFile(bBlocked, [] { return true; }));
}

// The checks know the program's own forms: whole files pass, random bytes, files cut inside a line and
// empty files where the form has a header do not.
TEST(UserFileChecksTest, WholeFilesPassDamagedOnesDoNot)
{
    const auto sixteen = [](std::string_view, const std::vector<std::string_view>& values) {
        return values.size() == 2;
    };
    struct Case
    {
        const char* pszWhat;
        bool bWhole;
        bool bResult;
    };
    const std::string strTree = Utf8ToUtf16Le("[Userdefined]\nRoot\n.AA {AA}\n", false);
    const Case cases[] = {
        {"text", IsWholeTextFile("one\r\ntwo\r\n", false), true},
        {"text without its last line break", IsWholeTextFile("one\r\ntw", false), false},
        {"text with a control byte", IsWholeTextFile("o\x01ne\r\n", true), false},
        {"empty text where allowed", IsWholeTextFile("", true), true},
        {"empty text where not", IsWholeTextFile("", false), false},
        {"text after a UTF-8 mark", IsWholeTextFile("\xEF\xBB\xBFone\n", false), true},
        {"ini", IsWholeIniFile("[Global]\r\n; note\r\nDecimals=2\r\n\r\n", false), true},
        {"ini line without =", IsWholeIniFile("[Global]\r\nDecimals\r\n", false), false},
        {"ini key refused",
         IsWholeIniFile("[G]\nA=1\n", false, [](auto strKey, auto) { return strKey == "B"; }), false},
        {"ini as UTF-16", IsWholeIniFile(Utf8ToUtf16Le("[G]\r\nA=1\r\n", true), false), true},
        {"sections", IsWholeSectionFile("[a]\r\n1\r\n2\r\n\r\n[b]\r\n3\r\n4\r\n", sixteen), true},
        {"section cut short", IsWholeSectionFile("[a]\r\n1\r\n2\r\n\r\n[b]\r\n3\r\n", sixteen), false},
        {"value before any section", IsWholeSectionFile("1\r\n[a]\r\n1\r\n2\r\n", sixteen), false},
        {"tree file", IsWholeUtf16TreeFile(strTree), true},
        {"tree file with a mark", IsWholeUtf16TreeFile("\xFF\xFE" + strTree), true},
        {"tree file of odd length", IsWholeUtf16TreeFile(strTree + "x"), false},
        {"tree file cut in a line", IsWholeUtf16TreeFile(strTree.substr(0, strTree.size() - 4)), false},
        {"tree file without header", IsWholeUtf16TreeFile(Utf8ToUtf16Le("Root\n", false)), false},
        {"tree file with NUL", IsWholeUtf16TreeFile(strTree + std::string(2, '\0')), false},
        {"empty tree file", IsWholeUtf16TreeFile(""), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        EXPECT_EQ(c.bWhole, c.bResult);
    }
    EXPECT_EQ(UnderstoodIniLines("[G]\r\nA=1\r\n\x01junk\r\nno equals\r\nB=2\r\nC=cu"),
              (std::vector<std::string_view>{"[G]", "A=1", "B=2"}));
}

// A damaged file is kept and told once: a later start that finds the same bytes (the program ended before
// it saved, or writes the file only when what it holds changes) reuses the kept copy without telling again;
// other damaged bytes are kept and told anew.
TEST(UserFileGuardTest, DamagedFileIsKeptOnceAndWritesGoOn)
{
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("guard-damaged");
    const std::string strPath = strFolder + "/User.ini";
    ASSERT_TRUE(WriteFileAtomic(strPath, "junk"));
    CUserMessageRecorder messages;
    const auto notWhole = [](std::string_view) { return false; };
    bool bBlocked = true;
    EXPECT_TRUE(ReadGuardedUserFile(
        strPath, bBlocked, [] { return true; }, notWhole));
    EXPECT_FALSE(bBlocked);
    ForgetReportedFileFailures();
    EXPECT_TRUE(ReadGuardedUserFile(
        strPath, bBlocked, [] { return true; }, notWhole));
    int nKept = 0;
    std::string strKeptPath;
    for (const auto& entry : std::filesystem::directory_iterator(strFolder))
        if (entry.path().filename().string().starts_with("User.ini.unreadable-")) {
            ++nKept;
            strKeptPath = entry.path().string();
        }
    EXPECT_EQ(nKept, 1);
    ASSERT_EQ(messages.GetMessages().size(), 1u);
    EXPECT_EQ(messages.GetMessages()[0],
              "The file " + strPath +
                  " could not be read completely: part of it is damaged, cut off or "
                  "missing.\nThe original is kept as " +
                  strKeptPath + ", and the program goes on with what could be read.");
    // The write replaces the file; the kept copy keeps the original bytes.
    EXPECT_TRUE(WriteGuardedUserFile(bBlocked, [&] { return WriteFileAtomic(strPath, "new"); }));
    std::string strKept;
    ASSERT_TRUE(ReadFileBytes(strKeptPath, strKept));
    EXPECT_EQ(strKept, "junk");

    ASSERT_TRUE(WriteFileAtomic(strPath, "other junk"));
    ForgetReportedFileFailures();
    EXPECT_TRUE(ReadGuardedUserFile(
        strPath, bBlocked, [] { return true; }, notWhole));
    ASSERT_EQ(messages.GetMessages().size(), 2u);
    EXPECT_NE(messages.GetMessages()[1].find("could not be read completely"), std::string::npos);
}

} // namespace
