#pragma once

#include <array>
#include <string>

// The rules of the card-selection dialog (CCardSelectDialog): which of the 52 cards are chosen, what a
// click on a card does, when OK and the next button are enabled, the order of the result, its text and
// where the dialog goes on the screen. Window-free.
// Rank index 0 = A ... 12 = 2, suit index 0 = d, 1 = h, 2 = s, 3 = c.

// m_nCardsToSelect value meaning "any number from 1 to 43" (dead cards).
constexpr int CARD_SELECT_ANY = 43;
// Result of the next button (the dialog's control 1001).
constexpr int CARD_SELECT_NEXT = 1001;
// Slots of the result arrays (one per card of the deck).
constexpr int CARD_SELECT_SLOTS = 52;

// What is chosen (m_nTarget): 0-9 a seat, or one of these.
enum CardSelectTarget
{
    CARD_TARGET_FLOP = 10,
    CARD_TARGET_TURN = 11,
    CARD_TARGET_RIVER = 12,
    CARD_TARGET_DEAD = 15,
    CARD_TARGET_HERO = 16,
    CARD_TARGET_PLAYER = 17,
};

// The chosen and the unavailable cards of one run of the dialog.
class CCardSelection
{
  public:
    // How many cards are wanted, N (1 or more; CARD_SELECT_ANY = 1 to 43).
    int m_nCardsToSelect = 2;
    // OK is also allowed with no card; with N = 1 a click on the chosen card clears it.
    bool m_bAllowNone = false;
    // OK is always enabled.
    bool m_bAllowAny = false;
    // Set by the first click.
    bool m_bUserClicked = false;

    // Chooses the listed cards (nCount pairs); pairs outside the deck are skipped.
    void Preselect(const int* pRanks, const int* pSuits, int nCount);
    // Makes the listed cards unavailable, in list order, up to the first pair with a negative rank or suit
    // (or nCount pairs). Pairs above the deck are skipped.
    void Disable(const int* pRanks, const int* pSuits, int nCount);

    // A click on the card. Ignored (false) for a card outside the deck or an unavailable one.
    // With N = 1 the click first clears every choice (remembering the chosen card); when all N cards are
    // chosen and nothing was clicked yet, a click on another card starts a new choice; a click on a chosen
    // card clears it, on another card chooses it while fewer than N are chosen; with m_bAllowNone the
    // remembered card of N = 1 is cleared again (so a click toggles it off).
    bool Click(int nRank, int nSuit);

    bool IsSelected(int nRank, int nSuit) const;
    bool IsDisabled(int nRank, int nSuit) const;
    int CountSelected() const;

    // OK: always with m_bAllowAny; with m_bAllowNone for 0 or N chosen cards; otherwise for N chosen, or
    // 1 or more when N is CARD_SELECT_ANY.
    bool IsOkEnabled() const;
    // The next button: exactly N chosen.
    bool IsNextEnabled() const;

    // The chosen cards in the order diamonds, hearts, spades, clubs and within a suit ace to two, written
    // into the nSlots pairs; the remaining slots get -1.
    void GetResult(int* pRanks, int* pSuits, int nSlots) const;

  private:
    static int Index(int nRank, int nSuit) { return nSuit + 4 * nRank; }
    static bool IsCard(int nRank, int nSuit) { return nRank >= 0 && nRank <= 12 && nSuit >= 0 && nSuit <= 3; }

    std::array<bool, CARD_SELECT_SLOTS> m_bSelected{};
    std::array<bool, CARD_SELECT_SLOTS> m_bDisabled{};
};

// The result as text: every pair whose rank and suit are both not negative, as its card text followed by
// one blank ("Ah Kd 7c "). When nCardsToSelect is 2 the blanks go and the text becomes the range model's
// compact text of that hand (a CHandRangeBase with the all-hands keyword strKeyword).
std::string GetSelectedCardsText(const int* pRanks, const int* pSuits, int nSlots, int nCardsToSelect,
                                 const std::string& strKeyword);

// A rectangle in screen pixels: left, top, width, height.
struct CardSelectRect
{
    int m_nX = 0;
    int m_nY = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
};

// Where the dialog goes when the caller gave a point (nX, nY): width = the larger of nWidth (the current
// width) and nMinWidth (what the card grid needs), height nHeight. The left edge moves left when the
// dialog would reach past the right edge of the screen rectangle. With bAbove the bottom edge goes to nY
// (moved down so that the top stays on the screen), otherwise the top edge (moved up so that the bottom
// stays on the screen).
CardSelectRect PlaceCardSelectDialog(int nX, int nY, int nWidth, int nHeight, int nMinWidth, bool bAbove,
                                     const CardSelectRect& screen);
