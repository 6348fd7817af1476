#include "app/NewsChecks.h"

#include "app/BrantelApp.h"
#include "app/UpdateAvailableDialog.h"
#include "common/IniProfile.h"
#include "common/ui/Browser.h"
#include "common/ui/MessageBox.h"
#include "platform/base/Encoding.h"
#include "platform/ui/BackgroundTask.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/WxText.h"

#include <wx/window.h>

const char* const kNewsServerUnreachable =
    "The news could not be read: the server cannot be reached.\nPlease try again later.";

namespace {

struct StartupChecks
{
    bool bUpdate = false;
    ProgramVersion installed = kUnknownVersion;
    ProgramVersion available = kUnknownVersion;
    NewsCheckResult news;
};

int ReadIgnoredNewsVersion()
{
    const CBrantelApp* pApp = GetBrantelApp();
    return pApp && pApp->m_pIniProfile ? pApp->m_pIniProfile->GetInt("Feed", "IgnoreVersion", 0) : 0;
}

void PostNews(wxWindow* pFrame, const NewsCheckResult& news)
{
    if (news.bNews)
        PostPrivateMessage(pFrame, WM_NEWS_AVAILABLE, static_cast<std::uintptr_t>(news.nVersion), 0,
                           ToWx(DecodeLegacyText(news.strPage)));
}

} // namespace

ProductServerUrls GetProductServerUrls()
{
    const CBrantelApp* pApp = GetBrantelApp();
    ProductServerUrls urls;
    if (!pApp)
        return urls;
    const ProductServerPaths defaults;
    const CIniProfile* pIni = pApp->m_pIniProfile.get();
    const auto url = [&](const char* pszKey, const std::string& strDefault) {
        const std::string strPath = pIni ? pIni->GetString("Global", pszKey, strDefault) : strDefault;
        return MakeServerUrl(pApp->m_strWebSiteURL, strPath, strDefault);
    };
    urls.strFeed = url("NewsFeedPath", defaults.strFeed);
    urls.strVersion = url("VersionFilePath", defaults.strVersion);
    urls.strDownload = url("DownloadPagePath", defaults.strDownload);
    return urls;
}

void StartStartupChecks(CBackgroundTask& task, wxWindow* pFrame, std::function<void()> fnBeforeDialog)
{
    const ProductServerUrls urls = GetProductServerUrls();
    if (urls.strVersion.empty() || urls.strFeed.empty())
        return;
    const int nIgnore = ReadIgnoredNewsVersion();
    task.Start<StartupChecks>(
        [urls, nIgnore](const CCancelFlag& cancel) {
            StartupChecks checks;
            const UrlFetch fetch = MakeHttpFetch(5000, 10000, cancel);
            checks.installed = GetInstalledVersion();
            checks.bUpdate = RunUpdateCheck(urls.strVersion, checks.installed, fetch, checks.available);
            checks.news = RunNewsCheck(urls.strFeed, false, nIgnore, fetch);
            return checks;
        },
        [pFrame, strDownload = urls.strDownload, fnBeforeDialog](StartupChecks& checks) {
            if (checks.bUpdate &&
                !OfferUpdate(
                    pFrame, checks.installed, checks.available, strDownload,
                    [](const std::string& strUrl) { return OpenInDefaultBrowser(strUrl); }, fnBeforeDialog)) {
                pFrame->Close();
                return;
            }
            PostNews(pFrame, checks.news);
        });
}

void StartInteractiveNewsCheck(CBackgroundTask& task, wxWindow* pFrame)
{
    const ProductServerUrls urls = GetProductServerUrls();
    if (task.IsRunning() || urls.strFeed.empty())
        return;
    task.Start<NewsCheckResult>(
        [strFeed = urls.strFeed](const CCancelFlag& cancel) {
            return RunNewsCheck(strFeed, true, 0, MakeHttpFetch(5000, 10000, cancel));
        },
        [pFrame](NewsCheckResult& news) {
            if (!news.bFeedRead)
                ShowMessageBoxText(pFrame, kNewsServerUnreachable, MB_OK | MB_ICONEXCLAMATION);
            PostNews(pFrame, news);
        });
}
