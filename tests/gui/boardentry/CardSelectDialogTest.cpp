/*
 * Drives the card selection dialog and the single card button it is built of, each on its own
 * fixture. The dialog tests fill in the public fields of a CCardSelectDialog, run it modally while
 * a lambda clicks cards and presses a closing button, then check the returned code and the fields
 * left behind. The button tests need no dialog: they set a button's rank, suit and state, paint it
 * on a canvas and compare the pictures. Cards are addressed by rank index first and suit index
 * second, so GetCardButton(SEVEN, C) is the seven of clubs.
 */
#include "controls/CardSelectDialog.h"
#include "controls/OwnerDrawOneCardButton.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/Screens.h"
#include "tests/gui/boardentry/CardIndices.h"
#include "tests/gui/controls/ControlTestSupport.h"
#include "tests/support/WindowTestSupport.h"

#include <wx/button.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// A left click on the middle of a window, as the mouse gives it.
void Click(wxWindow* pWindow)
{
    const wxPoint pt(pWindow->GetClientSize().x / 2, pWindow->GetClientSize().y / 2);
    // Both events go straight to the window's handlers and are finished when Click returns, so a
    // check may follow at once without running the event loop.
    for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
        wxMouseEvent event(type);
        event.SetPosition(pt);
        event.SetEventObject(pWindow);
        pWindow->ProcessWindowEvent(event);
    }
}

bool IsEnabled(wxDialog& dialog, int nId)
{
    // An id without a window gives false, just as a disabled control does.
    wxWindow* pWindow = dialog.FindWindow(nId);
    return pWindow && pWindow->IsEnabled();
}

class CCardSelectDialogTest : public ::testing::Test
{
  protected:
    // Runs the dialog modally; the actions answer it through its controls and end it with a button,
    // whose code is returned.
    int Run(CCardSelectDialog& dialog, std::function<void(CCardSelectDialog&)> actions)
    {
        // The answer has to be arranged first: DoModal blocks, and returns only once the actions
        // have ended the dialog.
        AnswerModalAs<CCardSelectDialog>(std::move(actions));
        return dialog.DoModal();
    }
};

TEST_F(CCardSelectDialogTest, FlopSelectionOffersTurnAsItsNextStep)
{
    CCardSelectDialog dialog(nullptr, BuiltInControlDrawing());
    dialog.m_nCardsToSelect = 3;
    dialog.m_nTarget = CARD_TARGET_FLOP;
    dialog.m_bShowNextButton = true;
    const int nResult = Run(dialog, [](CCardSelectDialog& running) {
        EXPECT_EQ(running.GetTitle(), "Card selection (Flop)");
        auto* pNext = dynamic_cast<wxButton*>(running.FindWindow(IDC_CARD_SELECT_NEXT));
        ASSERT_NE(pNext, nullptr);
        EXPECT_EQ(pNext->GetLabel(), "&Turn");
        EXPECT_TRUE(pNext->IsShown());
        EXPECT_FALSE(pNext->IsEnabled());
        // The clicks go 7c, Ah, Kd, the reverse of the suit order expected after the dialog
        // closes, so a result kept in click order would fail.
        Click(running.GetCardButton(SEVEN, C));
        Click(running.GetCardButton(A, H));
        // Two of the three cards asked for are not enough; the third enables OK and the next
        // button together.
        EXPECT_FALSE(IsEnabled(running, IDOK));
        Click(running.GetCardButton(K, D));
        EXPECT_TRUE(IsEnabled(running, IDOK));
        EXPECT_TRUE(IsEnabled(running, IDC_CARD_SELECT_NEXT));
        PressButton(&running, IDC_CARD_SELECT_NEXT);
    });
    // The next button has a result code of its own, yet it stores the chosen cards as OK does.
    EXPECT_EQ(nResult, CARD_SELECT_NEXT);
    // Diamonds, hearts, spades, clubs; then -1.
    EXPECT_EQ(dialog.m_nSelRanks[0], K);
    EXPECT_EQ(dialog.m_nSelSuits[0], D);
    EXPECT_EQ(dialog.m_nSelRanks[1], A);
    EXPECT_EQ(dialog.m_nSelSuits[1], H);
    EXPECT_EQ(dialog.m_nSelRanks[2], SEVEN);
    EXPECT_EQ(dialog.m_nSelSuits[2], C);
    EXPECT_EQ(dialog.m_nSelRanks[3], -1);
    // Each flop card is followed by a blank, the last one too; the hole cards in a later test are
    // written without blanks.
    EXPECT_EQ(dialog.GetSelectedCardsText(), "Kd Ah 7c ");
}

