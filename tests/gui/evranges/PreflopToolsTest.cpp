/*
 * Drives the preflop EV range dialog with simulated mouse and keyboard input and checks the range
 * it hands back, the state of its controls and the values it keeps in the store. Most tests go
 * through RunToolsDialog, which fills a dialog, queues a callback that acts while the dialog is
 * modal, and returns the dialog's range once it has closed. The callbacks end by pressing OK or
 * Cancel, so that DoModal can return. The tests share the settings and store of TestWindowContext
 * and the user range file in the data folder, so a test writes the values it depends on before it
 * opens a dialog.
 */
#include "common/AppSettings.h"
#include "common/Clipboard.h"
#include "common/IniProfile.h"
#include "common/SystemServices.h"
#include "controls/OwnerDrawButton.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/PPToolTip.h"
#include "controls/TreeCtrlEx.h"
#include "core/range/HandRangeBase.h"
#include "evranges/EVRangeDialogIds.h"
#include "evranges/HandRangeDialogEVPreflop.h"
#include "platform/base/Encoding.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/WxText.h"
#include "rangeeditor/HandRangeDialog.h"
#include "rangeeditor/HandRangeDialogIds.h"
#include "rangeeditor/HandRangeMatrix.h"
#include "rangetools/SuitsDialogWindow.h"
#include "tests/evranges/model/NormalRange.h"
#include "tests/support/GuiTestGuards.h"
#include "tests/support/UserInput.h"
#include "tests/support/WindowShot.h"
#include "tests/support/WindowTestContext.h"

#include <wx/tglbtn.h>
#include <wx/choice.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using Dialog = CHandRangeDialogEVPreflop;

// Separates the fields of a grouped range string. Each group takes six of them, beginning with its
// hands and its number; its name is the fifth.
const std::string kDeg = "\u00B0";

// The user's ranges: a plain one with a note, and one with group 1 "Top" (AA, KK) and its child group 2
// "Aces" (AA) inside the entire range AA, KK, QQ.
void WriteUserRanges()
{
    // Top, for example, is the six fields "AA,KK", "1", "0", "255000000", "Top" and "0". The last
    // group ends with a separator too.
    const std::string strGrouped = "AA,KK,QQ" + kDeg + "0" + kDeg + "0" + kDeg + "192192192" + kDeg + "All" +
                                   kDeg + "0" + kDeg + "AA,KK" + kDeg + "1" + kDeg + "0" + kDeg +
                                   "255000000" + kDeg + "Top" + kDeg + "0" + kDeg + "AA" + kDeg + "2" + kDeg +
                                   "1" + kDeg + "000255000" + kDeg + "Aces" + kDeg + "1" + kDeg;
    // A leading dot puts an entry below the title. The first pair of braces holds the range and
    // the second the note, so Grouped has no note and Folder has neither.
    const std::string strText =
        "[Userdefined]\nUser-defined ranges\n.Plain {22+}{pairs <b>only</b>}\n.Grouped {" + strGrouped +
        "}\n.Folder\n";
    // ASSERT_TRUE returns from the function on failure, so this helper has to stay void.
    ASSERT_TRUE(
        WriteFileAtomic(JoinPath(GetDataFolder(), "PreflopUserdefined.ini"), Utf8ToUtf16Le(strText, true)));
}

// The first item, in pre-order, whose label starts with the text.
wxTreeItemId FindItem(const CTreeCtrlEx& tree, const wxString& strStart)
{
    // Only the start of a label is compared, because a label may carry a suffix after the name.
    // Pre-order visits a parent before its children, so the outermost match on a branch wins.
    for (wxTreeItemId item = tree.GetFirstRootItem(); item.IsOk(); item = tree.GetNextItemPreorder(item))
        if (tree.GetItemText(item).StartsWith(strStart))
            return item;
    // A default-constructed id, for which IsOk() is false, tells the caller that nothing matched.
    return wxTreeItemId();
}

