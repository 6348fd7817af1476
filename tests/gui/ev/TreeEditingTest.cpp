#include "common/Formatting.h"
#include "common/IniProfile.h"
#include "common/ui/MessageBox.h"
#include "controls/OwnerdrawedListCtrl.h"
#include "ev/ChildFormViewEV.h"
#include "ev/EVPopupMenu.h"
#include "ev/MainFrameEV.h"
#include "ev/RaiseDialog.h"
#include "ev/model/EVTreeData.h"
#include "ev/model/EVTreeBetting.h"
#include "ev/model/UndoStackEV.h"
#include "platform/base/FileIO.h"
#include "platform/ui/DialogIds.h"
#include "sharedobjects/model/HandHistoryParser.h"
#include "sharedobjects/model/SharedObjects.h"
#include "tests/gui/ev/EVFrameTestSupport.h"
#include "tests/gui/ev/TreeEditingFixture.h"
#include "tests/sharedobjects/model/HandHistoryFixtures.h"
#include "tests/support/GuiTestGuards.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UserInput.h"
#include "tests/support/WindowShot.h"
#include "tests/support/WindowTestContext.h"

#include <gtest/gtest.h>

#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<wxString> Labels(const CEVPopupMenu& menu)
{
    std::vector<wxString> aLabels;
    for (const auto& entry : menu.GetEntries())
        aLabels.push_back(entry.strLabel + (entry.bEnabled ? "" : " (disabled)"));
    return aLabels;
}

} // namespace

TEST_F(CTreeEditingTest, RestingOnTheMenuStripOpensTheNodeMenuAndACallGrowsTheTree)
{
    ASSERT_NE(m_pRoot, nullptr);
    CEVPopupMenu* pMenu = OpenNodeMenu(*m_pRoot);
    ASSERT_NE(pMenu, nullptr);
    EXPECT_EQ(m_pView->GetMenuId(), ID_EV_NODE_MENU);
    // The small blind faces 0.5: the resource's texts.
    // Checkdown only with nothing to call.
    EXPECT_EQ(Labels(*pMenu), (std::vector<wxString>{"&fold", "&call", "&raise ...", "check&down (disabled)",
                                                     "&Note ...", "&Take this point to main window"}));
    SaveWindowShot(m_pFrame, "ev-node-menu");
    // Leaving the strip elsewhere closes it.
    PointAt(wxPoint(10, 10));
    EXPECT_EQ(m_pView->GetPopupMenu(), nullptr);

    const int nWidth = m_pView->m_nDiagramWidth;
    pMenu = OpenNodeMenu(*m_pRoot);
    ASSERT_NE(pMenu, nullptr);
    ClickRow(pMenu, "&call");
    ASSERT_EQ(m_pRoot->GetActionCount(), 1);
    CEVTreeNode* pBB = m_pRoot->m_pActions[0]->m_pChild;
    EXPECT_EQ(pBB->m_nPlayer, 9);
    EXPECT_EQ(m_undo.GetSize(), 1);
    EXPECT_GT(m_pView->m_nDiagramWidth, nWidth); // the diagram grew
    EXPECT_TRUE(m_pView->m_bModified);

    // The big blind has nothing to call: "check" and "raise ..." without mnemonics.
    pMenu = OpenNodeMenu(*pBB);
    ASSERT_NE(pMenu, nullptr);
    EXPECT_EQ(pMenu->GetEntries()[1].strLabel, "check");
    EXPECT_EQ(pMenu->GetEntries()[2].strLabel, "raise ...");
    m_pView->CloseMenu();

    // Undo and redo restore whole trees.
    m_pFrame->Undo();
    EXPECT_EQ(m_tree.m_pRoot->GetActionCount(), 0);
    m_pFrame->Redo();
    EXPECT_EQ(m_tree.m_pRoot->GetActionCount(), 1);
}

