#include "tests/sharedobjects/model/HandHistoryGenerator.h"

#include "tests/sharedobjects/model/HandReferee.h"

#include "common/CardText.h"
#include "sharedobjects/model/HandHistoryParser.h"
#include "core/cards/CardConversion.h"
#include "core/cards/HandEvaluator.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace {

std::string GroupDigits(const std::string& strDigits, const std::string& strGroup)
{
    if (strGroup.empty())
        return strDigits;
    std::string strOut;
    const size_t n = strDigits.size();
    for (size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            strOut += strGroup;
        strOut += strDigits[i];
    }
    return strOut;
}

const char* CategoryText(HandValue nValue)
{
    static const char* const s_aTexts[] = {"high card",       "a pair",         "two pair",
                                           "three of a kind", "a straight",     "a flush",
                                           "a full house",    "four of a kind", "a straight flush"};
    const int n = HandValueCategory(nValue);
    return n >= 0 && n < 9 ? s_aTexts[n] : "high card";
}

// The engine's number of our card.
int EngineCard(int nCard)
{
    int nRank = -1;
    int nSuit = -1;
    ParseCardText(CHandHistoryGenerator::CardText(nCard, false), nRank, nSuit);
    return RangeCardToEngineCard(nRank, nSuit);
}

} // namespace

std::string WriteAmount(const AmountForm& form, int64_t nUnits)
{
    const int64_t nWhole = form.bCents ? nUnits / 100 : nUnits;
    std::string strText = form.strPrefix + GroupDigits(std::to_string(nWhole), form.strGroup);
    if (form.bCents && nUnits % 100 != 0) {
        const int64_t nCents = nUnits % 100;
        strText += form.cDecimal;
        strText += char('0' + nCents / 10);
        strText += char('0' + nCents % 10);
    }
    return strText + form.strSuffix;
}

std::string CHandHistoryGenerator::CardText(int nCard, bool bTens10)
{
    const int nRank = nCard / 4;
    std::string strText = nRank == 8 && bTens10 ? "10" : std::string(1, "23456789TJQKA"[nRank]);
    return strText + "cdhs"[nCard % 4];
}

int64_t CHandHistoryGenerator::Between(int64_t nLow, int64_t nHigh)
{
    if (nHigh <= nLow)
        return nLow;
    return std::uniform_int_distribution<int64_t>(nLow, nHigh)(m_random);
}

bool CHandHistoryGenerator::Chance(int nPercent)
{
    return Between(0, 99) < nPercent;
}

HandReplay CHandHistoryGenerator::Replay(const GeneratedHand& hand,
                                         const std::vector<WrittenAction>& aActions)
{
    HandReplay replay;
    CHandReferee referee(hand);
    for (size_t k = 0; k < aActions.size(); ++k) {
        const int nTurn = referee.ToAct();
        const DecisionTruth truth = nTurn >= 0 ? referee.Truth(nTurn) : DecisionTruth();
        const std::string strFault = referee.Apply(aActions[k], int(k));
        if (!strFault.empty()) {
            replay.nBadAction = int(k);
            replay.strReason = strFault;
            replay.nBadStreet = referee.Street();
            return replay;
        }
        replay.aDecisions.push_back(truth);
    }
    if (!referee.IsOver()) {
        replay.nBadAction = int(aActions.size());
        replay.strReason = "the hand stops before its end";
        replay.nBadStreet = referee.Street();
        return replay;
    }
    replay.bLegal = true;
    referee.Finish(replay);
    return replay;
}

void CHandHistoryGenerator::LineStates(const GeneratedHand& hand, const std::vector<WrittenAction>& aActions,
                                       std::vector<int64_t>& anBetBefore, std::vector<bool>& abAllIn)
{
    CHandReferee referee(hand);
    anBetBefore.clear();
    abAllIn.clear();
    for (size_t k = 0; k < aActions.size(); ++k) {
        anBetBefore.push_back(referee.Bet());
        referee.Apply(aActions[k], int(k));
        const int i = aActions[k].nPlayer;
        abAllIn.push_back(i >= 0 && i < int(hand.aPlayers.size()) &&
                          aActions[k].nKind != CHandReferee::kFold && referee.IsAllIn(i));
    }
}

std::string CHandHistoryGenerator::ActionLine(const GeneratedHand& hand, const WrittenAction& action,
                                              int64_t nBetBefore, bool bAllIn)
{
    const std::string& strName = hand.aPlayers[size_t(action.nPlayer)].strName;
    const AmountForm& form = hand.amounts;
    if (hand.form == HandForm::Poker888) {
        switch (action.nKind) {
        case CHandReferee::kFold:
            return strName + " folds";
        case CHandReferee::kCheck:
            return strName + " checks";
        case CHandReferee::kCall:
            return strName + " calls [" + WriteAmount(form, action.nAmount) + "]";
        case CHandReferee::kBet:
            return strName + " bets [" + WriteAmount(form, action.nAmount) + "]";
        default:
            return strName + " raises [" + WriteAmount(form, action.nAmount) + "]";
        }
    }
    const std::string strAllIn = bAllIn ? " and is all-in" : "";
    switch (action.nKind) {
    case CHandReferee::kFold:
        return strName + ": folds";
    case CHandReferee::kCheck:
        return strName + ": checks";
    case CHandReferee::kCall:
        return strName + ": calls " + WriteAmount(form, action.nAmount) + strAllIn;
    case CHandReferee::kBet:
        return strName + ": bets " + WriteAmount(form, action.nAmount) + strAllIn;
    default:
        return strName + ": raises " +
               WriteAmount(form, action.nBy >= 0 ? action.nBy : action.nAmount - nBetBefore) + " to " +
               WriteAmount(form, action.nAmount) + strAllIn;
    }
}

