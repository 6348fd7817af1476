// Hand histories replayed through the betting rules of a tree before they are taken: hands as played are
// taken to their end with the hand's pot, and a hand with one line the game cannot make is refused with
// the hand, what is wrong and that line.
#include "ev/model/EVHandCheck.h"
#include "ev/model/EVTreeData.h"
#include "ev/model/EVTreeEditor.h"
#include "ev/model/EVTreeGameFit.h"
#include "ev/model/UndoStackEV.h"
#include "sharedobjects/model/EVHandImport.h"
#include "sharedobjects/model/HandHistoryParser.h"
#include "tests/sharedobjects/model/HandHistoryFixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The hand's text with one line replaced (the first that is exactly strLine); strNew may hold several
// lines, or none.
std::string Replaced(const std::string& strHand, const std::string& strLine, const std::string& strNew)
{
    std::string strText = strHand;
    const size_t nLine = strText.find("\n" + strLine + "\n");
    EXPECT_NE(nLine, std::string::npos) << strLine;
    if (nLine != std::string::npos)
        strText.replace(nLine + 1, strLine.size() + 1, strNew.empty() ? std::string() : strNew + "\n");
    return strText;
}

// The hand's text up to and with the line.
std::string CutAfter(const std::string& strHand, const std::string& strLine)
{
    const size_t nLine = strHand.find("\n" + strLine + "\n");
    EXPECT_NE(nLine, std::string::npos) << strLine;
    return strHand.substr(0, nLine + strLine.size() + 2);
}

EVHand ParsedHand(const std::string& strText)
{
    CHandHistoryParser parser;
    parser.Parse(strText);
    EXPECT_TRUE(parser.IsParsed());
    return MakeEVHand(parser);
}

} // namespace

// The small blind calls all in for less than the big blind, the button has folded: the big blind has no
// decision, and the hand goes to its showdown with 2 x 80 (the 20 nobody matched go back).
const char* const kBigBlindLeftAlone =
    R"(PokerStars Hand #250000000003:  Hold'em No Limit (50/100) - 2021/06/03 20:00:00 ET
Table 'Zeta' 6-max Seat #1 is the button
Seat 1: Ab (5000 in chips)
Seat 2: Bo (80 in chips)
Seat 3: Cy (5000 in chips)
Bo: posts small blind 50
Cy: posts big blind 100
*** HOLE CARDS ***
Ab: folds
Bo: calls 30 and is all-in
Uncalled bet (20) returned to Cy
*** FLOP *** [Kc 8d 3s]
*** TURN *** [Kc 8d 3s] [2h]
*** RIVER *** [Kc 8d 3s 2h] [7c]
*** SHOW DOWN ***
Cy collected 160 from pot
*** SUMMARY ***
)";

// Every hand as written is taken: the line of play ends where the hand ends, with the hand's total pot,
// and the tree saved and opened again is the tree taken.
TEST(HandTakeCheckTest, HandsAsPlayedAreTakenToTheirEnd)
{
    struct Case
    {
        const char* pszName;
        std::string strHand;
        double dEndPot;
        bool bShowdown;
    };
    const Case aCases[] = {
        // 888poker writes what a raise puts in: the big blind's 500 over his 100 is a raise to 600, the
        // cut-off calls 350 over his 250: 50 + 2 x 600 + 2 x 300.
        {"888poker, the big blind raises by what he puts in",
         Replaced(k888RaiseAndBetHand, "Cy calls [150]", "Cy raises [500]\nDi calls [350]"), 1850, true},
        // The small blind calls all in for less than the big blind, the others fold: the big blind has no
        // decision, and the hand goes to its showdown with 2 x 80 + 100 (the 20 nobody matched go back).
        {"the big blind left with nobody to answer him", kBigBlindLeftAlone, 160, true},
        {"PokerStars raise, bet and call", kStarsRaiseAndBetHand, 1150, true},
        {"888poker raise, bet and call", k888RaiseAndBetHand, 1150, true},
        // 6 x 10 antes, the small blind's 50 and 250, the hero's 300: 60 + 600.
        {"PokerStars big blind all in by his ante", kStarsBigBlindAllInByAnteHand, 660, true},
        {"888poker big blind all in by his ante", k888BigBlindAllInByAnteHand, 660, true},
        {"PokerStars ante all in, showdown of three", kStarsAnteAllInShowdownHand, 598, true},
        {"888poker ante all in, showdown of three", k888AnteAllInShowdownHand, 598, true},
        {"PokerStars small blind all in", kStarsSmallBlindAllInHand, 5.31, true},
        {"888poker small blind all in", k888SmallBlindAllInHand, 5.31, true},
        {"PokerStars thousands", kStarsThousandsTournamentHand, 77800, true},
        {"PokerStars cash thousands", kStarsThousandsCashHand, 3010, true},
        {"888poker thousands", k888ThousandsTournamentHand, 97600, true},
        {"888poker euros", k888EuroCashHand, 35.5, true},
        {"888poker decimal commas", k888DecimalCommaShowdownHand, 4.45, true},
        {"PokerStars names with brackets", kStarsBracketNamesHand, 6.60, false},
        {"PokerStars big blind all in for less", kStarsAllInBlindHand, 56, true},
        {"888poker big blind all in for less", k888AllInBlindHand, 325, true},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        const EVHand hand = ParsedHand(c.strHand);
        CEVTreeData tree(nullptr);
        EXPECT_EQ(CheckHandTake(hand, tree), "");
        CUndoStackEV undo;
        CUndoStackEV redo;
        std::string strFault = "not emptied";
        const CEVTreeNode* pEnd = CEVTreeEditor(tree, undo, redo).TakeHand(hand, &strFault);
        EXPECT_EQ(strFault, "");
        ASSERT_NE(pEnd, nullptr);
        EXPECT_EQ(pEnd->m_bShowdown != 0, c.bShowdown);
        EXPECT_EQ(pEnd->m_bFoldEnd != 0, !c.bShowdown);
        EXPECT_NEAR(pEnd->m_dPot, c.dEndPot, 1e-9);
        EXPECT_TRUE(CEVTreeGameFit(tree).FitsItsGame());
    }
}

