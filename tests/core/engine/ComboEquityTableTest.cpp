/*
 * Tests CComboEquityTable, which keeps hero and villain combinations for a board and a hand value
 * per combination and runout. The calls have an order: set m_board, add the combinations, then
 * call BuildRunouts with the dead cards, which lists the runouts and fills the values that
 * ValuesOf gives access to. Expected values come from evaluating the seven cards directly. The
 * last test compares leased tables, which may have been used before, with a newly built one.
 */
#include "core/engine/ComboEquityTable.h"

#include "core/cards/Deck.h"
#include "core/cards/HandEvaluator.h"
#include "core/engine/RangeCombos.h"
#include "tests/core/engine/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

// The result is a union, so the order of the text is lost and a card named twice counts once.
CardMask ComboMaskOf(const std::string& strCards)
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
        pTable->m_board = ComboMaskOf(c.pszBoard);
        // The hero's cards are not taken out of the runouts: after the flop 49 cards remain, not
        // 47, which gives 49 x 48 / 2 = 1176.
        pTable->AddCombo(pTable->m_hero, ComboMaskOf("AhKh"), 100.0);
        EXPECT_EQ(pTable->BuildRunouts(ComboMaskOf(c.pszDead)), c.nRunouts);
        // -1 stands for a board of two cards as well as for a dead card on the board; neither
        // leaves a list to compare.
        if (c.nRunouts < 0)
            continue;
        ASSERT_EQ(pTable->GetRunoutCount(), c.nRunouts);
        // With a single hero combination, values holds exactly one entry per runout.
        ASSERT_EQ(pTable->m_hero.values.size(), static_cast<size_t>(c.nRunouts));
        std::set<uint64_t> seen;
        for (int i = 0; i < pTable->GetRunoutCount(); ++i) {
            const CardMask runout = pTable->GetRunout(i);
            EXPECT_EQ(CountMaskCards(runout), 5 - CountMaskCards(pTable->m_board));
            EXPECT_FALSE(runout.Overlaps(pTable->m_board | ComboMaskOf(c.pszDead)));
            // insert reports false for a repeated mask. Distinct runouts of the right size,
            // together with the expected count, show that the list is complete.
            EXPECT_TRUE(seen.insert(runout.nBits).second);
        }
    }
}

TEST(CComboEquityTableTest, ValuesAreSevenCardValuesOrZeroWhenBlocked)
{
    auto pTable = std::make_unique<CComboEquityTable>();
    pTable->m_board = ComboMaskOf("Qs8h2d7c");
    pTable->AddCombo(pTable->m_hero, ComboMaskOf("AhKh"), 100.0);
    pTable->AddCombo(pTable->m_hero, ComboMaskOf("QdQc"), 100.0);
    pTable->AddCombo(pTable->m_villain, ComboMaskOf("AcAs"), 40.0); // Ac is dead
    // 52 cards less four on the board and one dead leave 47 rivers; cards held by the combinations
    // stay in the list.
    ASSERT_EQ(pTable->BuildRunouts(ComboMaskOf("Ac")), 47);
    // The combinations share one runout list. A runout that contains a card of the hand keeps its
    // place and gets the value 0, so index i means the same runout for hero and villain.
    for (int h = 0; h < 2; ++h) {
        const CardMask mask = pTable->m_hero.masks[static_cast<size_t>(h)];
        for (int i = 0; i < pTable->GetRunoutCount(); ++i) {
            const CardMask all = mask | pTable->m_board | pTable->GetRunout(i);
            int anCards[7];
            // On a blocked runout the union has six cards, not seven, and is not evaluated.
            const int n = MaskToCards(all, anCards);
            const uint32_t nExpected =
                mask.Overlaps(pTable->GetRunout(i)) ? 0u : EvaluateCardList(anCards, n);
            EXPECT_EQ(pTable->ValuesOf(pTable->m_hero, h)[i], nExpected);
        }
    }
    // The Ac is in no runout, yet the villain holds it, so the dead card alone has to zero the
    // whole row.
    for (int i = 0; i < pTable->GetRunoutCount(); ++i)
        EXPECT_EQ(pTable->ValuesOf(pTable->m_villain, 0)[i], 0u);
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
        // The combinations of earlier cases stay in m_villain, so the returned index is needed to
        // find the new entry.
        const int i = pTable->AddCombo(pTable->m_villain, ComboMaskOf(c.pszCards), 25.0);
        ASSERT_GE(i, 0);
        const size_t k = static_cast<size_t>(i);
        EXPECT_EQ(pTable->m_villain.labels[k], c.pszLabel);
        EXPECT_EQ(pTable->m_villain.r1s[k], c.r1);
        EXPECT_EQ(pTable->m_villain.s1s[k], c.s1);
        EXPECT_EQ(pTable->m_villain.r2s[k], c.r2);
        EXPECT_EQ(pTable->m_villain.s2s[k], c.s2);
        EXPECT_EQ(pTable->m_villain.weights[k], 25.0);
    }
    // Three cards are not a combination and are refused.
    EXPECT_EQ(pTable->AddCombo(pTable->m_villain, ComboMaskOf("AhKhQh"), 100.0), -1);
    // The arrays run parallel to each other, so Reset has to empty them along with nCount; a
    // leftover entry would pair with the wrong combination in the next run.
    pTable->Reset();
    EXPECT_EQ(pTable->m_villain.nCount, 0);
    EXPECT_TRUE(pTable->m_villain.masks.empty());
    EXPECT_TRUE(pTable->m_villain.labels.empty());
}

