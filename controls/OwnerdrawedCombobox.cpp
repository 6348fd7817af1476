/*
 * Draws and measures the items of a combo box from their marked-up strings. Painting and width
 * measuring share DrawComboItem: the list paints through it, and OnMeasureItemWidth runs it on a
 * throwaway bitmap just for the width it returns. GetItemsWidth caches the widest result for the
 * best and minimum size. The overrides that change the items, and SetItemData, therefore end in
 * ItemsChanged, which drops that cache; a new way to change items must do the same.
 */
#include "controls/OwnerdrawedCombobox.h"

#include "common/ui/Drawing.h"
#include "controls/ComboPictures.h"
#include "controls/OwnerDrawCardButton.h"
#include "controls/model/ComboItemMarkup.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"

#include <wx/dc.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/settings.h>

#include <algorithm>
#include <vector>

namespace {

// Item height that leaves room for a 27-pixel card picture at top + 1.
constexpr int s_nCardItemHeight = 29;
// Indent per level of swatch and group items.
constexpr int s_nIndentStep = 13;

// Draws the text on one line, vertically centred in rect, from x; returns its width.
int DrawItemText(wxDC& dc, const wxString& strText, int nX, const wxRect& rect)
{
    // An empty text takes no width, so callers can add the result without a test.
    if (strText.empty())
        return 0;
    wxCoord cx = 0;
    wxCoord cy = 0;
    dc.GetTextExtent(strText, &cx, &cy);
    dc.DrawText(strText, nX, rect.y + (rect.height - cy) / 2);
    return cx;
}

void DrawIcon(wxDC& dc, int nIcon, int nX, const wxRect& rect)
{
    // A negative index draws nothing.
    if (nIcon < 0)
        return;
    InstallComboPictures();
    const wxBitmap strip = LoadResourceBitmap(COMBO_ICON_STRIP);
    const int nY = rect.y + (rect.height - COMBO_ICON_HEIGHT) / 2;
    DrawStripBitmap(dc, strip, nIcon, COMBO_ICON_WIDTH, COMBO_ICON_HEIGHT,
                    wxRect(nX, nY, COMBO_ICON_WIDTH, COMBO_ICON_HEIGHT), true);
}

// The glossy swatch in the square (nLeft, top, nLeft + height, bottom) shrunk by one pixel.
void DrawSwatch(wxDC& dc, int nLeft, const wxRect& rect, COLORREF crSwatch)
{
    // With nLeft 11, top 0 and height 17 the swatch runs from (12, 1) to (27, 16).
    FillGlossyRect(dc, nLeft + 1, rect.y + 1, nLeft + rect.height - 1, rect.y + rect.height - 1, crSwatch);
}

// Changes a copy, so the caller can set its own font again after the bold part.
wxFont BoldOf(const wxFont& font)
{
    wxFont bold = font;
    bold.SetNumericWeight(700);
    return bold;
}

} // namespace

COwnerdrawedCombobox::COwnerdrawedCombobox(wxWindow* pParent, wxWindowID nId, const wxPoint& pos,
                                           const wxSize& size, long nStyle)
{
    Create(pParent, nId, pos, size, nStyle);
}

bool COwnerdrawedCombobox::Create(wxWindow* pParent, wxWindowID nId, const wxPoint& pos, const wxSize& size,
                                  long nStyle)
{
    InstallComboPictures();
    if (!CComboBoxCtl::Create(pParent, nId, pos, size, nStyle))
        return false;
    // Mouse events update the cursor as it moves over the control; key events update it when Ctrl
    // or Shift changes while the mouse rests.
    Bind(wxEVT_MOTION, &COwnerdrawedCombobox::OnCursorEvent, this);
    Bind(wxEVT_ENTER_WINDOW, &COwnerdrawedCombobox::OnCursorEvent, this);
    Bind(wxEVT_KEY_DOWN, &COwnerdrawedCombobox::OnCursorEvent, this);
    Bind(wxEVT_KEY_UP, &COwnerdrawedCombobox::OnCursorEvent, this);
    return true;
}

void COwnerdrawedCombobox::OnCursorEvent(wxEvent& event)
{
    // Also runs with the flag off while a cursor is still set, so that UpdateCopyCursor learns of
    // the change.
    if (m_bCopyCursor || GetCursor().IsOk())
        UpdateCopyCursor(this, m_bCopyCursor);
    // Without Skip the combo box's own mouse and key handling would not get the event.
    event.Skip();
}

