#pragma once

#include "core/range/HandRangeBase.h"

#include <functional>
#include <set>
#include <string>

// Card terms of the tests, independent of the range model's encoding: a card is a poker value (2 to 14,
// 14 = ace) and a suit (0 = d, 1 = h, 2 = s, 3 = c).
struct TestCard
{
    int m_nValue;
    int m_nSuit;
};

// Canonical text of a two-card hand: the higher value first, for equal values "dhsc" order ("AdAh").
inline std::string TestHandText(TestCard a, TestCard b)
{
    static const char* const s_pszValues = "??23456789TJQKA";
    static const char* const s_pszSuits = "dhsc";
    if (b.m_nValue > a.m_nValue || (b.m_nValue == a.m_nValue && b.m_nSuit < a.m_nSuit))
        std::swap(a, b);
    return std::string{s_pszValues[a.m_nValue], s_pszSuits[a.m_nSuit], s_pszValues[b.m_nValue],
                       s_pszSuits[b.m_nSuit]};
}

// Every hand of two different cards for which the test holds with the cards in either order.
inline std::set<std::string> OracleHands(const std::function<bool(TestCard, TestCard)>& test)
{
    std::set<std::string> hands;
    for (int i = 0; i < 52; ++i)
        for (int j = i + 1; j < 52; ++j) {
            const TestCard a{2 + i / 4, i % 4}, b{2 + j / 4, j % 4};
            if (test(a, b) || test(b, a))
                hands.insert(TestHandText(a, b));
        }
    return hands;
}

// The selected hands of a range in the same canonical text (range-model rank r is value 14 - r).
inline std::set<std::string> SelectedHands(const CHandRangeBase& range)
{
    std::set<std::string> hands;
    for (int nSlot = 0; nSlot < kSlotCount; ++nSlot)
        if (range.m_bComboSelected[nSlot])
            hands.insert(TestHandText({14 - SlotRank1(nSlot), SlotSuit1(nSlot)},
                                      {14 - SlotRank2(nSlot), SlotSuit2(nSlot)}));
    return hands;
}

inline std::set<std::string> HandsOfText(const std::string& strText)
{
    CHandRangeBase range;
    range.SetText(strText, kNoRankings);
    return SelectedHands(range);
}

// Weight of a hand given as four letters, whichever card comes first.
inline double WeightOf(const CHandRangeBase& range, const char* pszHand)
{
    static const std::string s_strRanks = "AKQJT98765432", s_strSuits = "dhsc";
    int r1 = int(s_strRanks.find(pszHand[0])), s1 = int(s_strSuits.find(pszHand[1]));
    int r2 = int(s_strRanks.find(pszHand[2])), s2 = int(s_strSuits.find(pszHand[3]));
    CHandRangeBase::NormalizeCombo(r1, s1, r2, s2);
    return range.GetComboWeight(r1, s1, r2, s2);
}

inline int FlagOf(const CHandRangeBase& range, const char* pszHand)
{
    static const std::string s_strRanks = "AKQJT98765432", s_strSuits = "dhsc";
    return range.GetComboFlag(int(s_strRanks.find(pszHand[0])), int(s_strSuits.find(pszHand[1])),
                              int(s_strRanks.find(pszHand[2])), int(s_strSuits.find(pszHand[3])));
}
