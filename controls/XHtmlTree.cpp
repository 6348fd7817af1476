/*
 * Draws a check-box tree row by row on a scrolled window and turns mouse and key input into
 * changes of its model, telling the parent window of them by messages. The list of shown items,
 * rebuilt by UpdateLayout, links model and screen: hit tests, row rectangles, painting and the
 * scroll range are worked out from it. The scroll unit is one row, so the view start is an index
 * into that list. Painting also stores where a label ends, and the info icon's hit area and
 * tooltip are placed by that.
 */
#include "controls/XHtmlTree.h"

#include "common/IniProfile.h"
#include "common/ui/Colors.h"
#include "controls/PPToolTip.h"
#include "platform/ui/FontFaces.h"
#include "platform/ui/RegisteredMessages.h"
#include "platform/ui/ScrollBars.h"

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/imaglist.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include <algorithm>
#include <cmath>

namespace {

// COLORREF values keep blue in the high byte and red in the low one, so 0x1B1BEF is a strong red
// and 0xC07020 a blue.
constexpr COLORREF s_crLabelGrey = 0xA8A8A8;
constexpr COLORREF s_crBarArea = 0xEDEDFF;
constexpr COLORREF s_crBar = 0x1B1BEF;
constexpr COLORREF s_crBar2 = 0xC5C5FF;
constexpr COLORREF s_crInactive = 0xD4D4D4;
constexpr COLORREF s_crInfo = 0xC07020;
constexpr int s_nInfoWidth = 15;
constexpr int s_nHoverMilliseconds = 100;

wxColour SystemColour(wxSystemColour nIndex)
{
    return wxSystemSettings::GetColour(nIndex);
}

// Leaves the DC with a transparent pen and the given brush, so a caller that draws lines or frames
// afterwards must set its own pen first. Empty or negative sizes draw nothing, which lets callers
// pass the width left over in a narrow tree.
void Fill(wxDC& dc, const wxRect& rc, const wxColour& colour)
{
    if (rc.width <= 0 || rc.height <= 0)
        return;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colour));
    dc.DrawRectangle(rc);
}

// The low two bits tell the kind of box, the bits 4 and 8 are added to it. For example 10 is 8 +
// 2, a checked box under the mouse, and 7 is 4 + 3, a disabled box in the partly checked state. An
// unchecked box (1) needs no flag.
int CheckBoxFlags(int nStateImage)
{
    int nFlags = 0;
    const int nBase = nStateImage & 3;
    if (nBase == 2)
        nFlags |= wxCONTROL_CHECKED;
    else if (nBase == 3)
        nFlags |= wxCONTROL_UNDETERMINED;
    if (nStateImage & 4)
        nFlags |= wxCONTROL_DISABLED;
    if (nStateImage & 8)
        nFlags |= wxCONTROL_CURRENT;
    return nFlags;
}

} // namespace

CXHtmlTree::CXHtmlTree(wxWindow* pParent, const CControlDrawing& drawing, wxWindowID nId, const wxPoint& pos,
                       const wxSize& size)
    : wxScrolled<wxWindow>(pParent, nId, pos, size, wxVSCROLL | wxBORDER_SIMPLE | wxWANTS_CHARS),
      m_drawing(drawing), m_timerHover(this)
{
    // The auto-buffered DC in OnPaint needs this style; the system must not erase the background
    // by itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(SystemColour(wxSYS_COLOUR_WINDOW));
    // Branches below the visible ones show a bar at once, not only when the pointer moves over the tree.
    ShowScrollBarsBesidePage(this);
    Bind(wxEVT_PAINT, &CXHtmlTree::OnPaint, this);
    Bind(wxEVT_SIZE, &CXHtmlTree::OnSize, this);
    Bind(wxEVT_LEFT_DOWN, &CXHtmlTree::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &CXHtmlTree::OnLeftDClick, this);
    Bind(wxEVT_MOTION, &CXHtmlTree::OnMotion, this);
    Bind(wxEVT_LEAVE_WINDOW, &CXHtmlTree::OnLeave, this);
    Bind(wxEVT_KEY_DOWN, &CXHtmlTree::OnKeyDown, this);
    Bind(wxEVT_TIMER, &CXHtmlTree::OnHoverTimer, this);
    // The view start changes only after this event was handled, so the layout, with its tooltip
    // areas, is deferred until then.
    Bind(wxEVT_SCROLLWIN_THUMBTRACK, [this](wxScrollWinEvent& event) {
        event.Skip();
        CallAfter([this] { UpdateLayout(); });
    });
    Bind(WM_TOOLTIP_DISPLAY, &CXHtmlTree::OnToolTipDisplay, this);
    Initialize(true, true);
}

// Defined here and not in the header, because the unique_ptr can delete CPPToolTip only where that
// class is complete.
CXHtmlTree::~CXHtmlTree() = default;

