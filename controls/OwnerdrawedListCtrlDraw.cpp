// Row painting of COwnerdrawedListCtrl, kind by kind.
#include "controls/OwnerdrawedListCtrl.h"

#include "common/CardText.h"
#include "common/StringIds.h"
#include "common/ui/CardPictures.h"
#include "common/ui/Colors.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"

#include <algorithm>
#include <wx/control.h>
#include <wx/datetime.h>
#include <wx/dc.h>
#include <wx/renderer.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>

#include <array>
#include <cstdlib>

namespace {
// Colours of the rows (0x00BBGGRR).
constexpr COLORREF s_crOddRow = 0xF2F2F2;
// Indexed by row parity in DrawItem: entry 0 fills even rows and entry 1 odd rows, counted from
// row 0.
constexpr COLORREF s_crKind7Rows[2] = {0xFCF3EC, 0xF6DDC6};
constexpr COLORREF s_crKind8Rows[2] = {0xF4FFE9, 0xAAF0AA};
constexpr COLORREF s_crKind7Selected = 0xFF9933;
constexpr COLORREF s_crKind8Selected = 0x55B955;
constexpr COLORREF s_crBlack = 0x000000;
constexpr COLORREF s_crRed = 0x0000FF;
constexpr COLORREF s_crDarkRed = 0x0000C0;      // history: player positions
constexpr COLORREF s_crFolded = 0xC0C0C0;       // history: a folded player's range
constexpr COLORREF s_crDisabledText = 0xC0C0C0; // kinds 7 and 8 while disabled

// The card strip (faces at x = 21 s + 1, y = 337 - 28 r; greyed faces 168 pixels further right) and its
// mask.
constexpr int s_nCardStrip = 3156;
constexpr int s_nCardMask = 3475;
// Size of one face. The strip's pitch is 21 by 28, so neighbouring faces are one pixel apart; the
// drawing code steps by the same 21.
constexpr int s_nCardWidth = 20;
constexpr int s_nCardHeight = 27;
constexpr int s_nGreyedOffset = 168;

const char* const s_pszDeadCards = "Dead Cards";
// Built from UTF-8 bytes, so it doesn't depend on the source file's encoding. It is a single
// character, which the code relies on when it strips the sign with one RemoveLast or splits at
// s_strDegree[0].
const wxString s_strDegree = wxString::FromUTF8("\xC2\xB0");

// The 52 faces and the 52 greyed faces, cut from the strip with the mask; built at the first use.
const wxBitmap& CardPicture(int nRank, int nSuit, bool bGreyed)
{
    // Entries 0 to 51 are the normal faces and 52 to 103 the greyed ones, each block ordered by
    // rank * 4 + suit.
    static std::array<wxBitmap, 104> s_aCards;
    static bool s_bLoaded = false;
    if (!s_bLoaded) {
        // Set before the pictures are loaded, so a failed load isn't repeated at every paint; the
        // bitmaps then stay invalid and DrawCard draws nothing.
        s_bLoaded = true;
        InstallCardPictures();
        const wxImage strip = LoadResourceImage(s_nCardStrip);
        wxImage mask = LoadResourceImage(s_nCardMask);
        if (strip.IsOk() && mask.IsOk() && mask.GetWidth() >= s_nCardWidth &&
            mask.GetHeight() >= s_nCardHeight) {
            // SetMaskFromImage needs a mask of the same size as the face, hence the crop to 20 by
            // 27.
            mask = mask.GetSubImage(wxRect(0, 0, s_nCardWidth, s_nCardHeight));
            for (int i = 0; i < 104; ++i) {
                const int nCard = i % 52;
                // Ranks run upwards in the strip: card 0 (rank 0, suit 0) lies at x = 1, y = 337,
                // and card 51 (rank 12, suit 3) at x = 64, y = 1. The greyed copy of card 51
                // starts at x = 232.
                const wxRect rc(21 * (nCard % 4) + 1 + (i >= 52 ? s_nGreyedOffset : 0),
                                337 - 28 * (nCard / 4), s_nCardWidth, s_nCardHeight);
                // A face that reaches beyond the strip keeps its invalid bitmap, while the other
                // faces are still cut.
                if (rc.GetRight() >= strip.GetWidth() || rc.GetBottom() >= strip.GetHeight())
                    continue;
                wxImage face = strip.GetSubImage(rc);
                // Where the mask is white the face becomes transparent, so the row's colour shows
                // through there.
                face.SetMaskFromImage(mask, 255, 255, 255);
                s_aCards[i] = wxBitmap(face);
            }
        }
    }
    // The caller must pass a rank from 0 to 12 and a suit from 0 to 3; DrawCard checks both before
    // it calls.
    return s_aCards[(bGreyed ? 52 : 0) + nRank * 4 + nSuit];
}

// Asked for at each use rather than stored, so a repaint picks up a changed system theme.
wxColour ListCtrlSystemColour(wxSystemColour index)
{
    return wxSystemSettings::GetColour(index);
}

// The part of a text up to and including its first ":" (empty without one).
wxString PrefixOf(const wxString& strText)
{
    const int nColon = strText.Find(':');
    return nColon == wxNOT_FOUND ? wxString() : strText.Left(static_cast<size_t>(nColon) + 1);
}

} // namespace

