/*
 * Drives the main dialog the way a user does and checks what the board, dead-card and row fields,
 * their boxes and the preflop menu then hold. The fixture puts a new dialog in a visible frame and
 * counts calls of the evaluate handler instead of computing anything. The tests enter text with
 * real key presses, with SetValue or with hand-made wx events, then read the result back through
 * driver objects. Modal dialogs and popup menus are answered by callbacks that have to be
 * registered before the click that opens them. The app object and its stored settings are shared
 * between tests, so changes to them are put back.
 */
#include "app/BrantelApp.h"
#include "app/BrantelDlg.h"
#include "app/BrantelDlgEvaluation.h"
#include "app/MainPreflopMenu.h"
#include "controls/CommandIds.h"
#include "common/Clipboard.h"
#include "common/IniProfile.h"
#include "common/SettingKeys.h"
#include "common/ui/MessageBox.h"
#include "controls/CardSelectDialog.h"
#include "controls/InputWithBackground.h"
#include "controls/OwnerDrawCardButton.h"
#include "controls/OwnerDrawOneCardButton.h"
#include "controls/SpezialComboBox.h"
#include "core/range/HandRangeBase.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"
#include "tests/gui/boardentry/CardIndices.h"
#include "tests/support/GuiTestGuards.h"
#include "tests/support/MainDialogDrivers.h"
#include "tests/support/ScreenshotSupport.h"
#include "tests/support/UserInput.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/menu.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>

namespace {

// Every card of the deck but those of the text, as one card text.
wxString AllCardsExcept(const wxString& strCards)
{
    // The text comes out by rank from ace to two and within a rank as d, h, s, c. It has two
    // characters per card, so leaving out 8 cards gives 44 cards and 88 characters.
    wxString strText;
    for (const char cRank : std::string("AKQJT98765432"))
        for (const char cSuit : std::string("dhsc")) {
            const wxString strCard = wxString(cRank) + wxString(cSuit);
            // Find looks at odd offsets too, but no rank character is also a suit letter, so a
            // match can only start at the beginning of a card.
            if (strCards.Find(strCard) == wxNOT_FOUND)
                strText += strCard;
        }
    return strText;
}

// Runs the event loop several times, because handling one event can queue others that a single
// pass might leave waiting.
void Settle()
{
    for (int i = 0; i < 5; ++i)
        wxTheApp->Yield(true);
}

// The main dialog in a shown frame, all ten rows visible, re-evaluation on board changes counted.
class CMainDialogEntryTest : public ::testing::Test
{
  protected:
    // The settings are stored away and set before the dialog is created, so it starts with
    // full-ring rows, dead cards and re-evaluation on. If Create fails, the assertion leaves SetUp
    // and the test body is skipped, but TearDown still runs; the frame exists by then and can be
    // destroyed.
    void SetUp() override
    {
        CBrantelApp* pApp = GetBrantelApp();
        m_nOldShorthanded = pApp->m_nOnlyShorthanded;
        m_nOldReEval = pApp->m_nReEvalIfBoardChanged;
        m_nOldDead = pApp->m_nUseDeadCards;
        pApp->m_nOnlyShorthanded = 0;
        pApp->m_nReEvalIfBoardChanged = 1;
        pApp->m_nUseDeadCards = 1;
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "Brantel", wxPoint(0, 0), wxSize(900, 700));
        // Becomes a child of the frame, which deletes it; the tests must not delete it themselves.
        m_pDialog = new CBrantelDlg;
        ASSERT_TRUE(m_pDialog->Create(m_pFrame));
        m_pDialog->SetSize(m_pFrame->GetClientSize());
        // Takes the place of the real evaluation, so a test sees how often one was asked for
        // without waiting for a result.
        m_pDialog->SetEvaluateHandler([this](CBrantelDlg&) { ++m_nEvaluations; });
        m_pFrame->Show();
        m_pFrame->Raise();
        Settle();
        // Evaluations asked for while the dialog was built and shown do not count for the test.
        m_nEvaluations = 0;
    }

    void TearDown() override
    {
        // wxWidgets deletes a top-level window later, not inside Destroy. The events are therefore
        // run before the settings go back, so that the old dialog does not see them change.
        m_pFrame->Destroy();
        Settle();
        CBrantelApp* pApp = GetBrantelApp();
        pApp->m_nOnlyShorthanded = m_nOldShorthanded;
        pApp->m_nReEvalIfBoardChanged = m_nOldReEval;
        pApp->m_nUseDeadCards = m_nOldDead;
    }

    // Clicks into the field and types the text key by key through the display, as a user does.
    void Type(wxTextCtrl* pField, const wxString& strText)
    {
        // A failed assertion in this helper returns from the helper only. The test goes on, so its
        // own expectations on the field then fail as well.
        ASSERT_TRUE(ClickIntoField(pField));
        TypeKeys(strText);
    }

    // A backspace typed at the end of the field.
    void Backspace(wxTextCtrl* pField)
    {
        // The key goes to whatever has the focus, so the field must already have it; this helper
        // does not click into it.
        ASSERT_EQ(wxWindow::FindFocus(), pField);
        PressKey(WXK_BACK);
    }

    // A click on the box or button with the pointer.
    void ClickBox(wxCheckBox* pBox, bool bValue)
    {
        // A click toggles the box, so it is sent only if the box does not yet have the wanted
        // value. The check afterwards also catches a click that did not arrive.
        if (pBox->GetValue() != bValue)
            ClickWindow(pBox);
        ASSERT_EQ(pBox->GetValue(), bValue);
    }

    // Takes the resource identifier of the control. Buttons that exist once per row are reached by
    // adding the row to the first one's identifier, as in IDC_CARD_SELECT + 5.
    void ClickButton(int nId)
    {
        wxWindow* pButton = m_pDialog->GetControl(nId);
        ASSERT_NE(pButton, nullptr);
        ClickWindow(pButton);
    }

