// The hand-range dialog's two pop-ups. The suit pop-up: opened and closed by "&Suits", kept beside the
// button while the dialog moves, hidden while it is minimised; while it is open a click paints only the
// ticked suit pairs. The range highlighter under "&Timer": weighted samples of the edited group.
#include "rangeeditor/HandRangeDialog.h"

#include "platform/ui/PrivateMessages.h"
#include "rangeeditor/HandRangeDialogIds.h"
#include "controls/OwnerDrawButton.h"
#include "rangetools/RangeHighlighterDialog.h"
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
    if (m_pSuitsPopup) {
        const wxRect button = FindWindow(IDC_HR_SUITS)->GetScreenRect();
        m_pSuitsPopup->Move(button.GetRight() + 1, button.y);
    }
    if (m_pRangeHighlighter) {
        const wxRect button = FindWindow(IDC_HR_TIMER)->GetScreenRect();
        m_pRangeHighlighter->Move(button.x + button.width / 2 - m_pRangeHighlighter->GetSize().x / 2,
                                  button.GetBottom() + 6);
    }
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

// ---- range highlighter ----

void CHandRangeDialog::OnRangeHighlighter(wxCommandEvent&)
{
    if (m_pRangeHighlighter)
        return;
    m_pRangeHighlighter = new CRangeHighlighterDialog(this);
    const wxRect button = FindWindow(IDC_HR_TIMER)->GetScreenRect();
    m_pRangeHighlighter->m_nPosX = button.x + button.width / 2;
    m_pRangeHighlighter->m_nPosY = button.GetBottom() + 1;
    if (!m_pRangeHighlighter->CreateModeless()) {
        m_pRangeHighlighter->Destroy();
        m_pRangeHighlighter = nullptr;
        return;
    }
    m_pRangeHighlighter->Show();
}

void CHandRangeDialog::OnHighlighterTick(CMessageEvent&)
{
    if (!m_pRangeHighlighter)
        return;
    // Each class of the edited group shows with a probability of its average weight.
    CHandRangeBase& range = m_model.m_range.GetGroupRange(m_model.GetEditedGroup());
    for (int r = 0; r < kRankCount; ++r)
        for (int c = 0; c < kRankCount; ++c) {
            bool bShow = false;
            if (range.HasAnyComboInClass(c, r))
                bShow = int(m_random.NextRandom128() % 100) <= range.GetClassAverageWeight(unsigned(c), unsigned(r));
            GetCell(r, c)->SetHidden(!bShow);
        }
    RedrawMatrix();
}

void CHandRangeDialog::OnHighlighterClosed(CMessageEvent&)
{
    if (m_pRangeHighlighter)
        m_pRangeHighlighter->Destroy();
    m_pRangeHighlighter = nullptr;
    // The normal display: cells hidden only outside the parent in group mode.
    for (int r = 0; r < kRankCount; ++r)
        for (int c = 0; c < kRankCount; ++c)
            GetCell(r, c)->SetHidden(m_model.m_bGroupMode && m_model.m_bCellHidden[size_t(ClassIndex(c, r))]);
    m_model.SetGroupMode(m_model.m_bGroupMode);
    UpdateControls();
    RedrawMatrix();
}
