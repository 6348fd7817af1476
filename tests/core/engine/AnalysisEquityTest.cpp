/*
 * Checks the equity calculations that read prepared card masks instead of range texts: the exact
 * heads-up enumeration and the Monte Carlo runs for fixed hands and for ranges. Prepare turns
 * range texts into flat arrays, the calculation under test reads them, and its result is held
 * against the text-based enumeration for two players or a hand-by-hand enumeration for more. Exact
 * results must agree to 1e-9, sampled ones to 0.6 points. The fixture starts the engine and fixes
 * the random seed before each test, so the sampled results do not depend on a changing seed.
 */
#include "core/engine/AnalysisEquity.h"

#include "core/cards/Deck.h"
#include "core/engine/HeadsUpEquity.h"
#include "core/engine/MultiwayEquity.h"
#include "core/engine/RandomGenerators.h"
#include "core/engine/RangeCombos.h"
#include "tests/core/engine/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Prepared lists: one list of kComboListEntries entries per range, one count per list.
struct PreparedLists
{
    // Entry n of range i sits at i * kComboListEntries + n. Slots from counts[i] up to the end of
    // the block are padding.
    std::vector<CardMask> masks;
    // Indexed exactly like masks; padding slots keep the initial 100.0.
    std::vector<double> weights;
    std::vector<int> counts;
};

// Gives every range a block of the same size, whatever its length: with two ranges the second list
// starts at index kComboListEntries even if the first holds a single combination. A range may list
// at most kComboListEntries combinations, since a longer one would run into the next block.
PreparedLists Prepare(const std::vector<std::string>& ranges)
{
    PreparedLists lists;
    lists.masks.resize(ranges.size() * kComboListEntries);
    lists.weights.resize(lists.masks.size(), 100.0);
    for (size_t i = 0; i < ranges.size(); ++i) {
        int n = 0;
        for (const RangeCombo& combo : ListRangeCombos(ranges[i])) {
            lists.masks[i * kComboListEntries + n] = CardMaskOf(combo.nCard1) | CardMaskOf(combo.nCard2);
            lists.weights[i * kComboListEntries + n] = combo.dWeight;
            ++n;
        }
        // A range without combinations still gets its count of 0 here, so counts[i] and block i
        // stay in step.
        lists.counts.push_back(n);
    }
    return lists;
}

// Merges the cards of a text such as "Kd7c2s" into one mask by OR, so their order does not matter.
// A text without cards leaves the mask as constructed.
CardMask MaskOf(const std::string& strCards)
{
    CardMask mask;
    for (int c : CardsOf(strCards))
        mask |= CardMaskOf(c);
    return mask;
}

struct Exact
{
    // In all three arrays index 0 belongs to the first range and index 1 to the second; the values
    // are percentages.
    double adEquity[2] = {};
    double adWin[2] = {};
    double adTie[2] = {};
};

// The engine's exact heads-up enumeration: the oracle for unweighted pairs.
Exact ExactHeadsUp(const std::string& strA, const std::string& strB, const std::string& strBoard, int nStreet)
{
    EquityRanges ranges;
    ranges[0] = strA;
    ranges[1] = strB;
    Exact exact;
    // EXPECT_EQ rather than ASSERT_EQ: a fatal assertion returns without a value, which a function
    // returning Exact does not allow. After a failure the caller therefore still gets a result and
    // carries on.
    EXPECT_EQ(0, RunEquityWorkers(ranges, strBoard, "", exact.adEquity, exact.adWin, exact.adTie, nullptr,
                                  nullptr, nStreet));
    return exact;
}

// Exact equities in percent: the engine's heads-up enumeration for two players, the slow enumeration hand
// by hand for more.
std::vector<double> ExactEquities(const std::vector<std::string>& ranges, const std::string& strBoard)
{
    if (ranges.size() == 2) {
        const Exact exact = ExactHeadsUp(ranges[0], ranges[1], strBoard, EquityStreetRiver);
        return {exact.adEquity[0], exact.adEquity[1]};
    }
    const OracleResult exact = EnumerateByHand(ranges, strBoard, "", 5);
    // Only the first ranges.size() entries belong to players, so the copy stops there.
    return std::vector<double>(exact.adEquity, exact.adEquity + ranges.size());
}

class AnalysisEquityTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        StartEngineForTests();
        // Set anew before each test, so the numbers one test draws do not shift those of the next.
        SetEngineRandomSeed(true, 2024);
    }
    void TearDown() override { SetEngineRandomSeed(false); }
};

} // namespace

