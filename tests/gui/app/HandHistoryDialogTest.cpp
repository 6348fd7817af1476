// The hand-history import as a user meets it: a file read, its hands listed, a header clicked, a hand
// taken into the main window; a file dropped on the main window; a file that holds no hand.
#include "app/HandHistoryDialog.h"
#include "common/ui/MessageBox.h"
#include "controls/InputWithBackground.h"
#include "controls/OwnerdrawedListCtrl.h"
#include "controls/PPToolTip.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/ToolWindowRegistry.h"
#include "platform/ui/WxText.h"
#include "sharedobjects/model/HandHistoryParserPool.h"
#include "tests/gui/mainwin/MainWindowTestSupport.h"
#include "tests/sharedobjects/model/HandHistoryFixtures.h"
#include "tests/support/ScreenshotSupport.h"
#include "tests/support/TestEnvironment.h"

#include <wx/headerctrl.h>
#include <wx/uiaction.h>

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

    static void ClickRow(COwnerdrawedListCtrl* pList, int nItem, int nColumnX = 30)
    {
        const wxRect rcItem = pList->GetItemRect(nItem);
        const wxPoint pt = pList->GetRowsWindow()->ClientToScreen(
            wxPoint(rcItem.x + nColumnX, rcItem.y + rcItem.height / 2));
        wxUIActionSimulator simulator;
        simulator.MouseMove(pt);
        HandlePendingEvents();
        simulator.MouseClick();
        HandlePendingEvents();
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
    ClickRow(pList, 2);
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