TEST_F(CTreeEditingTest, ARefusedInsertAndTheDeleteQuestionGoThroughTheMessageBoxes)
{
    CMessageBoxRecorder recorder;
    m_pView->OpenNodeMenu(*m_pRoot);
    m_pView->GetPopupMenu()->ChooseRow(1); // call: takes all hands
    HandlePendingEvents();
    ASSERT_EQ(m_pRoot->GetActionCount(), 1);
    // Nothing left for a second action: the notice, whose tick sets its flag.
    recorder.QueueAnswer(IDOK | MB_RESULT_CHECKED);
    m_pView->OpenNodeMenu(*m_pRoot);
    m_pView->GetPopupMenu()->ChooseRow(0);
    HandlePendingEvents();
    ASSERT_EQ(recorder.GetBoxes().size(), 1u);
    EXPECT_EQ(recorder.GetLastText(), "All hands are filtered out by this action.\nNo further action "
                                      "available, hence no further node inserted.");
    EXPECT_EQ(TestWindowContext().Store().GetInt("EV", "EVMessageboxChecked2", 0), 1);
    EXPECT_EQ(m_pRoot->GetActionCount(), 1);
    EXPECT_EQ(m_undo.GetSize(), 1);

    // Delete through the action menu: No keeps it, Yes with the tick deletes and sets the flag.
    recorder.Clear();
    recorder.QueueAnswer(IDNO);
    recorder.QueueAnswer(IDYES | MB_RESULT_CHECKED);
    for (int nAttempt = 0; nAttempt < 2; ++nAttempt) {
        m_pView->OpenActionMenu(*m_pRoot, 0, wxGetMousePosition());
        EXPECT_EQ(
            Labels(*m_pView->GetPopupMenu()),
            (std::vector<wxString>{"&Delete", "Move &up (disabled)", "Move &down (disabled)", "&Note ..."}));
        m_pView->GetPopupMenu()->ChooseRow(0);
        HandlePendingEvents();
    }
    ASSERT_EQ(recorder.GetBoxes().size(), 2u);
    EXPECT_EQ(recorder.GetBoxes()[0].strText, "Do you really want to delete the action 'Call 0.5'?");
    EXPECT_EQ(m_pRoot->GetActionCount(), 0);
    EXPECT_EQ(TestWindowContext().Store().GetInt("EV", "EVMessageboxChecked1", 0), 1);
    EXPECT_TRUE(TestWindowContext().Store().WriteInt("EV", "EVMessageboxChecked1", 0));
}

TEST_F(CTreeEditingTest, TheRaiseDialogOffersTheModelsSizesAndRemembersTheLastChoice)
{
    const double dPot = CEVTreeBetting(m_tree).GetPotRaise(m_pRoot);
    int nOpened = 0;
    AnswerModalAsUser([&](wxDialog& dialog) {
        ++nOpened;
        EXPECT_EQ(dialog.GetLabel(), "raise ...");
        auto* pPot = dynamic_cast<wxRadioButton*>(dialog.FindWindow(IDC_RAISE_POT));
        EXPECT_EQ(pPot->GetLabel(), wxString::Format("Pot (%s)", wxString(FormatDoubleOrExponent(dPot, 2))));
        EXPECT_EQ(dialog.FindWindow(IDC_RAISE_ALL_IN)->GetLabel(), "All in (100)"); // 0.5 in + 99.5 behind
        SaveWindowShot(&dialog, "ev-raise-dialog");
        ClickWindow(pPot);
        ClickWindow(dialog.FindWindow(IDOK));
    });
    m_pView->OpenNodeMenu(*m_pRoot);
    m_pView->GetPopupMenu()->ChooseRow(2);
    HandlePendingEvents();
    ASSERT_EQ(nOpened, 1);
    ASSERT_EQ(m_pRoot->GetActionCount(), 1);
    EXPECT_EQ(m_pRoot->m_pActions[0]->m_dAmount, dPot);
    EXPECT_EQ(m_pRoot->m_nLastRaiseChoice, 1);
    // The next raise dialog of this node starts with the pot chosen.
    m_pRoot->m_pActions[0]->RangeText() = "AA";
    AnswerModalAsUser([&](wxDialog& dialog) {
        ++nOpened;
        EXPECT_TRUE(dynamic_cast<wxRadioButton*>(dialog.FindWindow(IDC_RAISE_POT))->GetValue());
        ClickWindow(dialog.FindWindow(IDCANCEL));
    });
    m_pView->OpenNodeMenu(*m_pRoot);
    m_pView->GetPopupMenu()->ChooseRow(2);
    HandlePendingEvents();
    EXPECT_EQ(nOpened, 2);
    EXPECT_EQ(m_pRoot->GetActionCount(), 1); // Cancel inserts nothing
}

