/*
 * Fills a combo box with the percentage profiles of the shared store and, on OK, turns the
 * selected entry back into a store index. The constructor and TransferDataFromWindow walk the
 * store with the same IsPercentage filter, so entries and indices agree as long as the store does
 * not change while the dialog is open. Without a store the list is empty and the result is -1.
 */
#include "rangetools/ChoosePlayabilityDialog.h"

#include "controls/ControlTextWidths.h"
#include "controls/OwnerdrawedCombobox.h"
#include "platform/ui/WxText.h"
#include "rangetools/DialogColours.h"
#include "rangetools/model/Playabilities.h"
#include "sharedobjects/model/SharedObjects.h"

#include <wx/sizer.h>
#include <wx/statbox.h>

#include <algorithm>

CChoosePlayabilityDialog::CChoosePlayabilityDialog(wxWindow* pParent, CWindowContext& context)
    : CBrantelDialogBase(pParent, "Choose a playability profile"), m_context(context)
{
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    auto* pBox = new wxStaticBoxSizer(wxVERTICAL, this, "Please choose a playabilty profile");
    m_pProfiles = new COwnerdrawedCombobox(pBox->GetStaticBox(), IDC_PROFILES);
    m_pProfiles->SetMinSize(wxSize(280, -1));
    pBox->Add(m_pProfiles, 0, wxEXPAND | wxALL, 6);
    pSizer->Add(pBox, 0, wxEXPAND | wxALL, 10);
    pSizer->Add(CreateButtonRow(BUTTON_OK | BUTTON_CANCEL), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(pSizer);

    const CPlayabilities* pStore = m_context.Shared().m_pPlayabilities.get();
    for (int p = 0; pStore && p < pStore->GetCount(); ++p)
        if (pStore->IsPercentage(p)) {
            m_pProfiles->Append(ToWx(pStore->GetName(p)) +
                                (pStore->IsUserdefined(p) ? wxString::FromUTF8("\xC2\xB0") : wxString()));
            m_pProfiles->SetItemData(int(m_pProfiles->GetCount()) - 1, 2);
        }
    m_pProfiles->SetVisibleItems(9);
    // Every profile's name and its kind whole.
    m_pProfiles->SetMinSize(wxSize(std::max(280, GetComboWidthForItems(*m_pProfiles)), -1));
    // The sizer was fitted while the list was still empty, so the new minimum width needs a second
    // fit.
    GetSizer()->SetSizeHints(this);
    if (m_pProfiles->GetCount() > 0)
        m_pProfiles->SetSelection(0);
    ApplyDialogColours(this, {IDC_PROFILES});
    CentreOnParent();
}

bool CChoosePlayabilityDialog::TransferDataFromWindow()
{
    // Entry k is the k-th percentage profile of the store.
    const int nChosen = m_pProfiles->GetSelection();
    const CPlayabilities* pStore = m_context.Shared().m_pPlayabilities.get();
    m_nProfile = -1;
    // k moves on only at percentage profiles: if those are 1 and 3, entry 1 passes p = 1 with k =
    // 0 and stops at p = 3. Without a selection the loop does not run.
    for (int p = 0, k = 0; pStore && nChosen >= 0 && p < pStore->GetCount(); ++p)
        if (pStore->IsPercentage(p) && k++ == nChosen) {
            m_nProfile = p;
            break;
        }
    return true;
}
