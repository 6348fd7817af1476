/*
 * Fills in the equity, win and tie percentages of the seats in the action records of tree nodes,
 * by sampling or by exact heads-up calculation. Both entries walk the nodes, fetch records until a
 * null one and call PrepareSeats before anything else, which clears old results and lists the
 * seats in play. From there on a player is numbered by position in that list, not by seat. The
 * sampling entry deals a record in pieces with their own generators and turns their sums into
 * percentages with WriteRecordSums; the exact entry copies finished figures in.
 */
#include "core/engine/EVEquity.h"

#include "core/cards/EngineCards.h"
#include "core/engine/DealSampler.h"
#include "core/engine/EngineText.h"
#include "core/engine/HeadsUpEquity.h"
#include "core/engine/HeadsUpPreflopEquity.h"
#include "core/engine/PartThreads.h"
#include "core/engine/SampledPieces.h"

#include <algorithm>
#include <cmath>
#include <memory>

void EVSeatResult::ClearResults()
{
    dEquity = dWin = dTie = dEquityError = 0.0;
    dEquitySum = dWinSum = dTieSum = 0.0;
    combos.clear();
}

EVEquityInput::EVEquityInput()
{
    std::fill(std::begin(anSeatsInPlay), std::end(anSeatsInPlay), -1);
}

void EVEquityInput::Reset()
{
    for (EVSeatResult& seat : aSeats) {
        seat.strRange.clear();
        seat.nHero = 0;
        seat.ClearResults();
    }
    std::fill(std::begin(anSeatsInPlay), std::end(anSeatsInPlay), -1);
    nSeatsInPlay = 0;
    dHeroEquity = dHeroWin = dHeroTie = 0.0;
    dTotalWeight = 0.0;
    // PrepareSeats clears bLeftExact but keeps bTwoSeatsExact, so the caller's request survives
    // until a full reset.
    bTwoSeatsExact = bLeftExact = false;
}

int EVEquityInput::PrepareSeats()
{
    std::fill(std::begin(anSeatsInPlay), std::end(anSeatsInPlay), -1);
    nSeatsInPlay = 0;
    dTotalWeight = 0.0;
    dHeroEquity = dHeroWin = dHeroTie = 0.0;
    bLeftExact = false;
    for (int i = 0; i < kEVSeats; ++i) {
        if (aSeats[i].strRange.empty())
            continue;
        aSeats[i].ClearResults();
        // With range texts in seats 2 and 7 the list starts 2, 7, -1, and those seats become
        // players 0 and 1 of the trials and sums.
        anSeatsInPlay[nSeatsInPlay++] = i;
    }
    return nSeatsInPlay;
}

namespace {

// Copies the hero seat's results into the record's hero results.
void CopyHeroResults(EVEquityInput& record)
{
    for (int j = 0; j < record.nSeatsInPlay; ++j) {
        const EVSeatResult& seat = record.aSeats[record.anSeatsInPlay[j]];
        // The first flagged seat in play order wins; without one the hero results keep the zeros
        // from PrepareSeats.
        if (seat.nHero) {
            record.dHeroEquity = seat.dEquity;
            record.dHeroWin = seat.dWin;
            record.dHeroTie = seat.dTie;
            return;
        }
    }
}

// Moves a record's sums into its seats; with bFinal also win and tie and the hero's copy.
void WriteRecordSums(EVEquityInput& record, const SamplerSums& sums, bool bFinal)
{
    record.dTotalWeight = sums.dTotal;
    for (int j = 0; j < record.nSeatsInPlay; ++j) {
        EVSeatResult& seat = record.aSeats[record.anSeatsInPlay[j]];
        seat.dEquitySum = sums.adEquity[j];
        seat.dWinSum = sums.adWin[j];
        seat.dTieSum = sums.adTie[j];
        // Without an accepted deal the percentages keep the zeros from PrepareSeats instead of
        // becoming 0 / 0.
        if (sums.dTotal == 0.0)
            continue;
        seat.dEquity = 100.0 * sums.adEquity[j] / sums.dTotal;
        if (bFinal) {
            seat.dWin = 100.0 * sums.adWin[j] / sums.dTotal;
            seat.dTie = 100.0 * sums.adTie[j] / sums.dTotal;
            // A pot share lies in 0 .. 1, so its variance is at most e (1 - e); the weighted mean's over the
            // deals' weights.
            const double e = std::clamp(sums.adEquity[j] / sums.dTotal, 0.0, 1.0);
            // With n deals of equal weight this reduces to 100 x sqrt(e (1 - e) / n): e = 0.5 over
            // 10,000 deals gives 0.5 percentage points. Unequal weights raise the sum of squares
            // relative to the total and so widen the error. The clamp above keeps a rounding
            // excess over 1 from putting a negative number under the root.
            seat.dEquityError = 100.0 * std::sqrt(e * (1.0 - e) * sums.dTotalSquares) / sums.dTotal;
        }
    }
    if (bFinal)
        CopyHeroResults(record);
}

// The three board masks of the first node's board text: its first three, four and five cards, each
// empty when the text is shorter.
struct EVBoards
{
    CardMask flop;
    CardMask turn;
    CardMask river;

