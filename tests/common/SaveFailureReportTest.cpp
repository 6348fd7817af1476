// Failed saves reach the user once, and a file that could not be read is never written over.
#include "common/IniProfile.h"
#include "common/SystemServices.h"
#include "platform/base/FileFaults.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "tests/common/DataHomeFixture.h"
#include "tests/support/UserMessageRecorder.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

class SaveFailureReportTest : public CDataHomeFixture
{
};

TEST_F(SaveFailureReportTest, ReadOnlyDataFolderIsReportedOnceAndLaterFailuresStaySilent)
{
    CUserMessageRecorder messages;
    const std::string strFolder = GetDataFolder();
    // A writable folder passes without a message, so the one counted below can only come from the
    // fault.
    EXPECT_TRUE(CheckDataFolderWritable());
    EXPECT_TRUE(messages.GetMessages().empty());

    // Stays in force until the end of the test, so it also covers the settings write further down.
    CFileFault readOnly(FileCall::CreateTemp, strFolder, EROFS);
    EXPECT_FALSE(CheckDataFolderWritable());
    EXPECT_FALSE(CheckDataFolderWritable());
    // Stops the test here if there is no message, since the next check indexes the list.
    ASSERT_EQ(messages.GetMessages().size(), 1u);
    EXPECT_EQ(messages.GetMessages()[0],
              "The data folder " + strFolder +
                  " cannot be written (it is read-only, full or cannot be created).\nSettings, ranges and "
                  "history are not saved in this session.");
    CIniProfile profile;
    // The write still returns false, but the folder message has already told the user that
    // settings are not saved, so no second message for the file may follow.
    EXPECT_FALSE(profile.WriteInt("Global", "Decimals", 2));
    EXPECT_EQ(messages.GetMessages().size(), 1u); // told already
}

TEST_F(SaveFailureReportTest, DataFolderThatCannotBeCreatedIsReported)
{
    // The data home is a file, so no folder can be made below it.
    const std::string strFile = CTestEnvironment::MakeScratchFolder("blocked") + "/file";
    // A plain file is put where the data home should be.
    ASSERT_TRUE(WriteFileAtomic(strFile, "x"));
    ::setenv("XDG_DATA_HOME", strFile.c_str(), 1);
    // Folder paths are cached. Without the reset the check would look at the folder found earlier
    // and not at the new XDG_DATA_HOME.
    ResetFolderCaches();
    CUserMessageRecorder messages;
    EXPECT_FALSE(CheckDataFolderWritable());
    ASSERT_EQ(messages.GetMessages().size(), 1u);
    EXPECT_NE(messages.GetMessages()[0].find(strFile + "/Brantel cannot be written"), std::string::npos);
}

TEST_F(SaveFailureReportTest, FailedSettingsWritesAreReportedOncePerFile)
{
    CUserMessageRecorder messages;
    CIniProfile profile;
    // Stores 1 before the fault, so that the read after it can tell the old value from the refused
    // 2.
    ASSERT_TRUE(profile.WriteInt("Global", "Decimals", 1));
    {
        // The fault ends with this block. Two writes to the same file fail inside it, yet only one
        // message is expected.
        CFileFault full(FileCall::Write, "Brantel.ini", ENOSPC);
        EXPECT_FALSE(profile.WriteInt("Global", "Decimals", 2));
        EXPECT_FALSE(profile.WriteString("Global", "Name", "x"));
    }
    ASSERT_EQ(messages.GetMessages().size(), 1u);
    EXPECT_EQ(messages.GetMessages()[0], "The file " + profile.m_strProfilePath +
                                             " could not be saved.\nChanges to what it holds are not kept "
                                             "while the data folder cannot be written.");
    // A failed write must leave the earlier value in place, also for later reads through the same
    // profile object.
    EXPECT_EQ(profile.GetInt("Global", "Decimals", 0), 1);

    // Refusals are no failed saves: a value that cannot be stored, the write lock.
    ForgetReportedFileFailures();
    // The reset just above matters: while the file still counted as reported, a further message
    // would be held back anyway and an unchanged count would prove nothing.
    EXPECT_FALSE(profile.WriteString("Global", "Name", "two\nlines"));
    profile.m_bWriteLock = true;
    EXPECT_FALSE(profile.WriteInt("Global", "Decimals", 3));
    EXPECT_EQ(messages.GetMessages().size(), 1u);
}

TEST_F(SaveFailureReportTest, UnreadableSettingsFileIsLeftAlone)
{
    CUserMessageRecorder messages;
    CIniProfile profile;
    ASSERT_TRUE(profile.WriteInt("Global", "Decimals", 1));
    // A second key makes a loss visible: if the unreadable file were taken for an empty one,
    // writing Decimals would save a file without Theme.
    ASSERT_TRUE(profile.WriteInt("Global", "Theme", 4));
    std::string strBefore;
    ASSERT_TRUE(ReadFileBytes(profile.m_strProfilePath, strBefore));
    {
        CFileFault unreadable(FileCall::Read, "Brantel.ini", EIO);
        EXPECT_FALSE(profile.WriteInt("Global", "Decimals", 2));
        EXPECT_FALSE(profile.WriteInt("Global", "Theme", 5));
    }
    std::string strAfter;
    // Read after the fault has ended, and compared byte for byte, so even a rewrite with equal
    // values but another layout would fail.
    ASSERT_TRUE(ReadFileBytes(profile.m_strProfilePath, strAfter));
    EXPECT_EQ(strAfter, strBefore);
    ASSERT_EQ(messages.GetMessages().size(), 1u);
    EXPECT_NE(messages.GetMessages()[0].find(" exists but could not be read."), std::string::npos);
}

} // namespace
