// The hand-history list's row and tooltip texts of hands whose names hold brackets, and of a split pot.
#include "app/model/HandHistoryListTexts.h"
#include "sharedobjects/model/HandHistoryParserPool.h"
#include "tests/sharedobjects/model/HandHistoryFixtures.h"

#include <gtest/gtest.h>

TEST(HandHistoryListTextsTest, NamesWithBracketsShowTheirPositions)
{
    CHandHistoryParser hand;
    hand.Parse(kStarsBracketNamesHand);
    EXPECT_EQ(
        MakeHandHistoryRowTexts(hand),
        (std::vector<std::string>{"171234567890", "2017/05/18 16:27:35 CET", "0.05/0.10", "QsQd", "6", "CO",
                                  "f/f/r/f/r/f/c", "8c5h2d", "b/c", "Ks", "x/b/f", "", "", "Hero"}));
    EXPECT_EQ(MakeHandHistoryCellTooltip(hand, CHandHistoryParserPool::COLUMN_PREFLOP_ACTION),
              "<font color=gray>EP: Zed folds </font><br><font color=gray>MP: J.R. folds </font><br>"
              "<font color=red>CO: Hero raises $0.20 to $0.30</font><br>"
              "<font color=gray>BU: Büro.Max 2 folds </font><br>"
              "<font color=red>SB: Ann (NL) raises $0.70 to $1</font><br>"
              "<font color=gray>BB: Bo (Two Words) folds </font><br>"
              "<font color=black>CO: Hero calls $0.70</font><br>");
}

TEST(HandHistoryListTextsTest, ASplitPotNamesEveryWinner)
{
    CHandHistoryParser hand;
    hand.Parse("PokerStars Hand #5: Hold'em No Limit (1/2) - 2014/02/02 20:00:00 ET\n"
               "Seat 1: Ann <1> (1500 in chips)\nSeat 2: Bo (1500 in chips)\nAnn <1>: posts small blind 1\n"
               "Bo: posts big blind 2\n*** HOLE CARDS ***\nAnn <1>: calls 1\nBo: checks\n*** SHOW DOWN ***\n"
               "Ann <1> collected 2030 from pot\nBo collected 2030 from pot\n*** SUMMARY ***\n");
    EXPECT_EQ(MakeHandHistoryRowTexts(hand).back(), "Ann <1>, Bo");
    EXPECT_EQ(MakeHandHistoryCellTooltip(hand, CHandHistoryParserPool::COLUMN_WINNER),
              "Ann &lt;1&gt; collected 2030 from pot<br>Bo collected 2030 from pot");
}

// A big blind all in by his ante posts nothing: the row shows the table's level and the hero at his own
// seat's position (the cut-off), in both rooms' forms.
TEST(HandHistoryListTextsTest, ABigBlindAllInByHisAnteKeepsTheLevelAndTheSeats)
{
    for (const char* pszHand : {kStarsBigBlindAllInByAnteHand, k888BigBlindAllInByAnteHand}) {
        CHandHistoryParser hand;
        hand.Parse(pszHand);
        SCOPED_TRACE(hand.GetHandNumber());
        const std::vector<std::string> astrRow = MakeHandHistoryRowTexts(hand);
        EXPECT_EQ(astrRow[2], "50.00/100.00");
        EXPECT_EQ(astrRow[4], "6");
        EXPECT_EQ(astrRow[5], "CO");
        EXPECT_EQ(astrRow[6], "f/f/r/f/c");
        EXPECT_EQ(astrRow[13], "Bix");
        // Dee and Eli (seats 4 and 5) are EP and MP, the button and the small blind keep theirs.
        EXPECT_EQ(hand.GetPreflopPositions(), "EP|MP|CO|BU|SB");
    }
}
