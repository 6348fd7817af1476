// The two all-in spots that reopen the betting, built with the pointer: heads-up the big blind's all-in
// over the small blind's limp, three-handed the small blind's all-in over the button's raise. The seat
// that has to answer gets its decision, whose node menu offers fold and call; saved and opened again the
// tree is the same.
#include "ev/EVRangeEditors.h"
#include "ev/RaiseDialog.h"
#include "common/ui/MessageBox.h"
#include "ev/model/ConditionsEVANDList.h"
#include "tests/gui/ev/TreeEditingFixture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WindowShot.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

class CReopenedBettingWindowTest : public CTreeEditingTest
{
  protected:
    CReopenedBettingWindowTest()
    {
        // Without the calculation the saved text holds no Monte Carlo figures.
        TestWindowContext().Settings().m_nEVAutomaticHU = 0;
        TestWindowContext().Settings().m_nEVAutomaticMW = 0;
    }
    ~CReopenedBettingWindowTest() override
    {
        TestWindowContext().Settings().m_nEVAutomaticHU = 1;
        TestWindowContext().Settings().m_nEVAutomaticMW = 1;
    }

    // The node's menu opens under the pointer and offers to answer the bet: fold or call; nobody else has
    // chips to answer a raise.
    void ExpectDecision(const CEVTreeNode& node, int nPlayer, double dToCall)
    {
        EXPECT_EQ(node.m_nPlayer, nPlayer);
        EXPECT_EQ(node.m_nStreet, 0);
        EXPECT_EQ(node.m_dToCall, dToCall);
        EXPECT_FALSE(node.m_bShowdown);
        EXPECT_FALSE(node.m_bFoldEnd);
        EXPECT_FALSE(node.m_bAutoFold);
        CEVPopupMenu* pMenu = OpenNodeMenu(const_cast<CEVTreeNode&>(node));
        ASSERT_NE(pMenu, nullptr);
        const auto& aEntries = pMenu->GetEntries();
        ASSERT_GE(aEntries.size(), 3u);
        std::vector<std::pair<wxString, bool>> aFirst;
        for (size_t i = 0; i < 3; ++i)
            aFirst.emplace_back(aEntries[i].strLabel, aEntries[i].bEnabled);
        EXPECT_EQ(aFirst, (std::vector<std::pair<wxString, bool>>{
                              {"&fold", true}, {"&call", true}, {"&raise ...", false}}));
        m_pView->CloseMenu();
    }

    // Bets or raises at the node through the raise dialog's option (the minimum, the pot or all in); the
    // menu's row has no mnemonic when there is nothing to call.
    CEVTreeNode* RaiseWith(CEVTreeNode& node, int nOption)
    {
        AnswerModalAsUser([&](wxDialog& dialog) {
            ClickWindow(dialog.FindWindow(nOption));
            ClickWindow(dialog.FindWindow(IDOK));
        });
        return Choose(node, node.IsFirstBet()       ? "bet ..."
                            : node.m_dToCall == 0.0 ? "raise ..."
                                                    : "&raise ...");
    }

    // Clicks the first range or condition line of the action, which opens the editor installed for it;
    // waits until the edit is in (fnDone).
    void ClickLine(CEVTreeNode& node, int nAction, const std::function<bool()>& fnDone)
    {
        const wxRect rcLine = m_pView->GetRangeLineRect(node, nAction, 0);
        ASSERT_FALSE(rcLine.IsEmpty());
        PointAt(wxPoint(rcLine.x + 10, rcLine.y + rcLine.height / 2));
        wxUIActionSimulator simulator;
        simulator.MouseClick();
        ASSERT_TRUE(WaitFor(fnDone, kEventLimit));
    }

    // The tree's actions, node by node in pre-order: label and first line (no figures).
    static std::string Shape(const CEVTreeNode* pNode)
    {
        std::string strShape;
        for (int i = 0; pNode && i < pNode->GetActionCount(); ++i)
            strShape += pNode->GetActionLabel(i) + " " + pNode->m_pActions[i]->RangeText() + "\n" +
                        Shape(pNode->m_pActions[i]->m_pChild);
        return strShape;
    }

