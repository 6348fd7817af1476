/*
 * Works the postflop condition dialog through its real controls, with keys and mouse, and checks
 * both the state shown and the list handed back. Conditions builds the starting list from a short
 * text, Control, PickWithKeys and ShowTextTab reach the widgets, and the fixture's Run opens the
 * dialog, lets a callback act inside the modal loop and keeps the outcome. That outcome outlives
 * the dialog as save text and as a copied list, so tests can inspect it after Run returns. The
 * callback must end the dialog, or DoModal does not return. Tab and size live in a settings store
 * shared by the tests, which the fixture resets before each one.
 */
#include "evranges/HandRangeDialogEVPostflop.h"

#include "common/AppSettings.h"
#include "common/IniProfile.h"
#include "common/Clipboard.h"
#include "controls/CardSelectDialog.h"
#include "controls/OwnerdrawedCombobox.h"
#include "core/range/HandRangeBase.h"
#include "controls/OwnerdrawedListBox.h"
#include "controls/PPToolTip.h"
#include "controls/TreeCtrlExEV.h"
#include "evranges/EVRangeDialogIds.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/EnTabCtrl.h"
#include "platform/ui/WxText.h"
#include "sharedobjects/model/SharedObjects.h"
#include "tests/support/DefaultDecimals.h"
#include "tests/support/GuiTestGuards.h"
#include "tests/support/ScreenshotSupport.h"
#include "tests/support/UserInput.h"
#include "tests/support/WindowManager.h"
#include "tests/support/WindowShot.h"
#include "tests/support/WindowTestContext.h"

#include <wx/slider.h>
#include <wx/popupwin.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace {

using PostflopDialog = CHandRangeDialogEVPostflop;

// The OR list of AND lists of range texts, "AA|KK&QQ".
CConditionsEVORList Conditions(const std::string& strShape)
{
    // Splits at '|' into lines and each line at '&' into entries. For "AA|KK&QQ" the first pass
    // takes "AA" (nEnd 2), the second starts at 3 and takes "KK&QQ" up to the end at 8, which
    // splits into KK and QQ; nStart then becomes 9 and the loop ends.
    CConditionsEVORList list;
    size_t nStart = 0;
    // The comparison includes the end of the text, so an empty piece still counts: "AA|" gives a
    // second line with an empty text condition. When no separator is left, find returns npos and
    // std::min turns it into the text's length, which makes the last piece end there.
    while (nStart <= strShape.size()) {
        const size_t nEnd = std::min(strShape.find('|', nStart), strShape.size());
        auto pLine = std::make_unique<CConditionsEVANDList>();
        const std::string strLine = strShape.substr(nStart, nEnd - nStart);
        size_t nEntry = 0;
        while (nEntry <= strLine.size()) {
            const size_t nAnd = std::min(strLine.find('&', nEntry), strLine.size());
            pLine->AddRangeTextCondition(strLine.substr(nEntry, nAnd - nEntry));
            nEntry = nAnd + 1;
        }
        list.Add(std::move(pLine));
        nStart = nEnd + 1;
    }
    return list;
}

// The cast gives null both for a missing id and for a control of another class. The failure is
// recorded without stopping the test, so a caller that goes on to use the pointer relies on the
// control being there.
template <class T> T* Control(wxWindow& dialog, int nId)
{
    T* pControl = dynamic_cast<T*>(dialog.FindWindow(nId));
    EXPECT_NE(pControl, nullptr) << "no control " << nId;
    return pControl;
}

// The id must exist in the dialog, as the found window is used unchecked. A control inside a
// disabled parent counts as disabled too.
bool IsEnabled(wxWindow& dialog, int nId)
{
    return dialog.FindWindow(nId)->IsEnabled();
}

// Picks item nItem of a picker with the arrow keys, as the user does.
void PickWithKeys(wxWindow& dialog, int nId, int nItem)
{
    auto* pCombo = Control<COwnerdrawedCombobox>(dialog, nId);
    pCombo->SetFocus();
    // The focus may settle on a child window of the picker instead of the picker itself, so both
    // count. Keys sent before that would go to another control.
    ASSERT_TRUE(WaitFor(
        [&] {
            return pCombo->HasFocus() ||
                   (wxWindow::FindFocus() && pCombo->IsDescendant(wxWindow::FindFocus()));
        },
        kEventLimit));
    // Steps downwards from the present selection: from item 0 to item 8 takes eight Down keys. A
    // target above the present selection gets no key at all, and the assertion below then fails,
    // so pick in ascending order or from a reset picker.
    for (int i = pCombo->GetSelection(); i < nItem; ++i)
        PressKey(WXK_DOWN);
    HandlePendingEvents();
    ASSERT_EQ(pCombo->GetSelection(), nItem);
}

