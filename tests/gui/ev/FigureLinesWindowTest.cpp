// The figure lines under the EV window's nodes as a user reads them: small figures in fixed notation on
// both sides of 0, figures a stopped run did not compute reading "-", decisions without actions reading
// their own equity or "-", the equity tips of decisions, and the F7 note's tick kept.
#include "common/CardText.h"
#include "common/ScopedValue.h"
#include "common/Formatting.h"
#include "common/ui/MessageBox.h"
#include "controls/ProgressDialog.h"
#include "ev/EVViewHelpers.h"
#include "ev/model/EVDiagramTexts.h"
#include "ev/model/EVTreeEditor.h"
#include "ev/model/ConditionsEVANDList.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/WxText.h"
#include "tests/gui/ev/EVCalculationFrame.h"
#include "tests/gui/ev/TreeEditingFixture.h"
#include "tests/support/RefusedTableFolder.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WindowShot.h"

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

class CFigureLinesWindowTest : public CTreeEditingTest
{
  protected:
    // The node reached by the first actions from the root down to one without actions.
    CEVTreeNode* LastNode() const
    {
        CEVTreeNode* pNode = m_tree.m_pRoot;
        while (pNode && pNode->GetActionCount() > 0)
            pNode = pNode->m_pActions[0]->m_pChild;
        return pNode;
    }

    // Every node reads "EQ: -" and, but at the ends of the hand, "EV: -"; no action shows a share.
    void ExpectNoFigures() const
    {
        evview::ForEachNode(m_tree.m_pRoot, [&](const CEVTreeNode& node) {
            const std::vector<std::string> astrFigures = m_pView->GetFigureTexts(node);
            EXPECT_NE(std::find(astrFigures.begin(), astrFigures.end(), "EQ: -"), astrFigures.end());
            if (!node.m_bFoldEnd && !node.m_bShowdown && !node.m_bAutoFold) {
                EXPECT_NE(std::find(astrFigures.begin(), astrFigures.end(), "EV: -"), astrFigures.end());
            }
            for (int i = 0; i < node.GetActionCount(); ++i)
                EXPECT_EQ(m_pView->GetPercentText(*node.m_pActions[i]), "");
        });
    }

    // The menu's "Run the calculation" over the diagram, its boxes answered.
    void RunCalculation()
    {
        CMessageBoxRecorder recorder;
        m_pView->SetFocus();
        ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == m_pView; }, kEventLimit));
        m_pView->Calculate(true);
    }
};

} // namespace

// Blinds of 0.001 / 0.002: the EVs are thousandths of a chip, and read in fixed notation, a loss with
// its minus sign (in red) and never as 0 where the figure is not 0.
TEST_F(CFigureLinesWindowTest, SmallFiguresReadAsTheyAreOnBothSides)
{
    BuildLimpedPot(0.001, 0.002);
    RunCalculation();
    int nSmall = 0;
    evview::ForEachNode(m_tree.m_pRoot, [&](const CEVTreeNode& node) {
        const std::vector<std::string> astrFigures = m_pView->GetFigureTexts(node);
        for (const std::string& strFigure : astrFigures)
            EXPECT_EQ(strFigure.find("E-"), std::string::npos) << strFigure;
        if (!node.m_bEVCalculated || node.m_dEV == 0.0 || std::abs(node.m_dEV) >= 0.005)
            return;
        ++nSmall;
        const std::string strEV = "EV: " + FormatFigure(node.m_dEV, 2);
        EXPECT_NE(std::find_if(astrFigures.begin(), astrFigures.end(),
                               [&](const std::string& str) { return str.rfind(strEV, 0) == 0; }),
                  astrFigures.end())
            << strEV;
        EXPECT_NE(FormatFigure(node.m_dEV, 2), "0");
    });
    EXPECT_GT(nSmall, 0);
    SaveWindowShot(m_pFrame, "ev-small-figures");
}

