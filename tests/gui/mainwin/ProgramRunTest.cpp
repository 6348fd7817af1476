// The program itself, started as a user starts it, against a product server on 127.0.0.1 that takes
// connections and never answers: the main window maps without waiting for it, and SIGTERM with a
// modeless hand-range window open ends the whole program. Windows are found and keys typed through the X
// server with xdotool. A toolkit warning the program writes fails the test that started it.
#include "tests/support/LoopbackServer.h"
#include "tests/support/RunningProgram.h"
#include "tests/support/WindowManager.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

// A listening socket that takes the program's connections and never answers them.
class CUnansweringServer
{
  public:
    CUnansweringServer() : m_nSocket(loopback::Listen(m_nPort, 16)) {}
    ~CUnansweringServer()
    {
        if (m_nConnection >= 0)
            ::close(m_nConnection);
        if (m_nSocket >= 0)
            ::close(m_nSocket);
    }
    int GetPort() const { return m_nPort; }

    // Takes the program's first connection from the queue; false while none came.
    bool TakeConnection()
    {
        if (m_nConnection < 0) {
            ::fcntl(m_nSocket, F_SETFL, O_NONBLOCK);
            m_nConnection = ::accept(m_nSocket, nullptr, nullptr);
        }
        return m_nConnection >= 0;
    }

    // True while the taken connection is open: its request read, and not closed by the program (which
    // would have given up waiting).
    bool IsConnectionOpen()
    {
        char ach[512];
        for (;;) {
            const ssize_t n = ::recv(m_nConnection, ach, sizeof ach, MSG_DONTWAIT);
            if (n > 0)
                continue;
            return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        }
    }

  private:
    int m_nPort = 0;
    int m_nSocket;
    int m_nConnection = -1;
};

// The program with its web site at strSite.
CRunningProgram::Options SiteAt(const std::string& strSite)
{
    CRunningProgram::Options options;
    options.strIni = "[Global]\r\nWebSiteURL=" + strSite + "\r\n";
    return options;
}

// Sends SIGTERM; true when the program then ends by itself with exit code 0.
bool Terminate(CRunningProgram& program)
{
    const ProgramExit exit = program.Signal(SIGTERM, 20000);
    EXPECT_TRUE(exit.IsCleanExit()) << exit.Describe();
    return exit.IsCleanExit();
}

TEST(ProgramRunTest, MainWindowMapsWhileTheServerIsSilentAndSigtermEndsEveryWindow)
{
    // With the port closed the checks fail at once: the time it takes to map the window without a server.
    double dClosed = 0;
    {
        CRunningProgram program(SiteAt("http://127.0.0.1:" + std::to_string(loopback::RefusingPort())));
        ASSERT_TRUE(program.IsStarted()) << program.GetStartError();
        dClosed = program.WaitForMainWindow();
        ASSERT_GE(dClosed, 0);
        EXPECT_TRUE(Terminate(program));
    }
    CUnansweringServer server;
    CRunningProgram program(SiteAt("http://127.0.0.1:" + std::to_string(server.GetPort())));
    ASSERT_TRUE(program.IsStarted()) << program.GetStartError();
    const double dSilent = program.WaitForMainWindow();
    ASSERT_GE(dSilent, 0);
    std::printf("main window mapped after %.1f s with the port closed, %.1f s with a silent server\n",
                dClosed, dSilent);
    // The window stands while the program still waits for the server's answer.
    ASSERT_TRUE(WaitFor([&] { return server.TakeConnection(); }, kEventLimit));
    EXPECT_TRUE(server.IsConnectionOpen());

    // Ctrl+1 opens the first row's hand-range window, a window without an owner.
    const long nMain = program.WaitForWindow("Brantel", true);
    ASSERT_TRUE(CRunningProgram::TypeInto(nMain, "ctrl+1"));
    ASSERT_TRUE(WaitFor([&] { return program.FindWindow("Hand range selection", false) != 0; }, 20000));
    EXPECT_TRUE(Terminate(program));
}