    // The dialog's parts, driven through their controls.
    CBoardEntryDriver BoardEntry() const { return CBoardEntryDriver(*m_pDialog); }
    // A driver is made anew on each call from the current dialog, so the tests need not keep one.
    CPlayerRowsDriver Rows() const { return CPlayerRowsDriver(*m_pDialog); }
    CResultsDriver Results() const { return CResultsDriver(*m_pDialog); }

    // Owned by wxWidgets and released with Destroy, never with delete.
    wxFrame* m_pFrame = nullptr;
    CBrantelDlg* m_pDialog = nullptr;
    // Calls of the evaluate handler since the end of SetUp.
    int m_nEvaluations = 0;
    // The three settings as SetUp found them, for TearDown to write back.
    int m_nOldShorthanded = 1;
    int m_nOldReEval = 0;
    int m_nOldDead = 0;
};

TEST_F(CMainDialogEntryTest, CompleteFlopMovesTheFocusToTheTurnAndEvaluatesOnce)
{
    // Six key presses change the field six times, but only the last one completes three cards. The
    // count of 1 shows that the incomplete texts before it asked for no evaluation.
    Type(BoardEntry().Flop(), "AhKd7c");
    EXPECT_EQ(BoardEntry().Flop()->GetValue(), "AhKd7c");
    EXPECT_EQ(wxWindow::FindFocus(), BoardEntry().Turn());
    EXPECT_EQ(m_nEvaluations, 1);
    EXPECT_EQ(BoardEntry().FlopCards()->GetCardsText(), "AhKd7c");
    EXPECT_TRUE(BoardEntry().FlopBox()->GetValue());
}

TEST_F(CMainDialogEntryTest, WithoutReEvaluationACompleteFlopOnlyMovesTheFocus)
{
    // Changed after the dialog was created, so the test passes only if the setting is looked up at
    // the time of typing. TearDown restores it.
    GetBrantelApp()->m_nReEvalIfBoardChanged = 0;
    Type(BoardEntry().Flop(), "AhKd7c");
    EXPECT_EQ(m_nEvaluations, 0);
    EXPECT_EQ(wxWindow::FindFocus(), BoardEntry().Turn());
}

TEST_F(CMainDialogEntryTest, BackspaceInTheEmptyTurnReturnsToTheEndOfTheFlop)
{
    Type(BoardEntry().Flop(), "AhKd7c");
    // Half a card does not complete the turn, so the focus stays there for the backspace.
    Type(BoardEntry().Turn(), "2");
    EXPECT_EQ(wxWindow::FindFocus(), BoardEntry().Turn());
    Backspace(BoardEntry().Turn());
    EXPECT_EQ(BoardEntry().Turn()->GetValue(), "");
    // The one backspace deletes the 2 and, as the field is now empty, also moves the focus back.
    // Position 6 is behind the third card, so a further backspace would go on deleting the flop.
    EXPECT_EQ(wxWindow::FindFocus(), BoardEntry().Flop());
    EXPECT_EQ(BoardEntry().Flop()->GetInsertionPoint(), 6);
}

TEST_F(CMainDialogEntryTest, RepeatedCardIsRefusedInTheFlop)
{
    // The fourth key would complete a second Ah and is dropped, while the A before it stays
    // because it could still become another ace. The card display shows complete cards only.
    Type(BoardEntry().Flop(), "AhAh");
    EXPECT_EQ(BoardEntry().Flop()->GetValue(), "AhA");
    EXPECT_EQ(BoardEntry().FlopCards()->GetCardsText(), "Ah");
    EXPECT_EQ(m_nEvaluations, 0);
}

TEST_F(CMainDialogEntryTest, CardOfASingleHandRowIsRefusedInTheTurn)
{
    // Exactly two cards in a row are a known hand, so its Ah is taken for the board, although the
    // field belongs to another part of the dialog.
    m_pDialog->SetRowRangeText(4, "AhKd", false);
    Type(BoardEntry().Flop(), "2c3c4c");
    Type(BoardEntry().Turn(), "Ah");
    EXPECT_EQ(BoardEntry().Turn()->GetValue(), "A");
    // The insertion point has to stay behind the A, so that the user can go on with another suit.
    EXPECT_EQ(BoardEntry().Turn()->GetInsertionPoint(), 1);
}

TEST_F(CMainDialogEntryTest, DeadCardsLoseTheKnownCard)
{
    // Makes Kd a known card and causes the one evaluation that is counted at the end.
    Type(BoardEntry().Flop(), "Kd7c2s");
    Type(BoardEntry().Dead(), "AhKd");
    EXPECT_EQ(BoardEntry().Dead()->GetValue(), "AhK");
    // A pasted text loses the known card itself, not its last character.
    BoardEntry().Dead()->SetValue("KdAh");
    // SetValue sends a text event like typing does, but with the whole text at once. Cutting the
    // last character would leave "KdA", so the check has to find the repeated card at the front.
    EXPECT_EQ(BoardEntry().Dead()->GetValue(), "Ah");
    EXPECT_EQ(BoardEntry().DeadCards()->GetCardsText(), "Ah");
    // Dead cards never evaluate by typing.
    EXPECT_EQ(m_nEvaluations, 1);
}

TEST_F(CMainDialogEntryTest, EmptyingTheFlopEmptiesTurnAndRiver)
{
    Type(BoardEntry().Flop(), "AhKd7c");
    Type(BoardEntry().Turn(), "2s");
    Type(BoardEntry().River(), "3s");
    // SetValue reports the change, which is what lets the dialog empty the later streets;
    // ChangeValue would send no event.
    BoardEntry().Flop()->SetValue("");
    EXPECT_EQ(BoardEntry().Turn()->GetValue(), "");
    EXPECT_EQ(BoardEntry().River()->GetValue(), "");
    EXPECT_EQ(BoardEntry().RiverCards()->GetCardsText(), "");
}