// Stop in the progress window leaves no figure of the run: every node reads "EQ: -" and "EV: -" and no
// action shows a share, as before the first run; F5 brings every figure back as it was.
TEST_F(CFigureLinesWindowTest, FiguresOfAStoppedRunReadAsNotComputed)
{
    BuildLimpedPot(0.5, 1.0);
    RunCalculation();
    // Every figure line and share computed (the sampled equities of three seats move between runs), but
    // the EV of the decision without actions at the end of the line of play, which has none.
    const auto expectComputed = [&] {
        for (const std::string& strLine : ShownFigureLines()) {
            const bool bOpenDecision =
                strLine.rfind(" | ", 0) == 0 && strLine.find("; ") == std::string::npos;
            EXPECT_EQ(strLine.find("EQ: - |"), std::string::npos) << strLine;
            EXPECT_EQ(strLine.find("EV: - |") == std::string::npos, !bOpenDecision) << strLine;
            EXPECT_EQ(strLine.find("; ") == std::string::npos, strLine.find("%); ") == std::string::npos)
                << strLine;
        }
    };
    expectComputed();

    CStopPressingSource stopper;
    m_pView->GetCalculator().SetEquitySource(&stopper);
    RunCalculation();
    m_pView->GetCalculator().SetEquitySource(nullptr);
    EXPECT_TRUE(stopper.bStopped);
    m_pView->Refresh();
    SaveWindowShot(m_pFrame, "ev-after-stop");
    ExpectNoFigures();

    RunCalculation();
    expectComputed();
}

// Stop clicked through the X server late in a real run of a conditioned tree: its bar stands at two thirds
// for the last part of the run (the conditioned boards), which a first full run times in processor seconds;
// the second run is stopped seven tenths into that part (its time varies with the load). It ends with no
// figure shown, and the window takes the keyboard again. The seconds from the click to the run's end are
// printed.
TEST_F(CFigureLinesWindowTest, StopLateInARealRunLeavesNoFigure)
{
    const CScopedValue<int> iterations(TestWindowContext().Settings().m_nEVIterations, 20000);
    {
        CMessageBoxRecorder recorder;
        ASSERT_TRUE(
            m_pFrame->OpenTreeFile(std::string(BRANTEL_BENCH_TREES) + "/conditioned-raise-unknown-flop.bev"));
    }
    const auto seconds = [](std::clock_t from) { return double(std::clock() - from) / CLOCKS_PER_SEC; };
    // A run whose bar is watched; Stop is clicked dPressAfter processor seconds after the bar came to two
    // thirds (never when negative). The processor seconds from there to the end.
    bool bPressed = false;
    std::chrono::steady_clock::time_point tPressed;
    double dPressedAt = 0.0;
    const auto run = [&](double dPressAfter) {
        bool bLate = false;
        std::clock_t late = 0;
        wxTimer timer;
        timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            for (wxWindow* pWindow : wxTopLevelWindows) {
                auto* pStop = dynamic_cast<wxButton*>(pWindow->FindWindow(IDC_PROGRESS_STOP));
                auto* pBar = dynamic_cast<wxGauge*>(pWindow->FindWindow(IDC_PROGRESS_BAR));
                if (bPressed || !pWindow->IsShown() || !pStop || !pBar || !pStop->IsShownOnScreen() ||
                    pBar->GetValue() * 3 < pBar->GetRange() * 2)
                    continue;
                if (!bLate) {
                    bLate = true;
                    late = std::clock();
                }
                if (dPressAfter < 0.0 || seconds(late) < dPressAfter)
                    return;
                bPressed = true;
                const wxRect rc = pStop->GetScreenRect();
                wxUIActionSimulator simulator;
                simulator.MouseMove(rc.x + rc.width / 2, rc.y + rc.height / 2);
                SyncWithDisplay();
                dPressedAt = seconds(late);
                tPressed = std::chrono::steady_clock::now();
                simulator.MouseClick();
                return;
            }
        });
        timer.Start(10);
        RunCalculation();
        timer.Stop();
        return bLate ? seconds(late) : -1.0;
    };
    const double dLatePart = run(-1.0);
    ASSERT_GT(dLatePart, 0.0) << "the bar never came to two thirds";
    run(0.7 * dLatePart);
    const double dSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - tPressed).count();
    ASSERT_TRUE(bPressed) << "the run ended before the press";
    std::printf("Stop %.2f processor s into the last %.2f: the run ended %.3f s later\n", dPressedAt,
                dLatePart, dSeconds);
    // Only a hang comes near this.
    EXPECT_LT(dSeconds, 120.0);
    ASSERT_NE(LastNode(), m_tree.m_pRoot);
    m_pView->Refresh();
    ExpectNoFigures();
    EXPECT_TRUE(m_pFrame->IsEnabled());
    m_pView->SetFocus();
    EXPECT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == m_pView; }, kEventLimit));
}

