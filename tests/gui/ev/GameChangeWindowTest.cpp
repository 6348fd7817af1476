// New blinds and stacks typed into the game-properties and stack-sizes dialogs under a built cash tree:
// the tree's figures follow them, the actions that can no longer be made as they were are named in one
// message, and where actions would be deleted the user is asked first.
#include "common/ScopedValue.h"
#include "common/ui/MessageBox.h"
#include "ev/GamePropertiesDialog.h"
#include "ev/StacksizesDialog.h"
#include "ev/StartNewDecisionTreeDialog.h"
#include "ev/TournamentPropertiesDialog.h"
#include "ev/model/ConditionsEVORList.h"
#include "ev/model/EVTreeGameFit.h"
#include "ev/model/EVTreeEditor.h"
#include "ev/model/TreeFileText.h"
#include "platform/base/FileIO.h"
#include "platform/ui/Accessible.h"
#include "tests/ev/model/EVEditedTree.h"
#include "tests/gui/ev/TreeEditingFixture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/KeyboardReach.h"
#include "tests/support/WindowShot.h"

#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

class CGameChangeWindowTest : public CTreeEditingTest
{
  public:
    // Heads-up at 0.5 / 1, stacks 100: SB limps, BB checks, BB checks the flop; the BB's flop node.
    CEVTreeNode* BuildHeadsUpCheckdown()
    {
        StartNewTree(0.5, 1.0, {100, 100});
        CEVTreeEditor editor(m_tree, m_undo, m_redo);
        CEVTreeNode* pBB = editor.InsertAction(*m_pRoot, CEVTreeAction::kCall);
        CEVTreeNode* pFlop = pBB ? editor.InsertAction(*pBB, CEVTreeAction::kCheck) : nullptr;
        if (!pFlop || pFlop->m_nPlayer != 9 || !editor.InsertAction(*pFlop, CEVTreeAction::kCheck)) {
            ADD_FAILURE() << "no heads-up checkdown";
            return nullptr;
        }
        m_pView->UpdateDiagram();
        return pFlop;
    }

    // Cash game at 0.5 / 1, BU, SB and BB 100 each: BU limps, SB completes, BB checks; on the flop SB bets
    // 3, BB raises all in to 99, BU calls 99. The nodes along the line, the SB's answer last.
    std::vector<CEVTreeNode*> BuildLimpedPot()
    {
        StartNewTree(0.5, 1.0, {100, 100, 100});
        return InsertLine({{CEVTreeAction::kCall, 0},
                           {CEVTreeAction::kCall, 0},
                           {CEVTreeAction::kCheck, 0},
                           {CEVTreeAction::kBetRaise, 3},
                           {CEVTreeAction::kBetRaise, 99},
                           {CEVTreeAction::kCall, 0}});
    }

    // Types the values into the dialog's edits (by id) and presses OK; the dialog opens from its tool-bar
    // button.
    void EditThroughButton(int nButton, const std::vector<std::pair<int, const char*>>& aValues)
    {
        AnswerModalAsUser([&](wxDialog& dialog) {
            // Each field clicked into, its text selected and typed over.
            for (const auto& [nId, pszValue] : aValues) {
                auto* pEdit = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(nId));
                ASSERT_TRUE(ClickIntoField(pEdit));
                pEdit->SelectAll();
                TypeKeys(pszValue);
            }
            ClickWindow(dialog.FindWindow(IDOK));
        });
        ClickWindow(m_pFrame->GetToolBarButton(nButton));
    }

    // Replaces the text of the dialog's edit as a user does: click into it, select all, type.
    static void TypeOver(wxDialog& dialog, int nId, const char* pszText)
    {
        auto* pEdit = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(nId));
        ASSERT_TRUE(ClickIntoField(pEdit));
        pEdit->SelectAll();
        TypeKeys(pszText);
    }

    // In the new-tree dialog: the table-size list takes the focus and the keys choose the entry.
    static void ChooseTableSize(wxDialog& dialog, int nEntry)
    {
        wxWindow* pSize = dialog.FindWindow(IDC_EV_TABLE_SIZE);
        ASSERT_TRUE(TabTo(dialog, pSize));
        PressKey(WXK_HOME);
        for (int i = 0; i < nEntry; ++i)
            PressKey(WXK_DOWN);
        ASSERT_TRUE(
            WaitFor([&] { return dynamic_cast<wxChoice*>(pSize)->GetSelection() == nEntry; }, kEventLimit));
    }

    // In the new-tree dialog: Tab to the players' list, Space ticks or clears its first entry.
    static void ToggleFirstPlayer(wxDialog& dialog)
    {
        auto* pPlayers = dynamic_cast<wxCheckListBox*>(dialog.FindWindow(IDC_EV_PLAYERS));
        ASSERT_TRUE(TabTo(dialog, pPlayers));
        PressKey(WXK_HOME);
        const bool bBefore = pPlayers->IsChecked(0);
        PressKey(WXK_SPACE);
        ASSERT_TRUE(WaitFor([&] { return pPlayers->IsChecked(0) != bBefore; }, kEventLimit));
    }

    // Moves the focus with Tab until the control has it; false when it never does.
    static bool TabTo(wxDialog& dialog, wxWindow* pControl)
    {
        for (int nPress = 0; nPress < 40 && FindFocusedControl(&dialog) != pControl; ++nPress)
            PressKey(WXK_TAB);
        return FindFocusedControl(&dialog) == pControl;
    }

    // The texts of the boxes about the game change (the calculation may warn of the unknown flop too).
    static std::vector<wxString> GameChangeBoxes(const CMessageBoxRecorder& recorder)
    {
        std::vector<wxString> astrTexts;
        for (const auto& box : recorder.GetBoxes())
            if (box.strText.StartsWith("With the new game figures"))
                astrTexts.push_back(box.strText);
        return astrTexts;
    }
};

} // namespace

