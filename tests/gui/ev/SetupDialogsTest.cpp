/*
 * Drives the setup dialogs of the EV window the way a user would, by clicks, keys and typed text,
 * and checks what reaches the shared decision tree, the settings and the stored profile. The
 * fixture opens a frame and puts that tree into a known heads-up cash game. A test then arms a
 * callback for the next modal dialog and opens that dialog by toolbar button, menu command or key;
 * the callback must close it, because the opening call returns only after that. Values copied on
 * OK or dropped on Cancel are therefore checked after the opening call, while messages, focus and
 * enabled fields are mostly checked inside the callback.
 */
#include "common/AppSettings.h"
#include "common/Clipboard.h"
#include "common/IniProfile.h"
#include "common/ui/MessageBox.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/OwnerdrawedStatic.h"
#include "ev/ChildFormViewEV.h"
#include "ev/DialogICM.h"
#include "ev/GamePropertiesDialog.h"
#include "ev/MainFrameEV.h"
#include "ev/SettingsDialogEV.h"
#include "ev/StacksizesDialog.h"
#include "ev/StartNewDecisionTreeDialog.h"
#include "ev/TournamentPropertiesDialog.h"
#include "ev/model/EVTreeData.h"
#include "ev/model/ICMEquity.h"
#include "ev/model/UndoStackEV.h"
#include "platform/base/NumberText.h"
#include "platform/ui/DialogIds.h"
#include "sharedobjects/model/SharedObjects.h"
#include "tests/gui/ev/EVFrameTestSupport.h"
#include "tests/support/GuiTestGuards.h"
#include "tests/support/UserInput.h"
#include "tests/support/WindowShot.h"
#include "tests/support/WindowTestContext.h"

#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Gives null when the id is not in the dialog or belongs to a control that is not a text field.
// The callers use the result without a check, so a wrong id ends in a crash and not in a failed
// expectation.
wxTextCtrl* Edit(wxWindow& dialog, int nId)
{
    return dynamic_cast<wxTextCtrl*>(dialog.FindWindow(nId));
}

// Replaces a field's text as a user does: click into it, select all, type.
void TypeInto(wxTextCtrl* pEdit, const wxString& strText)
{
    // A failed ASSERT leaves only this helper. The calling test goes on with the old text still in
    // the field, so the first failure reported is the one to look at.
    ASSERT_TRUE(ClickIntoField(pEdit));
    // The selection is what makes the next key replace the old text; without it the typed
    // characters would be added to what the field already holds.
    pEdit->SelectAll();
    // An empty text has no keys to press, so typing it would leave the old value in place. Delete
    // removes the selected text instead, which is how the tests produce an empty field.
    if (strText.empty())
        PressKey(WXK_DELETE);
    else
        TypeKeys(strText);
}

// A panel's text without its ESC mark-up codes (ESC and its letter; ESC "C" also its digit).
wxString PanelText(wxWindow& dialog, int nId)
{
    // The results and sums of the ICM calculator are read through this. An empty return means a
    // blank panel, which the tests tell apart from a shown result such as "0.00".
    const wxString strLabel = dialog.FindWindow(nId)->GetLabel();
    wxString strPlain;
    for (size_t i = 0; i < strLabel.size(); ++i) {
        if (strLabel[i] != '\x1b') {
            strPlain += strLabel[i];
            continue;
        }
        // The loop's own ++i takes the last step. For ESC C 2 5 0 the index goes from 0 to 2, the
        // loop moves it to 3 and "50" remains; for ESC and another letter it goes to 1 and then 2.
        // An ESC at the very end just finishes the loop.
        i += (i + 1 < strLabel.size() && strLabel[i + 1] == 'C') ? 2 : 1;
    }
    return strPlain;
}

// Chooses the combo entry with the text as the user's pick does (selection and its event).
void ChooseStructure(wxWindow& dialog, const wxString& strName)
{
    auto* pCombo = dynamic_cast<COwnerdrawedCombobox*>(dialog.FindWindow(IDC_ICM_STRUCTURES));
    ASSERT_NE(pCombo, nullptr);
    // The entries carry three degree signs after the name, so the name alone would not match. The
    // check that follows wants an index above 0, which rules out both "not found" (-1) and the
    // combo's first entry.
    const int nItem = pCombo->FindString(strName + wxString("\u00B0\u00B0\u00B0"));
    ASSERT_GT(nItem, 0) << strName;
    pCombo->SetSelection(nItem);
    // Setting a selection from code sends no event in wxWidgets, so the dialog would not notice
    // the pick. The event is built by hand with the index and the combo as its source, and handled
    // before ProcessEvent returns.
    wxCommandEvent event(wxEVT_COMBOBOX, IDC_ICM_STRUCTURES);
    event.SetInt(nItem);
    event.SetEventObject(pCombo);
    pCombo->GetEventHandler()->ProcessEvent(event);
}

// Base state for the tests below: a cash game with seats 8 (SB) and 9 (BB) in use and 100 in every
// stack. The tree belongs to the shared test context and is held by reference, so a change made by
// a test stays in that object after the fixture is gone. Only table size, used seats, stacks and
// the game type are set here; a test that depends on blinds, rake or payouts sets them itself.
class CSetupDialogsTest : public ::testing::Test
{
  protected:
    CSetupDialogsTest() : m_tree(*TestWindowContext().Shared().m_pEVTreeData)
    {
        // The frame is opened first and the tree's fields are written afterwards, so the values
        // below are the ones a dialog finds when a test opens it.
        m_pFrame = OpenEVFrame();
        m_tree.m_nTableSize = 0;
        for (int s = 0; s < kEVSeats; ++s) {
            // True for seats 8 and 9 out of ten, which leaves two players. The stack below is
            // given to unused seats as well, so that a test can see whether a dialog overwrites a
            // seat that is not playing.
            m_tree.m_bUsed[s] = s >= 8;
            m_tree.m_dStack[s] = 100.0;
        }
        m_tree.m_bCashGame = 1;
    }
    ~CSetupDialogsTest() override { CloseEVFrame(m_pFrame); }

    // Opens a dialog by its menu command without going through the menu. The event is handled
    // inside this call, so the callback for a modal dialog has to be armed before it and the
    // results can be read right after it.
    void Command(int nId)
    {
        wxCommandEvent command(wxEVT_MENU, nId);
        m_pFrame->GetEventHandler()->ProcessEvent(command);
    }

    CEVTreeData& m_tree;
    CMainFrameEV* m_pFrame = nullptr;
};

} // namespace

// Covers both ways in: the toolbar button, where the dialog must appear at that button's anchor,
// and the menu command. The first round ends with OK and the second with Cancel, so the same
// dialog is seen to copy its fields and to drop them.
TEST_F(CSetupDialogsTest, GamePropertiesOpenAtTheirButtonAndOkCopiesTheTypedValues)
{
    m_tree.m_dSB = 0.5;
    m_tree.m_dBB = 1.0;
    m_tree.m_dRake = 5.0;
    AnswerModalAsUser([&](wxDialog& dialog) {
        EXPECT_EQ(dialog.GetLabel(), "Game properties");
        EXPECT_EQ(dialog.GetScreenPosition(), m_pFrame->GetToolBarAnchor(7));
        EXPECT_EQ(Edit(dialog, IDC_GP_SMALL_BLIND)->GetValue(), "0.5");
        EXPECT_EQ(Edit(dialog, IDC_GP_RAKE)->GetValue(), "5");
        SaveWindowShot(&dialog, "ev-game-properties");
        // A small blind of 0 is a valid entry, unlike a big blind of 0, which a later test shows
        // being refused.
        TypeInto(Edit(dialog, IDC_GP_SMALL_BLIND), "0");
        TypeInto(Edit(dialog, IDC_GP_BIG_BLIND), "2.5");
        ClickWindow(dialog.FindWindow(IDOK));
    });
    ClickWindow(m_pFrame->GetToolBarButton(7));
    EXPECT_EQ(m_tree.m_dSB, 0.0);
    EXPECT_EQ(m_tree.m_dBB, 2.5);
    // The rake was not touched: it went into the field as "5" and has to come back from that text
    // as the same number.
    EXPECT_EQ(m_tree.m_dRake, 5.0);

    AnswerModalAsUser([&](wxDialog& dialog) {
        TypeInto(Edit(dialog, IDC_GP_POT), "7");
        ClickWindow(dialog.FindWindow(IDCANCEL));
    });
    Command(ID_EV_GAME_PROPERTIES);
    // The 7 was typed before Cancel, so the tree must still hold the pot it had.
    EXPECT_EQ(m_tree.m_dPot, 0.0);
}

