/*
 * Checks the model of a card selection dialog: preselecting, clicking and disabling cards, the
 * state of the OK and Next buttons, the result lists, their text and the dialog's place on the
 * screen. Tests set the number of cards first, then preselect or click, and read the choice back
 * through GetResult. The first click after a full preselection acts differently from later ones,
 * so the order of clicks matters.
 */
#include "controls/model/CardSelection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Rank index 0 = A ... 12 = 2; suit index 0 = d, 1 = h, 2 = s, 3 = c.
constexpr int A = 0, K = 1, Q = 2, T = 4, SEVEN = 7, TWO = 12;
constexpr int D = 0, H = 1, S = 2, C = 3;

// Relies on GetResult marking unused slots with a negative rank, which ends the loop. Cards come
// back sorted by suit and then rank, not in click order, so expected lists must be written in that
// order.
std::vector<std::pair<int, int>> Chosen(const CCardSelection& selection)
{
    int aRanks[CARD_SELECT_SLOTS];
    int aSuits[CARD_SELECT_SLOTS];
    selection.GetResult(aRanks, aSuits, CARD_SELECT_SLOTS);
    std::vector<std::pair<int, int>> aCards;
    for (int i = 0; i < CARD_SELECT_SLOTS && aRanks[i] >= 0; ++i)
        aCards.emplace_back(aRanks[i], aSuits[i]);
    return aCards;
}

// The number of cards is set before any card is added, and each card goes in as its own list of
// length 1.
CCardSelection Preselected(int nCards, std::vector<std::pair<int, int>> aCards)
{
    CCardSelection selection;
    selection.m_nCardsToSelect = nCards;
    for (const auto& [nRank, nSuit] : aCards)
        selection.Preselect(&nRank, &nSuit, 1);
    return selection;
}

TEST(CardSelectionTest, FirstClickOnAnotherCardReplacesAFullPreselection)
{
    CCardSelection selection = Preselected(2, {{A, H}, {K, D}});
    EXPECT_TRUE(selection.Click(SEVEN, C));
    EXPECT_EQ(Chosen(selection), (std::vector<std::pair<int, int>>{{SEVEN, C}}));
    // Later clicks add up to N cards and no more.
    selection.Click(TWO, S);
    // Refused, because the seven of clubs and the two of spades already fill both places.
    selection.Click(Q, D);
    EXPECT_EQ(Chosen(selection), (std::vector<std::pair<int, int>>{{TWO, S}, {SEVEN, C}}));
}

TEST(CardSelectionTest, FirstClickOnAPreselectedCardClearsJustThatCard)
{
    CCardSelection selection = Preselected(2, {{A, H}, {K, D}});
    selection.Click(A, H);
    EXPECT_EQ(Chosen(selection), (std::vector<std::pair<int, int>>{{K, D}}));
    // One card is left where two are needed, and neither none nor any number is allowed.
    EXPECT_FALSE(selection.IsOkEnabled());
}

TEST(CardSelectionTest, OneCardClickOnTheChosenCardKeepsItUnlessNoneIsAllowed)
{
    struct Case
    {
        bool bAllowNone;
        size_t nChosenAfter;
        bool bOk;
    };
    // When exactly one card is wanted, clicking it again clears it only if an empty choice is
    // allowed. OK stays enabled both ways, since each outcome is a valid answer.
    for (const Case& c : {Case{false, 1, true}, Case{true, 0, true}}) {
        SCOPED_TRACE(c.bAllowNone);
        CCardSelection selection = Preselected(1, {{T, S}});
        selection.m_bAllowNone = c.bAllowNone;
        selection.Click(T, S);
        EXPECT_EQ(Chosen(selection).size(), c.nChosenAfter);
        EXPECT_EQ(selection.IsOkEnabled(), c.bOk);
    }
}

TEST(CardSelectionTest, OneCardClickOnAnotherCardMovesTheChoice)
{
    CCardSelection selection = Preselected(1, {{T, S}});
    selection.Click(Q, H);
    // A single choice moves on every click, not just on the first after preselection; with two
    // cards wanted, a further click on a full choice is ignored.
    selection.Click(K, C);
    EXPECT_EQ(Chosen(selection), (std::vector<std::pair<int, int>>{{K, C}}));
}

TEST(CardSelectionTest, DeadCardsNeedOneAndTakeUpToFortyThree)
{
    CCardSelection selection;
    selection.m_nCardsToSelect = CARD_SELECT_ANY;
    EXPECT_FALSE(selection.IsOkEnabled());
    selection.Click(A, D);
    EXPECT_TRUE(selection.IsOkEnabled());
    // OK needs just one card in this mode, but Next stays disabled.
    EXPECT_FALSE(selection.IsNextEnabled());
    // Clicks each of the other 51 cards once, skipping the one already chosen. The clicks after
    // the 43rd card must change nothing.
    for (int nRank = 0; nRank < 13; ++nRank)
        for (int nSuit = 0; nSuit < 4; ++nSuit)
            if (!selection.IsSelected(nRank, nSuit))
                selection.Click(nRank, nSuit);
    EXPECT_EQ(selection.CountSelected(), 43);
}

