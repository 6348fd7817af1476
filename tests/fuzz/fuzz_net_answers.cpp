// The answers of the product server: the news feed, the news page and the version file, fed to the checks
// through a fetch that returns the input. Invariants: a version of numbers of 0 and more prints and reads
// back the same, versions compare consistently, a page is shown only when usable and within its cap, an
// update is offered only for a newer version.
#include "app/model/NewsCheck.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzScratch.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {
int Sign(int n)
{
    return (n > 0) - (n < 0);
}

void CheckVersion(const ProgramVersion& version)
{
    if (version == kUnknownVersion)
        return;
    const std::string strText = FormatVersion(version);
    if (version[0] >= 0 && version[1] >= 0 && version[2] >= 0 && version[3] >= 0)
        FUZZ_CHECK(ParseVersionText(strText) == version);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize > 600000)
        return 0;
    const std::vector<std::string_view> parts = SplitFuzzInput(pData, nSize, 3);
    const std::string strFeed(parts[0]), strPage(parts[1]), strVersionFile(parts[2]);

    const NewsFeed feed = ParseNewsFeed(strFeed);
    (void)feed;
    const ProgramVersion fileVersion = ParseVersionFile(strVersionFile);
    const ProgramVersion textVersion = ParseVersionText(strVersionFile);
    CheckVersion(fileVersion);
    CheckVersion(textVersion);
    FUZZ_CHECK(CompareVersions(fileVersion, fileVersion) == 0);
    FUZZ_CHECK(Sign(CompareVersions(fileVersion, textVersion)) ==
               -Sign(CompareVersions(textVersion, fileVersion)));

    // The checks, with a server that answers the feed, the page and the version file.
    const UrlFetch fetch = [&](const std::string& strUrl, size_t nMaxBytes, std::string& strBody) {
        const std::string& strAnswer = strUrl.find("version") != std::string::npos ? strVersionFile
                                       : strUrl.find("feed") != std::string::npos  ? strFeed
                                                                                   : strPage;
        strBody = strAnswer.substr(0, nMaxBytes);
        return !strBody.empty();
    };
    for (bool bInteractive : {false, true}) {
        const NewsCheckResult result = RunNewsCheck("http://server/feed/feed.ini", bInteractive, 0, fetch);
        if (result.bNews) {
            FUZZ_CHECK(result.bFeedRead);
            FUZZ_CHECK(IsNewsPageUsable(result.strPage));
            FUZZ_CHECK(result.strPage.size() <= kNewsPageBytes);
        }
    }
    const ProgramVersion installed = GetInstalledVersion();
    ProgramVersion available = kUnknownVersion;
    if (RunUpdateCheck("http://server/download/version.ini", installed, fetch, available))
        FUZZ_CHECK(CompareVersions(available, installed) > 0);
    return 0;
}
