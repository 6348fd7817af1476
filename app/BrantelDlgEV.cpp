// The main dialog's side of the EV window: opening it (news page first) and forgetting it when it closes.
#include "app/BrantelApp.h"
#include "app/BrantelDlg.h"
#include "ev/HTMLDialogEV.h"
#include "ev/MainFrameEV.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/PrivateMessages.h"
#include "sharedobjects/WindowContext.h"

#include <wx/toplevel.h>

void CBrantelDlg::BindEVWindowHandlers()
{
    Bind(WM_OPEN_EV_WINDOW, &CBrantelDlg::OnOpenEVWindow, this);
    Bind(WM_EV_WINDOW_CLOSED, [this](CMessageEvent&) { m_pEVFrame = nullptr; });
}

void CBrantelDlg::OnOpenEVWindow(CMessageEvent& event)
{
    event.SetResult(0);
    if (m_pEVFrame) {
        if (auto* pTop = dynamic_cast<wxTopLevelWindow*>(m_pEVFrame); pTop && pTop->IsIconized())
            pTop->Iconize(false);
        m_pEVFrame->Raise();
        return;
    }
    CBrantelApp* pApp = GetBrantelApp();
    if (!pApp || !pApp->m_pEVTreeData || !pApp->m_pUndoStackEV || !pApp->m_pRedoStackEV)
        return;
    CHTMLDialogEV::ShowNews(this);
    if (m_pEVFrame || IsProgramEnding())
        return; // opened while the news page was up, or the program ends
    auto* pFrame = new CMainFrameEV(nullptr, GetWindowContext(), *pApp->m_pEVTreeData, *pApp->m_pUndoStackEV,
                                    *pApp->m_pRedoStackEV);
    m_pEVFrame = pFrame;
    pFrame->Show();
    wxCommandEvent newTree(wxEVT_MENU, ID_EV_NEW);
    wxPostEvent(pFrame, newTree);
}
