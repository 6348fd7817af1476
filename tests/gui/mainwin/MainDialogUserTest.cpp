// The main dialog as a user meets it: every key is typed through the X server into the field that has the
// focus, every button is clicked with the pointer, every menu entry chosen with the keyboard; the results
// are read back from the controls.
#include "tests/gui/mainwin/MainWindowTestSupport.h"

#include "app/MainPreflopMenu.h"
#include "controls/CommandIds.h"
#include "common/CardText.h"
#include "common/Clipboard.h"
#include "common/StringIds.h"
#include "common/ui/BrowserHtmlWindow.h"
#include "common/ui/MessageBox.h"
#include "controls/CardSelectDialog.h"
#include "controls/EditWithBackground.h"
#include "controls/InputWithBackground.h"
#include "controls/OwnerDrawCardButton.h"
#include "controls/OwnerDrawOneCardButton.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/SpezialComboBox.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"
#include "tests/support/ScreenshotSupport.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WindowManager.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/vlbox.h>

#include <filesystem>
#include <set>

namespace {

class MainDialogUserTest : public CMainFrameFixture
{
  protected:
    void SetUp() override
    {
        m_nOldReEval = App().m_nReEvalIfBoardChanged;
        App().m_nReEvalIfBoardChanged = 1;
        CMainFrameFixture::SetUp();
        Dlg().ClearAll();
        HandlePendingEvents();
    }

    void TearDown() override
    {
        CMainFrameFixture::TearDown();
        App().m_nReEvalIfBoardChanged = m_nOldReEval;
    }

    // Clicks into the field and types the keys.
    void TypeInto(wxWindow* pField, const wxString& strKeys)
    {
        ASSERT_TRUE(ClickIntoField(pField));
        TypeKeys(strKeys);
    }

    // Clicks the card's button in the open card-selection dialog.
    static void ClickCard(wxDialog& dialog, const char* pszCard)
    {
        auto* pSelect = dynamic_cast<CCardSelectDialog*>(&dialog);
        ASSERT_NE(pSelect, nullptr);
        int nRank = -1;
        int nSuit = -1;
        ParseCardText(pszCard, nRank, nSuit);
        ASSERT_GE(nRank, 0) << pszCard;
        ClickWindow(pSelect->GetCardButton(nRank, nSuit));
    }

    int m_nOldReEval = 0;
};

TEST_F(MainDialogUserTest, TypedBoardMovesTheFocusShowsThePicturesAndEvaluates)
{
    TypeInto(Rows().Range(0), "AhKh");
    TypeInto(Rows().Range(1), "as");
    TypeKeys("ks");
    EXPECT_EQ(Rows().Range(1)->GetValue(), "AsKs");

    // Each street goes in key by key; a complete street hands the focus on.
    struct Case
    {
        CInputWithBackground* (CBoardEntryDriver::*pField)() const;
        const char* pszKeys;
        COwnerDrawCardButton* (CBoardEntryDriver::*pCards)() const;
        CInputWithBackground* (CBoardEntryDriver::*pNext)() const;
        wxCheckBox* (CBoardEntryDriver::*pBox)() const;
    };
    const Case aCases[] = {
        {&CBoardEntryDriver::Flop, "2c7d9h", &CBoardEntryDriver::FlopCards, &CBoardEntryDriver::Turn,
         &CBoardEntryDriver::FlopBox},
        {&CBoardEntryDriver::Turn, "Tc", &CBoardEntryDriver::TurnCards, &CBoardEntryDriver::River,
         &CBoardEntryDriver::TurnBox},
        {&CBoardEntryDriver::River, "3c", &CBoardEntryDriver::RiverCards, &CBoardEntryDriver::Dead,
         &CBoardEntryDriver::RiverBox},
        {&CBoardEntryDriver::Dead, "4d5d", &CBoardEntryDriver::DeadCards, &CBoardEntryDriver::Dead,
         &CBoardEntryDriver::DeadBox},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszKeys);
        // The focus is already there after the previous street; only the flop needs the click.
        if (wxWindow::FindFocus() != (BoardEntry().*c.pField)()) {
            ASSERT_TRUE(ClickIntoField((BoardEntry().*c.pField)()));
        }
        TypeKeys(c.pszKeys);
        EXPECT_EQ((BoardEntry().*c.pField)()->GetValue(), c.pszKeys);
        EXPECT_EQ((BoardEntry().*c.pCards)()->GetCardsText(), c.pszKeys);
        EXPECT_TRUE((BoardEntry().*c.pBox)()->GetValue());
        EXPECT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == (BoardEntry().*c.pNext)(); }));
    }
    // The river completed the board and evaluated: two ace-kings without a flush split the pot.
    EXPECT_TRUE(WaitFor([&] { return !Rows().Equity(1)->GetValue().empty(); }));
    EXPECT_EQ(Rows().Equity(0)->GetValue(), "50.00%");
    EXPECT_EQ(Rows().Equity(1)->GetValue(), "50.00%");
}