// Can be called again on a filled tree: the items go first, then the options are set and the
// tooltip is built anew or dropped. The read-only, compact and plain flags keep their values.
CXHtmlTree& CXHtmlTree::Initialize(bool bCheckBoxes, bool bToolTips, bool bSmartCheck)
{
    DeleteAllItems();
    m_model.m_bCheckBoxes = bCheckBoxes;
    m_model.m_bSmartCheck = bSmartCheck;
    m_bSelectFollowsCheck = true;
    m_nHot = -1;
    m_pToolTip.reset();
    if (bToolTips) {
        m_pToolTip = std::make_unique<CPPToolTip>(m_drawing);
        m_pToolTip->Create(this);
        // The tip is the item's under the pointer, also after the tree scrolled another one under it; only
        // its info icon has one, so the pointer coming onto the icon counts as another place.
        m_pToolTip->SetItemAt(this, [this](const wxPoint& pt) {
            // Each item gets two numbers, one for the row and one for its icon: item 3 gives 6,
            // and 7 over the icon. No item gives -1.
            const int nItem = ItemAt(pt);
            return nItem < 0 ? -1L : long(nItem) * 2 + (GetInfoRect(nItem).Contains(pt) ? 1 : 0);
        });
    }
    UpdateLayout();
    return *this;
}

// The layout is renewed with each insert, so the rectangles and the scroll range fit the new item
// as soon as this returns.
int CXHtmlTree::InsertItem(int nParent, const wxString& strText, const XHTMLTREEDATA* pData)
{
    const int nItem = m_model.InsertItem(nParent, strText.utf8_string(), pData);
    UpdateLayout();
    return nItem;
}

// Takes ownership of the record. A repaint is enough, as row heights and the list of shown items
// do not depend on it.
void CXHtmlTree::SetItemRowData(int nItem, std::unique_ptr<HandStrengthRowData> pRow)
{
    m_model.SetRowData(nItem, std::move(pRow));
    Refresh();
}

void CXHtmlTree::DeleteAllItems()
{
    // The handles are dropped before the model is emptied, so that no selected or hot item
    // outlives its record.
    m_nSelected = -1;
    m_nHot = -1;
    m_model.Clear();
    UpdateLayout();
}

// The parent is told only when the model reports a change, by a click, a key or a call alike.
void CXHtmlTree::SetCheck(int nItem, bool bChecked)
{
    if (m_model.SetCheck(nItem, bChecked)) {
        Refresh();
        Send(WM_XHTMLTREE_CHECKBOX_CLICKED, nItem, bChecked ? 1 : 0);
    }
}

bool CXHtmlTree::EnableItem(int nItem, bool bEnable)
{
    const bool bOld = m_model.EnableItem(nItem, bEnable);
    Refresh();
    return bOld;
}

// The model knows nothing of the mouse, so the hot part is added here: 2 becomes 10 for the hot
// item. A disabled box (6) stays 6, and an item without a box stays 0.
int CXHtmlTree::GetStateImage(int nItem) const
{
    const int nImage = m_model.GetStateImage(nItem);
    return nImage != 0 && nItem == m_nHot && !(nImage & 4) ? nImage + 8 : nImage;
}

void CXHtmlTree::Expand(int nItem, int nCode)
{
    // The message carries the state after the change, which matters for XHTML_TOGGLE. The parent
    // hears of it before UpdateLayout, so while it handles the message the row rectangles are
    // still those of the old layout.
    if (m_model.Expand(nItem, nCode))
        Send(WM_XHTMLTREE_ITEM_EXPANDED, nItem, m_model.IsExpanded(nItem) ? 1 : 0);
    UpdateLayout();
}

wxString CXHtmlTree::GetItemText(int nItem) const
{
    return wxString::FromUTF8(m_model.GetText(nItem));
}

// Does nothing for an unknown or disabled item. Otherwise it opens closed parents, each with its
// own message, and scrolls only as far as needed to show the row.
void CXHtmlTree::SelectItem(int nItem)
{
    const XHTMLTREEDATA* pData = m_model.GetData(nItem);
    if (!pData || !pData->m_bEnabled)
        return;
    // The parents of a hidden item open so that the selection can be seen.
    for (int n = m_model.GetParent(nItem); n >= 0; n = m_model.GetParent(n))
        if (!m_model.IsExpanded(n))
            Expand(n, XHTML_EXPAND);
    m_nSelected = nItem;
    const int nIndex = VisibleIndexOf(nItem);
    if (nIndex >= 0) {
        // Only whole rows count, and at least one. With 10 rows in view from row 0, selecting row
        // 14 scrolls to 14 - 10 + 1 = 5, which makes it the last row shown.
        const int nFirst = GetViewStart().y, nRows = std::max(1, GetClientSize().y / GetRowHeight());
        if (nIndex < nFirst)
            Scroll(0, nIndex);
        else if (nIndex >= nFirst + nRows)
            Scroll(0, nIndex - nRows + 1);
    }
    Refresh();
}

