/*
 * Checks how files are compared with a list that holds a line of name, size and hash for them, and
 * how the list itself is judged. FormatProgramFileListLine makes the lines, ListedFolder stores
 * them in a scratch folder, and CompareWithFileList finds the list beside the file it is asked
 * about. InspectProgramFileList looks at the list alone and explains damage in words. Comparison
 * results are remembered between calls, so two tests change a file after it was compared. The last
 * test covers withheld files, a setting that outlives a single read and has to be reset.
 */
#include "platform/base/ProgramFileList.h"

#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace {

// A folder with the files and a list of them as they are given.
std::string ListedFolder(const std::string& strList)
{
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("listed");
    EXPECT_TRUE(WriteFileAtomic(JoinPath(strFolder, kProgramFileList), strList));
    return strFolder;
}

// Covers the four answers for one file name. A size or content that disagrees with the line gives
// Differs, an absent file gives Missing, and a line that is absent or cannot be read as name, size
// and hash gives Unlisted, so a damaged line does not make a good file look changed.
TEST(ProgramFileListTest, AFileIsWholeOnlyWithTheSizeAndContentOfItsLine)
{
    const std::string strWhole = "[Section]\nline one\nline two\n";
    std::string strOtherBytes = strWhole;
    // Index 12 is the 'n' of "line one": the header with its line end takes 0 to 9. The size stays
    // 28, so only the hash can show the change.
    strOtherBytes[12] = 'X';
    struct Case
    {
        const char* pszName;
        std::string strList;              // lines for "A.ini"
        // No value and an empty string are different cases: the first writes no file and expects
        // Missing, the second writes one of 0 bytes and expects Differs.
        std::optional<std::string> bytes; // none: no file
        ListedFileState expected;
    };
    // The line ends in a line feed. Taking off one character therefore leaves a complete entry,
    // while taking off four also removes three digits of the hash. The cut at 19 bytes in the
    // table keeps the header (10) and the first line (9), so the shortened file still ends
    // cleanly.
    const std::string strLine = FormatProgramFileListLine("A.ini", strWhole);
    const Case cases[] = {
        {"as listed", strLine, strWhole, ListedFileState::Whole},
        {"as listed among others", FormatProgramFileListLine("B.ini", "x\n") + strLine, strWhole,
         ListedFileState::Whole},
        {"same size, other bytes", strLine, strOtherBytes, ListedFileState::Differs},
        {"cut at a line's end", strLine, strWhole.substr(0, 19), ListedFileState::Differs},
        {"one byte over", strLine, strWhole + "\n", ListedFileState::Differs},
        {"empty", strLine, std::string(), ListedFileState::Differs},
        {"removed", strLine, std::nullopt, ListedFileState::Missing},
        {"no line for it", FormatProgramFileListLine("B.ini", strWhole), strWhole, ListedFileState::Unlisted},
        {"the last line without its end", strLine.substr(0, strLine.size() - 1), strWhole,
         ListedFileState::Whole},
        {"CRLF line ends", "B.ini 2 0000000000000000\r\n" + strLine.substr(0, strLine.size() - 1) + "\r\n",
         strWhole, ListedFileState::Whole},
        {"a line cut within its hash", strLine.substr(0, strLine.size() - 4), strWhole,
         ListedFileState::Unlisted},
        {"a line of another form", "A.ini 29 not-a-hash\n", strWhole, ListedFileState::Unlisted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        // The file name is the same in each case, so the "removed" case depends on getting a
        // folder without an A.ini from an earlier round.
        const std::string strFolder = ListedFolder(c.strList);
        if (c.bytes) {
            ASSERT_TRUE(WriteFileAtomic(JoinPath(strFolder, "A.ini"), *c.bytes));
        }
        EXPECT_EQ(CompareWithFileList(JoinPath(strFolder, "A.ini")), c.expected);
    }
    // A folder without a list gives the same answer as a list without a line for the file.
    const std::string strNoList = CTestEnvironment::MakeScratchFolder("unlisted");
    ASSERT_TRUE(WriteFileAtomic(JoinPath(strNoList, "A.ini"), strWhole));
    EXPECT_EQ(CompareWithFileList(JoinPath(strNoList, "A.ini")), ListedFileState::Unlisted);
}

// The list itself: missing, whole (also with CRLF ends or without the last line's end) or damaged, with why.
TEST(ProgramFileListTest, TheListTellsWhetherItIsWhole)
{
    // The whole text of both files is 2 bytes, so the first 9 characters of the second line are
    // "B.ini 2 " and a single hash digit. That is the list cut in the middle of a write or copy.
    const std::string strA = FormatProgramFileListLine("A.ini", "a\n"),
                      strB = FormatProgramFileListLine("B.ini", "b\n");
    struct Case
    {
        const char* pszName;
        std::optional<std::string> list; // none: no list
        ProgramFileListState expected;
        // Line numbers in the text count from 1 and name the line at fault; for a file listed
        // twice that is the second entry. An empty list is Damaged, not Missing.
        const char* pszDamage;
    };
    const Case cases[] = {
        {"missing", std::nullopt, ProgramFileListState::Missing, ""},
        {"whole", strA + strB, ProgramFileListState::Whole, ""},
        {"CRLF line ends", "A.ini 2 0123456789abcdef\r\n", ProgramFileListState::Whole, ""},
        {"without the last line's end", strA + strB.substr(0, strB.size() - 1), ProgramFileListState::Whole,
         ""},
        {"empty", std::string(), ProgramFileListState::Damaged, "it is empty"},
        {"cut within a line", strA + strB.substr(0, 9), ProgramFileListState::Damaged,
         "its line 2 is not a file's size and hash"},
        {"a file named twice", strA + strA, ProgramFileListState::Damaged,
         "its line 2 is not a file's size and hash"},
        {"other text", std::string("[Section]\nKey=1\n"), ProgramFileListState::Damaged,
         "its line 1 is not a file's size and hash"},
        {"a short hash", std::string("A.ini 2 0123456789abcde\n"), ProgramFileListState::Damaged,
         "its line 1 is not a file's size and hash"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        const std::string strFolder = CTestEnvironment::MakeScratchFolder("list");
        if (c.list) {
            ASSERT_TRUE(WriteFileAtomic(JoinPath(strFolder, kProgramFileList), *c.list));
        }
        // Starts with a text so that the Missing and Whole cases prove that the function clears
        // it.
        std::string strDamage = "before";
        EXPECT_EQ(InspectProgramFileList(strFolder, &strDamage), c.expected);
        EXPECT_EQ(strDamage, c.pszDamage);
    }
}

// A file is hashed once while it stays the same file; one written anew is compared again.
TEST(ProgramFileListTest, AFileChangedSinceItWasComparedIsComparedAgain)
{
    const std::string strWhole(100000, 'a');
    const std::string strFolder = ListedFolder(FormatProgramFileListLine("T.bin", strWhole));
    const std::string strPath = JoinPath(strFolder, "T.bin");
    ASSERT_TRUE(WriteFileAtomic(strPath, strWhole));
    EXPECT_EQ(CompareWithFileList(strPath), ListedFileState::Whole);
    // The second call may answer from memory and must agree with the first.
    EXPECT_EQ(CompareWithFileList(strPath), ListedFileState::Whole);
    std::string strOther = strWhole;
    // Only the last of 100000 bytes differs. The size matches, and a hash over just the start of
    // the file would miss it.
    strOther[99999] = 'b';
    ASSERT_TRUE(WriteFileAtomic(strPath, strOther));
    EXPECT_EQ(CompareWithFileList(strPath), ListedFileState::Differs);
    ASSERT_TRUE(WriteFileAtomic(strPath, strWhole));
    // A remembered Differs must not stick either once the right content is back.
    EXPECT_EQ(CompareWithFileList(strPath), ListedFileState::Whole);
}

// A byte changed in the file itself (same inode, same size) is seen once the modification time moved on.
TEST(ProgramFileListTest, AFileChangedInPlaceIsComparedAgain)
{
    const std::string strWhole(100000, 'a');
    const std::string strFolder = ListedFolder(FormatProgramFileListLine("P.bin", strWhole));
    const std::string strPath = JoinPath(strFolder, "P.bin");
    ASSERT_TRUE(WriteFileAtomic(strPath, strWhole));
    EXPECT_EQ(CompareWithFileList(strPath), ListedFileState::Whole);
    struct stat before;
    ASSERT_EQ(stat(strPath.c_str(), &before), 0);
    {
        // Opening for both reading and writing keeps the existing content and the inode, which
        // WriteFileAtomic is not asked to promise. The inner block closes the stream, so the byte
        // is written out before the time is set; a later flush would set the time again.
        std::fstream file(strPath, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(5000);
        file.put('b');
        ASSERT_TRUE(file.good());
    }
    // A later time than the one compared, whatever the clock's steps.
    const struct timespec times[2] = {before.st_atim, {before.st_mtim.tv_sec + 10, before.st_mtim.tv_nsec}};
    // The first entry is the access time, left as it was, and the second the modification time,
    // moved 10 seconds on.
    ASSERT_EQ(utimensat(AT_FDCWD, strPath.c_str(), times, 0), 0);
    struct stat after;
    ASSERT_EQ(stat(strPath.c_str(), &after), 0);
    // With inode and size proved equal, neither can be the reason for the new comparison.
    ASSERT_EQ(after.st_ino, before.st_ino);
    ASSERT_EQ(after.st_size, before.st_size);
    EXPECT_EQ(CompareWithFileList(strPath), ListedFileState::Differs);
}

TEST(ProgramFileListTest, AWithheldFileReadsAsEmpty)
{
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("withheld");
    const std::string strPath = JoinPath(strFolder, "W.ini"), strOther = JoinPath(strFolder, "O.ini");
    ASSERT_TRUE(WriteFileAtomic(strPath, "held back\n"));
    ASSERT_TRUE(WriteFileAtomic(strOther, "read\n"));
    // The setting applies to reads by path and stays until it is replaced. The empty set further
    // down lifts it, so that later reads in this process get the real content.
    SetWithheldFiles({strPath});
    std::string bytes = "before";
    // Withholding is not reported as an error: the result is Ok with no bytes, and the old content
    // of the buffer is cleared. A caller cannot tell it from an empty file.
    EXPECT_EQ(ReadFileBytesChecked(strPath, bytes, 1000), FileReadResult::Ok);
    EXPECT_EQ(bytes, "");
    EXPECT_TRUE(ReadFileBytes(strOther, bytes));
    EXPECT_EQ(bytes, "read\n");
    SetWithheldFiles({});
    EXPECT_TRUE(ReadFileBytes(strPath, bytes));
    EXPECT_EQ(bytes, "held back\n");
}

} // namespace
