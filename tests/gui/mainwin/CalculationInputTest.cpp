// A calculation owns its input: while a long Monte Carlo run goes on, each command that would change the
// main window's rows, board, dead cards or mode (History's and the board manager's Take, a range window's
// OK, Undo, a board typed into the main window) is made through the X server as a user makes it. Either
// the run stops and the command applies after it, or the command is refused; either way the equities shown
// afterwards are those of a fresh calculation of the input shown, and the progress text stays the run's.
#include "app/BoardManagerDialog.h"
#include "app/HistoryDialog.h"
#include "app/MainRowWindows.h"
#include "controls/EditWithBackground.h"
#include "controls/InputWithBackground.h"
#include "controls/OwnerdrawedListCtrl.h"
#include "controls/ProgressDialog.h"
#include "core/engine/EquityCalculation.h"
#include "core/engine/EquityEngine.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/ToolWindowRegistry.h"
#include "platform/ui/WxText.h"
#include "rangeeditor/HandRangeDialog.h"
#include "sharedobjects/model/BoardManagerPool.h"
#include "sharedobjects/model/HistoryPool.h"
#include "tests/gui/mainwin/MainWindowTestSupport.h"
#include "tests/support/WindowManager.h"

#include <wx/stattext.h>
#include <wx/timer.h>

#include <spawn.h>
#include <sys/wait.h>

namespace {

// An xdotool command line run beside the test, so that its input reaches the program while the
// calculation handles events.
class CBackgroundInput
{
  public:
    explicit CBackgroundInput(const std::string& strArgs)
    {
        const std::string strLine = "xdotool " + strArgs;
        const char* apszArgs[] = {"sh", "-c", strLine.c_str(), nullptr};
        if (posix_spawnp(&m_pid, "sh", nullptr, nullptr, const_cast<char**>(apszArgs), environ) != 0)
            m_pid = -1;
    }
    ~CBackgroundInput()
    {
        if (m_pid > 0)
            ::waitpid(m_pid, nullptr, 0);
    }
    bool IsDone()
    {
        if (m_pid > 0 && ::waitpid(m_pid, nullptr, WNOHANG) == m_pid)
            m_pid = -1;
        return m_pid <= 0;
    }

  private:
    pid_t m_pid = -1;
};

std::string PointArgs(wxWindow* pWindow)
{
    const wxRect rc = pWindow->GetScreenRect();
    return std::to_string(rc.x + rc.width / 2) + " " + std::to_string(rc.y + rc.height / 2);
}

class CalculationInputTest : public CMainFrameFixture
{
  protected:
    void SetUp() override
    {
        CMainFrameFixture::SetUp();
        History().RemoveAllEntries();
        Boards().RemoveAllEntries();
        Dlg().ClearAll();
        // A limit, so that a run nothing stops ends the test instead of hanging it.
        m_nSavedTime = App().m_nEvaluationTime;
        App().m_nEvaluationTime = 60;
    }
    void TearDown() override
    {
        App().m_nEvaluationTime = m_nSavedTime;
        History().RemoveAllEntries();
        Boards().RemoveAllEntries();
        CMainFrameFixture::TearDown();
    }

    static CHistoryPool& History() { return *App().m_pHistoryPool; }
    static CBoardManagerPool& Boards() { return *App().m_pBoardManagerPool; }

    void SetRow(size_t nRow, const char* pszText)
    {
        Rows().ActiveBox(nRow)->SetValue(true);
        Rows().Range(nRow)->SetValue(pszText);
    }

    // The input the long run computes: three pairs on a flop, by Monte Carlo.
    void EnterRunScenario()
    {
        Dlg().ClearAll();
        SetRow(0, "AA");
        SetRow(1, "KK");
        SetRow(2, "QQ");
        BoardEntry().Flop()->SetValue("2c7d9h");
        Dlg().SetEnumerateAll(false);
        HandlePendingEvents();
    }

