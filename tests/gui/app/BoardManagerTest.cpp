// The board manager as a user meets it: opened from the main window, keys and clicks through the X
// server, results read back from the pool, the list and the main window's fields.
#include "app/BoardManagerDialog.h"
#include "app/CategoryDialog.h"
#include "common/ui/MessageBox.h"
#include "controls/InputWithBackground.h"
#include "controls/NameInputDialog.h"
#include "controls/OwnerDrawCardButton.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/OwnerdrawedListBox.h"
#include "controls/OwnerdrawedListCtrl.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/ToolWindowRegistry.h"
#include "platform/ui/WxText.h"
#include "rangetools/TextEditBoardsDialog.h"
#include "sharedobjects/model/BoardManagerCategoriesPool.h"
#include "sharedobjects/model/BoardManagerPool.h"
#include "tests/gui/mainwin/MainWindowTestSupport.h"
#include "tests/support/ScreenshotSupport.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/headerctrl.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

namespace {

// Checks that the stored boards, the manager's list and the main window's fields stay in agreement
// while a user works with them. The fixture starts every test with cleared fields, an empty board
// pool and no user-defined category. A test then types cards or fills the pool, opens the manager,
// acts on it and reads the result back from the pools, the list or the fields. The pools are
// reached through App() and not owned by the fixture, so it has to empty them itself. Answers to
// modal dialogs and message boxes are set up before the click that needs them.
struct Board
{
    // Filled by position in the AddBoards lists, so the order matters: {"9s8s2d", "Tc", "",
    // "4c4h", "Wet"} is a flop and a turn without a river, two dead cards and the category. An
    // empty string means that no such card is given.
    std::string strFlop, strTurn, strRiver, strDead, strCategory;
};

class BoardManagerTest : public CMainFrameFixture
{
  protected:
    // The base SetUp runs first because Dlg() is needed straight after it. User-defined categories
    // are removed here and not in TearDown, so a "Mine" left behind by one test is gone before the
    // next one starts.
    void SetUp() override
    {
        CMainFrameFixture::SetUp();
        Dlg().ClearAll();
        // The loop below runs from the last index down, so removing entry i does not shift the
        // entries still to be visited.
        Boards().RemoveAllEntries();
        // Only the shipped categories.
        for (int i = Categories().GetSize() - 1; i >= 0; --i)
            if (Categories().IsUserdefined(i))
                Categories().RemoveEntry(i);
    }
    void TearDown() override
    {
        Boards().RemoveAllEntries();
        CMainFrameFixture::TearDown();
    }

    static CBoardManagerPool& Boards() { return *App().m_pBoardManagerPool; }
    static CBoardManagerCategoriesPool& Categories() { return *App().m_pBoardManagerCategoriesPool; }

    // Types into a field of the main window.
    void TypeInto(wxWindow* pField, const wxString& strKeys)
    {
        // A failed ASSERT returns from this helper only, not from the calling test, which goes on
        // to its own checks.
        ASSERT_TRUE(ClickIntoField(pField));
        TypeKeys(strKeys);
        HandlePendingEvents();
    }

    // The board manager button of the main window, clicked.
    CBoardManagerDialog* OpenManager()
    {
        // The result of the wait is not used. If the window does not appear in time, the pointer
        // fetched below may be null, which is why the tests assert it before using it.
        ClickWindow(BoardEntry().BoardManagerButton());
        CToolWindowRegistry& windows = m_pFrame->GetToolWindows();
        WaitFor([&] {
            return windows.Get(TOOL_WINDOW_BOARD_MANAGER) &&
                   windows.Get(TOOL_WINDOW_BOARD_MANAGER)->IsShown();
        });
        auto* pManager = windows.Get<CBoardManagerDialog>(TOOL_WINDOW_BOARD_MANAGER);
        if (pManager) {
            // Brought to the front so that the clicks that follow, made at screen positions, land
            // on the manager and not on a window covering it.
            pManager->Raise();
            HandlePendingEvents();
        }
        return pManager;
    }

