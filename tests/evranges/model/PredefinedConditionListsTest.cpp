#include "controls/model/ConditionTreeFile.h"
#include "core/categories/RangeClassification.h"
#include "ev/model/ConditionsEVORList.h"
#include "evranges/model/HandStrengthPickers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

// The shipped predefined condition lists against the same conditions built in the "Hand strength" panel
// and against a classification of every combination made here.

namespace {

using P = CHandStrengthPickers;
using Picks = std::vector<std::pair<int, int>>; // (picker, item) in the order a user picks them

const char s_szRanks[] = "AKQJT98765432"; // rank index 0 = ace
const char s_szSuits[] = "dhsc";

struct Card
{
    int nRank; // 0 = ace ... 12 = deuce
    int nSuit;
};

std::string CardText(const Card& card)
{
    return {s_szRanks[card.nRank], s_szSuits[card.nSuit]};
}

std::vector<Card> ParseBoard(const std::string& strBoard)
{
    std::vector<Card> cards;
    for (size_t i = 0; i + 1 < strBoard.size(); i += 2)
        cards.push_back({int(std::string(s_szRanks).find(strBoard[i])),
                         int(std::string(s_szSuits).find(strBoard[i + 1]))});
    return cards;
}

// What the hand is, worked out from its cards alone.
struct HandFacts
{
    enum
    {
        kHighCard,
        kPair,
        kTwoPair,
        kTrips,
        kStraight,
        kFlush,
        kFullHouse,
        kQuads,
        kStraightFlush
    };
    int nCategory = kHighCard; // best five of hole and board cards
    bool bOwnPair = false;     // for kPair: a hole card makes the pair
    bool bOvercard = false;    // a hole card above every board card
    bool bFlushDraw = false;   // four of a suit, a hole card among them, before the river
    bool bBackdoorFlushDraw = false;
    bool bOpenEnded = false; // open-ended or double belly buster, as the classifier counts it
    bool bGutshot = false;
};

bool HasStraight(unsigned nRankBits) // bit r = rank index r present; the ace also plays low
{
    if (nRankBits & 1u)
        nRankBits |= 1u << 13;
    for (int nTop = 0; nTop + 4 <= 13; ++nTop)
        if (((nRankBits >> nTop) & 0x1Fu) == 0x1Fu)
            return true;
    return false;
}

HandFacts Classify(const Card& h1, const Card& h2, const std::vector<Card>& board)
{
    std::vector<Card> all = board;
    all.push_back(h1);
    all.push_back(h2);
    int anRank[13] = {}, anSuit[4] = {}, anBoardRank[13] = {};
    unsigned nRanks = 0, anSuitRanks[4] = {};
    for (const Card& c : all) {
        ++anRank[c.nRank];
        ++anSuit[c.nSuit];
        nRanks |= 1u << c.nRank;
        anSuitRanks[c.nSuit] |= 1u << c.nRank;
    }
    for (const Card& c : board)
        ++anBoardRank[c.nRank];
    const int nMostOfARank = *std::max_element(anRank, anRank + 13);
    const int nPairs = int(std::count_if(anRank, anRank + 13, [](int n) { return n >= 2; }));
    const int nTrips = int(std::count_if(anRank, anRank + 13, [](int n) { return n >= 3; }));
    int nFlushSuit = -1;
    for (int s = 0; s < 4; ++s)
        if (anSuit[s] >= 5)
            nFlushSuit = s;

    HandFacts f;
    if (nFlushSuit >= 0 && HasStraight(anSuitRanks[nFlushSuit]))
        f.nCategory = HandFacts::kStraightFlush;
    else if (nMostOfARank == 4)
        f.nCategory = HandFacts::kQuads;
    else if (nTrips >= 1 && nPairs >= 2)
        f.nCategory = HandFacts::kFullHouse;
    else if (nFlushSuit >= 0)
        f.nCategory = HandFacts::kFlush;
    else if (HasStraight(nRanks))
        f.nCategory = HandFacts::kStraight;
    else if (nTrips >= 1)
        f.nCategory = HandFacts::kTrips;
    else if (nPairs >= 2)
        f.nCategory = HandFacts::kTwoPair;
    else if (nPairs == 1)
        f.nCategory = HandFacts::kPair;
    f.bOwnPair = h1.nRank == h2.nRank || anBoardRank[h1.nRank] > 0 || anBoardRank[h2.nRank] > 0;
    const int nTopBoard = std::min_element(board.begin(), board.end(), [](const Card& a, const Card& b) {
                              return a.nRank < b.nRank;
                          })->nRank;
    f.bOvercard = h1.nRank < nTopBoard || h2.nRank < nTopBoard;
    // Draws need cards to come: none on the river.
    for (int s = 0; s < 4; ++s) {
        const bool bHole = h1.nSuit == s || h2.nSuit == s;
        f.bFlushDraw = f.bFlushDraw || (board.size() < 5 && anSuit[s] == 4 && bHole);
    }
    for (int s = 0; s < 4; ++s)
        f.bBackdoorFlushDraw = f.bBackdoorFlushDraw || (board.size() == 3 && !f.bFlushDraw &&
                                                        anSuit[s] == 3 && (h1.nSuit == s || h2.nSuit == s));
    // Straight draws follow the classifier's own patterns: taken from its codes.
    int nMade = -1, nFlush = -1, nStraight = -1;
    std::string strBoard;
    for (const Card& c : board)
        strBoard += CardText(c);
    ClassifyHandText(CardText(h1) + CardText(h2), strBoard, nMade, nFlush, nStraight);
    f.bOpenEnded = nStraight >= 348 && nStraight <= 352;
    f.bGutshot = nStraight >= 345 && nStraight <= 347;
    return f;
}

// A pair the board holds alone is not a made pair of the hand: the classifier files it with the
// overcards, below one pair.
bool AtLeast(const HandFacts& f, int nCategory)
{
    return f.nCategory > nCategory ||
           (f.nCategory == nCategory && (nCategory != HandFacts::kPair || f.bOwnPair));
}

struct ListCase
{
    const char* pszLabel;
    std::vector<Picks> aPanel; // one AND list per entry, each a single hand-strength condition
    std::function<bool(const HandFacts&)> fnExpected;
};

const std::vector<ListCase>& Cases()
{
    using F = HandFacts;
    const Picks flushDraw = {{P::MadeHand, P::kAllHands}, {P::FlushDraw, 1}};
    const Picks openEnded = {{P::MadeHand, P::kAllHands}, {P::StraightDraw, 1}};
    const Picks gutshot = {{P::MadeHand, P::kAllHands}, {P::StraightDraw, 2}};
    const auto orBetter = [](int nCategory) {
        return Picks{{P::MadeHand, nCategory}, {P::MadeHandCompare, 1}};
    };
    static const std::vector<ListCase> s_aCases = {
        {"One pair or better", {orBetter(8)}, [](const F& f) { return AtLeast(f, F::kPair); }},
        {"Two pair or better", {orBetter(7)}, [](const F& f) { return AtLeast(f, F::kTwoPair); }},
        {"Three of a kind or better", {orBetter(6)}, [](const F& f) { return AtLeast(f, F::kTrips); }},
        {"Straight or better", {orBetter(5)}, [](const F& f) { return AtLeast(f, F::kStraight); }},
        {"Flush or better", {orBetter(4)}, [](const F& f) { return AtLeast(f, F::kFlush); }},
        {"Full house or better", {orBetter(3)}, [](const F& f) { return AtLeast(f, F::kFullHouse); }},
        {"One pair", {{{P::MadeHand, 8}}}, [](const F& f) { return f.nCategory == F::kPair && f.bOwnPair; }},
        {"Two pair", {{{P::MadeHand, 7}}}, [](const F& f) { return f.nCategory == F::kTwoPair; }},
        {"Overcards",
         {{{P::MadeHand, 9}}},
         [](const F& f) {
             return (f.nCategory == F::kHighCard && f.bOvercard) || (f.nCategory == F::kPair && !f.bOwnPair);
         }},
        {"Nothing",
         {{{P::MadeHand, 10}}},
         [](const F& f) { return f.nCategory == F::kHighCard && !f.bOvercard; }},
        {"Flush draw", {flushDraw}, [](const F& f) { return f.bFlushDraw; }},
        {"Backdoor flush draw",
         {{{P::MadeHand, P::kAllHands}, {P::FlushDraw, 2}}},
         [](const F& f) { return f.bBackdoorFlushDraw; }},
        {"OESD or double belly buster", {openEnded}, [](const F& f) { return f.bOpenEnded; }},
        {"Gutshot", {gutshot}, [](const F& f) { return f.bGutshot; }},
        {"Flush draw or OESD",
         {flushDraw, openEnded},
         [](const F& f) { return f.bFlushDraw || f.bOpenEnded; }},
        {"Any flush or straight draw",
         {flushDraw, openEnded, gutshot},
         [](const F& f) { return f.bFlushDraw || f.bOpenEnded || f.bGutshot; }},
        {"One pair with a flush draw",
         {{{P::MadeHand, 8}, {P::FlushDraw, 1}}},
         [](const F& f) { return f.nCategory == F::kPair && f.bOwnPair && f.bFlushDraw; }},
        {"One pair with an OESD",
         {{{P::MadeHand, 8}, {P::StraightDraw, 1}}},
         [](const F& f) { return f.nCategory == F::kPair && f.bOwnPair && f.bOpenEnded; }},
        {"Two pair or better, or a flush draw",
         {orBetter(7), flushDraw},
         [](const F& f) { return AtLeast(f, F::kTwoPair) || f.bFlushDraw; }},
        {"One pair or better, or a flush draw or OESD",
         {orBetter(8), flushDraw, openEnded},
         [](const F& f) { return AtLeast(f, F::kPair) || f.bFlushDraw || f.bOpenEnded; }},
        {"Three of a kind or better, or any draw",
         {orBetter(6), flushDraw, openEnded, gutshot},
         [](const F& f) { return AtLeast(f, F::kTrips) || f.bFlushDraw || f.bOpenEnded || f.bGutshot; }},
        {"All hands", {{{P::MadeHand, P::kAllHands}}}, [](const F&) { return true; }},
    };
    return s_aCases;
}

CConditionsEVORList PanelList(const std::vector<Picks>& aPanel)
{
    CConditionsEVORList list;
    for (const Picks& picks : aPanel) {
        P pickers;
        for (const auto& [nPicker, nItem] : picks)
            pickers.Select(nPicker, nItem);
        EXPECT_TRUE(pickers.IsConditionPicked());
        int anValues[16];
        const auto values = pickers.GetValues();
        std::copy(values.begin(), values.end(), anValues);
        auto pAnd = std::make_unique<CConditionsEVANDList>();
        pAnd->AddHandStrengthCondition(100.0, anValues);
        list.Add(std::move(pAnd));
    }
    return list;
}

// The shipped lists by label.
std::map<std::string, std::string> ShippedLists()
{
    std::map<std::string, std::string> lists;
    for (const RangeTreeLine& line :
         ReadPredefinedConditionFile(std::string(BRANTEL_SOURCE_DATA) + "/PredefinedConditionsEV.ini"))
        if (!line.strRange.empty())
            lists[line.strLabel] = line.strRange;
    return lists;
}

bool Selects(const CConditionsEVORList& list, const std::string& strHand, const std::string& strBoard)
{
    for (int i = 0; i < list.GetCount(); ++i) {
        double dPercentage = 0.0;
        if (list.GetAt(i)->MatchesHand(strHand, strBoard, "random", dPercentage))
            return true;
    }
    return false;
}

struct Selection
{
    int nCombos = 0;
    int nSelected = 0;
    std::string strFirstDifference; // the first combination on which the two lists or the count differ
};

// Every combination the board leaves: the count the list selects, and where it parts from the other list
// or from the classification made here.
Selection Compare(const CConditionsEVORList& list, const CConditionsEVORList& other,
                  const std::function<bool(const HandFacts&)>& fnExpected, const std::string& strBoard)
{
    const std::vector<Card> board = ParseBoard(strBoard);
    std::vector<Card> deck;
    for (int r = 0; r < 13; ++r)
        for (int s = 0; s < 4; ++s)
            if (std::none_of(board.begin(), board.end(),
                             [&](const Card& c) { return c.nRank == r && c.nSuit == s; }))
                deck.push_back({r, s});
    Selection result;
    for (size_t i = 0; i < deck.size(); ++i) {
        for (size_t j = i + 1; j < deck.size(); ++j) {
            const std::string strHand = CardText(deck[i]) + CardText(deck[j]);
            const bool bSelected = Selects(list, strHand, strBoard);
            const bool bOther = Selects(other, strHand, strBoard);
            const bool bExpected = fnExpected(Classify(deck[i], deck[j], board));
            ++result.nCombos;
            result.nSelected += bSelected ? 1 : 0;
            if (result.strFirstDifference.empty() && (bSelected != bOther || bSelected != bExpected))
                result.strFirstDifference = strHand + (bSelected ? " selected" : " not selected") +
                                            (bOther ? ", panel's selected" : ", panel's not") +
                                            (bExpected ? ", expected" : ", not expected");
        }
    }
    return result;
}

// The form the lists were once shipped in: -1 in every detail and in the draw fields of a group not used.
std::string OlderForm(const CConditionsEVORList& list)
{
    std::string strText;
    for (int i = 0; i < list.GetCount(); ++i) {
        int an[16];
        list.GetAt(i)->GetAt(0)->GetHandStrength(an);
        for (int k : {2, 3, 4, 5, 8, 9, 10, 13, 14, 15})
            an[k] = -1;
        if (an[6] == 0)
            an[6] = an[7] = -1;
        if (an[11] == 0)
            an[11] = an[12] = -1;
        strText += i > 0 ? "|0,100.00" : "0,100.00";
        for (int n : an)
            strText += "," + std::to_string(n);
    }
    return strText;
}

// Flop: dry, paired, monotone, connected; turn: four to a straight, two suits; river: dry, two pair on board.
const char* const s_apszBoards[] = {"Kd7h2c",   "8s8d3h",   "Ah9h4h",     "Jc9d8s",
                                    "9c8d7s6h", "Kd7h2dQs", "Kd7h2c5d9d", "8s8d3h3cJh"};

} // namespace

