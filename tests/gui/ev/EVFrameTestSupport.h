#pragma once

// The EV window of the window tests: on the application's tree and stacks, at (20, 20), shown and ready.
#include "app/model/BrantelAppModel.h"
#include "ev/MainFrameEV.h"
#include "tests/support/WindowTestSupport.h"

inline CMainFrameEV* OpenEVFrame()
{
    CBrantelAppModel& app = *GetAppModel();
    auto* pFrame = new CMainFrameEV(nullptr, *app.m_pEVTreeData, *app.m_pUndoStackEV, *app.m_pRedoStackEV);
    pFrame->SetPosition(wxPoint(20, 20));
    pFrame->Show();
    WaitFor([&] { return pFrame->IsShownOnScreen(); }, 3000);
    HandlePendingEvents();
    return pFrame;
}

// Closes it without the save question.
inline void CloseEVFrame(CMainFrameEV* pFrame)
{
    if (!pFrame)
        return;
    pFrame->m_bAskOnClose = false;
    pFrame->Destroy();
    HandlePendingEvents();
}