// Shows the text tab with F2, as the user does; null when it does not come.
wxTextCtrl* ShowTextTab(wxWindow& dialog)
{
    PressKey(WXK_F2);
    auto* pText = Control<wxTextCtrl>(dialog, IDC_EVR_TEXT);
    // The tab change arrives through the event loop, hence the wait until the input is really
    // visible; typing earlier could miss it.
    if (pText == nullptr || !WaitFor([&] { return pText->IsShownOnScreen(); }, kEventLimit))
        return nullptr;
    return pText;
}

// Gives each test the same starting settings and a way to run the dialog modally; the result
// members hold what the latest Run handed back.
class CPostflopDialogTest : public ::testing::Test
{
  protected:
    CPostflopDialogTest()
    {
        // The dialog writes its tab and size to the store, which outlives a test. Without this
        // reset a test that ends on the text tab or enlarges the dialog would change how the next
        // one opens.
        TestWindowContext().Store().WriteInt(PostflopDialog::kSection, "SelectionTab", 0);
        TestWindowContext().Store().WriteInt(PostflopDialog::kSection, "Width", 0);
        TestWindowContext().Store().WriteInt(PostflopDialog::kSection, "Height", 0);
        TestWindowContext().Settings().m_nEVPostflopLongNames = 1;
    }

    // Opens a dialog on m_Conditions (set up by fnSetup), runs fnInside inside its modal loop (which must
    // end it) and returns the code it ended with.
    int Run(const std::function<void(PostflopDialog&)>& fnSetup,
            const std::function<void(PostflopDialog&)>& fnInside)
    {
        auto* pDialog = new PostflopDialog(nullptr, TestWindowContext());
        fnSetup(*pDialog);
        // Set up before DoModal, which blocks; fnInside then runs while the dialog is modal, on
        // the same object that fnSetup prepared.
        AnswerModal([&](wxDialog& dialog) { fnInside(static_cast<PostflopDialog&>(dialog)); });
        const int nCode = pDialog->DoModal();
        // The conditions are members of the dialog, so they are taken as text and as a copy before
        // the dialog is deleted. This happens whatever the return code, which lets tests check
        // what a cancelled dialog leaves behind.
        m_strResult = pDialog->m_Conditions.GetSaveText();
        m_result.RemoveAll();
        m_result.Copy(pDialog->m_Conditions);
        delete pDialog;
        return nCode;
    }

    // The conditions in save form, handy for comparing whole lists against
    // Conditions(...).GetSaveText().
    std::string m_strResult;
    // The same conditions as objects, for tests that ask a line whether it matches a hand.
    CConditionsEVORList m_result;
};

} // namespace

TEST_F(CPostflopDialogTest, OpensWithTheClickedLineSelectedAndTheCaptionNamingTheSeat)
{
    const int nCode = Run(
        [](PostflopDialog& dialog) {
            dialog.m_Conditions = Conditions("AA|KK|QQ");
            // Line numbers count from 0, so 2 is QQ, the last of the three lines; this is why Down
            // is expected to be disabled below.
            dialog.m_nSelectedCondition = 2;
            dialog.m_nPlayer = 7;
        },
        [](PostflopDialog& dialog) {
            auto* pList = Control<COwnerdrawedListBox>(dialog, IDC_EVR_CONDITION_LIST);
            EXPECT_EQ(pList->GetCount(), 3);
            EXPECT_EQ(pList->GetSelection(), 2);
            EXPECT_EQ(dialog.GetTitle(), "Brantel - Postflop conditions for EV calculation (BU)");
            // The last line is selected: up, delete and OK, not down; nothing to undo yet.
            EXPECT_TRUE(IsEnabled(dialog, IDC_EVR_LINE_UP));
            EXPECT_FALSE(IsEnabled(dialog, IDC_EVR_LINE_DOWN));
            EXPECT_TRUE(IsEnabled(dialog, IDC_EVR_LINE_DELETE));
            EXPECT_TRUE(IsEnabled(dialog, IDC_EVR_TAKE_LIST));
            EXPECT_FALSE(IsEnabled(dialog, IDC_EVR_UNDO));
            // Nothing picked yet on the hand-strength tab.
            EXPECT_FALSE(IsEnabled(dialog, IDC_EVR_ADD_OR));
            // The tree holds the predefined lists once, then the user root.
            auto* pTree = Control<CTreeCtrlExEV>(dialog, IDC_CONDITION_TREE);
            // Walks the siblings of the first root without descending, so the joined text checks
            // the order of the root items as well as that none appears twice.
            std::string strRoots;
            for (wxTreeItemId item = pTree->GetFirstRootItem(); item.IsOk();
                 item = pTree->GetNextSibling(item))
                strRoots += ToUtf8(pTree->GetItemText(item)) + "|";
            EXPECT_EQ(strRoots, "Made hands|Draws|Combined hands|All hands|Userdefined conditions|");
            SaveWindowShot(&dialog, "ev-postflop-dialog");
            PressButton(&dialog, IDC_EVR_CLOSE);
        });
    EXPECT_EQ(nCode, IDCANCEL);
}