    explicit EVBoards(const std::string& strBoard)
    {
        const std::string strCards = KeepStreetBoard(strBoard, EquityStreetRiver);
        // A card takes two letters, so 6, 8 and 10 letters are a flop, a turn and a river board.
        if (strCards.size() >= 6)
            CardsTextToMask(strCards.substr(0, 6), flop);
        if (strCards.size() >= 8)
            CardsTextToMask(strCards.substr(0, 8), turn);
        if (strCards.size() == 10)
            CardsTextToMask(strCards, river);
    }

    // Falls back to the longest shorter board the text holds: a river node with an 8-letter board
    // gets the four turn cards, and the fifth is then dealt in each trial. A flop node keeps three
    // cards even when the text has more.
    CardMask ForStreet(int nStreet) const
    {
        switch (nStreet) {
        case 1:
            return flop;
        case 2:
            return turn.IsEmpty() ? flop : turn;
        case 3:
            return !river.IsEmpty() ? river : !turn.IsEmpty() ? turn : flop;
        default:
            return CardMask{};
        }
    }
};

// Trials of a piece of a record's sampling (SampledPieces.h).
constexpr uint64_t kEVTrialsPerPiece = 1u << 12;

struct EVPieceSums
{
    SamplerSums sums;
    // Counted apart from dTotal, which adds up weights and so does not tell how many deals were
    // accepted.
    uint64_t nAccepted = 0;
};

void AddSums(EVPieceSums& total, const EVPieceSums& part)
{
    // Slots past the record's seats hold 0, as Credit stops at the player count, so adding the
    // full arrays needs no seat count.
    for (int j = 0; j < kMaxEquityPlayers; ++j) {
        total.sums.adEquity[j] += part.sums.adEquity[j];
        total.sums.adWin[j] += part.sums.adWin[j];
        total.sums.adTie[j] += part.sums.adTie[j];
    }
    total.sums.dTotal += part.sums.dTotal;
    total.sums.dTotalSquares += part.sums.dTotalSquares;
    total.nAccepted += part.nAccepted;
}

// The trials of one piece of a record: the record's seats drawn from their lists, the board completed.
class EVPiece
{
  public:
    // The trial is copied, so a piece has its own drawn hands and hand values. The copies still
    // point to the same combination lists, which must stay unchanged while pieces run.
    EVPiece(const SamplerTrial& trial, CardMask board, HandKey nBoardKey, int nToCome, uint64_t nSeed)
        : m_trial(trial), m_board(board), m_nBoardKey(nBoardKey), m_nToCome(nToCome), m_rng{nSeed}
    {
    }

    // nTarget is a running total, not a number of further trials: a later call with a higher
    // target continues the same random stream. A trial rejected for a shared card still counts as
    // drawn.
    void RunTo(uint64_t nTarget)
    {
        auto next = [this] { return static_cast<uint32_t>(m_rng.Next() >> 32); };
        for (; m_nDrawn < nTarget; ++m_nDrawn) {
            // Starts afresh from the board in each trial, since DrawHands may have added some
            // hands before it rejects.
            CardMask used = m_board;
            if (!m_trial.DrawHands(used, next))
                continue;
            ++m_sums.nAccepted;
            // Showdown takes the masks and the key by value, so the cards it deals do not reach
            // m_board or m_nBoardKey.
            m_trial.Showdown(used, m_board, m_nBoardKey, m_nToCome, next);
            m_sums.sums.Credit(m_trial, m_trial.nPlayers);
        }
    }

    const EVPieceSums& GetSums() const { return m_sums; }