void COwnerdrawedCombobox::SetItemData(int nItem, std::intptr_t nData)
{
    if (nItem >= 0 && static_cast<unsigned>(nItem) < GetCount()) {
        // The number itself is kept in the pointer value: nothing is allocated, and the pointer
        // must never be dereferenced.
        SetClientData(static_cast<unsigned>(nItem), reinterpret_cast<void*>(nData));
        // The data adds a suffix to the drawn item.
        ItemsChanged();
    }
}

std::intptr_t COwnerdrawedCombobox::GetItemData(int nItem) const
{
    // A list whose items never got data has no untyped client data to ask for; it reads as 0, like
    // an index out of range.
    if (nItem < 0 || static_cast<unsigned>(nItem) >= GetCount() || !HasClientUntypedData())
        return 0;
    return reinterpret_cast<std::intptr_t>(GetClientData(static_cast<unsigned>(nItem)));
}

int COwnerdrawedCombobox::GetItemHeight() const
{
    // Two pixels above and below the characters, but at least 17: a character height of 12 gives
    // 17, one of 15 gives 19.
    return std::max(17, GetCharHeight() + 4);
}

void COwnerdrawedCombobox::FitWidthToItems(int nLeastWidth)
{
    // The best size is cached by wxWidgets, so it is dropped before GetBestSize measures again.
    // SetInitialSize also makes the result the minimum size, which keeps a sizer from shrinking
    // the control below it.
    InvalidateBestSize();
    SetInitialSize(wxSize(std::max(nLeastWidth, GetBestSize().x), GetSize().y));
}

wxCoord COwnerdrawedCombobox::OnMeasureItem(size_t nItem) const
{
    const int nHeight = GetItemHeight();
    // Group items share one height, and an index out of range gets it too without its string being
    // read.
    if (m_bGroupItems || nItem >= GetCount())
        return nHeight;
    const ComboItem item = ParseComboItem(ToUtf8(GetString(static_cast<unsigned>(nItem))));
    return item.m_nKind == COMBO_ITEM_THREE_CARDS ? std::max(nHeight, s_nCardItemHeight) : nHeight;
}

wxCoord COwnerdrawedCombobox::OnMeasureItemWidth(size_t nItem) const
{
    // As wide as the item is drawn, with its picture and indent, and a margin as on its left.
    wxBitmap bitmap(1, 1);
    // The bitmap only gives the DC something to draw on. The width comes from text extents and
    // fixed offsets, so it does not matter that nearly all of the drawing falls outside the single
    // pixel.
    wxMemoryDC dc(bitmap);
    return DrawComboItem(dc, wxRect(0, 0, 100000, GetItemHeight()), static_cast<int>(nItem), false, false) +
           3;
}

void COwnerdrawedCombobox::SetVisibleItems(int nItems)
{
    const int nClientHeight = GetClientSize().GetHeight();
    // The client height goes into the calculation and comes off again, because the popup limit is
    // for the list alone.
    SetPopupMaxHeight(GetVisibleItemsHeight(nItems, GetItemHeight(), nClientHeight) - nClientHeight);
    Refresh();
}

void COwnerdrawedCombobox::SetVisibleItemsAndWidth(int nItems)
{
    SetVisibleItems(nItems);
    wxClientDC dc(this);
    dc.SetFont(GetFont());
    std::vector<int> aWidths;
    for (unsigned i = 0; i < GetCount(); ++i) {
        // Measures the text without its mark-up, in the control's own font.
        const ComboItem item = ParseComboItem(ToUtf8(GetString(i)));
        aWidths.push_back(dc.GetTextExtent(ToWx(item.m_strText)).GetWidth());
    }
    // GetCharWidth below is meant to be read in the normal font, so the switch has to come after
    // the items are measured.
    dc.SetFont(*wxNORMAL_FONT);
    const int nWidth =
        GetDroppedListWidth(aWidths, dc.GetCharWidth(), wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this),
                            std::max(0, wxSystemSettings::GetMetric(wxSYS_EDGE_X, this)));
    if (nWidth > GetSize().GetWidth())
        SetPopupMinWidth(nWidth);
}

void COwnerdrawedCombobox::DoClear()
{
    CComboBoxCtl::DoClear();
    SetSelection(wxNOT_FOUND);
    ItemsChanged();
}

void COwnerdrawedCombobox::DoDeleteOneItem(unsigned int nItem)
{
    CComboBoxCtl::DoDeleteOneItem(nItem);
    ItemsChanged();
}

int COwnerdrawedCombobox::DoInsertItems(const wxArrayStringsAdapter& items, unsigned int nPos,
                                        void** ppClientData, wxClientDataType type)
{
    const int nResult = CComboBoxCtl::DoInsertItems(items, nPos, ppClientData, type);
    ItemsChanged();
    return nResult;
}