namespace {

const char* const s_aNames[] = {"Ann (NL)",
                                "J.R.",
                                "B\xC3\xBCro.Max 2",
                                "Bo (Two Words)",
                                "Cleo",
                                "Sam",
                                "Bea",
                                "Kai",
                                "Lea",
                                "Max",
                                "Ida",
                                "Jon",
                                "Ugo",
                                "Vic",
                                "Abe",
                                "Bix",
                                "Cal",
                                "Dee",
                                "Eli",
                                "Fay",
                                "Gil",
                                "Hal",
                                "x_Ray-7",
                                "\xC3\x9Cnal"};
const char* const s_a888Names[] = {"Cleo", "Sam", "Bea",  "Kai",     "Lea",   "Max", "Ida",      "Jon",
                                   "Ugo",  "Vic", "Abe",  "Bix",     "Cal",   "Dee", "Eli",      "Fay",
                                   "Gil",  "Hal", "Mr.T", "x_Ray77", "Ronja", "Pit", "Dora.Lee", "Oz"};
const int64_t s_anTournamentBigBlinds[] = {20,  40,  50,   60,   100,  150,  200,  300,   400,
                                           600, 800, 1000, 1200, 2000, 3000, 4000, 10000, 20000};
const std::pair<int64_t, int64_t> s_aCashBlinds[] = {{1, 2},      {2, 5},       {5, 10},      {10, 25},
                                                     {25, 50},    {50, 100},    {100, 200},   {200, 400},
                                                     {500, 1000}, {1000, 2000}, {2500, 5000}, {5000, 10000}};
const char* const s_aRoman[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};

} // namespace

