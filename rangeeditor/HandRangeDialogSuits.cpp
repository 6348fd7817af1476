// The hand-range dialog's suit pop-up: opened and closed by "&Suits", kept beside the button while the
// dialog moves, hidden while it is minimised; while it is open a click paints only the ticked suit pairs.
#include "rangeeditor/HandRangeDialog.h"

#include "platform/ui/PrivateMessages.h"
#include "rangeeditor/HandRangeDialogIds.h"
#include "rangetools/SuitsDialogWindow.h"

void CHandRangeDialog::OnSuits(wxCommandEvent&)
{
    if (m_pSuitsPopup) {
        PostPrivateMessage(this, WM_SUITS_POPUP_CLOSED);
        return;
    }
    m_pSuitsPopup = new CSuitsDialogWindow(this);
    const wxRect button = FindWindow(IDC_HR_SUITS)->GetScreenRect();
    m_pSuitsPopup->m_nPosX = button.GetRight() + 1;
    m_pSuitsPopup->m_nPosY = button.y;
    if (!m_pSuitsPopup->Create()) {
        m_pSuitsPopup->Destroy();
        m_pSuitsPopup = nullptr;
        return;
    }
    TakeSuitFilter();
}

void CHandRangeDialog::OnSuitsPopupClosed(CMessageEvent&)
{
    if (m_pSuitsPopup)
        m_pSuitsPopup->Destroy();
    m_pSuitsPopup = nullptr;
    m_model.m_pSuitFilter = nullptr;
}

void CHandRangeDialog::PlaceSuitsPopup()
{
    if (!m_pSuitsPopup)
        return;
    const wxRect button = FindWindow(IDC_HR_SUITS)->GetScreenRect();
    m_pSuitsPopup->Move(button.GetRight() + 1, button.y);
}

void CHandRangeDialog::TakeSuitFilter()
{
    if (!m_pSuitsPopup) {
        m_model.m_pSuitFilter = nullptr;
        return;
    }
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            m_suitFilter.m_bChecked[r][c] = m_pSuitsPopup->IsSuitComboChecked(r, c);
    m_model.m_pSuitFilter = &m_suitFilter;
}
