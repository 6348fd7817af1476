/*
 * Tests the tree of saved condition lists in the postflop EV range dialog: saving, loading,
 * renaming, deleting and reading older entries. RunListsDialog opens a dialog on a given list and
 * runs a callback inside it, which works the tree and its buttons with simulated input. What is
 * saved passes from one dialog to the next through the user condition file alone, so the tests
 * remove or write that file before opening a dialog and remove it at the end. Answers to name
 * prompts and message boxes are queued before the click that raises them.
 */
#include "common/ui/MessageBox.h"
#include "controls/NameInputDialog.h"
#include "controls/OwnerdrawedListBox.h"
#include "controls/TreeCtrlExEV.h"
#include "controls/model/ConditionTreeFile.h"
#include "evranges/EVRangeDialogIds.h"
#include "evranges/HandRangeDialogEVPostflop.h"
#include "platform/base/Folders.h"
#include "platform/ui/DialogIds.h"
#include "tests/support/GuiTestGuards.h"
#include "tests/support/UserInput.h"
#include "tests/support/WindowShot.h"
#include "tests/support/WindowTestContext.h"

#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <gtest/gtest.h>

namespace {

using PostflopDialog = CHandRangeDialogEVPostflop;

// Builds an OR list with one line for each text, each line an AND list holding a single range
// condition. The list takes over ownership of the lines.
CConditionsEVORList RangeLines(std::initializer_list<const char*> astrTexts)
{
    CConditionsEVORList list;
    for (const char* pszText : astrTexts) {
        auto pLine = std::make_unique<CConditionsEVANDList>();
        pLine->AddRangeTextCondition(pszText);
        list.Add(std::move(pLine));
    }
    return list;
}

// The result is dereferenced unchecked, so the window passed in has to contain the condition tree.
CTreeCtrlExEV& Tree(wxWindow& dialog)
{
    return *static_cast<CTreeCtrlExEV*>(dialog.FindWindow(IDC_CONDITION_TREE));
}

// Looks only at the direct children of the user root and wants the exact label. The tests look an
// item up again by name after a change instead of keeping its id.
wxTreeItemId FindUserItem(CTreeCtrlExEV& tree, const wxString& strName)
{
    const wxTreeItemId root = tree.FindUserdefinedRoot();
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = tree.GetFirstChild(root, cookie); item.IsOk();
         item = tree.GetNextChild(root, cookie))
        if (tree.GetItemText(item) == strName)
            return item;
    return wxTreeItemId();
}

// The item with the label anywhere below the item (depth first); not ok when there is none.
wxTreeItemId FindItem(CTreeCtrlExEV& tree, const wxTreeItemId& parent, const wxString& strName)
{
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = tree.GetFirstChild(parent, cookie); item.IsOk();
         item = tree.GetNextChild(parent, cookie)) {
        if (tree.GetItemText(item) == strName)
            return item;
        // The whole branch below an item is searched before its next sibling.
        if (const wxTreeItemId found = FindItem(tree, item, strName); found.IsOk())
            return found;
    }
    return wxTreeItemId();
}

// Clicks the item's label (twice for a double click).
void ClickListItem(CTreeCtrlExEV& tree, const wxTreeItemId& item, bool bDouble = false)
{
    // GetBoundingRect() fails for an item that is out of view, so the item is scrolled into view
    // first.
    tree.EnsureVisible(item);
    HandlePendingEvents();
    wxRect rc;
    ASSERT_TRUE(tree.GetBoundingRect(item, rc, true));
    const wxPoint pt = tree.ClientToScreen(wxPoint(rc.x + rc.width / 2, rc.y + rc.height / 2));
    if (bDouble) {
        DoubleClickAt(pt);
        return;
    }
    wxUIActionSimulator simulator;
    simulator.MouseMove(pt);
    HandlePendingEvents();
    simulator.MouseClick();
    HandlePendingEvents();
}

// Answers the next name prompt with the typed name.
void AnswerName(const wxString& strName)
{
    // The name is captured by value because the prompt opens only after this function has
    // returned.
    AnswerModal([strName](wxDialog& prompt) {
        auto* pEdit = static_cast<CNameInputDialog&>(prompt).GetEdit();
        pEdit->SetFocus();
        // Typing then replaces any name the prompt proposes.
        pEdit->SelectAll();
        TypeKeys(strName);
        HandlePendingEvents();
        PressButton(&prompt, IDOK);
    });
}

// The dialog works on its own copy of the list, set before DoModal so that the editor opens with
// it.
void RunListsDialog(const CConditionsEVORList& list, const std::function<void(PostflopDialog&)>& fnInside)
{
    PostflopDialog dialog(nullptr, TestWindowContext());
    dialog.m_Conditions = list;
    AnswerModal([&](wxDialog& shown) { fnInside(static_cast<PostflopDialog&>(shown)); });
    dialog.DoModal();
}

} // namespace

