/*
 * Checks how card, board and range texts become engine cards, masks, combination lists and pair
 * tables. The card and board tests run through tables of cases, with expected masks built by
 * MaskOf from plain card texts. The range tests reuse their output buffers from call to call and
 * fill some with old values first, so that leftovers would show. A recurring rule is that weights
 * matter only when they differ: a range with one common weight is reported as unweighted, at 100.
 */
#include "core/cards/EngineCards.h"

#include "core/cards/Deck.h"
#include "core/range/RangeTextCombos.h"
#include "tests/support/DefaultDecimals.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Builds an expected mask from card texts written without separators, two letters at a time:
// "AhKd7c" is read at positions 0, 2 and 4. Empty text gives the empty mask.
CardMask MaskOf(const std::string& str)
{
    CardMask mask;
    for (size_t n = 0; n + 1 < str.size(); n += 2) {
        int nCard = -1;
        EXPECT_TRUE(TextToCard(str.substr(n, 2), nCard)) << str;
        mask |= CardMaskOf(nCard);
    }
    return mask;
}

TEST(CEngineCardsTest, ParseCardStringReadsTwoLettersOnly)
{
    struct Case
    {
        const char* pszText;
        int nResult;
        int nCard; // expected card; 99 = untouched
    };
    // The result tells the failures apart: 2 for a card, 0 for two characters that name no card,
    // -1 for a wrong length or a null pointer. In both failures the output keeps its 99.
    const Case aCases[] = {
        {"Ah", 2, 12}, // rank A = 12, hearts = 0
        {"aH", 2, 12}, //
        {"2s", 2, 39}, // 0 + 13 x 3
        {"Td", 2, 21}, // 8 + 13 x 1
        {"Ahx", -1, 99}, {"A", -1, 99}, {"", -1, 99}, {"Xh", 0, 99}, {"Ax", 0, 99}, {nullptr, -1, 99},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszText ? c.pszText : "(null)");
        int nCard = 99;
        EXPECT_EQ(ParseCardString(c.pszText, nCard), c.nResult);
        EXPECT_EQ(nCard, c.nCard);
    }
    int nCard = 99;
    EXPECT_EQ(ParseCardString(std::string("Kc"), nCard), 2);
    EXPECT_EQ(nCard, 37); // 11 + 13 x 2
}

TEST(CEngineCardsTest, CardsTextToMaskCountsPiecesAndSkipsUnknownCards)
{
    struct Case
    {
        const char* pszText;
        int nCount;
        const char* pszCards;
    };
    // The count is the number of pieces that name a card, not the number of bits set, so the two
    // differ when a card is repeated.
    const Case aCases[] = {
        {"Ah, Kd 7c", 3, "AhKd7c"},
        {"Ah??Kd", 2, "AhKd"}, // "??" is a card not yet given
        {"AhK", 1, "Ah"},      // the lone K is dropped
        {"", 0, ""},           //
        {"AhAh", 2, "Ah"},     // counted twice, one bit
        {"AhXxKd", 2, "AhKd"}, // a piece naming no card is skipped
        {"ah,kd,7C", 3, "AhKd7c"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszText);
        // The mask starts with a card that no case contains: the call must replace the old
        // content, not add to it, even when the text is empty.
        CardMask mask = MaskOf("2c");
        EXPECT_EQ(CardsTextToMask(c.pszText, mask), c.nCount);
        EXPECT_EQ(mask, MaskOf(c.pszCards));
    }
}

TEST(CEngineCardsTest, SplitBoardAndDeadCardsAtTheFirstBar)
{
    struct Case
    {
        const char* pszText;
        const char* pszBoard;
        const char* pszDead;
    };
    // Only the first bar splits. Later bars stay in the dead part, as in "Kd|Qc".
    const Case aCases[] = {
        {"AhKd7c|2s2d", "AhKd7c", "2s2d"}, {"|Qc", "", "Qc"}, {"AhKd7c", "AhKd7c", ""}, {"", "", ""},
        {"Ah|Kd|Qc", "Ah", "Kd|Qc"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszText);
        // Both outputs start filled, so a part that is missing from the text must be cleared.
        std::string strBoard = "x", strDead = "y";
        SplitBoardAndDeadCards(c.pszText, strBoard, strDead);
        EXPECT_EQ(strBoard, c.pszBoard);
        EXPECT_EQ(strDead, c.pszDead);
    }
}

