/*
 * Builds a report-style list from two child windows: a header and a scrolled area that paints the
 * rows through the list's Draw. Columns, rows, selection, focus and anchor are held by the list;
 * the header reads the same column vector by reference. Changes to row count, row height or column
 * widths go through UpdateRowsArea, which resizes the scrolled page and brings the header in line.
 * Mouse and key input of the rows window comes back to OnRowsMouse and OnRowsKey, which mostly end
 * in ClickRow, the place where selection changes are turned into list events. Create must have
 * made both children before rows or columns are used.
 */
#include "controls/OwnerdrawedListCtrl.h"

#include "common/AppSettings.h"
#include "platform/ui/ScrollBars.h"
#include "platform/ui/WxText.h"

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/headerctrl.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {
constexpr int s_nCardRowHeight = 29; // a 27-pixel card picture one pixel below the row's top
constexpr int s_nScrollStepX = 8;
} // namespace

// The header over the rows: shows the list's columns.
class COwnerDrawnListHeader : public wxHeaderCtrl
{
  public:
    // Keeps a reference, not a copy, so a changed column is seen at once; the header must still be
    // told through SetColumnCount or UpdateColumn to show it.
    COwnerDrawnListHeader(wxWindow* pParent, std::vector<wxHeaderColumnSimple>& aColumns)
        : wxHeaderCtrl(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0), m_aColumns(aColumns)
    {
    }

  protected:
    const wxHeaderColumn& GetColumn(unsigned int nIndex) const override { return m_aColumns[nIndex]; }

  private:
    std::vector<wxHeaderColumnSimple>& m_aColumns;
};

// The scrolled area under the header that paints the rows through the list.
class COwnerDrawnListRows : public wxScrolledWindow
{
  public:
    // wxWANTS_CHARS asks for keys such as Return and the arrows, which a dialog would otherwise
    // use for its own navigation.
    explicit COwnerDrawnListRows(COwnerdrawedListCtrl* pList)
        : wxScrolledWindow(pList, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                           wxHSCROLL | wxVSCROLL | wxWANTS_CHARS | wxBORDER_NONE),
          m_pList(pList)
    {
        // wxAutoBufferedPaintDC requires this style; the background is then not erased separately
        // before OnPaint.
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, &COwnerDrawnListRows::OnPaint, this);
        // The handlers belong to the list but the events to this window, so the mouse positions
        // they get are relative to the rows window.
        Bind(wxEVT_LEFT_DOWN, &COwnerdrawedListCtrl::OnRowsMouse, pList);
        Bind(wxEVT_LEFT_DCLICK, &COwnerdrawedListCtrl::OnRowsMouse, pList);
        Bind(wxEVT_RIGHT_DOWN, &COwnerdrawedListCtrl::OnRowsMouse, pList);
        Bind(wxEVT_KEY_DOWN, &COwnerdrawedListCtrl::OnRowsKey, pList);
        const auto sync = [this](wxScrollWinEvent& event) {
            event.Skip();
            // The event arrives before the window has scrolled. The header is therefore
            // synchronised later, from the event loop, when the new position can be read.
            CallAfter([this] { m_pList->SyncHeaderScroll(); });
        };
        Bind(wxEVT_SCROLLWIN_TOP, sync);
        Bind(wxEVT_SCROLLWIN_BOTTOM, sync);
        Bind(wxEVT_SCROLLWIN_LINEUP, sync);
        Bind(wxEVT_SCROLLWIN_LINEDOWN, sync);
        Bind(wxEVT_SCROLLWIN_PAGEUP, sync);
        Bind(wxEVT_SCROLLWIN_PAGEDOWN, sync);
        Bind(wxEVT_SCROLLWIN_THUMBTRACK, sync);
        Bind(wxEVT_SCROLLWIN_THUMBRELEASE, sync);
        Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
            Refresh();
            event.Skip();
        });
        Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
            Refresh();
            event.Skip();
        });
    }

    bool AcceptsFocus() const override { return true; }

  private:
    void OnPaint(wxPaintEvent&)
    {
        wxAutoBufferedPaintDC dc(this);
        // Shifts the drawing origin by the scroll position, so Draw works in list coordinates
        // where row n starts at n times the row height. The rectangle passed on is the visible
        // part in those coordinates.
        DoPrepareDC(dc);
        const wxPoint origin = CalcUnscrolledPosition(wxPoint(0, 0));
        m_pList->Draw(dc, wxRect(origin, GetClientSize()));
        m_pList->SyncHeaderScroll();
    }

    COwnerdrawedListCtrl* m_pList;
};