TEST_F(CTreeEditingTest, F7AddsFoldNodesAndRecalculates)
{
    m_pView->OpenNodeMenu(*m_pRoot);
    m_pView->GetPopupMenu()->ChooseRow(2 - 1); // call
    HandlePendingEvents();
    m_pRoot->m_pActions[0]->RangeText() = "AA,KK";
    const int nUndo = m_undo.GetSize();
    CMessageBoxRecorder recorder;
    m_pView->SetFocus();
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == m_pView; }, kEventLimit));
    PressKey(WXK_F7);
    ASSERT_EQ(recorder.GetBoxes().size(), 1u);
    EXPECT_TRUE(recorder.GetLastText().StartsWith("The Brantel EV will automatically insert fold-nodes"));
    ASSERT_EQ(m_tree.m_pRoot->GetActionCount(), 2);
    EXPECT_EQ(m_tree.m_pRoot->m_pActions[1]->m_nKind, CEVTreeAction::kFold);
    EXPECT_EQ(m_undo.GetSize(), nUndo + 1);
    EXPECT_TRUE(m_tree.m_pRoot->m_bEVCalculated);
}

TEST(CRaiseDialogTest, SizesAreCutToTheAllInAndTheSliderGivesWholeUnits)
{
    CRaiseDialog dialog(nullptr);
    dialog.m_dMin = 2.0;
    dialog.m_dPot = 35.0; // above the all-in: shown and taken as 20
    dialog.m_dAllIn = 20.0;
    dialog.m_dHalfPot = 6.0;
    dialog.m_dTwoThirdsPot = 8.0;
    dialog.m_dThreeQuartersPot = 9.0;
    dialog.m_nChoice = -1;
    dialog.m_dAmount = 2.0;
    dialog.TransferDataToWindow();
    auto option = [&](int nId) { return dynamic_cast<wxRadioButton*>(dialog.FindWindow(nId)); };
    EXPECT_EQ(option(IDC_RAISE_POT)->GetLabel(), "Pot (20)");
    for (int nId : {IDC_RAISE_MIN, IDC_RAISE_POT, IDC_RAISE_ALL_IN})
        EXPECT_FALSE(option(nId)->GetValue()); // no option for -1
    option(IDC_RAISE_POT)->SetValue(true);
    wxCommandEvent click(wxEVT_RADIOBUTTON, IDC_RAISE_POT);
    option(IDC_RAISE_POT)->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(dialog.m_dAmount, 20.0);
    EXPECT_EQ(dialog.m_nChoice, 1);
    // Slider 1201 hundredths: 13 units, the options cleared.
    auto* pSlider = dynamic_cast<wxSlider*>(dialog.FindWindow(IDC_RAISE_SLIDER));
    pSlider->SetValue(1201);
    wxCommandEvent slide(wxEVT_SLIDER, IDC_RAISE_SLIDER);
    pSlider->GetEventHandler()->ProcessEvent(slide);
    EXPECT_EQ(dialog.m_dAmount, 13.0);
    EXPECT_EQ(dialog.m_nChoice, -1);
    EXPECT_FALSE(option(IDC_RAISE_POT)->GetValue());
    // Typed 7.5: the amount, the slider at 750, the options as they were.
    auto* pEdit = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(IDC_RAISE_AMOUNT));
    pEdit->SetValue("7.5");
    EXPECT_EQ(dialog.m_dAmount, 7.5);
    EXPECT_EQ(pSlider->GetValue(), 750);
    // The first bet of a street.
    dialog.m_bBet = 1;
    dialog.TransferDataToWindow();
    EXPECT_EQ(dialog.GetTitle(), "bet ...");
    EXPECT_EQ(option(IDC_RAISE_MIN)->GetLabel(), "Minbet (2)");
    dialog.Destroy();
}

