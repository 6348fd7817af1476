#pragma once

#include <string>
#include <string_view>
#include <vector>

class CAppSettings;

// The table of all flops and the tests of the flop filter. Cards are numbered rank x 4 + suit with the
// range-model indices (rank 0 = A ... 12 = 2, suit 0 = d, 1 = h, 2 = s, 3 = c): card 0 is Ad, 51 is 2c.
// A lower rank index is a higher card. Window-free; user-interface thread (g_nKnownCardCount is shared).

constexpr int kFlopCount = 22100;        // every set of three cards
constexpr int kDistinctFlopCount = 1755; // one flop of each class equal under a renaming of suits
constexpr int kFlopFilterOptionCount = 38;

// Options of MatchFlopFilterOption.
enum FlopFilterOption
{
    FLOP_OPTION_UNPAIRED_RAINBOW = 0,
    FLOP_OPTION_UNPAIRED_TWO_TONE = 1,
    FLOP_OPTION_UNPAIRED_MONOTONE = 2,
    FLOP_OPTION_FIRST_GAP = 3, // 3 + 5 x g1 + g2: gap category g1 top-middle, g2 middle-bottom (4 = ">3")
    FLOP_OPTION_LAST_GAP = 27,
    FLOP_OPTION_PAIRED_RAINBOW = 28,
    FLOP_OPTION_PAIRED_TWO_TONE = 29,
    FLOP_OPTION_TOP_PAIRED = 30,
    FLOP_OPTION_BOTTOM_PAIRED = 31,
    FLOP_OPTION_PAIRED_FIRST_GAP = 32, // 32 to 35: gap 0 to 3 between the two ranks
    FLOP_OPTION_PAIRED_WIDE_GAP = 36,  // gap 4 or more
    FLOP_OPTION_TRIPS = 37,
};

// The gap option of unpaired flops for the gap categories g1 (top-middle) and g2 (middle-bottom), 0-4.
constexpr int GetGapOption(int g1, int g2)
{
    return FLOP_OPTION_FIRST_GAP + 5 * g1 + g2;
}

// A flop mask: kFlopCount ints, 1 for a flop that is in the set. With the distinct table only the first
// kDistinctFlopCount entries are used.
using FlopMask = std::vector<int>;
// A mask of kFlopCount zeros.
FlopMask MakeFlopMask();

// The flop tables and the settings the tests read. Plain record; about 570 KB, so it lives on the heap.
struct FlopTable
{
    int m_bKnownCard[52];        // 1 = the card is known elsewhere: full-table tests skip its flops
    int m_bDistinct;             // 1 = the tests run over the distinct table
    int m_bWheels;               // 1 = an ace may also count as the lowest card
    int m_bUnpairedRanks[13][3]; // per rank: allowed as top (0), middle (1), bottom (2) card, unpaired
    int m_bPairedRanks[13][2];   // per rank: allowed as the higher (0), lower (1) rank, paired
    int m_bTripsRanks[13];       // per rank: trips allowed
    // Full table: every c1 < c2 < c3 in lexicographic order (0 = Ad Ah As, 22,099 = 2h 2s 2c); so the
    // first card has the highest rank, cards of equal rank are in suit order.
    int m_nRank1[kFlopCount], m_nSuit1[kFlopCount], m_nRank2[kFlopCount], m_nSuit2[kFlopCount],
        m_nRank3[kFlopCount], m_nSuit3[kFlopCount];
    // Distinct table: unpaired rank triples each with the suit patterns 000, 001, 011, 010, 012; paired
    // rank pairs (higher r1, lower r2) as r1d r1h r2h, r1d r1h r2s, r1d r2h r2s, r1h r2h r2s; trips d h s.
    int m_nDistinctRank1[kDistinctFlopCount], m_nDistinctSuit1[kDistinctFlopCount],
        m_nDistinctRank2[kDistinctFlopCount], m_nDistinctSuit2[kDistinctFlopCount],
        m_nDistinctRank3[kDistinctFlopCount], m_nDistinctSuit3[kDistinctFlopCount];
};

// Fills both tables, clears the known cards, m_bDistinct and m_bWheels and allows every rank.
void BuildFlopTable(FlopTable& table);

// The number of flops of the table the tests run over (kDistinctFlopCount or kFlopCount).
int GetFlopTableSize(const FlopTable& table);

// Ranks (0-12) and suits (0-3) of the flop at nFlop of the table the tests run over (no range check).
struct FlopCards
{
    int nRank1, nSuit1, nRank2, nSuit2, nRank3, nSuit3;
};
FlopCards GetFlopCards(const FlopTable& table, int nFlop);

// Clears result (resized to kFlopCount) and sets to 1 every flop that passes the test of nOption; an
// option outside 0-37 marks nothing. The full table skips flops with a known card; the distinct table
// does not look at known cards. Returns 1.
int MatchFlopFilterOption(const FlopTable& table, int nOption, FlopMask& result);

// The number of card texts the last SetKnownCards counted (also those that did not read as a card).
extern int g_nKnownCardCount;

// Takes m_bDistinct and m_bWheels from the settings' FlopFilterDistinct and FlopFilterWheels, clears
// the known cards and marks the given ones: dead and player cards as consecutive two-character texts (a
// trailing single character is dropped), turn and river only when they are exactly two characters. Sets
// g_nKnownCardCount to the number of texts taken.
void SetKnownCards(FlopTable& table, const CAppSettings& settings, std::string_view strDeadCards,
                   std::string_view strPlayerCards, std::string_view strTurnCard,
                   std::string_view strRiverCard);

// C(52 - n, 3): the number of flops that avoid n known cards; 0 for n above 49, 22,100 for n below 0.
int GetAvailableFlopCount(int nKnownCards);

// Display formats of GetFlopText.
enum FlopTextFormat
{
    FLOP_TEXT_IMAGES = 0,         // card pictures
    FLOP_TEXT_PLAIN = 1,          // "AhKd7c"
    FLOP_TEXT_COLOURED_SHORT = 2, // coloured rank letters
    FLOP_TEXT_COLOURED_LONG = 3,  // coloured rank and suit letters
    FLOP_TEXT_COLOURED_SYMBOL = 4 // coloured rank letter and suit symbol
};

// The text of the flop at nFlop (of the distinct table when m_bDistinct is set) in a format of
// FlopTextFormat; "" for an index or format out of range.
std::string GetFlopText(const FlopTable& table, int nFlop, int nFormat);

// The cards of the marked flops of a mask, in table order: of the distinct table when bDistinct, else of
// the full table. Entries past the table are ignored.
std::vector<FlopCards> GetMarkedFlopCards(const FlopMask& mask, bool bDistinct);

// The number of entries of the mask that are not 0.
int CountMarkedFlops(const FlopMask& mask);