TEST_F(MainDialogUserTest, BoardKeysFollowTheFieldRules)
{
    struct Case
    {
        const char* pszName;
        const char* pszFlop; // typed first
        CInputWithBackground* (CBoardEntryDriver::*pField)() const;
        const char* pszKeys;
        const char* pszShown;
    };
    const Case aCases[] = {
        {"a repeated card is refused", "", &CBoardEntryDriver::Flop, "AhAh", "AhA"},
        {"lower-case ranks become capitals", "", &CBoardEntryDriver::Flop, "kdqdjd", "KdQdJd"},
        {"a card of the flop is refused in the dead cards", "Kd7c2h", &CBoardEntryDriver::Dead, "2c3cKd",
         "2c3cK"},
        {"a card of the flop is refused in the turn", "Kd7c2h", &CBoardEntryDriver::Turn, "7c", "7"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        ClickWindow(Results().ClearAllButton());
        if (*c.pszFlop)
            TypeInto(BoardEntry().Flop(), c.pszFlop);
        TypeInto((BoardEntry().*c.pField)(), c.pszKeys);
        EXPECT_EQ((BoardEntry().*c.pField)()->GetValue(), c.pszShown);
    }
}

TEST_F(MainDialogUserTest, BackspaceInTheEmptyTurnReturnsToTheEndOfTheFlop)
{
    TypeInto(BoardEntry().Flop(), "AhKd7c");
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == BoardEntry().Turn(); }));
    TypeKeys("2");
    PressKey(WXK_BACK);
    EXPECT_EQ(BoardEntry().Turn()->GetValue(), "");
    EXPECT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == BoardEntry().Flop(); }));
    EXPECT_EQ(BoardEntry().Flop()->GetInsertionPoint(), 6);
    // Typing goes on at the end of the flop, nothing is replaced.
    PressKey(WXK_BACK);
    EXPECT_EQ(BoardEntry().Flop()->GetValue(), "AhKd7");
}

TEST_F(MainDialogUserTest, CardSelectionFromARowAndFromTheBoard)
{
    // A row's hole cards.
    AnswerModalAsUser([&](wxDialog& dialog) {
        ClickCard(dialog, "Ah");
        ClickCard(dialog, "Kd");
        ClickWindow(dialog.FindWindow(IDOK));
    });
    ClickWindow(Rows().CardSelectButton(3));
    ASSERT_TRUE(WaitFor([&] { return !FindModalDialog(); }));
    EXPECT_EQ(Rows().Range(3)->GetValue(), "AhKd");

    // The flop, then "Turn" goes on to the turn's selection; the row's cards cannot be taken.
    std::vector<wxString> aCaptions;
    bool bAceEnabled = true;
    AnswerModalAsUser([&](wxDialog& dialog) {
        aCaptions.push_back(dialog.GetTitle());
        bAceEnabled = dynamic_cast<CCardSelectDialog&>(dialog).GetCardButton(0, 1)->IsEnabled();
        ClickCard(dialog, "2c");
        ClickCard(dialog, "7d");
        ClickCard(dialog, "9h");
        ClickWindow(dialog.FindWindow(IDC_CARD_SELECT_NEXT));
    });
    AnswerModalAsUser([&](wxDialog& dialog) {
        aCaptions.push_back(dialog.GetTitle());
        ClickCard(dialog, "Ts");
        ClickWindow(dialog.FindWindow(IDOK));
    });
    ClickWindow(BoardEntry().FlopSelectButton());
    ASSERT_TRUE(WaitFor([&] { return aCaptions.size() == 2 && !FindModalDialog(); }, kEventLimit));
    EXPECT_EQ(aCaptions, (std::vector<wxString>{"Card selection (Flop)", "Card selection (Turn)"}));
    EXPECT_FALSE(bAceEnabled); // Ah is row 3's
    // The dialog lists its cards diamonds, hearts, spades, clubs.
    EXPECT_EQ(BoardEntry().FlopCards()->GetCardsText(), "7d9h2c");
    EXPECT_EQ(BoardEntry().TurnCards()->GetCardsText(), "Ts");
    EXPECT_TRUE(BoardEntry().TurnBox()->GetValue());
}

