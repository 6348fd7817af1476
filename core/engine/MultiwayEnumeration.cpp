// EnumerateMultiwayEquity: every completion of the board, and on each completed board every deal of one
// combination per player, weighed by the product of the combination weights.

#include "core/engine/MultiwayEquity.h"

#include "core/cards/CardEnumeration.h"
#include "core/cards/CardMask.h"
#include "core/cards/EngineCards.h"
#include "core/cards/HandEvaluator.h"
#include "core/engine/EngineText.h"
#include "core/engine/DealableCombos.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int kMaxCombos = 1326;
constexpr uint64_t kFirstReport = 1024;
constexpr uint64_t kReportStep = 5242880;

struct PlayerCombos
{
    CardMask aMasks[kMaxCombos];
    HandKey anKeys[kMaxCombos];
    double adWeights[kMaxCombos]; // fraction: weight / 100
    int nCount = 0;
};

// The combinations of one player that can be dealt on the current board, with their values.
struct LiveCombos
{
    uint64_t anMasks[kMaxCombos];
    HandValue anValues[kMaxCombos];
    double adWeights[kMaxCombos]; // fraction: weight / 100
    int nCount = 0;
};

// The last player's live combinations sorted by value, with the running sums of their weights and, per
// mask bit, the combinations holding that card: the sums by outcome against a best value come from two
// binary searches, less the combinations that meet the cards already dealt.
struct LastPlayerIndex
{
    HandValue anValues[kMaxCombos];
    double adWeights[kMaxCombos];
    uint64_t anMasks[kMaxCombos];
    double adPrefix[kMaxCombos + 1]; // adPrefix[i] = sum of the weights of combinations 0 .. i - 1
    uint16_t anFirst[65]; // combinations holding mask bit b: anCombos[anFirst[b] .. anFirst[b + 1])
    uint16_t anCombos[2 * kMaxCombos];
    uint64_t nCards = 0; // mask bits held by any combination
    int nCount = 0;
};

// Below this many live combinations the last player's loop simply tests each of them.
constexpr int kIndexedLastPlayer = 24;

// The players' combinations are kept by player, everything else by loop depth; anPlayerAt maps a depth to
// its player. The player with the most combinations takes the innermost loop.
struct Enumeration
{
    int nPlayers = 0;
    int anPlayerAt[kMaxEquityPlayers] = {};
    PlayerCombos players[kMaxEquityPlayers];
    LiveCombos live[kMaxEquityPlayers];
    LastPlayerIndex last;
    bool bIndexedLast = false;
    double adEquity[kMaxEquityPlayers] = {};
    double adWin[kMaxEquityPlayers] = {};
    double adTie[kMaxEquityPlayers] = {};
    double dTotal = 0.0;
    uint64_t nBoardsStarted = 0;
    double dTotalBoards = 1.0;
    uint64_t nDeals = 0;      // deals evaluated, each counted for the boards its board stands for
    uint64_t nBoardDeals = 1; // the boards the current board stands for
    uint64_t nThreshold = kFirstReport;
    bool bStopped = false;
    double* pEquity = nullptr;
    void* pContext = nullptr;
    EquityProgressCallback pCallback = nullptr;
    // The deal being formed: the value taken at each depth but the last.
    HandValue anValues[kMaxEquityPlayers] = {};
};

void WriteEquities(const Enumeration& e, double* pEquity)
{
    for (int d = 0; d < e.nPlayers; ++d)
        pEquity[e.anPlayerAt[d]] = 100.0 * e.adEquity[d] / e.dTotal;
}