// One pair of combinations that can be dealt is enough for the result 0; -9 is due only when each
// pair shares a card.
TEST_F(AnalysisEquityTest, HeadsUpCombosRefuseOnlyPairsThatCannotBeDealt)
{
    struct Case
    {
        const char* pszA;
        const char* pszB;
        int nResult;
    } const aCases[] = {
        {"AhAd", "AhKs", -9},      // the ace of hearts twice: no pair at all
        {"AhAd", "AhKs,QsQd", 0},  // QsQd can meet AhAd
        {"AhKh,AhQh", "AhJh", -9}, // every pair shares the ace
        {"AhAd", "AsKs", 0},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(std::string(c.pszA) + " vs " + c.pszB);
        const PreparedLists lists = Prepare({c.pszA, c.pszB});
        // The outputs start at 7.0 so that the zeros expected after a refusal prove that the call
        // wrote them.
        double adWin[2] = {7.0, 7.0};
        double adTieShare[2] = {7.0, 7.0};
        EXPECT_EQ(c.nResult, EnumerateHeadsUpCombos(lists.masks.data(), lists.counts.data(), MaskOf("Kd7c2s"),
                                                    CardMask{}, adWin, adTieShare, EquityStreetRiver));
        if (c.nResult == -9) {
            EXPECT_EQ(0.0, adWin[0]);
            EXPECT_EQ(0.0, adWin[1]);
            EXPECT_EQ(0.0, adTieShare[0]);
            EXPECT_EQ(0.0, adTieShare[1]);
        } else {
            // Each player's tie share is half the tie probability, so it counts twice here: wins
            // of 40 and 50 with a tie share of 5 make 40 + 50 + 2 * 5 = 100.
            EXPECT_NEAR(100.0, adWin[0] + adWin[1] + 2.0 * adTieShare[0], 1e-9);
        }
    }
}

// The enumeration is given masks and counts but no weights, so the cases use unweighted ranges
// only. Both ways then count the same deals, and the tolerance has to cover nothing but rounding.
TEST_F(AnalysisEquityTest, HeadsUpCombosMatchTheExactEnumeration)
{
    struct Case
    {
        const char* pszA;
        const char* pszB;
        const char* pszBoard;
        int nStreet;
    } const aCases[] = {
        {"AhKh", "QsQd", "Jh7h2c", EquityStreetRiver},
        {"AhKh", "QsQd", "Jh7h2c", EquityStreetTurn}, // one card to come, six cards valued
        {"QQ+,AKs", "JJ-99,AQs-AJs,KQs", "9h8c2d", EquityStreetRiver},
        {"AKo", "77,88,KQs", "Kd7h2s5c", EquityStreetRiver},
        {"TT", "TT", "9h8c2d", EquityStreetRiver}, // identical combinations are never paired
        {"AA,KK", "AK", "", EquityStreetFlop},     // three cards to come from an empty board
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(std::string(c.pszA) + " vs " + c.pszB + " on " + c.pszBoard);
        const PreparedLists lists = Prepare({c.pszA, c.pszB});
        double adWin[2] = {};
        double adTieShare[2] = {};
        ASSERT_EQ(0, EnumerateHeadsUpCombos(lists.masks.data(), lists.counts.data(), MaskOf(c.pszBoard),
                                            CardMask{}, adWin, adTieShare, c.nStreet));
        const Exact exact = ExactHeadsUp(c.pszA, c.pszB, c.pszBoard, c.nStreet);
        EXPECT_NEAR(exact.adWin[0], adWin[0], 1e-9);
        EXPECT_NEAR(exact.adWin[1], adWin[1], 1e-9);
        // The tie share is half the tie probability.
        EXPECT_NEAR(exact.adTie[0] / 2.0, adTieShare[0], 1e-9);
        // A heads-up tie is one event for both players, so the first player's tie probability
        // serves for the second as well.
        EXPECT_NEAR(exact.adTie[0] / 2.0, adTieShare[1], 1e-9);
    }
}

TEST_F(AnalysisEquityTest, HeadsUpCombosPreflopAgreeWithTheKnownAllInEquity)
{
    // AcKs against QhQd all in before the flop: 42.8352 % for the ace-king.
    const PreparedLists lists = Prepare({"AcKs", "QhQd"});
    double adWin[2] = {};
    double adTieShare[2] = {};
    ASSERT_EQ(0, EnumerateHeadsUpCombos(lists.masks.data(), lists.counts.data(), CardMask{}, CardMask{},
                                        adWin, adTieShare, EquityStreetRiver));
    // Equity is the win share plus the tie share. The two expected values add up to 100, and 5e-5
    // is half a unit of their fourth decimal.
    EXPECT_NEAR(42.8352, adWin[0] + adTieShare[0], 5e-5);
    EXPECT_NEAR(57.1648, adWin[1] + adTieShare[1], 5e-5);
}

