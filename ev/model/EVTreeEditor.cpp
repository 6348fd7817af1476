#include "ev/model/EVTreeEditor.h"

#include "common/AppSettings.h"
#include "ev/model/UndoStackEV.h"

#include <algorithm>

namespace {

CHandRangeBase RangeOf(const std::string& strText)
{
    CHandRangeBase range(GetAppSettings().m_strRandom);
    range.SetText(strText);
    return range;
}

// The text with every ", " written as ",".
std::string CompactCommas(std::string strText)
{
    for (size_t n = strText.find(", "); n != std::string::npos; n = strText.find(", ", n))
        strText.erase(n + 1, 1);
    return strText;
}

bool IsCatchAll(const CEVTreeAction& action)
{
    return action.RangeText() == CEVTreeData::kAllRemainingHands;
}

} // namespace

CEVTreeEditor::CEVTreeEditor(CEVTreeData& tree, CUndoStackEV& undo, CUndoStackEV& redo)
    : m_tree(tree), m_undo(undo), m_redo(redo)
{
}

void CEVTreeEditor::PushUndo()
{
    m_undo.PushRoot(CEVTreeNode::DeepCopy(m_tree.m_pRoot));
    m_redo.RemoveAll();
}

int CEVTreeEditor::CompareRanges(const std::string& strOld, const std::string& strNew)
{
    const CHandRangeBase oldRange = RangeOf(strOld);
    const CHandRangeBase newRange = RangeOf(strNew);
    int nResult = 0;
    for (int nSlot = 0; nSlot < kSlotCount; ++nSlot) {
        const bool bOld = oldRange.m_bComboSelected[nSlot] != 0;
        const bool bNew = newRange.m_bComboSelected[nSlot] != 0;
        const double dOld = bOld ? oldRange.m_dComboWeight[nSlot] : 0.0;
        const double dNew = bNew ? newRange.m_dComboWeight[nSlot] : 0.0;
        if (dNew > dOld)
            nResult |= 1;
        else if (dNew < dOld)
            nResult |= 2;
    }
    return nResult;
}

int CEVTreeEditor::ApplyPreflopRange(CEVTreeNode& node, int nAction, const std::string& strNew)
{
    if (nAction < 0 || nAction >= node.GetActionCount() || node.m_nStreet != 0)
        return kRangeUnchanged;
    CEVTreeAction& action = *node.m_pActions[nAction];
    const std::string strOld = IsCatchAll(action) ? node.GetRemainingHandsText(nAction) : action.RangeText();
    const int nChange = CompareRanges(strOld, strNew);
    if (nChange == 0)
        return kRangeUnchanged;
    PushUndo();
    int nResult = kRangeChanged;
    action.RangeText() = CompactCommas(strNew);
    if (nChange & 1) {
        nResult |= kHandsAdded;
        for (int k = nAction + 1; k < node.GetActionCount(); ++k) {
            CEVTreeAction& later = *node.m_pActions[k];
            if (IsCatchAll(later))
                continue;
            CHandRangeBase range = RangeOf(later.RangeText());
            range.IntersectText(node.GetRemainingHandsText(k), 1);
            later.RangeText() = range.GetText(0);
        }
    }
    RefreshAvailableHands(node);
    if ((nChange & 2) && CEVTreeData::HasNodeOf(action.m_pChild, 0, node.m_nPlayer)) {
        nResult |= kLaterSeatReduced;
        RestrictPreflopRanges(action.m_pChild, node.m_nPlayer, action.RangeText());
    }
    return nResult;
}

void CEVTreeEditor::ApplyPostflopConditions(CEVTreeNode& node, int nAction, const CConditionsEVORList& conditions)
{
    if (nAction < 0 || nAction >= node.GetActionCount())
        return;
    PushUndo();
    CEVTreeAction& action = *node.m_pActions[nAction];
    action.m_Conditions.Copy(conditions);
    const bool bLong = GetAppSettings().m_nEVPostflopLongNames != 0;
    for (int n = 0; n < CEVTreeNodeTextInfo::kMaxLines; ++n)
        action.m_TextInfo.m_strLine[n] =
            n < action.m_Conditions.GetCount() ? action.m_Conditions.GetAt(n)->GetDisplayText(bLong) : std::string();
}

void CEVTreeEditor::RestrictPreflopRanges(CEVTreeNode* pNode, int nSeat, const std::string& strRange)
{
    if (!pNode)
        return;
    for (int i = 0; i < pNode->GetActionCount(); ++i)
        RestrictPreflopRanges(pNode->m_pActions[i]->m_pChild, nSeat, strRange);
    if (pNode->m_nStreet != 0 || pNode->m_nPlayer != nSeat)
        return;
    for (int i = 0; i < pNode->GetActionCount(); ++i) {
        CEVTreeAction& action = *pNode->m_pActions[i];
        if (action.RangeText().empty() || IsCatchAll(action))
            continue;
        CHandRangeBase range = RangeOf(action.RangeText());
        range.IntersectText(strRange, 1);
        action.RangeText() = range.GetText(0);
    }
}

void CEVTreeEditor::RefreshAvailableHands(CEVTreeNode& node)
{
    for (int k = 0; k < node.GetActionCount(); ++k)
        node.m_pActions[k]->m_TextInfo.m_strAvailable =
            k == 0 ? node.GetPlayerRangeText() : node.GetRemainingHandsText(k);
}

void CEVTreeEditor::GetOtherRanges(const CEVTreeNode& node, std::string astrRanges[kEVSeats])
{
    for (int s = 0; s < kEVSeats; ++s)
        astrRanges[s].clear();
    for (const CEVTreeNode* pChild = &node; pChild->m_pParent; pChild = pChild->m_pParent) {
        const int nIndex = pChild->GetIndexInParent();
        const CEVTreeNode& parent = *pChild->m_pParent;
        if (nIndex >= 0 && parent.m_nPlayer >= 0 && parent.m_nPlayer < kEVSeats)
            astrRanges[parent.m_nPlayer] = parent.m_pActions[nIndex]->m_TextInfo.m_strLine[0];
    }
}
