/*
 * Checks the tables that turn a row number into a short code and a longer wording. The first test
 * walks s_aTables, which pairs each table with its expected size and its last worded row, and
 * covers the bounds rule and the blank rows. The other tests join parts into whole phrases and
 * compare chosen rows word by word. Rows are indexed directly where the stored words matter, and
 * read through ConditionCode and ConditionText where the handling of row 0 and of rows outside the
 * table matters.
 */
#include "common/ConditionVocabulary.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace {

// Sizes are written by hand next to the size the compiler sees, so a row added to or taken from a
// table shows up as a mismatch until the expectation is updated too.
struct TableInfo
{
    const char* pszName;
    const ConditionCodeText* pTable;
    int nSize;     // rows of the table
    // Rows after this one, up to nSize - 1, must be blank: with 11 rows and 5 here, rows 6 to 10
    // hold no words.
    int nListed;   // the last row with words
    int nDeclared; // rows as the table is declared
};

// Takes the array by reference so that N comes from its declaration; a pointer parameter would
// lose the row count.
template <size_t N>
TableInfo Table(const char* pszName, const ConditionCodeText (&aTable)[N], int nSize, int nListed)
{
    return {pszName, aTable, nSize, nListed, int(N)};
}

const TableInfo s_aTables[] = {
    Table("g_aConditionMadeHands", g_aConditionMadeHands, 14, 12),
    Table("g_aConditionCompareOpen", g_aConditionCompareOpen, 3, 2),
    Table("g_aConditionCompareClose", g_aConditionCompareClose, 3, 2),
    Table("g_aConditionRankCompare", g_aConditionRankCompare, 3, 2),
    Table("g_aConditionAboveBelow", g_aConditionAboveBelow, 3, 2),
    Table("g_aConditionBetterWorse", g_aConditionBetterWorse, 3, 2),
    Table("g_aConditionHoleCards", g_aConditionHoleCards, 11, 5),
    Table("g_aConditionFullHouseSet", g_aConditionFullHouseSet, 6, 2),
    Table("g_aConditionFlushRanks", g_aConditionFlushRanks, 7, 6),
    Table("g_aConditionStraightNut", g_aConditionStraightNut, 6, 2),
    Table("g_aConditionTripsOrSet", g_aConditionTripsOrSet, 6, 2),
    Table("g_aConditionTwoPairKind", g_aConditionTwoPairKind, 7, 4),
    Table("g_aConditionOnePairKind", g_aConditionOnePairKind, 8, 7),
    Table("g_aConditionOvercards", g_aConditionOvercards, 8, 4),
    Table("g_aConditionKickers", g_aConditionKickers, 6, 4),
    Table("g_aConditionSetRanks", g_aConditionSetRanks, 6, 5),
    Table("g_aConditionPocketPairRanks", g_aConditionPocketPairRanks, 6, 3),
    Table("g_aConditionPairRanks", g_aConditionPairRanks, 6, 4),
    Table("g_aConditionFlushDraws", g_aConditionFlushDraws, 11, 2),
    Table("g_aConditionNutDraws", g_aConditionNutDraws, 11, 6),
    Table("g_aConditionStraightDraws", g_aConditionStraightDraws, 11, 3),
    Table("g_aConditionComboDraws", g_aConditionComboDraws, 11, 4),
};

} // namespace

TEST(ConditionVocabularyTest, RowZeroAndRowsOutsideTheTableWriteNothing)
{
    for (const TableInfo& t : s_aTables) {
        SCOPED_TRACE(t.pszName);
        EXPECT_EQ(t.nDeclared, t.nSize);
        // The rows lie on both sides of the valid range: for the 14 rows of the made hands they
        // are 0, -1, 14 and 19.
        for (int nRow : {0, -1, t.nSize, t.nSize + 5}) {
            EXPECT_EQ(ConditionCode(t.pTable, t.nSize, nRow), "");
            EXPECT_EQ(ConditionText(t.pTable, t.nSize, nRow), "");
        }
        // Starts at 1 because row 0 may hold words, and indexes the table directly because the
        // functions would hide such words.
        for (int nRow = 1; nRow < t.nSize; ++nRow) {
            // Either half is enough: g_aConditionAboveBelow, for one, leaves its codes empty and
            // has only texts.
            const bool bWords = !t.pTable[nRow].m_strCode.empty() || !t.pTable[nRow].m_strText.empty();
            // Row 11 of the made hands is an unused gap.
            const bool bGap = t.pTable == g_aConditionMadeHands && nRow == 11;
            // Comparing two truth values checks both directions: a blank row up to nListed fails,
            // and so does a worded row after it. In the made hands rows 1 to 10 and 12 have words,
            // rows 11 and 13 have none.
            EXPECT_EQ(bWords, nRow <= t.nListed && !bGap) << "row " << nRow;
        }
    }
    // Row 0 of the overcards table holds words, yet never writes them.
    EXPECT_EQ(g_aConditionOvercards[0].m_strCode, "(*)");
    EXPECT_EQ(ConditionCode(g_aConditionOvercards, 0), "");
    EXPECT_EQ(ConditionText(g_aConditionOvercards, 0), "");
    // The made-hand parts see only the first six hole-card rows.
    EXPECT_EQ(ConditionCode(g_aConditionHoleCards, kConditionHoleCardsMadeRows, 5), "(0c)");
    EXPECT_EQ(ConditionCode(g_aConditionHoleCards, kConditionHoleCardsMadeRows, 6), "");
}

