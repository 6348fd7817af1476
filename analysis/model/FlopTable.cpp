/*
 * Enumerates flops into two tables and marks in a mask those that pass one filter option.
 * BuildFlopTable comes first, because it also resets the switches and known cards; SetKnownCards
 * then applies the settings, and MatchFlopFilterOption walks the table that m_bDistinct selects. A
 * mask entry is a position in that table, so masks, flop texts and card lists agree only while the
 * same table is selected. The tests rely on the cards of a flop being stored from the highest rank
 * to the lowest.
 */
#include "analysis/model/FlopTable.h"

#include "common/AppSettings.h"
#include "common/CardText.h"

#include <algorithm>
#include <memory>

int g_nKnownCardCount = 0;

namespace {

// Gap categories 0-3, and 4 for four or more ranks between.
int GapCategory(int nGap)
{
    return std::min(nGap, 4);
}

bool ExactlyTwoEqual(int a, int b, int c)
{
    // The sum can be 0, 1 or 3, because two equalities force the third; 1 therefore means exactly
    // one matching pair.
    const int nEqual = (a == b) + (b == c) + (a == c);
    return nEqual == 1;
}

bool AllDifferent(int a, int b, int c)
{
    return a != b && b != c && a != c;
}

bool PassesUnpaired(const FlopTable& table, int nOption, const FlopCards& f)
{
    const int r1 = f.nRank1, r2 = f.nRank2, r3 = f.nRank3;
    if (r1 == r2 || r2 == r3 || r1 == r3)
        return false;
    // Rank indices ascend within a flop, so r1, r2 and r3 are its top, middle and bottom card.
    if (!table.m_bUnpairedRanks[r1][0] || !table.m_bUnpairedRanks[r2][1] || !table.m_bUnpairedRanks[r3][2])
        return false;
    switch (nOption) {
    case FLOP_OPTION_UNPAIRED_RAINBOW:
        return AllDifferent(f.nSuit1, f.nSuit2, f.nSuit3);
    case FLOP_OPTION_UNPAIRED_TWO_TONE:
        return ExactlyTwoEqual(f.nSuit1, f.nSuit2, f.nSuit3);
    case FLOP_OPTION_UNPAIRED_MONOTONE:
        return f.nSuit1 == f.nSuit2 && f.nSuit2 == f.nSuit3;
    default:
        break;
    }
    // Undoes GetGapOption. Option 14 gives 11, so g1 = 2 and g2 = 1: A-J-9 (ranks 0, 3, 5) passes,
    // with two ranks between ace and jack and one between jack and nine.
    const int nGap = nOption - FLOP_OPTION_FIRST_GAP;
    const int g1 = nGap / 5, g2 = nGap % 5;
    if (GapCategory(r2 - r1 - 1) == g1 && GapCategory(r3 - r2 - 1) == g2)
        return true;
    // The ace read as the lowest card: r2 on top, r3 in the middle, the ace (index 13) at the bottom.
    return table.m_bWheels && r1 == 0 && GapCategory(r3 - r2 - 1) == g1 && GapCategory(12 - r3) == g2;
}

bool PassesPaired(const FlopTable& table, int nOption, const FlopCards& f)
{
    const int r1 = f.nRank1, r2 = f.nRank2, r3 = f.nRank3;
    if (!ExactlyTwoEqual(r1, r2, r3))
        return false;
    // Because the ranks are in order, r1 is the higher and r3 the lower rank whichever of them is
    // paired.
    if (!table.m_bPairedRanks[r1][0] || !table.m_bPairedRanks[r3][1])
        return false;
    const bool bTopPaired = r1 == r2;
    // An ace over a wheel card x (5 to 2) reads, with the ace low, as x over a low ace.
    const bool bWheel = table.m_bWheels && r1 == 0 && r3 >= 9;
    // Ranks strictly between the two, with the ace high: K-K-T has ranks 1 and 4, so the gap is 2.
    const int nGap = r3 - r1 - 1;
    switch (nOption) {
    case FLOP_OPTION_PAIRED_RAINBOW:
        return AllDifferent(f.nSuit1, f.nSuit2, f.nSuit3);
    case FLOP_OPTION_PAIRED_TWO_TONE:
        return ExactlyTwoEqual(f.nSuit1, f.nSuit2, f.nSuit3);
    case FLOP_OPTION_TOP_PAIRED:
        // With the ace low the roles swap: A-A-5 counts as bottom paired and A-5-5 as top paired,
        // and the ace-high reading no longer applies to these two options.
        return bWheel ? !bTopPaired : bTopPaired;
    case FLOP_OPTION_BOTTOM_PAIRED:
        return bWheel ? bTopPaired : !bTopPaired;
    case FLOP_OPTION_PAIRED_WIDE_GAP:
        // A-A-9 (ranks 0 and 5) already has gap 4 here, so the ace-low test below makes a
        // difference just for x from K to T.
        if (nGap >= 4)
            return true;
        // A-A-x with x from K to 6: x down to a low ace is four or more ranks; the full table only.
        return table.m_bWheels && !table.m_bDistinct && r1 == 0 && bTopPaired && r3 >= 1 && r3 <= 8;
    default:
        break;
    }
    const int nWanted = nOption - FLOP_OPTION_PAIRED_FIRST_GAP;
    // Unlike the top and bottom options, the gaps accept both readings: with wheels on, A-A-5
    // passes gap 3 through 12 - 9 as well as the wide gap through its ace-high gap of 8.
    return nGap == nWanted || (bWheel && 12 - r3 == nWanted);
}

bool PassesOption(const FlopTable& table, int nOption, const FlopCards& f)
{
    // The comparisons depend on the numeric order of the options: unpaired, then paired, then
    // trips. MatchFlopFilterOption has already rejected numbers outside the range.
    if (nOption <= FLOP_OPTION_LAST_GAP)
        return PassesUnpaired(table, nOption, f);
    if (nOption < FLOP_OPTION_TRIPS)
        return PassesPaired(table, nOption, f);
    return f.nRank1 == f.nRank2 && f.nRank2 == f.nRank3 && table.m_bTripsRanks[f.nRank1];
}

// The order of the calls fixes the position of each distinct flop, and masks refer to flops by
// that position; reordering them would change what a mask means.
void AppendDistinct(FlopTable& table, int& nIndex, int r1, int s1, int r2, int s2, int r3, int s3)
{
    table.m_nDistinctRank1[nIndex] = r1;
    table.m_nDistinctSuit1[nIndex] = s1;
    table.m_nDistinctRank2[nIndex] = r2;
    table.m_nDistinctSuit2[nIndex] = s2;
    table.m_nDistinctRank3[nIndex] = r3;
    table.m_nDistinctSuit3[nIndex] = s3;
    ++nIndex;
}

void MarkCard(FlopTable& table, std::string_view strCard)
{
    int nRank = -1, nSuit = -1;
    ParseCardText(strCard, nRank, nSuit);
    if (nRank >= 0 && nSuit >= 0)
        table.m_bKnownCard[nRank * 4 + nSuit] = 1;
    // Counts texts, not different cards: a repeated card or one that does not read still adds one,
    // though it marks no further card.
    ++g_nKnownCardCount;
}

void MarkCardRun(FlopTable& table, std::string_view strCards)
{
    for (; strCards.size() >= 2; strCards.remove_prefix(2))
        MarkCard(table, strCards.substr(0, 2));
}

// A card picture as the page's image tag, followed by a blank.
std::string CardPictureTag(int nRank, int nSuit)
{
    return "<img src=\"res://brantel/bitmap_card_" + CardToHtml(nRank, nSuit, false, false, false) +
           ".png\">&nbsp;";
}

std::string CardText(int nRank, int nSuit, int nFormat)
{
    switch (nFormat) {
    case FLOP_TEXT_IMAGES:
        return CardPictureTag(nRank, nSuit);
    case FLOP_TEXT_PLAIN:
        return CardToHtml(nRank, nSuit, false, false, false);
    case FLOP_TEXT_COLOURED_SHORT:
        return CardToHtml(nRank, nSuit, true, false, true);
    case FLOP_TEXT_COLOURED_LONG:
        return CardToHtml(nRank, nSuit, true, false, false);
    default:
        return CardToHtml(nRank, nSuit, true, true, false);
    }
}

} // namespace

