/*
 * Runs the preflop range dialog through simulated input and checks the range it returns, its undo
 * steps, its hints and its percent fields. Most tests go through RunDialog, which fills the
 * dialog, runs it modally with a handler that plays the user, and hands the resulting range back.
 * One test opens the dialog from the tree view instead and checks what the view stores. Settings
 * are written to the shared store before the dialog is built, and the handler has to end the
 * dialog itself, by OK or Cancel, for the modal call to return.
 */
#include "common/IniProfile.h"
#include "controls/OwnerDrawButton.h"
#include "controls/PPToolTip.h"
#include "core/range/HandRangeBase.h"
#include "ev/ChildFormViewEV.h"
#include "ev/MainFrameEV.h"
#include "ev/model/EVTreeData.h"
#include "ev/model/UndoStackEV.h"
#include "evranges/EVRangeDialogIds.h"
#include "evranges/HandRangeDialogEVPreflop.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/RangeSlider.h"
#include "sharedobjects/model/SharedObjects.h"
#include "tests/evranges/model/NormalRange.h"
#include "tests/support/DefaultDecimals.h"
#include "tests/support/GuiTestGuards.h"
#include "tests/support/PercentFieldCases.h"
#include "tests/support/UserInput.h"
#include "tests/support/WindowShot.h"
#include "tests/support/WindowTestContext.h"

#include <wx/popupwin.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Dialog = CHandRangeDialogEVPreflop;

// Gives screen coordinates, which wxUIActionSimulator expects for its moves. A cell at x 100 with
// width 20 gives 110.
wxPoint CellCentre(Dialog& dialog, int nRow, int nColumn)
{
    const wxRect rc = dialog.GetCell(nRow, nColumn)->GetScreenRect();
    return wxPoint(rc.x + rc.width / 2, rc.y + rc.height / 2);
}

// A press on one cell, moves over the cells of the path, the release on the last one.
void DragOver(Dialog& dialog, const std::vector<std::pair<int, int>>& cells, int nModifiers = 0)
{
    wxUIActionSimulator simulator;
    // The path must hold at least one cell, since the drag starts at its front.
    const wxPoint ptStart = CellCentre(dialog, cells.front().first, cells.front().second);
    simulator.MouseMove(ptStart);
    HandlePendingEvents();
    if (nModifiers)
        simulator.KeyDown(0, nModifiers);
    simulator.MouseDown();
    HandlePendingEvents();
    // The path includes the starting cell, so a path of one cell amounts to a plain click on it.
    // Events are handled after each move so that the dialog sees the cells one by one, not just
    // the last position.
    for (const auto& cell : cells) {
        simulator.MouseMove(CellCentre(dialog, cell.first, cell.second));
        HandlePendingEvents();
    }
    // The button goes up before the modifier keys do, so the modifier is held for the whole drag,
    // release included.
    simulator.MouseUp();
    if (nModifiers)
        simulator.KeyUp(0, nModifiers);
    HandlePendingEvents();
}

// The range goes in and comes out through strRange. It is copied back whatever the return code,
// which lets a test see that Cancel left it alone.
int RunDialog(std::string& strRange, const std::string& strParent,
              const std::function<void(Dialog&)>& fnInside)
{
    Dialog dialog(nullptr, TestWindowContext());
    dialog.m_strRange = strRange;
    dialog.m_strParentRange = strParent;
    dialog.m_nPlayer = 8;
    // The handler has to be in place before DoModal, which does not return until the dialog ends.
    AnswerModal([&](wxDialog& shown) { fnInside(static_cast<Dialog&>(shown)); });
    const int nCode = dialog.DoModal();
    strRange = dialog.m_strRange;
    return nCode;
}

} // namespace