TEST(CSavedListsTest, ASavedListLivesUnderTheUserRootAndComesBackWithADoubleClick)
{
    // Starts without saved lists, whatever an earlier run left behind.
    RemoveFile(GetUserConditionFilePath());
    RunListsDialog(RangeLines({"AA", "KK"}), [](PostflopDialog& dialog) {
        CTreeCtrlExEV& tree = Tree(dialog);
        // The selected entry decides where the list is saved; here that is directly below the user
        // root.
        ClickListItem(tree, tree.FindUserdefinedRoot());
        EXPECT_TRUE(dialog.FindWindow(IDC_EVR_TREE_FOLDER)->IsEnabled());
        // Queued first, since the click on the save button opens the prompt.
        AnswerName("Premium");
        ClickWindow(dialog.FindWindow(IDC_EVR_TREE_SAVE));
        EXPECT_TRUE(FindUserItem(tree, "Premium").IsOk());
        PressButton(&dialog, IDC_EVR_CLOSE);
    });
    // A new dialog reads the user file again.
    RunListsDialog(RangeLines({"QQ"}), [](PostflopDialog& dialog) {
        CTreeCtrlExEV& tree = Tree(dialog);
        const wxTreeItemId item = FindUserItem(tree, "Premium");
        ASSERT_TRUE(item.IsOk());
        ClickListItem(tree, item, true);
        // The two saved lines have replaced the single QQ line rather than joined it, and the
        // first is selected.
        ASSERT_EQ(dialog.GetEditor().GetCount(), 2);
        EXPECT_EQ(dialog.GetEditor().GetSelected(), 0);
        EXPECT_EQ(dialog.GetEditor().GetLine(1)->GetAt(0)->m_strRange, "KK");
        // One undo takes back the whole load, both lines at once.
        ClickWindow(dialog.FindWindow(IDC_EVR_UNDO));
        ASSERT_EQ(dialog.GetEditor().GetCount(), 1);
        EXPECT_EQ(dialog.GetEditor().GetLine(0)->GetAt(0)->m_strRange, "QQ");
        PressButton(&dialog, IDC_EVR_CLOSE);
    });
    RemoveFile(GetUserConditionFilePath());
}

TEST(CSavedListsTest, RenameRefusesATakenNameAndDeleteAsksFirst)
{
    RemoveFile(GetUserConditionFilePath());
    RunListsDialog(RangeLines({"AA"}), [](PostflopDialog& dialog) {
        CTreeCtrlExEV& tree = Tree(dialog);
        ClickListItem(tree, tree.FindUserdefinedRoot());
        AnswerName("First");
        ClickWindow(dialog.FindWindow(IDC_EVR_TREE_SAVE));
        // Selects the root again so that the second list is saved beside the first, not relative
        // to it.
        ClickListItem(tree, tree.FindUserdefinedRoot());
        AnswerName("Second");
        ClickWindow(dialog.FindWindow(IDC_EVR_TREE_SAVE));
        ClickListItem(tree, FindUserItem(tree, "Second"));

        // Catches the message boxes from here on: the refusal of the taken name and the question
        // before deleting.
        CMessageBoxRecorder recorder;
        AnswerName("First");
        ClickWindow(dialog.FindWindow(IDC_EVR_TREE_RENAME));
        EXPECT_EQ(recorder.GetLastText(), "The item [First] already exist, old item is not renamed.");
        EXPECT_TRUE(FindUserItem(tree, "Second").IsOk());
        AnswerName("Third");
        ClickWindow(dialog.FindWindow(IDC_EVR_TREE_RENAME));
        EXPECT_TRUE(FindUserItem(tree, "Third").IsOk());

        ClickListItem(tree, FindUserItem(tree, "Third"));
        // With No the item has to stay; the same click answered with Yes removes it.
        recorder.QueueAnswer(IDNO);
        ClickWindow(dialog.FindWindow(IDC_EVR_TREE_DELETE));
        EXPECT_FALSE(recorder.GetLastText().empty());
        EXPECT_TRUE(FindUserItem(tree, "Third").IsOk());
        recorder.QueueAnswer(IDYES);
        ClickWindow(dialog.FindWindow(IDC_EVR_TREE_DELETE));
        EXPECT_FALSE(FindUserItem(tree, "Third").IsOk());
        PressButton(&dialog, IDC_EVR_CLOSE);
    });
    RemoveFile(GetUserConditionFilePath());
}

// "Two pair or better" taken from the predefined lists, or from a list the user saved from them in their
// older form (-1 in the details, read as "none of these"), is the condition the hand-strength panel builds.
TEST(CSavedListsTest, PredefinedAndOlderSavedListsComeBackAsThePanelBuildsThem)
{
    // Both forms share their first four values. Of the fourteen details after them the panel
    // writes nine as 0 and keeps five at -1, so reading the old form is more than replacing every
    // -1.
    const std::string strOld = "0,100.00,7,1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1";
    const std::string strPanel = "0,100.00,7,1,0,0,-1,0,0,0,-1,0,-1,0,0,-1,0,-1";
    // Written before the dialog opens, as the tree is filled from this file: the root at level 0
    // and the older list below it at level 1.
    ASSERT_TRUE(WriteUserConditionFile(GetUserConditionFilePath(), {{0, "Userdefined conditions", "", "", -1},
                                                                    {1, "Old two pair+", strOld, "", -1}}));
    RunListsDialog(RangeLines({"QQ"}), [&](PostflopDialog& dialog) {
        CTreeCtrlExEV& tree = Tree(dialog);
        for (const char* pszItem : {"Two pair or better", "Old two pair+"}) {
            SCOPED_TRACE(pszItem);
            // The search starts at the tree's root because the predefined lists lie outside the
            // user's branch.
            const wxTreeItemId item = FindItem(tree, tree.GetRootItem(), pszItem);
            ASSERT_TRUE(item.IsOk());
            ClickListItem(tree, item, true);
            // Each double click replaces what the one before it loaded, so there is one line both
            // times.
            ASSERT_EQ(dialog.GetEditor().GetCount(), 1);
            EXPECT_EQ(dialog.GetEditor().GetLine(0)->GetSaveText(), strPanel);
        }
        SaveWindowShot(&dialog, "ev-postflop-older-list-taken");
        PressButton(&dialog, IDC_EVR_CLOSE);
    });
    RemoveFile(GetUserConditionFilePath());
}
