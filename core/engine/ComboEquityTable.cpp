#include "core/engine/ComboEquityTable.h"

#include "core/cards/CardConversion.h"
#include "core/cards/Deck.h"
#include "core/cards/HandEvaluator.h"
#include "core/range/HandRangeBase.h"

#include <algorithm>
#include <memory>

namespace {

void ClearSide(ComboEquitySide& side)
{
    for (ComboRunoutBlock& block : side.aBlocks) {
        block.mask = CardMask{};
        block.nCount = 0;
    }
    std::fill(std::begin(side.adWeights), std::end(side.adWeights), 0.0);
    for (std::string& strLabel : side.astrLabels)
        strLabel.clear();
    side.nCount = 0;
}

void ValueSide(ComboEquitySide& side, CardMask board, CardMask dead, const CardMask* pRunouts, int nRunouts)
{
    const int nCards = CountMaskCards(board) + 2 + (nRunouts > 0 ? CountMaskCards(pRunouts[0]) : 0);
    for (int i = 0; i < side.nCount; ++i) {
        ComboRunoutBlock& block = side.aBlocks[i];
        const bool bBlocked = block.mask.Overlaps(board | dead);
        for (int r = 0; r < nRunouts; ++r) {
            RunoutRecord& record = block.aRunouts[r];
            record.nMask = pRunouts[r].nBits;
            record.nValue = (bBlocked || block.mask.Overlaps(pRunouts[r]))
                                ? 0u
                                : EvaluateCards(block.mask | board | pRunouts[r], nCards);
        }
        block.nCount = nRunouts;
    }
}

} // namespace

CComboEquityTable::CComboEquityTable()
{
    Reset();
}

void CComboEquityTable::Reset()
{
    ClearSide(m_hero);
    ClearSide(m_villain);
    std::fill(std::begin(m_villain.adWeights), std::end(m_villain.adWeights), 100.0);
    m_board = CardMask{};
}

int CComboEquityTable::AddCombo(ComboEquitySide& side, CardMask mask, double dWeight)
{
    int anCards[kCardCount];
    if (side.nCount >= kMaxRangeCombos || MaskToCards(mask, anCards) != 2)
        return -1;
    const int i = side.nCount++;
    side.aBlocks[i].mask = mask;
    side.aBlocks[i].nCount = 0;
    side.adWeights[i] = dWeight;
    side.astrLabels[i] = ComboLabel(mask);
    int r1 = 0, s1 = 0, r2 = 0, s2 = 0;
    EngineCardToRangeCard(anCards[0], r1, s1);
    EngineCardToRangeCard(anCards[1], r2, s2);
    CHandRangeBase::NormalizeCombo(r1, s1, r2, s2);
    side.anR1[i] = r1;
    side.anS1[i] = s1;
    side.anR2[i] = r2;
    side.anS2[i] = s2;
    return i;
}

int CComboEquityTable::BuildRunouts(CardMask dead)
{
    const int nBoard = CountMaskCards(m_board);
    if (nBoard < 3 || nBoard > 5 || m_board.Overlaps(dead))
        return -1;
    const auto pRunouts = std::make_unique<CardMask[]>(kMaxRunouts);
    const int nRunouts = ListRunouts(m_board | dead, 5 - nBoard, pRunouts.get());
    ValueSide(m_hero, m_board, dead, pRunouts.get(), nRunouts);
    ValueSide(m_villain, m_board, dead, pRunouts.get(), nRunouts);
    return nRunouts;
}

int ListRunouts(CardMask known, int nCards, CardMask* pRunouts)
{
    const int nFree = kCardCount - CountMaskCards(known);
    if (nCards == 2 && nFree * (nFree - 1) / 2 > kMaxRunouts)
        return -1;
    switch (nCards) {
    case 0:
        pRunouts[0] = CardMask{};
        return 1;
    case 1: {
        int n = 0;
        for (int c = 0; c < kCardCount; ++c)
            if (!known.Contains(c))
                pRunouts[n++] = CardMaskOf(c);
        return n;
    }
    case 2: {
        int n = 0;
        for (int c1 = 0; c1 < kCardCount; ++c1) {
            if (known.Contains(c1))
                continue;
            for (int c2 = c1 + 1; c2 < kCardCount; ++c2)
                if (!known.Contains(c2))
                    pRunouts[n++] = CardMaskOf(c1) | CardMaskOf(c2);
        }
        return n;
    }
    default:
        return -1;
    }
}

std::string ComboLabel(CardMask mask)
{
    std::string strText = MaskToText(mask);
    std::erase(strText, ' ');
    return strText;
}
