/*
 * Holds the vocabulary of hand conditions as tables that pair a short code with a readable text,
 * and looks up either half by row number. The row number is the key, so inserting or reordering
 * rows changes what an existing number means. Codes are unique only within their table: some recur
 * elsewhere with another row or text. ConditionCode and ConditionText share one bounds rule and
 * answer an empty view for whatever falls outside it.
 */
#include "common/ConditionVocabulary.h"

// Rows not listed are value-initialised: two empty texts.

const ConditionCodeText g_aConditionMadeHands[14] = {
    {"", ""},
    {"sf", "Straight flush"},
    {"quads", "Four of a kind"},
    {"fh", "Full house"},
    {"flush", "Flush"},
    {"str8", "Straight"},
    {"3oak", "Three of a kind"},
    {"2p", "Two pair"},
    {"1p", "One pair"},
    {"oc", "Overcards"},
    {"nothing", "Nothing"},
    {"", ""},
    {"**", "all hands"},
};

// The opening and closing tables are used with the same row: row 1 around x reads ">=(x)" as code
// and "(x) or better" as text.
const ConditionCodeText g_aConditionCompareOpen[3] = {{"", ""}, {">=(", "("}, {"<=(", "("}};
const ConditionCodeText g_aConditionCompareClose[3] = {{"", ""}, {")", ") or better"}, {")", ") or worse"}};

// Row 1 means upwards and row 2 downwards, as in the two tables above. Here only the code is
// filled; the two tables below supply only wording.
const ConditionCodeText g_aConditionRankCompare[3] = {{"", ""}, {">=", ""}, {"<=", ""}};
const ConditionCodeText g_aConditionAboveBelow[3] = {{"", ""}, {"", " or above"}, {"", " or below"}};
const ConditionCodeText g_aConditionBetterWorse[3] = {{"", ""}, {"", " or better"}, {"", " or worse"}};

// Six rows are listed, so the constant must be at least 6 for this to compile.
const ConditionCodeText g_aConditionHoleCards[kConditionHoleCardsDrawRows] = {
    {"", ""},
    {"(2c)", ", both holecards"},
    {"(1c)", ", one holecard"},
    {"(>=1c)", ", at least one holecard"},
    {"(<=1c)", ", at most one holecard"},
    {"(0c)", ", no holecards"},
};

// Rows 3 to 5 are empty and read like row 0.
const ConditionCodeText g_aConditionFullHouseSet[6] = {
    {"", ""}, {"(noset)", ", no set"}, {"(set)", ", using a set"}};

const ConditionCodeText g_aConditionFlushRanks[7] = {
    {"", ""},
    {"(nutflush)", ", nut flush"},
    {"(2ndflush)", ", 2nd nut flush"},
    {"(3rdflush)", ", 3rd nut flush"},
    {"(4thflush)", ", 4th nut flush"},
    {"(5thflush)", ", 5th nut flush"},
    {"(weakflush)", ", weaker flush"},
};

// "(no nut)" is the only code in these tables with a space inside.
const ConditionCodeText g_aConditionStraightNut[6] = {
    {"", ""}, {"(nut)", ", nut straight"}, {"(no nut)", ", no nut straight"}};

// "(set)" is also a full house code, with a different text, so a code needs its table to be
// understood.
const ConditionCodeText g_aConditionTripsOrSet[6] = {{"", ""}, {"(trips)", ", trips"}, {"(set)", ", set"}};

// "(2c)", "(1c)" and "(0c)" are rows 2, 3 and 4 here but 1, 2 and 5 in g_aConditionHoleCards; the
// row numbers are not interchangeable.
const ConditionCodeText g_aConditionTwoPairKind[7] = {
    {"", ""},
    {"(pp)", ", pocket pair"},
    {"(2c)", ", two holecards"},
    {"(1c)", ", one holecard"},
    {"(0c)", ", on board"},
};

