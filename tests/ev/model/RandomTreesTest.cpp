// Trees nobody wrote: small random trees (two to five seats, cash game with rake or tournament, random and
// narrowed ranges, conditions from the predefined lists and the hand-strength panel on flop, turn and river,
// given and not given, folds, all-ins and side pots, a narrowed seat folded before a showdown of three or
// four) built with the editing operations, every action compared with the dealer that deals every seat's
// hand and the board together, and every share the program shows as exact compared with an exhaustive count.
// BRANTEL_RANDOM_TREES="first:count[:deals]" runs other seeds (400,000 deals a tree unless given).
#include "ev/model/EVCalculator.h"

#include "controls/model/ConditionTreeFile.h"
#include "ev/model/EVComboSlots.h"
#include "ev/model/EVTreeHandRepair.h"
#include "ev/model/EVTreeRepair.h"
#include "tests/ev/model/EVBoardDealer.h"
#include "tests/ev/model/EVReferenceDealer.h"
#include "tests/ev/model/EVTreeExactShares.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using reference_dealer::CBoardDealer;
using reference_dealer::CExactShares;

// Preflop ranges of an action that continues the hand: every hand, or fewer.
const char* const kPreflopRanges[] = {
    "random",
    "22+,A2+,K9+,QT+,JT",
    "TT+,AQ+",
    "55+,A8+,KT+,QJ",
    "22-99,A2-AJ,K2+,Q2+,J2+,T2+,92+,82+,72+,62+,52+,42+,32",
    "AA,KK",
    "77+,A9s+,KTs+,QJs,ATo+,KQo",
};

// Range-text conditions after the flop.
const char* const kPostflopRanges[] = {"TT+,AK,KQ", "22+,A2s+,K9s+", "AA-QQ,AK"};

// Figures resting on fewer of the dealer's deals are not compared.
constexpr double kLeastDeals = 200;

struct Tally
{
    int nTrees = 0;
    int nThin = 0; // figures the dealer's deals hardly reach
    int nActions = 0;
    int nWithin = 0;
    double dLargest = 0.0; // deviation in combined standard errors
    int nExact = 0;
    int nExactEqual = 0;
    double dExactLargest = 0.0; // percentage points
};

class CEVRandomTreeTest : public reference_dealer::CDealtTreeTest
{
  protected:
    CEVRandomTreeTest()
    {
        for (const RangeTreeLine& line :
             ReadPredefinedConditionFile(std::string(BRANTEL_SOURCE_DATA) + "/PredefinedConditionsEV.ini"))
            if (!line.strRange.empty())
                m_astrPredefined.push_back(line.strRange);
    }

    int Pick(int n) { return int(m_random() % unsigned(n)); }
    bool Chance(double d) { return std::uniform_real_distribution<double>(0, 1)(m_random) < d; }

    // A condition list: every hand, a range text, a hand-strength panel entry (made hand 3-10, "or better"
    // or not, at 100 or 50 %, an equity condition beside it now and then) or a predefined list.
    CConditionsEVORList RandomConditions(std::string& strText)
    {
        CConditionsEVORList conditions;
        const int nKind = Pick(4);
        auto pList = std::make_unique<CConditionsEVANDList>();
        if (nKind == 0) {
            strText = "all hands";
            conditions.Copy(*CConditionsEVORList::CreateAllHands());
            return conditions;
        }
        if (nKind == 1) {
            strText = kPostflopRanges[Pick(3)];
            pList->AddRangeTextCondition(strText);
        } else if (nKind == 2) {
            int anPanel[16] = {};
            anPanel[0] = 3 + Pick(8);
            anPanel[1] = Pick(2);
            const double dPercentage = Chance(0.8) ? 100.0 : 50.0;
            pList->AddHandStrengthCondition(dPercentage, anPanel);
            strText = "panel " + std::to_string(anPanel[0]) + (anPanel[1] ? "+" : "") + " " +
                      std::to_string(int(dPercentage)) + "%";
            if (Chance(0.2)) {
                pList->AddEquityCondition(100.0, 10, 90, 0, 100, 0, 0, 2);
                strText += " & equity";
            }
        } else {
            const std::string& strSave = m_astrPredefined[size_t(Pick(int(m_astrPredefined.size())))];
            strText = "predefined " + strSave.substr(0, 12);
            return *CConditionsEVORList::ParseSaveText(strSave);
        }
        conditions.Add(std::move(pList));
        return conditions;
    }

