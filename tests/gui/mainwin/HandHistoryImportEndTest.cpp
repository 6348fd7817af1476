// A hand-history import of a 50 MB file, started as a user starts it, does not hold the program up when it
// is asked to end: SIGTERM, SIGINT or the main window's close box end it while the import runs, with exit
// status 0 and its settings written (the time each took is printed).
#include "platform/base/FileIO.h"
#include "tests/sharedobjects/model/HandHistoryFixtures.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/RunningProgram.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>

namespace {

constexpr long kEndLimitMs = 15000;

const std::string& LargeHandHistory()
{
    static const std::string s_strPath = [] {
        int nHands = 0;
        const std::string strPath = CTestEnvironment::MakeScratchFolder("large-history") + "/hands.txt";
        EXPECT_TRUE(WriteFileAtomic(strPath, MakeLargeHandHistory(50u << 20, &nHands)));
        return strPath;
    }();
    return s_strPath;
}

class HandHistoryImportEndTest : public ::testing::TestWithParam<int>
{
};

TEST_P(HandHistoryImportEndTest, TheProgramEndsWhileALargeImportRuns)
{
    const int nEnd = GetParam();
    const std::string& strPath = LargeHandHistory();
    CRunningProgram::Options options;
    options.strIni =
        "[Global]\r\nWebSiteURL=http://127.0.0.1:" + std::to_string(loopback::RefusingPort()) + "\r\n";
    CRunningProgram program(options);
    ASSERT_TRUE(program.IsStarted()) << program.GetStartError();
    const long nMain = program.WaitForMainWindowId();
    ASSERT_NE(nMain, 0) << program.Describe();
    CWindowManager::Run("xdotool mousemove 0 0");
    // File, the third entry (after Load and Save): the file dialog, where the path is typed.
    ASSERT_TRUE(CRunningProgram::TypeInto(nMain, "alt+f Down Down Return"));
    const long nFiles = program.WaitForWindow("Import hand history", true);
    ASSERT_NE(nFiles, 0) << program.Describe();
    ASSERT_TRUE(CRunningProgram::TypeInto(nFiles, "ctrl+l"));
    ASSERT_EQ(CWindowManager::Run("xdotool type --delay 1 '" + strPath + "'"), 0);
    ASSERT_TRUE(CRunningProgram::TypeInto(nFiles, "Return"));
    ASSERT_NE(program.WaitForWindow("Importing hand history ...", true), 0) << program.Describe();

    ProgramExit exit;
    const char* pszHow = nEnd == SIGTERM ? "SIGTERM" : nEnd == SIGINT ? "SIGINT" : "close box";
    if (nEnd == 0)
        exit = program.RequestClose(nMain, kEndLimitMs);
    else
        exit = program.Signal(nEnd, kEndLimitMs);
    std::printf("[ import   ] %s during the import: %s after %.2f s\n", pszHow, exit.Describe().c_str(),
                exit.dSeconds);
    EXPECT_TRUE(exit.IsCleanExit()) << exit.Describe();
    EXPECT_TRUE(std::filesystem::exists(program.GetDataFolder() + "/Brantel.ini"));
}

INSTANTIATE_TEST_SUITE_P(Ends, HandHistoryImportEndTest, ::testing::Values(SIGTERM, SIGINT, 0),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGTERM  ? "Sigterm"
                                                : info.param == SIGINT ? "Sigint"
                                                                       : "CloseBox");
                         });

} // namespace