// Alt and the letter each label underlines take the focus to that label's field: no two labels share a
// letter, so every field is reached from the keyboard.
TEST_F(CSetupDialogsTest, EachGamePropertyLabelsLetterReachesItsOwnField)
{
    struct Case
    {
        int nId;
        wxChar cLetter;
    };
    // The letters are written in lower case, matching the lowered letters gathered from the
    // labels. The number of rows is also the number of underlined labels expected, so a new field
    // with a label of its own needs a row here.
    const Case aCases[] = {{IDC_GP_SMALL_BLIND, 's'}, {IDC_GP_BIG_BLIND, 'b'}, {IDC_GP_RAKE, 'r'},
                           {IDC_GP_CAP, 'c'},         {IDC_GP_RAKEBACK, 'e'},  {IDC_GP_POT, 'p'}};
    AnswerModalAsUser([&](wxDialog& dialog) {
        std::vector<wxUniChar> aLetters;
        for (wxWindow* pChild : dialog.GetChildren())
            if (auto* pLabel = dynamic_cast<wxStaticText*>(pChild)) {
                const wxString strLabel = pLabel->GetLabel();
                const size_t nMark = strLabel.find('&');
                // A label without "&", or with "&" as its last character, has no letter to press
                // and is left out, so plain texts in the dialog do not disturb the count.
                if (nMark != wxString::npos && nMark + 1 < strLabel.size())
                    aLetters.push_back(wxString(strLabel[nMark + 1]).Lower()[0]);
            }
        ASSERT_EQ(aLetters.size(), std::size(aCases));
        for (const Case& c : aCases) {
            SCOPED_TRACE(std::string("Alt+") + static_cast<char>(c.cLetter));
            EXPECT_EQ(std::count(aLetters.begin(), aLetters.end(), wxUniChar(c.cLetter)), 1);
            PressKey(c.cLetter, wxMOD_ALT);
            // The focus moves only once the key has been handled, hence the wait. On failure the
            // message gives the id of the window that has the focus, or 0 when there is none.
            EXPECT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == Edit(dialog, c.nId); }))
                << "the focus is on " << (wxWindow::FindFocus() ? wxWindow::FindFocus()->GetId() : 0);
        }
        ClickWindow(dialog.FindWindow(IDCANCEL));
    });
    Command(ID_EV_GAME_PROPERTIES);
}

// Labels and edit fields are addressed as first id plus seat number, so the ids of both rows must
// stay consecutive in seat order. Unused seats show "-" in a disabled field; one used stack is
// typed over and the other left alone, to see that OK changes just what was typed.
TEST_F(CSetupDialogsTest, StackSizesShowTheTablesSeatsAndEnableOnlyUsedOnes)
{
    m_tree.m_dStack[8] = 12.5;
    AnswerModalAsUser([&](wxDialog& dialog) {
        EXPECT_EQ(dialog.GetScreenPosition(), m_pFrame->GetToolBarAnchor(8));
        struct Row
        {
            int nSeat;
            const char* pszName;
            const char* pszStack;
            bool bEnabled;
        };
        // Seats 7 and 8 lie on either side of the border between unused and used, so an enabling
        // rule that is off by one seat would show up here. 12.5 and 100 also check that a fraction
        // is kept and a whole number is written without decimals.
        const Row aRows[] = {
            {0, "-", "-", false}, {7, "-", "-", false}, {8, "SB", "12.5", true}, {9, "BB", "100", true}};
        for (const Row& row : aRows) {
            SCOPED_TRACE(row.nSeat);
            EXPECT_EQ(dialog.FindWindow(IDC_SS_FIRST_LABEL + row.nSeat)->GetLabel(), row.pszName);
            EXPECT_EQ(Edit(dialog, IDC_SS_FIRST_STACK + row.nSeat)->GetValue(), row.pszStack);
            EXPECT_EQ(Edit(dialog, IDC_SS_FIRST_STACK + row.nSeat)->IsEnabled(), row.bEnabled);
        }
        SaveWindowShot(&dialog, "ev-stack-sizes");
        TypeInto(Edit(dialog, IDC_SS_FIRST_STACK + 9), "250");
        ClickWindow(dialog.FindWindow(IDOK));
    });
    ClickWindow(m_pFrame->GetToolBarButton(8));
    EXPECT_EQ(m_tree.m_dStack[9], 250.0);
    EXPECT_EQ(m_tree.m_dStack[8], 12.5);
    EXPECT_EQ(m_tree.m_dStack[0], 100.0); // an unused seat's "-" is not copied back
}

// Follows the payouts from the tree into the dialog, through a chosen structure and an edit by
// hand, and back into the tree on OK. A second round picks another structure and cancels, which
// must leave the first round's payouts standing.
TEST_F(CSetupDialogsTest, TournamentPropertiesStartFromTheTreesPayoutsAndFitStructuresToThePlayers)
{
    // Disabled in a cash game.
    m_pFrame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_FALSE(m_pFrame->GetToolBarButton(9)->IsEnabled());
    m_tree.m_bCashGame = 0;
    m_tree.m_nTableSize = 4;
    for (int s = 0; s < kEVSeats; ++s) {
        // Seats 4 to 9 play. The dialog has a row for each place that can be paid, so rows 0 to 5
        // must be open and row 6 closed.
        m_tree.m_bUsed[s] = s >= 4;                          // six players
        m_tree.m_dPayout[s] = s < 2 ? 60.0 - 20.0 * s : 0.0; // 60, 40
    }
    // The enabled state is worked out in update-UI events, which normally arrive when the program
    // is idle. Sending them now makes the button follow the change from cash game to tournament
    // before it is checked.
    m_pFrame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    ASSERT_TRUE(m_pFrame->GetToolBarButton(9)->IsEnabled());
    AnswerModalAsUser([&](wxDialog& dialog) {
        EXPECT_EQ(dialog.GetScreenPosition(), m_pFrame->GetToolBarAnchor(9));
        EXPECT_EQ(Edit(dialog, IDC_ICM_FIRST_PAYOUT)->GetValue(), "60");
        EXPECT_EQ(Edit(dialog, IDC_ICM_FIRST_PAYOUT + 1)->GetValue(), "40");
        EXPECT_TRUE(Edit(dialog, IDC_ICM_FIRST_PAYOUT + 5)->IsEnabled());
        EXPECT_FALSE(Edit(dialog, IDC_ICM_FIRST_PAYOUT + 6)->IsEnabled());
        // A structure of nine places fills only the six rows of the players.
        ChooseStructure(dialog, "9 paid places");
        EXPECT_EQ(Edit(dialog, IDC_ICM_FIRST_PAYOUT + 5)->GetValue(), "8");
        EXPECT_EQ(Edit(dialog, IDC_ICM_FIRST_PAYOUT + 6)->GetValue(), "");
        SaveWindowShot(&dialog, "ev-tournament-properties");
        // Edited by hand afterwards: the edit counts.
        TypeInto(Edit(dialog, IDC_ICM_FIRST_PAYOUT), "30");
        ClickWindow(dialog.FindWindow(IDOK));
    });
    Command(ID_EV_TOURNAMENT_PROPERTIES);
    // 30 is the amount typed over the first place, 17 to 8 are the structure's places 2 to 6, and
    // the rest stay 0 because only six players are left. These add up to 87, so a sum other than
    // 100 does not stop OK.
    const double adExpected[kEVSeats] = {30, 17, 13, 10, 9, 8, 0, 0, 0, 0};
    for (int i = 0; i < kEVSeats; ++i)
        EXPECT_EQ(m_tree.m_dPayout[i], adExpected[i]) << "place " << i + 1;

    AnswerModalAsUser([&](wxDialog& dialog) {
        ChooseStructure(dialog, "3 paid places (50/30/20)");
        ClickWindow(dialog.FindWindow(IDCANCEL));
    });
    Command(ID_EV_TOURNAMENT_PROPERTIES);
    EXPECT_EQ(m_tree.m_dPayout[0], 30.0); // Cancel leaves the payouts
}

