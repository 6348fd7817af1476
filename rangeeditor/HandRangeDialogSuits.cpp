// The hand-range dialog's two pop-ups. The suit pop-up: opened and closed by "&Suits", kept beside the
// button while the dialog moves, hidden while it is minimised; while it is open a click paints only the
// ticked suit pairs. The range highlighter under "&Timer": weighted samples of the edited group. And the
// cursors shown over the matrix while Ctrl is held.
#include "rangeeditor/HandRangeDialog.h"

#include "controls/OwnerDrawButton.h"
#include "controls/TreeCtrlEx.h"
#include "platform/ui/PrivateMessages.h"
#include "rangeeditor/HandRangeDialogIds.h"
#include "rangetools/RangeHighlighterDialog.h"
#include "rangetools/SuitsDialogWindow.h"

#include <wx/dcmemory.h>

#include <algorithm>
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

// ---- cursors over the matrix ----

const wxCursor& CHandRangeDialog::GetCtrlCursor(int nKind)
{
    // 0 pair (1003), 1 left of the diagonal (1004, offsuit), 2 right of it (1005, suited): an arrow's
    // tip with a small box naming the cells a Ctrl press paints. Over the range tree, 3 with Ctrl or Shift
    // (1011: the item is added in front of the range) and 4 with both (1012: it is removed).
    static wxCursor s_aCursors[5];
    nKind = std::clamp(nKind, 0, 4);
    if (!s_aCursors[nKind].IsOk()) {
        wxBitmap bitmap(32, 32);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            dc.SetPen(*wxBLACK_PEN);
            dc.SetBrush(*wxBLACK_BRUSH);
            const wxPoint arrow[3] = {wxPoint(0, 0), wxPoint(0, 12), wxPoint(8, 8)};
            dc.DrawPolygon(3, arrow);
            dc.SetBrush(wxBrush(wxColour(255, 255, 200)));
            dc.DrawRectangle(10, 12, 18, 16);
            dc.SetFont(wxFont(wxFontInfo(9).Bold()));
            dc.SetTextForeground(*wxBLACK);
            static const char* const s_aMarks[5] = {"P", "o", "s", "+", "-"};
            const wxString strMark = s_aMarks[nKind];
            const wxSize size = dc.GetTextExtent(strMark);
            dc.DrawText(strMark, 19 - size.x / 2, 20 - size.y / 2);
        }
        wxImage image = bitmap.ConvertToImage();
        image.SetMaskColour(255, 255, 255);
        image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, 0);
        image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, 0);
        s_aCursors[nKind] = wxCursor(image);
    }
    return s_aCursors[nKind];
}

void CHandRangeDialog::BindTreeCursors()
{
    auto follow = [](wxWindow* pWindow, bool bCtrl, bool bShift) {
        if (bCtrl && bShift)
            pWindow->SetCursor(GetCtrlCursor(4));
        else if (bCtrl || bShift)
            pWindow->SetCursor(GetCtrlCursor(3));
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

void CHandRangeDialog::UpdateCellCursor(wxWindow* pCell, int nRow, int nColumn, bool bCtrl)
{
    if (!pCell)
        return;
    if (bCtrl)
        pCell->SetCursor(GetCtrlCursor(nRow == nColumn ? 0 : nRow > nColumn ? 1 : 2));
    else
        pCell->SetCursor(wxNullCursor);
}
