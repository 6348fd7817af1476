/*
 * Sends files to an FTP server over one libcurl handle that lives as long as the session. The
 * constructor sets the options common to both requests; Connect and Upload add their own and run
 * them through Perform, which turns a libcurl failure into a short error text. Options stay on the
 * handle between calls, so each request sets again what the other changed, and Upload takes back
 * the pointers to its own locals. Upload works without an earlier Connect, since libcurl connects
 * and logs in when it has to and can reuse a connection that is still open.
 */
#include "platform/base/FtpClient.h"

#include "platform/base/CurlTransfer.h"

#include <cstdio>
#include <sys/stat.h>

namespace {

constexpr size_t kMaxErrorText = 255;

CURL* Handle(void* p)
{
    return static_cast<CURL*>(p);
}

std::string CutError(std::string strText)
{
    if (strText.size() > kMaxErrorText)
        strText.resize(kMaxErrorText);
    return strText;
}

size_t ReadFromFile(char* pBuffer, size_t nSize, size_t nCount, void* pUser)
{
    // fread counts items while libcurl expects bytes, hence the multiplication; 0 at the end of
    // the file ends the upload.
    return std::fread(pBuffer, nSize, nCount, static_cast<std::FILE*>(pUser)) * nSize;
}

size_t DiscardData(char*, size_t nSize, size_t nCount, void*)
{
    // The full count must be returned, as libcurl takes any other number for a write error.
    // Without this callback received data would go to stdout.
    return nSize * nCount;
}

} // namespace

std::string PercentEncodePathPart(const std::string& strPart)
{
    static const char s_szHex[] = "0123456789ABCDEF";
    std::string strEncoded;
    // The unsigned type keeps c >> 4 within 0 to 15 for bytes above 0x7F: a space (0x20) becomes
    // "%20", the byte 0xE9 becomes "%E9".
    for (const unsigned char c : strPart) {
        const bool bUnreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                 c == '-' || c == '.' || c == '_' || c == '~';
        if (bUnreserved) {
            strEncoded += static_cast<char>(c);
        } else {
            strEncoded += '%';
            strEncoded += s_szHex[c >> 4];
            strEncoded += s_szHex[c & 15];
        }
    }
    return strEncoded;
}

bool IsPlainPathPart(const std::string& strPart)
{
    if (strPart.empty() || strPart == "." || strPart == "..")
        return false;
    // Upload puts the folder unencoded into an FTP command, where a line break would start another
    // command; a slash would make two path parts out of one.
    for (const unsigned char c : strPart)
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\')
            return false;
    return true;
}

