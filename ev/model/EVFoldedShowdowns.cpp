// Showdowns on a board: two ranges' exact, or with the hands of the seats that folded on the way counted.
#include "ev/model/EVFoldedShowdowns.h"

#include "common/AppSettings.h"
#include "core/cards/CardConversion.h"
#include "core/cards/Deck.h"
#include "core/cards/EngineCards.h"
#include "core/cards/HandEvaluator.h"
#include "ev/model/EVComboSlots.h"
#include "ev/model/EVEquitySource.h"
#include "ev/model/EVRunContext.h"
#include "ev/model/EVSeatRanges.h"
#include "ev/model/EVStop.h"
#include "ev/model/EVTreeNode.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// The combinations of the range without a card of the mask, with their weights.
std::vector<DealCombo> DealableCombos(const std::string& strRange, const std::string& strKeyword,
                                      const CardMask& dead)
{
    CHandRangeBase range(strKeyword);
    range.SetText(strRange, kNoRankings);
    std::vector<DealCombo> aCombos;
    ForEachComboSlot([&](int r1, int s1, int r2, int s2) {
        if (!range.GetComboFlag(r1, s1, r2, s2))
            return;
        const double w = range.GetComboWeight(r1, s1, r2, s2);
        const int c1 = RangeCardToEngineCard(r1, s1);
        const int c2 = RangeCardToEngineCard(r2, s2);
        if (w <= 0.0 || c1 < 0 || c2 < 0 || dead.Contains(c1) || dead.Contains(c2))
            return;
        aCombos.push_back({c1, c2, w});
    });
    return aCombos;
}

// Whether the combinations are every hand the board leaves, all of one weight: such a range removes no
// card from anybody else's more than another.
} // namespace

bool CEVFoldedShowdowns::HoldsEveryHand(const std::vector<DealCombo>& aCombos, int nBoardCards)
{
    const int nLeft = 52 - nBoardCards;
    if (int(aCombos.size()) != nLeft * (nLeft - 1) / 2)
        return false;
    return std::all_of(aCombos.begin(), aCombos.end(),
                       [&](const DealCombo& c) { return c.dWeight == aCombos.front().dWeight; });
}

