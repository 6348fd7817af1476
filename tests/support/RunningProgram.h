#pragma once

// The program itself, started as a user starts it, with data and runtime folders of its own: Brantel.ini
// holds the settings given, other files can be put into the data folder first, and the program gets the
// arguments given. Its windows are found and keys typed through the X server with xdotool; it is ended by
// a signal or by the window manager's close request, and how it ended is read back. A critical or warning
// message of the toolkit the program writes fails the test, as one in the test's own process does.
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "platform/ui/ToolkitCalls.h"
#include "tests/support/GuiTestGuards.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WindowManager.h"
#include "tests/support/WindowTestSupport.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <regex>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

// How a program run ended.
struct ProgramExit
{
    bool bEnded = false; // the process ended within the time allowed
    int nStatus = 0;     // its wait status
    double dSeconds = 0; // from the request to the end (or to the limit)
    // The processor seconds the main thread used from the request to the end, user and system time
    // together; negative when not read.
    double dMainThreadSeconds = -1;

    bool IsCleanExit() const { return bEnded && WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0; }
    std::string Describe() const
    {
        if (!bEnded)
            return "still running after " + std::to_string(dSeconds) + " s";
        if (WIFSIGNALED(nStatus))
            return "killed by signal " + std::to_string(WTERMSIG(nStatus));
        return "exit status " + std::to_string(WEXITSTATUS(nStatus));
    }
};

class CRunningProgram
{
  public:
    struct Options
    {
        std::string strIni;                                              // Brantel.ini's text
        std::vector<std::string> aArgs;                                  // the program's arguments
        std::function<void(const std::string& strDataFolder)> fnPrepare; // puts files into the data folder
        std::string strProgramFolder; // where the program and its own files are ("" for the built program's)
    };

