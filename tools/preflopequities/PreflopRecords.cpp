#include "tools/preflopequities/PreflopRecords.h"

#include "core/cards/CardConversion.h"
#include "core/engine/PreflopEquities.h"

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
    // Half up: floor(10000 x count / n + 1/2), in integers.
    records.first.nWin = static_cast<int>((20000 * outcome.nWinA + n) / (2 * n));
    records.first.nTieShare = static_cast<int>((10000 * outcome.nTie + n) / (2 * n));
    records.second.nTieShare = records.first.nTieShare;
    records.second.nWin = 10000 - records.first.nWin - 2 * records.first.nTieShare;
    if (records.second.nWin < 0) // rounding both up by a hair; keep the pair summing to 100 %
        records.second.nWin = 0;
    return records;
}

void WritePreflopRecord(std::string& bytes, int nRow, int nColumn, const PreflopRecord& record)
{
    const size_t nOffset = (static_cast<size_t>(nRow) * kPreflopTableHands + nColumn) * 4;
    bytes[nOffset] = static_cast<char>(record.nWin / 100);
    bytes[nOffset + 1] = static_cast<char>(record.nWin % 100);
    bytes[nOffset + 2] = static_cast<char>(record.nTieShare / 100);
    bytes[nOffset + 3] = static_cast<char>(record.nTieShare % 100);
}