namespace {

// The most pairs of hands times completions of the board that a showdown with a folded seat's hands
// counted exactly may take; beyond it the showdown is dealt.
constexpr double kExactShowdownBudget = 4e7;

// Win and tie of the first of two ranges (percent) on a board of three or more cards, with the hands of one
// folded seat counted exactly: every pair of hands and every completion of the board weighs the weight of
// the folded combinations that share no card with them, Z = S - sum of A(c) + sum of P(c, d) over the cards
// of the pair and the completion (S all folded weight, A(c) that of the combinations holding c, P that of
// the combination of two cards). False when the board has fewer cards, the work would exceed the budget,
// no pair fits or the run stopped.
bool ExactFoldedShowdown(CEVStop& stop, const std::vector<DealCombo>& a0, const std::vector<DealCombo>& a1,
                         const std::vector<DealCombo>& aFolded, CardMask board, int nBoardCards, double& dWin,
                         double& dTie)
{
    const int nMissing = 5 - nBoardCards;
    if (nMissing < 0 || nMissing > 2)
        return false;
    std::vector<int> anDeck;
    for (int c = 0; c < 52; ++c)
        if (!board.Contains(c))
            anDeck.push_back(c);
    const double dCompletions = nMissing == 0   ? 1.0
                                : nMissing == 1 ? double(anDeck.size())
                                                : anDeck.size() * (anDeck.size() - 1) / 2.0;
    if (dCompletions * double(a0.size()) * double(a1.size()) > kExactShowdownBudget)
        return false;
    double dS = 0.0;
    std::array<double, 52> adA{};
    std::vector<double> adP(52 * 52, 0.0);
    for (const DealCombo& f : aFolded) {
        const double w = f.dWeight / 100.0;
        dS += w;
        adA[size_t(f.c1)] += w;
        adA[size_t(f.c2)] += w;
        adP[size_t(f.c1 * 52 + f.c2)] += w;
        adP[size_t(f.c2 * 52 + f.c1)] += w;
    }
    auto P = [&](int c, int d) { return adP[size_t(c * 52 + d)]; };
    // Per completion: each hand's value and its part of Z (A of its cards less P within it and with the
    // completion's cards); -1 value for a hand that holds a completion card.
    struct Scored
    {
        HandValue nValue;
        double dPart;
        bool bValid;
    };
    std::vector<Scored> aScored0(a0.size()), aScored1(a1.size());
    double dWinWeight = 0.0, dTieWeight = 0.0, dTotal = 0.0;
    auto score = [&](const std::vector<DealCombo>& aHands, std::vector<Scored>& aScored, CardMask full,
                     const int* pnCards) {
        for (size_t i = 0; i < aHands.size(); ++i) {
            const DealCombo& h = aHands[i];
            aScored[i].bValid = !full.Contains(h.c1) && !full.Contains(h.c2);
            if (!aScored[i].bValid)
                continue;
            aScored[i].nValue = EvaluateMask(full | CardMaskOf(h.c1) | CardMaskOf(h.c2));
            double dPart = adA[size_t(h.c1)] + adA[size_t(h.c2)] - P(h.c1, h.c2);
            for (int k = 0; k < nMissing; ++k)
                dPart -= P(h.c1, pnCards[k]) + P(h.c2, pnCards[k]);
            aScored[i].dPart = dPart;
        }
    };
    auto count = [&](const int* pnCards) {
        CardMask full = board;
        double dRest = dS;
        for (int k = 0; k < nMissing; ++k) {
            full = full | CardMaskOf(pnCards[k]);
            dRest -= adA[size_t(pnCards[k])];
        }
        if (nMissing == 2)
            dRest += P(pnCards[0], pnCards[1]);
        score(a0, aScored0, full, pnCards);
        score(a1, aScored1, full, pnCards);
        for (size_t i = 0; i < a0.size(); ++i) {
            if (!aScored0[i].bValid)
                continue;
            const DealCombo& h0 = a0[i];
            const CardMask m0 = CardMaskOf(h0.c1) | CardMaskOf(h0.c2);
            for (size_t j = 0; j < a1.size(); ++j) {
                const DealCombo& h1 = a1[j];
                if (!aScored1[j].bValid || m0.Contains(h1.c1) || m0.Contains(h1.c2))
                    continue;
                const double dZ = dRest - aScored0[i].dPart - aScored1[j].dPart + P(h0.c1, h1.c1) +
                                  P(h0.c1, h1.c2) + P(h0.c2, h1.c1) + P(h0.c2, h1.c2);
                const double w = h0.dWeight * h1.dWeight * std::max(0.0, dZ);
                dTotal += w;
                if (aScored0[i].nValue > aScored1[j].nValue)
                    dWinWeight += w;
                else if (aScored0[i].nValue == aScored1[j].nValue)
                    dTieWeight += w;
            }
        }
    };
    int anCards[2] = {};
    if (nMissing == 0)
        count(anCards);
    for (size_t a = 0; nMissing > 0 && a < anDeck.size(); ++a) {
        if (!stop.BeginPiece())
            return false;
        anCards[0] = anDeck[a];
        if (nMissing == 1) {
            count(anCards);
            continue;
        }
        for (size_t b = a + 1; b < anDeck.size(); ++b) {
            anCards[1] = anDeck[b];
            count(anCards);
        }
    }
    if (!(dTotal > 0.0))
        return false;
    dWin = dWinWeight / dTotal * 100.0;
    dTie = dTieWeight / dTotal * 100.0;
    return true;
}

} // namespace