TEST_F(CGameChangeWindowTest, NewBlindsAndStackRecomputeTheTreeAndNameTheForcedChanges)
{
    const std::vector<CEVTreeNode*> apPath = BuildLimpedPot();
    ASSERT_EQ(apPath.size(), 7u);
    CMessageBoxRecorder recorder;
    EditThroughButton(7, {{IDC_GP_SMALL_BLIND, "1"}, {IDC_GP_BIG_BLIND, "2"}});
    EXPECT_EQ(m_tree.m_dBB, 2.0);
    // The BU's limp and the SB's completion follow the blinds; the pot before the BB's check is 6; the
    // BB's all-in is 98 now, one big blind of his 100 being in preflop: the message names it.
    EXPECT_EQ(apPath[0]->m_dPot, 3.0);
    EXPECT_EQ(apPath[0]->GetActionLabel(0), "Call 2");
    EXPECT_EQ(apPath[1]->GetActionLabel(0), "Call 1");
    EXPECT_EQ(apPath[2]->m_dPot, 6.0);
    EXPECT_EQ(apPath[4]->GetActionLabel(0), "Raise 98");
    // The BU's call of the all-in is all in for 98 too.
    ASSERT_EQ(
        GameChangeBoxes(recorder),
        std::vector<wxString>{"With the new game figures these actions can no longer be made as they were "
                              "and are changed:\nBB flop: Raise 99 is now Raise 98\nBU flop: Call 99 is now "
                              "Call 98"});
    SaveWindowShot(m_pFrame, "ev-after-blinds-change");

    // The BU's stack of 50: he calls all in for the 48 he has left.
    recorder.Clear();
    EditThroughButton(8, {{IDC_SS_FIRST_STACK + 7, "50"}});
    EXPECT_EQ(apPath[5]->m_dStack, 48.0);
    EXPECT_EQ(apPath[5]->GetActionLabel(0), "Call 48");
    const std::vector<wxString> astrBoxes = GameChangeBoxes(recorder);
    ASSERT_EQ(astrBoxes.size(), 1u);
    EXPECT_NE(astrBoxes[0].Find("BU flop: Call 98 is now Call 48"), wxNOT_FOUND);
    SaveWindowShot(m_pFrame, "ev-after-stack-change");
}

// A stack so short that the BU is all in preflop takes his flop decision away: the question names it, No
// keeps the tree and the old stack, Yes deletes it.
TEST_F(CGameChangeWindowTest, DeletingActionsIsAskedFirst)
{
    const std::vector<CEVTreeNode*> apPath = BuildLimpedPot();
    ASSERT_EQ(apPath.size(), 7u);
    const std::string strBefore = m_tree.GetTreeText();
    {
        CMessageBoxRecorder recorder;
        recorder.QueueAnswer(IDNO);
        EditThroughButton(8, {{IDC_SS_FIRST_STACK + 7, "0.5"}});
        const std::vector<wxString> astrBoxes = GameChangeBoxes(recorder);
        ASSERT_EQ(astrBoxes.size(), 1u);
        EXPECT_NE(astrBoxes[0].Find("BU flop: Call 99\n"), wxNOT_FOUND);
        EXPECT_NE(astrBoxes[0].Find("Change the game anyway?"), wxNOT_FOUND);
        EXPECT_EQ(m_tree.m_dStack[7], 100.0);
        EXPECT_EQ(m_tree.GetTreeText(), strBefore);
    }
    CMessageBoxRecorder recorder;
    recorder.QueueAnswer(IDYES);
    EditThroughButton(8, {{IDC_SS_FIRST_STACK + 7, "0.5"}});
    EXPECT_EQ(m_tree.m_dStack[7], 0.5);
    EXPECT_EQ(apPath[5]->m_nPlayer, 8);
    EXPECT_EQ(apPath[5]->GetActionCount(), 0);
}

// New, 4-handed chosen and the CO ticked with the keys, then Cancel: the game and the tree on screen are
// as they were, with no seat in the game that no node lets act.
TEST_F(CGameChangeWindowTest, ACancelledNewTreeLeavesTheGameAndTheTreeAsTheyWere)
{
    CEVTreeEditor editor(m_tree, m_undo, m_redo);
    CEVTreeNode* pBB = editor.InsertAction(*m_pRoot, CEVTreeAction::kCall);
    ASSERT_NE(pBB, nullptr);
    ASSERT_NE(editor.InsertAction(*pBB, CEVTreeAction::kCheck), nullptr);
    m_pView->UpdateDiagram();
    m_pView->m_bModified = false;
    m_tree.m_dStack[6] = 6000.0; // the CO's stack of an earlier game
    const std::string strBefore = m_tree.GetTreeText();
    const EVGameFigures before = m_tree.GetGameFigures();
    const std::vector<double> adPayouts(std::begin(m_tree.m_dPayout), std::end(m_tree.m_dPayout));
    const int nStartTree = m_tree.m_nStartTree;
    CMessageBoxRecorder recorder;
    bool bCancelled = false;
    AnswerModalAsUser([&](wxDialog& dialog) {
        ChooseTableSize(dialog, 2);
        ASSERT_EQ(m_tree.m_nTableSize, 2);
        auto* pPlayers = dynamic_cast<wxCheckListBox*>(dialog.FindWindow(IDC_EV_PLAYERS));
        ASSERT_NE(pPlayers, nullptr);
        ASSERT_EQ(pPlayers->GetCount(), 4u);
        ASSERT_FALSE(pPlayers->IsChecked(0));
        ToggleFirstPlayer(dialog); // "CO"
        ASSERT_TRUE(pPlayers->IsChecked(0));
        EXPECT_EQ(m_tree.m_bUsed[6], 1);
        ClickWindow(dialog.FindWindow(IDCANCEL));
        bCancelled = WaitFor([&] { return !dialog.IsModal(); }, kEventLimit);
    });
    ClickWindow(m_pFrame->GetToolBarButton(0));
    ASSERT_TRUE(WaitFor([&] { return bCancelled; }, kEventLimit));
    EXPECT_TRUE(recorder.GetBoxes().empty());
    EXPECT_EQ(m_tree.m_pRoot, m_pRoot);
    EXPECT_TRUE(m_tree.GetGameFigures() == before);
    EXPECT_EQ(m_tree.m_bUsed[6], 0);
    EXPECT_EQ(m_tree.m_nTableSize, 0);
    EXPECT_EQ(m_tree.m_nStartTree, nStartTree);
    EXPECT_EQ(std::vector<double>(std::begin(m_tree.m_dPayout), std::end(m_tree.m_dPayout)), adPayouts);
    // The saved text, header and nodes, is that of the tree before.
    EXPECT_EQ(m_tree.GetTreeText(), strBefore);
}