    // An action through the editor; null where it refuses one.
    CEVTreeNode* Add(CEVTreeNode* pNode, int nKind, double dAmount = 0.0)
    {
        return pNode ? m_editor.InsertAction(*pNode, nKind, dAmount) : nullptr;
    }

    // The hands of the range that the node's player holds there.
    std::string HandsHeld(const CEVTreeNode& node, const char* pszRange) const
    {
        const std::string& strKeyword = m_settings.m_strRandom;
        CHandRangeBase held(strKeyword);
        held.SetText(node.GetPlayerRangeText(strKeyword, m_settings.m_nDecimals), kNoRankings);
        CHandRangeBase range(strKeyword);
        range.SetText(pszRange, kNoRankings);
        ForEachComboSlot([&](int r1, int s1, int r2, int s2) {
            if (!held.GetComboFlag(r1, s1, r2, s2))
                range.SetComboFlag(r1, s1, r2, s2, 0);
        });
        return range.GetText(0, m_settings.m_nDecimals);
    }

    // Hand shapes: explicit hand lists, fixed hands touching the board (now and then holding one of its
    // cards, which opening the tree repairs) and a second preflop range wider than the seat's first, as files
    // give them. They draw from a stream of their own, so that a tree without them is the one the seed
    // always made.
    void StartHandShapes(unsigned nSeed, const std::string& strBoard)
    {
        m_handShapes.seed(nSeed * 7919u + 13u);
        m_anBoardCards.clear();
        for (size_t i = 0; i + 1 < strBoard.size(); i += 2)
            m_anBoardCards.push_back(CardIndex(strBoard.substr(i, 2)));
        m_nFixedCards = m_nListedCards = 0;
        m_bHandShapes = false;
        std::fill(std::begin(m_anShapes), std::end(m_anShapes), 0);
    }
    // The run's trees with each hand shape: a list, a fixed hand, a wider range, a board repaired.
    std::string HandShapesText() const
    {
        return "hand shapes: " + std::to_string(m_anShapeTrees[0]) + " trees with a hand list, " +
               std::to_string(m_anShapeTrees[1]) + " with a fixed hand, " +
               std::to_string(m_anShapeTrees[2]) + " with a wider second range, " +
               std::to_string(m_anShapeTrees[3]) + " with a board repaired\n";
    }
    static int CardIndex(const std::string& strCard)
    {
        return int(std::string("AKQJT98765432").find(strCard[0])) * 4 +
               int(std::string("dhsc").find(strCard[1]));
    }
    static std::string CardText(int c) { return std::string(1, "AKQJT98765432"[c / 4]) + "dhsc"[c % 4]; }
    int PickShape(int n) { return int(m_handShapes() % unsigned(n)); }
    // A card outside the mask, drawn from the stream.
    int FreeCard(std::uint64_t nTaken)
    {
        int c = PickShape(52);
        while (nTaken & (std::uint64_t(1) << c))
            c = (c + 1) % 52;
        return c;
    }
    // Replaces strRange by a shape now and then; true where the range goes into the tree as written (the
    // wider second range), not cut to the hands the player holds.
    bool PickHandShape(const CEVTreeNode& node, std::string& strRange, std::string& strLog)
    {
        const bool bActedBefore =
            node.GetPlayerRangeText(m_settings.m_strRandom, m_settings.m_nDecimals) != m_settings.m_strRandom;
        // A seat acting again takes the wider range one time in three, any seat a list or a fixed hand one
        // time in twelve each.
        const int nShape = bActedBefore && PickShape(3) == 0 ? 2 : PickShape(12);
        if (nShape == 0) {
            // Two to eight hands named one by one, none holding a card of a fixed hand.
            strRange.clear();
            for (int n = 2 + PickShape(7); n > 0; --n) {
                const int c1 = FreeCard(m_nFixedCards);
                const int c2 = FreeCard(m_nFixedCards | (std::uint64_t(1) << c1));
                m_nListedCards |= (std::uint64_t(1) << c1) | (std::uint64_t(1) << c2);
                strRange += (strRange.empty() ? "" : ",") + CardText(c1) + CardText(c2);
            }
            strLog += " [list]";
            m_anShapes[0] = 1;
        } else if (nShape == 1 && !bActedBefore) {
            // One hand, a card of it of a board card's rank, or (one time in ten) the board card itself.
            const std::uint64_t nTaken = m_nFixedCards | m_nListedCards;
            int c1 = FreeCard(nTaken);
            if (!m_anBoardCards.empty()) {
                const int nBoardCard = m_anBoardCards[size_t(PickShape(int(m_anBoardCards.size())))];
                c1 = PickShape(10) == 0 ? nBoardCard
                                        : nBoardCard / 4 * 4 + (nBoardCard + 1 + PickShape(3)) % 4;
                if (nTaken & (std::uint64_t(1) << c1))
                    c1 = FreeCard(nTaken);
            }
            const int c2 = FreeCard(nTaken | (std::uint64_t(1) << c1));
            m_nFixedCards |= (std::uint64_t(1) << c1) | (std::uint64_t(1) << c2);
            strRange = CardText(c1) + CardText(c2);
            strLog += " [fixed]";
            m_anShapes[1] = 1;
        } else if (nShape == 2 && bActedBefore) {
            strRange = "random";
            strLog += " [wider]";
            m_anShapes[2] = 1;
            m_bHandShapes = true;
            return true;
        } else {
            return false;
        }
        m_bHandShapes = true;
        return false;
    }
    // What opening the tree as a file repairs, once the tree is built (the repaired tree is read again:
    // its nodes are new): ranges beyond the hands held, a board card a range cannot hold. The shapes never
    // give two seats hands no deal gives together.
    void OpenHandShapes(std::string& strLog)
    {
        if (!m_bHandShapes)
            return;
        for (const std::string& strLine : RepairLoadedTree(m_tree)) {
            strLog += " {" + strLine + "}";
            m_anShapes[3] = m_anShapes[3] || strLine.rfind("Board:", 0) == 0 ? 1 : 0;
        }
        EXPECT_TRUE(FindHandsNoDealGives(m_tree).empty());
        for (int i = 0; i < 4; ++i)
            m_anShapeTrees[i] += m_anShapes[i];
    }