bool CEVFoldedShowdowns::GetFoldedShowdown(const EVRunContext& run, const std::string& strRange0,
                                           const std::string& strRange1,
                                           const std::vector<std::string>& astrFolded, const CardMask& board,
                                           FoldedShowdown& out, bool bMayDeal, size_t nVaried,
                                           const std::vector<std::string>& astrVariants)
{
    std::string strBoard = MaskToText(board);
    strBoard.erase(std::remove(strBoard.begin(), strBoard.end(), ' '), strBoard.end());
    const int nFixed = int(strBoard.size() / 2);
    auto folded = [&](const std::vector<std::string>& astrList,
                      std::vector<std::vector<DealCombo>>& aHandsOut, size_t nSkip) {
        return FoldedKey(strRange0 + "|" + strRange1 + "|" + strBoard, astrList, board, nFixed, aHandsOut,
                         nSkip);
    };
    std::vector<std::vector<DealCombo>> aFolded;
    const std::string strKey = folded(astrFolded, aFolded, size_t(-1));
    if (aFolded.empty())
        return false;
    if (const auto it = m_foldedShowdowns.find(strKey); it != m_foldedShowdowns.end()) {
        out = it->second;
        return true;
    }
    std::vector<std::vector<DealCombo>> aCombos{GetDealableCombos(strRange0, board),
                                                GetDealableCombos(strRange1, board)};
    if (aCombos[0].empty() || aCombos[1].empty())
        return false;
    double dWin = 0.0;
    double dTie = 0.0;
    // One folded seat on a given flop, turn or river: exactly, where affordable.
    if (aFolded.size() == 1 && nFixed >= 3 &&
        ExactFoldedShowdown(run.stop, aCombos[0], aCombos[1], aFolded[0], board, nFixed, dWin, dTie)) {
        out = m_foldedShowdowns[strKey] = {dWin / 100.0, dTie / 100.0, 0};
        return true;
    }
    if (!bMayDeal)
        return false;
    const long long nDeals = (long long)std::clamp(m_settings.m_nEVIterations, 10, 100000) * 250;
    // A folded seat that stands for several ranges on a board still to come: its hands weighed for each,
    // one deal of the others for all of them.
    if (nVaried < astrFolded.size() && nFixed < 3 &&
        std::find(astrVariants.begin(), astrVariants.end(), astrFolded[nVaried]) != astrVariants.end() &&
        !GetDealableCombos(astrFolded[nVaried], board).empty()) {
        std::vector<std::vector<DealCombo>> aOthers;
        folded(astrFolded, aOthers, nVaried);
        for (std::vector<DealCombo>& aHands : aOthers)
            aCombos.push_back(std::move(aHands));
        std::vector<std::vector<DealCombo>> aWeighed;
        std::vector<std::string> astrKeys;
        GetVariants(strRange0 + "|" + strRange1 + "|" + strBoard, astrFolded, nVaried, astrVariants, board,
                    nFixed, astrKeys, aWeighed);
        const std::vector<WeighedOrders> aDealt =
            DealWeighedShowdownOrders(aCombos, 2, board, nFixed, nDeals, m_dealRandom(), aWeighed, &run.stop);
        if (run.stop.IsStopped())
            return false; // the run ends cleared: nothing is kept
        for (size_t k = 0; k < aDealt.size(); ++k) {
            const WeighedOrders& dealt = aDealt[k];
            auto share = [&](const std::vector<int>& anOrder) {
                const auto it = dealt.outcomes.find(anOrder);
                return it == dealt.outcomes.end() ? 0.0 : it->second / dealt.dWeight;
            };
            if (dealt.dWeight > 0.0)
                m_foldedShowdowns.emplace(
                    astrKeys[k], FoldedShowdown{share({0, 1}), share({0, 0}), dealt.EffectiveDeals()});
        }
        const auto it = m_foldedShowdowns.find(strKey);
        if (it == m_foldedShowdowns.end())
            return false;
        out = it->second;
        return true;
    }
    // Otherwise dealt: each folded seat's hand with the players' (a deal where two share a card is thrown
    // away), the board cards not given at random.
    for (std::vector<DealCombo>& aHands : aFolded)
        aCombos.push_back(std::move(aHands));
    std::map<std::vector<int>, double> outcomes;
    const long long nDealt =
        DealShowdownOrders(aCombos, 2, board, nFixed, nDeals, m_dealRandom(), outcomes, &run.stop);
    if (nDealt == 0)
        return false;
    out = {outcomes[{0, 1}] / double(nDealt), outcomes[{0, 0}] / double(nDealt), double(nDealt)};
    m_foldedShowdowns[strKey] = out;
    return true;
}

std::string CEVFoldedShowdowns::FoldedKey(std::string strKey, const std::vector<std::string>& astrFolded,
                                          const CardMask& board, int nFixed,
                                          std::vector<std::vector<DealCombo>>& aHandsOut, size_t nSkip)
{
    for (size_t i = 0; i < astrFolded.size(); ++i) {
        std::vector<DealCombo> aHands = GetDealableCombos(astrFolded[i], board);
        if (aHands.empty() || HoldsEveryHand(aHands, nFixed))
            continue;
        strKey += "|" + astrFolded[i];
        if (i != nSkip)
            aHandsOut.push_back(std::move(aHands));
    }
    return strKey;
}