// Starts from AA and KK with KK selected. The AND button extends that selected line, the OR button
// starts a line of its own, so the result is AA, then KK with the made hand and draw, then the
// gutshot.
TEST_F(CPostflopDialogTest, BuildsAMadeHandWithADrawAndAnotherLineAndHandsThemBack)
{
    const int nCode = Run(
        [](PostflopDialog& dialog) {
            dialog.m_Conditions = Conditions("AA|KK");
            dialog.m_nSelectedCondition = 1;
        },
        [](PostflopDialog& dialog) {
            // The item numbers picked here come back as the stored values: item 8 of the first
            // picker is m_nMadeHand 8, item 2 of the second is m_nMadeHandOption1 2.
            PickWithKeys(dialog, 1414, 8); // One pair
            PickWithKeys(dialog, 1416, 2); // Top pair
            EXPECT_TRUE(IsEnabled(dialog, 1417));
            EXPECT_EQ(Control<COwnerdrawedCombobox>(dialog, 1418)->GetCount(), 5u); // the kickers
            // A made hand and a draw picked together form one condition, so the line gains a
            // single entry holding both.
            PickWithKeys(dialog, 1420, 1);                                          // Flushdraw
            ASSERT_TRUE(IsEnabled(dialog, IDC_EVR_APPEND_AND));
            ClickWindow(dialog.FindWindow(IDC_EVR_APPEND_AND));
            // The pickers start again from nothing.
            EXPECT_EQ(Control<COwnerdrawedCombobox>(dialog, 1414)->GetSelection(), 0);
            // The second picker depends on the first, so resetting the first to item 0 disables it
            // again.
            EXPECT_FALSE(IsEnabled(dialog, 1416));
            PickWithKeys(dialog, 1030, 2); // Gutshot
            ClickWindow(dialog.FindWindow(IDC_EVR_ADD_OR));
            EXPECT_EQ(Control<COwnerdrawedListBox>(dialog, IDC_EVR_CONDITION_LIST)->GetSelection(), 2);
            EXPECT_TRUE(IsEnabled(dialog, IDC_EVR_UNDO));
            // This pick is never added, so it must not reach the result; the count of three lines
            // checked below would show it.
            PickWithKeys(dialog, 1414, 6); // Three of a kind, to show a filled cascade
            SaveWindowShot(&dialog, "ev-postflop-built");
            ClickWindow(dialog.FindWindow(IDC_EVR_TAKE_LIST));
        });
    EXPECT_EQ(nCode, IDOK);
    // Reading the save text back also checks that it survives a round trip through the parser, not
    // just that the dialog's own list is right.
    auto pResult = CConditionsEVORList::ParseSaveText(m_strResult);
    ASSERT_TRUE(pResult);
    ASSERT_EQ(pResult->GetCount(), 3);
    const CConditionsEVANDList& line = *pResult->GetAt(1);
    ASSERT_EQ(line.GetCount(), 2);
    EXPECT_EQ(line.GetAt(0)->m_strRange, "KK");
    // Entry 0 is the KK that was there before; the added condition follows it.
    const CConditionsEVEntry& made = *line.GetAt(1);
    EXPECT_EQ(made.m_nKind, 0);
    EXPECT_EQ(made.m_nMadeHand, 8);
    EXPECT_EQ(made.m_nMadeHandOption1, 2);
    EXPECT_EQ(made.m_nFlushDraw, 1);
    EXPECT_EQ(made.m_dPercentage, 100);
    EXPECT_EQ(pResult->GetAt(2)->GetAt(0)->m_nStraightDraw, 2);
}

// Escape with a hand-strength list open closes the list only; the dialog and what was built in it stay.
TEST_F(CPostflopDialogTest, EscapeWithAnOpenListClosesOnlyTheList)
{
    // Set inside the callback and checked again after Run, so a callback that stops at a failed
    // wait before reaching the assignment fails here as well.
    bool bStillOpen = false;
    const int nCode = Run(
        [](PostflopDialog& dialog) {
            dialog.m_Conditions = Conditions("AA|KK");
            dialog.m_nSelectedCondition = 1;
        },
        [&](PostflopDialog& dialog) {
            PickWithKeys(dialog, 1414, 8); // One pair
            auto* pCombo = Control<COwnerdrawedCombobox>(dialog, 1414);
            ClickWindow(pCombo);
            ASSERT_TRUE(WaitFor([&] { return pCombo->IsPopupShown(); }, kEventLimit));
            PressKey(WXK_ESCAPE);
            EXPECT_TRUE(WaitFor([&] { return !pCombo->IsPopupShown(); }, kEventLimit));
            HandlePendingEvents();
            bStillOpen = dialog.IsModal();
            EXPECT_TRUE(bStillOpen);
            // Escape takes back the popup and not the choice made earlier with the keys.
            EXPECT_EQ(pCombo->GetSelection(), 8);
            // Escape without an open list still cancels.
            PressKey(WXK_ESCAPE);
            // The key press may already have ended the modal loop, so waiting is needed only when
            // it has not.
            if (dialog.IsModal())
                WaitFor([&] { return !dialog.IsModal(); }, kEventLimit);
        });
    EXPECT_TRUE(bStillOpen);
    EXPECT_EQ(nCode, IDCANCEL);
}

