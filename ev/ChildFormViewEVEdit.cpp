// The EV view's editing: range editors on a click, pointer tracking with highlights and menus, the
// commands of the node and action menus.
#include "common/AppSettings.h"
#include "common/CardText.h"
#include "common/IniProfile.h"
#include "common/ui/MessageBox.h"
#include "controls/PPToolTip.h"
#include "ev/ChildFormViewEV.h"
#include "sharedobjects/model/EVHandImport.h"
#include "ev/EVPopupMenu.h"
#include "ev/EVRangeEditors.h"
#include "ev/EVViewHelpers.h"
#include "ev/MainFrameEV.h"
#include "ev/RaiseDialog.h"
#include "ev/model/EVHandTake.h"
#include "ev/model/EVTreeBetting.h"
#include "ev/model/EVTreeEditor.h"
#include "ev/model/EVTreeGameFit.h"
#include "ev/model/UndoStackEV.h"
#include "platform/ui/WxText.h"
#include "sharedobjects/WindowContext.h"

#include <wx/utils.h>

#include <algorithm>

using namespace evview;

// Stops at the first range line whose rectangle holds the point, in tree-walk order. The walk
// itself cannot be ended from the callback, so bFound switches off both loops for the remaining
// nodes. The three outputs are written only on a hit and otherwise keep the caller's values.
bool CChildFormViewEV::HitRangeLine(const wxPoint& ptDiagram, CEVTreeNode*& pNode, int& nAction,
                                    int& nLine) const
{
    bool bFound = false;
    ForEachNode(m_tree.m_pRoot, [&](const CEVTreeNode& node) {
        for (int i = 0; !bFound && i < node.GetActionCount(); ++i)
            for (int j = 0; !bFound && j < GetLineCount(node, i); ++j)
                if (GetRangeLineRect(node, i, j).Contains(ptDiagram)) {
                    pNode = const_cast<CEVTreeNode*>(&node);
                    nAction = i;
                    nLine = j;
                    bFound = true;
                }
    });
    return bFound;
}

// Returns false when the point is on no range line, so nothing was edited. On a hit the overload
// that takes node, action and line does the editing.
bool CChildFormViewEV::EditActionRange(const wxPoint& ptDiagram)
{
    CEVTreeNode* pNode = nullptr;
    int nAction = -1;
    int nLine = 0;
    if (!HitRangeLine(ptDiagram, pNode, nAction, nLine))
        return false;
    EditActionRange(*pNode, nAction, nLine);
    return true;
}

// The notice appears until its flag in the "EV" section is 1; a missing entry reads as 0 and so
// still shows it. The flag is written only when the answer carries the MB_RESULT_CHECKED bit,
// which is combined with the button's id in one return value.
void CChildFormViewEV::ShowEditNotice(const char* pszFlagKey, const wxString& strText,
                                      const wxPoint& ptScreen)
{
    if (m_pFrame->Context().Store().GetInt("EV", pszFlagKey, 0) == 1)
        return;
    const int nAnswer = ShowEVMessageBoxAt(m_pFrame, strText, MB_OK | MB_ICONINFORMATION | MB_KIT_POSITIONED,
                                           ptScreen.x, ptScreen.y);
    if (nAnswer & MB_RESULT_CHECKED)
        (void)m_pFrame->Context().Store().WriteInt("EV", pszFlagKey, 1);
}

// Part of the player box that opens the node menu: a strip at the left for end nodes, the right
// quarter for the others. TrackPointer opens the menu from it and UpdateHover blocks panning on
// it, so both follow a change made here.
wxRect CChildFormViewEV::GetMenuArea(const CEVTreeNode& node) const
{
    const wxRect rc = ToView(node.m_rcPlayer);
    // The strip is 25 pixels at zoom 100 and 12 at zoom 50, and is capped at the box width.
    if (node.m_bFoldEnd || node.m_bShowdown || node.m_bAutoFold)
        return wxRect(rc.x, rc.y, std::min(rc.width, m_tree.m_nZoom * 25 / 100), rc.height);
    // Subtracting three quarters rounds the strip up: a width of 10 gives 10 - 7 = 3. GetRight()
    // is the last column inside the box, hence the + 1 below: a box at x 100 with width 120 ends
    // at 219, and its strip covers 190 to 219.
    const int nWidth = rc.width - rc.width * 3 / 4;
    return wxRect(rc.GetRight() + 1 - nWidth, rc.y, nWidth, rc.height);
}