TEST(CPreflopDialogTest, ShowsTheRangeInsideTheParentAndCancelKeepsIt)
{
    std::string strRange = "AA,KK,QQ,AKs";
    const int nCode = RunDialog(strRange, "22+,AK", [](Dialog& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "Brantel - Preflop hand range selection for EV calculation (SB)");
        // Cells outside the parent are hidden: AQs (row 0, column 2); AKo (row 1, column 0) is inside.
        EXPECT_TRUE(dialog.GetCell(0, 2)->IsHidden());
        EXPECT_FALSE(dialog.GetCell(1, 0)->IsHidden());
        // Rows and columns count A, K, Q, J, T, 9 from 0 with the pairs on the diagonal, so this
        // cell is 99, part of 22+.
        EXPECT_FALSE(dialog.GetCell(5, 5)->IsHidden());
        // 6 + 6 + 6 + 4 combinations.
        EXPECT_NE(static_cast<wxWindow*>(dialog.FindWindow(IDC_EVP_COUNT))->GetLabel().Find("22"),
                  wxNOT_FOUND);
        SaveWindowShot(&dialog, "ev-preflop-dialog");
        PressButton(&dialog, IDC_EVP_CANCEL);
    });
    EXPECT_EQ(nCode, IDCANCEL);
    EXPECT_EQ(strRange, "AA,KK,QQ,AKs");
}

TEST(CPreflopDialogTest, ADragPaintsWithTheTypedWeightAndIsOneUndoStep)
{
    std::string strRange;
    const int nCode = RunDialog(strRange, "random", [](Dialog& dialog) {
        auto* pEdit = static_cast<wxTextCtrl*>(dialog.FindWindow(IDC_EVP_WEIGHT_EDIT));
        pEdit->SelectAll();
        ASSERT_TRUE(ClickIntoField(pEdit));
        // The click into the field can drop the first selection, so the text is selected again;
        // otherwise the digits would be added to the old weight instead of replacing it.
        pEdit->SelectAll();
        TypeKeys("60");
        HandlePendingEvents();
        // The weight must have arrived before the drag, as the cells are painted with it.
        ASSERT_EQ(dialog.GetWeight(), 60);
        // AKs, AQs, AJs: row 0, columns 1 to 3.
        DragOver(dialog, {{0, 1}, {0, 2}, {0, 3}});
        EXPECT_EQ(dialog.GetModel().m_range.GetGroupText(0), NormalRange("60:AJs+"));
        ASSERT_TRUE(dialog.FindWindow(IDC_EVP_UNDO)->IsEnabled());
        // A single undo must remove all three classes. With one step for each cell, AKs and AQs
        // would remain, 8 combinations instead of 0.
        ClickWindow(dialog.FindWindow(IDC_EVP_UNDO));
        EXPECT_EQ(const_cast<CHandRangeEditModel&>(dialog.GetModel()).m_range.GetGroupRange(0).CountCombos(),
                  0);
        // Redo comes before OK, so the range returned at the end also shows that redo restores
        // both cells and weight.
        ClickWindow(dialog.FindWindow(IDC_EVP_REDO));
        ClickWindow(dialog.FindWindow(IDC_EVP_OK));
    });
    EXPECT_EQ(nCode, IDOK);
    EXPECT_EQ(strRange, NormalRange("60:AJs+"));
}

TEST(CPreflopDialogTest, NothingOutsideTheParentCanBeSelected)
{
    struct Case
    {
        // An empty cell list stands for a click on the invert button; otherwise the cells are
        // dragged over with the modifiers held.
        const char* pszName;
        std::vector<std::pair<int, int>> cells;
        int nModifiers;
        std::string strExpected;
    } aCases[] = {
        // Shift on KK: every class holding a king, of which the parent has only KK and AKo.
        {"cross", {{1, 1}}, wxMOD_SHIFT, NormalRange("AA,KK,AKo")},
        // Ctrl on KK: AA and KK.
        {"plus set", {{1, 1}}, wxMOD_CONTROL, NormalRange("AA,KK")},
        // Inverting keeps to the parent as well.
        {"invert", {}, 0, NormalRange("KK,AKo")},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        // Starting from AA shows what is added and what is dropped. The parent holds 6 + 6 + 12 =
        // 24 combinations, so inverting the 6 of AA leaves the 18 of KK and AKo.
        std::string strRange = "AA";
        RunDialog(strRange, "AA,KK,AKo", [&](Dialog& dialog) {
            if (c.cells.empty())
                ClickWindow(dialog.FindWindow(IDC_EVP_INVERT));
            else
                DragOver(dialog, c.cells, c.nModifiers);
            ClickWindow(dialog.FindWindow(IDC_EVP_OK));
        });
        EXPECT_EQ(strRange, c.strExpected);
    }
}

