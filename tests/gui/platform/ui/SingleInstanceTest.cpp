#include "platform/ui/SingleInstance.h"
#include "tests/support/TestEnvironment.h"

#include <wx/evtloop.h>
#include <wx/timer.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <sys/stat.h>

namespace {

TEST(InstanceRequestTest, WireFormRoundTripsAndBadMessagesAreDropped)
{
    std::string strPath;
    bool bDelete = false;
    ASSERT_TRUE(ParseInstanceRequest(FormatInstanceRequest("/home/u/a b.tbf", true), strPath, bDelete));
    EXPECT_EQ(strPath, "/home/u/a b.tbf");
    EXPECT_TRUE(bDelete);

    struct Case
    {
        std::string strMessage;
        const char* pszWhy;
    };
    const Case aCases[] = {
        {"BRANTEL1\n1\n", "empty path"},
        {"BRANTEL2\n0\n/x", "other header"},
        {"BRANTEL1\n2\n/x", "bad flag"},
        {"BRANTEL1\n0/x", "no line end after the flag"},
        {"BRANTEL1\n0\n/x\n/y", "line break in the path"},
        {std::string("BRANTEL1\n0\n/x\0y", 15), "NUL in the path"},
        {"BRANTEL1\n0\n" + std::string(4097, 'a'), "path too long"},
        {"", "nothing"},
    };
    for (const Case& c : aCases)
        EXPECT_FALSE(ParseInstanceRequest(c.strMessage, strPath, bDelete)) << c.pszWhy;
    EXPECT_TRUE(ParseInstanceRequest("BRANTEL1\n0\n" + std::string(4096, 'a'), strPath, bDelete));
}

class CSingleInstanceFixture : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        const char* pszRuntime = std::getenv("XDG_RUNTIME_DIR");
        m_strSavedRuntime = pszRuntime ? pszRuntime : "";
        setenv("XDG_RUNTIME_DIR", CTestEnvironment::MakeScratchFolder("runtime").c_str(), 1);
    }
    void TearDown() override
    {
        if (m_strSavedRuntime.empty())
            unsetenv("XDG_RUNTIME_DIR");
        else
            setenv("XDG_RUNTIME_DIR", m_strSavedRuntime.c_str(), 1);
    }

    // Runs the event loop until the condition holds or about two seconds have passed.
    template <typename Condition> void RunUntil(Condition condition)
    {
        wxEventLoop loop;
        wxTimer timer;
        int nTicks = 0;
        timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (condition() || ++nTicks > 200)
                loop.Exit();
        });
        timer.Start(10);
        loop.Run();
    }

    std::string m_strSavedRuntime;
};

TEST_F(CSingleInstanceFixture, LaterCopyHandsItsFileToTheListeningCopy)
{
    CSingleInstance running("BrantelTest");
    std::vector<std::pair<std::string, bool>> aReceived;
    ASSERT_TRUE(running.Listen(
        [&](const std::string& strPath, bool bDelete) { aReceived.emplace_back(strPath, bDelete); }));

    struct stat info
    {
    };
    ASSERT_EQ(stat(running.GetFolder().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    CSingleInstance later("BrantelTest");
    EXPECT_TRUE(later.SendToRunningInstance("/tmp/scenario.tbf", true));
    EXPECT_TRUE(later.SendToRunningInstance("/tmp/other.tbf", false));
    EXPECT_FALSE(later.SendToRunningInstance("", false));
    EXPECT_TRUE(aReceived.empty()); // requests arrive through the event loop
    RunUntil([&] { return aReceived.size() >= 2; });
    ASSERT_EQ(aReceived.size(), 2u);
    EXPECT_EQ(aReceived[0], std::make_pair(std::string("/tmp/scenario.tbf"), true));
    EXPECT_EQ(aReceived[1], std::make_pair(std::string("/tmp/other.tbf"), false));

    EXPECT_FALSE(later.Listen([](const std::string&, bool) {})); // one listener at a time
}

TEST_F(CSingleInstanceFixture, NoListenerMeansNoDeliveryAndStaleSocketsAreReplaced)
{
    CSingleInstance alone("BrantelTest");
    EXPECT_FALSE(alone.SendToRunningInstance("/tmp/x.tbf", false));

    // A socket file left behind by a copy that ended abruptly.
    const std::string strSocket = alone.GetSocketPath();
    std::ofstream(strSocket) << "stale";
    int nCalls = 0;
    ASSERT_TRUE(alone.Listen([&](const std::string&, bool) { ++nCalls; }));
    EXPECT_TRUE(CSingleInstance("BrantelTest").SendToRunningInstance("/tmp/x.tbf", false));
    alone.StopListening();
    RunUntil([] { return false; });
    EXPECT_EQ(nCalls, 0); // stopped before the queued request ran: dropped
    struct stat info
    {
    };
    EXPECT_NE(stat(strSocket.c_str(), &info), 0); // the socket is removed
}

TEST_F(CSingleInstanceFixture, PrivateFolderIsMadePrivate)
{
    const std::string strFolder = std::string(std::getenv("XDG_RUNTIME_DIR")) + "/brantel";
    mkdir(strFolder.c_str(), 0755);
    chmod(strFolder.c_str(), 0755);
    CSingleInstance instance("BrantelTest");
    EXPECT_EQ(instance.GetFolder(), strFolder);
    struct stat info
    {
    };
    ASSERT_EQ(stat(strFolder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_FALSE(instance.IsAnotherRunning());
}

} // namespace