// Gives a point on the item's label in the tree's client coordinates: 10 pixels in from the left
// edge of the text and half-way down. A label at (30, 40) with a height of 20 gives (40, 50).
wxPoint ItemPoint(CTreeCtrlEx& tree, const wxTreeItemId& item)
{
    tree.EnsureVisible(item);
    // Scrolling the item into view can move it, so the pending events are handled before its
    // rectangle is measured.
    HandlePendingEvents();
    wxRect rc;
    tree.GetBoundingRect(item, rc, true);
    return wxPoint(rc.x + 10, rc.y + rc.height / 2);
}

// Clicks the label and lets the tree and the dialog react before the caller looks at the result.
void ClickItem(CTreeCtrlEx& tree, const wxTreeItemId& item)
{
    ClickWindow(&tree, wxMOUSE_BTN_LEFT, ItemPoint(tree, item));
    HandlePendingEvents();
}

// A click at the screen point with the keys held.
void ClickWithKeys(const wxPoint& pt, const std::vector<int>& keys)
{
    // The order matters: the pointer arrives first, the keys go down, and the click is handled
    // completely before the keys go up. Released earlier, the keys could be missing when the click
    // is handled. An empty list gives a plain click.
    wxUIActionSimulator simulator;
    simulator.MouseMove(pt);
    HandlePendingEvents();
    for (int nKey : keys)
        simulator.KeyDown(nKey);
    HandlePendingEvents();
    simulator.MouseClick();
    HandlePendingEvents();
    // The simulator presses keys for the whole system, so a key left down would change the input
    // of whatever runs next.
    for (int nKey : keys)
        simulator.KeyUp(nKey);
    HandlePendingEvents();
}

// The centre of a matrix cell in screen coordinates, as the simulator's MouseMove expects them.
// Rows and columns count from 0 at the ace, so (0, 1) is AKs and (2, 2) is QQ.
wxPoint ToolsCellCentre(Dialog& dialog, int nRow, int nColumn)
{
    const wxRect rc = dialog.GetCell(nRow, nColumn)->GetScreenRect();
    return wxPoint(rc.x + rc.width / 2, rc.y + rc.height / 2);
}

// Opens the dialog on the range within its parent range, runs the callback inside it and returns
// the range it holds after closing. Both strings are set before DoModal. The callback may capture
// the caller's locals by reference, since it runs before this function returns.
std::string RunToolsDialog(const std::string& strRange, const std::string& strParent,
                           const std::function<void(Dialog&)>& fnInside)
{
    Dialog dialog(nullptr, TestWindowContext());
    dialog.m_strRange = strRange;
    dialog.m_strParentRange = strParent;
    AnswerModal([&](wxDialog& shown) {
        // Without a window manager the keys go to the window under the pointer.
        wxUIActionSimulator().MouseMove(shown.GetScreenRect().GetPosition() + wxPoint(60, 60));
        HandlePendingEvents();
        fnInside(static_cast<Dialog&>(shown));
    });
    // Blocks until the dialog closes, so the answer has to be queued above, before this call.
    dialog.DoModal();
    return dialog.m_strRange;
}

} // namespace