void CHandHistoryGenerator::SetUp(GeneratedHand& hand)
{
    const bool bStars = hand.form == HandForm::Stars;
    hand.bTournament = Chance(50);
    const int n = int(Between(2, 9));
    hand.nTableSize = n <= 6 && Chance(60) ? 6 : (bStars || Chance(50) ? 9 : 10);
    hand.bSixNames = hand.nTableSize == 6;
    std::vector<int> anSeats(size_t(hand.nTableSize));
    std::iota(anSeats.begin(), anSeats.end(), 1);
    std::shuffle(anSeats.begin(), anSeats.end(), m_random);
    anSeats.resize(size_t(n));
    std::sort(anSeats.begin(), anSeats.end());

    AmountForm& form = hand.amounts;
    form = AmountForm();
    if (hand.bTournament) {
        hand.nBB = s_anTournamentBigBlinds[Between(0, std::size(s_anTournamentBigBlinds) - 1)];
        hand.nSB = hand.nBB / 2;
        hand.nAnte = Chance(70) ? std::max<int64_t>(1, hand.nBB / (Chance(50) ? 10 : 8)) : 0;
        hand.dUnit = 1.0;
        if (bStars)
            form.strGroup = Chance(50) ? "," : "";
        else if (Chance(30)) {
            form.strPrefix = "$";
            form.strGroup = ",";
        } else {
            const char* const apszGroups[] = {",", " ", ""};
            form.strGroup = apszGroups[Between(0, 2)];
        }
    } else {
        const auto& blinds = s_aCashBlinds[Between(0, std::size(s_aCashBlinds) - 1)];
        hand.nSB = blinds.first;
        hand.nBB = blinds.second;
        hand.nAnte = 0;
        hand.dUnit = 0.01;
        form.bCents = true;
        if (bStars) {
            form.strPrefix = Chance(75) ? "$" : "\xE2\x82\xAC";
            form.strGroup = Chance(50) ? "," : "";
        } else {
            const int nVariant = int(Between(0, 2));
            if (nVariant == 0) {
                form.strPrefix = "$";
                form.strGroup = ",";
            } else {
                form.cDecimal = ',';
                form.strGroup = Chance(50) ? "." : "";
                if (nVariant == 2)
                    form.strSuffix = " \xE2\x82\xAC";
            }
        }
    }
    hand.bTens10 = !bStars && Chance(50);
    hand.bGermanSuits = !bStars && Chance(20);

    std::vector<std::string> astrNames;
    if (bStars)
        astrNames.assign(std::begin(s_aNames), std::end(s_aNames));
    else
        astrNames.assign(std::begin(s_a888Names), std::end(s_a888Names));
    std::shuffle(astrNames.begin(), astrNames.end(), m_random);
    hand.aPlayers.assign(size_t(n), GeneratedPlayer());
    hand.nHero = int(Between(0, n - 1));
    const int64_t nStep = hand.bTournament ? std::max<int64_t>(1, hand.nBB / 20) : 1;
    for (int i = 0; i < n; ++i) {
        GeneratedPlayer& p = hand.aPlayers[size_t(i)];
        p.strName = i == hand.nHero && Chance(50) ? "Hero" : astrNames[size_t(i)];
        p.nSeatNo = anSeats[size_t(i)];
        p.nStack = Between(20 * hand.nBB / nStep, 150 * hand.nBB / nStep) * nStep;
        if (!hand.bTournament && Chance(30))
            p.nStack += Between(0, 99);
    }
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (i != j && hand.aPlayers[size_t(i)].strName == hand.aPlayers[size_t(j)].strName)
                hand.aPlayers[size_t(j)].strName = astrNames[size_t(j)];

    hand.nButton = int(Between(0, n - 1));
    hand.nSmallBlind = n == 2 ? hand.nButton : (hand.nButton + 1) % n;
    hand.nBigBlind = (hand.nSmallBlind + 1) % n;
    // Short stacks: a player all in by his ante, a blind posted all in, players all in early.
    const int nScenario = int(Between(0, 99));
    if (nScenario < 15 && hand.nAnte > 0)
        hand.aPlayers[size_t(Between(0, n - 1))].nStack = Between(1, hand.nAnte);
    else if (nScenario < 32) {
        const bool bBig = Chance(60);
        const int64_t nBlind = bBig ? hand.nBB : hand.nSB;
        if (nBlind > 1)
            hand.aPlayers[size_t(bBig ? hand.nBigBlind : hand.nSmallBlind)].nStack =
                hand.nAnte + Between(1, nBlind - 1);
    } else if (nScenario < 60) {
        for (int k = int(Between(1, std::min(3, n))); k > 0; --k)
            hand.aPlayers[size_t(Between(0, n - 1))].nStack = Between(2 * hand.nBB, 15 * hand.nBB);
    }
    m_nAggression = nScenario < 60 ? int(Between(10, 40)) : int(Between(0, 15));

    // Positions: the big blind 0, the small blind 1, then on to the right of the small blind.
    hand.aPlayers[size_t(hand.nBigBlind)].nPosition = 0;
    hand.aPlayers[size_t(hand.nSmallBlind)].nPosition = 1;
    int nNext = 2;
    for (int i = (hand.nSmallBlind + n - 1) % n; i != hand.nBigBlind; i = (i + n - 1) % n)
        hand.aPlayers[size_t(i)].nPosition = nNext++;
    for (int i = 0; i < n; ++i) {
        GeneratedPlayer& p = hand.aPlayers[size_t(i)];
        p.nAnte = std::min(hand.nAnte, p.nStack);
        const int64_t nLevel = i == hand.nBigBlind ? hand.nBB : i == hand.nSmallBlind ? hand.nSB : 0;
        p.nBlind = std::min(nLevel, p.nStack - p.nAnte);
    }

    std::vector<int> anDeck(52);
    std::iota(anDeck.begin(), anDeck.end(), 0);
    std::shuffle(anDeck.begin(), anDeck.end(), m_random);
    size_t nCard = 0;
    for (GeneratedPlayer& p : hand.aPlayers) {
        p.anCards[0] = anDeck[nCard++];
        p.anCards[1] = anDeck[nCard++];
    }
    // Now and then two players hold the same ranks, so that pots are split.
    if (n >= 2 && Chance(15)) {
        std::vector<int> aRest(anDeck.begin() + long(nCard), anDeck.end());
        const int a = 0;
        const int b = 1;
        for (int c = 0; c < 2; ++c) {
            const int nRank = hand.aPlayers[size_t(a)].anCards[c] / 4;
            const auto it = std::find_if(aRest.begin(), aRest.end(), [&](int x) { return x / 4 == nRank; });
            if (it != aRest.end()) {
                std::swap(hand.aPlayers[size_t(b)].anCards[c], *it);
            }
        }
        std::copy(aRest.begin(), aRest.end(), anDeck.begin() + long(nCard));
    }
    for (int& nBoard : hand.anBoard)
        nBoard = anDeck[nCard++];

    hand.strNumber = std::to_string(Between(100000000, 999999999)) + std::to_string(Between(100, 999));
    const int nDay = int(Between(1, 28));
    const int nMonth = int(Between(1, 12));
    const int nYear = int(Between(2009, 2024));
    char szDate[64];
    if (bStars)
        std::snprintf(szDate, sizeof szDate, "%04d/%02d/%02d 21:%02d:07 CET", nYear, nMonth, nDay,
                      int(Between(10, 59)));
    else
        std::snprintf(szDate, sizeof szDate, "%02d %02d %04d 20:%02d:11", nDay, nMonth, nYear,
                      int(Between(10, 59)));
    hand.strDate = szDate;
}

void CHandHistoryGenerator::Play(GeneratedHand& hand, const Script& script)
{
    CHandReferee referee(hand);
    std::vector<WrittenAction> aActions;
    const int64_t nStep =
        hand.bTournament ? std::max<int64_t>(1, hand.nBB / 4) : std::max<int64_t>(1, hand.nBB / 5);
    while (!referee.IsOver() && aActions.size() < 120) {
        const int i = referee.ToAct();
        if (i < 0)
            break;
        const CHandReferee::Options o = referee.OptionsOf(i);
        WrittenAction action;
        action.nPlayer = i;
        const bool bAggressive = o.bCanRaise && Chance((o.nToCall > 0 ? 18 : 35) + m_nAggression);
        if (script && script(referee, i, action)) {
            // The script's decision.
        } else if (bAggressive) {
            const int64_t nMax = o.nStreet + o.nBehind;
            const int64_t nMin = std::min(nMax, referee.Bet() > 0 ? o.nMinRaiseTo : std::min(hand.nBB, nMax));
            int64_t nTo = nMax;
            if (!Chance(15 + m_nAggression)) {
                const int64_t nSpan = std::max<int64_t>(nStep, 3 * std::max(referee.Bet(), hand.nBB));
                nTo = nMin + Between(0, nSpan / nStep) * nStep;
                nTo = std::min(nTo, nMax);
            }
            action.nKind = referee.Bet() > 0 ? CHandReferee::kRaise : CHandReferee::kBet;
            const bool bStarsRaise = action.nKind == CHandReferee::kRaise && hand.form == HandForm::Stars;
            action.nAmount = bStarsRaise ? nTo : nTo - o.nStreet;
            action.nBy = bStarsRaise ? nTo - referee.Bet() : -1;
        } else if (o.nToCall <= 0)
            action.nKind = CHandReferee::kCheck;
        else if (Chance(referee.Street() == 0 ? 45 : 35))
            action.nKind = CHandReferee::kFold;
        else {
            action.nKind = CHandReferee::kCall;
            action.nAmount = std::min(o.nToCall, o.nBehind);
        }
        referee.Apply(action, int(aActions.size()));
        aActions.push_back(action);
    }
    hand.aActions = aActions;
    hand.replay = Replay(hand, aActions);
}