// One line changed or the hand cut: the refusal names the hand, what is wrong and the line.
TEST(HandTakeCheckTest, AHandWithALineTheGameCannotMakeIsRefusedWithThatLine)
{
    struct Case
    {
        const char* pszName;
        std::string strHand;
        const char* pszReason;
        const char* pszLine; // the line named
    };
    const std::string strStars = kStarsRaiseAndBetHand;
    const std::string str888 = k888RaiseAndBetHand;
    const std::string strCash = kStarsThousandsCashHand;
    // The file's text of a stack is shown up to 24 characters.
    const Case aCases[] = {
        // At 50/100 the bet to raise preflop is the big blind's 100.
        {"a raise to less than the big blind",
         Replaced(strStars, "Di: raises 150 to 250", "Di: raises 150 to 50"),
         "a raise to 50 is not above the bet of 100", "Di: raises 150 to 50"},
        {"a raise to less than the bet faced", Replaced(strStars, "Di: calls 300", "Di: raises 100 to 150"),
         "a raise to 150 is not above the bet of 300", "Di: raises 100 to 150"},
        // The least raise is to 100 + 100.
        {"a raise below the least raise", Replaced(strStars, "Di: raises 150 to 250", "Di: raises 50 to 150"),
         "a raise to 150 is below the least raise, to 200", "Di: raises 50 to 150"},
        {"a raise whose two amounts disagree",
         Replaced(strStars, "Di: raises 150 to 250", "Di: raises 100 to 250"),
         "a raise to 250 over the bet of 100 is 150 more, not 100", "Di: raises 100 to 250"},
        {"PokerStars, a letter O in a bet", Replaced(strStars, "Cy: bets 300", "Cy: bets 3OO"),
         "the amount (3OO) is not a number", "Cy: bets 3OO"},
        {"888poker, a letter O in a bet", Replaced(str888, "Cy bets [300]", "Cy bets [3OO]"),
         "the amount (3OO) is not a number", "Cy bets [3OO]"},
        {"a check facing a bet", Replaced(strStars, "Di: calls 300", "Di: checks"),
         "a check facing 300 to call", "Di: checks"},
        {"a bet facing a bet", Replaced(strStars, "Di: calls 300", "Di: bets 600"),
         "a bet facing a bet of 300", "Di: bets 600"},
        {"a call of another amount", Replaced(strStars, "Cy: calls 150", "Cy: calls 100"),
         "a call of 100 where the call is 150", "Cy: calls 100"},
        {"a call above the caller's stack", Replaced(strCash, "Ann: calls $1,065", "Ann: calls $9,999,999"),
         "a call of 9999999 is more than the player has (1465)", "Ann: calls $9,999,999"},
        {"a player out of turn", Replaced(strStars, "Ab: folds", "Bo: folds\nAb: folds"),
         "the player acts out of turn (the BU is to act)", "Bo: folds"},
        {"a player after he folded", Replaced(strStars, "Cy: calls 150", "Cy: calls 150\nBo: folds"),
         "the player has folded", "Bo: folds"},
        {"a small blind all in who then folds",
         Replaced(kStarsSmallBlindAllInHand, "Cleo: calls $0.25", "Cleo: calls $0.25\nSam: folds"),
         "the player is all in and acts no more", "Sam: folds"},
        {"a player without a seat", Replaced(strStars, "Ab: folds", "Zed: folds"),
         "the player has no seat in the hand", "Zed: folds"},
        {"a line after the end", Replaced(strStars, "Cy: calls 150", "Cy: folds\nCy: checks"),
         "the hand is over before this line", "Cy: checks"},
        {"a hand cut in the middle of the flop", CutAfter(strStars, "Cy: bets 300"),
         "the hand stops before its end (the CO is to act)", "Cy: bets 300"},
        {"a hand cut in the middle of preflop", CutAfter(strStars, "Ab: folds"),
         "the hand stops before its end (the SB is to act)", "Ab: folds"},
        {"a stack that is no number",
         Replaced(strCash, "Seat 3: Hero ($1,980 in chips)", "Seat 3: Hero ($nan in chips)"),
         "the stack ($nan) is not a number", "Seat 3: Hero ($nan in chips)"},
        {"a stack of 400 nines",
         Replaced(strCash, "Seat 3: Hero ($1,980 in chips)",
                  "Seat 3: Hero ($" + std::string(400, '9') + " in chips)"),
         "the stack ($99999999999999999999999...) must be at most 1000000000", nullptr},
        {"a stack with a letter in it",
         Replaced(strCash, "Seat 3: Hero ($1,980 in chips)", "Seat 3: Hero (22x0 in chips)"),
         "the stack (22x0) is not a number", "Seat 3: Hero (22x0 in chips)"},
        {"a bet above the stack",
         Replaced(kStarsThousandsTournamentHand, "Hero: bets 6,000", "Hero: bets 60,000"),
         "no stack can make 60000 (the player has 47775)", "Hero: bets 60,000"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        const EVHand hand = ParsedHand(c.strHand);
        CEVTreeData tree(nullptr);
        const std::string strLine =
            c.pszLine ? std::string(c.pszLine) : "Seat 3: Hero ($" + std::string(400, '9') + " in chips)";
        EXPECT_EQ(CheckHandTake(hand, tree),
                  "The hand " + hand.strName + " was not taken: " + c.pszReason + ".\n" + strLine);
    }
}
