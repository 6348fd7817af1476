/*
 * Keeps a vector of entries, each a text with a bare data pointer, and paints them as the rows of
 * a wxVListBox, which itself knows only how many rows there are. A change of the vector's length
 * is therefore followed by a matching call to the base class. Painting runs from OnDrawItem to
 * DrawItem, which fills the row, sets the default colours and picks DrawPlain, DrawCondition or
 * DrawGroup by m_nMode. The last two cast the entry's data pointer without checking its type, so
 * mode and data must agree before a row is painted.
 */
#include "controls/OwnerdrawedListBox.h"

#include "common/MarkupTokenizer.h"
#include "common/ui/Drawing.h"
#include "controls/ComboPictures.h"
#include "controls/model/ConditionTextSource.h"
#include "controls/OwnerdrawedStatic.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"

#include <wx/dc.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include <algorithm>

namespace {
constexpr int s_nPictureWidth = COMBO_ICON_WIDTH;
constexpr int s_nPictureHeight = COMBO_ICON_HEIGHT;
constexpr COLORREF s_crDisabled = 0xC0C0C0;
const wxString s_strSwatch = wxString::FromUTF8("\xE2\x96\x88 "); // a full block and a blank
const wxString s_strIndent = "   ";

wxColour SystemColour(wxSystemColour index)
{
    return wxSystemSettings::GetColour(index);
}
} // namespace

COwnerdrawedListBox::COwnerdrawedListBox(wxWindow* pParent, const CControlDrawing& drawing, wxWindowID nId,
                                         const wxPoint& pos, const wxSize& size, long nStyle)
    : wxVListBox(pParent, nId, pos, size, nStyle), CHandedDrawing(drawing)
{
    SetBackgroundColour(SystemColour(wxSYS_COLOUR_WINDOW));
    // The entries' pictures are the combo boxes' first two icons, whichever control is made first.
    InstallComboPictures();
    m_pictures = LoadResourceBitmap(COMBO_ICON_STRIP);
}

// Returns the new entry's index. Only the pointer pData is stored and it is never freed here, so
// the data must outlive the entry.
int COwnerdrawedListBox::Append(const wxString& strText, const void* pData)
{
    m_aItems.push_back({strText, pData});
    SetItemCount(m_aItems.size());
    Refresh();
    return GetCount() - 1;
}

void COwnerdrawedListBox::Clear()
{
    m_aItems.clear();
    wxVListBox::Clear();
}

bool COwnerdrawedListBox::Delete(int nItem)
{
    if (nItem < 0 || nItem >= GetCount())
        return false;
    m_aItems.erase(m_aItems.begin() + nItem);
    // Read before the count shrinks, because the base class adjusts its own state to the new
    // count. With entry 4 of five selected, deleting one leaves four and the selection moves to 3;
    // deleting the only entry gives -1, no selection.
    const int nSelection = GetSelection();
    SetItemCount(m_aItems.size());
    if (nSelection >= GetCount())
        SetSelection(GetCount() - 1);
    Refresh();
    return true;
}

wxString COwnerdrawedListBox::GetString(int nItem) const
{
    return nItem >= 0 && nItem < GetCount() ? m_aItems[nItem].strText : wxString();
}

bool COwnerdrawedListBox::SetItemData(int nItem, const void* pData)
{
    if (nItem < 0 || nItem >= GetCount())
        return false;
    m_aItems[nItem].pData = pData;
    RefreshRow(static_cast<size_t>(nItem));
    return true;
}

const void* COwnerdrawedListBox::GetItemData(int nItem) const
{
    return nItem >= 0 && nItem < GetCount() ? m_aItems[nItem].pData : nullptr;
}

wxCoord COwnerdrawedListBox::OnMeasureItem(size_t) const
{
    // 16 pixels at 96 dots per inch, at least the text's height.
    const int nDpi = GetDPI().y > 0 ? GetDPI().y : 96;
    // At 144 dots per inch the first value is 144 / 6 = 24; a character height of 24 would raise
    // the row to 28.
    return std::max(nDpi == 96 ? 16 : nDpi / 6, GetCharHeight() + 4);
}

// Left empty on purpose of the drawing order: DrawItem fills the whole row itself, and the base
// class's own selection background would show up in mode 2, which has none.
void COwnerdrawedListBox::OnDrawBackground(wxDC&, const wxRect&, size_t) const {}

void COwnerdrawedListBox::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const
{
    DrawItem(dc, rect, static_cast<int>(n), IsSelected(n), HasFocus() && IsCurrent(n));
}

wxFont COwnerdrawedListBox::ParentFont() const
{
    const wxWindow* pParent = GetParent();
    return pParent && pParent->GetFont().IsOk() ? pParent->GetFont() : GetFont();
}

