// Hands no one wrote: random legal hands in the two rooms' forms, each checked against the truth its
// generator worked out (the list row's fields, the seats the main window takes, the tree of the EV take at
// every node, the tree saved and read again), and each changed in one line (an amount, the order of two
// lines, a cut) to be refused naming its line or, when it is still a legal hand, taken as it is played.
// HAND_GENERATOR_HANDS sets how many hands of each room a run writes (a few hundred by default);
// HAND_GENERATOR_FILE names a file the written hands are added to, to read them.
#include "ev/model/EVHandTake.h"
#include "ev/model/EVTreeEditor.h"
#include "ev/model/EVTreeGameFit.h"
#include "ev/model/EVTreeNode.h"
#include "ev/model/UndoStackEV.h"
#include "sharedobjects/model/EVHandImport.h"
#include "sharedobjects/model/HandHistoryParser.h"
#include "tests/sharedobjects/model/HandHistoryGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <sstream>

namespace {

constexpr int kDefaultHands = 150;    // of each room
constexpr int kRareShapeHands = 1000; // of each room, for the cases of rare shapes
const char* const s_apszStreetFields[] = {"preflop actions", "flop actions", "turn actions", "river actions"};

int HandsPerRoom()
{
    const char* pszHands = std::getenv("HAND_GENERATOR_HANDS");
    const int n = pszHands ? std::atoi(pszHands) : 0;
    return n > 0 ? n : kDefaultHands;
}

std::string Join(const std::vector<std::string>& aLines, size_t nCount)
{
    std::string strText;
    for (size_t i = 0; i < nCount && i < aLines.size(); ++i)
        strText += aLines[i] + "\n";
    return strText;
}

bool Near(double dTree, int64_t nUnits, double dUnit)
{
    const double dTruth = double(nUnits) * dUnit;
    return std::fabs(dTree - dTruth) <= 1e-6 * std::max(1.0, std::fabs(dTruth));
}

std::string Units(int64_t nUnits, double dUnit)
{
    std::ostringstream out;
    out << double(nUnits) * dUnit;
    return out.str();
}

const char* FormName(HandForm form)
{
    return form == HandForm::Stars ? "PokerStars" : "888poker";
}

std::string CodesOf(const GeneratedHand& hand, const std::vector<WrittenAction>& aActions, int nStreet)
{
    std::string strCodes;
    for (size_t k = 0; k < aActions.size(); ++k) {
        if (hand.replay.aDecisions[k].nStreet != nStreet)
            continue;
        const char* const apszCodes[] = {"", "", "f", "b", "x", "c", "r"};
        strCodes += (strCodes.empty() ? "" : "/") + std::string(apszCodes[aActions[k].nKind]);
    }
    return strCodes;
}

// A taken tree, with the stacks it lives on.
struct Taken
{
    std::unique_ptr<CEVTreeData> pTree = std::make_unique<CEVTreeData>(nullptr);
    CUndoStackEV undo;
    CUndoStackEV redo;
    std::string strFault;
    ~Taken() { CEVTreeData::DeleteTree(pTree->m_pRoot); }
};

// The EV take of a parsed hand as the EV window makes it: the hand checked, then built into the tree; the
// refusal when it is not taken.
void TakeIntoTree(const CHandHistoryParser& parser, Taken& taken)
{
    const EVHand played = MakeEVHand(parser);
    taken.strFault = CheckHandTake(played, *taken.pTree);
    if (taken.strFault.empty())
        CEVTreeEditor(*taken.pTree, taken.undo, taken.redo).TakeHand(played);
}

// The differences between the tree's line of play and the truth of the hand's replay.
void CompareLine(const GeneratedHand& hand, const std::vector<WrittenAction>& aActions,
                 const HandReplay& replay, const CEVTreeData& tree, const char* pszWhich,
                 std::vector<std::string>& aFaults)
{
    auto fault = [&](const std::string& strText) {
        aFaults.push_back(std::string(pszWhich) + ": " + strText);
    };
    const double u = hand.dUnit;
    if (!tree.m_pRoot) {
        fault("no tree");
        return;
    }
    if (!Near(tree.m_dSB, hand.nSB, u) || !Near(tree.m_dBB, hand.nBB, u))
        fault("blinds " + std::to_string(tree.m_dSB) + "/" + std::to_string(tree.m_dBB));
    int64_t nAntes = 0;
    for (const GeneratedPlayer& p : hand.aPlayers)
        nAntes += p.nAnte;
    if (!Near(tree.m_dPot, nAntes, u))
        fault("starting pot " + std::to_string(tree.m_dPot) + ", the antes are " + Units(nAntes, u));
    for (const GeneratedPlayer& p : hand.aPlayers) {
        const int s = 9 - p.nPosition;
        if (!tree.m_bUsed[s] || !Near(tree.m_dStack[s], p.nStack - p.nAnte, u))
            fault("seat " + std::to_string(s) + " of " + p.strName + ": used " +
                  std::to_string(tree.m_bUsed[s]) + ", stack " + std::to_string(tree.m_dStack[s]) +
                  " where it is " + Units(p.nStack - p.nAnte, u));
    }
    if (tree.GetPlayerCount() != int(hand.aPlayers.size()))
        fault("players " + std::to_string(tree.GetPlayerCount()));
    const CEVTreeNode* pNode = tree.m_pRoot;
    for (size_t k = 0; k < aActions.size() && pNode; ++k) {
        const DecisionTruth& t = replay.aDecisions[k];
        const std::string strAt =
            "action " + std::to_string(k) + " (" + hand.aPlayers[size_t(t.nPlayer)].strName + "): ";
        const int s = 9 - hand.aPlayers[size_t(t.nPlayer)].nPosition;
        if (pNode->m_nPlayer != s || pNode->m_nStreet != t.nStreet) {
            fault(strAt + "the node is seat " + std::to_string(pNode->m_nPlayer) + " street " +
                  std::to_string(pNode->m_nStreet) + " where it is seat " + std::to_string(s) + " street " +
                  std::to_string(t.nStreet));
            return;
        }
        if (!Near(pNode->m_dPot, t.nPot, u) || !Near(pNode->m_dToCall, t.nToCall, u) ||
            !Near(pNode->m_dStack, t.nStack, u))
            fault(strAt + "pot/to call/stack " + std::to_string(pNode->m_dPot) + "/" +
                  std::to_string(pNode->m_dToCall) + "/" + std::to_string(pNode->m_dStack) +
                  " where they are " + Units(t.nPot, u) + "/" + Units(t.nToCall, u) + "/" +
                  Units(t.nStack, u));
        if (pNode->GetActionCount() < 1 || !pNode->m_pActions[0]->m_pChild) {
            fault(strAt + "the line ends here");
            return;
        }
        pNode = pNode->m_pActions[0]->m_pChild;
    }
    if (!pNode)
        return;
    // A player nobody could bet against checks, or calls what goes back to him, to the showdown.
    while (replay.bSparedTurn && !pNode->m_bFoldEnd && !pNode->m_bShowdown && pNode->GetActionCount() == 1 &&
           (pNode->m_pActions[0]->m_nKind == CEVTreeAction::kCheck ||
            (replay.bSparedCall && pNode->m_pActions[0]->m_nKind == CEVTreeAction::kCall)) &&
           pNode->m_pActions[0]->m_pChild)
        pNode = pNode->m_pActions[0]->m_pChild;
    if ((pNode->m_bFoldEnd != 0) != replay.bFoldEnd || (pNode->m_bShowdown != 0) != replay.bShowdown)
        fault("the end: fold " + std::to_string(pNode->m_bFoldEnd) + ", showdown " +
              std::to_string(pNode->m_bShowdown));
    if (!Near(pNode->m_dPot, replay.nEndPot, u))
        fault("the end's pot " + std::to_string(pNode->m_dPot) + " where it is " + Units(replay.nEndPot, u));
    if (replay.bShowdown)
        for (int i = 0; i < int(hand.aPlayers.size()); ++i) {
            const bool bIn =
                std::find(replay.aShowdown.begin(), replay.aShowdown.end(), i) != replay.aShowdown.end();
            if ((pNode->m_bUsed[9 - hand.aPlayers[size_t(i)].nPosition] != 0) != bIn)
                fault("showdown seat of " + hand.aPlayers[size_t(i)].strName);
        }
}

// What a hand's parse, takes and saved tree differ in from its truth; empty when it is taken right.
std::vector<std::string> CheckTaken(const GeneratedHand& hand, const std::string& strText,
                                    const std::vector<WrittenAction>& aActions, const HandReplay& replay,
                                    bool bWholeText)
{
    std::vector<std::string> aFaults;
    CHandHistoryParser parser;
    parser.Parse(strText);
    const double u = hand.dUnit;
    if (!parser.IsParsed())
        return {"list row: the hand is not read"};
    const GeneratedPlayer& hero = hand.aPlayers[size_t(hand.nHero)];
    if (bWholeText) {
        // The list row.
        auto expect = [&](const char* pszField, const std::string& strGot, const std::string& strTruth) {
            if (strGot != strTruth)
                aFaults.push_back(std::string("list ") + pszField + " \"" + strGot + "\" where it is \"" +
                                  strTruth + "\"");
        };
        expect("hand", parser.GetHandNumber(), hand.strNumber);
        if (!Near(parser.GetSmallBlind(), hand.nSB, u) || !Near(parser.GetBigBlind(), hand.nBB, u))
            aFaults.push_back("list blinds " + std::to_string(parser.GetSmallBlind()) + "/" +
                              std::to_string(parser.GetBigBlind()) + " where they are " + Units(hand.nSB, u) +
                              "/" + Units(hand.nBB, u));
        expect("cards", parser.GetHoleCards(),
               CHandHistoryGenerator::CardText(hero.anCards[0], false) +
                   CHandHistoryGenerator::CardText(hero.anCards[1], false));
        expect("seats", std::to_string(parser.GetSeatCount()),
               std::to_string(hand.aPlayers.size() + hand.aSittingOut.size()));
        expect("hero", parser.GetHeroPosition(),
               CHandHistoryParser::GetPositionName(hero.nPosition, hand.bSixNames));
        std::string astrBoard[3];
        for (int c = 0; c < replay.nStreetsDealt; ++c)
            astrBoard[c < 3 ? 0 : c - 2] += CHandHistoryGenerator::CardText(hand.anBoard[c], false);
        expect("flop", parser.GetFlopText(), astrBoard[0]);
        expect("turn", parser.GetTurnText(), astrBoard[1]);
        expect("river", parser.GetRiverText(), astrBoard[2]);
        for (int nStreet = 0; nStreet < 4; ++nStreet)
            expect(s_apszStreetFields[nStreet], parser.GetActionCodes(nStreet + 1),
                   CodesOf(hand, aActions, nStreet));
        std::string strWinners;
        for (int i : hand.aCollectors)
            strWinners += (strWinners.empty() ? "" : ", ") + hand.aPlayers[size_t(i)].strName;
        expect("winner", parser.GetWinner(), strWinners);
        std::string strDate = parser.GetDate();
        strDate.erase(0, strDate.find_first_not_of(' '));
        expect("date", strDate, hand.strDate);
        expect("tournament", parser.IsTournament() ? "yes" : "no", hand.bTournament ? "yes" : "no");

        // The main window's take: the hero's cards at his seat, "random" at the seats of the other players
        // who acted before the flop.
        std::set<std::string> truthSeats;
        for (size_t k = 0; k < aActions.size(); ++k)
            if (replay.aDecisions[k].nStreet == 0 && aActions[k].nPlayer != hand.nHero)
                truthSeats.insert(CHandHistoryParser::GetPositionName(
                    hand.aPlayers[size_t(aActions[k].nPlayer)].nPosition, hand.bSixNames));
        std::set<std::string> takenSeats;
        const std::string strPositions = parser.GetPreflopPositions();
        for (size_t nStart = 0; nStart <= strPositions.size();) {
            const size_t nBar = std::min(strPositions.find('|', nStart), strPositions.size());
            const std::string strSeat = strPositions.substr(nStart, nBar - nStart);
            if (!strSeat.empty() && strSeat != parser.GetHeroPosition())
                takenSeats.insert(strSeat);
            nStart = nBar + 1;
        }
        auto joined = [](const std::set<std::string>& seats) {
            std::string strText;
            for (const std::string& strSeat : seats)
                strText += (strText.empty() ? "" : "|") + strSeat;
            return strText;
        };
        // Seats of players who never acted before the flop (a big blind's walk, a player all in by his ante
        // or blind) may be filled or not; no seat without a player is.
        std::set<std::string> playerSeats;
        for (const GeneratedPlayer& p : hand.aPlayers)
            if (&p != &hero)
                playerSeats.insert(CHandHistoryParser::GetPositionName(p.nPosition, hand.bSixNames));
        if (!std::includes(takenSeats.begin(), takenSeats.end(), truthSeats.begin(), truthSeats.end()) ||
            !std::includes(playerSeats.begin(), playerSeats.end(), takenSeats.begin(), takenSeats.end()))
            aFaults.push_back("main window seats \"" + joined(takenSeats) + "\" where they are \"" +
                              joined(truthSeats) + "\" and may be \"" + joined(playerSeats) + "\"");
    }

    // The EV take, then the tree saved and read again.
    Taken taken;
    TakeIntoTree(parser, taken);
    if (!taken.strFault.empty()) {
        aFaults.push_back("refused: " + taken.strFault);
        return aFaults;
    }
    CompareLine(hand, aActions, replay, *taken.pTree, "take", aFaults);
    const std::string strTree = taken.pTree->GetTreeText();
    Taken opened;
    if (!opened.pTree->ParseTreeText(strTree, [](const std::string&) {}) || !opened.pTree->WasReadWhole()) {
        aFaults.push_back("the saved tree does not read whole");
        return aFaults;
    }
    CEVTreeGameFit fit(*opened.pTree);
    const EVRecomputeResult result = fit.RecomputeTree(false);
    for (const std::string& strChanged : result.astrChanged)
        aFaults.push_back("opened: " + strChanged);
    for (const std::string& strRemoved : result.astrRemoved)
        aFaults.push_back("opened: removed " + strRemoved);
    CompareLine(hand, aActions, replay, *opened.pTree, "opened", aFaults);
    return aFaults;
}

// How a refusal must read: the hand named, and the line.
std::string CheckRefused(const GeneratedHand& hand, const std::string& strText, const std::string& strLine,
                         std::string& strRefusal)
{
    CHandHistoryParser parser;
    parser.Parse(strText);
    if (!parser.IsParsed())
        return std::string(); // no hand of the list: nothing to take
    Taken taken;
    TakeIntoTree(parser, taken);
    strRefusal = taken.strFault;
    if (taken.strFault.empty())
        return "taken without a word";
    if (taken.strFault.find("#" + hand.strNumber) == std::string::npos)
        return "the refusal does not name the hand: " + taken.strFault;
    if (taken.strFault.find(strLine) == std::string::npos)
        return "the refusal does not name the line \"" + strLine + "\": " + taken.strFault;
    return std::string();
}

std::string ShapeName(unsigned nShape)
{
    std::string strName = nShape & kShapeShowdown ? "showdown" : "folds";
    const std::pair<unsigned, const char*> aNames[] = {{kShapeAntes, "antes"},
                                                       {kShapeAnteAllIn, "all in by ante"},
                                                       {kShapeBlindAllIn, "blind all in"},
                                                       {kShapeSidePots, "side pots"},
                                                       {kShapeUncalled, "returned"},
                                                       {kShapeSplit, "split"}};
    for (const auto& [nBit, pszName] : aNames)
        if (nShape & nBit)
            strName += std::string(", ") + pszName;
    return strName;
}

constexpr unsigned kAmountShapes = kShapeGroupedAmounts | kShapeDecimalComma | kShapeCurrency;

std::string AmountsName(unsigned nShape)
{
    std::string strName;
    const std::pair<unsigned, const char*> aNames[] = {{kShapeGroupedAmounts, "thousands grouped"},
                                                       {kShapeDecimalComma, "decimal comma"},
                                                       {kShapeCurrency, "currency sign"}};
    for (const auto& [nBit, pszName] : aNames)
        if (nShape & nBit)
            strName += (strName.empty() ? "" : ", ") + std::string(pszName);
    return strName.empty() ? "plain" : strName;
}

struct Tally
{
    int nHands = 0;
    int nRight = 0;
    int nRefused = 0; // refused naming the line the rules refuse
    int nOther = 0;   // wrong, and checked by the other case of the changed lines (that case fails on it)
    int nWrong = 0;
    std::string strSample; // the first refusal
};

// The tallies of a run as a table, then a refusal of each kind.
void Print(const std::map<std::string, Tally>& tallies, const char* pszTitle)
{
    std::printf("%s\n%-72s %6s %6s %8s %6s %6s\n", pszTitle, "form, shape", "hands", "right", "refused",
                "other", "wrong");
    for (const auto& [strKey, t] : tallies)
        std::printf("%-72s %6d %6d %8d %6d %6d\n", strKey.c_str(), t.nHands, t.nRight, t.nRefused, t.nOther,
                    t.nWrong);
    for (const auto& [strKey, t] : tallies)
        if (!t.strSample.empty())
            std::printf("%s, for instance:\n  %s\n", strKey.c_str(), t.strSample.c_str());
}

class CHandHistoryGeneratorTest : public ::testing::Test
{
  protected:
    // Writes the hands of both rooms with fixed seeds and checks them against their truth; the case of a rare
    // shape writes more hands and checks those of its shape beyond the general case's.
    static void RunWrittenHands(RareShapeKind nRare)
    {
        std::map<std::string, Tally> tallies;
        std::vector<std::string> aWrong;
        int nWrong = 0;
        // A rare shape shows in few hands: its case writes more of them.
        const int nHands = nRare == kNoRareShape ? HandsPerRoom() : std::max(HandsPerRoom(), kRareShapeHands);
        for (HandForm form : {HandForm::Stars, HandForm::Poker888})
            for (int nSeed = 1; nSeed <= nHands; ++nSeed) {
                CHandHistoryGenerator generator(uint32_t(nSeed) * 7919u +
                                                (form == HandForm::Stars ? 0u : 1u));
                const GeneratedHand hand = generator.Generate(form);
                ASSERT_TRUE(hand.replay.bLegal) << hand.replay.strReason;
                // Past the hands the general case writes, a case of one shape checks the hands of its shape.
                if (nRare != kNoRareShape && nSeed > HandsPerRoom() && RareShape(hand) != nRare)
                    continue;
                const std::string strText = Join(hand.aLines, hand.aLines.size());
                if (const char* pszFile = std::getenv("HAND_GENERATOR_FILE"))
                    if (FILE* pFile = std::fopen(pszFile, "a")) {
                        std::fprintf(pFile, "%s\n\n", strText.c_str());
                        std::fclose(pFile);
                    }
                const std::vector<std::string> aFaults =
                    CheckTaken(hand, strText, hand.aActions, hand.replay, true);
                const std::string strForm = FormName(form);
                const size_t nPlayers = hand.aPlayers.size();
                Tally& tally = tallies[strForm + (hand.bTournament ? " tournament, " : " cash, ") +
                                       (nPlayers == 2   ? "2 seats"
                                        : nPlayers <= 6 ? "3-6 seats"
                                                        : "7-9 seats")];
                Tally& shape = tallies[strForm + ": " + ShapeName(hand.nShape & ~kAmountShapes)];
                Tally& numbers = tallies[strForm + " amounts: " + AmountsName(hand.nShape)];
                for (Tally* pTally : {&tally, &shape, &numbers}) {
                    ++pTally->nHands;
                    (aFaults.empty() ? pTally->nRight : pTally->nWrong)++;
                }
                if (aFaults.empty())
                    continue;
                if (++nWrong <= 10) {
                    std::string strReport = strForm + " seed " + std::to_string(nSeed) + ":";
                    for (const std::string& strFault : aFaults)
                        strReport += "\n  " + strFault;
                    aWrong.push_back(strReport + "\n" + strText);
                }
            }
        Print(tallies, nRare ? "Written hands of a rare shape" : "Written hands");
        EXPECT_EQ(nWrong, 0) << "The first of them:\n"
                             << [&] {
                                    std::string strAll;
                                    for (const std::string& str : aWrong)
                                        strAll += str + "\n";
                                    return strAll;
                                }();
    }
};

} // namespace

