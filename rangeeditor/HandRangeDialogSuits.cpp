// The hand-range dialog's two pop-ups. The suit pop-up: opened and closed by "&Suits", kept beside the
// button while the dialog moves, hidden while it is minimised; while it is open a click paints only the
// ticked suit pairs. The range highlighter under "&Timer": weighted samples of the edited group. And the
// cursors shown over the range tree while Ctrl or Shift is held.
#include "rangeeditor/HandRangeDialog.h"

#include "controls/TreeCtrlEx.h"
#include "platform/ui/PrivateMessages.h"
#include "rangeeditor/HandRangeDialogIds.h"
#include "rangeeditor/HandRangeMatrix.h"
#include "rangetools/RangeHighlighterDialog.h"
#include "rangetools/SuitsDialogWindow.h"

#include <vector>

void CHandRangeDialog::OnSuits(wxCommandEvent&)
{
    if (m_pSuitsPopup) {
        PostPrivateMessage(this, WM_SUITS_POPUP_CLOSED);
        return;
    }
    m_pSuitsPopup = CSuitsDialogWindow::OpenBeside(this, FindWindow(IDC_HR_SUITS));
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
    if (m_pSuitsPopup)
        m_pSuitsPopup->MoveBeside(FindWindow(IDC_HR_SUITS));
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
    m_pSuitsPopup->CopyTicks(m_suitFilter.m_bChecked);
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
    m_pMatrix->ShowSample(m_model.m_range.GetGroupRange(m_model.GetEditedGroup()), m_random);
}

void CHandRangeDialog::OnHighlighterClosed(CMessageEvent&)
{
    if (m_pRangeHighlighter)
        m_pRangeHighlighter->Destroy();
    m_pRangeHighlighter = nullptr;
    // The normal display: cells hidden only outside the parent in group mode.
    m_pMatrix->SyncHiddenCells();
    m_model.SetGroupMode(m_model.m_bGroupMode);
    UpdateControls();
    RedrawMatrix();
}

// ---- cursors over the range tree ----

void CHandRangeDialog::BindTreeCursors()
{
    auto follow = [](wxWindow* pWindow, bool bCtrl, bool bShift) {
        if (bCtrl && bShift)
            pWindow->SetCursor(CHandRangeMatrix::GetCtrlCursor(4));
        else if (bCtrl || bShift)
            pWindow->SetCursor(CHandRangeMatrix::GetCtrlCursor(3));
        else
            pWindow->SetCursor(wxNullCursor);
    };
    CTreeCtrlEx* pTree = GetRangeTree();
    std::vector<wxWindow*> windows{static_cast<wxWindow*>(pTree)};
    for (wxWindow* pChild : pTree->GetChildren())
        windows.push_back(pChild);
    for (wxWindow* pWindow : windows)
        pWindow->Bind(wxEVT_MOTION, [pWindow, follow](wxMouseEvent& event) {
            event.Skip();
            follow(pWindow, event.ControlDown(), event.ShiftDown());
        });
}
