// New blinds and stacks typed into the game-properties and stack-sizes dialogs under a built cash tree:
// the tree's figures follow them, the actions that can no longer be made as they were are named in one
// message, and where actions would be deleted the user is asked first.
#include "common/ui/MessageBox.h"
#include "ev/GamePropertiesDialog.h"
#include "ev/StacksizesDialog.h"
#include "ev/StartNewDecisionTreeDialog.h"
#include "ev/model/EVTreeEditor.h"
#include "tests/gui/ev/TreeEditingFixture.h"
#include "tests/support/WindowShot.h"

#include <wx/choice.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

namespace {

class CGameChangeWindowTest : public CTreeEditingTest
{
  protected:
    // Cash game at 0.5 / 1, BU, SB and BB 100 each: BU limps, SB completes, BB checks; on the flop SB bets
    // 3, BB raises all in to 99, BU calls 99. The nodes along the line, the SB's answer last.
    std::vector<CEVTreeNode*> BuildLimpedPot()
    {
        StartNewTree(0.5, 1.0, {100, 100, 100});
        CEVTreeEditor editor(m_tree, m_undo, m_redo);
        std::vector<CEVTreeNode*> apPath = {m_pRoot};
        for (const auto& [nKind, dAmount] :
             std::vector<std::pair<int, double>>{{CEVTreeAction::kCall, 0},
                                                 {CEVTreeAction::kCall, 0},
                                                 {CEVTreeAction::kCheck, 0},
                                                 {CEVTreeAction::kBetRaise, 3},
                                                 {CEVTreeAction::kBetRaise, 99},
                                                 {CEVTreeAction::kCall, 0}}) {
            CEVTreeNode* pChild = editor.InsertAction(*apPath.back(), nKind, dAmount);
            EXPECT_NE(pChild, nullptr);
            if (!pChild)
                break;
            apPath.push_back(pChild);
        }
        m_pView->UpdateDiagram();
        return apPath;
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

// The new-tree dialog, cancelled after the table size was changed, leaves the new size with the tree on
// screen: heads-up the big blind acts first after the flop, three-handed the small blind does, so the big
// blind's flop check goes; the question comes first, and No keeps the heads-up table.
TEST_F(CGameChangeWindowTest, ACancelledNewTreeWithAnotherTableSizeIsAskedAbout)
{
    CEVTreeEditor editor(m_tree, m_undo, m_redo);
    CEVTreeNode* pBB = editor.InsertAction(*m_pRoot, CEVTreeAction::kCall);
    ASSERT_NE(pBB, nullptr);
    CEVTreeNode* pFlop = editor.InsertAction(*pBB, CEVTreeAction::kCheck);
    ASSERT_NE(pFlop, nullptr);
    ASSERT_EQ(pFlop->m_nPlayer, 9);
    ASSERT_NE(editor.InsertAction(*pFlop, CEVTreeAction::kCheck), nullptr);
    m_pView->UpdateDiagram();
    auto cancelWithThreeSeats = [&] {
        AnswerModal([](wxDialog& dialog) {
            auto* pSize = dynamic_cast<wxChoice*>(dialog.FindWindow(IDC_EV_TABLE_SIZE));
            pSize->SetSelection(1);
            wxCommandEvent choice(wxEVT_CHOICE, IDC_EV_TABLE_SIZE);
            choice.SetInt(1);
            pSize->GetEventHandler()->ProcessEvent(choice);
            PressButton(&dialog, IDCANCEL);
        });
        m_pFrame->NewTree();
    };
    for (const int nAnswer : {IDNO, IDYES}) {
        SCOPED_TRACE(nAnswer);
        CMessageBoxRecorder recorder;
        recorder.QueueAnswer(nAnswer);
        cancelWithThreeSeats();
        const std::vector<wxString> astrBoxes = GameChangeBoxes(recorder);
        ASSERT_EQ(astrBoxes.size(), 1u);
        EXPECT_NE(astrBoxes[0].Find("BB flop: Check\n"), wxNOT_FOUND);
        if (nAnswer == IDNO) {
            EXPECT_EQ(m_tree.m_nTableSize, 0);
            EXPECT_EQ(pFlop->m_nPlayer, 9);
            EXPECT_EQ(pFlop->GetActionCount(), 1);
        }
    }
    EXPECT_EQ(m_tree.m_pRoot, m_pRoot);
    EXPECT_EQ(m_tree.m_nTableSize, 1);
    EXPECT_EQ(pFlop->m_nPlayer, 8);
    EXPECT_EQ(pFlop->GetActionCount(), 0);
}
