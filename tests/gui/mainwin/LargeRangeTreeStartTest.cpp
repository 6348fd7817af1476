// The program itself, started with a large user range tree (100,000 ranges in 100 folders, 12 MB in the
// program's own format): the main window comes, answers a menu key, and SIGTERM ends the program with the
// tree kept. The times are printed; how long the load takes is measured in bench/.
#include "platform/base/FileIO.h"
#include "tests/controls/model/RangeTreeFixtures.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/RunningProgram.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>

namespace {

// A generous limit against a hang on a busy machine, not a time the test asks for.
constexpr long kLargeTreeEndLimitMs = 15000;
const std::string& LargeUserRangeFileBytes()
{
    static const std::string s_bytes = MakeLargeUserRangeFile(100, 1000);
    return s_bytes;
}

double SecondsSinceKeys(std::chrono::steady_clock::time_point t)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

TEST(LargeRangeTreeStartTest, MainWindowAnswersAndSigtermEndsWithTheTreeKept)
{
    const std::string& bytes = LargeUserRangeFileBytes();
    ASSERT_GT(bytes.size(), 10u << 20);
    CRunningProgram::Options options;
    options.strIni =
        "[Global]\r\nWebSiteURL=http://127.0.0.1:" + std::to_string(loopback::RefusingPort()) + "\r\n";
    options.fnPrepare = [&](const std::string& strDataFolder) {
        ASSERT_TRUE(WriteFileAtomic(strDataFolder + "/PreflopUserdefined.ini", bytes));
    };
    CRunningProgram program(options);
    ASSERT_TRUE(program.IsStarted()) << program.GetStartError();
    const double dMapped = program.WaitForMainWindow();
    ASSERT_GE(dMapped, 0) << program.Describe();
    const long nMain = program.WaitForWindow("Brantel", true);
    ASSERT_NE(nMain, 0) << program.Describe();

    // The File menu opens and closes at keys: the window handles them once they come.
    const auto tMenu = std::chrono::steady_clock::now();
    ASSERT_TRUE(CRunningProgram::TypeInto(nMain, "alt+f"));
    ASSERT_TRUE(CRunningProgram::WaitUntilHandled(nMain)) << program.Describe();
    const double dMenu = SecondsSinceKeys(tMenu);
    ASSERT_TRUE(CRunningProgram::TypeInto(nMain, "Escape"));

    const ProgramExit exit = program.Signal(SIGTERM, kLargeTreeEndLimitMs);
    std::printf("[ large tree ] %zu bytes: main window after %.2f s, menu key handled after %.3f s, "
                "SIGTERM: %s after %.2f s\n",
                bytes.size(), dMapped, dMenu, exit.Describe().c_str(), exit.dSeconds);
    EXPECT_TRUE(exit.IsCleanExit()) << exit.Describe();
    // The end does not lose or shorten the user's ranges.
    std::string after;
    ASSERT_TRUE(ReadFileBytes(program.GetDataFolder() + "/PreflopUserdefined.ini", after));
    EXPECT_EQ(after.size(), bytes.size());
}

} // namespace