void CXHtmlTree::RedrawTree()
{
    const wxSize size = GetClientSize();
    // In the full layout only the part from the value column rightwards is marked for painting, so
    // a changed label would not show by this call. The compact layout has its bars further left
    // and is marked whole.
    if (m_bCompactRows)
        Refresh();
    else
        RefreshRect(
            wxRect(GetColumn(VALUE_COLUMN), 0, std::max(0, size.x - GetColumn(VALUE_COLUMN)), size.y));
    // Painted with the window's next frame, not at once: a tree shown by a switch of notebook pages was
    // redrawn before the toolkit had laid out the tab scrolled into view, which it then drew with a negative
    // size.
}

void CXHtmlTree::GetTreeState(std::string& strTreeState, std::string& strCheckState,
                              std::string& strFirstVisible) const
{
    strTreeState = m_model.GetTreeStateText();
    strCheckState = m_model.GetCheckStateText();
    strFirstVisible = std::to_string(GetFirstVisibleIndex());
}

// The two texts are counted differently: strTreeState has one character for each item with
// children, strCheckState one for each item. With "10" the first branch opens and the second stays
// closed. Places past the end of a text count as closed or unchecked. The stored texts therefore
// fit only a tree with the same items in the same order.
void CXHtmlTree::SetTreeState(const std::string& strTreeState, const std::string& strCheckState,
                              const std::string& strFirstVisible)
{
    // Through the tree's own operations, so the owner hears of every change as after a click.
    for (int n = m_model.GetRoot(); n >= 0; n = m_model.GetNext(n))
        Expand(n, XHTML_COLLAPSE);
    size_t i = 0, j = 0;
    for (int n = m_model.GetRoot(); n >= 0; n = m_model.GetNext(n), ++j) {
        if (m_model.HasChildren(n)) {
            if (i < strTreeState.size() && strTreeState[i] == '1')
                Expand(n, XHTML_EXPAND);
            ++i;
        }
        SetCheck(n, j < strCheckState.size() && strCheckState[j] == '1');
    }
    SelectItem(m_model.GetRoot());
    // Comes last, because selecting the root can scroll the view. A text that is no number gives
    // row 0.
    SetFirstVisibleIndex(std::atoi(strFirstVisible.c_str()));
}

void CXHtmlTree::SaveTreeState(CIniProfile& settings, const std::string& strSection, int nStreet) const
{
    std::string strTree, strCheck, strFirst;
    GetTreeState(strTree, strCheck, strFirst);
    settings.WriteString(strSection, GetTreeStateKey("TreeState", nStreet), strTree);
    settings.WriteString(strSection, GetTreeStateKey("CheckState", nStreet), strCheck);
    settings.WriteString(strSection, GetTreeStateKey("FirstVisible", nStreet), strFirst);
}

void CXHtmlTree::LoadTreeState(const CIniProfile& settings, const std::string& strSection, int nStreet)
{
    // The key names must match those in SaveTreeState, street suffix included, or the saved state
    // is not found.
    SetTreeState(settings.GetString(strSection, GetTreeStateKey("TreeState", nStreet), ""),
                 settings.GetString(strSection, GetTreeStateKey("CheckState", nStreet), ""),
                 settings.GetString(strSection, GetTreeStateKey("FirstVisible", nStreet), ""));
}

int CXHtmlTree::GetFirstVisibleIndex() const
{
    // The scroll unit is one row, so this is a row index, not pixels.
    return GetViewStart().y;
}

void CXHtmlTree::SetFirstVisibleIndex(int nIndex)
{
    // The inner max keeps the upper bound at 0 for an empty tree, as clamp needs bounds in order.
    Scroll(0, std::clamp(nIndex, 0, std::max(0, int(m_aVisible.size()) - 1)));
    UpdateLayout();
}

int CXHtmlTree::GetRowHeight() const
{
    // At least 18 pixels, so that the 16-pixel expander and check box fit with a pixel above and
    // below. A character height of 20 gives 24.
    return std::max(18, GetCharHeight() + 4);
}

// Gives -1 for an item inside a closed branch, and for no item at all.
int CXHtmlTree::VisibleIndexOf(int nItem) const
{
    const auto it = std::find(m_aVisible.begin(), m_aVisible.end(), nItem);
    return it == m_aVisible.end() ? -1 : static_cast<int>(it - m_aVisible.begin());
}

// A row scrolled out of view still gets a rectangle, outside the client area; only an item in a
// closed branch gets an empty one. With rows of 18 pixels and row 5 on top, row 7 starts at (7 -
// 5) * 18 = 36.
wxRect CXHtmlTree::GetRowRect(int nItem) const
{
    const int nIndex = VisibleIndexOf(nItem);
    if (nIndex < 0)
        return wxRect();
    const int nHeight = GetRowHeight();
    return wxRect(0, (nIndex - GetViewStart().y) * nHeight, GetClientSize().x, nHeight);
}

wxRect CXHtmlTree::GetExpanderRect(int nItem) const
{
    const wxRect rcRow = GetRowRect(nItem);
    if (rcRow.IsEmpty())
        return rcRow;
    // The square is centred in the row: at depth 2 in an 18-pixel row it lies at x = 32, one pixel
    // below the row's top.
    return wxRect(m_model.GetDepth(nItem) * INDENT, rcRow.y + (rcRow.height - INDENT) / 2, INDENT, INDENT);
}

