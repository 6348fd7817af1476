#include "platform/base/ProgramFileList.h"

#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// A folder with the files and a list of them as they are given.
std::string ListedFolder(const std::string& strList)
{
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("listed");
    EXPECT_TRUE(WriteFileAtomic(JoinPath(strFolder, kProgramFileList), strList));
    return strFolder;
}

TEST(ProgramFileListTest, AFileIsWholeOnlyWithTheSizeAndContentOfItsLine)
{
    const std::string strWhole = "[Section]\nline one\nline two\n";
    std::string strOtherBytes = strWhole;
    strOtherBytes[12] = 'X';
    struct Case
    {
        const char* pszName;
        std::string strList;              // lines for "A.ini"
        std::optional<std::string> bytes; // none: no file
        ListedFileState expected;
    };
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
        {"a line cut off", strLine.substr(0, strLine.size() - 1), strWhole, ListedFileState::Unlisted},
        {"a line of another form", "A.ini 29 not-a-hash\n", strWhole, ListedFileState::Unlisted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        const std::string strFolder = ListedFolder(c.strList);
        if (c.bytes) {
            ASSERT_TRUE(WriteFileAtomic(JoinPath(strFolder, "A.ini"), *c.bytes));
        }
        EXPECT_EQ(CompareWithFileList(JoinPath(strFolder, "A.ini")), c.expected);
    }
    const std::string strNoList = CTestEnvironment::MakeScratchFolder("unlisted");
    ASSERT_TRUE(WriteFileAtomic(JoinPath(strNoList, "A.ini"), strWhole));
    EXPECT_EQ(CompareWithFileList(JoinPath(strNoList, "A.ini")), ListedFileState::Unlisted);
}

// A file is hashed once while it stays the same file; one written anew is compared again.
TEST(ProgramFileListTest, AFileChangedSinceItWasComparedIsComparedAgain)
{
    const std::string strWhole(100000, 'a');
    const std::string strFolder = ListedFolder(FormatProgramFileListLine("T.bin", strWhole));
    const std::string strPath = JoinPath(strFolder, "T.bin");
    ASSERT_TRUE(WriteFileAtomic(strPath, strWhole));
    EXPECT_EQ(CompareWithFileList(strPath), ListedFileState::Whole);
    EXPECT_EQ(CompareWithFileList(strPath), ListedFileState::Whole);
    std::string strOther = strWhole;
    strOther[99999] = 'b';
    ASSERT_TRUE(WriteFileAtomic(strPath, strOther));
    EXPECT_EQ(CompareWithFileList(strPath), ListedFileState::Differs);
    ASSERT_TRUE(WriteFileAtomic(strPath, strWhole));
    EXPECT_EQ(CompareWithFileList(strPath), ListedFileState::Whole);
}

TEST(ProgramFileListTest, AWithheldFileReadsAsEmpty)
{
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("withheld");
    const std::string strPath = JoinPath(strFolder, "W.ini"), strOther = JoinPath(strFolder, "O.ini");
    ASSERT_TRUE(WriteFileAtomic(strPath, "held back\n"));
    ASSERT_TRUE(WriteFileAtomic(strOther, "read\n"));
    SetWithheldFiles({strPath});
    std::string bytes = "before";
    EXPECT_EQ(ReadFileBytesChecked(strPath, bytes, 1000), FileReadResult::Ok);
    EXPECT_EQ(bytes, "");
    EXPECT_TRUE(ReadFileBytes(strOther, bytes));
    EXPECT_EQ(bytes, "read\n");
    SetWithheldFiles({});
    EXPECT_TRUE(ReadFileBytes(strPath, bytes));
    EXPECT_EQ(bytes, "held back\n");
}

} // namespace