    // Saves the tree under the name and opens the file again: the same text.
    void ExpectSameAfterSaveAndOpen(const char* pszName)
    {
        const std::string strPath = CTestEnvironment::MakeScratchFolder("evreopened") + "/" + pszName;
        m_pFrame->m_fnChooseFile = [&](bool, const std::string&) { return strPath; };
        const std::string strText = m_tree.GetTreeText();
        ASSERT_TRUE(m_pFrame->SaveTree(true));
        ASSERT_TRUE(m_pFrame->OpenTreeFile(strPath));
        EXPECT_EQ(m_tree.GetTreeText(), strText);
    }
};

} // namespace

TEST_F(CReopenedBettingWindowTest, TheLimperAnswersTheBigBlindsAllIn)
{
    // Small blind 7000, big blind 3000, blinds 100 / 200.
    StartNewTree(100, 200, {7000, 3000});
    ASSERT_EQ(m_pRoot->m_nPlayer, 8);
    CEVTreeNode* pBB = Choose(*m_pRoot, "&call");
    ASSERT_NE(pBB, nullptr);
    CEVTreeNode* pSB = RaiseWith(*pBB, IDC_RAISE_ALL_IN);
    ASSERT_NE(pSB, nullptr);
    EXPECT_EQ(pBB->m_pActions[0]->m_dAmount, 3000.0);
    // Not the showdown of the limped pot: the small blind decides, 2800 to call, pot 200 + 3000.
    ExpectDecision(*pSB, 8, 2800);
    EXPECT_EQ(pSB->m_dPot, 3200.0);
    CEVTreeNode* pShowdown = Choose(*pSB, "&call");
    ASSERT_NE(pShowdown, nullptr);
    EXPECT_TRUE(pShowdown->m_bShowdown);
    EXPECT_EQ(pShowdown->m_dPot, 6000.0);
    SaveWindowShot(m_pFrame, "ev-reopened-heads-up");
    ExpectSameAfterSaveAndOpen("limp-all-in.bev");
    const CEVTreeNode* pRead = m_tree.m_pRoot->m_pActions[0]->m_pChild->m_pActions[0]->m_pChild;
    ASSERT_NE(pRead, nullptr);
    m_pRoot = m_tree.m_pRoot;
    ExpectDecision(*pRead, 8, 2800);
}

TEST_F(CReopenedBettingWindowTest, TheRaiserAnswersTheShortStacksAllInWhateverTheBigBlindDoes)
{
    // Button 5000, small blind 3000, big blind 2000, blinds 100 / 200.
    StartNewTree(100, 200, {5000, 3000, 2000});
    const auto installed = SetEVPreflopRangeEditor([](EVPreflopRangeRequest& request) {
        request.strRange = "AA,KK";
        return true;
    });
    ASSERT_EQ(m_pRoot->m_nPlayer, 7);
    // The pot raise at the root is 3 big blinds: 600.
    CEVTreeNode* pSB = RaiseWith(*m_pRoot, IDC_RAISE_POT);
    ASSERT_NE(pSB, nullptr);
    EXPECT_EQ(m_pRoot->m_pActions[0]->m_dAmount, 600.0);
    CEVTreeNode* pBB = RaiseWith(*pSB, IDC_RAISE_ALL_IN);
    ASSERT_NE(pBB, nullptr);
    EXPECT_EQ(pSB->m_pActions[0]->m_dAmount, 3000.0);
    CEVTreeNode* pAfterCall = Choose(*pBB, "&call");
    ASSERT_NE(pAfterCall, nullptr);
    // The big blind calls with the hands typed into the editor a click on his range line opens; the
    // rest he folds.
    const wxRect rcLine = m_pView->GetRangeLineRect(*pBB, 0);
    ASSERT_FALSE(rcLine.IsEmpty());
    PointAt(wxPoint(rcLine.x + 10, rcLine.y + rcLine.height / 2));
    wxUIActionSimulator simulator;
    simulator.MouseClick();
    ASSERT_TRUE(WaitFor([&] { return pBB->m_pActions[0]->RangeText() == "AA,KK"; }, kEventLimit));
    CEVTreeNode* pAfterFold = Choose(*pBB, "&fold");
    ASSERT_NE(pAfterFold, nullptr);
    SetEVPreflopRangeEditor(installed);
    // Either way the button, 600 in and 4400 behind, answers the 3000: pot 600 + 3000 + 2000 after the
    // call, 600 + 3000 + 200 after the fold.
    ExpectDecision(*pAfterCall, 7, 2400);
    EXPECT_EQ(pAfterCall->m_dPot, 5600.0);
    ExpectDecision(*pAfterFold, 7, 2400);
    EXPECT_EQ(pAfterFold->m_dPot, 3800.0);
    // His call after the fold goes to the showdown with the small blind.
    CEVTreeNode* pShowdown = Choose(*pAfterFold, "&call");
    ASSERT_NE(pShowdown, nullptr);
    EXPECT_TRUE(pShowdown->m_bShowdown);
    SaveWindowShot(m_pFrame, "ev-reopened-three-handed");
    ExpectSameAfterSaveAndOpen("raise-all-in.bev");
    m_pRoot = m_tree.m_pRoot;
    const CEVTreeNode* pBBRead = m_pRoot->m_pActions[0]->m_pChild->m_pActions[0]->m_pChild;
    ASSERT_NE(pBBRead, nullptr);
    ASSERT_EQ(pBBRead->GetActionCount(), 2);
    ExpectDecision(*pBBRead->m_pActions[0]->m_pChild, 7, 2400);
    ExpectDecision(*pBBRead->m_pActions[1]->m_pChild, 7, 2400);
}