void CEVFoldedShowdowns::GetVariants(const std::string& strPlayers,
                                     const std::vector<std::string>& astrFolded, size_t nVaried,
                                     const std::vector<std::string>& astrVariants, const CardMask& board,
                                     int nFixed, std::vector<std::string>& astrKeys,
                                     std::vector<std::vector<DealCombo>>& aWeighed)
{
    for (const std::string& strVariant : astrVariants) {
        std::vector<std::string> astrList = astrFolded;
        astrList[nVaried] = strVariant;
        std::vector<std::vector<DealCombo>> aUnused;
        astrKeys.push_back(FoldedKey(strPlayers, astrList, board, nFixed, aUnused, size_t(-1)));
        aWeighed.push_back(GetDealableCombos(strVariant, board));
    }
}

bool CEVFoldedShowdowns::GetFoldedOrders(const EVRunContext& run, const std::vector<std::string>& astrRanges,
                                         const std::vector<std::string>& astrFolded, const CardMask& board,
                                         FoldedOrders& out, size_t nVaried,
                                         const std::vector<std::string>& astrVariants)
{
    std::string strBoard = MaskToText(board);
    strBoard.erase(std::remove(strBoard.begin(), strBoard.end(), ' '), strBoard.end());
    const int nFixed = int(strBoard.size() / 2);
    std::string strPlayers = strBoard;
    for (const std::string& strRange : astrRanges)
        strPlayers += "|" + strRange;
    strPlayers += "|";
    // A varied seat that holds no hand on the board here counts no more than any other such seat.
    const bool bVaried =
        nVaried < astrFolded.size() &&
        std::find(astrVariants.begin(), astrVariants.end(), astrFolded[nVaried]) != astrVariants.end() &&
        !GetDealableCombos(astrFolded[nVaried], board).empty();
    std::vector<std::vector<DealCombo>> aFolded;
    const std::string strKey =
        FoldedKey(strPlayers, astrFolded, board, nFixed, aFolded, bVaried ? nVaried : size_t(-1));
    if (strKey.size() == strPlayers.size() && !bVaried)
        return false;
    if (const auto it = m_foldedOrders.find(strKey); it != m_foldedOrders.end()) {
        out = it->second;
        return true;
    }
    // Each player's hand and each folded seat's dealt together (a deal where two share a card is thrown
    // away), the board cards not given at random.
    std::vector<std::vector<DealCombo>> aCombos;
    bool bDealable = true;
    for (const std::string& strRange : astrRanges) {
        aCombos.push_back(GetDealableCombos(strRange, board));
        bDealable = bDealable && !aCombos.back().empty();
    }
    for (std::vector<DealCombo>& aHands : aFolded)
        aCombos.push_back(std::move(aHands));
    const long long nDeals = (long long)std::clamp(m_settings.m_nEVIterations, 10, 100000) * 250;
    if (bVaried) {
        // The varied seat's hands weighed for each variant: one deal of the others for all of them.
        std::vector<std::vector<DealCombo>> aWeighed;
        std::vector<std::string> astrKeys;
        GetVariants(strPlayers, astrFolded, nVaried, astrVariants, board, nFixed, astrKeys, aWeighed);
        const std::vector<WeighedOrders> aDealt =
            bDealable ? DealWeighedShowdownOrders(aCombos, astrRanges.size(), board, nFixed, nDeals,
                                                  m_dealRandom(), aWeighed, &run.stop)
                      : std::vector<WeighedOrders>(aWeighed.size());
        if (run.stop.IsStopped())
            return true; // a stopped deal keeps nothing
        // A variant without a hand here has the figures of the deal without it, not this deal's.
        for (size_t k = 0; k < aDealt.size(); ++k)
            if (!aWeighed[k].empty())
                m_foldedOrders.emplace(astrKeys[k], FoldedOrders{aDealt[k].outcomes, aDealt[k].dWeight,
                                                                 aDealt[k].EffectiveDeals()});
        out = m_foldedOrders[strKey];
        return true;
    }
    FoldedOrders dealt;
    const long long nDealt = bDealable ? DealShowdownOrders(aCombos, astrRanges.size(), board, nFixed, nDeals,
                                                            m_dealRandom(), dealt.outcomes, &run.stop)
                                       : 0;
    if (run.stop.IsStopped())
        return true; // a stopped deal keeps nothing
    dealt.dTotal = dealt.dDeals = double(nDealt);
    out = m_foldedOrders[strKey] = dealt;
    return true;
}

