#include "common/SystemServices.h"

#include "platform/base/Folders.h"
#include "tests/common/DataHomeFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class CSystemServicesTest : public CDataHomeFixture
{
};

// Polls the process test until it gives the wanted answer or about ten seconds pass: a child needs a
// moment to start or to vanish. Returns the last answer.
bool WaitForProcessAnswer(const std::string& strName, bool bWanted)
{
    bool bAnswer = !bWanted;
    for (int i = 0; i < 1000 && bAnswer != bWanted; ++i) {
        bAnswer = IsProcessRunning(strName);
        if (bAnswer != bWanted)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return bAnswer;
}

std::string FindSleepProgram()
{
    for (const char* psz : {"/bin/sleep", "/usr/bin/sleep"}) {
        if (fs::exists(psz))
            return psz;
    }
    return {};
}

} // namespace

TEST_F(CSystemServicesTest, DataFolderIsCreatedOnceAndCached)
{
    const std::string strExpected = m_strDataHome + "/Brantel";
    ASSERT_FALSE(FolderExists(m_strDataHome)); // parents are missing too
    EXPECT_EQ(GetDataFolder(), strExpected);
    EXPECT_TRUE(FolderExists(strExpected));

    // The second call neither looks again nor creates anything: the cached text comes back.
    fs::remove_all(m_strDataHome);
    ::setenv("XDG_DATA_HOME", (m_strDataHome + "-other").c_str(), 1);
    EXPECT_EQ(GetDataFolder(), strExpected);
    EXPECT_FALSE(FolderExists(strExpected));

    ResetFolderCaches();
    EXPECT_EQ(GetDataFolder(), m_strDataHome + "-other/Brantel");
}

TEST_F(CSystemServicesTest, DocumentsFolderFollowsTheXdgSettings)
{
    const char* pszHome = std::getenv("HOME");
    ASSERT_NE(pszHome, nullptr);
    const std::string strDocuments = CTestEnvironment::MakeScratchFolder("docs");
    ::setenv("XDG_DOCUMENTS_DIR", strDocuments.c_str(), 1);
    EXPECT_EQ(GetMyDocumentsFolder(), strDocuments);
    ::unsetenv("XDG_DOCUMENTS_DIR");
    EXPECT_EQ(GetMyDocumentsFolder(), strDocuments); // cached
    ResetFolderCaches();
    EXPECT_FALSE(GetMyDocumentsFolder().empty());
}

TEST(SystemServicesTest, ModuleNameDropsTheFileExtensionAndAddsTheGivenOne)
{
    struct Case
    {
        const char* pszPath;
        bool bFull;
        const char* pszExtension;
        const char* pszExpected;
    };
    const Case cases[] = {
        {"C:\\Tools\\Brantel.exe", false, "chm", "Brantel.chm"},
        {"C:\\Tools\\Brantel.exe", true, nullptr, "C:\\Tools\\Brantel"},
        {"/opt/brantel/bin/brantel", false, "ini", "brantel.ini"},
        {"/opt/brantel/bin/brantel", true, "log", "/opt/brantel/bin/brantel.log"},
        {"/opt/my.tools/brantel", true, nullptr,
         "/opt/my.tools/brantel"},                               // a dot in a folder is no extension
        {"/opt/tools/brantel.tar.gz", false, "", "brantel.tar"}, // only the last extension goes
        {"/opt/tools/.brantel", false, "x", ".brantel.x"},       // a leading dot is no extension
        {"brantel", false, nullptr, "brantel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszPath);
        EXPECT_EQ(ModuleNameFromPath(c.pszPath, c.bFull, c.pszExtension), c.pszExpected);
    }
    EXPECT_EQ(GetModuleNameWithExtension(false, nullptr), "tests_common");
    EXPECT_EQ(GetModuleNameWithExtension(true, "chm"), GetProgramFolder() + "/tests_common.chm");
}

TEST(SystemServicesTest, ProcessTestFindsAStartedChildButNotItself)
{
    const std::string strSleep = FindSleepProgram();
    ASSERT_FALSE(strSleep.empty());
    // A copy of sleep under a name no other process has, in mixed case.
    const std::string strName = "BrProbe" + std::to_string(::getpid() % 10000000);
    const std::string strCopy = CTestEnvironment::MakeScratchFolder("probe") + "/" + strName;
    fs::copy_file(strSleep, strCopy);
    fs::permissions(strCopy, fs::perms::owner_all);

    EXPECT_FALSE(IsProcessRunning(strName));
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execl(strCopy.c_str(), strName.c_str(), "60", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(WaitForProcessAnswer(strName, true));
    struct Case
    {
        std::string strQuery;
        bool bRunning;
    };
    const Case cases[] = {
        {strName, true},
        {"brprobe" + strName.substr(7) + ".EXE", true}, // case ignored; ".exe" also matches the bare name
        {strCopy, false},                               // a path never matches
        {strName.substr(0, strName.size() - 1), false}, // whole names only
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strQuery);
        EXPECT_EQ(IsProcessRunning(c.strQuery), c.bRunning);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    EXPECT_FALSE(WaitForProcessAnswer(strName, false));
}

TEST(SystemServicesTest, OwnProcessNeverCountsButASecondCopyDoes)
{
    // Other runs of this test program may exist, so this process takes a name of its own for a moment.
    char szSaved[32] = {};
    ::prctl(PR_GET_NAME, szSaved);
    const std::string strOwn = "BrSelf" + std::to_string(::getpid() % 10000000);
    ::prctl(PR_SET_NAME, strOwn.c_str());
    EXPECT_FALSE(IsProcessRunning(strOwn + ".exe"));
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::pause();
        ::_exit(0);
    }
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(WaitForProcessAnswer(strOwn + ".exe", true)); // the child inherited the name
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    EXPECT_FALSE(IsProcessRunning(strOwn));
    ::prctl(PR_SET_NAME, szSaved);
}

TEST(SystemServicesTest, EightBitCopyKeepsTheLowByteOfEachUtf16Unit)
{
    struct Case
    {
        std::string strText;
        std::string strBytes;
    };
    const Case cases[] = {
        {"AhKd", "AhKd"},
        {"", ""},
        {"J\xC3\xBCrgen", "J\xFCrgen"},   // U+00FC -> 0xFC
        {"\xE2\x82\xAC", "\xAC"},         // U+20AC -> 0xAC
        {"\xF0\x9F\x82\xA1", "\x3C\xA1"}, // U+1F0A1 -> D83C DCA1: two units
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strText);
        const std::unique_ptr<char[]> p = CStringToCharArray(c.strText);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(std::strlen(p.get()), c.strBytes.size());
        EXPECT_EQ(std::string(p.get()), c.strBytes);
    }
}