// Typed stacks and payouts that are no sensible amount are refused with a message naming the field; the
// dialog stays open and the tree keeps its values until a valid entry is made.
TEST_F(CSetupDialogsTest, AbsurdStacksAndPayoutsAreRefusedAndTheTreeKeepsItsValues)
{
    struct Case
    {
        const char* pszTyped;
    };
    // One text for each way to miss the range above 0 and up to 1000000000: too large, negative,
    // not a number, empty, and exactly 0, which is the excluded lower end.
    const Case aCases[] = {{"1e308"}, {"-5"}, {"abc"}, {"-1e9"}, {""}, {"0"}};
    m_tree.m_dStack[9] = 80.0;
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszTyped);
        CMessageBoxRecorder boxes;
        // Noted inside the callback, while the dialog exists, and checked after it has closed. The
        // Cancel that follows the refused OK is what lets the opening call return.
        bool bStillOpen = false;
        AnswerModalAsUser([&](wxDialog& dialog) {
            TypeInto(Edit(dialog, IDC_SS_FIRST_STACK + 9), wxString::FromUTF8(c.pszTyped));
            ClickWindow(dialog.FindWindow(IDOK));
            bStillOpen = dialog.IsModal();
            ClickWindow(dialog.FindWindow(IDCANCEL));
        });
        ClickWindow(m_pFrame->GetToolBarButton(8));
        EXPECT_TRUE(bStillOpen);
        // The recorder is new in each round, so exactly one box means that the one click on OK
        // produced one message.
        ASSERT_EQ(boxes.GetBoxes().size(), 1u);
        EXPECT_EQ(boxes.GetLastText(), "The stack of BB must be a number above 0 and at most 1000000000.");
        EXPECT_EQ(m_tree.m_dStack[9], 80.0);
    }
    {
        // Stacks that are each a good number but all below the big blind leave no seat to post it.
        SCOPED_TRACE("every stack below the big blind");
        // With a big blind of 300 the stacks 299.5 and 250 both fall short, although each is valid
        // by itself. The focus goes to the larger one. Raising the other stack to exactly 300 is
        // enough, so the rule accepts equality and needs only one such stack.
        m_tree.m_dBB = 300.0;
        CMessageBoxRecorder boxes;
        AnswerModalAsUser([&](wxDialog& dialog) {
            TypeInto(Edit(dialog, IDC_SS_FIRST_STACK + 8), "299.5");
            TypeInto(Edit(dialog, IDC_SS_FIRST_STACK + 9), "250");
            ClickWindow(dialog.FindWindow(IDOK));
            EXPECT_TRUE(dialog.IsModal());
            EXPECT_EQ(wxWindow::FindFocus(), Edit(dialog, IDC_SS_FIRST_STACK + 8)); // the largest
            TypeInto(Edit(dialog, IDC_SS_FIRST_STACK + 9), "300");
            ClickWindow(dialog.FindWindow(IDOK));
        });
        ClickWindow(m_pFrame->GetToolBarButton(8));
        ASSERT_EQ(boxes.GetBoxes().size(), 1u);
        EXPECT_EQ(boxes.GetLastText(), "At least one stack must cover the big blind (300).");
        EXPECT_EQ(m_tree.m_dStack[8], 299.5);
        EXPECT_EQ(m_tree.m_dStack[9], 300.0);
    }

    m_tree.m_bCashGame = 0;
    for (int s = 0; s < kEVSeats; ++s)
        m_tree.m_dPayout[s] = s < 2 ? 60.0 - 20.0 * s : 0.0; // 60, 40
    // 100 kB of junk arrives by pasting it; the others are typed.
    const std::string strJunk(100000, 'x');
    // "junk" is a marker and is not typed: it selects the branch that pastes the long text. The
    // other three are typed as they stand.
    const char* const apszPayouts[] = {"-1e9", "1e308", "junk", "-5"};
    for (const char* pszTyped : apszPayouts) {
        SCOPED_TRACE(pszTyped);
        CMessageBoxRecorder boxes;
        AnswerModalAsUser([&](wxDialog& dialog) {
            wxTextCtrl* pSecond = Edit(dialog, IDC_ICM_FIRST_PAYOUT + 1);
            if (std::string(pszTyped) == "junk") {
                SetClipboardText(strJunk);
                ASSERT_TRUE(ClickIntoField(pSecond));
                pSecond->SelectAll();
                PressKey('v', wxMOD_CONTROL);
                HandlePendingEvents();
                // Proves that the paste arrived before OK is pressed. Only 1000 of the 100000
                // characters are asked for, so a field that cuts long text still passes, while a
                // paste that did nothing does not.
                EXPECT_GE(pSecond->GetValue().size(), 1000u);
            } else {
                TypeInto(pSecond, pszTyped);
            }
            ClickWindow(dialog.FindWindow(IDOK));
            EXPECT_TRUE(dialog.IsModal());
            ClickWindow(dialog.FindWindow(IDCANCEL));
        });
        Command(ID_EV_TOURNAMENT_PROPERTIES);
        ASSERT_EQ(boxes.GetBoxes().size(), 1u);
        EXPECT_EQ(boxes.GetLastText(), "The payout of the 2nd place must be a number from 0 to 1000000000.");
        EXPECT_EQ(m_tree.m_dPayout[0], 60.0);
        EXPECT_EQ(m_tree.m_dPayout[1], 40.0);
    }
    // Payouts without meaning for the tree's two players: a place without payout before a paid one (the tree
    // would pay the 2nd place's payout to the 1st), every player paid the same (every result would be 0).
    struct Payouts
    {
        const char* pszFirst;
        const char* pszSecond;
        const char* pszMessage;
    };
    // The first two rows show that an empty first payout is treated like 0. The last two pay both
    // players the same, once with 1e9 at the upper limit, so the amounts are valid by themselves
    // and only their comparison fails.
    const Payouts payouts[] = {
        {"0", "50", "The payout of the 1st place must be above 0, as a later place is paid."},
        {"", "50", "The payout of the 1st place must be above 0, as a later place is paid."},
        {"150", "150",
         "Every player is paid the same, so no result of the tournament can differ from another: the 1st "
         "place "
         "must pay more than the 2nd."},
        {"1e9", "1e9",
         "Every player is paid the same, so no result of the tournament can differ from another: the 1st "
         "place "
         "must pay more than the 2nd."},
    };
    for (const Payouts& p : payouts) {
        SCOPED_TRACE(std::string(p.pszFirst) + " / " + p.pszSecond);
        CMessageBoxRecorder boxes;
        AnswerModalAsUser([&](wxDialog& dialog) {
            TypeInto(Edit(dialog, IDC_ICM_FIRST_PAYOUT), p.pszFirst);
            TypeInto(Edit(dialog, IDC_ICM_FIRST_PAYOUT + 1), p.pszSecond);
            ClickWindow(dialog.FindWindow(IDOK));
            EXPECT_TRUE(dialog.IsModal());
            // The first place is the field to correct in all four rows, whether it is too low for
            // a paid second place or equal to it.
            EXPECT_EQ(wxWindow::FindFocus(), Edit(dialog, IDC_ICM_FIRST_PAYOUT));
            ClickWindow(dialog.FindWindow(IDCANCEL));
        });
        Command(ID_EV_TOURNAMENT_PROPERTIES);
        ASSERT_EQ(boxes.GetBoxes().size(), 1u);
        EXPECT_EQ(boxes.GetLastText(), p.pszMessage);
        EXPECT_EQ(m_tree.m_dPayout[0], 60.0);
        EXPECT_EQ(m_tree.m_dPayout[1], 40.0);
    }
    // 150 / 100 are amounts of 250 in all: taken, with a word on what they mean.
    {
        CMessageBoxRecorder boxes;
        wxString strNote;
        AnswerModalAsUser([&](wxDialog& dialog) {
            TypeInto(Edit(dialog, IDC_ICM_FIRST_PAYOUT), "150");
            TypeInto(Edit(dialog, IDC_ICM_FIRST_PAYOUT + 1), "100");
            // The note is read while the dialog is open, straight after the typing and before OK.
            // Its line breaks come from wrapping, so they are turned into spaces before the text
            // is compared.
            strNote = dialog.FindWindow(IDC_ICM_MESSAGE)->GetLabel();
            strNote.Replace("\n", " ");
            ClickWindow(dialog.FindWindow(IDOK));
        });
        Command(ID_EV_TOURNAMENT_PROPERTIES);
        EXPECT_TRUE(boxes.GetBoxes().empty());
        EXPECT_EQ(strNote,
                  "The payouts add up to 250, not 100 %: the results are shares of these 250, in the "
                  "payouts' unit.");
        EXPECT_EQ(m_tree.m_dPayout[0], 150.0);
        EXPECT_EQ(m_tree.m_dPayout[1], 100.0);
    }
    // No place paid at all leaves no prize structure: refused as well.
    CMessageBoxRecorder boxes;
    AnswerModalAsUser([&](wxDialog& dialog) {
        TypeInto(Edit(dialog, IDC_ICM_FIRST_PAYOUT), "0");
        TypeInto(Edit(dialog, IDC_ICM_FIRST_PAYOUT + 1), "");
        ClickWindow(dialog.FindWindow(IDOK));
        EXPECT_TRUE(dialog.IsModal());
        // A valid entry is taken.
        TypeInto(Edit(dialog, IDC_ICM_FIRST_PAYOUT), "100");
        ClickWindow(dialog.FindWindow(IDOK));
    });
    Command(ID_EV_TOURNAMENT_PROPERTIES);
    // OK was clicked twice in the same dialog. One box in all means that the first click was
    // refused and the second, with 100 typed in, went through without a message.
    ASSERT_EQ(boxes.GetBoxes().size(), 1u);
    EXPECT_EQ(boxes.GetLastText(), "At least one place must have a payout above 0.");
    EXPECT_EQ(m_tree.m_dPayout[0], 100.0);
    // The second field was left empty, and an empty payout reaches the tree as 0.
    EXPECT_EQ(m_tree.m_dPayout[1], 0.0);
}