// One cell being painted.
struct COwnerdrawedListCtrl::Cell
{
    // Shared by the whole row: a cell's drawing may change its font and text colour, and DrawItem
    // sets both again before the next cell.
    wxDC& dc;
    // The column's strip of the row, which is also the clipping area while the cell is drawn.
    wxRect rc;
    int nItem = 0;
    int nColumn = 0;
    wxString strText;
    wxColour textColour;
    bool bSelected = false; // drawn selected
};

namespace {
// Draws the text on one line, vertically centred, clipped to the cell: left-aligned nMargin pixels from
// the left edge, or right-aligned ending nMargin pixels before the right edge. Right-aligned text too wide
// for the cell starts at the left margin, so its beginning stays readable.
void DrawCellText(wxDC& dc, const wxString& strText, const wxRect& rc, bool bRight, int nMargin)
{
    if (strText.empty())
        return;
    const wxSize extent = dc.GetTextExtent(strText);
    const int nLeft = rc.x + nMargin;
    // GetRight is the last pixel inside the cell, hence the + 1. For a cell at x = 100, 50 wide,
    // with margin 6, a text of 30 pixels starts at 150 - 6 - 30 = 114, while one of 60 would start
    // at 84 and is moved to 106. The overhang is cut by the clipper that DrawItem sets.
    const int nX = bRight ? std::max(nLeft, rc.GetRight() + 1 - nMargin - extent.x) : nLeft;
    dc.DrawText(strText, nX, rc.y + (rc.height - extent.y) / 2);
}

// The widest start of the text that fits nWidth pixels, ending in "..." when it had to be cut.
wxString Ellipsized(wxDC& dc, const wxString& strText, int nWidth)
{
    // Measures with the font currently set in dc, so the caller must select the drawing font
    // first. A negative width, left when earlier parts have used up the cell, counts as 0.
    return wxControl::Ellipsize(strText, dc, wxELLIPSIZE_END, std::max(nWidth, 0), wxELLIPSIZE_FLAGS_NONE);
}

} // namespace

// Derived from the control's font at the first call and kept. Another font set on the control
// takes effect here only once m_boldFont has been made invalid again.
const wxFont& COwnerdrawedListCtrl::GetBoldFont()
{
    if (!m_boldFont.IsOk()) {
        m_boldFont = GetFont();
        // Changes only this copy; wxFont separates its shared data on writing, so the control's
        // own font keeps its weight.
        m_boldFont.SetWeight(wxFONTWEIGHT_BOLD);
    }
    return m_boldFont;
}

wxString COwnerdrawedListCtrl::GetCellText(int nItem, int nColumn) const
{
    switch (m_nListKind) {
    case 4:
        return GetCellTextHeatmap(nItem, nColumn);
    case 5:
        return GetCellTextMFE(nItem, nColumn);
    case 11:
        return GetCellTextMFRR(nItem, nColumn);
    default:
        return GetItemText(nItem, nColumn);
    }
}