    explicit CRunningProgram(const Options& options)
    {
        const std::string strHome = CTestEnvironment::MakeScratchFolder("program-data");
        const std::string strRuntime = CTestEnvironment::MakeScratchFolder("program-runtime");
        ::chmod(strRuntime.c_str(), 0700);
        m_strDataFolder = strHome + "/Brantel";
        EXPECT_TRUE(MakeFolders(m_strDataFolder));
        EXPECT_TRUE(WriteFileAtomic(m_strDataFolder + "/Brantel.ini", options.strIni));
        if (options.fnPrepare)
            options.fnPrepare(m_strDataFolder);
        std::vector<std::string> aEnv;
        for (char** pp = environ; *pp; ++pp)
            if (std::strncmp(*pp, "XDG_DATA_HOME=", 14) != 0 &&
                std::strncmp(*pp, "XDG_RUNTIME_DIR=", 16) != 0)
                aEnv.emplace_back(*pp);
        aEnv.push_back("XDG_DATA_HOME=" + strHome);
        aEnv.push_back("XDG_RUNTIME_DIR=" + strRuntime);
        std::vector<char*> apszEnv;
        for (std::string& str : aEnv)
            apszEnv.push_back(str.data());
        apszEnv.push_back(nullptr);
        std::string strProgram = options.strProgramFolder.empty() ? GetProgramFilePath("brantel")
                                                                  : options.strProgramFolder + "/brantel";
        std::vector<std::string> aArgs = options.aArgs;
        std::vector<char*> apszArgs{strProgram.data()};
        for (std::string& str : aArgs)
            apszArgs.push_back(str.data());
        apszArgs.push_back(nullptr);
        m_strErrorFile = strHome + "/stderr.txt";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, m_strErrorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        // On a machine loaded with processes the system may refuse a new one for a while (no process slot or
        // memory for it), and a program file that another process still holds open for writing (a copy or a
        // link beside) refuses to run: the start is tried again until it succeeds or fails otherwise.
        WaitFor(
            [&] {
                m_tStart = std::chrono::steady_clock::now();
                m_nStartError = posix_spawn(&m_pid, strProgram.c_str(), &actions, nullptr, apszArgs.data(),
                                            apszEnv.data());
                return m_nStartError == 0 || (m_nStartError != EAGAIN && m_nStartError != ENOMEM &&
                                              m_nStartError != ETXTBSY && m_nStartError != EINTR);
            },
            kStartLimit);
        if (m_nStartError != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~CRunningProgram()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        CheckToolkitMessages();
    }
    CRunningProgram(const CRunningProgram&) = delete;
    CRunningProgram& operator=(const CRunningProgram&) = delete;

    bool IsStarted() const { return m_pid > 0; }
    // Why the program did not start, for a failure's message; "" once it has.
    std::string GetStartError() const
    {
        return IsStarted() ? std::string() : "the start failed: " + std::string(std::strerror(m_nStartError));
    }
    const std::string& GetDataFolder() const { return m_strDataFolder; }

    // The first visible window of the program whose title is strTitle (bWhole) or holds it, 0 when none.
    long FindWindow(const std::string& strTitle, bool bWhole) const
    {
        for (const long nWindow : FindWindows()) {
            const std::string strName = GetWindowName(nWindow);
            if (bWhole ? strName == strTitle : strName.find(strTitle) != std::string::npos)
                return nWindow;
        }
        return 0;
    }

    // Whether the program still runs and the titles of its visible windows, for a failure's message.
    std::string Describe() const
    {
        // An ended program not yet waited for stays in the process table as a zombie ("Z").
        std::string strStat;
        std::getline(std::ifstream("/proc/" + std::to_string(m_pid) + "/stat"), strStat);
        const size_t nState = strStat.rfind(") ");
        const bool bRunning = m_pid > 0 && nState != std::string::npos && nState + 2 < strStat.size() &&
                              strStat[nState + 2] != 'Z';
        std::string str = bRunning ? "running" : "ended" + HowEnded();
        str += ", visible windows:";
        for (const long nWindow : FindWindows())
            str += " " + std::to_string(nWindow) + " \"" + GetWindowName(nWindow) + "\"";
        return str;
    }

    // The processor seconds the program has used so far, user and system time together: all its threads'
    // (ended ones included) and its main thread's; negative when it is not running.
    struct ProcessorTime
    {
        double dAll = -1;
        double dMainThread = -1;
    };
    ProcessorTime GetProcessorTime() const
    {
        const std::string strProc = "/proc/" + std::to_string(m_pid);
        return {ReadProcessorSeconds(strProc + "/stat"),
                ReadProcessorSeconds(strProc + "/task/" + std::to_string(m_pid) + "/stat")};
    }

    // How the ended program ended (its exit status or signal), looked at without reaping it; "" while it
    // runs.
    std::string HowEnded() const
    {
        siginfo_t info{};
        if (m_pid <= 0 || ::waitid(P_PID, m_pid, &info, WEXITED | WNOHANG | WNOWAIT) != 0 ||
            info.si_pid != m_pid)
            return std::string();
        if (info.si_code == CLD_EXITED)
            return " with exit status " + std::to_string(info.si_status);
        return " by signal " + std::to_string(info.si_status) + " (" + strsignal(info.si_status) + ")" +
               (info.si_code == CLD_DUMPED ? ", core dumped" : "");
    }

    // The program's visible windows. Callers look again and again while they wait, and each look starts a
    // process: a list read less than kListReuse ago is given again.
    std::vector<long> FindWindows() const
    {
        constexpr auto kListReuse = std::chrono::milliseconds(30);
        const auto tNow = std::chrono::steady_clock::now();
        if (tNow - m_tListed < kListReuse)
            return m_aListed;
        std::string strOutput;
        std::vector<long> aWindows;
        if (m_pid <= 0)
            return aWindows;
        // None found exits with 1 and no output.
        CWindowManager::RunProgram(
            {"xdotool", "search", "--all", "--onlyvisible", "--pid", std::to_string(m_pid), "--name", ""},
            &strOutput);
        std::istringstream ids(strOutput);
        for (long nWindow = 0; ids >> nWindow;)
            aWindows.push_back(nWindow);
        m_aListed = aWindows;
        m_tListed = tNow;
        return aWindows;
    }

    static std::string GetWindowName(long nWindow) { return CWindowManager::GetWindowName(nWindow); }

    // Waits for a visible window with the title (whole or part); its id, 0 when none came within the time.
    long WaitForWindow(const std::string& strTitle, bool bWhole, long nMaxMilliseconds = 30000) const
    {
        long nWindow = 0;
        WaitFor([&] { return (nWindow = FindWindow(strTitle, bWhole)) != 0; }, nMaxMilliseconds);
        return nWindow;
    }

    // Seconds from the start until the main window mapped; negative when it did not within a minute.
    double WaitForMainWindow()
    {
        if (WaitForWindow("Brantel", true, 60000) == 0)
            return -1;
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_tStart).count();
    }

    // The main window once it is mapped, 0 when it did not come within a minute. The window manager unmaps
    // it for a moment while it frames it, so it is looked for again until it is found.
    long WaitForMainWindowId() { return WaitForMainWindow() < 0 ? 0 : WaitForWindow("Brantel", true); }

