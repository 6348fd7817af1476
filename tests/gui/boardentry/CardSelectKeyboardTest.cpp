// The card selection from the keyboard and through a screen reader: Tab reaches every card that can be
// chosen and the buttons, the arrow keys move over the grid, Space picks a card, Enter is OK; the cards read
// as their names.
#include "controls/CardSelectDialog.h"
#include "controls/OwnerDrawOneCardButton.h"
#include "platform/ui/Accessible.h"
#include "platform/ui/DialogIds.h"
#include "tests/gui/boardentry/CardIndices.h"
#include "tests/support/KeyboardReach.h"

#include <gtest/gtest.h>

namespace {

// Runs a dialog for two hole cards with the queen of hearts not to be chosen; the actions answer it.
int RunHoleCards(CCardSelectDialog& dialog, std::function<void(CCardSelectDialog&)> actions)
{
    dialog.m_nCardsToSelect = 2;
    dialog.m_nTarget = 0;
    dialog.m_nDisabledRanks[0] = Q;
    dialog.m_nDisabledSuits[0] = H;
    AnswerModalAsUser([actions = std::move(actions)](wxDialog& running) {
        actions(static_cast<CCardSelectDialog&>(running));
        if (running.IsModal())
            running.EndModal(IDCANCEL);
    });
    return dialog.DoModal();
}

TEST(CardSelectKeyboardTest, TabVisitsEveryCardThatCanBeChosenAndTheButtons)
{
    CCardSelectDialog dialog(nullptr, BuiltInControlDrawing());
    RunHoleCards(dialog, [](CCardSelectDialog& running) {
        const std::vector<wxWindow*> aControls = GetInteractiveControls(&running);
        // 51 cards (the queen of hearts is taken) and OK and Cancel (OK is disabled until two are chosen).
        EXPECT_EQ(aControls.size(), 51u + 1u);
        ExpectTabCycleVisitsEveryControlOnce(&running, true);
    });
}

TEST(CardSelectKeyboardTest, ArrowKeysMoveOverTheGridSpacePicksAndEnterIsOk)
{
    CCardSelectDialog dialog(nullptr, BuiltInControlDrawing());
    const int nResult = RunHoleCards(dialog, [](CCardSelectDialog& running) {
        running.GetCardButton(A, D)->SetFocus();
        ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == running.GetCardButton(A, D); }));
        struct Step
        {
            int nKey;
            int nRank, nSuit; // the card focused after the key
        };
        // Right along the diamonds, down to the hearts, right over the queen of hearts (taken) to the
        // jack, left back past it, up and left at the grid's edge stay.
        const Step aSteps[] = {{WXK_RIGHT, K, D}, {WXK_DOWN, K, H}, {WXK_RIGHT, J, H}, {WXK_LEFT, K, H},
                               {WXK_UP, K, D},    {WXK_UP, K, D},   {WXK_LEFT, A, D},  {WXK_LEFT, A, D}};
        for (const Step& step : aSteps) {
            SCOPED_TRACE(step.nKey);
            PressKey(step.nKey);
            EXPECT_EQ(wxWindow::FindFocus(), running.GetCardButton(step.nRank, step.nSuit));
        }
        PressKey(WXK_SPACE); // the ace of diamonds
        for (int i = 0; i < 3; ++i)
            PressKey(WXK_DOWN);
        for (int i = 0; i < 12; ++i)
            PressKey(WXK_RIGHT);
        EXPECT_EQ(wxWindow::FindFocus(), running.GetCardButton(TWO, C));
        PressKey(WXK_SPACE);
        EXPECT_TRUE(running.GetCardButton(A, D)->m_bSelected);
        EXPECT_TRUE(running.GetCardButton(TWO, C)->m_bSelected);
        PressKey(WXK_RETURN);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(dialog.GetSelectedCardsText(), "Ad2c");
}

TEST(CardSelectKeyboardTest, CardsReadAsTheirNamesAndStates)
{
    CCardSelectDialog dialog(nullptr, BuiltInControlDrawing());
    dialog.m_nSelRanks[0] = A;
    dialog.m_nSelSuits[0] = S;
    RunHoleCards(dialog, [](CCardSelectDialog& running) {
        HandlePendingEvents(); // the cards take their names as they are drawn
        EXPECT_EQ(GetAccessibleName(running.GetCardButton(A, S)), "Ace of spades");
        EXPECT_EQ(GetAccessibleName(running.GetCardButton(J, D)), "Jack of diamonds");
        EXPECT_EQ(GetAccessibleRole(running.GetCardButton(A, S)), "toggle button");
        int nInteractive = 0;
        const std::vector<std::string> aUnnamed = FindUnnamedInteractiveObjects(&running, &nInteractive);
        EXPECT_GE(nInteractive, 52 + 2);
        EXPECT_TRUE(aUnnamed.empty()) << aUnnamed.size() << " unnamed, first " << aUnnamed.front();
    });
}

} // namespace
