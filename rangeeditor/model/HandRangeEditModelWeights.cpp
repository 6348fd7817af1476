// The weight rules of the range editor: applying a text to the edited group, the parent and sibling rules
// of the groups, painting a class into a group, Clear, Invert and the ranking band.
#include "rangeeditor/model/HandRangeEditModel.h"

#include "core/range/PredefinedHandRanges.h"

#include <algorithm>

namespace {

// The suit pair of a combination (r1, s1, r2, s2) is ticked: the pop-up's (row s2, column s1), and for a
// pair also the mirror button.
bool IsPairTicked(const SuitPairSet& suits, bool bPair, int s1, int s2)
{
    // For a pair both cards have the same rank, so the buttons (s2, s1) and (s1, s2) mean the same
    // two cards. For two different ranks they are different hands, and only the first button
    // counts.
    return suits.IsSuitComboChecked(s2, s1) || (bPair && suits.IsSuitComboChecked(s1, s2));
}

} // namespace

double CHandRangeEditModel::GetPaintWeight() const
{
    // Keeps painted weights within 0 to 100, the span the sharing of a combination among siblings
    // counts on.
    return std::clamp(m_dWeight, 0.0, 100.0);
}

// The other groups with the same parent, without g and without index 0. They come in index order,
// which LimitSiblingWeights uses as the order of precedence.
std::vector<int> CHandRangeEditModel::GetSiblings(int g) const
{
    std::vector<int> siblings;
    const int nParent = m_range.GetParentGroup(g);
    for (int s = 1; s < m_range.GetGroupArraySize(); ++s)
        if (s != g && m_range.GetGroup(s) && m_range.GetParentGroup(s) == nParent)
            siblings.push_back(s);
    return siblings;
}

std::vector<int> CHandRangeEditModel::GetChildren(int g) const
{
    std::vector<int> children;
    for (int i = 1; i < m_range.GetGroupArraySize(); ++i)
        if (i != g && m_range.GetGroup(i) && m_range.GetParentGroup(i) == g)
            children.push_back(i);
    return children;
}

// Sets or clears one class without any parent or sibling rule. With no suit filter, or with every
// pair ticked, the class is set as a whole. Otherwise only the ticked combinations change and the
// rest keep their state, and clearing a combination leaves its weight as it was.
void CHandRangeEditModel::SetCellSelection(CHandRangeBase& range, int r1, int r2, bool bSelect)
{
    m_bRangeChanged = m_bRangeChanged2 = true;
    const double dWeight = GetPaintWeight();
    if (!m_pSuitFilter || m_pSuitFilter->AreAllSuitCombosChecked()) {
        range.SetClassFlag(r1, r2, bSelect ? 1 : 0);
        range.SetClassWeight(r1, r2, dWeight, 1);
        return;
    }
    for (int s1 = 0; s1 < kSuitCount; ++s1) {
        for (int s2 = 0; s2 < kSuitCount; ++s2) {
            if (!IsValidSlotCombo(r1, s1, r2, s2) || !IsPairTicked(*m_pSuitFilter, r1 == r2, s1, s2))
                continue;
            range.SetComboFlag(r1, s1, r2, s2, bSelect ? 1 : 0);
            if (bSelect)
                range.SetComboWeight(r1, s1, r2, s2, dWeight);
        }
    }
    // The combinations were changed directly, so the stored text no longer fits them. It is
    // dropped, and the class flags are worked out again from the combinations.
    range.m_strText.clear();
    range.UpdateClassFlags();
}