// Builds the index of the live combinations of the last depth.
void IndexLastPlayer(const LiveCombos& live, LastPlayerIndex& last)
{
    const int n = live.nCount;
    uint16_t anOrder[kMaxCombos];
    for (int i = 0; i < n; ++i)
        anOrder[i] = static_cast<uint16_t>(i);
    std::sort(anOrder, anOrder + n,
              [&live](uint16_t a, uint16_t b) { return live.anValues[a] < live.anValues[b]; });
    uint16_t anPerBit[65] = {};
    last.nCards = 0;
    last.adPrefix[0] = 0.0;
    for (int i = 0; i < n; ++i) {
        const int k = anOrder[i];
        last.anValues[i] = live.anValues[k];
        last.adWeights[i] = live.adWeights[k];
        last.anMasks[i] = live.anMasks[k];
        last.adPrefix[i + 1] = last.adPrefix[i] + live.adWeights[k];
        last.nCards |= live.anMasks[k];
        for (uint64_t m = live.anMasks[k]; m; m &= m - 1)
            ++anPerBit[std::countr_zero(m) + 1];
    }
    for (int b = 0; b < 64; ++b)
        anPerBit[b + 1] = static_cast<uint16_t>(anPerBit[b + 1] + anPerBit[b]);
    for (int b = 0; b <= 64; ++b)
        last.anFirst[b] = anPerBit[b];
    for (int i = 0; i < n; ++i)
        for (uint64_t m = last.anMasks[i]; m; m &= m - 1)
            last.anCombos[anPerBit[std::countr_zero(m)]++] = static_cast<uint16_t>(i);
    last.nCount = n;
}

// The last player's weights by outcome against nBest, without the combinations that meet nUsed.
inline uint64_t SumIndexedLastPlayer(const LastPlayerIndex& last, uint64_t nUsed, HandValue nBest,
                                     double& dAbove, double& dEqual, double& dBelow)
{
    const int n = last.nCount;
    const int nLow =
        static_cast<int>(std::lower_bound(last.anValues, last.anValues + n, nBest) - last.anValues);
    const int nHigh =
        static_cast<int>(std::upper_bound(last.anValues + nLow, last.anValues + n, nBest) - last.anValues);
    dBelow = last.adPrefix[nLow];
    dEqual = last.adPrefix[nHigh] - last.adPrefix[nLow];
    dAbove = last.adPrefix[n] - last.adPrefix[nHigh];
    uint64_t nDealt = static_cast<uint64_t>(n);
    for (uint64_t nBits = nUsed & last.nCards; nBits; nBits &= nBits - 1) {
        const int b = std::countr_zero(nBits);
        const uint64_t nBit = nBits & (~nBits + 1);
        for (int j = last.anFirst[b]; j < last.anFirst[b + 1]; ++j) {
            const int i = last.anCombos[j];
            // A combination meeting two dealt cards is taken off at the lower one only.
            const uint64_t nOther = last.anMasks[i] & ~nBit;
            if ((nOther & nUsed) != 0 && nOther < nBit)
                continue;
            const HandValue v = last.anValues[i];
            const double w = last.adWeights[i];
            if (v > nBest)
                dAbove -= w;
            else if (v == nBest)
                dEqual -= w;
            else
                dBelow -= w;
            --nDealt;
        }
    }
    return nDealt;
}

// Reports progress once at least the threshold of deals is evaluated. Returns false when the callback
// asked to stop.
inline bool ReportProgress(Enumeration& e)
{
    if (e.nDeals < e.nThreshold || !e.pCallback) [[likely]]
        return true;
    WriteEquities(e, e.pEquity);
    const double dProgress = 100.0 * static_cast<double>(e.nBoardsStarted) / e.dTotalBoards;
    if (e.pCallback(e.pContext, 0, dProgress, e.pEquity) == 0) {
        e.bStopped = true;
        return false;
    }
    e.nThreshold += kReportStep;
    return true;
}

