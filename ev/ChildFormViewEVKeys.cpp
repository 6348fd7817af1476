// The diagram from the keyboard: one node at a time is the keyboard's (drawn with a focus frame while the
// view has the focus, read by a screen reader as the view's name). The arrow keys move between nodes
// (Right: the first node after it, Left: the node before it, Down and Up: the nodes beside it, reached by
// the other actions of the same node), Enter, the Menu key or Shift+F10 opens its node menu, Ctrl with
// one of them the menu of the action leading to it, Space edits that action's range. While a menu is
// open the keys are the menu's.
#include "ev/ChildFormViewEV.h"

#include "common/CardText.h"
#include "ev/EVPopupMenu.h"
#include "ev/EVViewHelpers.h"
#include "platform/ui/Accessible.h"
#include "platform/ui/WxText.h"

#include <wx/dc.h>
#include <wx/renderer.h>

using namespace evview;

namespace {

// The node the action leads to, null for none.
CEVTreeNode* ChildOf(const CEVTreeNode& node, int nAction)
{
    return nAction >= 0 && nAction < node.GetActionCount() ? node.m_pActions[nAction]->m_pChild : nullptr;
}

} // namespace

CEVTreeNode* CChildFormViewEV::GetKeyNode() const
{
    bool bInTree = false;
    if (m_pKeyNode)
        ForEachNode(m_tree.m_pRoot,
                    [&](const CEVTreeNode& node) { bInTree = bInTree || &node == m_pKeyNode; });
    return bInTree ? m_pKeyNode : m_tree.m_pRoot;
}

void CChildFormViewEV::SetKeyNode(CEVTreeNode* pNode)
{
    m_pKeyNode = pNode;
    UpdateKeyAccessible();
    Refresh();
}

wxString CChildFormViewEV::DescribeNode(const CEVTreeNode& node) const
{
    const auto seat = [&](const CEVTreeNode& n) {
        return ToWx(GetSeatName(m_tree.m_nTableSize + 2, 9 - n.m_nPlayer));
    };
    wxString str = seat(node) + ", " + wxString(s_apszStreets[std::clamp(node.m_nStreet, 0, 3)]).Lower();
    if (const CEVTreeNode* pParent = node.m_pParent)
        str += ", after " + seat(*pParent) + " " + ToWx(pParent->GetActionLabel(node.GetIndexInParent()));
    if (node.m_bFoldEnd)
        str += ", folded";
    else if (node.m_bShowdown)
        str += ", showdown";
    return str;
}

void CChildFormViewEV::UpdateKeyAccessible()
{
    SetAccessibleRole(this, "tree item");
    wxString strName = "Decision tree";
    if (const CEVTreeNode* pNode = GetKeyNode())
        strName = DescribeNode(*pNode);
    // An open menu reads as its highlighted row.
    if (m_pPopup && m_pPopup->GetHighlightedRow() >= 0) {
        wxString strRow = m_pPopup->GetEntries()[size_t(m_pPopup->GetHighlightedRow())].strLabel;
        strRow.Replace("&", "");
        strName = strRow + ", menu of " + strName;
    }
    if (GetAccessibleName(this) != strName)
        SetAccessibleName(this, strName);
}

bool CChildFormViewEV::OnTreeKey(const wxKeyEvent& event)
{
    const int nKey = event.GetKeyCode();
    if (m_pPopup) {
        const bool bDone = m_pPopup->HandleKey(nKey);
        if (m_pPopup->IsDismissed()) {
            // Chosen or closed: the command runs once the menu is gone.
            m_pPopup = nullptr;
            m_nMenuId = -1;
        }
        UpdateKeyAccessible();
        return bDone;
    }
    CEVTreeNode* pNode = GetKeyNode();
    if (!pNode)
        return false;
    const bool bMenuKey = nKey == WXK_WINDOWS_MENU || nKey == WXK_MENU ||
                          (nKey == WXK_F10 && event.ShiftDown()) || nKey == WXK_RETURN ||
                          nKey == WXK_NUMPAD_ENTER;
    if (bMenuKey) {
        CEVTreeNode* pParent = pNode->m_pParent;
        if (event.ControlDown() && pParent) {
            const int nAction = pNode->GetIndexInParent();
            const wxRect rc = GetArrowArea(*pParent, nAction);
            OpenActionMenu(*pParent, nAction, DiagramToScreen(wxPoint(rc.GetRight() + 1, rc.GetTop())));
        } else if (!event.ControlDown()) {
            OpenNodeMenu(*pNode);
        }
        if (m_pPopup)
            m_pPopup->HighlightFirstRow();
        UpdateKeyAccessible();
        return true;
    }
    if (event.HasAnyModifiers())
        return false;
    CEVTreeNode* pParent = pNode->m_pParent;
    const int nIndex = pNode->GetIndexInParent();
    CEVTreeNode* pTarget = nullptr;
    switch (nKey) {
    case WXK_SPACE:
        if (pParent)
            EditActionRange(*pParent, nIndex);
        return true;
    case WXK_RIGHT:
        for (int i = 0; !pTarget && i < pNode->GetActionCount(); ++i)
            pTarget = ChildOf(*pNode, i);
        break;
    case WXK_LEFT:
        pTarget = pParent;
        break;
    case WXK_DOWN:
    case WXK_UP:
        if (pParent) {
            const int nStep = nKey == WXK_DOWN ? 1 : -1;
            for (int i = nIndex + nStep; !pTarget && i >= 0 && i < pParent->GetActionCount(); i += nStep)
                pTarget = ChildOf(*pParent, i);
        }
        break;
    default:
        return false;
    }
    if (pTarget) {
        SetKeyNode(pTarget);
        ShowNode(*pTarget);
    }
    return true;
}

void CChildFormViewEV::OnContextMenu(wxContextMenuEvent& event)
{
    // The Menu key and Shift+F10 arrive here (the toolkit turns them into a menu request); a right click
    // has a position and is the mouse's.
    CEVTreeNode* pNode = GetKeyNode();
    if (event.GetPosition() != wxDefaultPosition || !pNode || m_pPopup) {
        event.Skip();
        return;
    }
    OpenNodeMenu(*pNode);
    if (m_pPopup)
        m_pPopup->HighlightFirstRow();
    UpdateKeyAccessible();
}

void CChildFormViewEV::ShowNode(const CEVTreeNode& node)
{
    // Scrolls so that the node's box lies inside the view.
    const wxRect rc = ToView(node.m_rcPlayer);
    const wxRect rcClient(CalcUnscrolledPosition(wxPoint(0, 0)), GetClientSize());
    if (rcClient.Contains(rc))
        return;
    int nUnitX = 1, nUnitY = 1;
    GetScrollPixelsPerUnit(&nUnitX, &nUnitY);
    Scroll(std::max(0, rc.x - 40) / std::max(1, nUnitX), std::max(0, rc.y - 40) / std::max(1, nUnitY));
}

void CChildFormViewEV::DrawKeyFocus(wxDC& dc)
{
    const CEVTreeNode* pNode = HasFocus() ? GetKeyNode() : nullptr;
    if (!pNode)
        return;
    wxRect rc = ToView(pNode->m_rcPlayer);
    rc.Inflate(3);
    wxRendererNative::Get().DrawFocusRect(this, dc, rc, 0);
}