// Two seats' equities before the flop are read from the river's precomputed table: with a table the program
// refused, F5 names it in one message and no node shows a figure or share; with the table back, F5 computes
// them again.
TEST_F(CFigureLinesWindowTest, ARefusedTableIsNamedOnceAndNoFigureIsShown)
{
    CEVTreeEditor editor(m_tree, m_undo, m_redo);
    // The small blind pushes and the big blind calls: a showdown before the flop.
    CEVTreeNode* pBigBlind = editor.InsertAction(*m_pRoot, CEVTreeAction::kBetRaise, 100.0);
    ASSERT_NE(pBigBlind, nullptr);
    ASSERT_NE(editor.InsertAction(*pBigBlind, CEVTreeAction::kCall), nullptr);
    m_pView->UpdateDiagram();
    const CScopedValue<int> automatic(TestWindowContext().Settings().m_nEVAutomaticMW, 1);
    const auto pressF5 = [&](CMessageBoxRecorder& boxes) {
        boxes.Clear();
        m_pView->SetFocus();
        ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == m_pView; }, kEventLimit));
        PressKey(WXK_F5);
    };
    {
        CMessageBoxRecorder boxes;
        const CRefusedRiverTableFolder folder(TestWindowContext().Settings().m_strRandom);
        pressF5(boxes);
        ASSERT_TRUE(WaitFor([&] { return !boxes.GetBoxes().empty(); }, kEventLimit));
        HandlePendingEvents();
        EXPECT_EQ(boxes.GetBoxes().size(), 1u);
        EXPECT_EQ(
            ToUtf8(boxes.GetLastText()),
            "Could not compute any results. Simulation is either impossible or impractical to complete.\n" +
                folder.GetRefusalText());
        EXPECT_FALSE(m_pRoot->m_bEVCalculated);
        ExpectNoFigures();
        m_pView->Refresh();
        SaveWindowShot(m_pFrame, "ev-refused-table");
    }
    CMessageBoxRecorder boxes;
    pressF5(boxes);
    ASSERT_TRUE(WaitFor([&] { return m_pRoot->m_bEVCalculated != 0; }, kEventLimit));
    EXPECT_TRUE(boxes.GetBoxes().empty());
    // The push itself was played against nobody yet: the root's "EQ: -" stays.
    evview::ForEachNode(m_tree.m_pRoot, [&](const CEVTreeNode& node) {
        const std::vector<std::string> astrFigures = m_pView->GetFigureTexts(node);
        if (&node != m_pRoot) {
            EXPECT_EQ(std::find(astrFigures.begin(), astrFigures.end(), "EQ: -"), astrFigures.end())
                << m_tree.DescribeNode(node);
        }
    });
}

// Ticking "Don't show this message again" in F7's note keeps it away like the other notes of the window.
TEST_F(CFigureLinesWindowTest, TheF7NoteKeepsItsTick)
{
    BuildLimpedPot(0.5, 1.0);
    const auto pressF7 = [&](int nAnswer) {
        CMessageBoxRecorder recorder;
        recorder.QueueAnswer(nAnswer);
        m_pView->SetFocus();
        EXPECT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == m_pView; }, kEventLimit));
        const int nSteps = m_undo.GetSize();
        PressKey(WXK_F7);
        EXPECT_TRUE(WaitFor([&] { return m_undo.GetSize() > nSteps; }, kEventLimit));
        int nNotes = 0;
        for (const auto& box : recorder.GetBoxes())
            nNotes += box.strText.StartsWith("The Brantel EV will automatically insert") ? 1 : 0;
        return nNotes;
    };
    EXPECT_EQ(pressF7(IDOK), 1);
    EXPECT_EQ(TestWindowContext().Store().GetInt("EV", "EVMessageboxChecked6", 0), 0);
    EXPECT_EQ(pressF7(IDOK | MB_RESULT_CHECKED), 1);
    EXPECT_EQ(TestWindowContext().Store().GetInt("EV", "EVMessageboxChecked6", 0), 1);
    EXPECT_EQ(pressF7(IDOK), 0);
    EXPECT_TRUE(TestWindowContext().Store().WriteInt("EV", "EVMessageboxChecked6", 0));
}