// With FirstChild at 0 a click on the grouped range edits the entire range, group 0; with 1 it
// edits the first child, group 1. A click on a group's own entry edits that group.
TEST(CPreflopToolsTest, TheTreeGivesTheRangeAndTheGroupTheFirstChildRuleNames)
{
    WriteUserRanges();
    struct Case
    {
        // Goes into the settings before the dialog opens.
        int nFirstChild;
        const char* pszItem;
        int nGroup;           // edited afterwards
        const char* pszTitle; // group title
        std::string strOk;    // handed back
        // Whether QQ is missing from the matrix. Group 1 lies in the entire range AA, KK, QQ, so
        // QQ shows although the group lacks it. Group 2 lies in AA, KK, so QQ is hidden.
        bool bQueensHidden;
    } aCases[] = {
        {0, "Grouped", 0, "", NormalRange("AA,KK,QQ"), false},
        {1, "Grouped", 1, "\033EGroup:\033F Top", NormalRange("AA,KK"), false},
        // The group entry of group 2: its cells are those of its parent, group 1.
        {0, "Aces", 2, "\033EGroup:\033F Aces", NormalRange("AA"), true},
        // A plain range ends with the entire range whatever FirstChild says.
        {1, "Plain", 0, "", NormalRange("22+"), false},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.pszItem << " " << c.nFirstChild);
        TestWindowContext().Settings().m_nFirstChild = c.nFirstChild;
        // The clicks need the tree on show, so the stored tab is set back before each opening.
        TestWindowContext().Store().WriteInt(Dialog::kOwnSection, "HandRangeTab", 0);
        const std::string strResult = RunToolsDialog("AA", "random", [&](Dialog& dialog) {
            CTreeCtrlEx& tree = *dialog.GetRangeTree();
            const wxTreeItemId grouped = FindItem(tree, "Grouped");
            ASSERT_TRUE(grouped.IsOk());
            tree.Expand(grouped);
            // Opens the nested entries from the outside in: Top is found and expanded, then Aces,
            // where the loop breaks off. Without the break it would find Aces again for ever. A
            // missing entry ends the loop as well, and the check below reports it.
            for (wxTreeItemId child = FindItem(tree, "Top"); child.IsOk(); child = FindItem(tree, "Aces")) {
                tree.Expand(child);
                if (tree.GetItemText(child).StartsWith("Aces"))
                    break;
            }
            const wxTreeItemId item = FindItem(tree, c.pszItem);
            ASSERT_TRUE(item.IsOk());
            ClickItem(tree, item);
            // The click alone has to switch the model to the group, before anything is confirmed.
            EXPECT_EQ(dialog.GetModel().GetEditedGroup(), c.nGroup);
            EXPECT_EQ(dialog.FindWindow(IDC_EVP_GROUP_TITLE)->GetLabel(), c.pszTitle);
            // The name is the user range's label without its suffix.
            EXPECT_EQ(dialog.GetRangeName(), c.pszItem == std::string("Plain") ? "Plain" : "Grouped");
            EXPECT_EQ(dialog.GetCell(2, 2)->IsHidden(), c.bQueensHidden); // QQ
            // AA belongs to the parent range in all four cases, so its cell has to stay visible.
            EXPECT_TRUE(dialog.GetCell(0, 0)->IsShown());
            if (c.nGroup == 1)
                SaveWindowShot(&dialog, "ev-preflop-groups");
            PressButton(&dialog, IDC_EVP_OK);
        });
        // What comes back are the hands of the edited group: AA, KK for group 1 and AA alone for
        // group 2. Both sides pass through NormalRange, so the comparison does not hang on how the
        // dialog writes a range.
        EXPECT_EQ(NormalRange(strResult), c.strOk);
    }
    // The settings outlive this test, so the value is put back for the dialogs opened later.
    TestWindowContext().Settings().m_nFirstChild = 0;
}

// The dialog starts with AKs, QQ and the item holds 22+. QQ is in both, which tells the merges
// apart: adding gives 22+ and AKs with QQ counted once, while removing 22+ takes QQ away and
// leaves AKs.
TEST(CPreflopToolsTest, ShiftAndCtrlMergeAPlainRangeFromTheTree)
{
    WriteUserRanges();
    struct Case
    {
        // The keys held during the click; none for a plain one.
        std::vector<int> modifiers;
        std::string strOk;
    } aCases[] = {
        {{}, NormalRange("22+")},                       // replaces
        {{WXK_SHIFT}, NormalRange("22+,AKs")},          // adds
        {{WXK_CONTROL}, NormalRange("22+,AKs")},        // adds
        {{WXK_SHIFT, WXK_CONTROL}, NormalRange("AKs")}, // removes
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.modifiers.size());
        TestWindowContext().Store().WriteInt(Dialog::kOwnSection, "HandRangeTab", 0);
        const std::string strResult = RunToolsDialog("AKs,QQ", "random", [&](Dialog& dialog) {
            CTreeCtrlEx& tree = *dialog.GetRangeTree();
            const wxTreeItemId root = tree.FindUserdefinedRoot();
            // The item lies below the user root, which has to be open before the item can be
            // measured and clicked.
            tree.Expand(root);
            // ItemPoint answers in client coordinates and ClickWithKeys takes screen ones, hence
            // the conversion.
            ClickWithKeys(tree.ClientToScreen(ItemPoint(tree, FindItem(tree, "Plain"))), c.modifiers);
            // The name is the item's whatever the merge.
            EXPECT_EQ(dialog.GetRangeName(), "Plain");
            PressButton(&dialog, IDC_EVP_OK);
        });
        EXPECT_EQ(NormalRange(strResult), c.strOk);
    }
}