TEST(CPreflopDialogTest, TheViewTakesAChangedRangeWithOneUndoStepAndAnUnchangedOneWithout)
{
    // The view's notices about the consequences for other actions stay away.
    TestWindowContext().Store().WriteInt("EV", "EVMessageboxChecked3", 1);
    TestWindowContext().Store().WriteInt("EV", "EVMessageboxChecked5", 1);
    CEVTreeData& tree = *TestWindowContext().Shared().m_pEVTreeData;
    CUndoStackEV& undo = *TestWindowContext().Shared().m_pUndoStackEV;
    auto* pFrame = new CMainFrameEV(nullptr, TestWindowContext(), tree, undo,
                                    *TestWindowContext().Shared().m_pRedoStackEV);
    pFrame->SetSize(20, 20, 1200, 800);
    pFrame->Show();
    ASSERT_TRUE(WaitFor([&] { return pFrame->IsShownOnScreen(); }, kEventLimit));
    ASSERT_TRUE(pFrame->OpenTreeFile(std::string(BRANTEL_EV_TREES) + "/heads-up-known-flop.bev"));
    HandlePendingEvents();
    CEVTreeNode& root = *tree.m_pRoot;
    // The root has to be a preflop node, because its range line is the one that opens this dialog.
    ASSERT_EQ(root.m_nStreet, 0);
    CChildFormViewEV* pView = pFrame->GetView();
    // Fetched once in unscrolled coordinates and used for both clicks and for the expected dialog
    // position; each use converts it through CalcScrolledPosition.
    const wxRect rc = pView->GetRangeLineRect(root, 0);
    auto click = [&] {
        ClickWindow(pView, wxMOUSE_BTN_LEFT,
                    pView->CalcScrolledPosition(wxPoint(rc.x + 10, rc.y + rc.height / 2)));
    };
    // Text and undo size are read before either dialog run, so both runs are measured against the
    // same starting point.
    const std::string strBefore = root.m_pActions[0]->RangeText();
    const int nUndo = undo.GetSize();

    // OK without a change: no undo step.
    bool bAnswered = false;
    AnswerModal([&](wxDialog& dialog) {
        bAnswered = true;
        // Its left edge stands at the box's right edge.
        const wxPoint ptBox =
            pView->ClientToScreen(pView->CalcScrolledPosition(wxPoint(rc.GetRight(), rc.y)));
        // Two pixels of difference are allowed.
        EXPECT_NEAR(dialog.GetScreenPosition().x, ptBox.x, 2);
        PressButton(&dialog, IDC_EVP_OK);
    });
    click();
    // The undo size would be unchanged even if no dialog had opened, so the test first makes sure
    // that the handler ran.
    ASSERT_TRUE(WaitFor([&] { return bAnswered; }, kEventLimit));
    HandlePendingEvents();
    EXPECT_EQ(undo.GetSize(), nUndo);

    // Invert, then OK: the action's range changes with one undo step.
    bAnswered = false;
    AnswerModal([&](wxDialog& dialog) {
        bAnswered = true;
        ClickWindow(dialog.FindWindow(IDC_EVP_INVERT));
        ClickWindow(dialog.FindWindow(IDC_EVP_OK));
    });
    click();
    ASSERT_TRUE(WaitFor([&] { return bAnswered; }, kEventLimit));
    HandlePendingEvents();
    EXPECT_EQ(undo.GetSize(), nUndo + 1);
    EXPECT_NE(root.m_pActions[0]->RangeText(), strBefore);
    // The tree has just been changed, so the question on closing is switched off before the frame
    // is destroyed.
    pFrame->m_bAskOnClose = false;
    pFrame->Destroy();
    HandlePendingEvents();
}