// Game properties refuse a typed text that is no number they take, and blinds that make no hand together
// with each other or the stacks, with a message naming the field; the dialog stays open, and only numbers
// that all fields take reach the tree.
TEST_F(CSetupDialogsTest, GamePropertiesRefuseTextsThatAreNoSensibleNumber)
{
    struct Case
    {
        int nId;
        const char* pszTyped;
        // Holds only the start of the sentence, the field's name; the check adds the ending for an
        // amount or a percentage. Null stands for the big blind, whose whole message is different
        // because 0 is not allowed there.
        const char* pszMessage;
    };
    const char* const pszAmount = " must be a number from 0 to 1000000000.";
    const char* const pszPercent = " must be a number from 0 to 100.";
    const char* const pszBigBlind = "The big blind must be a number above 0 and at most 1000000000.";
    // The cases keep the pointer from c_str(), so this string has to live until the last case has
    // been typed. Making it a temporary inside the loop would leave those pointers dangling.
    const std::string strHuge = "100000000000000000000"; // 10^20
    std::vector<Case> cases;
    // Five texts for six fields give 30 cases. "1e9x" begins with a number within the amount
    // limit, so it catches a parser that stops at the first character it cannot read and accepts
    // what came before.
    for (const char* pszBad : {"-5", strHuge.c_str(), "abc", "", "1e9x"}) {
        cases.push_back({IDC_GP_SMALL_BLIND, pszBad, "The small blind"});
        cases.push_back({IDC_GP_BIG_BLIND, pszBad, nullptr});
        cases.push_back({IDC_GP_RAKE, pszBad, "The rake"});
        cases.push_back({IDC_GP_CAP, pszBad, "The rake cap"});
        cases.push_back({IDC_GP_RAKEBACK, pszBad, "The rakeback"});
        cases.push_back({IDC_GP_POT, pszBad, "The pot before the first action"});
    }
    // These three fail on the limit of the one field: 0 is fine for a small blind but not for a
    // big blind, and 100.5 and 1e9 would pass as amounts but not as percentages.
    cases.push_back({IDC_GP_BIG_BLIND, "0", nullptr});
    cases.push_back({IDC_GP_RAKE, "100.5", "The rake"});
    cases.push_back({IDC_GP_RAKEBACK, "1e9", "The rakeback"});
    // Numbers each field takes alone but not together: the blinds against each other and the stacks
    // (7000 and 3000). The field named has the keyboard.
    struct CrossCase
    {
        const char* pszSB;
        const char* pszBB;
        int nRefusedId;
        const char* pszMessage;
    };
    const char* const pszAboveBigBlind = "The small blind must be at most the big blind (300).";
    const char* const pszAboveStacks = "The big blind must be at most the largest stack (7000).";
    // Each row breaks just one of the two rules, so the refused field is unambiguous. 300.01
    // against 300 and 7000.5 against 7000 sit just above the limit, and the row with equal blinds
    // of 1000000000 passes the first rule and fails only against the stacks.
    const CrossCase aCrossCases[] = {
        {"500", "300", IDC_GP_SMALL_BLIND, pszAboveBigBlind},
        {"1000000000", "300", IDC_GP_SMALL_BLIND, pszAboveBigBlind},
        {"300.01", "300", IDC_GP_SMALL_BLIND, pszAboveBigBlind},
        {"5000", "10000", IDC_GP_BIG_BLIND, pszAboveStacks},
        {"1000000000", "1000000000", IDC_GP_BIG_BLIND, pszAboveStacks},
        {"0", "7000.5", IDC_GP_BIG_BLIND, pszAboveStacks},
    };
    m_tree.m_dStack[8] = 7000.0;
    m_tree.m_dStack[9] = 3000.0;
    m_tree.m_dSB = 0.5;
    m_tree.m_dBB = 1.0;
    m_tree.m_dRake = 5.0;
    m_tree.m_dCap = 3.0;
    m_tree.m_dRakeback = 15.0;
    m_tree.m_dPot = 0.0;
    // One recorder serves the whole dialog, because all cases run without closing it. Each round
    // therefore remembers the count before its click and expects exactly one box more.
    CMessageBoxRecorder boxes;
    AnswerModalAsUser([&](wxDialog& dialog) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.nId) + " \"" + c.pszTyped + "\"");
            wxTextCtrl* pEdit = Edit(dialog, c.nId);
            const wxString strBefore = pEdit->GetValue();
            const size_t nBoxes = boxes.GetBoxes().size();
            TypeInto(pEdit, wxString::FromUTF8(c.pszTyped));
            ClickWindow(dialog.FindWindow(IDOK));
            ASSERT_TRUE(WaitFor([&] { return boxes.GetBoxes().size() > nBoxes; }, kEventLimit));
            EXPECT_TRUE(dialog.IsModal());
            ASSERT_EQ(boxes.GetBoxes().size(), nBoxes + 1);
            EXPECT_EQ(boxes.GetLastText(),
                      c.pszMessage
                          ? wxString(c.pszMessage) +
                                (c.nId == IDC_GP_RAKE || c.nId == IDC_GP_RAKEBACK ? pszPercent : pszAmount)
                          : wxString(pszBigBlind));
            EXPECT_EQ(wxWindow::FindFocus(), pEdit); // the refused field has the keyboard
            // The good value goes back in before the next case. Otherwise this field would still
            // be refused, and the next message could name it instead of the field under test.
            TypeInto(pEdit, strBefore);
        }
        // No old values are restored here, since every row types both blinds afresh and the other
        // fields are good again after the loop above.
        for (const CrossCase& c : aCrossCases) {
            SCOPED_TRACE(std::string(c.pszSB) + " / " + c.pszBB);
            const size_t nBoxes = boxes.GetBoxes().size();
            TypeInto(Edit(dialog, IDC_GP_SMALL_BLIND), c.pszSB);
            TypeInto(Edit(dialog, IDC_GP_BIG_BLIND), c.pszBB);
            ClickWindow(dialog.FindWindow(IDOK));
            ASSERT_TRUE(WaitFor([&] { return boxes.GetBoxes().size() > nBoxes; }, kEventLimit));
            EXPECT_TRUE(dialog.IsModal());
            ASSERT_EQ(boxes.GetBoxes().size(), nBoxes + 1);
            EXPECT_EQ(boxes.GetLastText(), c.pszMessage);
            EXPECT_EQ(wxWindow::FindFocus(), Edit(dialog, c.nRefusedId));
            // Compares addresses, so the picture is taken for the first row only.
            if (&c == aCrossCases)
                SaveWindowShot(&dialog, "ev-game-properties-blinds-refused");
        }
        // Good numbers in every field pass, the exponent form as the number it writes; blinds may be equal
        // and as large as the largest stack.
        TypeInto(Edit(dialog, IDC_GP_SMALL_BLIND), "7000");
        // 7e3 is 7000, equal to both the small blind and the largest stack, so the two comparisons
        // are tried at their exact limit. The cap below is typed with spaces around it and must
        // still arrive as 2.5.
        TypeInto(Edit(dialog, IDC_GP_BIG_BLIND), "7e3");
        TypeInto(Edit(dialog, IDC_GP_RAKE), "100");
        TypeInto(Edit(dialog, IDC_GP_CAP), " 2.5 ");
        TypeInto(Edit(dialog, IDC_GP_RAKEBACK), "0");
        // The largest amount a field takes. A hundred times the largest stack is 700000, so this
        // pot is valid but far beyond the point at which the dialog asks.
        TypeInto(Edit(dialog, IDC_GP_POT), "1000000000");
        const size_t nBoxes = boxes.GetBoxes().size();
        // A pot above 100 times the largest stack is asked about; the box's default, Yes, takes it.
        ClickWindow(dialog.FindWindow(IDOK));
        ASSERT_EQ(boxes.GetBoxes().size(), nBoxes + 1);
        EXPECT_TRUE(boxes.GetLastText().EndsWith("Take this pot anyway?")) << boxes.GetLastText();
    });
    ClickWindow(m_pFrame->GetToolBarButton(7));
    // 33 single cases, 6 pairs and the question about the pot make 40 boxes. Counting them again
    // after closing shows that the accepted OK added no further message.
    EXPECT_EQ(boxes.GetBoxes().size(), cases.size() + std::size(aCrossCases) + 1);
    EXPECT_EQ(m_tree.m_dSB, 7000.0);
    EXPECT_EQ(m_tree.m_dBB, 7000.0);
    EXPECT_EQ(m_tree.m_dRake, 100.0);
    EXPECT_EQ(m_tree.m_dCap, 2.5);
    EXPECT_EQ(m_tree.m_dRakeback, 0.0);
    EXPECT_EQ(m_tree.m_dPot, 1e9);
}