// Hit area along the last stretch of an action's arrow. A bad index or an action without a child
// gives an empty rectangle, which contains no point, so callers can test it without checking
// first.
wxRect CChildFormViewEV::GetArrowArea(const CEVTreeNode& node, int nAction) const
{
    if (nAction < 0 || nAction >= node.GetActionCount() || !node.m_pActions[nAction]->m_pChild)
        return wxRect();
    const ActionGeometry g = GetActionGeometry(node, nAction);
    // Both corners are inclusive, so the area is six pixels high, from three above g.b.y to two
    // below it.
    return wxRect(wxPoint(g.xBend + 2, g.b.y - 3), wxPoint(g.b.x - g.nHead - 1, g.b.y + 2));
}

// Recomputes the hover state in one walk over the tree: hot flags, cursor, whether a press may
// drag the view, and the subtree to highlight. It repaints only if a flag changed, since it runs
// on pointer moves.
void CChildFormViewEV::UpdateHover(const wxPoint& pt)
{
    bool bChanged = false;
    bool bHand = false;
    bool bNoPan = false;
    CEVTreeNode* pHot = nullptr;
    // Writes a flag only when its value differs and notes the change, which is what decides on the
    // repaint at the end.
    auto set = [&](int& nFlag, bool bHot) {
        if (nFlag != int(bHot)) {
            nFlag = bHot;
            bChanged = true;
        }
    };
    // Opening and closing the raise dialog wait until the walk is over. Closing goes through
    // OnRaiseDialogDone, which can insert an action and so change the tree being walked.
    CEVTreeNode* pRaiseAt = nullptr;
    bool bCloseRaise = false;
    ForEachNode(m_tree.m_pRoot, [&](const CEVTreeNode& constNode) {
        auto& node = const_cast<CEVTreeNode&>(constNode);
        // The action bar stays while the pointer is on the box or the bar; its raise cell opens the dialog.
        if (!node.m_bFoldEnd && !node.m_bShowdown && !node.m_bAutoFold) {
            // Only the box switches the bar on. The bar's own area merely keeps it, so passing
            // over the empty space above a box shows nothing.
            const bool bOnBox = ToView(node.m_rcPlayer).Contains(pt);
            if (bOnBox && !node.m_nHotState) {
                node.m_nHotState = 1;
                bChanged = true;
            }
            // The cells are buttons: the hand over them, and a press there does not drag.
            for (int k = 0; k < 3; ++k)
                if (node.m_nHotState && GetHeaderPartRect(node, k).Contains(pt))
                    bHand = bNoPan = true;
            if (node.m_nHotState && GetHeaderPartRect(node, 2).Contains(pt)) {
                bNoPan = true;
                // Only a raise somebody could answer is offered.
                if (!node.m_pRaiseDialog && CEVTreeBetting(m_tree).CanRaise(&node))
                    pRaiseAt = &node;
            } else if (node.m_nHotState && !bOnBox && !GetHeaderRect(node).Contains(pt) &&
                       !(node.m_pRaiseDialog && node.m_pRaiseDialog->IsInGrace(DiagramToScreen(pt)))) {
                // The bar goes, unless the pointer is still by the node's raise dialog.
                node.m_nHotState = 0;
                bChanged = true;
            }
            // A dialog whose bar has just gone, or was already gone, is closed after the walk.
            bCloseRaise |= !node.m_nHotState && node.m_pRaiseDialog;
        }
        set(node.m_bHotEquity, GetEquityTextRect(node).Contains(pt));
        set(node.m_bHotEV, GetEVTextRect(node).Contains(pt));
        bNoPan |= GetMenuArea(node).Contains(pt);
        bHand |= !node.m_strNote.empty() && GetNoteMarker(node).Contains(pt);
        for (int i = 0; i < node.GetActionCount(); ++i) {
            CEVTreeAction& action = *node.m_pActions[i];
            for (int j = 0; j < GetLineCount(node, i); ++j) {
                // Kept in a variable because it sets the hot flag and also decides on the hand
                // cursor.
                const bool bOnLine = GetRangeLineRect(node, i, j).Contains(pt);
                set(action.m_TextInfo.m_bHotLine[j], bOnLine);
                set(action.m_TextInfo.m_bHotLinePercent[j], GetLinePercentRect(node, i, j).Contains(pt));
                // The catch-all has no range to edit.
                bHand |= bOnLine && action.RangeText() != CEVTreeData::kAllRemainingHands;
            }
            set(action.m_bHotLabel, GetLabelRect(node, i).Contains(pt));
            set(action.m_bHotPercent, GetPercentRect(node, i).Contains(pt));
            bHand |= !action.m_strNote.empty() && GetActionNoteMarker(node, i).Contains(pt);
            // The first arrow hit wins. Its child becomes the root of the highlighted subtree.
            if (!pHot && GetArrowArea(node, i).Contains(pt)) {
                pHot = action.m_pChild;
                bNoPan = true;
            }
        }
    });
    bHand |= GetTreeNoteIconRect().Contains(pt) || GetBoardField(pt) >= 0;
    // The old subtree is cleared before the new one is set because they may overlap. Moving from
    // an arrow to one further down the same branch would otherwise wipe the highlight just made.
    if (pHot != m_pHotNode) {
        SetSubtreeHighlight(m_pHotNode, false);
        SetSubtreeHighlight(pHot, true);
        m_pHotNode = pHot;
        bChanged = true;
    }
    // Closing comes before opening, since OpenRaiseDialog does nothing while another raise dialog
    // is registered.
    if (bCloseRaise)
        CloseRaiseDialog();
    // Dragging is refused over everything that shows the hand, and over the menu areas and arrows,
    // which keep the normal cursor.
    m_bPanAllowed = !bHand && !bNoPan;
    // During a drag the cursor is left as it is.
    if (!m_bPanning)
        SetCursor(bHand ? wxCursor(wxCURSOR_HAND) : wxNullCursor);
    if (bChanged)
        Refresh();
    if (pRaiseAt)
        OpenRaiseDialog(*pRaiseAt);
}

