#pragma once

#include <wx/popupwin.h>

#include <functional>
#include <vector>

// The EV view's menus: a small window of command rows that opens where the pointer rests and stays
// without taking the mouse or the keyboard (unlike a modal popup menu), so that the view can close it as
// soon as the pointer leaves both the spot and the menu. A click on an enabled row runs the command
// function with the row's id and closes the menu. The owner destroys it with Dismiss.
class CEVPopupMenu : public wxPopupWindow
{
  public:
    struct Entry
    {
        int nId = 0;
        wxString strLabel; // "&" marks a mnemonic and is not drawn
        bool bEnabled = true;
    };

    CEVPopupMenu(wxWindow* pParent, std::vector<Entry> aEntries, std::function<void(int nId)> fnCommand);

    // Shows the menu with its top-left corner at the screen point.
    void ShowAt(const wxPoint& ptScreen);
    // Hides and destroys the menu once the current event is handled.
    void Dismiss();

    const std::vector<Entry>& GetEntries() const { return m_aEntries; }
    // The screen rectangle of row nRow.
    wxRect GetRowScreenRect(int nRow) const;
    // Runs the command of row nRow as a click does (nothing for a disabled row).
    void ChooseRow(int nRow);

    // The keyboard, for the window that keeps the focus while the menu is open: the arrow keys move the
    // highlighted row over the enabled rows, Enter chooses it, a row's mnemonic letter chooses that row,
    // Escape closes the menu. True when the key was the menu's.
    bool HandleKey(int nKey);
    // Highlights the first enabled row (a menu opened from the keyboard).
    void HighlightFirstRow();
    // True once the menu is closing (a row chosen, Escape, Dismiss): it is destroyed soon after.
    bool IsDismissed() const { return m_bDismissed; }
    // The highlighted row, -1 for none.
    int GetHighlightedRow() const { return m_nHot; }

  private:
    void OnPaint(wxPaintEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    int RowAt(const wxPoint& pt) const;
    wxRect GetRowRect(int nRow) const;

    std::vector<Entry> m_aEntries;
    std::function<void(int)> m_fnCommand;
    int m_nRowHeight = 20;
    int m_nHot = -1;
    bool m_bDismissed = false;
};
