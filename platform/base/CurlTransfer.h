#pragma once

#include "platform/base/CancelFlag.h"

#include <curl/curl.h>

// The one way the HTTP and FTP clients run a libcurl transfer: the library is started once per process,
// and a transfer stops within a twentieth of a second of its cancel flag being set (it then reports
// CURLE_ABORTED_BY_CALLBACK), besides its own time-outs.

// curl_easy_init after the process-wide start; null when the library cannot start.
CURL* NewCurlHandle();

// Runs the prepared handle's transfer to its end, its time-out or the cancel request.
CURLcode PerformCancellable(CURL* pCurl, const CCancelFlag& cancel);
