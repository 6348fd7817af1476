#pragma once

#include "platform/base/CancelFlag.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

// Fetches a URL with a byte cap; false when nothing arrived.
using UrlFetch = std::function<bool(const std::string& strUrl, size_t nMaxBytes, std::string& strBody)>;

// Why a fetch received nothing.
enum class EFetchFailure
{
    None,
    Unreachable, // no connection, no name, a time-out or a broken transfer
    ErrorStatus, // the server answered with an HTTP error (400 and above)
    BadReply,    // the server answered, but not with an HTTP reply
    Redirects,   // the server sent the request on and on (a redirect loop)
    Cancelled,
};

// The program's fetch: HttpGet with the time-outs (milliseconds); an HTTP error status (400 and above)
// counts as nothing received, so a server's error page is never shown as news. Setting cancel ends a
// running request at once (nothing received). pFailure (optional) receives why the latest request
// received nothing (None after one that did).
UrlFetch MakeHttpFetch(long nConnectTimeoutMs = 5000, long nTotalTimeoutMs = 10000, CCancelFlag cancel = {},
                       std::shared_ptr<EFetchFailure> pFailure = {});
