#include "ev/model/EVDiagramTexts.h"

#include "common/IniProfile.h"
#include "ev/model/EVTreeData.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Line = TournamentBlockLine;

class EVDiagramTextsTest : public ::testing::Test
{
  protected:
    EVDiagramTextsTest()
    {
        m_tree.m_strCurrency = "\xE2\x82\xAC";
        std::fill(std::begin(m_tree.m_bUsed), std::end(m_tree.m_bUsed), 0);
        std::fill(std::begin(m_tree.m_dPayout), std::end(m_tree.m_dPayout), 0.0);
    }

    static std::vector<std::string> Texts(const std::vector<Line>& aLines)
    {
        std::vector<std::string> aTexts;
        for (const Line& line : aLines)
            aTexts.push_back(line.strText);
        return aTexts;
    }

    CIniProfile m_profile;
    CEVTreeData m_tree{&m_profile};
};

TEST_F(EVDiagramTextsTest, GameHeaderValuesLineUpWithTheirLabels)
{
    m_tree.m_dSB = 0.5;
    m_tree.m_dBB = 1;
    m_tree.m_dRake = 4.5;
    m_tree.m_dCap = 3;
    m_tree.m_dRakeback = 27.5;
    m_tree.m_dPot = 0.0004; // below 0.01: the exponent form
    EXPECT_EQ(BuildGameHeaderValues(m_tree), "0.5 / 1\n4.5% / 3\n27.5%\n4.000000E-04");
    EXPECT_EQ(std::count(kGameHeaderLabels,
                         kGameHeaderLabels + std::char_traits<char>::length(kGameHeaderLabels), '\n'),
              3);
}

TEST_F(EVDiagramTextsTest, TournamentBlockListsUsedSeatsAndPaidPlaces)
{
    m_tree.m_bCashGame = 1;
    EXPECT_TRUE(BuildTournamentBlock(m_tree).empty());

    m_tree.m_bCashGame = 0;
    m_tree.m_strSeatName[7] = "BU";
    m_tree.m_strSeatName[8] = "SB";
    m_tree.m_strSeatName[9] = "BB";
    m_tree.m_bUsed[7] = m_tree.m_bUsed[9] = 1; // SB sits out
    m_tree.m_dStack[7] = 1500;
    m_tree.m_dStack[9] = 812.5;
    m_tree.m_dPayout[0] = 50;
    m_tree.m_dPayout[1] = 30;
    m_tree.m_dPayout[2] = 20;
    const std::vector<Line> aLines = BuildTournamentBlock(m_tree);
    EXPECT_EQ(Texts(aLines), (std::vector<std::string>{
                                 "Tournament mode:", "Player's stacks:", "   BU: 1500", "   BB: 812.5",
                                 "Prize structure:", "   50\xE2\x82\xAC,30\xE2\x82\xAC,20\xE2\x82\xAC"}));
    ASSERT_EQ(aLines.size(), 6u);
    EXPECT_EQ(aLines[0].nStyle, Line::HEADING);
    EXPECT_EQ(aLines[1].nStyle, Line::LABEL);
    EXPECT_EQ(aLines[2].nStyle, Line::VALUE);
    EXPECT_EQ(aLines[5].nStyle, Line::VALUE);

    // No place paid: the payout line keeps its three blanks.
    std::fill(std::begin(m_tree.m_dPayout), std::end(m_tree.m_dPayout), 0.0);
    EXPECT_EQ(BuildTournamentBlock(m_tree).back().strText, "   ");
}

} // namespace
