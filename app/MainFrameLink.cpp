// The main frame's side of the link the subsystems' windows reach the main window through.
#include "app/MainFrame.h"

#include "app/BrantelDlg.h"
#include "app/BrantelDlgIds.h"
#include "app/MainRowWindows.h"
#include "platform/ui/PrivateMessages.h"

static_assert(kPlayerRows == kMainWindowRows);

bool CMainFrame::GetKnownCards(wxString& strBoard, wxString& strDeadCards) const
{
    const CBrantelDlg* pDlg = GetMainDialog();
    if (!pDlg)
        return false;
    strBoard = pDlg->GetBoardText();
    strDeadCards = pDlg->GetDeadCardsText();
    return true;
}

void CMainFrame::GetPlayerRanges(wxString astrRanges[kMainWindowRows], bool bStored) const
{
    if (const CBrantelDlg* pDlg = GetMainDialog())
        pDlg->GetPlayerRanges(astrRanges, bStored);
}

int CMainFrame::CountOpenRangeDialogs() const
{
    const CBrantelDlg* pDlg = GetMainDialog();
    return pDlg ? pDlg->RowWindows().CountOpenRangeDialogs() : 0;
}

void CMainFrame::EVWindowClosing(wxWindow* pEVFrame)
{
    // Sent, not posted: the main dialog must not keep a pointer to a window that is gone.
    if (CBrantelDlg* pDlg = GetMainDialog(); pDlg && pDlg->m_pEVFrame == pEVFrame)
        SendPrivateMessage(pDlg, WM_EV_WINDOW_CLOSED);
    SetEVWindowActive(false);
}
