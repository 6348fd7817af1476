#include "platform/base/Encoding.h"
#include "platform/base/FileFaults.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "platform/base/NumberText.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <unistd.h>

TEST(EncodingTest, LegacyTextKeepsUtf8AndReadsOtherBytesAsWindows1252)
{
    struct Case
    {
        const char* pszBytes;
        const char* pszUtf8;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"\xC3\xA4rger", "\xC3\xA4rger"}, // valid UTF-8 stays
        {"\xE4rger", "\xC3\xA4rger"},     // 0xE4 in 1252 is a-umlaut
        {"\x80 100", "\xE2\x82\xAC 100"}, // 0x80 is the euro sign
        {"\x81", "\xC2\x81"},             // unassigned byte maps to itself
        {"\xC3", "\xC3\x83"},             // truncated sequence falls back byte by byte
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszUtf8);
        EXPECT_EQ(DecodeLegacyText(c.pszBytes), c.pszUtf8);
    }
}

TEST(EncodingTest, Utf16RoundTripIncludesSurrogatePairs)
{
    const std::string strText = "AhKd \xE2\x99\xA5 \xF0\x9F\x82\xA1"; // heart and a playing-card emoji
    const std::string bytes = Utf8ToUtf16Le(strText, true);
    ASSERT_TRUE(HasUtf16LeBom(bytes));
    EXPECT_EQ(bytes.size(), 2u + 2 * 7 + 4); // BOM, seven BMP units, one pair
    EXPECT_EQ(Utf16LeToUtf8(bytes), strText);
    EXPECT_EQ(Utf16LeToUtf8(std::string("\xFF\xFE\x00\xD8", 4)), "\xEF\xBF\xBD"); // lone surrogate
}

TEST(FileIOTest, AtomicWriteReplacesAndFailureKeepsOldFile)
{
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("atomic");
    const std::string strPath = strFolder + "/file.ini";
    ASSERT_TRUE(WriteFileAtomic(strPath, "first"));
    ASSERT_TRUE(WriteFileAtomic(strPath, "second"));
    std::string out;
    ASSERT_TRUE(ReadFileBytes(strPath, out));
    EXPECT_EQ(out, "second");

    // Each step of the write failing (a full disk, a read-only folder ...): false, the old file stays
    // whole and no temporary file is left behind.
    struct Case
    {
        FileCall call;
        int nError;
    };
    for (const Case& c : {Case{FileCall::CreateTemp, EROFS}, Case{FileCall::Write, ENOSPC},
                          Case{FileCall::Sync, EIO}, Case{FileCall::Rename, EACCES}}) {
        SCOPED_TRACE(static_cast<int>(c.call));
        CFileFault fault(c.call, "/file.ini", c.nError);
        EXPECT_FALSE(WriteFileAtomic(strPath, "third"));
        ASSERT_TRUE(ReadFileBytes(strPath, out));
        EXPECT_EQ(out, "second");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(strFolder), {}), 1); // no temp left
    }
    {
        CFileFault other(FileCall::Write, "/other.ini", ENOSPC); // another path: no effect
        EXPECT_TRUE(WriteFileAtomic(strPath, "fourth"));
    }
    EXPECT_FALSE(WriteFileAtomic(strFolder + "/missing/sub/file", "x"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(strFolder), {}), 1);
}

TEST(FileIOTest, FailedReadGivesNothing)
{
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("read");
    const std::string strPath = strFolder + "/file.ini";
    ASSERT_TRUE(WriteFileAtomic(strPath, "[A]\nx=1\n"));
    for (const FileCall call : {FileCall::Open, FileCall::Read}) {
        SCOPED_TRACE(static_cast<int>(call));
        CFileFault fault(call, "/file.ini", EIO);
        std::string out = "old";
        EXPECT_FALSE(ReadFileBytes(strPath, out));
        EXPECT_TRUE(out.empty());
        std::vector<std::string> lines;
        EXPECT_FALSE(ReadTextLines(strPath, lines));
    }
    std::string out;
    EXPECT_TRUE(ReadFileBytes(strPath, out));
    EXPECT_EQ(out, "[A]\nx=1\n");
}