COwnerdrawedListCtrl::COwnerdrawedListCtrl(wxWindow* pParent, wxWindowID nId, const wxPoint& pos,
                                           const wxSize& size, long nStyle)
{
    Create(pParent, nId, pos, size, nStyle);
}

bool COwnerdrawedListCtrl::Create(wxWindow* pParent, wxWindowID nId, const wxPoint& pos, const wxSize& size,
                                  long nStyle)
{
    if (!wxControl::Create(pParent, nId, pos, size, nStyle | wxBORDER_THEME))
        return false;
    m_pHeader = new COwnerDrawnListHeader(this, m_aColumns);
    m_pRows = new COwnerDrawnListRows(this);
    // Rows below the visible ones show a bar at once, not only when the pointer moves over the list.
    ShowScrollBarsBesidePage(m_pRows);
    m_pRows->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    // A header click concerns no row, hence the index -1; the column tells the owner which title
    // was clicked.
    m_pHeader->Bind(wxEVT_HEADER_CLICK, [this](wxHeaderCtrlEvent& event) {
        SendListEvent(wxEVT_LIST_COL_CLICK, -1, event.GetColumn());
    });
    // Takes the dragged width over into the column while the drag goes on and again at its end, so
    // the rows follow the header.
    const auto resize = [this](wxHeaderCtrlEvent& event) {
        SetColumnWidth(event.GetColumn(), event.GetWidth());
    };
    m_pHeader->Bind(wxEVT_HEADER_RESIZING, resize);
    m_pHeader->Bind(wxEVT_HEADER_END_RESIZE, resize);
    // Bound only after both children exist, because LayoutChildren uses them without a check.
    Bind(wxEVT_SIZE, [this](wxSizeEvent&) { LayoutChildren(); });
    LayoutChildren();
    return true;
}

wxWindow* COwnerdrawedListCtrl::GetRowsWindow() const
{
    return m_pRows;
}

// Asks for the header and six rows, and for at least 100 pixels of width when the columns are
// narrower or none exist yet.
wxSize COwnerdrawedListCtrl::DoGetBestSize() const
{
    return wxSize(std::max(GetTotalWidth(), 100), m_pHeader->GetBestSize().y + 6 * GetRowHeight());
}

void COwnerdrawedListCtrl::LayoutChildren()
{
    const wxSize client = GetClientSize();
    const int nHeaderHeight = m_pHeader->GetBestSize().y;
    m_pHeader->SetSize(0, 0, client.x, nHeaderHeight);
    // The height is held at zero when the list is lower than its header.
    m_pRows->SetSize(0, nHeaderHeight, client.x, std::max(client.y - nHeaderHeight, 0));
    UpdateRowsArea();
}

bool COwnerdrawedListCtrl::Enable(bool bEnable)
{
    const bool bChanged = wxControl::Enable(bEnable);
    // The check lets this be called before Create has made the rows window; the same holds for
    // SetFont.
    if (m_pRows)
        m_pRows->Refresh();
    return bChanged;
}

bool COwnerdrawedListCtrl::SetFont(const wxFont& font)
{
    const bool bChanged = wxControl::SetFont(font);
    // Emptied so that no bold font made for the old font stays in use. The row height can depend
    // on the font too, which is why the rows area is computed anew below.
    m_boldFont = wxFont();
    if (m_pRows) {
        m_pRows->SetFont(font);
        UpdateRowsArea();
    }
    return bChanged;
}

int COwnerdrawedListCtrl::GetTotalWidth() const
{
    int nWidth = 0;
    for (const wxHeaderColumnSimple& column : m_aColumns)
        nWidth += column.GetWidth();
    return nWidth;
}

