/*
 * Passes a file path from a later copy of the program to the one already running, over a Unix
 * socket. The sender writes one request, closes its writing side and waits for "OK"; the listener
 * reads up to that close, checks the request, replies and queues the handler for the
 * user-interface thread. The listener's own thread shares with queued calls only a small block
 * that outlives the listener. IsAnotherRunning uses a separate lock file and does not depend on
 * Listen.
 */
#include "platform/ui/SingleInstance.h"

#include "platform/ui/WxText.h"

#include <wx/app.h>
#include <wx/snglinst.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr size_t s_nMaxPath = 4096;
constexpr const char* s_pszHeader = "BRANTEL1\n";
constexpr int s_nTimeoutMs = 2000;

// Makes (or checks) a folder that only the user can enter; false when it belongs to someone else or
// cannot be made private.
bool MakePrivateFolder(const std::string& strFolder)
{
    // A folder that already exists is accepted here and judged by the checks below. mkdir makes
    // only the last part of the path, so the parent must exist.
    if (mkdir(strFolder.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info
    {
    };
    // lstat does not follow a symbolic link, so a link in the folder's place fails the directory
    // test.
    if (lstat(strFolder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid())
        return false;
    // Any group or other permission bit triggers the chmod: 0755 & 0077 is 0055, while 0700 leaves
    // 0.
    if ((info.st_mode & 0077) != 0 && chmod(strFolder.c_str(), 0700) != 0)
        return false;
    return true;
}

// Changes ASCII letters only, so the file names do not depend on the locale and all copies arrive
// at the same ones.
std::string LowerName(std::string str)
{
    for (char& c : str)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return str;
}

bool FillAddress(const std::string& strPath, sockaddr_un& address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    // A path as long as sun_path is refused too, since the terminating NUL copied below needs the
    // last byte.
    if (strPath.empty() || strPath.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, strPath.c_str(), strPath.size() + 1);
    return true;
}

bool PeerIsSameUser(int nSocket)
{
    ucred credentials{};
    socklen_t nLength = sizeof credentials;
    // The user id comes from the kernel, not from anything the peer sends.
    return getsockopt(nSocket, SOL_SOCKET, SO_PEERCRED, &credentials, &nLength) == 0 &&
           credentials.uid == getuid();
}

// The limit holds for each single blocking send or receive, not for a whole exchange. 2000 ms is
// split into 2 s and 0 microseconds.
void SetTimeouts(int nSocket)
{
    timeval timeout{};
    timeout.tv_sec = s_nTimeoutMs / 1000;
    timeout.tv_usec = (s_nTimeoutMs % 1000) * 1000;
    setsockopt(nSocket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    setsockopt(nSocket, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
}

bool WriteAll(int nSocket, const std::string& strData)
{
    size_t nDone = 0;
    while (nDone < strData.size()) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL makes a closed peer an
        // error return; otherwise SIGPIPE could end the process.
        const ssize_t n = send(nSocket, strData.data() + nDone, strData.size() - nDone, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        nDone += static_cast<size_t>(n);
    }
    return true;
}

// Reads until the peer closes its side; false on a time-out, an error or more than nMax bytes.
bool ReadAll(int nSocket, std::string& strData, size_t nMax)
{
    char aBuffer[1024];
    while (true) {
        const ssize_t n = recv(nSocket, aBuffer, sizeof aBuffer, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        strData.append(aBuffer, static_cast<size_t>(n));
        // Checked after each block, so the text can pass nMax by less than one buffer before
        // reading stops.
        if (strData.size() > nMax)
            return false;
    }
}

// Returns a connected socket that the caller must close, or -1; an empty path also gives -1,
// through FillAddress.
int ConnectTo(const std::string& strSocketPath)
{
    sockaddr_un address;
    if (!FillAddress(strSocketPath, address))
        return -1;
    const int nSocket = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (nSocket < 0)
        return -1;
    if (connect(nSocket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(nSocket);
        return -1;
    }
    return nSocket;
}

} // namespace

std::string FormatInstanceRequest(const std::string& strPath, bool bDelete)
{
    return std::string(s_pszHeader) + (bDelete ? "1\n" : "0\n") + strPath;
}

bool ParseInstanceRequest(const std::string& strMessage, std::string& strPath, bool& bDelete)
{
    const std::string strHeader(s_pszHeader);
    // The shortest valid message is the header, a flag, a line feed and one byte of path: 9 + 3 =
    // 12 bytes.
    if (strMessage.compare(0, strHeader.size(), strHeader) != 0 || strMessage.size() < strHeader.size() + 3)
        return false;
    const char cFlag = strMessage[strHeader.size()];
    if ((cFlag != '0' && cFlag != '1') || strMessage[strHeader.size() + 1] != '\n')
        return false;
    std::string strRest = strMessage.substr(strHeader.size() + 2);
    // The explicit length 3 keeps the leading NUL in the set; without it the string would end
    // there and be empty.
    if (strRest.empty() || strRest.size() > s_nMaxPath ||
        strRest.find_first_of(std::string("\0\n\r", 3)) != std::string::npos)
        return false;
    // The outputs are written only after every check has passed, so a failed parse leaves them as
    // they were.
    strPath = std::move(strRest);
    bDelete = cFlag == '1';
    return true;
}

// The listening socket, its thread and the state shared with requests still waiting in the event queue.
struct CSingleInstance::CListener
{
    struct Shared
    {
        bool bActive = true; // read and written on the user-interface thread only
        RequestHandler handler;
    };

    // Also cleans up a listener that Listen gave up half way, hence the tests for -1, a thread
    // never started and an empty path. The thread is woken and joined before the descriptors are
    // closed, because Run still polls them until then. The join waits for a request being served.
    ~CListener()
    {
        // Calls already queued hold their own reference to Shared and find this flag cleared, so
        // they do nothing.
        m_pShared->bActive = false;
        const char c = 0;
        if (m_aWake[1] >= 0)
            (void)!write(m_aWake[1], &c, 1);
        if (m_thread.joinable())
            m_thread.join();
        if (m_nSocket >= 0)
            close(m_nSocket);
        for (int nFd : m_aWake)
            if (nFd >= 0)
                close(nFd);
        if (!m_strSocketPath.empty())
            unlink(m_strSocketPath.c_str());
    }

    void Run()
    {
        while (true) {
            // The second entry is the wake pipe; any event on it ends the loop. poll has no time
            // limit, so the thread sleeps until one of the two stirs.
            pollfd aPoll[2] = {{m_nSocket, POLLIN, 0}, {m_aWake[0], POLLIN, 0}};
            if (poll(aPoll, 2, -1) < 0) {
                if (errno == EINTR)
                    continue;
                return;
            }
            if (aPoll[1].revents)
                return;
            if (!(aPoll[0].revents & POLLIN))
                continue;
            const int nClient = accept4(m_nSocket, nullptr, nullptr, SOCK_CLOEXEC);
            if (nClient < 0)
                continue;
            Serve(nClient);
            close(nClient);
        }
    }

    // Runs on the listener's thread and handles one client at a time; Run closes the socket
    // afterwards.
    void Serve(int nClient)
    {
        SetTimeouts(nClient);
        if (!PeerIsSameUser(nClient))
            return;
        std::string strMessage, strPath;
        bool bDelete = false;
        // The 64 spare bytes cover the 11 bytes before the path, so a path of 4096 bytes still
        // fits.
        if (!ReadAll(nClient, strMessage, s_nMaxPath + 64) ||
            !ParseInstanceRequest(strMessage, strPath, bDelete))
            return;
        // The receipt says that the request was well formed; the handler has not run yet.
        WriteAll(nClient, "OK\n");
        std::shared_ptr<Shared> pShared = m_pShared;
        // The lambda holds copies and the shared block rather than this, as the listener may be
        // gone when the event is handled.
        if (wxTheApp)
            wxTheApp->CallAfter([pShared, strPath, bDelete] {
                if (pShared->bActive && pShared->handler)
                    pShared->handler(strPath, bDelete);
            });
    }

    std::shared_ptr<Shared> m_pShared = std::make_shared<Shared>();
    int m_nSocket = -1;
    int m_aWake[2] = {-1, -1};
    std::string m_strSocketPath;
    std::thread m_thread;
};

CSingleInstance::CSingleInstance(const std::string& strName) : m_strName(strName) {}

// Defined here because the members' types are incomplete in the header.
CSingleInstance::~CSingleInstance()
{
    StopListening();
}

std::string CSingleInstance::GetFolder() const
{
    const char* pszRuntime = std::getenv("XDG_RUNTIME_DIR");
    // Only an absolute path is used. Sender and listener each work out the folder, so they meet
    // only if both see the same variable.
    if (pszRuntime && *pszRuntime == '/' && MakePrivateFolder(std::string(pszRuntime) + "/brantel"))
        return std::string(pszRuntime) + "/brantel";
    const std::string strFallback = "/tmp/brantel-" + std::to_string(getuid());
    return MakePrivateFolder(strFallback) ? strFallback : std::string();
}

std::string CSingleInstance::GetSocketPath() const
{
    const std::string strFolder = GetFolder();
    return strFolder.empty() ? std::string() : strFolder + "/" + LowerName(m_strName) + ".sock";
}

bool CSingleInstance::IsAnotherRunning()
{
    if (!m_pChecker) {
        const std::string strFolder = GetFolder();
        // Kept as a member so that the lock lasts as long as this object and later calls reuse it.
        m_pChecker = std::make_unique<wxSingleInstanceChecker>();
        if (strFolder.empty() || !m_pChecker->Create(ToWx(LowerName(m_strName) + ".lock"), ToWx(strFolder)))
            return false;
    }
    return m_pChecker->IsAnotherRunning();
}

bool CSingleInstance::SendToRunningInstance(const std::string& strPath, bool bDelete)
{
    std::string strCheckedPath;
    bool bCheckedDelete = false;
    const std::string strMessage = FormatInstanceRequest(strPath, bDelete);
    // The message goes through the listener's own parser first, so a path it would drop is never
    // sent.
    if (!ParseInstanceRequest(strMessage, strCheckedPath, bCheckedDelete))
        return false;
    const int nSocket = ConnectTo(GetSocketPath());
    if (nSocket < 0)
        return false;
    SetTimeouts(nSocket);
    std::string strReply;
    // Closing the writing side marks the end of the request; without it the listener would read on
    // until its time-out and send no receipt.
    const bool bSent = PeerIsSameUser(nSocket) && WriteAll(nSocket, strMessage) &&
                       shutdown(nSocket, SHUT_WR) == 0 && ReadAll(nSocket, strReply, 16);
    close(nSocket);
    return bSent && strReply == "OK\n";
}

bool CSingleInstance::Listen(RequestHandler handler)
{
    // An earlier listener of this object must go first, or the probe below would reach it and
    // Listen would fail.
    StopListening();
    const std::string strSocketPath = GetSocketPath();
    sockaddr_un address;
    if (!FillAddress(strSocketPath, address))
        return false;
    // A socket file that nobody answers on is left over from a copy that ended abruptly.
    const int nProbe = ConnectTo(strSocketPath);
    // A copy that answers sees the probe as an empty request, which its parser rejects.
    if (nProbe >= 0) {
        close(nProbe);
        return false;
    }
    // bind fails while a file of that name exists, so the left-over one is removed first.
    unlink(strSocketPath.c_str());

    auto pListener = std::make_unique<CListener>();
    pListener->m_pShared->handler = std::move(handler);
    pListener->m_nSocket = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (pListener->m_nSocket < 0 || pipe2(pListener->m_aWake, O_CLOEXEC) != 0)
        return false;
    if (bind(pListener->m_nSocket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        return false;
    // Set only once bind has made the file, so that a listener dropped earlier does not remove a
    // socket it did not create.
    pListener->m_strSocketPath = strSocketPath;
    // Done before listen, since no connection can be made until then.
    chmod(strSocketPath.c_str(), 0600);
    if (listen(pListener->m_nSocket, 4) != 0)
        return false;
    CListener* pRaw = pListener.get();
    // The thread starts last, when all the fields it reads are set. The raw pointer stays valid
    // because moving the unique_ptr does not move the listener.
    pListener->m_thread = std::thread([pRaw] { pRaw->Run(); });
    m_pListener = std::move(pListener);
    return true;
}

// Call it on the user-interface thread, as the listener's destructor clears bActive; without a
// listener it does nothing.
void CSingleInstance::StopListening()
{
    m_pListener.reset();
}
