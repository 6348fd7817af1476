/*
 * Checks the helpers behind a scenario analysis with tables of cases: which cards remain as
 * candidates once the known ones are taken out, how an equity is shown and sorted, and how ranges,
 * board and dead cards become an image name. The candidate test chains two helpers, feeding the
 * text from BuildKnownCardsText to GetScenarioCandidates. The tests share no state.
 */
#include "analysis/model/ScenarioAnalysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Two characters a card, rank then suit, so an offset into the result is twice the card's index.
std::string Texts(const std::vector<RangeCard>& cards)
{
    std::string strTexts;
    for (const RangeCard& card : cards)
        strTexts += RankIndexToText(card.m_nRank) + SuitIndexToText(card.m_nSuit);
    return strTexts;
}

TEST(ScenarioAnalysisTest, CandidatesLeaveOutKnownCards)
{
    struct Case
    {
        const char* pszName;
        std::vector<std::string> ranges;
        const char* pszFlop;
        const char* pszTurn;
        const char* pszDead;
        bool bRiver;
        // 52 less every known card: "river after 7d" gives 52 - 3 - 1 - 2 = 46, "two single hands"
        // 52 - 3 - 4 = 45.
        size_t nCandidates;
    };
    const Case aCases[] = {
        // 52 - 3 flop cards - hero's single hand; the cards of the range QQ stay candidates.
        {"turn, hero one hand", {"AhKh", "QQ"}, "Qh7h2c", "", "", false, 47},
        // The turn counts only for the river.
        {"river after 7d", {"AhKh", "QQ"}, "Qh7h2c", "7d", "", true, 46},
        {"turn given but turn analysis", {"AhKh", "QQ"}, "Qh7h2c", "7d", "", false, 47},
        {"dead card", {"QQ+", "random"}, "Qh7h2c", "", "2s", false, 48},
        {"two single hands", {"AhKh", "QsQd"}, "Qh7h2c", "", "", false, 45},
        {"ranges of hands only", {"AA", "KK"}, "", "", "", false, 52},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        const std::vector<RangeCard> candidates =
            GetScenarioCandidates(BuildKnownCardsText(c.pszFlop, c.pszTurn, c.pszDead, c.ranges, c.bRiver));
        EXPECT_EQ(candidates.size(), c.nCandidates);
        const std::string strTexts = Texts(candidates);
        // With i + 1 on the left an empty text runs no round, where size() - 1 would wrap to a
        // huge number.
        for (size_t i = 0; i + 1 < std::string(c.pszDead).size(); i += 2)
            EXPECT_EQ(strTexts.find(std::string(c.pszDead).substr(i, 2)), std::string::npos);
    }
    // Analysis order: a suit from the deuce up, then the next suit.
    const std::string strAll = Texts(GetScenarioCandidates(""));
    EXPECT_EQ(strAll.substr(0, 6), "2d3d4d");
    // Offset 24 is card 12, the last of 13 diamonds; offset 100 below is card 50 of 52.
    EXPECT_EQ(strAll.substr(24, 4), "Ad2h");
    EXPECT_EQ(strAll.substr(100), "KcAc");
}

TEST(ScenarioAnalysisTest, PlayersAndEqualShares)
{
    EXPECT_EQ(CountScenarioPlayers({"AA", "", "KK", "random"}), 3);
    EXPECT_TRUE(AreScenarioRangesEqual({"random", "random", "random"}, 3));
    // The texts must match exactly, case included.
    EXPECT_FALSE(AreScenarioRangesEqual({"random", "Random", "random"}, 3));
    EXPECT_TRUE(AreScenarioRangesEqual({"AA"}, 1));
    struct Case
    {
        double dValue;
        const char* pszShown;
        // Thousandths of a percent, cut and not rounded: 14.2857 gives 14285 though it is shown as
        // 14.29. Values shown as "-" sort below even -1.0.
        long long nKey;
    };
    const double dNan = std::numeric_limits<double>::quiet_NaN();
    const double dInf = std::numeric_limits<double>::infinity();
    const Case aCases[] = {
        {GetEqualShare(3), "33.33% ", 33333},
        {GetEqualShare(2), "50.00% ", 50000},
        {GetEqualShare(0), "-", -1000000}, // no players: no share
        {-1.0, "-1.00% ", -1000},
        {dNan, "-", -1000000},
        {dInf, "-", -1000000},
        {100.0 / 7, "14.29% ", 14285},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszShown);
        EXPECT_EQ(FormatScenarioEquity(c.dValue), c.pszShown);
        EXPECT_EQ(ScenarioSortKey(c.dValue), c.nKey);
    }
}

TEST(ScenarioAnalysisTest, ImageNamesAreSafeFileNames)
{
    struct Case
    {
        std::vector<std::string> ranges;
        const char* pszBoard;
        const char* pszDead;
        const char* pszName;
    };
    // A colon becomes a blank, either slash a "-" and an asterisk an "x"; empty ranges are
    // skipped. Texts of exactly 8 characters, like the board Qh7h2cJd, stay whole.
    const Case aCases[] = {
        {{"AhKh", "50:QQ+"}, "Qh7h2c", "", "[AhKh] vs. [50 QQ+] Board=Qh7h2c"},
        {{"AA,KK,QQ,JJ", "**"}, "", "", "[AA,KK,QQ...] vs. [xx]"},
        {{"AK/AQ", "", "random"}, "Qh7h2cJd", "2s", "[AK-AQ] vs. [random] Board=Qh7h2cJd Dead=2s"},
        {{"a\\b"}, "", "2s3s4s5s6s", "[a-b] Dead=2s3s4s5s..."},
        {{"100:AA,50:KK"}, "", "", "[100 AA,5...]"}, // the first 8 characters
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(BuildScenarioImageName(c.ranges, c.pszBoard, c.pszDead), c.pszName);
    }
}

} // namespace
