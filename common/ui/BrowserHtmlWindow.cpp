#include "common/ui/BrowserHtmlWindow.h"

#include "common/ui/Browser.h"
#include "common/ui/CommonUi.h"
#include "platform/ui/ScrollBars.h"
#include "platform/ui/WxText.h"

#include <wx/html/htmlcell.h>
#include <wx/html/winpars.h>

#include <algorithm>

namespace {

// <nobr>: what the tag holds stays on one line. The toolkit's pages may break a line before any picture,
// even one joined to the text before it by "&nbsp;"; the held cells go into a container of their own
// width, laid out among the text around it as one word.
class CNobrTagHandler : public wxHtmlWinTagHandler
{
  public:
    wxString GetSupportedTags() override { return "NOBR"; }

    bool HandleTag(const wxHtmlTag& tag) override
    {
        wxHtmlContainerCell* pRun = m_WParser->OpenContainer();
        ParseInner(tag);
        // Pictures learn their size in the layout: the run is laid out on one unlimited line first.
        pRun->Layout(1 << 20);
        int nWidth = 0;
        for (wxHtmlCell* pCell = pRun->GetFirstChild(); pCell; pCell = pCell->GetNext())
            nWidth = std::max(nWidth, pCell->GetPosX() + pCell->GetWidth());
        pRun->SetWidthFloat(nWidth, wxHTML_UNITS_PIXELS);
        m_WParser->CloseContainer();
        return true;
    }
};

} // namespace

CBrowserHtmlWindow::CBrowserHtmlWindow(wxWindow* pParent, wxWindowID nId, const wxPoint& pos,
                                       const wxSize& size, long nStyle)
    : wxHtmlWindow(pParent, nId, pos, size, nStyle)
{
    InitCommonUi();                                  // res: pages and the drawn card pictures
    GetParser()->AddTagHandler(new CNobrTagHandler); // owned by the parser
    // A page longer than the window shows its bar at once, not only when the pointer moves over it.
    ShowScrollBarsBesidePage(this);
}

bool CBrowserHtmlWindow::IsAllowedAddress(const wxString& strUrl)
{
    return strUrl.Lower().StartsWith("res:");
}

wxHtmlOpeningStatus CBrowserHtmlWindow::OnOpeningURL(wxHtmlURLType, const wxString& strUrl, wxString*) const
{
    return IsAllowedAddress(strUrl) ? wxHTML_OPEN : wxHTML_BLOCK;
}

void CBrowserHtmlWindow::OnLinkClicked(const wxHtmlLinkInfo& link)
{
    const wxString strHref = link.GetHref();
    if (m_linkHandler && m_linkHandler(strHref))
        return;
    const wxString strLower = strHref.Lower();
    if (strLower.StartsWith("http://") || strLower.StartsWith("https://"))
        OpenInDefaultBrowser(ToUtf8(strHref));
    else if (IsAllowedAddress(strHref))
        LoadPage(strHref);
}