// Marks the arrow leading into pNode, which belongs to the parent's action, and then the arrows of
// the whole subtree. A null node is accepted, so UpdateHover can pass "nothing hot" for the old or
// the new node.
void CChildFormViewEV::SetSubtreeHighlight(CEVTreeNode* pNode, bool bHot)
{
    if (!pNode)
        return;
    if (pNode->m_pParent) {
        const int nIndex = pNode->GetIndexInParent();
        if (nIndex >= 0)
            pNode->m_pParent->m_pActions[nIndex]->m_bHotArrow = bHot;
    }
    ForEachNode(pNode, [&](const CEVTreeNode& node) {
        for (int i = 0; i < node.GetActionCount(); ++i)
            node.m_pActions[i]->m_bHotArrow = bHot;
    });
}

// Resets every hover flag at once. m_pHotNode can simply be dropped without SetSubtreeHighlight,
// because the walk clears the arrow flags of all actions. It neither repaints nor closes an open
// raise dialog.
void CChildFormViewEV::ClearHover()
{
    m_pHotNode = nullptr;
    ForEachNode(m_tree.m_pRoot, [&](const CEVTreeNode& constNode) {
        auto& node = const_cast<CEVTreeNode&>(constNode);
        node.m_bHotEquity = node.m_bHotEV = node.m_nHotState = 0;
        for (int i = 0; i < node.GetActionCount(); ++i) {
            CEVTreeAction& action = *node.m_pActions[i];
            action.m_bHotLabel = action.m_bHotPercent = action.m_bHotArrow = 0;
            std::fill(std::begin(action.m_TextInfo.m_bHotLine), std::end(action.m_TextInfo.m_bHotLine), 0);
            std::fill(std::begin(action.m_TextInfo.m_bHotLinePercent),
                      std::end(action.m_TextInfo.m_bHotLinePercent), 0);
        }
    });
}

