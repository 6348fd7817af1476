#include "ev/model/EVShowdownDeals.h"

#include "core/cards/HandEvaluator.h"
#include "core/engine/PartThreads.h"
#include "core/engine/RandomGenerators.h"
#include "core/engine/SampledPieces.h"
#include "core/engine/WorkerPool.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

// Deals per piece: small enough that every thread gets pieces, large enough that a piece outweighs its
// start.
constexpr long long kDealsPerPiece = 4096;

// Draws a combination of a list by weight in constant time (Walker's alias method): a uniform slot, kept
// when the rest of the random value is below the slot's threshold, else its alias. Built once per list,
// read by every piece.
class CComboDraw
{
  public:
    explicit CComboDraw(const std::vector<DealCombo>& aCombos)
        : m_aCombos(aCombos), m_anThreshold(aCombos.size(), ~0ull), m_anAlias(aCombos.size())
    {
        const size_t n = aCombos.size();
        double dTotal = 0.0;
        for (const DealCombo& c : aCombos)
            dTotal += c.dWeight;
        // Each slot's weight in units of the mean; slots under 1 take their rest from one over 1.
        std::vector<double> adScaled(n);
        std::vector<size_t> anSmall, anLarge;
        for (size_t i = 0; i < n; ++i) {
            m_anAlias[i] = std::uint32_t(i);
            adScaled[i] = dTotal > 0.0 ? aCombos[i].dWeight * double(n) / dTotal : 1.0;
            (adScaled[i] < 1.0 ? anSmall : anLarge).push_back(i);
        }
        while (!anSmall.empty() && !anLarge.empty()) {
            const size_t s = anSmall.back();
            anSmall.pop_back();
            const size_t l = anLarge.back();
            m_anThreshold[s] = std::uint64_t(std::ldexp(std::max(0.0, adScaled[s]), 64));
            m_anAlias[s] = std::uint32_t(l);
            adScaled[l] -= 1.0 - adScaled[s];
            if (adScaled[l] < 1.0) {
                anLarge.pop_back();
                anSmall.push_back(l);
            }
        }
        // What is left is 1 up to rounding: kept whole.
    }

    const DealCombo& Draw(std::uint64_t nRandom) const
    {
        const std::uint32_t i = TakeRandomIndex(nRandom, std::uint32_t(m_aCombos.size()));
        return m_aCombos[nRandom < m_anThreshold[i] ? i : m_anAlias[i]];
    }

  private:
    const std::vector<DealCombo>& m_aCombos;
    std::vector<std::uint64_t> m_anThreshold; // slot kept when the rest of the random value is below
    std::vector<std::uint32_t> m_anAlias;
};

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
    std::vector<CComboDraw> aDraws;
    aDraws.reserve(nSeats);
    for (const std::vector<DealCombo>& list : aCombos)
        aDraws.emplace_back(list);
    const long long nPieces = (nDeals + kDealsPerPiece - 1) / kDealsPerPiece;
    // Per piece the deals of each order, the order packed four bits a player.
    std::vector<std::unordered_map<std::uint64_t, double>> aPieceOutcomes(static_cast<size_t>(nPieces));
    std::vector<long long> anPieceDealt(static_cast<size_t>(nPieces), 0);
    RunPieces(std::uint64_t(nPieces), GetSamplingPartCount(), [&](std::uint64_t nPiece) {
        const long long nWanted = std::min(kDealsPerPiece, nDeals - (long long)nPiece * kDealsPerPiece);
        SplitMix64 random{PieceSeed(nSeed, nPiece)};
        std::unordered_map<std::uint64_t, double>& counts = aPieceOutcomes[size_t(nPiece)];
        std::vector<int> anHole(nSeats * 2);
        std::vector<HandValue> anValue(nPlayers);
        long long nDealt = 0;
        for (long long nTries = 0; nDealt < nWanted && nTries < nWanted * 50; ++nTries) {
            CardMask used = fixedBoard;
            bool bClash = false;
            for (size_t i = 0; i < nSeats && !bClash; ++i) {
                const DealCombo& c = aDraws[i].Draw(random.Next());
                bClash = used.Contains(c.c1) || used.Contains(c.c2);
                used = used | CardMaskOf(c.c1) | CardMaskOf(c.c2);
                anHole[2 * i] = c.c1;
                anHole[2 * i + 1] = c.c2;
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