// Must run after each change of row count, row height or column width, or the scroll range no
// longer fits the contents. Columns of 300 pixels in all and 50 rows of 29 give a page of 300 by
// 1450.
void COwnerdrawedListCtrl::UpdateRowsArea()
{
    if (!m_pRows)
        return;
    const wxSize page(GetTotalWidth(), GetItemCount() * GetRowHeight());
    // A list squeezed below its header and bars (while its window is made or laid out) shows only the bars
    // its rows have room for.
    FitScrollBarsToSize(m_pRows, m_pRows->GetSize(), page);
    // One vertical scroll step is one row, so vertical positions passed to Scroll are row indices;
    // ScrollToTop and EnsureVisible rely on this.
    m_pRows->SetScrollRate(s_nScrollStepX, GetRowHeight());
    m_pRows->SetVirtualSize(page);
    m_pRows->Refresh();
    SyncHeaderScroll();
}

// ScrollWindow moves by a difference, so m_nHeaderX remembers the offset already applied. Going
// from 0 to 16 shifts the header by -16, to the left; a second call at 16 does nothing.
void COwnerdrawedListCtrl::SyncHeaderScroll()
{
    const int nX = m_pRows->CalcUnscrolledPosition(wxPoint(0, 0)).x;
    if (nX != m_nHeaderX) {
        m_pHeader->ScrollWindow(m_nHeaderX - nX, 0);
        m_nHeaderX = nX;
    }
}

// Columns must be set up before the rows: with rows present nothing is inserted and -1 is
// returned. Otherwise the position is clamped and the one really used is returned. A width of zero
// or less makes a hidden column.
int COwnerdrawedListCtrl::InsertColumn(int nColumn, const wxString& strTitle, int nFormat, int nWidth)
{
    if (!m_aItems.empty())
        return -1;
    nColumn = std::clamp(nColumn, 0, GetColumnCount());
    const wxAlignment align = nFormat == wxLIST_FORMAT_RIGHT    ? wxALIGN_RIGHT
                              : nFormat == wxLIST_FORMAT_CENTRE ? wxALIGN_CENTRE
                                                                : wxALIGN_LEFT;
    // A shown column is at least as wide as its title in the header's font (larger text widens it), with
    // the five pixels the header's renderer keeps free at either end and its separator.
    if (nWidth > 0 && !strTitle.empty())
        nWidth = std::max(nWidth, m_pHeader->GetTextExtent(strTitle).x + 12);
    m_aColumns.insert(m_aColumns.begin() + nColumn, wxHeaderColumnSimple(strTitle, std::max(nWidth, 0), align,
                                                                         wxCOL_RESIZABLE | wxCOL_SORTABLE));
    // Told only after the insertion, since the header fetches columns by index from the vector.
    m_pHeader->SetColumnCount(static_cast<unsigned>(m_aColumns.size()));
    UpdateRowsArea();
    return nColumn;
}

// Widens columns to the texts of the rows from nFirstItem on and never narrows one.
void COwnerdrawedListCtrl::FitColumnsToTexts(int nFirstItem)
{
    // A drawn cell keeps 6 pixels free at either side of its text, and the separator takes one.
    constexpr int kCellMargins = 2 * 6 + 1;
    const int nItems = GetItemCount();
    if (nFirstItem >= nItems)
        return;
    wxClientDC dc(m_pRows);
    // Measured in bold so that the width also suffices for a cell drawn in bold.
    dc.SetFont(GetBoldFont());
    bool bWidened = false;
    for (int nColumn = 0; nColumn < GetColumnCount(); ++nColumn) {
        const int nWidth = m_aColumns[static_cast<size_t>(nColumn)].GetWidth();
        if (nWidth <= 0)
            continue; // a hidden column stays hidden
        // Figures are alike in width: only the texts of about the greatest length are measured, one of each
        // shape (the text with every digit as 0), so that a long table of figures costs a few measures.
        std::map<wxString, wxString> longest; // shape -> a text of that shape
        size_t nLongest = 0;
        for (int nItem = std::max(nFirstItem, 0); nItem < nItems; ++nItem) {
            wxString strText = GetCellText(nItem, nColumn);
            // Texts up to one character shorter than the longest so far stay candidates, as they
            // may still be wider. Once a text of 5 characters is found, shapes of 4 are kept and
            // those of 3 dropped.
            if (strText.length() + 1 < nLongest)
                continue;
            if (strText.length() > nLongest) {
                nLongest = strText.length();
                std::erase_if(longest,
                              [&](const auto& entry) { return entry.first.length() + 1 < nLongest; });
            }
            wxString strShape = strText;
            for (wxString::iterator it = strShape.begin(); it != strShape.end(); ++it)
                if (*it >= '0' && *it <= '9')
                    *it = '0';
            // Digits are replaced one for one, so a shape is as long as its text. "12.5" and
            // "37.1" share the shape "00.0", and only the first of them is kept and measured.
            longest.try_emplace(std::move(strShape), std::move(strText));
        }
        int nNeeded = 0;
        for (const auto& entry : longest)
            nNeeded = std::max(nNeeded, dc.GetTextExtent(entry.second).x + kCellMargins);
        if (nNeeded > nWidth) {
            m_aColumns[static_cast<size_t>(nColumn)].SetWidth(nNeeded);
            m_pHeader->UpdateColumn(static_cast<unsigned>(nColumn));
            bWidened = true;
        }
    }
    if (bWidened)
        UpdateRowsArea();
}