  private:
    SamplerTrial m_trial;
    CardMask m_board;
    HandKey m_nBoardKey;
    int m_nToCome;
    SplitMix64 m_rng;
    uint64_t m_nDrawn = 0;
    EVPieceSums m_sums;
};

bool IsMissingInput(void* pContext, EVEquityNode* const* ppNodes, int nNodes)
{
    // Only the first node has to exist, as the sampling entry reads the board text from it; both
    // entries skip a later null node.
    return !pContext || !ppNodes || nNodes < 1 || !ppNodes[0];
}

} // namespace

int CalculateEVEquities(void* pContext, EVEquityNode* const* ppNodes, int nNodes, const std::string& strBoard,
                        int nIterations, EVProgressCallback pCallback, int nFrom, int nTo)
{
    if (IsMissingInput(pContext, ppNodes, nNodes))
        return -4;
    SeedSamplingRun();
    const EVBoards boards(ppNodes[0]->m_strEquityBoard);
    const int64_t nTotalTrials = std::max(nIterations, 0);
    // With fewer iterations than nodes this is 0: the dealing loop is then skipped and the record
    // keeps zeros. That also keeps the division by nTotalTrials below from being reached with 0.
    const uint64_t nTrialsPerRecord = static_cast<uint64_t>(nTotalTrials / nNodes);
    // At least 1, so that the threshold moves on after each report; an unmoved threshold would
    // make the next round empty.
    const uint64_t nStep = static_cast<uint64_t>(std::max<int64_t>(1, nNodes * nTotalTrials / 100));
    uint64_t nThreshold = 1024;
    uint64_t nDrawn = 0;
    uint64_t nAccepted = 0;

    for (int i = 0; i < nNodes; ++i) {
        EVEquityNode* pNode = ppNodes[i];
        if (!pNode || !pNode->m_bInPlay)
            continue;
        const CardMask board = boards.ForStreet(pNode->m_nStreet);
        const HandKey nBoardKey = MaskKey(board);
        const int nToCome = SamplerCardsToCome(EquityStreetRiver, CountMaskCards(board));
        for (int r = 0; r < kMaxEVActions; ++r) {
            EVEquityInput* pRecord = pNode->GetEquityInput(r);
            if (!pRecord)
                break;
            const int nSeats = pRecord->PrepareSeats();
            if (nSeats < 2) {
                pRecord->Reset();
                continue;
            }
            SamplerTrial trial(board, nSeats);
            bool bDealable = SamplerHasRoom(board, nSeats, nToCome);
            for (int j = 0; j < nSeats; ++j) {
                EVSeatResult& seat = pRecord->aSeats[pRecord->anSeatsInPlay[j]];
                seat.combos = ListDealableCombos(seat.strRange, board, GetEquityEngine().GetKeyword());
                // The pointer stays valid because the seats sit in a fixed array; the list must
                // not be rebuilt before the record's pieces are done.
                trial.apLists[j] = &seat.combos;
                // The list is built before this test, so later seats get their combinations even
                // when an earlier one has none.
                bDealable = bDealable && !seat.combos.empty();
            }
            if (!bDealable)
                continue;

            const uint64_t nRecordSeed = g_EngineRandom.Next64();
            // Left to the caller's exact count; it counts as accepted for the giving up below.
            if (nSeats == 2 && pRecord->bTwoSeatsExact) {
                pRecord->bLeftExact = true;
                ++nAccepted;
                continue;
            }
            // The seed comes from the record's seed and the piece number, so a piece's deals do
            // not depend on which thread runs it.
            auto makePiece = [&](uint64_t nPiece) {
                return std::make_unique<EVPiece>(trial, board, nBoardKey, nToCome,
                                                 PieceSeed(nRecordSeed, nPiece));
            };
            CSampledPieces<EVPiece, EVPieceSums, decltype(makePiece)> pieces(
                nTrialsPerRecord, kEVTrialsPerPiece, GetSamplingPartCount(), makePiece);
            const uint64_t nAcceptedBefore = nAccepted;
            EVPieceSums sums;
            // Rounds end where the progress is reported and where a calculation without an accepted deal
            // gives up.
            while (pieces.GetDrawn() < nTrialsPerRecord) {
                // Looks at the whole calculation: once any record has an accepted deal, a later
                // record without one runs all its trials and ends with zeros.
                if (nAccepted == 0 && nDrawn >= kSamplerTrialsBeforeGivingUp)
                    return -9;
                uint64_t nEnd = nTrialsPerRecord;
                // If earlier records drew 60,000 trials without an accepted deal, this record's
                // first round ends at its trial 40,000, where the check above gives up.
                if (nAccepted == 0)
                    nEnd = std::min(nEnd, pieces.GetDrawn() + kSamplerTrialsBeforeGivingUp - nDrawn);
                // nDrawn counts over all records, GetDrawn over this one: with 1,000 trials drawn
                // before this record and a threshold of 1,024, the round ends at its trial 24.
                // Rounds thus stop exactly on the threshold, and the subtraction cannot wrap.
                if (pCallback)
                    nEnd = std::min(nEnd, pieces.GetDrawn() + nThreshold - nDrawn);
                // Must come before RunTo, which moves GetDrawn on to nEnd.
                nDrawn += nEnd - pieces.GetDrawn();
                pieces.RunTo(nEnd);
                sums = pieces.GetSums();
                // The sums cover the record from its start, so they replace the previous round's,
                // and the count is added to the one taken before the record.
                nAccepted = nAcceptedBefore + sums.nAccepted;
                if (!pCallback || nDrawn < nThreshold)
                    continue;
                nThreshold += nStep;
                WriteRecordSums(*pRecord, sums.sums, false);
                const int64_t nPercent = 100 * static_cast<int64_t>(nDrawn) / nTotalTrials;
                const int nPosition = static_cast<int>(nFrom + nPercent * (nTo - nFrom) / 100);
                // A stop here leaves the record with its interim equities, win and tie still 0,
                // and the node not marked as calculated.
                if (pCallback(pContext, ppNodes, nPosition, 0) == 0)
                    return 0;
            }
            WriteRecordSums(*pRecord, sums.sums, true);
        }
        pNode->m_bCalculated = 1;
    }
    return 0;
}

