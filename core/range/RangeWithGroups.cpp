#include "core/range/RangeWithGroups.h"

#include "common/CardText.h"
#include "core/range/PercentageTokens.h"

#include <algorithm>
#include <array>

CRangeWithGroups::CRangeWithGroups() = default;

CRangeWithGroups::~CRangeWithGroups()
{
    RemoveAllGroups();
}

void CRangeWithGroups::RemoveAllGroups()
{
    m_arrGroups.clear();
    m_nMaxGroupIndex = -1;
}

void CRangeWithGroups::ResetGroups()
{
    for (const auto& pGroup : m_arrGroups) {
        if (!pGroup)
            continue;
        pGroup->m_strText.clear();
        pGroup->m_nParent = 0;
        pGroup->m_range.Clear();
        pGroup->m_rangeSecond.Clear();
        pGroup->m_dEquity = pGroup->m_dWin = pGroup->m_dTie = -1.0;
    }
}

int CRangeWithGroups::GetGroupArraySize() const
{
    return int(m_arrGroups.size());
}

int CRangeWithGroups::CountNonEmptyGroups() const
{
    return int(std::count_if(m_arrGroups.begin(), m_arrGroups.end(),
                             [](const auto& pGroup) { return pGroup && !pGroup->m_strText.empty(); }));
}

CRangeWithGroups::_CRangeWithGroupsData* CRangeWithGroups::GetGroup(int nIndex) const
{
    if (nIndex < 0 || nIndex > m_nMaxGroupIndex || nIndex >= int(m_arrGroups.size()))
        return nullptr;
    return m_arrGroups[size_t(nIndex)].get();
}

std::string CRangeWithGroups::GetGroupText(int nIndex) const
{
    const _CRangeWithGroupsData* pGroup = GetGroup(nIndex);
    return pGroup ? pGroup->m_strText : std::string();
}

std::string CRangeWithGroups::GetGroupName(int nIndex) const
{
    const _CRangeWithGroupsData* pGroup = GetGroup(nIndex);
    return pGroup ? pGroup->m_strName : std::string();
}

COLORREF CRangeWithGroups::GetGroupColor(int nIndex) const
{
    const _CRangeWithGroupsData* pGroup = GetGroup(nIndex);
    return pGroup ? pGroup->m_crColor : 0;
}

int CRangeWithGroups::GetParentGroup(int nIndex) const
{
    const _CRangeWithGroupsData* pGroup = GetGroup(nIndex);
    return pGroup ? pGroup->m_nParent : 0;
}

CHandRangeBase& CRangeWithGroups::GetGroupRange(int nIndex)
{
    _CRangeWithGroupsData* pGroup = GetGroup(nIndex);
    return pGroup ? pGroup->m_range : m_rangeEmpty;
}

CHandRangeBase& CRangeWithGroups::GetGroupSecondRange(int nIndex)
{
    _CRangeWithGroupsData* pGroup = GetGroup(nIndex);
    return pGroup ? pGroup->m_rangeSecond : m_rangeEmpty;
}

CHandRangeBase& CRangeWithGroups::GetGroupActiveRange(int nIndex)
{
    return IsCardRemovalOn() ? GetGroupSecondRange(nIndex) : GetGroupRange(nIndex);
}

const CHandRangeBase& CRangeWithGroups::RangeOf(int nIndex, bool bSecond) const
{
    const _CRangeWithGroupsData* pGroup = GetGroup(nIndex);
    if (!pGroup)
        return m_rangeEmpty;
    return bSecond ? pGroup->m_rangeSecond : pGroup->m_range;
}

double CRangeWithGroups::GetGroupPercent1(int nIndex) const
{
    const _CRangeWithGroupsData* pGroup = GetGroup(nIndex);
    return pGroup ? pGroup->m_dEquity : -1.0;
}

double CRangeWithGroups::GetGroupPercent2(int nIndex) const
{
    const _CRangeWithGroupsData* pGroup = GetGroup(nIndex);
    return pGroup ? pGroup->m_dWin : -1.0;
}

double CRangeWithGroups::GetGroupPercent3(int nIndex) const
{
    const _CRangeWithGroupsData* pGroup = GetGroup(nIndex);
    return pGroup ? pGroup->m_dTie : -1.0;
}

std::vector<int> CRangeWithGroups::GetAncestors(int nIndex) const
{
    std::vector<int> ancestors;
    if (nIndex <= 0)
        return ancestors;
    // A stored loop (a group that is its own ancestor) must not hang the walk: a group met a second
    // time ends the chain at the root.
    std::vector<bool> bPassed(m_arrGroups.size(), false);
    auto passed = [&](int n) { return n < int(bPassed.size()) && bPassed[size_t(n)]; };
    auto pass = [&](int n) {
        if (n < int(bPassed.size()))
            bPassed[size_t(n)] = true;
    };
    pass(nIndex);
    for (int k = nIndex; k > 0;) {
        int nParent = GetParentGroup(k);
        if (nParent < 0 || passed(nParent))
            nParent = 0;
        ancestors.push_back(nParent);
        pass(nParent);
        k = nParent;
    }
    return ancestors;
}