int COwnerdrawedListCtrl::GetColumnWidth(int nColumn) const
{
    return nColumn >= 0 && nColumn < GetColumnCount() ? m_aColumns[nColumn].GetWidth() : 0;
}

wxString COwnerdrawedListCtrl::GetColumnTitle(int nColumn) const
{
    return nColumn >= 0 && nColumn < GetColumnCount() ? m_aColumns[nColumn].GetTitle() : wxString();
}

bool COwnerdrawedListCtrl::SetColumnWidth(int nColumn, int nWidth)
{
    if (nColumn < 0 || nColumn >= GetColumnCount())
        return false;
    m_aColumns[nColumn].SetWidth(std::max(nWidth, 0));
    m_pHeader->UpdateColumn(static_cast<unsigned>(nColumn));
    UpdateRowsArea();
    return true;
}

// At most one column carries the mark, because all others are cleared in the same pass; an index
// outside the columns, such as -1, removes it altogether.
void COwnerdrawedListCtrl::ShowSortIndicator(int nColumn, bool bAscending)
{
    for (int i = 0; i < GetColumnCount(); ++i) {
        if (i == nColumn)
            m_aColumns[i].SetSortOrder(bAscending);
        else
            m_aColumns[i].UnsetAsSortKey();
        m_pHeader->UpdateColumn(static_cast<unsigned>(i));
    }
}

int COwnerdrawedListCtrl::GetSortIndicatorColumn() const
{
    for (int i = 0; i < GetColumnCount(); ++i)
        if (m_aColumns[static_cast<size_t>(i)].IsSortKey())
            return i;
    return -1;
}

// Also false when no column is marked; GetSortIndicatorColumn tells that case from a descending
// order.
bool COwnerdrawedListCtrl::IsSortIndicatorAscending() const
{
    const int nColumn = GetSortIndicatorColumn();
    return nColumn >= 0 && m_aColumns[static_cast<size_t>(nColumn)].IsSortOrderAscending();
}

int COwnerdrawedListCtrl::InsertItem(int nItem, const wxString& strLabel)
{
    nItem = std::clamp(nItem, 0, GetItemCount());
    Item item;
    // At least one text is made, so the label has a place even without columns. A non-empty text
    // vector also marks the row as having its own texts, so m_fnRowTexts is not asked for it.
    item.aTexts.resize(std::max<size_t>(m_aColumns.size(), 1));
    item.aTexts[0] = strLabel;
    m_aItems.insert(m_aItems.begin() + nItem, std::move(item));
    // The focus stays on the same row: with focus on 3, an insertion at 1 moves it to 4.
    if (m_nFocus >= nItem)
        ++m_nFocus;
    UpdateRowsArea();
    return nItem;
}