bool CEVFoldedShowdowns::SetOrderFigures(EVEquityInput& input, const std::vector<int>& anSeats,
                                         const FoldedOrders& dealt)
{
    if (!(dealt.dTotal > 0.0))
        return false;
    const size_t n = anSeats.size();
    std::vector<double> adEquity(n, 0.0), adSquares(n, 0.0), adWin(n, 0.0), adTie(n, 0.0);
    for (const auto& [anOrder, dWeight] : dealt.outcomes) {
        const double f = dWeight / dealt.dTotal;
        const auto nBest = std::count(anOrder.begin(), anOrder.end(), 0);
        for (size_t i = 0; i < n && i < anOrder.size(); ++i) {
            if (anOrder[i] != 0)
                continue;
            // The best hands share the pot.
            const double dShare = 1.0 / double(nBest);
            adEquity[i] += f * dShare;
            adSquares[i] += f * dShare * dShare;
            (nBest == 1 ? adWin[i] : adTie[i]) += f;
        }
    }
    for (size_t i = 0; i < n; ++i) {
        EVSeatResult& seat = input.aSeats[size_t(anSeats[i])];
        seat.dEquity = 100.0 * adEquity[i];
        seat.dWin = 100.0 * adWin[i];
        seat.dTie = 100.0 * adTie[i];
        seat.dEquityError =
            dealt.dDeals > 0.0
                ? 100.0 * std::sqrt(std::max(0.0, adSquares[i] - adEquity[i] * adEquity[i]) / dealt.dDeals)
                : 0.0;
        if (seat.nHero) {
            input.dHeroEquity = seat.dEquity;
            input.dHeroWin = seat.dWin;
            input.dHeroTie = seat.dTie;
        }
    }
    return true;
}

double CEVFoldedShowdowns::FoldedShowdown::EquityError() const
{
    if (dDeals <= 0.0)
        return 0.0;
    const double dEquity = dWin + dTie / 2.0;
    const double dSquares = dWin + dTie / 4.0;
    return 100.0 * std::sqrt(std::max(0.0, dSquares - dEquity * dEquity) / dDeals);
}

const std::vector<DealCombo>& CEVFoldedShowdowns::GetDealableCombos(const std::string& strRange,
                                                                    const CardMask& dead)
{
    const auto key = std::make_pair(strRange, dead.nBits);
    auto it = m_dealableCombos.find(key);
    if (it == m_dealableCombos.end())
        it = m_dealableCombos.emplace(key, DealableCombos(strRange, m_settings.m_strRandom, dead)).first;
    return it->second;
}

bool CEVFoldedShowdowns::GetHeadsUpShowdown(const EVRunContext& run, const std::string& strRange0,
                                            const std::string& strRange1, const std::string& strBoard,
                                            double& dWin, double& dTie)
{
    const auto key = std::make_tuple(strRange0, strRange1, strBoard);
    auto it = m_headsUpShowdowns.find(key);
    if (it == m_headsUpShowdowns.end()) {
        double adWin[2] = {};
        double adTie[2] = {};
        if (run.source.CalculateHeadsUpShowdown(strRange0, strRange1, strBoard, adWin, adTie) != 0) {
            if (strBoard.empty())
                m_bTableRefused = true;
            return false;
        }
        it = m_headsUpShowdowns.emplace(key, std::array<double, 2>{adWin[0], adTie[0]}).first;
    }
    dWin = it->second[0];
    dTie = it->second[1];
    return true;
}

