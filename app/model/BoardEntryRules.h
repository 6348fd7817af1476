#pragma once

#include "common/CardText.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The main dialog's card-entry rules that need no window: which cards are known elsewhere, and how the
// flop, turn, river and dead-card fields refuse a card that is already known. Texts are UTF-8; cards are
// RangeCard (rank index 0 = A ... 12 = 2, suit index 0 = d, 1 = h, 2 = s, 3 = c).

constexpr int kBoardRows = 10;

// What the known-card collection reads of the main dialog: the four board texts with their boxes and the
// ten rows' range texts with their active boxes.
struct BoardEntryState
{
    std::string m_strFlop;
    std::string m_strTurn;
    std::string m_strRiver;
    std::string m_strDead;
    bool m_bFlop = false;
    bool m_bTurn = false;
    bool m_bRiver = false;
    bool m_bDead = false;
    std::array<std::string, kBoardRows> m_strRows;
    std::array<bool, kBoardRows> m_bRowActive{};
};

// Streets asked for by CollectKnownCards (combine with |).
enum KnownStreet
{
    KNOWN_NONE = 0,
    KNOWN_FLOP = 1,
    KNOWN_TURN = 2,
    KNOWN_RIVER = 4,
    KNOWN_DEAD = 8,
    KNOWN_ALL = 15,
};

// The known cards, in this order: the cards of the flop (up to three), turn, river and dead-card texts
// (blanks ignored, read two characters at a time, rank and suit in either case, places that do not read
// skipped), each street
// only when asked for and its box is ticked; then the two cards of every ticked row other than
// nExcludedRow whose text, trimmed, is exactly one two-card hand ("AhKd"; -1 excludes no row).
std::vector<RangeCard> CollectKnownCards(const BoardEntryState& state, int nStreets, int nExcludedRow);

// The single hand of a row text: true with both cards when the trimmed text is rank, suit, rank, suit.
bool ReadSingleHand(std::string_view strText, RangeCard& card1, RangeCard& card2);

// The cards as one text of two-character card texts ("AhKd7c").
std::string GetKnownCardsText(const std::vector<RangeCard>& aCards);

// Whether the two-character card text names a card of the known-cards text (read two characters at a
// time). Rank and suit letters are compared without regard to case; a text that is no card is never
// known.
bool IsKnownCardText(std::string_view strCard, std::string_view strKnown);

// The outcome of a field check: the text to show and where the caret goes.
struct BoardFieldCheck
{
    std::string m_strText;
    // The field must be given m_strText (it differs from what was typed).
    bool m_bChanged = false;
    // The caret goes after the last character and is scrolled into view.
    bool m_bCaretToEnd = false;
};

// The flop field (three cards) against the known-cards text strKnown of turn, river, dead cards and
// rows. A text longer than 6 characters is trimmed and loses its blanks, and is cut to 6; then the card
// that completes the text is refused by dropping its last character when it is known or repeats an
// earlier card of the field: 6 characters check the third card (to 5), 4 or 5 the second (to 3), 2 or 3
// the first (to 1). "AhAh" gives "AhA".
BoardFieldCheck CheckFlopText(std::string_view strText, std::string_view strKnown);

// The turn or river field (one card) against the known cards of the other streets and rows. A text longer
// than 2 characters is trimmed and cut to 2 (the river puts the caret at the end, the turn leaves it); a
// known card loses its last character, caret at the end.
BoardFieldCheck CheckOneCardText(std::string_view strText, std::string_view strKnown, bool bRiver);

// The dead-card field (any number of cards) against the known cards of flop, turn, river and rows. Blanks
// are removed; then each two-character card, from the start, that is known or repeats an earlier dead
// card is refused: when it ends the text only its last character goes (the character that completed
// it), otherwise the whole card goes, and the walk goes on in the shortened text. Caret at the end after
// a change.
BoardFieldCheck CheckDeadText(std::string_view strText, std::string_view strKnown);
