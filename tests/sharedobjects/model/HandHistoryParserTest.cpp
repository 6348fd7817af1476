#include "sharedobjects/model/HandHistoryParser.h"
#include "tests/sharedobjects/model/HandHistoryFixtures.h"

#include <gtest/gtest.h>

namespace {
CHandHistoryParser Parsed(const std::string& strText)
{
    CHandHistoryParser hand;
    hand.Parse(strText);
    return hand;
}

// "position:player:kind:amount:stack" of every stored entry of a street (counted or not).
std::vector<std::string> Entries(const CHandHistoryParser& hand, int nStreet)
{
    std::vector<std::string> aEntries;
    const HandHistoryStreet* pStreet = hand.GetActionList(nStreet);
    for (const HandHistoryAction& action : pStreet->m_aEntries)
        aEntries.push_back(std::to_string(action.nPosition) + ":" + action.strPositionName + ":" +
                           action.strPlayer + ":" + std::to_string(action.nKind) + ":" + action.strAmount +
                           ":" + std::to_string(static_cast<int>(action.dStack * 100 + 0.5)));
    return aEntries;
}
} // namespace

TEST(HandHistoryParserTest, AccessorsOfTheFixtureHands)
{
    struct Case
    {
        const char* pszName;
        const char* pszText;
        int nRoom;
        const char *pszNumber, *pszDate;
        double dSmall, dBig;
        bool bTournament;
        int nSeats, nTableSize;
        const char *pszHero, *pszHoleCards, *pszPosition;
        const char *pszFlop, *pszTurn, *pszRiver;
        const char *pszWinner, *pszPreflopPositions;
        const char* apszCodes[4]; // preflop, flop, turn, river
    };
    const Case aCases[] = {
        // Seats 1, 3, 4, 6 with the big blind at 4: 4 BB, 3 SB, 1 BU, 6 CO. The date is cut two characters
        // before "[" and trimmed; the uncalled bet gives no code.
        {"stars cash",
         kStarsCashHand,
         0,
         "123456789012",
         "2009/08/11 22:00:00 CET",
         0.01,
         0.02,
         false,
         4,
         6,
         "Hero",
         "Ts9c",
         "BU",
         "Ah7cKd",
         "2s",
         "Qh",
         "Villain",
         "CO|BU|SB|BB",
         {"f/r/c/f", "x/b/c", "x/x", "b/f"}},
        // No "[" after the date: kept as written, leading blank and all.
        {"stars tournament",
         kStarsTournamentHand,
         0,
         "987654321",
         " 2012/01/01 12:00:00 ET",
         10,
         20,
         true,
         4,
         10,
         "Hero",
         "AcAd",
         "BB",
         "",
         "",
         "",
         "Hero",
         "CO|BU|SB",
         {"f/f/f", "", "", ""}},
        // 888poker: commas as decimal points, "10" cards, the winner named in the summary.
        {"888 cash",
         k888CashHand,
         1,
         "555000111",
         " 17 08 2012 15:02:03",
         0.05,
         0.10,
         false,
         3,
         6,
         "Hero",
         "TdTc",
         "BU",
         "7h6c2s",
         "",
         "",
         "Hero",
         "BU|SB|BB",
         {"r/f/c", "x/b/f", "", ""}},
        {"888 tournament",
         k888TournamentHand,
         1,
         "777",
         " 01 02 2013 09:08:07",
         100,
         200,
         true,
         3,
         6,
         "Hero",
         "KsQs",
         "SB",
         "AhTs2c",
         "Jd",
         "",
         "Hero",
         "BU|SB|BB",
         {"f/c/x", "x/x", "b/f", ""}},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        const CHandHistoryParser hand = Parsed(c.pszText);
        EXPECT_TRUE(hand.IsParsed());
        EXPECT_EQ(hand.GetRoom(), c.nRoom);
        EXPECT_EQ(hand.GetHandNumber(), c.pszNumber);
        EXPECT_EQ(hand.GetDate(), c.pszDate);
        EXPECT_DOUBLE_EQ(hand.GetSmallBlind(), c.dSmall);
        EXPECT_DOUBLE_EQ(hand.GetBigBlind(), c.dBig);
        EXPECT_EQ(hand.IsTournament(), c.bTournament);
        EXPECT_EQ(hand.GetSeatCount(), c.nSeats);
        EXPECT_EQ(hand.GetTableSize(), c.nTableSize);
        EXPECT_EQ(hand.GetHero(), c.pszHero);
        EXPECT_EQ(hand.GetHoleCards(), c.pszHoleCards);
        EXPECT_EQ(hand.GetHeroPosition(), c.pszPosition);
        EXPECT_EQ(hand.GetFlopText(), c.pszFlop);
        EXPECT_EQ(hand.GetTurnText(), c.pszTurn);
        EXPECT_EQ(hand.GetRiverText(), c.pszRiver);
        EXPECT_EQ(hand.GetWinner(), c.pszWinner);
        EXPECT_EQ(hand.GetPreflopPositions(), c.pszPreflopPositions);
        for (int nStreet = 1; nStreet <= 4; ++nStreet)
            EXPECT_EQ(hand.GetActionCodes(nStreet), c.apszCodes[nStreet - 1]) << "street " << nStreet;
    }
}