void COwnerdrawedListCtrl::Draw(wxDC& dc, const wxRect& rect)
{
    // Used as a divisor below, so it must be positive.
    const int nHeight = GetRowHeight();
    // Rows extend to the right edge of rect when the columns end earlier, so that their background
    // leaves no gap there.
    const int nWidth = std::max(GetTotalWidth(), rect.GetRight() + 1);
    dc.SetBrush(wxBrush(ListCtrlSystemColour(wxSYS_COLOUR_WINDOW)));
    dc.SetPen(*wxTRANSPARENT_PEN);
    // Clears the whole area first, because no row covers the space below the last one.
    dc.DrawRectangle(rect);
    // With rows 29 high and a rect from y = 60 to 99, the first row is 60 / 29 = 2, whose top at
    // 58 lies partly above the rect. Row 3 at 87 is still painted and row 4 at 116 ends the loop.
    const int nFirst = std::max(rect.y / nHeight, 0);
    for (int nItem = nFirst; nItem < GetItemCount() && nItem * nHeight <= rect.GetBottom(); ++nItem)
        DrawItem(dc, nItem, wxRect(0, nItem * nHeight, nWidth, nHeight));
}

void COwnerdrawedListCtrl::DrawItem(wxDC& dc, int nItem, const wxRect& rcItem)
{
    if (!IsItem(nItem))
        return;
    const int nKind = m_nListKind;
    const bool bEnabled = IsEnabled();
    const bool bOdd = nItem % 2 == 1;
    // In the remaining kinds a row can be selected, but it is painted like any other.
    const bool bShowsSelection =
        nKind == 1 || nKind == 2 || nKind == 4 || nKind == 6 || nKind == 7 || nKind == 8 || nKind == 10;
    // Disabled lists of kinds 7 and 8 hide the selection without clearing it, so it shows again
    // once the control is enabled.
    const bool bSelected =
        bShowsSelection && m_aItems[nItem].bSelected && !((nKind == 7 || nKind == 8) && !bEnabled);

    // Background.
    wxColour background = bOdd ? ToWxColour(s_crOddRow) : ListCtrlSystemColour(wxSYS_COLOUR_WINDOW);
    // The choices build on each other: the plain striping comes first, the colours of kinds 7 and
    // 8 replace it, and the selection colour below replaces both. The order of these steps
    // therefore matters.
    if ((nKind == 7 || nKind == 8) && bEnabled)
        background = ToWxColour((nKind == 7 ? s_crKind7Rows : s_crKind8Rows)[bOdd ? 1 : 0]);
    if (bSelected)
        background = nKind == 7   ? ToWxColour(s_crKind7Selected)
                     : nKind == 8 ? ToWxColour(s_crKind8Selected)
                                  : ListCtrlSystemColour(wxSYS_COLOUR_HIGHLIGHT);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(background));
    dc.DrawRectangle(rcItem);
    // Rows of the record kinds without a record stay blank.
    if ((nKind == 4 || nKind == 5 || nKind == 11) && !m_aItems[nItem].pData)
        return;

    wxColour textColour =
        ListCtrlSystemColour(bSelected ? wxSYS_COLOUR_HIGHLIGHTTEXT : wxSYS_COLOUR_WINDOWTEXT);
    // These kinds keep black text even on a selected row, where the system's highlight text colour
    // would otherwise apply.
    if (nKind == 4 || nKind == 5 || nKind == 9 || nKind == 11 || nKind == 7 || nKind == 8)
        textColour = ToWxColour(s_crBlack);
    if ((nKind == 7 || nKind == 8) && !bEnabled)
        textColour = ToWxColour(s_crDisabledText);

    // Keeps the text from painting a box of its own over the row's colour or over a filled cell.
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    wxRect rcCell = rcItem;
    for (int nColumn = 0; nColumn < GetColumnCount(); ++nColumn) {
        rcCell.width = m_aColumns[nColumn].GetWidth();
        if (rcCell.width > 0) {
            // Lives for one pass of the loop and lifts the clipping when it goes out of scope, so
            // wide texts and cards can't run into the next column.
            wxDCClipper clip(dc, rcCell);
            Cell cell{dc, rcCell, nItem, nColumn, GetCellText(nItem, nColumn), textColour, bSelected};
            // Font and colour are set anew for each cell, because the cell before may have left
            // bold or red behind.
            dc.SetFont(GetFont());
            dc.SetTextForeground(textColour);
            DrawCell(cell);
        }
        rcCell.x += rcCell.width;
    }
    // Drawn after the cells so that nothing covers the frame. The check of m_pRows comes first
    // because the frame needs an existing window.
    if (nKind == 2 && nItem == m_nFocus && m_pRows && m_pRows->HasFocus())
        wxRendererNative::Get().DrawFocusRect(m_pRows, dc, rcItem);
}