TEST_F(CHandHistoryGeneratorTest, WrittenHandsAreTakenAsPlayed)
{
    RunWrittenHands(kNoRareShape);
}

// When the big blind is all in by his ante or posts less than the small blind, and the others fold to the
// small blind (or there are none), the small blind has nothing to call and nobody to bet against: the take
// adds his call to the level, which goes back to him, and the hand goes to the showdown.
TEST_F(CHandHistoryGeneratorTest, SmallBlindNobodyCanBetAgainstGoesToTheShowdown)
{
    RunWrittenHands(kSparedCall);
}

// A player all in by less than the ante (2 of an ante of 4, heads-up) can win only 2 of each other ante; the
// rest goes back to its player with his uncalled blind: the showdown's pot is 2 + 2.
TEST_F(CHandHistoryGeneratorTest, PlayerAllInByLessThanTheAnteWinsOnlyHisShareOfTheAntes)
{
    RunWrittenHands(kPartialAnte);
}

namespace {

// One line of a hand changed.
struct Changed
{
    const char* pszKind = "";
    std::vector<WrittenAction> aActions;
    std::vector<std::string> aLines;
    std::vector<int> aActionLines;
    bool bCutBeforeAllActed = false; // a cut before the first action of a player who is not all in
    int nNamedLine = -1;             // the line a refusal names where it is not the bad action's
};

// The hand with one line changed: an amount (nKind 0), two lines of a street swapped (1), the hand cut
// after a line in the middle of a round (2) or right after the line of a street a player is still to act
// on (3); false when the hand has no such line.
bool ChangeLine(const GeneratedHand& hand, int nKind, std::mt19937& random, Changed& changed)
{
    changed.aActions = hand.aActions;
    changed.aLines = hand.aLines;
    changed.aActionLines = hand.aActionLines;
    const std::vector<DecisionTruth>& aDecisions = hand.replay.aDecisions;
    std::vector<size_t> aCandidates;
    for (size_t k = 0; k < hand.aActions.size(); ++k) {
        const bool bNextSameStreet =
            k + 1 < hand.aActions.size() && aDecisions[k + 1].nStreet == aDecisions[k].nStreet;
        if ((nKind == 0 && hand.aActions[k].nAmount > 0) ||
            (nKind == 1 && bNextSameStreet && hand.aActions[k].nPlayer != hand.aActions[k + 1].nPlayer) ||
            (nKind == 2 && bNextSameStreet) ||
            (nKind == 3 && k + 1 < hand.aActions.size() && !bNextSameStreet))
            aCandidates.push_back(k);
    }
    if (aCandidates.empty())
        return false;
    const size_t k = aCandidates[std::uniform_int_distribution<size_t>(0, aCandidates.size() - 1)(random)];
    if (nKind == 0) {
        changed.pszKind = "an amount";
        WrittenAction& action = changed.aActions[k];
        const int64_t nOld = action.nAmount;
        const int64_t nStack = hand.aPlayers[size_t(action.nPlayer)].nStack;
        const int64_t anNew[] = {nOld + 1, nOld * 2, std::max<int64_t>(1, nOld / 2), nStack * 10 + 7,
                                 std::max<int64_t>(1, nOld - hand.nBB)};
        action.nAmount = anNew[std::uniform_int_distribution<size_t>(0, std::size(anNew) - 1)(random)];
        if (action.nAmount == nOld)
            action.nAmount = nOld + 1;
        std::vector<int64_t> anBet;
        std::vector<bool> abAllIn;
        CHandHistoryGenerator::LineStates(hand, hand.aActions, anBet, abAllIn);
        if (action.nBy >= 0)
            action.nBy = action.nAmount - anBet[k];
        changed.aLines[size_t(hand.aActionLines[k])] =
            CHandHistoryGenerator::ActionLine(hand, action, anBet[k], abAllIn[k]);
    } else if (nKind == 1) {
        changed.pszKind = "an order";
        std::swap(changed.aActions[k], changed.aActions[k + 1]);
        std::swap(changed.aLines[size_t(hand.aActionLines[k])],
                  changed.aLines[size_t(hand.aActionLines[k + 1])]);
    } else {
        changed.pszKind = nKind == 2 ? "a cut" : "a cut after a street's line";
        for (int i = 0; i < int(hand.aPlayers.size()); ++i) {
            const GeneratedPlayer& p = hand.aPlayers[size_t(i)];
            bool bActed = p.nAnte + p.nBlind >= p.nStack;
            for (size_t a = 0; a <= k; ++a)
                bActed = bActed || hand.aActions[a].nPlayer == i;
            changed.bCutBeforeAllActed = changed.bCutBeforeAllActed || !bActed;
        }
        changed.aActions.resize(k + 1);
        changed.aActionLines.resize(k + 1);
        if (nKind == 2) {
            changed.aLines.resize(size_t(hand.aActionLines[k]) + 1);
        } else {
            // The line of the next action's street comes right before it.
            changed.nNamedLine = hand.aActionLines[k + 1] - 1;
            changed.aLines.resize(size_t(changed.nNamedLine) + 1);
        }
    }
    return true;
}

// A wrong hand as a failure shows it: what it is, its faults one a line, its text.
std::string WrongHand(const std::string& strHead, const std::vector<std::string>& aFaults,
                      const std::string& strText)
{
    std::string strReport = strHead + ":";
    for (const std::string& strFault : aFaults)
        strReport += "\n  " + strFault;
    return strReport + "\n" + strText;
}

// The street a line deals in either room's form (1 flop, 2 turn, 3 river); 0 for any other line.
int StreetOfLine(const std::string& strLine)
{
    const char* const apszKeys[] = {"*** FLOP ***",       "*** TURN ***",       "*** RIVER ***",
                                    "** Dealing flop **", "** Dealing turn **", "** Dealing river **"};
    for (int i = 0; i < 6; ++i)
        if (strLine.rfind(apszKeys[i], 0) == 0)
            return i % 3 + 1;
    return 0;
}

// The line a refusal of the changed hand names: the refused action's, or a street's line between the last
// action the rules took and the refused one (or the end) that deals a street while the betting is still on
// an earlier one, the first line to break the rules.
std::string RefusedLine(const Changed& changed, const HandReplay& replay)
{
    const size_t nBad = std::min(size_t(replay.nBadAction), changed.aActions.size() - 1);
    int nNamed = changed.nNamedLine >= 0 ? changed.nNamedLine : changed.aActionLines[nBad];
    const size_t nTaken = size_t(replay.nBadAction);
    const size_t nFrom = nTaken > 0 ? size_t(changed.aActionLines[nTaken - 1]) + 1 : 0;
    const size_t nTo =
        nTaken < changed.aActions.size() ? size_t(changed.aActionLines[nTaken]) : changed.aLines.size();
    for (size_t n = nFrom; changed.nNamedLine < 0 && n < nTo; ++n)
        if (StreetOfLine(changed.aLines[n]) > 0) {
            if (StreetOfLine(changed.aLines[n]) > replay.nBadStreet)
                nNamed = int(n);
            break;
        }
    return changed.aLines[size_t(nNamed)];
}

// The hands with each kind of change; bCutsBeforeAllActed: only the cuts before every player acted, else
// the others.
void RunChangedLines(bool bCutsBeforeAllActed)
{
    std::map<std::string, Tally> tallies;
    std::vector<std::string> aWrong;
    const int nHands = HandsPerRoom();
    for (HandForm form : {HandForm::Stars, HandForm::Poker888})
        for (int nSeed = 1; nSeed <= nHands; ++nSeed) {
            CHandHistoryGenerator generator(uint32_t(nSeed) * 7919u + (form == HandForm::Stars ? 0u : 1u));
            const GeneratedHand hand = generator.Generate(form);
            std::mt19937 random{uint32_t(nSeed)};
            for (int nKind = 0; nKind < 4; ++nKind) {
                Changed changed;
                if (!ChangeLine(hand, nKind, random, changed))
                    continue;
                const std::string strText = Join(changed.aLines, changed.aLines.size());
                const HandReplay replay = CHandHistoryGenerator::Replay(hand, changed.aActions);
                const bool bChecked = bCutsBeforeAllActed == changed.bCutBeforeAllActed;
                std::vector<std::string> aFaults;
                std::string strOutcome;
                std::string strRefusal;
                if (replay.bLegal) {
                    strOutcome = "still legal";
                    aFaults = CheckTaken(hand, strText, changed.aActions, replay, false);
                } else {
                    strOutcome = "refused: " + replay.strReason;
                    const std::string strLine = RefusedLine(changed, replay);
                    if (const std::string strFault = CheckRefused(hand, strText, strLine, strRefusal);
                        !strFault.empty())
                        aFaults.push_back(strFault);
                }
                Tally& tally =
                    tallies[std::string(FormName(form)) + ", " + changed.pszKind + ": " + strOutcome];
                ++tally.nHands;
                if (tally.strSample.empty() && aFaults.empty() && !strRefusal.empty())
                    tally.strSample = strRefusal;
                if (aFaults.empty())
                    ++(replay.bLegal ? tally.nRight : tally.nRefused);
                else if (!bChecked)
                    ++tally.nOther;
                else
                    ++tally.nWrong;
                if (!aFaults.empty() && bChecked && aWrong.size() < 12)
                    aWrong.push_back(WrongHand(std::string(FormName(form)) + " seed " +
                                                   std::to_string(nSeed) + ", " + changed.pszKind + " (" +
                                                   strOutcome + ")",
                                               aFaults, strText));
            }
        }
    Print(tallies, "Hands with one line changed");
    EXPECT_TRUE(aWrong.empty()) << aWrong.size() << " of the wrong hands:\n" << Join(aWrong, aWrong.size());
}

} // namespace