// The ICM calculator shows no results for a typed payout or stack it does not take but says why, under the
// rows as the user types and in a box on Calculate; a good number brings the results back.
TEST_F(CSetupDialogsTest, IcmCalculatorRefusesTextsThatAreNoSensibleNumber)
{
    // Here the message is the complete sentence, because the same text is expected twice: under
    // the rows while typing and in the box after Calculate.
    struct Case
    {
        int nId;
        const char* pszTyped;
        const char* pszMessage;
    };
    const Case cases[] = {
        {IDC_ICM_FIRST_STACK + 2, "-5000",
         "The stack of the 3rd place must be a number from 0 to 1000000000."},
        {IDC_ICM_FIRST_STACK, "99999999999999999999",
         "The stack of the 1st place must be a number from 0 to 1000000000."},
        {IDC_ICM_FIRST_STACK + 9, "", "The stack of the 10th place must be a number from 0 to 1000000000."},
        {IDC_ICM_FIRST_STACK + 4, "abc", "The stack of the 5th place must be a number from 0 to 1000000000."},
        {IDC_ICM_FIRST_PAYOUT + 1, "99999999999999999999",
         "The payout of the 2nd place must be a number from 0 to 1000000000."},
        {IDC_ICM_FIRST_PAYOUT, "-5", "The payout of the 1st place must be a number from 0 to 1000000000."},
        {IDC_ICM_FIRST_PAYOUT + 2, "1e9x",
         "The payout of the 3rd place must be a number from 0 to 1000000000."},
        // Without a 1st payout no place is paid: every result would be 0.
        {IDC_ICM_FIRST_PAYOUT, "0",
         "The payout of the 1st place must be a number above 0 and at most 1000000000."},
        {IDC_ICM_FIRST_PAYOUT, "",
         "The payout of the 1st place must be a number above 0 and at most 1000000000."},
    };
    // The checks sit in the callback. If the dialog did not open they would not run and the test
    // would pass without testing anything; this flag, checked at the end, turns that into a
    // failure.
    bool bOpened = false;
    AnswerModalAsUser([&](wxDialog& dialog) {
        bOpened = true;
        // The first player's result with the untouched defaults. It is the reference for seeing
        // that the results come back once a refused field has its old text again.
        const wxString strDefaults = PanelText(dialog, IDC_ICM_FIRST_RESULT);
        EXPECT_FALSE(strDefaults.empty());
        EXPECT_EQ(dialog.FindWindow(IDC_ICM_MESSAGE)->GetLabel(), "");
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.nId) + " \"" + c.pszTyped + "\"");
            wxTextCtrl* pEdit = Edit(dialog, c.nId);
            const wxString strBefore = pEdit->GetValue();
            TypeInto(pEdit, wxString::FromUTF8(c.pszTyped));
            wxString strShown = dialog.FindWindow(IDC_ICM_MESSAGE)->GetLabel();
            strShown.Replace("\n", " "); // wrapped to the dialog's width
            EXPECT_EQ(strShown, c.pszMessage);
            // One bad field blanks the results of all ten players and the stack sum, not just its
            // own row, since a result depends on every stack and payout.
            for (int i = 0; i < kEVSeats; ++i)
                EXPECT_EQ(PanelText(dialog, IDC_ICM_FIRST_RESULT + i), "") << "player " << i + 1;
            EXPECT_EQ(PanelText(dialog, IDC_ICM_STACK_SUM), "");
            if (c.nId == IDC_ICM_FIRST_STACK + 2)
                SaveWindowShot(&dialog, "ev-icm-calculator-refused");
            CMessageBoxRecorder boxes;
            PressKey('a', wxMOD_ALT); // "C&alculate"
            ASSERT_TRUE(WaitFor([&] { return !boxes.GetBoxes().empty(); }, kEventLimit));
            ASSERT_EQ(boxes.GetBoxes().size(), 1u);
            EXPECT_EQ(boxes.GetLastText(), c.pszMessage);
            EXPECT_EQ(wxWindow::FindFocus(), pEdit);
            TypeInto(pEdit, strBefore);
            EXPECT_EQ(dialog.FindWindow(IDC_ICM_MESSAGE)->GetLabel(), "");
            EXPECT_EQ(PanelText(dialog, IDC_ICM_FIRST_RESULT), strDefaults);
        }
        // Payouts that do not add up to 100 % are amounts: the line under the rows says what the results
        // then are, and they are shown.
        struct Payouts
        {
            const char* apszTyped[3];
            const char* pszNote;
        };
        // 90 + 30 + 20 is 140 and 5000 + 3000 + 2000 is 10000, so both get a note; 60 + 40 + 0 is
        // 100 and gets none. The last row must stay 50/30/20: it puts the defaults back, which the
        // comparison after the loop relies on.
        const Payouts payouts[] = {
            {{"90", "30", "20"},
             "The payouts add up to 140, not 100 %: the results are shares of these 140, in the "
             "payouts' unit."},
            {{"5000", "3000", "2000"},
             "The payouts add up to 10000, not 100 %: the results are shares of these "
             "10000, in the payouts' unit."},
            {{"60", "40", "0"}, ""},
            {{"50", "30", "20"}, ""},
        };
        for (const Payouts& p : payouts) {
            SCOPED_TRACE(p.apszTyped[0]);
            for (int i = 0; i < 3; ++i)
                TypeInto(Edit(dialog, IDC_ICM_FIRST_PAYOUT + i), p.apszTyped[i]);
            wxString strShown = dialog.FindWindow(IDC_ICM_MESSAGE)->GetLabel();
            strShown.Replace("\n", " ");
            EXPECT_EQ(strShown, p.pszNote);
            EXPECT_FALSE(PanelText(dialog, IDC_ICM_FIRST_RESULT).empty());
            if (std::string(p.apszTyped[0]) == "90")
                SaveWindowShot(&dialog, "ev-icm-calculator-payouts-not-100");
        }
        EXPECT_EQ(PanelText(dialog, IDC_ICM_FIRST_RESULT), strDefaults);
        // Good numbers pass: an empty payout is a place not paid, a stack of 0 a player without chips.
        TypeInto(Edit(dialog, IDC_ICM_FIRST_PAYOUT + 2), "");
        TypeInto(Edit(dialog, IDC_ICM_FIRST_STACK + 9), "0");
        TypeInto(Edit(dialog, IDC_ICM_FIRST_STACK), "1e9");
        // With the third payout empty, 50 + 30 leaves 80. The comma in the searched text keeps a
        // larger sum such as 800 from matching.
        EXPECT_NE(dialog.FindWindow(IDC_ICM_MESSAGE)->GetLabel().Find("add up to 80,"), wxNOT_FOUND);
        EXPECT_EQ(PanelText(dialog, IDC_ICM_PAYOUT_SUM), "80");
        // A player without chips has a result, and it is 0.00. That differs from the blank panel
        // that stands for refused input.
        EXPECT_EQ(PanelText(dialog, IDC_ICM_FIRST_RESULT + 9), "0.00");
        CMessageBoxRecorder boxes;
        PressKey('a', wxMOD_ALT);
        EXPECT_TRUE(boxes.GetBoxes().empty());
        PressKey(WXK_ESCAPE); // "&Close"
        EXPECT_TRUE(WaitFor([&] { return !dialog.IsModal(); }, kEventLimit));
    });
    Command(ID_EV_ICM);
    EXPECT_TRUE(WaitFor([&] { return bOpened; }, kEventLimit));
}

