#include "core/range/PercentageTokens.h"

#include "core/range/HandRangeBase.h"
#include "core/range/RangeWithGroups.h"
#include "tests/core/range/PairRankings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The weighted combinations of a text as a range field reads it: percentage tokens in the choice.
std::string ReadWithChoice(const std::string& strText, const RankingChoice& ranking)
{
    CHandRangeBase range;
    range.SetText(strText, ranking);
    return range.GetText(4, 2);
}

// The same without rankings: what a reader that takes none (the equity engine) selects.
std::string ReadWithoutRankings(const std::string& strText)
{
    return ReadWithChoice(strText, {});
}

struct PercentageCase
{
    const char* pszText;
    int nDefaultRanking;
    const char* pszSame; // a text without percentage tokens that selects the same
};
// "1%" takes three pairs: QQ+ in ranking 0, 44,33,22 in ranking 1 (code "2"). "0.5-1%" is the band from 0.5
// to 1 %: QQ alone (KK sits at 0.45 %). Weights are written with the choice's two decimals.
const PercentageCase s_percentageCases[] = {
    {"1%", 0, "QQ+"},           {"1%", 1, "44,33,22"},          {"1%/2", 0, "44,33,22"},
    {"0.5-1%", 0, "QQ"},        {"50:1%,AKs", 0, "50:QQ+,AKs"}, {"33.333:1%", 0, "33.33:QQ+"},
    {"AKs,1%/1", 1, "AKs,QQ+"}, {"100%", 0, "random"},
};

TEST(PercentageTokensTest, ResolvedTextSelectsWhatTheChoiceReads)
{
    for (const PercentageCase& c : s_percentageCases) {
        SCOPED_TRACE(c.pszText);
        const RankingChoice ranking = PairRankingChoice(c.nDefaultRanking);
        const std::string strResolved = ResolvePercentageTokens(c.pszText, ranking, "random");
        EXPECT_EQ(strResolved.find('%'), std::string::npos) << strResolved;
        EXPECT_EQ(ReadWithoutRankings(strResolved), ReadWithChoice(c.pszText, ranking));
        EXPECT_EQ(ReadWithoutRankings(strResolved), ReadWithoutRankings(c.pszSame));
    }
}

TEST(PercentageTokensTest, TextsTheChoiceCannotReadStayAsTheyAre)
{
    struct Unread
    {
        const char* pszText;
        RankingChoice ranking;
    };
    const Unread cases[] = {
        {"1%", {}},                      // no rankings
        {"1%/XYZ", PairRankingChoice()}, // a code naming no ranking
        {"1%,Zz", PairRankingChoice()},  // a bad token beside it
        {"AA,KK", PairRankingChoice()},  // nothing to read
        {"", PairRankingChoice()},
    };
    for (const Unread& c : cases) {
        SCOPED_TRACE(c.pszText);
        EXPECT_EQ(ResolvePercentageTokens(c.pszText, c.ranking, "random"), c.pszText);
    }
}

// The ways a group of a grouped range takes a text: set as typed (the text stays as typed), set whole without
// a cut, or cut down to its parent's range (the cut is written as the classes it keeps).
TEST(PercentageTokensTest, GroupsReadPercentagesInTheOwnersChoice)
{
    int nDefaultRanking = 0;
    CRangeWithGroups groups;
    groups.ReadPercentagesWith([&] { return PairRankingChoice(nDefaultRanking); },
                               CHandRangeBase::kBuiltInKeyword);
    struct Reader
    {
        std::function<void(int, const std::string&)> set;
        bool bKeepsText;
    };
    const Reader readers[] = {
        {[&](int g, const std::string& strText) {
             groups.SetGroup(g, strText, CRangeWithGroups::kNoColor, 0);
         },
         true},
        {[&](int g, const std::string& strText) {
             groups.UpdateGroupRange(strText, CRangeWithGroups::kNoColor, g, 0, 0, 2);
         },
         true},
        {[&](int g, const std::string& strText) {
             groups.UpdateGroupRange(strText, CRangeWithGroups::kNoColor, g, 0, 1, 2);
         },
         false},
    };
    for (size_t i = 0; i < std::size(readers); ++i) {
        SCOPED_TRACE(i);
        groups.RemoveAllGroups();
        groups.SetGroup(0, "random", CRangeWithGroups::kNoColor, 0);
        for (const PercentageCase& c : s_percentageCases) {
            SCOPED_TRACE(c.pszText);
            nDefaultRanking = c.nDefaultRanking;
            readers[i].set(1, c.pszText);
            const std::string strMain = ReadWithChoice(c.pszText, PairRankingChoice(c.nDefaultRanking));
            EXPECT_EQ(groups.GetGroupRange(1).GetText(4, 2), strMain);
            if (readers[i].bKeepsText) {
                EXPECT_EQ(groups.GetGroupText(1), c.pszText);
            }
            // The group's text selects the same for every later reader handed the group's choice.
            EXPECT_EQ(ReadWithChoice(groups.GetGroupText(1), groups.Ranking()), strMain);
            EXPECT_EQ(ReadWithoutRankings(groups.ResolvePercentages(groups.GetGroupText(1))), strMain);
        }
    }
    // A group cut to its parent cuts the classes the parent's text selects in the choice: "1%" is QQ+, "2%"
    // AA-TT, "1%/2" 44-22.
    nDefaultRanking = 0;
    groups.SetGroup(1, "1%", CRangeWithGroups::kNoColor, 0);
    groups.UpdateGroupRange("2%,1%/2", CRangeWithGroups::kNoColor, 2, 1, 1, 2);
    EXPECT_EQ(groups.GetGroupRange(2).GetText(4, 2), ReadWithoutRankings("QQ+"));

    // Without the owner's choice a percentage token selects nothing.
    CRangeWithGroups plain;
    plain.SetGroup(0, "1%", CRangeWithGroups::kNoColor, 0);
    EXPECT_EQ(plain.GetGroupRange(0).CountCombos(), 0);
}

} // namespace