int CRangeWithGroups::GetGroupDepth(int nIndex) const
{
    const std::vector<int> ancestors = GetAncestors(nIndex);
    return int(std::count_if(ancestors.begin(), ancestors.end(), [](int k) { return k >= 1; }));
}

int CRangeWithGroups::IsDescendantOf(int nIndex, int nAncestor) const
{
    const std::vector<int> ancestors = GetAncestors(nIndex);
    return std::find(ancestors.begin(), ancestors.end(), nAncestor) != ancestors.end() ? 1 : 0;
}

namespace {
void GiveKeyword(CRangeWithGroups::_CRangeWithGroupsData& group, const std::string& strKeyword)
{
    group.m_range.m_strKeyword = strKeyword;
    group.m_rangeSecond.m_strKeyword = strKeyword;
}
} // namespace

void CRangeWithGroups::ReadPercentagesWith(std::function<RankingChoice()> getRanking,
                                           const std::string& strKeyword)
{
    m_getRanking = std::move(getRanking);
    m_strKeyword = strKeyword;
    m_rangeEmpty.m_strKeyword = strKeyword;
    for (const auto& pGroup : m_arrGroups)
        if (pGroup)
            GiveKeyword(*pGroup, strKeyword);
}

RankingChoice CRangeWithGroups::Ranking() const
{
    return m_getRanking ? m_getRanking() : RankingChoice{};
}

std::string CRangeWithGroups::ResolvePercentages(const std::string& strText) const
{
    return m_getRanking ? ResolvePercentageTokens(strText, m_getRanking(), m_strKeyword) : strText;
}

void CRangeWithGroups::SetGroup(int nIndex, const std::string& strText, COLORREF crColor, int nParent)
{
    if (nIndex < 0)
        return;
    if (_CRangeWithGroupsData* pGroup = GetGroup(nIndex)) {
        pGroup->m_strText = strText;
        pGroup->m_range.SetText(strText, Ranking());
        if (crColor != kNoColor)
            pGroup->m_crColor = crColor;
        pGroup->m_nParent = nParent;
        return;
    }
    auto pGroup = std::make_unique<_CRangeWithGroupsData>();
    GiveKeyword(*pGroup, m_strKeyword);
    pGroup->m_strText = strText;
    pGroup->m_range.SetText(strText, Ranking());
    pGroup->m_crColor = crColor;
    pGroup->m_nParent = nParent;
    if (nIndex > m_nMaxGroupIndex) {
        m_nMaxGroupIndex = nIndex;
        m_arrGroups.resize(size_t(nIndex) + 1);
    }
    m_arrGroups[size_t(nIndex)] = std::move(pGroup);
}

void CRangeWithGroups::UpdateGroupRange(const std::string& strText, COLORREF crColor, int nIndex, int nParent,
                                        int bRestrictToParent, int nDecimals)
{
    std::string strGroupText = strText;
    if (bRestrictToParent && nIndex >= 1) {
        const RankingChoice ranking = Ranking();
        CHandRangeBase range(m_strKeyword);
        range.SetText(strText, ranking);
        range.IntersectText(GetGroupText(nParent), 0, ranking);
        strGroupText = range.GetText(0, nDecimals);
    }
    SetGroup(nIndex, strGroupText, crColor, nParent);
}

void CRangeWithGroups::SetGroupColor(int nIndex, COLORREF crColor)
{
    if (_CRangeWithGroupsData* pGroup = GetGroup(nIndex))
        pGroup->m_crColor = crColor;
    else
        SetGroup(nIndex, std::string(), crColor, 0);
}

void CRangeWithGroups::SetGroupName(int nIndex, const std::string& strName)
{
    if (!GetGroup(nIndex))
        SetGroup(nIndex, std::string(), kNoColor, 0);
    if (_CRangeWithGroupsData* pGroup = GetGroup(nIndex))
        pGroup->m_strName = strName;
}

void CRangeWithGroups::SetGroupPercents(double dEquity, double dWin, double dTie, int nIndex)
{
    if (_CRangeWithGroupsData* pGroup = GetGroup(nIndex)) {
        pGroup->m_dEquity = dEquity;
        pGroup->m_dWin = dWin;
        pGroup->m_dTie = dTie;
    }
}