TEST_F(AnalysisEquityTest, HeadsUpCombosOnEveryPartCountGiveTheBoardByBoardResult)
{
    // Unweighted ranges: the board-by-board enumeration of the main entry counts the same pairs.
    struct Case
    {
        const char* pszA;
        const char* pszB;
        const char* pszDead;
        int nStreet;
    } const aCases[] = {
        {"AcKs", "QhQd", "2c", EquityStreetRiver},
        {"QQ+,AKs", "JJ-99,AQs-AJs,KQs", "", EquityStreetRiver},
        {"AA,KK", "AKs,QQ", "Kh", EquityStreetRiver},
        {"QQ+,AKs", "JJ-99,AQs-AJs,KQs", "2d", EquityStreetFlop}, // completions shared out among the parts
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(std::string(c.pszA) + " vs " + c.pszB + " dead " + c.pszDead);
        EquityRanges ranges;
        ranges[0] = c.pszA;
        ranges[1] = c.pszB;
        double adEquity[2] = {};
        double adWin[2] = {};
        double adTie[2] = {};
        // The reference is taken once per case, before a part count is set, and then serves all
        // three counts.
        ASSERT_EQ(0, EnumerateMultiwayEquity(2, ranges, "", c.pszDead, adEquity, adWin, adTie, nullptr,
                                             nullptr, c.nStreet));
        const PreparedLists lists = Prepare({c.pszA, c.pszB});
        // Dividing the work must not change the result: a part that left out or repeated a pair or
        // a board would show up against the 1e-9 tolerance.
        for (const int nParts : {1, 3, 8}) {
            SCOPED_TRACE(nParts);
            SetEquityPartCount(nParts);
            double adComboWin[2] = {};
            double adTieShare[2] = {};
            ASSERT_EQ(0, EnumerateHeadsUpCombos(lists.masks.data(), lists.counts.data(), CardMask{},
                                                MaskOf(c.pszDead), adComboWin, adTieShare, c.nStreet));
            for (int p = 0; p < 2; ++p) {
                EXPECT_NEAR(adWin[p], adComboWin[p], 1e-9);
                EXPECT_NEAR(adTie[p] / 2.0, adTieShare[p], 1e-9);
            }
        }
        // The part count outlives the call that sets it, so it goes back to 0 before the next case
        // takes its reference.
        SetEquityPartCount(0);
    }
}

TEST_F(AnalysisEquityTest, HeadsUpCombosLeaveOutDeadCardsAndRefuseAnOverfullBoard)
{
    // With the queen of spades dead the queens hold only QhQd, QhQc and QdQc.
    const PreparedLists lists = Prepare({"AhKh", "QQ"});
    const PreparedLists alive = Prepare({"AhKh", "QhQd,QhQc,QdQc"});
    double adWin[2] = {};
    double adTieShare[2] = {};
    double adWinAlive[2] = {};
    double adTieAlive[2] = {};
    ASSERT_EQ(0, EnumerateHeadsUpCombos(lists.masks.data(), lists.counts.data(), MaskOf("Jh7h2c"),
                                        MaskOf("Qs"), adWin, adTieShare, EquityStreetRiver));
    // The dead queen is passed here too, although none of these combinations holds it: it also has
    // to be missing from the cards to come, or the two runs would deal different boards.
    ASSERT_EQ(0, EnumerateHeadsUpCombos(alive.masks.data(), alive.counts.data(), MaskOf("Jh7h2c"),
                                        MaskOf("Qs"), adWinAlive, adTieAlive, EquityStreetRiver));
    EXPECT_DOUBLE_EQ(adWinAlive[0], adWin[0]);
    EXPECT_DOUBLE_EQ(adTieAlive[0], adTieShare[0]);

    // Four board cards cannot be dealt only to the flop.
    EXPECT_EQ(-9, EnumerateHeadsUpCombos(lists.masks.data(), lists.counts.data(), MaskOf("Jh7h2c5d"),
                                         CardMask{}, adWin, adTieShare, EquityStreetFlop));
}