TEST_F(MainDialogUserTest, RandomStreetsDealFreeCards)
{
    TypeInto(Rows().Range(0), "AhAd");
    ClickWindow(BoardEntry().FlopRandomButton());
    ClickWindow(BoardEntry().TurnRandomButton());
    ClickWindow(BoardEntry().RiverRandomButton());
    const wxString strBoard =
        BoardEntry().Flop()->GetValue() + BoardEntry().Turn()->GetValue() + BoardEntry().River()->GetValue();
    ASSERT_EQ(strBoard.length(), 10u) << strBoard;
    // Five different cards, none of them the row's.
    std::set<wxString> aSeen = {"Ah", "Ad"};
    for (size_t i = 0; i < strBoard.length(); i += 2)
        EXPECT_TRUE(aSeen.insert(strBoard.Mid(i, 2)).second) << strBoard;
    EXPECT_EQ(BoardEntry().FlopCards()->GetCardsText().length(), 6u);
    EXPECT_TRUE(BoardEntry().RiverBox()->GetValue());
}

TEST_F(MainDialogUserTest, PreflopActionFromTheRowsButton)
{
    TypeInto(Rows().Range(2), "QQ+"); // UTG+2 raises first
    std::vector<MenuEntry> aEntries;
    {
        CMenuWatch watch(&Dlg(), [&](const std::vector<MenuEntry>& aOpened) {
            aEntries = aOpened;
            CMenuWatch::ChooseWithKeys(aOpened, "3-bet");
        });
        ClickWindow(Rows().PreflopActionButton(6));
        HandlePendingEvents();
    }
    ASSERT_FALSE(aEntries.empty());
    for (const MenuEntry& entry : aEntries) {
        SCOPED_TRACE(entry.strLabel);
        if (entry.strLabel == "Open-raise") {
            EXPECT_FALSE(entry.bEnabled);
        }
        if (entry.strLabel == "3-bet") {
            EXPECT_TRUE(entry.bEnabled);
        }
    }
    EXPECT_EQ(Dlg().PreflopMenu().Roles().m_nThreeBettorRow, 6);
    EXPECT_FALSE(Rows().Range(6)->GetValue().empty());
}

TEST_F(MainDialogUserTest, RandomButtonMenuCreatesAHand)
{
    std::vector<MenuEntry> aEntries;
    {
        CMenuWatch watch(&Dlg(), [&](const std::vector<MenuEntry>& aOpened) {
            aEntries = aOpened;
            CMenuWatch::ChooseWithKeys(aOpened, "Create random hand");
        });
        EXPECT_TRUE(WaitForMenuAnswer([&] { ClickWindow(Rows().RandomButton(5), wxMOUSE_BTN_RIGHT); }, true));
    }
    ASSERT_EQ(aEntries.size(), 3u);
    for (const MenuEntry& entry : aEntries)
        EXPECT_TRUE(entry.bEnabled) << entry.strLabel;
    const wxString strHand = Rows().Range(5)->GetValue();
    EXPECT_EQ(strHand.length(), 4u) << strHand;
}

TEST_F(MainDialogUserTest, RangeFieldMenuCutsCopiesAndPastes)
{
    TypeInto(Rows().Range(0), "AKs");
    PressKey('a', wxMOD_CONTROL); // selects the whole text
    {
        CMenuWatch watch(&Dlg(), [&](const std::vector<MenuEntry>& aOpened) {
            for (const MenuEntry& entry : aOpened)
                if (entry.strLabel != "Paste") { // the clipboard may be empty yet
                    EXPECT_EQ(entry.bEnabled, entry.strLabel != "Copy with weights in square brackets")
                        << entry.strLabel;
                }
            CMenuWatch::ChooseWithKeys(aOpened, "Copy");
        });
        EXPECT_TRUE(WaitForMenuAnswer([&] { ClickWindow(Rows().Range(0), wxMOUSE_BTN_RIGHT); }, true));
        EXPECT_FALSE(watch.GetEntries().empty());
    }
    EXPECT_EQ(GetClipboardText(), "AKs");

    // Paste into another row through its menu.
    {
        CMenuWatch watch(&Dlg(), [&](const std::vector<MenuEntry>& aOpened) {
            CMenuWatch::ChooseWithKeys(aOpened, "Paste");
        });
        EXPECT_TRUE(WaitForMenuAnswer([&] { ClickWindow(Rows().Range(4), wxMOUSE_BTN_RIGHT); }, true));
        EXPECT_TRUE(watch.IsEnabled("Paste"));
        EXPECT_FALSE(watch.IsEnabled("Cut")); // nothing selected there
    }
    EXPECT_EQ(Rows().Range(4)->GetValue(), "AKs");
}

} // namespace