TEST(FileIOTest, HeadReadsGiveTheFirstBytesOfRegularFilesOnly)
{
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("head");
    ASSERT_TRUE(WriteFileAtomic(strFolder + "/page.html", "0123456789"));
    ASSERT_EQ(::mkfifo((strFolder + "/fifo").c_str(), 0600), 0);
    struct Case
    {
        const char* pszName;
        size_t nMax;
        FileReadResult result;
        const char* pszBytes;
    };
    const Case aCases[] = {
        {"page.html", 4, FileReadResult::Ok, "0123"},
        {"page.html", 10, FileReadResult::Ok, "0123456789"},
        {"page.html", 99, FileReadResult::Ok, "0123456789"},
        {"missing", 4, FileReadResult::Missing, ""},
        {"fifo", 4, FileReadResult::NotAFile, ""},
        {"", 4, FileReadResult::NotAFile, ""},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(std::string(c.pszName) + " " + std::to_string(c.nMax));
        std::string out = "old";
        EXPECT_EQ(ReadFileHead(strFolder + "/" + c.pszName, out, c.nMax), c.result);
        EXPECT_EQ(out, c.pszBytes);
    }
}

TEST(EncodingTest, NamesAreCutBetweenCharacters)
{
    // "J\u00FC" is 3 bytes, the heart 3 more; a cut inside a character moves back to its start.
    const std::string strText = "J\xC3\xBC\xE2\x99\xA5x";
    struct Case
    {
        size_t nMax;
        size_t nCut;
    };
    const Case cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 3}, {4, 3}, {5, 3}, {6, 6}, {7, 7}, {50, 7}};
    for (const Case& c : cases)
        EXPECT_EQ(Utf8CutLength(strText, c.nMax), c.nCut) << c.nMax;
    // Bytes that are no UTF-8 count one character each.
    EXPECT_EQ(Utf8CutLength("\xE2\x99x\xFC", 2), 2u);

    struct Inner
    {
        const char* pszText;
        const char* pszInner;
    };
    const Inner inner[] = {
        {"[Th\xC3\xA9me]", "Th\xC3\xA9me"},
        {"[Th\xC3\xA9", "Th"}, // no "]": the last character goes, not half of it
        {"[\xE2\x99\xA5", ""},
        {"\xE2\x99\xA5"
         "ab"
         "\xE2\x99\xA5",
         "ab"},
        {"[a\xFC", "a"}, // Windows-1252 byte: one character
        {"[", ""},
        {"", ""},
    };
    for (const Inner& c : inner)
        EXPECT_EQ(Utf8InnerText(c.pszText), c.pszInner) << c.pszText;
}

TEST(FileIOTest, TextFilesDetectTheirEncodingAndSplitAnyLineEnd)
{
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("text");
    ASSERT_TRUE(WriteUtf16TextFile(strFolder + "/u16.ini", "[A]\r\nx=\xC3\xA4\r\n"));
    ASSERT_TRUE(WriteFileAtomic(strFolder + "/l1.ini", "[A]\nx=\xE4\rlast"));
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadTextLines(strFolder + "/u16.ini", lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"[A]", "x=\xC3\xA4"}));
    ASSERT_TRUE(ReadTextLines(strFolder + "/l1.ini", lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"[A]", "x=\xC3\xA4", "last"}));
    EXPECT_FALSE(ReadTextLines(strFolder + "/none.ini", lines));
    EXPECT_TRUE(lines.empty());
    std::string out;
    EXPECT_FALSE(ReadFileBytes(strFolder + "/l1.ini", out, 4)); // over the cap
}

TEST(NumberTextTest, CLocaleFormattingAndParsing)
{
    EXPECT_EQ(FormatFixedC(42.83525, 2), "42.84");
    EXPECT_EQ(FormatFixedC(-0.004, 2), "-0.00");
    EXPECT_EQ(FormatFixedC(1.5, 0), "2");
    double d = 0;
    EXPECT_TRUE(ParseDoubleC(" 12.5 ", d));
    EXPECT_DOUBLE_EQ(d, 12.5);
    EXPECT_FALSE(ParseDoubleC("12,5", d));
    EXPECT_FALSE(ParseDoubleC("", d));
    EXPECT_DOUBLE_EQ(LeadingDoubleC("3.25abc"), 3.25);
    EXPECT_DOUBLE_EQ(LeadingDoubleC("x"), 0.0);
    struct Case
    {
        const char* psz;
        int n;
    };
    for (const Case& c : {Case{"42", 42}, Case{"  -7x", -7}, Case{"+3", 3}, Case{"abc", 0},
                          Case{"99999999999", 2147483647}, Case{"-99999999999", -2147483647 - 1}}) {
        SCOPED_TRACE(c.psz);
        EXPECT_EQ(LeadingIntC(c.psz), c.n);
    }
}