    // After the flop: an action whose hands the conditions take.
    CEVTreeNode* InsertConditioned(CEVTreeNode* pNode, int nKind, double dAmount, std::string& strLog)
    {
        CEVTreeNode* pChild = Add(pNode, nKind, dAmount);
        if (pChild) {
            std::string strText;
            const CConditionsEVORList conditions = RandomConditions(strText);
            m_editor.ApplyPostflopConditions(*pNode, pNode->GetActionCount() - 1, conditions);
            strLog += " " + pNode->GetActionLabel(pNode->GetActionCount() - 1) + "[" + strText + "]";
        }
        return pChild;
    }

    // One street from the node: the player bets (half the pot or all in) with some hands and checks the rest;
    // facing the bet every other player calls with some hands and folds the rest. The line that goes on is
    // the called bet; the others are checked down. Returns the node after the street, null where the hand
    // is over.
    CEVTreeNode* PlayStreet(CEVTreeNode* pNode, std::string& strLog)
    {
        const int nStreet = pNode->m_nStreet;
        const double dBet = Chance(0.3) ? 1e9 : std::max(1.0, std::floor(pNode->m_dPot / 2));
        CEVTreeNode* pFacing = InsertConditioned(pNode, CEVTreeAction::kBetRaise, dBet, strLog);
        CEVTreeNode* pChecked = Add(pNode, CEVTreeAction::kCheck, 0.0);
        if (pChecked)
            m_editor.InsertCheckdown(*pChecked);
        CEVTreeNode* pOn = pFacing;
        while (pOn && pOn->m_nStreet == nStreet && !pOn->m_bShowdown && !pOn->m_bFoldEnd) {
            CEVTreeNode* pCalled = InsertConditioned(pOn, CEVTreeAction::kCall, 0.0, strLog);
            CEVTreeNode* pFolded = Add(pOn, CEVTreeAction::kFold, 0.0);
            if (pFolded && !pFolded->m_bFoldEnd && pFolded->m_nStreet == nStreet && Chance(0.5)) {
                // The folded seat's hands stay out of the others' way on the other branch.
                CEVTreeNode* pNext = InsertConditioned(pFolded, CEVTreeAction::kCall, 0.0, strLog);
                Add(pFolded, CEVTreeAction::kFold, 0.0);
                if (pNext && !pNext->m_bShowdown && !pNext->m_bFoldEnd)
                    m_editor.InsertCheckdown(*pNext);
            }
            pOn = pCalled;
        }
        return pOn && !pOn->m_bShowdown && !pOn->m_bFoldEnd ? pOn : nullptr;
    }