// Handles a pointer move in a fixed order: hover state, tool tip, then menus. The menus open by
// hovering alone, without a click.
void CChildFormViewEV::TrackPointer(const wxPoint& pt)
{
    UpdateHover(pt);
    // A new item under the pointer gets its own tip after the delay.
    bool bNote = false;
    const wxString strTip = GetTipTextAt(pt, bNote);
    // The delay restarts only when the text changes, so small moves within one item do not keep
    // postponing its tip.
    if (strTip != m_strTipUnderPointer) {
        m_strTipUnderPointer = strTip;
        m_pToolTip->RestartDelay();
    }
    if (m_pPopup) {
        // The menu stays while the pointer is on its spot or over the menu itself.
        const wxPoint ptScreen = DiagramToScreen(pt);
        // The spot is kept in view coordinates and the popup reports screen coordinates, so each
        // is tested with its own form of the point.
        if (!m_rcMenuSpot.Contains(pt) && !m_pPopup->GetScreenRect().Contains(ptScreen))
            CloseMenu();
        // Returns even if the menu was just closed; another menu can open on the next pointer move
        // at the earliest.
        return;
    }
    CEVTreeNode* pMenuNode = nullptr;
    CEVTreeNode* pArrowNode = nullptr;
    int nArrow = -1;
    // Finds the first menu area and the first arrow under the pointer. If both are hit, the node
    // menu wins below.
    ForEachNode(m_tree.m_pRoot, [&](const CEVTreeNode& node) {
        if (!pMenuNode && GetMenuArea(node).Contains(pt))
            pMenuNode = const_cast<CEVTreeNode*>(&node);
        for (int i = 0; !pArrowNode && i < node.GetActionCount(); ++i)
            if (GetArrowArea(node, i).Contains(pt)) {
                pArrowNode = const_cast<CEVTreeNode*>(&node);
                nArrow = i;
            }
    });
    if (pMenuNode)
        OpenNodeMenu(*pMenuNode);
    else if (pArrowNode)
        OpenActionMenu(*pArrowNode, nArrow, DiagramToScreen(pt) - wxPoint(20, 0));
}

// Builds the menu for a node and records the node in m_pInfoNode, where OnMenuCommand finds it
// once an entry is chosen. An action index of -1 marks a menu that belongs to the node itself.
void CChildFormViewEV::OpenNodeMenu(CEVTreeNode& node)
{
    CloseMenu();
    // The first three entries name what the player faces.
    const bool bFirstBet = node.IsFirstBet();
    const bool bNothingToCall = node.m_dToCall == 0.0;
    // An end node takes no action.
    const bool bOpen = !node.m_bFoldEnd && !node.m_bShowdown && !node.m_bAutoFold;
    std::vector<CEVPopupMenu::Entry> aEntries = {
        {ID_EV_NODE_FOLD, bFirstBet || bNothingToCall ? "fold" : "&fold", bOpen},
        {ID_EV_NODE_CALL, bFirstBet || bNothingToCall ? "check" : "&call", bOpen},
        {ID_EV_NODE_RAISE,
         bFirstBet        ? "bet ..."
         : bNothingToCall ? "raise ..."
                          : "&raise ...",
         bOpen && CEVTreeBetting(m_tree).CanRaise(&node)},
        {ID_EV_NODE_CHECKDOWN, "check&down", bOpen && bNothingToCall},
        {ID_EV_NODE_NOTE, "&Note ..."},
        {ID_EV_NODE_TAKE, "&Take this point to main window"},
    };
    m_pInfoNode = &node;
    m_nInfoAction = -1;
    m_nMenuId = ID_EV_NODE_MENU;
    // TrackPointer keeps the menu open while the pointer is on this spot.
    m_rcMenuSpot = GetMenuArea(node);
    m_pPopup = new CEVPopupMenu(this, aEntries, [this](int nId) { OnMenuCommand(nId); });
    // The menu starts at the column right after the spot, so the pointer can move across without
    // crossing a gap that would close it.
    m_pPopup->ShowAt(DiagramToScreen(wxPoint(m_rcMenuSpot.GetRight() + 1, m_rcMenuSpot.GetTop())));
}

