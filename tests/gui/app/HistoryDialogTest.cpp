// The history window as a user meets it: calculations made in the main window, rows clicked and keys
// typed through the X server, results read back from the list and the main window.
#include "app/HistoryDialog.h"
#include "common/ui/MessageBox.h"
#include "controls/EditWithBackground.h"
#include "controls/InputWithBackground.h"
#include "controls/OwnerdrawedListCtrl.h"
#include "controls/PPHtmlPanel.h"
#include "controls/PPToolTip.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/ToolWindowRegistry.h"
#include "platform/ui/WxText.h"
#include "sharedobjects/model/HistoryPool.h"
#include "tests/gui/controls/CardFaceProbe.h"
#include "tests/gui/mainwin/MainWindowTestSupport.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/ScreenshotSupport.h"

#include <wx/button.h>
#include <wx/popupwin.h>
#include <wx/uiaction.h>

#include <algorithm>

namespace {

// Drives the history window with simulated mouse and keyboard input and checks its list, the
// stored calculations and the main window. Tests that need ready-made calculations put them into
// the application's pool with AddEntry or directly, and then open the window; one test makes them
// by evaluating in the main window. The pool outlives a single test, so it is emptied on both
// sides of each. Clicks go to screen positions, so the window meant to receive them has to be in
// front first.
class HistoryDialogTest : public CMainFrameFixture
{
  protected:
    void SetUp() override
    {
        CMainFrameFixture::SetUp();
        Dlg().ClearAll();
        // The tests address rows by absolute index and compare exact counts, so a single leftover
        // entry would shift them.
        Pool().RemoveAllEntries();
    }
    void TearDown() override
    {
        Pool().RemoveAllEntries();
        CMainFrameFixture::TearDown();
    }

    static CHistoryPool& Pool() { return *App().m_pHistoryPool; }

    // Adds to what the field already holds, as nothing here clears it. The ASSERT leaves only this
    // helper: the calling test records the failure and runs on.
    void TypeInto(wxWindow* pField, const wxString& strKeys)
    {
        ASSERT_TRUE(ClickIntoField(pField));
        TypeKeys(strKeys);
        HandlePendingEvents();
    }

    // Ctrl+H in the main window.
    CHistoryDialog* OpenHistory()
    {
        m_pFrame->Raise();
        // A button takes the focus so that Ctrl+H reaches the main window as a shortcut and is not
        // typed into a text field.
        Results().EvaluateButton()->SetFocus();
        HandlePendingEvents();
        PressKey('H', wxMOD_CONTROL);
        CToolWindowRegistry& windows = m_pFrame->GetToolWindows();
        // The outcome of the wait is not checked here. If the window never registers, the lookup
        // below yields null, which is why callers assert on the returned pointer before using it.
        WaitFor([&] { return windows.Get(TOOL_WINDOW_HISTORY) != nullptr; });
        auto* pHistory = windows.Get<CHistoryDialog>(TOOL_WINDOW_HISTORY);
        if (pHistory) {
            pHistory->Raise();
            HandlePendingEvents();
        }
        return pHistory;
    }

    // A stored calculation: row 4 and row 5 with their equities; a later call is newer.
    static void AddEntry(const std::string& strRange5, bool bShorthanded = false)
    {
        // Shared by all calls in the process and raised before each use, so the first entry gets
        // 1700000001 and no two entries tie. Reading the real clock could give entries added
        // within one second the same time and leave their order open.
        static std::int64_t s_tTime = 1700000000;
        CHistoryPoolEntry entry;
        entry.m_strFlop = "2c7d9h";
        entry.m_bFlop = 1;
        entry.m_strRange[0] = "AhKh";
        entry.m_nRow[0] = 4;
        entry.m_bActive[0] = 1;
        // The figures are chosen not to add up: win 40 and tie 5 make 45, not 55.5. A row restored
        // from win and tie instead of the equity would therefore show a different number.
        entry.m_dEquity[0] = 55.5;
        entry.m_dWin[0] = 40;
        entry.m_dTie[0] = 5;
        entry.m_strRange[1] = strRange5;
        // The array index is the slot and m_nRow the table row it came from. The list shows slot 0
        // in column 2 and slot 1 in column 3, so this range appears in column 3 with the name of
        // row 5, "MP3".
        entry.m_nRow[1] = 5;
        entry.m_bActive[1] = 1;
        entry.m_dEquity[1] = 44.5;
        entry.m_dWin[1] = 30;
        entry.m_dTie[1] = 5;
        entry.m_bOnlyShorthanded = bShorthanded ? 1 : 0;
        ++s_tTime;
        Pool().AddEntry(entry, &s_tTime);
        // Keeps the newest entry at index 0, the order in which the tests read both the pool and
        // the list.
        Pool().Sort(CHistoryPool::kColumnDate, true);
    }

