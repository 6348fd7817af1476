/*
 * Extends the toolkit's tree with styles, tri-state checks and moves, built on a record per item
 * and a hidden root that the walking methods report as "no item". Create must succeed before the
 * tree is used, because Init adds that root and binds the handlers. A check by mouse or space key
 * goes through SetCheckAndPropagate, which sets the subtree, carries the count change up the
 * ancestors and tells the owner. Up/down moves and drops end in MoveItemTo, which builds a new
 * item and deletes the old one, so ids kept from before a move are stale. Styles sit in a map
 * keyed by item id, which OnDeleteItem keeps in step with the tree.
 */
#include "controls/TreeCtrlEx.h"

#include "common/ui/Colors.h"
#include "controls/RangeTreeImages.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/ScrollBars.h"
#include "platform/ui/WindowOwners.h"

#include <wx/dcclient.h>
#include <wx/imaglist.h>
#include <wx/settings.h>

#include <algorithm>

// A counter shared by all trees of the process: while it is above 0, no tree reports a selection
// change.
int CTreeCtrlEx::s_nMoving = 0;

namespace {

int s_nShowPredefined = 1;

// The answer to a left press before the tree handles it.
constexpr std::uintptr_t s_nLeftPressCode = 777;

} // namespace

CTreeCtrlEx::CTreeCtrlEx() = default;

CTreeCtrlEx::CTreeCtrlEx(wxWindow* pParent, wxWindowID nId, const wxPoint& pos, const wxSize& size,
                         long nStyle)
{
    Create(pParent, nId, pos, size, nStyle);
}

bool CTreeCtrlEx::Create(wxWindow* pParent, wxWindowID nId, const wxPoint& pos, const wxSize& size,
                         long nStyle)
{
    // The root is hidden whatever style the caller passes, since Init adds one with an empty
    // label.
    if (!wxTreeCtrl::Create(pParent, nId, pos, size, nStyle | wxTR_HIDE_ROOT))
        return false;
    Init();
    return true;
}

void CTreeCtrlEx::Init()
{
    SetBackgroundColour(*wxWHITE);
    AssignImageList(CreateRangeTreeImageList());
    // Root-level items are the children of this item, so it must exist before anything is inserted
    // or walked.
    AddRoot(wxString());
    Bind(wxEVT_PAINT, &CTreeCtrlEx::OnPaintFramed, this);
    Bind(wxEVT_TREE_SEL_CHANGED, &CTreeCtrlEx::OnSelectionChanged, this);
    Bind(wxEVT_TREE_DELETE_ITEM, &CTreeCtrlEx::OnDeleteItem, this);
    Bind(wxEVT_TREE_ITEM_EXPANDING, &CTreeCtrlEx::OnItemExpanding, this);
    Bind(wxEVT_LEFT_DOWN, &CTreeCtrlEx::OnLeftDown, this);
    Bind(wxEVT_RIGHT_DOWN, &CTreeCtrlEx::OnRightDown, this);
    Bind(wxEVT_CHAR, &CTreeCtrlEx::OnChar, this);
    Bind(wxEVT_TREE_BEGIN_DRAG, &CTreeCtrlEx::OnBeginDrag, this);
    Bind(wxEVT_TREE_END_DRAG, &CTreeCtrlEx::OnEndDrag, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CTreeCtrlEx::OnCaptureLost, this);
    // Branches below the visible ones show a bar at once, not only when the pointer moves over the tree;
    // the bars take their room once the tree has been given room for them (the toolkit refuses a bar
    // longer than its place, as in a tree not yet laid out).
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        constexpr int kRoomForBars = 64;
        if (event.GetSize().x >= kRoomForBars && event.GetSize().y >= kRoomForBars &&
            !AreScrollBarsBesidePage(this))
            ShowScrollBarsBesidePage(this);
    });
}

