#include "ev/model/EVNodeTooltips.h"
#include "ev/model/EVScenarioText.h"

#include "controls/model/CardBitmapTags.h"
#include "ev/model/ConditionsEVANDList.h"
#include "ev/model/EVTreeNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

bool Has(const std::string& strText, const std::string& strPart)
{
    return strText.find(strPart) != std::string::npos;
}

// A preflop node of the button (seat 7) with one action whose range line is strLine.
struct LineNode
{
    CEVTreeNode node;
    explicit LineNode(const std::string& strLine, int nStreet = 0)
    {
        node.m_nPlayer = 7;
        node.m_nStreet = nStreet;
        CEVTreeAction* pAction = node.AddAction();
        pAction->m_TextInfo.m_strLine[0] = strLine;
        pAction->m_HandRange.SetText(strLine, kNoRankings);
    }
    void Know(int nRank, int nSuit, int nSeat)
    {
        node.m_nKnownCardRank[node.m_nKnownCards] = nRank;
        node.m_nKnownCardSuit[node.m_nKnownCards] = nSuit;
        node.m_nKnownCardSeat[node.m_nKnownCards++] = nSeat;
    }
};

} // namespace

TEST(EVNodeTooltipsTest, RangeLineHeadCountAndMatrix)
{
    const EVTooltipContext context;
    const std::string strLong = "AA,KK,QQ,JJ,TT,99,88,77,66,55,44,33,22,AKs,AQs"; // 46 characters
    struct Case
    {
        std::string strLine;
        int nDeadSeat; // seat of a known Ah, -1 none
        std::string strHead;
        std::string strCount;
    };
    const Case aCases[] = {
        // One combination at full weight: its two cards (A = rank 0, h = suit 1; K = 1, d = 0).
        {"AhKd", -1,
         "<table align=left valign=middle><tr><td>Hand: " + GetCardBitmapTag(0, 1, 0) +
             GetCardBitmapTag(1, 0, 0) + "</tr></td></table>",
         "<b>1</b>/1326 combos (<b>0.08%"},
        // Half a combination: the text, its weight in bold.
        {"50:AhKd", -1, "Range: <b>50: </b>AhKd<br>", "<b>0.5</b>/1326 combos"},
        // 6 of 1326 pairs: 0.45 %.
        {"AA", -1, "Range: AA<br>", "<b>6</b>/1326 combos (<b>0.45%</b>)"},
        // Ah known in another seat: 3 aces pairs of 1326 - 51 hands = 0.24 %.
        {"AA", 1, "Range: AA<br>", "<b>3</b>/1275 combos (<b>0.24%</b>)"},
        // The player's own card stays in his ranges.
        {"AA", 7, "Range: AA<br>", "<b>6</b>/1326 combos"},
        // Cut to 45 characters, the commas spaced.
        {strLong, -1, "Range: AA, KK, QQ, JJ, TT, 99, 88, 77, 66, 55, 44, 33, 22, AKs, AQ ...<br>",
         "/1326 combos"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.strLine);
        LineNode line(c.strLine);
        if (c.nDeadSeat >= 0)
            line.Know(0, 1, c.nDeadSeat);
        const std::string strTip = BuildEVLineTip(line.node, 0, 0, context);
        EXPECT_EQ(strTip.find(c.strHead), 0u) << strTip;
        EXPECT_TRUE(Has(strTip, c.strCount)) << strTip;
        EXPECT_TRUE(Has(strTip, "<hr color=black>\n\t<table align=center>")) << strTip;
    }
    // The matrix of AA: class AA holds 6, the ace all of the range's share.
    const std::string strTip = BuildEVLineTip(LineNode("AA").node, 0, 0, context);
    EXPECT_TRUE(Has(strTip, "<td width=404 height=364 bgcolor=red matrixEV=6.00|0.00|")) << strTip;
    EXPECT_TRUE(Has(strTip, "?100.00|0.00|")) << strTip;
}