TEST(CardSelectionTest, OkAndNextButtons)
{
    struct Case
    {
        const char* pszName;
        int nCards;
        bool bAllowNone;
        bool bAllowAny;
        int nChosen;
        bool bOk;
        bool bNext;
    };
    // Next needs the full number of cards. OK also accepts fewer if any number is allowed, or
    // exactly zero if none is allowed, so one card of three fails in the last case.
    const Case aCases[] = {
        {"flop with two cards", 3, false, false, 2, false, false},
        {"flop with three", 3, false, false, 3, true, true},
        {"allow any with one of three", 3, false, true, 1, true, false},
        {"allow none with no card", 3, true, false, 0, true, false},
        {"allow none with one of three", 3, true, false, 1, false, false},
        {"hand with none", 2, false, false, 0, false, false},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        CCardSelection selection;
        selection.m_nCardsToSelect = c.nCards;
        selection.m_bAllowNone = c.bAllowNone;
        selection.m_bAllowAny = c.bAllowAny;
        // Picks different ranks of one suit, so no click lands on a card that is already chosen.
        for (int i = 0; i < c.nChosen; ++i)
            selection.Click(i, C);
        EXPECT_EQ(selection.CountSelected(), c.nChosen);
        EXPECT_EQ(selection.IsOkEnabled(), c.bOk);
        EXPECT_EQ(selection.IsNextEnabled(), c.bNext);
    }
}

TEST(CardSelectionTest, DisabledCardsCannotBeClickedAndTheListEndsAtANegativeEntry)
{
    // The -1 in the third place ends the list although a length of 4 is passed, so the queen of
    // hearts after it stays available.
    const int aRanks[] = {A, K, -1, Q};
    const int aSuits[] = {H, H, 0, H};
    CCardSelection selection;
    selection.m_nCardsToSelect = 3;
    selection.Disable(aRanks, aSuits, 4);
    EXPECT_TRUE(selection.IsDisabled(A, H));
    EXPECT_TRUE(selection.IsDisabled(K, H));
    EXPECT_FALSE(selection.IsDisabled(Q, H));
    EXPECT_FALSE(selection.Click(A, H));
    // A rank outside 0 to 12 is refused in the same way as a disabled card.
    EXPECT_FALSE(selection.Click(13, 0));
    EXPECT_EQ(selection.CountSelected(), 0);
    EXPECT_TRUE(selection.Click(Q, H));
}

TEST(CardSelectionTest, ResultRunsBySuitThenFromAceDownAndEndsWithMinusOne)
{
    CCardSelection selection = Preselected(4, {{TWO, D}, {A, C}, {K, H}, {A, D}});
    // Six slots for four cards, so that the last two show the -1 filling in both arrays.
    int aRanks[6];
    int aSuits[6];
    selection.GetResult(aRanks, aSuits, 6);
    const int aWantRanks[] = {A, TWO, K, A, -1, -1};
    const int aWantSuits[] = {D, D, H, C, -1, -1};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(aRanks[i], aWantRanks[i]);
        EXPECT_EQ(aSuits[i], aWantSuits[i]);
    }
}

TEST(CardSelectionTest, SelectedCardsText)
{
    const int aRanks[] = {K, A, SEVEN, -1};
    const int aSuits[] = {D, H, C, -1};
    // Three cards: each card text and a blank.
    EXPECT_EQ(GetSelectedCardsText(aRanks, aSuits, 4, 3, "random"), "Kd Ah 7c ");
    // Two cards: the range model's text of the hand, higher card first, no blanks.
    EXPECT_EQ(GetSelectedCardsText(aRanks, aSuits, 2, 2, "random"), "AhKd");
    // A slot with a negative suit is skipped.
    const int aSuitsGap[] = {D, -1, C, -1};
    // The gap drops only the ace, and the seven behind it is still read. Disable differs: there a
    // negative rank ends the list.
    EXPECT_EQ(GetSelectedCardsText(aRanks, aSuitsGap, 4, 43, "random"), "Kd 7c ");
}

TEST(CardSelectionTest, PlacementKeepsTheDialogOnTheScreen)
{
    const CardSelectRect screen{0, 0, 1000, 800};
    struct Case
    {
        const char* pszName;
        int nX, nY;
        // Tells which edge nY fixes: the bottom if true, so 500 - 200 puts the top at 300,
        // otherwise the top.
        bool bAbove;
        CardSelectRect want;
    };
    // The dialog is 300 x 200 and needs 320 pixels of width.
    const Case aCases[] = {
        {"below, room enough", 100, 100, false, {100, 100, 320, 200}},
        {"above, room enough", 100, 500, true, {100, 300, 320, 200}},
        {"past the right edge", 900, 100, false, {700, 100, 320, 200}},
        {"below the bottom", 100, 700, false, {100, 600, 320, 200}},
        {"above the top", 100, 50, true, {100, 0, 320, 200}},
    };
    // Vertical overflow is moved back inside: a top of 700 would end at 900, so it becomes 800 -
    // 200 = 600, and 50 - 200 = -150 becomes 0.
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        const CardSelectRect rc = PlaceCardSelectDialog(c.nX, c.nY, 300, 200, 320, c.bAbove, screen);
        EXPECT_EQ(rc.m_nX, c.want.m_nX);
        EXPECT_EQ(rc.m_nY, c.want.m_nY);
        EXPECT_EQ(rc.m_nWidth, c.want.m_nWidth);
        EXPECT_EQ(rc.m_nHeight, c.want.m_nHeight);
    }
}

} // namespace
