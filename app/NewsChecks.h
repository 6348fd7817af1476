#pragma once

#include <functional>
#include <string>

class wxEvtHandler;

// The program's news and update checks against the product server (the window-free rules are in
// app/model/NewsCheck.h). Both run on the user-interface thread and wait for the server at most the
// fetch's time-outs; a failure of any kind ends them without a message.

// The server's addresses: [Global] WebSiteURL with [Global] NewsFeedPath, VersionFilePath and
// DownloadPagePath (defaults in ProductServerPaths).
struct ProductServerUrls
{
    std::string strFeed;
    std::string strVersion;
    std::string strDownload;
};
ProductServerUrls GetProductServerUrls();

// The start-up's update check: when the server announces a newer version than the installed one and the
// user has not suppressed it, fnBeforeDialog runs (closing the splash window) and "Update available" is
// offered. False when the start-up ends (the user chose the download page, which was opened).
bool CheckForUpdateAtStart(const std::function<void()>& fnBeforeDialog);

// The news check: silent (start-up, [Feed] IgnoreVersion read with default 0) or interactive ("Show news
// ..."). A page found is posted to pTarget as WM_NEWS_AVAILABLE: wParam the news version, the page as the
// message's own text. False when the feed could not be read.
bool CheckNews(wxEvtHandler* pTarget, bool bInteractive);