// Blinds 1000 / 2000 that only the BU's 10000 cover: with the BU cleared from the players no seat can post
// the big blind, and "Start tree" says so and starts nothing; ticked again, the tree starts with the BU.
TEST_F(CGameChangeWindowTest, ABigBlindAboveEveryStackTakingPartStartsNoTree)
{
    StartNewTree(1000, 2000, {10000, 100, 100});
    ASSERT_NE(m_pRoot, nullptr);
    ASSERT_EQ(m_pRoot->m_nPlayer, 7);
    m_pView->m_bModified = false;
    CEVTreeNode* const pRootBefore = m_pRoot;
    CMessageBoxRecorder recorder;
    bool bStarted = false;
    AnswerModalAsUser([&](wxDialog& dialog) {
        ToggleFirstPlayer(dialog); // the BU cleared
        EXPECT_EQ(m_tree.m_bUsed[7], 0);
        wxWindow* pStart = dialog.FindWindow(IDOK);
        ASSERT_TRUE(pStart->IsEnabled());
        ClickWindow(pStart);
        EXPECT_TRUE(dialog.IsModal());
        ASSERT_EQ(recorder.GetBoxes().size(), 1u);
        EXPECT_EQ(recorder.GetLastText(),
                  "The big blind (2000) is above every stack of the players taking part (the largest is "
                  "100): change the blinds under \"Edit game properties\" or the stacks under \"Edit stack "
                  "sizes\".");
        EXPECT_EQ(m_tree.m_pRoot, pRootBefore);
        ToggleFirstPlayer(dialog); // the BU back
        ClickWindow(pStart);
        bStarted = WaitFor([&] { return !dialog.IsModal(); }, kEventLimit);
    });
    ClickWindow(m_pFrame->GetToolBarButton(0));
    ASSERT_TRUE(WaitFor([&] { return bStarted; }, kEventLimit));
    EXPECT_EQ(recorder.GetBoxes().size(), 1u);
    ASSERT_NE(m_tree.m_pRoot, nullptr);
    EXPECT_EQ(m_tree.m_pRoot->m_nPlayer, 7);
    EXPECT_EQ(m_tree.m_pRoot->m_dStack, 10000.0);
}

// Heads-up 0.5 / 1, SB 100 and BB 50: the SB limps, the BB moves all in. A stack of 0.25 leaves the SB
// all in with his blind: he has nothing to decide, so the root becomes the BB's decision, as a new tree with
// these figures starts; the SB's limp and what follows go, asked first.
TEST_F(CGameChangeWindowTest, ASeatLeftWithoutChipsGivesTheRootToTheNextSeat)
{
    StartNewTree(0.5, 1.0, {100, 50});
    CEVTreeEditor editor(m_tree, m_undo, m_redo);
    CEVTreeNode* pBB = editor.InsertAction(*m_pRoot, CEVTreeAction::kCall);
    ASSERT_NE(pBB, nullptr);
    ASSERT_NE(editor.InsertAction(*pBB, CEVTreeAction::kBetRaise, 50), nullptr);
    m_pView->UpdateDiagram();
    CMessageBoxRecorder recorder;
    recorder.QueueAnswer(IDYES);
    EditThroughButton(8, {{IDC_SS_FIRST_STACK + 8, "0.25"}});
    const std::vector<wxString> astrBoxes = GameChangeBoxes(recorder);
    ASSERT_EQ(astrBoxes.size(), 1u);
    EXPECT_NE(astrBoxes[0].Find("\nSB preflop: Call 0.5\n"), wxNOT_FOUND) << astrBoxes[0];
    EXPECT_EQ(m_tree.m_dStack[8], 0.25);
    ASSERT_EQ(m_tree.m_pRoot, m_pRoot);
    // The BB has 1 in of his 50 and nothing to call: the SB's 0.25 are all he could put in.
    EXPECT_EQ(m_pRoot->m_nPlayer, 9);
    EXPECT_EQ(m_pRoot->GetActionCount(), 0);
    EXPECT_EQ(m_pRoot->m_dStack, 49.0);
    EXPECT_EQ(m_pRoot->m_dToCall, 0.0);
    EXPECT_EQ(m_pRoot->m_dPot, 1.25);
    SaveWindowShot(m_pFrame, "ev-root-after-small-blind-without-chips");

    // A new tree with the same figures starts at the same node.
    m_pView->m_bModified = false;
    StartNewTree(0.5, 1.0, {0.25, 50});
    ASSERT_NE(m_pRoot, nullptr);
    EXPECT_EQ(m_pRoot->m_nPlayer, 9);
    EXPECT_EQ(m_pRoot->m_dStack, 49.0);
    EXPECT_EQ(m_pRoot->m_dToCall, 0.0);
    EXPECT_EQ(m_pRoot->m_dPot, 1.25);
}