// Counterpart of OpenNodeMenu for one action. The action's index is stored next to its node, and
// the arrow's area is the spot that keeps the menu open.
void CChildFormViewEV::OpenActionMenu(CEVTreeNode& node, int nAction, const wxPoint& ptScreen)
{
    CloseMenu();
    const int nCount = node.GetActionCount();
    m_pInfoNode = &node;
    m_nInfoAction = nAction;
    m_nMenuId = ID_EV_ACTION_MENU;
    m_rcMenuSpot = GetArrowArea(node, nAction);
    // Moving is offered only where it can move (not the first up, not the last down) and for an action
    // that is not the default all-hands filter.
    auto movable = [&](int i) {
        // Moving an action down is the same swap as moving the next one up, so "down" tests the
        // neighbour at nAction + 1. With three actions of which the last takes all hands, action 0
        // can only go down, action 1 only up, and action 2 not at all.
        return i >= 0 && i < nCount && !node.m_pActions[i]->m_Conditions.IsAllHands();
    };
    m_pPopup = new CEVPopupMenu(this,
                                {{ID_EV_ACTION_DELETE, "&Delete"},
                                 {ID_EV_ACTION_UP, "Move &up", nAction > 0 && movable(nAction)},
                                 {ID_EV_ACTION_DOWN, "Move &down", movable(nAction + 1)},
                                 {ID_EV_ACTION_NOTE, "&Note ..."}},
                                [this](int nId) { OnMenuCommand(nId); });
    m_pPopup->ShowAt(ptScreen);
}

// Can be called with no menu open. m_pInfoNode and m_nInfoAction keep their values; only the popup
// and the menu id are reset.
void CChildFormViewEV::CloseMenu()
{
    if (m_pPopup)
        m_pPopup->Dismiss();
    m_pPopup = nullptr;
    m_nMenuId = -1;
}

// Runs as the popup's callback, so the popup pointer is just forgotten here instead of being
// dismissed through CloseMenu. Node and action are copied to locals before any command runs.
void CChildFormViewEV::OnMenuCommand(int nId)
{
    CEVTreeNode* pNode = m_pInfoNode;
    const int nAction = m_nInfoAction;
    m_pPopup = nullptr;
    m_nMenuId = -1;
    if (!pNode)
        return;
    CEVTreeEditor editor(m_tree, m_undo, m_redo);
    switch (nId) {
    case ID_EV_NODE_FOLD:
        InsertAction(*pNode, CEVTreeAction::kFold);
        break;
    case ID_EV_NODE_CALL:
        InsertAction(*pNode, CEVTreeAction::kCall);
        break;
    case ID_EV_NODE_RAISE:
        RaiseAt(*pNode);
        break;
    case ID_EV_NODE_CHECKDOWN:
        // InsertAction repeats this test and, finding it false, shows the notice and returns, so
        // no single check is inserted on this path.
        if (!editor.CanInsertAction(*pNode))
            InsertAction(*pNode, CEVTreeAction::kCheck); // shows the refusal
        else if (editor.InsertCheckdown(*pNode))
            EditDone(pNode);
        break;
    case ID_EV_NODE_NOTE:
        OnNodeNote();
        break;
    case ID_EV_NODE_TAKE:
        OnTakeToMainWindow();
        break;
    case ID_EV_ACTION_DELETE:
        DeleteAction(*pNode, nAction);
        break;
    case ID_EV_ACTION_NOTE:
        OnActionNote();
        break;
    case ID_EV_ACTION_UP:
    case ID_EV_ACTION_DOWN:
        // For action 2, up swaps it with 1 and down swaps it with 3. A successful swap
        // recalculates from the root.
        if (editor.SwapActions(*pNode, nAction, nId == ID_EV_ACTION_UP ? nAction - 1 : nAction + 1))
            EditDone(m_tree.m_pRoot);
        break;
    }
}

// Inserts an action without an amount, or shows a notice when no hands are left for a further one.
// On success the new child is calculated and drawn first and then becomes the key node; a null
// result leaves everything as it was.
void CChildFormViewEV::InsertAction(CEVTreeNode& node, int nKind)
{
    CEVTreeEditor editor(m_tree, m_undo, m_redo);
    if (!editor.CanInsertAction(node)) {
        const wxRect rc = ToView(node.m_rcPlayer);
        // With one action the text reads "by this action", otherwise "by this and the following
        // actions". Once the user has ticked the notice off, a refusal passes silently.
        ShowEditNotice(
            "EVMessageboxChecked2",
            wxString::Format("All hands are filtered out by this %s.\nNo further action available, hence "
                             "no further node inserted.",
                             node.GetActionCount() == 1 ? "action" : "and the following actions"),
            DiagramToScreen(wxPoint(rc.GetLeft(), rc.GetBottom() + 1)));
        return;
    }
    if (CEVTreeNode* pChild = editor.InsertAction(node, nKind)) {
        EditDone(pChild);
        SetKeyNode(pChild);
    }
}

