#pragma once

#include "common/ui/Colors.h"
#include "controls/ComboBoxCtl.h"

#include <cstdint>

// Text colour of a user-defined entry and of the item-data suffix.
constexpr COLORREF COMBO_USER_ENTRY_TEXT = 0x1717CF;
constexpr COLORREF COMBO_SUFFIX_TEXT = 0x808080;

// The combo box of almost every window: its items are plain strings whose degree-sign mark-up (see
// ParseComboItem) chooses how each is drawn: ordinary and user-defined entries with icons (user-defined
// in red), headings in bold, indented sub-entries, colour swatches indented per leading blank, plain
// texts, three card pictures, bold labels with values; in group mode every item is "label°text°depth°
// colour" with a swatch. What the user sees is the text without its mark-up. Owners fill it with Append.
class COwnerdrawedCombobox : public CComboBoxCtl
{
  public:
    COwnerdrawedCombobox() = default;
    COwnerdrawedCombobox(wxWindow* pParent, wxWindowID nId, const wxPoint& pos = wxDefaultPosition,
                         const wxSize& size = wxDefaultSize, long nStyle = wxCB_READONLY);
    bool Create(wxWindow* pParent, wxWindowID nId, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long nStyle = wxCB_READONLY);

    // Show the drag cursors while Ctrl or Shift is held.
    bool m_bCopyCursor = false;
    // Draw every item as a group item.
    bool m_bGroupItems = false;

    // The item data of ordinary and user-defined entries: 1 shows "(equity offsets)", 2 "(percentage of
    // equity realization)" after the text. 0 for an index out of range.
    void SetItemData(int nItem, std::intptr_t nData);
    std::intptr_t GetItemData(int nItem) const;

    // Lets the drop-down list show nItems items (its height becomes nItems x the item height + 2).
    void SetVisibleItems(int nItems);
    // As SetVisibleItems, then widens the drop-down list when its widest item needs more than the
    // control's width.
    void SetVisibleItemsAndWidth(int nItems);

    // Makes the control at least nLeastWidth pixels wide and wide enough to show its widest item beside
    // its button, in this platform's font (call after filling it, before the dialog's layout).
    void FitWidthToItems(int nLeastWidth);

    // The drop-down list's height limit and least width set by the two calls above (-1: not set).
    int GetDropDownMaxHeight() const { return m_heightPopup; }
    int GetDropDownMinWidth() const { return m_widthMinPopup; }

    // A width given at creation grows to the best width: the widest item as drawn beside the button, up
    // to two thirds of the screen's width (a long user-defined name does not widen the window past it).
    // Unless m_bWidthForItems is false: the window has no more room and keeps the width given.
    wxSize GetMinSize() const override;
    bool m_bWidthForItems = true;
    void SetString(unsigned int nItem, const wxString& strItem) override;

    // Height of ordinary list items in pixels (three-card items are at least 29).
    int GetItemHeight() const;

    // Paints item nItem into rect as the list shows it (a negative index draws nothing); returns the width
    // from rect's left edge to the right end of what it drew.
    int DrawComboItem(wxDC& dc, const wxRect& rect, int nItem, bool bSelected, bool bDisabled) const;

  protected:
    // Also empties the shown text: a read-only list keeps the text of the item selected before otherwise,
    // and shows it with its markup while no item is selected.
    void DoClear() override;
    void DoDeleteOneItem(unsigned int nItem) override;
    int DoInsertItems(const wxArrayStringsAdapter& items, unsigned int nPos, void** ppClientData,
                      wxClientDataType type) override;
    wxSize DoGetBestSize() const override;
    void OnDrawItem(wxDC& dc, const wxRect& rect, int nItem, int nFlags) const override;
    void OnDrawBackground(wxDC& dc, const wxRect& rect, int nItem, int nFlags) const override;
    wxCoord OnMeasureItem(size_t nItem) const override;
    wxCoord OnMeasureItemWidth(size_t nItem) const override;

  private:
    // Returns the right end of the drawn text.
    int DrawGroupItem(wxDC& dc, const wxRect& rect, int nItem, const wxColour& colourText) const;
    void OnCursorEvent(wxEvent& event);
    // The best width for the items (cached until the items or the font change; -1: not measured).
    int GetItemsWidth() const;
    void ItemsChanged();
    mutable int m_nItemsWidth = -1;
    mutable wxString m_strItemsFont;
};
