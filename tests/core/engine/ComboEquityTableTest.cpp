#include "core/engine/ComboEquityTable.h"

#include "core/cards/Deck.h"
#include "core/cards/HandEvaluator.h"
#include "tests/core/engine/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

CardMask MaskOf(const std::string& strCards)
{
    CardMask mask;
    for (int c : CardsOf(strCards))
        mask |= CardMaskOf(c);
    return mask;
}

TEST(CComboEquityTableTest, RunoutsAreEveryCompletionOfTheBoard)
{
    struct Case
    {
        const char* pszBoard;
        const char* pszDead;
        int nRunouts; // C(cards left, 5 - board cards)
    } const cases[] = {
        {"Qs8h2d", "", 1176},     // C(49, 2)
        {"Qs8h2d", "AcKc", 1081}, // C(47, 2)
        {"Qs8h2d7c", "Ac", 47},   {"Qs8h2d7c5c", "", 1},
        {"Qs8h", "", -1},         {"Qs8h2d", "2d", -1}, // a dead card on the board
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszBoard);
        auto pTable = std::make_unique<CComboEquityTable>();
        pTable->m_board = MaskOf(c.pszBoard);
        pTable->AddCombo(pTable->m_hero, MaskOf("AhKh"), 100.0);
        EXPECT_EQ(pTable->BuildRunouts(MaskOf(c.pszDead)), c.nRunouts);
        if (c.nRunouts < 0)
            continue;
        const ComboRunoutBlock& block = pTable->m_hero.aBlocks[0];
        ASSERT_EQ(block.nCount, c.nRunouts);
        std::set<uint64_t> seen;
        for (int i = 0; i < block.nCount; ++i) {
            const CardMask runout = block.aRunouts[i].Mask();
            EXPECT_EQ(CountMaskCards(runout), 5 - CountMaskCards(pTable->m_board));
            EXPECT_FALSE(runout.Overlaps(pTable->m_board | MaskOf(c.pszDead)));
            EXPECT_TRUE(seen.insert(runout.nBits).second);
        }
    }
}

TEST(CComboEquityTableTest, ValuesAreSevenCardValuesOrZeroWhenBlocked)
{
    auto pTable = std::make_unique<CComboEquityTable>();
    pTable->m_board = MaskOf("Qs8h2d7c");
    pTable->AddCombo(pTable->m_hero, MaskOf("AhKh"), 100.0);
    pTable->AddCombo(pTable->m_hero, MaskOf("QdQc"), 100.0);
    pTable->AddCombo(pTable->m_villain, MaskOf("AcAs"), 40.0); // Ac is dead
    ASSERT_EQ(pTable->BuildRunouts(MaskOf("Ac")), 47);
    for (int h = 0; h < 2; ++h) {
        const ComboRunoutBlock& block = pTable->m_hero.aBlocks[h];
        for (int i = 0; i < block.nCount; ++i) {
            const CardMask all = block.mask | pTable->m_board | block.aRunouts[i].Mask();
            int anCards[7];
            const int n = MaskToCards(all, anCards);
            const uint32_t nExpected =
                block.mask.Overlaps(block.aRunouts[i].Mask()) ? 0u : EvaluateCardList(anCards, n);
            EXPECT_EQ(block.aRunouts[i].nValue, nExpected);
        }
    }
    for (int i = 0; i < pTable->m_villain.aBlocks[0].nCount; ++i)
        EXPECT_EQ(pTable->m_villain.aBlocks[0].aRunouts[i].nValue, 0u);
}

TEST(CComboEquityTableTest, CombinationsCarryLabelsAndMatrixCards)
{
    struct Case
    {
        const char* pszCards;
        const char* pszLabel; // spades, clubs, diamonds, hearts; aces first within a suit
        int r1, s1, r2, s2;   // range model: A = 0 ... 2 = 12; d, h, s, c
    } const cases[] = {
        {"AhKh", "AhKh", 1, 1, 0, 1}, // suited: card 1 holds the lower rank
        {"KdAh", "KdAh", 0, 1, 1, 0}, // offsuit: card 1 holds the higher rank
        {"AsAh", "AsAh", 0, 2, 0, 1}, // pair: the higher suit index first
        {"2c7s", "7s2c", 7, 2, 12, 3},
    };
    auto pTable = std::make_unique<CComboEquityTable>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszCards);
        const int i = pTable->AddCombo(pTable->m_villain, MaskOf(c.pszCards), 25.0);
        ASSERT_GE(i, 0);
        EXPECT_EQ(pTable->m_villain.astrLabels[i], c.pszLabel);
        EXPECT_EQ(pTable->m_villain.anR1[i], c.r1);
        EXPECT_EQ(pTable->m_villain.anS1[i], c.s1);
        EXPECT_EQ(pTable->m_villain.anR2[i], c.r2);
        EXPECT_EQ(pTable->m_villain.anS2[i], c.s2);
        EXPECT_EQ(pTable->m_villain.adWeights[i], 25.0);
    }
    EXPECT_EQ(pTable->AddCombo(pTable->m_villain, MaskOf("AhKhQh"), 100.0), -1);
    pTable->Reset();
    EXPECT_EQ(pTable->m_villain.nCount, 0);
    EXPECT_EQ(pTable->m_villain.adWeights[0], 100.0);
    EXPECT_EQ(pTable->m_hero.adWeights[0], 0.0);
}

} // namespace