    // Whether the seed's tree is of the shape "a narrowed seat folded before a showdown of three or four":
    // one seed in four, chosen apart from the tree's own draws.
    static bool FoldsBeforeShowdown(unsigned nSeed) { return (nSeed * 2654435761u) >> 28 >= 12; }

    // Before the flop of that shape (four or five seats): the first seat raises a range, the next continues
    // with a range and the line goes on after his fold of the strong hands it leaves, the others call with
    // wide ranges; most of these lines are checked down from the flop. Returns the node after the preflop
    // betting, null where the hand is over or checked down.
    CEVTreeNode* PlayFoldBeforeShowdown(CEVTreeNode* pNode, std::string& strLog)
    {
        const char* const aszRaise[] = {"AK", "AK,AQ", "TT+,AQ+", "77+,A9s+,KTs+,QJs,ATo+,KQo"};
        // The folds: AA,KK,QQ,AK or TT+,AQ+.
        const char* const aszKept[] = {
            "22-JJ,A2-AQ,K2+,Q2+,J2+,T2+,92+,82+,72+,62+,52+,42+,32",
            "22-99,A2-AJ,K2+,Q2+,J2+,T2+,92+,82+,72+,62+,52+,42+,32",
        };
        const char* const aszWide[] = {"random", "random", "22+,A2+,K9+,QT+,JT", "55+,A8+,KT+,QJ"};
        for (int nActed = 0; pNode && pNode->m_nStreet == 0 && !pNode->m_bShowdown && !pNode->m_bFoldEnd;
             ++nActed) {
            const bool bRaise = nActed == 0;
            const char* pszRange = nActed == 0   ? aszRaise[Pick(int(std::size(aszRaise)))]
                                   : nActed == 1 ? aszKept[Pick(int(std::size(aszKept)))]
                                                 : aszWide[Pick(int(std::size(aszWide)))];
            CEVTreeNode* pOn = Add(pNode, bRaise ? CEVTreeAction::kBetRaise : CEVTreeAction::kCall,
                                   bRaise ? 3 * m_tree.m_dBB : 0.0);
            if (pOn)
                m_editor.ApplyPreflopRange(*pNode, pNode->GetActionCount() - 1, HandsHeld(*pNode, pszRange));
            strLog += std::string(" ") + (bRaise ? "raise" : "call") + "(" + pszRange + ")";
            if (nActed == 1) {
                CEVTreeNode* pFolded = Add(pNode, CEVTreeAction::kFold);
                if (pFolded && !pFolded->m_bFoldEnd) {
                    pOn = pFolded;
                    strLog += " fold";
                }
            }
            pNode = pOn;
        }
        if (pNode && pNode->m_nStreet >= 1 && !pNode->m_bShowdown && !pNode->m_bFoldEnd && Chance(0.7)) {
            m_editor.InsertCheckdown(*pNode);
            strLog += " checked down";
            return nullptr;
        }
        return pNode;
    }

    // The first street after the flop on which the tree's players decide: the last street given, or now and
    // then (a draw of its own, so that the other choices of the seed stay as they were) an earlier one, so
    // that decisions are made with later board cards given: with the turn given on the flop, with the whole
    // board given on the flop or the turn.
    static int FirstPlayedStreet(unsigned nSeed, int nGiven)
    {
        const int nLastGiven = std::max(1, nGiven - 2);
        std::mt19937 shape(nSeed * 2654435761u + 40504u);
        if (nGiven < 4 || shape() % 2 == 0)
            return nLastGiven;
        return 1 + int(shape() % unsigned(nGiven - 3));
    }

