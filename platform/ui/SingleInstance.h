#pragma once

#include <functional>
#include <memory>
#include <string>

class wxSingleInstanceChecker;

// The link between copies of the program run by one user: a later copy started with a file hands the
// path and its delete-after-loading flag to the running copy and ends. The running copy listens on a
// Unix socket in a private folder ($XDG_RUNTIME_DIR/brantel, else /tmp/brantel-<uid>, mode 0700 and
// owned by the user); both ends check that the other runs under the same user id, requests are bounded
// (a path of at most 4096 bytes) and malformed ones are dropped.
class CSingleInstance
{
  public:
    using RequestHandler = std::function<void(const std::string& strPath, bool bDelete)>;

    // strName names the socket and lock ("Brantel" gives brantel.sock and brantel.lock).
    explicit CSingleInstance(const std::string& strName = "Brantel");
    ~CSingleInstance();
    CSingleInstance(const CSingleInstance&) = delete;
    CSingleInstance& operator=(const CSingleInstance&) = delete;

    // True when another copy of the program runs for this user.
    bool IsAnotherRunning();

    // Hands the path and flag to the listening copy and waits (at most about two seconds) for its
    // receipt. False when no copy listens, the peer is another user or nothing was acknowledged.
    bool SendToRunningInstance(const std::string& strPath, bool bDelete);

    // Starts accepting requests on a background thread. Each request is handed to the handler on the
    // user-interface thread through the application's event queue (so a wx application must run). False
    // when the private folder or the socket cannot be made, or another copy already listens.
    bool Listen(RequestHandler handler);
    // Stops listening and removes the socket; requests still queued are dropped. Also done on destruction.
    void StopListening();

    // The private folder ("" when none can be made) and the socket's path in it.
    std::string GetFolder() const;
    std::string GetSocketPath() const;

  private:
    struct CListener;

    std::string m_strName;
    std::unique_ptr<wxSingleInstanceChecker> m_pChecker;
    std::unique_ptr<CListener> m_pListener;
};

// The request's wire form and its reader, exposed for tests: "BRANTEL1\n" + flag ('0' or '1') + "\n" +
// path. Parsing fails for any other header or flag, an empty path, a path with a NUL or line break, or
// one longer than 4096 bytes.
std::string FormatInstanceRequest(const std::string& strPath, bool bDelete);
bool ParseInstanceRequest(const std::string& strMessage, std::string& strPath, bool& bDelete);
