// Percentage tokens of range texts read through the real rankings store and its files.

#include "tests/core/range/RankingTestSupport.h"

#include "core/range/HandRangeBase.h"

#include <set>

namespace {
// The selected hands of a range as four-letter texts, for comparing two ranges.
std::set<int> SelectedSlots(const CHandRangeBase& range)
{
    std::set<int> slots;
    for (int nSlot = 0; nSlot < kSlotCount; ++nSlot)
        if (range.m_bComboSelected[nSlot])
            slots.insert(nSlot);
    return slots;
}

std::set<int> SlotsOfText(const std::string& strText)
{
    CHandRangeBase range;
    range.SetText(strText, kNoRankings);
    return SelectedSlots(range);
}

// Ranking n of the program file is AllClassNames turned by n places, except the one of code "KS"
// (index 9), which is AllClassNames backwards: 32o, 42o, 43o ... AKs, 22 ... AA.
std::vector<std::vector<std::string>> PredefinedTestRankings(int nCount)
{
    std::vector<std::vector<std::string>> rankings;
    for (int i = 0; i < nCount; ++i)
        rankings.push_back(ShiftedRanking(size_t(i)));
    if (nCount > 9) {
        rankings[9] = AllClassNames();
        std::reverse(rankings[9].begin(), rankings[9].end());
    }
    return rankings;
}

class CRankingTokensTest : public CRankingFilesTest
{
  protected:
    // nPredefined rankings in the program file, two user rankings (U1 turned by 50 places, U2 in the
    // order of AllClassNames); range texts read them with m_choice.
    void Load(int nPredefined)
    {
        WriteProgramFile(RankingFileText(PredefinedTestRankings(nPredefined), "P"));
        WriteUserFile(RankingFileText({ShiftedRanking(50), AllClassNames()}, "U"));
        m_pRankings = std::make_unique<CPredefinedHandRanges>();
        m_choice = m_pRankings->MakeChoice(2);
    }

    void TearDown() override
    {
        m_pRankings.reset();
        CRankingFilesTest::TearDown();
    }

    std::unique_ptr<CPredefinedHandRanges> m_pRankings;
    RankingChoice m_choice;
};

TEST_F(CRankingTokensTest, CodesSelectByTheirRankings)
{
    Load(29);
    ASSERT_EQ(m_pRankings->GetCount(), 31);
    const std::vector<std::string> all = AllClassNames();
    std::vector<std::string> reversed(all.rbegin(), all.rend());
    std::vector<std::string> u2Band = {"22"};
    u2Band.insert(u2Band.end(), all.begin() + 13, all.begin() + 13 + 31);
    struct Case
    {
        const char* pszToken;
        std::string strExpected;
        int nRanking;
    };
    const Case cases[] = {
        // 15 % of 1326 is 198.9 combinations: the offsuit classes starting at 0, 12 ... 192, that is 17.
        {"15%/KS", JoinClasses(reversed, 17), 9},
        // U2: 13 pairs (78 combinations) then suited classes. 5 % is 66.3: of the pairs only 22 (at 72)
        // starts in the band; suited classes start at 78, 82 ... 198 = 78 + 4 x 30, that is 31.
        {"5-15%/U2", JoinClasses(u2Band), 30},
        {"15-5%/U2", JoinClasses(u2Band), 30},
        {"0.1%/U1", ShiftedRanking(50)[0], 29},
        {"0.1%/3", ShiftedRanking(2)[0], 2},
        {"0.1%/OM", ShiftedRanking(28)[0], 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszToken);
        CHandRangeBase range;
        ASSERT_EQ(range.IsValidText(c.pszToken, m_choice), 1);
        const std::string strToken = c.pszToken;
        EXPECT_EQ(CHandRangeBase::GetRankingIndex(strToken.substr(strToken.find('/') + 1), m_choice),
                  c.nRanking);
        range.SetText(c.pszToken, m_choice);
        EXPECT_EQ(SelectedSlots(range), SlotsOfText(c.strExpected));
        // Reading a text leaves the store's current ranking alone.
        EXPECT_EQ(m_pRankings->GetCurrentRanking(), 3);
    }
}

TEST_F(CRankingTokensTest, ShapesAndCodesThatAreInvalid)
{
    Load(29);
    for (const char* pszToken : {"15", "5%-15%", "10%/ks", "10%/U0", "15/KS", "5-15", "10%/XYZ", "150%"}) {
        SCOPED_TRACE(pszToken);
        CHandRangeBase range;
        EXPECT_EQ(range.IsValidText(pszToken, m_choice), 0);
    }
    EXPECT_EQ(CHandRangeBase::GetRankingIndex("U2.5", m_choice),
              CHandRangeBase::GetRankingIndex("U2", m_choice));
    EXPECT_EQ(CHandRangeBase::GetRankingIndex("U2", m_choice), 30);
    EXPECT_EQ(CHandRangeBase::GetRankingIndex("U99", m_choice), 30); // capped at the last ranking
}

TEST_F(CRankingTokensTest, NothingAtZeroAndEverythingAtOneHundred)
{
    Load(29);
    CHandRangeBase range;
    range.SetText("0%", m_choice);
    EXPECT_EQ(range.CountCombos(), 0);
    range.SetText("100%/KS", m_choice);
    EXPECT_EQ(range.CountCombos(), 1326);
    range.SetText("0-0%", m_choice);
    EXPECT_EQ(range.CountCombos(), 0);
}

TEST_F(CRankingTokensTest, EmptyCodeUsesTheDefaultRankingOfTheChoice)
{
    Load(29);
    struct Case
    {
        int nDefaultRanking;
        std::string strExpected;
    };
    const Case cases[] = {
        {2, "0.1%/3"},
        {9, "15%/KS"},
        {500, "0.1%/U2"}, // clamped to the last ranking
        {-1, "0.1%/1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nDefaultRanking);
        const RankingChoice choice = m_pRankings->MakeChoice(c.nDefaultRanking);
        const std::string strText = c.strExpected.substr(0, c.strExpected.find('/'));
        CHandRangeBase range, expected;
        range.SetText(strText, choice);
        expected.SetText(c.strExpected, m_choice);
        EXPECT_GT(range.CountCombos(), 0);
        EXPECT_EQ(SelectedSlots(range), SelectedSlots(expected));
    }
}

TEST_F(CRankingTokensTest, CodesOfRankingsThatAreNotLoadedAreInvalid)
{
    Load(5);
    ASSERT_EQ(m_pRankings->GetCount(), 7); // five predefined, two user rankings
    CHandRangeBase range;
    EXPECT_EQ(range.IsValidText("10%/5", m_choice), 1);
    EXPECT_EQ(range.IsValidText("10%/KS", m_choice), 0);
    EXPECT_EQ(range.IsValidText("10%/OM", m_choice), 0);
    range.SetText("10%/KS", m_choice);
    EXPECT_EQ(range.CountCombos(), 0);
}

TEST_F(CRankingTokensTest, WithoutRankingsEveryRankingTokenIsInvalid)
{
    // No program file and no user file: nothing loaded.
    m_pRankings = std::make_unique<CPredefinedHandRanges>();
    ASSERT_EQ(m_pRankings->GetCount(), 0);
    CHandRangeBase range;
    for (const char* pszToken : {"10%", "10%/1", "5-15%/U1", "100%"}) {
        SCOPED_TRACE(pszToken);
        EXPECT_EQ(range.IsValidText(pszToken, m_pRankings->MakeChoice(2)), 0);
        range.SetText(pszToken, m_pRankings->MakeChoice(2));
        EXPECT_EQ(range.CountCombos(), 0);
    }
}
} // namespace