    // A random tree of the seed; strKind names its kind, strLog its choices.
    void BuildRandomTree(unsigned nSeed, std::string& strKind, std::string& strLog)
    {
        m_random.seed(nSeed);
        SetUpTournament();
        const bool bFoldBeforeShowdown = FoldsBeforeShowdown(nSeed);
        const int nSeats = bFoldBeforeShowdown ? 4 + Pick(2) : 2 + Pick(3);
        const bool bCash = Chance(0.5);
        std::vector<std::pair<int, double>> aSeats;
        const double adCash[] = {100, 100, 40, 15, 6};
        const double adChips[] = {4000, 4000, 2500, 1200, 600};
        for (int s = kEVSeats - nSeats; s < kEVSeats; ++s)
            aSeats.push_back({s, bCash ? adCash[Pick(5)] : adChips[Pick(5)]});
        if (bCash) {
            const bool bRake = Chance(0.6);
            SetUpCash(0.5, 1, bRake ? 5 : 0, bRake ? 3 : 0, bRake && Chance(0.5) ? 20 : 0);
        } else if (Chance(0.4)) {
            m_tree.m_dPayout[0] = 65;
            m_tree.m_dPayout[1] = 35;
            m_tree.m_dPayout[2] = 0;
        }
        // The board: nothing, the flop, flop and turn, or all five cards given.
        const int anGiven[] = {0, 0, 3, 3, 4, 5};
        const int nGiven = anGiven[Pick(6)];
        std::vector<int> anDeck(52);
        for (int c = 0; c < 52; ++c)
            anDeck[size_t(c)] = c;
        std::shuffle(anDeck.begin(), anDeck.end(), m_random);
        std::string strBoard;
        for (int i = 0; i < nGiven; ++i)
            strBoard +=
                std::string(1, "AKQJT98765432"[anDeck[size_t(i)] / 4]) + "dhsc"[anDeck[size_t(i)] % 4];
        SetBoard(strBoard.c_str());
        strKind = std::to_string(nSeats) + " seats, " + (bCash ? "cash" : "tournament") + ", board " +
                  std::to_string(nGiven) + (bFoldBeforeShowdown ? ", a narrowed fold before the flop" : "");
        if (FirstPlayedStreet(nSeed, nGiven) < nGiven - 2)
            strKind +=
                ", played from the " + std::string(FirstPlayedStreet(nSeed, nGiven) == 1 ? "flop" : "turn");
        strLog = strKind + " [" + strBoard + "]";

        // Before the flop every seat in turn continues with a range and folds the rest; the line goes on
        // after the continuing action, or now and then after the fold.
        CEVTreeNode* pNode = NewTree(aSeats);
        if (bFoldBeforeShowdown)
            pNode = PlayFoldBeforeShowdown(pNode, strLog);
        bool bRaised = false;
        StartHandShapes(nSeed, strBoard);
        while (pNode && pNode->m_nStreet == 0 && !pNode->m_bShowdown && !pNode->m_bFoldEnd) {
            const bool bRaise = !bRaised && Chance(0.6);
            const double dAmount = Chance(0.3) ? 1e9 : 3 * m_tree.m_dBB;
            std::string strRange = kPreflopRanges[Pick(int(std::size(kPreflopRanges)))];
            const bool bAsWritten = PickHandShape(*pNode, strRange, strLog);
            // The range as the range dialog applies it: only hands the player holds; or as a file gives it.
            CEVTreeNode* pOn = Add(pNode, bRaise ? CEVTreeAction::kBetRaise : CEVTreeAction::kCall, dAmount);
            if (pOn)
                m_editor.ApplyPreflopRange(*pNode, pNode->GetActionCount() - 1,
                                           bAsWritten ? strRange : HandsHeld(*pNode, strRange.c_str()));
            strLog += std::string(" ") + (bRaise ? "raise" : "call") + "(" + strRange + ")";
            bRaised = bRaised || bRaise;
            if (strRange != "random" && Chance(0.3)) {
                CEVTreeNode* pFolded = Add(pNode, CEVTreeAction::kFold);
                if (pFolded && !pFolded->m_bFoldEnd) {
                    pOn = pFolded;
                    strLog += " fold";
                }
            }
            pNode = pOn;
        }
        m_editor.InsertFoldNodesAutomatically();
        // After the flop the streets before the first one played are checked through; then one to three
        // streets, each a bet called or folded to, the rest checked down.
        const int nFirstPlayed = FirstPlayedStreet(nSeed, nGiven);
        while (pNode && pNode->m_nStreet >= 1 && pNode->m_nStreet < nFirstPlayed && !pNode->m_bShowdown &&
               !pNode->m_bFoldEnd)
            pNode = Add(pNode, CEVTreeAction::kCheck, 0.0);
        const int nLastStreet = std::max(1 + Pick(3), nGiven - 2);
        while (pNode && pNode->m_nStreet >= 1 && pNode->m_nStreet <= nLastStreet)
            pNode = PlayStreet(pNode, strLog);
        if (pNode && pNode->m_nStreet >= 1 && !pNode->m_bShowdown && !pNode->m_bFoldEnd)
            m_editor.InsertCheckdown(*pNode);
        OpenHandShapes(strLog);
        // As a tree is opened: the all-in bets of more than the stack become the stack.
        CEVTreeGameFit fit(m_tree);
        if (!fit.FitsItsGame())
            fit.RecomputeTree(true);
    }

