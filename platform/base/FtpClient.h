#pragma once

#include "platform/base/CancelFlag.h"

#include <cstddef>
#include <string>

// FTP uploads through libcurl, synchronous (run them off the user-interface thread), in passive mode. Every
// request has a connect and a total time-out; a file above the byte cap is not sent. The account's password
// goes to the server only (FTP sends it as the protocol wants it); it never appears in an error text. Usable
// from any thread, one session per thread.

struct FtpAccount
{
    std::string strHost;
    int nPort = 21;
    std::string strUser;
    std::string strPassword;
};

struct FtpOptions
{
    long nConnectTimeoutMs = 10000;
    long nTotalTimeoutMs = 60000;
    size_t nMaxUploadBytes = 32u << 20;
    CCancelFlag cancel; // set from another thread: the running step ends at once with an error
};

class CFtpSession
{
  public:
    explicit CFtpSession(FtpAccount account, FtpOptions options = {});
    ~CFtpSession();
    CFtpSession(const CFtpSession&) = delete;
    CFtpSession& operator=(const CFtpSession&) = delete;

    // Connects and logs in. False with the reason in strError (at most 255 characters).
    bool Connect(std::string& strError);

    // Creates strFolder on the server (a failure, such as an existing folder, is ignored) and stores the
    // local file as "./" + strFolder + "/" + strName in binary mode. The folder and the name are single
    // path parts: empty ones, "." and "..", and any holding "/", "\" or a control character are refused.
    // False with the reason in strError (at most 255 characters).
    bool Upload(const std::string& strLocalPath, const std::string& strFolder, const std::string& strName,
                std::string& strError);

  private:
    bool Perform(std::string& strError);
    std::string BaseUrl() const;

    FtpAccount m_account;
    FtpOptions m_options;
    void* m_pCurl = nullptr;
    char m_szError[256] = {};
};

// A single path part as FTP URLs carry it: every byte but the unreserved ones (letters, digits, "-", ".",
// "_", "~") as %XX.
std::string PercentEncodePathPart(const std::string& strPart);

// True for a path part CFtpSession::Upload accepts (see there).
bool IsPlainPathPart(const std::string& strPart);