// The last player's loop: with players 0 .. N - 2 fixed (best value nBest held by nBestCount of them, deal
// weight so far dWeight), the last player's combinations are summed by outcome (above, equal to, below the
// best) and the sums credited once.
template <int N>
bool DealLastPlayer(Enumeration& e, uint64_t nUsed, double dWeight, HandValue nBest, int nBestCount)
{
    double dAbove = 0.0;
    double dEqual = 0.0;
    double dBelow = 0.0;
    uint64_t nDealt = 0;
    if (e.bIndexedLast) {
        nDealt = SumIndexedLastPlayer(e.last, nUsed, nBest, dAbove, dEqual, dBelow);
    } else {
        const LiveCombos& live = e.live[N - 1];
        for (int i = 0; i < live.nCount; ++i) {
            if (live.anMasks[i] & nUsed)
                continue;
            const HandValue v = live.anValues[i];
            const double w = live.adWeights[i];
            dAbove += v > nBest ? w : 0.0;
            dEqual += v == nBest ? w : 0.0;
            dBelow += v < nBest ? w : 0.0;
            ++nDealt;
        }
    }
    if (nDealt == 0)
        return true;
    dAbove *= dWeight;
    dEqual *= dWeight;
    dBelow *= dWeight;
    e.dTotal += dAbove + dEqual + dBelow;

    // The last player alone above the best, or tied with the holders of the best.
    const double dEqualShare = dEqual / (nBestCount + 1);
    e.adEquity[N - 1] += dAbove + dEqualShare;
    e.adWin[N - 1] += dAbove;
    e.adTie[N - 1] += dEqual;
    // The holders of the best value among the others: alone or tied when the last player is below.
    for (int p = 0; p < N - 1; ++p) {
        if (e.anValues[p] != nBest)
            continue;
        e.adEquity[p] += dEqualShare + dBelow / nBestCount;
        e.adTie[p] += dEqual;
        if (nBestCount == 1)
            e.adWin[p] += dBelow;
        else
            e.adTie[p] += dBelow;
    }
    e.nDeals += nDealt * e.nBoardDeals;
    return ReportProgress(e);
}

// The player loops, player D at this depth; the nesting depth is fixed per player count N.
template <int D, int N>
bool DealPlayers(Enumeration& e, uint64_t nUsed, double dWeight, HandValue nBest, int nBestCount)
{
    const LiveCombos& live = e.live[D];
    for (int i = 0; i < live.nCount; ++i) {
        if (live.anMasks[i] & nUsed)
            continue;
        const HandValue v = live.anValues[i];
        e.anValues[D] = v;
        const int nCount = v > nBest ? 1 : v == nBest ? nBestCount + 1 : nBestCount;
        const HandValue nNewBest = v > nBest ? v : nBest;
        const double w = dWeight * live.adWeights[i];
        if constexpr (D + 2 == N) {
            if (!DealLastPlayer<N>(e, nUsed | live.anMasks[i], w, nNewBest, nCount))
                return false;
        } else {
            if (!DealPlayers<D + 1, N>(e, nUsed | live.anMasks[i], w, nNewBest, nCount))
                return false;
        }
    }
    return true;
}

// The deals on one board, each weighed dBoardWeight times (the boards the board stands for).
template <int N> bool DealBoard(Enumeration& e, double dBoardWeight)
{
    // Hand values are never 0, so the first player always sets the best.
    return DealPlayers<0, N>(e, 0, dBoardWeight, 0, 0);
}

using DealBoardFunction = bool (*)(Enumeration&, double);
const DealBoardFunction s_apDealBoard[kMaxEquityPlayers + 1] = {
    nullptr,      nullptr,      DealBoard<2>, DealBoard<3>, DealBoard<4>, DealBoard<5>,
    DealBoard<6>, DealBoard<7>, DealBoard<8>, DealBoard<9>, DealBoard<10>};

// Reads a player's combinations that hold no known card.
void ReadPlayerCombos(const std::string& strRange, CardMask known, PlayerCombos& combos)
{
    combos.nCount = 0;
    for (const DealableCombo& combo : ListDealableCombos(strRange, known, GetEquityEngine().GetKeyword())) {
        if (combos.nCount == kMaxCombos)
            break;
        combos.aMasks[combos.nCount] = combo.mask;
        combos.anKeys[combos.nCount] = combo.nKey;
        combos.adWeights[combos.nCount] = combo.dWeight;
        ++combos.nCount;
    }
}