// Edits work on the editor's list while the dialog is open. The deletion shows up there, yet after
// Close m_Conditions still has both lines.
TEST_F(CPostflopDialogTest, CloseHandsBackTheListAsItWas)
{
    const CConditionsEVORList original = Conditions("AA|KK&QQ");
    const int nCode = Run([&](PostflopDialog& dialog) { dialog.m_Conditions = original; },
                          [](PostflopDialog& dialog) {
                              Control<COwnerdrawedListBox>(dialog, IDC_EVR_CONDITION_LIST)->SetSelection(0);
                              ClickWindow(dialog.FindWindow(IDC_EVR_LINE_DELETE));
                              EXPECT_EQ(dialog.GetEditor().GetCount(), 1);
                              ClickWindow(dialog.FindWindow(IDC_EVR_CLOSE));
                          });
    EXPECT_EQ(nCode, IDCANCEL);
    EXPECT_EQ(m_strResult, original.GetSaveText());
}

TEST_F(CPostflopDialogTest, UndoAndRedoButtonsWalkTheSnapshots)
{
    Run([](PostflopDialog& dialog) { dialog.m_Conditions = Conditions("AA|KK|QQ"); },
        [](PostflopDialog& dialog) {
            // Line 0 down twice, then one step back and forth again.
            ClickWindow(dialog.FindWindow(IDC_EVR_CONDITION_LIST), wxMOUSE_BTN_LEFT, wxPoint(40, 8));
            // The moves act on the selected line, so the click must have hit the first row before
            // they start.
            ASSERT_EQ(dialog.GetEditor().GetSelected(), 0);
            ClickWindow(dialog.FindWindow(IDC_EVR_LINE_DOWN));
            ClickWindow(dialog.FindWindow(IDC_EVR_LINE_DOWN));
            EXPECT_FALSE(IsEnabled(dialog, IDC_EVR_LINE_DOWN));
            ClickWindow(dialog.FindWindow(IDC_EVR_UNDO));
            EXPECT_EQ(dialog.GetEditor().GetSelected(), 1);
            EXPECT_TRUE(IsEnabled(dialog, IDC_EVR_REDO));
            ClickWindow(dialog.FindWindow(IDC_EVR_REDO));
            EXPECT_EQ(dialog.GetEditor().GetSelected(), 2);
            ClickWindow(dialog.FindWindow(IDC_EVR_TAKE_LIST));
        });
    EXPECT_EQ(m_strResult, Conditions("KK|QQ|AA").GetSaveText());
}

// Card letters are raised to upper case while typing, but the word random keeps its lower case;
// both are typed to show the difference.
TEST_F(CPostflopDialogTest, TheTextTabAddsTypedRangesInUpperCase)
{
    Run([](PostflopDialog& dialog) { dialog.m_Conditions = Conditions("AA"); },
        [](PostflopDialog& dialog) {
            auto* pText = ShowTextTab(dialog);
            ASSERT_NE(pText, nullptr) << "F2 showed no text tab";
            // The hand-strength pickers share the place with the text input and have to be hidden
            // while the text tab is up.
            EXPECT_FALSE(dialog.FindWindow(1414)->IsShown());
            ASSERT_TRUE(ClickIntoField(pText));
            TypeKeys("random");
            HandlePendingEvents();
            EXPECT_EQ(pText->GetValue(), "random");
            pText->Clear();
            TypeKeys("ak,qq");
            HandlePendingEvents();
            EXPECT_EQ(pText->GetValue(), "AK,QQ");
            // The weight controls belong to the hand-strength tab.
            EXPECT_FALSE(IsEnabled(dialog, IDC_EVR_WEIGHT_EDIT));
            ClickWindow(dialog.FindWindow(IDC_EVR_ADD_OR));
            ClickWindow(dialog.FindWindow(IDC_EVR_TAKE_LIST));
        });
    EXPECT_EQ(m_strResult, Conditions("AA|AK,QQ").GetSaveText());
    // F2 does not store the tab.
    EXPECT_EQ(TestWindowContext().Store().GetInt(PostflopDialog::kSection, "SelectionTab", -1), 0);
}

