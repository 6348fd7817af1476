/*
 * Reads a small news feed and a version file from a server and decides whether there is a page to
 * show or an update to offer. Downloads go through the fetch function passed in, so the parsing
 * and the decisions touch no network themselves. RunNewsCheck records in its result how far it
 * came, and GetNewsFailureMessage turns those flags and the fetch failure into a text. Versions
 * are four numbers, which ParseVersionFile and ParseVersionText split the same way and
 * CompareVersions orders.
 */
#include "app/model/NewsCheck.h"

#include "platform/base/HttpClient.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <vector>

namespace {

// atoi without undefined behaviour: blanks, a sign, digits; no digits give 0; clamped to int.
int ReadInt(std::string_view strText)
{
    size_t i = 0;
    while (i < strText.size() && (strText[i] == ' ' || strText[i] == '\t'))
        ++i;
    bool bNegative = false;
    if (i < strText.size() && (strText[i] == '-' || strText[i] == '+'))
        bNegative = strText[i++] == '-';
    long long nValue = 0;
    // The magnitude stops at 2147483648, one above INT_MAX, so that negation can still reach
    // INT_MIN while a long run of digits never overflows the long long.
    for (; i < strText.size() && strText[i] >= '0' && strText[i] <= '9'; ++i)
        nValue = std::min<long long>(nValue * 10 + (strText[i] - '0'), static_cast<long long>(INT_MAX) + 1);
    nValue = bNegative ? -nValue : nValue;
    return static_cast<int>(std::clamp<long long>(nValue, INT_MIN, INT_MAX));
}

// The "key=value" lines up to the first empty line.
std::vector<std::pair<std::string, std::string>> ReadKeyLines(std::string_view strText)
{
    std::vector<std::pair<std::string, std::string>> aEntries;
    size_t nStart = 0;
    while (nStart < strText.size()) {
        size_t nEnd = strText.find_first_of("\r\n", nStart);
        if (nEnd == std::string_view::npos)
            nEnd = strText.size();
        const std::string_view strLine = strText.substr(nStart, nEnd - nStart);
        if (strLine.empty())
            break;
        const size_t nEqual = strLine.find('=');
        // Only the first '=' splits, so a value may contain more of them, as a web address with a
        // query does. A line without a key is skipped.
        if (nEqual != std::string_view::npos && nEqual > 0)
            aEntries.emplace_back(std::string(strLine.substr(0, nEqual)),
                                  std::string(strLine.substr(nEqual + 1)));
        if (nEnd == strText.size())
            break;
        // A CR LF pair counts as one break. Taken as two, it would leave an empty line in between
        // and end the reading after the first line.
        nStart =
            nEnd + (strText[nEnd] == '\r' && nEnd + 1 < strText.size() && strText[nEnd + 1] == '\n' ? 2 : 1);
    }
    return aEntries;
}

ProgramVersion SplitVersion(std::string_view strText)
{
    ProgramVersion version = {0, 0, 0, 0};
    size_t nStart = 0;
    // Parts not given stay 0 and those after the fourth are ignored: "5,2" gives 5, 2, 0, 0. After
    // the last part nStart is one past the size, which ends the loop before substr could throw.
    for (int i = 0; i < 4 && nStart <= strText.size(); ++i) {
        size_t nEnd = strText.find(',', nStart);
        if (nEnd == std::string_view::npos)
            nEnd = strText.size();
        version[i] = ReadInt(strText.substr(nStart, nEnd - nStart));
        nStart = nEnd + 1;
    }
    return version;
}

std::string DotsToCommas(std::string_view strText)
{
    std::string str(strText);
    std::replace(str.begin(), str.end(), '.', ',');
    return str;
}

} // namespace

NewsFeed ParseNewsFeed(std::string_view strText)
{
    NewsFeed feed;
    for (const auto& [strKey, strValue] : ReadKeyLines(strText)) {
        // A Version that is no number still sets bHasVersion but reads as 0, which RunNewsCheck
        // takes as a feed without news. When a key is repeated, the last line wins.
        if (strKey == "Version") {
            feed.nVersion = ReadInt(strValue);
            feed.bHasVersion = true;
        } else if (strKey == "File")
            feed.strFile = strValue;
    }
    return feed;
}

ProgramVersion ParseVersionFile(std::string_view strText)
{
    // Without a Version line the result stays kUnknownVersion, and RunUpdateCheck then reports no
    // update.
    ProgramVersion version = kUnknownVersion;
    for (const auto& [strKey, strValue] : ReadKeyLines(DotsToCommas(strText)))
        if (strKey == "Version")
            version = SplitVersion(strValue);
    return version;
}

ProgramVersion ParseVersionText(std::string_view strText)
{
    return SplitVersion(DotsToCommas(strText));
}