TEST(CPreflopDialogTest, MatrixHintsExplainTheClassOnlyWithTheOptionOn)
{
    // Each pass writes the option first, and RunDialog then builds a new dialog.
    for (int bHints : {1, 0}) {
        SCOPED_TRACE(bHints);
        TestWindowContext().Store().WriteInt(Dialog::kSection, "ShowHandrangeHints", bHints);
        // KK holds two weighted combinations, 0.5 + 1.0 = 1.5 hands, and 1.5 / 2 gives the 75% in
        // the hint. Two different weights in one class bring up the "multiple weights" text.
        std::string strRange = "50:KdKh,100:KsKc,AA";
        RunDialog(strRange, "random", [&](Dialog& dialog) {
            // Puts the pointer on another control first, so the next move enters the KK cell from
            // outside.
            ClickWindow(dialog.FindWindow(IDC_EVP_RANGE_TEXT));
            wxUIActionSimulator simulator;
            simulator.MouseMove(CellCentre(dialog, 1, 1)); // KK
            const CPPToolTip* pTip = dialog.GetToolTip();
            if (bHints) {
                ASSERT_TRUE(WaitFor([&] { return pTip->IsTipShown(); }, kEventLimit));
                const wxString strShown = pTip->GetShownText();
                EXPECT_NE(strShown.Find("Combination is weighted by 75%"), wxNOT_FOUND) << strShown;
                EXPECT_NE(strShown.Find("multiple weights"), wxNOT_FOUND);
                EXPECT_NE(strShown.Find("Combination contains 1.5 hands"), wxNOT_FOUND);
                SaveWindowShot(&dialog, "ev-preflop-matrix");
                SaveWindowShot(pTip->GetTipWindow(), "ev-preflop-hint");
            } else {
                // Checking at once would pass merely because the delay had not run out. The test
                // waits until no tip is due and only then looks whether one is shown.
                EXPECT_TRUE(WaitFor([&] { return !pTip->IsTipDue(); }, kEventLimit));
                HandlePendingEvents();
                EXPECT_FALSE(pTip->IsTipShown());
            }
            PressButton(&dialog, IDC_EVP_CANCEL);
        });
    }
}

TEST(CPreflopDialogTest, TheTypedRangeGoesIntoTheRangeByEachMethodWithinTheParent)
{
    struct Case
    {
        // The value written to the "Method" setting. The dialog starts with AA,KK and the typed
        // text counts as KK,QQ, so add gives the union, combine the common part KK, overwrite the
        // typed part alone, and remove leaves AA.
        int nMethod;
        std::string strExpected;
    } aCases[] = {
        {0, NormalRange("AA,KK,QQ")}, // add
        {1, NormalRange("KK")},       // combine
        {2, NormalRange("KK,QQ")},    // overwrite
        {3, NormalRange("AA")},       // remove
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nMethod);
        TestWindowContext().Store().WriteInt(Dialog::kSection, "Method", c.nMethod);
        std::string strRange = "AA,KK";
        RunDialog(strRange, "QQ+,AK", [](Dialog& dialog) {
            PressKey(WXK_F2); // the text input's tab
            wxWindow* pGo = dialog.FindWindow(IDC_EVP_GO);
            ASSERT_TRUE(WaitFor([&] { return pGo->IsShownOnScreen(); }, kEventLimit));
            // Go! is disabled while nothing has been typed and must be enabled once the text holds
            // a range.
            EXPECT_FALSE(pGo->IsEnabled());
            ASSERT_TRUE(ClickIntoField(dialog.FindWindow(IDC_EVP_TEXT)));
            // JJ lies outside the parent range and never enters.
            TypeKeys("KK,QQ,JJ");
            HandlePendingEvents();
            ASSERT_TRUE(pGo->IsEnabled());
            ClickWindow(pGo);
            ClickWindow(dialog.FindWindow(IDC_EVP_OK));
        });
        EXPECT_EQ(strRange, c.strExpected);
    }
}

