#include "app/NewsChecks.h"

#include "app/BrantelApp.h"
#include "app/UpdateAvailableDialog.h"
#include "common/IniProfile.h"
#include "common/SettingKeys.h"
#include "common/ui/Browser.h"
#include "common/ui/MessageBox.h"
#include "platform/base/Encoding.h"
#include "platform/ui/BackgroundTask.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/WxText.h"

#include <wx/app.h>
#include <wx/timer.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <memory>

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

// How long the program waits at most, after starting the browser for the download page, for the launcher
// to end: one that found no browser says so, and the program stays; one that ended well ends the program at
// once; one still running (a browser kept in its foreground) ends it after this time. A busy machine may
// take seconds to run a launcher that fails.
constexpr int s_nLaunchGraceMs = 10000;

struct DownloadLaunch
{
    bool bReturned = false; // the start itself is over (a failure then is the launcher's own)
    bool bFailed = false;
    bool bEndedWell = false;
    // The offer is over: the program ends once the launcher ended well or the time is up.
    bool bCloseDue = false;
};

void CloseFrameAfterLaunch(wxWindow* pFrame, const DownloadLaunch& launch, bool bTimeUp)
{
    if (pFrame && !launch.bFailed && launch.bCloseDue && (bTimeUp || launch.bEndedWell))
        pFrame->Close();
}

// Opens the download page; a launcher that fails after it started tells the user, and the program stays.
bool OpenDownloadPage(wxWindow* pFrame, const std::string& strUrl,
                      const std::shared_ptr<DownloadLaunch>& pLaunch)
{
    const wxWeakRef<wxWindow> frame(pFrame);
    const bool bStarted = OpenInDefaultBrowser(
        strUrl,
        [frame, pLaunch, strUrl] {
            if (!pLaunch->bReturned || !frame)
                return; // a start that failed at once is told by OfferUpdate
            pLaunch->bFailed = true;
            ShowDownloadPageFailure(frame.get(), strUrl);
        },
        [frame, pLaunch] {
            pLaunch->bEndedWell = true;
            CloseFrameAfterLaunch(frame.get(), *pLaunch, false);
        });
    pLaunch->bReturned = true;
    return bStarted;
}

// Closes the frame (which ends the program) once the launcher ended well or had time to report a failure,
// unless it did.
void CloseUnlessLaunchFails(wxWindow* pFrame, const std::shared_ptr<DownloadLaunch>& pLaunch)
{
    pLaunch->bCloseDue = true;
    if (pLaunch->bEndedWell) {
        CloseFrameAfterLaunch(pFrame, *pLaunch, true);
        return;
    }
    const wxWeakRef<wxWindow> frame(pFrame);
    auto* pTimer = new wxTimer;
    pTimer->Bind(wxEVT_TIMER, [frame, pLaunch, pTimer](wxTimerEvent&) {
        CloseFrameAfterLaunch(frame.get(), *pLaunch, true);
        wxTheApp->CallAfter([pTimer] { delete pTimer; });
    });
    pTimer->StartOnce(s_nLaunchGraceMs);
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
    const auto url = [&](const TextSetting& setting, const std::string& strDefault) {
        const std::string strPath = pIni ? pIni->Read(setting, strDefault) : strDefault;
        return MakeServerUrl(pApp->m_strWebSiteURL, strPath, strDefault);
    };
    urls.strFeed = url(Setting::NewsFeedPath, defaults.strFeed);
    urls.strVersion = url(Setting::VersionFilePath, defaults.strVersion);
    urls.strDownload = url(Setting::DownloadPagePath, defaults.strDownload);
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
            const auto pLaunch = std::make_shared<DownloadLaunch>();
            if (checks.bUpdate && !OfferUpdate(
                                      pFrame, checks.installed, checks.available, strDownload,
                                      [pFrame, pLaunch](const std::string& strUrl) {
                                          return OpenDownloadPage(pFrame, strUrl, pLaunch);
                                      },
                                      fnBeforeDialog)) {
                CloseUnlessLaunchFails(pFrame, pLaunch);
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
    // Written by the worker's fetch, read once the worker has ended.
    auto pFailure = std::make_shared<EFetchFailure>(EFetchFailure::None);
    task.Start<NewsCheckResult>(
        [strFeed = urls.strFeed, pFailure](const CCancelFlag& cancel) {
            return RunNewsCheck(strFeed, true, 0, MakeHttpFetch(5000, 10000, cancel, pFailure));
        },
        [pFrame, pFailure](NewsCheckResult& news) {
            const std::string strMessage = GetNewsFailureMessage(news, *pFailure);
            if (!strMessage.empty())
                ShowMessageBoxText(pFrame, ToWx(strMessage), MB_OK | MB_ICONEXCLAMATION);
            PostNews(pFrame, news);
        });
}