namespace {

constexpr int kSeatShapeHands = 25; // of each room and shape

// The hands of players sitting out at each place and of antes larger than a stack: each taken as it is
// played (list row, main window, EV take, the tree saved and opened again), and each with one line changed
// refused naming the line the rules refuse or, still legal, taken as played.
void RunSeatShapes()
{
    std::map<std::string, Tally> tallies;
    std::vector<std::string> aWrong;
    const std::pair<const char*, SitOutPlace> aPlaces[] = {
        {"sitting out before the small blind", SitOutPlace::BeforeSmallBlind},
        {"sitting out between the blinds", SitOutPlace::BetweenBlinds},
        {"sitting out after the big blind", SitOutPlace::AfterBigBlind},
        {"sitting out before the button", SitOutPlace::BeforeButton},
        {"sitting out between the blinds and after the big blind", SitOutPlace::TwoPlaces}};
    for (HandForm form : {HandForm::Stars, HandForm::Poker888})
        for (int nSeed = 1; nSeed <= kSeatShapeHands; ++nSeed) {
            CHandHistoryGenerator generator(uint32_t(nSeed) * 15485863u +
                                            (form == HandForm::Stars ? 0u : 1u));
            std::vector<std::pair<std::string, GeneratedHand>> aHands;
            for (const auto& [pszName, place] : aPlaces)
                aHands.emplace_back(pszName, generator.GenerateSittingOut(form, place));
            aHands.emplace_back("an ante larger than a stack, heads-up",
                                generator.GenerateShortAnte(form, true));
            aHands.emplace_back("an ante larger than a stack", generator.GenerateShortAnte(form, false));
            std::mt19937 random{uint32_t(nSeed)};
            for (const auto& [strShape, hand] : aHands) {
                const std::string strKey = std::string(FormName(form)) + ", " + strShape;
                auto count = [&](Tally& tally, const std::vector<std::string>& aFaults, bool bRefused,
                                 const std::string& strText, const std::string& strWhat) {
                    ++tally.nHands;
                    if (aFaults.empty()) {
                        ++(bRefused ? tally.nRefused : tally.nRight);
                        return;
                    }
                    ++tally.nWrong;
                    if (aWrong.size() < 10) {
                        std::string strReport = strKey + " seed " + std::to_string(nSeed) + strWhat + ":";
                        for (const std::string& strFault : aFaults)
                            strReport += "\n  " + strFault;
                        aWrong.push_back(strReport + "\n" + strText);
                    }
                };
                const std::string strText = Join(hand.aLines, hand.aLines.size());
                count(tallies[strKey], CheckTaken(hand, strText, hand.aActions, hand.replay, true), false,
                      strText, "");
                for (int nKind = 0; nKind < 3; ++nKind) {
                    Changed changed;
                    if (!ChangeLine(hand, nKind, random, changed))
                        continue;
                    const std::string strChanged = Join(changed.aLines, changed.aLines.size());
                    const HandReplay replay = CHandHistoryGenerator::Replay(hand, changed.aActions);
                    std::vector<std::string> aFaults;
                    std::string strRefusal;
                    if (replay.bLegal) {
                        aFaults = CheckTaken(hand, strChanged, changed.aActions, replay, false);
                    } else {
                        const std::string strLine = RefusedLine(changed, replay);
                        if (const std::string strFault = CheckRefused(hand, strChanged, strLine, strRefusal);
                            !strFault.empty())
                            aFaults.push_back(strFault);
                    }
                    Tally& tally = tallies[strKey + ", one line changed"];
                    if (tally.strSample.empty() && aFaults.empty() && !strRefusal.empty())
                        tally.strSample = strRefusal;
                    count(tally, aFaults, !replay.bLegal, strChanged, std::string(", ") + changed.pszKind);
                }
            }
        }
    Print(tallies, "Hands with players sitting out or antes larger than a stack");
    EXPECT_TRUE(aWrong.empty()) << aWrong.size() << " of the wrong hands:\n" << Join(aWrong, aWrong.size());
}

} // namespace