// Starts the program with a theme whose rule the toolkit does not know, so that the toolkit warns as the
// program starts, and ends it.
void RunWithABrokenTheme()
{
    const std::string strData = CTestEnvironment::MakeScratchFolder("broken-theme");
    ASSERT_TRUE(MakeFolders(strData + "/themes/Broken/gtk-3.0"));
    ASSERT_TRUE(WriteFileAtomic(strData + "/themes/Broken/gtk-3.0/gtk.css", "window { colr: red; }\n"));
    const char* pszDirs = std::getenv("XDG_DATA_DIRS");
    const std::string strDirs = pszDirs ? pszDirs : "/usr/local/share:/usr/share";
    ::setenv("XDG_DATA_DIRS", (strData + ":" + strDirs).c_str(), 1);
    ::setenv("GTK_THEME", "Broken", 1);
    // The program takes the environment as it starts.
    CRunningProgram program(SiteAt("http://127.0.0.1:" + std::to_string(loopback::RefusingPort())));
    ::setenv("XDG_DATA_DIRS", strDirs.c_str(), 1);
    if (!pszDirs)
        ::unsetenv("XDG_DATA_DIRS");
    ::unsetenv("GTK_THEME");
    ASSERT_TRUE(program.IsStarted()) << program.GetStartError();
    ASSERT_GE(program.WaitForMainWindow(), 0);
    Terminate(program);
}

TEST(ProgramRunTest, AToolkitWarningTheProgramWritesFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(RunWithABrokenTheme(), "Theme parsing error");
}

} // namespace

namespace {

// A window's place and size on the screen as the X server gives them; empty when unread.
wxRect ScreenRectOf(long nWindow)
{
    std::string strOutput;
    CWindowManager::RunProgram({"xdotool", "getwindowgeometry", "--shell", std::to_string(nWindow)},
                               &strOutput);
    wxRect rc;
    std::istringstream lines(strOutput);
    for (std::string strLine; std::getline(lines, strLine);) {
        const size_t nEqual = strLine.find('=');
        if (nEqual == std::string::npos)
            continue;
        const int nValue = std::atoi(strLine.c_str() + nEqual + 1);
        const std::string strKey = strLine.substr(0, nEqual);
        if (strKey == "X")
            rc.x = nValue;
        else if (strKey == "Y")
            rc.y = nValue;
        else if (strKey == "WIDTH")
            rc.width = nValue;
        else if (strKey == "HEIGHT")
            rc.height = nValue;
    }
    return rc;
}

} // namespace

// A file on the command line that holds no scenario (an EV tree, say) is told in a box that stands over the
// main window, where the window manager has put it, not where the window stood before it was framed.
TEST(ProgramRunTest, AFileThatIsNoScenarioIsToldInABoxOverTheMainWindow)
{
    const CWindowManager manager;
    ASSERT_TRUE(manager.IsRunning()) << "openbox is needed";
    const std::string strTree = CTestEnvironment::MakeScratchFolder("tree-argument") + "/tree.bev";
    ASSERT_TRUE(WriteFileAtomic(strTree, "[Tree]\r\nTableSize=6\r\n"));
    CRunningProgram::Options options = SiteAt("http://127.0.0.1:" + std::to_string(loopback::RefusingPort()));
    options.aArgs = {strTree};
    CRunningProgram program(options);
    ASSERT_TRUE(program.IsStarted()) << program.GetStartError();
    long nBox = 0;
    long nMain = 0;
    ASSERT_TRUE(WaitFor(
        [&] {
            nBox = nMain = 0;
            for (const long nWindow : program.FindWindows())
                if (CRunningProgram::GetWindowName(nWindow) == "Brantel")
                    (CWindowManager::HasWindowType(nWindow, "_NET_WM_WINDOW_TYPE_DIALOG") ? nBox : nMain) =
                        nWindow;
            return nBox != 0 && nMain != 0;
        },
        60000))
        << program.Describe();
    // Once both stand where they stay.
    ASSERT_TRUE(CRunningProgram::WaitUntilHandled(nMain));
    const wxRect rcMain = ScreenRectOf(nMain);
    const wxRect rcBox = ScreenRectOf(nBox);
    ASSERT_FALSE(rcMain.IsEmpty());
    ASSERT_FALSE(rcBox.IsEmpty());
    const wxPoint ptBox(rcBox.x + rcBox.width / 2, rcBox.y + rcBox.height / 2);
    const wxPoint ptMain(rcMain.x + rcMain.width / 2, rcMain.y + rcMain.height / 2);
    EXPECT_TRUE(rcMain.Contains(rcBox))
        << "box at " << rcBox.x << "," << rcBox.y << " " << rcBox.width << "x" << rcBox.height
        << ", main window at " << rcMain.x << "," << rcMain.y << " " << rcMain.width << "x" << rcMain.height;
    // Centred on the main dialog, which fills the window below its bars.
    EXPECT_LE(std::abs(ptBox.x - ptMain.x), rcMain.width / 4);
    EXPECT_LE(std::abs(ptBox.y - ptMain.y), rcMain.height / 4);
    EXPECT_TRUE(Terminate(program));
}
