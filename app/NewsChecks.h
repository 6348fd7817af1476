#pragma once

#include "app/model/NewsCheck.h"

#include <functional>
#include <string>

class CBackgroundTask;
class wxWindow;

// The program's news and update checks against the product server (the window-free rules are in
// app/model/NewsCheck.h). The exchanges run on the network worker (CBackgroundTask), never on the
// window's thread; the start-up's checks end without a message whatever happens.

// The server's addresses: [Global] WebSiteURL with [Global] NewsFeedPath, VersionFilePath and
// DownloadPagePath (defaults in ProductServerPaths).
struct ProductServerUrls
{
    std::string strFeed;
    std::string strVersion;
    std::string strDownload;
};
ProductServerUrls GetProductServerUrls();

// The start-up's checks: the update check, then the silent news check ([Feed] IgnoreVersion read with
// default 0). When the answers arrive: a newer version that the user has not suppressed is offered
// ("Update available"; fnBeforeDialog runs just before, closing the splash window), and choosing the
// download page opens it and closes pFrame, which ends the program, unless no browser could be started:
// that is told and the program stays; a news page found is posted to pFrame
// as WM_NEWS_AVAILABLE (wParam the news version, the page as the message's own text).
void StartStartupChecks(CBackgroundTask& task, wxWindow* pFrame, std::function<void()> fnBeforeDialog);

// "Show news ...": the interactive news check. A page found is posted to pFrame as WM_NEWS_AVAILABLE;
// a feed that could not be read is reported with its cause (GetNewsFailureMessage); a feed without
// news shows nothing. A check already running is left to finish.
void StartInteractiveNewsCheck(CBackgroundTask& task, wxWindow* pFrame);
