/*
 * Builds the prompt window in the constructor and fills it when the init event arrives, because
 * the caller sets the texts and the placement only after construction. From then on each edit
 * copies the field into m_strName and switches OK on or off. The member therefore follows the
 * typing even if the dialog is cancelled, and only the result of DoModal tells whether to use it.
 */
#include "controls/NameInputDialog.h"

#include "platform/ui/DialogIds.h"
#include "platform/ui/ResourceCatalogue.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

constexpr int s_nIcon = 100; // the application's icon

} // namespace

CNameInputDialog::CNameInputDialog(wxWindow* pParent) : CBrantelDialogBase(pParent, wxString())
{
    auto* pPrompt = new wxStaticText(this, IDC_NAME_PROMPT, "Static");
    auto* pLabel =
        new wxStaticText(this, IDC_NAME_LABEL, "&Name:", wxDefaultPosition, wxDefaultSize, wxALIGN_RIGHT);
    m_pEdit = new wxTextCtrl(this, IDC_NAME_EDIT, wxString(), wxDefaultPosition,
                             wxSize(ConvertDialogToPixels(wxSize(172, 0)).x, -1));
    m_pEdit->SetBackgroundColour(*wxWHITE);

    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    pRow->Add(pLabel, 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 6);
    pRow->Add(m_pEdit, 1, wxALIGN_CENTRE_VERTICAL);
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(pPrompt, 0, wxEXPAND | wxALL, 8);
    pSizer->Add(pRow, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
    pSizer->Add(CreateButtonRow(BUTTON_OK | BUTTON_CANCEL), 0, wxEXPAND | wxALL, 8);
    pSizer->SetMinSize(wxSize(ConvertDialogToPixels(wxSize(208, 0)).x, 0));
    SetSizerAndFit(pSizer);

    Bind(wxEVT_INIT_DIALOG, &CNameInputDialog::OnInitDialog, this);
    Bind(wxEVT_TEXT, &CNameInputDialog::OnChangeName, this, IDC_NAME_EDIT);
}

bool CNameInputDialog::TransferDataToWindow()
{
    // ChangeValue sends no wxEVT_TEXT, which is why OnInitDialog calls the change handler itself.
    m_pEdit->ChangeValue(m_strName);
    return true;
}

bool CNameInputDialog::TransferDataFromWindow()
{
    m_strName = m_pEdit->GetValue();
    return true;
}

void CNameInputDialog::OnInitDialog(wxInitDialogEvent&)
{
    TransferDataToWindow(); // m_strName into the field
    const wxBitmap bmpIcon = LoadResourceBitmap(s_nIcon);
    if (bmpIcon.IsOk()) {
        wxIcon icon;
        icon.CopyFromBitmap(bmpIcon);
        SetIcon(icon);
    }
    FindWindow(IDC_NAME_PROMPT)->SetLabel(m_strPrompt);
    if (!m_strCaption.empty())
        SetTitle(m_strCaption);
    wxCommandEvent change(wxEVT_TEXT, IDC_NAME_EDIT);
    OnChangeName(change);
    Layout();
    // The real prompt can need more room than the placeholder, so the size must be settled before
    // the placement reads it.
    Fit();
    if (m_nPlaceX != -1 && m_nPlaceY != -1) {
        const wxSize size = GetSize();
        // With x at 500 and a width of 200, the left edge goes to 300 when aligned right, else to
        // 400.
        const int x = m_bAlignRight ? m_nPlaceX - size.x : m_nPlaceX - size.x / 2;
        SetSize(x, m_nPlaceY - size.y, -1, -1, wxSIZE_USE_EXISTING);
    }
    m_pEdit->SetFocus();
}

void CNameInputDialog::OnChangeName(wxCommandEvent&)
{
    m_strName = m_pEdit->GetValue();
    FindWindow(IDOK)->Enable(!m_strName.empty());
}
