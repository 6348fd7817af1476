// EnumerateMultiwayEquity: every completion of the board, and on each completed board every deal of one
// combination per player, weighed by the product of the combination weights.

#include "core/engine/MultiwayEquity.h"

#include "core/cards/CardEnumeration.h"
#include "core/cards/CardMask.h"
#include "core/cards/EngineCards.h"
#include "core/cards/HandEvaluator.h"
#include "core/engine/EngineText.h"
#include "core/engine/DealableCombos.h"
#include "core/engine/PartThreads.h"

#include <algorithm>
#include <atomic>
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

// Sums of deals by loop depth.
struct DealSums
{
    double adEquity[kMaxEquityPlayers] = {};
    double adWin[kMaxEquityPlayers] = {};
    double adTie[kMaxEquityPlayers] = {};
    double dTotal = 0.0;

    void Add(const DealSums& other)
    {
        for (int d = 0; d < kMaxEquityPlayers; ++d) {
            adEquity[d] += other.adEquity[d];
            adWin[d] += other.adWin[d];
            adTie[d] += other.adTie[d];
        }
        dTotal += other.dTotal;
    }
};

// A part's counts as the reporting part reads them, on a cache line of their own.
struct alignas(64) PartCounts
{
    std::atomic<uint64_t> nDeals{0};
    std::atomic<uint64_t> nBoards{0};
};

// Everything the parts read; not changed while they run, but for the block sums (each written only by the
// part running its block) and the stop flag. The players' combinations are kept by player, everything else
// by loop depth; anPlayerAt maps a depth to its player. The player with the most combinations takes the
// innermost loop. The boards to deal (one for all the boards a renaming of the suits maps onto it) are cut
// into a fixed list of blocks; the parts take blocks in turn and the block sums are merged in block order,
// so every part count gives the same result.
struct SharedEnumeration
{
    int nPlayers = 0;
    int anPlayerAt[kMaxEquityPlayers] = {};
    PlayerCombos players[kMaxEquityPlayers];
    CardMask board;
    HandKey nBoardKey = 0;
    std::vector<CardMask> boards; // the dealt cards of each board
    std::vector<HandKey> boardKeys;
    std::vector<uint8_t> boardCounts; // the boards each stands for
    double dTotalBoards = 1.0;
    size_t nBlocks = 0;
    std::vector<DealSums> blockSums;
    std::unique_ptr<std::atomic<bool>[]> pBlockDone;
    std::atomic<size_t> nNextBlock{0};
    bool bRoundRobin = false; // part p takes blocks p, p + parts, ... instead of the next free block
    std::atomic<bool> bStop{false};
    std::unique_ptr<PartCounts[]> pCounts;
    int nParts = 1;
};

// One part's work area (about 400 KB).
struct Enumeration
{
    SharedEnumeration* pShared = nullptr;
    int nIndex = 0;
    LiveCombos live[kMaxEquityPlayers];
    LastPlayerIndex last;
    bool bIndexedLast = false;
    DealSums* pSums = nullptr; // the running block's sums
    uint64_t nBoardsStarted = 0;
    uint64_t nDeals = 0;      // deals evaluated, each counted for the boards its board stands for
    uint64_t nBoardDeals = 1; // the boards the current board stands for
    uint64_t nNextPoll = kFirstReport;
    // The reporting part (part 0 with a callback) only.
    uint64_t nThreshold = kFirstReport;
    bool bStopped = false;
    DealSums reported; // the sums of the last report
    double* pEquity = nullptr;
    void* pContext = nullptr;
    EquityProgressCallback pCallback = nullptr;
    // The deal being formed: the value taken at each depth but the last.
    HandValue anValues[kMaxEquityPlayers] = {};
};