void COwnerdrawedListCtrl::DrawCard(wxDC& dc, const wxString& strCard, int nX, int nY, bool bGreyed)
{
    // Start outside the valid range, so that a text which yields no rank or suit draws nothing.
    int nRank = -1, nSuit = -1;
    ParseCardText(ToUtf8(strCard), nRank, nSuit);
    // Keeps the index into the 104 pictures within bounds.
    if (nRank < 0 || nRank > 12 || nSuit < 0 || nSuit > 3)
        return;
    const wxBitmap& bitmap = CardPicture(nRank, nSuit, bGreyed);
    if (bitmap.IsOk())
        dc.DrawBitmap(bitmap, nX, nY, true);
}

void COwnerdrawedListCtrl::DrawBoard(Cell& cell, const wxString& strBoard, int nStart,
                                     const wxString& strFlags)
{
    const std::string strText = ToUtf8(strBoard);
    // Left edges of the five cards: the flop cards are 21 pixels apart, and turn and river follow
    // at steps of 26, which leaves a small gap before each. The values must match what
    // GetBoardCardOffsets returns, since the card's number is found by looking its offset up here.
    static constexpr int s_anCardIndex[] = {0, 21, 42, 68, 94};
    for (const int nOffset : GetBoardCardOffsets(strText, nStart, cell.rc.width)) {
        const size_t nCard = std::find(std::begin(s_anCardIndex), std::end(s_anCardIndex), nOffset) -
                             std::begin(s_anCardIndex);
        // The flags hold one box per street (flop, turn, river, dead cards), not one per card.
        const size_t nStreet = nCard < 3 ? 0 : nCard - 2;
        // With the flags "101" the flop and river are drawn normally and the turn, card 3 and so
        // street 1, is greyed. A street without a flag is drawn normally, so callers that pass no
        // flags get no greyed card.
        const bool bGreyed = nStreet < strFlags.size() && strFlags[nStreet] == '0';
        // Each card takes two characters: for "AhKdQc2s7d" the offset 68 gives card 3 and the text
        // "2s".
        DrawCard(cell.dc, strBoard.Mid(2 * nCard, 2), cell.rc.x + nStart + nOffset, cell.rc.y + 1, bGreyed);
    }
}