TEST_F(CMainDialogEntryTest, BoardBoxesKeepTheStreetsConsistentAndGrey)
{
    Type(BoardEntry().Flop(), "AhKd7c");
    Type(BoardEntry().Turn(), "2s");
    Type(BoardEntry().River(), "3s");
    // Clearing the flop box clears the streets after it, since there is no turn without a flop.
    // The texts stay and are only shown grey.
    ClickBox(BoardEntry().FlopBox(), false);
    EXPECT_FALSE(BoardEntry().TurnBox()->GetValue());
    EXPECT_FALSE(BoardEntry().RiverBox()->GetValue());
    EXPECT_TRUE(BoardEntry().Flop()->m_bGreyText);
    EXPECT_TRUE(BoardEntry().Turn()->m_bGreyText);
    EXPECT_TRUE(BoardEntry().RiverCards()->m_bCardGreyed[0]);
    EXPECT_TRUE(BoardEntry().FlopCards()->m_bCardGreyed[2]);
    // An unticked street is no longer known: the turn's card may go to a row.
    EXPECT_TRUE(m_pDialog->CollectKnownCards(KNOWN_ALL, -1).empty());
    // Works in the other direction: ticking the river ticks the streets before it and takes the
    // grey away again.
    ClickBox(BoardEntry().RiverBox(), true);
    EXPECT_TRUE(BoardEntry().TurnBox()->GetValue());
    EXPECT_TRUE(BoardEntry().FlopBox()->GetValue());
    EXPECT_FALSE(BoardEntry().Flop()->m_bGreyText);
    EXPECT_FALSE(BoardEntry().TurnCards()->m_bCardGreyed[0]);
    // A turn typed while the flop box is clear ticks the flop box.
    ClickBox(BoardEntry().FlopBox(), false);
    // Emptied first, so that the 9s typed next is a new turn and not an addition to the old 2s.
    BoardEntry().Turn()->SetValue("");
    Type(BoardEntry().Turn(), "9s");
    EXPECT_TRUE(BoardEntry().FlopBox()->GetValue());
}

TEST_F(CMainDialogEntryTest, FlopSelectionGoesOnToTheTurnWithoutEvaluatingInBetween)
{
    // Tells the two dialogs apart, as the same callback answers both: run 1 is the flop, run 2 the
    // turn opened by the button for the next street.
    int nRuns = 0;
    const auto answer = [&](CCardSelectDialog& dialog) {
        ++nRuns;
        if (nRuns == 1) {
            EXPECT_EQ(dialog.GetTitle(), "Card selection (Flop)");
            EXPECT_EQ(dialog.FindWindow(IDC_CARD_SELECT_NEXT)->GetLabel(), "&Turn");
            EXPECT_TRUE(dialog.FindWindow(IDC_CARD_SELECT_NEXT)->IsShown());
            for (auto [nRank, nSuit] : {std::pair{A, H}, std::pair{K, D}, std::pair{SEVEN, C}}) {
                // The card buttons are numbered suit by suit with 13 ranks each, so the identifier
                // is the first one plus suit times 13 plus rank.
                wxCommandEvent click(wxEVT_BUTTON, IDC_CARD_SELECT_FIRST + nSuit * 13 + nRank);
                dialog.GetCardButton(nRank, nSuit)->ProcessWindowEvent(click);
            }
            wxCommandEvent next(wxEVT_BUTTON, IDC_CARD_SELECT_NEXT);
            dialog.FindWindow(IDC_CARD_SELECT_NEXT)->ProcessWindowEvent(next);
        } else {
            EXPECT_EQ(dialog.GetTitle(), "Card selection (Turn)");
            // The flop is complete by now, but evaluating it would be wasted while the user is
            // still choosing the turn.
            EXPECT_EQ(m_nEvaluations, 0);
            // The flop's cards cannot be chosen for the turn.
            EXPECT_FALSE(dialog.GetCardButton(A, H)->IsEnabled());
            wxCommandEvent click(wxEVT_BUTTON, IDC_CARD_SELECT_FIRST + S * 13 + TWO);
            dialog.GetCardButton(TWO, S)->ProcessWindowEvent(click);
            wxCommandEvent ok(wxEVT_BUTTON, IDOK);
            dialog.FindWindow(IDOK)->ProcessWindowEvent(ok);
        }
    };
    // Two answers are needed because a single click on the flop's button leads to two modal
    // dialogs, and both must be registered before that click.
    AnswerModalAs<CCardSelectDialog>(answer); // the flop
    AnswerModalAs<CCardSelectDialog>(answer); // the turn
    ClickButton(IDC_FLOP_SELECT);
    EXPECT_EQ(nRuns, 2);
    wxString strFlop = BoardEntry().Flop()->GetValue();
    // The comparison is about the cards and their order, so spaces between them do not matter.
    strFlop.Replace(" ", "");
    // The cards were clicked as Ah, Kd, 7c but come back in the order of the grid, diamonds before
    // hearts before clubs.
    EXPECT_EQ(strFlop, "KdAh7c");
    EXPECT_EQ(BoardEntry().Turn()->GetValue(), "2s");
    EXPECT_TRUE(BoardEntry().TurnBox()->GetValue());
    EXPECT_EQ(m_nEvaluations, 1);
}

