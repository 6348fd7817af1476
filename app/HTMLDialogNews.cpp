/*
 * Shows a news page with a check box and stores the user's choice in the shared profile. The
 * constructor sets the box from the stored value and the destructor writes it back, so the choice
 * is kept whichever way the dialog is closed. The version passed in decides what is written, or
 * whether anything is.
 */
#include "app/HTMLDialogNews.h"

#include "app/BrantelApp.h"
#include "app/model/NewsCheck.h"
#include "common/IniProfile.h"
#include "common/ui/BrowserHtmlWindow.h"
#include "common/ui/HtmlPages.h"
#include "sharedobjects/WindowContext.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>

namespace {
const char* const s_pszFeed = "Feed";
const char* const s_pszIgnoreVersion = "IgnoreVersion";
} // namespace

CHTMLDialogNews::CHTMLDialogNews(wxWindow* pParent, const wxString& strHtml, int nVersion)
    : CBrantelDialogBase(pParent, "Brantel - News",
                         wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxMAXIMIZE_BOX),
      m_nVersion(nVersion)
{
    m_pPage = new CBrowserHtmlWindow(this, IDC_PAGE, wxDefaultPosition, wxSize(640, 420));
    m_pDontShow = new wxCheckBox(this, IDC_DONT_SHOW, "&Don't show this message again at application start");
    const CIniProfile* pIni = GetWindowContext().Shared().m_pIniProfile.get();
    // Without a profile or a stored value the box starts clear: the default of -1 fails the test,
    // while a stored 0 passes it.
    m_pDontShow->SetValue(pIni && pIni->GetInt(s_pszFeed, s_pszIgnoreVersion, -1) >= 0);

    auto* pBottom = new wxBoxSizer(wxHORIZONTAL);
    pBottom->Add(m_pDontShow, 0, wxALIGN_CENTER_VERTICAL);
    pBottom->Add(CreateButtonRow(BUTTON_CLOSE), 1, wxEXPAND);
    auto* pMain = new wxBoxSizer(wxVERTICAL);
    pMain->Add(m_pPage, 1, wxEXPAND | wxALL, 6);
    pMain->Add(pBottom, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
    SetSizerAndFit(pMain);
    SetPlacementSection(GetWindowContext().Store(), "HTMLNewsDialog", true);
    CentreOnParent();
    SetBrowserHtml(m_pPage, strHtml);
}

CHTMLDialogNews::~CHTMLDialogNews()
{
    if (m_nVersion == kInteractiveNewsVersion)
        return;
    // The check box can still be read here, as the base class deletes the child windows
    // afterwards. For version 7 a ticked box stores 7.
    if (CIniProfile* pIni = GetWindowContext().Shared().m_pIniProfile.get())
        pIni->WriteInt(s_pszFeed, s_pszIgnoreVersion, m_pDontShow->GetValue() ? m_nVersion : -1);
}
