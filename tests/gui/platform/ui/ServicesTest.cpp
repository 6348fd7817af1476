#include "common/Clipboard.h"
#include "common/ui/Browser.h"
#include "platform/base/FileIO.h"
#include "platform/ui/EventLoop.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/Screens.h"
#include "platform/ui/WindowTimers.h"
#include "platform/ui/WxClipboard.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WindowTestSupport.h"

#include <wx/display.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// True while a process this one started has not been reaped (ended or not).
bool HasChildProcess()
{
    const std::string strParent = " " + std::to_string(::getpid()) + " ";
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string strStat;
        std::getline(stat, strStat);
        // pid (name) state ppid ...: the parent follows the state after the name's closing bracket.
        const size_t nClose = strStat.rfind(')');
        if (nClose != std::string::npos && strStat.compare(nClose + 3, strParent.size(), strParent) == 0)
            return true;
    }
    return false;
}

TEST(PumpMessagesTest, HandlesWaitingEventsWithoutWaiting)
{
    auto* pFrame = new wxFrame(nullptr, wxID_ANY, "pump");
    int nCalls = 0;
    pFrame->Bind(WM_REEVALUATE, [&](CMessageEvent&) { ++nCalls; });
    PostPrivateMessage(pFrame, WM_REEVALUATE);
    PostPrivateMessage(pFrame, WM_REEVALUATE);
    EXPECT_EQ(nCalls, 0);
    EXPECT_EQ(PumpMessages(pFrame), 0);
    EXPECT_EQ(nCalls, 2);
    EXPECT_EQ(PumpMessages(), 0); // nothing waiting: returns at once
    pFrame->Destroy();
}

TEST(WindowTimersTest, NumberedTimersReachTheirWindowAndStop)
{
    auto* pFrame = new wxFrame(nullptr, wxID_ANY, "timers");
    std::vector<int> aFired;
    wxEventLoop loop;
    pFrame->Bind(wxEVT_TIMER, [&](wxTimerEvent& event) {
        aFired.push_back(event.GetId());
        if (aFired.size() == 3)
            loop.Exit();
    });
    {
        CWindowTimers timers(pFrame);
        EXPECT_FALSE(timers.SetTimer(7, 0));
        EXPECT_TRUE(timers.SetTimer(7, 5, true));
        EXPECT_TRUE(timers.SetTimer(9, 5));
        EXPECT_TRUE(timers.IsRunning(9));
        loop.Run();
        EXPECT_TRUE(timers.KillTimer(9));
        EXPECT_FALSE(timers.KillTimer(9));
        EXPECT_FALSE(timers.IsRunning(7)); // one-shot
    }
    EXPECT_EQ(std::count(aFired.begin(), aFired.end(), 7), 1);
    EXPECT_GE(std::count(aFired.begin(), aFired.end(), 9), 2);
    pFrame->Destroy();
}

TEST(ScreensTest, VirtualScreenUnitesTheWorkAreas)
{
    const wxRect rcAreas[] = {{0, 0, 1920, 1040}, {1920, -200, 1280, 1024}, {0, 0, 0, 0}};
    EXPECT_EQ(UniteRects(rcAreas, 3), wxRect(0, -200, 3200, 1240));
    EXPECT_TRUE(UniteRects(rcAreas, 0).IsEmpty());

    const wxRect rcVirtual = GetVirtualScreenRect();
    EXPECT_FALSE(rcVirtual.IsEmpty());
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i)
        EXPECT_TRUE(rcVirtual.Contains(wxDisplay(i).GetClientArea()));
}

TEST(ClipboardTest, TextRoundTripsThroughTheSystemClipboard)
{
    InstallWxClipboard();
    SetClipboardText("AA,KK,QQ \xE2\x99\xA5"); // with a heart sign: the text is Unicode
    EXPECT_EQ(GetClipboardText(), "AA,KK,QQ \xE2\x99\xA5");
    RemoveWxClipboard();
    EXPECT_EQ(GetClipboardText(), "");
}

TEST(BrowserTest, LaunchesWithAnArgumentVectorAndRefusesOtherTargets)
{
    std::vector<std::vector<std::string>> aLaunched;
    const BrowserLauncher previous = SetBrowserLauncher([&](const std::vector<std::string>& aArguments) {
        aLaunched.push_back(aArguments);
        return true;
    });
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("browser");
    const std::string strFile = strFolder + "/page; rm -rf x.html"; // shell characters stay one argument
    ASSERT_TRUE(WriteFileAtomic(strFile, "<html></html>"));

    EXPECT_TRUE(OpenInDefaultBrowser("https://www.brantel.example/Manual/Manual.htm"));
    EXPECT_TRUE(OpenInDefaultBrowser(strFile));
    for (const char* pszBad : {"javascript:alert(1)", "file:///etc/passwd", "ftp://host/x", "", "-n",
                               "/no/such/file.html", "http://host/a b"})
        EXPECT_FALSE(OpenInDefaultBrowser(pszBad)) << pszBad;

    ASSERT_EQ(aLaunched.size(), 2u);
    EXPECT_EQ(aLaunched[0],
              (std::vector<std::string>{"xdg-open", "https://www.brantel.example/Manual/Manual.htm"}));
    EXPECT_EQ(aLaunched[1], (std::vector<std::string>{"xdg-open", strFile}));
    SetBrowserLauncher(previous);
}

// The real launcher: one that is not on PATH does not start (so the caller can say so at once), and one
// that starts but finds no browser reports its failure when it ends.
TEST(BrowserTest, ALauncherThatIsMissingOrFailsIsReported)
{
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("launchers");
    const char* pszPath = std::getenv("PATH");
    const std::string strSavedPath = pszPath ? pszPath : "";
    struct Case
    {
        const char* pszWhat;
        const char* pszScript; // xdg-open's text, nullptr for none on PATH
        bool bStarted;
        bool bFailure;
    };
    const Case cases[] = {
        {"missing", nullptr, false, true},
        {"finds no browser", "#!/bin/sh\nexit 3\n", true, true},
        {"opens the page", "#!/bin/sh\nexit 0\n", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        const std::string strBin = CTestEnvironment::MakeScratchFolder(std::string("bin-") + c.pszWhat);
        if (c.pszScript) {
            ASSERT_TRUE(WriteFileAtomic(strBin + "/xdg-open", c.pszScript));
            ASSERT_EQ(::chmod((strBin + "/xdg-open").c_str(), 0755), 0);
        }
        ::setenv("PATH", strBin.c_str(), 1);
        bool bFailed = false;
        const bool bStarted =
            OpenInDefaultBrowser("https://www.brantel.example/download", [&] { bFailed = true; });
        ::setenv("PATH", strSavedPath.c_str(), 1);
        EXPECT_EQ(bStarted, c.bStarted);
        // The launcher's end arrives as an event: the program reaps it there and reports a failure.
        EXPECT_TRUE(WaitFor([] { return !HasChildProcess(); }, kEventLimit));
        HandlePendingEvents();
        EXPECT_EQ(bFailed, c.bFailure);
    }
}

} // namespace