void CHandHistoryGenerator::ShareOut(GeneratedHand& hand)
{
    const HandReplay& replay = hand.replay;
    const int n = int(hand.aPlayers.size());
    hand.aWinners.assign(replay.aPots.size(), {});
    hand.nRake = 0;
    std::vector<HandValue> anValue(size_t(n), 0);
    for (int i = 0; i < n; ++i) {
        int anCards[7];
        for (int c = 0; c < 5; ++c)
            anCards[c] = EngineCard(hand.anBoard[c]);
        anCards[5] = EngineCard(hand.aPlayers[size_t(i)].anCards[0]);
        anCards[6] = EngineCard(hand.aPlayers[size_t(i)].anCards[1]);
        anValue[size_t(i)] = EvaluateCardList(anCards, 7);
    }
    if (!hand.bTournament && replay.aPots.size() == 1 && replay.nStreetsDealt >= 3)
        hand.nRake = std::min<int64_t>(replay.aPots[0] * 5 / 100, 3 * hand.nBB);
    for (size_t k = 0; k < replay.aPots.size(); ++k) {
        // The winners in the order of the seats after the button, who also get the odd units.
        std::vector<int> aWinners;
        HandValue nBest = 0;
        for (int d = 1; d <= n; ++d) {
            const int i = (hand.nButton + d) % n;
            const std::vector<int>& aIn = replay.aEligible[k];
            if (std::find(aIn.begin(), aIn.end(), i) == aIn.end())
                continue;
            const HandValue nValue = replay.bShowdown ? anValue[size_t(i)] : 1;
            if (nValue > nBest) {
                nBest = nValue;
                aWinners.clear();
            }
            if (nValue == nBest)
                aWinners.push_back(i);
        }
        const int64_t nPot = replay.aPots[k] - (k == 0 ? hand.nRake : 0);
        const int64_t nShare = nPot / int64_t(aWinners.size());
        int64_t nOdd = nPot - nShare * int64_t(aWinners.size());
        for (int i : aWinners) {
            hand.aWinners[k].emplace_back(i, nShare + (nOdd > 0 ? 1 : 0));
            --nOdd;
        }
    }
}

GeneratedHand CHandHistoryGenerator::Generate(HandForm form)
{
    GeneratedHand hand;
    hand.form = form;
    SetUp(hand);
    Play(hand);
    Finish(hand);
    return hand;
}

void CHandHistoryGenerator::Finish(GeneratedHand& hand)
{
    ShareOut(hand);
    Write(hand);
    const HandReplay& replay = hand.replay;
    hand.nShape = 0;
    if (hand.nAnte > 0)
        hand.nShape |= kShapeAntes;
    for (const GeneratedPlayer& p : hand.aPlayers) {
        const int64_t nLevel = p.nPosition == 0 ? hand.nBB : p.nPosition == 1 ? hand.nSB : 0;
        if (hand.nAnte > 0 && p.nStack <= hand.nAnte)
            hand.nShape |= kShapeAnteAllIn;
        else if (nLevel > 0 && p.nBlind < nLevel)
            hand.nShape |= kShapeBlindAllIn;
    }
    if (replay.aPots.size() > 1)
        hand.nShape |= kShapeSidePots;
    if (!replay.aReturned.empty())
        hand.nShape |= kShapeUncalled;
    for (const auto& aWinners : hand.aWinners)
        if (aWinners.size() > 1)
            hand.nShape |= kShapeSplit;
    if (replay.bShowdown)
        hand.nShape |= kShapeShowdown;
    int64_t nLargest = 0;
    bool bFraction = false;
    for (const GeneratedPlayer& p : hand.aPlayers) {
        nLargest = std::max(nLargest, p.nStack);
        bFraction = bFraction || p.nStack % 100 != 0;
    }
    if (!hand.amounts.strGroup.empty() && (hand.amounts.bCents ? nLargest / 100 : nLargest) >= 1000)
        hand.nShape |= kShapeGroupedAmounts;
    if (hand.amounts.cDecimal == ',' && hand.amounts.bCents && (bFraction || hand.nSB % 100 != 0))
        hand.nShape |= kShapeDecimalComma;
    if (!hand.amounts.strPrefix.empty() || !hand.amounts.strSuffix.empty())
        hand.nShape |= kShapeCurrency;
}

void CHandHistoryGenerator::Write(GeneratedHand& hand)
{
    hand.aLines.clear();
    hand.aActionLines.clear();
    hand.aCollectors.clear();
    if (hand.form == HandForm::Stars)
        WriteStars(hand);
    else
        Write888(hand);
}

