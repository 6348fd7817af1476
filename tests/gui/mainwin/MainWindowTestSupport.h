#pragma once

#include "app/BrantelApp.h"
#include "app/BrantelDlg.h"
#include "app/MainFrame.h"
#include "controls/PPToolTip.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/ModalDialogs.h"
#include "tests/support/MainDialogDrivers.h"
#include "tests/support/UserInput.h"

#include <wx/app.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include <gtest/gtest.h>

#include <functional>

// A main frame as the program shows it: the main window of the running application object, shown, with
// the short-handed setting chosen by the test. Destroyed (saving its settings) at the end of the test.
class CMainFrameFixture : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        App().m_nOnlyShorthanded = m_bShorthanded ? 1 : 0;
        App().m_nUseDeadCards = 1;
        CreateFrame();
    }

    void TearDown() override
    {
        DestroyFrame();
        App().m_nOnlyShorthanded = 0;
    }

    void CreateFrame()
    {
        ClearProgramEnd(); // an earlier case may have ended the program by a signal
        m_pFrame = new CMainFrame("Brantel");
        SetMainWindow(m_pFrame);
        EXPECT_TRUE(ShowAndWaitForPaint(m_pFrame));
    }

    void DestroyFrame()
    {
        if (!m_pFrame)
            return;
        wxWeakRef<CMainFrame> pFrame(m_pFrame);
        m_pFrame->Close(true);
        WaitFor([&] { return !pFrame; });
        m_pFrame = nullptr;
    }

    static CBrantelApp& App() { return *GetBrantelApp(); }
    CBrantelDlg& Dlg() { return *m_pFrame->GetMainDialog(); }
    // The main dialog's parts, driven through their controls.
    CBoardEntryDriver BoardEntry() { return CBoardEntryDriver(Dlg()); }
    CPlayerRowsDriver Rows() { return CPlayerRowsDriver(Dlg()); }
    CResultsDriver Results() { return CResultsDriver(Dlg()); }

    // Rests the mouse on a window of the main dialog until its tooltip shows; the shown text ("" when none
    // shows).
    wxString HoverTip(wxWindow* pWindow)
    {
        CPPToolTip* pTip = Dlg().GetTooltip();
        pTip->HideTip();
        wxUIActionSimulator simulator;
        // Away from the tool first, as the mouse comes to it from elsewhere.
        const wxRect rcLabel = Rows().RangeHeading()->GetScreenRect();
        simulator.MouseMove(rcLabel.x + 2, rcLabel.y + 2);
        HandlePendingEvents();
        const wxRect rc = pWindow->GetScreenRect();
        simulator.MouseMove(rc.x + rc.width / 2 - 5, rc.y + rc.height / 2);
        HandlePendingEvents();
        simulator.MouseMove(rc.x + rc.width / 2, rc.y + rc.height / 2);
        WaitFor([&] { return pTip->IsTipShown(); }, kEventLimit);
        return pTip->IsTipShown() ? pTip->GetShownText() : wxString();
    }

    bool m_bShorthanded = false;
    CMainFrame* m_pFrame = nullptr;
};
