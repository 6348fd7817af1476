#pragma once

#include "platform/base/CancelFlag.h"

#include <string>

// One HTTP GET through libcurl, synchronous (run it off the user-interface thread). Only http and https URLs
// are fetched (also across redirects, at most five); every request has a connect and a total time-out and a
// byte cap, asks the server and proxies not to answer from a cache and names the program as its agent. Usable
// from any thread; keeps no state between calls.

struct HttpGetOptions
{
    long nConnectTimeoutMs = 5000; // milliseconds
    long nTotalTimeoutMs = 10000;  // milliseconds, the whole request
    size_t nMaxBytes = 512;        // the body is cut after this many bytes
    std::string strUserAgent = "Brantel";
    CCancelFlag cancel; // set from another thread: the request ends at once as Cancelled
};

enum class EHttpResult
{
    Ok,        // a reply arrived (whatever its status; error pages are bodies too)
    BadUrl,    // not an http or https URL
    Failed,    // no connection, no name, a time-out or a broken transfer
    Cancelled, // options.cancel was set before the reply was complete
    BadReply,  // the server answered, but not with an HTTP reply (garbage)
    Redirects, // the server sent the request on more than five times (a redirect loop)
};

// Fetches the URL into strBody (at most options.nMaxBytes bytes; a longer body arrives cut, which is not
// a failure). nStatus receives the HTTP status (0 without a reply). strBody is empty on failure.
EHttpResult HttpGet(const std::string& strUrl, const HttpGetOptions& options, std::string& strBody,
                    long* pStatus = nullptr);

// True for a URL that starts with "http://" or "https://" (any case) and has a host.
bool IsWebUrl(const std::string& strUrl);