FlopMask MakeFlopMask()
{
    return FlopMask(kFlopCount, 0);
}

void BuildFlopTable(FlopTable& table)
{
    int nIndex = 0;
    // The loop ends leave room for the later cards, so each set of three appears once: 52 x 51 x
    // 50 / 6 = 22,100 entries, which exactly fills the arrays.
    for (int c1 = 0; c1 < 50; ++c1)
        for (int c2 = c1 + 1; c2 < 51; ++c2)
            for (int c3 = c2 + 1; c3 < 52; ++c3) {
                table.m_nRank1[nIndex] = c1 / 4;
                table.m_nSuit1[nIndex] = c1 % 4;
                table.m_nRank2[nIndex] = c2 / 4;
                table.m_nSuit2[nIndex] = c2 % 4;
                table.m_nRank3[nIndex] = c3 / 4;
                table.m_nSuit3[nIndex] = c3 % 4;
                ++nIndex;
            }

    // Five suit patterns cover an unpaired flop: one suit, three ways for two cards to share a
    // suit, and rainbow. The 286 rank triples give 1,430 entries, the 78 rank pairs below 4 each
    // or 312, and trips 13, together 1,755.
    static constexpr int s_aUnpairedSuits[5][3] = {{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {0, 1, 2}};
    nIndex = 0;
    for (int r1 = 0; r1 < 13; ++r1)
        for (int r2 = r1 + 1; r2 < 13; ++r2)
            for (int r3 = r2 + 1; r3 < 13; ++r3)
                for (const auto& s : s_aUnpairedSuits)
                    AppendDistinct(table, nIndex, r1, s[0], r2, s[1], r3, s[2]);
    for (int r1 = 0; r1 < 13; ++r1)
        for (int r2 = r1 + 1; r2 < 13; ++r2) {
            AppendDistinct(table, nIndex, r1, 0, r1, 1, r2, 1);
            AppendDistinct(table, nIndex, r1, 0, r1, 1, r2, 2);
            AppendDistinct(table, nIndex, r1, 0, r2, 1, r2, 2);
            AppendDistinct(table, nIndex, r1, 1, r2, 1, r2, 2);
        }
    for (int r = 0; r < 13; ++r)
        AppendDistinct(table, nIndex, r, 0, r, 1, r, 2);

    std::fill(std::begin(table.m_bKnownCard), std::end(table.m_bKnownCard), 0);
    table.m_bDistinct = 0;
    table.m_bWheels = 0;
    for (int r = 0; r < 13; ++r) {
        std::fill(std::begin(table.m_bUnpairedRanks[r]), std::end(table.m_bUnpairedRanks[r]), 1);
        std::fill(std::begin(table.m_bPairedRanks[r]), std::end(table.m_bPairedRanks[r]), 1);
        table.m_bTripsRanks[r] = 1;
    }
}

int GetFlopTableSize(const FlopTable& table)
{
    return table.m_bDistinct ? kDistinctFlopCount : kFlopCount;
}

FlopCards GetFlopCards(const FlopTable& table, int n)
{
    if (table.m_bDistinct)
        return {table.m_nDistinctRank1[n], table.m_nDistinctSuit1[n], table.m_nDistinctRank2[n],
                table.m_nDistinctSuit2[n], table.m_nDistinctRank3[n], table.m_nDistinctSuit3[n]};
    return {table.m_nRank1[n], table.m_nSuit1[n], table.m_nRank2[n],
            table.m_nSuit2[n], table.m_nRank3[n], table.m_nSuit3[n]};
}

int MatchFlopFilterOption(const FlopTable& table, int nOption, FlopMask& result)
{
    result.assign(kFlopCount, 0);
    if (nOption < 0 || nOption >= kFlopFilterOptionCount)
        return 1;
    const int nSize = GetFlopTableSize(table);
    for (int n = 0; n < nSize; ++n) {
        const FlopCards f = GetFlopCards(table, n);
        // A distinct flop stands for a whole class of suits, so a single known card cannot rule it
        // out; the check is therefore left to the full table.
        if (!table.m_bDistinct &&
            (table.m_bKnownCard[f.nRank1 * 4 + f.nSuit1] || table.m_bKnownCard[f.nRank2 * 4 + f.nSuit2] ||
             table.m_bKnownCard[f.nRank3 * 4 + f.nSuit3]))
            continue;
        if (PassesOption(table, nOption, f))
            result[static_cast<size_t>(n)] = 1;
    }
    return 1;
}

void SetKnownCards(FlopTable& table, const CAppSettings& settings, std::string_view strDeadCards,
                   std::string_view strPlayerCards, std::string_view strTurnCard,
                   std::string_view strRiverCard)
{
    // Has to run after BuildFlopTable, which would clear both switches and the marks again.
    table.m_bDistinct = settings.m_nFlopFilterDistinct ? 1 : 0;
    table.m_bWheels = settings.m_nFlopFilterWheels ? 1 : 0;
    std::fill(std::begin(table.m_bKnownCard), std::end(table.m_bKnownCard), 0);
    g_nKnownCardCount = 0;
    MarkCardRun(table, strDeadCards);
    MarkCardRun(table, strPlayerCards);
    for (std::string_view strCard : {strTurnCard, strRiverCard})
        if (strCard.size() == 2)
            MarkCard(table, strCard);
}

int GetAvailableFlopCount(int nKnownCards)
{
    // A negative count is treated as 0. Two known cards leave 50, so 50 x 49 x 48 / 6 = 19,600
    // flops; multiplying first keeps the division exact.
    const int nLeft = 52 - std::max(nKnownCards, 0);
    return nLeft < 3 ? 0 : nLeft * (nLeft - 1) * (nLeft - 2) / 6;
}

std::string GetFlopText(const FlopTable& table, int nFlop, int nFormat)
{
    if (nFlop < 0 || nFlop >= GetFlopTableSize(table) || nFormat < FLOP_TEXT_IMAGES ||
        nFormat > FLOP_TEXT_COLOURED_SYMBOL)
        return {};
    const FlopCards f = GetFlopCards(table, nFlop);
    return CardText(f.nRank1, f.nSuit1, nFormat) + CardText(f.nRank2, f.nSuit2, nFormat) +
           CardText(f.nRank3, f.nSuit3, nFormat);
}

int CountMarkedFlops(const FlopMask& mask)
{
    return static_cast<int>(std::count_if(mask.begin(), mask.end(), [](int n) { return n != 0; }));
}

std::vector<FlopCards> GetMarkedFlopCards(const FlopMask& mask, bool bDistinct)
{
    auto pTable = std::make_unique<FlopTable>();
    BuildFlopTable(*pTable);
    // Set after the build, which clears it. bDistinct must match the table the mask was made with,
    // or the positions name other flops.
    pTable->m_bDistinct = bDistinct ? 1 : 0;
    std::vector<FlopCards> flops;
    // The smaller size bounds the loop, so a short or empty mask is not read past its end.
    const int nSize = std::min(GetFlopTableSize(*pTable), static_cast<int>(mask.size()));
    for (int n = 0; n < nSize; ++n)
        if (mask[static_cast<size_t>(n)])
            flops.push_back(GetFlopCards(*pTable, n));
    return flops;
}
