#pragma once

#include <cstddef>
#include <string_view>

// The words of the EV hand-strength conditions: each part of a condition is stored as a small row
// number, and these tables turn it into its short code or its readable wording. Row 0 means the
// condition has no such part and writes nothing; rows after the listed ones, up to a table's size,
// are empty. Constant tables, usable at any time (also during static initialisation).
//
// Comparisons are 0 none, 1 at least, 2 at most. In the code column a qualifier follows what it
// qualifies in parentheses, and a compared made hand or draw is wrapped in ">=(" or "<=(" and ")".

struct ConditionCodeText
{
    std::string_view m_strCode; // short form
    std::string_view m_strText; // long, readable form
};

// Made-hand class (row 12 = all hands).
extern const ConditionCodeText g_aConditionMadeHands[14];
// Around a compared made hand or draw: before it and after it.
extern const ConditionCodeText g_aConditionCompareOpen[3];
extern const ConditionCodeText g_aConditionCompareClose[3];
// Before a ranked qualifier (codes only), and after it (texts only).
extern const ConditionCodeText g_aConditionRankCompare[3];
extern const ConditionCodeText g_aConditionAboveBelow[3];
extern const ConditionCodeText g_aConditionBetterWorse[3];
// Hole-card use: the made-hand parts use its first kConditionHoleCardsMadeRows rows, the draw parts all
// kConditionHoleCardsDrawRows.
constexpr int kConditionHoleCardsMadeRows = 6;
constexpr int kConditionHoleCardsDrawRows = 11;
extern const ConditionCodeText g_aConditionHoleCards[kConditionHoleCardsDrawRows];
// Qualifiers of the made hands.
extern const ConditionCodeText g_aConditionFullHouseSet[6];
extern const ConditionCodeText g_aConditionFlushRanks[7];
extern const ConditionCodeText g_aConditionStraightNut[6];
extern const ConditionCodeText g_aConditionTripsOrSet[6];
extern const ConditionCodeText g_aConditionTwoPairKind[7];
extern const ConditionCodeText g_aConditionOnePairKind[8];
extern const ConditionCodeText g_aConditionOvercards[8]; // row 0 (any overcards) is never written
extern const ConditionCodeText g_aConditionKickers[6];
extern const ConditionCodeText g_aConditionSetRanks[6];
extern const ConditionCodeText g_aConditionPocketPairRanks[6];
extern const ConditionCodeText g_aConditionPairRanks[6];
// Draws.
extern const ConditionCodeText g_aConditionFlushDraws[11];
extern const ConditionCodeText g_aConditionNutDraws[11];
extern const ConditionCodeText g_aConditionStraightDraws[11];
extern const ConditionCodeText g_aConditionComboDraws[11];

// The code or wording that a row writes: "" for row 0 and for rows outside 1 .. nRows - 1.
std::string_view ConditionCode(const ConditionCodeText* pTable, int nRows, int nRow);
std::string_view ConditionText(const ConditionCodeText* pTable, int nRows, int nRow);

template <size_t N> std::string_view ConditionCode(const ConditionCodeText (&aTable)[N], int nRow)
{
    return ConditionCode(aTable, int(N), nRow);
}

template <size_t N> std::string_view ConditionText(const ConditionCodeText (&aTable)[N], int nRow)
{
    return ConditionText(aTable, int(N), nRow);
}
