#pragma once

#include "common/ui/BrantelDialogBase.h"

#include <string>

class wxHtmlLinkEvent;
class wxHtmlWindow;

// "Brantel EV calculation": the EV news page shown before the EV window opens. The page is rendered by
// wxHtmlWindow (no scripts); a link opens in the default browser when it is an http or https address and
// does nothing otherwise. The page grows with the dialog, "&Close" stays in the bottom right corner.
class CHTMLDialogEV : public CBrantelDialogBase
{
  public:
    static constexpr size_t kMaxNewsBytes = 100000;
    static constexpr int kBrowserId = 1326;

    CHTMLDialogEV(wxWindow* pParent, const std::string& strHtml);

    // The news page: at most the first 100,000 bytes of EVNews.html in the program folder, read as 8-bit
    // text; "" when the file is missing or empty.
    static std::string ReadNews();
    // Shows the news modally when there are any; false when there were none.
    static bool ShowNews(wxWindow* pParent);

    wxHtmlWindow* GetBrowser() const { return m_pBrowser; }

  private:
    void OnLink(wxHtmlLinkEvent& event);

    wxHtmlWindow* m_pBrowser = nullptr;
};