// Paints a class under the group rules: a combination is selected only if the parent has it, and
// its weight has to fit beside the siblings. The result is stored first, and then the groups below
// are cut to it.
void CHandRangeEditModel::PaintClassInGroup(CHandRangeBase& range, int r1, int r2, bool bSelect)
{
    m_bRangeChanged = m_bRangeChanged2 = true;
    const int g = GetEditedGroup();
    const int p = m_range.GetParentGroup(g);
    const CHandRangeBase& parent = m_range.GetGroupRange(p);
    const double dWeight = GetPaintWeight();
    const bool bPair = r1 == r2;

    // What the siblings leave free of each suit pair. Siblings holding 30 and 50 leave 20; the
    // floor of 0 covers sums above 100.
    double dRoom[4][4];
    for (auto& row : dRoom)
        std::fill(std::begin(row), std::end(row), 100.0);
    for (int s : GetSiblings(g)) {
        const CHandRangeBase& sibling = m_range.GetGroupRange(s);
        for (int s1 = 0; s1 < kSuitCount; ++s1)
            for (int s2 = 0; s2 < kSuitCount; ++s2) {
                const int nSlot = ComboSlot(r1, s1, r2, s2);
                if (IsValidSlot(nSlot) && sibling.m_bComboSelected[nSlot])
                    dRoom[s1][s2] = std::max(0.0, dRoom[s1][s2] - sibling.m_dComboWeight[nSlot]);
            }
    }

    bool bLimitSiblings = false;
    // Weight 100 has priority: it is written in full and the siblings are cut afterwards. A lower
    // weight gives way instead: with 20 left free, a paint weight of 60 becomes 20.
    auto setCombo = [&](int s1, int s2) {
        range.SetComboFlag(r1, s1, r2, s2, 1);
        if (dWeight == 100.0) {
            range.SetComboWeight(r1, s1, r2, s2, 100.0);
            bLimitSiblings = bLimitSiblings || dRoom[s1][s2] < 100.0;
        } else {
            range.SetComboWeight(r1, s1, r2, s2, std::min(dRoom[s1][s2], dWeight));
        }
    };
    auto inParent = [&](int s1, int s2) {
        return IsValidSlotCombo(r1, s1, r2, s2) && parent.GetComboFlag(r1, s1, r2, s2);
    };

    if (!m_pSuitFilter || m_pSuitFilter->AreAllSuitCombosChecked()) {
        // Every combination is cleared first, also when selecting, so one that the parent does not
        // have cannot stay behind in the group.
        for (int s1 = 0; s1 < kSuitCount; ++s1)
            for (int s2 = 0; s2 < kSuitCount; ++s2)
                if (IsValidSlotCombo(r1, s1, r2, s2))
                    range.SetComboFlag(r1, s1, r2, s2, 0);
        if (bSelect)
            for (int s1 = 0; s1 < kSuitCount; ++s1)
                for (int s2 = 0; s2 < kSuitCount; ++s2)
                    if (inParent(s1, s2))
                        setCombo(s1, s2);
    } else {
        // Complete means that the group already has each combination of the class that its parent
        // has. The flag must be settled before the next loop starts to change the group.
        bool bComplete = true;
        for (int s1 = 0; s1 < kSuitCount; ++s1)
            for (int s2 = 0; s2 < kSuitCount; ++s2)
                if (inParent(s1, s2) && !range.GetComboFlag(r1, s1, r2, s2))
                    bComplete = false;
        // There are three cases. A complete class is reduced to the ticked pairs whatever bSelect
        // says. In an incomplete one, deselecting clears all of the parent's combinations, ticked
        // or not, while selecting adds the ticked ones and keeps those already there.
        for (int s1 = 0; s1 < kSuitCount; ++s1)
            for (int s2 = 0; s2 < kSuitCount; ++s2) {
                if (!inParent(s1, s2))
                    continue;
                const bool bTicked = IsPairTicked(*m_pSuitFilter, bPair, s1, s2);
                if (bComplete) {
                    // A click on a complete class reduces it to the ticked pairs.
                    range.SetComboFlag(r1, s1, r2, s2, 0);
                    if (bTicked)
                        setCombo(s1, s2);
                } else if (!bSelect) {
                    range.SetComboFlag(r1, s1, r2, s2, 0);
                } else if (bTicked) {
                    setCombo(s1, s2);
                }
            }
    }
    range.m_strText.clear();
    range.UpdateClassFlags();
    if (bLimitSiblings)
        LimitSiblingWeights(g);
    // The painted range goes back into the group as text. Known cards are removed next and the
    // descendants are clipped last, so that they are compared with the final state of this group.
    m_range.UpdateGroupRange(range.GetText(0, Decimals()), CRangeWithGroups::kNoColor, g, p, 0, Decimals());
    RemoveKnownCards(g);
    ClipDescendantGroups(g);
}

void CHandRangeEditModel::ClipDescendantGroups(int p)
{
    // Top-down, each group cut to its own parent: a group never keeps what its parent lost.
    std::vector<int> groups;
    for (int i = 1; i < m_range.GetGroupArraySize(); ++i)
        if (i != p && m_range.GetGroup(i) && m_range.IsDescendantOf(i, p))
            groups.push_back(i);
    // Index order need not follow depth. If group 2 is a child of group 5, group 5 has to be cut
    // first, or group 2 would be compared with combinations its parent is about to lose.
    std::stable_sort(groups.begin(), groups.end(),
                     [&](int a, int b) { return m_range.GetGroupDepth(a) < m_range.GetGroupDepth(b); });
    for (int i : groups) {
        CHandRangeBase& range = m_range.GetGroupRange(i);
        // An empty group has nothing to lose.
        if (range.CountCombos() == 0)
            continue;
        const CHandRangeBase& parent = m_range.GetGroupRange(m_range.GetParentGroup(i));
        bool bChanged = false;
        // Only the selection is compared. A child's weight may differ from its parent's and is
        // left alone.
        for (int nSlot = 0; nSlot < kSlotCount; ++nSlot) {
            if (range.m_bComboSelected[nSlot] && !parent.m_bComboSelected[nSlot]) {
                range.m_bComboSelected[nSlot] = 0;
                bChanged = true;
            }
        }
        if (bChanged) {
            range.m_strText.clear();
            range.UpdateClassFlags();
            StoreGroupFromRange(i);
        } else {
            RemoveKnownCards(i);
        }
    }
}

