// Closing the main window while a message box, a modal dialog, the EV window's news page or a calculation
// runs: by its close box and by SIGTERM. The dialog or calculation ends first, its caller returns, then the
// window goes; nothing is freed under a running modal loop (the executable runs these under
// AddressSanitizer in the sanitizer build, see the note of the build).
#include "tests/gui/mainwin/MainWindowTestSupport.h"

#include "app/MainRowWindows.h"
#include "app/ShutdownSignals.h"
#include "common/ui/MessageBox.h"
#include "controls/InputWithBackground.h"
#include "ev/MainFrameEV.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "rangeeditor/HandRangeDialog.h"
#include "tests/support/TestEnvironment.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>

#include <csignal>
#include <set>

namespace {

class MainWindowCloseTest : public CMainFrameFixture
{
  protected:
    void TearDown() override
    {
        SetProgramFolderOverride("");
        App().m_nEvaluationTime = m_nSavedTime;
        m_signals.Stop();
        CMainFrameFixture::TearDown();
        // The other tests of the program run on after a signal's end.
        ClearProgramEnd();
    }

    // The frame (made again after the previous case closed it) and the top-level windows before the case.
    std::set<wxWindow*> StartCase()
    {
        if (!m_pFrame)
            CreateFrame();
        return std::set<wxWindow*>(wxTopLevelWindows.begin(), wxTopLevelWindows.end());
    }

    // No EV window nor any other window of the program is left.
    static void ExpectNoWindowLeftBut(const std::set<wxWindow*>& aBefore)
    {
        for (wxWindow* pWindow : wxTopLevelWindows)
            EXPECT_TRUE(aBefore.count(pWindow) && !dynamic_cast<CMainFrameEV*>(pWindow))
                << pWindow->GetLabel();
    }

