#pragma once

#include <wx/html/htmlwin.h>

#include <functional>

// The program's browser page: a wxHtmlWindow that shows pages and pictures only from the program's
// resources ("res:" addresses, see CResourceFSHandler) and from text handed to it, so outside HTML can
// never make it load anything else, and that runs no scripts. A clicked link goes to the link handler
// first; when that does not take it, http and https links open in the default browser, "res:" links
// open in the page, and every other link is ignored.
class CBrowserHtmlWindow : public wxHtmlWindow
{
  public:
    CBrowserHtmlWindow(wxWindow* pParent, wxWindowID nId = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize, long nStyle = wxHW_DEFAULT_STYLE);

    // Returns true when it handled the link itself.
    using LinkHandler = std::function<bool(const wxString& strHref)>;
    void SetLinkHandler(LinkHandler handler) { m_linkHandler = std::move(handler); }

    // Whether an address may be loaded: "res:" addresses only.
    static bool IsAllowedAddress(const wxString& strUrl);

  protected:
    wxHtmlOpeningStatus OnOpeningURL(wxHtmlURLType type, const wxString& strUrl,
                                     wxString* pRedirect) const override;
    void OnLinkClicked(const wxHtmlLinkInfo& link) override;

  private:
    LinkHandler m_linkHandler;
};