// A typed percentage is read in the program's ranking choice, as the main window's range fields read it: the
// condition keeps the typed text (shown and saved) and lets through the hands of the classes it selects.
TEST_F(CPostflopDialogTest, TheTextTabKeepsATypedPercentageAndTakesTheClassesItSelects)
{
    // The percentage is resolved here with the same ranking choice the dialog's context supplies.
    // The assertions that follow check the premise first: that 5% holds a pair of aces and not
    // seven-deuce.
    const RankingChoice ranking = TestWindowContext().Shared().GetRankingChoice();
    CHandRangeBase typed;
    typed.SetText("5%", ranking);
    ASSERT_GT(typed.CountCombos(), 0);
    ASSERT_TRUE(typed.GetComboFlag(0, 0, 0, 1));   // AdAh (rank 0 is the ace)
    ASSERT_FALSE(typed.GetComboFlag(7, 0, 12, 1)); // 7d2h
    Run([](PostflopDialog& dialog) { dialog.m_Conditions = Conditions("AA"); },
        [](PostflopDialog& dialog) {
            auto* pText = ShowTextTab(dialog);
            ASSERT_NE(pText, nullptr) << "F2 showed no text tab";
            ASSERT_TRUE(ClickIntoField(pText));
            TypeKeys("5%");
            ASSERT_TRUE(WaitFor([&] { return pText->GetValue() == "5%"; }, kEventLimit));
            ASSERT_TRUE(WaitFor([&] { return IsEnabled(dialog, IDC_EVR_ADD_OR); }, kEventLimit));
            ClickWindow(dialog.FindWindow(IDC_EVR_ADD_OR));
            ClickWindow(dialog.FindWindow(IDC_EVR_TAKE_LIST));
        });
    EXPECT_EQ(m_strResult, Conditions("AA|5%").GetSaveText());
    ASSERT_EQ(m_result.GetCount(), 2);
    const CConditionsEVANDList& line = *m_result.GetAt(1);
    struct Case
    {
        const char* pszHand;
        bool bTaken;
    };
    // The two hands are the ones checked against the typed range above, so the condition must
    // agree with it: the aces pass and seven-deuce does not.
    for (const Case& c : {Case{"AcAd", true}, Case{"7c2d", false}}) {
        SCOPED_TRACE(c.pszHand);
        double dPercentage = 0.0;
        EXPECT_EQ(line.MatchesHand(c.pszHand, "", "random", dPercentage), c.bTaken);
    }
}

// Select all and type over a text while the clipboard holds its beginning: the typed letters replace it;
// a text the range parser refuses cannot be added as a condition.
TEST_F(CPostflopDialogTest, TypingOverATextTakesNoClipboardAndInvalidTextIsRefused)
{
    Run([](PostflopDialog& dialog) { dialog.m_Conditions = Conditions("AA"); },
        [](PostflopDialog& dialog) {
            auto* pText = ShowTextTab(dialog);
            ASSERT_NE(pText, nullptr) << "F2 showed no text tab";
            ASSERT_TRUE(ClickIntoField(pText));
            TypeKeys("AK,KQ,AK,KQ");
            // The clipboard matches the start of the text, a state in which mistaking the typed
            // letters for a paste would bring in "AK,KQ" instead of "AK".
            SetClipboardText("AK,KQ");
            PressKey('a', wxMOD_CONTROL);
            TypeKeys("AK");
            HandlePendingEvents();
            EXPECT_EQ(pText->GetValue(), "AK");
            EXPECT_TRUE(IsEnabled(dialog, IDC_EVR_ADD_OR));
            // "AK,K" ends in an unfinished hand, so both add buttons go off although the part
            // before the comma is valid.
            TypeKeys(",K");
            HandlePendingEvents();
            EXPECT_EQ(pText->GetValue(), "AK,K");
            EXPECT_FALSE(IsEnabled(dialog, IDC_EVR_ADD_OR));
            EXPECT_FALSE(IsEnabled(dialog, IDC_EVR_APPEND_AND));
            ClickWindow(dialog.FindWindow(IDC_EVR_CLOSE));
        });
    EXPECT_EQ(m_strResult, Conditions("AA").GetSaveText());
}

// A weight stays between 0 and 100: 55 is kept, 250 becomes 100, and a letter reads as 0. The
// field is rewritten with the limited value and the slider moves to match.
TEST_F(CPostflopDialogTest, TypedWeightsAreLimitedAndFollowTheSlider)
{
    Run([](PostflopDialog& dialog) { dialog.m_Conditions = Conditions("AA"); },
        [](PostflopDialog& dialog) {
            auto* pEdit = Control<wxTextCtrl>(dialog, IDC_EVR_WEIGHT_EDIT);
            auto* pSlider = Control<wxSlider>(dialog, IDC_EVR_WEIGHT_SLIDER);
            struct Case
            {
                const char* pszTyped;
                double dWeight;
                const char* pszShown;
            } aCases[] = {{"55", 55, "55"}, {"250", 100, "100"}, {"x", 0, "0"}};
            for (const Case& c : aCases) {
                SCOPED_TRACE(c.pszTyped);
                pEdit->SelectAll();
                ASSERT_TRUE(ClickIntoField(pEdit));
                // The click before this line can drop the selection, so the text is selected
                // again; otherwise the typed characters would be added to the old weight.
                pEdit->SelectAll();
                TypeKeys(c.pszTyped);
                HandlePendingEvents();
                EXPECT_EQ(dialog.GetWeight(), c.dWeight);
                EXPECT_EQ(pEdit->GetValue(), c.pszShown);
                EXPECT_EQ(pSlider->GetValue(), int(c.dWeight));
            }
            // Weight 0: nothing can be added even with a picked condition.
            PickWithKeys(dialog, 1414, 12);
            // The last case above left the weight at 0, which keeps the button off although a hand
            // is picked.
            EXPECT_FALSE(IsEnabled(dialog, IDC_EVR_ADD_OR));
            PressButton(&dialog, IDC_EVR_CLOSE);
        });
}