    // Clicks a row as a user would, with modifier keys held down around the click and released
    // afterwards. A key left down would alter later clicks and keystrokes.
    static void ClickRow(COwnerdrawedListCtrl* pList, int nItem, int nModifiers = wxMOD_NONE,
                         bool bDouble = false)
    {
        pList->EnsureVisible(nItem);
        HandlePendingEvents();
        // Measured only after the scrolling has been handled, since EnsureVisible can move the
        // row.
        const wxRect rcItem = pList->GetItemRect(nItem);
        const wxPoint pt =
            pList->GetRowsWindow()->ClientToScreen(wxPoint(rcItem.x + 30, rcItem.y + rcItem.height / 2));
        wxUIActionSimulator simulator;
        simulator.MouseMove(pt);
        HandlePendingEvents();
        if (nModifiers & wxMOD_CONTROL)
            simulator.KeyDown(WXK_CONTROL);
        if (nModifiers & wxMOD_SHIFT)
            simulator.KeyDown(WXK_SHIFT);
        if (bDouble)
            DoubleClickAt(pt);
        else
            simulator.MouseClick();
        if (nModifiers & wxMOD_SHIFT)
            simulator.KeyUp(WXK_SHIFT);
        if (nModifiers & wxMOD_CONTROL)
            simulator.KeyUp(WXK_CONTROL);
        HandlePendingEvents();
    }
};

} // namespace

TEST_F(HistoryDialogTest, CalculationsAppearNewestFirst)
{
    CHistoryDialog* pHistory = OpenHistory();
    ASSERT_NE(pHistory, nullptr);
    EXPECT_EQ(pHistory->GetList()->GetItemCount(), 0);
    // Empty: neither button works.
    EXPECT_FALSE(pHistory->FindWindow(IDOK)->IsEnabled());
    EXPECT_FALSE(pHistory->FindWindow(CHistoryDialog::IDC_HISTORY_DELETE)->IsEnabled());

    // OpenHistory left the history window in front, where it could catch the clicks meant for the
    // fields.
    m_pFrame->Raise();
    TypeInto(Rows().Range(4), "AhKh");
    TypeInto(Rows().Range(5), "QQ");
    TypeInto(BoardEntry().Flop(), "2c7d9h");
    ClickWindow(Results().EvaluateButton());
    WaitFor([&] { return pHistory->GetList()->GetItemCount() == 1; });
    // The two Backspaces remove the two characters of "QQ"; without them "JJ" would be added to
    // the old range.
    ASSERT_TRUE(ClickIntoField(Rows().Range(5)));
    PressKey(WXK_BACK);
    PressKey(WXK_BACK);
    TypeKeys("JJ");
    HandlePendingEvents();
    ClickWindow(Results().EvaluateButton());
    WaitFor([&] { return pHistory->GetList()->GetItemCount() == 2; });
    COwnerdrawedListCtrl* pList = pHistory->GetList();
    ASSERT_EQ(pList->GetItemCount(), 2);
    EXPECT_EQ(pList->GetItemText(0, 3), "MP3: JJ");
    EXPECT_EQ(pList->GetItemText(1, 3), "MP3: QQ");
    EXPECT_EQ(pList->GetItemText(0, 1), "2c7d9h/1111");
    EXPECT_TRUE(pList->IsItemSelected(0));
    // The refill leaves the keyboard where the user typed.
    EXPECT_FALSE(pList->GetRowsWindow()->HasFocus());
}

