// The selections of the "Go!" button that combine a set of hands with the edited group by the method.
#include "rangeeditor/model/HandRangeEditModel.h"

#include "rangeeditor/model/EquitySelection.h"
#include "rangeeditor/model/HandStrengthSelection.h"

// Puts into the edited group the hands that a hand-strength or an equity condition picks.
// SelectByHandStrength and SelectByEquity run the same three steps: GetSelectionTarget loads the
// group's present hands and the candidates, the condition picks from the candidates, and
// StoreSelection merges the pick with the present hands by the method and writes the group back.
// For group 0 the candidates come from the random-range text, for another group from its parent's
// text. When there is no target, both ranges stay empty and the call returns false.
bool CHandRangeEditModel::GetSelectionTarget(CHandRangeBase& current, CHandRangeBase& candidates,
                                             int& nParent) const
{
    const int g = GetEditedGroup();
    current.Clear();
    candidates.Clear();
    nParent = 0;
    if (g == 0) {
        if (const auto* pEntire = m_range.GetGroup(0))
            current = pEntire->m_range;
        candidates.SetText(m_settings.m_strRandom, kNoRankings);
        return true;
    }
    if (!IsGroupIndex(g))
        return false;
    current.SetText(m_range.GetGroupText(g), m_range.Ranking());
    nParent = m_range.GetParentGroup(g);
    candidates.SetText(m_range.GetGroupText(nParent), m_range.Ranking());
    return true;
}

// Only candidate hands can enter the result, so even with METHOD_ADD a present hand outside the
// candidates is dropped. A kept hand is written at weight 100: one that stood at 40 and passes
// METHOD_COMBINE goes into the result at 100.
void CHandRangeEditModel::StoreSelection(const CHandRangeBase& current, const CHandRangeBase& candidates,
                                         const CHandRangeBase& selected, int nMethod, int nParent)
{
    const int g = GetEditedGroup();
    CHandRangeBase result(m_settings.m_strRandom);
    for (int nSlot = 0; nSlot < kSlotCount; ++nSlot) {
        if (!IsValidSlot(nSlot) || !candidates.m_bComboSelected[nSlot])
            continue;
        const bool c = current.m_bComboSelected[nSlot] != 0, r = selected.m_bComboSelected[nSlot] != 0;
        bool bSet = false;
        switch (nMethod) {
        case METHOD_ADD:
            bSet = c || r;
            break;
        case METHOD_COMBINE:
            bSet = c && r;
            break;
        case METHOD_OVERWRITE:
            bSet = r;
            break;
        case METHOD_REMOVE:
            bSet = c && !r;
            break;
        default:
            break;
        }
        if (bSet) {
            result.m_bComboSelected[nSlot] = 1;
            result.m_dComboWeight[nSlot] = 100.0;
        }
    }
    result.UpdateClassFlags();
    if (g == 0 || nParent < 0 || nParent > m_range.GetGroupArraySize())
        nParent = 0;
    m_range.UpdateGroupRange(result.GetText(0, Decimals()), CRangeWithGroups::kNoColor, g, nParent, 0,
                             Decimals());
    RemoveKnownCards(g);
    // Copied after RemoveKnownCards, so m_rangeFull takes the entire range as that call leaves it.
    if (g == 0)
        m_rangeFull = m_range.GetGroupRange(0);
    ClipDescendantGroups(g);
    LimitSiblingWeights(g);
    SetGroupMode(m_bGroupMode);
    m_bRangeChanged = m_bRangeChanged2 = true;
}

void CHandRangeEditModel::SelectByHandStrength(const CConditionCascade& cascade, const std::string& strBoard,
                                               const std::string& strDead, int nMethod, int nParent)
{
    CHandRangeBase current, candidates, selected;
    int nTargetParent = 0;
    // The candidates come from the group's present parent; nParent is only the parent to store the
    // group under, and the two may differ.
    GetSelectionTarget(current, candidates, nTargetParent);
    SelectHandsByStrength(candidates, ConditionRows::Build(cascade.GetSelections()), strBoard, strDead,
                          selected);
    StoreSelection(current, candidates, selected, nMethod, nParent);
}

void CHandRangeEditModel::SelectByEquity(const EquitySelectionInput& input, int nMethod,
                                         ISelectionProgress* pProgress)
{
    CHandRangeBase current, candidates, selected;
    int nParent = 0;
    GetSelectionTarget(current, candidates, nParent);
    SelectEquityBand(EvaluateHandEquities(candidates, input, pProgress), input.dBestFrom, input.dBestTo,
                     selected);
    StoreSelection(current, candidates, selected, nMethod, nParent);
}
