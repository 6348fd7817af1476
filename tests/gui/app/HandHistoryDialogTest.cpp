// The hand-history import as a user meets it: a file read, its hands listed, a header clicked, a hand
// taken into the main window; a file dropped on the main window; a file that holds no hand.
#include "app/HandHistoryDialog.h"
#include "common/ui/MessageBox.h"
#include "controls/InputWithBackground.h"
#include "controls/OwnerdrawedListCtrl.h"
#include "controls/PPToolTip.h"
#include "controls/ProgressDialog.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/ToolWindowRegistry.h"
#include "platform/ui/WxText.h"
#include "sharedobjects/model/HandHistoryParserPool.h"
#include "tests/gui/app/support/HandListClicks.h"
#include "tests/gui/mainwin/MainWindowTestSupport.h"
#include "tests/sharedobjects/model/HandHistoryFixtures.h"
#include "tests/sharedobjects/model/HandSeatsFixtures.h"
#include "tests/support/ScreenshotSupport.h"
#include "tests/support/TestEnvironment.h"

#include <wx/display.h>
#include <wx/headerctrl.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

namespace {

class HandHistoryDialogTest : public CMainFrameFixture
{
  protected:
    void SetUp() override
    {
        CMainFrameFixture::SetUp();
        Dlg().ClearAll();
        m_strFolder = CTestEnvironment::MakeScratchFolder("handhistory-gui");
    }
    void TearDown() override
    {
        App().m_pHandHistoryParserPool->RemoveAllEntries();
        CMainFrameFixture::TearDown();
    }

    std::string WriteFile(const std::string& strName, const std::string& strText)
    {
        const std::string strPath = JoinPath(m_strFolder, strName);
        EXPECT_TRUE(WriteFileAtomic(strPath, strText));
        return strPath;
    }

    CHandHistoryDialog* WaitForDialog()
    {
        CToolWindowRegistry& windows = m_pFrame->GetToolWindows();
        WaitFor([&] { return windows.Get(TOOL_WINDOW_HAND_HISTORY) != nullptr; });
        auto* pDialog = windows.Get<CHandHistoryDialog>(TOOL_WINDOW_HAND_HISTORY);
        if (pDialog) {
            pDialog->Raise();
            HandlePendingEvents();
        }
        return pDialog;
    }

    std::string m_strFolder;
};

} // namespace

