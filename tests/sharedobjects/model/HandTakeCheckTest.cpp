// Hand histories replayed through the betting rules of a tree before they are taken: hands as played are
// taken to their end with the hand's pot, and a hand with one line the game cannot make is refused with
// the hand, what is wrong and that line.
#include "ev/model/EVHandTake.h"
#include "ev/model/EVTreeData.h"
#include "ev/model/EVTreeEditor.h"
#include "ev/model/EVTreeGameFit.h"
#include "ev/model/UndoStackEV.h"
#include "sharedobjects/model/EVHandImport.h"
#include "sharedobjects/model/HandHistoryParser.h"
#include "tests/sharedobjects/model/HandHistoryFixtures.h"

#include <gtest/gtest.h>

#include <optional>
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

// Heads-up, the big blind's ante puts him all in: the small blind covers him and has nobody to bet
// against; the hand goes to its showdown for the 20 of the antes.
const char* const kSmallBlindCoversAll =
    R"(PokerStars Hand #250000000004: Tournament #3200000002, $5+$0.50 USD Hold'em No Limit - Level V (50/100) - 2021/06/03 21:00:00 ET
Table '3200000002 1' 9-max Seat #1 is the button
Seat 1: Ab (3000 in chips)
Seat 2: Bo (10 in chips)
Ab: posts the ante 10
Bo: posts the ante 10 and is all-in
Ab: posts small blind 50
*** HOLE CARDS ***
Uncalled bet (50) returned to Ab
*** FLOP *** [Kc 8d 3s]
*** TURN *** [Kc 8d 3s] [2h]
*** RIVER *** [Kc 8d 3s 2h] [7c]
*** SHOW DOWN ***
Ab collected 20 from pot
*** SUMMARY ***
)";

// A tournament hand at 50/100: Di raises to 300, Ed goes all in to 420 (a raise of 120, short of the full
// 200), three fold, the big blind calls 320; Di faced only the short all-in and calls.
const char* const kStarsShortAllInHand =
    R"(PokerStars Hand #250000000005: Tournament #3200000003, $5+$0.50 USD Hold'em No Limit - Level V (50/100) - 2021/06/04 21:00:00 ET
Table '3200000003 1' 6-max Seat #1 is the button
Seat 1: Ab (5000 in chips)
Seat 2: Bo (5000 in chips)
Seat 3: Cy (5000 in chips)
Seat 4: Di (5000 in chips)
Seat 5: Ed (420 in chips)
Seat 6: Fu (5000 in chips)
Bo: posts small blind 50
Cy: posts big blind 100
*** HOLE CARDS ***
Dealt to Di [Ah Kd]
Di: raises 200 to 300
Ed: raises 120 to 420 and is all-in
Fu: folds
Ab: folds
Bo: folds
Cy: calls 320
Di: calls 120
*** FLOP *** [Kc 8d 3s]
Cy: checks
Di: checks
*** TURN *** [Kc 8d 3s] [2h]
Cy: checks
Di: checks
*** RIVER *** [Kc 8d 3s 2h] [7c]
Cy: checks
Di: checks
*** SHOW DOWN ***
Cy: shows [8h 8c] (three of a kind, Eights)
Di: shows [Ah Kd] (a pair of Kings)
Ed: shows [Qs Qd] (a pair of Queens)
Cy collected 1310 from pot
*** SUMMARY ***
)";