    // The last board of the list ends up at index 0 of the pool: after adding 2c3d4h and then
    // 9s8s2d, row 0 is 9s8s2d and row 1 is 2c3d4h.
    static void AddBoards(std::initializer_list<Board> boards)
    {
        // AddEntry puts each new board on top.
        for (const Board& board : boards)
            Boards().AddEntry(board.strFlop, board.strTurn, board.strRiver, board.strDead, board.strCategory);
    }

    static void ClickButton(wxWindow* pDialog, int nId) { ClickWindow(pDialog->FindWindow(nId)); }

    // Clicks the list row.
    static void ClickRow(COwnerdrawedListCtrl* pList, int nItem, bool bDouble = false)
    {
        // The item's rectangle is relative to the rows window, not to the whole list control, so
        // that window does the conversion to screen coordinates. A row at y 40 with height 20 is
        // hit at y 50, 20 pixels in from its left edge.
        const wxRect rcItem = pList->GetItemRect(nItem);
        wxWindow* pRows = pList->GetRowsWindow();
        const wxPoint pt = pRows->ClientToScreen(wxPoint(rcItem.x + 20, rcItem.y + rcItem.height / 2));
        if (bDouble) {
            DoubleClickAt(pt);
            return;
        }
        wxUIActionSimulator simulator;
        // The move is processed before the click, so the window under the pointer has already seen
        // the pointer arrive.
        simulator.MouseMove(pt);
        HandlePendingEvents();
        simulator.MouseClick();
        HandlePendingEvents();
    }

    // The index is the pool's. The tests use the same index for the category box and for the
    // category dialog's list, so all three have to keep one order.
    static std::string Category(int nIndex) { return Categories().GetAt(nIndex)->GetName(); }
};

} // namespace

TEST_F(BoardManagerTest, SaveAddsTheMainWindowsCardsWithTheChosenCategoryOnceOnTop)
{
    TypeInto(BoardEntry().Flop(), "Kd7c2h");
    TypeInto(BoardEntry().Turn(), "5s");
    TypeInto(BoardEntry().Dead(), "Ac");
    // One board is stored beforehand, so that the saved one can be seen to go above it.
    AddBoards({{"AhKhQh", "", "", "", "Wet"}});
    CBoardManagerDialog* pManager = OpenManager();
    ASSERT_NE(pManager, nullptr);
    // The manager shows flop and turn as one text, "Kd7c2h" followed by "5s", while the dead cards
    // stay apart.
    EXPECT_EQ(pManager->GetBoardCards()->GetCardsText(), "Kd7c2h5s");
    EXPECT_EQ(pManager->GetDeadCards()->GetCardsText(), "Ac");

    // The second category, chosen with the keyboard in the category box.
    pManager->GetCategoryCombo()->SetFocus();
    HandlePendingEvents();
    PressKey(WXK_DOWN);
    WaitFor([&] { return pManager->GetCategoryCombo()->GetSelection() == 1; });
    // Stops the test here if the key had no effect, since the saved category checked below depends
    // on this selection.
    ASSERT_EQ(pManager->GetCategoryCombo()->GetSelection(), 1);
    for (int nTimes = 0; nTimes < 2; ++nTimes)
        ClickButton(pManager, CBoardManagerDialog::IDC_BM_SAVE);

    // One board from AddBoards plus one saved: the second press of Save must not add the same
    // board again, which would make three.
    ASSERT_EQ(Boards().GetSize(), 2);
    const CBoardManagerPoolEntry* pSaved = Boards().GetAt(0);
    EXPECT_EQ(pSaved->GetFlop(), "Kd7c2h");
    EXPECT_EQ(pSaved->GetTurn(), "5s");
    EXPECT_EQ(pSaved->GetRiver(), "");
    EXPECT_EQ(pSaved->GetDead(), "Ac");
    EXPECT_EQ(pSaved->GetCategory(), Category(1));
    COwnerdrawedListCtrl* pList = pManager->GetList();
    ASSERT_EQ(pList->GetItemCount(), 2);
    // Column 0 holds the board's cards joined together, column 1 the dead cards and column 2 the
    // category.
    EXPECT_EQ(pList->GetItemText(0, 0), "Kd7c2h5s");
    EXPECT_EQ(pList->GetItemText(0, 1), "Ac");
    EXPECT_EQ(pList->GetItemText(0, 2), ToWx(Category(1)));
    EXPECT_EQ(pList->GetItemText(1, 0), "AhKhQh");
}