CTreeCtrlEx::~CTreeCtrlEx()
{
    // Items go while this object's handlers still exist; their records go with them.
    if (GetHandle())
        DeleteAllItems();
}

void CTreeCtrlEx::SetShowPredefined(int nShow)
{
    s_nShowPredefined = nShow;
}

int CTreeCtrlEx::GetShowPredefined()
{
    return s_nShowPredefined;
}

// ---- Tree walking

wxTreeItemId CTreeCtrlEx::GetFirstRootItem() const
{
    const wxTreeItemId root = GetRootItem();
    if (!root.IsOk())
        return wxTreeItemId();
    wxTreeItemIdValue cookie;
    return GetFirstChild(root, cookie);
}

// Returning an invalid id at the hidden root is what ends the upward loops (depth, ancestors,
// check counts) before they reach it.
wxTreeItemId CTreeCtrlEx::GetParentOf(const wxTreeItemId& item) const
{
    if (!item.IsOk())
        return wxTreeItemId();
    const wxTreeItemId parent = GetItemParent(item);
    return parent == GetRootItem() ? wxTreeItemId() : parent;
}

// For A with children B and C, followed by D, the order is A, B, C, D: C has neither child nor
// next sibling, so the loop climbs to A and finds D. A walk started inside a subtree therefore
// runs on past its end; callers that want one subtree recurse instead.
wxTreeItemId CTreeCtrlEx::GetNextItemPreorder(const wxTreeItemId& item) const
{
    if (!item.IsOk())
        return wxTreeItemId();
    wxTreeItemIdValue cookie;
    const wxTreeItemId child = GetFirstChild(item, cookie);
    if (child.IsOk())
        return child;
    for (wxTreeItemId up = item; up.IsOk(); up = GetParentOf(up)) {
        const wxTreeItemId next = GetNextSibling(up);
        if (next.IsOk())
            return next;
    }
    return wxTreeItemId();
}

int CTreeCtrlEx::GetItemDepth(const wxTreeItemId& item) const
{
    int nDepth = 0;
    for (wxTreeItemId up = GetParentOf(item); up.IsOk(); up = GetParentOf(up))
        ++nDepth;
    return nDepth;
}

int CTreeCtrlEx::GetItemCountAll() const
{
    int nCount = 0;
    for (wxTreeItemId item = GetFirstRootItem(); item.IsOk(); item = GetNextItemPreorder(item))
        ++nCount;
    return nCount;
}

wxTreeItemId CTreeCtrlEx::FindUserdefinedRoot() const
{
    for (wxTreeItemId item = GetFirstRootItem(); item.IsOk(); item = GetNextSibling(item)) {
        const RangeTreeItemData* pData = GetRangeData(item);
        if (pData && pData->m_nKind == RangeTreeItemData::kUserRoot)
            return item;
    }
    return wxTreeItemId();
}

wxTreeItemId CTreeCtrlEx::FindItemById(const wxTreeItemId& start, int nId) const
{
    for (wxTreeItemId item = start; item.IsOk(); item = GetNextItemPreorder(item)) {
        const RangeTreeItemData* pData = GetRangeData(item);
        if (pData && pData->m_nId == nId)
            return item;
    }
    return wxTreeItemId();
}

void CTreeCtrlEx::CountChildren(const wxTreeItemId& item, int& nRanges, int& nFolders) const
{
    // Both results are cleared first, so an invalid item yields 0 and 0.
    nRanges = 0;
    nFolders = 0;
    if (!item.IsOk())
        return;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(item, cookie); child.IsOk(); child = GetNextChild(item, cookie)) {
        const RangeTreeItemData* pData = GetRangeData(child);
        // A child without a record counts as a range.
        if (pData && pData->m_nKind == RangeTreeItemData::kUserFolder)
            ++nFolders;
        else
            ++nRanges;
    }
}