    // Every showdown of three or more seats where a seat of the game folded on the way, on a path whose
    // ranges no board still to come decides: each seat's equity there against the dealer that deals the
    // hands from the ranges at the showdown, the folded seats' from the ranges they folded with.
    void CompareFoldedShowdowns(int nDeals, Tally& tally, int& nFailures)
    {
        std::vector<const CEVTreeNode*> aNodes;
        std::function<void(const CEVTreeNode*)> collect = [&](const CEVTreeNode* pNode) {
            if (!pNode)
                return;
            aNodes.push_back(pNode);
            for (int k = 0; k < pNode->GetActionCount(); ++k)
                collect(pNode->m_pActions[k]->m_pChild);
        };
        collect(m_tree.m_pRoot);
        int nGiven = 0;
        while (nGiven < 5 && m_tree.m_nBoard[nGiven][0] >= 0)
            ++nGiven;
        int nGame = 0;
        for (int s = 0; s < kEVSeats; ++s)
            nGame += m_tree.m_bUsed[s] ? 1 : 0;
        reference_dealer::CReferenceDealer dealer(m_tree, nDeals);
        for (const CEVTreeNode* pEnd : aNodes) {
            std::vector<int> anSeats;
            for (int s = 0; s < kEVSeats; ++s)
                if (!pEnd->m_Seats[s].strRange.empty())
                    anSeats.push_back(s);
            bool bGiven = pEnd->m_bShowdown && anSeats.size() >= 3 && int(anSeats.size()) < nGame;
            // A decision with one action (a check down) takes every hand whatever the board.
            for (const CEVTreeNode* p = pEnd->m_pParent; p && bGiven; p = p->m_pParent)
                bGiven = p->m_nStreet == 0 || p->m_nStreet + 2 <= nGiven || p->GetActionCount() == 1;
            if (!bGiven)
                continue;
            SCOPED_TRACE("showdown " + m_tree.DescribeNode(*pEnd));
            for (int s : anSeats) {
                const auto [dValue, dError] = dealer.ShowdownEquity(*pEnd, s);
                if (dValue < 0)
                    break;
                const EVSeatRecord& seat = pEnd->m_Seats[s];
                const double dErrors = std::hypot(seat.dEquityError, dError);
                const double dDeviation = std::fabs(seat.dEquity - dValue);
                const bool bWithin = dDeviation <= 0.05 + 4 * dErrors;
                ++tally.nActions;
                tally.nWithin += bWithin ? 1 : 0;
                nFailures += bWithin ? 0 : 1;
                if (dErrors > 0)
                    tally.dLargest = std::max(tally.dLargest, std::max(0.0, dDeviation - 0.05) / dErrors);
                EXPECT_TRUE(bWithin) << "showdown equity of seat " << s << ": program " << seat.dEquity
                                     << " +- " << seat.dEquityError << ", dealer " << dValue << " +- "
                                     << dError;
            }
        }
    }

    // The dealer's frequency of the action. A share dealt as 0 or 1 has no spread of its own: it gets the
    // spread the program's share gives the dealer's deals.
    static CBoardDealer::Figure DealtFrequency(const CBoardDealer& dealer, const CEVTreeNode& node, int k)
    {
        CBoardDealer::Figure frequency = dealer.Frequency(node, k);
        const double p = std::clamp(node.m_pActions[k]->m_Frequency.m_dPercent / 100.0, 0.0, 1.0);
        if (const double dDeals = dealer.NodeDeals(node); dDeals > 0.0)
            frequency.dError = std::max(frequency.dError, 100.0 * std::sqrt(p * (1.0 - p) / dDeals));
        return frequency;
    }

    // A dealt share's standard error is at least that of one deal in the node's: a share the deals never
    // took (a fixed hand at a node of every hand, one in 1,326) has no spread of its own to show.
    static CBoardDealer::Figure WithLeastShareError(CBoardDealer::Figure share, double dDeals)
    {
        const double p = std::clamp(std::max(share.dValue / 100, 1 / std::max(dDeals, 1.0)), 0.0, 1.0);
        share.dError = std::max(share.dError, 100 * std::sqrt(p * (1 - p) / std::max(dDeals, 1.0)));
        return share;
    }