TEST(FoldersTest, XdgFoldersFollowTheEnvironment)
{
    EXPECT_EQ(GetXdgDataHome(), CTestEnvironment::GetRoot() + "/home/.local/share");
    EXPECT_EQ(GetXdgDocumentsFolder(), CTestEnvironment::GetRoot() + "/home"); // no Documents folder
    EXPECT_EQ(JoinPath("/a/", "b"), "/a/b");
    EXPECT_EQ(JoinPath("/a", "/b"), "/b");
    EXPECT_TRUE(FolderExists(GetProgramFolder()));
    SetProgramFolderOverride("/tmp/x");
    EXPECT_EQ(GetProgramFilePath("Flop.bin"), "/tmp/x/Flop.bin");
    SetProgramFolderOverride("");
}

// A child process whose write is cut off by the file-size limit (SIGXFSZ ends it) between creating its
// temporary and the rename: the kill a crash or a power-off does mid-save.
TEST(FileIOTest, TemporariesOfKilledWritesAreRemovedAndOthersKept)
{
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("stale-temps");
    const std::string strIni = strFolder + "/Brantel.ini";
    ASSERT_TRUE(WriteFileAtomic(strIni, "[Global]\nDecimals=1\n"));

    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        (void)WriteFileAtomic(strIni, std::string(1 << 20, 'x')); // killed part-way
        ::_exit(0);
    }
    int nStatus = 0;
    ASSERT_EQ(::waitpid(pid, &nStatus, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(nStatus));
    EXPECT_EQ(WTERMSIG(nStatus), SIGXFSZ);

    auto names = [&] {
        std::set<std::string> result;
        for (const auto& entry : std::filesystem::directory_iterator(strFolder))
            result.insert(entry.path().filename().string());
        return result;
    };
    std::set<std::string> before = names();
    ASSERT_EQ(before.size(), 2u); // the settings and the killed write's temporary

    // What is not a stale temporary of ours stays.
    const std::string strBusy = strFolder + "/.History.ini.brantel-tmp-Ab12Cd";
    // Written in place: an atomic write would already take the killed write's temporary away.
    for (const char* pszName : {"/notes.tmp", "/notes.tmp2024ab", "/.short.brantel-tmp-Ab12C",
                                "/.sign.brantel-tmp-Ab12C!", "/unhidden.brantel-tmp-Ab12Cd"}) {
        const int fd = ::open((strFolder + pszName).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    std::filesystem::create_directory(strFolder + "/.folder.brantel-tmp-Ab12Cd");
    std::filesystem::create_symlink(strIni, strFolder + "/.link.brantel-tmp-Ab12Cd");
    const int fdBusy = ::open(strBusy.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
    ASSERT_GE(fdBusy, 0);
    ASSERT_EQ(::flock(fdBusy, LOCK_EX), 0); // a write still running

    EXPECT_EQ(RemoveStaleTemporaries(strFolder), 1);
    const std::set<std::string> expected = {"Brantel.ini",
                                            "notes.tmp",
                                            "notes.tmp2024ab",
                                            ".short.brantel-tmp-Ab12C",
                                            ".sign.brantel-tmp-Ab12C!",
                                            "unhidden.brantel-tmp-Ab12Cd",
                                            ".folder.brantel-tmp-Ab12Cd",
                                            ".link.brantel-tmp-Ab12Cd",
                                            ".History.ini.brantel-tmp-Ab12Cd"};
    EXPECT_EQ(names(), expected);
    ::close(fdBusy);
    EXPECT_EQ(RemoveStaleTemporaries(strFolder), 1); // its write has ended
    std::string strText;
    ASSERT_TRUE(ReadTextFile(strIni, strText));
    EXPECT_EQ(strText, "[Global]\nDecimals=1\n"); // the old file is whole
}

// A save killed with SIGKILL between creating its temporary and the rename (the file-size limit stops the
// write, and its signal handler kills the process outright); the next save of the same file leaves no
// temporary behind, a save of another file leaves the temporary to its own file's next save (the data
// folder's are removed at start-up).
TEST(FileIOTest, TheTemporaryOfAKilledSaveGoesWithTheNextSaveOfItsFile)
{
    struct Case
    {
        const char* pszFolder;
        const char* pszKilled;
        const char* pszNext;
        int nLeft; // temporaries left after the next save
    };
    const Case cases[] = {
        {"documents", "tree.bev", "tree.bev", 0},  {"documents", "tree.bev", "other.bev", 1},
        {"data", "History.ini", "History.ini", 0}, {"data", "History.ini", "Brantel.ini", 1},
        {"export", "table.csv", "table.csv", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pszFolder) + ": " + c.pszKilled + " then " + c.pszNext);
        const std::string strFolder = CTestEnvironment::MakeScratchFolder(c.pszFolder);
        const std::string strKilled = strFolder + "/" + c.pszKilled;
        ASSERT_TRUE(WriteFileAtomic(strKilled, "whole"));
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            std::signal(SIGXFSZ, [](int) { ::kill(::getpid(), SIGKILL); });
            const rlimit limit{4096, 4096};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            (void)WriteFileAtomic(strKilled, std::string(1 << 20, 'x'));
            ::_exit(0);
        }
        int nStatus = 0;
        ASSERT_EQ(::waitpid(pid, &nStatus, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(nStatus));
        EXPECT_EQ(WTERMSIG(nStatus), SIGKILL);
        auto temporaries = [&] {
            int nCount = 0;
            for (const auto& entry : std::filesystem::directory_iterator(strFolder))
                nCount += IsAtomicWriteTemporaryName(entry.path().filename().string()) ? 1 : 0;
            return nCount;
        };
        ASSERT_EQ(temporaries(), 1);

        ASSERT_TRUE(WriteFileAtomic(strFolder + "/" + c.pszNext, "next"));
        EXPECT_EQ(temporaries(), c.nLeft);
        std::string strText;
        ASSERT_TRUE(ReadFileBytes(strKilled, strText));
        EXPECT_EQ(strText, std::string(c.pszKilled) == c.pszNext ? "next" : "whole");
        ASSERT_TRUE(WriteFileAtomic(strKilled, "again"));
        EXPECT_EQ(temporaries(), 0);
    }
}

// A folder of the user's (Documents, say) holds files named like temporaries: of other programs, of the
// user's own, and even one named as this program names the temporary of another file, which some other
// copy of the program may be writing. Saves into the folder and the clean-up of the folder leave them all.
TEST(FileIOTest, SavingIntoAFolderKeepsEveryFileOfTheUsers)
{
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("user-files");
    const char* const userNames[] = {
        "notes.tmp2024ab",               // a user's own name
        "scenario.tbf.tmpAb12Cd",        // as temporaries were once named
        "report.tmp",                    //
        ".tree.bev.tmp123456",           // hidden, without the program's mark
        ".tree.bev.brantel-tmp-12345",   // one letter short
        "tree.bev.brantel-tmp-123456",   // not hidden
        ".tree.bev.brantel-tmp-12345_",  // a sign in place of a letter
        ".other.bev.brantel-tmp-Ab12Cd", // the program's temporary of another file
    };
    for (const char* pszName : userNames) {
        const int fd = ::open((strFolder + "/" + pszName).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, "mine", 4), 4);
        ::close(fd);
    }
    for (const char* pszSaved : {"tree.bev", "scenario.tbf", "notes", "tree.bev"})
        ASSERT_TRUE(WriteFileAtomic(strFolder + "/" + pszSaved, "saved"));
    for (const char* pszName : userNames) {
        SCOPED_TRACE(pszName);
        std::string strText;
        EXPECT_TRUE(ReadFileBytes(strFolder + "/" + pszName, strText));
        EXPECT_EQ(strText, "mine");
    }
    // Only the program's own temporary goes, and only when the folder is cleaned as a whole.
    EXPECT_EQ(RemoveStaleTemporaries(strFolder), 1);
    EXPECT_FALSE(FileExists(strFolder + "/.other.bev.brantel-tmp-Ab12Cd"));
    EXPECT_TRUE(FileExists(strFolder + "/notes.tmp2024ab"));
}
