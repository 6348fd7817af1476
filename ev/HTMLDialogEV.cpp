#include "ev/HTMLDialogEV.h"

#include "common/ui/Browser.h"
#include "platform/base/Encoding.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/ScrollBars.h"
#include "platform/ui/WxText.h"

#include <wx/button.h>
#include <wx/html/htmlwin.h>
#include <wx/sizer.h>

namespace {

// Outside HTML may show only the program's own pictures: any other address (a local file, the network)
// is not opened.
class CNewsHtmlWindow : public wxHtmlWindow
{
  public:
    using wxHtmlWindow::wxHtmlWindow;

    wxHtmlOpeningStatus OnOpeningURL(wxHtmlURLType, const wxString& strURL, wxString*) const override
    {
        return strURL.StartsWith("res:") || strURL.StartsWith("memory:") ? wxHTML_OPEN : wxHTML_BLOCK;
    }
};

} // namespace

CHTMLDialogEV::CHTMLDialogEV(wxWindow* pParent, const std::string& strHtml)
    : CBrantelDialogBase(pParent, "Brantel EV calculation",
                         wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER)
{
    auto* pMain = new wxBoxSizer(wxVERTICAL);
    m_pBrowser = new CNewsHtmlWindow(this, kBrowserId, wxDefaultPosition, wxSize(780, 440));
    ShowScrollBarsBesidePage(m_pBrowser);
    m_pBrowser->SetPage(ToWx(strHtml));
    m_pBrowser->Bind(wxEVT_HTML_LINK_CLICKED, &CHTMLDialogEV::OnLink, this);
    pMain->Add(m_pBrowser, 1, wxEXPAND | wxALL, 6);
    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    pRow->AddStretchSpacer();
    auto* pClose = new wxButton(this, IDOK, "&Close");
    pClose->SetDefault();
    pRow->Add(pClose);
    pMain->Add(pRow, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
    SetSizerAndFit(pMain);
    SetEscapeId(IDCANCEL);
}

void CHTMLDialogEV::OnLink(wxHtmlLinkEvent& event)
{
    const std::string strTarget = ToUtf8(event.GetLinkInfo().GetHref());
    if (strTarget.rfind("http://", 0) == 0 || strTarget.rfind("https://", 0) == 0)
        OpenInDefaultBrowser(strTarget);
}

std::string CHTMLDialogEV::ReadNews()
{
    std::string bytes;
    ReadFileHead(GetProgramFilePath("EVNews.html"), bytes, kMaxNewsBytes);
    return DecodeLegacyText(bytes);
}

bool CHTMLDialogEV::ShowNews(wxWindow* pParent)
{
    const std::string strHtml = ReadNews();
    if (strHtml.empty())
        return false;
    CHTMLDialogEV dialog(pParent, strHtml);
    dialog.DoModal();
    return true;
}