// A rake with a cap of 0 would charge nothing: refused, naming the cap. A pot before the first action that
// dwarfs the stacks is asked about, saying what it means: No keeps the dialog open and the game as it was,
// Yes takes it.
TEST_F(CGameChangeWindowTest, ARakeWithoutCapIsRefusedAndAPotDwarfingTheStacksIsAsked)
{
    {
        CMessageBoxRecorder recorder;
        bool bClosed = false;
        AnswerModalAsUser([&](wxDialog& dialog) {
            TypeOver(dialog, IDC_GP_RAKE, "5");
            TypeOver(dialog, IDC_GP_CAP, "0");
            ClickWindow(dialog.FindWindow(IDOK));
            EXPECT_TRUE(dialog.IsModal());
            ASSERT_EQ(recorder.GetBoxes().size(), 1u);
            EXPECT_EQ(recorder.GetLastText(),
                      "With a rake cap of 0 no pot pays any of the 5% rake: give a cap "
                      "above 0, or a rake of 0 for a game without rake.");
            EXPECT_EQ(wxWindow::FindFocus(), dialog.FindWindow(IDC_GP_CAP));
            // No rake and no cap is a game without rake.
            TypeOver(dialog, IDC_GP_RAKE, "0");
            ClickWindow(dialog.FindWindow(IDOK));
            bClosed = WaitFor([&] { return !dialog.IsModal(); }, kEventLimit);
        });
        ClickWindow(m_pFrame->GetToolBarButton(7));
        ASSERT_TRUE(WaitFor([&] { return bClosed; }, kEventLimit));
        EXPECT_EQ(recorder.GetBoxes().size(), 1u);
        EXPECT_EQ(m_tree.m_dRake, 0.0);
        EXPECT_EQ(m_tree.m_dCap, 0.0);
    }
    CMessageBoxRecorder recorder;
    recorder.QueueAnswer(IDNO);
    recorder.QueueAnswer(IDYES);
    bool bClosed = false;
    AnswerModalAsUser([&](wxDialog& dialog) {
        TypeOver(dialog, IDC_GP_POT, "1000000000");
        ClickWindow(dialog.FindWindow(IDOK));
        EXPECT_TRUE(dialog.IsModal());
        ASSERT_EQ(recorder.GetBoxes().size(), 1u);
        EXPECT_EQ(
            recorder.GetLastText(),
            "The pot before the first action (1000000000) is more than 100 times the largest stack "
            "(100): whatever the players do adds next to nothing to it, and every figure of the tree is "
            "nearly all the pot's. Take this pot anyway?");
        EXPECT_EQ(m_tree.m_dPot, 0.0);
        ClickWindow(dialog.FindWindow(IDOK));
        bClosed = WaitFor([&] { return !dialog.IsModal(); }, kEventLimit);
    });
    ClickWindow(m_pFrame->GetToolBarButton(7));
    ASSERT_TRUE(WaitFor([&] { return bClosed; }, kEventLimit));
    EXPECT_EQ(m_tree.m_dPot, 1e9);
    EXPECT_EQ(m_pRoot->m_dPot, 1e9 + 1.5);
}

// With the settings of a first start (every payout 100), a tournament started without opening its
// properties gets the tournament dialog's default 50 / 30 / 20; payouts that pay the players left the same
// start no tree.
TEST_F(CGameChangeWindowTest, ANewTournamentNeverStartsWithPayoutsTheDialogRefuses)
{
    const CEVTreeData fresh(nullptr);
    std::copy(std::begin(fresh.m_dPayout), std::end(fresh.m_dPayout), m_tree.m_dPayout);
    m_pView->m_bModified = false;
    wxString strShown;
    bool bStarted = false;
    AnswerModalAsUser([&](wxDialog& dialog) {
        ClickWindow(dialog.FindWindow(IDC_EV_TOURNAMENT));
        strShown = dialog.FindWindow(IDC_EV_PRIZE_TEXT)->GetLabel();
        ClickWindow(dialog.FindWindow(IDOK));
        bStarted = WaitFor([&] { return !dialog.IsModal(); }, kEventLimit);
    });
    ClickWindow(m_pFrame->GetToolBarButton(0));
    ASSERT_TRUE(WaitFor([&] { return bStarted; }, kEventLimit));
    EXPECT_EQ(strShown, "50/30/20");
    EXPECT_EQ(m_tree.m_bCashGame, 0);
    EXPECT_EQ(std::vector<double>(std::begin(m_tree.m_dPayout), std::begin(m_tree.m_dPayout) + 4),
              (std::vector<double>{50, 30, 20, 0}));
    SaveWindowShot(m_pFrame, "ev-new-tournament-default-payouts");

    // 50 / 50 tell three players' results apart, not two.
    StartNewTree(0.5, 1.0, {100, 100, 100});
    m_pView->m_bModified = false;
    std::fill(std::begin(m_tree.m_dPayout), std::end(m_tree.m_dPayout), 0.0);
    m_tree.m_dPayout[0] = m_tree.m_dPayout[1] = 50.0;
    CEVTreeNode* const pRootBefore = m_tree.m_pRoot;
    CMessageBoxRecorder recorder;
    bool bCancelled = false;
    AnswerModalAsUser([&](wxDialog& dialog) {
        ClickWindow(dialog.FindWindow(IDC_EV_TOURNAMENT));
        EXPECT_EQ(dialog.FindWindow(IDC_EV_PRIZE_TEXT)->GetLabel(), "50/50");
        ToggleFirstPlayer(dialog); // the BU cleared
        ClickWindow(dialog.FindWindow(IDOK));
        EXPECT_TRUE(dialog.IsModal());
        ASSERT_EQ(recorder.GetBoxes().size(), 1u);
        EXPECT_EQ(recorder.GetLastText(),
                  "The payouts 50/50 cannot tell the results of 2 players apart: choose "
                  "them under \"Edit tournament properties\".");
        ClickWindow(dialog.FindWindow(IDCANCEL));
        bCancelled = WaitFor([&] { return !dialog.IsModal(); }, kEventLimit);
    });
    ClickWindow(m_pFrame->GetToolBarButton(0));
    ASSERT_TRUE(WaitFor([&] { return bCancelled; }, kEventLimit));
    EXPECT_EQ(m_tree.m_pRoot, pRootBefore);
    EXPECT_EQ(m_tree.m_bUsed[7], 1);
}