namespace {

TEST_F(MainDialogUserTest, SaveOffersTheScenarioName)
{
    TypeInto(Rows().Range(0), "AhKd");
    TypeInto(Rows().Range(1), "QQ+");
    TypeInto(BoardEntry().Flop(), "2c7d9h");
    wxString strOffered;
    AnswerModalAsUser([&](wxDialog& dialog) {
        if (auto* pFiles = dynamic_cast<wxFileDialog*>(&dialog))
            strOffered = pFiles->GetFilename();
        dialog.EndModal(wxID_CANCEL);
    });
    // File > Save ... with the keyboard.
    PressKey('f', wxMOD_ALT);
    PressKey('s');
    EXPECT_TRUE(WaitFor([&] { return !strOffered.empty(); }));
    EXPECT_EQ(strOffered, "AhKd vs. [QQ+] Board=2c7d9h.tbf");
}

} // namespace

namespace {

TEST_F(MainDialogUserTest, ManualWithoutABrowserSaysSo)
{
    // A launcher that finds no browser, as xdg-open ends without one.
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("nobrowser");
    ASSERT_TRUE(WriteFileAtomic(JoinPath(strFolder, "xdg-open"), "#!/bin/sh\nexit 3\n"));
    std::filesystem::permissions(JoinPath(strFolder, "xdg-open"), std::filesystem::perms::owner_all);
    const wxString strOldPath = wxGetenv("PATH");
    wxSetEnv("PATH", ToWx(strFolder));
    CMessageBoxRecorder recorder;
    // Help > Written manual online ... with the keyboard.
    PressKey('h', wxMOD_ALT);
    PressKey('m');
    EXPECT_TRUE(WaitFor([&] { return !recorder.GetBoxes().empty(); }));
    wxSetEnv("PATH", strOldPath);
    EXPECT_TRUE(recorder.GetLastText().StartsWith("No web browser could be started to show the manual."));
}

} // namespace