wxRect CXHtmlTree::GetCheckBoxRect(int nItem) const
{
    const wxRect rcExpander = GetExpanderRect(nItem);
    if (rcExpander.IsEmpty() || !m_model.m_bCheckBoxes)
        return wxRect();
    // GetRight is the last pixel inside a rectangle, so the box starts one further right. DrawRow
    // computes the same place on its own; the two must change together, or clicks miss the drawn
    // box.
    return wxRect(rcExpander.GetRight() + 1, rcExpander.y, CHECKBOX_SIZE, CHECKBOX_SIZE);
}

wxRect CXHtmlTree::GetInfoRect(int nItem) const
{
    const wxRect rcRow = GetRowRect(nItem);
    const XHTMLTREEDATA* pData = m_model.GetData(nItem);
    if (rcRow.IsEmpty() || !pData)
        return wxRect();
    // m_nTextRight is set by DrawRow, so this place follows the label only once the row was drawn.
    // The area takes the full row height, more than the drawn icon.
    return wxRect(pData->m_nTextRight + 2, rcRow.y, s_nInfoWidth, rcRow.height);
}

int CXHtmlTree::ItemAt(const wxPoint& ptClient) const
{
    // Integer division rounds towards zero, so without this test y = -5 would count as the top
    // row.
    if (ptClient.y < 0)
        return -1;
    const int nIndex = ptClient.y / GetRowHeight() + GetViewStart().y;
    return nIndex < int(m_aVisible.size()) ? m_aVisible[size_t(nIndex)] : -1;
}

// Must run after each change of the items, the open branches, the scroll position or the window
// size, as the hit tests use the list built here.
void CXHtmlTree::UpdateLayout()
{
    m_aVisible = m_model.GetVisibleItems();
    const int nHeight = GetRowHeight();
    // One scroll step is one row; SelectItem and GetRowRect rely on it.
    SetScrollRate(0, nHeight);
    SetVirtualSize(GetClientSize().x, int(m_aVisible.size()) * nHeight);
    // One tooltip area per shown row; the display notification decides what the tip says.
    if (m_pToolTip) {
        // The areas are in client coordinates and go out of date with every scroll, so they are
        // built again for just the rows that meet the client area.
        m_pToolTip->RemoveAllTools();
        for (int nItem : m_aVisible) {
            const wxRect rcRow = GetRowRect(nItem);
            if (rcRow.GetBottom() >= 0 && rcRow.y < GetClientSize().y)
                m_pToolTip->AddToolArea(this, rcRow, wxString(), nItem);
        }
        // Sent after the areas are in place, with the tooltip itself in lParam, so the parent can
        // set it up each time.
        Send(WM_XHTMLTREE_INIT_TOOLTIP, -1, reinterpret_cast<std::intptr_t>(m_pToolTip.get()));
    }
    Refresh();
}

// The result is read right after sending, so the parent must answer within the call. With pText
// given, the parent's text is taken only for a result above 0; otherwise pText is emptied. Without
// a parent it stays as it was.
void CXHtmlTree::Send(const CMessageEventType& type, int nItem, std::intptr_t lParam, wxString* pText)
{
    wxWindow* pParent = GetParent();
    if (!pParent)
        return;
    CMessageEvent event(type, 0, lParam);
    event.m_payload = XHTMLTREEMSGDATA{this, GetId(), nItem};
    SendPrivateMessage(pParent, event);
    if (pText && event.GetResult() > 0)
        *pText = event.m_strText;
    else if (pText)
        pText->clear();
}

void CXHtmlTree::SetHot(int nItem)
{
    // Mouse moves within one box end here and cause no repaint.
    if (nItem == m_nHot)
        return;
    m_nHot = nItem;
    // The timer runs only while a box is hot, and OnHoverTimer then checks where the mouse is.
    if (nItem >= 0)
        m_timerHover.Start(s_nHoverMilliseconds);
    else
        m_timerHover.Stop();
    Refresh();
}

void CXHtmlTree::OnHoverTimer(wxTimerEvent&)
{
    // The hover ends when the mouse has left the window without a leave notification.
    const wxPoint pt = ScreenToClient(wxGetMousePosition());
    if (!wxRect(GetClientSize()).Contains(pt))
        SetHot(-1);
}

void CXHtmlTree::OnSize(wxSizeEvent& event)
{
    event.Skip();
    // The number of rows that fit and the width of the tooltip areas follow the client size.
    UpdateLayout();
}

