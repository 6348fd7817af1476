// Diagram layout: one cell per node in the column of its street, children one below the other.
#include "ev/model/EVTreeData.h"

#include <algorithm>

// Stops at the first empty slot, since a node's actions fill its array without gaps. One dx for
// the whole subtree keeps the children's places relative to their parent.
void CEVTreeData::MoveSubtree(CEVTreeNode* pNode, int dx)
{
    if (!pNode)
        return;
    pNode->MoveRects(dx, 0);
    for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i)
        MoveSubtree(pNode->m_pActions[i]->m_pChild, dx);
}

int CEVTreeData::LayoutNode(CEVTreeNode* pNode, int x, int y) const
{
    if (!pNode)
        return 0;
    constexpr int L = kLineHeight;
    const int nNodeHeight = std::max(100, m_nNodeHeight);
    pNode->InitRects(GetArrowWidth(pNode->m_nStreet));
    pNode->m_rcCell.bottom = nNodeHeight;
    pNode->MoveRects(x, y);
    const int xChild = x + GetArrowWidth(pNode->m_nStreet);
    int yChild = y;
    int nTotal = 0;
    const bool bFirstHasChild = pNode->m_pActions[0] && pNode->m_pActions[0]->m_pChild;
    for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i) {
        const CEVTreeAction& action = *pNode->m_pActions[i];
        if (!action.m_pChild)
            continue;
        int h = LayoutNode(action.m_pChild, xChild, yChild);
        // From the flop on, an action's condition lines need room beside its child: seven lines
        // take 16 * 7 + 16 = 128 units, more than the 100 of a plain leaf.
        if (pNode->m_nStreet > 0)
            h = std::max(h, L * action.m_Conditions.GetCount() + L);
        // A fold end asks for only 2 * 16 + 25 = 57 units. Where the first action has a child, it
        // gets a full cell height here, so the next sibling starts at least 100 lower.
        if (bFirstHasChild)
            h = std::max(h, nNodeHeight);
        yChild += h;
        nTotal += h;
    }
    if (nTotal > 0)
        return nTotal;
    int nHeight = (pNode->m_bFoldEnd || pNode->m_bShowdown || pNode->m_bAutoFold) ? 2 * L + 25 : nNodeHeight;
    if (pNode->m_nStreet > 0 && pNode->m_pActions[0])
        nHeight = std::max(nHeight, L * pNode->m_pActions[0]->m_Conditions.GetCount());
    return nHeight;
}

// The widest path decides: a leaf counts the nodes of the street from itself up to the root,
// without fold ends, and the recursion keeps the maximum. Three such nodes with an arrow width of
// 120 give 360. A node with actions gives at least one arrow width.
int CEVTreeData::GetStreetWidth(const CEVTreeNode* pNode, int nStreet, bool bScaled) const
{
    if (!pNode)
        return 0;
    int c = GetArrowWidth(nStreet);
    if (bScaled)
        c = c * m_nZoom / 100;
    if (pNode->m_pActions[0]) {
        int nWidth = c;
        for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i)
            nWidth = std::max(nWidth, GetStreetWidth(pNode->m_pActions[i]->m_pChild, nStreet, bScaled));
        return nWidth;
    }
    int nRun = 0;
    for (const CEVTreeNode* p = pNode; p; p = p->m_pParent)
        if (p->m_nStreet == nStreet && !p->m_bFoldEnd)
            ++nRun;
    return c * nRun;
}

// Stops descending once it has moved a node, because the whole subtree moved with it.
void CEVTreeData::AlignStreet(CEVTreeNode* pNode, int x, int nStreet)
{
    if (!pNode)
        return;
    for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i) {
        CEVTreeNode* pChild = pNode->m_pActions[i]->m_pChild;
        if (!pChild)
            continue;
        if (pChild->m_nStreet == nStreet && pChild->m_rcCell.left < x)
            MoveSubtree(pChild, x - pChild->m_rcCell.left);
        else
            AlignStreet(pChild, x, nStreet);
    }
}

void CEVTreeData::AlignStreets()
{
    if (!m_pRoot)
        return;
    int x = 0;
    // The streets go from left to right because each move carries the later streets along. Widths
    // of 360 and 240 put the flop at 360 or beyond and the turn at 600 or beyond.
    for (int s = 0; s < 4; ++s) {
        x += GetStreetWidth(m_pRoot, s, false);
        AlignStreet(m_pRoot, x, s + 1);
    }
}

void CEVTreeData::Relayout()
{
    if (!m_pRoot)
        return;
    LayoutNode(m_pRoot, 0, 0);
    AlignStreets();
}

namespace {

int LargestLeafBottom(const CEVTreeNode* pNode)
{
    if (!pNode)
        return 0;
    if (!pNode->m_pActions[0])
        return pNode->m_rcCell.bottom;
    int nBottom = 0;
    for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i)
        nBottom = std::max(nBottom, LargestLeafBottom(pNode->m_pActions[i]->m_pChild));
    return nBottom;
}

} // namespace

int CEVTreeData::GetDiagramHeight() const
{
    return LargestLeafBottom(m_pRoot) * m_nZoom / 100;
}

void CEVTreeData::ScaleRect(EVRect& rc) const
{
    rc.left = rc.left * m_nZoom / 100;
    rc.top = rc.top * m_nZoom / 100;
    rc.right = rc.right * m_nZoom / 100;
    rc.bottom = rc.bottom * m_nZoom / 100;
}