namespace {

TEST_F(MainDialogUserTest, UndoAndRedoNeverBringBackARefusedCard)
{
    TypeInto(Rows().Range(0), "KcKc");
    EXPECT_EQ(Rows().Range(0)->GetValue(), "KcK");
    std::vector<wxString> aShown;
    for (int i = 0; i < 2; ++i) {
        PressKey('z', wxMOD_CONTROL);
        aShown.push_back(Rows().Range(0)->GetValue());
    }
    for (int i = 0; i < 2; ++i) {
        PressKey('y', wxMOD_CONTROL);
        aShown.push_back(Rows().Range(0)->GetValue());
    }
    EXPECT_EQ(aShown, (std::vector<wxString>{"Kc", "K", "Kc", "KcK"}));
}

// Clear all empties the board before the rows, so its one undo step holds the whole cleared window.
TEST_F(MainDialogUserTest, RedoAfterClearAllComesBackToTheClearedWindow)
{
    App().m_pUndoStack->RemoveAll();
    App().m_pRedoStack->RemoveAll();
    TypeInto(Rows().Range(4), "AA");
    TypeInto(BoardEntry().Flop(), "AhKd7c");
    TypeInto(BoardEntry().Dead(), "2c3c");
    ClickWindow(Results().ClearAllButton());
    ASSERT_EQ(BoardEntry().Dead()->GetValue(), "");
    for (int i = 0; i < 3; ++i)
        PressKey('z', wxMOD_CONTROL);
    EXPECT_EQ(Rows().Range(4)->GetValue(), "AA");
    EXPECT_EQ(BoardEntry().Flop()->GetValue(), "AhKd7c");
    for (int i = 0; i < 3; ++i)
        PressKey('y', wxMOD_CONTROL);
    EXPECT_EQ(Rows().Range(4)->GetValue(), "");
    EXPECT_EQ(BoardEntry().Flop()->GetValue(), "");
    EXPECT_EQ(BoardEntry().Dead()->GetValue(), "");
}

// The box that ends a calculation stands on the screen without the progress window over it, and its OK
// takes a click. A window manager keeps the windows' order as a desktop does.
TEST_F(MainDialogUserTest, CalculationMessageIsNotUnderTheProgressWindow)
{
    const CWindowManager manager;
    ASSERT_TRUE(manager.IsRunning()) << "openbox and xdotool are needed";
    // Three players who each need two aces: no deal exists.
    for (size_t nRow : {0, 1, 2})
        TypeInto(Rows().Range(nRow), "AA");
    const wxString strProgress = LoadResourceString(IDS_PROGRESS_EVALUATING);
    bool bAnswered = false;
    bool bProgressVisible = true;
    bool bClosed = false;
    AnswerModalAsUser([&](wxDialog& box) {
        bAnswered = true;
        WaitFor([&] { return CWindowManager::FindWindow(&box) != 0; }, kEventLimit);
        HandlePendingEvents();
        // What the X server shows, whatever the toolkit's flags say.
        bProgressVisible = false;
        for (wxWindow* pWindow : wxTopLevelWindows)
            if (auto* pTop = dynamic_cast<wxTopLevelWindow*>(pWindow);
                pTop && pTop->GetLabel() == strProgress)
                bProgressVisible = bProgressVisible || CWindowManager::FindWindow(pTop) != 0;
        SaveScreenshot("calculation-message.png");
        ClickWindow(box.FindWindow(IDOK));
        bClosed = WaitFor([&] { return !box.IsModal(); }, kEventLimit);
    });
    ClickWindow(Results().EvaluateButton());
    EXPECT_TRUE(WaitFor([&] { return bAnswered; }, kEventLimit));
    EXPECT_FALSE(bProgressVisible);
    EXPECT_TRUE(bClosed);
    // The run is over: the progress window is gone and the main window takes input again.
    EXPECT_TRUE(WaitFor([&] { return m_pFrame->IsEnabled(); }, kEventLimit));
}

using MainDialogSmallScreenTest = MainDialogUserTest;

TEST_F(MainDialogSmallScreenTest, TenRowsStayOnAScreenOf1024By768)
{
    const wxRect rcOld = App().m_rcVirtualScreen;
    App().m_rcVirtualScreen = wxRect(0, 0, 1024, 768);
    App().m_nOnlyShorthanded = 1;
    Dlg().ApplyShorthandedLayout();
    m_pFrame->Move(100, 300);
    // View > the short-handed switch back to ten rows, as the menu sends it.
    wxCommandEvent command(wxEVT_MENU, ID_SHORTHANDED);
    m_pFrame->ProcessWindowEvent(command);
    HandlePendingEvents();
    const wxRect rcFrame = m_pFrame->GetRect();
    App().m_rcVirtualScreen = rcOld;
    EXPECT_FALSE(Dlg().m_bShorthandedLayout);
    EXPECT_TRUE(wxRect(0, 0, 1024, 768).Contains(rcFrame))
        << rcFrame.x << "," << rcFrame.y << " " << rcFrame.width << "x" << rcFrame.height;
    // The whole compact dialog is still there; only the result panel gave way.
    EXPECT_GE(Dlg().GetSize().y, Dlg().m_nCompactHeight);
    EXPECT_TRUE(Results().EvaluateButton()->IsShownOnScreen());
}

} // namespace