// The expander is tested first, then the check box; a click anywhere else in the row selects the
// item. Disabled items take none of these clicks.
void CXHtmlTree::OnLeftDown(wxMouseEvent& event)
{
    SetFocus();
    const wxPoint pt = event.GetPosition();
    const int nItem = ItemAt(pt);
    const XHTMLTREEDATA* pData = m_model.GetData(nItem);
    if (!pData || !pData->m_bEnabled)
        return;
    if (GetExpanderRect(nItem).Contains(pt)) {
        if (m_model.HasChildren(nItem))
            Expand(nItem, XHTML_TOGGLE);
        // A click in the expander's square ends here for an item without children too, and the
        // selection does not move.
        return;
    }
    if (GetCheckBoxRect(nItem).Contains(pt)) {
        if (m_bReadOnly || pData->m_bSeparator)
            return;
        SetCheck(nItem, !m_model.GetCheck(nItem));
        if (m_bSelectFollowsCheck)
            SelectItem(nItem);
        // Shows the box as hot without waiting for the next mouse move.
        SetHot(nItem);
        return;
    }
    SelectItem(nItem);
}

// The second press of a fast pair arrives here and not in OnLeftDown. On the expander it toggles
// once more, on the label it opens or closes the branch, and on the check box it does nothing.
void CXHtmlTree::OnLeftDClick(wxMouseEvent& event)
{
    const int nItem = ItemAt(event.GetPosition());
    const XHTMLTREEDATA* pData = m_model.GetData(nItem);
    if (!pData || !pData->m_bEnabled || GetCheckBoxRect(nItem).Contains(event.GetPosition()))
        return;
    if (m_model.HasChildren(nItem))
        Expand(nItem, XHTML_TOGGLE);
}

void CXHtmlTree::OnMotion(wxMouseEvent& event)
{
    event.Skip();
    const int nItem = ItemAt(event.GetPosition());
    const XHTMLTREEDATA* pData = m_model.GetData(nItem);
    // Boxes of disabled items and separators never become hot, as a click would not change them.
    const bool bOverBox = pData && pData->m_bEnabled && !pData->m_bSeparator &&
                          GetCheckBoxRect(nItem).Contains(event.GetPosition());
    SetHot(bOverBox ? nItem : -1);
}

void CXHtmlTree::OnLeave(wxMouseEvent& event)
{
    event.Skip();
    SetHot(-1);
}

// Steps over disabled rows: from row 0 with row 1 disabled, a step of 1 selects row 2. When no
// enabled row follows, the selection stays. With nothing selected the index starts at -1, so Down
// begins at the first row and Up does nothing.
void CXHtmlTree::MoveSelection(int nStep)
{
    int nIndex = VisibleIndexOf(m_nSelected);
    for (nIndex += nStep; nIndex >= 0 && nIndex < int(m_aVisible.size()); nIndex += nStep) {
        const XHTMLTREEDATA* pData = m_model.GetData(m_aVisible[size_t(nIndex)]);
        if (pData && pData->m_bEnabled) {
            SelectItem(m_aVisible[size_t(nIndex)]);
            return;
        }
    }
}

// Opens the item before its children and goes down only into branches, so the parent gets the
// messages from the top down.
void CXHtmlTree::ExpandSubtree(int nItem)
{
    Expand(nItem, XHTML_EXPAND);
    for (int n = m_model.GetFirstChild(nItem); n >= 0; n = m_model.GetNextSibling(n))
        if (m_model.HasChildren(n))
            ExpandSubtree(n);
}

// A key handled here is not passed on, even when it changes nothing, such as Right on an open
// branch. The others are skipped, so that the toolkit goes on with them.
void CXHtmlTree::OnKeyDown(wxKeyEvent& event)
{
    const int nSelected = m_nSelected;
    const XHTMLTREEDATA* pData = m_model.GetData(nSelected);
    const bool bEnabled = pData && pData->m_bEnabled;
    switch (event.GetKeyCode()) {
    case WXK_SPACE:
        if (m_model.m_bCheckBoxes && !m_bReadOnly && bEnabled)
            SetCheck(nSelected, !m_model.GetCheck(nSelected));
        return;
    case WXK_RIGHT:
        if (bEnabled && m_model.HasChildren(nSelected) && !m_model.IsExpanded(nSelected))
            Expand(nSelected, XHTML_EXPAND);
        return;
    case WXK_LEFT:
        if (bEnabled && m_model.HasChildren(nSelected) && m_model.IsExpanded(nSelected))
            Expand(nSelected, XHTML_COLLAPSE);
        return;
    case WXK_DOWN:
        MoveSelection(1);
        return;
    case WXK_UP:
        MoveSelection(-1);
        return;
    case WXK_NUMPAD_MULTIPLY:
        if (bEnabled) {
            ExpandSubtree(nSelected);
            // The opened rows can change what is in view; selecting again brings the item back
            // into it.
            SelectItem(nSelected);
        }
        return;
    case WXK_NUMPAD_ADD:
        if (bEnabled)
            Expand(nSelected, XHTML_EXPAND);
        return;
    case WXK_NUMPAD_SUBTRACT:
        if (bEnabled)
            Expand(nSelected, XHTML_COLLAPSE);
        return;
    default:
        event.Skip();
    }
}

