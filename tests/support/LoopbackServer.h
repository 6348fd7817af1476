#pragma once
// Servers on 127.0.0.1 for the network tests: python3's http.server over a folder, an FTP server, a port
// that refuses, and a port that takes connections but never answers. Nothing reaches beyond the loopback
// interface.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

extern char** environ;

namespace loopback {

// A listening socket on a free port of 127.0.0.1 (-1 on failure); its port in nPort.
inline int Listen(int& nPort, int nBacklog = 4)
{
    const int nSocket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t nLength = sizeof address;
    if (nSocket < 0 || ::bind(nSocket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(nSocket, nBacklog) != 0 ||
        ::getsockname(nSocket, reinterpret_cast<sockaddr*>(&address), &nLength) != 0) {
        if (nSocket >= 0)
            ::close(nSocket);
        return -1;
    }
    nPort = ntohs(address.sin_port);
    return nSocket;
}

// A free port with nothing listening on it: connections are refused.
inline int RefusingPort()
{
    int nPort = 0;
    const int nSocket = Listen(nPort);
    if (nSocket >= 0)
        ::close(nSocket);
    return nPort;
}

// Takes connections (the kernel completes them) and never answers while it lives.
class CSilentServer
{
  public:
    CSilentServer() : m_nSocket(Listen(m_nPort)) {}
    ~CSilentServer()
    {
        if (m_nSocket >= 0)
            ::close(m_nSocket);
    }
    int GetPort() const { return m_nPort; }

  private:
    int m_nPort = 0;
    int m_nSocket;
};

// A server program started on a free port of 127.0.0.1 (the port is given to fnArgs), ready once it takes
// a connection; stopped (by its process id) when destroyed.
class CSpawnedServer
{
  public:
    CSpawnedServer(const CSpawnedServer&) = delete;
    CSpawnedServer& operator=(const CSpawnedServer&) = delete;
    ~CSpawnedServer() { Stop(); }
    bool IsReady() const { return m_bReady; }
    int GetPort() const { return m_nPort; }
    // Stops the server now; its port then refuses connections.
    void Stop()
    {
        if (m_nPid > 0) {
            ::kill(m_nPid, SIGTERM);
            int nStatus = 0;
            ::waitpid(m_nPid, &nStatus, 0);
            m_nPid = -1;
        }
    }

  protected:
    CSpawnedServer() : m_nPort(RefusingPort()) {}

    // Starts the program (searched on PATH unless it is a path) with the arguments and waits until it takes
    // connections.
    void Start(const char* pszProgram, const char* const* ppszArgs)
    {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawnp(&m_nPid, pszProgram, &actions, nullptr, const_cast<char* const*>(ppszArgs),
                         environ) != 0)
            m_nPid = -1;
        posix_spawn_file_actions_destroy(&actions);
        // Ready once it takes a connection; a loaded machine can take many seconds to start python.
        for (int i = 0; i < 2400 && m_nPid > 0; ++i) {
            int nStatus = 0;
            if (::waitpid(m_nPid, &nStatus, WNOHANG) == m_nPid) {
                m_nPid = -1;
                break;
            }
            const int nSocket = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            address.sin_port = htons(static_cast<uint16_t>(m_nPort));
            const bool bUp = ::connect(nSocket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
            ::close(nSocket);
            if (bUp) {
                m_bReady = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
    }

    int m_nPort = 0;

  private:
    pid_t m_nPid = -1;
    bool m_bReady = false;
};

// python3 -m http.server serving a folder on 127.0.0.1. With a script, python3 runs "script port folder"
// instead, a server of the test's own that must bind 127.0.0.1.
class CHttpServer : public CSpawnedServer
{
  public:
    explicit CHttpServer(const std::string& strFolder, const std::string& strScript = std::string())
    {
        const std::string strPort = std::to_string(m_nPort);
        const char* const apszModule[] = {"/usr/bin/python3",
                                          "-m",
                                          "http.server",
                                          "--bind",
                                          "127.0.0.1",
                                          "--directory",
                                          strFolder.c_str(),
                                          strPort.c_str(),
                                          nullptr};
        const char* const apszScript[] = {"/usr/bin/python3", strScript.c_str(), strPort.c_str(),
                                          strFolder.c_str(), nullptr};
        Start("/usr/bin/python3", strScript.empty() ? apszModule : apszScript);
    }
    std::string Url(const std::string& strPath) const
    {
        return "http://127.0.0.1:" + std::to_string(m_nPort) + "/" + strPath;
    }
};

// An FTP server (Debian's python3-pyftpdlib, run by the system's python) on 127.0.0.1 with one account
// whose home is strHome, allowed to read, make folders and store files. Passive ports come from the
// system's free range, on 127.0.0.1 as well.
class CFtpServer : public CSpawnedServer
{
  public:
    CFtpServer(const std::string& strHome, const std::string& strUser, const std::string& strPassword)
    {
        static const char s_szScript[] =
            "import logging, sys\n"
            "from pyftpdlib.authorizers import DummyAuthorizer\n"
            "from pyftpdlib.handlers import FTPHandler\n"
            "from pyftpdlib.servers import FTPServer\n"
            "logging.disable(logging.CRITICAL)\n"
            "accounts = DummyAuthorizer()\n"
            "accounts.add_user(sys.argv[2], sys.argv[3], sys.argv[1], perm='elrmw')\n"
            "FTPHandler.authorizer = accounts\n"
            "FTPServer(('127.0.0.1', int(sys.argv[4])), FTPHandler).serve_forever()\n";
        const std::string strPort = std::to_string(m_nPort);
        const char* const apszArgs[] = {
            "/usr/bin/python3", "-c",   s_szScript, strHome.c_str(), strUser.c_str(), strPassword.c_str(),
            strPort.c_str(),    nullptr};
        Start("/usr/bin/python3", apszArgs);
    }
};

} // namespace loopback