TEST_F(HistoryDialogTest, SelectionDecidesTheButtonsAndDeletingTheLastRowsSelectsTheNewLast)
{
    for (const char* pszRange : {"QQ", "JJ", "TT", "99"})
        AddEntry(pszRange);
    CHistoryDialog* pHistory = OpenHistory();
    ASSERT_NE(pHistory, nullptr);
    COwnerdrawedListCtrl* pList = pHistory->GetList();
    ASSERT_EQ(pList->GetItemCount(), 4);
    // Newest first, the rows are 99, TT, JJ, QQ, so the click and the Shift+click select JJ and
    // QQ. Once they are gone, index 2 no longer exists and the selection has to land on the new
    // last row, index 1.
    ClickRow(pList, 2);
    ClickRow(pList, 3, wxMOD_SHIFT);
    EXPECT_EQ(pList->GetSelectedCount(), 2);
    EXPECT_FALSE(pHistory->FindWindow(IDOK)->IsEnabled());
    EXPECT_TRUE(pHistory->FindWindow(CHistoryDialog::IDC_HISTORY_DELETE)->IsEnabled());

    CMessageBoxRecorder boxes;
    // Queued before the key is pressed, because the question is asked while the deletion is being
    // handled.
    boxes.QueueAnswer(IDYES);
    PressKey(WXK_DELETE);
    ASSERT_EQ(boxes.GetBoxes().size(), 1u);
    EXPECT_EQ(boxes.GetLastText(), "Do you really want to delete the 2 selected scenarios?");
    ASSERT_EQ(pList->GetItemCount(), 2);
    EXPECT_EQ(pList->GetItemText(0, 3), "MP3: 99");
    EXPECT_EQ(pList->GetItemText(1, 3), "MP3: TT");
    EXPECT_EQ(pList->GetSelectedCount(), 1);
    EXPECT_TRUE(pList->IsItemSelected(1));
}

TEST_F(HistoryDialogTest, DeletionRemovesTheSelectedEntriesAllOfThemWhateverHappensMeanwhile)
{
    // Row 0 is R59 and rows 1 to 59 are R58 down to R0. "NEW" arrives at the top during the
    // question and pushes each of them down by one. Deleting by remembered row numbers would then
    // remove R59 and spare R0; the right outcome is 60 + 1 - 59 = 2 entries, "NEW" and R59.
    for (int i = 0; i < 60; ++i)
        AddEntry("R" + std::to_string(i));
    CHistoryDialog* pHistory = OpenHistory();
    ASSERT_NE(pHistory, nullptr);
    COwnerdrawedListCtrl* pList = pHistory->GetList();
    // All but the newest.
    for (int i = 1; i < 60; ++i)
        pList->SetItemSelected(i, true);
    pList->SetItemSelected(0, false);
    CMessageBoxRecorder boxes;
    // While the question is open a calculation adds an entry at the top.
    SetMessageBoxHook([&](const MessageBoxRequest&) {
        AddEntry("NEW");
        return IDYES;
    });
    pHistory->DeleteSelected();
    // Removed so that a later message box does not add another entry and answer itself.
    SetMessageBoxHook({});
    ASSERT_EQ(Pool().GetSize(), 2);
    EXPECT_EQ(Pool().GetAt(0)->m_strRange[1], "NEW");
    EXPECT_EQ(Pool().GetAt(1)->m_strRange[1], "R59");
}

// The Date column shows the longest ages and a date with its time whole.
TEST_F(HistoryDialogTest, DateColumnShowsItsTextsWhole)
{
    // The list stays empty: the column's width is compared with measured texts, so no entries of
    // these ages are needed.
    CHistoryDialog* pHistory = OpenHistory();
    ASSERT_NE(pHistory, nullptr);
    COwnerdrawedListCtrl* pList = pHistory->GetList();
    for (const char* pszText : {"one minute ago", "59 minutes ago", "12/31/2026 12:59 PM"}) {
        SCOPED_TRACE(pszText);
        // Drawn 4 pixels from either edge.
        EXPECT_GE(pList->GetColumnWidth(0), pList->GetTextExtent(pszText).x + 8);
    }
}