// A new action's "random" is no choice of the user: the first range typed takes its place, Enter applies
// it as Go! does and the dialog stays open; the next one is added by the chosen method.
TEST(CPreflopDialogTest, EnterInTheTextInputAppliesTheRangeAndKeepsTheDialogOpen)
{
    // Written explicitly because another test stores other methods under the same key.
    TestWindowContext().Store().WriteInt(Dialog::kSection, "Method", 0); // add
    std::string strRange = "random";
    const int nCode = RunDialog(strRange, "random", [](Dialog& dialog) {
        PressKey(WXK_F2);
        auto* pText = static_cast<wxTextCtrl*>(dialog.FindWindow(IDC_EVP_TEXT));
        ASSERT_TRUE(WaitFor([&] { return pText->IsShownOnScreen(); }, kEventLimit));
        ASSERT_TRUE(ClickIntoField(pText));
        TypeKeys("AKs");
        PressKey(WXK_RETURN);
        HandlePendingEvents();
        // Return must not end the dialog by way of a default button.
        ASSERT_TRUE(dialog.IsModal());
        CHandRangeEditModel& model = const_cast<CHandRangeEditModel&>(dialog.GetModel());
        EXPECT_EQ(model.m_range.GetGroupRange(0).GetText(0, kDefaultDecimals), NormalRange("AKs"));
        // AKs is one slice of the ranking: the PFR and VPIP fields show its ends, 4 of 1326 hands apart.
        double dPFR = 0.0, dVPIP = 0.0;
        // The field shows a number followed by a space and a percent sign, so only the part before
        // the space is parsed. ToCDouble reads a decimal point whatever the locale.
        ASSERT_TRUE(static_cast<wxTextCtrl*>(dialog.FindWindow(IDC_EVP_PFR))
                        ->GetValue()
                        .BeforeFirst(' ')
                        .ToCDouble(&dPFR));
        ASSERT_TRUE(static_cast<wxTextCtrl*>(dialog.FindWindow(IDC_EVP_VPIP))
                        ->GetValue()
                        .BeforeFirst(' ')
                        .ToCDouble(&dVPIP));
        EXPECT_GT(dVPIP, 0.0);
        // AKs has 4 combinations, and 4 / 1326 is about 0.30 %. The tolerance of 0.1 leaves room
        // for the rounding of the two displayed values.
        EXPECT_NEAR(dVPIP - dPFR, 4.0 / 1326 * 100, 0.1);

        // Selecting the old text makes QQ replace AKs in the field, so AKs in the result can only
        // come from the range itself.
        pText->SelectAll();
        TypeKeys("QQ");
        PressKey(WXK_RETURN);
        HandlePendingEvents();
        ASSERT_TRUE(dialog.IsModal());
        EXPECT_EQ(model.m_range.GetGroupRange(0).GetText(0, kDefaultDecimals), NormalRange("QQ,AKs"));
        ClickWindow(dialog.FindWindow(IDC_EVP_OK));
    });
    EXPECT_EQ(nCode, IDOK);
    EXPECT_EQ(strRange, NormalRange("QQ,AKs"));
}

TEST(CPreflopDialogTest, TheWindowManagerMayResizeTheDialog)
{
    std::string strRange = "AA";
    RunDialog(strRange, "random", [](Dialog& dialog) {
        EXPECT_TRUE(dialog.HasFlag(wxRESIZE_BORDER));
        // wxDefaultSize as maximum means that no upper limit is set.
        EXPECT_EQ(dialog.GetMaxSize(), wxDefaultSize);
        PressButton(&dialog, IDC_EVP_CANCEL);
    });
}

