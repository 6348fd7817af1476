/*
 * Shows a hand ranking as editable text and closes only when the text parses. TransferDataToWindow
 * fills the field from m_strText, which the caller must therefore set before the dialog is shown;
 * OnOK parses the field and replaces m_strText only on success.
 */
#include "rangetools/TextEditDialog.h"

#include "common/ui/MessageBox.h"
#include "controls/HtmlEscape.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/WxText.h"
#include "rangetools/model/TextInputRules.h"

#include <wx/textctrl.h>

namespace {
constexpr int s_nMinimumWidth = 400;
constexpr int s_nTextEditDialogMinimumHeight = 300;
} // namespace

CTextEditDialog::CTextEditDialog(wxWindow* pParent)
    : CTextInputDialogBase(pParent, "Edit hand ranking as text", "&OK", wxSize(560, 380), 0)
{
    FinishLayout();
    m_arranger.SetMinimumTrackingSize(wxSize(s_nMinimumWidth, s_nTextEditDialogMinimumHeight));
    CentreOnParent();
}

bool CTextEditDialog::TransferDataToWindow()
{
    m_pEdit->ChangeValue(ToWx(SpaceAfterCommas(m_strText)));
    m_pEdit->SetFocus();
    return true;
}

void CTextEditDialog::OnOK(wxCommandEvent&)
{
    const RankingTextResult result = ParseRankingText(ToUtf8(m_pEdit->GetValue()));
    if (result.nError == ERankingTextError::None) {
        // The parser's stored form replaces the editing form, so the string differs in layout from
        // the one passed in.
        m_strText = result.strStored;
        EndDialog(IDOK);
        return;
    }
    // The box renders mark-up: the user's token is shown as text.
    const std::string strToken = ToUtf8(EscapeHtmlText(ToWx(result.strToken)));
    ShowMessageBoxText(this, ToWx(FormatRankingTextMessage(result.nError, strToken, result.nCount)),
                       MB_ICONINFORMATION);
}