void CXHtmlTree::OnToolTipDisplay(CPPToolTipDisplayEvent& event)
{
    const int nItem = ItemAt(event.m_ptMouse);
    const XHTMLTREEDATA* pData = m_model.GetData(nItem);
    const wxRect rcInfo = GetInfoRect(nItem);
    if (!pData || !rcInfo.Contains(event.m_ptMouse)) {
        // Tells the parent that no item's tip is due: item -1 and no tooltip.
        Send(WM_XHTMLTREE_DISPLAY_TOOLTIP, -1, 0);
        event.m_strText.clear();
        return;
    }
    const HandStrengthRowData* pRow = m_model.GetRowData(nItem);
    // In the compact layout a tip needs a value above 0, which is also when the icon is drawn.
    // Otherwise it needs an info text in the row record, or a note for an item without a record.
    const bool bWanted =
        m_bCompactRows ? pRow && pRow->m_dValue > 0.0 : !(pRow ? pRow->m_strInfo : pData->m_strNote).empty();
    // Even without such a text a tip is shown when the icon's area comes too near the right edge,
    // as the label may then be cut off. In a client 200 wide, a label ending at 185 puts the
    // area's last pixel at 201, and 201 + 3 is over 200.
    if (!bWanted && rcInfo.GetRight() + 3 <= GetClientSize().x) {
        event.m_strText.clear();
        return;
    }
    wxString strText;
    Send(WM_XHTMLTREE_DISPLAY_TOOLTIP, nItem, reinterpret_cast<std::intptr_t>(m_pToolTip.get()), &strText);
    // When the parent gives no text, the item's note is shown, and failing that its label.
    if (strText.empty())
        strText = wxString::FromUTF8(pData->m_strNote.empty() ? m_model.GetText(nItem) : pData->m_strNote);
    event.m_strText = strText;
}

void CXHtmlTree::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    Draw(dc, wxRect(GetClientSize()));
}

void CXHtmlTree::Draw(wxDC& dc, const wxRect& rect)
{
    // Filled first so that the space below the last row is painted as well.
    Fill(dc, rect, SystemColour(wxSYS_COLOUR_WINDOW));
    for (int nItem : m_aVisible) {
        const wxRect rcRow = GetRowRect(nItem);
        if (rcRow.GetBottom() >= rect.y && rcRow.y <= rect.GetBottom())
            DrawRow(dc, nItem, rcRow);
    }
}

int CXHtmlTree::GetColumn(int nColumn) const
{
    // Labels grow with the text size; the values stand right-aligned four pixels before the bars' line, a
    // count of four figures whole. In a tree narrower than that the columns move left, so that the figures
    // and bars as wide as a percentage stay inside it.
    const double dScale = std::max(1.0, GetTextResolution() / 96.0);
    // At a text resolution of 144 the scale is 1.5, so the value column moves from 270 to 405 and
    // the compact line from 265 to 398. The scale never falls below 1.
    int nValue = static_cast<int>(std::lround(VALUE_COLUMN * dScale));
    int nCompact = static_cast<int>(std::lround(COMPACT_LINE * dScale));
    const int nFigures = std::max(static_cast<int>(std::lround((BAR_LINE - VALUE_COLUMN) * dScale)),
                                  GetTextExtent("9999").x + 4);
    // With a client 200 wide, "100.0%" 40 wide and the figures 34, the value column moves to 200 -
    // 48 - 34 = 118, the bars' line to 152 and the compact line to 152. A window that has no width
    // yet keeps the full places.
    if (const int nClient = GetClientSize().x; nClient > 0) {
        const int nBars = GetTextExtent("100.0%").x + 8;
        nValue = std::clamp(nClient - nBars - nFigures, 0, nValue);
        nCompact = std::clamp(nClient - nBars, 0, nCompact);
    }
    if (nColumn == VALUE_COLUMN)
        return nValue;
    if (nColumn == BAR_LINE)
        return nValue + nFigures;
    return nCompact;
}