void WriteEquities(const SharedEnumeration& s, const DealSums& sums, double* pEquity)
{
    for (int d = 0; d < s.nPlayers; ++d)
        pEquity[s.anPlayerAt[d]] = 100.0 * sums.adEquity[d] / sums.dTotal;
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

// Deals between two looks of a part at the stop flag and the counts of the others.
constexpr uint64_t kPollStep = 1024;

// Publishes the part's counts and, on the reporting part, reports progress once the parts together have
// evaluated the threshold of deals. Returns false when the run stops.
bool PollNow(Enumeration& e)
{
    SharedEnumeration& s = *e.pShared;
    e.nNextPoll = e.nDeals + kPollStep;
    s.pCounts[e.nIndex].nDeals.store(e.nDeals, std::memory_order_relaxed);
    s.pCounts[e.nIndex].nBoards.store(e.nBoardsStarted, std::memory_order_relaxed);
    if (s.bStop.load(std::memory_order_relaxed))
        return false;
    if (!e.pCallback)
        return true;
    uint64_t nDeals = 0;
    uint64_t nBoards = 0;
    for (int i = 0; i < s.nParts; ++i) {
        nDeals += s.pCounts[i].nDeals.load(std::memory_order_relaxed);
        nBoards += s.pCounts[i].nBoards.load(std::memory_order_relaxed);
    }
    if (nDeals < e.nThreshold)
        return true;
    DealSums sums;
    for (size_t b = 0; b < s.nBlocks; ++b)
        if (s.pBlockDone[b].load(std::memory_order_acquire))
            sums.Add(s.blockSums[b]);
    sums.Add(*e.pSums);
    if (sums.dTotal == 0.0)
        return true;
    WriteEquities(s, sums, e.pEquity);
    const double dProgress = std::min(100.0, 100.0 * static_cast<double>(nBoards) / s.dTotalBoards);
    if (e.pCallback(e.pContext, 0, dProgress, e.pEquity) == 0) {
        e.bStopped = true;
        e.reported = sums;
        s.bStop.store(true, std::memory_order_relaxed);
        return false;
    }
    e.nThreshold += kReportStep;
    return true;
}

inline bool Poll(Enumeration& e)
{
    return e.nDeals < e.nNextPoll ? true : PollNow(e);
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
    DealSums& sums = *e.pSums;
    sums.dTotal += dAbove + dEqual + dBelow;

    // The last player alone above the best, or tied with the holders of the best.
    const double dEqualShare = dEqual / (nBestCount + 1);
    sums.adEquity[N - 1] += dAbove + dEqualShare;
    sums.adWin[N - 1] += dAbove;
    sums.adTie[N - 1] += dEqual;
    // The holders of the best value among the others: alone or tied when the last player is below.
    for (int p = 0; p < N - 1; ++p) {
        if (e.anValues[p] != nBest)
            continue;
        sums.adEquity[p] += dEqualShare + dBelow / nBestCount;
        sums.adTie[p] += dEqual;
        if (nBestCount == 1)
            sums.adWin[p] += dBelow;
        else
            sums.adTie[p] += dBelow;
    }
    e.nDeals += nDealt * e.nBoardDeals;
    return Poll(e);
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

// The deals on board k of the list, each weighed for the boards it stands for.
template <int N> bool DealBoard(Enumeration& e, size_t k)
{
    const SharedEnumeration& s = *e.pShared;
    e.nBoardDeals = s.boardCounts[k];
    e.nBoardsStarted += e.nBoardDeals;
    const CardMask fullBoard = s.board | s.boards[k];
    const HandKey nFullKey = s.nBoardKey + s.boardKeys[k];
    for (int d = 0; d < N; ++d) {
        const PlayerCombos& combos = s.players[s.anPlayerAt[d]];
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
    e.bIndexedLast = e.live[N - 1].nCount > kIndexedLastPlayer;
    if (e.bIndexedLast)
        IndexLastPlayer(e.live[N - 1], e.last);
    // Hand values are never 0, so the first player always sets the best.
    return DealPlayers<0, N>(e, 0, static_cast<double>(e.nBoardDeals), 0, 0);
}

// A part: takes blocks of boards until none is left or the run stops.
template <int N> void RunPart(Enumeration& e)
{
    SharedEnumeration& s = *e.pShared;
    for (size_t nOwn = static_cast<size_t>(e.nIndex); !s.bStop.load(std::memory_order_relaxed);
         nOwn += s.nParts) {
        const size_t b = s.bRoundRobin ? nOwn : s.nNextBlock.fetch_add(1, std::memory_order_relaxed);
        if (b >= s.nBlocks)
            break;
        // The sums grow in the part's own memory and are stored once the block is done.
        DealSums blockSums;
        e.pSums = &blockSums;
        const size_t nEnd = (b + 1) * s.boards.size() / s.nBlocks;
        bool bGoOn = true;
        for (size_t k = b * s.boards.size() / s.nBlocks; bGoOn && k < nEnd; ++k)
            bGoOn = DealBoard<N>(e, k);
        s.blockSums[b] = blockSums;
        s.pBlockDone[b].store(true, std::memory_order_release);
        if (!bGoOn)
            break;
    }
    e.pSums = nullptr;
}

using PartFunction = void (*)(Enumeration&);
const PartFunction s_apRunPart[kMaxEquityPlayers + 1] = {nullptr,    nullptr,    RunPart<2>, RunPart<3>,
                                                         RunPart<4>, RunPart<5>, RunPart<6>, RunPart<7>,
                                                         RunPart<8>, RunPart<9>, RunPart<10>};

// Blocks the boards are cut into, and the boards one part should have to be worth a thread of its own
// (more with progress reports, so that the reporting part has boards of its own between reports).
constexpr size_t kMaxBlocks = 4096;
constexpr uint64_t kBoardsPerPart = 4;
constexpr uint64_t kBoardsPerReportingPart = 64;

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
std::vector<SuitRenaming> FindSuitSymmetries(const SharedEnumeration& e, CardMask board, CardMask dead)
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

    // About 400 KB: on the heap, allocated once per call.
    auto pShared = std::make_unique<SharedEnumeration>();
    SharedEnumeration& s = *pShared;
    s.nPlayers = nPlayers;
    for (int p = 0; p < nPlayers; ++p) {
        ReadPlayerCombos(ranges[p], known, s.players[p]);
        s.anPlayerAt[p] = p;
    }
    const auto pLargest = std::max_element(s.anPlayerAt, s.anPlayerAt + nPlayers, [&s](int a, int b) {
        return s.players[a].nCount < s.players[b].nCount;
    });
    std::rotate(pLargest, pLargest + 1, s.anPlayerAt + nPlayers);

    // Boards never take a card that every combination of a player holds: no deal is possible on them.
    CardMask notDealt = known;
    for (int p = 0; p < nPlayers; ++p) {
        const PlayerCombos& combos = s.players[p];
        if (combos.nCount == 0)
            continue;
        CardMask held = combos.aMasks[0];
        for (int i = 1; i < combos.nCount; ++i)
            held &= combos.aMasks[i];
        notDealt |= held;
    }
    const std::vector<SuitRenaming> symmetries = FindSuitSymmetries(s, board, dead);

    const int nToDeal = (nStreet == EquityStreetFlop ? 3 : nStreet == EquityStreetTurn ? 4 : 5) - nBoardCards;
    const int nUnseen = kCardCount - CountMaskCards(notDealt);
    if (nToDeal >= 0 && nUnseen >= nToDeal)
        s.dTotalBoards = CountCardSets(nUnseen, nToDeal);
    s.board = board;
    s.nBoardKey = MaskKey(board);
    EnumerateCardSets(nToDeal, notDealt, [&s, &symmetries](CardMask dealt, HandKey nDealtKey) {
        // A board that another stands for is counted with that one.
        const int nBoards = symmetries.empty() ? 1 : CountBoardImages(symmetries, dealt.nBits);
        if (nBoards == 0)
            return;
        s.boards.push_back(dealt);
        s.boardKeys.push_back(nDealtKey);
        s.boardCounts.push_back(static_cast<uint8_t>(nBoards));
    });
    s.nBlocks = std::min(s.boards.size(), kMaxBlocks);
    s.blockSums.resize(s.nBlocks);
    s.pBlockDone = std::make_unique<std::atomic<bool>[]>(s.nBlocks);

    const int nParts = ChoosePartCount(s.boards.size(), pCallback ? kBoardsPerReportingPart : kBoardsPerPart);
    s.nParts = nParts;
    // With progress reports the calling thread's part must have its share of the boards to report from.
    s.bRoundRobin = pCallback != nullptr;
    s.pCounts = std::make_unique<PartCounts[]>(nParts);
    std::vector<std::unique_ptr<Enumeration>> parts;
    for (int i = 0; i < nParts; ++i) {
        parts.push_back(std::make_unique<Enumeration>());
        parts.back()->pShared = &s;
        parts.back()->nIndex = i;
    }
    Enumeration& reporter = *parts[0];
    reporter.pEquity = pEquity;
    reporter.pCallback = pCallback;
    reporter.pContext = pContext;
    CPartThreads threads(nParts);
    threads.Run([&](int i) { s_apRunPart[nPlayers](*parts[i]); });

    // A stopped run keeps the deals of its last report.
    DealSums sums;
    if (reporter.bStopped) {
        sums = reporter.reported;
    } else {
        for (const DealSums& block : s.blockSums)
            sums.Add(block);
    }

    if (sums.dTotal == 0.0) {
        pEquity[0] = 0.0;
        pEquity[1] = 0.0;
        return -9;
    }
    WriteEquities(s, sums, pEquity);
    if (pCallback)
        pCallback(pContext, 0, 100.0, pEquity);
    for (int d = 0; d < nPlayers; ++d) {
        const int p = s.anPlayerAt[d];
        pEquity[p] = 100.0 * sums.adEquity[d] / sums.dTotal;
        pWin[p] = 100.0 * sums.adWin[d] / sums.dTotal;
        pTie[p] = 100.0 * sums.adTie[d] / sums.dTotal;
    }
    return 0;
}
