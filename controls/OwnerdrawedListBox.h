#pragma once

#include "controls/model/ConditionTextSource.h"

#include "common/SettingKeys.h"
#include "common/ui/Colors.h"
#include "controls/ControlDrawing.h"

#include <wx/bitmap.h>
#include <wx/vlbox.h>

#include <vector>

// The group entry of a list box in mode 2 (owned by the owner).
struct ListBoxGroupEntry
{
    COLORREF crSwatch = 0;
    bool bTopLevel = true;
};

// A list box that draws its rows itself, in one of three modes (m_nMode, set by the owner before filling):
// 0 plain entries with a picture: an entry "name°..." shows picture 0 of the strip 4195 and only the name,
//   any other entry picture 1 and its whole text;
// 1 EV condition lines: the item data is a CConditionTextSource whose display text is drawn run by run in
//   the ESC mark-up on one line (line breaks as blanks);
// 2 coloured group names: the item data is a ListBoxGroupEntry; a swatch "█ " in its colour before the
//   name, bold for a top-level entry, three blanks of indent otherwise; no selection is shown.
// Rows without the data their mode needs stay blank. Texts are drawn as text.
class COwnerdrawedListBox : public wxVListBox, public CHandedDrawing
{
  public:
    COwnerdrawedListBox(wxWindow* pParent, const CControlDrawing& drawing, wxWindowID nId,
                        const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                        long nStyle = wxBORDER_SUNKEN);

    int m_nMode = 0;
    bool m_bConditionDisplayFlag = true;
    // The decimals of a condition's share below 100 % in mode 1.
    int m_nConditionDecimals = Setting::DecimalsPercentages.nDefault;
    // The names of the playability profiles the condition lines name (mode 1); none until the owner sets it.
    PlayabilityNameFn m_fnPlayabilityName;

    // The ordinary list-box calls; indices outside the list are ignored.
    int Append(const wxString& strText, const void* pData = nullptr);
    void Clear();
    bool Delete(int nItem);
    int GetCount() const { return static_cast<int>(m_aItems.size()); }
    wxString GetString(int nItem) const;
    bool SetItemData(int nItem, const void* pData);
    const void* GetItemData(int nItem) const;

    // Paints row nItem into rect as selected and focused or not (the list's own painting calls it too).
    void DrawItem(wxDC& dc, const wxRect& rect, int nItem, bool bSelected, bool bFocus) const;

  protected:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
    void OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const override;
    wxCoord OnMeasureItem(size_t n) const override;

  private:
    struct Item
    {
        wxString strText;
        const void* pData = nullptr;
    };

    void DrawPlain(wxDC& dc, const wxRect& rect, int nItem) const;
    void DrawCondition(wxDC& dc, const wxRect& rect, int nItem, bool bSelected) const;
    void DrawGroup(wxDC& dc, const wxRect& rect, int nItem) const;
    wxFont ParentFont() const;

    std::vector<Item> m_aItems;
    wxBitmap m_pictures; // the combo boxes' icon strip with its masks
};