// A decision that has no actions yet (the new tree's root, a node just made, one whose actions were
// deleted) has no equity of its own: it reads the seat's equity in the action that leads to it, as an end
// node does, or "-" without such an action; never "EQ: 0%". It has no EV of its own either: "EV: -".
TEST_F(CFigureLinesWindowTest, DecisionsWithoutActionsReadTheirSeatsEquityOrNotComputed)
{
    RunCalculation();
    const std::vector<std::string> astrRoot = m_pView->GetFigureTexts(*m_pRoot);
    ASSERT_GE(astrRoot.size(), 2u);
    EXPECT_EQ(astrRoot[astrRoot.size() - 2], "EQ: -");
    EXPECT_EQ(astrRoot.back(), "EV: -");

    // The seat's equity in the action leading to the node: the figure its line shows.
    const auto expectSeatEquity = [&](const CEVTreeNode& node) {
        ASSERT_EQ(node.GetActionCount(), 0);
        ASSERT_FALSE(node.m_bFoldEnd || node.m_bShowdown || node.m_bAutoFold);
        const CEVTreeAction& lead = *node.m_pParent->m_pActions[node.GetIndexInParent()];
        const EVSeatResult& seat = lead.m_Input.aSeats[size_t(node.m_nPlayer)];
        EXPECT_GT(seat.dEquity, 0.0);
        const std::vector<std::string> astrFigures = m_pView->GetFigureTexts(node);
        EXPECT_NE(std::find(astrFigures.begin(), astrFigures.end(),
                            "EQ: " + FormatEVFigure(seat.dEquity, seat.dEquityError) + "%"),
                  astrFigures.end());
        EXPECT_EQ(astrFigures.back(), "EV: -");
        for (const std::string& strLine : ShownFigureLines())
            EXPECT_EQ(strLine.find("EQ: 0% |"), std::string::npos) << strLine;
    };
    BuildLimpedPot(0.5, 1.0);
    RunCalculation();
    // The button's turn on the flop after the bet and the call.
    CEVTreeNode* pLast = LastNode();
    ASSERT_NE(pLast, nullptr);
    EXPECT_EQ(pLast->m_nPlayer, 7);
    expectSeatEquity(*pLast);
    ScrollInto(m_pView->GetEVTextRect(*pLast));
    SaveWindowShot(m_pFrame, "ev-decision-without-actions");

    // The small blind's flop bet deleted through its action menu: his flop decision has no action left.
    CEVTreeNode* pFlop = pLast->m_pParent->m_pParent;
    ASSERT_EQ(pFlop->m_nStreet, 1);
    {
        CMessageBoxRecorder recorder;
        recorder.QueueAnswer(IDYES);
        m_pView->OpenActionMenu(*pFlop, 0, wxGetMousePosition());
        ASSERT_NE(m_pView->GetPopupMenu(), nullptr);
        m_pView->GetPopupMenu()->ChooseRow(0);
        ASSERT_TRUE(WaitFor([&] { return pFlop->GetActionCount() == 0; }, kEventLimit));
    }
    RunCalculation();
    expectSeatEquity(*pFlop);

    // A fold the button no longer makes (his call takes every hand again): the small blind's decision below
    // it is never reached and has no figures.
    CEVTreeEditor editor(m_tree, m_undo, m_redo);
    editor.ApplyPreflopRange(*m_pRoot, 0, "AA");
    CEVTreeNode* pUnreached = editor.InsertAction(*m_pRoot, CEVTreeAction::kFold);
    ASSERT_NE(pUnreached, nullptr);
    editor.ApplyPreflopRange(*m_pRoot, 0, "random");
    m_pView->UpdateDiagram();
    RunCalculation();
    EXPECT_EQ(m_pView->GetPercentText(*m_pRoot->m_pActions[1]), " (0%)");
    const std::vector<std::string> astrUnreached = m_pView->GetFigureTexts(*pUnreached);
    ASSERT_GE(astrUnreached.size(), 2u);
    EXPECT_EQ(astrUnreached[astrUnreached.size() - 2], "EQ: -");
    EXPECT_EQ(astrUnreached.back(), "EV: -");
}