bool COwnerdrawedListCtrl::DeleteItem(int nItem)
{
    if (!IsItem(nItem))
        return false;
    m_aItems.erase(m_aItems.begin() + nItem);
    // A focus behind the deleted row moves up with its row. If the focused last row goes, the
    // focus passes to the new last one, or to -1 when the list is empty.
    if (m_nFocus > nItem || m_nFocus >= GetItemCount())
        --m_nFocus;
    m_nAnchor = std::min(m_nAnchor, GetItemCount() - 1);
    UpdateRowsArea();
    return true;
}

void COwnerdrawedListCtrl::DeleteAllItems()
{
    // Also drops the function that supplied the texts, so rows inserted later start from a clean
    // state.
    SetRowTexts(0, nullptr);
}

// Replaces all rows by nRows rows without texts of their own; GetItemText then fetches the texts
// from fnRowTexts when they are needed. Selection, item data, focus and anchor are lost. The
// function is kept, so whatever it refers to must live as long as it is set.
void COwnerdrawedListCtrl::SetRowTexts(int nRows,
                                       std::function<std::vector<std::string>(int nRow)> fnRowTexts)
{
    m_aItems.assign(static_cast<size_t>(std::max(nRows, 0)), Item());
    m_fnRowTexts = std::move(fnRowTexts);
    // The cached row belongs to the previous function and must not be served for the new one.
    m_nRowTextsRow = -1;
    m_aRowTexts.clear();
    m_nFocus = m_nAnchor = -1;
    UpdateRowsArea();
}

bool COwnerdrawedListCtrl::SetItemText(int nItem, int nColumn, const wxString& strText)
{
    // Column 0 is accepted even without columns, matching the single text InsertItem makes.
    if (!IsItem(nItem) || nColumn < 0 || nColumn >= std::max(GetColumnCount(), 1))
        return false;
    auto& aTexts = m_aItems[nItem].aTexts;
    // Without this copy the row would count as having its own texts after the change, and its
    // other columns would turn blank.
    if (aTexts.empty() && m_fnRowTexts) { // the row's given texts become its own
        for (const std::string& str : m_fnRowTexts(nItem))
            aTexts.push_back(wxString::FromUTF8(str));
        m_nRowTextsRow = -1;
    }
    if (static_cast<int>(aTexts.size()) <= nColumn)
        aTexts.resize(static_cast<size_t>(nColumn) + 1);
    aTexts[nColumn] = strText;
    m_pRows->RefreshRect(GetItemRect(nItem));
    return true;
}

wxString COwnerdrawedListCtrl::GetItemText(int nItem, int nColumn) const
{
    if (!IsItem(nItem) || nColumn < 0)
        return wxString();
    const std::vector<wxString>& aTexts = m_aItems[nItem].aTexts;
    if (aTexts.empty() && m_fnRowTexts) {
        // Keeps the texts of the last row asked for, so reading a row's columns one after another
        // calls the function once. Reading column by column, as FitColumnsToTexts does, calls it
        // for each row anew.
        if (m_nRowTextsRow != nItem) {
            m_aRowTexts = m_fnRowTexts(nItem);
            m_nRowTextsRow = nItem;
        }
        return nColumn < static_cast<int>(m_aRowTexts.size()) ? wxString::FromUTF8(m_aRowTexts[nColumn])
                                                              : wxString();
    }
    return nColumn < static_cast<int>(aTexts.size()) ? aTexts[nColumn] : wxString();
}

bool COwnerdrawedListCtrl::SetItemData(int nItem, const void* pData)
{
    if (!IsItem(nItem))
        return false;
    m_aItems[nItem].pData = pData;
    m_pRows->RefreshRect(GetItemRect(nItem));
    return true;
}

const void* COwnerdrawedListCtrl::GetItemData(int nItem) const
{
    return IsItem(nItem) ? m_aItems[nItem].pData : nullptr;
}

int COwnerdrawedListCtrl::GetFirstSelectedItem() const
{
    return GetNextSelectedItem(-1);
}

// Searches behind nItem, so -1 starts at the first row and passing each result back in visits the
// selected rows in order until -1.
int COwnerdrawedListCtrl::GetNextSelectedItem(int nItem) const
{
    for (int i = std::max(nItem + 1, 0); i < GetItemCount(); ++i)
        if (m_aItems[i].bSelected)
            return i;
    return -1;
}