TEST(HandHistoryParserTest, EntriesCarryPositionsStacksAndAmounts)
{
    const CHandHistoryParser cash = Parsed(kStarsCashHand);
    EXPECT_EQ(Entries(cash, 1),
              (std::vector<std::string>{"3:CO:Cutter:2::225", "2:BU:Hero:6:$0.04 to $0.06:200",
                                        "1:SB:Villain:5:$0.05:150", "0:BB:Bigs:2::310"}));
    // The uncalled bet: kind 0, no amount, the player after "returned to".
    EXPECT_EQ(Entries(cash, 4).back(), "1:SB:Villain:0::150");
    EXPECT_EQ(cash.GetRiverActionDetails(), "SB,Villain,bets,$0.20|BU,Hero,folds,|SB,Villain,,|");
    EXPECT_EQ(cash.GetWinnerLine(), "Villain collected $0.34 from pot");

    // Antes on street 0: the stack less the ante. The big blind never acted preflop: one uncounted entry
    // stands for it, with its seat's stack.
    const CHandHistoryParser tournament = Parsed(kStarsTournamentHand);
    EXPECT_EQ(Entries(tournament, 0),
              (std::vector<std::string>{"3:CO:Alice:7:10:149000", "2:BU:Bob:7:10:149000",
                                        "1:SB:Carl:7:10:147000", "0:BB:Hero:7:10:151000"}));
    EXPECT_EQ(tournament.GetActionList(1)->m_nCount, 3);
    EXPECT_EQ(Entries(tournament, 1).back(), "9:BB::0::152000");

    const CHandHistoryParser ante888 = Parsed(k888TournamentHand);
    EXPECT_EQ(Entries(ante888, 0).front(), "2:BU:Dora:7:25]:497500");
    EXPECT_EQ(Entries(ante888, 1)[1], "1:SB:Hero:5:[100]:600000");
    EXPECT_EQ(ante888.GetActionList(5), nullptr);
    EXPECT_EQ(ante888.GetActionList(-1), nullptr);
}

TEST(HandHistoryParserTest, BrokenHandsAreRejectedWithoutHarm)
{
    const std::string strCash = kStarsCashHand;
    const struct
    {
        const char* pszName;
        std::string strText;
        bool bParsed;
    } aCases[] = {
        {"empty", "", false},
        {"one seat line", "PokerStars Hand #1: Hold'em\nSeat 1: Solo ($1 in chips)\n*** HOLE CARDS ***\n",
         false},
        // Cut at its start: the hole cards come before any seat line; the later seats still count.
        {"cut at its start", strCash.substr(strCash.find("*** HOLE CARDS ***")), false},
        {"cut before the hole cards", strCash.substr(strCash.find("Seat 3:")), true},
        {"seat lines after the summary only", "*** SUMMARY ***\nSeat 1: A (1)\nSeat 2: B (2)\n", false},
        {"no room keyword", "Seat 1: A (1)\nSeat 2: B (2)\n", true},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pszName);
        const CHandHistoryParser hand = Parsed(c.strText);
        EXPECT_EQ(hand.IsParsed(), c.bParsed);
    }
}