namespace {

// What the window holds: the game's figures, every node with its results as the file writes it, and the
// nodes' pots, calls, stacks and action labels.
struct HeldTree
{
    EVGameFigures game;
    std::string strNodes;
    std::string strFigures;
};

// The nodes as the file writes them, numbered as saving numbers them.
std::string NodesText(CEVTreeNode* pRoot)
{
    int nCounter = 0;
    CEVTreeData::NumberNodes(pRoot, nCounter);
    return CEVTreeData::GetNodeTreeText(pRoot);
}

HeldTree Held(const CEVTreeData& tree)
{
    return {tree.GetGameFigures(), NodesText(tree.m_pRoot), NodeFiguresText(tree.m_pRoot)};
}

void ExpectHeld(const CEVTreeData& tree, const HeldTree& held)
{
    EXPECT_TRUE(tree.GetGameFigures() == held.game);
    EXPECT_EQ(tree.m_dSB, held.game.dSB);
    EXPECT_EQ(tree.m_dBB, held.game.dBB);
    EXPECT_EQ(NodeFiguresText(tree.m_pRoot), held.strFigures);
    EXPECT_EQ(NodesText(tree.m_pRoot), held.strNodes);
}

} // namespace

// Each change of the game is one undo step holding the game with its tree: Ctrl+Z brings back both as
// they were, figures included, Ctrl+Y the changed ones, and each saves and opens again as it shows.
TEST_F(CGameChangeWindowTest, UndoAndRedoBringBackTheGameWithItsTree)
{
    struct Case
    {
        const char* pszName;
        const char* pszShot;
        bool bHeadsUp; // the heads-up tree (SB limps, BB checks, BB checks the flop), else the limped pot
        int nAnswer;   // to the question about deleted actions, 0 for none
        std::function<void()> fnChange;
    };
    const Case aCases[] = {
        {"blinds 1 / 2", "blinds", false, 0,
         [this] {
             EditThroughButton(7, {{IDC_GP_SMALL_BLIND, "1"}, {IDC_GP_BIG_BLIND, "2"}});
         }},
        {"rake 10 %", "rake", false, 0,
         [this] {
             EditThroughButton(7, {{IDC_GP_RAKE, "10"}});
         }},
        {"BU stack 50", "stack", false, 0,
         [this] {
             EditThroughButton(8, {{IDC_SS_FIRST_STACK + 7, "50"}});
         }},
        // The BU all in with his limp: his flop call goes.
        {"BU stack 0.5, deleting actions", "deleting", false, IDYES,
         [this] {
             EditThroughButton(8, {{IDC_SS_FIRST_STACK + 7, "0.5"}});
         }},
        // The tournament's payouts, in tournament mode.
        {"payouts 70 / 30", "payouts", false, 0,
         [this] {
             m_tree.m_bCashGame = 0;
             EditThroughButton(9, {{IDC_ICM_FIRST_PAYOUT, "70"},
                                   {IDC_ICM_FIRST_PAYOUT + 1, "30"},
                                   {IDC_ICM_FIRST_PAYOUT + 2, "0"}});
         }},
        // Three-handed the SB acts first after the flop: the BB's flop check goes.
        {"table of three", "table", true, IDYES,
         [this] {
             const EVGameFigures before = m_tree.GetGameFigures();
             m_tree.m_nTableSize = 1;
             m_pFrame->RecomputeTreeForGame(before);
         }},
    };
    // Only F5 computes: the results an undo brings back are those the snapshot holds.
    const CScopedValue<int> manual(TestWindowContext().Settings().m_nEVAutomaticMW, 0);
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("evgameundo");
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        m_tree.m_bCashGame = 1;
        if (c.bHeadsUp)
            ASSERT_NE(BuildHeadsUpCheckdown(), nullptr);
        else
            ASSERT_EQ(BuildLimpedPot().size(), 7u);
        {
            CMessageBoxRecorder recorder; // the warning about the unknown flop
            m_pView->Calculate(true);
        }
        const HeldTree before = Held(m_tree);
        // Every node shows its computed figures.
        const std::vector<std::string> astrShownBefore = ShownFigureLines();
        for (const std::string& strLine : astrShownBefore)
            EXPECT_EQ(strLine.find("EQ: -"), std::string::npos) << strLine;
        {
            CMessageBoxRecorder recorder;
            if (c.nAnswer)
                recorder.QueueAnswer(c.nAnswer);
            c.fnChange();
        }
        const HeldTree after = Held(m_tree);
        const std::vector<std::string> astrShownAfter = ShownFigureLines();
        ASSERT_FALSE(after.game == before.game);
        // The tool bar offers the step, whether or not actions went.
        ASSERT_TRUE(WaitFor([&] { return m_pFrame->GetToolBarButton(5)->IsEnabled(); }, kEventLimit));

        SaveWindowShot(m_pFrame, (std::string("ev-game-changed-") + c.pszShot).c_str());
        TypeIntoDiagram('z');
        ExpectHeld(m_tree, before);
        EXPECT_EQ(ShownFigureLines(), astrShownBefore);
        SaveWindowShot(m_pFrame, (std::string("ev-game-undone-") + c.pszShot).c_str());
        ASSERT_TRUE(WaitFor([&] { return m_pFrame->GetToolBarButton(6)->IsEnabled(); }, kEventLimit));
        TypeIntoDiagram('y');
        ExpectHeld(m_tree, after);
        EXPECT_EQ(ShownFigureLines(), astrShownAfter);

        // Saved and opened again, each tree fits its game: nothing is named and nothing moves.
        const std::string strAfter = strFolder + "/after.bev";
        const std::string strBefore = strFolder + "/before.bev";
        std::string strChosen = strAfter;
        m_pFrame->m_fnChooseFile = [&](bool, const std::string&) { return strChosen; };
        CMessageBoxRecorder recorder;
        recorder.QueueAnswer(IDYES); // overwrite the file of the row before
        ASSERT_TRUE(m_pFrame->SaveTree(true));
        TypeIntoDiagram('z');
        ExpectHeld(m_tree, before);
        strChosen = strBefore;
        recorder.QueueAnswer(IDYES);
        ASSERT_TRUE(m_pFrame->SaveTree(true));
        for (const auto& [pszPath, pHeld] :
             {std::pair{strAfter.c_str(), &after}, {strBefore.c_str(), &before}}) {
            SCOPED_TRACE(pszPath);
            recorder.Clear();
            ASSERT_TRUE(m_pFrame->OpenTreeFile(pszPath));
            // The file holds no payouts: those of the window stay.
            EVGameFigures game = m_tree.GetGameFigures();
            std::copy(std::begin(pHeld->game.adPayout), std::end(pHeld->game.adPayout), game.adPayout);
            EXPECT_TRUE(game == pHeld->game);
            EXPECT_EQ(NodeFiguresText(m_tree.m_pRoot), pHeld->strFigures);
            for (const auto& box : recorder.GetBoxes())
                EXPECT_FALSE(box.strText.Contains("game figures")) << box.strText;
            EXPECT_FALSE(m_pView->m_bModified);
        }
        m_pView->m_bModified = false;
    }
}

