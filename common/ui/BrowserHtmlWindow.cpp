#include "common/ui/BrowserHtmlWindow.h"

#include "common/ui/Browser.h"
#include "common/ui/CommonUi.h"
#include "platform/ui/WxText.h"

CBrowserHtmlWindow::CBrowserHtmlWindow(wxWindow* pParent, wxWindowID nId, const wxPoint& pos,
                                       const wxSize& size, long nStyle)
    : wxHtmlWindow(pParent, nId, pos, size, nStyle)
{
    InitCommonUi(); // res: pages and the drawn card pictures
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
