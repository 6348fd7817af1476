/*
 * Adapts HttpGet to the UrlFetch signature: settings are fixed when the closure is made, and each
 * call folds result and status into one EFetchFailure that decides what it returns.
 */
#include "platform/base/UrlFetch.h"

#include "platform/base/HttpClient.h"

UrlFetch MakeHttpFetch(long nConnectTimeoutMs, long nTotalTimeoutMs, CCancelFlag cancel,
                       std::shared_ptr<EFetchFailure> pFailure)
{
    // Captured by value, so the closure can outlive this call; its copies still share one pFailure
    // slot.
    return [=](const std::string& strUrl, size_t nMaxBytes, std::string& strBody) {
        HttpGetOptions options;
        options.cancel = cancel;
        options.nConnectTimeoutMs = nConnectTimeoutMs;
        options.nTotalTimeoutMs = nTotalTimeoutMs;
        options.nMaxBytes = nMaxBytes;
        long nStatus = 0;
        const EHttpResult eResult = HttpGet(strUrl, options, strBody, &nStatus);
        EFetchFailure eFailure = EFetchFailure::None;
        switch (eResult) {
        case EHttpResult::Ok:
            // A completed transfer can still fail here: 404 gives ErrorStatus, 399 gives None.
            eFailure = nStatus >= 400 ? EFetchFailure::ErrorStatus : EFetchFailure::None;
            break;
        case EHttpResult::Cancelled:
            eFailure = EFetchFailure::Cancelled;
            break;
        case EHttpResult::BadReply:
            eFailure = EFetchFailure::BadReply;
            break;
        case EHttpResult::Redirects:
            eFailure = EFetchFailure::Redirects;
            break;
        // Callers can't tell a bad URL from a failed connection.
        case EHttpResult::BadUrl:
        case EHttpResult::Failed:
            eFailure = EFetchFailure::Unreachable;
            break;
        }
        if (pFailure)
            *pFailure = eFailure;
        if (eFailure != EFetchFailure::None) {
            // Drops any error page or partial data, so false always comes with an empty body.
            strBody.clear();
            return false;
        }
        return true;
    };
}