// Every stack 0: nobody holds a chance of any place, so the calculator shows no results but says why, and
// Calculate says it in a box; one chip back gives results again.
TEST_F(CSetupDialogsTest, IcmCalculatorSaysWhyEveryStackZeroHasNoResults)
{
    const wxString strMessage = "Every stack is 0, so no player holds a chance of any place and every result "
                                "would be 0: give at least one stack above 0.";
    bool bOpened = false;
    AnswerModalAsUser([&](wxDialog& dialog) {
        bOpened = true;
        // The calculator opens with ten players, so all ten stacks must be 0 before the message
        // applies; a single one left above 0 would still give results.
        for (int i = 0; i < kEVSeats; ++i)
            TypeInto(Edit(dialog, IDC_ICM_FIRST_STACK + i), "0");
        wxString strShown = dialog.FindWindow(IDC_ICM_MESSAGE)->GetLabel();
        strShown.Replace("\n", " "); // wrapped to the dialog's width
        EXPECT_EQ(strShown, strMessage);
        for (int i = 0; i < kEVSeats; ++i)
            EXPECT_EQ(PanelText(dialog, IDC_ICM_FIRST_RESULT + i), "") << "player " << i + 1;
        SaveWindowShot(&dialog, "ev-icm-calculator-every-stack-0");
        {
            CMessageBoxRecorder boxes;
            ClickWindow(dialog.FindWindow(IDC_ICM_CALCULATE));
            ASSERT_TRUE(WaitFor([&] { return !boxes.GetBoxes().empty(); }, kEventLimit));
            EXPECT_EQ(boxes.GetLastText(), strMessage);
            // No single stack is wrong here, so the focus goes to the first of them.
            EXPECT_EQ(wxWindow::FindFocus(), Edit(dialog, IDC_ICM_FIRST_STACK));
        }
        // The one player with chips takes the 1st place for sure.
        TypeInto(Edit(dialog, IDC_ICM_FIRST_STACK + 3), "1");
        EXPECT_EQ(dialog.FindWindow(IDC_ICM_MESSAGE)->GetLabel(), "");
        // The payouts are still the defaults 50/30/20. The fourth player holds all the chips, so
        // his share is the whole first payout, 50.00.
        EXPECT_EQ(PanelText(dialog, IDC_ICM_FIRST_RESULT + 3), "50.00");
        ClickWindow(dialog.FindWindow(IDCANCEL)); // "&Close"
        EXPECT_TRUE(WaitFor([&] { return !dialog.IsModal(); }, kEventLimit));
    });
    Command(ID_EV_ICM);
    EXPECT_TRUE(WaitFor([&] { return bOpened; }, kEventLimit));
}

