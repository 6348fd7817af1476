#pragma once

// Runs a screen reader's script (Debian's Python with its AT-SPI binding) on this program: the script
// talks to the program over the accessibility bus, so its reply is awaited while the program handles its
// events. The reply goes to a file, read with Reply.
#include "tests/support/WindowTestSupport.h"

#include <wx/filename.h>

#include <fcntl.h>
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
    // The reply once its last line is strLast, handling events meanwhile; "" when it did not come in time.
    std::string AwaitReply(const std::string& strLast, long nMaxMilliseconds = 60000) const
    {
        std::string strReply;
        const std::string strEnd = "\n" + strLast + "\n";
        WaitFor(
            [&] {
                strReply = "\n" + Reply();
                return strReply.size() >= strEnd.size() &&
                       strReply.compare(strReply.size() - strEnd.size(), strEnd.size(), strEnd) == 0;
            },
            nMaxMilliseconds);
        return strReply.size() >= strEnd.size() &&
                       strReply.compare(strReply.size() - strEnd.size(), strEnd.size(), strEnd) == 0
                   ? strReply.substr(1)
                   : std::string();
    }

  private:
    pid_t m_pid = 0;
    std::string m_strReplyFile;
};
