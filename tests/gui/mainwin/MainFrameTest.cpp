/*
 * Drives a real main window through GoogleTest fixtures and checks its layout, its menu commands
 * and what it keeps between two frames. A test reaches the dialog's parts through accessors such
 * as Rows(), BoardEntry() and Results(), and sends menu commands as wxCommandEvent objects
 * straight to the frame, so their handlers have run when the call returns. Size changes may arrive
 * later and are mostly awaited with WaitFor(). App() and its INI profile are shared state that
 * outlives a frame, which is why tests that flip a setting usually flip it back.
 */
#include "tests/gui/mainwin/MainWindowTestSupport.h"

#include "app/ChildFormView.h"
#include "common/ui/BrowserHtmlWindow.h"
#include "controls/EditWithBackground.h"
#include "controls/InputWithBackground.h"
#include "controls/OwnerdrawedBoldText.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/SpezialComboBox.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/WxText.h"
#include "tests/support/TestEnvironment.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include <vector>

namespace {

// Works on its own copy of the rectangle, so the caller's "before" value stays usable: x 300 with
// a delta of 120 gives x 420, while y and the size stay as they were.
wxRect Shifted(wxRect rc, int nDeltaX)
{
    rc.Offset(nDeltaX, 0);
    return rc;
}

// Indexed by row number, so the order must match the dialog's rows. Index 4, "MP2", is the first
// row left in short-handed mode.
const char* const kPositions[] = {"UTG", "UTG+1", "UTG+2", "MP1", "MP2", "MP3", "CO", "BU", "SB", "BB"};

using MainFrameTest = CMainFrameFixture;

TEST_F(MainFrameTest, FrameHasBarsAndTheViewHostsTheDialog)
{
    // ASSERT rather than EXPECT, because the next line dereferences the pointer and must not run
    // when it is null.
    ASSERT_NE(m_pFrame->GetMenuBar(), nullptr);
    EXPECT_EQ(m_pFrame->GetMenuBar()->GetMenuCount(), 6u);
    ASSERT_NE(m_pFrame->GetToolBar(), nullptr);
    EXPECT_TRUE(m_pFrame->GetToolBar()->IsShown());
    ASSERT_NE(m_pFrame->GetStatusBar(), nullptr);
    EXPECT_FALSE(m_pFrame->GetStatusBar()->IsShown()); // ViewStatusbar defaults to 0
    // Status bar fields count from 0, so this is the second one. Its text is kept up to date even
    // while the bar is hidden.
    EXPECT_EQ(m_pFrame->GetStatusBar()->GetStatusText(1), "Display card removal is OFF");
    // The dialog fills the view, which fills the frame's client area.
    const wxSize szClient = m_pFrame->GetClientSize();
    EXPECT_EQ(m_pFrame->GetView()->GetSize(), szClient);
    EXPECT_EQ(Dlg().GetSize(), szClient);
    EXPECT_EQ(Dlg().GetPosition(), wxPoint(0, 0));
}

TEST_F(MainFrameTest, TenRowsFromUtgToBigBlindWithWholeControls)
{
    for (int nRow = 0; nRow < kPlayerRows; ++nRow) {
        // Adds the row number to failure messages from the loop body, which would otherwise look
        // alike for all ten rows.
        SCOPED_TRACE(nRow);
        const size_t r = size_t(nRow);
        EXPECT_EQ(Rows().PositionLabel(r)->GetLabel(), kPositions[nRow]);
        EXPECT_TRUE(Rows().Range(r)->IsShown());
        // Each row's controls lie side by side, none cut below its natural height, none overlapping.
        std::vector<wxWindow*> aRow = {Rows().ActiveBox(r),
                                       Rows().RangeSelectButton(r),
                                       Rows().PreflopActionButton(r),
                                       Rows().StoredRanges(r),
                                       Rows().Range(r),
                                       Rows().RecentInput(r),
                                       Rows().HandStrengthButton(r),
                                       Rows().ScenarioAnalyserButton(r),
                                       Rows().FoldedBox(r),
                                       Rows().Equity(r)};
        for (size_t i = 0; i < aRow.size(); ++i) {
            // GetRect() is in the parent's coordinates, so the rectangles can be compared with one
            // another and with the dialog's client area.
            const wxRect rc = aRow[i]->GetRect();
            // The two lists are drop buttons as tall as the range field (checked with the user's test).
            if (aRow[i] != Rows().StoredRanges(r) && aRow[i] != Rows().RecentInput(r)) {
                EXPECT_GE(rc.height, aRow[i]->GetBestSize().y) << i;
            }
            EXPECT_TRUE(wxRect(Dlg().GetClientSize()).Contains(rc)) << i;
            if (i > 0) {
                // Relies on the list above being in left-to-right order; a new control must be
                // inserted at its visual place. GetRight() is the last column inside the control:
                // x 10 with width 20 gives 29, so a neighbour starting at 30 passes.
                EXPECT_LE(aRow[i - 1]->GetRect().GetRight(), rc.GetLeft()) << i;
            }
        }
        // Row 0 has no predecessor, and r is unsigned, so r - 1 would wrap to a huge index there.
        if (nRow > 0) { // rows do not overlap either
            EXPECT_LE(Rows().RecentInput(r - 1)->GetRect().GetBottom(),
                      Rows().RecentInput(r)->GetRect().GetTop());
        }
    }
    // The board line lies below the last row, the evaluate button below the board line.
    EXPECT_GT(BoardEntry().Flop()->GetRect().GetTop(), Rows().RecentInput(9)->GetRect().GetBottom());
    EXPECT_GT(Results().EvaluateButton()->GetRect().GetTop(), BoardEntry().Flop()->GetRect().GetBottom());
    // With room below "Clear all" the result panel shows.
    SendPrivateMessage(m_pFrame, WM_FIT_FRAME_TO_DIALOG, Dlg().GetSize().x, Dlg().GetDefaultHeight());
    // Checked without waiting, so the message must have resized the frame and laid out the dialog
    // by the time it returns.
    EXPECT_TRUE(Results().Browser()->IsShown());
    EXPECT_GT(Results().Browser()->GetSize().y, 100);
}

TEST_F(MainFrameTest, WideningMovesTheRightBlockAndStretchesRangeFields)
{
    // Row 3 stands in for the rows here. The rectangles are copies taken before the resize and
    // serve as the baseline for the comparisons below.
    const wxRect rcRange = Rows().Range(3)->GetRect();
    const wxRect rcEquity = Rows().Equity(3)->GetRect();
    const wxRect rcRecent = Rows().RecentInput(3)->GetRect();
    const wxRect rcEvaluate = Results().EvaluateButton()->GetRect();
    const wxRect rcLabel = Rows().PositionLabel(3)->GetRect();
    const wxRect rcDead = BoardEntry().Dead()->GetRect();
    const wxSize szClient = m_pFrame->GetClientSize();
    // Only the width grows, so a change in any y or height below would be a layout error.
    m_pFrame->SetClientSize(szClient.x + 120, szClient.y);
    // The dialog may get its new size only in a later event. Comparing rectangles before that
    // would test the old layout, hence the ASSERT.
    ASSERT_TRUE(WaitFor([&] { return Dlg().GetSize().x == szClient.x + 120; }));

    EXPECT_EQ(Rows().Equity(3)->GetRect(), Shifted(rcEquity, 120));
    EXPECT_EQ(Rows().RecentInput(3)->GetRect(), Shifted(rcRecent, 120));
    EXPECT_EQ(Results().EvaluateButton()->GetRect(), Shifted(rcEvaluate, 120));
    // The range field takes up the whole 120 pixels while its left edge stays put, which is what
    // pushes the equity and recent-range controls right by the same amount.
    EXPECT_EQ(Rows().Range(3)->GetRect(), wxRect(rcRange.x, rcRange.y, rcRange.width + 120, rcRange.height));
    EXPECT_EQ(BoardEntry().Dead()->GetRect(), wxRect(rcDead.x, rcDead.y, rcDead.width + 120, rcDead.height));
    EXPECT_EQ(Rows().PositionLabel(3)->GetRect(), rcLabel);
}

TEST_F(MainFrameTest, ResultsToggleAddsTwoHundredPixels)
{
    // Start from the compact height (no panel), then show the panel and hide it again.
    const int nCompact = Dlg().m_nCompactHeight;
    SendPrivateMessage(m_pFrame, WM_FIT_FRAME_TO_DIALOG, Dlg().GetSize().x, nCompact);
    Dlg().UpdateResultsShown();
    // OnResults() is a toggle. If the panel were already up, the first call would hide it and the
    // wait for 200 more pixels would fail.
    ASSERT_FALSE(Dlg().IsResultsShown());
    Dlg().OnResults();
    EXPECT_TRUE(WaitFor([&] { return Dlg().GetSize().y == nCompact + 200; })) << Dlg().GetSize().y;
    EXPECT_TRUE(Dlg().IsResultsShown());
    EXPECT_TRUE(Results().CopyButton()->IsShown());
    Dlg().OnResults();
    EXPECT_TRUE(WaitFor([&] { return Dlg().GetSize().y == nCompact; })) << Dlg().GetSize().y;
    EXPECT_FALSE(Dlg().IsResultsShown());
}

TEST_F(MainFrameTest, ToggleToolbarKeepsTheDialogSize)
{
    const wxSize szDialog = Dlg().GetSize();
    wxCommandEvent command(wxEVT_MENU, ID_VIEW_TOOLBAR);
    m_pFrame->ProcessWindowEvent(command);
    EXPECT_FALSE(m_pFrame->GetToolBar()->IsShown());
    EXPECT_FALSE(m_pFrame->m_bToolbarVisible);
    m_pFrame->ProcessWindowEvent(command);
    EXPECT_TRUE(m_pFrame->GetToolBar()->IsShown());
    // The size is compared only after both toggles; what the dialog measures while the toolbar is
    // hidden is not checked.
    EXPECT_TRUE(WaitFor([&] { return Dlg().GetSize() == szDialog; })) << Dlg().GetSize().y;
    // The default of -1 tells a missing key from a stored 0, so 1 proves that the second toggle
    // was written to the profile.
    EXPECT_EQ(App().m_pIniProfile->GetInt("Global", "ViewToolbar", -1), 1);
}

TEST_F(MainFrameTest, ShortHandedToggleShowsSixRowsAndBack)
{
    const int nTopRow0 = Rows().Range(0)->GetPosition().y;
    const int nCompact = Dlg().m_nCompactHeight;
    // Row 2 is among the rows about to be hidden, so this text shows later whether hiding clears
    // them.
    Rows().Range(2)->ChangeValue("QQ+");
    wxCommandEvent command(wxEVT_MENU, ID_SHORTHANDED);
    m_pFrame->ProcessWindowEvent(command);
    ASSERT_EQ(App().m_nOnlyShorthanded, 1);
    for (int nRow = 0; nRow < 4; ++nRow)
        EXPECT_FALSE(Rows().Range(size_t(nRow))->IsShown()) << nRow;
    // Rows keep their index when others are hidden: MP2 is still row 4 and merely moves up to
    // where row 0 stood.
    EXPECT_EQ(Rows().PositionLabel(4)->GetLabel(), "MP2");
    EXPECT_EQ(Rows().Range(4)->GetPosition().y, nTopRow0);
    // Hiding four rows must also lower the compact height, and the second toggle has to restore it
    // exactly.
    const int nShift = nCompact - Dlg().m_nCompactHeight;
    EXPECT_GT(nShift, 0);
    EXPECT_EQ(wxWindow::FindFocus(), Rows().Range(4));

    m_pFrame->ProcessWindowEvent(command);
    EXPECT_EQ(App().m_nOnlyShorthanded, 0);
    EXPECT_TRUE(Rows().Range(2)->IsShown());
    EXPECT_EQ(Rows().Range(2)->GetValue(), ""); // the hidden rows were emptied
    EXPECT_EQ(Rows().Range(0)->GetPosition().y, nTopRow0);
    EXPECT_EQ(Dlg().m_nCompactHeight, nCompact);
}

// The flag is set in the constructor because GoogleTest constructs the fixture before it calls
// SetUp(), so the base class's SetUp() already finds it.
class ShortHandedStartTest : public CMainFrameFixture
{
  protected:
    ShortHandedStartTest() { m_bShorthanded = true; }
};

TEST_F(ShortHandedStartTest, OpensWithSixRowsAndFocusInMp2)
{
    for (int nRow = 0; nRow < kPlayerRows; ++nRow) {
        SCOPED_TRACE(nRow);
        // One comparison covers both halves: rows 0 to 3 must be hidden and rows 4 to 9 shown.
        EXPECT_EQ(Rows().Range(size_t(nRow))->IsShown(), nRow >= 4);
        if (nRow >= 4) {
            EXPECT_EQ(Rows().PositionLabel(size_t(nRow))->GetLabel(), kPositions[nRow]);
        }
    }
    EXPECT_LT(Rows().Range(4)->GetPosition().y, Rows().Range(5)->GetPosition().y);
    EXPECT_GT(Rows().Range(4)->GetPosition().y, Rows().RangeHeading()->GetRect().GetBottom());
    EXPECT_EQ(wxWindow::FindFocus(), Rows().Range(4));
}

TEST_F(MainFrameTest, ClosingWritesTheSettingsAndTheNextFrameTakesThePlacement)
{
    m_pFrame->SetSize(140, 60, 900, 760);
    // Lets the move and resize take effect first, since the rectangle read next is the reference
    // for both the stored values and the next frame.
    HandlePendingEvents();
    const wxRect rcBefore = m_pFrame->GetScreenRect();
    Dlg().SetEnumerateAll(false);
    // Ending the frame is what stores the settings; the profile belongs to App() and can still be
    // read afterwards.
    DestroyFrame();

    const CIniProfile& profile = *App().m_pIniProfile;
    EXPECT_EQ(profile.GetInt("Global", "Left", -1), rcBefore.x);
    EXPECT_EQ(profile.GetInt("Global", "Top", -1), rcBefore.y);
    // MainWindowSizeTest expects the client width to be stored, so this equals the outer width
    // only while no side borders surround the window.
    EXPECT_EQ(profile.GetInt("Global", "Width", -1), rcBefore.width);
    EXPECT_EQ(profile.GetInt("Global", "OnlyShorthanded", -1), 0);
    EXPECT_EQ(profile.GetInt("Global", "EnumerateAll", -1), 0);
    std::string strIni;
    // Reads the file from disk, not the profile object, to prove that the settings were really
    // written out.
    ASSERT_TRUE(ReadTextFile(App().m_pIniProfile->m_strProfilePath, strIni));
    EXPECT_NE(strIni.find("[My Recent File List]"), std::string::npos);

    CreateFrame();
    EXPECT_TRUE(WaitFor([&] { return m_pFrame->GetScreenRect() == rcBefore; }))
        << m_pFrame->GetScreenRect().x;
    EXPECT_FALSE(Dlg().IsEnumerateAll());
    // Undoes the change made above, as the setting outlives a frame and would otherwise carry over
    // into later tests.
    Dlg().SetEnumerateAll(true);
}

TEST_F(MainFrameTest, CommandsWithoutTheirWindowsAreDisabled)
{
    struct Case
    {
        int nId;
        bool bEnabled;
    };
    const Case aCases[] = {
        {ID_FILE_LOAD, true},
        {ID_FILE_SAVE, true},
        {ID_APP_EXIT, true},
        {ID_SHORTHANDED, true},
        {ID_FORBIDDEN_PROCESSES, true},
        {ID_HISTORY, true},
        {ID_SETTINGS, true},
        {ID_EV_CALCULATION, true},
        {ID_EDIT_UNDO, false},
        {ID_HAND_RANKING_EDITOR, true},
        {ID_BOARD_MANAGER, true},
    };
    // Undo is enabled only while there is something to undo.
    App().m_pUndoStack->RemoveAll();
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nId);
        // A fresh event for each command, because the handler leaves its answer in the event. An
        // event that no handler answers reads as disabled, so the "true" cases also prove that a
        // handler ran.
        wxUpdateUIEvent update(c.nId);
        update.SetEventObject(m_pFrame);
        m_pFrame->ProcessWindowEvent(update);
        EXPECT_EQ(update.GetEnabled(), c.bEnabled);
    }
    // The frame's and the dialog's own state is not touched by the command rules.
    EXPECT_TRUE(m_pFrame->IsEnabled());
    // Lets the regular update events run too: a rule that matched more than its own command could
    // disable a window here.
    HandlePendingEvents();
    EXPECT_TRUE(Rows().Range(0)->IsEnabled());
}

} // namespace

