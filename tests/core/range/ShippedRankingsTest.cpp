// The predefined rankings that come with the program (data/HandRankings.ini).

#include "tests/core/range/RankingTestSupport.h"

#include <set>

namespace {
class CShippedRankingsTest : public CRankingFilesTest
{
  protected:
    void SetUp() override
    {
        CRankingFilesTest::SetUp();
        SetProgramFolderOverride(BRANTEL_DATA_FOLDER);
    }
};

TEST_F(CShippedRankingsTest, HoldsTwentyNineCompleteRankings)
{
    CPredefinedHandRanges rankings;
    EXPECT_TRUE(m_messages.empty());
    ASSERT_EQ(rankings.GetCount(), 29);
    for (int i = 0; i < rankings.GetCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(rankings.IsUserdefined(i));
        EXPECT_FALSE(rankings.GetRankingName(i).empty());
        // A complete ranking gives every class its own position, the last one ending at 100 percent.
        const std::string strText = rankings.GetRankingText(i);
        ASSERT_EQ(strText.size(), 169u * 3);
        std::set<std::string> classes;
        for (size_t n = 0; n < strText.size(); n += 3)
            classes.insert(strText.substr(n, 3));
        EXPECT_EQ(classes.size(), 169u);
    }
}

TEST_F(CShippedRankingsTest, RankingsFollowTheirMethods)
{
    CPredefinedHandRanges rankings;
    ASSERT_EQ(rankings.GetCount(), 29);
    struct Case
    {
        int nIndex;
        const char* pszName;
        const char* pszStart; // stored form
    };
    const Case cases[] = {
        // Against one random hand the big pairs lead and 32o is the weakest hand.
        {0, "Equity vs 1 random hand", "AAoKKoQQoJJo"},
        {9, "Sklansky-Chubukov numbers", "AAoKKo"},
        // Chen points: AA 20, KK 16, QQ 14, JJ and AKs 12 (JJ has more equity), AQs 11.
        {15, "Chen formula", "AAoKKoQQoJJoAKs"},
        {21, "High cards", "AAoAKsAKoAQsAQo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(rankings.GetRankingName(c.nIndex), c.pszName);
        EXPECT_EQ(rankings.GetRankingText(c.nIndex).rfind(c.pszStart, 0), 0u);
    }
    const std::string strFirst = rankings.GetRankingText(0);
    EXPECT_EQ(strFirst.substr(strFirst.size() - 3), "32o");
}
} // namespace