// Compares each row with the equity function of the model, fed with the texts in the dialog's own
// fields. This is repeated after every kind of change, so a result left over from the previous
// input would show as a difference.
TEST_F(CSetupDialogsTest, IcmCalculatorOpensAtF11AndEveryRowIsTheModelsEquity)
{
    // F11 is sent as a key press and goes to the window that has the focus, so the view must have
    // it before the key is pressed.
    m_pFrame->GetView()->SetFocus();
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == m_pFrame->GetView(); }, kEventLimit));
    bool bOpened = false;
    AnswerModalAsUser([&](wxDialog& dialog) {
        bOpened = true;
        EXPECT_EQ(dialog.GetLabel(), "ICM calculator");
        // The cast to a reference throws when another kind of dialog has opened. The places and
        // the chosen structure are asked from this object because they cannot be read from the
        // text fields.
        auto& icm = dynamic_cast<CDialogICM&>(dialog);
        // The defaults: ten players, 50/30/20, stacks 10000 down to 1000.
        EXPECT_EQ(PanelText(dialog, IDC_ICM_PAYOUT_SUM), "100");
        // 10000 + 9000 + ... + 1000 = 55000.
        EXPECT_EQ(PanelText(dialog, IDC_ICM_STACK_SUM), "55000");
        // Works out what the dialog should show from its current texts and not from fixed figures,
        // so it can be called again after any edit. Rows beyond the number of places must be
        // blank.
        auto expectRows = [&](const char* pszWhat) {
            SCOPED_TRACE(pszWhat);
            double adPayouts[kEVSeats] = {};
            double adStacks[kEVSeats] = {};
            const int nPlaces = icm.GetPlaces();
            int n = 0;
            for (int i = 0; i < nPlaces; ++i) {
                adPayouts[i] = LeadingDoubleC(
                    std::string(Edit(dialog, IDC_ICM_FIRST_PAYOUT + i)->GetValue().utf8_str()));
                adStacks[i] =
                    LeadingDoubleC(std::string(Edit(dialog, IDC_ICM_FIRST_STACK + i)->GetValue().utf8_str()));
            }
            // Counts the paid places from the top and stops at the first one without a payout.
            // With 50, 0, 20 typed, n is 1 and the 20 plays no part, the same rule the dialog has
            // to follow.
            while (n < nPlaces && adPayouts[n] > 0.0)
                ++n;
            for (int i = 0; i < kEVSeats; ++i) {
                const wxString strExpected =
                    i < nPlaces
                        ? wxString(FormatFixedC(CalculateICMEquity(adPayouts, n, adStacks, nPlaces, i), 2))
                        : wxString();
                EXPECT_EQ(PanelText(dialog, IDC_ICM_FIRST_RESULT + i), strExpected) << "player " << i + 1;
            }
        };
        expectRows("defaults");
        SaveWindowShot(&dialog, "ev-icm-calculator");
        // Typed stacks are taken at every keystroke.
        TypeInto(Edit(dialog, IDC_ICM_FIRST_STACK + 3), "20000");
        expectRows("stack typed");
        // Place 2 paid 0: only the first place counts, whatever places 3 and later hold.
        TypeInto(Edit(dialog, IDC_ICM_FIRST_PAYOUT + 1), "0");
        // The third field still holds 20, yet the sum is 50 and not 70, because the places after
        // the unpaid second one are left out.
        EXPECT_EQ(PanelText(dialog, IDC_ICM_PAYOUT_SUM), "50");
        expectRows("one place paid");
        // A structure of three places: its payouts, the players' entry "3", three rows.
        ChooseStructure(dialog, "3 paid places (50/30/20)");
        EXPECT_EQ(icm.GetPlaces(), 3);
        EXPECT_EQ(dynamic_cast<wxChoice*>(dialog.FindWindow(IDC_ICM_PLAYERS))->GetStringSelection(), "3");
        EXPECT_FALSE(Edit(dialog, IDC_ICM_FIRST_STACK + 3)->IsEnabled());
        expectRows("structure");
        // Typing deselects the structure; the combo keeps showing it.
        const int nShown =
            dynamic_cast<COwnerdrawedCombobox*>(dialog.FindWindow(IDC_ICM_STRUCTURES))->GetSelection();
        TypeInto(Edit(dialog, IDC_ICM_FIRST_PAYOUT + 2), "25");
        // The dialog's own record of the structure is cleared to -1 while the selection in the
        // combo stays as it was, so the two are checked separately and must not be taken for one
        // value.
        EXPECT_EQ(icm.GetStructure(), -1);
        EXPECT_EQ(dynamic_cast<COwnerdrawedCombobox*>(dialog.FindWindow(IDC_ICM_STRUCTURES))->GetSelection(),
                  nShown);
        expectRows("payout typed");
        ClickWindow(dialog.FindWindow(IDCANCEL));
    });
    PressKey(WXK_F11);
    EXPECT_TRUE(WaitFor([&] { return bOpened; }, kEventLimit));
}

// The buttons of the new-tree dialog open further modal dialogs, so a second callback is armed
// inside the first, just before each click. What a sub-dialog accepts goes into the tree at once;
// cancelling the outer dialog has to undo it.
TEST_F(CSetupDialogsTest, NewTreeDialogsButtonsOpenTheSubDialogsAboveThem)
{
    m_tree.m_bCashGame = 0;
    int nOpened = 0;
    AnswerModalAsUser([&](wxDialog& dialog) {
        // Tournament is chosen first so that the button for the prizes is enabled along with the
        // other two.
        ClickWindow(dialog.FindWindow(IDC_EV_TOURNAMENT));
        for (int nId : {IDC_EV_GAME_BUTTON, IDC_EV_STACKS_BUTTON, IDC_EV_PRIZES_BUTTON}) {
            SCOPED_TRACE(nId);
            wxWindow* pButton = dialog.FindWindow(nId);
            ASSERT_TRUE(pButton->IsEnabled());
            AnswerModalAsUser([&, pButton](wxDialog& sub) {
                ++nOpened;
                // Its bottom-left corner at the button's right-bottom corner.
                const wxRect rcButton = pButton->GetScreenRect();
                const wxRect rcSub = sub.GetScreenRect();
                // The right edge of a wxRect is its last column inside, left + width - 1, so the
                // neighbouring column is one more. The sub-dialog therefore starts directly beside
                // the button without covering it.
                EXPECT_EQ(rcSub.GetLeft(), rcButton.GetRight() + 1);
                EXPECT_EQ(rcSub.GetBottom() + 1, rcButton.GetBottom() + 1);
                if (nId == IDC_EV_STACKS_BUTTON)
                    TypeInto(Edit(sub, IDC_SS_FIRST_STACK + 9), "80");
                ClickWindow(sub.FindWindow(IDOK));
            });
            ClickWindow(pButton);
        }
        // The 80 is already in the tree while the outer dialog is still open. After its Cancel the
        // same seat must be back at 100, which shows that the old game was kept and restored.
        EXPECT_EQ(m_tree.m_dStack[9], 80.0);
        ClickWindow(dialog.FindWindow(IDCANCEL));
    });
    m_pFrame->NewTree();
    EXPECT_EQ(nOpened, 3);
    // Cancel leaves the game as it was.
    EXPECT_EQ(m_tree.m_dStack[9], 100.0);
}