int COwnerdrawedListCtrl::GetSelectedCount() const
{
    return static_cast<int>(
        std::count_if(m_aItems.begin(), m_aItems.end(), [](const Item& item) { return item.bSelected; }));
}

bool COwnerdrawedListCtrl::IsItemSelected(int nItem) const
{
    return IsItem(nItem) && m_aItems[nItem].bSelected;
}

// Changes the selection from code and sends no list events, unlike ClickRow. In a multi-selection
// list the row is added to those already selected; -1 clears them all.
void COwnerdrawedListCtrl::SelectItem(int nItem)
{
    if (nItem == -1) {
        for (int i = 0; i < GetItemCount(); ++i)
            SetItemSelected(i, false);
        return;
    }
    if (HasFlag(wxLC_SINGLE_SEL))
        for (int i = 0; i < GetItemCount(); ++i)
            if (i != nItem)
                SetItemSelected(i, false);
    SetItemSelected(nItem, true);
}

void COwnerdrawedListCtrl::SetItemSelected(int nItem, bool bSelected)
{
    // An unchanged row is skipped, which spares its repaint when callers run this over the whole
    // list.
    if (!IsItem(nItem) || m_aItems[nItem].bSelected == bSelected)
        return;
    m_aItems[nItem].bSelected = bSelected;
    m_pRows->RefreshRect(GetItemRect(nItem));
}

void COwnerdrawedListCtrl::SetFocusedItem(int nItem)
{
    if (!IsItem(nItem) && nItem != -1)
        return;
    // Both the old and the new row are repainted, as the focus leaves one and enters the other;
    // either may be -1.
    if (IsItem(m_nFocus))
        m_pRows->RefreshRect(GetItemRect(m_nFocus));
    m_nFocus = nItem;
    if (IsItem(m_nFocus))
        m_pRows->RefreshRect(GetItemRect(m_nFocus));
}

int COwnerdrawedListCtrl::GetTopItem() const
{
    return m_pRows->CalcUnscrolledPosition(wxPoint(0, 0)).y / GetRowHeight();
}

void COwnerdrawedListCtrl::ScrollToTop(int nItem)
{
    // The -1 leaves the horizontal position as it is.
    m_pRows->Scroll(-1, std::clamp(nItem, 0, std::max(GetItemCount() - 1, 0)));
    SyncHeaderScroll();
}

void COwnerdrawedListCtrl::EnsureVisible(int nItem)
{
    if (!IsItem(nItem))
        return;
    const int nHeight = GetRowHeight();
    const int nTop = m_pRows->CalcUnscrolledPosition(wxPoint(0, 0)).y;
    // Counts whole rows only, and at least one in a very low window. With 300 pixels and rows of
    // 29 that is 10; if row 5 is on top, asking for row 15 makes 15 - 10 + 1 = 6 the top row.
    const int nVisible = std::max(m_pRows->GetClientSize().y / nHeight, 1);
    int nFirst = nTop / nHeight;
    if (nItem < nFirst)
        nFirst = nItem;
    else if (nItem >= nFirst + nVisible)
        nFirst = nItem - nVisible + 1;
    m_pRows->Scroll(-1, nFirst);
    SyncHeaderScroll();
}

wxRect COwnerdrawedListCtrl::GetColumnStrip(int nColumn) const
{
    if (nColumn < 0 || nColumn >= GetColumnCount())
        return wxRect();
    int nLeft = 0;
    for (int i = 0; i < nColumn; ++i)
        nLeft += m_aColumns[i].GetWidth();
    const int nScrollX = m_pRows->CalcUnscrolledPosition(wxPoint(0, 0)).x;
    // In the rows window's coordinates, over its full height. With widths 100, 80 and 60 and a
    // scroll offset of 16, column 2 starts at 180 - 16 = 164.
    return wxRect(nLeft - nScrollX, 0, m_aColumns[nColumn].GetWidth(), m_pRows->GetClientSize().y);
}

void COwnerdrawedListCtrl::InvalidateColumn(int nColumn)
{
    const wxRect rc = GetColumnStrip(nColumn);
    // The strip is empty for an unknown or a hidden column, and nothing is repainted then.
    if (!rc.IsEmpty())
        m_pRows->RefreshRect(rc, true);
}

