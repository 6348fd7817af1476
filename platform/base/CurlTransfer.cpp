/*
 * Runs one libcurl transfer on the calling thread while watching a cancel flag. The easy handle is
 * driven through a temporary multi handle, because that returns control between steps. It is
 * detached afterwards but not freed, so it stays the caller's to clean up.
 */
#include "platform/base/CurlTransfer.h"

#include <mutex>

namespace {
constexpr int kPollMs = 50; // the longest a cancel request waits
} // namespace

CURL* NewCurlHandle()
{
    static std::once_flag s_once;
    // Concurrent first callers wait here until the global start has finished.
    std::call_once(s_once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    return curl_easy_init();
}

CURLcode PerformCancellable(CURL* pCurl, const CCancelFlag& cancel)
{
    if (cancel.IsCancelled())
        return CURLE_ABORTED_BY_CALLBACK;
    CURLM* pMulti = curl_multi_init();
    if (!pMulti)
        return CURLE_OUT_OF_MEMORY;
    if (curl_multi_add_handle(pMulti, pCurl) != CURLM_OK) {
        curl_multi_cleanup(pMulti);
        return CURLE_FAILED_INIT;
    }
    CURLcode nResult = CURLE_OK;
    int nRunning = 1;
    while (nRunning > 0) {
        if (cancel.IsCancelled()) {
            nResult = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        if (curl_multi_perform(pMulti, &nRunning) != CURLM_OK) {
            nResult = CURLE_FAILED_INIT;
            break;
        }
        // Wakes on socket activity or after the poll limit, so an idle transfer still gets back to
        // the cancel check.
        if (nRunning > 0 && curl_multi_poll(pMulti, nullptr, 0, kPollMs, nullptr) != CURLM_OK) {
            nResult = CURLE_FAILED_INIT;
            break;
        }
    }
    if (nRunning == 0) {
        int nLeft = 0;
        // The transfer's own result, such as a time-out, arrives only as a message;
        // curl_multi_perform reports just the multi handle's state.
        while (CURLMsg* pMessage = curl_multi_info_read(pMulti, &nLeft))
            if (pMessage->msg == CURLMSG_DONE && pMessage->easy_handle == pCurl)
                nResult = pMessage->data.result;
    }
    curl_multi_remove_handle(pMulti, pCurl);
    curl_multi_cleanup(pMulti);
    return nResult;
}