    // Gives the window the keyboard. A window the manager is still putting into its frame refuses the focus
    // for a moment (the request fails), so it is asked again until it takes it.
    static bool FocusWindow(long nWindow)
    {
        return WaitFor([&] {
            return CWindowManager::Run("xdotool windowfocus --sync " + std::to_string(nWindow)) == 0;
        });
    }

    // Gives the window the keyboard and, once it has handled what came before, types the keys there (xdotool
    // key names, such as "ctrl+1").
    static bool TypeInto(long nWindow, const std::string& strKeys)
    {
        return FocusWindow(nWindow) && WaitUntilHandled(nWindow) &&
               CWindowManager::Run("xdotool key " + strKeys) == 0;
    }

    // Waits until the program has handled every key, click and request the X server gave it before the call:
    // the window's toolkit answers a window manager's ping (_NET_WM_PING) only once the events before it have
    // been handled, so that a key typed next finds the state the earlier ones made (a page shown, a dialog
    // closed and its window taking input again). A second ping goes once the first is answered: the layout
    // and drawing those events asked for wait for a turn with no event to handle, which the program gets
    // while the second ping is on its way. False when an answer did not come within nMaxMilliseconds.
    static bool WaitUntilHandled(long nWindow, long nMaxMilliseconds = 60000)
    {
        CPingConnection& connection = CPingConnection::Get();
        for (int nPing = 0; nPing < 2; ++nPing) {
            const long nStamp = connection.IsOpen() ? connection.Send(nWindow) : 0;
            if (nStamp == 0 ||
                !WaitFor([&] { return connection.HasAnswer(nWindow, nStamp); }, nMaxMilliseconds))
                return false;
        }
        return true;
    }

    // What the test was doing with the program (the step of a chain of keys and clicks), for a failure's
    // message.
    void SetDoing(std::string strDoing) { m_strDoing = std::move(strDoing); }
    const std::string& GetDoing() const { return m_strDoing; }

    // Stops the program as a hang does: it handles nothing more, signals included, until it is killed.
    void Stop() const
    {
        if (m_pid > 0)
            ::kill(m_pid, SIGSTOP);
    }

    // Each thread of the running program with its scheduler state and kernel wait, and the stack of its main
    // thread where a debugger can read it, for the message of a program that did not answer.
    std::string DescribeThreads() const
    {
        if (m_pid <= 0)
            return "no program";
        std::string str = "threads:";
        std::error_code error;
        const std::string strProc = "/proc/" + std::to_string(m_pid);
        for (const auto& entry : std::filesystem::directory_iterator(strProc + "/task", error)) {
            std::string strStat;
            std::getline(std::ifstream(entry.path() / "stat"), strStat);
            std::string strWait;
            std::getline(std::ifstream(entry.path() / "wchan"), strWait);
            const size_t nOpen = strStat.find(" (");
            const size_t nClose = strStat.rfind(") ");
            if (nOpen == std::string::npos || nClose == std::string::npos || nClose + 2 >= strStat.size())
                continue;
            str += " " + entry.path().filename().string() + " " + strStat.substr(nOpen + 1, nClose - nOpen) +
                   " " + strStat[nClose + 2] + (strWait.empty() || strWait == "0" ? "" : " in " + strWait) +
                   ";";
        }
        // The debugger's frames ("#0 ..."), at most a minute of its time.
        std::string strOutput;
        CWindowManager::RunProgram({"timeout", "-s", "KILL", "60", "gdb", "-nx", "-batch", "-p",
                                    std::to_string(m_pid), "-ex", "bt 30"},
                                   &strOutput);
        std::istringstream lines(strOutput);
        std::string strFrames;
        for (std::string strLine; std::getline(lines, strLine);)
            if (strLine.rfind("#", 0) == 0)
                strFrames += "\n  " + strLine;
        return str + (strFrames.empty() ? " (no stack read)" : "\nmain thread:" + strFrames);
    }

    // Sends the signal and waits up to nMaxMilliseconds for the program to end.
    ProgramExit Signal(int nSignal, long nMaxMilliseconds)
    {
        SendSignal(nSignal);
        return WaitForEnd(nMaxMilliseconds);
    }

    // Asks the window to close as the window manager does for its close box (WM_DELETE_WINDOW), then waits
    // up to nMaxMilliseconds for the program to end.
    ProgramExit RequestClose(long nWindow, long nMaxMilliseconds)
    {
        EXPECT_TRUE(SendCloseRequest(nWindow));
        return WaitForEnd(nMaxMilliseconds);
    }