    // A dealt EV's standard error is at least that of one deal in the action's worth the whole stake: deals
    // that never met the action's rare hands (a fixed hand calling, one in 1,081) show no spread of their
    // own.
    static CBoardDealer::Figure WithLeastEVError(CBoardDealer::Figure ev, double dDeals, double dStake)
    {
        const double n = std::max(dDeals, 1.0);
        ev.dError = std::max(ev.dError, dStake * std::sqrt(1 / n * (1 - 1 / n) / n));
        return ev;
    }
    // The most a seat's worth can move in the hand: every stack in play, or every prize.
    double Stake() const
    {
        double dStake = 0.0;
        for (int s = 0; s < kEVSeats; ++s)
            dStake +=
                m_tree.m_bCashGame ? (m_tree.m_bUsed[s] ? m_tree.m_dStack[s] : 0.0) : m_tree.m_dPayout[s];
        return dStake;
    }

    // Computes the seed's tree and compares every action; adds to the tally of its kind.
    void CheckTree(unsigned nSeed, int nDeals, std::map<std::string, Tally>& tallies, std::string& strReport)
    {
        std::string strKind, strLog;
        BuildRandomTree(nSeed, strKind, strLog);
        SCOPED_TRACE("seed " + std::to_string(nSeed) + ": " + strLog);
        ASSERT_NE(m_tree.m_pRoot, nullptr);
        m_calculator.SeedRandom(nSeed);
        ASSERT_TRUE(m_calculator.CalculateTree(m_tree.m_pRoot));
        CBoardDealer dealer(m_tree, nDeals);
        CExactShares exact(m_tree, 40000000);
        Tally& tally = tallies[strKind];
        int nFailures = 0;
        ++tally.nTrees;
        std::vector<CEVTreeNode*> aNodes;
        CEVCalculator::CollectNodes(m_tree.m_pRoot, true, true, true, true, aNodes);
        std::reverse(aNodes.begin(), aNodes.end());
        // Figures that too few of the dealer's deals reach are not compared.
        double dDeals = 0.0;
        auto compare = [&](const char* pszFigure, double dProgram, double dProgramError,
                           const CBoardDealer::Figure& expected, double dAllowance) {
            if (dDeals < kLeastDeals) {
                ++tally.nThin;
                return;
            }
            const double dErrors = std::hypot(dProgramError, expected.dError);
            const double dDeviation = std::fabs(dProgram - expected.dValue);
            ++tally.nActions;
            const bool bWithin = dDeviation <= dAllowance + 4 * dErrors;
            tally.nWithin += bWithin ? 1 : 0;
            nFailures += bWithin ? 0 : 1;
            if (dErrors > 0)
                tally.dLargest = std::max(tally.dLargest, std::max(0.0, dDeviation - dAllowance) / dErrors);
            EXPECT_TRUE(bWithin) << pszFigure << ": program " << dProgram << " +- " << dProgramError
                                 << ", dealer " << expected.dValue << " +- " << expected.dError;
        };
        for (const CEVTreeNode* pNode : aNodes) {
            std::vector<double> adExact;
            const bool bExact = exact.Count(*pNode, adExact);
            for (int k = 0; k < pNode->GetActionCount(); ++k) {
                const CEVTreeAction& action = *pNode->m_pActions[k];
                const std::string strAction = m_tree.DescribeNode(*pNode) + " " + pNode->GetActionLabel(k);
                SCOPED_TRACE(strAction);
                if (bExact && action.m_Frequency.m_dError == 0.0) {
                    const double dDeviation = std::fabs(action.m_Frequency.m_dPercent - adExact[size_t(k)]);
                    ++tally.nExact;
                    tally.nExactEqual += dDeviation <= 0.005 ? 1 : 0;
                    nFailures += dDeviation <= 0.005 ? 0 : 1;
                    tally.dExactLargest = std::max(tally.dExactLargest, dDeviation);
                    EXPECT_NEAR(action.m_Frequency.m_dPercent, adExact[size_t(k)], 0.005) << "exact share";
                }
                if (action.m_nKind == CEVTreeAction::kFold || action.m_Frequency.m_dPercent <= 0 ||
                    !action.m_pChild)
                    continue;
                const EVSeatResult& seat = action.m_Input.aSeats[size_t(pNode->m_nPlayer)];
                dDeals = dealer.NodeDeals(*pNode);
                compare("frequency", action.m_Frequency.m_dPercent, action.m_Frequency.m_dError,
                        WithLeastShareError(DealtFrequency(dealer, *pNode, k), dDeals), 0.01);
                dDeals = dealer.ActionDeals(*pNode, k);
                int nShowing = 0;
                for (const EVSeatResult& other : action.m_Input.aSeats)
                    nShowing += other.strRange.empty() ? 0 : 1;
                if (!seat.strRange.empty() && nShowing >= 2)
                    compare("equity", seat.dEquity, seat.dEquityError, dealer.Equity(*pNode, k), 0.05);
                compare("EV", action.m_Input.m_dUnrakedEV, action.m_Input.m_dEVError,
                        WithLeastEVError(dealer.ActionEV(*pNode, k), dDeals, Stake()), 0.01);
            }
        }
        CompareFoldedShowdowns(nDeals / 2, tally, nFailures);
        if (nFailures > 0)
            strReport += "seed " + std::to_string(nSeed) + ": " + strLog + "\n";
    }