// Modal way to a raise, used by the node menu. The test comes before the dialog so that nobody is
// asked for a size that would then be refused.
void CChildFormViewEV::RaiseAt(CEVTreeNode& node)
{
    CEVTreeEditor editor(m_tree, m_undo, m_redo);
    if (!editor.CanInsertAction(node)) {
        InsertAction(node, CEVTreeAction::kBetRaise); // shows the refusal
        return;
    }
    CRaiseDialog dialog(this);
    const wxRect rc = ToView(node.m_rcPlayer);
    FillRaiseDialog(dialog, node, DiagramToScreen(wxPoint(rc.GetRight() + 1, rc.GetTop())));
    if (dialog.DoModal() != IDOK)
        return;
    InsertRaise(node, dialog.m_dAmount, dialog.m_nChoice);
}

// Shared end of the modal and the modeless dialog. It tests again because OnRaiseDialogDone calls
// it without having checked whether an action can still be inserted.
void CChildFormViewEV::InsertRaise(CEVTreeNode& node, double dAmount, int nChoice)
{
    CEVTreeEditor editor(m_tree, m_undo, m_redo);
    if (!editor.CanInsertAction(node)) {
        InsertAction(node, CEVTreeAction::kBetRaise); // shows the refusal
        return;
    }
    if (CEVTreeNode* pChild = editor.InsertAction(node, CEVTreeAction::kBetRaise, dAmount, nChoice)) {
        EditDone(pChild);
        SetKeyNode(pChild);
    }
}

// Loads the limits, pot sizes and preset for both the modal and the modeless dialog, so the two
// offer the same values for a node.
void CChildFormViewEV::FillRaiseDialog(CRaiseDialog& dialog, const CEVTreeNode& node,
                                       const wxPoint& ptScreen) const
{
    dialog.m_bBet = node.IsFirstBet() ? 1 : 0;
    // The street indexes m_dInvested below, so it is held within 0 to 3.
    const int s = std::clamp(node.m_nStreet, 0, 3);
    const CEVTreeBetting betting(m_tree);
    dialog.m_dMin = betting.GetMinRaise(&node);
    dialog.m_dPot = betting.GetPotRaise(&node);
    // All-in is a total that includes what is already invested on this street: 2 invested and a
    // stack of 98 give 100.
    dialog.m_dAllIn = node.m_dInvested[s] + node.m_dStack;
    dialog.m_dHalfPot = betting.GetHalfPotRaise(&node);
    dialog.m_dTwoThirdsPot = betting.GetTwoThirdsPotRaise(&node);
    dialog.m_dThreeQuartersPot = betting.GetThreeQuartersPotRaise(&node);
    // The last choice at this node is the preset.
    dialog.m_nChoice = node.m_nLastRaiseChoice;
    // A stored choice of 0 or more, or a stored amount above zero, counts as an earlier entry.
    // Choice -1 with amount 7.5 presets 7.5; choice -1 with amount 0 presets the minimum raise.
    dialog.m_dAmount =
        node.m_nLastRaiseChoice >= 0 || node.m_dLastRaise > 0.0 ? node.m_dLastRaise : dialog.m_dMin;
    dialog.m_ptPos = ptScreen;
}

wxRect CChildFormViewEV::GetHeaderRect(const CEVTreeNode& node) const
{
    // Unzoomed, right above the box.
    const wxRect rc = ToView(node.m_rcPlayer);
    // The bar overlaps the box by one row: for a box starting at y 100 it covers rows 79 to 100.
    // The pointer can therefore pass from box to bar without leaving both, which would make
    // UpdateHover remove the bar.
    return wxRect(rc.x, rc.y - 21, 163, 22);
}

wxRect CChildFormViewEV::GetHeaderPartRect(const CEVTreeNode& node, int nPart) const
{
    const wxRect rc = GetHeaderRect(node);
    // The cells start at 0, 54 and 108 and end after 162 pixels, so the last column of the 163
    // wide bar belongs to no cell. Any other index gives an empty rectangle.
    return nPart >= 0 && nPart < 3 ? wxRect(rc.x + 54 * nPart, rc.y, 54, rc.height) : wxRect();
}