TEST_F(HistoryDialogTest, StoredWidthsAreAtLeastFivePixels)
{
    // Stored before the window opens, since it takes its widths from the profile then. 2 is raised
    // to 5, while 120 is kept as it is.
    App().m_pIniProfile->WriteInt("HistoryDialog", "ColumnWidth3", 2);
    App().m_pIniProfile->WriteInt("HistoryDialog", "ColumnWidth4", 120);
    CHistoryDialog* pHistory = OpenHistory();
    ASSERT_NE(pHistory, nullptr);
    EXPECT_EQ(pHistory->GetList()->GetColumnWidth(3), 5);
    EXPECT_EQ(pHistory->GetList()->GetColumnWidth(4), 120);
    pHistory->GetList()->SetColumnWidth(4, 66);
    ClickWindow(pHistory->FindWindow(IDCANCEL));
    // The width is written back when the window closes, so the profile is read only after the
    // window has left the registry. The default of -1 makes a missing entry fail.
    WaitFor([&] { return m_pFrame->GetToolWindows().Get(TOOL_WINDOW_HISTORY) == nullptr; });
    EXPECT_EQ(App().m_pIniProfile->GetInt("HistoryDialog", "ColumnWidth4", -1), 66);
}

TEST_F(HistoryDialogTest, TakeRestoresTheCalculationInItsLayout)
{
    // Made short-handed; the main window shows ten rows.
    AddEntry("QQ", true);
    // If the short-handed layout were already on, the check after the take would prove nothing.
    ASSERT_FALSE(Dlg().m_bShorthandedLayout);
    CHistoryDialog* pHistory = OpenHistory();
    ASSERT_NE(pHistory, nullptr);
    ClickRow(pHistory->GetList(), 0, wxMOD_NONE, true);
    WaitFor([&] { return Rows().Range(5)->GetValue() == "QQ"; });
    EXPECT_TRUE(Dlg().m_bShorthandedLayout);
    EXPECT_EQ(Rows().Range(4)->GetValue(), "AhKh");
    EXPECT_EQ(Rows().Range(5)->GetValue(), "QQ");
    EXPECT_EQ(BoardEntry().Flop()->GetValue(), "2c7d9h");
    // Each row's equity, not its win and tie.
    EXPECT_EQ(Rows().Equity(4)->GetValue(), "55.50%");
    EXPECT_EQ(Rows().Equity(5)->GetValue(), "44.50%");
    SaveScreenshot("history.png");
}

// Only the cards of a street whose box was off are drawn pale, as the screen shows them.
TEST_F(HistoryDialogTest, OnlyTheCardsOfAnUntickedStreetArePale)
{
    CHistoryPoolEntry entry;
    entry.m_strFlop = "Kd2h7c";
    entry.m_bFlop = 1;
    entry.m_strTurn = "5s";
    entry.m_bTurn = 1;
    entry.m_strRiver = "9d";
    entry.m_bRiver = 0;
    entry.m_strRange[0] = "AA";
    entry.m_bActive[0] = 1;
    Pool().AddEntry(entry, nullptr);
    CHistoryDialog* pHistory = OpenHistory();
    ASSERT_NE(pHistory, nullptr);
    COwnerdrawedListCtrl* pList = pHistory->GetList();
    // The last card starts at 2 + 94 = 96 pixels, so the column must be wide enough to show it
    // whole.
    pList->SetColumnWidth(1, 160);
    HandlePendingEvents();
    const wxRect rcItem = pList->GetItemRect(0);
    const wxRect rcStrip = pList->GetColumnStrip(1);
    // The capture starts at the cell's top left corner, so the card offsets below count from
    // there.
    const wxImage screen =
        CaptureScreen(wxRect(pList->GetRowsWindow()->ClientToScreen(wxPoint(rcStrip.x, rcItem.y)),
                             wxSize(rcStrip.width, rcItem.height)));
    SaveScreenshot("history-pale-river.png");
    struct Case
    {
        // Ranks count down from the ace at 0: the king is 1, the nine 5, the deuce 12. Offsets
        // grow by 21 within the flop and by 26 from one street to the next (42, 68, 94).
        int nRank, nSuit, nOffset;
        bool bPale;
    };
    // Kd 2h 7c on the flop, 5s on the turn (both ticked), 9d on the unticked river; offsets as drawn.
    const Case aCases[] = {
        {1, 0, 0, false}, {12, 1, 21, false}, {7, 3, 42, false}, {9, 2, 68, false}, {5, 0, 94, true}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nOffset);
        EXPECT_TRUE(ShowsCard(screen, CardFromStrip(c.nRank, c.nSuit, c.bPale), 2 + c.nOffset, 1));
    }
}