TEST(PredefinedConditionListsTest, EachListIsItsPanelTwinAndSelectsTheHandsItsLabelNames)
{
    const auto lists = ShippedLists();
    ASSERT_EQ(lists.size(), Cases().size()); // every shipped list has a case
    for (const ListCase& c : Cases()) {
        SCOPED_TRACE(c.pszLabel);
        const auto found = lists.find(c.pszLabel);
        ASSERT_NE(found, lists.end());
        const auto pShipped = CConditionsEVORList::ParseSaveText(found->second);
        ASSERT_TRUE(pShipped);
        const CConditionsEVORList panel = PanelList(c.aPanel);
        // Stored exactly as the panel stores the same picks, so nothing is left to repair.
        EXPECT_EQ(pShipped->GetSaveText(), panel.GetSaveText());
        EXPECT_FALSE(CConditionsEVORList(*pShipped).RepairUnsetOptions());
        for (const char* pszBoard : s_apszBoards) {
            SCOPED_TRACE(pszBoard);
            const Selection s = Compare(*pShipped, panel, c.fnExpected, pszBoard);
            EXPECT_EQ(s.strFirstDifference, "");
            EXPECT_GT(s.nCombos, 0);
        }
    }
}

TEST(PredefinedConditionListsTest, ListsInTheOlderFormAreRepairedToTheirPanelTwins)
{
    for (const ListCase& c : Cases()) {
        SCOPED_TRACE(c.pszLabel);
        const CConditionsEVORList panel = PanelList(c.aPanel);
        const auto pOld = CConditionsEVORList::ParseSaveText(OlderForm(panel));
        ASSERT_TRUE(pOld);
        EXPECT_NE(pOld->GetSaveText(), panel.GetSaveText());
        EXPECT_TRUE(pOld->RepairUnsetOptions());
        EXPECT_EQ(pOld->GetSaveText(), panel.GetSaveText());
        EXPECT_FALSE(pOld->RepairUnsetOptions()); // once repaired, nothing is left to do
    }
}

