/*
 * Fetches one web page per call with a libcurl handle made and released inside HttpGet. The URL is
 * checked first; then OnData collects the body through a Transfer on the stack and breaks the
 * transfer off once the byte cap is passed. The libcurl result is finally mapped to an
 * EHttpResult, with that deliberate break counted as success.
 */
#include "platform/base/HttpClient.h"

#include "platform/base/CurlTransfer.h"

#include <algorithm>
#include <cctype>

namespace {

struct Transfer
{
    std::string* pBody;
    size_t nMaxBytes;
    bool bCut = false;
};

size_t OnData(char* pData, size_t nSize, size_t nCount, void* pUser)
{
    auto* pTransfer = static_cast<Transfer*>(pUser);
    const size_t nBytes = nSize * nCount;
    // The min keeps the subtraction from wrapping below zero. With a cap of 512 and 500 bytes
    // stored, a block of 100 has room for 12: those are kept and the transfer is cut. A body of
    // exactly 512 bytes is not cut.
    const size_t nRoom = pTransfer->nMaxBytes - std::min(pTransfer->nMaxBytes, pTransfer->pBody->size());
    pTransfer->pBody->append(pData, std::min(nBytes, nRoom));
    if (nBytes > nRoom) {
        // Enough: ending the transfer here keeps a long page from being read to its end.
        pTransfer->bCut = true;
        return 0;
    }
    return nBytes;
}

} // namespace

bool IsWebUrl(const std::string& strUrl)
{
    std::string strLower = strUrl.substr(0, 8);
    std::transform(strLower.begin(), strLower.end(), strLower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    size_t nHost = 0;
    if (strLower.rfind("http://", 0) == 0)
        nHost = 7;
    else if (strLower.rfind("https://", 0) == 0)
        nHost = 8;
    else
        return false;
    return strUrl.size() > nHost && strUrl[nHost] != '/' &&
           strUrl.find_first_of(" \t\r\n") == std::string::npos;
}

EHttpResult HttpGet(const std::string& strUrl, const HttpGetOptions& options, std::string& strBody,
                    long* pStatus)
{
    strBody.clear();
    // Set before the first return, so a refused URL also leaves a defined status.
    if (pStatus)
        *pStatus = 0;
    if (!IsWebUrl(strUrl))
        return EHttpResult::BadUrl;
    CURL* pCurl = NewCurlHandle();
    if (!pCurl)
        return EHttpResult::Failed;
    Transfer transfer{&strBody, options.nMaxBytes};
    curl_slist* pHeaders = nullptr;
    pHeaders = curl_slist_append(pHeaders, "Cache-Control: no-cache");
    pHeaders = curl_slist_append(pHeaders, "Pragma: no-cache");
    curl_easy_setopt(pCurl, CURLOPT_URL, strUrl.c_str());
    curl_easy_setopt(pCurl, CURLOPT_HTTPHEADER, pHeaders);
    curl_easy_setopt(pCurl, CURLOPT_USERAGENT, options.strUserAgent.c_str());
    curl_easy_setopt(pCurl, CURLOPT_CONNECTTIMEOUT_MS, options.nConnectTimeoutMs);
    curl_easy_setopt(pCurl, CURLOPT_TIMEOUT_MS, options.nTotalTimeoutMs);
    curl_easy_setopt(pCurl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(pCurl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(pCurl, CURLOPT_MAXREDIRS, 5L);
#if LIBCURL_VERSION_NUM >= 0x075500
    curl_easy_setopt(pCurl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(pCurl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
    curl_easy_setopt(pCurl, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
    curl_easy_setopt(pCurl, CURLOPT_REDIR_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
    curl_easy_setopt(pCurl, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(pCurl, CURLOPT_WRITEDATA, &transfer);
    const CURLcode code = PerformCancellable(pCurl, options.cancel);
    long nStatus = 0;
    // Read before the cleanup, which ends the handle. The status is passed on even when the
    // request fails, for example after too many redirects.
    curl_easy_getinfo(pCurl, CURLINFO_RESPONSE_CODE, &nStatus);
    curl_slist_free_all(pHeaders);
    curl_easy_cleanup(pCurl);
    if (pStatus)
        *pStatus = nStatus;
    // A write error counts as Ok only when OnData caused it by reaching the cap.
    if (code == CURLE_OK || (code == CURLE_WRITE_ERROR && transfer.bCut))
        return EHttpResult::Ok;
    strBody.clear();
    switch (code) {
    case CURLE_ABORTED_BY_CALLBACK:
        // An abort without the flag set is an ordinary failure.
        return options.cancel.IsCancelled() ? EHttpResult::Cancelled : EHttpResult::Failed;
    case CURLE_TOO_MANY_REDIRECTS:
        return EHttpResult::Redirects;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_UNSUPPORTED_PROTOCOL: // an answer without a status line reads as HTTP/0.9, which is refused
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_HTTP2:
        return EHttpResult::BadReply;
    default:
        return EHttpResult::Failed;
    }
}