// The item data must point to a MultipleFlopEquityRow, since the cast does not check it. The two
// methods below expect their own row types in the same way.
wxString COwnerdrawedListCtrl::GetCellTextMFE(int nItem, int nColumn) const
{
    return ToWx(::GetCellTextMFE(static_cast<const MultipleFlopEquityRow*>(GetItemData(nItem)), nColumn));
}

wxString COwnerdrawedListCtrl::GetCellTextMFRR(int nItem, int nColumn) const
{
    // Reads m_pSettings without a check, so it must be set before such cells are asked for.
    return ToWx(::GetCellTextMFRR(static_cast<const RangeReductionRow*>(GetItemData(nItem)), nColumn,
                                  m_pSettings->m_nDecimalsPercentages));
}

wxString COwnerdrawedListCtrl::GetCellTextHeatmap(int nItem, int nColumn) const
{
    return ToWx(::GetCellTextHeatmap(static_cast<const HeatmapRow*>(GetItemData(nItem)), nColumn));
}

// A height set with SetRowHeight wins. Otherwise a character height of 16 gives 22 for list kind 9
// and 29 for the others, while 25 gives 31 for both. The result is used as a divisor and must
// never be zero.
int COwnerdrawedListCtrl::GetRowHeight() const
{
    if (m_nRowHeight > 0)
        return m_nRowHeight;
    const int nText = GetCharHeight() + 6;
    return m_nListKind == 9 ? nText : std::max(nText, s_nCardRowHeight);
}

void COwnerdrawedListCtrl::SetRowHeight(int nHeight)
{
    // Zero or less returns to the height derived from the font.
    m_nRowHeight = std::max(nHeight, 0);
    UpdateRowsArea();
}

wxRect COwnerdrawedListCtrl::GetItemRect(int nItem) const
{
    if (!IsItem(nItem))
        return wxRect();
    const int nHeight = GetRowHeight();
    const wxPoint origin = m_pRows->CalcScrolledPosition(wxPoint(0, nItem * nHeight));
    // In the rows window's scrolled coordinates, so a row out of view lies outside the window. The
    // width reaches at least to the window's edge, to cover the space right of the last column.
    return wxRect(origin.x, origin.y, std::max(GetTotalWidth(), m_pRows->GetClientSize().x), nHeight);
}

int COwnerdrawedListCtrl::HitTest(const wxPoint& point) const
{
    const wxPoint logical = m_pRows->CalcUnscrolledPosition(point);
    // Checked before dividing, because integer division rounds towards zero and -5 / 29 would hit
    // row 0.
    if (logical.y < 0)
        return -1;
    const int nItem = logical.y / GetRowHeight();
    return IsItem(nItem) ? nItem : -1;
}

void COwnerdrawedListCtrl::SendListEvent(wxEventType type, int nItem, int nColumn, const wxPoint& point,
                                         int nKey)
{
    wxListEvent event(type, GetId());
    event.SetEventObject(this);
    event.SetIndex(nItem);
    event.SetColumn(nColumn);
    event.SetPoint(point);
    event.SetKeyCode(nKey);
    // Handlers run before this returns, so callers bring the list into its final state first. The
    // event names the list as its source, not the rows window.
    GetEventHandler()->ProcessEvent(event);
}