// Expects font, text colour and clipping as DrawItem has just set them. A branch that changes font
// or colour need not restore them.
void COwnerdrawedListCtrl::DrawCell(Cell& cell)
{
    wxDC& dc = cell.dc;
    const wxRect& rc = cell.rc;
    const int nColumn = cell.nColumn;
    switch (m_nListKind) {
    case 0:
        if (nColumn == 0) {
            DrawCard(dc, cell.strText, rc.x + 1, rc.y + rc.height / 2 - 11);
            return;
        }
        if (nColumn == 1)
            dc.SetTextForeground(ToWxColour(s_crRed));
        DrawCellText(dc, cell.strText, rc, true, 2);
        return;
    case 1:
        switch (nColumn) {
        case 0:
        case 5:
            DrawCellText(dc, cell.strText, rc, true, 4);
            return;
        case 1: {
            // The two cards meet at the cell's middle: in a cell 60 wide they start at 9 and 30.
            const int nMiddle = rc.x + rc.width / 2;
            DrawCard(dc, cell.strText.Left(2), nMiddle - 21, rc.y + 1);
            DrawCard(dc, cell.strText.Mid(2, 2), nMiddle, rc.y + 1);
            return;
        }
        case 2:
            DrawBoard(cell, cell.strText, 2);
            return;
        case 3:
        case 4:
            DrawCellText(dc, cell.strText, rc, true, 12);
            return;
        case 6: {
            // atof reads the number at the start of the text and ignores what follows; a text
            // without one gives 0 and the colour for no difference.
            dc.SetBrush(wxBrush(ToWxColour(GetDifferenceScaleColor(std::atof(cell.strText.utf8_str())))));
            // Leaves one pixel of the row's colour on each side, so a selected row can still be
            // recognised around the fill.
            dc.DrawRectangle(wxRect(rc).Deflate(1));
            // On a selected row the text colour is the one meant for the highlight, which the fill
            // has just covered.
            dc.SetTextForeground(ListCtrlSystemColour(wxSYS_COLOUR_WINDOWTEXT));
            DrawCellText(dc, cell.strText, rc, true, 4);
            return;
        }
        default:
            return;
        }
    case 2:
        DrawCellKind2(cell);
        return;
    case 4:
        DrawCellKind4(cell);
        return;
    case 5:
        if (nColumn == 1) {
            DrawBoard(cell, cell.strText, 4);
            return;
        }
        if (nColumn == 2) {
            dc.SetTextForeground(ToWxColour(s_crRed));
            dc.SetFont(GetBoldFont());
        }
        DrawCellText(dc, cell.strText, rc, true, 6);
        return;
    case 6:
        if (nColumn == 0) {
            DrawBoard(cell, cell.strText, 2);
        } else if (nColumn == 1) {
            // Takes two characters per card; a single character left at the end is ignored.
            for (size_t i = 0; 2 * i + 1 < cell.strText.size(); ++i) {
                const int nX = rc.x + 2 + 21 * static_cast<int>(i);
                // A card that doesn't fit is left out rather than cut. One pixel must stay free on
                // its right: in a cell 64 wide the cards at 2 and 23 are drawn, but the one at 44
                // would end exactly at the edge and stops the loop.
                if (nX + 20 >= rc.GetRight() + 1)
                    break;
                DrawCard(dc, cell.strText.Mid(2 * i, 2), nX, rc.y + 1);
            }
        } else {
            DrawCellText(dc, cell.strText, rc, false, 2);
        }
        return;
    case 7:
    case 8:
        DrawCellKind78(cell);
        return;
    case 9: {
        // The own row carries a "°" after its points or after its name.
        if (GetItemText(cell.nItem, 2).EndsWith(s_strDegree) ||
            GetItemText(cell.nItem, 1).EndsWith(s_strDegree)) {
            // Both columns are checked for every cell of the row, so the whole row turns red and
            // bold and not just the cell with the sign.
            dc.SetTextForeground(ToWxColour(s_crRed));
            dc.SetFont(GetBoldFont());
        }
        wxString strText = cell.strText;
        // Only the drawn copy loses the sign; the item's text keeps it, as the check above needs
        // it at the next paint.
        if ((nColumn == 1 || nColumn == 2) && strText.EndsWith(s_strDegree))
            strText.RemoveLast();
        if (nColumn == 1)
            DrawCellText(dc, strText, rc, false, 6);
        else
            DrawCellText(dc, strText, rc, true, nColumn == 0 ? 2 : 6);
        return;
    }
    case 10:
        DrawCellKind10(cell);
        return;
    case 11:
        if (nColumn == 3)
            DrawBoard(cell, cell.strText, 4);
        else if (nColumn == 1 || nColumn == 4)
            DrawCellText(dc, cell.strText, rc, false, 4);
        else
            DrawCellText(dc, cell.strText, rc, true, 6);
        return;
    default:
        DrawCellText(dc, cell.strText, rc, false, 4);
        return;
    }
}