// The equity tip of a computed decision at a table of three is its figures, not "Equity = -": the player's
// row holds, in bold, the equity its "EQ:" line shows, and every seat that acted before him on the way
// there has its row. Equities dealt for three seats show their margin in both.
TEST_F(CFigureLinesWindowTest, TheEquityTipOfADecisionShowsItsEquity)
{
    BuildLimpedPot(0.5, 1.0);
    RunCalculation();
    int nDecisions = 0;
    int nMargins = 0;
    std::vector<int> anActed;
    for (CEVTreeNode* pNode = m_tree.m_pRoot; pNode && pNode->GetActionCount() > 0;
         pNode = pNode->m_pActions[0]->m_pChild) {
        SCOPED_TRACE(m_tree.DescribeNode(*pNode));
        ++nDecisions;
        ASSERT_EQ(pNode->m_bEquityCalculated, 1);
        ScrollInto(m_pView->GetEquityTextRect(*pNode));
        const wxString strTip = TipAt(Centre(m_pView->GetEquityTextRect(*pNode)));
        EXPECT_FALSE(strTip.Contains("Equity = -")) << strTip;
        const auto row = [](int nSeat) { return ToWx("<td><b>" + GetSeatName(3, 9 - nSeat) + "</b></td>"); };
        ASSERT_TRUE(strTip.Contains(row(pNode->m_nPlayer))) << strTip;
        const std::vector<std::string> astrFigures = m_pView->GetFigureTexts(*pNode);
        const auto itEquity =
            std::find_if(astrFigures.begin(), astrFigures.end(),
                         [](const std::string& strLine) { return strLine.starts_with("EQ: "); });
        ASSERT_NE(itEquity, astrFigures.end());
        const std::string strShown = itEquity->substr(4);
        EXPECT_NE(strShown, "-");
        nMargins += strShown.find("\u00b1") != std::string::npos ? 1 : 0;
        EXPECT_TRUE(strTip.Mid(size_t(strTip.Find(row(pNode->m_nPlayer))))
                        .Contains(wxString::FromUTF8("<b>&nbsp;" + strShown + "</b>")))
            << strTip << "\n"
            << strShown;
        for (int nSeat : anActed)
            EXPECT_TRUE(strTip.Contains(row(nSeat))) << strTip;
        anActed.push_back(pNode->m_nPlayer);
        SaveWindowShot(m_pView->GetToolTip().GetTipWindow(), "ev-decision-equity-tip");
    }
    EXPECT_EQ(nDecisions, 5);
    EXPECT_GT(nMargins, 0);
}