// Opens the modeless dialog for a node. Only one may exist in the view, so the call does nothing
// if this node or any other already has one.
void CChildFormViewEV::OpenRaiseDialog(CEVTreeNode& node)
{
    if (node.m_pRaiseDialog || m_pRaiseDialog)
        return;
    int nCounter = 0;
    // Numbers are assigned afresh right before one is stored in the dialog, because
    // OnRaiseDialogDone looks the node up by that number.
    CEVTreeData::NumberNodes(m_tree.m_pRoot, nCounter);
    auto* pDialog = new CRaiseDialog(this);
    const wxRect rcHeader = GetHeaderRect(node);
    FillRaiseDialog(*pDialog, node, DiagramToScreen(rcHeader.GetTopLeft()));
    pDialog->m_nNodeNumber = node.m_nNumber;
    // Both pointers are set before the dialog is created, since OnRaiseDialogDone ignores a dialog
    // that is not in m_pRaiseDialog.
    node.m_pRaiseDialog = pDialog;
    m_pRaiseDialog = pDialog;
    pDialog->CreateModeless([this](CRaiseDialog& dialog) { OnRaiseDialogDone(dialog); });
}

// Takes the same path as the dialog's own close, so the amount and choice entered so far are kept
// on the node as its next preset.
void CChildFormViewEV::CloseRaiseDialog()
{
    if (m_pRaiseDialog)
        OnRaiseDialogDone(*m_pRaiseDialog);
}

void CChildFormViewEV::OnRaiseDialogDone(CRaiseDialog& dialog)
{
    // A dialog already taken over (closed by the view before its own close arrived) is gone.
    if (m_pRaiseDialog != &dialog)
        return;
    // Cleared first, so a second call for the same dialog ends at the test above.
    m_pRaiseDialog = nullptr;
    // The node is found again by its number; a tree replaced meanwhile drops the result.
    CEVTreeNode* pNode = CEVTreeData::FindNode(m_tree.m_pRoot, dialog.m_nNodeNumber);
    // A matching number is not enough, since a different tree can have a node with the same
    // number. The node must also still point to this very dialog.
    const bool bOwnNode = pNode && pNode->m_pRaiseDialog == &dialog;
    if (bOwnNode) {
        pNode->m_dLastRaise = dialog.m_dAmount;
        pNode->m_nLastRaiseChoice = dialog.m_nChoice;
    }
    // Searches all nodes, not just the one found, so that no pointer to the dialog survives its
    // destruction even if the numbering has changed.
    ForEachNode(m_tree.m_pRoot, [&](const CEVTreeNode& node) {
        if (node.m_pRaiseDialog == &dialog)
            const_cast<CEVTreeNode&>(node).m_pRaiseDialog = nullptr;
    });
    // Read before Destroy; afterwards the dialog is not touched again, and the size comes from the
    // values saved on the node.
    const bool bAccepted = dialog.WasAccepted();
    dialog.Destroy();
    // OK makes the bet or raise of the chosen size.
    if (bOwnNode && bAccepted)
        InsertRaise(*pNode, pNode->m_dLastRaise, pNode->m_nLastRaiseChoice);
}

// Handles a click on the bar above a box and returns whether it was used up. A click on the raise
// cell returns true even when no raise is possible there.
bool CChildFormViewEV::ClickActionBar(const wxPoint& pt)
{
    CEVTreeNode* pNode = nullptr;
    int nCell = -1;
    ForEachNode(m_tree.m_pRoot, [&](const CEVTreeNode& node) {
        // Only nodes with a hot state have a bar showing, so the same spot above other boxes is
        // not clickable.
        for (int k = 0; !pNode && node.m_nHotState && k < 3; ++k)
            if (GetHeaderPartRect(node, k).Contains(pt)) {
                pNode = const_cast<CEVTreeNode*>(&node);
                nCell = k;
            }
    });
    if (!pNode || pNode->m_bFoldEnd || pNode->m_bShowdown || pNode->m_bAutoFold)
        return false;
    // Cell 0 is fold, 1 is call or check, 2 is raise. An open raise dialog is closed before the
    // insertion changes the tree.
    if (nCell < 2) {
        CloseRaiseDialog();
        InsertAction(*pNode, nCell == 0 ? CEVTreeAction::kFold : CEVTreeAction::kCall);
    } else if (CEVTreeBetting(m_tree).CanRaise(pNode)) {
        // The cell's dialog gives the size: a click with it open takes its choice, else it opens.
        if (pNode->m_pRaiseDialog && pNode->m_pRaiseDialog == m_pRaiseDialog)
            m_pRaiseDialog->AcceptModeless();
        else
            OpenRaiseDialog(*pNode);
    }
    return true;
}

