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
    m_tree.m_dPot = 0.0004; // below 0.01: its first digits
    EXPECT_EQ(BuildGameHeaderValues(m_tree), "0.5 / 1\n4.5% / 3\n27.5%\n0.0004");
    EXPECT_EQ(std::count(kGameHeaderLabels,
                         kGameHeaderLabels + std::char_traits<char>::length(kGameHeaderLabels), '\n'),
              3);
}

// An EV reads alike near 0 on both signs, without exponent form, with its margin wherever a figure inside
// the margin would show other digits, and the same computed as read back from the tree's file.
TEST_F(EVDiagramTextsTest, EVFiguresReadAlikeOnBothSignsComputedOrLoaded)
{
    struct Case
    {
        double dEV, dError;
        const char* pszText;
    };
    const Case aCases[] = {
        {-0.0034, 0.0, "-0.0034"},                  // 17 % of a big blind of 0.02 (once "0", red)
        {0.004809099, 0.0, "0.0048"},               // once "4.809099E-03"
        {1.41499999999999, 0.0, "1.42"},            // the file keeps it as 1.415
        {1.415, 0.0, "1.42"},                       // ... which reads back alike
        {0.4, 0.0, "0.4"},                          //
        {-1.2345, 0.002, "-1.23 \u00b1 0.0039"},    // -1.2384 ... -1.2306 shows -1.24 or -1.23
        {-1.2315, 0.0005, "-1.23"},                 // -1.2325 ... -1.2305 all show -1.23
        {0.0258, 0.0018, "0.03 \u00b1 0.0035"},     // 0.0223 ... 0.0293 shows 0.02 or 0.03
        {0.0, 0.009681173 / 1.96, "0 \u00b1 0.01"}, // once "± 9.681173E-03"
        {0.4, 0.15, "0.4 \u00b1 0.29"},             // 1.96 x 0.15 = 0.294
        {295.0061, 3.0, "295.01 \u00b1 5.88"},      //
    };
    for (int s = 0; s < kEVSeats; ++s)
        m_tree.m_bUsed[s] = s >= 8;
    m_tree.m_dSB = 0.01;
    m_tree.m_dBB = 0.02;
    CEVTreeNode* pRoot = m_tree.CreateRoot();
    ASSERT_NE(pRoot, nullptr);
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszText);
        EXPECT_EQ(FormatEVFigure(c.dEV, c.dError), c.pszText);
        // Saved and read back, the figure shows the same digits.
        pRoot->m_dEV = c.dEV;
        pRoot->m_bEVCalculated = 1;
        CIniProfile profile;
        CEVTreeData loaded(&profile);
        ASSERT_TRUE(loaded.ParseTreeText(m_tree.GetTreeText(), {}));
        ASSERT_NE(loaded.m_pRoot, nullptr);
        EXPECT_EQ(FormatEVFigure(loaded.m_pRoot->m_dEV, c.dError), c.pszText);
    }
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