void CEVFoldedShowdowns::PrefetchHeadsUpShowdowns(const EVRunContext& run,
                                                  const std::vector<CEVTreeNode*>& list)
{
    using Key = std::tuple<std::string, std::string, std::string>;
    std::vector<Key> aKeys;
    std::set<Key> wanted;
    for (CEVTreeNode* pNode : list) {
        if (!pNode->m_strEquityBoard.empty())
            continue;
        for (int r = 0; EVEquityInput* pInput = pNode->GetEquityInput(r); ++r) {
            std::vector<int> anSeats;
            for (int s = 0; s < kEVSeats; ++s)
                if (!pInput->aSeats[size_t(s)].strRange.empty())
                    anSeats.push_back(s);
            if (anSeats.size() != 2)
                continue;
            const EVSeatResult& a = pInput->aSeats[size_t(anSeats[0])];
            const EVSeatResult& b = pInput->aSeats[size_t(anSeats[1])];
            Key key{a.strRange, b.strRange, std::string()};
            const bool bDealt = pInput->bLeftExact || a.dEquity + b.dEquity > 0.0;
            if (!bDealt || m_headsUpShowdowns.count(key) || !wanted.insert(key).second)
                continue;
            aKeys.push_back(std::move(key));
        }
    }
    // Where the engine cannot compute one, it is left to SetExactHeadsUpFigures, which says so.
    std::vector<std::array<double, 2>> aResults(aKeys.size());
    std::vector<char> abDone(aKeys.size(), 0);
    const bool bAll = run.stop.RunPieces(aKeys.size(), [&](std::uint64_t i) {
        double adWin[2] = {};
        double adTie[2] = {};
        const auto& [strRange0, strRange1, strBoard] = aKeys[size_t(i)];
        if (run.source.CalculateHeadsUpShowdown(strRange0, strRange1, strBoard, adWin, adTie) == 0) {
            aResults[size_t(i)] = {adWin[0], adTie[0]};
            abDone[size_t(i)] = 1;
        }
    });
    for (size_t i = 0; bAll && i < aKeys.size(); ++i)
        if (abDone[i])
            m_headsUpShowdowns.emplace(aKeys[i], aResults[i]);
}

void CEVFoldedShowdowns::SetExactHeadsUpFigures(const EVRunContext& run, EVEquityInput& input,
                                                const std::string& strBoard, const CEVTreeNode& node)
{
    int anSeats[2];
    int nSeats = 0;
    for (int s = 0; s < kEVSeats; ++s) {
        if (input.aSeats[size_t(s)].strRange.empty())
            continue;
        if (nSeats == 2)
            return;
        anSeats[nSeats++] = s;
    }
    if (nSeats != 2)
        return;
    EVSeatResult& a = input.aSeats[size_t(anSeats[0])];
    EVSeatResult& b = input.aSeats[size_t(anSeats[1])];
    if (!input.bLeftExact && a.dEquity + b.dEquity <= 0.0)
        return; // not dealt: nothing to settle
    double dWin = 0.0;
    double dTie = 0.0;
    // The seats that folded on the way hold cards the two cannot: counted as the EVs count them.
    std::vector<std::string> astrFolded;
    const EVHandEnd end = run.ranges.GetHandEnd(&node);
    for (int s = 0; s < kEVSeats; ++s)
        if (end.abInGame[s] && !end.abInHand[s] && s != anSeats[0] && s != anSeats[1])
            astrFolded.push_back(run.ranges.GetSeatRangeText(&node, s));
    CardMask board{};
    CardsTextToMask(strBoard, board);
    // Where counting them takes dealing, the showdowns dealt for the EVs give the figures of the actions
    // that lead to them (ComputeShowdownSeats).
    FoldedShowdown showdown;
    double dError = 0.0;
    if (!astrFolded.empty() &&
        GetFoldedShowdown(run, a.strRange, b.strRange, astrFolded, board, showdown, false)) {
        dWin = showdown.dWin * 100.0;
        dTie = showdown.dTie * 100.0;
        dError = showdown.EquityError();
    } else if (!GetHeadsUpShowdown(run, a.strRange, b.strRange, strBoard, dWin, dTie)) {
        return;
    }
    a.dWin = dWin;
    a.dTie = b.dTie = dTie;
    a.dEquityError = b.dEquityError = dError;
    a.dEquity = dWin + dTie / 2.0;
    b.dWin = std::max(0.0, 100.0 - dWin - dTie);
    b.dEquity = 100.0 - a.dEquity;
    const EVSeatResult& hero = b.nHero ? b : a;
    input.dHeroEquity = hero.dEquity;
    input.dHeroWin = hero.dWin;
    input.dHeroTie = hero.dTie;
}

void CEVFoldedShowdowns::Clear()
{
    m_headsUpShowdowns.clear();
    m_dealableCombos.clear();
    m_foldedShowdowns.clear();
    m_foldedOrders.clear();
    m_bTableRefused = false;
}
