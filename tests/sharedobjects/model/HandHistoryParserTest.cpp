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