void COwnerdrawedListCtrl::DrawCellKind2(Cell& cell)
{
    wxDC& dc = cell.dc;
    const wxRect& rc = cell.rc;
    if (cell.nColumn == 0) {
        wxString strText = cell.strText;
        long long nTime = 0;
        // Only a text that is a number as a whole is treated as a time in seconds; other texts are
        // shown as they are.
        if (cell.strText.ToLongLong(&nTime)) {
            if (m_bRelativeDates) {
                TimeAgoTexts texts;
                // The order must follow the string resources numbered from IDS_TIME_AGO_FIRST: the
                // six singular forms first, then the six plural forms.
                std::string* const apTexts[] = {&texts.strMinute,  &texts.strHour,   &texts.strDay,
                                                &texts.strWeek,    &texts.strMonth,  &texts.strYear,
                                                &texts.strMinutes, &texts.strHours,  &texts.strDays,
                                                &texts.strWeeks,   &texts.strMonths, &texts.strYears};
                for (int i = 0; i < 12; ++i) {
                    // When a string isn't found, the text that TimeAgoTexts starts with stays in
                    // place.
                    wxString strString;
                    if (FindResourceString(IDS_TIME_AGO_FIRST + i, strString))
                        *apTexts[i] = ToUtf8(strString);
                }
                // The age is worked out at each paint, so a repaint is enough to bring it up to
                // date.
                strText = ToWx(FormatTimeAgo(nTime, wxDateTime::Now().GetTicks(), texts));
            } else {
                wxString strFormat = LoadResourceString(IDS_DATE_FORMAT);
                if (strFormat.empty())
                    strFormat = "%m/%d/%Y %I:%M %p";
                strText = wxDateTime(static_cast<time_t>(nTime)).Format(strFormat);
            }
        }
        DrawCellText(dc, strText, rc, true, 4);
        return;
    }
    if (cell.nColumn == 1) {
        const HistoryBoardCell parts = SplitHistoryBoardCell(ToUtf8(cell.strText));
        DrawBoard(cell, ToWx(parts.strBoard), 2, ToWx(parts.strFlags));
        if (parts.strDead.empty())
            return;
        // Uses the same board, start and width as the DrawBoard call above, so the last offset
        // belongs to the last card drawn there.
        const std::vector<int> aOffsets = GetBoardCardOffsets(parts.strBoard, 2, rc.width);
        // After a full board the label starts at 2 + 94 + 21 + 4 = 121 pixels from the cell's left
        // edge, without a board at 6.
        int nX = rc.x + 2 + (aOffsets.empty() ? 0 : aOffsets.back() + 21) + 4;
        const wxString strLabel = Ellipsized(dc, wxString(s_pszDeadCards) + ":", rc.GetRight() + 1 - 4 - nX);
        DrawCellText(dc, strLabel, wxRect(nX, rc.y, rc.GetRight() + 1 - nX, rc.height), false, 0);
        // Measures the label as shown, perhaps shortened, so the dead cards follow it directly.
        nX += dc.GetTextExtent(strLabel).x + 4;
        // Stops at the first card that would reach the cell's right edge. The fourth flag covers
        // the dead cards together, so they are greyed all at once.
        for (size_t i = 0; 2 * i + 1 < parts.strDead.size() && nX + 20 < rc.GetRight() + 1; ++i, nX += 21)
            DrawCard(dc, ToWx(parts.strDead.substr(2 * i, 2)), nX, rc.y + 1,
                     parts.strFlags.size() > 3 && parts.strFlags[3] == '0');
        return;
    }
    wxString strText = cell.strText;
    // The ending "/0" marks a folded player. It is removed before the text is taken apart, so it
    // never shows, and the grey colour takes its place.
    if (strText.EndsWith("/0")) {
        strText.RemoveLast(2);
        dc.SetTextForeground(ToWxColour(s_crFolded));
    }
    wxString strPosition = PrefixOf(strText);
    // Must be taken before the position is shortened below, since it depends on the full length.
    // "BB:50:AA" splits at the first colon into "BB:" and "50:AA"; with m_bShowPositions off, the
    // position is dropped and only the range is drawn.
    wxString strRange = strText.Mid(strPosition.size());
    // Starts 2 pixels inside the cell and ends 4 before its right edge.
    wxRect rcText(rc.x + 2, rc.y, rc.width - 6, rc.height);
    if (m_bShowPositions && !strPosition.empty()) {
        const wxColour previous = dc.GetTextForeground();
        dc.SetFont(GetBoldFont());
        // A folded player's position stays grey like the range.
        if (previous != ToWxColour(s_crFolded))
            dc.SetTextForeground(ToWxColour(s_crDarkRed));
        strPosition = Ellipsized(dc, strPosition, rcText.width);
        DrawCellText(dc, strPosition, rcText, false, 0);
        const int nAdvance = dc.GetTextExtent(strPosition).x + 4;
        rcText.x += nAdvance;
        // May fall to zero or below in a narrow column; Ellipsized and the checks against the
        // right edge in DrawHistoryRange cope with that.
        rcText.width -= nAdvance;
        dc.SetFont(GetFont());
        // The range is drawn in the colour chosen before the position, grey or the row's own.
        dc.SetTextForeground(previous);
    }
    DrawHistoryRange(cell, strRange, rcText);
}