// A decision without actions of a player who has not acted yet (the small blind after the button's raise,
// the big blind after the small blind's call, the small blind of four after two folds, in a cash game and
// in a tournament) holds cards: it reads his equity against the seats in the hand there, never "EQ: 0%";
// the same after the tree is saved and opened again. Where every seat in the hand holds any hand, that
// equity is the table's even share.
TEST_F(CFigureLinesWindowTest, ADecisionOfAPlayerWhoHasNotActedReadsHisEquity)
{
    struct Case
    {
        const char* pszName;
        bool bCash;
        std::vector<double> adStacks;
        std::vector<int> anKinds; // the actions from the root down to the open decision
        double dEvenShare;        // percent, 0 when a seat in the hand holds fewer than all hands
    };
    const Case aCases[] = {
        {"small blind after the button's raise", true, {100, 100, 100}, {CEVTreeAction::kBetRaise}, 0.0},
        {"big blind after the small blind's call",
         true,
         {100, 100, 100},
         {CEVTreeAction::kBetRaise, CEVTreeAction::kCall},
         0.0},
        {"small blind of four after two folds",
         false,
         {2000, 2000, 2000, 2000},
         {CEVTreeAction::kFold, CEVTreeAction::kFold},
         50.0},
    };
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("ev-waiting-decision");
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        const double adPayouts[kEVSeats] = {50, 30, 20};
        std::copy(std::begin(adPayouts), std::end(adPayouts), m_tree.m_dPayout);
        m_tree.m_bCashGame = c.bCash ? 1 : 0;
        StartNewTree(c.bCash ? 0.5 : 100, c.bCash ? 1.0 : 200, c.adStacks);
        CEVTreeEditor editor(m_tree, m_undo, m_redo);
        CEVTreeNode* pNode = m_pRoot;
        for (int nKind : c.anKinds) {
            ASSERT_NE(pNode, nullptr);
            pNode = editor.InsertAction(*pNode, nKind, nKind == CEVTreeAction::kBetRaise ? 3.0 : 0.0);
        }
        ASSERT_NE(pNode, nullptr);
        m_pView->UpdateDiagram();
        const auto expectEquity = [&](const char* pszWhen) {
            SCOPED_TRACE(pszWhen);
            RunCalculation();
            const CEVTreeNode* pOpen = LastNode();
            ASSERT_NE(pOpen, nullptr);
            ASSERT_EQ(pOpen->GetActionCount(), 0);
            const CEVTreeAction& lead = *pOpen->m_pParent->m_pActions[pOpen->GetIndexInParent()];
            ASSERT_TRUE(lead.m_Input.aSeats[size_t(pOpen->m_nPlayer)].strRange.empty())
                << "the player acted before";
            const EVSeatRecord& seat = pOpen->m_Seats[size_t(pOpen->m_nPlayer)];
            EXPECT_EQ(pOpen->m_bEquityCalculated, 1);
            EXPECT_GT(pOpen->m_dEquity, 0.0);
            EXPECT_LT(pOpen->m_dEquity, 100.0);
            if (c.dEvenShare > 0.0) {
                EXPECT_NEAR(pOpen->m_dEquity, c.dEvenShare, 4.0 * seat.dEquityError + 1e-6);
            }
            const std::vector<std::string> astrFigures = m_pView->GetFigureTexts(*pOpen);
            EXPECT_NE(std::find(astrFigures.begin(), astrFigures.end(),
                                "EQ: " + FormatEVFigure(pOpen->m_dEquity, seat.dEquityError) + "%"),
                      astrFigures.end());
            for (const std::string& strLine : ShownFigureLines())
                EXPECT_EQ(strLine.find("EQ: 0% |"), std::string::npos) << strLine;
        };
        expectEquity("as built");
        const std::string strPath = strFolder + "/waiting.bev";
        m_pFrame->m_fnChooseFile = [&](bool, const std::string&) { return strPath; };
        {
            CMessageBoxRecorder recorder;
            recorder.QueueAnswer(IDYES);
            ASSERT_TRUE(m_pFrame->SaveTree(true));
        }
        ASSERT_TRUE(m_pFrame->OpenTreeFile(strPath));
        m_pRoot = m_tree.m_pRoot;
        expectEquity("saved and opened again");
        SaveWindowShot(m_pFrame, "ev-waiting-decision");
    }
}

