#pragma once

#include "controls/model/XHtmlTreeModel.h"
#include "platform/ui/MessageEvent.h"

#include <wx/scrolwin.h>
#include <wx/timer.h>

#include <memory>
#include <string>

class CControlDrawing;
class CPPToolTip;
class CPPToolTipDisplayEvent;
class wxImageList;

// The record the check-box tree's registered messages carry in their payload: the tree, its id and the
// item (-1 for none).
struct XHTMLTREEMSGDATA
{
    wxWindow* m_pCtrl = nullptr;
    int m_nCtrlId = 0;
    int m_hItem = -1;
};

// The check-box tree of the hand-strength condition windows, drawn by itself on a scrolled window: tri-state
// check boxes drawn by the toolkit's renderer (hot while the mouse is over them), smart checking, disabled
// and separator items, keyboard moves that skip disabled items, HTML tooltips over the 15-pixel info area
// after a label, and rows drawn from the owner's HandStrengthRowData records (kind colours, value column,
// percentage bars; full, compact and plain layouts). Items are handles of the model. The parent receives
// WM_XHTMLTREE_CHECKBOX_CLICKED (lParam the new flag), WM_XHTMLTREE_ITEM_EXPANDED (lParam the new flag),
// WM_XHTMLTREE_DISPLAY_TOOLTIP (lParam the tooltip; a result above 0 with m_strText set replaces the tip)
// and WM_XHTMLTREE_INIT_TOOLTIP, each with an XHTMLTREEMSGDATA payload. The tree state is kept per street
// in the settings store.
class CIniProfile;
class CXHtmlTree : public wxScrolled<wxWindow>
{
  public:
    static constexpr int CHECKBOX_SIZE = 16;
    static constexpr int INDENT = 16;
    // The columns at the normal text size; larger text moves them right by as much as the text grew.
    static constexpr int VALUE_COLUMN = 270; // full layout: value from 270 to 300, bars from 305
    static constexpr int BAR_LINE = 304;
    static constexpr int COMPACT_LINE = 265; // compact layout: bars from 266

    CXHtmlTree(wxWindow* pParent, const CControlDrawing& drawing, wxWindowID nId, const wxPoint& pos,
               const wxSize& size);
    ~CXHtmlTree() override;

    // Deletes every item, sets check boxes, tooltips and smart checking (a box ticks or clears its
    // descendants, and a parent shows whether all, some or none of them are ticked), select-follows-check on.
    CXHtmlTree& Initialize(bool bCheckBoxes, bool bToolTips, bool bSmartCheck = false);

    int InsertItem(int nParent, const wxString& strText, const XHTMLTREEDATA* pData = nullptr);
    // Attaches the owner's row record (the tree owns it from now on).
    void SetItemRowData(int nItem, std::unique_ptr<HandStrengthRowData> pRow);
    void DeleteAllItems();
    bool GetCheck(int nItem) const { return m_model.GetCheck(nItem); }
    void SetCheck(int nItem, bool bChecked);
    bool EnableItem(int nItem, bool bEnable);
    // The state image, +8 while the mouse is over the item's check box.
    int GetStateImage(int nItem) const;
    void Expand(int nItem, int nCode);
    wxString GetItemText(int nItem) const;
    void SelectItem(int nItem);
    int GetSelectedItem() const { return m_nSelected; }
    void RedrawTree();

    void GetTreeState(std::string& strTreeState, std::string& strCheckState,
                      std::string& strFirstVisible) const;
    void SetTreeState(const std::string& strTreeState, const std::string& strCheckState,
                      const std::string& strFirstVisible);
    // The tree state in [section] of the store: TreeState, CheckState and FirstVisible, each with the street
    // as a suffix (GetTreeStateKey).
    void SaveTreeState(CIniProfile& store, const std::string& strSection, int nStreet) const;
    void LoadTreeState(const CIniProfile& store, const std::string& strSection, int nStreet);
    int GetFirstVisibleIndex() const;
    void SetFirstVisibleIndex(int nIndex);

    CXHtmlTreeModel& GetModel() { return m_model; }
    const CXHtmlTreeModel& GetModel() const { return m_model; }
    CPPToolTip* GetToolTip() const { return m_pToolTip.get(); }

    // Geometry in client coordinates; empty rectangles for an item that is not shown.
    int GetRowHeight() const;
    wxRect GetRowRect(int nItem) const;
    // A column's place from the row's left in the tree's font (nColumn one of VALUE_COLUMN, BAR_LINE and
    // COMPACT_LINE): the value column holds a count of four figures.
    int GetColumn(int nColumn) const;
    wxRect GetExpanderRect(int nItem) const;
    wxRect GetCheckBoxRect(int nItem) const;
    wxRect GetInfoRect(int nItem) const;
    // Draws the rows that meet rect (client pixels) on any DC, as the tree paints itself.
    void Draw(wxDC& dc, const wxRect& rect);
    // Draws one row into rcRow (the row's full width) on any DC; tests call it on a memory DC.
    void DrawRow(wxDC& dc, int nItem, const wxRect& rcRow);

    bool m_bSelectFollowsCheck = true;
    bool m_bReadOnly = false;
    bool m_bCompactRows = false;
    bool m_bPlainRows = false;

  private:
    int ItemAt(const wxPoint& ptClient) const;
    int VisibleIndexOf(int nItem) const;
    void UpdateLayout();
    void Send(const CMessageEventType& type, int nItem, std::intptr_t lParam, wxString* pText = nullptr);
    void SetHot(int nItem);
    void MoveSelection(int nStep);
    void ExpandSubtree(int nItem);

    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftDClick(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnHoverTimer(wxTimerEvent& event);
    void OnToolTipDisplay(CPPToolTipDisplayEvent& event);

    CXHtmlTreeModel m_model;
    std::vector<int> m_aVisible;
    int m_nSelected = -1;
    int m_nHot = -1; // item whose check box the mouse is over
    const CControlDrawing& m_drawing;
    std::unique_ptr<CPPToolTip> m_pToolTip;
    wxTimer m_timerHover;
};

// Fills the image list with the check-box pictures of the state images 0..15 (1 unchecked, 2 checked,
// 3 partly checked; +4 disabled; +8 hot; 0, 4, 8, 12 empty), nSize x nSize on crBackground, drawn by the
// toolkit's renderer for pWindow. False for no window or a size below 1.
bool CreateCheckboxImageList(wxWindow* pWindow, wxImageList& imageList, int nSize, COLORREF crBackground);