TEST(EVNodeTooltipsTest, NoTipWithoutHands)
{
    const EVTooltipContext context;
    LineNode blocked("AhKd");
    blocked.Know(0, 1, -1); // the Ah is on the board
    LineNode empty("");
    EXPECT_EQ(BuildEVLineTip(blocked.node, 0, 0, context), "");
    EXPECT_EQ(BuildEVLineTip(empty.node, 0, 0, context), "");
    EXPECT_EQ(BuildEVActionTip(empty.node, 0, context), "");
    EXPECT_EQ(BuildEVLineTip(empty.node, 3, 0, context), "");
    EXPECT_EQ(BuildEVLineTip(empty.node, 0, 50, context), "");
}

TEST(EVNodeTooltipsTest, PostflopLineShowsItsConditionsRange)
{
    LineNode flop("pair or better", 1);
    auto pList = std::make_unique<CConditionsEVANDList>();
    pList->m_strRange = "KK,QQ";
    flop.node.m_pActions[0]->m_Conditions.Add(std::move(pList));
    const std::string strTip = BuildEVLineTip(flop.node, 0, 0, EVTooltipContext());
    EXPECT_EQ(strTip.find("Range: KK, QQ<br><table align=left valign=middle><tr><td><b>12</b>/1326"), 0u)
        << strTip;
}

TEST(EVNodeTooltipsTest, ActionTipSeatTableAndEV)
{
    EVTooltipContext context;
    context.strCurrency = "$";
    context.nTableSize = 0; // heads-up: seat record 9 is "BB", 8 "SB"
    LineNode line("AA,KK");
    CEVTreeAction& action = *line.node.m_pActions[0];
    line.node.m_strActionBoard = "AhKd";
    action.m_Input.aSeats[8] = {"QQ+,AKs,AKo,AQs,JJ,TT,99,88,A2s", 1, 61.237, 60.1,
                                2.25}; // 39 characters spaced
    action.m_Input.aSeats[9] = {"50:AA, 30:KK", 0, 38.76, 37.5, 2.25};
    action.m_Input.m_dEV = 1.5;
    action.m_Input.m_dPaidRake = 0.1;
    action.m_Input.m_dRakeback = 0.02;
    action.m_Input.m_dUnrakedEV = 1.6;
    line.node.m_bEVCalculated = 1;
    const std::string strTip = BuildEVActionTip(line.node, 0, context);
    // The action board reads its first two cards.
    EXPECT_TRUE(Has(strTip, "<td>" + GetCardBitmapTag(0, 1, 0) + GetCardBitmapTag(1, 0, 0) + "</td>"))
        << strTip;
    // Eight empty heads after "Range".
    std::string strEmpty;
    for (int i = 0; i < 8; ++i)
        strEmpty += "</b></td>\n\t\t<td class=w align=left><b>";
    EXPECT_TRUE(Has(strTip, "<b>Range" + strEmpty + "</b></td>\n\t</tr>\n")) << strTip;
    // Seat 8 is the small blind at a two-player table; its hero equity bold, its text cut to 35.
    EXPECT_TRUE(
        Has(strTip, "<td><b>SB</b></td>\n\t\t<td align=right><font color=red><b>&nbsp;61.24%</b></font>"))
        << strTip;
    EXPECT_TRUE(Has(strTip, "<td>QQ+, AKs, AKo, AQs, JJ, TT, 99, 88,...</td>")) << strTip;
    EXPECT_TRUE(Has(strTip, "<td><b>BB</b></td>\n\t\t<td align=right><font color=red>&nbsp;38.76%</font>"))
        << strTip;
    EXPECT_TRUE(Has(strTip, "<td><b>50: </b>AA,<b> 30: </b>KK</td>")) << strTip;
    EXPECT_TRUE(Has(strTip, "<b>EV</b> = 1.5$ (rake=0.1$, rackback=0.02$), <b>unraked EV</b> = 1.6$<br>"))
        << strTip;
    // A showdown node bolds nobody.
    line.node.m_bShowdown = 1;
    EXPECT_FALSE(Has(BuildEVActionTip(line.node, 0, context), "<font color=red><b>"));
}