bool CTreeCtrlEx::IsItemBold(const wxTreeItemId& item) const
{
    if (!item.IsOk())
        return false;
    const RangeTreeItemData* pData = GetRangeData(item);
    return IsBold(item) || (pData && pData->m_bBoldWhenShown);
}

// Sets the weight at once when the item is at root level or its parent is expanded. Otherwise a
// bold wish is only noted in the record, and OnItemExpanding carries it out. Without a record
// there is nowhere to note it, so the weight is set at once then too.
void CTreeCtrlEx::SetItemBoldWhenShown(const wxTreeItemId& item, bool bBold)
{
    RangeTreeItemData* pData = GetRangeData(item);
    const wxTreeItemId parent = GetItemParent(item);
    const bool bShown = !parent.IsOk() || parent == GetRootItem() || IsExpanded(parent);
    if (pData)
        pData->m_bBoldWhenShown = bBold && !bShown;
    // Taking bold away is never put off: the flag was cleared above and the label is reset here.
    if (!pData || bShown || !bBold)
        SetItemBold(item, bBold);
}

void CTreeCtrlEx::OnItemExpanding(wxTreeEvent& event)
{
    event.Skip();
    wxTreeItemIdValue cookie;
    // Only the direct children come into view now; deeper ones keep their flag until their own
    // parent expands.
    for (wxTreeItemId child = GetFirstChild(event.GetItem(), cookie); child.IsOk();
         child = GetNextChild(event.GetItem(), cookie)) {
        RangeTreeItemData* pData = GetRangeData(child);
        if (pData && pData->m_bBoldWhenShown) {
            pData->m_bBoldWhenShown = false;
            SetItemBold(child, true);
        }
    }
}

RangeTreeItemData* CTreeCtrlEx::GetRangeData(const wxTreeItemId& item) const
{
    if (!item.IsOk())
        return nullptr;
    // Item data of another type gives null, just like no data, so callers need a single test.
    return dynamic_cast<RangeTreeItemData*>(GetItemData(item));
}

// An item is not its own ancestor; a caller that must rule out the item itself compares the ids as
// well, as DropDraggedItem does.
bool CTreeCtrlEx::IsAncestorOf(const wxTreeItemId& ancestor, const wxTreeItemId& item) const
{
    for (wxTreeItemId up = GetParentOf(item); up.IsOk(); up = GetParentOf(up))
        if (up == ancestor)
            return true;
    return false;
}

// ---- Item data and style

void CTreeCtrlEx::DeleteAllItemData(const wxTreeItemId& item)
{
    // The items stay and only their records go. The pointer is cleared after each delete because
    // the tree owns item data and would otherwise delete it again with the item.
    for (wxTreeItemId walk = item; walk.IsOk(); walk = GetNextItemPreorder(walk)) {
        delete GetItemData(walk);
        SetItemData(walk, nullptr);
    }
}

void CTreeCtrlEx::DeleteSubtreeData(const wxTreeItemId& item)
{
    if (!item.IsOk())
        return;
    wxTreeItemIdValue cookie;
    // The recursion stays within the item's own children, unlike the pre-order walk of
    // DeleteAllItemData.
    for (wxTreeItemId child = GetFirstChild(item, cookie); child.IsOk(); child = GetNextChild(item, cookie))
        DeleteSubtreeData(child);
    delete GetItemData(item);
    SetItemData(item, nullptr);
}

void CTreeCtrlEx::SetItemColor(const wxTreeItemId& item, COLORREF crColor)
{
    if (!item.IsOk())
        return;
    // An item without a style gets a default one here; its empty face name makes ApplyItemStyle
    // leave the font alone.
    m_mapItemStyle[item.GetID()].m_crColor = crColor;
    ApplyItemStyle(item);
}

void CTreeCtrlEx::SetItemStyle(const wxTreeItemId& item, const Color_Font& style)
{
    if (!item.IsOk())
        return;
    m_mapItemStyle[item.GetID()] = style;
    ApplyItemStyle(item);
}