TEST_F(HandHistoryDialogTest, ImportedHandsAreListedSortedAndTaken)
{
    const std::string strPath =
        WriteFile("hands.txt", std::string(k888TournamentHand) + "\n" + kStarsCashHand + "\n" + k888CashHand);
    ASSERT_TRUE(m_pFrame->LoadHandHistoryFile(ToWx(strPath)));
    CHandHistoryDialog* pDialog = WaitForDialog();
    ASSERT_NE(pDialog, nullptr);
    EXPECT_TRUE(pDialog->GetTitle().EndsWith("(" + ToWx(strPath) + ")"));
    COwnerdrawedListCtrl* pList = pDialog->GetList();
    ASSERT_EQ(pList->GetItemCount(), 3);
    EXPECT_EQ(pList->GetItemText(0, 0), "777");
    EXPECT_EQ(pList->GetItemText(1, 2), "0.01/0.02");
    EXPECT_EQ(pList->GetItemText(1, 6), "f/r/c/f");

    // "Hand#" clicked: the highest number first, row 0 selected.
    ClickListRow(pList, 2);
    wxHeaderCtrl* pHeader = pList->GetHeader();
    ClickWindow(pHeader, wxMOUSE_BTN_LEFT, wxPoint(20, pHeader->GetSize().y / 2));
    EXPECT_EQ(pList->GetItemText(0, 0), "123456789012");
    EXPECT_EQ(pList->GetItemText(2, 0), "777");
    EXPECT_TRUE(pList->IsItemSelected(0));
    EXPECT_TRUE(pDialog->FindWindow(IDOK)->IsEnabled());
    EXPECT_EQ(pList->GetSortIndicatorColumn(), 0);
    EXPECT_FALSE(pList->IsSortIndicatorAscending());

    // The six-seat cash hand: the hero on the button; cut-off, small and big blind were dealt in.
    ClickWindow(pDialog->FindWindow(IDOK));
    WaitFor([&] { return !Rows().Range(7)->GetValue().empty(); });
    EXPECT_EQ(Rows().Range(7)->GetValue(), "Ts9c");
    for (int nRow : {6, 8, 9})
        EXPECT_EQ(Rows().Range(static_cast<size_t>(nRow))->GetValue(), "random") << nRow;
    for (int nRow : {4, 5})
        EXPECT_EQ(Rows().Range(static_cast<size_t>(nRow))->GetValue(), "") << nRow;
    EXPECT_EQ(BoardEntry().Flop()->GetValue(), "Ah7cKd");
    EXPECT_EQ(BoardEntry().Turn()->GetValue(), "2s");
    EXPECT_TRUE(pDialog->IsShown());

    // The preflop actions as coloured lines.
    const wxString strTip =
        pDialog->GetCellTooltip(wxPoint(pList->GetColumnStrip(6).x + 10, pList->GetItemRect(0).y + 5));
    EXPECT_EQ(strTip,
              "<font color=gray>CO: Cutter folds </font><br><font color=red>BU: Hero raises $0.04 to "
              "$0.06</font><br><font color=black>SB: Villain calls $0.05</font><br><font color=gray>BB: "
              "Bigs folds </font><br>");
    EXPECT_EQ(pDialog->GetCellTooltip(wxPoint(pList->GetColumnStrip(3).x + 10, pList->GetItemRect(0).y + 5)),
              "");
    // Shown on screen when the mouse rests on the cell (Take raised the main window above the list).
    pDialog->Raise();
    HandlePendingEvents();
    const wxRect rcCell(pList->GetColumnStrip(6).x, pList->GetItemRect(1).y, 40,
                        pList->GetItemRect(1).height);
    wxUIActionSimulator simulator;
    simulator.MouseMove(pList->GetRowsWindow()->ClientToScreen(rcCell.GetTopLeft() + wxPoint(8, 8)));
    HandlePendingEvents();
    simulator.MouseMove(pList->GetRowsWindow()->ClientToScreen(rcCell.GetTopLeft() + wxPoint(10, 10)));
    EXPECT_NE(WaitForShownPopup(pDialog), nullptr);
    HandlePendingEvents();
    SaveScreenshot("hand-history.png");
    // The date with its time zone stands whole in its column (drawn 2 pixels from the left edge).
    EXPECT_GE(pList->GetColumnWidth(1), pList->GetTextExtent(pList->GetItemText(0, 1)).x + 4)
        << pList->GetItemText(0, 1);
}

// Names with brackets, blanks, dots and non-ASCII letters: every player of the hand reaches his own row, the
// hero's cards the cut-off's.
TEST_F(HandHistoryDialogTest, NamesWithBracketsTakeEveryPlayerToHisRow)
{
    ASSERT_TRUE(m_pFrame->LoadHandHistoryFile(ToWx(WriteFile("brackets.txt", kStarsBracketNamesHand))));
    CHandHistoryDialog* pDialog = WaitForDialog();
    ASSERT_NE(pDialog, nullptr);
    COwnerdrawedListCtrl* pList = pDialog->GetList();
    ASSERT_EQ(pList->GetItemCount(), 1);
    EXPECT_EQ(pList->GetItemText(0, 5), "CO");
    ClickListRow(pList, 0);
    ClickWindow(pDialog->FindWindow(IDOK));
    ASSERT_TRUE(WaitFor([&] { return Rows().Range(6)->GetValue() == "QsQd"; }));
    // EP and MP take the rows 4 and 5; the button and both blinds 7 to 9.
    for (int nRow : {4, 5, 7, 8, 9})
        EXPECT_EQ(Rows().Range(static_cast<size_t>(nRow))->GetValue(), "random") << nRow;
    EXPECT_EQ(BoardEntry().Flop()->GetValue(), "8c5h2d");
    SaveScreenshot("main-window-after-take.png");
}