// Weights multiply down the chain of groups: AA at 100 in group 2, times 50 in group 1, is 50:AA.
TEST(CPreflopToolsTest, ANestedGroupHandsBackItsWeightsTimesItsAncestorsHoweverOftenItIsShown)
{
    // Group 2 (AA) lies in group 1 (AA and KK at 50): the action holds AA at 50.
    const std::string strGrouped = "AA,KK,QQ" + kDeg + "0" + kDeg + "0" + kDeg + "192192192" + kDeg + "All" +
                                   kDeg + "0" + kDeg + "50:AA,KK" + kDeg + "1" + kDeg + "0" + kDeg +
                                   "255000000" + kDeg + "Half" + kDeg + "0" + kDeg + "AA" + kDeg + "2" +
                                   kDeg + "1" + kDeg + "000255000" + kDeg + "Aces" + kDeg + "1" + kDeg + "$2";
    const std::string strResult = RunToolsDialog(strGrouped, "random", [](Dialog& dialog) {
        // No item is clicked here: with "$2" at the end of the string the dialog opens on group 2.
        EXPECT_EQ(dialog.GetModel().GetEditedGroup(), 2);
        // Every refresh shows the same weights.
        for (int i = 0; i < 3; ++i) {
            // The text is read after every round of switching. If a refresh applied the parent's
            // weight to the stored weights again, AA would drop from 50 to 25 and then to 12.5.
            PressKey(WXK_F2);
            PressKey(WXK_F1);
            EXPECT_EQ(NormalRange(ToUtf8(
                          static_cast<wxTextCtrl*>(dialog.FindWindow(IDC_EVP_RANGE_TEXT))->GetValue())),
                      NormalRange("50:AA"));
        }
        PressButton(&dialog, IDC_EVP_OK);
    });
    // The weight is also applied just once on the way out, so the result matches the text shown in
    // the dialog.
    EXPECT_EQ(NormalRange(strResult), NormalRange("50:AA"));
}

// A click on QQ turns AA into AA, QQ and leaves AA as the snapshot to restore. Plain undo gives AA
// back. Shift adds AA to AA, QQ, which changes nothing, and Shift with Ctrl takes AA out, so QQ
// remains.
TEST(CPreflopToolsTest, UndoWithShiftAddsAndWithShiftAndCtrlRemovesTheRestoredSnapshot)
{
    struct Case
    {
        std::vector<int> modifiers;
        std::string strOk;
    } aCases[] = {
        {{}, NormalRange("AA")},                       // the snapshot before QQ
        {{WXK_SHIFT}, NormalRange("AA,QQ")},           // added to the range as it stands
        {{WXK_SHIFT, WXK_CONTROL}, NormalRange("QQ")}, // removed from it
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.modifiers.size());
        const std::string strResult = RunToolsDialog("AA", "random", [&](Dialog& dialog) {
            // Makes the one change that undo can go back on.
            ClickWindow(dialog.GetCell(2, 2)); // QQ
            // A point 10 pixels inside the button's top left corner, in screen coordinates.
            ClickWithKeys(dialog.FindWindow(IDC_EVP_UNDO)->GetScreenRect().GetPosition() + wxPoint(10, 10),
                          c.modifiers);
            PressButton(&dialog, IDC_EVP_OK);
        });
        EXPECT_EQ(NormalRange(strResult), c.strOk);
    }
}