void COwnerdrawedCombobox::ItemsChanged()
{
    // Nothing is measured here; -1 makes the next GetItemsWidth do it, so filling a long list does
    // not measure all items after each insertion.
    m_nItemsWidth = -1;
    InvalidateBestSize();
}

void COwnerdrawedCombobox::SetString(unsigned int nItem, const wxString& strItem)
{
    CComboBoxCtl::SetString(nItem, strItem);
    ItemsChanged();
}

int COwnerdrawedCombobox::GetItemsWidth() const
{
    // No call resets the cache when the font changes; comparing the font's description notices it
    // instead.
    const wxString strFont = GetFont().GetNativeFontInfoDesc();
    if (m_nItemsWidth >= 0 && strFont == m_strItemsFont)
        return m_nItemsWidth;
    int nWidest = 0;
    for (unsigned n = 0; n < GetCount(); ++n)
        nWidest = std::max(nWidest, OnMeasureItemWidth(n));
    // The frame and the button beside the part that shows the item.
    const int nText = GetTextRect().width;
    // A control 200 pixels wide with a text part of 178 has 22 pixels of frame and button. While
    // the text part is empty or not narrower than the control, the width for a text of length 0 is
    // used.
    const int nChrome = nText > 0 && GetSize().x > nText ? GetSize().x - nText : GetSizeFromTextSize(0).x;
    int nWidth = nWidest + nChrome;
    // A window that lies on no display yet is measured against the first one.
    const int nDisplay = wxDisplay::GetFromWindow(this);
    const int nScreen = wxDisplay(nDisplay == wxNOT_FOUND ? 0 : unsigned(nDisplay)).GetClientArea().width;
    // A client area 1920 pixels wide limits the control to 1280; a width of 0 sets no limit.
    if (nScreen > 0)
        nWidth = std::min(nWidth, nScreen * 2 / 3);
    m_nItemsWidth = nWidth;
    m_strItemsFont = strFont;
    return nWidth;
}

wxSize COwnerdrawedCombobox::DoGetBestSize() const
{
    wxSize size = CComboBoxCtl::DoGetBestSize();
    size.x = std::max(size.x, GetItemsWidth());
    return size;
}

wxSize COwnerdrawedCombobox::GetMinSize() const
{
    wxSize size = CComboBoxCtl::GetMinSize();
    // A width of 0 or less means that no minimum was set, and it stays that way.
    if (size.x > 0 && m_bWidthForItems)
        size.x = std::max(size.x, GetItemsWidth());
    return size;
}

void COwnerdrawedCombobox::OnDrawBackground(wxDC& dc, const wxRect& rect, int nItem, int nFlags) const
{
    // OnDrawItem fills the whole item itself.
    if (nItem < 0)
        wxOwnerDrawnComboBox::OnDrawBackground(dc, rect, nItem, nFlags);
}

void COwnerdrawedCombobox::OnDrawItem(wxDC& dc, const wxRect& rect, int nItem, int nFlags) const
{
    const bool bSelected = (nFlags & wxODCB_PAINTING_SELECTED) != 0;
    DrawComboItem(dc, rect, nItem, bSelected, !IsEnabled());
}

