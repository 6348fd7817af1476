/*
 * Opens, places and closes the two pop-ups of the hand-range window and links them to the range
 * model and the matrix. Both pointers double as the open state: null means closed, and handlers
 * test them before use. Closing runs through private messages to the window, whose handlers
 * destroy the pop-up and clear its pointer. The suit pop-up's ticks reach the model through
 * m_suitFilter, and each highlighter tick makes the matrix draw a new sample.
 */
#include "rangeeditor/HandRangePopups.h"

#include "platform/ui/PrivateMessages.h"
#include "rangeeditor/HandRangeDialogIds.h"
#include "rangeeditor/HandRangeHost.h"
#include "rangeeditor/HandRangeMatrix.h"
#include "rangetools/RangeHighlighterDialog.h"
#include "rangetools/SuitsDialogWindow.h"
#include "sharedobjects/WindowContext.h"

#include <wx/toplevel.h>

// The handlers bound here keep a pointer to this object, so it must live as long as the window can
// receive these events.
CHandRangePopups::CHandRangePopups(wxWindow* pWindow, CHandRangeHost& host, CHandRangeMatrix& matrix,
                                   CDialogRandom& random)
    : m_pWindow(pWindow), m_host(host), m_model(host.GetModel()), m_matrix(matrix), m_random(random)
{
    m_pWindow->Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { ToggleSuits(); }, IDC_HR_SUITS);
    m_pWindow->Bind(WM_SUITS_POPUP_CLOSED, &CHandRangePopups::OnSuitsPopupClosed, this);
    m_pWindow->Bind(wxEVT_BUTTON, &CHandRangePopups::OnRangeHighlighter, this, IDC_HR_TIMER);
    m_pWindow->Bind(WM_HIGHLIGHTER_TICK, [this](CMessageEvent&) { SampleHighlighter(); });
    m_pWindow->Bind(WM_HIGHLIGHTER_CLOSED, &CHandRangePopups::OnHighlighterClosed, this);
    // The pop-ups follow the window and hide while it is minimised.
    m_pWindow->Bind(wxEVT_MOVE, [this](wxMoveEvent& event) {
        event.Skip();
        PlacePopups();
    });
    m_pWindow->Bind(wxEVT_ICONIZE, [this](wxIconizeEvent& event) {
        event.Skip();
        if (m_pSuitsPopup)
            m_pSuitsPopup->Show(!event.IsIconized());
        if (m_pRangeHighlighter)
            m_pRangeHighlighter->Show(!event.IsIconized());
    });
}

// ---- suits ----

void CHandRangePopups::ToggleSuits()
{
    if (m_pSuitsPopup) {
        // The pop-up is not destroyed here but when the posted message is handled, after the
        // current event. A second toggle before that only posts again, and the handler accepts an
        // already null pointer.
        PostPrivateMessage(m_pWindow, WM_SUITS_POPUP_CLOSED);
        return;
    }
    m_pSuitsPopup = CSuitsDialogWindow::OpenBeside(m_pWindow, m_pWindow->FindWindow(IDC_HR_SUITS));
    TakeSuitFilter();
}

void CHandRangePopups::OnSuitsPopupClosed(CMessageEvent&)
{
    if (m_pSuitsPopup)
        m_pSuitsPopup->Destroy();
    m_pSuitsPopup = nullptr;
    m_model.m_pSuitFilter = nullptr;
}

void CHandRangePopups::PlacePopups()
{
    if (m_pSuitsPopup)
        m_pSuitsPopup->MoveBeside(m_pWindow->FindWindow(IDC_HR_SUITS));
    if (m_pRangeHighlighter) {
        const wxRect button = m_pWindow->FindWindow(IDC_HR_TIMER)->GetScreenRect();
        // Centres the dialog under the button: a button at x = 100, 60 wide, and a dialog 200 wide
        // give 130 - 100 = 30.
        m_pRangeHighlighter->Move(button.x + button.width / 2 - m_pRangeHighlighter->GetSize().x / 2,
                                  button.GetBottom() + 6);
    }
}

void CHandRangePopups::TakeSuitFilter()
{
    if (!m_pSuitsPopup) {
        m_model.m_pSuitFilter = nullptr;
        return;
    }
    m_pSuitsPopup->CopyTicks(m_suitFilter.m_bChecked);
    // The model gets the address of this object's member, not of the pop-up. The ticks in it are
    // as fresh as the last call, which is why the matrix calls this before each paint.
    m_model.m_pSuitFilter = &m_suitFilter;
}

// ---- range highlighter ----

void CHandRangePopups::OnRangeHighlighter(wxCommandEvent&)
{
    if (m_pRangeHighlighter)
        return;
    m_pRangeHighlighter = new CRangeHighlighterDialog(m_pWindow, m_host.Context());
    const wxRect button = m_pWindow->FindWindow(IDC_HR_TIMER)->GetScreenRect();
    m_pRangeHighlighter->m_nPosX = button.x + button.width / 2;
    m_pRangeHighlighter->m_nPosY = button.GetBottom() + 1;
    if (!m_pRangeHighlighter->CreateModeless()) {
        // After a failed creation the pointer must return to null; otherwise the highlighter would
        // count as open and the button would do nothing.
        m_pRangeHighlighter->Destroy();
        m_pRangeHighlighter = nullptr;
        return;
    }
    m_pRangeHighlighter->Show();
}

void CHandRangePopups::SampleHighlighter()
{
    // The edited group is looked up at each tick, so choosing another group changes the next
    // sample. A tick that arrives after closing is ignored.
    if (m_pRangeHighlighter)
        m_matrix.ShowSample(m_model.m_range.GetGroupRange(m_model.GetEditedGroup()), m_random);
}

void CHandRangePopups::OnHighlighterClosed(CMessageEvent&)
{
    if (m_pRangeHighlighter)
        m_pRangeHighlighter->Destroy();
    // Cleared before the host is called below, so that IsHighlighterOpen already answers false
    // while the controls update.
    m_pRangeHighlighter = nullptr;
    // The normal display: cells hidden only outside the parent in group mode.
    m_matrix.SyncHiddenCells();
    m_model.SetGroupMode(m_model.m_bGroupMode);
    m_host.UpdateControls();
    m_host.RedrawMatrix();
}