bool CTreeCtrlEx::GetItemStyle(const wxTreeItemId& item, Color_Font& style) const
{
    // When nothing is found, the caller's style is left as it was.
    const auto it = m_mapItemStyle.find(item.GetID());
    if (it == m_mapItemStyle.end())
        return false;
    style = it->second;
    return true;
}

void CTreeCtrlEx::SetGrayed(bool bGrayed)
{
    m_bGrayed = bGrayed;
    for (wxTreeItemId item = GetFirstRootItem(); item.IsOk(); item = GetNextItemPreorder(item))
        if (m_mapItemStyle.count(item.GetID()))
            ApplyItemStyle(item);
    Refresh();
}

void CTreeCtrlEx::ApplyItemStyle(const wxTreeItemId& item)
{
    const auto it = m_mapItemStyle.find(item.GetID());
    if (it == m_mapItemStyle.end())
        return;
    const Color_Font& style = it->second;
    // Grey replaces the colour only in the drawing. The stored one is kept, so SetGrayed(false)
    // can bring it back.
    if (m_bGrayed)
        SetItemTextColour(item, ToWxColour(kGrayedColor));
    else if (style.m_crColor == kWindowText)
        SetItemTextColour(item, wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    else
        SetItemTextColour(item, ToWxColour(style.m_crColor));
    if (!style.m_logFont.GetFaceName().empty())
        SetItemFont(item, CreateFontFromLogFont(style.m_logFont));
}

// ---- Check boxes

void CTreeCtrlEx::SetStateImageOf(const wxTreeItemId& item)
{
    const int nState = GetCheckState(item);
    // State 0 means the item has no record; its state image is then left as it is.
    if (nState > 0)
        SetItemState(item, nState);
}

void CTreeCtrlEx::SetCheck(const wxTreeItemId& item, bool bChecked)
{
    RangeTreeItemData* pData = GetRangeData(item);
    if (!pData)
        return;
    pData->m_bChecked = bChecked;
    // Count and flag must agree: a checked item counts everything below it as checked, an
    // unchecked one nothing. The caller has to bring the children in line, as SetCheckRecursive
    // does.
    pData->m_nCheckedCount = bChecked ? pData->m_nChildCount : 0;
    SetItemState(item, bChecked ? 2 : 1);
}

void CTreeCtrlEx::SetCheckRecursive(const wxTreeItemId& item, bool bChecked)
{
    if (!item.IsOk())
        return;
    SetCheck(item, bChecked);
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(item, cookie); child.IsOk(); child = GetNextChild(item, cookie))
        SetCheckRecursive(child, bChecked);
}

// One step of the way up from a changed item. The returned delta includes this item's own change,
// because an ancestor's count covers inner items as well as leaves. Example: an item with 3 below
// it, all checked, gets -1: its count falls to 2, it becomes unchecked, and -2 goes to its parent.
int CTreeCtrlEx::AddCheckedChildren(const wxTreeItemId& item, int nDelta)
{
    RangeTreeItemData* pData = GetRangeData(item);
    // An item without a record keeps no count and passes the delta on unchanged.
    if (!pData)
        return nDelta;
    pData->m_nCheckedCount = std::max(0, pData->m_nCheckedCount + nDelta);
    const bool bWasChecked = pData->m_bChecked;
    pData->m_bChecked = pData->m_nCheckedCount == pData->m_nChildCount;
    SetStateImageOf(item);
    if (pData->m_bChecked == bWasChecked)
        return nDelta;
    return pData->m_bChecked ? nDelta + 1 : nDelta - 1;
}

int CTreeCtrlEx::AddChildCount(const wxTreeItemId& item, int nDelta)
{
    RangeTreeItemData* pData = GetRangeData(item);
    if (!pData)
        return 0;
    pData->m_nChildCount = std::max(0, pData->m_nChildCount + nDelta);
    return pData->m_nChildCount;
}