namespace {

using ScenarioLoadTest = ShortHandedStartTest;

// Starts short-handed, with rows 0 to 3 hidden. The file's player numbers are row indexes counted
// from 0, so Player2 belongs to a hidden row and loading it must switch back to ten rows, while
// Player6 would have fitted either way.
TEST_F(ScenarioLoadTest, RangesForTheUpperRowsBringAllTenRowsBack)
{
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("scenario-rows");
    const std::string strPath = JoinPath(strFolder, "upper.tbf");
    ASSERT_TRUE(WriteFileAtomic(strPath, "Player2=QQ+\r\nPlayer6=AKs\r\nRiver=Ts\r\n"));
    ASSERT_TRUE(m_pFrame->OpenScenarioFile(ToWx(strPath)));
    EXPECT_EQ(App().m_nOnlyShorthanded, 0);
    EXPECT_TRUE(Rows().Range(2)->IsShown());
    EXPECT_EQ(Rows().Range(2)->GetValue(), "QQ+");
    EXPECT_EQ(Rows().Range(6)->GetValue(), "AKs");
    EXPECT_EQ(BoardEntry().River()->GetValue(), "Ts");
    EXPECT_EQ(BoardEntry().Flop()->GetValue(), ""); // the dialog was cleared first
}

TEST_F(MainFrameTest, CardRemovalToggleShowsInTheStatusBar)
{
    wxCommandEvent command(wxEVT_MENU, ID_CARD_REMOVAL);
    m_pFrame->ProcessWindowEvent(command);
    EXPECT_EQ(App().m_nCardRemovalEffect, 1);
    EXPECT_EQ(m_pFrame->GetStatusBar()->GetStatusText(1), "Display card removal is ON");
    // The second toggle checks the way back and also returns the shared App() flag to 0 for the
    // tests that follow.
    m_pFrame->ProcessWindowEvent(command);
    EXPECT_EQ(App().m_nCardRemovalEffect, 0);
    EXPECT_EQ(m_pFrame->GetStatusBar()->GetStatusText(1), "Display card removal is OFF");
}

} // namespace