// Applies a click to the selection, for the mouse and, through MoveFocus, for the keyboard. Shift
// selects from the anchor to nItem, Control toggles the row, and otherwise it becomes the only one
// selected. A single-selection list takes the last way whatever keys are held.
void COwnerdrawedListCtrl::ClickRow(int nItem, bool bControl, bool bShift)
{
    const bool bMulti = !HasFlag(wxLC_SINGLE_SEL);
    std::vector<bool> aBefore;
    for (const Item& item : m_aItems)
        aBefore.push_back(item.bSelected);
    // The anchor stays put here: with anchor 2, Shift on 5 selects 2 to 5, and Shift on 1
    // afterwards selects 1 to 2. Shift wins over Control, and without an anchor it has no effect.
    if (bMulti && bShift && IsItem(m_nAnchor)) {
        for (int i = 0; i < GetItemCount(); ++i)
            SetItemSelected(i, i >= std::min(m_nAnchor, nItem) && i <= std::max(m_nAnchor, nItem));
    } else if (bMulti && bControl) {
        SetItemSelected(nItem, !IsItemSelected(nItem));
        m_nAnchor = nItem;
    } else {
        for (int i = 0; i < GetItemCount(); ++i)
            SetItemSelected(i, i == nItem);
        m_nAnchor = nItem;
    }
    SetFocusedItem(nItem);
    EnsureVisible(nItem);
    // Events go out last, with selection, focus and scrolling done, and only for rows whose state
    // differs from before. A click on the only selected row sends none.
    for (int i = 0; i < GetItemCount(); ++i)
        if (aBefore[i] != m_aItems[i].bSelected)
            SendListEvent(m_aItems[i].bSelected ? wxEVT_LIST_ITEM_SELECTED : wxEVT_LIST_ITEM_DESELECTED, i);
}

void COwnerdrawedListCtrl::MoveFocus(int nItem, bool bShift)
{
    if (GetItemCount() == 0)
        return;
    // Clamping makes the keys stop at the ends; with no focus (-1), both Up and Down lead to row
    // 0.
    ClickRow(std::clamp(nItem, 0, GetItemCount() - 1), false, bShift);
}

void COwnerdrawedListCtrl::OnRowsMouse(wxMouseEvent& event)
{
    m_pRows->SetFocus();
    const int nItem = HitTest(event.GetPosition());
    if (event.GetEventType() == wxEVT_RIGHT_DOWN) {
        // A right click inside an existing selection keeps it, so a command can apply to all
        // selected rows; elsewhere the row is selected first.
        if (nItem >= 0 && !IsItemSelected(nItem))
            ClickRow(nItem, false, false);
        // Converted from the rows window to the list, which is the event's source and lies higher
        // by the header. The event is sent even when no row was hit, with index -1.
        const wxPoint point = ScreenToClient(m_pRows->ClientToScreen(event.GetPosition()));
        SendListEvent(wxEVT_LIST_ITEM_RIGHT_CLICK, nItem, -1, point);
        return;
    }
    if (nItem < 0)
        return;
    // Selection is not touched here, as the first press of the pair has already gone through
    // ClickRow.
    if (event.GetEventType() == wxEVT_LEFT_DCLICK) {
        SendListEvent(wxEVT_LIST_ITEM_ACTIVATED, nItem);
        return;
    }
    ClickRow(nItem, event.ControlDown(), event.ShiftDown());
}

void COwnerdrawedListCtrl::OnRowsKey(wxKeyEvent& event)
{
    // One row less than fits, so a row of the old page stays in view: 300 pixels and rows of 29
    // give 10 - 1 = 9.
    const int nPage = std::max(m_pRows->GetClientSize().y / GetRowHeight() - 1, 1);
    const bool bShift = event.ShiftDown();
    switch (event.GetKeyCode()) {
    case WXK_UP:
        MoveFocus(m_nFocus - 1, bShift);
        return;
    case WXK_DOWN:
        MoveFocus(m_nFocus + 1, bShift);
        return;
    case WXK_PAGEUP:
        MoveFocus(m_nFocus - nPage, bShift);
        return;
    case WXK_PAGEDOWN:
        MoveFocus(m_nFocus + nPage, bShift);
        return;
    case WXK_HOME:
        MoveFocus(0, bShift);
        return;
    case WXK_END:
        MoveFocus(GetItemCount() - 1, bShift);
        return;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        if (IsItem(m_nFocus))
            SendListEvent(wxEVT_LIST_ITEM_ACTIVATED, m_nFocus);
        return;
    case WXK_TAB:
        // Skipped so that Tab can still move on to the next control.
        event.Skip();
        return;
    default:
        // Other keys are offered to the owner with the focused row, which may be -1, and then
        // passed on for the default handling.
        SendListEvent(wxEVT_LIST_KEY_DOWN, m_nFocus, -1, wxDefaultPosition, event.GetKeyCode());
        event.Skip();
    }
}
