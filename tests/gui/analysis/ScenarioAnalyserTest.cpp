#include "tests/gui/mainwin/MainWindowTestSupport.h"

#include "analysis/ScenarioAnalyser.h"
#include "app/BrantelDlgIds.h"
#include "common/ui/MessageBox.h"
#include "controls/OwnerdrawedDiagramm.h"
#include "controls/OwnerdrawedListCtrl.h"
#include "platform/base/FileIO.h"
#include "tests/support/GuiTestGuards.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WindowShot.h"

#include <wx/clipbrd.h>
#include <wx/timer.h>

#include <algorithm>

namespace {

// The main window with a scenario, and the analyser of its first row, driven while it runs modally.
class ScenarioAnalyserTest : public CMainFrameFixture
{
  protected:
    void TearDown() override
    {
        SetMessageBoxHook(nullptr);
        CMainFrameFixture::TearDown();
    }

    // Loads the scenario into the main window, then presses row 0's analyser button; fnDrive runs inside
    // the dialog's modal loop and closes it.
    void RunAnalyser(const wxString& strScenario, const std::function<void(CScenarioAnalyser&)>& fnDrive)
    {
        for (int nRow = 0; nRow < 10; ++nRow)
            Dlg().SetRowRangeText(nRow, wxString(), false);
        Dlg().OnTakeScenario(strScenario);
        HandlePendingEvents(100);
        bool bRan = false;
        AnswerModal([&](wxDialog& dialog) {
            auto* pAnalyser = dynamic_cast<CScenarioAnalyser*>(&dialog);
            ASSERT_NE(pAnalyser, nullptr);
            WaitFor([&] { return dialog.IsShownOnScreen(); }, 2000);
            bRan = true;
            fnDrive(*pAnalyser);
            dialog.EndModal(IDCANCEL);
        });
        PressButton(&Dlg(), IDC_SCENARIO_ANALYSER);
        EXPECT_TRUE(bRan);
    }