// A renaming of the suits: word w of a mask (16 bits per suit) becomes word anTo[w].
struct SuitRenaming
{
    int anTo[4] = {0, 1, 2, 3};
};

uint64_t RenameSuits(uint64_t nBits, const SuitRenaming& renaming)
{
    uint64_t nRenamed = 0;
    for (int w = 0; w < 4; ++w)
        nRenamed |= ((nBits >> (16 * w)) & 0xFFFFu) << (16 * renaming.anTo[w]);
    return nRenamed;
}

// The renamings of the suits other than none that leave the board, the dead cards and every player's
// combinations with their weights as they are: boards that one of them maps onto each other have equal
// results.
std::vector<SuitRenaming> FindSuitSymmetries(const Enumeration& e, CardMask board, CardMask dead)
{
    std::vector<std::vector<std::pair<uint64_t, double>>> sorted(e.nPlayers);
    for (int p = 0; p < e.nPlayers; ++p) {
        const PlayerCombos& combos = e.players[p];
        for (int i = 0; i < combos.nCount; ++i)
            sorted[p].emplace_back(combos.aMasks[i].nBits, combos.adWeights[i]);
        std::sort(sorted[p].begin(), sorted[p].end());
    }
    std::vector<SuitRenaming> symmetries;
    SuitRenaming renaming;
    while (std::next_permutation(renaming.anTo, renaming.anTo + 4)) {
        bool bKeeps = RenameSuits(board.nBits, renaming) == board.nBits &&
                      RenameSuits(dead.nBits, renaming) == dead.nBits;
        for (int p = 0; bKeeps && p < e.nPlayers; ++p) {
            for (const auto& [nMask, dWeight] : sorted[p]) {
                const std::pair<uint64_t, double> image(RenameSuits(nMask, renaming), dWeight);
                if (!std::binary_search(sorted[p].begin(), sorted[p].end(), image)) {
                    bKeeps = false;
                    break;
                }
            }
        }
        if (bKeeps)
            symmetries.push_back(renaming);
    }
    return symmetries;
}

// The boards the dealt cards stand for: 0 when a symmetry maps them onto a smaller mask (that board
// counts for them), else the number of different masks the symmetries map them onto, themselves included.
int CountBoardImages(const std::vector<SuitRenaming>& symmetries, uint64_t nDealt)
{
    uint64_t anImages[24];
    int nImages = 0;
    anImages[nImages++] = nDealt;
    for (const SuitRenaming& renaming : symmetries) {
        const uint64_t nImage = RenameSuits(nDealt, renaming);
        if (nImage < nDealt)
            return 0;
        if (std::find(anImages, anImages + nImages, nImage) == anImages + nImages)
            anImages[nImages++] = nImage;
    }
    return nImages;
}

// Number of k-card sets out of n cards, as a floating-point count for the progress.
double CountCardSets(int n, int k)
{
    double dCount = 1.0;
    for (int i = 0; i < k; ++i)
        dCount = dCount * (n - i) / (i + 1);
    return dCount;
}

} // namespace