// F7 after the big blind's call of the small blind's all-in: the big blind's other hands fold, and the
// button, who raised to 600, still owes 2400 and decides (pot 600 + 3000 + 200).
TEST_F(CReopenedBettingWindowTest, F7AsksTheRaiserWhoStillOwesAnAnswer)
{
    StartNewTree(100, 200, {5000, 3000, 2000});
    CEVTreeNode* pSB = RaiseWith(*m_pRoot, IDC_RAISE_POT);
    ASSERT_NE(pSB, nullptr);
    CEVTreeNode* pBB = RaiseWith(*pSB, IDC_RAISE_ALL_IN);
    ASSERT_NE(pBB, nullptr);
    const auto installed = SetEVPreflopRangeEditor([](EVPreflopRangeRequest& request) {
        request.strRange = "TT+,AKs,AKo";
        return true;
    });
    ASSERT_NE(Choose(*pBB, "&call"), nullptr);
    const wxRect rcLine = m_pView->GetRangeLineRect(*pBB, 0);
    ASSERT_FALSE(rcLine.IsEmpty());
    PointAt(wxPoint(rcLine.x + 10, rcLine.y + rcLine.height / 2));
    wxUIActionSimulator simulator;
    simulator.MouseClick();
    ASSERT_TRUE(WaitFor([&] { return pBB->m_pActions[0]->RangeText() == "TT+,AKs,AKo"; }, kEventLimit));
    SetEVPreflopRangeEditor(installed);
    SaveWindowShot(m_pFrame, "ev-f7-before");
    {
        CMessageBoxRecorder recorder;
        m_pView->SetFocus();
        ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == m_pView; }, kEventLimit));
        PressKey(WXK_F7);
        ASSERT_TRUE(WaitFor([&] { return pBB->GetActionCount() == 2; }, kEventLimit));
    }
    const CEVTreeNode& fold = *pBB->m_pActions[1]->m_pChild;
    ExpectDecision(fold, 7, 2400);
    EXPECT_EQ(fold.m_dPot, 3800.0);
    EXPECT_EQ(fold.m_dStack, 4400.0);
    PointAt(wxPoint(2, 60));
    SaveWindowShot(m_pFrame, "ev-f7-after");
    // Saved and opened again, the button still decides there.
    ExpectSameAfterSaveAndOpen("f7-raise-all-in.bev");
    m_pRoot = m_tree.m_pRoot;
    const CEVTreeNode* pBBRead = m_pRoot->m_pActions[0]->m_pChild->m_pActions[0]->m_pChild;
    ASSERT_NE(pBBRead, nullptr);
    ASSERT_EQ(pBBRead->GetActionCount(), 2);
    ExpectDecision(*pBBRead->m_pActions[1]->m_pChild, 7, 2400);
}

