#pragma once

#include "controls/DefaultSettings.h"
#include "controls/model/ListCellTexts.h"

#include <wx/control.h>
#include <wx/font.h>
#include <wx/headercol.h>
#include <wx/listbase.h>

#include <functional>
#include <string>
#include <vector>

class wxDC;
class wxHeaderCtrl;
class wxScrolledWindow;

// The program's table: a header with sort arrows over rows that the control paints itself, by list kind
// (m_nListKind):
//   0 scenario analyser         1 equity trainer, flop page    2 history
//   4 heat map (HeatmapRow)     5 multiple-flop equities (MultipleFlopEquityRow)
//   6 board manager             7, 8 equity graph range lists  9 snake high scores
//   10 hand-history import      11 multiple-flop range reduction (RangeReductionRow)
// Kinds 4, 5 and 11 take their cell texts from the row record set as item data (the owner keeps it
// alive); the others draw the item texts the owner sets. Texts are drawn as plain text, never as
// mark-up. Indices outside the list are ignored (getters answer "" / -1 / null).
//
// Events, as wxListEvent to the owner: wxEVT_LIST_COL_CLICK (GetColumn) for a header click,
// wxEVT_LIST_ITEM_SELECTED / _DESELECTED when the user changes the selection, wxEVT_LIST_ITEM_ACTIVATED on
// a double click or Return, wxEVT_LIST_ITEM_RIGHT_CLICK (the row is selected first; GetPoint in the
// control's coordinates) and wxEVT_LIST_KEY_DOWN for other keys. Style wxLC_SINGLE_SEL allows one
// selected row; otherwise Ctrl and Shift clicks extend the selection.
class COwnerdrawedListCtrl : public wxControl
{
  public:
    COwnerdrawedListCtrl() = default;
    COwnerdrawedListCtrl(wxWindow* pParent, wxWindowID nId, const wxPoint& pos = wxDefaultPosition,
                         const wxSize& size = wxDefaultSize, long nStyle = 0);
    bool Create(wxWindow* pParent, wxWindowID nId, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long nStyle = 0);

    // Owners write these directly and repaint with Refresh.
    bool m_bRelativeDates = true; // history: age instead of date
    bool m_bShowPositions = true; // history: player position before each range
    bool m_bCombosAsText = true;  // equity-graph lists: combination as text instead of card pictures
    int m_nListKind = 0;
    bool m_bCardsAsText = false;   // heat map: hand as text instead of card pictures
    bool m_bColorizeEquity = true; // heat map: equity cell filled with the row's colour
    bool m_bColorizePlayabilityEquity = true;

    // Columns. nFormat wxLIST_FORMAT_LEFT or _RIGHT aligns the title; nWidth in pixels. InsertColumn
    // returns the new column's index (nColumn clamped to the column count), or -1 when the list already
    // has rows.
    int InsertColumn(int nColumn, const wxString& strTitle, int nFormat = wxLIST_FORMAT_LEFT,
                     int nWidth = 80);
    int GetColumnCount() const { return static_cast<int>(m_aColumns.size()); }
    // Widens every shown column that is narrower than the widest text its rows from nFirstItem on show,
    // measured in the bold face of the list's current font (the face a marked figure is drawn in) with
    // the cell's margins, so that larger text never cuts a figure. Never narrows a column.
    void FitColumnsToTexts(int nFirstItem = 0);
    int GetColumnWidth(int nColumn) const;
    // The column's header title; empty for a column that does not exist.
    wxString GetColumnTitle(int nColumn) const;
    bool SetColumnWidth(int nColumn, int nWidth);
    // The header shows an arrow on one column; -1 removes it.
    void ShowSortIndicator(int nColumn, bool bAscending = true);
    // The column that shows the arrow (-1: none), and whether its arrow points up (ascending).
    int GetSortIndicatorColumn() const;
    bool IsSortIndicatorAscending() const;

    // Rows. InsertItem returns the new row's index (nItem clamped to the row count).
    int GetItemCount() const { return static_cast<int>(m_aItems.size()); }
    int InsertItem(int nItem, const wxString& strLabel);
    bool DeleteItem(int nItem);
    void DeleteAllItems();
    // Replaces the rows by nRows rows whose texts fnRowTexts(row) gives (by column) when they are asked for,
    // so that a list of many rows is filled at once; InsertItem and SetItemText still work on them.
    void SetRowTexts(int nRows, std::function<std::vector<std::string>(int nRow)> fnRowTexts);
    bool SetItemText(int nItem, int nColumn, const wxString& strText);
    wxString GetItemText(int nItem, int nColumn = 0) const;
    bool SetItemData(int nItem, const void* pData);
    const void* GetItemData(int nItem) const;

