#pragma once

// Runs a screen reader's scripts (Debian's Python with its AT-SPI binding) on this program: a script talks
// to the program over the accessibility bus, so its reply is awaited while the program handles its events.
#include "tests/support/WindowTestSupport.h"

#include <wx/filename.h>
#include <wx/time.h>
#include <wx/toplevel.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

// A script run once: its reply goes to a file, read with Reply.
class CReaderScript
{
  public:
    // Starts the script with this program's process id and the arguments after it.
    CReaderScript(const char* pszScript, const std::vector<std::string>& aArgs = {})
    {
        m_strReplyFile = wxFileName::CreateTempFileName("reader").ToStdString();
        const std::string strPid = std::to_string(getpid());
        std::vector<const char*> apszArgs = {"python3", pszScript, strPid.c_str()};
        for (const std::string& str : aArgs)
            apszArgs.push_back(str.c_str());
        apszArgs.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, m_strReplyFile.c_str(), O_WRONLY | O_TRUNC, 0600);
        if (posix_spawn(&m_pid, "/usr/bin/python3", &actions, nullptr, const_cast<char**>(apszArgs.data()),
                        environ) != 0)
            m_pid = 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~CReaderScript()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
        std::remove(m_strReplyFile.c_str());
    }
    CReaderScript(const CReaderScript&) = delete;
    CReaderScript& operator=(const CReaderScript&) = delete;

    bool IsStarted() const { return m_pid > 0; }
    // What the script has written so far.
    std::string Reply() const
    {
        std::ifstream file(m_strReplyFile);
        std::stringstream stream;
        stream << file.rdbuf();
        return stream.str();
    }

  private:
    pid_t m_pid = 0;
    std::string m_strReplyFile;
};

// Waits until the event listener (event_listener.py, started and "listening") hears the program: the bridge
// learns of a new listener from the registry on its own time and sends nothing before. The window's title is
// changed back and forth every tenth of a second (a name change the listener hears) until an event of the
// program comes; the title is as before afterwards. False when none came in time.
inline bool WaitUntilListenerHears(const CReaderScript& listener, wxTopLevelWindow& window,
                                   long nMaxMilliseconds = 60000)
{
    const wxString strTitle = window.GetTitle();
    wxLongLong nNextChange = 0;
    bool bChanged = false;
    const bool bHeard = WaitFor(
        [&] {
            const std::string strReply = listener.Reply();
            const size_t nStart = strReply.find("listening\n");
            if (nStart != std::string::npos && strReply.size() > nStart + 10)
                return true;
            if (wxGetLocalTimeMillis() >= nNextChange) {
                bChanged = !bChanged;
                window.SetTitle(bChanged ? strTitle + " " : strTitle);
                nNextChange = wxGetLocalTimeMillis() + 100;
            }
            return false;
        },
        nMaxMilliseconds);
    window.SetTitle(strTitle);
    return bHeard;
}

// Starts the event listener (event_listener.py) and waits until it listens and hears the program through the
// window; a failure names what the listener wrote.
inline ::testing::AssertionResult ListenerHears(const CReaderScript& listener, wxTopLevelWindow& window)
{
    if (!listener.IsStarted())
        return ::testing::AssertionFailure() << "the listener did not start";
    if (!WaitFor([&] { return listener.Reply().find("listening") != std::string::npos; }, 60000))
        return ::testing::AssertionFailure() << "the listener is not listening: " << listener.Reply();
    if (!WaitUntilListenerHears(listener, window))
        return ::testing::AssertionFailure() << "the listener heard nothing: " << listener.Reply();
    return ::testing::AssertionSuccess();
}

// The tree reader (accessible_tree.py) kept running for the whole test program, as a screen reader stays
// running: each Read asks it to read the program's windows again. It is started on the first Read, and again
// after it ended or failed to answer.
class CAccessibleTreeReader
{
  public:
    static CAccessibleTreeReader& Get()
    {
        static CAccessibleTreeReader s_reader;
        return s_reader;
    }
    CAccessibleTreeReader(const CAccessibleTreeReader&) = delete;
    CAccessibleTreeReader& operator=(const CAccessibleTreeReader&) = delete;

    // The reader's lines of the shown windows, "end" last, awaited while the program handles its events;
    // false when they did not come in time (strReply holds what came).
    bool Read(std::string& strReply, long nMaxMilliseconds = 60000)
    {
        strReply.clear();
        if (!Ask()) {
            Stop();
            if (!Ask())
                return false;
        }
        const bool bEnded = WaitFor(
            [&] {
                char ach[4096];
                for (ssize_t n; (n = recv(m_nSocket, ach, sizeof(ach), 0)) > 0;)
                    strReply.append(ach, size_t(n));
                return strReply == "end\n" ||
                       (strReply.size() > 5 && strReply.compare(strReply.size() - 5, 5, "\nend\n") == 0);
            },
            nMaxMilliseconds);
        if (!bEnded)
            Stop(); // a late reply must not end the next read
        return bEnded;
    }

  private:
    CAccessibleTreeReader() = default;
    ~CAccessibleTreeReader() { Stop(); }

    // Sends the request, starting the reader when it is not running.
    bool Ask()
    {
        if (m_pid > 0 && waitpid(m_pid, nullptr, WNOHANG) != 0)
            Stop();
        if (m_pid <= 0 && !Start())
            return false;
        return send(m_nSocket, "read\n", 5, MSG_NOSIGNAL) == 5;
    }

    // The reader reads requests from its end of a socket pair and writes its replies there.
    bool Start()
    {
        int anSockets[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, anSockets) != 0)
            return false;
        const std::string strPid = std::to_string(getpid());
        const char* apszArgs[] = {"python3", BRANTEL_ACCESSIBLE_TREE, strPid.c_str(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, anSockets[1], 0);
        posix_spawn_file_actions_adddup2(&actions, anSockets[1], 1);
        if (posix_spawn(&m_pid, "/usr/bin/python3", &actions, nullptr, const_cast<char**>(apszArgs),
                        environ) != 0)
            m_pid = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(anSockets[1]);
        m_nSocket = anSockets[0];
        fcntl(m_nSocket, F_SETFL, fcntl(m_nSocket, F_GETFL) | O_NONBLOCK);
        return m_pid > 0;
    }

    void Stop()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
        m_pid = 0;
        if (m_nSocket >= 0)
            close(m_nSocket);
        m_nSocket = -1;
    }

    pid_t m_pid = 0;
    int m_nSocket = -1;
};