namespace {

// The street headers, action lines and returned bets of the betting, in their order.
template <typename FnHeader>
void WriteBetting(const GeneratedHand& hand, std::vector<std::string>& aLines, std::vector<int>& aActionLines,
                  bool bReturns, FnHeader fnHeader)
{
    std::vector<int64_t> anBet;
    std::vector<bool> abAllIn;
    CHandHistoryGenerator::LineStates(hand, hand.aActions, anBet, abAllIn);
    const HandReplay& replay = hand.replay;
    int nStreet = 0;
    auto returns = [&](int nAfter) {
        for (size_t r = 0; bReturns && r < replay.aReturned.size(); ++r)
            if (replay.aReturnedAfter[r] == nAfter)
                aLines.push_back("Uncalled bet (" + WriteAmount(hand.amounts, replay.aReturned[r].second) +
                                 ") returned to " + hand.aPlayers[size_t(replay.aReturned[r].first)].strName);
    };
    returns(-1);
    for (size_t k = 0; k < hand.aActions.size(); ++k) {
        while (nStreet < replay.aDecisions[k].nStreet)
            aLines.push_back(fnHeader(++nStreet));
        aActionLines.push_back(int(aLines.size()));
        aLines.push_back(CHandHistoryGenerator::ActionLine(hand, hand.aActions[k], anBet[k], abAllIn[k]));
        returns(int(k));
    }
    while (nStreet < replay.nStreetsDealt - 2)
        aLines.push_back(fnHeader(++nStreet));
}

std::string Cards(const GeneratedHand& hand, const int* pnCards, int nCount, const char* pszJoin)
{
    std::string strText;
    for (int c = 0; c < nCount; ++c)
        strText += (c ? pszJoin : "") + CHandHistoryGenerator::CardText(pnCards[c], hand.bTens10);
    return strText;
}

void AddWinner(GeneratedHand& hand, int i)
{
    if (std::find(hand.aCollectors.begin(), hand.aCollectors.end(), i) == hand.aCollectors.end())
        hand.aCollectors.push_back(i);
}

// Board cards as 888poker's German tables write them: "7Herz, 10Pik".
std::string GermanCards(const int* pnCards, int nCount)
{
    const char* const apszSuits[] = {"Kreuz", "Karo", "Herz", "Pik"};
    std::string strText;
    for (int c = 0; c < nCount; ++c) {
        const int nRank = pnCards[c] / 4;
        strText += (c ? ", " : "") +
                   (nRank == 8 ? std::string("10") : std::string(1, "23456789TJQKA"[nRank])) +
                   apszSuits[pnCards[c] % 4];
    }
    return strText;
}

// Whether a player at the showdown who wins nothing throws his cards away (every other such hand).
bool Mucks(const GeneratedHand& hand, int i)
{
    for (const auto& aWinners : hand.aWinners)
        for (const auto& winner : aWinners)
            if (winner.first == i)
                return false;
    return (hand.strNumber[6] + i) % 2 == 0;
}

// Every player with a seat line, dealt in or not, by seat number.
std::vector<const GeneratedPlayer*> SeatLineOrder(const GeneratedHand& hand)
{
    std::vector<const GeneratedPlayer*> aSeats;
    for (const std::vector<GeneratedPlayer>* pPlayers : {&hand.aPlayers, &hand.aSittingOut})
        for (const GeneratedPlayer& p : *pPlayers)
            aSeats.push_back(&p);
    std::sort(aSeats.begin(), aSeats.end(),
              [](const auto* a, const auto* b) { return a->nSeatNo < b->nSeatNo; });
    return aSeats;
}

// What the seat line of a player not dealt in adds after his chips ("" for a player dealt in).
std::string NotDealtIn(const GeneratedHand& hand, const GeneratedPlayer& p)
{
    if (std::none_of(hand.aSittingOut.begin(), hand.aSittingOut.end(),
                     [&](const GeneratedPlayer& q) { return &q == &p; }))
        return std::string();
    return p.bMovedIn && hand.form == HandForm::Stars
               ? " out of hand (moved from another table into small blind)"
               : " is sitting out";
}

HandValue ValueOf(const GeneratedHand& hand, int i)
{
    int anCards[7];
    for (int c = 0; c < 5; ++c)
        anCards[c] = EngineCard(hand.anBoard[c]);
    anCards[5] = EngineCard(hand.aPlayers[size_t(i)].anCards[0]);
    anCards[6] = EngineCard(hand.aPlayers[size_t(i)].anCards[1]);
    return EvaluateCardList(anCards, 7);
}

} // namespace