    // Selection and focus.
    int GetFirstSelectedItem() const;
    // The next selected row after nItem (-1: from the start); -1 when there is none.
    int GetNextSelectedItem(int nItem) const;
    int GetSelectedCount() const;
    bool IsItemSelected(int nItem) const;
    // -1 clears every row's selection; a row index selects that row as well (others keep theirs).
    void SelectItem(int nItem);
    void SetItemSelected(int nItem, bool bSelected);
    int GetFocusedItem() const { return m_nFocus; }
    void SetFocusedItem(int nItem);
    void EnsureVisible(int nItem);
    // The first row in view (0 without rows); ScrollToTop brings nItem to the top as far as the rows
    // reach, so that a list refilled with new rows stays where it was scrolled.
    int GetTopItem() const;
    void ScrollToTop(int nItem);

    // Repaints the strip of column nColumn over the whole height of the rows area.
    void InvalidateColumn(int nColumn);
    // The strip InvalidateColumn repaints, in the rows area's client coordinates.
    wxRect GetColumnStrip(int nColumn) const;

    // Cell texts of the record kinds, from the row's record (empty without one).
    wxString GetCellTextMFE(int nItem, int nColumn) const;
    wxString GetCellTextMFRR(int nItem, int nColumn) const;
    wxString GetCellTextHeatmap(int nItem, int nColumn) const;
    // The text a cell shows, from its record or its row's texts, and the face marked figures are drawn in.
    wxString GetCellText(int nItem, int nColumn) const;
    const wxFont& GetBoldFont();

    // Painting. Rows are GetRowHeight() pixels high; row n lies at y = n x height in the rows area's
    // scrolled coordinates. Draw paints the rows that meet rect (scrolled coordinates); DrawItem one row
    // into rcItem (the full row). Both work on any DC.
    int GetRowHeight() const;
    void SetRowHeight(int nHeight);
    void Draw(wxDC& dc, const wxRect& rect);
    void DrawItem(wxDC& dc, int nItem, const wxRect& rcItem);
    // A row's rectangle in the rows area's client coordinates (scrolling applied).
    wxRect GetItemRect(int nItem) const;
    // The row at a point of the rows area's client coordinates; -1 for none.
    int HitTest(const wxPoint& point) const;

    wxHeaderCtrl* GetHeader() const { return m_pHeader; }
    wxWindow* GetRowsWindow() const;

    // The settings it formats numbers with (they outlive the control); the defaults until set.
    void SetSettings(const CAppSettings& settings) { m_pSettings = &settings; }
    bool Enable(bool bEnable = true) override;
    bool SetFont(const wxFont& font) override;

  protected:
    wxSize DoGetBestSize() const override;

  private:
    friend class COwnerDrawnListRows;

    const CAppSettings* m_pSettings = &DefaultAppSettings();

    struct Item
    {
        std::vector<wxString> aTexts;
        const void* pData = nullptr;
        bool bSelected = false;
    };

    bool IsItem(int nItem) const { return nItem >= 0 && nItem < GetItemCount(); }
    int GetTotalWidth() const;
    void UpdateRowsArea();
    void LayoutChildren();
    void SyncHeaderScroll();
    void SendListEvent(wxEventType type, int nItem, int nColumn = -1,
                       const wxPoint& point = wxDefaultPosition, int nKey = 0);

    // Input on the rows area.
    void OnRowsMouse(wxMouseEvent& event);
    void OnRowsKey(wxKeyEvent& event);
    void ClickRow(int nItem, bool bControl, bool bShift);
    void MoveFocus(int nItem, bool bShift);

    // Painting of the kinds (OwnerdrawedListCtrlDraw.cpp).
    struct Cell;
    void DrawCell(Cell& cell);
    void DrawCellKind2(Cell& cell);
    void DrawHistoryRange(Cell& cell, const wxString& strRange, const wxRect& rcText);
    void DrawCellKind4(Cell& cell);
    void DrawCellKind78(Cell& cell);
    void DrawCellKind10(Cell& cell);
    void DrawBoard(Cell& cell, const wxString& strBoard, int nStart, const wxString& strFlags = wxString());
    void DrawCard(wxDC& dc, const wxString& strCard, int nX, int nY, bool bGreyed = false);
    void DrawPrefixedHand(Cell& cell, const wxString& strText, bool bPictures, int nPrefixMargin);

    std::vector<wxHeaderColumnSimple> m_aColumns;
    std::vector<Item> m_aItems;
    // Texts of rows that hold none of their own, and the last row asked for.
    std::function<std::vector<std::string>(int nRow)> m_fnRowTexts;
    mutable int m_nRowTextsRow = -1;
    mutable std::vector<std::string> m_aRowTexts;
    int m_nFocus = -1;
    int m_nAnchor = -1;
    int m_nRowHeight = 0; // 0: from the font
    int m_nHeaderX = 0;   // the header's horizontal scroll offset
    wxFont m_boldFont;
    wxHeaderCtrl* m_pHeader = nullptr;
    wxScrolledWindow* m_pRows = nullptr;
};