TEST_F(BoardManagerTest, TakingARowShowsItsCardsInTheMainWindowAndTheManagerStaysOpen)
{
    AddBoards({{"2c3d4h", "", "", "", "Dry"}, {"9s8s2d", "Tc", "", "4c4h", "Wet"}});
    CBoardManagerDialog* pManager = OpenManager();
    ASSERT_NE(pManager, nullptr);
    // Nothing given: only the list's buttons work.
    EXPECT_FALSE(pManager->FindWindow(CBoardManagerDialog::IDC_BM_SAVE)->IsEnabled());
    EXPECT_TRUE(pManager->FindWindow(IDOK)->IsEnabled());

    // Row 0 is 9s8s2d, the board added last.
    ClickRow(pManager->GetList(), 0);
    ClickButton(pManager, IDOK);
    WaitFor([&] { return BoardEntry().Flop()->GetValue() == "9s8s2d"; });
    EXPECT_EQ(BoardEntry().Flop()->GetValue(), "9s8s2d");
    EXPECT_EQ(BoardEntry().Turn()->GetValue(), "Tc");
    EXPECT_EQ(BoardEntry().Dead()->GetValue(), "4c4h");
    EXPECT_TRUE(pManager->IsShown());

    // A double-click takes the row as well.
    ClickRow(pManager->GetList(), 1, true);
    WaitFor([&] { return BoardEntry().Flop()->GetValue() == "2c3d4h"; });
    EXPECT_EQ(BoardEntry().Flop()->GetValue(), "2c3d4h");
    // The board taken before had the turn Tc. Taking one without a turn must empty the field, not
    // leave the old card standing.
    EXPECT_EQ(BoardEntry().Turn()->GetValue(), "");
    // The registry still holds the same window, so neither take closed or replaced it.
    EXPECT_EQ(m_pFrame->GetToolWindows().Get(TOOL_WINDOW_BOARD_MANAGER), pManager);

    // Deleting the selected row.
    ClickRow(pManager->GetList(), 0);
    ClickButton(pManager, CBoardManagerDialog::IDC_BM_DELETE_BOARD);
    ASSERT_EQ(Boards().GetSize(), 1);
    // Row 0 was 9s8s2d, so the board left over shows that the selected row was the one deleted.
    EXPECT_EQ(Boards().GetAt(0)->GetFlop(), "2c3d4h");
}

// A taken board is written whole, whatever the rows hold: a row holding one of its cards is marked invalid,
// as after typing, and the board's fields keep every card.
TEST_F(BoardManagerTest, TakenBoardKeepsItsDeadCardsAndTheConflictingRowShowsInvalid)
{
    // The same two queens as the dead cards of the board below, typed in the other order, so the
    // conflict has to be found by card and not by comparing texts.
    TypeInto(Rows().Range(5), "QdQh");
    AddBoards({{"AsKd7c", "2s", "", "QhQd", "Dry"}});
    CBoardManagerDialog* pManager = OpenManager();
    ASSERT_NE(pManager, nullptr);
    ClickRow(pManager->GetList(), 0);
    ClickButton(pManager, IDOK);
    WaitFor([&] { return BoardEntry().Flop()->GetValue() == "AsKd7c"; });
    EXPECT_EQ(BoardEntry().Flop()->GetValue(), "AsKd7c");
    EXPECT_EQ(BoardEntry().Turn()->GetValue(), "2s");
    EXPECT_EQ(BoardEntry().Dead()->GetValue(), "QhQd");
    EXPECT_TRUE(BoardEntry().DeadBox()->GetValue());
    // The conflicting row keeps its text and is only marked; the mark belongs to the row and not
    // to the flop.
    EXPECT_EQ(Rows().Range(5)->GetValue(), "QdQh");
    EXPECT_TRUE(Rows().Range(5)->m_bMarkInvalid);
    EXPECT_FALSE(BoardEntry().Flop()->m_bMarkInvalid);
}