// The PFR and VPIP fields keep a typed end limited to 0-100 once left, as the hand-range window does.
TEST(CPreflopDialogTest, LeftPercentFieldsShowTheirEndsLimited)
{
    std::string strRange = "AA";
    RunDialog(strRange, "random", [](Dialog& dialog) {
        // The limits themselves are checked by the shared helper, which takes the PFR field first
        // and the VPIP field second.
        CheckLeftPercentFields(static_cast<wxTextCtrl*>(dialog.FindWindow(IDC_EVP_PFR)),
                               static_cast<wxTextCtrl*>(dialog.FindWindow(IDC_EVP_VPIP)));
        PressButton(&dialog, IDC_EVP_CANCEL);
    });
}

TEST(CPreflopDialogTest, TheRankingSliceFollowsTheEditsAndADragIsOneUndoStep)
{
    std::string strRange = "AA";
    RunDialog(strRange, "random", [](Dialog& dialog) {
        const CHandRangeEditModel& model = dialog.GetModel();
        // The stack already has one entry when the dialog opens, so one entry means no edit step
        // yet and two mean exactly one.
        ASSERT_EQ(model.m_undoStack.GetSize(), 1);
        // Typing VPIP 10 selects the top ten percent at once, without an undo step.
        auto* pVPIP = static_cast<wxTextCtrl*>(dialog.FindWindow(IDC_EVP_VPIP));
        ASSERT_TRUE(ClickIntoField(pVPIP));
        pVPIP->SelectAll();
        TypeKeys("10");
        HandlePendingEvents();
        // Kept as the baseline that the wider slice after the drag has to exceed.
        const int nTenPercent =
            const_cast<CHandRangeEditModel&>(model).m_range.GetGroupRange(0).CountCombos();
        EXPECT_GT(nTenPercent, 100);
        EXPECT_LE(nTenPercent, 133 + 12); // 10 % of 1326, and a class that starts within it is taken whole
        EXPECT_EQ(model.m_undoStack.GetSize(), 1);
        // Dragging the right thumb further right: a wider slice and exactly one undo step.
        auto* pSlider = static_cast<CRangeSlider*>(dialog.FindWindow(IDC_EVP_RANKING_SLIDER));
        const wxRect rcThumb = pSlider->GetRightThumbRect();
        // The thumb rectangle is relative to the slider, while the simulator needs a screen
        // position, here the centre of the thumb.
        const wxPoint ptFrom =
            pSlider->ClientToScreen(rcThumb.GetPosition() + wxPoint(rcThumb.width / 2, rcThumb.height / 2));
        wxUIActionSimulator simulator;
        simulator.MouseMove(ptFrom);
        HandlePendingEvents();
        simulator.MouseDown();
        // Six moves of 10 pixels, each handled separately, give the slider several changes within
        // one press. The stack may still grow by one entry only.
        for (int dx = 10; dx <= 60; dx += 10) {
            simulator.MouseMove(ptFrom + wxPoint(dx, 0));
            HandlePendingEvents();
        }
        simulator.MouseUp();
        HandlePendingEvents();
        EXPECT_GT(const_cast<CHandRangeEditModel&>(model).m_range.GetGroupRange(0).CountCombos(),
                  nTenPercent);
        EXPECT_EQ(model.m_undoStack.GetSize(), 2);
        // The field has to follow the slider and no longer show the typed value.
        EXPECT_NE(pVPIP->GetValue(), "10.0 %");
        ClickWindow(dialog.FindWindow(IDC_EVP_UNDO));
        // One undo leads back to AA and not to the top ten percent, because typing the percentage
        // left no step of its own.
        EXPECT_EQ(const_cast<CHandRangeEditModel&>(model).m_range.GetGroupText(0), "AA");
        PressButton(&dialog, IDC_EVP_CANCEL);
    });
}