    // Runs the seeds and prints the table by kind.
    void RunSeeds(const std::vector<unsigned>& anSeeds, int nDeals)
    {
        std::map<std::string, Tally> tallies;
        std::string strReport;
        for (unsigned nSeed : anSeeds)
            CheckTree(nSeed, nDeals, tallies, strReport);
        Tally total;
        std::string strTable =
            "| kind | trees | figures compared | within 4 SE | largest deviation (SE) | "
            "too few deals | exact shares checked | equal | largest exact deviation (points) |\n";
        auto row = [&strTable](const std::string& strKind, const Tally& t) {
            char sz[300];
            std::snprintf(sz, sizeof sz, "| %s | %d | %d | %d | %.2f | %d | %d | %d | %.2g |\n",
                          strKind.c_str(), t.nTrees, t.nActions, t.nWithin, t.dLargest, t.nThin, t.nExact,
                          t.nExactEqual, t.dExactLargest);
            strTable += sz;
        };
        for (const auto& [strKind, t] : tallies) {
            row(strKind, t);
            total.nTrees += t.nTrees;
            total.nActions += t.nActions;
            total.nThin += t.nThin;
            total.nWithin += t.nWithin;
            total.dLargest = std::max(total.dLargest, t.dLargest);
            total.nExact += t.nExact;
            total.nExactEqual += t.nExactEqual;
            total.dExactLargest = std::max(total.dExactLargest, t.dExactLargest);
        }
        row("all", total);
        std::cout << "[ random trees ] " << anSeeds.size() << " seeds, " << anSeeds.front() << " to "
                  << anSeeds.back() << ", " << nDeals << " deals\n"
                  << strTable << HandShapesText() << strReport;
    }

    std::mt19937 m_random;
    std::vector<std::string> m_astrPredefined;
    // The hand shapes' own stream and state.
    std::mt19937 m_handShapes;
    std::vector<int> m_anBoardCards;
    std::uint64_t m_nFixedCards = 0;
    std::uint64_t m_nListedCards = 0;
    bool m_bHandShapes = false;
    int m_anShapes[4] = {};
    int m_anShapeTrees[4] = {};
};

TEST_F(CEVRandomTreeTest, EveryActionOfRandomTreesMatchesTheDealer)
{
    // Seeds 1 to 24 and four that found faults beyond them.
    std::vector<unsigned> anSeeds;
    for (unsigned nSeed = 1; nSeed <= 24; ++nSeed)
        anSeeds.push_back(nSeed);
    anSeeds.insert(anSeeds.end(), {69, 90, 132, 168, 293});
    int nDeals = 150000;
    if (const char* psz = std::getenv("BRANTEL_RANDOM_TREES")) {
        unsigned a = 0, b = 0;
        int nGiven = 400000;
        if (std::sscanf(psz, "%u:%u:%d", &a, &b, &nGiven) >= 2 && b > 0) {
            anSeeds.clear();
            for (unsigned nSeed = a; nSeed < a + b; ++nSeed)
                anSeeds.push_back(nSeed);
            nDeals = std::clamp(nGiven, 1000, 10000000);
        }
    }
    RunSeeds(anSeeds, nDeals);
}

} // namespace