int CalculateEVHeadsUpEquity(void* pContext, EVEquityNode* const* ppNodes, int nNodes,
                             const std::string& strBoard, int nUnused, EVProgressCallback pCallback,
                             int nFrom, int nTo)
{
    if (IsMissingInput(pContext, ppNodes, nNodes))
        return -4;
    for (int i = 0; i < nNodes; ++i) {
        EVEquityNode* pNode = ppNodes[i];
        if (!pNode)
            continue;
        // Taken from each node's own text, unlike the sampling entry, which uses the first node's
        // board for all.
        const bool bBoard = !KeepStreetBoard(pNode->m_strEquityBoard, EquityStreetRiver).empty();
        for (int r = 0; r < kMaxEVActions; ++r) {
            EVEquityInput* pRecord = pNode->GetEquityInput(r);
            if (!pRecord)
                break;
            // Two result slots: a record with any other number of seats is refused, not written past.
            if (pRecord->PrepareSeats() != 2)
                return -9;
            EquityRanges ranges;
            ranges[0] = pRecord->aSeats[pRecord->anSeatsInPlay[0]].strRange;
            ranges[1] = pRecord->aSeats[pRecord->anSeatsInPlay[1]].strRange;
            // Results land in locals first, so a failed calculation leaves the record with the
            // cleared values from PrepareSeats.
            double adEquity[2] = {};
            double adWin[2] = {};
            double adTie[2] = {};
            const int nResult =
                bBoard ? RunEquityWorkers(ranges, pNode->m_strEquityBoard, std::string(), adEquity, adWin,
                                          adTie, nullptr, nullptr, EquityStreetRiver)
                       : CalculateHeadsUpPreflopEquity(ranges, adEquity, adWin, adTie, nullptr, nullptr,
                                                       EquityStreetRiver);
            if (nResult != 0)
                return -9;
            // dEquityError is left at the 0 set by PrepareSeats, which marks the figures as exact.
            for (int j = 0; j < 2; ++j) {
                EVSeatResult& seat = pRecord->aSeats[pRecord->anSeatsInPlay[j]];
                seat.dEquity = adEquity[j];
                seat.dWin = adWin[j];
                seat.dTie = adTie[j];
            }
            CopyHeroResults(*pRecord);
        }
        pNode->m_bCalculated = 1;
        // The percentage is cut to a whole number and counts the nodes before this one: with 4
        // nodes and bounds 0 to 50 the calls get 0, 12, 25 and 37, so the upper bound itself is
        // not reported. The node is already marked as calculated when the callback stops the run.
        if (pCallback &&
            pCallback(pContext, ppNodes, nFrom + (100 * i / nNodes) * (nTo - nFrom) / 100, 0) == 0)
            return 0;
    }
    return 0;
}