void CRangeWithGroups::UpdateSecondRanges(const std::string& strCards, int nIndex)
{
    std::vector<RangeCard> cards;
    if (IsCardRemovalOn()) {
        std::string strPlain;
        std::copy_if(strCards.begin(), strCards.end(), std::back_inserter(strPlain),
                     [](char c) { return c != ' ' && c != '\t'; });
        for (size_t n = 0; n + 2 <= strPlain.size(); n += 2) {
            RangeCard card{-1, -1};
            ParseCardText(std::string_view(strPlain).substr(n, 2), card.m_nRank, card.m_nSuit);
            if (IsRankIndex(card.m_nRank) && IsSuitIndex(card.m_nSuit))
                cards.push_back(card);
        }
    }
    auto update = [&cards](_CRangeWithGroupsData& group) {
        group.m_rangeSecond = group.m_range;
        for (const RangeCard& card : cards)
            group.m_rangeSecond.RemoveCardCombos(card.m_nRank, card.m_nSuit);
    };
    if (nIndex == -1) {
        for (const auto& pGroup : m_arrGroups)
            if (pGroup)
                update(*pGroup);
    } else if (_CRangeWithGroupsData* pGroup = GetGroup(nIndex)) {
        update(*pGroup);
    }
}

double CRangeWithGroups::GetClassShare(int nIndex, int r1, int r2) const
{
    std::vector<int> ancestors = GetAncestors(nIndex);
    // The root passes down its own weights: it is its own (and only) ancestor here.
    if (ancestors.empty())
        ancestors.push_back(0);
    double dShare = 100.0;
    for (int k : ancestors)
        dShare *= RangeOf(k, false).GetClassAverageWeight(unsigned(r1), unsigned(r2)) / 100.0;
    return dShare;
}

double CRangeWithGroups::ClassComboShare(const std::vector<int>& ancestors, int nIndex, bool bSecond, int r1,
                                         int r2) const
{
    const CHandRangeBase& range = RangeOf(nIndex, bSecond);
    const double dCount = range.GetClassComboCount(r2, r1);
    if (!(dCount > 0.0))
        return 0.0;
    double dShare = dCount * range.GetClassAverageWeight(unsigned(r1), unsigned(r2)) / 100.0;
    for (int k : ancestors)
        dShare *= RangeOf(k, bSecond).GetClassAverageWeight(unsigned(r1), unsigned(r2)) / 100.0;
    return dShare;
}

double CRangeWithGroups::GetGroupComboShare(int nIndex) const
{
    const std::vector<int> ancestors = GetAncestors(nIndex);
    double dSum = 0.0;
    for (int nClass = 0; nClass < kClassCount; ++nClass)
        dSum += ClassComboShare(ancestors, nIndex, false, ClassRank1(nClass), ClassRank2(nClass));
    return dSum;
}

double CRangeWithGroups::GetGroupComboShare2(int nIndex) const
{
    const std::vector<int> ancestors = GetAncestors(nIndex);
    double dSum = 0.0;
    for (int nClass = 0; nClass < kClassCount; ++nClass)
        dSum += ClassComboShare(ancestors, nIndex, true, ClassRank1(nClass), ClassRank2(nClass));
    return dSum;
}

double CRangeWithGroups::GetClassComboShare(int nIndex, int r2, int r1) const
{
    if (!IsRankIndex(r1) || !IsRankIndex(r2))
        return 0.0;
    return ClassComboShare(GetAncestors(nIndex), nIndex, false, r1, r2);
}

double CRangeWithGroups::GetClassComboShare2(int nIndex, int r2, int r1) const
{
    if (!IsRankIndex(r1) || !IsRankIndex(r2))
        return 0.0;
    return ClassComboShare(GetAncestors(nIndex), nIndex, true, r1, r2);
}

std::string CRangeWithGroups::GetEffectiveText(int nIndex, int bSecondRange, int nDecimals) const
{
    if (!GetGroup(nIndex))
        return std::string();
    const bool bSecond = bSecondRange != 0;
    const CHandRangeBase& range = RangeOf(nIndex, bSecond);
    std::array<double, kSlotCount> weights;
    for (int nSlot = 0; nSlot < kSlotCount; ++nSlot)
        weights[size_t(nSlot)] =
            range.GetComboWeight(SlotRank1(nSlot), SlotSuit1(nSlot), SlotRank2(nSlot), SlotSuit2(nSlot));
    for (int k : GetAncestors(nIndex)) {
        const CHandRangeBase& ancestor = RangeOf(k, bSecond);
        for (int nSlot = 0; nSlot < kSlotCount; ++nSlot) {
            if (!IsValidSlot(nSlot))
                continue;
            const double dWeight = ancestor.GetComboWeight(SlotRank1(nSlot), SlotSuit1(nSlot),
                                                           SlotRank2(nSlot), SlotSuit2(nSlot));
            if (dWeight >= 0.0 && dWeight < 100.0)
                weights[size_t(nSlot)] *= dWeight / 100.0;
        }
    }
    CHandRangeBase effective(m_strKeyword);
    effective = range;
    for (int nSlot = 0; nSlot < kSlotCount; ++nSlot)
        effective.SetComboWeight(SlotRank1(nSlot), SlotSuit1(nSlot), SlotRank2(nSlot), SlotSuit2(nSlot),
                                 weights[size_t(nSlot)]);
    return effective.GetText(0, nDecimals);
}

std::string CRangeWithGroups::GetDefaultGroupName(int n)
{
    return "Group " + std::to_string(n);
}