const ConditionCodeText g_aConditionOnePairKind[8] = {
    {"", ""},
    {"(opp)", ", over pocket pair"},
    {"(tp)", ", top pair"},
    {"(2ndpp)", ", 2nd pocket pair"},
    {"(2ndp)", ", 2nd pair"},
    {"(pp<=3rd)", ", <= 3rd pocket pair"},
    {"(p<3rd)", ", <= 3rd pair"},
    {"(0c)", ", on board"},
};

// Unlike the other tables, row 0 has content. The lookup functions reject row 0, so "(*)" is
// reached only by indexing the table directly.
const ConditionCodeText g_aConditionOvercards[8] = {
    {"(*)", ", any overcards"},
    {"(2a)", ", two overcards with an ace"},
    {"(2woa)", ", two overcards without an ace"},
    {"(1a)", ", one overcard with an ace"},
    {"(1woa)", ", one overcard without an ace"},
};

const ConditionCodeText g_aConditionKickers[6] = {
    {"", ""},
    {"(tk)", ", top kicker"},
    {"(2ndk)", ", 2nd kicker"},
    {"(3rdk)", ", 3rd kicker"},
    {"(wk)", ", weak kicker"},
};

const ConditionCodeText g_aConditionSetRanks[6] = {
    {"", ""},
    {"(ts)", ", top set"},
    {"(2nds)", ", 2nd set"},
    {"(3rds)", ", 3rd set"},
    {"(4ths)", ", 4th set"},
    {"(5ths)", ", 5th set"},
};

const ConditionCodeText g_aConditionPocketPairRanks[6] = {
    {"", ""},
    {"(op)", " with overpair"},
    {"(2ndpp)", " with 2nd pocket pair"},
    {"(<=3rdpp)", " with <=3rd pocket"},
};

// "(tp)" and "(2ndp)" are rows 1 and 2 here, but rows 2 and 4 in g_aConditionOnePairKind.
const ConditionCodeText g_aConditionPairRanks[6] = {
    {"", ""},
    {"(tp)", ", top pair"},
    {"(2ndp)", ", 2nd pair"},
    {"(3rdp)", ", 3rd pair"},
    {"(wp)", ", weaker pair"},
};

const ConditionCodeText g_aConditionFlushDraws[11] = {
    {"", ""}, {"fd", "Flushdraw"}, {"bdfd", "Backdoor flushdraw"}};

// The texts start with a space so that they can follow a draw's name, as in "Flushdraw to the
// nuts".
const ConditionCodeText g_aConditionNutDraws[11] = {
    {"", ""},
    {"nuts", " to the nuts"},
    {"2ndnuts", " to the 2nd nuts"},
    {"3rdnuts", " to the 3rd nuts"},
    {"4thnuts", " to the 4th nuts"},
    {"5thnuts", " to the 5th nuts"},
    {"weaker", " weaker than 5th nuts"},
};

const ConditionCodeText g_aConditionStraightDraws[11] = {
    {"", ""}, {"oesd", "OESD/DBB"}, {"gs", "Gutshot straightdraw"}, {"bdsd", "Backdoor straightdraw"}};

const ConditionCodeText g_aConditionComboDraws[11] = {
    {"", ""},
    {"2oesd2gs", ", 2 OESD + 2 GSSD"},
    {"1oesd2gs", ", 1 OESD + 2 GSSD"},
    {"4gs", ", 4 GSSD"},
    {"2gs", ", 2 GSSD"},
};

std::string_view ConditionCode(const ConditionCodeText* pTable, int nRows, int nRow)
{
    // nRows must not exceed the table's real length, since the pointer does not carry it. An empty
    // result can mean a null table, a row out of range or a row without a code.
    return (pTable && nRow > 0 && nRow < nRows) ? pTable[nRow].m_strCode : std::string_view();
}

std::string_view ConditionText(const ConditionCodeText* pTable, int nRows, int nRow)
{
    return (pTable && nRow > 0 && nRow < nRows) ? pTable[nRow].m_strText : std::string_view();
}