void COwnerdrawedListBox::DrawItem(wxDC& dc, const wxRect& rect, int nItem, bool bSelected, bool bFocus) const
{
    if (nItem < 0 || nItem >= GetCount())
        return;
    // Mode 2 never highlights, so its rows keep the window colours even when selected.
    const bool bHighlight = bSelected && m_nMode != 2;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(SystemColour(bHighlight ? wxSYS_COLOUR_HIGHLIGHT : wxSYS_COLOUR_WINDOW)));
    dc.DrawRectangle(rect);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(SystemColour(bHighlight ? wxSYS_COLOUR_HIGHLIGHTTEXT : wxSYS_COLOUR_WINDOWTEXT));
    // Texts are neither wrapped nor shortened, so the clip keeps a long one inside its row.
    wxDCClipper clip(dc, rect);
    switch (m_nMode) {
    case 1:
        DrawCondition(dc, rect, nItem, bHighlight);
        break;
    case 2:
        DrawGroup(dc, rect, nItem);
        // Leaves before the focus rectangle, which mode 2 does not show either.
        return;
    default:
        DrawPlain(dc, rect, nItem);
        break;
    }
    if (bFocus)
        wxRendererNative::Get().DrawFocusRect(const_cast<COwnerdrawedListBox*>(this), dc, rect);
}

void COwnerdrawedListBox::DrawPlain(wxDC& dc, const wxRect& rect, int nItem) const
{
    wxString strText = m_aItems[nItem].strText;
    // Only the first degree sign counts: "Ace°12" is drawn as "Ace" with picture 0, and "Ace"
    // without the sign gets picture 1.
    const int nDegree = strText.Find(wxUniChar(0xB0));
    const bool bMarked = nDegree != wxNOT_FOUND;
    if (bMarked)
        strText = strText.Left(static_cast<size_t>(nDegree));
    DrawStripBitmap(
        dc, m_pictures, bMarked ? 0 : 1, s_nPictureWidth, s_nPictureHeight,
        wxRect(rect.x, rect.y + (rect.height - s_nPictureHeight) / 2, s_nPictureWidth, s_nPictureHeight),
        true);
    dc.SetFont(GetFont());
    const wxSize extent = dc.GetTextExtent(strText);
    dc.DrawText(strText, rect.x + s_nPictureWidth, rect.y + (rect.height - extent.y) / 2);
}

// Draws the runs from left to right, each starting where the measured width of the one before
// ended. The tokenizer fills strRun and style anew for each run until it returns false.
void COwnerdrawedListBox::DrawCondition(wxDC& dc, const wxRect& rect, int nItem, bool bSelected) const
{
    const auto* pSource = static_cast<const CConditionTextSource*>(m_aItems[nItem].pData);
    if (!pSource)
        return;
    const wxFont base = ParentFont();
    CMarkupTokenizer tokenizer;
    tokenizer.SetText(
        pSource->GetDisplayText(m_bConditionDisplayFlag, m_nConditionDecimals, m_fnPlayabilityName));
    std::string strRun;
    StyledTextStyle style;
    int nX = rect.x + 2;
    while (tokenizer.GetNextToken(strRun, style.m_bBold, style.m_bItalic, style.m_bUnderline,
                                  style.m_bSuperscript, style.m_bSubscript, style.m_crColor)) {
        if (strRun.empty())
            continue;
        // One line: a line break is drawn as a blank.
        std::replace(strRun.begin(), strRun.end(), '\r', ' ');
        strRun.erase(std::remove(strRun.begin(), strRun.end(), '\n'), strRun.end());
        // The font lookup may yield no usable font; the run is then drawn in the parent's font
        // without its style.
        const wxFont* pFont = COwnerdrawedStatic::GetStyledRunFont(Drawing().Fonts(), base, style);
        dc.SetFont(pFont && pFont->IsOk() ? *pFont : base);
        // Colour 0 counts as the default text colour and turns into the highlight's text colour on
        // a selected row. A run with a colour of its own keeps it there.
        dc.SetTextForeground(bSelected && style.m_crColor == 0 ? SystemColour(wxSYS_COLOUR_HIGHLIGHTTEXT)
                                                               : ToWxColour(style.m_crColor));
        const wxString strText = ToWx(strRun);
        dc.DrawText(strText, nX, rect.y + 1);
        nX += dc.GetTextExtent(strText).x;
    }
}

void COwnerdrawedListBox::DrawGroup(wxDC& dc, const wxRect& rect, int nItem) const
{
    const auto* pEntry = static_cast<const ListBoxGroupEntry*>(m_aItems[nItem].pData);
    if (!pEntry)
        return;
    const bool bEnabled = IsEnabled();
    const wxColour textColour = bEnabled ? SystemColour(wxSYS_COLOUR_WINDOWTEXT) : ToWxColour(s_crDisabled);
    const wxColour swatchColour = ToWxColour(bEnabled ? pEntry->crSwatch : s_crDisabled);
    const wxFont base = ParentFont();
    StyledTextStyle style;
    style.m_bBold = pEntry->bTopLevel;
    const wxFont* pFont = COwnerdrawedStatic::GetStyledRunFont(Drawing().Fonts(), base, style);
    dc.SetFont(pFont && pFont->IsOk() ? *pFont : base);
    int nX = rect.x + 2;
    const int nY = rect.y + 1;
    // Measured after the font is set, since the width of the three blanks depends on it.
    if (!pEntry->bTopLevel)
        nX += dc.GetTextExtent(s_strIndent).x;
    // The swatch is a character, not a rectangle, so it scales with the font; the text colour is
    // switched between it and the name.
    dc.SetTextForeground(swatchColour);
    dc.DrawText(s_strSwatch, nX, nY);
    nX += dc.GetTextExtent(s_strSwatch).x;
    dc.SetTextForeground(textColour);
    dc.DrawText(m_aItems[nItem].strText, nX, nY);
}