TEST(CPreflopToolsTest, TheTreeHintShowsTheNoteOfAUserRangeOnly)
{
    WriteUserRanges();
    // The hints are switched on before the dialog opens and off again at the end, because the
    // store is shared with the other tests.
    TestWindowContext().Store().WriteInt(Dialog::kSection, "ShowHandrangeHints", 1);
    TestWindowContext().Store().WriteInt(Dialog::kOwnSection, "HandRangeTab", 0);
    RunToolsDialog("AA", "random", [](Dialog& dialog) {
        CTreeCtrlEx& tree = *dialog.GetRangeTree();
        const CPPToolTip* pTip = dialog.GetToolTip();
        tree.SetFocus();
        wxUIActionSimulator simulator;
        // A folder has no note.
        simulator.MouseMove(tree.ClientToScreen(ItemPoint(tree, FindItem(tree, "Folder"))));
        // Waits until no tip is pending. Checked straight after the move, the tip would be absent
        // merely because its delay was still running.
        EXPECT_TRUE(WaitFor([&] { return !pTip->IsTipDue(); }, kEventLimit));
        HandlePendingEvents();
        EXPECT_FALSE(pTip->IsTipShown());
        // Takes the pointer off the tree and onto a matrix cell, so that the move to Plain enters
        // the tree anew.
        simulator.MouseMove(dialog.GetCell(6, 6)->GetScreenRect().GetPosition());
        HandlePendingEvents();
        simulator.MouseMove(tree.ClientToScreen(ItemPoint(tree, FindItem(tree, "Plain"))));
        // The tip comes after a delay, so the test waits for it; its text can be judged only once
        // it is shown.
        ASSERT_TRUE(WaitFor([&] { return pTip->IsTipShown(); }, kEventLimit));
        // The note shows as written, its mark-up as text.
        EXPECT_NE(pTip->GetShownText().Find("pairs &lt;b>only&lt;/b>"), wxNOT_FOUND) << pTip->GetShownText();
        PressButton(&dialog, IDC_EVP_CANCEL);
    });
    TestWindowContext().Store().WriteInt(Dialog::kSection, "ShowHandrangeHints", 0);
}

// Opens the suit pop-up from its button, leaves only hearts checked, paints AKs, moves the dialog
// and closes the pop-up with the same button.
TEST(CPreflopToolsTest, TheSuitPopUpRestrictsPaintingAndFollowsTheDialog)
{
    const std::string strResult = RunToolsDialog("AA", "random", [](Dialog& dialog) {
        wxWindow* pButton = dialog.FindWindow(IDC_EVP_SUITS);
        ClickWindow(pButton);
        ASSERT_TRUE(
            WaitFor([&] { return dialog.GetSuitsPopup() && dialog.GetSuitsPopup()->IsShownOnScreen(); }));
        CSuitsDialogWindow* pPopup = dialog.GetSuitsPopup();
        // GetTopRight() is the last pixel inside the button, so one more to the right puts the
        // pop-up directly beside it. A button at x 100 with a width of 50 ends at 149, and the
        // pop-up starts at 150.
        EXPECT_EQ(pPopup->GetScreenRect().GetPosition(),
                  pButton->GetScreenRect().GetTopRight() + wxPoint(1, 0));
        // The button stays pressed while the pop-up is open; the pop-up is wide enough for its title.
        EXPECT_TRUE(static_cast<wxToggleButton*>(pButton)->GetValue());
        EXPECT_GT(pPopup->GetSize().x, pPopup->GetTextExtent(pPopup->GetTitle()).x);
        // Only pairs with a heart: all off, then the heart group on.
        ClickWindow(pPopup->FindWindow(CSuitsDialogWindow::IDC_SUITS_ALL));
        ClickWindow(pPopup->FindWindow(CSuitsDialogWindow::IDC_SUITS_HEARTS));
        // Both halves are needed: (1, 1) shows that the hearts are on, (0, 0) that the rest stayed
        // off. Painting before that could still use the old choice of suits.
        ASSERT_TRUE(
            WaitFor([&] { return pPopup->IsSuitComboChecked(1, 1) && !pPopup->IsSuitComboChecked(0, 0); }));
        SaveWindowShot(&dialog, "ev-preflop-suits-dialog");
        wxUIActionSimulator simulator;
        simulator.MouseMove(ToolsCellCentre(dialog, 0, 1)); // AKs
        HandlePendingEvents();
        simulator.MouseClick();
        HandlePendingEvents();
        // The dialog moves: the pop-up stays beside the button.
        dialog.Move(dialog.GetPosition() + wxPoint(40, 30));
        // The pop-up may follow only when the move event is handled, so its position is polled
        // rather than read once.
        EXPECT_TRUE(WaitFor([&] {
            return pPopup->GetScreenRect().GetPosition() ==
                   pButton->GetScreenRect().GetTopRight() + wxPoint(1, 0);
        }));
        // A second press closes it.
        ClickWindow(pButton);
        // Once the dialog has given up the pop-up, pPopup must not be used any more.
        EXPECT_TRUE(WaitFor([&] { return dialog.GetSuitsPopup() == nullptr; }));
        EXPECT_FALSE(static_cast<wxToggleButton*>(pButton)->GetValue());
        PressButton(&dialog, IDC_EVP_OK);
    });
    // AA was in the range before the suits were restricted and stays whole. Of the four suited AK
    // combinations only the one in hearts was painted.
    EXPECT_EQ(NormalRange(strResult), NormalRange("AA,AhKh"));
}