TEST_F(HistoryDialogTest, PlayerCellTooltipShowsTheRangeWithoutItsPosition)
{
    CHistoryPoolEntry entry;
    entry.m_strRange[0] = "AA,KK,AKs";
    entry.m_nRow[0] = 0;
    entry.m_bActive[0] = 0;
    Pool().AddEntry(entry, nullptr);
    CHistoryDialog* pHistory = OpenHistory();
    ASSERT_NE(pHistory, nullptr);
    COwnerdrawedListCtrl* pList = pHistory->GetList();
    EXPECT_EQ(pList->GetItemText(0, 2), "UTG: AA,KK,AKs/0");
    const wxRect rcStrip = pList->GetColumnStrip(2);
    const wxRect rcItem = pList->GetItemRect(0);
    EXPECT_EQ(pHistory->GetCellTooltip(wxPoint(rcStrip.x + 10, rcItem.y + 5)), "AA, KK, AKs");
    // The board column has no tip of its own.
    EXPECT_EQ(pHistory->GetCellTooltip(wxPoint(pList->GetColumnStrip(1).x + 10, rcItem.y + 5)), "");
    // Shown on screen when the mouse rests on the cell.
    wxUIActionSimulator simulator;
    // Two moves within the same cell: the first brings the pointer in, the second is a motion
    // inside it.
    simulator.MouseMove(pList->GetRowsWindow()->ClientToScreen(wxPoint(rcStrip.x + 8, rcItem.y + 4)));
    HandlePendingEvents();
    simulator.MouseMove(pList->GetRowsWindow()->ClientToScreen(wxPoint(rcStrip.x + 10, rcItem.y + 5)));
    EXPECT_NE(WaitForShownPopup(pHistory), nullptr);
    HandlePendingEvents();
    SaveScreenshot("history-tooltip.png");
}

TEST_F(HistoryDialogTest, EveryCellThePointerMovesOntoShowsItsOwnTip)
{
    AddEntry("QQ+,AKs,AKo");
    AddEntry("22+,A2s+,KTo+");
    CHistoryDialog* pHistory = OpenHistory();
    ASSERT_NE(pHistory, nullptr);
    COwnerdrawedListCtrl* pList = pHistory->GetList();
    wxWindow* pRows = pList->GetRowsWindow();
    // The cells with a tip of their own, each text once.
    std::vector<std::pair<wxPoint, wxString>> cells;
    for (int nItem = 0; nItem < pList->GetItemCount(); ++nItem)
        for (int nColumn = 0; nColumn < pList->GetColumnCount(); ++nColumn) {
            const wxRect rcStrip = pList->GetColumnStrip(nColumn);
            const wxRect rcItem = pList->GetItemRect(nItem);
            // Ten pixels in, or the middle of a column narrower than twenty, so the point never
            // falls into the neighbouring column.
            const wxPoint pt(rcStrip.x + std::min(10, rcStrip.width / 2), rcItem.y + rcItem.height / 2);
            if (!wxRect(pRows->GetClientSize()).Contains(pt))
                continue;
            const wxString strTip = pHistory->GetCellTooltip(pt);
            // Both entries hold AhKh in slot 0. A text met twice could not show whether the tip
            // changed with the cell, so only its first cell is kept.
            const bool bSeen = std::any_of(cells.begin(), cells.end(),
                                           [&](const auto& cell) { return cell.second == strTip; });
            if (!strTip.empty() && !bSeen)
                cells.emplace_back(pt, strTip);
        }
    // AhKh once and the two entries' own ranges make three.
    ASSERT_GE(cells.size(), 3u);
    for (const auto& cell : cells) {
        // Named, not bound: clang 14 lets no lambda capture a structured binding.
        const wxPoint& pt = cell.first;
        const wxString& strTip = cell.second;
        SCOPED_TRACE(strTip.utf8_string());
        RestMouseAt(pRows, pt);
        // The tip is found by the window it stands in: the list window's own tool tip.
        EXPECT_TRUE(WaitFor(
            [&] {
                for (wxWindow* pChild : pHistory->GetChildren())
                    if (auto* pPopup = dynamic_cast<wxPopupWindow*>(pChild); pPopup && pPopup->IsShown()) {
                        const auto* pPanel =
                            dynamic_cast<CPPHtmlPanel*>(pPopup->GetChildren().GetFirst()->GetData());
                        // The first popup shown decides. While it still holds the previous cell's
                        // text the result is false, and the wait asks again until the limit.
                        return pPanel && pPanel->GetHtml() == strTip;
                    }
                return false;
            },
            kEventLimit));
    }
}