// Output buffers for RangeTextToCombos, large enough for kMaxRangeCombos entries and held on the
// heap by the test. The count starts at -1, which no call should leave behind, since even an
// unreadable range gives 0.
struct ComboList
{
    CardMask aMasks[kMaxRangeCombos];
    double adWeights[kMaxRangeCombos];
    int nCount = -1;
};

TEST(CEngineCardsTest, RangeTextToCombosListsMasksAndWeights)
{
    auto list = std::make_unique<ComboList>();
    RangeTextToCombos("AKs", list->aMasks, list->adWeights, list->nCount, kDefaultDecimals);
    ASSERT_EQ(list->nCount, 4);
    CardMask all;
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(CountMaskCards(list->aMasks[n]), 2);
        EXPECT_EQ(list->aMasks[n].Word0() != 0,
                  (list->aMasks[n].Word0() & 0xFFFF) != 0 || (list->aMasks[n].Word0() >> 16) != 0);
        EXPECT_EQ(list->adWeights[n], 100.0);
        all |= list->aMasks[n];
    }
    // Together the four masks must cover the eight suited aces and kings, which rules out a
    // repeated combination.
    EXPECT_EQ(all, MaskOf("AhKhAdKdAcKcAsKs"));
    EXPECT_TRUE(list->aMasks[4].IsEmpty());

    // One weight for every combination counts as unweighted.
    RangeTextToCombos("50:AKs", list->aMasks, list->adWeights, list->nCount, kDefaultDecimals);
    ASSERT_EQ(list->nCount, 4);
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(list->adWeights[n], 100.0);

    // A weight prefix holds for the following tokens too, so "50:AKs,QQ" is uniform as well.
    RangeTextToCombos("50:AKs,QQ", list->aMasks, list->adWeights, list->nCount, kDefaultDecimals);
    ASSERT_EQ(list->nCount, 10);
    for (int n = 0; n < 10; ++n)
        EXPECT_EQ(list->adWeights[n], 100.0);

    // Two different weights are kept as given: 4 combinations of AKs at 50 and 6 of QQ at 100.
    RangeTextToCombos("50:AKs,100:QQ", list->aMasks, list->adWeights, list->nCount, kDefaultDecimals);
    ASSERT_EQ(list->nCount, 10);
    int nFifty = 0, nHundred = 0;
    for (int n = 0; n < 10; ++n) {
        // The aces identify the AKs combinations, so the check does not depend on the order of the
        // list.
        const bool bAceKing = list->aMasks[n].Overlaps(MaskOf("AhAdAcAs"));
        EXPECT_EQ(list->adWeights[n], bAceKing ? 50.0 : 100.0) << MaskToText(list->aMasks[n]);
        (bAceKing ? nFifty : nHundred)++;
    }
    EXPECT_EQ(nFifty, 4);
    EXPECT_EQ(nHundred, 6);

    // Text that is no range gives an empty list.
    RangeTextToCombos("not a range", list->aMasks, list->adWeights, list->nCount, kDefaultDecimals);
    EXPECT_EQ(list->nCount, 0);
    RangeTextToCombos("random", list->aMasks, list->adWeights, list->nCount, kDefaultDecimals);
    // Every two-card hand: 52 x 51 / 2 = 1326.
    EXPECT_EQ(list->nCount, 1326);
    // With "all" as the last argument, the text "all" gives the full range, just as "random" did.
    RangeTextToCombos("all", list->aMasks, list->adWeights, list->nCount, kDefaultDecimals, "all");
    EXPECT_EQ(list->nCount, 1326);
}