TEST_F(CPostflopDialogTest, TabAndSizeAreKeptAndTheDialogOpensAtThePoint)
{
    Run([](PostflopDialog& dialog) { dialog.m_Conditions = Conditions("AA"); },
        [](PostflopDialog& dialog) {
            auto* pTabs = Control<CEnTabCtrl>(dialog, IDC_EVR_TABS);
            // Find the second tab on screen and click it.
            wxPoint at;
            // Probes the tab row every 4 pixels until a point belongs to tab 1, then goes 8 pixels
            // further in so the click does not sit on the edge. A default point of (0, 0) means
            // not found yet; a hit has y 10 and cannot be confused with it.
            for (int x = 0; x < pTabs->GetSize().x && at == wxPoint(); x += 4)
                if (pTabs->HitTest(wxPoint(x, 10)) == 1)
                    at = wxPoint(x + 8, 10);
            ASSERT_NE(at, wxPoint());
            ClickWindow(pTabs, wxMOUSE_BTN_LEFT, at);
            EXPECT_EQ(pTabs->GetCurSel(), 1);
            // Enlarging the dialog gives the second run a size that differs from the one it would
            // open with by default.
            dialog.SetSize(dialog.GetSize() + wxSize(60, 40));
            HandlePendingEvents();
            PressButton(&dialog, IDC_EVR_CLOSE);
        });
    // A tab picked by mouse is stored, unlike one reached with F2.
    EXPECT_EQ(TestWindowContext().Store().GetInt(PostflopDialog::kSection, "SelectionTab", -1), 1);
    const int nWidth = TestWindowContext().Store().GetInt(PostflopDialog::kSection, "Width", 0);
    const int nHeight = TestWindowContext().Store().GetInt(PostflopDialog::kSection, "Height", 0);
    ASSERT_GT(nWidth, 0);
    Run(
        [](PostflopDialog& dialog) {
            dialog.m_Conditions = Conditions("AA");
            // The second dialog is placed by a point: x is the left edge, y the height at which it
            // is centred.
            dialog.m_nPosX = 100;
            dialog.m_nPosY = 500;
        },
        [&](PostflopDialog& dialog) {
            // The stored tab must also bring its page along, so both the tab index and the visible
            // text input are checked.
            EXPECT_EQ(Control<CEnTabCtrl>(dialog, IDC_EVR_TABS)->GetCurSel(), 1);
            EXPECT_TRUE(dialog.FindWindow(IDC_EVR_TEXT)->IsShown());
            EXPECT_EQ(dialog.GetSize(), wxSize(nWidth, nHeight));
            // Left edge at x; the dialog's own (minimum) height centred at y, then the stored size applied.
            EXPECT_EQ(dialog.GetPosition(), wxPoint(100, 500 - dialog.GetMinSize().y / 2));
            PressButton(&dialog, IDC_EVR_CLOSE);
        });
}