// Fills the item, clips to it, draws by kind and tracks the right end of what was drawn in nRight.
// The DC may be shared with other items, so its font and text colours are put back at the end.
int COwnerdrawedCombobox::DrawComboItem(wxDC& dc, const wxRect& rect, int nItem, bool bSelected,
                                        bool bDisabled) const
{
    if (nItem < 0 || static_cast<unsigned>(nItem) >= GetCount())
        return 0;
    const wxColour colourOldText = dc.GetTextForeground();
    const wxColour colourOldBack = dc.GetTextBackground();
    const wxFont fontOld = dc.GetFont();

    wxColour colourText = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    wxColour colourBack = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    if (bSelected) {
        colourText = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
        colourBack = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    }
    // Comes after the selection colours on purpose: a disabled selected item has grey text on the
    // highlight background.
    if (bDisabled)
        colourText = wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colourBack));
    dc.DrawRectangle(rect);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(colourText);
    const wxFont font = GetFont();
    dc.SetFont(font);
    // Keeps long texts inside the item. It must be lifted before returning, since wxWidgets
    // intersects a new clipping region with the current one and the next item would be cut away.
    dc.SetClippingRegion(rect);

    const wxString strItem = GetString(static_cast<unsigned>(nItem));
    // Starting at the left edge makes a kind that draws nothing return a width of 0.
    int nRight = rect.x;
    if (m_bGroupItems) {
        nRight = DrawGroupItem(dc, rect, nItem, colourText);
    } else {
        const ComboItem item = ParseComboItem(ToUtf8(strItem));
        const int nLeft = rect.x;
        const wxString strText = ToWx(item.m_strText);
        // Draws a text and keeps the right end of what the item shows.
        const auto text = [&](const wxString& str, int nX) {
            const int nWidth = DrawItemText(dc, str, nX, rect);
            nRight = std::max(nRight, nX + nWidth);
            return nWidth;
        };
        switch (item.m_nKind) {
        case COMBO_ITEM_ORDINARY:
        case COMBO_ITEM_USER_DEFINED: {
            DrawIcon(dc, GetComboItemIcon(item.m_nKind, bDisabled), nLeft + 2, rect);
            // Only in the normal state; a selected or disabled entry keeps the colour chosen above
            // so that it stays readable.
            if (item.m_nKind == COMBO_ITEM_USER_DEFINED && !bSelected && !bDisabled)
                dc.SetTextForeground(ToWxColour(COMBO_USER_ENTRY_TEXT));
            const int nWidth = text(strText, nLeft + 18);
            const std::string strSuffix = GetComboItemDataSuffix(GetItemData(nItem));
            if (!strSuffix.empty()) {
                dc.SetTextForeground(bSelected ? colourText : ToWxColour(COMBO_SUFFIX_TEXT));
                // A text 60 pixels wide puts the suffix at 18 + 60 + 6 = 84 from the left edge.
                text(ToWx(strSuffix), nLeft + 18 + nWidth + 6);
            }
            break;
        }
        case COMBO_ITEM_HEADING:
            DrawIcon(dc, GetComboItemIcon(item.m_nKind, bDisabled), nLeft + 2, rect);
            dc.SetFont(BoldOf(font));
            text(strText, nLeft + 18);
            break;
        case COMBO_ITEM_SUB_ENTRY:
            DrawIcon(dc, GetComboItemIcon(item.m_nKind, bDisabled), nLeft + 18, rect);
            text(strText, nLeft + 34);
            break;
        case COMBO_ITEM_SWATCH: {
            // At indent 1 and height 17 the square starts at -2 + 13 = 11 and the text at 11 + 17
            // - 1 + 3 = 30.
            const int nSwatchLeft = nLeft - 2 + s_nIndentStep * item.m_nIndent;
            DrawSwatch(dc, nSwatchLeft, rect, item.m_crSwatch);
            text(strText, nSwatchLeft + rect.height - 1 + 3);
            break;
        }
        case COMBO_ITEM_PLAIN:
            text(strText, nLeft + 3);
            break;
        case COMBO_ITEM_THREE_CARDS:
            for (int j = 0; j < 3; ++j)
                DrawStripCard(dc, item.m_aRank[j], item.m_aSuit[j], bDisabled, nLeft + 3 + 21 * j,
                              rect.y + 1);
            // The cards start at 3, 24 and 45, and the right end is set directly to 66, as no text
            // is measured here.
            nRight = nLeft + 3 + 21 * 3;
            break;
        case COMBO_ITEM_LABEL_VALUE:
            if (item.m_bHasColon) {
                dc.SetFont(BoldOf(font));
                // The label is measured while the bold font is set, because its width decides
                // where the value in the normal font starts.
                const int nWidth = text(ToWx(item.m_strLabel), nLeft + 3);
                dc.SetFont(font);
                text(ToWx(item.m_strValue), nLeft + 3 + nWidth);
            }
            break;
        }
    }

    dc.DestroyClippingRegion();
    dc.SetFont(fontOld);
    dc.SetTextForeground(colourOldText);
    dc.SetTextBackground(colourOldBack);
    // nRight is a position in the DC, also when it comes from DrawGroupItem, so the left edge
    // comes off.
    return nRight - rect.x;
}

int COwnerdrawedCombobox::DrawGroupItem(wxDC& dc, const wxRect& rect, int nItem,
                                        const wxColour& colourText) const
{
    const ComboGroupItem item = ParseComboGroupItem(ToUtf8(GetString(static_cast<unsigned>(nItem))));
    // At depth 2 and height 17 the swatch square starts at 3 + 26 = 29 and the label at 29 + 17 +
    // 2 = 48.
    int nX = rect.x + 3 + s_nIndentStep * item.m_nDepth;
    // The first item has no swatch; its label starts where the square would be.
    if (nItem > 0) {
        DrawSwatch(dc, nX, rect, item.m_crColor);
        nX += rect.height + 2;
    }
    const wxFont font = GetFont();
    dc.SetFont(BoldOf(font));
    dc.SetTextForeground(colourText);
    nX += DrawItemText(dc, ToWx(item.m_strLabel) + ": ", nX, rect);
    dc.SetFont(font);
    return nX + DrawItemText(dc, ToWx(item.m_strText), nX, rect);
}