int EnumerateMultiwayEquity(int nPlayers, const EquityRanges& ranges, const std::string& strBoard,
                            const std::string& strDead, double* pEquity, double* pWin, double* pTie,
                            void* pContext, EquityProgressCallback pCallback, int nStreet)
{
    if (pCallback)
        pCallback(pContext, 1, 0.0, nullptr);
    if (!pEquity || !pWin || !pTie)
        return -4;
    if (nPlayers < 2 || nPlayers > kMaxEquityPlayers)
        return -9;

    CardMask board;
    CardMask dead;
    CardsTextToMask(KeepStreetBoard(strBoard, nStreet), board);
    CardsTextToMask(strDead, dead);
    const CardMask known = board | dead;
    // Cards given twice count once: the board holds as many cards as its mask.
    const int nBoardCards = CountMaskCards(board);

    // About 800 KB: on the heap, allocated once per call.
    auto pEnumeration = std::make_unique<Enumeration>();
    Enumeration& e = *pEnumeration;
    e.nPlayers = nPlayers;
    for (int p = 0; p < nPlayers; ++p) {
        ReadPlayerCombos(ranges[p], known, e.players[p]);
        e.anPlayerAt[p] = p;
    }
    const auto pLargest = std::max_element(e.anPlayerAt, e.anPlayerAt + nPlayers, [&e](int a, int b) {
        return e.players[a].nCount < e.players[b].nCount;
    });
    std::rotate(pLargest, pLargest + 1, e.anPlayerAt + nPlayers);

    e.pEquity = pEquity;
    e.pCallback = pCallback;
    e.pContext = pContext;

    // Boards never take a card that every combination of a player holds: no deal is possible on them.
    CardMask notDealt = known;
    for (int p = 0; p < nPlayers; ++p) {
        const PlayerCombos& combos = e.players[p];
        if (combos.nCount == 0)
            continue;
        CardMask held = combos.aMasks[0];
        for (int i = 1; i < combos.nCount; ++i)
            held &= combos.aMasks[i];
        notDealt |= held;
    }
    const std::vector<SuitRenaming> symmetries = FindSuitSymmetries(e, board, dead);

    const int nToDeal = (nStreet == EquityStreetFlop ? 3 : nStreet == EquityStreetTurn ? 4 : 5) - nBoardCards;
    const int nUnseen = kCardCount - CountMaskCards(notDealt);
    if (nToDeal >= 0 && nUnseen >= nToDeal)
        e.dTotalBoards = CountCardSets(nUnseen, nToDeal);

    const HandKey nBoardKey = MaskKey(board);
    const DealBoardFunction pDealBoard = s_apDealBoard[nPlayers];
    EnumerateCardSets(nToDeal, notDealt, [&](CardMask dealt, HandKey nDealtKey) -> bool {
        // A board that another stands for is counted with that one.
        const int nBoards = symmetries.empty() ? 1 : CountBoardImages(symmetries, dealt.nBits);
        if (nBoards == 0)
            return true;
        e.nBoardsStarted += static_cast<uint64_t>(nBoards);
        const CardMask fullBoard = board | dealt;
        const HandKey nFullKey = nBoardKey + nDealtKey;
        for (int d = 0; d < nPlayers; ++d) {
            const PlayerCombos& combos = e.players[e.anPlayerAt[d]];
            LiveCombos& live = e.live[d];
            live.nCount = 0;
            for (int i = 0; i < combos.nCount; ++i) {
                if (combos.aMasks[i].Overlaps(fullBoard))
                    continue;
                live.anMasks[live.nCount] = combos.aMasks[i].nBits;
                live.anValues[live.nCount] =
                    EvaluateKeyed(nFullKey + combos.anKeys[i], fullBoard | combos.aMasks[i]);
                live.adWeights[live.nCount] = combos.adWeights[i];
                ++live.nCount;
            }
        }
        e.bIndexedLast = e.live[nPlayers - 1].nCount > kIndexedLastPlayer;
        if (e.bIndexedLast)
            IndexLastPlayer(e.live[nPlayers - 1], e.last);
        e.nBoardDeals = static_cast<uint64_t>(nBoards);
        return pDealBoard(e, static_cast<double>(nBoards));
    });

    if (e.dTotal == 0.0) {
        pEquity[0] = 0.0;
        pEquity[1] = 0.0;
        return -9;
    }
    WriteEquities(e, pEquity);
    if (pCallback)
        pCallback(pContext, 0, 100.0, pEquity);
    for (int d = 0; d < nPlayers; ++d) {
        const int p = e.anPlayerAt[d];
        pEquity[p] = 100.0 * e.adEquity[d] / e.dTotal;
        pWin[p] = 100.0 * e.adWin[d] / e.dTotal;
        pTie[p] = 100.0 * e.adTie[d] / e.dTotal;
    }
    return 0;
}