    // Starts the run; once it handles events, the background input is made; once that is done and the
    // run still goes on after a few more ticks, it is stopped as by its Stop button. True when the test
    // had to stop it.
    bool RunWhile(const std::string& strInputArgs)
    {
        // The pointer away from the evaluate button's menu strip.
        CWindowManager::Run("xdotool mousemove 0 0");
        HandlePendingEvents();
        std::unique_ptr<CBackgroundInput> pInput;
        bool bStoppedByTest = false;
        int nTicksAfterInput = 0;
        wxTimer timer;
        timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            CProgressDialog* pProgress = Dlg().GetProgressDialog();
            if (pProgress && pProgress->IsWindow())
                if (auto* pText =
                        dynamic_cast<wxStaticText*>(pProgress->GetWindow()->FindWindow(IDC_PROGRESS_TEXT)))
                    m_aProgressTexts.push_back(pText->GetLabel());
            if (!pInput || !pInput->IsDone() || ++nTicksAfterInput < 10)
                return;
            timer.Stop();
            if (pProgress) {
                pProgress->m_bCancelRequested = true;
                bStoppedByTest = true;
            }
        });
        Dlg().CallAfter([&] {
            pInput = std::make_unique<CBackgroundInput>(strInputArgs);
            timer.Start(50);
        });
        Dlg().Evaluate();
        timer.Stop();
        // The commands that waited for the run.
        HandlePendingEvents();
        return bStoppedByTest;
    }

    // The equities shown for the rows that take part equal a fresh enumeration of the input shown, or
    // none is shown.
    void ExpectShownEquitiesOfShownInput(double dTolerance)
    {
        const MainDialogInput shown = Dlg().ReadInput();
        const EngineRun run = CollectEngineRun(shown, kNoRankings, "random");
        std::vector<wxString> aTexts;
        bool bAnyShown = false;
        for (int k = 0; k < run.nRanges; ++k) {
            aTexts.push_back(Rows().Equity(static_cast<size_t>(run.anRow[k]))->GetValue());
            bAnyShown = bAnyShown || !aTexts.back().empty();
        }
        if (!bAnyShown)
            return;
        EquityRanges ranges;
        for (int k = 0; k < run.nRanges; ++k)
            ranges[static_cast<size_t>(k)] = run.strRange[k];
        double adEquity[10] = {}, adWin[10] = {}, adTie[10] = {};
        ASSERT_EQ(CalculateEquity(ranges, BuildBoardAndDead(shown), 0, adEquity, adWin, adTie, nullptr,
                                  nullptr, EquityStreetRiver, run.bFolded),
                  0);
        for (int k = 0; k < run.nRanges; ++k) {
            SCOPED_TRACE("row " + std::to_string(run.anRow[k]) + " " + run.strRange[k] + " board " +
                         BuildBoardAndDead(shown));
            double dShown = -1;
            wxString strNumber = aTexts[static_cast<size_t>(k)];
            strNumber.Replace("%", "");
            ASSERT_TRUE(strNumber.ToCDouble(&dShown)) << aTexts[static_cast<size_t>(k)];
            EXPECT_NEAR(dShown, adEquity[k], dTolerance);
        }
    }

    // Every progress text of the Monte Carlo run counts games (never a percentage read from a game count).
    void ExpectProgressTextsOfTheRun()
    {
        for (const wxString& strText : m_aProgressTexts)
            EXPECT_TRUE(strText.empty() || strText.EndsWith("Games")) << strText;
        m_aProgressTexts.clear();
    }

    std::vector<wxString> m_aProgressTexts;
    int m_nSavedTime = 0;
};

} // namespace

TEST_F(CalculationInputTest, HistoryTakeStopsTheRunAndShowsTheEntryWithItsOwnNumbers)
{
    // The calculation the history keeps: three pairs on AsKd7c2s with both red queens dead, enumerated.
    SetRow(0, "AA");
    SetRow(1, "KK");
    SetRow(2, "QQ");
    BoardEntry().Flop()->SetValue("AsKd7c");
    BoardEntry().Turn()->SetValue("2s");
    BoardEntry().Dead()->SetValue("QhQd");
    Dlg().SetEnumerateAll(true);
    HandlePendingEvents();
    Dlg().Evaluate();
    HandlePendingEvents();
    ASSERT_EQ(History().GetSize(), 1);

    EnterRunScenario();
    m_pFrame->Raise();
    Results().EvaluateButton()->SetFocus();
    PressKey('H', wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([&] { return m_pFrame->GetToolWindows().Get(TOOL_WINDOW_HISTORY) != nullptr; }));
    auto* pHistory = m_pFrame->GetToolWindows().Get<CHistoryDialog>(TOOL_WINDOW_HISTORY);
    // In the screen's corner, clear of the progress window (which stands at the evaluate button).
    pHistory->Move(0, 0);
    pHistory->Raise();
    HandlePendingEvents();
    auto* pList = dynamic_cast<COwnerdrawedListCtrl*>(pHistory->FindWindow(CHistoryDialog::IDC_HISTORY_LIST));
    ASSERT_NE(pList, nullptr);
    const wxRect rcItem = pList->GetItemRect(0);
    ClickWindow(pList->GetRowsWindow(), wxMOUSE_BTN_LEFT,
                wxPoint(rcItem.x + 30, rcItem.y + rcItem.height / 2));
    wxWindow* pTake = pHistory->FindWindow(IDOK);
    ASSERT_TRUE(WaitFor([&] { return pTake->IsEnabled(); }));

    const bool bStoppedByTest = RunWhile("mousemove " + PointArgs(pTake) + " click 1");
    EXPECT_FALSE(bStoppedByTest) << "the run went on after Take";
    ExpectProgressTextsOfTheRun();
    // The entry came back with its own numbers; the stopped run left no entry of its own.
    EXPECT_EQ(ToUtf8(BoardEntry().Flop()->GetValue()), "AsKd7c");
    EXPECT_EQ(ToUtf8(BoardEntry().Dead()->GetValue()), "QhQd");
    EXPECT_EQ(History().GetSize(), 1);
    ExpectShownEquitiesOfShownInput(0.01);
    EXPECT_FALSE(Rows().Equity(0)->GetValue().empty());
}