// Paints from back to front: row colour, lines, selection, label, icon, value, bars and
// percentage. Separators, items without a row record, and plain or grey rows return early. It also
// writes m_nTextRight into the item's data, so drawing on another DC moves the info area too.
void CXHtmlTree::DrawRow(wxDC& dc, int nItem, const wxRect& rcRow)
{
    XHTMLTREEDATA* pData = m_model.GetData(nItem);
    if (!pData)
        return;
    const wxColour colourWindow = SystemColour(wxSYS_COLOUR_WINDOW);
    Fill(dc, rcRow, colourWindow);
    const int x0 = rcRow.x, nRight = rcRow.GetRight() + 1, nDepth = m_model.GetDepth(nItem);
    // Worked out from rcRow and not by GetExpanderRect, because the row may be drawn at another
    // place than its own on the screen.
    const wxRect rcExpander(x0 + nDepth * INDENT, rcRow.y + (rcRow.height - INDENT) / 2, INDENT, INDENT);
    wxRendererNative& renderer = wxRendererNative::Get();
    if (m_model.HasChildren(nItem))
        renderer.DrawTreeItemButton(this, dc, rcExpander,
                                    m_model.IsExpanded(nItem) ? int(wxCONTROL_EXPANDED) : 0);
    int nLabelLeft = rcExpander.GetRight() + 1;
    if (m_model.m_bCheckBoxes) {
        const int nImage = GetStateImage(nItem);
        // The images 0, 4, 8 and 12 have no box, but its width is still left free, so the labels
        // stay in line.
        if (nImage & 3)
            renderer.DrawCheckBox(this, dc, wxRect(nLabelLeft, rcExpander.y, CHECKBOX_SIZE, CHECKBOX_SIZE),
                                  CheckBoxFlags(nImage));
        nLabelLeft += CHECKBOX_SIZE;
    }
    const wxRect rcLabel(nLabelLeft, rcRow.y, std::max(0, nRight - nLabelLeft), rcRow.height);
    const bool bSelected = nItem == m_nSelected;
    wxColour colourText = pData->m_crText == XHTML_NO_COLOR ? SystemColour(wxSYS_COLOUR_WINDOWTEXT)
                                                            : ToWxColour(pData->m_crText);
    if (!pData->m_bEnabled)
        colourText = SystemColour(wxSYS_COLOUR_GRAYTEXT);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);

    if (pData->m_bSeparator) {
        if (bSelected)
            Fill(dc, rcLabel, SystemColour(wxSYS_COLOUR_HIGHLIGHT));
        dc.SetPen(wxPen(SystemColour(wxSYS_COLOUR_GRAYTEXT)));
        dc.DrawLine(rcLabel.x, rcLabel.y + rcLabel.height / 2, nRight, rcLabel.y + rcLabel.height / 2);
        return;
    }

    // A copy: the bold, italic and line styles set on it do not reach the tree's own font.
    wxFont font = GetFont();
    if (pData->m_nFontFlags & XHTML_FONT_BOLD)
        font.SetWeight(wxFONTWEIGHT_BOLD);
    if (pData->m_nFontFlags & XHTML_FONT_ITALIC)
        font.SetStyle(wxFONTSTYLE_ITALIC);
    font.SetUnderlined((pData->m_nFontFlags & XHTML_FONT_UNDERLINE) != 0);
    font.SetStrikethrough((pData->m_nFontFlags & XHTML_FONT_STRIKEOUT) != 0);
    dc.SetFont(font);
    const wxString strText = GetItemText(nItem);
    const int nTextWidth = dc.GetTextExtent(strText).x;
    const HandStrengthRowData* pRow = m_model.GetRowData(nItem);

    if (!pRow) {
        // The plain label; the selection is shown as a highlighted label.
        if (bSelected) {
            Fill(dc, wxRect(rcLabel.x, rcLabel.y + 1, nTextWidth + 4, rcLabel.height - 2),
                 SystemColour(wxSYS_COLOUR_HIGHLIGHT));
            colourText = SystemColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
        }
        dc.SetTextForeground(colourText);
        dc.DrawLabel(strText, wxRect(rcLabel.x + 2, rcLabel.y, rcLabel.width - 2, rcLabel.height),
                     wxALIGN_LEFT | wxALIGN_CENTRE_VERTICAL);
        // Kept for GetInfoRect, which has no DC to measure the label with.
        pData->m_nTextRight = rcLabel.x + 2 + nTextWidth;
        return;
    }

    Fill(dc, rcLabel, ToWxColour(GetRowKindColor(pRow->m_nKind, pRow->m_bGrey, FromWxColour(colourWindow))));
    // Parts the rows with a line in the window's colour. The pen must be set here, as Fill leaves
    // a transparent one.
    dc.SetPen(wxPen(colourWindow));
    dc.DrawLine(rcLabel.x, rcRow.GetBottom(), nRight, rcRow.GetBottom());
    // Plain wins over compact: with both flags set, neither column lines nor bars are drawn.
    const bool bFull = !m_bCompactRows && !m_bPlainRows;
    const int nValueColumn = GetColumn(VALUE_COLUMN), nBarLine = GetColumn(BAR_LINE),
              nCompactLine = GetColumn(COMPACT_LINE);
    if (bFull) {
        dc.DrawLine(x0 + nValueColumn, rcRow.y, x0 + nValueColumn, rcRow.GetBottom() + 1);
        dc.DrawLine(x0 + nBarLine, rcRow.y, x0 + nBarLine, rcRow.GetBottom() + 1);
    } else if (m_bCompactRows && !m_bPlainRows) {
        dc.DrawLine(x0 + nCompactLine, rcRow.y, x0 + nCompactLine, rcRow.GetBottom() + 1);
    }
    if (bSelected) {
        // A dotted frame marks the selection without hiding the row's colour.
        dc.SetPen(wxPen(SystemColour(wxSYS_COLOUR_HIGHLIGHT), 1, wxPENSTYLE_DOT));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(rcLabel.x, rcLabel.y, nTextWidth + 4, rcLabel.height - 1);
    }
    dc.SetTextForeground(pRow->m_bGrey ? ToWxColour(s_crLabelGrey) : colourText);
    dc.DrawLabel(strText, wxRect(rcLabel.x + 2, rcLabel.y, rcLabel.width - 2, rcLabel.height),
                 wxALIGN_LEFT | wxALIGN_CENTRE_VERTICAL);
    pData->m_nTextRight = rcLabel.x + 2 + nTextWidth;
    if (pRow->m_dValue > 0.0) {
        // The info icon: a small round "i".
        const wxRect rcIcon(pData->m_nTextRight + 2, rcRow.y + (rcRow.height - s_nInfoWidth) / 2,
                            s_nInfoWidth, s_nInfoWidth);
        dc.SetPen(wxPen(ToWxColour(s_crInfo)));
        dc.SetBrush(wxBrush(ToWxColour(s_crInfo)));
        dc.DrawEllipse(wxRect(rcIcon).Deflate(1));
        dc.SetTextForeground(*wxWHITE);
        dc.SetFont(GetFont().Bold());
        dc.DrawLabel("i", rcIcon, wxALIGN_CENTRE);
        // Takes the bold font off again, so the value and percentage after it appear in the tree's
        // plain font.
        dc.SetFont(GetFont());
    }
    if (m_bPlainRows || pRow->m_bGrey)
        return;

    const wxColour colourValueText = pRow->m_bActive ? colourText : ToWxColour(s_crLabelGrey);
    // The bars start one pixel right of their line, at 305 in the full layout and 266 in the
    // compact one at normal text size. Their height leaves the parting line at the row's bottom
    // uncovered.
    const int nBarLeft = x0 + (bFull ? nBarLine + 1 : nCompactLine + 1);
    const wxRect rcBars(nBarLeft, rcRow.y, std::max(0, nRight - nBarLeft), rcRow.height - 1);
    if (bFull) {
        dc.SetTextForeground(colourValueText);
        dc.DrawLabel(wxString::FromUTF8(GetRowValueText(pRow->m_dValue)),
                     wxRect(x0 + nValueColumn, rcRow.y, nBarLine - 4 - nValueColumn, rcRow.height),
                     wxALIGN_RIGHT | wxALIGN_CENTRE_VERTICAL);
    }
    // In the full layout an inactive row gets no pale area; in the compact one a value above 0 is
    // enough.
    if (pRow->m_dValue > 0.0 && (pRow->m_bActive || !bFull))
        Fill(dc, rcBars, ToWxColour(s_crBarArea));
    if (pRow->m_dPercent > 0.0) {
        const bool bGreyBars = bFull && !pRow->m_bActive;
        // Both bars start at the same left edge, so the second one is drawn first and shows only
        // where it is longer than the main bar. In an inactive row of the full layout both are the
        // same grey and look like one.
        if (pRow->m_dPercent2 > 0.0)
            Fill(dc,
                 wxRect(rcBars.x, rcBars.y, GetRowBarWidth(rcBars.width, pRow->m_dPercent2), rcBars.height),
                 ToWxColour(bGreyBars ? s_crInactive : s_crBar2));
        Fill(dc, wxRect(rcBars.x, rcBars.y, GetRowBarWidth(rcBars.width, pRow->m_dPercent), rcBars.height),
             ToWxColour(bGreyBars ? s_crInactive : s_crBar));
        dc.SetTextForeground(bFull ? colourValueText : colourText);
        const int nTextLeft = x0 + (bFull ? nBarLine : nCompactLine);
        // Drawn after the bars, as they would cover it, and centred over the whole bar area
        // whatever their length.
        dc.DrawLabel(wxString::FromUTF8(GetRowPercentText(pRow->m_dPercent, pRow->m_dPercent2, !bFull)),
                     wxRect(nTextLeft, rcRow.y, std::max(0, nRight - nTextLeft), rcRow.height),
                     wxALIGN_CENTRE);
    }
}

// Checks its arguments before touching the list, so on false the list is as it was.
bool CreateCheckboxImageList(wxWindow* pWindow, wxImageList& imageList, int nSize, COLORREF crBackground)
{
    if (!pWindow || nSize < 1)
        return false;
    imageList.Create(nSize, nSize, true, 16);
    // All 16 pictures are added, the empty ones too, so that a state image serves directly as an
    // index into the list.
    for (int nImage = 0; nImage < 16; ++nImage) {
        wxBitmap bitmap(nSize, nSize, 24);
        {
            // The inner block ends the memory DC before the bitmap goes into the list, as a bitmap
            // must not be used elsewhere while it is selected into a DC.
            wxMemoryDC dc(bitmap);
            dc.SetBackground(wxBrush(ToWxColour(crBackground)));
            dc.Clear();
            if (nImage & 3)
                wxRendererNative::Get().DrawCheckBox(pWindow, dc, wxRect(1, 1, nSize - 2, nSize - 2),
                                                     CheckBoxFlags(nImage));
        }
        imageList.Add(bitmap);
    }
    return true;
}
