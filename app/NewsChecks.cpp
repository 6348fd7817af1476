#include "app/NewsChecks.h"

#include "app/BrantelApp.h"
#include "app/UpdateAvailableDialog.h"
#include "app/model/NewsCheck.h"
#include "common/IniProfile.h"
#include "common/ui/Browser.h"
#include "platform/base/Encoding.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/WxText.h"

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

bool CheckForUpdateAtStart(const std::function<void()>& fnBeforeDialog)
{
    const ProductServerUrls urls = GetProductServerUrls();
    if (urls.strVersion.empty())
        return true;
    const ProgramVersion installed = GetInstalledVersion();
    ProgramVersion available = kUnknownVersion;
    if (!RunUpdateCheck(urls.strVersion, installed, MakeHttpFetch(), available))
        return true;
    return OfferUpdate(
        nullptr, installed, available, urls.strDownload,
        [](const std::string& strUrl) { return OpenInDefaultBrowser(strUrl); }, fnBeforeDialog);
}

bool CheckNews(wxEvtHandler* pTarget, bool bInteractive)
{
    const ProductServerUrls urls = GetProductServerUrls();
    const CBrantelApp* pApp = GetBrantelApp();
    if (urls.strFeed.empty() || !pApp)
        return false;
    const int nIgnore = pApp->m_pIniProfile ? pApp->m_pIniProfile->GetInt("Feed", "IgnoreVersion", 0) : 0;
    const NewsCheckResult result = RunNewsCheck(urls.strFeed, bInteractive, nIgnore, MakeHttpFetch());
    if (result.bNews && pTarget)
        PostPrivateMessage(pTarget, WM_NEWS_AVAILABLE, static_cast<std::uintptr_t>(result.nVersion), 0,
                           ToWx(DecodeLegacyText(result.strPage)));
    return result.bFeedRead;
}
