#pragma once

#include "core/engine/RandomGenerators.h"
#include "core/engine/WorkerPool.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

// The trials of a sampling run cut into pieces of a fixed size, each drawing from a stream of its own
// (PieceSeed), so that a seeded run gives the same figures whatever the number of parts that draw them
// and on whatever machine. The parts of the worker pool take the pieces as they come free; the pieces'
// sums are merged in piece order.

// The seed of piece nPiece's stream: SplitMix64's output at the piece's place in the sequence that
// starts at the run's seed, so that neighbouring pieces get unrelated streams.
inline uint64_t PieceSeed(uint64_t nRunSeed, uint64_t nPiece)
{
    return SplitMix64{nRunSeed + 0xD1B54A32D192ED03ull * nPiece}.Next();
}

// Piece: RunTo(n) draws the piece's trials until it has drawn n in all (continuing where the last call
// ended) and GetSums() gives its sums; AddSums(Sums&, const Sums&) adds one piece's sums to another.
// MakePiece(nPiece) creates piece nPiece (std::unique_ptr<Piece>), on the part that first runs it.
template <class Piece, class Sums, class MakePiece> class CSampledPieces
{
  public:
    CSampledPieces(uint64_t nTrials, uint64_t nTrialsPerPiece, int nParts, MakePiece makePiece)
        : m_nTrials(nTrials), m_nPerPiece(std::max<uint64_t>(1, nTrialsPerPiece)), m_nParts(nParts),
          m_makePiece(std::move(makePiece))
    {
    }

    // Draws the run's trials up to nEnd (at most the run's trial count), the calling thread among the parts.
    // When the calling thread's stop question stops the pieces, the run counts as drawn to its end, its
    // sums those of the trials drawn.
    void RunTo(uint64_t nEnd)
    {
        nEnd = std::min(nEnd, m_nTrials);
        if (nEnd <= m_nDrawn)
            return;
        const uint64_t nLastPiece = (nEnd - 1) / m_nPerPiece;
        // m_pieces holds the pieces from m_nFirstPiece on: a piece cut by the last round's end, if any,
        // then the pieces of this round.
        m_pieces.resize(nLastPiece - m_nFirstPiece + 1);
        const bool bAll = RunPieces(m_pieces.size(), m_nParts, [&](uint64_t i) {
            const uint64_t nPiece = m_nFirstPiece + i;
            if (!m_pieces[i])
                m_pieces[i] = m_makePiece(nPiece);
            m_pieces[i]->RunTo(std::min(nEnd, (nPiece + 1) * m_nPerPiece) - nPiece * m_nPerPiece);
        });
        if (!bAll) {
            // Stopped (RunPieces): the run ends with the trials its pieces drew.
            for (const std::unique_ptr<Piece>& pPiece : m_pieces)
                if (pPiece)
                    AddSums(m_finished, pPiece->GetSums());
            m_pieces.clear();
            m_nDrawn = m_nTrials;
            return;
        }
        m_nDrawn = nEnd;
        // Every piece but a last one cut by nEnd is finished.
        size_t nFinished = m_pieces.size();
        if (nEnd < std::min(m_nTrials, (nLastPiece + 1) * m_nPerPiece))
            --nFinished;
        for (size_t i = 0; i < nFinished; ++i)
            AddSums(m_finished, m_pieces[i]->GetSums());
        m_pieces.erase(m_pieces.begin(), m_pieces.begin() + static_cast<std::ptrdiff_t>(nFinished));
        m_nFirstPiece += nFinished;
    }

    // Trials drawn so far.
    uint64_t GetDrawn() const { return m_nDrawn; }

    // Sums of the trials drawn so far: the finished pieces in piece order, then a cut one.
    Sums GetSums() const
    {
        Sums sums = m_finished;
        if (!m_pieces.empty() && m_pieces.front())
            AddSums(sums, m_pieces.front()->GetSums());
        return sums;
    }

  private:
    uint64_t m_nTrials;
    uint64_t m_nPerPiece;
    int m_nParts;
    MakePiece m_makePiece;
    uint64_t m_nDrawn = 0;
    uint64_t m_nFirstPiece = 0;
    std::vector<std::unique_ptr<Piece>> m_pieces;
    Sums m_finished{};
};