TEST_F(CPostflopDialogTest, ResizingKeepsTheBindingsAndTheMinimumSize)
{
    Run([](PostflopDialog& dialog) { dialog.m_Conditions = Conditions("AA"); },
        [](PostflopDialog& dialog) {
            // Rectangles are relative to the control's parent, so moving the whole dialog on the
            // screen does not enter the comparison.
            auto rect = [&](int nId) { return dialog.FindWindow(nId)->GetRect(); };
            const int anIds[] = {
                IDC_CONDITION_TREE,    IDC_EVR_LIST_GROUP, IDC_EVR_CONDITION_LIST, IDC_EVR_UNDO,
                IDC_EVR_CLOSE,         IDC_EVR_ADD_OR,     IDC_EVR_TAB_PANEL,      1414,
                IDC_EVR_WEIGHT_SLIDER, IDC_EVR_TAKE_LIST};
            std::map<int, wxRect> before;
            for (int nId : anIds)
                before[nId] = rect(nId);
            // The fixture cleared the stored size, so the dialog opens at its own size, which the
            // test takes as the minimum.
            const wxSize minimum = dialog.GetSize();
            dialog.SetSize(minimum + wxSize(100, 100));
            HandlePendingEvents();
            struct Case
            {
                int nId;
                // A rectangle serves as four differences. A change in x or y means the control
                // follows the right or bottom edge, a change in width or height that it stretches:
                // the tree (0, 0, 100, 100) grows both ways, while the Close button (100, 100, 0,
                // 0) keeps its size and moves with the corner.
                wxRect delta; // x, y, width, height change
            } aCases[] = {
                {IDC_CONDITION_TREE, wxRect(0, 0, 100, 100)},
                {IDC_EVR_LIST_GROUP, wxRect(0, 100, 100, 0)},
                {IDC_EVR_CONDITION_LIST, wxRect(0, 100, 100, 0)},
                {IDC_EVR_UNDO, wxRect(0, 100, 0, 0)},
                {IDC_EVR_TAKE_LIST, wxRect(0, 100, 0, 0)},
                {IDC_EVR_CLOSE, wxRect(100, 100, 0, 0)},
                {IDC_EVR_ADD_OR, wxRect(100, 100, 0, 0)},
                {IDC_EVR_TAB_PANEL, wxRect(100, 0, 0, 100)},
                {1414, wxRect(100, 0, 0, 0)},
                {IDC_EVR_WEIGHT_SLIDER, wxRect(100, 0, 0, 0)},
            };
            for (const Case& c : aCases) {
                SCOPED_TRACE(c.nId);
                const wxRect now = rect(c.nId);
                const wxRect& old = before[c.nId];
                EXPECT_EQ(
                    wxRect(now.x - old.x, now.y - old.y, now.width - old.width, now.height - old.height),
                    c.delta);
            }
            // Asks for 200 pixels less in each direction than the opening size; the dialog has to
            // refuse and stay at least that large.
            dialog.SetSize(minimum - wxSize(200, 200));
            HandlePendingEvents();
            EXPECT_GE(dialog.GetSize().x, minimum.x);
            EXPECT_GE(dialog.GetSize().y, minimum.y);
            PressButton(&dialog, IDC_EVR_CLOSE);
        });
}

TEST_F(CPostflopDialogTest, TheTextToolsFillTheTextInput)
{
    Run([](PostflopDialog& dialog) { dialog.m_Conditions = Conditions("AA"); },
        [](PostflopDialog& dialog) {
            auto* pText = ShowTextTab(dialog);
            ASSERT_NE(pText, nullptr) << "F2 showed no text tab";
            // A pasted frequency list turns into the weighted syntax at once.
            SetClipboardText("QQ:0.5,JJ:1");
            ASSERT_TRUE(ClickIntoField(pText));
            PressKey('V', wxMOD_CONTROL);
            HandlePendingEvents();
            // The expected text goes through the range parser too, so both sides share the same
            // spelling. The frequencies become percentages: 0.5 turns into 50 and 1 into 100.
            CHandRangeBase expected;
            expected.SetText("50:QQ,100:JJ", kNoRankings);
            EXPECT_EQ(ToUtf8(pText->GetValue()), expected.GetText(0, kDefaultDecimals));
            // A typed hand is preselected in the card picker; its choice comes back without blanks.
            pText->SelectAll();
            TypeKeys("AhKd");
            HandlePendingEvents();
            ASSERT_EQ(pText->GetValue(), "AhKd");
            // Shows that the picker really opened; without it the checks inside the callback could
            // be skipped unnoticed.
            bool bPicked = false;
            // The picker is a second modal dialog, opened by the click further down, so its answer
            // must be in place before that click.
            AnswerModal([&](wxDialog& picker) {
                const CCardSelection& selection = static_cast<CCardSelectDialog&>(picker).GetSelection();
                EXPECT_EQ(selection.CountSelected(), 2);
                // The first index is the rank counted from the ace, the second the suit, so (0, 1)
                // is the ace of hearts and (1, 0) the king of diamonds.
                EXPECT_TRUE(selection.IsSelected(0, 1)); // Ah
                EXPECT_TRUE(selection.IsSelected(1, 0)); // Kd
                bPicked = true;
                PressButton(&picker, IDOK);
            });
            ClickWindow(dialog.FindWindow(IDC_EVR_CARD_SELECTION));
            EXPECT_TRUE(bPicked);
            EXPECT_EQ(pText->GetValue().Find(' '), wxNOT_FOUND);
            ClickWindow(dialog.FindWindow(IDC_EVR_RANDOM));
            EXPECT_EQ(pText->GetValue(), "random");
            ClickWindow(dialog.FindWindow(IDC_EVR_CLEAR_TEXT));
            EXPECT_TRUE(pText->GetValue().empty());
            // An empty text adds nothing.
            ClickWindow(dialog.FindWindow(IDC_EVR_ADD_OR));
            // The count is still the single AA line from the setup.
            EXPECT_EQ(dialog.GetEditor().GetCount(), 1);
            PressButton(&dialog, IDC_EVR_CLOSE);
        });
}