namespace {

TEST_F(MainDialogUserTest, NewResultsShowTheTopOfTheResultPanel)
{
    TypeInto(Rows().Range(2), "QQ");
    // Every row plays, two with a range whose text wraps over more lines than the screen leaves the panel
    // room for: the page scrolls.
    for (size_t r = 0; r < 2; ++r) {
        Rows().Range(r)->ChangeValue(LongRangeText(true));
        Rows().ActiveBox(r)->SetValue(true);
    }
    const char* const apszHands[] = {"JhJd", "ThTd", "8h8d", "6h6d", "5h5d", "4h4d", "3h3d"};
    for (size_t r = 3; r < size_t(kPlayerRows); ++r) {
        Rows().Range(r)->ChangeValue(apszHands[r - 3]);
        Rows().ActiveBox(r)->SetValue(true);
    }
    TypeInto(BoardEntry().Flop(), "2c7d9h");
    ClickWindow(Results().EvaluateButton());
    ASSERT_TRUE(WaitFor([&] { return !Rows().Equity(size_t(kPlayerRows - 1))->GetValue().empty(); }, 20000));
    // The user scrolled down the last result.
    Results().Browser()->Scroll(0, 1000);
    HandlePendingEvents();
    ASSERT_GT(Results().Browser()->GetViewStart().y, 0) << "the page is too short to scroll";
    TypeInto(BoardEntry().Turn(), "Ts");
    ClickWindow(Results().EvaluateButton());
    EXPECT_TRUE(WaitFor([&] { return Results().Browser()->GetViewStart().y == 0; }, 20000));
}

TEST_F(MainDialogUserTest, RowListsAreDropButtonsThatOpenUnderTheRangeField)
{
    // Each list is a square drop button as tall as the range field it touches, so the rows keep the
    // field's pitch.
    for (size_t r = 0; r < size_t(kPlayerRows); ++r) {
        SCOPED_TRACE(r);
        const wxRect rcField = Rows().Range(r)->GetRect();
        for (wxWindow* pList : {static_cast<wxWindow*>(Rows().StoredRanges(r)),
                                static_cast<wxWindow*>(Rows().RecentInput(r))}) {
            const wxRect rc = pList->GetRect();
            EXPECT_EQ(rc.height, rcField.height);
            EXPECT_EQ(rc.y, rcField.y);
            EXPECT_EQ(rc.width, rc.height);
        }
        EXPECT_EQ(Rows().StoredRanges(r)->GetRect().GetRight() + 1, rcField.x);
        EXPECT_EQ(Rows().RecentInput(r)->GetRect().x, rcField.GetRight() + 1);
    }

    // An evaluated range comes back from the row's recent inputs.
    TypeInto(Rows().Range(0), "AhKh");
    TypeInto(Rows().Range(1), "QQ");
    ClickWindow(Results().EvaluateButton());
    ASSERT_TRUE(WaitFor([&] { return !Rows().Equity(1)->GetValue().empty(); }, 20000));
    ClickWindow(Rows().ClearButton(0));
    ASSERT_EQ(Rows().Range(0)->GetValue(), "");
    CSpezialComboBox* pRecent = Rows().RecentInput(0);
    const int nItem = pRecent->FindString("AhKh", true);
    ASSERT_NE(nItem, wxNOT_FOUND);
    ClickWindow(pRecent);
    ASSERT_TRUE(WaitFor([&] { return pRecent->IsPopupShown(); }, kEventLimit));
    // The list lies under the range field and reaches from its left edge to the button's right edge.
    const wxRect rcPopup = pRecent->GetPopupWindow()->GetScreenRect();
    const wxRect rcField = Rows().Range(0)->GetScreenRect();
    const wxRect rcButton = pRecent->GetScreenRect();
    EXPECT_EQ(rcPopup.x, rcField.x);
    EXPECT_EQ(rcPopup.GetRight(), rcButton.GetRight());
    EXPECT_EQ(rcPopup.y, rcButton.GetBottom() + 1);
    auto* pItems = dynamic_cast<wxVListBox*>(pRecent->GetPopupControl()->GetControl());
    ASSERT_NE(pItems, nullptr);
    const wxRect rcItem = pItems->GetItemRect(size_t(nItem));
    ClickWindow(pItems, wxMOUSE_BTN_LEFT, wxPoint(20, rcItem.y + rcItem.height / 2));
    EXPECT_TRUE(WaitFor([&] { return !pRecent->IsPopupShown(); }, kEventLimit));
    EXPECT_EQ(Rows().Range(0)->GetValue(), "AhKh");

    // The stored ranges (as the hand-range window fills them) open from the list's left edge across to
    // the folded column.
    COwnerdrawedCombobox* pStored = Rows().StoredRanges(2);
    pStored->Append(wxString::FromUTF8("Tight\xC2\xB0QQ+,AK\xC2\xB0"
                                       "0\xC2\xB0"
                                       "255"));
    pStored->Enable();
    ClickWindow(pStored);
    ASSERT_TRUE(WaitFor([&] { return pStored->IsPopupShown(); }, kEventLimit));
    const wxRect rcStored = pStored->GetPopupWindow()->GetScreenRect();
    EXPECT_EQ(rcStored.x, pStored->GetScreenRect().x);
    EXPECT_EQ(rcStored.GetRight(), Rows().FoldedBox(2)->GetScreenRect().GetRight());
    PressKey(WXK_ESCAPE);
    EXPECT_TRUE(WaitFor([&] { return !pStored->IsPopupShown(); }, kEventLimit));
}

} // namespace