std::string FormatVersion(const ProgramVersion& version)
{
    char szText[64];
    // Four ints of up to 11 characters, three dots and the terminator need 48 characters at most.
    std::snprintf(szText, sizeof szText, "%d.%d.%d.%d", version[0], version[1], version[2], version[3]);
    return szText;
}

int CompareVersions(const ProgramVersion& a, const ProgramVersion& b)
{
    for (int i = 0; i < 4; ++i)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    return 0;
}

bool ShouldOfferUpdate(std::string_view strSuppressed, const ProgramVersion& available)
{
    // The suppressed version itself is not offered again, only a higher one.
    return CompareVersions(ParseVersionText(strSuppressed), available) < 0;
}

bool IsNewsPageUsable(std::string_view strPage)
{
    return strPage.find("Not Found") == std::string_view::npos &&
           strPage.find("Not Available") == std::string_view::npos;
}

const char* const kNewsServerUnreachable =
    "The news could not be read: the server cannot be reached.\nPlease try again later.";

std::string GetNewsFailureMessage(const NewsCheckResult& result, EFetchFailure eFailure)
{
    const std::string strStart = "The news could not be read: ";
    // Once the feed was read, eFailure no longer counts: a page that fails to load afterwards
    // gives an empty message.
    if (result.bFeedRead)
        return result.bFeedUnderstood
                   ? std::string()
                   : strStart + "the server's answer is no news feed.\nPlease try again later.";
    switch (eFailure) {
    case EFetchFailure::ErrorStatus:
        return strStart + "the server answered with an error page.\nPlease try again later.";
    case EFetchFailure::BadReply:
        return strStart + "the server's answer is not a web reply the program understands.\nPlease try again "
                          "later.";
    case EFetchFailure::Redirects:
        return strStart + "the server sends the request on and on to other addresses (a redirect loop).\n"
                          "Please try again later.";
    case EFetchFailure::Cancelled:
        return std::string();
    // None ends here too, as when RunNewsCheck got an empty fetch function and tried no download.
    case EFetchFailure::None:
    case EFetchFailure::Unreachable:
        break;
    }
    return kNewsServerUnreachable;
}

NewsCheckResult RunNewsCheck(const std::string& strFeedUrl, bool bInteractive, int nIgnoreVersion,
                             const UrlFetch& fetch)
{
    NewsCheckResult result;
    std::string strFeed;
    if (!fetch || !fetch(strFeedUrl, kFeedBytes, strFeed))
        return result;
    result.bFeedRead = true;
    const NewsFeed feed = ParseNewsFeed(strFeed);
    result.bFeedUnderstood = feed.bHasVersion;
    if (feed.nVersion < 1)
        return result;
    // An interactive check compares the ignored version with this fixed number instead of the
    // feed's. Otherwise, ignoring 7 hides news 7 and older and lets 8 through.
    result.nVersion = bInteractive ? kInteractiveNewsVersion : feed.nVersion;
    // Only a web page is fetched; the page is shown without scripts by the caller.
    if (nIgnoreVersion >= result.nVersion || !IsWebUrl(feed.strFile))
        return result;
    std::string strPage;
    if (!fetch(feed.strFile, kNewsPageBytes, strPage) || !IsNewsPageUsable(strPage))
        return result;
    result.bNews = true;
    result.strPage = std::move(strPage);
    return result;
}

bool RunUpdateCheck(const std::string& strVersionUrl, const ProgramVersion& installed, const UrlFetch& fetch,
                    ProgramVersion& available)
{
    // Reset first, so a failed download leaves no older value with the caller.
    available = kUnknownVersion;
    std::string strText;
    if (!fetch || !fetch(strVersionUrl, kFeedBytes, strText))
        return false;
    available = ParseVersionFile(strText);
    return available != kUnknownVersion && CompareVersions(installed, available) < 0;
}

ProgramVersion GetInstalledVersion()
{
    return ParseVersionText(BRANTEL_VERSION_TEXT);
}

namespace {
bool IsServerPath(const std::string& strPath)
{
    if (strPath.size() < 2 || strPath[0] != '/' || strPath[1] == '/')
        return false;
    // Blanks, control characters and backslashes are refused, and so are bytes from 0x80 up: they
    // fail one of the two comparisons whether char is signed or not.
    return std::all_of(strPath.begin(), strPath.end(),
                       [](char c) { return c > ' ' && c < 0x7F && c != '\\'; });
}
} // namespace

std::string MakeServerUrl(const std::string& strBase, const std::string& strPath,
                          const std::string& strDefault)
{
    // The parts are joined as they are: an accepted path brings its own leading slash, while
    // strDefault is used unchecked and has to fit onto strBase as it stands.
    return strBase + (IsServerPath(strPath) ? strPath : strDefault);
}