// Group g keeps its weights and the siblings make room for it. The entire range has no siblings to
// limit, so index 0 returns at once.
void CHandRangeEditModel::LimitSiblingWeights(int g)
{
    if (g <= 0)
        return;
    // The siblings share what g leaves of each combination, in index order, so that all of them together
    // (not only each one with g) stay within 100.
    const CHandRangeBase& range = m_range.GetGroupRange(g);
    const std::vector<int> siblings = GetSiblings(g);
    std::vector<bool> changed(siblings.size(), false);
    for (int nSlot = 0; nSlot < kSlotCount; ++nSlot) {
        if (!range.m_bComboSelected[nSlot])
            continue;
        // Example: g holds 50, so 50 is left. A first sibling with 30 fits and leaves 20, a second
        // with 40 is cut to 20, and a third with any weight above 0 loses the combination.
        double dLeft = std::max(0.0, 100.0 - range.m_dComboWeight[nSlot]);
        for (size_t k = 0; k < siblings.size(); ++k) {
            CHandRangeBase& sibling = m_range.GetGroupRange(siblings[k]);
            if (!sibling.m_bComboSelected[nSlot])
                continue;
            const double ws = sibling.m_dComboWeight[nSlot];
            if (ws <= dLeft) {
                dLeft -= ws;
                continue;
            }
            // With nothing left the combination is deselected, so that the sibling does not keep
            // it at weight 0.
            if (dLeft > 0.0)
                sibling.m_dComboWeight[nSlot] = dLeft;
            else
                sibling.m_bComboSelected[nSlot] = 0;
            dLeft = 0.0;
            changed[k] = true;
        }
    }
    // Changed siblings are stored once, after all slots are done. Their own subgroups are clipped
    // as well, because a sibling may have lost whole combinations.
    for (size_t k = 0; k < siblings.size(); ++k) {
        if (!changed[k])
            continue;
        CHandRangeBase& sibling = m_range.GetGroupRange(siblings[k]);
        sibling.m_strText.clear();
        sibling.UpdateClassFlags();
        StoreGroupFromRange(siblings[k]);
        ClipDescendantGroups(siblings[k]);
    }
}

// Replaces the edited group with the range in strText. The paint weight overrides weights written
// in the text, and a partial suit filter lets only the ticked pairs through. The parent and
// sibling rules are applied at the end.
void CHandRangeEditModel::ApplyRangeToCurrentGroup(const std::string& strText)
{
    const int g = GetEditedGroup();
    const int p = m_range.GetParentGroup(g);
    const double dWeight = GetPaintWeight();
    if (!m_pSuitFilter || m_pSuitFilter->AreAllSuitCombosChecked()) {
        m_range.UpdateGroupRange(strText, CRangeWithGroups::kNoColor, g, p, 0, Decimals());
        CHandRangeBase& range = m_range.GetGroupRange(g);
        // Classes without a combination are passed over, so only hands that the text brought in
        // get the paint weight.
        for (int nClass = 0; nClass < kClassCount; ++nClass)
            if (range.HasAnyComboInClass(ClassRank1(nClass), ClassRank2(nClass)))
                range.SetClassWeight(ClassRank1(nClass), ClassRank2(nClass), dWeight, 1);
        range.m_strText.clear();
    } else {
        // The text is parsed into a scratch range and the group is emptied, so that each
        // combination can be tested before it is let in.
        CHandRangeBase parsed(m_settings.m_strRandom);
        parsed.SetText(strText, m_range.Ranking());
        m_range.UpdateGroupRange("", CRangeWithGroups::kNoColor, g, p, 0, Decimals());
        CHandRangeBase& range = m_range.GetGroupRange(g);
        const CHandRangeBase& parent = m_range.GetGroupRange(p);
        for (int nSlot = 0; nSlot < kSlotCount; ++nSlot) {
            if (!IsValidSlot(nSlot) || !parsed.m_bComboSelected[nSlot])
                continue;
            if (m_bGroupMode && !parent.m_bComboSelected[nSlot])
                continue;
            const int r1 = SlotRank1(nSlot), r2 = SlotRank2(nSlot);
            const int s1 = SlotSuit1(nSlot), s2 = SlotSuit2(nSlot);
            if (!IsPairTicked(*m_pSuitFilter, r1 == r2, s1, s2))
                continue;
            range.m_bComboSelected[nSlot] = 1;
            range.m_dComboWeight[nSlot] = dWeight;
        }
        range.m_strText.clear();
        range.UpdateClassFlags();
    }
    StoreGroupFromRange(g);
    // Clipping starts at the parent, which cuts g itself as well. It has to come before the
    // sibling step, or siblings would give up weight for combinations that g then loses.
    ClipDescendantGroups(p);
    LimitSiblingWeights(g);
    // Copied last, so that m_rangeFull gets group 0 as the steps above left it.
    m_rangeFull = m_range.GetGroupRange(0);
    m_bRangeChanged = m_bRangeChanged2 = true;
}