TEST_F(CCardSelectDialogTest, CaptionsAndNextButtonTexts)
{
    struct Case
    {
        int nTarget;
        const char* pszCaption;
        const char* pszNext;
    };
    // Two targets are plain numbers: 7 still has a name, BU, while 13 has none and leaves the
    // parentheses empty.
    const Case aCases[] = {
        {CARD_TARGET_TURN, "Card selection (Turn)", "&River"},
        {CARD_TARGET_RIVER, "Card selection (River)", "<by app>"},
        {CARD_TARGET_DEAD, "Card selection (Dead Cards)", "<by app>"},
        {CARD_TARGET_HERO, "Card selection (Hero)", "<by app>"},
        {7, "Card selection (BU)", "<by app>"},
        {13, "Card selection ()", "<by app>"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszCaption);
        CCardSelectDialog dialog(nullptr, BuiltInControlDrawing());
        dialog.m_nTarget = c.nTarget;
        Run(dialog, [&](CCardSelectDialog& running) {
            EXPECT_EQ(running.GetTitle(), c.pszCaption);
            EXPECT_EQ(running.FindWindow(IDC_CARD_SELECT_NEXT)->GetLabel(), c.pszNext);
            // m_bShowNextButton is not set here, so the button stays hidden even for the turn,
            // although its label is already in place.
            EXPECT_FALSE(running.FindWindow(IDC_CARD_SELECT_NEXT)->IsShown());
            PressButton(&running, IDCANCEL);
        });
    }
}

TEST_F(CCardSelectDialogTest, HoleCardsTextAndDisabledCards)
{
    CCardSelectDialog dialog(nullptr, BuiltInControlDrawing());
    dialog.m_nCardsToSelect = 2;
    dialog.m_nTarget = 3;
    // Two preset cards, Qs and Qh, already fill the count of two, so OK is enabled before any
    // click.
    dialog.m_nSelRanks[0] = Q;
    dialog.m_nSelSuits[0] = S;
    dialog.m_nSelRanks[1] = Q;
    dialog.m_nSelSuits[1] = H;
    dialog.m_nDisabledRanks[0] = A;
    dialog.m_nDisabledSuits[0] = S;
    const int nResult = Run(dialog, [](CCardSelectDialog& running) {
        EXPECT_TRUE(running.GetCardButton(Q, S)->m_bSelected);
        EXPECT_TRUE(IsEnabled(running, IDOK));
        EXPECT_FALSE(running.GetCardButton(A, S)->IsEnabled());
        // The first click on another card replaces the preselection.
        Click(running.GetCardButton(K, C));
        EXPECT_FALSE(running.GetCardButton(Q, S)->m_bSelected);
        // wxWidgets does not hold back events handed directly to a disabled window, so the
        // program's own code has to ignore this click.
        Click(running.GetCardButton(A, S)); // disabled: nothing happens
        Click(running.GetCardButton(A, D));
        PressButton(&running, IDOK);
    });
    EXPECT_EQ(nResult, IDOK);
    // Kc was clicked before Ad, but diamonds come before clubs in the text; both queens are gone,
    // not just the one checked above.
    EXPECT_EQ(dialog.GetSelectedCardsText(), "AdKc");
}

TEST_F(CCardSelectDialogTest, CancelKeepsThePreselection)
{
    CCardSelectDialog dialog(nullptr, BuiltInControlDrawing());
    dialog.m_nCardsToSelect = 1;
    dialog.m_nTarget = CARD_TARGET_RIVER;
    dialog.m_nSelRanks[0] = K;
    dialog.m_nSelSuits[0] = S;
    const int nResult = Run(dialog, [](CCardSelectDialog& running) {
        // This picks Ah in place of the preset Ks; after Cancel the fields must still hold Ks.
        Click(running.GetCardButton(A, H));
        PressButton(&running, IDCANCEL);
    });
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_EQ(dialog.m_nSelRanks[0], K);
    EXPECT_EQ(dialog.m_nSelSuits[0], S);
}

TEST_F(CCardSelectDialogTest, PlacementPointNearTheScreenCornerStaysOnScreen)
{
    const wxRect rcScreen = GetVirtualScreenRect();
    CCardSelectDialog dialog(nullptr, BuiltInControlDrawing());
    dialog.m_nTarget = CARD_TARGET_DEAD;
    dialog.m_nCardsToSelect = CARD_SELECT_ANY;
    // Only 10 pixels remain to the right and below the point, so the dialog has to move left and
    // up to fit.
    dialog.m_nPlaceX = rcScreen.GetRight() - 10;
    dialog.m_nPlaceY = rcScreen.GetBottom() - 10;
    Run(dialog, [&](CCardSelectDialog& running) {
        const wxRect rc = running.GetRect();
        EXPECT_LE(rc.GetRight(), rcScreen.GetRight());
        EXPECT_LE(rc.GetBottom(), rcScreen.GetBottom());
        // Every card lies inside the client area.
        const wxRect rcLast = running.GetCardButton(12, 3)->GetRect();
        EXPECT_LE(rcLast.GetRight(), running.GetClientSize().x);
        EXPECT_LE(rcLast.GetBottom(), running.FindWindow(IDOK)->GetRect().GetTop());
        PressButton(&running, IDCANCEL);
    });
    // Above a point: the bottom edge goes to it.
    CCardSelectDialog above(nullptr, BuiltInControlDrawing());
    above.m_nTarget = CARD_TARGET_RIVER;
    above.m_nCardsToSelect = 1;
    // The 500 pixels above the point must hold the whole dialog, or it could not both end there
    // and stay on the screen.
    above.m_nPlaceX = rcScreen.x + 100;
    above.m_nPlaceY = rcScreen.y + 500;
    above.m_bPlaceAbove = true;
    Run(above, [&](CCardSelectDialog& running) {
        const wxRect rc = running.GetRect();
        EXPECT_EQ(rc.x, rcScreen.x + 100);
        // y + height is the row just below the dialog, one more than GetBottom() gives.
        EXPECT_EQ(rc.y + rc.height, rcScreen.y + 500);
        PressButton(&running, IDCANCEL);
    });
}