// F7 once more inserts nothing where its fold now leads to the decision of a seat that owes an answer and
// that seat has answered: the button's raise, the small blind's all-in and the big blind's call built with
// the pointer; the four-handed push (CO all in, button folds, small blind calls) built with the keys.
TEST_F(CReopenedBettingWindowTest, F7AgainInsertsNothingWhereItsFoldNowLeadsToAnAnswer)
{
    struct Spot
    {
        const char* pszName;
        std::vector<double> adStacks;        // blinds 100 / 200
        std::function<CEVTreeNode*()> build; // the node F7 gives its fold
    };
    const auto installed = SetEVPreflopRangeEditor([](EVPreflopRangeRequest& request) {
        request.strRange = "TT+,AKs,AKo";
        return true;
    });
    const auto keys = [&](std::initializer_list<int> anKeys) {
        for (int nKey : anKeys)
            PressKey(nKey);
    };
    const Spot aSpots[] = {
        {"raise, all in, call: the pointer",
         {5000, 3000, 2000},
         [&]() -> CEVTreeNode* {
             CEVTreeNode* pSB = RaiseWith(*m_pRoot, IDC_RAISE_POT);
             CEVTreeNode* pBB = pSB ? RaiseWith(*pSB, IDC_RAISE_ALL_IN) : nullptr;
             if (!pBB || !Choose(*pBB, "&call"))
                 return nullptr;
             ClickLine(*pBB, 0, [&] { return pBB->m_pActions[0]->RangeText() == "TT+,AKs,AKo"; });
             return pBB;
         }},
        {"four-handed push: the keys",
         {2000, 5000, 5000, 5000},
         [&]() -> CEVTreeNode* {
             m_pView->SetFocus();
             if (!WaitFor([&] { return wxWindow::FindFocus() == m_pView; }, kEventLimit))
                 return nullptr;
             // CO all in: Enter opens the node's menu, "r" the raise dialog.
             AnswerModalAsUser([&](wxDialog& dialog) {
                 ClickWindow(dialog.FindWindow(IDC_RAISE_ALL_IN));
                 ClickWindow(dialog.FindWindow(IDOK));
             });
             keys({WXK_RETURN, 'r'});
             if (!WaitFor([&] { return m_pRoot->GetActionCount() == 1; }, kEventLimit))
                 return nullptr;
             // To the button: he folds; to the small blind: he calls, his range typed for the call.
             CEVTreeNode* pBU = m_pRoot->m_pActions[0]->m_pChild;
             keys({WXK_RIGHT, WXK_RETURN, 'f'});
             if (!WaitFor([&] { return pBU->GetActionCount() == 1; }, kEventLimit))
                 return nullptr;
             CEVTreeNode* pSB = pBU->m_pActions[0]->m_pChild;
             keys({WXK_RIGHT, WXK_RETURN, 'c'});
             if (!WaitFor([&] { return pSB->GetActionCount() == 1; }, kEventLimit))
                 return nullptr;
             keys({WXK_RIGHT, WXK_SPACE});
             if (!WaitFor([&] { return pSB->m_pActions[0]->RangeText() == "TT+,AKs,AKo"; }, kEventLimit))
                 return nullptr;
             return pSB;
         }},
    };
    for (const Spot& spot : aSpots) {
        SCOPED_TRACE(spot.pszName);
        m_pView->m_bModified = false; // no question to save the last spot's tree
        StartNewTree(100, 200, spot.adStacks);
        CEVTreeNode* pFolding = spot.build();
        ASSERT_NE(pFolding, nullptr);
        ASSERT_EQ(pFolding->GetActionCount(), 1);
        PressF7();
        ASSERT_EQ(pFolding->GetActionCount(), 2);
        CEVTreeNode& answer = *pFolding->m_pActions[1]->m_pChild;
        // The seat that owes an answer decides after the fold, and answers: he calls.
        ASSERT_FALSE(answer.m_bAutoFold);
        ASSERT_NE(Choose(answer, "&call"), nullptr);
        std::string strText;
        for (int nRun = 0; nRun < 2; ++nRun) {
            SCOPED_TRACE(nRun);
            PressF7();
            EXPECT_EQ(pFolding->GetActionCount(), 2);
            EXPECT_EQ(&answer, pFolding->m_pActions[1]->m_pChild);
            if (nRun > 0) {
                EXPECT_EQ(m_tree.GetTreeText(), strText);
            }
            strText = m_tree.GetTreeText();
        }
        PointAt(wxPoint(2, 60));
        SaveWindowShot(m_pFrame, spot.adStacks.size() == 3 ? "ev-f7-again-three-handed" : "ev-f7-again-push");
        // Saved and opened again, F7 still inserts nothing.
        ExpectSameAfterSaveAndOpen("f7-again.bev");
        PressF7();
        EXPECT_EQ(m_tree.GetTreeText(), strText);
    }
    SetEVPreflopRangeEditor(installed);
}