// The sums hold only if m_nChildCount counts all descendants, not just direct children. The owner
// is told even when the flag already had the wanted value.
void CTreeCtrlEx::SetCheckAndPropagate(const wxTreeItemId& item, bool bChecked)
{
    RangeTreeItemData* pData = GetRangeData(item);
    if (!item.IsOk() || !m_bCheckBoxes)
        return;
    if (pData) {
        const bool bWasChecked = pData->m_bChecked;
        pData->m_bChecked = bChecked;
        SetItemState(item, bChecked ? 2 : 1);
        if (bWasChecked != bChecked) {
            // Taken before SetCheckRecursive overwrites the counts. The + 1 is the item itself:
            // checking a folder with 3 ranges, 1 of them checked, adds 3 - 1 + 1 = 3 to its
            // parent; unchecking it when all 3 are checked adds -(3 + 1) = -4.
            int nDelta =
                bChecked ? pData->m_nChildCount - pData->m_nCheckedCount + 1 : -(pData->m_nCheckedCount + 1);
            SetCheckRecursive(item, bChecked);
            for (wxTreeItemId up = GetParentOf(item); up.IsOk(); up = GetParentOf(up))
                nDelta = AddCheckedChildren(up, nDelta);
        }
    }
    SendToOwner(WM_TREE_CHECK_CHANGED, 0);
}

int CTreeCtrlEx::GetCheckState(const wxTreeItemId& item) const
{
    const RangeTreeItemData* pData = GetRangeData(item);
    if (!pData)
        return 0;
    // A leaf has both counts at 0, so only its flag can tell its state. An inner item goes by its
    // counts: 2 of 5 gives 3, partly checked.
    if (pData->m_nChildCount == 0)
        return pData->m_bChecked ? 2 : 1;
    if (pData->m_nCheckedCount == 0)
        return 1;
    return pData->m_nCheckedCount == pData->m_nChildCount ? 2 : 3;
}

bool CTreeCtrlEx::IsFullyChecked(const wxTreeItemId& item) const
{
    const RangeTreeItemData* pData = GetRangeData(item);
    if (!pData)
        return false;
    // This test must come first: for a leaf the comparison below would be 0 == 0 and make every
    // leaf checked.
    if (pData->m_nChildCount == 0)
        return pData->m_bChecked;
    return pData->m_nCheckedCount == pData->m_nChildCount;
}

bool CTreeCtrlEx::IsCheckedOrPartial(const wxTreeItemId& item) const
{
    const RangeTreeItemData* pData = GetRangeData(item);
    if (!pData)
        return false;
    if (pData->m_nChildCount == 0)
        return pData->m_bChecked;
    return pData->m_nCheckedCount != 0;
}

int CTreeCtrlEx::GetCheckedCount() const
{
    int nCount = 0;
    // Inner items count too: a folder with 3 checked ranges and nothing else below it adds 4.
    for (wxTreeItemId item = GetFirstRootItem(); item.IsOk(); item = GetNextItemPreorder(item))
        if (IsFullyChecked(item))
            ++nCount;
    return nCount;
}

// ---- Messages and input

void CTreeCtrlEx::SendToOwner(const CMessageEventType& type, std::uintptr_t wParam)
{
    wxWindow* pOwner = GetWindowOwner(this);
    // With no owner, or with the main window as owner, the message is dropped.
    if (!pOwner || pOwner == GetMainWindow())
        return;
    SendPrivateMessage(pOwner, type, wParam, 0);
}

void CTreeCtrlEx::OnPaintFramed(wxPaintEvent& event)
{
    // The standard drawing is called directly, so the event is not skipped; a second standard pass
    // would go over the frame.
    wxTreeCtrl::OnPaint(event);
    // The frame goes on top of the standard drawing, inside the client area.
    wxPaintDC dc(this);
    dc.SetPen(wxPen(ToWxColour(kFrameColor)));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(wxPoint(0, 0), GetClientSize());
}