TEST_F(CMainDialogEntryTest, RandomStreetsDealFreeCards)
{
    // A fixed seed makes the draws taken from std::rand the same on every run.
    std::srand(11);
    m_pDialog->SetRowRangeText(4, "AhKd", false);
    BoardEntry().Dead()->SetValue("2c2d2h2s");
    // From the second round on the streets are already filled, so the buttons must also replace an
    // old board. The row and the dead cards take 6 cards, which leaves 46 to deal from.
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        ClickButton(IDC_FLOP_RANDOM);
        ClickButton(IDC_TURN_RANDOM);
        ClickButton(IDC_RIVER_RANDOM);
        const wxString strBoard = BoardEntry().Flop()->GetValue() + BoardEntry().Turn()->GetValue() +
                                  BoardEntry().River()->GetValue();
        ASSERT_EQ(strBoard.length(), 10u);
        // Five different cards, none of them held by the row or dead.
        CHandRangeBase board;
        for (size_t j = 0; j < 10; j += 2) {
            const wxString strCard = strBoard.Mid(j, 2);
            // Find returns the first place of the card. If that is not its own offset j, the same
            // card was dealt earlier on the board.
            EXPECT_EQ(strBoard.Find(strCard), static_cast<int>(j)) << strCard;
            EXPECT_EQ(wxString("AhKd2c2d2h2s").Find(strCard), wxNOT_FOUND) << strCard;
        }
        EXPECT_TRUE(BoardEntry().FlopBox()->GetValue() && BoardEntry().TurnBox()->GetValue() &&
                    BoardEntry().RiverBox()->GetValue());
    }
}

TEST_F(CMainDialogEntryTest, RandomStreetsShowTheirMessagesWhenNoCardIsLeft)
{
    // Aces to fives and the four fours dead (44 cards) and three rows holding 3d3h, 3s3c, 2d2h: 50 known
    // cards, 2s and 2c free: no random flop.
    BoardEntry().Dead()->SetValue(AllCardsExcept("3d3h3s3c2d2h2s2c"));
    // 44 cards of two characters each. This makes sure the field took the whole text, as the
    // counts below depend on it.
    ASSERT_EQ(BoardEntry().Dead()->GetValue().length(), 88u);
    m_pDialog->SetRowRangeText(4, "3d3h", false);
    m_pDialog->SetRowRangeText(5, "3s3c", false);
    m_pDialog->SetRowRangeText(6, "2d2h", false);
    // Collects the message boxes from here on, so their texts can be checked.
    CMessageBoxRecorder recorder;
    ClickButton(IDC_FLOP_RANDOM);
    ASSERT_EQ(recorder.GetBoxes().size(), 1u);
    EXPECT_EQ(recorder.GetLastText(), "With 50 or more dead cards no random flop is possible.");
    EXPECT_EQ(BoardEntry().Flop()->GetValue(), "");
    // Row 6 holding only "2d" (no single hand): 48 known cards, the flop comes from 2h, 2s, 2c, 2d.
    m_pDialog->SetRowRangeText(6, "2d", false);
    recorder.Clear();
    ClickButton(IDC_FLOP_RANDOM);
    EXPECT_TRUE(recorder.GetBoxes().empty());
    wxString strBoard = BoardEntry().Flop()->GetValue();
    // Three of the four free twos make the flop; which ones is left to chance, so only the length
    // is checked.
    EXPECT_EQ(strBoard.length(), 6u);
    // A flop and 48 dead cards: the turn takes the last free card; then no river is left. The turn's and
    // the river's buttons wait for the street before them.
    ClickButton(IDC_FLOP_CLEAR);
    // The rows still hold threes that the next dead-card text contains. They are emptied first so
    // that the counts come from the dead cards and the board alone.
    for (int nRow : {4, 5, 6})
        m_pDialog->SetRowRangeText(nRow, "", false);
    // 48 dead cards and the three of the flop make 51, so 5c is the only card the turn can get.
    // With it on the board all 52 are known and the river has none.
    BoardEntry().Dead()->SetValue(AllCardsExcept("2c3c4c5c"));
    BoardEntry().Flop()->SetValue("2c3c4c");
    recorder.Clear();
    ClickButton(IDC_TURN_RANDOM);
    EXPECT_TRUE(recorder.GetBoxes().empty());
    EXPECT_EQ(BoardEntry().Turn()->GetValue(), "5c");
    ClickButton(IDC_RIVER_RANDOM);
    EXPECT_EQ(recorder.GetLastText(), "With 52 dead cards no random river is possible.");
    EXPECT_EQ(BoardEntry().River()->GetValue(), "");
    // 5c has to leave the turn before it can be a dead card. Then 49 dead cards and the flop make
    // 52 with the turn still empty.
    BoardEntry().Turn()->SetValue("");
    BoardEntry().Dead()->SetValue(AllCardsExcept("2c3c4c"));
    recorder.Clear();
    ClickButton(IDC_TURN_RANDOM);
    EXPECT_EQ(recorder.GetLastText(), "With 52 dead cards no random turn is possible.");
    EXPECT_EQ(BoardEntry().Turn()->GetValue(), "");
}

TEST_F(CMainDialogEntryTest, RandomHandWithTooFewFreeCardsShowsAMessage)
{
    std::srand(5);
    BoardEntry().Flop()->SetValue("AhKd7c");
    for (int i = 0; i < 30; ++i) {
        // Calls the handler directly, and each call replaces the hand of the call before. Thirty
        // draws give a forbidden or doubled card a fair chance to show up.
        m_pDialog->OnRandomHand(5);
        const wxString strHand = Rows().Range(5)->GetValue();
        ASSERT_EQ(strHand.length(), 4u);
        for (const wxString& strCard : {strHand.Left(2), strHand.Mid(2, 2)})
            EXPECT_EQ(wxString("AhKd7c").Find(strCard), wxNOT_FOUND) << strHand;
        EXPECT_NE(strHand.Left(2), strHand.Mid(2, 2));
    }
    // The flop and 48 dead cards: one free card, no hand; the row keeps its text and the user is told.
    m_pDialog->SetRowRangeText(5, "QQ+", false);
    BoardEntry().Dead()->SetValue(AllCardsExcept("AhKd7c2c"));
    // 48 cards of two characters. Together with the flop 51 cards are known, and the remaining 2c
    // is not enough for a hand of two.
    ASSERT_EQ(BoardEntry().Dead()->GetValue().length(), 96u);
    CMessageBoxRecorder recorder;
    m_pDialog->OnRandomHand(5);
    EXPECT_EQ(recorder.GetLastText(), kNoRandomHandText);
    EXPECT_EQ(Rows().Range(5)->GetValue(), "QQ+");
}