TEST_F(CalculationInputTest, EveryOtherInputCommandStopsTheRunOrIsRefused)
{
    Boards().AddEntry("AsKd7c", "2s", "", "QhQd", "");
    struct Case
    {
        const char* pszName;
        // Makes the command ready before the run; its xdotool arguments.
        std::function<std::string()> fnInput;
    };
    const Case aCases[] = {
        {"board manager Take",
         [&] {
             ClickWindow(BoardEntry().BoardManagerButton());
             CToolWindowRegistry& windows = m_pFrame->GetToolWindows();
             EXPECT_TRUE(WaitFor([&] { return windows.Get(TOOL_WINDOW_BOARD_MANAGER) != nullptr; }));
             auto* pManager = windows.Get<CBoardManagerDialog>(TOOL_WINDOW_BOARD_MANAGER);
             pManager->Move(0, 0);
             pManager->Raise();
             HandlePendingEvents();
             COwnerdrawedListCtrl* pList = pManager->GetList();
             const wxRect rcItem = pList->GetItemRect(0);
             ClickWindow(pList->GetRowsWindow(), wxMOUSE_BTN_LEFT,
                         wxPoint(rcItem.x + 20, rcItem.y + rcItem.height / 2));
             wxWindow* pTake = pManager->FindWindow(IDOK);
             EXPECT_TRUE(WaitFor([&] { return pTake->IsEnabled(); }));
             return "mousemove " + PointArgs(pTake) + " click 1";
         }},
        {"range window OK",
         [&] {
             ClickWindow(Rows().RangeSelectButton(0));
             EXPECT_TRUE(WaitFor([&] { return Dlg().RowWindows().GetHandRangeDialog(0) != nullptr; }));
             CHandRangeDialog* pRange = Dlg().RowWindows().GetHandRangeDialog(0);
             pRange->Move(0, 0);
             pRange->Raise();
             HandlePendingEvents();
             return "mousemove " + PointArgs(pRange->FindWindow(IDOK)) + " click 1";
         }},
        {"Undo in the main window",
         [&] {
             const unsigned long nMain = CWindowManager::FindWindow(m_pFrame);
             return "windowfocus " + std::to_string(nMain) + " key ctrl+z";
         }},
        {"board typed into the main window",
         [&] { return "mousemove " + PointArgs(BoardEntry().Turn()) + " click 1 type 5h"; }},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        EnterRunScenario();
        const int nEntries = History().GetSize();
        const std::string strInput = c.fnInput();
        const MainDialogInput before = Dlg().ReadInput();
        const bool bStoppedByTest = RunWhile(strInput);
        ExpectProgressTextsOfTheRun();
        const bool bChanged = !(Dlg().ReadInput() == before);
        std::printf("%-34s %s\n", c.pszName,
                    bChanged ? (bStoppedByTest ? "changed the input, run stopped by Stop"
                                               : "stopped the run, then applied")
                             : "refused while the run went on");
        if (bChanged) {
            // The run's numbers went with its input.
            EXPECT_EQ(History().GetSize(), nEntries);
            ExpectShownEquitiesOfShownInput(0.01);
        } else {
            // Monte Carlo numbers of the unchanged input.
            ExpectShownEquitiesOfShownInput(2.0);
        }
        m_pFrame->GetToolWindows().DestroyAll();
        if (CHandRangeDialog* pRange = Dlg().RowWindows().GetHandRangeDialog(0))
            pRange->Close(true);
        HandlePendingEvents();
    }
}