void CTreeCtrlEx::OnSelectionChanged(wxTreeEvent& event)
{
    // A move deletes and re-creates the selected item; the selection changes this causes are held
    // back until the counter is 0 again.
    if (GetId() == m_nSelectionReportId && !s_nMoving)
        SendToOwner(WM_TREE_SELECTION_CHANGED, 0);
    event.Skip();
}

void CTreeCtrlEx::OnDeleteItem(wxTreeEvent& event)
{
    // Item ids are pointers that the toolkit may use again, so an entry left behind could give its
    // style to a later item.
    m_mapItemStyle.erase(event.GetItem().GetID());
    if (event.GetItem() == m_hDragItem)
        m_hDragItem = wxTreeItemId();
    event.Skip();
}

void CTreeCtrlEx::OnLeftDown(wxMouseEvent& event)
{
    if (m_bCheckBoxes) {
        int nFlags = 0;
        const wxTreeItemId item = HitTest(event.GetPosition(), nFlags);
        // The toolkit adds which half of the row was hit; beyond that only the state icon may be named.
        nFlags &= ~(wxTREE_HITTEST_ONITEMUPPERPART | wxTREE_HITTEST_ONITEMLOWERPART);
        // An exact match, so a press that also carries any other flag is treated as an ordinary
        // one.
        if (item.IsOk() && nFlags == wxTREE_HITTEST_ONITEMSTATEICON && GetRangeData(item)) {
            // A partly checked item has its flag clear, so a click on it checks the whole subtree.
            // Returning without Skip keeps the toolkit from handling the press as a selection as
            // well.
            SetCheckAndPropagate(item, !GetRangeData(item)->m_bChecked);
            return;
        }
    }
    // Sent before the tree handles the press, so the selection is still the old one. The code in
    // wParam tells this message from the 0 sent by OnSelectionChanged.
    SendToOwner(WM_TREE_SELECTION_CHANGED, s_nLeftPressCode);
    event.Skip();
}

void CTreeCtrlEx::OnRightDown(wxMouseEvent& event)
{
    int nFlags = 0;
    const wxTreeItemId item = HitTest(event.GetPosition(), nFlags);
    if (item.IsOk() && (nFlags & (wxTREE_HITTEST_ONITEMICON | wxTREE_HITTEST_ONITEMLABEL |
                                  wxTREE_HITTEST_ONITEMSTATEICON))) {
        // The item is selected first, so that the owner finds it as the selection when the message
        // arrives. A right press on empty space or on the expand button sends nothing.
        SelectItem(item);
        SendToOwner(WM_TREE_ITEM_RCLICK, 0);
    }
    event.Skip();
}

void CTreeCtrlEx::OnChar(wxKeyEvent& event)
{
    if (event.GetKeyCode() != ' ') {
        event.Skip();
        return;
    }
    // The space key always stops here, with or without check boxes.
    const wxTreeItemId item = GetSelection();
    // With nothing selected there is no record, and the key does nothing.
    if (const RangeTreeItemData* pData = GetRangeData(item))
        SetCheckAndPropagate(item, !pData->m_bChecked);
}

// ---- Moves

wxTreeItemId CTreeCtrlEx::InsertUnder(const wxTreeItemId& parent, const wxTreeItemId& after, bool bLast,
                                      const wxString& strText, int nImage)
{
    // An invalid parent stands for root level, which to the toolkit means a child of the hidden
    // root.
    const wxTreeItemId under = parent.IsOk() ? parent : GetRootItem();
    if (bLast)
        return AppendItem(under, strText, nImage, nImage);
    return InsertItem(under, after, strText, nImage, nImage);
}