void COwnerdrawedListCtrl::DrawHistoryRange(Cell& cell, const wxString& strRange, const wxRect& rcText)
{
    wxDC& dc = cell.dc;
    const int nRight = rcText.GetRight() + 1;
    // A single hand such as "AhKd" is shown as two card pictures, everything else as text.
    if (strRange.size() == 4 && IsValidHandText(ToUtf8(strRange))) {
        for (int i = 0; i < 2; ++i) {
            const int nX = rcText.x + 21 * i;
            if (nX + 20 < nRight)
                DrawCard(dc, strRange.Mid(2 * i, 2), nX, rcText.y + 1);
        }
        return;
    }
    // What follows a degree sign isn't drawn; without one the whole text is kept.
    wxString strText = strRange.BeforeFirst(s_strDegree[0]);
    int nX = rcText.x;
    bool bFirst = true;
    // The '\0' turns off wxSplit's escape character, so a backslash is treated like any other
    // character.
    for (const wxString& strPiece : wxSplit(strText, ',', '\0')) {
        // Puts back the comma that the split removed, with a blank after it. "50:AA,KK" becomes
        // "50:" and "AA", then ", KK" without a prefix; in a later piece with a weight the comma
        // belongs to the bold part.
        wxString strPart = bFirst ? strPiece : ", " + strPiece;
        bFirst = false;
        // The weight prefix ("50:") in bold, the hands in the normal font.
        const wxString strPrefix = PrefixOf(strPart);
        const wxString strHands = strPart.Mid(strPrefix.size());
        dc.SetFont(GetBoldFont());
        // Prefix and hands are measured separately, each in the font it is drawn in, because bold
        // text is usually wider.
        const int nPrefixWidth = dc.GetTextExtent(strPrefix).x;
        dc.SetFont(GetFont());
        const int nHandsWidth = dc.GetTextExtent(strHands).x;
        // Decided for the whole piece before any of it is drawn. With nX = 150, nRight = 200, a
        // prefix of 20 and hands of 40, the end at 210 is too far: the prefix still fits uncut and
        // the hands are shortened to the remaining 30.
        const bool bFits = nX + nPrefixWidth + nHandsWidth <= nRight;
        dc.SetFont(GetBoldFont());
        const wxString strShownPrefix = bFits ? strPrefix : Ellipsized(dc, strPrefix, nRight - nX);
        DrawCellText(dc, strShownPrefix, wxRect(nX, rcText.y, nRight - nX, rcText.height), false, 0);
        nX += dc.GetTextExtent(strShownPrefix).x;
        dc.SetFont(GetFont());
        const wxString strShownHands = bFits ? strHands : Ellipsized(dc, strHands, nRight - nX);
        DrawCellText(dc, strShownHands, wxRect(nX, rcText.y, nRight - nX, rcText.height), false, 0);
        nX += dc.GetTextExtent(strShownHands).x;
        // The first shortened piece ends the range; later pieces would have no room.
        if (!bFits)
            return;
    }
}

// A combination or hand after an optional bold prefix ending in ":": two card pictures at the cell's right
// end (left edges at right - 48 and - 27) with the prefix right-aligned nPrefixMargin pixels left of the
// right edge, or the hand as text right-aligned with margin 6 and the prefix 4 pixels left of it.
void COwnerdrawedListCtrl::DrawPrefixedHand(Cell& cell, const wxString& strText, bool bPictures,
                                            int nPrefixMargin)
{
    wxDC& dc = cell.dc;
    const wxRect& rc = cell.rc;
    const wxString strPrefix = PrefixOf(strText);
    // The weight is followed by a blank ("50: QdQh"): the hand's cards start after it.
    const wxString strHand = strText.Mid(strPrefix.size()).Strip(wxString::leading);
    const int nRight = rc.GetRight() + 1;
    int nPrefixEnd = 0;
    // Two cards need four characters; a shorter hand is drawn as text even when pictures are
    // wanted.
    if (bPictures && strHand.size() > 3) {
        DrawCard(dc, strHand.Left(2), nRight - 48, rc.y + 1);
        DrawCard(dc, strHand.Mid(2, 2), nRight - 27, rc.y + 1);
        nPrefixEnd = nPrefixMargin;
    } else {
        DrawCellText(dc, strHand, rc, true, 6);
        // Measured before the font turns bold, as the hand is drawn in the normal one. A hand 30
        // pixels wide gives 6 + 30 + 4 = 40, so a prefix of 25 starts 65 pixels before the right
        // edge.
        nPrefixEnd = 6 + dc.GetTextExtent(strHand).x + 4;
    }
    // The weight ends where the hand begins; in a narrow column it keeps to the cell's left edge rather
    // than to the hand's margin, which would put it over the hand.
    dc.SetFont(GetBoldFont());
    if (!strPrefix.empty()) {
        const wxSize extent = dc.GetTextExtent(strPrefix);
        dc.DrawText(strPrefix, std::max(rc.x + 2, nRight - nPrefixEnd - extent.x),
                    rc.y + (rc.height - extent.y) / 2);
    }
    dc.SetFont(GetFont());
}