// The pointer resting on a line of a scrolled list shows that line's hint beside the pointer, not over it:
// the wheel turned there then scrolls the list, and the line that comes under the pointer gets its hint.
TEST_F(CPostflopDialogTest, HoveringALineOfAScrolledListShowsItsHintAndTheWheelScrollsTheList)
{
    // A hand's index is its row in the list, which lets the test name the row under the pointer.
    // It is static so that the callbacks without captures can read it.
    static const std::vector<std::string> s_aHands = {"AA", "KK", "QQ", "JJ", "TT", "99",  "88",  "77",
                                                      "66", "55", "44", "33", "22", "AKs", "AQs", "AJs"};
    Run(
        [](PostflopDialog& dialog) {
            std::string strLines;
            for (const std::string& strHand : s_aHands)
                strLines += (strLines.empty() ? "" : "|") + strHand;
            dialog.m_Conditions = Conditions(strLines.c_str());
        },
        [](PostflopDialog& dialog) {
            auto* pList = Control<COwnerdrawedListBox>(dialog, IDC_EVR_CONDITION_LIST);
            ClickWindow(pList, wxMOUSE_BTN_LEFT, wxPoint(30, 5));
            // Scrolling away from the top makes the row number differ from the position on screen,
            // which is what this test needs to tell the two apart.
            pList->ScrollToRow(6);
            HandlePendingEvents();
            ASSERT_EQ(pList->GetVisibleBegin(), 6u);
            // The third visible line is line 8: "66". The pointer rests on its text, where the hint would
            // stand over the line.
            const int nHeight = pList->GetItemRect(6).height;
            // Half a row below the top of the third visible row. With rows 16 pixels high, y is 2
            // * 16 + 8 = 40, and row 6 at the top makes this row 8.
            const wxPoint ptRest = pList->ClientToScreen(wxPoint(8, 2 * nHeight + nHeight / 2));
            // Away from the list (the click ended its tip) and back onto the third visible line.
            wxUIActionSimulator simulator;
            // The pointer has to leave the list first, so that coming back counts as a new hover
            // and brings up a fresh hint.
            simulator.MouseMove(dialog.FindWindow(IDC_EVR_ADD_OR)->GetScreenRect().GetPosition() +
                                wxPoint(4, 4));
            HandlePendingEvents();
            simulator.MouseMove(ptRest);
            const CPPToolTip* pTip = dialog.GetToolTip();
            ASSERT_TRUE(WaitFor([&] { return pTip->IsTipShown(); }, kEventLimit));
            EXPECT_NE(pTip->GetShownText().Find("66"), wxNOT_FOUND) << pTip->GetShownText();
            // QQ is row 2, which would lie under the pointer if the scroll position were ignored.
            EXPECT_EQ(pTip->GetShownText().Find("QQ"), wxNOT_FOUND); // the line at that height unscrolled
            // A hint under the pointer would receive the wheel turn in place of the list.
            EXPECT_FALSE(pTip->GetTipWindow()->GetScreenRect().Contains(ptRest))
                << "the hint covers the pointer";
            // The whole screen (the hint may stand outside the dialog), taken without a nested event loop
            // that would take the focus from the dialog, which shows hints only while it has it.
            SaveScreenshot("ev-postflop-hint.png");
            // The wheel up a notch where the pointer rests, the hint shown: the list scrolls.
            ASSERT_TRUE(CWindowManager::PointAndRun(ptRest.x, ptRest.y, "click 4"));
            SyncWithDisplay();
            ASSERT_TRUE(WaitFor([&] { return pList->GetVisibleBegin() < 6u; }, kEventLimit))
                << "the wheel did not scroll the list";
            // How far one notch scrolls is not assumed; the row is worked out from the new top. If
            // the list now starts at row 3, the pointer is over row 5, which is 99.
            const std::string& strUnder = s_aHands[pList->GetVisibleBegin() + 2];
            // The hint may still show the old row for a moment, so the wait asks for the new
            // hand's text and for 66 to be gone.
            EXPECT_TRUE(WaitFor(
                [&] {
                    return pTip->IsTipShown() && pTip->GetShownText().Find(ToWx(strUnder)) != wxNOT_FOUND &&
                           pTip->GetShownText().Find("66") == wxNOT_FOUND;
                },
                kEventLimit))
                << "the hint shows " << pTip->GetShownText() << " over " << strUnder;
            // The hint was placed anew for the new row, so it has to be checked again for keeping
            // clear of the pointer.
            EXPECT_FALSE(pTip->GetTipWindow()->GetScreenRect().Contains(ptRest))
                << "the hint covers the pointer";
            SaveScreenshot("ev-postflop-hint-scrolled.png");
            PressButton(&dialog, IDC_EVR_CLOSE);
        });
}