    CShutdownSignals m_signals;
    int m_nSavedTime = App().m_nEvaluationTime;
};

enum class CloseBy
{
    CloseBox,
    Sigterm,
};

enum class WhileOpen
{
    ResultMessage, // "Could not compute any results" after a click on Evaluate
    CardSelection, // a row's card-selection dialog
};

TEST_F(MainWindowCloseTest, WindowClosesAfterTheOpenDialogEnds)
{
    ASSERT_TRUE(m_signals.Start(CloseProgramForSignal));
    struct Case
    {
        const char* pszName;
        CloseBy closeBy;
        WhileOpen whileOpen;
    };
    const Case aCases[] = {
        {"close box over the message box", CloseBy::CloseBox, WhileOpen::ResultMessage},
        {"SIGTERM over the message box", CloseBy::Sigterm, WhileOpen::ResultMessage},
        {"close box over the card selection", CloseBy::CloseBox, WhileOpen::CardSelection},
        {"SIGTERM over the card selection", CloseBy::Sigterm, WhileOpen::CardSelection},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        if (!m_pFrame)
            CreateFrame();
        wxWeakRef<CMainFrame> pFrame(m_pFrame);
        bool bAnswered = false;
        AnswerModalAsUser([&](wxDialog& dialog) {
            bAnswered = true;
            if (c.closeBy == CloseBy::Sigterm)
                ::raise(SIGTERM);
            else
                pFrame->Close(); // the close box asks the same way
            EXPECT_TRUE(WaitFor([&] { return !dialog.IsModal(); }, kEventLimit));
            // The window waits for the dialog's caller to return.
            EXPECT_TRUE(pFrame);
        });
        if (c.whileOpen == WhileOpen::ResultMessage) {
            // Three players who each need two aces: no deal exists.
            for (size_t nRow : {0, 1, 2}) {
                ASSERT_TRUE(ClickIntoField(Rows().Range(nRow)));
                TypeKeys("AA");
            }
            ClickWindow(Results().EvaluateButton());
        } else {
            ClickWindow(Rows().CardSelectButton(0));
        }
        EXPECT_TRUE(WaitFor([&] { return !pFrame; }, kEventLimit));
        EXPECT_TRUE(bAnswered);
        m_pFrame = nullptr;
    }
}

TEST_F(MainWindowCloseTest, ModelessWindowsEndWithTheMainWindow)
{
    ASSERT_TRUE(m_signals.Start(CloseProgramForSignal));
    for (const CloseBy closeBy : {CloseBy::CloseBox, CloseBy::Sigterm}) {
        SCOPED_TRACE(closeBy == CloseBy::Sigterm ? "SIGTERM" : "close box");
        if (!m_pFrame)
            CreateFrame();
        const std::set<wxWindow*> aBefore(wxTopLevelWindows.begin(), wxTopLevelWindows.end());
        // The hand-range window stands on its own (no owner), as the row's button opens it.
        ClickWindow(Rows().RangeSelectButton(0));
        ASSERT_TRUE(WaitFor([&] { return Dlg().RowWindows().GetHandRangeDialog(0) != nullptr; }));
        wxWeakRef<CHandRangeDialog> pRange(Dlg().RowWindows().GetHandRangeDialog(0));
        wxWeakRef<CMainFrame> pFrame(m_pFrame);
        if (closeBy == CloseBy::Sigterm)
            ::raise(SIGTERM);
        else
            m_pFrame->Close();
        EXPECT_TRUE(WaitFor([&] { return !pFrame && !pRange; }, kEventLimit));
        m_pFrame = nullptr;
        // No window of the program is left that would keep it running.
        for (wxWindow* pWindow : wxTopLevelWindows)
            EXPECT_TRUE(aBefore.count(pWindow) && pWindow != pFrame.get()) << pWindow->GetLabel();
    }
}

TEST_F(MainWindowCloseTest, EVNewsPageEndsAndNoDialogOfTheGoingEVWindowRuns)
{
    ASSERT_TRUE(m_signals.Start(CloseProgramForSignal));
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("ev-program");
    ASSERT_TRUE(WriteFileAtomic(strFolder + "/EVNews.html", "<html><body>EV news of the day</body></html>"));
    SetProgramFolderOverride(strFolder);
    for (const CloseBy closeBy : {CloseBy::CloseBox, CloseBy::Sigterm}) {
        SCOPED_TRACE(closeBy == CloseBy::Sigterm ? "SIGTERM" : "close box");
        const std::set<wxWindow*> aBefore = StartCase();
        wxWeakRef<CMainFrame> pFrame(m_pFrame);
        // The news page; the EV window opens after it with its new-tree dialog posted, while the close waits.
        AnswerModalAsUser([&](wxDialog& dialog) {
            if (closeBy == CloseBy::Sigterm)
                ::raise(SIGTERM);
            else
                pFrame->Close();
            EXPECT_TRUE(WaitFor([&] { return !dialog.IsModal(); }, kEventLimit));
        });
        wxCommandEvent command(wxEVT_MENU, ID_EV_CALCULATION);
        m_pFrame->ProcessWindowEvent(command);
        EXPECT_TRUE(WaitFor([&] { return !pFrame; }, kEventLimit));
        m_pFrame = nullptr;
        HandlePendingEvents();
        ExpectNoWindowLeftBut(aBefore);
    }
}

TEST_F(MainWindowCloseTest, RunningCalculationStopsAndTheWindowCloses)
{
    ASSERT_TRUE(m_signals.Start(CloseProgramForSignal));
    // Monte Carlo without a time limit: only a stop ends it.
    App().m_nEvaluationTime = 0;
    for (const CloseBy closeBy : {CloseBy::CloseBox, CloseBy::Sigterm}) {
        SCOPED_TRACE(closeBy == CloseBy::Sigterm ? "SIGTERM" : "close box");
        const std::set<wxWindow*> aBefore = StartCase();
        wxWeakRef<CMainFrame> pFrame(m_pFrame);
        Dlg().ClearAll();
        for (size_t nRow : {0, 1, 2}) {
            Rows().ActiveBox(nRow)->SetValue(true);
            Rows().Range(nRow)->SetValue(nRow == 0 ? "AA" : nRow == 1 ? "KK" : "QQ");
        }
        Dlg().SetEnumerateAll(false);
        // The pointer away from the evaluate button's menu strip.
        wxUIActionSimulator().MouseMove(0, 0);
        HandlePendingEvents();
        bool bRunning = false;
        // Inside the run, once it handles events.
        Dlg().CallAfter([&] {
            bRunning = Dlg().IsCalculating();
            if (closeBy == CloseBy::Sigterm)
                ::raise(SIGTERM);
            else
                pFrame->Close();
        });
        Dlg().RunEvaluateHandler();
        EXPECT_TRUE(bRunning);
        EXPECT_TRUE(WaitFor([&] { return !pFrame; }, kEventLimit));
        m_pFrame = nullptr;
        HandlePendingEvents();
        ExpectNoWindowLeftBut(aBefore);
    }
}

} // namespace