// Players sitting out before the small blind, between the blinds, after the big blind or before the button
// have no seat; a player with less than the ante posts it all and plays for as much of each ante.
TEST_F(CHandHistoryGeneratorTest, PlayersSittingOutAndAntesLargerThanAStackAreTakenAsPlayed)
{
    RunSeatShapes();
}

TEST_F(CHandHistoryGeneratorTest, ChangedLinesAreRefusedWithTheirLineOrTakenRight)
{
    RunChangedLines(false);
}

// A hand cut before some player's first action is refused: every player dealt in has a seat, so the tree
// waits for him even when nobody who acted could bet any more.
TEST_F(CHandHistoryGeneratorTest, HandsCutBeforeEveryoneActedAreRefused)
{
    RunChangedLines(true);
}

namespace {

constexpr int kShapeHands = 40; // of each room and shape, unless HAND_GENERATOR_HANDS sets how many

// The hands of the shapes random play seldom writes: each legal one taken as it is played, each other one
// refused naming the line that breaks the rules (the replay of a changed re-raise names it too).
void RunShapes()
{
    std::map<std::string, Tally> tallies;
    std::vector<std::string> aWrong;
    const std::pair<const char*, BoardFault> aBoards[] = {
        {"a flop card given twice", BoardFault::RepeatedFlopCard},
        {"a river repeating a flop card", BoardFault::RiverOnTheFlop},
        {"a board card of no rank", BoardFault::NoRank},
        {"a board card of no suit", BoardFault::NoSuit}};
    const int nHands = std::getenv("HAND_GENERATOR_HANDS") ? HandsPerRoom() : kShapeHands;
    for (HandForm form : {HandForm::Stars, HandForm::Poker888})
        for (int nSeed = 1; nSeed <= nHands; ++nSeed) {
            CHandHistoryGenerator generator(uint32_t(nSeed) * 104729u + (form == HandForm::Stars ? 0u : 1u));
            std::vector<std::pair<std::string, GeneratedHand>> aHands;
            aHands.emplace_back("short all-in, then a call", generator.GenerateShortAllIn(form, false));
            aHands.emplace_back("short all-in, then a re-raise", generator.GenerateShortAllIn(form, true));
            for (const auto& [pszName, fault] : aBoards)
                aHands.emplace_back(pszName, generator.GenerateBadBoard(form, fault));
            for (const auto& [strShape, hand] : aHands) {
                Tally& tally = tallies[std::string(FormName(form)) + ", " + strShape];
                ++tally.nHands;
                const std::string strText = Join(hand.aLines, hand.aLines.size());
                std::vector<std::string> aFaults;
                std::string strRefusal;
                if (hand.nBadLine < 0) {
                    aFaults = CheckTaken(hand, strText, hand.aActions, hand.replay, true);
                } else {
                    const HandReplay replay = CHandHistoryGenerator::Replay(hand, hand.aActions);
                    // A changed action is one the rules refuse at its own line.
                    const auto itAction =
                        std::find(hand.aActionLines.begin(), hand.aActionLines.end(), hand.nBadLine);
                    if (itAction != hand.aActionLines.end() &&
                        replay.nBadAction != int(itAction - hand.aActionLines.begin()))
                        aFaults.push_back("the rules do not refuse the changed line: " +
                                          (replay.bLegal ? std::string("legal") : replay.strReason));
                    if (const std::string strFault =
                            CheckRefused(hand, strText, hand.aLines[size_t(hand.nBadLine)], strRefusal);
                        !strFault.empty())
                        aFaults.push_back(strFault);
                }
                if (tally.strSample.empty() && aFaults.empty() && !strRefusal.empty())
                    tally.strSample = strRefusal;
                if (aFaults.empty())
                    ++(hand.nBadLine < 0 ? tally.nRight : tally.nRefused);
                else
                    ++tally.nWrong;
                if (!aFaults.empty() && aWrong.size() < 10)
                    aWrong.push_back(WrongHand(std::string(FormName(form)) + " seed " +
                                                   std::to_string(nSeed) + ", " + strShape,
                                               aFaults, strText));
            }
        }
    Print(tallies, "Hands of rare shapes");
    EXPECT_TRUE(aWrong.empty()) << aWrong.size() << " of the wrong hands:\n" << Join(aWrong, aWrong.size());
}

} // namespace

// A player who opened and faces only an all-in short of a full raise calls (taken) or raises (refused at
// his raise); a street's line that deals a card twice or a card that is none is refused at that line.
TEST_F(CHandHistoryGeneratorTest, ShortAllInsAndImpossibleBoardsAreTakenOrRefusedAtTheirLine)
{
    RunShapes();
}