// A big blind all in by his ante posts no blind: in both rooms' forms the list shows the table's level and
// the hero at his own seat (the cut-off), and the take puts his cards in the cut-off's row and "random" in
// the rows of the players who acted before the flop, each at his own position.
TEST_F(HandHistoryDialogTest, ABigBlindAllInByHisAnteKeepsEverySeatInTheListAndTheTake)
{
    const std::string strPath = WriteFile("ante-all-in.txt", std::string(kStarsBigBlindAllInByAnteHand) +
                                                                 "\n" + k888BigBlindAllInByAnteHand);
    ASSERT_TRUE(m_pFrame->LoadHandHistoryFile(ToWx(strPath)));
    CHandHistoryDialog* pDialog = WaitForDialog();
    ASSERT_NE(pDialog, nullptr);
    COwnerdrawedListCtrl* pList = pDialog->GetList();
    ASSERT_EQ(pList->GetItemCount(), 2);
    for (int nRow = 0; nRow < 2; ++nRow) {
        SCOPED_TRACE(pList->GetItemText(nRow, 0).ToStdString());
        EXPECT_EQ(pList->GetItemText(nRow, 2), "50.00/100.00");
        EXPECT_EQ(pList->GetItemText(nRow, 5), "CO");
        Dlg().ClearAll();
        ClickListRow(pList, nRow);
        ClickWindow(pDialog->FindWindow(IDOK));
        ASSERT_TRUE(WaitFor([&] { return Rows().Range(6)->GetValue() == "AhKh"; }));
        // EP and MP in rows 5 and 4, the button and the small blind in 7 and 8; the big blind never acted.
        for (int nOther : {4, 5, 7, 8})
            EXPECT_EQ(Rows().Range(static_cast<size_t>(nOther))->GetValue(), "random") << nOther;
        for (int nEmpty : {0, 1, 2, 3, 9})
            EXPECT_EQ(Rows().Range(static_cast<size_t>(nEmpty))->GetValue(), "") << nEmpty;
        EXPECT_EQ(BoardEntry().Flop()->GetValue(), "Qs7d2c");
        if (nRow == 1)
            SaveScreenshot("main-window-big-blind-all-in-by-ante.png");
        pDialog->Raise();
        HandlePendingEvents();
    }
}

// Players sitting out (between the blinds; between the blinds and after the big blind) take no position:
// the list counts their seat lines as players and shows the hero at his own seat, the MP3; the take puts
// his cards in the MP3's row and "random" in the rows of the cut-off, button and both blinds.
TEST_F(HandHistoryDialogTest, PlayersSittingOutTakeNoPositionInTheListOrTheTake)
{
    const std::string strPath =
        WriteFile("sitting-out.txt", std::string(kStarsSitOutBetweenBlindsHand) + "\n" + kStarsTwoSitOutHand);
    ASSERT_TRUE(m_pFrame->LoadHandHistoryFile(ToWx(strPath)));
    CHandHistoryDialog* pDialog = WaitForDialog();
    ASSERT_NE(pDialog, nullptr);
    COwnerdrawedListCtrl* pList = pDialog->GetList();
    ASSERT_EQ(pList->GetItemCount(), 2);
    for (int nRow = 0; nRow < 2; ++nRow) {
        SCOPED_TRACE(pList->GetItemText(nRow, 0).ToStdString());
        EXPECT_EQ(pList->GetItemText(nRow, 4), nRow == 0 ? "6" : "7");
        EXPECT_EQ(pList->GetItemText(nRow, 5), "MP3");
        Dlg().ClearAll();
        ClickListRow(pList, nRow);
        ClickWindow(pDialog->FindWindow(IDOK));
        ASSERT_TRUE(WaitFor([&] { return Rows().Range(5)->GetValue() == "AhKh"; }));
        for (int nOther : {6, 7, 8, 9})
            EXPECT_EQ(Rows().Range(static_cast<size_t>(nOther))->GetValue(), "random") << nOther;
        for (int nEmpty : {0, 1, 2, 3, 4})
            EXPECT_EQ(Rows().Range(static_cast<size_t>(nEmpty))->GetValue(), "") << nEmpty;
        if (nRow == 1)
            SaveScreenshot("main-window-two-sitting-out.png");
        pDialog->Raise();
        HandlePendingEvents();
    }
}

