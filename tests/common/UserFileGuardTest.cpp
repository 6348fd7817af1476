// The one rule for user files: a file that is there but cannot be read is never written over, and the
// user hears of it once.
#include "common/UserFileGuard.h"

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

} // namespace