// The same hand as 888poker writes it: each raise is what it puts in.
const char* const k888ShortAllInHand = R"(#Game No : 600100601
***** 888poker Hand History for Game 600100601 *****
50/100 Blinds No Limit Holdem - *** 04 06 2021 21:00:00
Tournament #3200000003 $5 + $0.50 - Table #1 6 Max (Real Money)
Seat 1 is the button
Seat 1: Ab ( 5000 )
Seat 2: Bo ( 5000 )
Seat 3: Cy ( 5000 )
Seat 4: Di ( 5000 )
Seat 5: Ed ( 420 )
Seat 6: Fu ( 5000 )
Bo posts small blind [50]
Cy posts big blind [100]
** Dealing down cards **
Dealt to Di [ Ah, Kd ]
Di raises [300]
Ed raises [420]
Fu folds
Ab folds
Bo folds
Cy calls [320]
Di calls [120]
** Dealing flop ** [ Kc, 8d, 3s ]
Cy checks
Di checks
** Dealing turn ** [ 2h ]
Cy checks
Di checks
** Dealing river ** [ 7c ]
Cy checks
Di checks
** Summary **
Cy shows [ 8h, 8c ]
Di shows [ Ah, Kd ]
Ed shows [ Qs, Qd ]
Cy collected [ 1310 ]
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
        {"heads-up, the small blind covers the big blind all in by his ante", kSmallBlindCoversAll, 20, true},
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
        // 3 x 420 and the small blind's 50.
        {"PokerStars, a call facing only a short all-in", kStarsShortAllInHand, 1310, true},
        {"888poker, a call facing only a short all-in", k888ShortAllInHand, 1310, true},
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
        std::string strReason;
        std::optional<std::string> line; // the line named; none: the 400 nines' seat line
    };
    const std::string strStars = kStarsRaiseAndBetHand;
    const std::string str888 = k888RaiseAndBetHand;
    const std::string strCash = kStarsThousandsCashHand;
    const std::string strShort = kStarsShortAllInHand;
    const std::string str888Short = k888ShortAllInHand;
    const std::string strNines(400, '9');
    // The file's text of a stack is shown up to 24 characters, a line up to 200.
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
         Replaced(strCash, "Seat 3: Hero ($1,980 in chips)", "Seat 3: Hero ($" + strNines + " in chips)"),
         "the stack ($99999999999999999999999...) must be at most 1000000000", std::nullopt},
        {"a stack with a letter in it",
         Replaced(strCash, "Seat 3: Hero ($1,980 in chips)", "Seat 3: Hero (22x0 in chips)"),
         "the stack (22x0) is not a number", "Seat 3: Hero (22x0 in chips)"},
        // Di acted and then faced only Ed's all-in, 120 short of a full raise of 200: he may call or fold.
        {"PokerStars, a raise facing only a short all-in",
         Replaced(strShort, "Di: calls 120", "Di: raises 500 to 920\nCy: calls 500"),
         "a raise where the player may only call or fold: since he acted he faces only raises short of a "
         "full "
         "raise",
         "Di: raises 500 to 920"},
        {"888poker, a raise facing only a short all-in",
         Replaced(str888Short, "Di calls [120]", "Di raises [620]\nCy calls [500]"),
         "a raise where the player may only call or fold: since he acted he faces only raises short of a "
         "full "
         "raise",
         "Di raises [620]"},
        // The least raise after the short all-in is still a full raise of 200 over it.
        {"a raise below the least raise after a short all-in",
         Replaced(strShort, "Cy: calls 320", "Cy: raises 180 to 600"),
         "a raise to 600 is below the least raise, to 620", "Cy: raises 180 to 600"},
        {"PokerStars, a bet of 0", Replaced(strStars, "Cy: bets 300", "Cy: bets 0"), "a bet of 0",
         "Cy: bets 0"},
        {"888poker, a bet of 0", Replaced(str888, "Cy bets [300]", "Cy bets [0]"), "a bet of 0",
         "Cy bets [0]"},
        {"a negative bet", Replaced(strStars, "Cy: bets 300", "Cy: bets -200"), "a negative amount (-200)",
         "Cy: bets -200"},
        {"a negative call", Replaced(strStars, "Cy: calls 150", "Cy: calls -150"), "a negative amount (-150)",
         "Cy: calls -150"},
        {"a raise to 0", Replaced(strStars, "Di: raises 150 to 250", "Di: raises 150 to 0"), "a raise to 0",
         "Di: raises 150 to 0"},
        {"a raise by 400 digits",
         Replaced(strStars, "Di: raises 150 to 250", "Di: raises " + strNines + " to 250"),
         "a raise to 250 over the bet of 100 is 150 more, not " + strNines.substr(0, 24) + "...",
         "Di: raises " + strNines.substr(0, 200 - 11) + "..."},
        // A hand cut right after a street's line stops at that line.
        {"PokerStars, a hand cut after the turn's line", CutAfter(strStars, "*** TURN *** [Kc 8d 3s] [2h]"),
         "the hand stops before its end (the BB is to act)", "*** TURN *** [Kc 8d 3s] [2h]"},
        {"888poker, a hand cut after the flop's line", CutAfter(str888, "** Dealing flop ** [ Kc, 8d, 3s ]"),
         "the hand stops before its end (the BB is to act)", "** Dealing flop ** [ Kc, 8d, 3s ]"},
        {"PokerStars, a hand cut after the river's line",
         CutAfter(strStars, "*** RIVER *** [Kc 8d 3s 2h] [7c]"),
         "the hand stops before its end (the BB is to act)", "*** RIVER *** [Kc 8d 3s 2h] [7c]"},
        {"a street dealt before the betting before it is over", Replaced(strStars, "Di: calls 300", ""),
         "the turn is dealt before the betting of the flop is over (the CO is to act)",
         "*** TURN *** [Kc 8d 3s] [2h]"},
        // Boards no deck deals, refused at the line that deals them as the tree file's reader refuses them.
        {"a flop card given twice", Replaced(strStars, "*** FLOP *** [Kc 8d 3s]", "*** FLOP *** [4d 4d 9s]"),
         "an impossible board: 4d is given twice (flop card 1 and flop card 2)", "*** FLOP *** [4d 4d 9s]"},
        {"888poker, a flop card given twice",
         Replaced(str888, "** Dealing flop ** [ Kc, 8d, 3s ]", "** Dealing flop ** [ 4d, 4d, 9s ]"),
         "an impossible board: 4d is given twice (flop card 1 and flop card 2)",
         "** Dealing flop ** [ 4d, 4d, 9s ]"},
        {"a river repeating a flop card",
         Replaced(strStars, "*** RIVER *** [Kc 8d 3s 2h] [7c]", "*** RIVER *** [Kc 8d 3s 2h] [8d]"),
         "an impossible board: 8d is given twice (flop card 2 and river)",
         "*** RIVER *** [Kc 8d 3s 2h] [8d]"},
        {"a card of no rank", Replaced(strStars, "*** FLOP *** [Kc 8d 3s]", "*** FLOP *** [Xs 8d 3s]"),
         "an impossible board: the flop card 1 (Xs) is no card", "*** FLOP *** [Xs 8d 3s]"},
        {"a card of no suit", Replaced(strStars, "*** FLOP *** [Kc 8d 3s]", "*** FLOP *** [Kc 9x 3s]"),
         "an impossible board: the flop card 2 (9x) is no card", "*** FLOP *** [Kc 9x 3s]"},
        {"888poker, a turn of no rank",
         Replaced(str888, "** Dealing turn ** [ 2h ]", "** Dealing turn ** [ Xh ]"),
         "an impossible board: the turn (Xh) is no card", "** Dealing turn ** [ Xh ]"},
        {"a bet above the stack",
         Replaced(kStarsThousandsTournamentHand, "Hero: bets 6,000", "Hero: bets 60,000"),
         "no stack can make 60000 (the player has 47775)", "Hero: bets 60,000"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        const EVHand hand = ParsedHand(c.strHand);
        CEVTreeData tree(nullptr);
        const std::string strLine =
            c.line ? *c.line : "Seat 3: Hero ($" + strNines.substr(0, 200 - 15) + "...";
        EXPECT_EQ(CheckHandTake(hand, tree),
                  "The hand " + hand.strName + " was not taken: " + c.strReason + ".\n" + strLine);
    }
}

// A player's name of a megabyte keeps his seat, and the refusal quotes his line cut to 200 bytes.
TEST(HandTakeCheckTest, ARefusalCutsAMegabyteLine)
{
    std::string strHand = kStarsRaiseAndBetHand;
    const std::string strName(1u << 20, 'N');
    for (size_t n = strHand.find("Ab"); n != std::string::npos; n = strHand.find("Ab", n + strName.size()))
        strHand.replace(n, 2, strName);
    const EVHand hand = ParsedHand(CutAfter(strHand, strName + ": folds"));
    int nSeats = 0;
    for (bool bSeat : hand.abSeat)
        nSeats += bSeat ? 1 : 0;
    EXPECT_EQ(nSeats, 4);
    CEVTreeData tree(nullptr);
    EXPECT_EQ(CheckHandTake(hand, tree),
              "The hand " + hand.strName +
                  " was not taken: the hand stops before its end (the SB is to act).\n" +
                  strName.substr(0, 200) + "...");
}