void CHandHistoryGenerator::WriteStars(GeneratedHand& hand)
{
    std::vector<std::string>& L = hand.aLines;
    const AmountForm& form = hand.amounts;
    auto A = [&](int64_t n) { return WriteAmount(form, n); };
    const std::string strLevel = A(hand.nSB) + "/" + A(hand.nBB);
    const std::string strDate = hand.strDate + " [" + hand.strDate.substr(0, 11) + "15:07:07 ET]";
    if (hand.bTournament)
        L.push_back("PokerStars Hand #" + hand.strNumber + ": Tournament #" + hand.strNumber.substr(0, 10) +
                    ", $1.50+$0.15 USD Hold'em No Limit - Level " +
                    s_aRoman[std::min<size_t>(hand.strNumber[3] - '0', 11)] + " (" + strLevel + ") - " +
                    strDate);
    else
        L.push_back("PokerStars Hand #" + hand.strNumber + ":  Hold'em No Limit (" + strLevel +
                    (form.strPrefix == "$" ? " USD" : " EUR") + ") - " + strDate);
    L.push_back("Table '" +
                (hand.bTournament ? hand.strNumber.substr(0, 10) + " 3" : std::string("Vega II")) + "' " +
                std::to_string(hand.nTableSize) + "-max Seat #" +
                std::to_string(hand.aPlayers[size_t(hand.nButton)].nSeatNo) + " is the button");
    for (const GeneratedPlayer* p : SeatLineOrder(hand))
        L.push_back("Seat " + std::to_string(p->nSeatNo) + ": " + p->strName + " (" + A(p->nStack) +
                    " in chips)" + NotDealtIn(hand, *p));
    for (const GeneratedPlayer& p : hand.aPlayers)
        if (p.nAnte > 0)
            L.push_back(p.strName + ": posts the ante " + A(p.nAnte) +
                        (p.nAnte == p.nStack ? " and is all-in" : ""));
    for (int i : {hand.nSmallBlind, hand.nBigBlind}) {
        const GeneratedPlayer& p = hand.aPlayers[size_t(i)];
        if (p.nBlind > 0)
            L.push_back(p.strName + (i == hand.nBigBlind ? ": posts big blind " : ": posts small blind ") +
                        A(p.nBlind) + (p.nAnte + p.nBlind == p.nStack ? " and is all-in" : ""));
    }
    L.push_back("*** HOLE CARDS ***");
    const GeneratedPlayer& hero = hand.aPlayers[size_t(hand.nHero)];
    L.push_back("Dealt to " + hero.strName + " [" + Cards(hand, hero.anCards, 2, " ") + "]");
    const char* const apszStreets[] = {"", "FLOP", "TURN", "RIVER"};
    WriteBetting(hand, L, hand.aActionLines, true, [&](int nStreet) {
        const int nShown = nStreet + 1;
        std::string strLine =
            std::string("*** ") + apszStreets[nStreet] + " *** [" + Cards(hand, hand.anBoard, 3, " ") + "]";
        if (nStreet >= 2)
            strLine = std::string("*** ") + apszStreets[nStreet] + " *** [" +
                      Cards(hand, hand.anBoard, nShown, " ") + "] [" + CardText(hand.anBoard[nShown], false) +
                      "]";
        return strLine;
    });
    const HandReplay& replay = hand.replay;
    const size_t nPots = hand.aWinners.size();
    auto potName = [&](size_t k) -> std::string {
        if (nPots == 1)
            return "pot";
        if (k == 0)
            return "main pot";
        return nPots == 2 ? "side pot" : "side pot-" + std::to_string(k);
    };
    if (replay.bShowdown) {
        L.push_back("*** SHOW DOWN ***");
        for (int i : replay.aShowdown)
            L.push_back(Mucks(hand, i) ? hand.aPlayers[size_t(i)].strName + ": mucks hand"
                                       : hand.aPlayers[size_t(i)].strName + ": shows [" +
                                             Cards(hand, hand.aPlayers[size_t(i)].anCards, 2, " ") + "] (" +
                                             CategoryText(ValueOf(hand, i)) + ")");
    }
    for (size_t k = nPots; k-- > 0;)
        for (const auto& [i, nWon] : hand.aWinners[k]) {
            L.push_back(hand.aPlayers[size_t(i)].strName + " collected " + A(nWon) + " from " + potName(k));
            AddWinner(hand, i);
        }
    if (!replay.bShowdown && !hand.aWinners.empty() && hand.strNumber[5] < '5')
        L.push_back(hand.aPlayers[size_t(hand.aWinners[0][0].first)].strName + ": doesn't show hand");
    L.push_back("*** SUMMARY ***");
    int64_t nTotal = 0;
    for (int64_t nPot : replay.aPots)
        nTotal += nPot;
    std::string strTotal = "Total pot " + A(nTotal);
    if (nPots > 1)
        for (size_t k = 0; k < nPots; ++k) {
            std::string strName = potName(k);
            strName[0] = char(std::toupper(static_cast<unsigned char>(strName[0])));
            strTotal += " " + strName + " " + A(replay.aPots[k]) + ".";
        }
    L.push_back(strTotal + " | Rake " + A(hand.nRake));
    if (replay.nStreetsDealt >= 3)
        L.push_back("Board [" + Cards(hand, hand.anBoard, replay.nStreetsDealt, " ") + "]");
    for (int i = 0; i < int(hand.aPlayers.size()); ++i) {
        const GeneratedPlayer& p = hand.aPlayers[size_t(i)];
        std::string strLine = "Seat " + std::to_string(p.nSeatNo) + ": " + p.strName;
        if (i == hand.nButton)
            strLine += " (button)";
        if (i == hand.nSmallBlind)
            strLine += " (small blind)";
        else if (i == hand.nBigBlind)
            strLine += " (big blind)";
        int64_t nWon = 0;
        for (const auto& aWinners : hand.aWinners)
            for (const auto& [w, nAmount] : aWinners)
                nWon += w == i ? nAmount : 0;
        const bool bShowed =
            std::find(replay.aShowdown.begin(), replay.aShowdown.end(), i) != replay.aShowdown.end();
        if (bShowed && Mucks(hand, i))
            strLine += " mucked [" + Cards(hand, p.anCards, 2, " ") + "]";
        else if (bShowed)
            strLine += " showed [" + Cards(hand, p.anCards, 2, " ") + "] and " +
                       (nWon > 0 ? "won (" + A(nWon) + ")" : std::string("lost")) + " with " +
                       CategoryText(ValueOf(hand, i));
        else if (nWon > 0)
            strLine += " collected (" + A(nWon) + ")";
        else {
            int nFoldStreet = 0;
            for (size_t k = 0; k < hand.aActions.size(); ++k)
                if (hand.aActions[k].nPlayer == i && hand.aActions[k].nKind == CHandReferee::kFold)
                    nFoldStreet = replay.aDecisions[k].nStreet;
            strLine += nFoldStreet == 0 ? " folded before Flop"
                                        : std::string(" folded on the ") + (nFoldStreet == 1   ? "Flop"
                                                                            : nFoldStreet == 2 ? "Turn"
                                                                                               : "River");
        }
        L.push_back(strLine);
    }
}