// The category column shows the shipped names whole, "not categorized" the longest of them.
TEST_F(BoardManagerTest, CategoryColumnShowsTheShippedNamesWhole)
{
    AddBoards({{"2c3d4h", "", "", "", "not categorized"}, {"9s8s2d", "Tc", "", "4c4h", "Two-tone"}});
    CBoardManagerDialog* pManager = OpenManager();
    ASSERT_NE(pManager, nullptr);
    COwnerdrawedListCtrl* pList = pManager->GetList();
    // Goes through every category in the pool, not just the two used by the boards above. A name
    // 80 pixels wide needs a column of at least 84.
    for (int i = 0; i < Categories().GetSize(); ++i) {
        SCOPED_TRACE(Category(i));
        // Drawn 2 pixels from the left edge.
        EXPECT_GE(pList->GetColumnWidth(2), pList->GetTextExtent(ToWx(Category(i))).x + 4);
    }
    SaveScreenshot("board-manager.png");
}

TEST_F(BoardManagerTest, BoardsAddedAsTextAreNotCategorized)
{
    CBoardManagerDialog* pManager = OpenManager();
    ASSERT_NE(pManager, nullptr);
    // Set up before the button is clicked, because the click opens a modal dialog and the lambda
    // has to answer it from inside. The pool can then be checked right after the click.
    AnswerModalAsUser([](wxDialog& dialog) {
        auto* pEdit = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(CTextEditBoardsDialog::IDC_TEXT_EDIT));
        ASSERT_NE(pEdit, nullptr);
        ASSERT_TRUE(ClickIntoField(pEdit));
        // The slash parts the board from the dead cards: 9s8s2d becomes the flop and 4c4h the dead
        // cards, with turn and river left empty.
        TypeKeys("9s8s2d/4c4h");
        HandlePendingEvents();
        ClickWindow(dialog.FindWindow(IDOK));
    });
    ClickButton(pManager, CBoardManagerDialog::IDC_BM_ADD_VIA_TEXT);
    ASSERT_EQ(Boards().GetSize(), 1);
    const CBoardManagerPoolEntry* pEntry = Boards().GetAt(0);
    EXPECT_EQ(pEntry->GetFlop(), "9s8s2d");
    EXPECT_EQ(pEntry->GetTurn(), "");
    EXPECT_EQ(pEntry->GetRiver(), "");
    EXPECT_EQ(pEntry->GetDead(), "4c4h");
    EXPECT_EQ(pEntry->GetCategory(), "not categorized");
    EXPECT_EQ(pManager->GetList()->GetItemText(0, 2), "not categorized");
}