// While the question about deleted actions is open the window shows the tree with the game it was made
// for, and No leaves both; the question names the actions as the diagram shows them.
TEST_F(CGameChangeWindowTest, TheQuestionStandsOverTheTreeAsItIs)
{
    const std::vector<CEVTreeNode*> apPath = BuildLimpedPot();
    ASSERT_EQ(apPath.size(), 7u);
    // The BB raises to 50 instead of checking.
    CEVTreeEditor editor(m_tree, m_undo, m_redo);
    ASSERT_TRUE(editor.DeleteAction(*apPath[2], 0));
    ASSERT_NE(editor.InsertAction(*apPath[2], CEVTreeAction::kBetRaise, 50), nullptr);
    m_pView->UpdateDiagram();
    const HeldTree before = Held(m_tree);
    const int nSteps = m_undo.GetSize();
    double dShownStack = -1;
    wxString strQuestion;
    const MessageBoxHook previous = SetMessageBoxHook([&](const MessageBoxRequest& request) {
        if (!request.strText.StartsWith("With the new game figures"))
            return IDOK;
        dShownStack = m_tree.m_dStack[9];
        strQuestion = request.strText;
        return IDNO;
    });
    // The BB with nothing behind his blind of 1 has no decision.
    EditThroughButton(8, {{IDC_SS_FIRST_STACK + 9, "1"}});
    SetMessageBoxHook(previous);
    EXPECT_EQ(dShownStack, 100.0);
    EXPECT_NE(strQuestion.Find("BB preflop: Raise 50"), wxNOT_FOUND) << strQuestion;
    ExpectHeld(m_tree, before);
    EXPECT_EQ(m_undo.GetSize(), nSteps);
    SaveWindowShot(m_pFrame, "ev-after-no-to-delete");
}

// Game properties left with OK and nothing changed record nothing over a tree that follows the game; a
// tree that does not (its blinds set under it) is computed for them.
TEST_F(CGameChangeWindowTest, AnUnchangedGameIsNoUndoStepUnlessTheTreeDoesNotFollowIt)
{
    ASSERT_EQ(BuildLimpedPot().size(), 7u);
    const HeldTree before = Held(m_tree);
    const int nSteps = m_undo.GetSize();
    CMessageBoxRecorder recorder;
    EditThroughButton(7, {});
    ExpectHeld(m_tree, before);
    EXPECT_EQ(m_undo.GetSize(), nSteps);
    EXPECT_TRUE(GameChangeBoxes(recorder).empty());

    m_tree.m_dSB = 1;
    m_tree.m_dBB = 2;
    EditThroughButton(7, {});
    EXPECT_EQ(m_tree.m_pRoot->m_dPot, 3.0);
    EXPECT_EQ(m_tree.m_pRoot->GetActionLabel(0), "Call 2");
    EXPECT_EQ(m_undo.GetSize(), nSteps + 1);
}