void CHandHistoryGenerator::Write888(GeneratedHand& hand)
{
    std::vector<std::string>& L = hand.aLines;
    const AmountForm& form = hand.amounts;
    auto A = [&](int64_t n) { return WriteAmount(form, n); };
    L.push_back("#Game No : " + hand.strNumber);
    L.push_back("***** 888poker Hand History for Game " + hand.strNumber + " *****");
    L.push_back(A(hand.nSB) + "/" + A(hand.nBB) + " Blinds No Limit Holdem - *** " + hand.strDate);
    const std::string strSize = std::to_string(hand.nTableSize) + " Max (Real Money)";
    if (hand.bTournament)
        L.push_back("Tournament #" + hand.strNumber.substr(0, 9) + " $1.50 + $0.15 - Table #2 " + strSize);
    else
        L.push_back("Table Oslo " + strSize);
    L.push_back("Seat " + std::to_string(hand.aPlayers[size_t(hand.nButton)].nSeatNo) + " is the button");
    L.push_back("Total number of players : " + std::to_string(hand.aPlayers.size()));
    for (const GeneratedPlayer* p : SeatLineOrder(hand))
        L.push_back("Seat " + std::to_string(p->nSeatNo) + ": " + p->strName + " ( " + A(p->nStack) + " )" +
                    NotDealtIn(hand, *p));
    for (const GeneratedPlayer& p : hand.aPlayers)
        if (p.nAnte > 0)
            L.push_back(p.strName + " posts ante [" + A(p.nAnte) + "]");
    for (int i : {hand.nSmallBlind, hand.nBigBlind}) {
        const GeneratedPlayer& p = hand.aPlayers[size_t(i)];
        if (p.nBlind > 0)
            L.push_back(p.strName + (i == hand.nBigBlind ? " posts big blind [" : " posts small blind [") +
                        A(p.nBlind) + "]");
    }
    L.push_back("** Dealing down cards **");
    const GeneratedPlayer& hero = hand.aPlayers[size_t(hand.nHero)];
    L.push_back("Dealt to " + hero.strName + " [ " + Cards(hand, hero.anCards, 2, ", ") + " ]");
    const char* const apszStreets[] = {"", "flop", "turn", "river"};
    WriteBetting(hand, L, hand.aActionLines, false, [&](int nStreet) {
        const int nFirst = nStreet == 1 ? 0 : nStreet + 1;
        return std::string("** Dealing ") + apszStreets[nStreet] + " ** [ " +
               (hand.bGermanSuits ? GermanCards(hand.anBoard + nFirst, nStreet == 1 ? 3 : 1)
                                  : Cards(hand, hand.anBoard + nFirst, nStreet == 1 ? 3 : 1, ", ")) +
               " ]";
    });
    L.push_back("** Summary **");
    const HandReplay& replay = hand.replay;
    for (int i : replay.aShowdown)
        L.push_back(hand.aPlayers[size_t(i)].strName + (Mucks(hand, i) ? " mucks [ " : " shows [ ") +
                    Cards(hand, hand.aPlayers[size_t(i)].anCards, 2, ", ") + " ]");
    std::vector<std::pair<int, int64_t>> aTotals;
    for (const auto& aWinners : hand.aWinners)
        for (const auto& [i, nWon] : aWinners) {
            auto it =
                std::find_if(aTotals.begin(), aTotals.end(), [i = i](const auto& w) { return w.first == i; });
            if (it == aTotals.end())
                aTotals.emplace_back(i, nWon);
            else
                it->second += nWon;
        }
    for (const auto& [i, nWon] : aTotals) {
        L.push_back(hand.aPlayers[size_t(i)].strName + " collected [ " + A(nWon) + " ]");
        AddWinner(hand, i);
    }
    if (!replay.bShowdown && !aTotals.empty() && hand.strNumber[5] < '5')
        L.push_back(hand.aPlayers[size_t(aTotals[0].first)].strName + " did not show his hand");
}

void CHandHistoryGenerator::PlaySetUp(GeneratedHand& hand)
{
    Play(hand);
    ShareOut(hand);
    Write(hand);
}

