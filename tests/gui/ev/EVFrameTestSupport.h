#pragma once

// The EV window of the window tests: on the application's tree and stacks, at (20, 20), shown and ready.
#include "ev/MainFrameEV.h"
#include "sharedobjects/model/SharedObjects.h"
#include "tests/support/WindowTestContext.h"
#include "tests/support/WindowTestSupport.h"

inline CMainFrameEV* OpenEVFrame()
{
    CSharedObjects& app = TestWindowContext().Shared();
    auto* pFrame = new CMainFrameEV(nullptr, TestWindowContext(), *app.m_pEVTreeData, *app.m_pUndoStackEV,
                                    *app.m_pRedoStackEV);
    pFrame->SetPosition(wxPoint(20, 20));
    pFrame->Show();
    WaitFor([&] { return pFrame->IsShownOnScreen(); }, kEventLimit);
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