TEST(HandHistoryParserTest, LineRulesAtTheEdges)
{
    // One line, two entries: a fold by "Mr calls", then a call by "Mr".
    const CHandHistoryParser both =
        Parsed("Seat 1: Mr (5)\nSeat 2: Other (5)\n*** HOLE CARDS ***\nMr calls: folds\n");
    EXPECT_EQ(both.GetActionCodes(1), "f/c");
    // A street keeps at most 100 entries.
    std::string strLong = "Seat 1: A (5)\nSeat 2: B (5)\n*** HOLE CARDS ***\n";
    for (int i = 0; i < 150; ++i)
        strLong += "A: checks\n";
    const CHandHistoryParser capped = Parsed(strLong);
    EXPECT_EQ(capped.GetActionList(1)->m_nCount, HandHistoryStreet::kMaxEntries);
    // Seat numbers outside 1-10 count for validity but seat nobody.
    const CHandHistoryParser odd = Parsed("Seat 11: X (5)\nSeat 0: Y (5)\n*** HOLE CARDS ***\nX: folds\n");
    EXPECT_TRUE(odd.IsParsed());
    EXPECT_EQ(odd.GetPreflopPositions(), "");
    // Only the first big-blind line with a colon counts in the PokerStars rules.
    const CHandHistoryParser blinds = Parsed("PokerStars Hand #5: x\nSeat 1: A (5)\nSeat 2: B (5)\n"
                                             "A: posts big blind $0.02\nB: posts big blind $0.50\n");
    EXPECT_DOUBLE_EQ(blinds.GetBigBlind(), 0.02);
    EXPECT_DOUBLE_EQ(blinds.GetSmallBlind(), 0.01);
}

TEST(HandHistoryParserTest, SeatsAreNumberedBackwardsFromTheBigBlind)
{
    struct Case
    {
        bool bSixSeats;
        const char* pszExpected;
    };
    // Seven seats, the big blind at seat 7: seat 6 is the small blind, seat 1 gets number 6, which a
    // six-seat table has no name for (and an empty first name gets no "|").
    const Case aCases[] = {{false, "MP1|MP2|MP3|CO|BU|SB"}, {true, "EP|MP|CO|BU|SB"}};
    for (const Case& c : aCases) {
        std::string strText = c.bSixSeats ? "Table 'T' 6-max\n" : "Table 'T'\n";
        for (int nSeat = 1; nSeat <= 7; ++nSeat)
            strText += "Seat " + std::to_string(nSeat) + ": P" + std::to_string(nSeat) + " (100)\n";
        strText += "P7: posts big blind 2\n*** HOLE CARDS ***\n";
        for (int nSeat = 1; nSeat <= 6; ++nSeat)
            strText += "P" + std::to_string(nSeat) + ": folds\n";
        EXPECT_EQ(Parsed(strText).GetPreflopPositions(), c.pszExpected);
    }
}

TEST(HandHistoryParserTest, ActionWordsAndCardTexts)
{
    const std::pair<const char*, const char*> aWords[] = {{"folds,raises,calls,", "f/r/c"},
                                                          {"bets,,checks,", "b/x"},
                                                          {",folds,", ""},
                                                          {"does not show,posts the ante,", "-/-"},
                                                          {"", ""},
                                                          {"calls  ,", "c"}};
    for (const auto& [pszWords, pszCodes] : aWords)
        EXPECT_EQ(CHandHistoryParser::AbbreviateActions(pszWords), pszCodes) << pszWords;
    const std::pair<const char*, const char*> aCards[] = {
        {"10h, Jd", "ThJd"}, {"7Herz, 6Kreuz", "7h6c"}, {" AKaro, 2Pik ", "Ad2s"}, {"", ""}};
    for (const auto& [pszIn, pszOut] : aCards) {
        std::string strCards = pszIn;
        CHandHistoryParser::NormalizeCardText(strCards);
        EXPECT_EQ(strCards, pszOut) << pszIn;
    }
}