// Every text the list shows stands whole in its column, the titles included, and the window widens until
// its columns are in view as far as the screen allows: the hand number showed half its digits, and with
// larger text five of the fourteen columns were in view.
TEST_F(HandHistoryDialogTest, ColumnsFitTheirTextsAndTheWindowWidensToShowThem)
{
    const std::string strPath =
        WriteFile("hands.txt", std::string(k888TournamentHand) + "\n" + kStarsCashHand + "\n" + k888CashHand);
    ASSERT_TRUE(m_pFrame->LoadHandHistoryFile(ToWx(strPath)));
    CHandHistoryDialog* pDialog = WaitForDialog();
    ASSERT_NE(pDialog, nullptr);
    COwnerdrawedListCtrl* pList = pDialog->GetList();
    ASSERT_EQ(pList->GetItemCount(), 3);
    // The text columns with the margin they draw their texts at; columns 3, 7, 9 and 11 show cards.
    const struct
    {
        int nColumn;
        int nMargin;
    } aTextColumns[] = {{0, 2}, {1, 2}, {2, 2}, {4, 4}, {5, 4}, {6, 4}, {8, 4}, {10, 4}, {12, 4}, {13, 4}};
    for (const auto& column : aTextColumns)
        for (int nItem = 0; nItem < pList->GetItemCount(); ++nItem) {
            const wxString strText = pList->GetItemText(nItem, column.nColumn);
            EXPECT_GE(pList->GetColumnWidth(column.nColumn),
                      pList->GetTextExtent(strText).x + 2 * column.nMargin)
                << "column " << column.nColumn << ": \"" << strText << "\"";
        }
    int nColumns = 0;
    for (int nColumn = 0; nColumn < pList->GetColumnCount(); ++nColumn) {
        nColumns += pList->GetColumnWidth(nColumn);
        const wxString strTitle = pList->GetColumnTitle(nColumn);
        EXPECT_GE(pList->GetColumnWidth(nColumn), pList->GetTextExtent(strTitle).x + 8) << strTitle;
    }
    const wxRect rcArea = wxDisplay(unsigned(std::max(0, wxDisplay::GetFromWindow(pDialog)))).GetClientArea();
    if (pList->GetRowsWindow()->GetClientSize().x < nColumns) {
        EXPECT_GE(pDialog->GetSize().x, rcArea.width - 2) << "columns of " << nColumns << " pixels";
    }
    EXPECT_TRUE(rcArea.Contains(pDialog->GetScreenRect()));
}

TEST_F(HandHistoryDialogTest, DroppedFileIsImported)
{
    const std::string strPath = WriteFile("dropped.txt", kStarsTournamentHand);
    // The event owns its list of files.
    auto* pFiles = new wxString[1]{ToWx(strPath)};
    wxDropFilesEvent drop(wxEVT_DROP_FILES, 1, pFiles);
    drop.SetEventObject(&Dlg());
    Dlg().ProcessWindowEvent(drop);
    CHandHistoryDialog* pDialog = WaitForDialog();
    ASSERT_NE(pDialog, nullptr);
    ASSERT_EQ(pDialog->GetList()->GetItemCount(), 1);
    EXPECT_EQ(pDialog->GetList()->GetItemText(0, 0), "987654321");
}