// After the flop F7's fold takes the hands the conditioned action leaves. Heads-up at 0.5 / 1, 100 each:
// the small blind limps with a few hands, the big blind checks behind with a few; on the flop an action
// is given "(Two pair) or better" through its condition line, F7 is pressed and the calculation runs. The
// fold is taken as often as the player's other hands come (never "0%"), on an unknown flop and on Kd 7h 2c
// (where the sets and two pairs of KK, 77, 22, K7s call and AA, QQ, AK, AQs fold).
TEST_F(CReopenedBettingWindowTest, F7FoldsTheHandsAConditionedFlopActionLeaves)
{
    enum Line
    {
        kRaise,      // BB bets the pot, SB raises all in with the condition
        kCall,       // BB bets, SB raises all in, BB calls with the condition
        kCheckRaise, // BB checks, SB bets, BB raises, SB calls with the condition
    };
    struct Case
    {
        const char* pszName;
        const char* pszFlop; // "" for none
        Line line;
    };
    const Case aCases[] = {
        {"raise, unknown flop", "", kRaise},
        {"call, unknown flop", "", kCall},
        {"check-raise called, unknown flop", "", kCheckRaise},
        {"raise, Kd7h2c", "Kd7h2c", kRaise},
        {"call, Kd7h2c", "Kd7h2c", kCall},
        {"check-raise called, Kd7h2c", "Kd7h2c", kCheckRaise},
    };
    const auto installedPreflop = SetEVPreflopRangeEditor([](EVPreflopRangeRequest& request) {
        request.strRange = "AA,KK,QQ,77,22,AK,AQs,K7s";
        return true;
    });
    const auto installedPostflop = SetEVPostflopRangeEditor([](EVPostflopRangeRequest& request) {
        auto pList = std::make_unique<CConditionsEVANDList>();
        const int anTwoPairOrBetter[16] = {7, 1};
        pList->AddHandStrengthCondition(100.0, anTwoPairOrBetter);
        request.conditions.RemoveAll();
        request.conditions.Add(std::move(pList));
        return true;
    });
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        m_pView->m_bModified = false; // no question to save the last case's tree
        StartNewTree(0.5, 1.0, {100.0, 100.0});
        m_pView->SetZoom(70); // the check-raise line's last node within the window
        for (auto& anCard : m_tree.m_nBoard)
            anCard[0] = anCard[1] = -1;
        const std::string strFlop = c.pszFlop;
        for (size_t i = 0; i + 1 < strFlop.size(); i += 2) {
            m_tree.m_nBoard[i / 2][0] = int(std::string("AKQJT98765432").find(strFlop[i]));
            m_tree.m_nBoard[i / 2][1] = int(std::string("dhsc").find(strFlop[i + 1]));
        }
        CEVTreeNode* pBB = Choose(*m_pRoot, "&call");
        ASSERT_NE(pBB, nullptr);
        ClickLine(*m_pRoot, 0,
                  [&] { return m_pRoot->m_pActions[0]->RangeText() == "AA,KK,QQ,77,22,AK,AQs,K7s"; });
        CEVTreeNode* pFlop = Choose(*pBB, "check");
        ASSERT_NE(pFlop, nullptr);
        ClickLine(*pBB, 0, [&] { return pBB->m_pActions[0]->RangeText() == "AA,KK,QQ,77,22,AK,AQs,K7s"; });
        ASSERT_EQ(pFlop->m_nStreet, 1);
        ASSERT_EQ(pFlop->m_nPlayer, 9);
        CEVTreeNode* pConditioned = nullptr;
        if (c.line == kCheckRaise) {
            CEVTreeNode* pSB = Choose(*pFlop, "check");
            CEVTreeNode* pBBAgain = pSB ? RaiseWith(*pSB, IDC_RAISE_POT) : nullptr;
            pConditioned = pBBAgain ? RaiseWith(*pBBAgain, IDC_RAISE_MIN) : nullptr;
        } else {
            CEVTreeNode* pSB = RaiseWith(*pFlop, IDC_RAISE_POT);
            if (c.line == kRaise)
                pConditioned = pSB;
            else if (pSB && RaiseWith(*pSB, IDC_RAISE_ALL_IN))
                pConditioned = pSB->m_pActions[0]->m_pChild;
        }
        ASSERT_NE(pConditioned, nullptr);
        ASSERT_NE(c.line == kRaise ? RaiseWith(*pConditioned, IDC_RAISE_ALL_IN)
                                   : Choose(*pConditioned, "&call"),
                  nullptr);
        CEVTreeAction& conditioned = *pConditioned->m_pActions[0];
        ClickLine(*pConditioned, 0, [&] { return !conditioned.m_Conditions.IsAllHands(); });
        // The tree is computed once, after F7.
        TestWindowContext().Settings().m_nEVAutomaticHU = 1;
        TestWindowContext().Settings().m_nEVAutomaticMW = 1;
        PressF7();
        TestWindowContext().Settings().m_nEVAutomaticHU = 0;
        TestWindowContext().Settings().m_nEVAutomaticMW = 0;
        ASSERT_EQ(pConditioned->GetActionCount(), 2);
        const CEVTreeAction& fold = *pConditioned->m_pActions[1];
        EXPECT_EQ(fold.m_nKind, CEVTreeAction::kFold);
        EXPECT_EQ(fold.RangeText(), CEVTreeData::kAllRemainingHands);
        ASSERT_TRUE(WaitFor([&] { return fold.m_Frequency.m_bValid != 0; }, 60000));
        // What the diagram shows beside the two arrows.
        const std::string strFold = m_pView->GetPercentText(fold);
        const std::string strConditioned = m_pView->GetPercentText(conditioned);
        EXPECT_NE(strFold, " (0%)");
        EXPECT_GT(fold.m_Frequency.m_dPercent, 1.0) << strFold;
        EXPECT_NEAR(fold.m_Frequency.m_dPercent + conditioned.m_Frequency.m_dPercent, 100.0, 1e-9)
            << strConditioned;
        if (!strFlop.empty()) {
            // 3 + 3 + 3 sets and 2 x 3 two pairs of K7s call (those the player still holds), the rest folds.
            EXPECT_GT(fold.m_Frequency.m_dPercent, 30.0);
            EXPECT_GT(conditioned.m_Frequency.m_dPercent, 5.0);
        }
        PointAt(wxPoint(2, 60));
        const std::string strShot = std::string("ev-f7-conditioned-") +
                                    (strFlop.empty() ? "unknown-" : "known-") + std::to_string(int(c.line));
        SaveWindowShot(m_pFrame, strShot.c_str());
        // F7 again inserts nothing (it only clears the figures, the calculation being off); saved and opened
        // again the fold still takes the remaining hands.
        const std::string strShape = Shape(m_tree.m_pRoot);
        PressF7();
        EXPECT_EQ(pConditioned->GetActionCount(), 2);
        EXPECT_EQ(Shape(m_tree.m_pRoot), strShape);
        ExpectSameAfterSaveAndOpen("f7-conditioned.bev");
    }
    SetEVPreflopRangeEditor(installedPreflop);
    SetEVPostflopRangeEditor(installedPostflop);
}
