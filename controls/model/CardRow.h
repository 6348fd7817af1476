#pragma once

#include <array>
#include <string_view>

// The slots of a row of card pictures and where each card goes. Window-free.
// Rank index 0 = A ... 12 = 2, suit index 0 = d, 1 = h, 2 = s, 3 = c.

constexpr int CARD_ROW_SLOTS = 52;
constexpr int CARD_ROW_EMPTY = -1;

struct CardRowSlot
{
    int m_nRank = CARD_ROW_EMPTY;
    int m_nSuit = CARD_ROW_EMPTY;

    // Both indexes read: the slot shows a card.
    bool HasCard() const { return m_nRank >= 0 && m_nSuit >= 0; }
};

using CardRowSlots = std::array<CardRowSlot, CARD_ROW_SLOTS>;

// Fills the slots from a card text: blanks (spaces) are removed, then slot i reads characters 2i and
// 2i + 1 (code points of the UTF-8 text) as rank (upper-case letter) and suit (either case). A character
// that does not read leaves that index at CARD_ROW_EMPTY, so the slot stays empty while later cards keep
// their positions ("AhXd7c": slots 0 and 2). A trailing single character and cards past the 52nd are
// ignored.
CardRowSlots ParseCardRowText(std::string_view strText);

// Size and pitch of the pictures at a screen resolution: at 96 dots per inch 20 x 27 pixels every 22
// pixels; otherwise width = dpi x 20 / 96 and height = dpi x 27 / 96 (integer division) every width + 2.
// A resolution of 0 or less counts as 96. Card i lies at x = 1 + i x pitch, y = 1.
struct CardRowGeometry
{
    int m_nWidth = 20;
    int m_nHeight = 27;
    int m_nPitch = 22;

    int GetSlotX(int nSlot) const { return 1 + nSlot * m_nPitch; }
};

CardRowGeometry GetCardRowGeometry(int nDpi);

// Where the card of suit s and rank r lies in the card strip (bitmap 3156): x = 1 + 21 s (+ 168 for the
// greyed set), y = 337 - 28 r.
int GetCardStripX(int nSuit, bool bGreyed);
int GetCardStripY(int nRank);