TEST_F(AnalysisEquityTest, FixedHandsWithAFixedSeedLandNearTheExactValue)
{
    struct Case
    {
        std::vector<std::string> hands;
        const char* pszBoard;
    } const aCases[] = {
        {{"AcKs", "QhQd"}, ""},
        {{"AhKh", "7c7d", "QsJs"}, "Kd7h2s"},
        {{"9s8s", "AdAc", "KhQh", "5c5d"}, "Th7s2h"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.hands[0] + " ... on " + c.pszBoard);
        std::vector<CardMask> masks;
        std::vector<double> weights;
        for (const std::string& strHand : c.hands) {
            masks.push_back(MaskOf(strHand));
            weights.push_back(100.0);
        }
        double adEquity[kMaxEquityPlayers] = {};
        // The sampling error of a share is largest at 50 %: 100 * sqrt(0.25 / 200000) is about
        // 0.11 points, so the tolerance of 0.6 is more than five standard errors.
        ASSERT_EQ(0, MonteCarloFixedHandsEquity(masks.data(), weights.data(), static_cast<int>(masks.size()),
                                                MaskOf(c.pszBoard), adEquity, 200000));
        const std::vector<double> exact = ExactEquities(c.hands, c.pszBoard);
        // 200,000 trials: one standard error is at most 0.12 points.
        for (size_t i = 0; i < c.hands.size(); ++i)
            EXPECT_NEAR(exact[i], adEquity[i], 0.6) << "player " << i + 1;
    }
}

// Each case breaks one condition only. In the last one no card repeats, but the board has six
// cards, one more than a full board.
TEST_F(AnalysisEquityTest, FixedHandsThatCannotBeDealtTogetherAreRefused)
{
    struct Case
    {
        std::vector<std::string> hands;
        const char* pszBoard;
        // Goes to the second hand; the first keeps 100, so a single weight of 0 must be enough for
        // a refusal.
        double dWeight;
    } const aCases[] = {
        {{"AhAd", "AhKs"}, "", 100.0},       // a shared card
        {{"AhAd", "KsKd"}, "Ah7c2d", 100.0}, // a hand holding a board card
        {{"AhAd", "KsKd"}, "", 0.0},         // a deal weighing nothing
        {{"AhAd", "KsKd"}, "2c3c4c5c6c7c", 100.0},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.hands[0] + " " + c.hands[1] + " " + c.pszBoard);
        const CardMask aMasks[2] = {MaskOf(c.hands[0]), MaskOf(c.hands[1])};
        const double adWeights[2] = {100.0, c.dWeight};
        double adEquity[2] = {};
        EXPECT_EQ(-9, MonteCarloFixedHandsEquity(aMasks, adWeights, 2, MaskOf(c.pszBoard), adEquity, 1000));
    }
}

TEST_F(AnalysisEquityTest, RangesWithAFixedSeedLandNearTheExactValue)
{
    struct Case
    {
        const char* pszA;
        const char* pszB;
        const char* pszBoard;
    } const aCases[] = {
        {"AA", "KK", ""},
        {"QQ+,AKs", "JJ-99,AQs-AJs,KQs", "9h8c2d"},
        {"50:AKo,TT", "77,88,KQs", "Kd7h2s5c"}, // weighted combinations
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(std::string(c.pszA) + " vs " + c.pszB + " on " + c.pszBoard);
        const PreparedLists lists = Prepare({c.pszA, c.pszB});
        double adEquity[2] = {};
        // Unlike the enumeration, this run is given the weights as well. The reference receives
        // the same weights through the range texts.
        ASSERT_EQ(0, MonteCarloRangesEquity(lists.masks.data(), lists.weights.data(), lists.counts.data(), 2,
                                            MaskOf(c.pszBoard), 200000, adEquity));
        const std::vector<double> exact = ExactEquities({c.pszA, c.pszB}, c.pszBoard);
        EXPECT_NEAR(exact[0], adEquity[0], 0.6);
        EXPECT_NEAR(exact[1], adEquity[1], 0.6);
    }
}

TEST_F(AnalysisEquityTest, RangesWithoutADealableCombinationAreRefused)
{
    PreparedLists lists = Prepare({"AA", "KK"});
    double adEquity[2] = {};
    // The masks of the second list stay in place; the count alone makes it empty.
    lists.counts[1] = 0;
    EXPECT_EQ(-9, MonteCarloRangesEquity(lists.masks.data(), lists.weights.data(), lists.counts.data(), 2,
                                         CardMask{}, 1000, adEquity));
    // Every pair collides: nothing is accepted within the first 100,000 trials.
    const PreparedLists blocked = Prepare({"AhKh,AhQh", "AhJh"});
    EXPECT_EQ(-9, MonteCarloRangesEquity(blocked.masks.data(), blocked.weights.data(), blocked.counts.data(),
                                         2, CardMask{}, 1000000, adEquity));
}