TEST_F(CMainDialogEntryTest, PreflopMenuFollowsTheRolesAndAppliesTheKeys)
{
    // Each case names the row that raised, the row that acts now and the key its range is stored
    // under. Rows stand for positions: 2 is UTG+2, 6 the CO, 7 the BU and 9 the BB.
    struct Case
    {
        const char* pszName;
        int nRaiser;
        int nAction;
        const char* pszKey;
    };
    const Case aCases[] = {
        {"CO 3-bets UTG+2", 2, 6, "3BetVsUTG+2"},
        {"BB 3-bets the BU", 7, 9, "BB3BetVsBU"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        // Removes the texts and roles of the case before, which would otherwise decide which menu
        // items are enabled.
        m_pDialog->ClearAll();
        m_pDialog->PreflopMenu().Roles().m_nRaiserRow = c.nRaiser;
        m_pDialog->PreflopMenu().Roles().m_nActionRow = c.nAction;
        const std::unique_ptr<wxMenu> pMenu = m_pDialog->PreflopMenu().CreatePreflopMenu();
        EXPECT_TRUE(pMenu->IsEnabled(CommandId(ID_PREFLOP_THREE_BET)));
        EXPECT_FALSE(pMenu->IsEnabled(CommandId(ID_PREFLOP_OPEN_RAISE)));
        EXPECT_FALSE(pMenu->IsEnabled(CommandId(ID_PREFLOP_LIMP_15_10)));
        // Only the big blind's row, 9, is offered this call; for the CO in row 6 the item is
        // disabled.
        EXPECT_EQ(pMenu->IsEnabled(CommandId(ID_PREFLOP_BB_CALL)), c.nAction == 9);
        // The menu command, as the popup sends it.
        wxCommandEvent command(wxEVT_MENU, CommandId(ID_PREFLOP_THREE_BET));
        m_pDialog->ProcessWindowEvent(command);
        EXPECT_EQ(m_pDialog->PreflopMenu().Roles().m_nThreeBettorRow, c.nAction);
        const wxString strWant = ToWx(ReadPreflopShortcut({"Global", c.pszKey}));
        // Without this check a missing shortcut would equal an empty range field and the
        // comparison would prove nothing.
        EXPECT_FALSE(strWant.empty());
        EXPECT_EQ(Rows().Range(static_cast<size_t>(c.nAction))->GetValue(), strWant);
        // Now a cap fits, a second 3-bet does not.
        const std::unique_ptr<wxMenu> pAfter = m_pDialog->PreflopMenu().CreatePreflopMenu();
        // The items are enabled from the roles when the menu is created, so the new state needs a
        // new menu.
        EXPECT_TRUE(pAfter->IsEnabled(CommandId(ID_PREFLOP_CAP)));
        EXPECT_FALSE(pAfter->IsEnabled(CommandId(ID_PREFLOP_THREE_BET)));
    }
}

TEST_F(CMainDialogEntryTest, PreflopButtonOpensTheMenuAtTheRowsRangeField)
{
    // Row 2 becomes the raiser by typing alone; the menu opened for row 6 depends on that.
    Type(Rows().Range(2), "QQ+"); // UTG+2 raises first
    ASSERT_EQ(m_pDialog->PreflopMenu().Roles().m_nRaiserRow, 2);
    wxPoint ptMenu;
    bool bOpenRaise = true;
    bool bThreeBet = false;
    // Stands in for the popup: it notes the position and the state of the items and returns the
    // command to be chosen.
    SetPopupMenuChooser([&](wxWindow*, wxMenu& menu, const wxPoint& pos) {
        ptMenu = pos;
        bOpenRaise = menu.IsEnabled(CommandId(ID_PREFLOP_OPEN_RAISE));
        bThreeBet = menu.IsEnabled(CommandId(ID_PREFLOP_THREE_BET));
        return CommandId(ID_PREFLOP_THREE_BET);
    });
    ClickButton(IDC_PREFLOP_ACTION + 6);
    // The chooser refers to local variables of this test, so it must be removed before they go out
    // of scope.
    SetPopupMenuChooser(nullptr);
    EXPECT_EQ(ptMenu, Rows().Range(6)->GetPosition());
    EXPECT_FALSE(bOpenRaise);
    EXPECT_TRUE(bThreeBet);
    EXPECT_EQ(m_pDialog->PreflopMenu().Roles().m_nThreeBettorRow, 6);
    EXPECT_EQ(Rows().Range(6)->GetValue(), ToWx(ReadPreflopShortcut({"Global", "3BetVsUTG+2"})));
}

TEST_F(CMainDialogEntryTest, TypedOrBecomesTheOpenRaiseOfTheRowsPosition)
{
    wxTextCtrl* pField = Rows().Range(7);
    Type(pField, "or");
    EXPECT_EQ(pField->GetValue(), "OR");
    // Typing only turns the letters into capitals; the shortcut is replaced when the field loses
    // the focus. The event is sent by hand, so the test does not depend on another control taking
    // the focus.
    wxFocusEvent leave(wxEVT_KILL_FOCUS, pField->GetId());
    leave.SetEventObject(pField);
    pField->ProcessWindowEvent(leave);
    // Row 7 is the button, so the range comes from the section BU.
    EXPECT_EQ(pField->GetValue(), ToWx(ReadPreflopShortcut({"BU", "OpenRaise"})));
    EXPECT_EQ(m_pDialog->PreflopMenu().Roles().m_nActionRow, 7);
    // A lone "O" stays.
    wxTextCtrl* pOther = Rows().Range(8);
    Type(pOther, "o");
    EXPECT_EQ(pOther->GetValue(), "O");
    wxFocusEvent leaveOther(wxEVT_KILL_FOCUS, pOther->GetId());
    leaveOther.SetEventObject(pOther);
    pOther->ProcessWindowEvent(leaveOther);
    EXPECT_EQ(pOther->GetValue(), "O");
}

TEST_F(CMainDialogEntryTest, TypedPercentageIsReadInTheRankingLastChosenInTheHandRangeWindow)
{
    CBrantelApp* pApp = GetBrantelApp();
    CIniProfile& store = *pApp->m_pIniProfile;
    // Kept to be written back at the end, as the store outlives the test.
    const int nOldRanking = store.Read(Setting::HandRangeRanking);
    // Code "1" names ranking 0 (equity against one random hand), "KS" ranking 9: "5%" without a code is
    // read in the ranking the store names, and the field shows the classes it selects.
    struct Case
    {
        int nRanking;
        const char* pszNamed;
    };
    const Case cases[] = {{0, "5%/1"}, {9, "5%/KS"}};
    std::set<wxString> texts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszNamed);
        ASSERT_TRUE(store.Write(Setting::HandRangeRanking, c.nRanking));
        CInputWithBackground* pField = Rows().Range(3);
        // ChangeValue empties the field without a text event, so the dialog does not react to this
        // preparation.
        pField->ChangeValue("");
        // The field colours "5" as invalid and the readable percentage as valid.
        Type(pField, "5");
        // The field is coloured some time after the key, so the test waits for the flag instead of
        // reading it at once.
        EXPECT_TRUE(WaitFor([&] { return !pField->m_bValid; }, kEventLimit));
        TypeKeys("%");
        ASSERT_EQ(pField->GetValue(), "5%");
        EXPECT_TRUE(WaitFor([&] { return pField->m_bValid; }, kEventLimit));
        SaveScreenshot(("percentage-typed-" + std::to_string(c.nRanking) + ".png").c_str());
        wxFocusEvent leave(wxEVT_KILL_FOCUS, pField->GetId());
        leave.SetEventObject(pField);
        pField->ProcessWindowEvent(leave);
        Settle();
        SaveScreenshot(("percentage-read-" + std::to_string(c.nRanking) + ".png").c_str());
        CHandRangeBase named(pApp->m_strRandom);
        named.SetText(c.pszNamed, pApp->GetRankingChoice());
        // A name that selects no hands would give an empty text, and comparing with that would say
        // nothing about the ranking.
        ASSERT_GT(named.CountCombos(), 0);
        EXPECT_EQ(ToUtf8(pField->GetValue()), named.GetText(0, pApp->m_nDecimals));
        texts.insert(pField->GetValue());
    }
    // The same percentage must select different hands in the two rankings; if the texts were
    // equal, the comparisons above could not tell which ranking was used.
    EXPECT_EQ(texts.size(), 2u);
    ASSERT_TRUE(store.Write(Setting::HandRangeRanking, nOldRanking));
}

