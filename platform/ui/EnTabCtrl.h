#pragma once

#include <wx/notebook.h>

// A row of tabs over nothing: the window's own controls lie beside the tabs, not on their pages, and the
// owner shows or hides them when the selection changes (wxEVT_NOTEBOOK_PAGE_CHANGED, sent when the user
// picks a tab). Each tab's page is an empty panel in the background colour; the control is as high as the
// tab strip plus a few pixels of page.
class CEnTabCtrl : public wxNotebook
{
  public:
    CEnTabCtrl(wxWindow* pParent, wxWindowID nId, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize);

    // Appends a tab (nItem beyond the count) or inserts it before nItem, with picture nImage of the image
    // list (-1 none); returns its index, -1 on failure.
    int InsertItem(int nItem, const wxString& strText, int nImage = -1);
    // The tabs' pictures: the strip cut into square pictures of its height (an invalid strip: none).
    void SetImageStrip(const wxBitmap& strip);
    int GetItemCount() const { return static_cast<int>(GetPageCount()); }
    // The selected tab, -1 when none; SetCurSel selects without sending the change event and returns the
    // previous selection.
    int GetCurSel() const { return GetSelection(); }
    int SetCurSel(int nItem);
    // The colour of the pages below the tabs.
    void SetBkColor(const wxColour& colour);
    // The height that shows the tab strip and a strip of page below it.
    int GetTabStripHeight() const;

  private:
    wxColour m_colourPage = wxColour(0xF5, 0xF5, 0xF5);
};