CFtpSession::CFtpSession(FtpAccount account, FtpOptions options)
    : m_account(std::move(account)), m_options(options)
{
    m_pCurl = NewCurlHandle();
    if (!m_pCurl)
        return;
    CURL* pCurl = Handle(m_pCurl);
    curl_easy_setopt(pCurl, CURLOPT_PROTOCOLS_STR, "ftp");
    // Keeps libcurl from using signals for its time-outs, which would not suit a program with
    // several threads.
    curl_easy_setopt(pCurl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(pCurl, CURLOPT_CONNECTTIMEOUT_MS, m_options.nConnectTimeoutMs);
    // This limit holds for each request, so Connect and Upload each get the whole time.
    curl_easy_setopt(pCurl, CURLOPT_TIMEOUT_MS, m_options.nTotalTimeoutMs);
    // libcurl keeps this pointer into the object, one reason why a session cannot be copied. The
    // user and password strings below are copied by libcurl.
    curl_easy_setopt(pCurl, CURLOPT_ERRORBUFFER, m_szError);
    // The account travels in its own options, never in a URL that an error text could repeat.
    curl_easy_setopt(pCurl, CURLOPT_USERNAME, m_account.strUser.c_str());
    curl_easy_setopt(pCurl, CURLOPT_PASSWORD, m_account.strPassword.c_str());
    curl_easy_setopt(pCurl, CURLOPT_FTP_USE_EPSV, 1L); // passive mode (EPSV, then PASV)
    curl_easy_setopt(pCurl, CURLOPT_WRITEFUNCTION, DiscardData);
}

CFtpSession::~CFtpSession()
{
    if (m_pCurl)
        curl_easy_cleanup(Handle(m_pCurl));
}

std::string CFtpSession::BaseUrl() const
{
    return "ftp://" + m_account.strHost + ":" + std::to_string(m_account.nPort) + "/";
}

bool CFtpSession::Perform(std::string& strError)
{
    // Emptied first, so that a message from an earlier request is not reported again; when libcurl
    // leaves it empty, the general text for the result code is used.
    m_szError[0] = '\0';
    const CURLcode nResult = PerformCancellable(Handle(m_pCurl), m_options.cancel);
    if (nResult == CURLE_OK)
        return true;
    // Checked before the libcurl text, so a cancelled transfer is reported as such whatever error
    // code it ended with.
    if (m_options.cancel.IsCancelled())
        return strError = "The transfer was cancelled.", false;
    strError = CutError(m_szError[0] ? m_szError : curl_easy_strerror(nResult));
    return false;
}

bool CFtpSession::Connect(std::string& strError)
{
    if (!m_pCurl)
        return strError = "The network library could not be started.", false;
    // These characters would shift the parts of the URL built by BaseUrl: "host:99" would bring a
    // second port. An IPv6 address is refused too, because of its colons.
    if (m_account.strHost.empty() || m_account.strHost.find_first_of("/@: \t\r\n") != std::string::npos)
        return strError = "The image server's address is not valid.", false;
    CURL* pCurl = Handle(m_pCurl);
    const std::string strUrl = BaseUrl();
    curl_easy_setopt(pCurl, CURLOPT_URL, strUrl.c_str());
    // Nothing is transferred: the request only has to get through connecting and logging in.
    curl_easy_setopt(pCurl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(pCurl, CURLOPT_UPLOAD, 0L);
    return Perform(strError);
}

bool CFtpSession::Upload(const std::string& strLocalPath, const std::string& strFolder,
                         const std::string& strName, std::string& strError)
{
    if (!m_pCurl)
        return strError = "The network library could not be started.", false;
    if (!IsPlainPathPart(strFolder) || !IsPlainPathPart(strName))
        return strError = "The server folder or the file name is not valid.", false;
    struct stat info
    {
    };
    // Checked before fopen, which would wait for a writer if the path were a FIFO.
    if (::stat(strLocalPath.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return strError = "The image file cannot be read.", false;
    if (static_cast<unsigned long long>(info.st_size) > m_options.nMaxUploadBytes)
        return strError = "The image file is too large to be uploaded.", false;
    std::FILE* pFile = std::fopen(strLocalPath.c_str(), "rb");
    if (!pFile)
        return strError = "The image file cannot be read.", false;

    CURL* pCurl = Handle(m_pCurl);
    const std::string strUrl =
        BaseUrl() + "./" + PercentEncodePathPart(strFolder) + "/" + PercentEncodePathPart(strName);
    // "*": the transfer goes on when the folder cannot be made (it usually exists already).
    const std::string strMakeFolder = "*MKD " + strFolder;
    curl_slist* pQuote = curl_slist_append(nullptr, strMakeFolder.c_str());
    curl_easy_setopt(pCurl, CURLOPT_URL, strUrl.c_str());
    // Undoes the setting left by Connect, which would otherwise keep the file from being sent.
    curl_easy_setopt(pCurl, CURLOPT_NOBODY, 0L);
    curl_easy_setopt(pCurl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(pCurl, CURLOPT_TRANSFERTEXT, 0L); // binary
    curl_easy_setopt(pCurl, CURLOPT_QUOTE, pQuote);
    curl_easy_setopt(pCurl, CURLOPT_READFUNCTION, ReadFromFile);
    curl_easy_setopt(pCurl, CURLOPT_READDATA, pFile);
    curl_easy_setopt(pCurl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(info.st_size));
    const bool bDone = Perform(strError);
    // The handle outlives this call, so it must not keep pointers to the list and the file
    // released below. libcurl does not copy the list, which is why it is freed only after Perform.
    curl_easy_setopt(pCurl, CURLOPT_QUOTE, nullptr);
    curl_easy_setopt(pCurl, CURLOPT_READDATA, nullptr);
    curl_slist_free_all(pQuote);
    std::fclose(pFile);
    return bDone;
}
