#include "ev/model/EVShowdownDeals.h"

#include "core/cards/HandEvaluator.h"
#include "core/engine/PartThreads.h"
#include "core/engine/RandomGenerators.h"
#include "core/engine/WorkerPool.h"

#include <algorithm>
#include <unordered_map>

namespace {

// Deals per piece: small enough that every thread gets pieces, large enough that a piece outweighs its
// start.
constexpr long long kDealsPerPiece = 4096;

} // namespace

long long DealShowdownOrders(const std::vector<std::vector<DealCombo>>& aCombos, size_t nRanked,
                             const CardMask& fixedBoard, int nFixed, long long nDeals, std::uint64_t nSeed,
                             std::map<std::vector<int>, double>& outcomes)
{
    if (nRanked == 0 || nRanked > aCombos.size() || nDeals <= 0)
        return 0;
    for (const std::vector<DealCombo>& list : aCombos)
        if (list.empty())
            return 0;
    const size_t nSeats = aCombos.size();
    const size_t nPlayers = nRanked;
    const long long nPieces = (nDeals + kDealsPerPiece - 1) / kDealsPerPiece;
    // Per piece the deals of each order, the order packed four bits a player.
    std::vector<std::unordered_map<std::uint64_t, double>> aPieceOutcomes(static_cast<size_t>(nPieces));
    std::vector<long long> anPieceDealt(static_cast<size_t>(nPieces), 0);
    RunPieces(std::uint64_t(nPieces), GetSamplingPartCount(), [&](std::uint64_t nPiece) {
        const long long nWanted = std::min(kDealsPerPiece, nDeals - (long long)nPiece * kDealsPerPiece);
        SplitMix64 random{nSeed ^ (0x9E3779B97F4A7C15ull * (nPiece + 1))};
        auto unit = [&random]() { return double(random.Next() >> 11) * 0x1.0p-53; };
        std::unordered_map<std::uint64_t, double>& counts = aPieceOutcomes[size_t(nPiece)];
        std::vector<int> anHole(nSeats * 2);
        std::vector<HandValue> anValue(nPlayers);
        long long nDealt = 0;
        for (long long nTries = 0; nDealt < nWanted && nTries < nWanted * 50; ++nTries) {
            CardMask used = fixedBoard;
            bool bClash = false;
            for (size_t i = 0; i < nSeats && !bClash; ++i) {
                const std::vector<DealCombo>& list = aCombos[i];
                const double r = unit() * list.back().dRunning;
                auto it = std::upper_bound(list.begin(), list.end(), r,
                                           [](double v, const DealCombo& c) { return v < c.dRunning; });
                if (it == list.end())
                    --it;
                bClash = used.Contains(it->c1) || used.Contains(it->c2);
                used = used | CardMaskOf(it->c1) | CardMaskOf(it->c2);
                anHole[2 * i] = it->c1;
                anHole[2 * i + 1] = it->c2;
            }
            if (bClash)
                continue;
            CardMask board = fixedBoard;
            for (int n = nFixed; n < 5;) {
                const int c = int(ScaleRandom(std::uint32_t(random.Next() >> 32), 52));
                if (used.Contains(c))
                    continue;
                used = used | CardMaskOf(c);
                board = board | CardMaskOf(c);
                ++n;
            }
            for (size_t i = 0; i < nPlayers; ++i)
                anValue[i] = EvaluateMask(board | CardMaskOf(anHole[2 * i]) | CardMaskOf(anHole[2 * i + 1]));
            std::uint64_t nOrder = 0;
            for (size_t i = 0; i < nPlayers; ++i) {
                std::uint64_t nBetter = 0;
                for (size_t j = 0; j < nPlayers; ++j)
                    nBetter += anValue[j] > anValue[i] ? 1 : 0;
                nOrder |= nBetter << (4 * i);
            }
            counts[nOrder] += 1.0;
            ++nDealt;
        }
        anPieceDealt[size_t(nPiece)] = nDealt;
    });
    // Whole counts: the sums do not depend on the order the pieces finished in.
    long long nDealt = 0;
    for (size_t p = 0; p < aPieceOutcomes.size(); ++p) {
        for (const auto& [nOrder, dCount] : aPieceOutcomes[p]) {
            std::vector<int> anRank(nPlayers);
            for (size_t i = 0; i < nPlayers; ++i)
                anRank[i] = int((nOrder >> (4 * i)) & 15u);
            outcomes[anRank] += dCount;
        }
        nDealt += anPieceDealt[p];
    }
    return nDealt;
}