TEST(ConditionVocabularyTest, PartsJoinIntoTheShortAndLongForms)
{
    // One pair, top pair, weak kicker.
    const std::string strCode = std::string(ConditionCode(g_aConditionMadeHands, 8)) +
                                std::string(ConditionCode(g_aConditionOnePairKind, 2)) +
                                std::string(ConditionCode(g_aConditionKickers, 4));
    EXPECT_EQ(strCode, "1p(tp)(wk)");
    // Each later part brings its own leading comma and blank, so plain joining gives a readable
    // phrase.
    const std::string strText = std::string(ConditionText(g_aConditionMadeHands, 8)) +
                                std::string(ConditionText(g_aConditionOnePairKind, 2)) +
                                std::string(ConditionText(g_aConditionKickers, 4));
    EXPECT_EQ(strText, "One pair, top pair, weak kicker");

    struct Case
    {
        const ConditionCodeText* pTable;
        int nRow;
        const char* pszCode;
        const char* pszText;
    };
    const Case cases[] = {
        {g_aConditionMadeHands, 12, "**", "all hands"},
        {g_aConditionMadeHands, 5, "str8", "Straight"},
        {g_aConditionHoleCards, 3, "(>=1c)", ", at least one holecard"},
        {g_aConditionStraightNut, 2, "(no nut)", ", no nut straight"},
        {g_aConditionOnePairKind, 5, "(pp<=3rd)", ", <= 3rd pocket pair"},
        {g_aConditionOnePairKind, 6, "(p<3rd)", ", <= 3rd pair"},
        {g_aConditionPocketPairRanks, 3, "(<=3rdpp)", " with <=3rd pocket"},
        {g_aConditionNutDraws, 6, "weaker", " weaker than 5th nuts"},
        {g_aConditionStraightDraws, 1, "oesd", "OESD/DBB"},
        {g_aConditionComboDraws, 2, "1oesd2gs", ", 1 OESD + 2 GSSD"},
        {g_aConditionFlushRanks, 6, "(weakflush)", ", weaker flush"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszCode);
        // Compares the stored words themselves; no bounds rule takes part here.
        EXPECT_EQ(c.pTable[c.nRow].m_strCode, c.pszCode);
        EXPECT_EQ(c.pTable[c.nRow].m_strText, c.pszText);
    }
}

TEST(ConditionVocabularyTest, ComparisonsWriteSymbolsOnlyInCodesAndWordsOnlyInTexts)
{
    // Row 1 of such a table is the upward direction, row 2 the downward one.
    struct Case
    {
        const ConditionCodeText* pTable;
        const char* pszCode1;
        const char* pszText1;
        const char* pszCode2;
        const char* pszText2;
    };
    // The first two tables enclose a part X: row 1 gives ">=(X)" as code and "(X) or better" as
    // text.
    const Case cases[] = {
        {g_aConditionCompareOpen, ">=(", "(", "<=(", "("},
        {g_aConditionCompareClose, ")", ") or better", ")", ") or worse"},
        {g_aConditionRankCompare, ">=", "", "<=", ""},
        {g_aConditionAboveBelow, "", " or above", "", " or below"},
        {g_aConditionBetterWorse, "", " or better", "", " or worse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszText1);
        // The size is passed because pTable is a plain pointer and carries no row count.
        EXPECT_EQ(ConditionCode(c.pTable, 3, 1), c.pszCode1);
        EXPECT_EQ(ConditionText(c.pTable, 3, 1), c.pszText1);
        EXPECT_EQ(ConditionCode(c.pTable, 3, 2), c.pszCode2);
        EXPECT_EQ(ConditionText(c.pTable, 3, 2), c.pszText2);
    }
}