TEST_F(HandHistoryDialogTest, FilesWithoutHandsAreReportedAndOpenNothing)
{
    struct Case
    {
        const char* pszName;
        std::string strPath;
        const char* pszMessage;
    };
    const Case aCases[] = {
        {"text", WriteFile("notes.txt", "shopping list\n\nmilk\n"), "holds no hand"},
        {"binary", WriteFile("noise.txt", std::string("\0\x01\xFF\xFE", 4)), "holds no hand"},
        {"missing", JoinPath(m_strFolder, "gone.txt"), "could not be read"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        CMessageBoxRecorder boxes;
        EXPECT_FALSE(m_pFrame->LoadHandHistoryFile(ToWx(c.strPath)));
        ASSERT_EQ(boxes.GetBoxes().size(), 1u);
        EXPECT_NE(boxes.GetLastText().Find(c.pszMessage), wxNOT_FOUND);
        EXPECT_EQ(m_pFrame->GetToolWindows().Get(TOOL_WINDOW_HAND_HISTORY), nullptr);
    }
}

namespace {

// The shown window of the running import, null while none stands.
wxDialog* FindImportWindow()
{
    for (wxWindow* pWindow : wxTopLevelWindows)
        if (auto* pDialog = dynamic_cast<wxDialog*>(pWindow);
            pDialog && pDialog->IsShown() && pDialog->GetTitle() == "Importing hand history ...")
            return pDialog;
    return nullptr;
}

double MillisecondsSince(std::chrono::steady_clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

} // namespace

// A 50 MB file is read beside the window's thread: while it runs, a popup menu asked for from another
// thread opens at once (the times are printed), Stop ends the import and the list keeps the hands it
// showed; an import left to run lists every hand of the file.
TEST_F(HandHistoryDialogTest, ALargeImportLeavesTheWindowAnsweringAndStopKeepsTheShownHands)
{
    const std::string strSmall =
        WriteFile("hands.txt", std::string(kStarsCashHand) + "\n" + std::string(k888CashHand));
    ASSERT_TRUE(m_pFrame->LoadHandHistoryFile(ToWx(strSmall)));
    CHandHistoryDialog* pDialog = WaitForDialog();
    ASSERT_NE(pDialog, nullptr);
    ASSERT_EQ(pDialog->GetList()->GetItemCount(), 2);
    int nHands = 0;
    const std::string strLarge = WriteFile("large.txt", MakeLargeHandHistory(50u << 20, &nHands));

    // Each probe is queued from the other thread at t and runs on the window's thread: with the import's
    // window up it opens a menu there (closed with Escape once open), the fifth time it clicks Stop. The
    // toolkit's simulator handles the program's events while it moves and clicks, the next probes among them:
    // those return, else each would open a connection to the X server of its own and the next one the same,
    // until the server turns clients away.
    struct Probes
    {
        std::vector<double> aQueuedMs; // from the request to its run on the window's thread
        std::vector<double> aMenuMs;   // from the request to the menu standing open
        std::chrono::steady_clock::time_point tStop;
        bool bInProbe = false; // a probe runs, its menu may stand open
        size_t nMenusAsked = 0;
        bool bOnStop = false;
        bool bStopClicked = false;
        std::atomic<bool> bRunning{true};
    };
    auto pProbes = std::make_shared<Probes>();
    auto probe = [pProbes](std::chrono::steady_clock::time_point t) {
        wxDialog* pWindow = FindImportWindow();
        if (!pProbes->bRunning || !pWindow || pProbes->bInProbe || pProbes->bStopClicked)
            return;
        pProbes->bInProbe = true;
        pProbes->aQueuedMs.push_back(MillisecondsSince(t));
        if (pProbes->aMenuMs.size() >= 5) {
            // The pointer goes to Stop first; the click follows with the next probe, once it is there.
            wxWindow* pStop = pWindow->FindWindow(IDC_PROGRESS_STOP);
            wxUIActionSimulator simulator;
            if (!pProbes->bOnStop) {
                simulator.MouseMove(pStop->GetScreenRect().GetPosition() + pStop->GetSize() / 2);
                pProbes->bOnStop = true;
            } else {
                pProbes->tStop = std::chrono::steady_clock::now();
                pProbes->bStopClicked = true;
                simulator.MouseClick();
            }
            pProbes->bInProbe = false;
            return;
        }
        if (const char* pszShots = std::getenv("BRANTEL_SHOT_DIR"); pszShots && pProbes->aMenuMs.empty()) {
            const wxRect rc = pWindow->GetScreenRect();
            const std::string strCommand = "import -window root -crop " + std::to_string(rc.width) + "x" +
                                           std::to_string(rc.height) + "+" + std::to_string(rc.x) + "+" +
                                           std::to_string(rc.y) + " " + pszShots + "/hand-history-import.png";
            EXPECT_EQ(std::system(strCommand.c_str()), 0);
        }
        wxMenu menu;
        menu.Append(wxID_ANY, "Answering");
        menu.Bind(wxEVT_MENU_OPEN, [pProbes, t](wxMenuEvent& event) {
            event.Skip();
            if (pProbes->aMenuMs.size() >= pProbes->nMenusAsked)
                return;
            pProbes->aMenuMs.push_back(MillisecondsSince(t));
            wxTheApp->CallAfter([] { wxUIActionSimulator().Char(WXK_ESCAPE); });
        });
        pProbes->nMenusAsked = pProbes->aMenuMs.size() + 1;
        pWindow->PopupMenu(&menu);
        pProbes->bInProbe = false;
    };
    std::thread asker([pProbes, probe] {
        while (pProbes->bRunning) {
            const auto t = std::chrono::steady_clock::now();
            wxTheApp->CallAfter([probe, t] { probe(t); });
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
        }
    });
    const auto tStart = std::chrono::steady_clock::now();
    const bool bImported = m_pFrame->LoadHandHistoryFile(ToWx(strLarge));
    const double dStoppedMs = pProbes->bStopClicked ? MillisecondsSince(pProbes->tStop) : -1;
    const double dRunMs = MillisecondsSince(tStart);
    pProbes->bRunning = false;
    asker.join();
    HandlePendingEvents();
    EXPECT_FALSE(bImported);
    ASSERT_TRUE(pProbes->bStopClicked) << "the import of " << nHands << " hands ended before Stop";
    EXPECT_EQ(pDialog->GetList()->GetItemCount(), 2);
    EXPECT_EQ(App().m_pHandHistoryParserPool->GetSize(), 2);
    std::string strMenus;
    for (double d : pProbes->aMenuMs)
        strMenus += " " + std::to_string(int(d));
    double dMaxQueued = 0;
    for (double d : pProbes->aQueuedMs)
        dMaxQueued = std::max(dMaxQueued, d);
    std::printf("[ import   ] %d hands, %zu MB: menus opened after (ms):%s; calls waited at most %.0f ms; "
                "Stop ended it after %.0f ms (%.0f ms in all)\n",
                nHands, size_t(std::filesystem::file_size(strLarge) >> 20), strMenus.c_str(), dMaxQueued,
                dStoppedMs, dRunMs);

    // Left to run, the import lists every hand, in file order. Calls queued from another thread meanwhile run
    // on the window's thread while the import and the list's filling go on (their longest wait is printed).
    auto pWaits = std::make_shared<std::vector<double>>();
    std::atomic<bool> bWholeRunning{true};
    std::thread waiter([pWaits, &bWholeRunning] {
        while (bWholeRunning) {
            const auto t = std::chrono::steady_clock::now();
            wxTheApp->CallAfter([pWaits, t] { pWaits->push_back(MillisecondsSince(t)); });
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
        }
    });
    const auto tWhole = std::chrono::steady_clock::now();
    const bool bWhole = m_pFrame->LoadHandHistoryFile(ToWx(strLarge));
    const double dWholeMs = MillisecondsSince(tWhole);
    bWholeRunning = false;
    waiter.join();
    HandlePendingEvents();
    ASSERT_TRUE(bWhole);
    std::printf("[ import   ] the whole import with its list took %.0f ms; calls waited at most %.0f ms\n",
                dWholeMs, pWaits->empty() ? 0.0 : *std::max_element(pWaits->begin(), pWaits->end()));
    EXPECT_EQ(App().m_pHandHistoryParserPool->GetSize(), nHands);
    // The list takes its rows' texts when it shows them: filling it holds the window's thread up briefly.
    const auto tFill = std::chrono::steady_clock::now();
    pDialog->UpdateList();
    std::printf("[ import   ] filling the list with %d hands took %.0f ms\n", nHands,
                MillisecondsSince(tFill));
    EXPECT_EQ(pDialog->GetList()->GetItemCount(), nHands);
    EXPECT_EQ(pDialog->GetList()->GetItemText(0, 0), "1");
    EXPECT_EQ(pDialog->GetList()->GetItemText(nHands - 2, 0), std::to_string(nHands - 1));
}
