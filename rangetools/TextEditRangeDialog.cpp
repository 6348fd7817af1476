/*
 * Edits one note in a multi-line field and hands it back through a public member. The caller sets
 * caption, note and placement first; showing the dialog runs the transfer into the controls and
 * then the placement, and OK writes the text back before the dialog ends. Until then the caller's
 * note stays as it was.
 */
#include "rangetools/TextEditRangeDialog.h"

#include "platform/ui/Accessible.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/Screens.h"
#include "platform/ui/WxText.h"
#include "rangetools/model/TextInputRules.h"
#include "sharedobjects/WindowServices.h"

#include <wx/textctrl.h>

namespace {
constexpr int s_nTextEditRangeDialogMinimumWidth = 400;
constexpr int s_nTextEditRangeDialogMinimumHeight = 300;

wxRect VirtualScreen(const CWindowServices& services)
{
    if (!services.GetVirtualScreen().IsEmpty())
        return services.GetVirtualScreen();
    return GetVirtualScreenRect();
}
} // namespace

CTextEditRangeDialog::CTextEditRangeDialog(wxWindow* pParent, CWindowContext& context)
    : CTextInputDialogBase(pParent, wxString(), "&Save", wxSize(480, 340), 0), m_context(context)
{
    FinishLayout();
    SetAccessibleName(m_pEdit, "Note");
    m_arranger.SetMinimumTrackingSize(
        wxSize(s_nTextEditRangeDialogMinimumWidth, s_nTextEditRangeDialogMinimumHeight));
    Bind(wxEVT_INIT_DIALOG, &CTextEditRangeDialog::OnInitDialog, this);
    CentreOnParent();
}

bool CTextEditRangeDialog::TransferDataToWindow()
{
    m_pEdit->ChangeValue(m_strNote.empty() ? wxString(kPlaceholder) : ToWx(SpaceAfterCommas(m_strNote)));
    m_pEdit->SetFocus();
    SetTitle(ToWx(m_strCaption));
    return true;
}

void CTextEditRangeDialog::OnInitDialog(wxInitDialogEvent& event)
{
    event.Skip(); // the transfer into the controls
    // The constructor has already centred the window on its parent, and it stays there unless both
    // coordinates are given.
    if (m_nX == -1 || m_nY == -1)
        return;
    const bool bSize = m_nWidth != -1 && m_nHeight != -1;
    // Width and height count as a pair: with one of them at -1 the present size is kept for both.
    const wxSize size = bSize ? wxSize(m_nWidth, m_nHeight) : GetSize();
    const wxRect rcScreen = VirtualScreen(m_context.Services());
    int nX = m_nX, nY = m_nY;
    // Width and height become right and bottom edges here: a screen from x -1920 with width 3840
    // ends at 1920.
    ClampToVirtualScreen(nX, nY, size.x, size.y,
                         {rcScreen.x, rcScreen.y, rcScreen.x + rcScreen.width, rcScreen.y + rcScreen.height});
    SetSize(nX, nY, size.x, size.y);
}

void CTextEditRangeDialog::OnOK(wxCommandEvent&)
{
    const wxString strText = m_pEdit->GetValue();
    m_strNote = strText == kPlaceholder ? std::string() : ToUtf8(strText);
    EndDialog(IDOK);
}