void COwnerdrawedListCtrl::DrawCellKind4(Cell& cell)
{
    wxDC& dc = cell.dc;
    // Not null here, because DrawItem leaves rows without a record blank before any cell is drawn.
    // The cast requires that the owner of a kind 4 list sets nothing but HeatmapRow records as
    // item data.
    const auto* pRow = static_cast<const HeatmapRow*>(GetItemData(cell.nItem));
    switch (cell.nColumn) {
    case 0:
        DrawPrefixedHand(cell, cell.strText, !m_bCardsAsText, 46);
        return;
    case 1:
    case 6: {
        const bool bFill = cell.nColumn == 1 ? m_bColorizeEquity : m_bColorizePlayabilityEquity;
        // On a selected row the fill is left out so that the highlight stays visible across the
        // row.
        if (bFill && !cell.bSelected) {
            dc.SetBrush(wxBrush(ToWxColour(cell.nColumn == 1 ? pRow->crEquity : pRow->crPlayabilityEquity)));
            dc.DrawRectangle(wxRect(cell.rc).Deflate(3, 1));
        }
        dc.SetFont(GetBoldFont());
        DrawCellText(dc, cell.strText, cell.rc, true, 6);
        return;
    }
    default:
        DrawCellText(dc, cell.strText, cell.rc, true, 6);
        return;
    }
}

void COwnerdrawedListCtrl::DrawCellKind78(Cell& cell)
{
    wxDC& dc = cell.dc;
    switch (cell.nColumn) {
    case 0:
        DrawCellText(dc, cell.strText, cell.rc, true, 6);
        return;
    case 1:
        DrawPrefixedHand(cell, cell.strText, !m_bCombosAsText, 52); // left of the cards
        return;
    case 2:
        // While disabled, the column keeps the grey colour and normal font that DrawItem has set.
        if (IsEnabled()) {
            dc.SetTextForeground(ToWxColour(s_crRed));
            dc.SetFont(GetBoldFont());
        }
        DrawCellText(dc, cell.strText, cell.rc, true, 6);
        return;
    default:
        return;
    }
}

void COwnerdrawedListCtrl::DrawCellKind10(Cell& cell)
{
    wxDC& dc = cell.dc;
    const wxRect& rc = cell.rc;
    switch (cell.nColumn) {
    case 0:
    case 1:
    case 2:
        DrawCellText(dc, cell.strText, rc, false, 2);
        return;
    case 3:
        // Anything but exactly two cards leaves the cell empty.
        if (cell.strText.size() == 4) {
            DrawCard(dc, cell.strText.Left(2), rc.x + 2, rc.y + 1);
            DrawCard(dc, cell.strText.Mid(2, 2), rc.x + 23, rc.y + 1);
        }
        return;
    case 7:
        DrawBoard(cell, cell.strText, 4);
        return;
    case 9:
    case 11:
        // Holds a single card of two characters; other texts are not drawn.
        if (cell.strText.size() == 2)
            DrawCard(dc, cell.strText, rc.x + 4, rc.y + 1);
        return;
    default:
        // Columns after 13 stay blank even if the row has texts for them.
        if (cell.nColumn <= 13)
            DrawCellText(dc, cell.strText, rc, false, 4);
        return;
    }
}