TEST(PredefinedConditionListsTest, OlderListsSelectOtherHandsUntilRepaired)
{
    // Kd7h2c leaves 1,176 combinations: 3 K, 3 7, 3 2 and 40 other cards. Sets KK, 77, 22: 3 each; two
    // pair K7, K2, 72: 9 each; one pair: a board rank with one of the 40 others (3 x 3 x 40 = 360) and the
    // ten other pocket pairs (60).
    struct Case
    {
        const char* pszLabel;
        int nOlder;
        int nRepaired;
    };
    const Case aCases[] = {
        {"Two pair or better", 9, 36},          // the sets alone
        {"Two pair", 1176, 27},                 // every hand
        {"One pair or better", 36, 456},        // two pair or better, no pair
        {"One pair", 1176, 420},                // every hand
        {"Three of a kind or better", 1176, 9}, // every hand
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszLabel);
        const auto it = std::find_if(Cases().begin(), Cases().end(), [&](const ListCase& l) {
            return std::string(l.pszLabel) == c.pszLabel;
        });
        ASSERT_NE(it, Cases().end());
        const CConditionsEVORList panel = PanelList(it->aPanel);
        const auto pOld = CConditionsEVORList::ParseSaveText(OlderForm(panel));
        const auto all = [](const HandFacts&) { return true; };
        EXPECT_EQ(Compare(*pOld, *pOld, all, "Kd7h2c").nSelected, c.nOlder);
        pOld->RepairUnsetOptions();
        const Selection s = Compare(*pOld, panel, it->fnExpected, "Kd7h2c");
        EXPECT_EQ(s.nCombos, 1176);
        EXPECT_EQ(s.nSelected, c.nRepaired);
        EXPECT_EQ(s.strFirstDifference, "");
    }
}