// A file whose nodes were written for other figures than its header's opens computed from the header's
// game with the one message, unless that would delete actions: then it opens as the file holds it, told
// in that message; a game the set-up dialogs refuse is not opened, and the tree on screen stays.
TEST_F(CGameChangeWindowTest, OpenedTreesFollowTheirGameOrAreRefused)
{
    ASSERT_EQ(BuildLimpedPot().size(), 7u);
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("evgameload");
    struct Case
    {
        const char* pszName;
        std::function<void(CEVTreeData&)> fnHeader;
        const char* pszMessage; // a line of the one box shown
        bool bOpened;
        bool bKept = false; // opened as the file holds it: computing it for its game would delete actions
    };
    const Case aCases[] = {
        {"blinds 1 / 2 and BU 50 over nodes of 0.5 / 1",
         [](CEVTreeData& t) {
             t.m_dSB = 1;
             t.m_dBB = 2;
             t.m_dStack[7] = 50;
         },
         "BU flop: Call 99 is now Call 48", true},
        {"BU 1 over a flop call", [](CEVTreeData& t) { t.m_dStack[7] = 1; }, "BU flop: Call 99", true, true},
        // Left by a new-tree dialog that was cancelled: a seat off the table of three.
        {"a CO with 6000 whom no node lets act",
         [](CEVTreeData& t) {
             t.m_bUsed[6] = 1;
             t.m_dStack[6] = 6000;
         },
         "CO (stack 6000): taken out of the game, no node lets the seat act", true},
        // Two folds beside the BU's limp with every hand: "Fold (0%)" twice.
        {"two folds that take no hands", [](CEVTreeData& t) { AppendFoldsOfNoHands(*t.m_pRoot, 2, 8); },
         "BU preflop: 2 folds made one", true},
        {"blinds 5 / 1",
         [](CEVTreeData& t) {
             t.m_dSB = 5;
             t.m_dBB = 1;
         },
         "The small blind (5) must be at most the big blind (1).", false},
    };
    const std::string strTree = m_tree.GetTreeText();
    const std::string strFileNodes = NodeFiguresText(m_tree.m_pRoot);
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        // The header's figures written over nodes that do not follow them.
        CEVTreeData mismatched(nullptr);
        ASSERT_TRUE(mismatched.ParseTreeText(strTree, {}));
        c.fnHeader(mismatched);
        const std::string strPath = strFolder + "/mismatched.bev";
        ASSERT_TRUE(WriteFileAtomic(strPath, EncodeTreeFileBytes(mismatched.GetTreeText())));
        CEVTreeData::DeleteTree(mismatched.m_pRoot);
        const HeldTree shown = Held(m_tree);
        m_pView->m_bModified = false;
        CMessageBoxRecorder recorder;
        EXPECT_EQ(m_pFrame->OpenTreeFile(strPath), c.bOpened);
        std::vector<wxString> astrBoxes;
        for (const auto& box : recorder.GetBoxes())
            if (box.strText.Contains("game") || box.strText.Contains("repaired"))
                astrBoxes.push_back(box.strText);
        ASSERT_EQ(astrBoxes.size(), 1u);
        EXPECT_NE(astrBoxes[0].Find(c.pszMessage), wxNOT_FOUND) << astrBoxes[0];
        if (!c.bOpened) {
            ExpectHeld(m_tree, shown);
            continue;
        }
        SaveWindowShot(m_pFrame, "ev-opened-repaired");
        if (c.bKept) {
            // Every action of the file, the file's figures: nothing to save.
            EXPECT_NE(astrBoxes[0].Find("kept as the file holds them"), wxNOT_FOUND) << astrBoxes[0];
            EXPECT_FALSE(m_pView->m_bModified);
            EXPECT_EQ(NodeFiguresText(m_tree.m_pRoot), strFileNodes);
            EXPECT_TRUE(m_undo.IsEmpty());
            ASSERT_TRUE(m_tree.ParseTreeText(strTree, {}));
            m_pView->UpdateDiagram();
            continue;
        }
        // Opened, the tree is the one its game makes, and differs from its file; Undo gives the file's.
        EXPECT_TRUE(m_pView->m_bModified);
        EXPECT_EQ(m_undo.GetSize(), 1);
        const std::string strRepaired = NodeFiguresText(m_tree.m_pRoot);
        EXPECT_TRUE(CEVTreeGameFit(m_tree).RecomputeTree(false).astrChanged.empty());
        EXPECT_EQ(NodeFiguresText(m_tree.m_pRoot), strRepaired);
        // Back to the tree of the other rows.
        ASSERT_TRUE(m_tree.ParseTreeText(strTree, {}));
        m_pView->UpdateDiagram();
    }
    m_pView->m_bModified = false;
}