TEST_F(CTreeEditingTest, AHandFromTheHistoryBuildsItsLineOfPlay)
{
    CHandHistoryParser hand;
    hand.Parse(kStarsCashHand);
    ASSERT_TRUE(hand.IsParsed());
    m_undo.PushSnapshot(m_tree);
    m_pView->TakeHandFromHistory(hand);
    // Four players: CO (seat 6), BU (hero, 7), SB (8), BB (9); blinds 0.01 / 0.02, no dead money.
    EXPECT_EQ(m_tree.m_nTableSize, 2);
    EXPECT_EQ(m_tree.m_dSB, 0.01);
    EXPECT_EQ(m_tree.m_dBB, 0.02);
    EXPECT_EQ(m_tree.m_dPot, 0.0);
    EXPECT_EQ(m_tree.m_bCashGame, 1);
    EXPECT_EQ(m_tree.m_dStack[7], 2.0);
    EXPECT_EQ(m_tree.m_dStack[9], 3.1);
    EXPECT_EQ(m_tree.GetBoardText(2), "Ah7cKd2sQh");
    // The line: CO folds, BU raises to 0.06, SB calls, BB folds; flop check, bet 0.10, call; turn checks;
    // river bet 0.20, fold.
    std::vector<int> anKinds;
    std::vector<std::string> astrLines;
    const CEVTreeNode* pNode = m_tree.m_pRoot;
    for (; pNode && pNode->GetActionCount() == 1; pNode = pNode->m_pActions[0]->m_pChild) {
        anKinds.push_back(pNode->m_pActions[0]->m_nKind);
        astrLines.push_back(pNode->m_strHistoryLine);
    }
    using A = CEVTreeAction;
    EXPECT_EQ(anKinds, (std::vector<int>{A::kFold, A::kBetRaise, A::kCall, A::kFold, A::kCheck, A::kBetRaise,
                                         A::kCall, A::kCheck, A::kCheck, A::kBetRaise, A::kFold}));
    ASSERT_GE(astrLines.size(), 2u);
    EXPECT_EQ(astrLines[1], "Hero raises $0.04 to $0.06");
    ASSERT_NE(pNode, nullptr);
    EXPECT_EQ(pNode->m_bFoldEnd, 1);
    EXPECT_TRUE(m_undo.IsEmpty());     // a new tree
    EXPECT_TRUE(m_pView->m_bModified); // the user's tree, asked for before it goes
    EXPECT_TRUE(m_tree.m_pRoot->m_bEVCalculated);
}

// A figure shows 0 only when it is 0 up to the rounding of the chips it is made of: beside a button with
// 1,000,000,000 (the dialogs' largest stack) the pot and the amounts to call of blinds of 0.01 / 0.02 show
// as they are.
TEST_F(CTreeEditingTest, SmallFiguresBesideAHugeStackShowAsTheyAre)
{
    StartNewTree(0.01, 0.02, {1e9, 100, 100});
    ASSERT_NE(m_pRoot, nullptr);
    ASSERT_EQ(m_pRoot->m_nPlayer, 7);
    const auto expectFigures = [&](const CEVTreeNode& node, const std::vector<std::string>& astrFigures) {
        const std::vector<std::string> astrShown = m_pView->GetFigureTexts(node);
        for (const std::string& strFigure : astrFigures)
            EXPECT_NE(std::find(astrShown.begin(), astrShown.end(), strFigure), astrShown.end()) << strFigure;
    };
    expectFigures(*m_pRoot, {"Pot: 0.03", "To call: 0.02", "Stack: 1000000000"});
    // The button calls: the small blind completes.
    CEVTreeNode* pSB = Choose(*m_pRoot, "&call");
    ASSERT_NE(pSB, nullptr);
    expectFigures(*pSB, {"Pot: 0.05", "To call: 0.01", "Stack: 99.99"});
}