TEST_F(CMainDialogEntryTest, CtrlAddsAndCtrlShiftRemovesTheHandsOfARecentInput)
{
    bool bCtrl = false;
    bool bShift = false;
    // Replaces the query of the keyboard, so the test holds and releases Ctrl and Shift by setting
    // two flags. Other keys read as not pressed.
    m_pDialog->m_isKeyDown = [&](int nKey) {
        return nKey == WXK_CONTROL ? bCtrl : nKey == WXK_SHIFT && bShift;
    };
    CSpezialComboBox* pList = Rows().RecentInput(5);
    pList->Append("KK");
    pList->Append("JJ");
    // SetSelection sends no event, so the choice is reported to the dialog by hand, with the list
    // as its source.
    auto choose = [&](int nItem) {
        pList->SetSelection(nItem);
        wxCommandEvent event(wxEVT_COMBOBOX, pList->GetId());
        event.SetInt(nItem);
        event.SetEventObject(pList);
        pList->ProcessWindowEvent(event);
    };
    m_pDialog->SetRowRangeText(5, "QQ+", false);
    bCtrl = true;
    choose(1); // adds JJ
    CHandRangeBase range;
    range.SetText(ToUtf8(Rows().Range(5)->GetValue()), kNoRankings);
    EXPECT_EQ(range.CountCombos(), 24); // QQ+ (18) and JJ (6)
    // Ctrl is still held from the step before, so this makes Ctrl+Shift.
    bShift = true;
    choose(0); // removes KK
    range.SetText(ToUtf8(Rows().Range(5)->GetValue()), kNoRankings);
    EXPECT_EQ(range.CountCombos(), 18); // AA, QQ, JJ
    // The count alone would also be 18 if another pair had been removed; the missing KdKh shows
    // that it was the kings.
    EXPECT_EQ(range.GetComboFlag(K, D, K, H), 0);
    bCtrl = bShift = false;
    choose(0); // replaces
    EXPECT_EQ(Rows().Range(5)->GetValue(), "KK");
}

TEST_F(CMainDialogEntryTest, RowTypingRefusesKnownCardsAndEmptyRowsGiveUpTheirRoles)
{
    Type(BoardEntry().Flop(), "AhQs2c");
    Type(Rows().Range(4), "Ah");
    EXPECT_EQ(Rows().Range(4)->GetValue(), "A");
    Rows().Range(5)->SetFocus();
    // Here the repeated card is in the row itself and not on the board, and again only the suit
    // that completes it is dropped.
    Type(Rows().Range(5), "KdKd");
    EXPECT_EQ(Rows().Range(5)->GetValue(), "KdK");
    // Typing a range makes the first row with text the raiser; emptying it clears the later roles.
    m_pDialog->ClearAll();
    Type(Rows().Range(6), "QQ+");
    EXPECT_EQ(m_pDialog->PreflopMenu().Roles().m_nRaiserRow, 6);
    // The later roles are set directly, on rows without text, so only the emptying of the raiser's
    // row can clear them. A role nobody has is -1.
    m_pDialog->PreflopMenu().Roles().m_nThreeBettorRow = 8;
    m_pDialog->PreflopMenu().Roles().m_nCapperRow = 9;
    Rows().Range(6)->SetValue("");
    EXPECT_EQ(m_pDialog->PreflopMenu().Roles().m_nRaiserRow, -1);
    EXPECT_EQ(m_pDialog->PreflopMenu().Roles().m_nThreeBettorRow, -1);
    EXPECT_EQ(m_pDialog->PreflopMenu().Roles().m_nCapperRow, -1);
}