// Whatever the panel builds holds no field the repair fills: every pick of each cascade, the others at "-".
TEST(PredefinedConditionListsTest, ConditionsBuiltInThePanelAreNeverRepaired)
{
    const int anCascades[][3] = {{P::MadeHand, P::MadeHandDetail, P::MadeHandExtra},
                                 {P::FlushDraw, P::FlushDrawNuts, P::FlushDrawHoleCards},
                                 {P::StraightDraw, P::StraightDrawDetail, P::StraightDrawHoleCards}};
    int nBuilt = 0;
    for (const auto& anCascade : anCascades) {
        P pickers;
        for (int a = 0; a < int(pickers.Get(anCascade[0]).aItems.size()); ++a) {
            pickers.Select(anCascade[0], a);
            for (int b = -1; b < int(pickers.Get(anCascade[1]).aItems.size()); ++b) {
                if (b >= 0)
                    pickers.Select(anCascade[1], b);
                for (int c = -1; c < int(pickers.Get(anCascade[2]).aItems.size()); ++c) {
                    if (c >= 0)
                        pickers.Select(anCascade[2], c);
                    SCOPED_TRACE(std::to_string(anCascade[0]) + ": " + std::to_string(a) + " " +
                                 std::to_string(b) + " " + std::to_string(c));
                    int anValues[16];
                    const auto values = pickers.GetValues();
                    std::copy(values.begin(), values.end(), anValues);
                    CConditionsEVEntry entry(100.0, anValues);
                    EXPECT_FALSE(entry.RepairUnsetOptions());
                    ++nBuilt;
                }
            }
        }
    }
    EXPECT_GT(nBuilt, 100);
}