namespace {
// A PokerStars hand of three players from its hand line, seat lines and the rest.
std::string StarsHand(const std::string& strHeader, const std::string& strSeats, const std::string& strBody)
{
    return strHeader + "\nTable 'Gaia' 9-max Seat #3 is the button\n" + strSeats + strBody;
}

const char* const kThreeSeats =
    "Seat 1: Ann ($50 in chips)\nSeat 2: Bo ($48.50 in chips)\nSeat 3: Hero ($52 in chips)\n";
const char* const kThreeSeatsChips =
    "Seat 1: Ann (1500 in chips)\nSeat 2: Bo (1500 in chips)\nSeat 3: Hero (1500 in chips)\n";
// Button seat 3, blinds seats 1 and 2: the hero raises, the small blind folds, the big blind calls and
// folds to the flop bet.
const char* const kRaiseAndFold =
    "*** HOLE CARDS ***\nDealt to Hero [Kh Kc]\nHero: raises 40 to 60\nAnn: folds\n"
    "Bo: calls 40\n*** FLOP *** [Td 9d 2s]\nBo: checks\nHero: bets 80\nBo: folds\n"
    "Uncalled bet (80) returned to Hero\nHero collected 130 from pot\n*** SUMMARY ***\n";
} // namespace

// Hands as the room writes them: both hand-line forms, names with brackets, blanks, dots, digits and
// non-ASCII letters, antes, blinds posted all in for less, split pots. Each gives the list row's figures,
// the positions of the preflop actions and the action codes a line-by-line reading of the hand gives.
TEST(HandHistoryParserTest, RealHandsGiveTheirRowsPositionsAndCodes)
{
    struct Case
    {
        const char* pszName;
        std::string strText;
        const char *pszNumber, *pszDate;
        bool bTournament;
        double dSmall, dBig;
        int nSeats;
        const char *pszHoleCards, *pszPosition, *pszBoard;
        const char* pszPreflopPositions;
        const char* apszCodes[4]; // preflop, flop, turn, river
        const char* pszWinner;
    };
    const Case aCases[] = {
        // Seats 1-4, button 2: Cora (1) is the cut-off; the ante lines count for no street's codes.
        {"antes, cut-off all in",
         kStarsAnteAllInHand,
         "168234567890",
         "2017/03/12 21:14:03 CET",
         true,
         400,
         800,
         4,
         "AcQd",
         "BB",
         "7s2dKc9h3c",
         "CO|BU|SB|BB",
         {"r/f/f/c", "", "", ""},
         "Cora"},
        // The big blind posts 11 of 20 all in: the blinds stay 10/20. The returned bet is an entry of the
        // hero's without a code.
        {"big blind all in for less",
         kStarsAllInBlindHand,
         "154321098765",
         "2016/06/05 19:02:11 CET",
         true,
         10,
         20,
         8,
         "8h8d",
         "MP2",
         "Qs4c2hJd6s",
         "UTG+2|MP1|MP2|MP3|CO|BU|SB|MP2",
         {"f/f/c/f/f/f/f", "", "", ""},
         "Hero"},
        // Names up to the bracket that opens the chip count: seat 3 is the big blind, the hero (6) the
        // cut-off of the six-seat table.
        {"names with brackets",
         kStarsBracketNamesHand,
         "171234567890",
         "2017/05/18 16:27:35 CET",
         false,
         0.05,
         0.10,
         6,
         "QsQd",
         "CO",
         "8c5h2dKs",
         "EP|MP|CO|BU|SB|BB|CO",
         {"f/f/r/f/r/f/c", "b/c", "x/b/f", ""},
         "Hero"},
        // The hand line of before 2009; no "[" after the date, so it is kept as written.
        {"older hand line",
         StarsHand("PokerStars Game #21645478367: Hold'em No Limit ($0.25/$0.50) - 2008/12/03 10:12:54 ET",
                   kThreeSeats,
                   std::string("Ann: posts small blind $0.25\nBo: posts big blind $0.50\n") + kRaiseAndFold),
         "21645478367",
         " 2008/12/03 10:12:54 ET",
         false,
         0.25,
         0.50,
         3,
         "KhKc",
         "BU",
         "Td9d2s",
         "BU|SB|BB",
         {"r/f/c", "x/b/f", "", ""},
         "Hero"},
        // The older tournament hand line; the small blind posts 7 of 10 all in.
        {"older tournament hand line",
         StarsHand(
             "PokerStars Game #21012345678: Tournament #131541811, $3.00+$0.30 Hold'em No Limit - Level I "
             "(10/20) - 2008/10/28 19:05:49 ET",
             "Seat 1: Ann (7 in chips)\nSeat 2: Bo (1500 in chips)\nSeat 3: Hero (1500 in chips)\n",
             "Ann: posts small blind 7 and is all-in\nBo: posts big blind 20\n*** HOLE CARDS ***\n"
             "Dealt to Hero [Kh Kc]\nHero: calls 20\nBo: checks\n*** FLOP *** [Td 9d 2s]\nBo: checks\n"
             "Hero: checks\n*** TURN *** [Td 9d 2s] [5c]\nBo: checks\nHero: checks\n"
             "*** RIVER *** [Td 9d 2s 5c] [8h]\nBo: checks\nHero: checks\n*** SHOW DOWN ***\n"
             "Hero collected 47 from pot\n*** SUMMARY ***\n"),
         "21012345678",
         " 2008/10/28 19:05:49 ET",
         true,
         10,
         20,
         3,
         "KhKc",
         "BU",
         "Td9d2s5c8h",
         "BU|BB",
         {"c/x", "x/x", "x/x", "x/x"},
         "Hero"},
        // A split pot names both winners, a player who collects two pots once.
        {"split pot",
         StarsHand(
             "PokerStars Hand #90001: Tournament #77, Freeroll Hold'em No Limit - Level V (50/100) - "
             "2014/02/02 20:00:00 ET",
             kThreeSeatsChips,
             "Ann: posts small blind 50\nBo: posts big blind 100\n*** HOLE CARDS ***\nDealt to Hero [2c 2d]\n"
             "Hero: folds\nAnn: raises 1400 to 1500 and is all-in\nBo: calls 1400\n*** FLOP *** [Ts Js Qd]\n"
             "*** TURN *** [Ts Js Qd] [2h]\n*** RIVER *** [Ts Js Qd 2h] [3c]\n*** SHOW DOWN ***\n"
             "Ann: shows [Ah Kd] (a straight, Ten to Ace)\nBo: shows [As Kc] (a straight, Ten to Ace)\n"
             "Ann collected 1500 from pot\nBo collected 1500 from pot\n*** SUMMARY ***\n"),
         "90001",
         " 2014/02/02 20:00:00 ET",
         true,
         50,
         100,
         3,
         "2c2d",
         "BU",
         "TsJsQd2h3c",
         "BU|SB|BB",
         {"f/r/c", "", "", ""},
         "Ann, Bo"},
        // 888poker names the level only before " Blinds ": the blinds stay 100/200.
        {"888 big blind all in for less",
         k888AllInBlindHand,
         "778",
         " 01 02 2013 09:10:00",
         true,
         100,
         200,
         3,
         "KsQs",
         "SB",
         "AhTs2cJd3c",
         "BU|SB",
         {"f/c", "", "", ""},
         "Emil"},
        // The small blind of a 0,05/0,10 table posts the 0,03 he has left.
        {"888 small blind all in for less",
         "#Game No : 555000112\n***** 888poker Hand History for Game 555000112 *****\n"
         "$0,05/$0,10 Blinds No Limit Holdem - *** 17 08 2012 15:04:00\nTable Athens 6 Max (Real Money)\n"
         "Seat 2 is the button\nSeat 1: Hero ( 10,50 )\nSeat 2: Anna ( 5,00 )\nSeat 4: Ben ( 0,03 )\n"
         "Ben posts small blind [0,03]\nHero posts big blind [0,10]\n** Dealing down cards **\n"
         "Dealt to Hero [ 10d, 10c ]\nAnna folds\n** Dealing flop ** [ 7h, 6c, 2s ]\n"
         "** Dealing turn ** [ Jd ]\n** Dealing river ** [ 3c ]\n** Summary **\nHero collected [ 0,06 ]\n",
         "555000112",
         " 17 08 2012 15:04:00",
         false,
         0.05,
         0.10,
         3,
         "TdTc",
         "BB",
         "7h6c2sJd3c",
         "BU",
         {"f", "", "", ""},
         "Hero"},
        {"main and side pot",
         StarsHand("PokerStars Hand #90002:  Hold'em No Limit ($0.25/$0.50 USD) - 2014/02/02 20:00:00 ET",
                   kThreeSeats,
                   "Ann: posts small blind $0.25\nBo: posts big blind $0.50\n*** HOLE CARDS ***\n"
                   "Hero: raises $51.50 to $52 and is all-in\nAnn: calls $49.75 and is all-in\n"
                   "Bo: calls $48 and is all-in\n*** SHOW DOWN ***\nAnn collected $3 from side pot\n"
                   "Ann collected $145.50 from main pot\n*** SUMMARY ***\n"),
         "90002",
         " 2014/02/02 20:00:00 ET",
         false,
         0.25,
         0.50,
         3,
         "",
         "",
         "",
         "BU|SB|BB",
         {"r/c/c", "", "", ""},
         "Ann"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        const CHandHistoryParser hand = Parsed(c.strText);
        ASSERT_TRUE(hand.IsParsed());
        EXPECT_EQ(hand.GetHandNumber(), c.pszNumber);
        EXPECT_EQ(hand.GetDate(), c.pszDate);
        EXPECT_EQ(hand.IsTournament(), c.bTournament);
        EXPECT_DOUBLE_EQ(hand.GetSmallBlind(), c.dSmall);
        EXPECT_DOUBLE_EQ(hand.GetBigBlind(), c.dBig);
        EXPECT_EQ(hand.GetSeatCount(), c.nSeats);
        EXPECT_EQ(hand.GetHoleCards(), c.pszHoleCards);
        EXPECT_EQ(hand.GetHeroPosition(), c.pszPosition);
        EXPECT_EQ(hand.GetFlopText() + hand.GetTurnText() + hand.GetRiverText(), c.pszBoard);
        EXPECT_EQ(hand.GetPreflopPositions(), c.pszPreflopPositions);
        for (int nStreet = 1; nStreet <= 4; ++nStreet)
            EXPECT_EQ(hand.GetActionCodes(nStreet), c.apszCodes[nStreet - 1]) << "street " << nStreet;
        EXPECT_EQ(hand.GetWinner(), c.pszWinner);
        // Every action line is placed: its player sits at a seat of the hand.
        for (int nStreet = 0; nStreet < CHandHistoryParser::kStreets; ++nStreet) {
            const HandHistoryStreet& street = *hand.GetActionList(nStreet);
            for (int i = 0; i < street.m_nCount; ++i)
                EXPECT_GE(street.GetEntry(i).nPosition, 0) << street.GetEntry(i).strPlayer;
        }
    }
}

// The entries of the hands whose names hold brackets and whose antes leave the stacks: each action
// with its player's position and stack, the antes with the stack they leave.
TEST(HandHistoryParserTest, NamesWithBracketsAndAntesKeepTheirSeatsAndStacks)
{
    const CHandHistoryParser brackets = Parsed(kStarsBracketNamesHand);
    EXPECT_EQ(
        Entries(brackets, 1),
        (std::vector<std::string>{"5:EP:Zed:2::1230", "4:MP:J.R.:2::475", "3:CO:Hero:6:$0.20 to $0.30:1012",
                                  "2:BU:Büro.Max 2:2::1040", "1:SB:Ann (NL):6:$0.70 to $1:985",
                                  "0:BB:Bo (Two Words):2::1000", "3:CO:Hero:5:$0.70:1012"}));
    EXPECT_NE(brackets.GetPreflopActionDetails().find("SB,Ann (NL),raises,$0.70 to $1|"), std::string::npos);
    EXPECT_EQ(brackets.GetTableSize(), 6);

    // The antes: 3475 less 50 leaves the cut-off 3425.
    const CHandHistoryParser antes = Parsed(kStarsAnteAllInHand);
    EXPECT_EQ(Entries(antes, 0),
              (std::vector<std::string>{"3:CO:Cora:7:50:342500", "2:BU:Buck:7:50:1115000",
                                        "1:SB:Sami:7:50:891000", "0:BB:Hero:7:50:1528000"}));
    // The big blind all in for less never acts preflop: one uncounted entry stands for him with his stack.
    const CHandHistoryParser allIn = Parsed(kStarsAllInBlindHand);
    EXPECT_EQ(Entries(allIn, 0)[1], "0:BB:Bo:7:3:1100");
    EXPECT_EQ(allIn.GetWinnerLine(), "Hero collected 56 from pot");

    const CHandHistoryParser split =
        Parsed(StarsHand("PokerStars Hand #1: Hold'em No Limit (1/2)", kThreeSeatsChips,
                         "*** SHOW DOWN ***\nAnn collected 2030 from pot\n"
                         "Bo collected 2030 from pot\n*** SUMMARY ***\n"));
    EXPECT_EQ(split.GetWinnerLine(), "Ann collected 2030 from pot\nBo collected 2030 from pot");
}

// Every blind line before the deal names its poster with his seat's position and stack and what he
// posted, all in for less or not; amounts read in the hand's own number form.
TEST(HandHistoryParserTest, BlindPostersAndAmountsInTheHandsNumberForm)
{
    struct Blind
    {
        std::string strPlayer;
        int nPosition;
        double dStack, dPosted;
    };
    struct Case
    {
        const char* pszName;
        std::string strHand;
        std::vector<Blind> aBlinds;
        std::vector<std::pair<std::string, std::string>> aAmounts; // amount text, plain text
    };
    const Case aCases[] = {
        {"PokerStars, small blind all in for less",
         kStarsSmallBlindAllInHand,
         {{"Sam", 1, 0.06, 0.06}, {"Bea", 0, 10, 0.25}},
         {{"$0.75 to $1", "1"}, {"$0.06 and is all-in", "0.06 and is all-in"}, {"1,50", "1,50"}}},
        {"888poker, small blind all in for less",
         k888SmallBlindAllInHand,
         {{"Sam", 1, 0.06, 0.06}, {"Bea", 0, 10, 0.25}},
         {{"[$1.50]", "1.50"}, {"[ $0.75 ]", "0.75"}}},
        {"888poker, decimal commas",
         k888DecimalCommaShowdownHand,
         {{"Anna", 1, 5, 0.05}, {"Ben", 0, 12.25, 0.10}},
         {{"[0,30]", "0.30"}, {"25]", "25"}, {"[1,40 \xE2\x82\xAC]", "1.40"}}},
        {"888poker tournament, big blind all in for less, antes",
         k888AllInBlindHand,
         {{"Hero", 1, 6000, 100}, {"Emil", 0, 150, 125}},
         {}},
        // Thousands grouped: by commas in a hand with decimal points, by a blank, by a point in a hand with
        // decimal commas, where a comma before three digits is a decimal comma; signs kept.
        {"PokerStars tournament, thousands grouped with commas",
         kStarsThousandsTournamentHand,
         {{"Lea", 1, 61850, 1000}, {"Max", 0, 38200, 2000}},
         {{"2,500 to 4,500", "4500"},
          {"27,500 to 33,500 and is all-in", "33500 and is all-in"},
          {"(45,300 in chips)", "45300 in chips)"},
          {"50,000", "50000"}}},
        {"PokerStars cash, thousands grouped with commas",
         kStarsThousandsCashHand,
         {{"Bob", 1, 2250.50, 5}, {"Hero", 0, 1980, 10}},
         {{"$1,065 to $1,100", "1100"},
          {"$2,250.50", "2250.50"},
          {"$1,500", "1500"},
          {"$-3 to $-2", "-2"},
          {"-$5 in chips", "-5 in chips"}}},
        {"888poker tournament, thousands grouped with a blank and with commas",
         k888ThousandsTournamentHand,
         {{"Ida", 1, 50000, 500}, {"Jon", 0, 50000, 1000}},
         {{"[1,000]", "1000"}, {"[47,400]", "47400"}, {"50 000", "50000"}, {"[ 97,600 ]", "97600"}}},
        {"888poker cash in euros, a point grouping thousands, decimal commas",
         k888EuroCashHand,
         {{"Ugo", 1, 800, 0.5}, {"Vic", 0, 95.25, 1}},
         {{"[4,50 \xE2\x82\xAC]", "4.50"}, {"1.234,50 \xE2\x82\xAC", "1234.50"}, {"[1,000]", "1.000"}}},
        {"PokerStars, the big blind line of the hand and the blind lines of no seat",
         StarsHand("PokerStars Hand #1: Hold'em No Limit (1/2)", kThreeSeatsChips,
                   "Ann: posts small blind 1\nNobody: posts big blind 2\n*** HOLE CARDS ***\n"),
         // No seat is the big blind poster's: the big blind is the seat after the small blind's, and Ann
         // keeps the small blind's position.
         {{"Ann", 1, 1500, 1}, {"Nobody", -1, 0, 2}},
         {}},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        const CHandHistoryParser hand = Parsed(c.strHand);
        const std::vector<HandHistoryBlind>& aBlinds = hand.GetPostedBlinds();
        ASSERT_EQ(aBlinds.size(), c.aBlinds.size());
        for (size_t i = 0; i < aBlinds.size(); ++i) {
            EXPECT_EQ(aBlinds[i].strPlayer, c.aBlinds[i].strPlayer);
            EXPECT_EQ(aBlinds[i].nPosition, c.aBlinds[i].nPosition);
            EXPECT_DOUBLE_EQ(aBlinds[i].dStack, c.aBlinds[i].dStack);
            EXPECT_DOUBLE_EQ(aBlinds[i].dPosted, c.aBlinds[i].dPosted);
        }
        for (const auto& [strAmount, strPlain] : c.aAmounts)
            EXPECT_EQ(hand.GetPlainAmount(strAmount), strPlain) << strAmount;
    }
    // The levels of the hand lines, read whole.
    const struct
    {
        const char* pszHand;
        double dSmall, dBig;
    } aLevels[] = {{kStarsThousandsTournamentHand, 1000, 2000},
                   {k888ThousandsTournamentHand, 500, 1000},
                   {k888EuroCashHand, 0.5, 1}};
    for (const auto& level : aLevels) {
        const CHandHistoryParser hand = Parsed(level.pszHand);
        EXPECT_DOUBLE_EQ(hand.GetSmallBlind(), level.dSmall) << hand.GetHandNumber();
        EXPECT_DOUBLE_EQ(hand.GetBigBlind(), level.dBig) << hand.GetHandNumber();
    }
}