GeneratedHand CHandHistoryGenerator::GenerateSittingOut(HandForm form, SitOutPlace place)
{
    GeneratedHand hand;
    hand.form = form;
    const int nOut = place == SitOutPlace::TwoPlaces ? 2 : 1;
    const int nMost = form == HandForm::Stars ? 9 : 10; // seats of the largest table the room writes
    do
        SetUp(hand);
    while (int(hand.aPlayers.size()) + nOut > nMost);
    const int n = int(hand.aPlayers.size());
    if (n + nOut > hand.nTableSize) {
        hand.nTableSize = nMost;
        hand.bSixNames = false;
    }
    // The players dealt in before whom, clockwise, a player sits out.
    std::vector<int> anAfter;
    switch (place) {
    case SitOutPlace::BeforeSmallBlind:
        anAfter = {hand.nButton};
        break;
    case SitOutPlace::BetweenBlinds:
        anAfter = {hand.nSmallBlind};
        break;
    case SitOutPlace::AfterBigBlind:
        anAfter = {hand.nBigBlind};
        break;
    case SitOutPlace::BeforeButton:
        anAfter = {(hand.nButton + n - 1) % n};
        break;
    case SitOutPlace::TwoPlaces:
        anAfter = {hand.nSmallBlind, hand.nBigBlind};
        break;
    }
    // Names of the room's list no player of the hand has.
    std::vector<std::string> astrNames;
    for (const char* pszName : form == HandForm::Stars
                                   ? std::vector<const char*>(std::begin(s_aNames), std::end(s_aNames))
                                   : std::vector<const char*>(std::begin(s_a888Names), std::end(s_a888Names)))
        if (std::none_of(hand.aPlayers.begin(), hand.aPlayers.end(),
                         [&](const GeneratedPlayer& p) { return p.strName == pszName; }))
            astrNames.push_back(pszName);
    std::shuffle(astrNames.begin(), astrNames.end(), m_random);
    // The seat lines clockwise from the first player, each player sitting out after his player, take
    // seat numbers in that order.
    std::vector<GeneratedPlayer*> aOrder;
    hand.aSittingOut.assign(size_t(nOut), GeneratedPlayer());
    for (int i = 0, k = 0; i < n; ++i) {
        aOrder.push_back(&hand.aPlayers[size_t(i)]);
        for (int nAfter : anAfter)
            if (nAfter == i) {
                GeneratedPlayer& out = hand.aSittingOut[size_t(k)];
                out.strName = astrNames[size_t(k++)];
                out.nPosition = -1;
                out.nStack = hand.aPlayers[size_t(i)].nStack + Between(0, 20) * hand.nBB;
                out.bMovedIn = Chance(30);
                aOrder.push_back(&out);
            }
    }
    std::vector<int> anSeats(size_t(hand.nTableSize));
    std::iota(anSeats.begin(), anSeats.end(), 1);
    std::shuffle(anSeats.begin(), anSeats.end(), m_random);
    anSeats.resize(aOrder.size());
    std::sort(anSeats.begin(), anSeats.end());
    for (size_t i = 0; i < aOrder.size(); ++i)
        aOrder[i]->nSeatNo = anSeats[i];
    PlaySetUp(hand);
    return hand;
}

GeneratedHand CHandHistoryGenerator::GenerateShortAnte(HandForm form, bool bHeadsUp)
{
    GeneratedHand hand;
    hand.form = form;
    // Antes of 2 or more: every tournament level with antes has them.
    do
        SetUp(hand);
    while (hand.nAnte < 2 || (bHeadsUp && hand.aPlayers.size() != 2));
    const int n = int(hand.aPlayers.size());
    // The others can bet: a hand of players all in before any decision has no line of play.
    for (GeneratedPlayer& p : hand.aPlayers)
        p.nStack = std::max(p.nStack, hand.nAnte + Between(3, 40) * hand.nBB);
    for (int k = n == 2 || Chance(70) ? 1 : 2; k > 0; --k)
        hand.aPlayers[size_t(Between(0, n - 1))].nStack = Between(1, hand.nAnte - 1);
    for (int i = 0; i < n; ++i) {
        GeneratedPlayer& p = hand.aPlayers[size_t(i)];
        p.nAnte = std::min(hand.nAnte, p.nStack);
        const int64_t nLevel = i == hand.nBigBlind ? hand.nBB : i == hand.nSmallBlind ? hand.nSB : 0;
        p.nBlind = std::min(nLevel, p.nStack - p.nAnte);
    }
    PlaySetUp(hand);
    return hand;
}

RareShapeKind RareShape(const GeneratedHand& hand)
{
    if (hand.replay.bAnteReturned)
        return kPartialAnte;
    return hand.replay.bSparedCall ? kSparedCall : kNoRareShape;
}

std::vector<std::string> TruthRowTexts(const GeneratedHand& hand)
{
    char szBlinds[80];
    std::snprintf(szBlinds, sizeof szBlinds, "%0.2lf/%0.2lf", double(hand.nSB) * hand.dUnit,
                  double(hand.nBB) * hand.dUnit);
    const GeneratedPlayer& hero = hand.aPlayers[size_t(hand.nHero)];
    std::string astrBoard[3];
    for (int c = 0; c < hand.replay.nStreetsDealt; ++c)
        astrBoard[c < 3 ? 0 : c - 2] += CHandHistoryGenerator::CardText(hand.anBoard[c], false);
    std::string astrCodes[4];
    for (size_t k = 0; k < hand.aActions.size(); ++k) {
        const char* const apszCodes[] = {"", "", "f", "b", "x", "c", "r"};
        std::string& strCodes = astrCodes[hand.replay.aDecisions[k].nStreet];
        strCodes += (strCodes.empty() ? "" : "/") + std::string(apszCodes[hand.aActions[k].nKind]);
    }
    std::string strWinners;
    for (int i : hand.aCollectors)
        strWinners += (strWinners.empty() ? "" : ", ") + hand.aPlayers[size_t(i)].strName;
    return {hand.strNumber,
            hand.strDate,
            szBlinds,
            CHandHistoryGenerator::CardText(hero.anCards[0], false) +
                CHandHistoryGenerator::CardText(hero.anCards[1], false),
            std::to_string(hand.aPlayers.size() + hand.aSittingOut.size()),
            CHandHistoryParser::GetPositionName(hero.nPosition, hand.bSixNames),
            astrCodes[0],
            astrBoard[0],
            astrCodes[1],
            astrBoard[1],
            astrCodes[2],
            astrBoard[2],
            astrCodes[3],
            strWinners};
}