TEST_F(CMainDialogEntryTest, PastedCsvRangeIsConvertedAndKeptAsTheStoredRange)
{
    const std::string strCsv = "Combo,Weight,EV\nAhKd,1,0.5\nQhQd,0.5,1.2";
    // The clipboard holds the same text that is then written into the field in one piece, which is
    // how a paste looks to the dialog.
    SetClipboardText(strCsv);
    wxTextCtrl* pField = Rows().Range(5);
    pField->SetFocus();
    pField->WriteText(ToWx(strCsv));
    EXPECT_FALSE(pField->GetValue().Contains("Combo"));
    EXPECT_FALSE(m_pDialog->GetStoredRange(5).empty());
    CHandRangeBase range;
    range.SetText(ToUtf8(pField->GetValue()), kNoRankings);
    // One combo for each of the two data lines. The weight of 0.5 does not make QhQd count less.
    EXPECT_EQ(range.CountCombos(), 2);
}

TEST_F(CMainDialogEntryTest, TypingIntoAClearedRowIsNoPaste)
{
    // The row first holds a long text, so clearing it is a big change. The single A typed
    // afterwards must not be taken for a paste, although the clipboard holds a range that also
    // begins with A.
    m_pDialog->SetRowRangeText(5, "QQ+,AKs,AKo,AQs", false);
    m_pDialog->ClearAll();
    SetClipboardText("AKs,AQs,AJs,ATs");
    Type(Rows().Range(5), "A");
    EXPECT_EQ(Rows().Range(5)->GetValue(), "A");
}

TEST_F(CMainDialogEntryTest, BoardManagerEntryWithDeadCardsSwitchesTheDeadCardsOn)
{
    CBrantelApp* pApp = GetBrantelApp();
    // Dead cards start switched off, and the dialog is told so; the entry taken below has to
    // switch them on by itself.
    pApp->m_nUseDeadCards = 0;
    m_pDialog->UpdateDeadCardsMode();
    ASSERT_TRUE(pApp->m_pBoardManagerPool->AddEntry("AhKd7c", "2s", "", "3c", ""));
    // The entry has a flop, a turn and a dead card but no river, which is why the river's box
    // stays clear below.
    m_pDialog->TakeBoard(0);
    EXPECT_EQ(BoardEntry().Flop()->GetValue(), "AhKd7c");
    EXPECT_EQ(BoardEntry().Turn()->GetValue(), "2s");
    EXPECT_EQ(BoardEntry().Dead()->GetValue(), "3c");
    EXPECT_EQ(pApp->m_nUseDeadCards, 1);
    EXPECT_TRUE(BoardEntry().TurnBox()->GetValue());
    EXPECT_FALSE(BoardEntry().RiverBox()->GetValue());
    EXPECT_TRUE(BoardEntry().DeadBox()->GetValue());
    // Indexes outside the pool change nothing.
    m_pDialog->TakeBoard(pApp->m_pBoardManagerPool->GetSize());
    EXPECT_EQ(BoardEntry().Flop()->GetValue(), "AhKd7c");
    // The pool belongs to the app and would carry the entry into later tests.
    pApp->m_pBoardManagerPool->RemoveEntry(0);
}

TEST_F(CMainDialogEntryTest, HoleCardsComeFromTheCardSelectionAndTakeTheNextRole)
{
    Type(BoardEntry().Flop(), "AhKd7c");
    m_pDialog->SetRowRangeText(5, "QsJs", false);
    // Setting the row's text may already have given it a role, and the test needs to see the
    // selection assign the first one.
    m_pDialog->PreflopMenu().Roles().Reset();
    int nRuns = 0;
    const auto answer = [&](CCardSelectDialog& dialog) {
        ++nRuns;
        EXPECT_EQ(dialog.GetTitle(), nRuns == 1 ? "Card selection (MP3)" : "Card selection (CO)");
        EXPECT_EQ(dialog.m_nCardsToSelect, 2);
        // The board and the other rows' hands cannot be chosen; the row's own cards are preselected.
        EXPECT_FALSE(dialog.GetCardButton(A, H)->IsEnabled());
        // Ranks count from the ace as 0, so 2 is the queen. In run 1 Qs belongs to the row being
        // edited and is preselected; in run 2 row 5 holds it and row 6 cannot choose it.
        EXPECT_EQ(dialog.GetCardButton(2, S)->IsEnabled(), nRuns == 1);
        EXPECT_EQ(dialog.GetCardButton(2, S)->m_bSelected, nRuns == 1);
        // It opens to the right of the button.
        const wxRect rcButton =
            Rows().CardSelectButton(static_cast<size_t>(nRuns == 1 ? 5 : 6))->GetScreenRect();
        // The right edge of a wxRect is its last pixel, so the dialog begins one further.
        EXPECT_EQ(dialog.GetScreenRect().x, rcButton.GetRight() + 1);
        // Two cards are already selected in run 1, yet the result is 2d2c: the newly clicked cards
        // take the place of the old ones.
        for (auto [nRank, nSuit] : {std::pair{TWO, C}, std::pair{TWO, D}}) {
            wxCommandEvent click(wxEVT_BUTTON, IDC_CARD_SELECT_FIRST + nSuit * 13 + nRank);
            dialog.GetCardButton(nRank, nSuit)->ProcessWindowEvent(click);
        }
        wxCommandEvent ok(wxEVT_BUTTON, IDOK);
        dialog.FindWindow(IDOK)->ProcessWindowEvent(ok);
    };
    AnswerModalAs<CCardSelectDialog>(answer); // row 5
    AnswerModalAs<CCardSelectDialog>(answer); // row 6
    ClickButton(IDC_CARD_SELECT + 5);
    EXPECT_EQ(Rows().Range(5)->GetValue(), "2d2c");
    EXPECT_EQ(m_pDialog->PreflopMenu().Roles().m_nRaiserRow, 5);
    // Gives row 5 its old hand back. Otherwise it would hold 2d and 2c, and row 6 could not choose
    // them.
    m_pDialog->SetRowRangeText(5, "QsJs", false);
    ClickButton(IDC_CARD_SELECT + 6);
    EXPECT_EQ(Rows().Range(6)->GetValue(), "2d2c");
    EXPECT_EQ(m_pDialog->PreflopMenu().Roles().m_nThreeBettorRow, 6);
}