// newParent must not lie inside the item's own subtree, since the old item is deleted at the end
// with whatever is still below it. DropDraggedItem checks this before it moves a folder.
wxTreeItemId CTreeCtrlEx::MoveItemTo(const wxTreeItemId& item, const wxTreeItemId& newParent,
                                     const wxTreeItemId& insertAfter, bool bLast)
{
    if (!item.IsOk())
        return wxTreeItemId();
    const wxTreeItemId newItem = InsertUnder(newParent, insertAfter, bLast, GetItemText(item),
                                             GetItemImage(item, wxTreeItemIcon_Normal));
    SetItemImage(newItem, GetItemImage(item, wxTreeItemIcon_Selected), wxTreeItemIcon_Selected);
    // Read before the record leaves the old item, because a bold wish not yet carried out is noted
    // only in that record.
    const bool bBold = IsItemBold(item);
    wxTreeItemData* pData = GetItemData(item);
    // The record changes hands and is not copied. The old item must let go of it, or Delete would
    // destroy the record the new item now uses.
    SetItemData(item, nullptr);
    SetItemData(newItem, pData);
    SetItemBoldWhenShown(newItem, bBold);
    const auto itStyle = m_mapItemStyle.find(item.GetID());
    if (itStyle != m_mapItemStyle.end())
        SetItemStyle(newItem, itStyle->second);
    // The children are listed first because each recursive call deletes one, which would upset a
    // walk by cookie. Appending them one by one keeps their order.
    std::vector<wxTreeItemId> children;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(item, cookie); child.IsOk(); child = GetNextChild(item, cookie))
        children.push_back(child);
    for (const wxTreeItemId& child : children)
        MoveItemTo(child, newItem, wxTreeItemId(), true);
    if (m_hDragItem == item)
        m_hDragItem = wxTreeItemId();
    // By now the old item has neither children nor a record; OnDeleteItem drops its style entry.
    Delete(item);
    return newItem;
}

wxTreeItemId CTreeCtrlEx::MoveItem(const wxTreeItemId& item, const wxTreeItemId& newParent,
                                   const wxTreeItemId& insertAfter)
{
    return MoveItemTo(item, newParent, insertAfter, false);
}

wxTreeItemId CTreeCtrlEx::MoveItemLast(const wxTreeItemId& item, const wxTreeItemId& newParent)
{
    return MoveItemTo(item, newParent, wxTreeItemId(), true);
}

namespace {

bool IsUserItem(const RangeTreeItemData* pData)
{
    return pData && (pData->m_nKind == RangeTreeItemData::kUserFolder ||
                     pData->m_nKind == RangeTreeItemData::kUserRange);
}

// Sets the process-wide moving flag for one move.
class CMovingFlag
{
  public:
    // Counting instead of setting a flag lets moves nest, and the destructor lowers the count
    // however the block is left.
    CMovingFlag() { ++CTreeCtrlEx::s_nMoving; }
    ~CMovingFlag() { --CTreeCtrlEx::s_nMoving; }
};

} // namespace

// The item goes behind the sibling before its predecessor: in A, B, C, moving C finds B, then A,
// and gives A, C, B. Moving B finds nothing before A, and an invalid insertAfter means first
// place.
void CTreeCtrlEx::MoveSelectedItemUp()
{
    {
        CMovingFlag moving;
        const wxTreeItemId item = GetSelection();
        if (IsUserItem(GetRangeData(item))) {
            wxTreeItemId parent = GetParentOf(item);
            wxTreeItemId prev = GetPrevSibling(item);
            // At the top of a folder the item goes before the folder, but never out of the user root.
            const RangeTreeItemData* pParent = GetRangeData(parent);
            const bool bCanMove = prev.IsOk() || IsUserItem(pParent);
            if (!prev.IsOk()) {
                // The folder now plays the part of the predecessor, so the item lands directly
                // before it, one level up.
                prev = parent;
                parent = GetParentOf(parent);
            }
            if (bCanMove) {
                const wxTreeItemId newItem = MoveItem(item, parent, GetPrevSibling(prev));
                SelectItem(newItem);
            }
        }
    }
    // Outside the block, so selection changes are reported again by the time the file is written.
    // The save runs even when nothing moved.
    SaveUserdefinedRangesOrReport();
}

