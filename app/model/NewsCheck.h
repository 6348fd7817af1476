#pragma once

#include "platform/base/CancelFlag.h"
#include "platform/base/UrlFetch.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// The news and update checks without windows: the feed and version-file formats, version comparison and
// the decisions of both checks. The network is reached through a fetch function (HttpGet in the
// program, loopback servers in tests).

// The feed: lines of "key=value" (a key of at least one character before the first "="; keys compared
// exactly), read up to the first empty line; line ends "\r\n", "\n" or "\r". "Version" (the last one
// counts; an integer read like atoi, 0 when absent) and "File" (the news page's URL).
struct NewsFeed
{
    int nVersion = 0;
    std::string strFile;
    bool bHasVersion = false; // a "Version" line was there: the text is a feed
};
NewsFeed ParseNewsFeed(std::string_view strText);

// A program version: four numbers, -1 each when unknown.
using ProgramVersion = std::array<int, 4>;
constexpr ProgramVersion kUnknownVersion = {-1, -1, -1, -1};

// The version file: every "." read as ","; the "Version" value of the lines (as in the feed) split at ","
// into four numbers (a missing part 0). kUnknownVersion without a "Version" line.
ProgramVersion ParseVersionFile(std::string_view strText);
// "1.8.2.0" (or with ","): four numbers, a missing part 0; "" gives 0.0.0.0.
ProgramVersion ParseVersionText(std::string_view strText);
// "%0d.%0d.%0d.%0d".
std::string FormatVersion(const ProgramVersion& version);
// Negative, 0 or positive as a is older than, equal to or newer than b (the first differing number
// decides).
int CompareVersions(const ProgramVersion& a, const ProgramVersion& b);
// The update is offered unless the suppressed version (text) is equal to or newer than the available one.
bool ShouldOfferUpdate(std::string_view strSuppressed, const ProgramVersion& available);

// A news page that holds "Not Found" or "Not Available" (case included) is an error page.
bool IsNewsPageUsable(std::string_view strPage);

// Byte caps of the requests.
constexpr size_t kFeedBytes = 512;
constexpr size_t kNewsPageBytes = 500000;
// The news version of an interactive check: above any version the user can have ignored.
constexpr int kInteractiveNewsVersion = 9999999;

struct NewsCheckResult
{
    bool bFeedRead = false;       // false: the feed request failed
    bool bFeedUnderstood = false; // the feed that arrived is a feed (a "Version" line)
    bool bNews = false;           // a page to show
    int nVersion = 0;             // the news version (kInteractiveNewsVersion in interactive mode)
    std::string strPage;          // the page's text
};

// The news check: reads the feed; with a news version of 1 or more (kInteractiveNewsVersion when
// interactive) above nIgnoreVersion and a "File" that is an http or https URL, fetches the page and keeps
// it unless it is an error page.
NewsCheckResult RunNewsCheck(const std::string& strFeedUrl, bool bInteractive, int nIgnoreVersion,
                             const UrlFetch& fetch);

// The message of an interactive check whose server could not be reached.
extern const char* const kNewsServerUnreachable;

// What an interactive check tells the user when it shows no news: "" when the feed was read and
// understood (there is simply no news), else why the news could not be read. eFailure is why the feed
// request received nothing (MakeHttpFetch's pFailure); "the server cannot be reached" only for
// EFetchFailure::Unreachable (and an unknown cause).
std::string GetNewsFailureMessage(const NewsCheckResult& result, EFetchFailure eFailure);

// The program's own version: the build's project version (four numbers, missing parts 0).
ProgramVersion GetInstalledVersion();

// The product server's addresses: the web site's address ([Global] WebSiteURL) joined with the paths of
// the news feed, the version file and the download page. Each path is a setting with these defaults.
struct ProductServerPaths
{
    std::string strFeed = "/feed/feed.ini";
    std::string strVersion = "/download/version.ini";
    std::string strDownload = "/index.php/freedownload";
};
// strBase (an http or https address without a closing "/") + strPath when strPath is a server path: "/"
// followed by printable ASCII without blanks, backslashes or a second "/" right after the first (which
// would name another host); otherwise strBase + strDefault.
std::string MakeServerUrl(const std::string& strBase, const std::string& strPath,
                          const std::string& strDefault);

// The update check: true when the version file announces a version newer than the installed one; the
// announced version in available (kUnknownVersion when none was read).
bool RunUpdateCheck(const std::string& strVersionUrl, const ProgramVersion& installed, const UrlFetch& fetch,
                    ProgramVersion& available);
