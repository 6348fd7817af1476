#include "core/engine/EVEquity.h"

#include "core/cards/EngineCards.h"
#include "core/engine/DealSampler.h"
#include "core/engine/EngineText.h"
#include "core/engine/HeadsUpEquity.h"
#include "core/engine/HeadsUpPreflopEquity.h"

#include <algorithm>

void EVSeatResult::ClearResults()
{
    dEquity = dWin = dTie = 0.0;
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
}

int EVEquityInput::PrepareSeats()
{
    std::fill(std::begin(anSeatsInPlay), std::end(anSeatsInPlay), -1);
    nSeatsInPlay = 0;
    dTotalWeight = 0.0;
    dHeroEquity = dHeroWin = dHeroTie = 0.0;
    for (int i = 0; i < kEVSeats; ++i) {
        if (aSeats[i].strRange.empty())
            continue;
        aSeats[i].ClearResults();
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
        if (sums.dTotal == 0.0)
            continue;
        seat.dEquity = 100.0 * sums.adEquity[j] / sums.dTotal;
        if (bFinal) {
            seat.dWin = 100.0 * sums.adWin[j] / sums.dTotal;
            seat.dTie = 100.0 * sums.adTie[j] / sums.dTotal;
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
        if (strCards.size() >= 6)
            CardsTextToMask(strCards.substr(0, 6), flop);
        if (strCards.size() >= 8)
            CardsTextToMask(strCards.substr(0, 8), turn);
        if (strCards.size() == 10)
            CardsTextToMask(strCards, river);
    }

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

bool IsMissingInput(void* pContext, EVEquityNode* const* ppNodes, int nNodes)
{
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
    const int64_t nTrialsPerRecord = nTotalTrials / nNodes;
    const int64_t nStep = std::max<int64_t>(1, nNodes * nTotalTrials / 100);
    int64_t nThreshold = 1024;
    int64_t nDrawn = 0;
    int64_t nAccepted = 0;

    RandomLease rng;
    auto next32 = [&rng] { return rng.Next32(); };
    auto next128 = [&rng] { return rng.Next128(); };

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
                trial.apLists[j] = &seat.combos;
                bDealable = bDealable && !seat.combos.empty();
            }
            if (!bDealable)
                continue;

            SamplerSums sums;
            for (int64_t t = 0; t < nTrialsPerRecord; ++t) {
                ++nDrawn;
                if (nAccepted == 0 && nDrawn > static_cast<int64_t>(kSamplerTrialsBeforeGivingUp))
                    return -9;
                CardMask used = board;
                if (trial.DrawHands(used, next128)) {
                    ++nAccepted;
                    trial.Showdown(used, board, nBoardKey, nToCome, next32);
                    sums.Credit(trial, nSeats);
                }
                if (nDrawn < nThreshold)
                    continue;
                nThreshold += nStep;
                if (!pCallback)
                    continue;
                rng.Return();
                WriteRecordSums(*pRecord, sums, false);
                const int64_t nPercent = 100 * nDrawn / nTotalTrials;
                const int nPosition = static_cast<int>(nFrom + nPercent * (nTo - nFrom) / 100);
                if (pCallback(pContext, ppNodes, nPosition, 0) == 0)
                    return 0;
            }
            WriteRecordSums(*pRecord, sums, true);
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
            double adEquity[2] = {};
            double adWin[2] = {};
            double adTie[2] = {};
            const int nResult = bBoard ? RunEquityWorkers(ranges, pNode->m_strEquityBoard, std::string(), adEquity,
                                                          adWin, adTie, nullptr, nullptr, EquityStreetRiver)
                                       : CalculateHeadsUpPreflopEquity(ranges, adEquity, adWin, adTie,
                                                                       nullptr, nullptr, EquityStreetRiver);
            if (nResult != 0)
                return -9;
            for (int j = 0; j < 2; ++j) {
                EVSeatResult& seat = pRecord->aSeats[pRecord->anSeatsInPlay[j]];
                seat.dEquity = adEquity[j];
                seat.dWin = adWin[j];
                seat.dTie = adTie[j];
            }
            CopyHeroResults(*pRecord);
        }
        pNode->m_bCalculated = 1;
        if (pCallback &&
            pCallback(pContext, ppNodes, nFrom + (100 * i / nNodes) * (nTo - nFrom) / 100, 0) == 0)
            return 0;
    }
    return 0;
}