    // The two requests without the wait, for a caller that watches the program meanwhile; WaitForEnd then
    // waits for its end, timed from the request.
    void SendSignal(int nSignal)
    {
        m_tAsked = std::chrono::steady_clock::now();
        m_dMainAtAsk = GetProcessorTime().dMainThread;
        ::kill(m_pid, nSignal);
    }
    bool SendCloseRequest(long nWindow)
    {
        m_tAsked = std::chrono::steady_clock::now();
        m_dMainAtAsk = GetProcessorTime().dMainThread;
        return SendDeleteWindow(nWindow);
    }
    ProgramExit WaitForEnd(long nMaxMilliseconds) { return WaitForExit(m_tAsked, nMaxMilliseconds); }

  private:
    // Passes on what the program wrote to its error output and fails the test on each error, critical or
    // warning message of the toolkit's domains (GLib's "(brantel:pid): Gtk-CRITICAL **: ..." lines).
    void CheckToolkitMessages() const
    {
        static const std::regex s_message(R"(\([^)]*\): (\S+)-(ERROR|CRITICAL|WARNING) \*\*)");
        std::ifstream errors(m_strErrorFile);
        for (std::string strLine; std::getline(errors, strLine);) {
            std::cerr << strLine << '\n';
            if (std::smatch match; std::regex_search(strLine, match, s_message) && IsToolkitDomain(match[1]))
                ADD_FAILURE() << "the program wrote: " << strLine;
        }
    }

    // The user and system times of a process's or thread's stat file, in seconds; negative when unread.
    double ReadProcessorSeconds(const std::string& strStatFile) const
    {
        std::string strStat;
        std::getline(std::ifstream(strStatFile), strStat);
        // The fields after the name in parentheses, from the state on: the times (in clock ticks) are the
        // 12th and 13th.
        const size_t nState = strStat.rfind(") ");
        if (m_pid <= 0 || nState == std::string::npos)
            return -1;
        std::istringstream fields(strStat.substr(nState + 2));
        std::string strField;
        for (int nField = 0; nField < 11; ++nField)
            fields >> strField;
        unsigned long long nUser = 0;
        unsigned long long nSystem = 0;
        if (!(fields >> nUser >> nSystem))
            return -1;
        return static_cast<double>(nUser + nSystem) / static_cast<double>(::sysconf(_SC_CLK_TCK));
    }