// The band goes through the same path as typed text, so the paint weight, the suit filter and the
// group rules apply to it too.
void CHandRangeEditModel::ApplyRankingBand(CPredefinedHandRanges& rankings)
{
    rankings.SelectPercentRange(m_nCurrentEquity, m_dPercentTo, m_dPercentFrom);
    ApplyRangeToCurrentGroup(rankings.GetSelectionText());
}

// The reverse of ApplyRankingBand: finds the percentages that match the present range. If the
// rankings cannot match the text, it returns false and both stored percentages keep their values,
// since the results go into locals first.
bool CHandRangeEditModel::SyncPercentSpan(CPredefinedHandRanges& rankings)
{
    const std::string strText = m_bGroupMode ? m_range.GetGroupText(GetEditedGroup())
                                             : m_range.GetGroupRange(0).GetText(0, Decimals());
    double dTo = 0.0, dFrom = 0.0;
    if (!rankings.GetRankingPercents(strText, &dTo, &dFrom))
        return false;
    m_dPercentFrom = dFrom;
    m_dPercentTo = dTo;
    return true;
}

// In group mode only a group with an index above 0 is emptied, and the other groups stay; at index
// 0 the range itself is kept. Outside group mode the whole range is emptied and hidden cells are
// shown again. The snapshot comes last, so it holds the cleared state.
void CHandRangeEditModel::Clear()
{
    m_strRangeName.clear();
    if (m_bGroupMode) {
        const int g = GetEditedGroup();
        if (g > 0) {
            m_range.UpdateGroupRange("", CRangeWithGroups::kNoColor, g, m_range.GetParentGroup(g), 0,
                                     Decimals());
            RemoveKnownCards(g);
            SetGroupMode(true);
        }
    } else {
        m_bCellHidden.fill(false);
        SetEntireRangeText("");
    }
    m_bRangeChanged = m_bRangeChanged2 = true;
    TakeSnapshot();
}

// Swaps what a range holds for what it leaves free inside an outer range. Weight 30 becomes 70, a
// fully held hand is dropped, and a missing hand with weight 100 or 0 comes in at 100.
void CHandRangeEditModel::Invert()
{
    // The stored weight counts whether the combination is selected or not.
    auto invert = [this](const CHandRangeBase& source, const CHandRangeBase& outer) {
        CHandRangeBase inverted(m_settings.m_strRandom);
        for (int nSlot = 0; nSlot < kSlotCount; ++nSlot) {
            if (!IsValidSlot(nSlot))
                continue;
            const double w = source.m_dComboWeight[nSlot];
            const bool bPartial = w > 0.0 && w < 100.0;
            if (outer.m_bComboSelected[nSlot] && (!source.m_bComboSelected[nSlot] || bPartial))
                inverted.m_bComboSelected[nSlot] = 1;
            inverted.m_dComboWeight[nSlot] = bPartial ? 100.0 - w : 100.0;
        }
        inverted.UpdateClassFlags();
        return inverted.GetText(0, Decimals());
    };
    const int g = GetEditedGroup();
    if (m_bGroupMode && g > 0) {
        m_bCellHidden.fill(false);
        const int p = m_range.GetParentGroup(g);
        // The parent is the outer range here, so the inverted group cannot take in hands that the
        // parent lacks.
        const std::string strText = invert(m_range.GetGroupRange(g), m_range.GetGroupRange(p));
        m_range.UpdateGroupRange(strText, CRangeWithGroups::kNoColor, g, p, 0, Decimals());
        RemoveKnownCards(g);
        // The inverted group can now hold combinations that siblings hold too, so the siblings are
        // cut to fit.
        LimitSiblingWeights(g);
        SetGroupMode(m_bGroupMode);
    } else {
        // Outside group mode the limit is every hand there is, so a hand missing from the range
        // always comes in.
        CHandRangeBase all(m_settings.m_strRandom);
        all.SelectAll();
        SetEntireRangeText(invert(m_range.GetGroupRange(0), all));
    }
    m_bRangeChanged = m_bRangeChanged2 = true;
    TakeSnapshot();
}