class COneCardButtonTest : public CControlHost
{
  protected:
    COwnerDrawOneCardButton* MakeButton()
    {
        // The panel is the parent and deletes the button, so the tests never do.
        auto* pButton = new COwnerDrawOneCardButton(m_pPanel, BuiltInControlDrawing(), wxID_ANY,
                                                    wxPoint(10, 10), wxSize(20, 27));
        // A fixed DPI keeps the pictures independent of the display the test runs on.
        pButton->m_nDpi = 96;
        return pButton;
    }

    static wxImage Draw(COwnerDrawOneCardButton& button)
    {
        // A new canvas for each picture, so nothing of an earlier face shows through; it starts
        // white, which the pixel counts rely on.
        CCanvas canvas(20, 27);
        button.Draw(canvas.Dc(), wxRect(0, 0, 20, 27));
        return canvas.Image();
    }
};

TEST_F(COneCardButtonTest, SelectedAndDisabledFacesDiffer)
{
    COwnerDrawOneCardButton* pButton = MakeButton();
    auto draw = [&] { return Draw(*pButton); };
    // A new button shows the ace of diamonds.
    const wxImage normal = draw();
    // The face has 20 x 27 = 540 pixels, so more than half must differ from white.
    EXPECT_GT(CountPixels(normal, wxRect(0, 0, 20, 27), [](COLORREF cr) { return cr != 0xFFFFFF; }), 300);
    pButton->m_bSelected = true;
    const wxImage selected = draw();
    EXPECT_FALSE(SameImage(normal, selected));
    // Selection is taken back first, so that the next picture shows the disabled state alone.
    pButton->m_bSelected = false;
    pButton->Disable();
    const wxImage disabled = draw();
    EXPECT_FALSE(SameImage(normal, disabled));
    EXPECT_FALSE(SameImage(selected, disabled));
    // Rank -1 draws nothing.
    pButton->m_nRank = -1;
    EXPECT_EQ(CountPixels(draw(), wxRect(0, 0, 20, 27), [](COLORREF cr) { return cr != 0xFFFFFF; }), 0);
}

// The faces are made once and kept: each of the deck's faces in each state is its own picture, and painted
// again it is the same.
TEST_F(COneCardButtonTest, EveryFaceKeptApartAndRepaintedTheSame)
{
    COwnerDrawOneCardButton* pButton = MakeButton();
    auto draw = [&] { return Draw(*pButton); };
    std::vector<std::pair<std::string, wxImage>> aFaces;
    // State 0 is plain, 1 selected and 2 disabled; selected and disabled are not combined.
    for (int nState = 0; nState < 3; ++nState) {
        pButton->m_bSelected = nState == 1;
        pButton->Enable(nState != 2);
        for (int nSuit = 0; nSuit < 4; ++nSuit)
            for (int nRank = 0; nRank < 13; ++nRank) {
                pButton->m_nRank = nRank;
                pButton->m_nSuit = nSuit;
                const std::string strName =
                    std::to_string(nRank) + "/" + std::to_string(nSuit) + " state " + std::to_string(nState);
                SCOPED_TRACE(strName);
                const wxImage first = draw();
                // The second painting follows with nothing changed, so a kept face must come out
                // exactly as when it was first made.
                EXPECT_TRUE(SameImage(first, draw()));
                aFaces.emplace_back(strName, first);
            }
    }
    // 3 states x 4 suits x 13 ranks give 156 faces, and each pair is compared once, 12090 in all.
    // A face kept under too coarse a key, say without the suit, would show up here as two equal
    // pictures.
    for (size_t i = 0; i < aFaces.size(); ++i)
        for (size_t j = i + 1; j < aFaces.size(); ++j)
            EXPECT_FALSE(SameImage(aFaces[i].second, aFaces[j].second))
                << aFaces[i].first << " looks like " << aFaces[j].first;
}

} // namespace