// A file saved with the condition lists in their older form (the BB's "Two pair or better" holding -1 in
// the details, which read as "none of these") opens with the conditions selecting what they name, told in
// the one message that also names the actions its game changes.
TEST_F(CGameChangeWindowTest, TreesSavedWithOlderConditionListsOpenRepairedInTheOneMessage)
{
    const std::vector<CEVTreeNode*> apPath = BuildLimpedPot();
    ASSERT_EQ(apPath.size(), 7u);
    ASSERT_EQ(apPath[4]->GetActionLabel(0), "Raise 99");
    const std::string strOld = "0,100.00,7,1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1";
    const std::string strNew = "0,100.00,7,1,0,0,-1,0,0,0,-1,0,-1,0,0,-1,0,-1";
    apPath[4]->m_pActions[0]->m_Conditions.Copy(*CConditionsEVORList::ParseSaveText(strOld));
    // On Kd7h2c (a known flop: the calculation warns of nothing).
    const int anFlop[3][2] = {{1, 0}, {7, 1}, {12, 3}};
    for (int i = 0; i < 3; ++i)
        std::copy(std::begin(anFlop[i]), std::end(anFlop[i]), m_tree.m_nBoard[i]);
    const std::string strTree = m_tree.GetTreeText();
    const int nRaiseNode = apPath[4]->m_nNumber;
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("evolderconditions");
    struct Case
    {
        const char* pszName;
        std::function<void(CEVTreeData&)> fnHeader;
        std::vector<const char*> apszLines; // lines of the one box shown
    };
    const Case aCases[] = {
        {"older conditions", [](CEVTreeData&) {}, {"older form", "\nBB flop: Raise 99"}},
        {"older conditions and blinds 1 / 2 and BU 50 over nodes of 0.5 / 1",
         [](CEVTreeData& t) {
             t.m_dSB = 1;
             t.m_dBB = 2;
             t.m_dStack[7] = 50;
         },
         {"older form", "\nBB flop: Raise 99", "game figures of the file",
          "BU flop: Call 99 is now Call 48"}},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        CEVTreeData stored(nullptr);
        ASSERT_TRUE(stored.ParseTreeText(strTree, {}));
        stored.SetSettings(TestWindowContext().Settings());
        c.fnHeader(stored);
        // Written as the older build wrote it: the list read back is repaired, so the text is put back.
        std::string strFile = stored.GetTreeText();
        CEVTreeData::DeleteTree(stored.m_pRoot);
        const size_t nAt = strFile.find(strNew);
        ASSERT_NE(nAt, std::string::npos);
        strFile.replace(nAt, strNew.size(), strOld);
        const std::string strPath = strFolder + "/older-" + std::to_string(&c - aCases) + ".bev";
        ASSERT_TRUE(WriteFileAtomic(strPath, EncodeTreeFileBytes(strFile)));
        m_pView->m_bModified = false;
        CMessageBoxRecorder recorder;
        ASSERT_TRUE(m_pFrame->OpenTreeFile(strPath));
        std::vector<wxString> astrBoxes;
        for (const auto& box : recorder.GetBoxes())
            if (box.strText.Contains("older form") || box.strText.Contains("game figures"))
                astrBoxes.push_back(box.strText);
        ASSERT_EQ(astrBoxes.size(), 1u);
        for (const char* pszLine : c.apszLines)
            EXPECT_NE(astrBoxes[0].Find(pszLine), wxNOT_FOUND) << astrBoxes[0];
        EXPECT_TRUE(m_pView->m_bModified);
        const CEVTreeNode* pRaise = CEVTreeData::FindNode(m_tree.m_pRoot, nRaiseNode);
        ASSERT_NE(pRaise, nullptr);
        EXPECT_EQ(pRaise->m_pActions[0]->m_Conditions.GetSaveText(), strNew);
        SaveWindowShot(m_pFrame, "ev-opened-older-conditions");
        // Undo gives the tree as the file holds it, Redo the repaired one.
        for (const auto& [cKey, pszSaved] : {std::pair{'z', strOld.c_str()}, {'y', strNew.c_str()}}) {
            TypeIntoDiagram(cKey);
            ASSERT_TRUE(WaitFor(
                [&, pszSaved = pszSaved] {
                    const CEVTreeNode* pNode = CEVTreeData::FindNode(m_tree.m_pRoot, nRaiseNode);
                    return pNode && pNode->m_pActions[0]->m_Conditions.GetSaveText() == pszSaved;
                },
                kEventLimit))
                << cKey;
        }
    }
    // The box as the user meets it.
    m_pView->m_bModified = false;
    wxString strShown;
    AnswerModalAsUser([&](wxDialog& dialog) {
        // The text as a screen reader reads it: the name of the box's text window.
        for (wxWindow* pChild : dialog.GetChildren())
            strShown += GetAccessibleName(pChild);
        SaveWindowShot(&dialog, "ev-older-conditions-box");
        EXPECT_TRUE(WaitUntilReadyForKeys(dialog)); // the picture taken, the box takes input again
        ClickWindow(dialog.FindWindow(IDOK));
    });
    // A second box would be one nobody answers, which fails the test.
    ASSERT_TRUE(m_pFrame->OpenTreeFile(strFolder + "/older-0.bev"));
    EXPECT_NE(strShown.Find("BB flop: Raise 99"), wxNOT_FOUND) << strShown;
    // F7 folds the rest: of the BB's 1,176 combinations K7, K2, 72 (9 each) and the sets (3 each) raise,
    // 36.
    CEVTreeNode* pRaise = CEVTreeData::FindNode(m_tree.m_pRoot, nRaiseNode);
    ASSERT_NE(pRaise, nullptr);
    PressF7();
    ASSERT_EQ(pRaise->GetActionCount(), 2);
    ASSERT_TRUE(WaitFor([&] { return pRaise->m_pActions[1]->m_Frequency.m_bValid != 0; }, 60000));
    EXPECT_DOUBLE_EQ(pRaise->m_pActions[0]->m_HandRange.GetWeightedComboCount(), 36.0);
    // Facing two opponents the frequency is sampled: near 3.06 %, far from the sets' 0.76 %.
    EXPECT_NEAR(pRaise->m_pActions[0]->m_Frequency.m_dPercent, 100.0 * 36 / 1176, 0.5)
        << m_pView->GetPercentText(*pRaise->m_pActions[0]);
    m_pView->SetZoom(60); // the BB's raise and fold within the window
    SaveWindowShot(m_pFrame, "ev-older-conditions-f7");
    ASSERT_TRUE(m_tree.ParseTreeText(strTree, {}));
    m_pView->UpdateDiagram();
    m_pView->m_bModified = false;
}
