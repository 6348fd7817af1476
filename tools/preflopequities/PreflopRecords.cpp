#include "tools/preflopequities/PreflopRecords.h"

#include "core/cards/CardConversion.h"
#include "core/engine/PreflopEquities.h"

#include <algorithm>
#include <cmath>

std::vector<PreflopHand> ListPreflopHands()
{
    std::vector<PreflopHand> hands;
    for (const PreflopTableHand& hand : GetPreflopTableHands())
        hands.push_back({RangeCardToEngineCard(hand.r1, hand.s1), RangeCardToEngineCard(hand.r2, hand.s2)});
    return hands;
}

PreflopRecordPair MakePreflopRecords(const PairOutcome& outcome)
{
    PreflopRecordPair records;
    const int64_t n = outcome.nBoards;
    if (n <= 0)
        return records;
    // Half up: floor(10000 x count / n + 1/2), in integers. The equity (win + half the ties) and the tie
    // share are rounded, the win is what is left of the equity, so that a reader's win + tie share is the
    // exact equity rounded; rounding win and tie share each could miss it by a hundredth.
    const int nEquity = static_cast<int>((10000 * (2 * outcome.nWinA + outcome.nTie) + n) / (2 * n));
    records.first.nTieShare = static_cast<int>((10000 * outcome.nTie + n) / (2 * n));
    records.first.nWin = nEquity - records.first.nTieShare;
    records.second.nTieShare = records.first.nTieShare;
    records.second.nWin = 10000 - records.first.nWin - 2 * records.first.nTieShare;
    if (records.second.nWin < 0) // rounding both up by a hair; keep the pair summing to 100 %
        records.second.nWin = 0;
    return records;
}

void PreflopRecordErrors::Add(const PairOutcome& outcome, const PreflopRecordPair& records)
{
    if (outcome.nBoards <= 0)
        return;
    const double dBoards = static_cast<double>(outcome.nBoards);
    const auto take = [&](const PreflopRecord& record, int64_t nWins) {
        const double dExactWin = 100.0 * nWins / dBoards, dExactTie = 100.0 * outcome.nTie / dBoards;
        const double dWinRead = record.nWin / 100.0, dTieRead = 2.0 * record.nTieShare / 100.0;
        dEquity = std::max(dEquity, std::abs(dWinRead + dTieRead / 2.0 - (dExactWin + dExactTie / 2.0)));
        dWin = std::max(dWin, std::abs(dWinRead - dExactWin));
        dTie = std::max(dTie, std::abs(dTieRead - dExactTie));
    };
    take(records.first, outcome.nWinA);
    take(records.second, outcome.nWinB);
}

void WritePreflopRecord(std::string& bytes, int nRow, int nColumn, const PreflopRecord& record)
{
    const size_t nOffset = (static_cast<size_t>(nRow) * kPreflopTableHands + nColumn) * 4;
    bytes[nOffset] = static_cast<char>(record.nWin / 100);
    bytes[nOffset + 1] = static_cast<char>(record.nWin % 100);
    bytes[nOffset + 2] = static_cast<char>(record.nTieShare / 100);
    bytes[nOffset + 3] = static_cast<char>(record.nTieShare % 100);
}
