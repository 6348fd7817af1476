#pragma once

#include "app/BrantelApp.h"
#include "app/BrantelDlg.h"
#include "app/MainFrame.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/ModalDialogs.h"
#include "tests/support/MainDialogDrivers.h"
#include "tests/support/UserInput.h"

#include <wx/app.h>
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

    bool m_bShorthanded = false;
    CMainFrame* m_pFrame = nullptr;
};
