// The program itself, started as a user starts it, against a product server on 127.0.0.1 that takes
// connections and never answers: the main window maps without waiting for it, and SIGTERM with a
// modeless hand-range window open ends the whole program. Windows are found and keys typed through the X
// server with xdotool.
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WindowManager.h"
#include "tests/support/WindowTestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <vector>
#include <chrono>
#include <sys/stat.h>

extern char** environ;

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

// The program, started with a data folder of its own whose settings point the web site at strSite.
class CProgram
{
  public:
    explicit CProgram(const std::string& strSite)
    {
        const std::string strHome = CTestEnvironment::MakeScratchFolder("program-data");
        const std::string strRuntime = CTestEnvironment::MakeScratchFolder("program-runtime");
        ::chmod(strRuntime.c_str(), 0700);
        EXPECT_TRUE(MakeFolders(strHome + "/Brantel"));
        EXPECT_TRUE(WriteFileAtomic(strHome + "/Brantel/Brantel.ini", "[Global]\r\nWebSiteURL=" + strSite + "\r\n"));
        std::vector<std::string> aEnv;
        for (char** pp = environ; *pp; ++pp)
            if (std::strncmp(*pp, "XDG_DATA_HOME=", 14) != 0 && std::strncmp(*pp, "XDG_RUNTIME_DIR=", 16) != 0)
                aEnv.emplace_back(*pp);
        aEnv.push_back("XDG_DATA_HOME=" + strHome);
        aEnv.push_back("XDG_RUNTIME_DIR=" + strRuntime);
        std::vector<char*> apszEnv;
        for (std::string& str : aEnv)
            apszEnv.push_back(str.data());
        apszEnv.push_back(nullptr);
        const std::string strProgram = GetProgramFilePath("brantel");
        char* apszArgs[] = {const_cast<char*>(strProgram.c_str()), nullptr};
        m_tStart = std::chrono::steady_clock::now();
        if (posix_spawn(&m_pid, strProgram.c_str(), nullptr, nullptr, apszArgs, apszEnv.data()) != 0)
            m_pid = -1;
    }
    ~CProgram()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    bool IsStarted() const { return m_pid > 0; }

    // The first visible window of the program whose title is strTitle (bWhole) or holds it, 0 when none.
    long FindWindow(const std::string& strTitle, bool bWhole) const
    {
        std::string strOutput;
        if (CWindowManager::Run("xdotool search --all --onlyvisible --pid " + std::to_string(m_pid) + " --name '" +
                                    strTitle + "'",
                                &strOutput) != 0)
            return 0;
        std::istringstream ids(strOutput);
        for (long nWindow = 0; ids >> nWindow;) {
            std::string strName;
            CWindowManager::Run("xdotool getwindowname " + std::to_string(nWindow), &strName);
            while (!strName.empty() && strName.back() == '\n')
                strName.pop_back();
            if (bWhole ? strName == strTitle : strName.find(strTitle) != std::string::npos)
                return nWindow;
        }
        return 0;
    }

    // Seconds from the start until the main window mapped; negative when it did not within a minute.
    double WaitForMainWindow()
    {
        if (!WaitFor([&] { return FindWindow("Brantel", true) != 0; }, 60000))
            return -1;
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_tStart).count();
    }

    // Sends SIGTERM; true when the program then ends by itself with exit code 0.
    bool Terminate()
    {
        ::kill(m_pid, SIGTERM);
        int nStatus = 0;
        const bool bEnded = WaitFor([&] { return ::waitpid(m_pid, &nStatus, WNOHANG) == m_pid; }, 20000);
        if (bEnded)
            m_pid = -1;
        EXPECT_TRUE(bEnded) << "still running 20 s after SIGTERM";
        EXPECT_FALSE(bEnded && WIFSIGNALED(nStatus)) << "ended by signal " << WTERMSIG(nStatus);
        return bEnded && WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0;
    }

  private:
    pid_t m_pid = -1;
    std::chrono::steady_clock::time_point m_tStart;
};

TEST(ProgramRunTest, MainWindowMapsWhileTheServerIsSilentAndSigtermEndsEveryWindow)
{
    // With the port closed the checks fail at once: the time it takes to map the window without a server.
    double dClosed = 0;
    {
        CProgram program("http://127.0.0.1:" + std::to_string(loopback::RefusingPort()));
        ASSERT_TRUE(program.IsStarted());
        dClosed = program.WaitForMainWindow();
        ASSERT_GE(dClosed, 0);
        EXPECT_TRUE(program.Terminate());
    }
    CUnansweringServer server;
    CProgram program("http://127.0.0.1:" + std::to_string(server.GetPort()));
    ASSERT_TRUE(program.IsStarted());
    const double dSilent = program.WaitForMainWindow();
    ASSERT_GE(dSilent, 0);
    std::printf("main window mapped after %.1f s with the port closed, %.1f s with a silent server\n", dClosed,
                dSilent);
    // The window stands while the program still waits for the server's answer.
    ASSERT_TRUE(WaitFor([&] { return server.TakeConnection(); }, 10000));
    EXPECT_TRUE(server.IsConnectionOpen());

    // Ctrl+1 opens the first row's hand-range window, a window without an owner.
    const long nMain = program.FindWindow("Brantel", true);
    CWindowManager::Run("xdotool windowfocus --sync " + std::to_string(nMain) + " key ctrl+1");
    ASSERT_TRUE(WaitFor([&] { return program.FindWindow("Hand range selection", false) != 0; }, 20000));
    EXPECT_TRUE(program.Terminate());
}

} // namespace