TEST(CEngineCardsTest, SplitRangeTextKeepsItemsWithTheirWeights)
{
    // The old texts and zero weights make it visible that the entry after the last item is reset,
    // to an empty text and weight 100.
    std::vector<std::string> items(kMaxRangeItems, "old");
    std::vector<double> weights(kMaxRangeItems, 0.0);
    int nCount = -1;
    SplitRangeTextForm1("AA,50:KhQh", items.data(), weights.data(), nCount, kDefaultDecimals);
    ASSERT_EQ(nCount, 2);
    EXPECT_EQ(items[0], "AA");
    EXPECT_EQ(weights[0], 100.0);
    EXPECT_EQ(items[1], "QhKh"); // a suited combination prints its lower card first
    EXPECT_EQ(weights[1], 50.0);
    EXPECT_EQ(items[2], "");
    EXPECT_EQ(weights[2], 100.0);

    SplitRangeTextForm3("30:QQ", items.data(), weights.data(), nCount, kDefaultDecimals);
    ASSERT_EQ(nCount, 6);
    for (int n = 0; n < 6; ++n) {
        // Each item is a single combination: two cards of two letters.
        EXPECT_EQ(items[n].size(), 4u) << items[n];
        EXPECT_EQ(weights[n], 100.0); // uniform weights count as unweighted
    }
    EXPECT_EQ(items[6], "");
}

TEST(CEngineCardsTest, RangeTextToPairTableFillsTheCellAboveTheDiagonal)
{
    auto table = std::make_unique<CardPairTable>();
    // A leftover value in a cell that the range does not touch; filling the table must clear it.
    table->aCells[20][30].nValue = 5;
    int nCount = -1;
    RangeTextToPairTable("50:AKs,100:QQ", *table, nCount, kDefaultDecimals);
    EXPECT_EQ(nCount, 10);
    // AhKh: Ah = rank 0 x 4 + suit 1 = 1, Kh = 1 x 4 + 1 = 5.
    const CardPairCell& aceKing = table->aCells[1][5];
    EXPECT_EQ(aceKing.mask, MaskOf("AhKh"));
    // Weights in the table are fractions, so 50 becomes 0.5, while the combination list gives
    // 50.0.
    EXPECT_EQ(aceKing.dWeight, 0.5);
    EXPECT_EQ(aceKing.nValue, 0);
    // A combination is stored once, with the lower index first; the mirrored cell stays empty.
    EXPECT_TRUE(table->aCells[5][1].mask.IsEmpty());
    // QdQc: Qd = 2 x 4 + 0 = 8, Qc = 2 x 4 + 3 = 11.
    EXPECT_EQ(table->aCells[8][11].mask, MaskOf("QdQc"));
    EXPECT_EQ(table->aCells[8][11].dWeight, 1.0);
    // Cells without a combination: empty mask, weight 100, value reset.
    EXPECT_TRUE(table->aCells[20][30].mask.IsEmpty());
    EXPECT_EQ(table->aCells[20][30].dWeight, 100.0);
    EXPECT_EQ(table->aCells[20][30].nValue, 0);
    // Counting over the whole table shows that the 4 + 6 combinations fill exactly ten cells and
    // nothing else.
    int nCells = 0;
    for (auto& row : table->aCells)
        for (const CardPairCell& cell : row)
            nCells += !cell.mask.IsEmpty();
    EXPECT_EQ(nCells, 10);
}

// These indexes start at 1 and run through the suits of a rank before the next rank: As is 12 x 4
// + 3 + 1 = 52. They are not engine card numbers, where 2c is 26. 0 means that the text is no
// exact card name; wrong case or a trailing space is enough for that.
TEST(CEngineCardsTest, CardNameToIndexIsExactAndCaseSensitive)
{
    EXPECT_EQ(CardNameToIndex("2c"), 1);
    EXPECT_EQ(CardNameToIndex("2s"), 4);
    EXPECT_EQ(CardNameToIndex("3c"), 5);
    EXPECT_EQ(CardNameToIndex("As"), 52);
    EXPECT_EQ(CardNameToIndex("as"), 0);
    EXPECT_EQ(CardNameToIndex(""), 0);
    EXPECT_EQ(CardNameToIndex("As "), 0);
}

} // namespace