// Opened at a point, as the EV view opens it, the dialog gives back the size it was closed at: the width the
// tree's items ask for at the first opening is not added again at each one after.
TEST(CPreflopToolsTest, ReopensAtAPointAsLargeAsItWasLeft)
{
    CIniProfile& store = TestWindowContext().Store();
    // With zeros in the store the first opening has to work out its own size, whatever earlier
    // tests left there.
    store.WriteInt(Dialog::kOwnSection, "Width", 0);
    store.WriteInt(Dialog::kOwnSection, "Height", 0);
    std::vector<wxSize> aSizes;
    // The second opening follows an OK and the third a Cancel, so both ways of closing have to
    // keep the size.
    for (const int nId : {IDC_EVP_OK, IDC_EVP_CANCEL, IDC_EVP_OK}) {
        // A new object each time: the size cannot survive in the dialog itself, only in what it
        // saved.
        Dialog dialog(nullptr, TestWindowContext());
        dialog.m_strRange = "AA";
        dialog.m_strParentRange = "random";
        dialog.m_nPosX = 100;
        dialog.m_nPosY = 400;
        AnswerModal([&](wxDialog& shown) {
            ASSERT_TRUE(WaitFor([&] { return shown.IsShownOnScreen(); }));
            HandlePendingEvents();
            // Measured after the dialog is on screen and its events are handled, when the layout
            // has settled.
            aSizes.push_back(shown.GetClientSize());
            SaveWindowShot(&shown, ("ev-preflop-reopened-" + std::to_string(aSizes.size())).c_str());
            PressButton(&shown, nId);
        });
        dialog.DoModal();
    }
    // Guards the indexing below: a callback that stopped at its first check adds no size.
    ASSERT_EQ(aSizes.size(), 3u);
    EXPECT_EQ(aSizes[1], aSizes[0]) << "second opening " << aSizes[1].x << "x" << aSizes[1].y << ", first "
                                    << aSizes[0].x << "x" << aSizes[0].y;
    EXPECT_EQ(aSizes[2], aSizes[0]) << "third opening " << aSizes[2].x << "x" << aSizes[2].y;
}