// A table that goes back after a run and is taken again, and values computed in parts, give what a new
// table valued on one thread gives.
TEST(CComboEquityTableTest, ReusedTableAndPartsGiveTheValuesOfANewTable)
{
    struct Case
    {
        const char* pszBoard;
        const char* pszDead;
        const char* pszHero;
        const char* pszVillain;
    } const cases[] = {
        // 200-odd combinations on a flop: enough evaluations for several parts.
        {"9h8c2d", "", "22+, A2s+, K9s+, QTs+, JTs, ATo+, KJo+", "QQ+, 50:AKs"},
        {"Qs8h2d7c", "Ac", "AKs, 99, 76s", "QQ+, 30:JTs"},
        {"Qs8h2d7c5c", "", "AKs, 99, 76s, 54s", "QQ+, JTs"},
    };
    // Sets the board and both lists; BuildRunouts has to follow, since the values depend on them.
    const auto fill = [](CComboEquityTable& table, const Case& c) {
        table.m_board = ComboMaskOf(c.pszBoard);
        for (const RangeCombo& combo : ListRangeCombos(c.pszHero))
            table.AddCombo(table.m_hero, CardMaskOf(combo.nCard1) | CardMaskOf(combo.nCard2), combo.dWeight);
        for (const RangeCombo& combo : ListRangeCombos(c.pszVillain))
            table.AddCombo(table.m_villain, CardMaskOf(combo.nCard1) | CardMaskOf(combo.nCard2),
                           combo.dWeight);
    };
    {
        // A larger run first, so that stale values would show in the later, smaller ones.
        const ComboEquityTableLease pLarge = LeaseComboEquityTable();
        fill(*pLarge, cases[0]);
        for (const RangeCombo& combo : ListRangeCombos("random"))
            pLarge->AddCombo(pLarge->m_villain, CardMaskOf(combo.nCard1) | CardMaskOf(combo.nCard2), 100.0);
        // A flop without dead cards has 1176 runouts, valued here in three parts. The lease ends
        // with this block, so the table is back before the loop below leases one.
        ASSERT_EQ(pLarge->BuildRunouts(CardMask{}, 3), 1176);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszBoard);
        auto pNew = std::make_unique<CComboEquityTable>();
        fill(*pNew, c);
        const int nRunouts = pNew->BuildRunouts(ComboMaskOf(c.pszDead));
        ASSERT_GT(nRunouts, 0);
        for (const int nParts : {1, 4}) {
            SCOPED_TRACE(nParts);
            // Lives for one pass of the loop, so the table is returned before the next part count
            // asks for one.
            const ComboEquityTableLease pReused = LeaseComboEquityTable();
            // A leased table must arrive empty, or fill would append to the hands of the previous
            // run.
            EXPECT_EQ(pReused->m_hero.nCount, 0);
            fill(*pReused, c);
            ASSERT_EQ(pReused->BuildRunouts(ComboMaskOf(c.pszDead), nParts), nRunouts);
            // Whole vectors are compared, so a stale tail left by the larger run would fail on
            // size alone.
            EXPECT_EQ(pReused->m_hero.values, pNew->m_hero.values);
            EXPECT_EQ(pReused->m_villain.values, pNew->m_villain.values);
            EXPECT_EQ(pReused->m_villain.weights, pNew->m_villain.weights);
        }
    }
}

} // namespace