// Heads-up, the flop not given: the big blind bets 3 with one pair or better and checks with all hands, the
// small blind calls the bet. F5 pressed ten times through the X server gives the first run's figures each
// time within their margins (every action's share, equity and EV, every decision's EV), as read from the
// diagram's texts and the figures behind them.
TEST_F(CFigureLinesWindowTest, TenF5sGiveTheFirstFiguresOnAConditionedFlopNotGiven)
{
    CEVTreeEditor editor(m_tree, m_undo, m_redo);
    CEVTreeNode* pBB = editor.InsertAction(*m_pRoot, CEVTreeAction::kCall);
    ASSERT_NE(pBB, nullptr);
    CEVTreeNode* pFlop = editor.InsertAction(*pBB, CEVTreeAction::kCheck);
    ASSERT_NE(pFlop, nullptr);
    ASSERT_EQ(pFlop->m_nStreet, 1);
    CEVTreeNode* pFacing = editor.InsertAction(*pFlop, CEVTreeAction::kBetRaise, 3.0);
    ASSERT_NE(pFacing, nullptr);
    // "(One pair) or better" as the predefined list holds it: made hand 8, or better.
    CConditionsEVORList conditions;
    auto pList = std::make_unique<CConditionsEVANDList>();
    const int anOnePairOrBetter[16] = {8, 1};
    pList->AddHandStrengthCondition(100.0, anOnePairOrBetter);
    conditions.Add(std::move(pList));
    editor.ApplyPostflopConditions(*pFlop, 0, conditions);
    // The bet leaves hands untaken: the check beside it takes all of them.
    ASSERT_NE(editor.InsertAction(*pFlop, CEVTreeAction::kCheck), nullptr);
    ASSERT_NE(editor.InsertAction(*pFacing, CEVTreeAction::kCall), nullptr);
    ASSERT_TRUE(pFlop->m_pActions[1]->m_Conditions.IsAllHands());
    m_pView->UpdateDiagram();

    struct Figure
    {
        std::string strName;
        double dValue;
        double dError;
    };
    const auto collect = [&] {
        std::vector<Figure> aFigures;
        evview::ForEachNode(m_tree.m_pRoot, [&](const CEVTreeNode& node) {
            const std::string strNode = m_tree.DescribeNode(node);
            if (node.m_bEVCalculated)
                aFigures.push_back({strNode + " EV", node.m_dEV, node.m_dEVError});
            for (int i = 0; i < node.GetActionCount(); ++i) {
                const CEVTreeAction& action = *node.m_pActions[i];
                const std::string strAction = strNode + " " + node.GetActionLabel(i);
                // The share as the diagram shows it beside the label.
                const std::string strShown = m_pView->GetPercentText(action);
                EXPECT_NE(
                    strShown.find(FormatEVFigure(action.m_Frequency.m_dPercent, action.m_Frequency.m_dError)),
                    std::string::npos)
                    << strAction << ": " << strShown;
                aFigures.push_back(
                    {strAction + " share", action.m_Frequency.m_dPercent, action.m_Frequency.m_dError});
                aFigures.push_back({strAction + " EV", action.m_Input.m_dEV, action.m_Input.m_dEVError});
                const EVSeatRecord& seat =
                    action.m_Input.aSeats[size_t(std::clamp(node.m_nPlayer, 0, kEVSeats - 1))];
                aFigures.push_back({strAction + " equity", seat.dEquity, seat.dEquityError});
            }
        });
        return aFigures;
    };
    CMessageBoxRecorder recorder; // the unknown flop's note
    m_pView->SetFocus();
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == m_pView; }, kEventLimit));
    CEVTreeAction& bet = *pFlop->m_pActions[0];
    std::vector<Figure> aFirst;
    for (int nRun = 0; nRun < 10; ++nRun) {
        SCOPED_TRACE("F5 number " + std::to_string(nRun + 1));
        bet.m_Frequency.m_dPercent = -1.0; // set again by the run the key starts
        PressKey(WXK_F5);
        ASSERT_TRUE(
            WaitFor([&] { return bet.m_Frequency.m_dPercent >= 0.0 && GetOpenModalDialogCount() == 0; },
                    kEventLimit));
        const std::vector<Figure> aRun = collect();
        if (nRun == 0) {
            aFirst = aRun;
            // The share the first run showed (an exhaustive count gives 37.2052 %).
            EXPECT_NEAR(bet.m_Frequency.m_dPercent, 37.2052, 0.05);
            SaveWindowShot(m_pFrame, "ev-f5-first");
            continue;
        }
        ASSERT_EQ(aRun.size(), aFirst.size());
        for (size_t i = 0; i < aRun.size(); ++i) {
            SCOPED_TRACE(aFirst[i].strName);
            EXPECT_NEAR(aRun[i].dValue, aFirst[i].dValue,
                        4.5 * std::hypot(aFirst[i].dError, aRun[i].dError) + 1e-9);
        }
    }
    SaveWindowShot(m_pFrame, "ev-f5-tenth");
}