TEST_F(CMainDialogEntryTest, RangesFromRangeWindowsCarryGroupsAndStoredItems)
{
    // The literal is split because a hex escape takes in all hex digits that follow, so the 1
    // would become part of the character before it.
    const wxString strRecord = wxString::FromUTF8("QQ+\xC2\xB0Group\xC2\xB0"
                                                  "1\xC2\xB0");
    SendPrivateMessage(m_pDialog, WM_SET_RANGE_TEXT, 6, 0, strRecord);
    EXPECT_EQ(Rows().Range(6)->GetValue(), "QQ+");
    // The field shows only the part before the first separator, while the complete record is kept
    // for the row.
    EXPECT_EQ(m_pDialog->GetGroupedRange(6), strRecord);
    EXPECT_EQ(m_pDialog->PreflopMenu().Roles().m_nRaiserRow, 6);
    // Rows outside 0-9 are ignored.
    SendPrivateMessage(m_pDialog, WM_SET_RANGE_TEXT, 10, 0, "AA");
    // This message sets the text as well but leaves no grouped record behind.
    SendPrivateMessage(m_pDialog, WM_HS_SET_RANGE_TEXT, 4, 0, "TT+");
    EXPECT_EQ(Rows().Range(4)->GetValue(), "TT+");
    EXPECT_TRUE(m_pDialog->GetGroupedRange(4).empty());
}

TEST_F(CMainDialogEntryTest, FlopFilterBoxIsRemembered)
{
    ClickBox(BoardEntry().FlopFilterBox(), true);
    CBrantelApp* pApp = GetBrantelApp();
    EXPECT_EQ(pApp->m_nFlopFilterActive, 1);
    // The default is the opposite of the expected value, here and below, so a setting that was
    // never written fails the check.
    EXPECT_EQ(pApp->m_pIniProfile->GetInt("Global", "FlopFilterChecked", 0), 1);
    ClickBox(BoardEntry().FlopFilterBox(), false);
    EXPECT_EQ(pApp->m_nFlopFilterActive, 0);
    EXPECT_EQ(pApp->m_pIniProfile->GetInt("Global", "FlopFilterChecked", 1), 0);
}

// The main window with a board and the river's card selection open, as the screen shows it. The picture is
// written to $BRANTEL_SCREENSHOT_DIR/card-selection.png when that folder is given.
TEST_F(CMainDialogEntryTest, ScreenWithABoardAndTheCardSelectionOpen)
{
    m_pFrame->SetSize(1000, 560);
    m_pDialog->SetSize(m_pFrame->GetClientSize());
    m_pDialog->SetRowRangeText(4, "QQ+,AKs,AKo", false);
    m_pDialog->SetRowRangeText(7, "AhQh", false);
    m_pDialog->SetRowRangeText(9, "random", false);
    Type(BoardEntry().Flop(), "Kd7c2s");
    Type(BoardEntry().Turn(), "Jh");
    Type(BoardEntry().Dead(), "3c");
    Settle();
    wxImage screen;
    wxRect rcDialog;
    AnswerModalAs<CCardSelectDialog>([&](CCardSelectDialog& dialog) {
        // Let the toolkit draw everything, then read the screen.
        HandlePendingEvents();
        // Taken while the dialog is open, for the comparison with the river field after it has
        // closed.
        rcDialog = dialog.GetScreenRect();
        const wxSize size = wxGetDisplaySize();
        wxBitmap bitmap(size.x, size.y, 24);
        {
            // The inner block ends the memory DC before the conversion, because a bitmap should
            // not be read while it is still selected into a DC.
            wxScreenDC screenDc;
            wxMemoryDC memory(bitmap);
            memory.Blit(0, 0, size.x, size.y, &screenDc, 0, 0);
        }
        screen = bitmap.ConvertToImage();
        wxCommandEvent cancel(wxEVT_BUTTON, IDCANCEL);
        dialog.FindWindow(IDCANCEL)->ProcessWindowEvent(cancel);
    });
    ClickButton(IDC_RIVER_SELECT);
    // Also fails if the card selection never opened, since the image is filled only in the answer.
    ASSERT_TRUE(screen.IsOk());
    // The dialog opened above the river field, its left edge at the field's.
    const wxRect rcRiver = BoardEntry().River()->GetScreenRect();
    EXPECT_EQ(rcDialog.x, rcRiver.x);
    EXPECT_LE(rcDialog.GetBottom(), rcRiver.y);
    // The river card is still empty after Cancel; the board is unchanged.
    EXPECT_EQ(BoardEntry().River()->GetValue(), "");
    EXPECT_EQ(BoardEntry().Flop()->GetValue(), "Kd7c2s");
    if (const char* pszFolder = std::getenv("BRANTEL_SCREENSHOT_DIR")) {
        // wxWidgets can write a PNG only after its image handler has been registered.
        EnsureImageHandlers();
        EXPECT_TRUE(screen.SaveFile(wxString(pszFolder) + "/card-selection.png", wxBITMAP_TYPE_PNG));
    }
}

} // namespace