// Walks through the text pane: typing in the range and PFR fields, the clear button, and Cut and
// Paste from the context menu.
TEST(CPreflopToolsTest, TypedRankLettersAreUpperCaseAndTheInputHasItsMenu)
{
    RunToolsDialog("AA", "random", [](Dialog& dialog) {
        // F2 brings up the pane with the text input, which has to be visible before it can be
        // clicked.
        PressKey(WXK_F2);
        auto* pText = static_cast<wxTextCtrl*>(dialog.FindWindow(IDC_EVP_TEXT));
        ASSERT_TRUE(WaitFor([&] { return pText->IsShownOnScreen(); }));
        ASSERT_TRUE(ClickIntoField(pText));
        TypeKeys("ra");
        EXPECT_EQ(pText->GetValue(), "ra"); // the start of "random"
        // ChangeValue() sends no text event, so the field is emptied without the dialog reacting
        // as it does to typing.
        pText->ChangeValue(wxString());
        TypeKeys("akqjt");
        EXPECT_EQ(pText->GetValue(), "AKQJT");
        SaveWindowShot(&dialog, "ev-preflop-text");
        auto* pPFR = static_cast<wxTextCtrl*>(dialog.FindWindow(IDC_EVP_PFR));
        ASSERT_TRUE(ClickIntoField(pPFR));
        // The typed letter then replaces what the field holds instead of joining it.
        pPFR->SelectAll();
        TypeKeys("a");
        EXPECT_EQ(pPFR->GetValue(), "A");

        // The clear button empties the input and "Go!" goes off.
        pText->ChangeValue("QQ+");
        // ChangeValue() above went unannounced; the typed comma raises the text event that lets
        // the dialog enable "Go!".
        TypeKeys(",");
        wxWindow* pGo = dialog.FindWindow(IDC_EVP_GO);
        EXPECT_TRUE(WaitFor([&] { return pGo->IsEnabled(); }, kEventLimit));
        ClickWindow(dialog.FindWindow(IDC_EVP_CLEAR_TEXT));
        EXPECT_TRUE(pText->IsEmpty());
        EXPECT_FALSE(pGo->IsEnabled());

        // The menu of the range input: the selected end cut, a pasted table converted.
        pText->ChangeValue("AA,KK");
        ASSERT_TRUE(ClickIntoField(pText));
        // Two steps to the left from the end of "AA,KK" select "KK", so the cut leaves "AA,".
        PressKey(WXK_LEFT, wxMOD_SHIFT);
        PressKey(WXK_LEFT, wxMOD_SHIFT);
        wxUIActionSimulator simulator;
        // Keeps the pointer over the input, where the key that opens the menu has to arrive.
        simulator.MouseMove(pText->GetScreenRect().GetPosition() + wxPoint(20, 8));
        HandlePendingEvents();
        // The watch has to exist before the menu opens, as an open menu holds up the code below
        // until it is answered.
        CMenuWatch cut(&dialog, [](const std::vector<MenuEntry>& aEntries) {
            CMenuWatch::ChooseWithKeys(aEntries, "Cut");
        });
        PressKey(WXK_F10, wxMOD_SHIFT);
        HandlePendingEvents();
        EXPECT_EQ(pText->GetValue(), "AA,");
        EXPECT_EQ(GetClipboardText(), "KK");
        // A weight of 1 is a full weight and is written without a number, 0.5 becomes 50, and the
        // EV column is dropped: the two rows give AhKh,50:QQ.
        SetClipboardText("Combo,Weight,EV\nAhKh,1,0.5\nQQ,0.5,0.1\n");
        pText->SetInsertionPointEnd();
        CMenuWatch paste(&dialog, [](const std::vector<MenuEntry>& aEntries) {
            CMenuWatch::ChooseWithKeys(aEntries, "Paste");
        });
        EXPECT_TRUE(WaitForMenuAnswer([&] { ClickWindow(pText, wxMOUSE_BTN_RIGHT); }, true));
        // Mid(3) skips the "AA," left over from the cut, so that only the pasted part is compared.
        EXPECT_EQ(NormalRange(ToUtf8(pText->GetValue().Mid(3))), NormalRange("AhKh,50:QQ"));
        PressButton(&dialog, IDC_EVP_CANCEL);
    });
}

// The three cells stand for the three sides of the matrix: a pair on the diagonal, one cell below
// it and one above it, with cursor kinds 0, 1 and 2.
TEST(CPreflopToolsTest, CtrlOverACellShowsTheCursorOfItsSide)
{
    RunToolsDialog("AA", "random", [](Dialog& dialog) {
        struct Case
        {
            int nRow, nColumn, nKind;
        } aCases[] = {{2, 2, 0}, {3, 1, 1}, {1, 4, 2}};
        wxUIActionSimulator simulator;
        // Ctrl stays down for the whole loop, so only the cell under the pointer changes from case
        // to case.
        simulator.KeyDown(WXK_CONTROL);
        for (const Case& c : aCases) {
            SCOPED_TRACE(testing::Message() << c.nRow << "," << c.nColumn);
            // Stops beside the centre first. The second, short move then gives a motion event
            // inside the cell even if the pointer was already there.
            simulator.MouseMove(ToolsCellCentre(dialog, c.nRow, c.nColumn) + wxPoint(2, 0));
            HandlePendingEvents();
            simulator.MouseMove(ToolsCellCentre(dialog, c.nRow, c.nColumn));
            HandlePendingEvents();
            EXPECT_TRUE(dialog.GetCell(c.nRow, c.nColumn)
                            ->GetCursor()
                            .IsSameAs(CHandRangeMatrix::GetCtrlCursor(c.nKind)));
        }
        simulator.KeyUp(WXK_CONTROL);
        simulator.MouseMove(ToolsCellCentre(dialog, 5, 5) + wxPoint(2, 0));
        HandlePendingEvents();
        simulator.MouseMove(ToolsCellCentre(dialog, 5, 5));
        HandlePendingEvents();
        // With Ctrl up the cell has no cursor of its own, which shows as one that is not ok.
        EXPECT_FALSE(dialog.GetCell(5, 5)->GetCursor().IsOk());
        PressButton(&dialog, IDC_EVP_CANCEL);
    });
}