TEST(EVNodeTooltipsTest, EquityAndResultTips)
{
    EVTooltipContext context;
    context.strCurrency = "$";
    CEVTreeNode node;
    EXPECT_EQ(BuildEVEquityTip(node, context), "Equity = -");
    EXPECT_EQ(BuildEVResultTip(node, context), "EV: -");
    node.m_bEquityCalculated = 1;
    node.m_bEVCalculated = 1;
    node.m_dEV = -2.5;
    node.m_dPaidRake = 0.25;
    node.m_dRakeback = 0.05;
    node.m_dUnrakedEV = -2.25;
    EXPECT_EQ(BuildEVResultTip(node, context),
              "<b>EV:</b> -2.5$ (payed 0.25$ rake, got 0.05$ rakeback)\n<b>Unraked EV:</b> -2.25$");
    // A tournament has no rake: its EV stands alone.
    context.bCashGame = false;
    EXPECT_EQ(BuildEVResultTip(node, context), "<b>EV:</b> -2.5$");
    // A small real EV shows its first digits on either side of 0; an EV of -0 shows 0.
    node.m_dEV = 4e-4;
    EXPECT_EQ(BuildEVResultTip(node, context), "<b>EV:</b> 0.0004$");
    node.m_dEV = -3.4e-3;
    EXPECT_EQ(BuildEVResultTip(node, context), "<b>EV:</b> -0.0034$");
    node.m_dEV = -0.0;
    EXPECT_EQ(BuildEVResultTip(node, context), "<b>EV:</b> 0$");
    node.m_dEV = -2.5;
    context.bCashGame = true;
    node.m_Seats[9] = {"KK", 1, 18.5, 18, 1};
    struct Case
    {
        std::string strBoard;
        std::string strCards;
    };
    const std::string ah = GetCardBitmapTag(0, 1, 0);
    const std::string kd = GetCardBitmapTag(1, 0, 0);
    const std::string qc = GetCardBitmapTag(2, 3, 0);
    const std::string s7 = GetCardBitmapTag(7, 2, 0);
    const Case aCases[] = {
        {"AhKd", ""}, // the equity tip shows the flop only whole
        {"AhKdQc", ah + kd + qc},
        {"AhKdQc7s", ah + kd + qc + " " + s7},
    };
    for (const Case& c : aCases) {
        node.m_strEquityBoard = c.strBoard;
        const std::string strTip = BuildEVEquityTip(node, context);
        SCOPED_TRACE(c.strBoard);
        EXPECT_TRUE(
            Has(strTip, "<b>Board:</b></td></tr><tr><td class=w></td><td>" + c.strCards + "</td></tr>"))
            << strTip;
    }
    EXPECT_TRUE(Has(BuildEVEquityTip(node, context), "<td class=w align=center><b>Equity</b></td>\n\t\t"
                                                     "<td class=w align=center><b>Win</b></td>"));
    EXPECT_TRUE(Has(BuildEVEquityTip(node, context), "<td><b>BB</b></td>"));
}

TEST(EVNodeTooltipsTest, ShareTipTexts)
{
    CEVTreeNodePercentage frequency, range, all;
    frequency.m_strText = "25%";
    range.m_dCount = 12;
    range.m_dTotal = 48;
    range.m_strText = "25%";
    all.m_dCount = 12;
    all.m_dTotal = 1326;
    all.m_strText = "0.9%";
    EXPECT_EQ(BuildEVShareTip(frequency, range, all),
              "relative % of occurence = 25%\n<hr>\nrelative % of previous range:  <b>12</b>/48 combos= "
              "<b>25%</b>\n"
              "absolute % of all: <b>12</b>/1326 combos = <b>0.9%</b> ");
}

TEST(EVScenarioTextTest, PlayerToActFirstWithTheBoardThenTheOthers)
{
    struct Case
    {
        std::vector<std::pair<int, EVSeatRecord>> aSeats;
        std::string strBoard;
        std::string strText;
    };
    const Case aCases[] = {
        // Only the player to act: one record with the board.
        {{{7, {"AhAs", 1}}}, "Kd7c2h", "AhAs|BU|Kd7c2h|"},
        // The others follow in seat order, without the board.
        {{{9, {"QQ+,AKs", 0}}, {7, {"AhAs", 1}}, {0, {"22+", 0}}}, "", "AhAs|BU||22+|UTG|QQ+,AKs|BB|"},
        {{}, "Kd7c2h", ""},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.strText);
        CEVTreeNode node;
        node.m_strEquityBoard = c.strBoard;
        for (const auto& [s, seat] : c.aSeats)
            node.m_Seats[s] = seat;
        EXPECT_EQ(BuildEVScenarioText(node), c.strText);
    }
}