TEST_F(BoardManagerTest, OnlyUserCategoriesAreRenamedAndDeletedAndTheirBoardsBecomeNotCategorized)
{
    // Save is disabled while no cards are given, and this test needs it further down.
    TypeInto(BoardEntry().Flop(), "Kd7c2h");
    CBoardManagerDialog* pManager = OpenManager();
    ASSERT_NE(pManager, nullptr);
    wxWindow* pRename = pManager->FindWindow(CBoardManagerDialog::IDC_BM_RENAME_CATEGORY);
    wxWindow* pDelete = pManager->FindWindow(CBoardManagerDialog::IDC_BM_DELETE_CATEGORY);
    // A shipped category is selected: neither can be touched.
    EXPECT_FALSE(pRename->IsEnabled());
    EXPECT_FALSE(pDelete->IsEnabled());

    AnswerModalAsUser([](wxDialog& dialog) {
        ASSERT_TRUE(ClickIntoField(dialog.FindWindow(IDC_NAME_EDIT)));
        TypeKeys("Mine");
        ClickWindow(dialog.FindWindow(IDOK));
    });
    ClickButton(pManager, CBoardManagerDialog::IDC_BM_ADD_CATEGORY);
    // A new category goes to the end of the pool, so its index is the size less one. The category
    // box must select it at once, which is also what enables renaming and deleting.
    const int nMine = Categories().GetSize() - 1;
    ASSERT_EQ(Category(nMine), "Mine");
    EXPECT_EQ(pManager->GetCategoryCombo()->GetSelection(), nMine);
    EXPECT_TRUE(pRename->IsEnabled());
    EXPECT_TRUE(pDelete->IsEnabled());
    // Stores a board under "Mine", so that the deletion at the end has a board to move to "not
    // categorized".
    ClickButton(pManager, CBoardManagerDialog::IDC_BM_SAVE);
    ASSERT_EQ(Boards().GetAt(0)->GetCategory(), "Mine");

    // Renaming to its own name is refused with the message.
    CMessageBoxRecorder boxes;
    AnswerModalAsUser([](wxDialog& dialog) { ClickWindow(dialog.FindWindow(IDOK)); });
    ClickButton(pManager, CBoardManagerDialog::IDC_BM_RENAME_CATEGORY);
    ASSERT_EQ(boxes.GetBoxes().size(), 1u);
    EXPECT_NE(
        boxes.GetLastText().Find("The category 'Mine' already exists. Category has not been not renamed."),
        wxNOT_FOUND);

    // Deleted on Yes: its board is now "not categorized".
    boxes.QueueAnswer(IDYES);
    ClickButton(pManager, CBoardManagerDialog::IDC_BM_DELETE_CATEGORY);
    EXPECT_FALSE(Categories().Contains("Mine"));
    EXPECT_EQ(Boards().GetAt(0)->GetCategory(), "not categorized");
    EXPECT_EQ(pManager->GetList()->GetItemText(0, 2), "not categorized");
}

TEST_F(BoardManagerTest, CategoryPopUpChangesTheSelectedBoardsCategory)
{
    AddBoards({{"2c3d4h", "", "", "", "Dry"}, {"9s8s2d", "Tc", "", "4c4h", "Wet"}});
    Categories().AddEntry("Mine", true);
    m_pFrame->Raise();
    // These cards differ from both stored boards. The change of category must reach the board in
    // row 0 and not depend on what the main window shows.
    TypeInto(BoardEntry().Flop(), "Kd7c2h");
    TypeInto(BoardEntry().Dead(), "AcAd");
    CBoardManagerDialog* pManager = OpenManager();
    ASSERT_NE(pManager, nullptr);
    AnswerModalAsUser([](wxDialog& dialog) {
        auto* pList =
            dynamic_cast<COwnerdrawedListBox*>(dialog.FindWindow(CCategoryDialog::IDC_CATEGORY_LIST));
        ASSERT_NE(pList, nullptr);
        SaveScreenshot("board-manager-categories.png");
        // The third category, double-clicked.
        const wxRect rcRow = pList->GetItemRect(2);
        const wxPoint pt = pList->ClientToScreen(wxPoint(rcRow.x + 30, rcRow.y + rcRow.height / 2));
        // The double-click both chooses the category and ends the dialog; nothing else in this
        // handler closes it.
        DoubleClickAt(pt);
    });
    ClickButton(pManager, CBoardManagerDialog::IDC_BM_CHANGE_CATEGORY);
    EXPECT_EQ(Boards().GetAt(0)->GetCategory(), Category(2));
    EXPECT_EQ(pManager->GetList()->GetItemText(0, 2), ToWx(Category(2)));
}