TEST(CPreflopToolsTest, AThemeRecoloursTheCellsAndTheWindowGrowsWithASquareMatrix)
{
    RunToolsDialog("AA", "random", [](Dialog& dialog) {
        COwnerDrawButton* pCell = dialog.GetCell(5, 5);
        const auto crBefore = pCell->GetBaseColor();
        // The colour is compared right after this call, without handling events in between, so the
        // cells have to be recoloured by the time it returns.
        SendPrivateMessage(&dialog, WM_COLOR_THEME_CHANGED, 1);
        EXPECT_NE(pCell->GetBaseColor(), crBefore);

        // The size at opening is also the smallest one allowed, which the end of the test checks
        // by trying to go below it.
        const wxSize minimum = dialog.GetSize();
        const wxRect rcLast = dialog.GetCell(12, 12)->GetRect();
        const wxRect rcTabs = dialog.FindWindow(IDC_EVP_TABS)->GetScreenRect();
        // Width and height grow by different amounts, so the cells stay square only if the layout
        // sees to it.
        dialog.SetSize(minimum + wxSize(300, 200));
        HandlePendingEvents();
        const wxRect rcGrown = dialog.GetCell(12, 12)->GetRect();
        EXPECT_GT(rcGrown.width, rcLast.width);
        EXPECT_EQ(rcGrown.width, rcGrown.height);
        // The pane keeps its place beside the matrix.
        EXPECT_GT(dialog.FindWindow(IDC_EVP_TABS)->GetScreenRect().x, rcTabs.x);
        EXPECT_GT(dialog.FindWindow(IDC_EVP_TABS)->GetScreenRect().x,
                  dialog.GetCell(12, 12)->GetScreenRect().GetRight());
        // Asks for 200 pixels less than the minimum both ways; the dialog has to hold its size.
        dialog.SetSize(minimum - wxSize(200, 200));
        HandlePendingEvents();
        EXPECT_GE(dialog.GetSize().x, minimum.x);
        EXPECT_GE(dialog.GetSize().y, minimum.y);
        PressButton(&dialog, IDC_EVP_CANCEL);
    });
}

TEST(CPreflopToolsTest, TheMethodChosenHereIsWhatTheMainEditorShowsNext)
{
    // Starts from another value, so that a 3 found later can only come from the choice made below.
    TestWindowContext().Store().WriteInt(Dialog::kSection, "Method", 0);
    RunToolsDialog("AA", "random", [](Dialog& dialog) {
        PressKey(WXK_F2);
        static_cast<COwnerdrawedCombobox*>(dialog.FindWindow(IDC_EVP_METHOD))->SetSelection(3);
        // Closed with Cancel: the method is kept even when the range is not taken over.
        PressButton(&dialog, IDC_EVP_CANCEL);
    });
    CHandRangeDialog editor(nullptr, TestWindowContext());
    editor.m_strRange = "AA";
    AnswerModal([](wxDialog& shown) {
        // The cast gives null if the control is missing or of another kind, and the check below
        // then stops the callback.
        auto* pMethod = dynamic_cast<wxControlWithItems*>(shown.FindWindow(IDC_HR_METHOD));
        ASSERT_NE(pMethod, nullptr);
        EXPECT_EQ(pMethod->GetSelection(), 3);
        PressButton(&shown, IDCANCEL);
    });
    editor.DoModal();
}