void CTreeCtrlEx::MoveSelectedItemDown()
{
    {
        CMovingFlag moving;
        const wxTreeItemId item = GetSelection();
        if (IsUserItem(GetRangeData(item))) {
            wxTreeItemId parent = GetParentOf(item);
            wxTreeItemId next = GetNextSibling(item);
            bool bCanMove = true;
            if (!next.IsOk()) {
                // The parent must itself have a parent. Directly under the user root this fails,
                // and the last item stays where it is. In a folder F(x, y) below the user root,
                // moving y down puts it under the root, right behind F.
                if (parent.IsOk() && GetParentOf(parent).IsOk()) {
                    next = parent;
                    parent = GetParentOf(parent);
                } else {
                    bCanMove = false;
                }
            }
            if (bCanMove) {
                const wxTreeItemId newItem = MoveItem(item, parent, next);
                SelectItem(newItem);
            }
        }
    }
    SaveUserdefinedRangesOrReport();
}

// ---- Drag and drop

bool CTreeCtrlEx::BeginDragItem(const wxTreeItemId& item)
{
    const RangeTreeItemData* pData = GetRangeData(item);
    if (!IsUserItem(pData)) {
        // Predefined items and the user root cannot be dragged; the press still selects them.
        if (item.IsOk())
            SelectItem(item);
        return false;
    }
    m_hDragItem = item;
    SetFocus();
    return true;
}

bool CTreeCtrlEx::DropDraggedItem(const wxTreeItemId& target)
{
    const wxTreeItemId dragged = m_hDragItem;
    // Cleared before any test, so that each way out ends the drag.
    m_hDragItem = wxTreeItemId();
    const RangeTreeItemData* pDragged = GetRangeData(dragged);
    const RangeTreeItemData* pTarget = GetRangeData(target);
    wxTreeItemId moved;
    if (pDragged && pTarget && target != dragged) {
        const bool bIntoFolder = pTarget->m_nKind == RangeTreeItemData::kUserFolder ||
                                 pTarget->m_nKind == RangeTreeItemData::kUserRoot;
        const bool bOntoRange = pTarget->m_nKind == RangeTreeItemData::kUserRange;
        if (pDragged->m_nKind == RangeTreeItemData::kUserFolder) {
            // A folder moved into its own subtree would be deleted together with its target.
            if (!IsAncestorOf(dragged, target)) {
                if (bIntoFolder)
                    moved = MoveItemLast(dragged, target);
                else if (bOntoRange)
                    moved = MoveItem(dragged, GetParentOf(target), target);
            }
        } else if (pDragged->m_nKind == RangeTreeItemData::kUserRange) {
            if (bIntoFolder)
                moved = MoveItemLast(dragged, target);
            else if (bOntoRange)
                moved = MoveItem(dragged, GetParentOf(target), target);
        }
    }
    if (moved.IsOk()) {
        SelectItem(moved);
        SaveUserdefinedRangesOrReport();
    }
    Refresh();
    return moved.IsOk();
}

void CTreeCtrlEx::CancelDrag()
{
    // Nothing in the tree changes before the drop, so forgetting the item is enough to cancel.
    m_hDragItem = wxTreeItemId();
    Refresh();
}

void CTreeCtrlEx::OnBeginDrag(wxTreeEvent& event)
{
    if (BeginDragItem(event.GetItem()))
        event.Allow();
}

void CTreeCtrlEx::OnEndDrag(wxTreeEvent& event)
{
    if (m_hDragItem.IsOk())
        DropDraggedItem(event.GetItem());
}

void CTreeCtrlEx::OnCaptureLost(wxMouseCaptureLostEvent& event)
{
    // After the mouse is lost, a late end event finds no dragged item and moves nothing.
    CancelDrag();
    event.Skip();
}