    ProgramExit WaitForExit(std::chrono::steady_clock::time_point tFrom, long nMaxMilliseconds)
    {
        ProgramExit exit;
        // Seen ended without being reaped, the process keeps its threads' times for a last look.
        const bool bEnded = WaitFor([&] { return !HowEnded().empty(); }, nMaxMilliseconds);
        exit.dSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - tFrom).count();
        if (!bEnded)
            return exit;
        const double dMain = GetProcessorTime().dMainThread;
        if (m_dMainAtAsk >= 0 && dMain >= 0)
            exit.dMainThreadSeconds = dMain - m_dMainAtAsk;
        exit.bEnded = ::waitpid(m_pid, &exit.nStatus, 0) == m_pid;
        m_pid = -1;
        return exit;
    }

    // Xlib's XClientMessageEvent, declared here so that Xlib's macros stay out of the test. Xlib is in the
    // process with the toolkit.
    struct ClientMessageEvent
    {
        int nType;
        unsigned long nSerial;
        int bSendEvent;
        void* pDisplay;
        unsigned long nWindow;
        unsigned long nMessageType;
        int nFormat;
        long anData[5];
    };
    union Event {
        ClientMessageEvent message;
        long anPad[24];
    };
    static constexpr int kClientMessage = 33;

    // The client message a window manager sends for a close box.
    static bool SendDeleteWindow(long nWindow)
    {
        using OpenDisplay = void* (*)(const char*);
        using InternAtom = unsigned long (*)(void*, const char*, int);
        using SendEvent = int (*)(void*, unsigned long, int, long, Event*);
        using Flush = int (*)(void*);
        using CloseDisplay = int (*)(void*);
        const auto pOpen = FindToolkitCall<OpenDisplay>("XOpenDisplay");
        const auto pIntern = FindToolkitCall<InternAtom>("XInternAtom");
        const auto pSend = FindToolkitCall<SendEvent>("XSendEvent");
        const auto pFlush = FindToolkitCall<Flush>("XFlush");
        const auto pClose = FindToolkitCall<CloseDisplay>("XCloseDisplay");
        if (!pOpen || !pIntern || !pSend || !pFlush || !pClose)
            return false;
        void* pDisplay = pOpen(nullptr);
        if (!pDisplay)
            return false;
        Event event{};
        event.message.nType = kClientMessage;
        event.message.nWindow = static_cast<unsigned long>(nWindow);
        event.message.nMessageType = pIntern(pDisplay, "WM_PROTOCOLS", 0);
        event.message.nFormat = 32;
        event.message.anData[0] = static_cast<long>(pIntern(pDisplay, "WM_DELETE_WINDOW", 0));
        const bool bSent = pSend(pDisplay, static_cast<unsigned long>(nWindow), 0, 0, &event) != 0;
        pFlush(pDisplay);
        pClose(pDisplay);
        return bSent;
    }

    // A display connection of its own that sends pings and sees their answers, which the toolkit sends to
    // the root window's listeners. Xlib's types are declared here so that its macros stay out of the tests.
    class CPingConnection
    {
      public:
        static CPingConnection& Get()
        {
            static CPingConnection s_connection;
            return s_connection;
        }
        bool IsOpen() const { return m_pDisplay != nullptr; }

        long Send(long nWindow)
        {
            Event event{};
            event.message.nType = kClientMessage;
            event.message.nWindow = static_cast<unsigned long>(nWindow);
            event.message.nMessageType = m_nProtocols;
            event.message.nFormat = 32;
            event.message.anData[0] = static_cast<long>(m_nPing);
            event.message.anData[1] = ++m_nStamp;
            event.message.anData[2] = nWindow;
            m_pSend(m_pDisplay, static_cast<unsigned long>(nWindow), 0, 0, &event);
            m_pFlush(m_pDisplay);
            return m_nStamp;
        }

        bool HasAnswer(long nWindow, long nStamp)
        {
            bool bAnswered = false;
            while (m_pPending(m_pDisplay) > 0) {
                Event event{};
                m_pNext(m_pDisplay, &event);
                const ClientMessageEvent& message = event.message;
                bAnswered =
                    bAnswered || (message.nType == kClientMessage && message.nMessageType == m_nProtocols &&
                                  message.anData[0] == static_cast<long>(m_nPing) &&
                                  message.anData[1] == nStamp && message.anData[2] == nWindow);
            }
            return bAnswered;
        }

      private:
        CPingConnection()
        {
            const auto pOpen = FindToolkitCall<void* (*)(const char*)>("XOpenDisplay");
            const auto pIntern = FindToolkitCall<unsigned long (*)(void*, const char*, int)>("XInternAtom");
            const auto pRoot = FindToolkitCall<unsigned long (*)(void*)>("XDefaultRootWindow");
            const auto pSelect = FindToolkitCall<int (*)(void*, unsigned long, long)>("XSelectInput");
            FindToolkitCall(m_pSend, "XSendEvent");
            FindToolkitCall(m_pFlush, "XFlush");
            FindToolkitCall(m_pPending, "XPending");
            FindToolkitCall(m_pNext, "XNextEvent");
            if (!pOpen || !pIntern || !pRoot || !pSelect || !m_pSend || !m_pFlush || !m_pPending || !m_pNext)
                return;
            m_pDisplay = pOpen(nullptr);
            if (!m_pDisplay)
                return;
            m_nProtocols = pIntern(m_pDisplay, "WM_PROTOCOLS", 0);
            m_nPing = pIntern(m_pDisplay, "_NET_WM_PING", 0);
            constexpr long kSubstructureNotifyMask = 1L << 19;
            pSelect(m_pDisplay, pRoot(m_pDisplay), kSubstructureNotifyMask);
            m_pFlush(m_pDisplay);
        }

        void* m_pDisplay = nullptr;
        unsigned long m_nProtocols = 0;
        unsigned long m_nPing = 0;
        long m_nStamp = 0;
        int (*m_pSend)(void*, unsigned long, int, long, Event*) = nullptr;
        int (*m_pFlush)(void*) = nullptr;
        int (*m_pPending)(void*) = nullptr;
        int (*m_pNext)(void*, Event*) = nullptr;
    };

    // How long a start refused for want of processes or memory is tried again.
    static constexpr long kStartLimit = 60000;

    pid_t m_pid = -1;
    int m_nStartError = 0;               // posix_spawn's answer to the last try
    mutable std::vector<long> m_aListed; // the windows FindWindows read last, at m_tListed
    mutable std::chrono::steady_clock::time_point m_tListed; // the clock's start before the first read
    std::string m_strDataFolder;
    std::string m_strErrorFile;
    std::string m_strDoing = "the start";
    std::chrono::steady_clock::time_point m_tStart;
    std::chrono::steady_clock::time_point m_tAsked; // the last request to end
    double m_dMainAtAsk = -1;                       // the main thread's processor seconds then
};