TEST_F(BoardManagerTest, HeaderClicksSortOneWayThenTheOtherWithTheArrowFlipping)
{
    // The list starts with 7h8h9h on top, which no step below expects in first place, so even the
    // first click has to reorder the rows.
    AddBoards({{"2c3d4h", "", "", "", "Dry"}, {"AsKsQs", "", "", "", "Wet"}, {"7h8h9h", "", "", "", "Low"}});
    CBoardManagerDialog* pManager = OpenManager();
    ASSERT_NE(pManager, nullptr);
    COwnerdrawedListCtrl* pList = pManager->GetList();
    wxHeaderCtrl* pHeader = pList->GetHeader();
    // Adds up the widths of the columns before the wanted one and clicks 30 pixels into it: with
    // widths of 120 and 80, column 2 is clicked at x 230.
    const auto clickHeader = [&](int nColumn) {
        int nX = 0;
        for (int i = 0; i < nColumn; ++i)
            nX += pList->GetColumnWidth(i);
        ClickWindow(pHeader, wxMOUSE_BTN_LEFT, wxPoint(nX + 30, pHeader->GetSize().y / 2));
    };
    struct Step
    {
        int nColumn;
        const char* pszFirstRow;
        bool bArrowUp;
    };
    // The first click shows the highest boards first (down arrow), the second the lowest (up arrow); the
    // category column sorts Z to A, then A to Z.
    const Step aSteps[] = {
        {0, "AsKsQs", false}, {0, "2c3d4h", true}, {2, "AsKsQs", false}, {2, "2c3d4h", true}};
    // The steps build on each other and must keep their order: a second click on the same header
    // turns the direction round, and a click on another column starts again with the descending
    // one. By category, "Wet" puts AsKsQs first and "Dry" puts 2c3d4h first.
    for (const Step& step : aSteps) {
        SCOPED_TRACE(step.pszFirstRow);
        clickHeader(step.nColumn);
        EXPECT_EQ(pList->GetItemText(0, 0), step.pszFirstRow);
        EXPECT_EQ(pList->GetSortIndicatorColumn(), step.nColumn);
        EXPECT_EQ(pList->IsSortIndicatorAscending(), step.bArrowUp);
    }
}

TEST_F(BoardManagerTest, ManagerFollowsTheMainWindowAndOpensOnce)
{
    CBoardManagerDialog* pManager = OpenManager();
    ASSERT_NE(pManager, nullptr);
    // Asked again with a new board: the same window gets the cards.
    m_pFrame->Raise();
    HandlePendingEvents();
    TypeInto(BoardEntry().Flop(), "AhKd7c");
    // Clicked directly and not through OpenManager, so that the checks below are made on the
    // window opened first.
    ClickWindow(BoardEntry().BoardManagerButton());
    WaitFor([&] { return pManager->GetBoardCards()->GetCardsText() == "AhKd7c"; });
    EXPECT_EQ(pManager->GetBoardCards()->GetCardsText(), "AhKd7c");
    EXPECT_EQ(m_pFrame->GetToolWindows().GetOpenCount(), 1);

    // The frame minimised and restored (the window manager's notification).
    for (bool bMinimised : {true, false}) {
        // The event is handed straight to the frame's handlers and processed before the call
        // returns, so the registry's state can be checked without waiting.
        wxIconizeEvent event(m_pFrame->GetId(), bMinimised);
        event.SetEventObject(m_pFrame);
        m_pFrame->ProcessWindowEvent(event);
        EXPECT_EQ(m_pFrame->GetToolWindows().IsMinimised(), bMinimised);
    }
    EXPECT_TRUE(pManager->IsShown());

    // Closed: the frame forgets it, and the next request opens a new one.
    ClickButton(pManager, IDCANCEL);
    WaitFor([&] { return m_pFrame->GetToolWindows().Get(TOOL_WINDOW_BOARD_MANAGER) == nullptr; });
    EXPECT_EQ(m_pFrame->GetToolWindows().Get(TOOL_WINDOW_BOARD_MANAGER), nullptr);
    EXPECT_NE(OpenManager(), nullptr);
}