// Deletes an action after a confirmation, which is skipped once its flag is 1. An index out of
// range is ignored.
void CChildFormViewEV::DeleteAction(CEVTreeNode& node, int nAction)
{
    if (nAction < 0 || nAction >= node.GetActionCount())
        return;
    if (m_pFrame->Context().Store().GetInt("EV", "EVMessageboxChecked1", 0) != 1) {
        const CEVTreeAction& action = *node.m_pActions[nAction];
        const std::string strName = node.GetActionLabel(nAction);
        // The subtree is mentioned only if the child has actions of its own; a bare end node gets
        // the short question.
        const bool bSubtree = action.m_pChild && action.m_pChild->GetActionCount() > 0;
        const wxString strText = wxString::Format(
            bSubtree ? "Do you really want to delete the action '%s' including the whole subtree?"
                     : "Do you really want to delete the action '%s'?",
            ToWx(strName));
        const wxRect rc = GetArrowArea(node, nAction);
        const wxPoint pt = DiagramToScreen(wxPoint(rc.GetLeft(), rc.GetBottom() + 1));
        const int nAnswer =
            ShowEVMessageBoxAt(m_pFrame, strText, MB_YESNO | MB_ICONQUESTION | MB_KIT_POSITIONED, pt.x, pt.y);
        if (nAnswer & MB_RESULT_CHECKED)
            (void)m_pFrame->Context().Store().WriteInt("EV", "EVMessageboxChecked1", 1);
        // The checkbox bit is removed before the comparison, as a ticked "No" would otherwise not
        // equal IDNO.
        if ((nAnswer & ~MB_RESULT_CHECKED) == IDNO)
            return;
    }
    CEVTreeEditor editor(m_tree, m_undo, m_redo);
    // The node that held the action remains in the tree, so the calculation can start there.
    if (editor.DeleteAction(node, nAction))
        EditDone(&node);
}

void CChildFormViewEV::InsertFoldNodesAutomatically()
{
    if (!m_tree.m_pRoot)
        return;
    // The notice is centred under a toolbar button: for x 200 and width 24 it is placed at x 212,
    // one pixel below the button.
    const wxRect rc = m_pFrame->GetToolBarButtonRect(11);
    ShowEditNotice("EVMessageboxChecked6",
                   "The Brantel EV will automatically insert fold-nodes in order to collect unused hands.",
                   wxPoint(rc.x + rc.width / 2, rc.GetBottom() + 1));
    CEVTreeEditor(m_tree, m_undo, m_redo).InsertFoldNodesAutomatically();
    // The new fold nodes are computed with the rest, behind the calculation's progress window.
    EditDone(m_tree.m_pRoot);
}

// Common last step of the edits here: calculate, mark as modified, then redraw with the new
// results. Callers pass the node where the change begins, such as a new child after an insertion,
// or the root if the change may reach the whole tree.
void CChildFormViewEV::EditDone(CEVTreeNode* pCalculateFrom)
{
    CalculateTree(pCalculateFrom);
    m_bModified = true;
    UpdateDiagram();
}

// Replaces the tree's content with a hand from the history and returns false if the hand was
// refused. The menu is closed first because its commands act on a node of the present tree.
bool CChildFormViewEV::TakeHandFromHistory(const CHandHistoryParser& hand)
{
    wxBusyCursor wait;
    CloseMenu();
    const EVHand played = MakeEVHand(hand);
    // The hand is built into a scratch tree first and checked as a loaded tree is: a hand the game cannot
    // play as written leaves the user's tree as it is.
    const std::string strFault = CheckHandTake(played, m_tree);
    if (!strFault.empty()) {
        ShowMessageBoxEVText(m_pFrame->GetDialogParent(), ToWx(strFault), MB_OK | MB_ICONWARNING);
        return false;
    }
    // Reached only when CheckHandTake returned an empty text. The undo and redo stacks go along as
    // with the other edits.
    CEVTreeEditor(m_tree, m_undo, m_redo).TakeHand(played);
    // The taken tree is the user's until saved: closing or replacing it asks first.
    EditDone(m_tree.m_pRoot);
    return true;
}