    // Every row's equity stands as its card's bar; rows are sorted by equity, larger first.
    static void ExpectListAndBarsAgree(CScenarioAnalyser& analyser)
    {
        const std::vector<CScenarioAnalyser::Row>& rows = analyser.GetRows();
        for (size_t i = 0; i < rows.size(); ++i) {
            int nRank = -1;
            int nSuit = -1;
            ParseCardText(rows[i].m_strCard, nRank, nSuit);
            EXPECT_DOUBLE_EQ(analyser.GetDiagram()->GetBarValue(nRank, nSuit), rows[i].m_dEquity)
                << rows[i].m_strCard;
            if (i > 0)
                EXPECT_GE(rows[i - 1].m_dEquity, rows[i].m_dEquity);
        }
        auto* pList = static_cast<COwnerdrawedListCtrl*>(analyser.FindWindow(IDC_SA_LIST));
        ASSERT_EQ(pList->GetItemCount(), static_cast<int>(rows.size()));
        if (!rows.empty())
            EXPECT_EQ(pList->GetItemText(0, 0), rows[0].m_strCard);
    }
};

TEST_F(ScenarioAnalyserTest, TwoPlayersTurnThenRiverFromARowClick)
{
    RunAnalyser("AhKh|UTG|Qh7h2c|QQ|UTG+1|", [&](CScenarioAnalyser& analyser) {
        EXPECT_EQ(analyser.GetTitle(), "Scenario analyser (UTG)");
        EXPECT_FALSE(analyser.FindWindow(IDC_SA_RIVER)->IsEnabled());
        EXPECT_FALSE(analyser.FindWindow(IDC_SA_COPY)->IsEnabled());
        ClickWindow(analyser.FindWindow(IDC_SA_TURN));
        ASSERT_TRUE(WaitFor([&] { return analyser.AreResultsValid() && analyser.IsIdle(); }, 60000));
        // 52 cards - the flop - hero's single hand AhKh; QQ's cards stay candidates.
        EXPECT_EQ(analyser.GetRows().size(), 47u);
        ExpectListAndBarsAgree(analyser);
        // Turn 3h gives hero the nut flush against a set: of the 44 rivers, the 10 that pair the board
        // (one queen, three sevens, three deuces, three threes) make villain's full house: 34 / 44.
        const auto it = std::find_if(analyser.GetRows().begin(), analyser.GetRows().end(),
                                     [](const CScenarioAnalyser::Row& row) { return row.m_strCard == "3h"; });
        ASSERT_NE(it, analyser.GetRows().end());
        EXPECT_NEAR(it->m_dEquity, 100.0 * 34 / 44, 1e-6);
        const int nReference = static_cast<int>(analyser.GetDiagram()->m_dReferenceLine);
        EXPECT_GT(nReference, 0);
        EXPECT_LT(nReference, 100);
        EXPECT_TRUE(analyser.FindWindow(IDC_SA_COPY)->IsEnabled());
        SaveWindowShot(&analyser, "scenario_analyser_turn");

        // The picture: to the clipboard as a bitmap of its size, and to a JPEG file by the extension.
        wxString strMessage;
        SetMessageBoxHook([&](const MessageBoxRequest& request) {
            strMessage = request.strText;
            return IDOK;
        });
        const wxSize szPicture = analyser.DrawPicture().GetSize();
        PressButton(&analyser, IDC_SA_COPY);
        EXPECT_EQ(strMessage, "A screenshot from the diagram was taken to the clipboard");
        ASSERT_TRUE(wxTheClipboard->Open());
        wxBitmapDataObject data;
        EXPECT_TRUE(wxTheClipboard->GetData(data));
        wxTheClipboard->Close();
        EXPECT_EQ(data.GetBitmap().GetSize(), szPicture);
        const std::string strPath =
            CTestEnvironment::MakeScratchFolder("analyser") + "/" + analyser.BuildImageName() + ".jpg";
        EXPECT_EQ(analyser.BuildImageName(), "[AhKh] vs. [QQ] Board=Qh7h2c");
        ASSERT_TRUE(analyser.SaveScreenshotTo(strPath));
        std::string strBytes;
        ASSERT_TRUE(ReadFileBytes(strPath, strBytes));
        EXPECT_EQ(strBytes.substr(0, 3), "\xFF\xD8\xFF");

        // A row's card becomes the turn: the river over 46 cards.
        auto* pList = static_cast<COwnerdrawedListCtrl*>(analyser.FindWindow(IDC_SA_LIST));
        const std::string strTurn = analyser.GetRows()[3].m_strCard;
        ClickWindow(pList->GetRowsWindow(), wxMOUSE_BTN_LEFT,
                    pList->GetItemRect(3).GetPosition() + wxPoint(10, pList->GetRowHeight() / 2));
        ASSERT_TRUE(WaitFor(
            [&] { return analyser.m_strTurn == strTurn && analyser.AreResultsValid() && analyser.IsIdle(); },
            60000));
        EXPECT_EQ(analyser.GetRows().size(), 46u);
        for (const CScenarioAnalyser::Row& row : analyser.GetRows())
            EXPECT_NE(row.m_strCard, strTurn);
        ExpectListAndBarsAgree(analyser);
        EXPECT_TRUE(analyser.FindWindow(IDC_SA_RIVER)->IsEnabled());
    });
}

TEST_F(ScenarioAnalyserTest, EqualRangesGetTheEqualShareAtOnce)
{
    RunAnalyser("random|UTG|Qh7h2c|random|UTG+1|random|UTG+2|", [&](CScenarioAnalyser& analyser) {
        PressButton(&analyser, IDC_SA_TURN);
        EXPECT_EQ(analyser.GetRows().size(), 49u);
        auto* pList = static_cast<COwnerdrawedListCtrl*>(analyser.FindWindow(IDC_SA_LIST));
        EXPECT_EQ(pList->GetItemText(0, 1), "33.33% ");
        EXPECT_EQ(static_cast<int>(analyser.GetDiagram()->m_dReferenceLine), 33);
        ExpectListAndBarsAgree(analyser);
    });
}

TEST_F(ScenarioAnalyserTest, AMultiwayRunStopsOnItsButton)
{
    App().m_nEvaluationTime3 = 0;
    RunAnalyser("AhKh|UTG|Qh7h2c|QQ|UTG+1|77,22|UTG+2|", [&](CScenarioAnalyser& analyser) {
        // Stop is pressed a second into the run, through the button that started it.
        wxTimer timer;
        timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            EXPECT_EQ(analyser.FindWindow(IDC_SA_TURN)->GetLabel(), "S&top");
            PressButton(&analyser, IDC_SA_TURN);
        });
        timer.StartOnce(1000);
        PressButton(&analyser, IDC_SA_TURN);
        EXPECT_TRUE(analyser.IsIdle());
        EXPECT_TRUE(analyser.AreResultsValid());
        EXPECT_EQ(analyser.FindWindow(IDC_SA_TURN)->GetLabel(), "Analyse &turn cards");
        EXPECT_GT(analyser.GetRows().size(), 0u);
        ExpectListAndBarsAgree(analyser);
    });
}

} // namespace
