/*
 * Checks the translation between the range model's (rank, suit) cards and the engine's card
 * numbers and masks. The card text is the link: it is built from the range letters and read by the
 * engine's text functions, and both routes must name the same card. Further tests cover the mask
 * of a two-card hand and ranks, suits and codes just outside their ranges.
 */
#include "core/cards/CardConversion.h"

#include "core/cards/EngineCards.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The card text of a range-model card: the same text names the card in the engine's reading.
std::string RangeCardText(int nRank, int nSuit)
{
    // The braces list two characters, so (0, 0) gives the two-letter string "Ad".
    return {kRangeRankLetters[nRank], kRangeSuitLetters[nSuit]};
}

} // namespace

TEST(CardConversionTest, EveryRangeCardMeetsTheEngineCardOfItsText)
{
    for (int nRank = 0; nRank < kRankCount; ++nRank)
        for (int nSuit = 0; nSuit < kSuitCount; ++nSuit) {
            const std::string strText = RangeCardText(nRank, nSuit);
            SCOPED_TRACE(strText);
            int nEngineCard = -1;
            ASSERT_EQ(ParseCardString(strText, nEngineCard), 2);
            EXPECT_EQ(RangeCardToEngineCard(nRank, nSuit), nEngineCard);
            EXPECT_EQ(RangeCardCodeToEngineCard(RangeCardIndex(nRank, nSuit)), nEngineCard);

            CardMask textMask;
            ASSERT_EQ(CardsTextToMask(strText, textMask), 1);
            EXPECT_EQ(RangeCardMask(nRank, nSuit), textMask);

            // -1 is neither a rank nor a suit, so an output that was never written shows up below.
            int nBackRank = -1, nBackSuit = -1;
            ASSERT_TRUE(EngineCardToRangeCard(nEngineCard, nBackRank, nBackSuit));
            EXPECT_EQ(nBackRank, nRank);
            EXPECT_EQ(nBackSuit, nSuit);
        }
}

TEST(CardConversionTest, HandMaskHoldsBothCards)
{
    CardMask textMask;
    ASSERT_EQ(CardsTextToMask("AdKh", textMask), 2);
    EXPECT_EQ(RangeHandMask(0, 0, 1, 1), textMask); // Ad = (0, 0), Kh = (1, 1)
    // A mask is a set of bits: the same card given twice counts once.
    EXPECT_EQ(CountMaskCards(RangeHandMask(2, 3, 2, 3)), 1);
}

TEST(CardConversionTest, OutOfRangeInputGivesTheNeutralResult)
{
    struct Case
    {
        int nRank, nSuit;
    };
    for (const Case& c : {Case{-1, 0}, Case{13, 0}, Case{0, -1}, Case{0, 4}}) {
        SCOPED_TRACE(c.nRank * 10 + c.nSuit);
        EXPECT_EQ(RangeCardToEngineCard(c.nRank, c.nSuit), -1);
        EXPECT_TRUE(RangeCardMask(c.nRank, c.nSuit).IsEmpty());
    }
    for (const int nValue : {-1, kCardCount}) {
        SCOPED_TRACE(nValue);
        EXPECT_EQ(RangeCardCodeToEngineCard(nValue), -1);
        // A refused card must leave both outputs as they were, so they start with recognisable
        // values.
        int nRank = 7, nSuit = 2;
        EXPECT_FALSE(EngineCardToRangeCard(nValue, nRank, nSuit));
        EXPECT_EQ(nRank, 7);
        EXPECT_EQ(nSuit, 2);
    }
}
