/*
 * Shows the HTML bytes given to it in a resizable window that works modal or modeless. The
 * constructor lays out the page view, ties the window to its placement section and loads the
 * bytes. CreateModeless sets the one flag that decides how the window ends: with it, OnCancel
 * destroys the window and the destructor tells the main window.
 */
#include "app/HTMLDialog.h"

#include "app/BrantelApp.h"
#include "common/ui/BrowserHtmlWindow.h"
#include "common/ui/HtmlPages.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/PrivateMessages.h"
#include "sharedobjects/WindowContext.h"

#include <wx/sizer.h>

namespace {
const char* const kSection = "HTMLDialog";
} // namespace

CHTMLDialog::CHTMLDialog(wxWindow* pParent, const std::string& strPageBytes)
    : CBrantelDialogBase(
          pParent, "Brantel - Syntax Documentation and Tips",
          wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxMINIMIZE_BOX | wxMAXIMIZE_BOX, IDD)
{
    m_pPage = new CBrowserHtmlWindow(this, IDC_PAGE, wxDefaultPosition, wxSize(520, 640));
    auto* pMain = new wxBoxSizer(wxVERTICAL);
    pMain->Add(m_pPage, 1, wxEXPAND);
    SetSizerAndFit(pMain);
    // The stored size may be smaller than the page's first size.
    SetMinSize(wxSize(200, 150));
    SetPlacementSection(GetWindowContext().Store(), kSection, true);
    SetBrowserDocumentText(m_pPage, strPageBytes.data(), strPageBytes.size());
    // The window has no Cancel button for Escape to press.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        // Other keys are skipped on, since a key the hook keeps would not reach the page.
        if (event.GetKeyCode() == WXK_ESCAPE && !event.HasAnyModifiers())
            Close();
        else
            event.Skip();
    });
}

CHTMLDialog::~CHTMLDialog()
{
    if (!m_bModeless)
        return;
    if (wxWindow* pMain = GetMainWindow())
        PostPrivateMessage(pMain, WM_HTML_DIALOG_CLOSED);
}

bool CHTMLDialog::CreateModeless()
{
    // Set before the window shows, because OnCancel and the destructor go by it.
    m_bModeless = true;
    return Show();
}

std::string CHTMLDialog::ReadSyntaxPage()
{
    std::string strBytes;
    ReadFileHead(GetProgramFilePath("Syntax.html"), strBytes, kMaxPageBytes);
    return strBytes;
}

void CHTMLDialog::OnOK(wxCommandEvent&) {}

void CHTMLDialog::OnCancel(wxCommandEvent& event)
{
    // A modal window has a loop to end, which is left to the base class.
    if (m_bModeless)
        Destroy();
    else
        CBrantelDialogBase::OnCancel(event);
}