namespace {

std::string SetupFixture(const char* pszName)
{
    return std::string(BRANTEL_EV_TREES) + "/" + pszName;
}

// The first flop node with an action leading on, null when there is none.
const CEVTreeNode* FindFlopParent(const CEVTreeNode* pNode)
{
    // Ends the search at an action that leads nowhere, so the recursion below can pass on a child
    // pointer without checking it.
    if (!pNode)
        return nullptr;
    if (pNode->m_nStreet == 1 && pNode->m_pActions[0] && pNode->m_pActions[0]->m_pChild)
        return pNode;
    // The node itself is tested before its children and the actions are taken in order, so the
    // result is the first match in pre-order.
    for (int i = 0; i < pNode->GetActionCount(); ++i)
        if (const CEVTreeNode* pFound = FindFlopParent(pNode->m_pActions[i]->m_pChild))
            return pFound;
    return nullptr;
}

void MoveSlider(wxWindow& dialog, int nId, int nValue)
{
    auto* pSlider = dynamic_cast<wxSlider*>(dialog.FindWindow(nId));
    ASSERT_NE(pSlider, nullptr);
    // As with the combo, SetValue moves the slider silently. Without the event sent after it the
    // dialog would keep the old width and the diagram would not change.
    pSlider->SetValue(nValue);
    wxCommandEvent event(wxEVT_SLIDER, nId);
    event.SetInt(nValue);
    event.SetEventObject(pSlider);
    pSlider->GetEventHandler()->ProcessEvent(event);
}

void Choose(wxWindow& dialog, int nId, const wxString& strItem)
{
    auto* pChoice = dynamic_cast<wxChoice*>(dialog.FindWindow(nId));
    ASSERT_NE(pChoice, nullptr);
    const int nItem = pChoice->FindString(strItem);
    // Index 0 is accepted here, unlike in the structure combo: any line of the list may be chosen,
    // headings included.
    ASSERT_NE(nItem, wxNOT_FOUND) << strItem;
    pChoice->SetSelection(nItem);
    wxCommandEvent event(wxEVT_CHOICE, nId);
    event.SetInt(nItem);
    event.SetEventObject(pChoice);
    pChoice->GetEventHandler()->ProcessEvent(event);
}

} // namespace

// Separates the settings by what Cancel does to them: the arrow width is put back and the diagram
// laid out again, while the iterations and the currency stay as changed. A second round ends with
// OK and shows the width being kept and stored.
TEST_F(CSetupDialogsTest, SettingsRelayTheDiagramLiveAndCancelRestoresTheDrawingOptions)
{
    TestWindowContext().Settings().m_nEVAutomaticMW = 0;
    ASSERT_TRUE(m_pFrame->OpenTreeFile(SetupFixture("heads-up-known-flop.bev")));
    const CEVTreeNode* pFlop = FindFlopParent(m_tree.m_pRoot);
    ASSERT_NE(pFlop, nullptr);
    // The distance from the flop node's player box to that of the node after its first action. It
    // contains more than the arrow itself, so only its change is compared: 80 more on the slider
    // must give 80 more here.
    auto flopArrow = [&] { return pFlop->m_pActions[0]->m_pChild->m_rcPlayer.left - pFlop->m_rcPlayer.left; };
    const int nFlopArrow = flopArrow();
    const int nFlopWidth = TestWindowContext().Settings().m_nEVArrowWidthFlop;
    CIniProfile& profile = TestWindowContext().Store();
    // Only flag 4 is set and all the others are written as 0, so a single set flag has to be
    // enough to enable the reset button.
    for (int n = 1; n <= CSettingsDialogEV::kMessageFlags; ++n)
        ASSERT_TRUE(profile.WriteInt("EV", "EVMessageboxChecked" + std::to_string(n), n == 4 ? 1 : 0));
    const int nIterations = TestWindowContext().Settings().m_nEVIterations;

    AnswerModalAsUser([&](wxDialog& dialog) {
        EXPECT_EQ(dialog.GetScreenPosition(), m_pFrame->GetToolBarAnchor(13));
        SaveWindowShot(&dialog, "ev-settings");
        // The flop slider lays the diagram out again at once.
        MoveSlider(dialog, IDC_EVS_ARROW_PREFLOP + 1, nFlopWidth + 80);
        EXPECT_EQ(flopArrow(), nFlopArrow + 80);
        // The reset button clears the flags and disables itself.
        wxWindow* pReset = dialog.FindWindow(IDC_EVS_RESET);
        ASSERT_TRUE(pReset->IsEnabled());
        ClickWindow(pReset);
        // The default of 9 tells a stored 0 from a missing entry: had the key been removed, 9
        // would come back and the check would fail.
        EXPECT_EQ(profile.GetInt("EV", "EVMessageboxChecked4", 9), 0);
        EXPECT_FALSE(pReset->IsEnabled());
        // Typed iterations take effect at once and are not taken back.
        TypeInto(Edit(dialog, IDC_EVS_ITERATIONS), "25");
        EXPECT_EQ(TestWindowContext().Settings().m_nEVIterations, 25);
        // Currency lines: the value is a currency, never a heading or an empty line; a heading changes
        // nothing and is not taken as the value, a sign line sets the tree's currency.
        auto* pCurrency = dynamic_cast<wxChoice*>(dialog.FindWindow(IDC_EVS_CURRENCY));
        ASSERT_NE(pCurrency, nullptr);
        ASSERT_GT(pCurrency->GetCount(), 0u);
        EXPECT_FALSE(pCurrency->GetString(0).empty());
        const wxString strFirst = pCurrency->GetStringSelection();
        EXPECT_FALSE(strFirst.empty());
        EXPECT_EQ(strFirst.Find('<'), wxNOT_FOUND);
        Choose(dialog, IDC_EVS_CURRENCY, "<America>");
        // These bytes are the euro sign in UTF-8, the currency the tree already had. Choosing the
        // heading must leave it alone and put the list back on the line shown before.
        EXPECT_EQ(m_tree.m_strCurrency, "\xE2\x82\xAC");
        EXPECT_EQ(pCurrency->GetStringSelection(), strFirst);
        Choose(dialog, IDC_EVS_CURRENCY, "$ US dollar");
        EXPECT_EQ(m_tree.m_strCurrency, "$");
        ClickWindow(dialog.FindWindow(IDCANCEL));
    });
    Command(ID_EV_SETTINGS);
    EXPECT_EQ(TestWindowContext().Settings().m_nEVArrowWidthFlop, nFlopWidth);
    EXPECT_EQ(flopArrow(), nFlopArrow);
    EXPECT_EQ(TestWindowContext().Settings().m_nEVIterations, 25);
    // The iterations are checked in the profile as well as in memory, since they are stored even
    // though the dialog was cancelled.
    EXPECT_EQ(profile.GetInt("EV", "EVIterations", 0), 25);
    EXPECT_EQ(m_tree.m_strCurrency, "$");

    // With every flag 0 the reset button starts disabled; a spin step down from 0 keeps 0; OK keeps the
    // new flop width.
    AnswerModalAsUser([&](wxDialog& dialog) {
        EXPECT_FALSE(dialog.FindWindow(IDC_EVS_RESET)->IsEnabled());
        TypeInto(Edit(dialog, IDC_EVS_ITERATIONS), "0");
        // The step event is sent straight to the spin control, so the result does not depend on
        // hitting its small arrow with the pointer.
        wxSpinEvent down(wxEVT_SPIN_DOWN, IDC_EVS_ITERATIONS_SPIN);
        dialog.FindWindow(IDC_EVS_ITERATIONS_SPIN)->GetEventHandler()->ProcessEvent(down);
        EXPECT_EQ(Edit(dialog, IDC_EVS_ITERATIONS)->GetValue(), "0");
        MoveSlider(dialog, IDC_EVS_ARROW_PREFLOP + 1, nFlopWidth + 40);
        ClickWindow(dialog.FindWindow(IDOK));
    });
    Command(ID_EV_SETTINGS);
    EXPECT_EQ(TestWindowContext().Settings().m_nEVArrowWidthFlop, nFlopWidth + 40);
    EXPECT_EQ(flopArrow(), nFlopArrow + 40);
    EXPECT_EQ(profile.GetInt("EV", "EVArrowWidthFlop", 0), nFlopWidth + 40);

    // Settings and tree are shared with the tests that run later in the same program, so the
    // values changed here are put back by hand; the fixture does not reset them.
    TestWindowContext().Settings().m_nEVArrowWidthFlop = nFlopWidth;
    TestWindowContext().Settings().m_nEVIterations = nIterations;
    TestWindowContext().Settings().m_nEVAutomaticMW = 1;
    m_tree.m_strCurrency = "\xE2\x82\xAC";
}
