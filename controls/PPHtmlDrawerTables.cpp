// Tables: grid counting, rows and cells, column widths by span, stretching, alignment, frames and the
// colour-bar and hand-matrix cells.
#include "controls/PPHtmlDrawer.h"
#include "controls/PPHtmlDrawerInternal.h"
#include "controls/PPHtmlDrawerMatrix.h"

#include <algorithm>
#include <numeric>

using namespace PPHtml;

namespace {

// Grid bounds for hostile mark-up; cells beyond them are dropped.
constexpr int s_nMaxSpan = 1000;
// Applied after the colspans of a row are added up, so one row with huge spans cannot inflate
// columnWidths and the grid.
constexpr int s_nMaxColumns = 1000;
// When rows times columns exceeds this, rows are cut and columns kept: a table 1000 columns wide
// keeps at most 200 rows.
constexpr size_t s_nMaxGridCells = 200000;
// Nested tables are laid out by recursion, so this also bounds the stack they can use.
constexpr int s_nMaxTableDepth = 32;

// Half-open range of one row, given as offsets into the whole table text, so LayoutRow can cut its
// cells out of that same text.
struct RowExtent
{
    size_t nStart; // position of "<tr"
    size_t nEnd;   // position of its "</tr", of the next row's "<tr" when it has none, or the end
};

// Position after the element that starts with the tag token (a nested table), or npos.
size_t SkipNestedTable(std::wstring_view text, const Token& token)
{
    // The result is where the closing tag begins. FindAtLevel reads on from there and passes over
    // "/table", because no caller asks for that name.
    const size_t nClose = FindMatchingClose(text, token.nEnd, L"table");
    return nClose == std::wstring_view::npos ? std::wstring_view::npos : nClose;
}

// The next tag at this table's level (nested tables skipped) from nPos whose name is one of names.
bool FindAtLevel(std::wstring_view text, size_t nPos, size_t nLimit,
                 std::initializer_list<std::wstring_view> names, Token& found)
{
    // Each turn reads as far as the next nested table and then restarts behind it with a new
    // reader. The text is cut only at its far end, so token positions stay offsets into the full
    // text. A nested table that never closes yields npos, which fails this condition, so nothing
    // after its opening tag is found at this level.
    while (nPos < nLimit) {
        CTagReader reader(text.substr(0, nLimit), nPos);
        Token token;
        bool bNested = false;
        while (reader.NextTag(token)) {
            if (token.strName == L"table") {
                bNested = true;
                break;
            }
            // The comparison is exact, so only lower-case tag names are recognised as table parts.
            for (std::wstring_view name : names)
                if (token.strName == name) {
                    found = std::move(token);
                    return true;
                }
        }
        if (!bNested)
            return false;
        nPos = SkipNestedTable(text.substr(0, nLimit), token);
    }
    return false;
}

std::vector<RowExtent> FindRows(std::wstring_view text, size_t nFrom)
{
    std::vector<RowExtent> rows;
    size_t nPos = nFrom;
    Token tr;
    while (FindAtLevel(text, nPos, text.size(), {L"tr"}, tr)) {
        Token end;
        size_t nEnd = text.size();
        if (FindAtLevel(text, tr.nEnd, text.size(), {L"/tr", L"tr"}, end))
            nEnd = end.nStart;
        rows.push_back({tr.nStart, nEnd});
        // Resuming at nEnd suits both kinds of end: a "</tr" is passed over by the next search,
        // while a "<tr" is found again as the start of its own row. nEnd lies beyond the tag just
        // read, so the loop advances on each turn.
        nPos = nEnd;
    }
    return rows;
}

// Cells of a row: position of each "<td" and the end of its text.
std::vector<std::pair<size_t, size_t>> FindCells(std::wstring_view text, const RowExtent& row)
{
    std::vector<std::pair<size_t, size_t>> cells;
    size_t nPos = row.nStart;
    Token td;
    while (FindAtLevel(text, nPos, row.nEnd, {L"td"}, td)) {
        Token end;
        // A cell ends at its "</td" or, when the row closes first, where the row ends.
        size_t nEnd = row.nEnd;
        // A following "<td" closes the cell too: "<td>A<td>B</td>" gives the two cells "<td>A" and
        // "<td>B".
        if (FindAtLevel(text, td.nEnd, row.nEnd, {L"/td", L"td"}, end))
            nEnd = end.nStart;
        cells.emplace_back(td.nStart, nEnd);
        nPos = nEnd;
    }
    return cells;
}

} // namespace

// Writes the attributes of a table, row or cell tag straight into m_Style, so the caller must have
// pushed its style first. Attributes are taken in mark-up order and a repeated one overrides the
// earlier. The current value usually serves as the fallback for text that cannot be parsed. bTable
// admits the attributes that only a table may set. The spans come back as 1 when absent and are
// not yet clipped to the grid.
void CPPHtmlDrawer::ReadTableAttributes(std::wstring_view attrText, bool bTable, int& nColSpan, int& nRowSpan)
{
    nColSpan = nRowSpan = 1;
    HtmlStyle& s = m_Style;
    const CAttributes attrs(attrText);
    for (const auto& [name, value] : attrs.Items()) {
        if (bTable && name == L"cellpadding") {
            s.nCellPadding = ParseLength(value, s.nCellPadding, false);
        } else if (bTable && name == L"cellspacing") {
            s.nCellSpacing = ParseLength(value, s.nCellSpacing, false);
        } else if (bTable && name == L"background") {
            s.strBackImage = value;
        } else if (name == L"rowspan") {
            nRowSpan = std::clamp(ParseLength(value, 1, false), 1, s_nMaxSpan);
        } else if (name == L"colspan") {
            nColSpan = std::clamp(ParseLength(value, 1, false), 1, s_nMaxSpan);
        } else if (name == L"border") {
            // Width and style are kept in step in both directions: a width switches on style 1 if
            // there was none, and a borderstyle further down switches on width 1. Either attribute
            // alone is therefore enough to get a frame.
            s.nBorderWidth = ParseLength(value, s.nBorderWidth, false);
            if (s.nBorderWidth == 0)
                s.nBorderStyle = 0;
            else if (s.nBorderStyle == 0)
                s.nBorderStyle = 1;
        } else if (name == L"borderstyle") {
            s.nBorderStyle = ReadBorderStyle(value, s.nBorderStyle);
            if (s.nBorderStyle != 0 && s.nBorderWidth == 0)
                s.nBorderWidth = 1;
        } else if (name == L"bordercolor") {
            // The light colour is the fallback for both, so an unreadable value also makes the
            // dark colour equal to the light one.
            s.crBorderLight = s.crBorderDark = ParseColor(value, s.crBorderLight);
        } else if (name == L"bordercolorlight") {
            s.crBorderLight = ParseColor(value, s.crBorderLight);
        } else if (name == L"bordercolordark") {
            s.crBorderDark = ParseColor(value, s.crBorderDark);
        } else if (name == L"bgcolor") {
            s.crBack = ParseColor(value, s.crBack);
            // A negative effect means that a cell paints no background, so a colour has to lift it
            // to 0 to become visible. An effect chosen earlier is kept.
            if (s.nBackEffect < 0)
                s.nBackEffect = 0;
        } else if (name == L"bgcolors") {
            // Reads pairs of share, degree sign and colour, each closed by a bar.
            // "60°red|40°blue|" stores the shares 60 and 40 with their colours, while a last pair
            // without its bar is not read. Both vectors grow together, because PaintColourBar uses
            // one index for the two.
            s.barShares.clear();
            s.barColors.clear();
            size_t nPos = 0;
            for (size_t nBar; (nBar = value.find(L'|', nPos)) != std::wstring::npos; nPos = nBar + 1) {
                const std::wstring_view pair = std::wstring_view(value).substr(nPos, nBar - nPos);
                const size_t nDegree = pair.find(L'\u00B0');
                if (nDegree == std::wstring_view::npos || s.barShares.size() >= HtmlStyle::MAX_BAR_PAIRS)
                    continue;
                s.barShares.push_back(LeadingDouble(pair.substr(0, nDegree)));
                // Falls back to the background colour known so far, so a bgcolor counts here only
                // if it stands before bgcolors.
                s.barColors.push_back(ParseColor(pair.substr(nDegree + 1), s.crBack));
            }
            s.nBackEffect = 0;
        } else if (name == L"matrix" || name == L"matrixEV") {
            // The part before "?" holds the matrix values and the part after it the row values,
            // each number closed by a bar. "1|0.5|?|3|" stores 1 and 0.5, sets the count to 2 and
            // puts 3 in the first row value. Numbers past the two limits are ignored.
            const size_t nQuery = value.find(L'?');
            const std::wstring_view cells = std::wstring_view(value).substr(0, nQuery);
            size_t nCount = 0, nPos = 0;
            for (size_t nBar; (nBar = cells.find(L'|', nPos)) != std::wstring_view::npos && nCount < 169;
                 nPos = nBar + 1)
                s.matrixValues[nCount++] = LeadingDouble(cells.substr(nPos, nBar - nPos));
            s.nMatrixCount = int(nCount);
            if (nQuery != std::wstring::npos) {
                std::wstring_view rows = std::wstring_view(value).substr(nQuery + 1);
                if (!rows.empty() && rows.front() == L'|')
                    rows.remove_prefix(1); // "?|" written as a value of its own
                size_t nRow = 0;
                nPos = 0;
                for (size_t nBar; (nBar = rows.find(L'|', nPos)) != std::wstring_view::npos && nRow < 13;
                     nPos = nBar + 1)
                    s.rowValues[nRow++] = LeadingDouble(rows.substr(nPos, nBar - nPos));
            }
            // Needed because LayoutCell calls PaintCellBackground only for an effect of 0 or more;
            // without it the matrix would not be drawn.
            s.nBackEffect = 0;
            s.bMatrixEV = name == L"matrixEV";
        } else if (name == L"bgmidcolor") {
            s.crBackMid = ParseColor(value, s.crBackMid);
        } else if (name == L"bgendcolor") {
            s.crBackEnd = ParseColor(value, s.crBackEnd);
        } else if (name == L"bgeffect") {
            s.nBackEffect = ParseBackEffect(value, s.nBackEffect);
        } else if (name == L"align") {
            s.nTextAlign = ReadAlign(value, s.nTextAlign);
        } else if (name == L"valign") {
            s.nVerticalAlign = ReadVerticalAlign(value, s.nVerticalAlign);
        } else if (name == L"width") {
            s.nWidth = ParseLength(value, s.nWidth, false);
        } else if (name == L"height") {
            s.nHeight = ParseLength(value, s.nHeight, false);
        }
    }
    // From here on style and width are either both zero or both set, which lets the layout code
    // test just one of them.
    if (s.nBorderStyle == 0 || s.nBorderWidth <= 0)
        s.nBorderStyle = s.nBorderWidth = 0;
    // Only a solid frame may be thicker than 1. The room for a double frame is set in
    // LayoutTableAtDepth and does not come from this width.
    if (s.nBorderStyle != 0 && s.nBorderStyle != CPPDrawManager::STYLE_SOLID)
        s.nBorderWidth = 1;
    if (!bTable && s.nBorderWidth > 0)
        s.nBorderWidth = 1;
    // Limited so that the sums of widths, spacing and insets made from these values stay small.
    s.nCellPadding = std::clamp(s.nCellPadding, 0, 10000);
    s.nCellSpacing = std::clamp(s.nCellSpacing, 0, 10000);
    s.nBorderWidth = std::min(s.nBorderWidth, 10000);
}

wxSize CPPHtmlDrawer::LayoutTable(std::wstring_view text, const wxRect& rc)
{
    // Returns before a record is added or m_nTableIndex moves. As the depth is the same in both
    // passes, the numbering of the remaining tables stays aligned.
    if (m_nTableDepth >= s_nMaxTableDepth)
        return wxSize(0, 0); // tables nested deeper are left out in both passes
    ++m_nTableDepth;
    const wxSize size = LayoutTableAtDepth(text, rc);
    --m_nTableDepth;
    return size;
}

// Lays out one table in either pass. Measuring adds a record to m_Tables, lets each cell store its
// size there and then settles column widths and row heights. Drawing finds the same record by
// number, stretches a copy of the widths to rc and paints from the outside in: background, frame,
// then rows. It returns the outer size, which is the unstretched one when measuring.
wxSize CPPHtmlDrawer::LayoutTableAtDepth(std::wstring_view text, const wxRect& rc)
{
    CTagReader reader(text);
    Token tableTag;
    reader.NextTag(tableTag);

    if (m_nMode == MODE_MEASURE) {
        // Grid: a row per "<tr" of this level, as many columns as the widest row's colspans.
        const std::vector<RowExtent> rows = FindRows(text, tableTag.nEnd);
        HtmlTableLayout layout;
        layout.nRows = int(rows.size());
        // Counts columns from the row's own colspans, without the slots taken by a rowspan from
        // above. If a first row holds a cell with rowspan 2 and a plain cell, the table has two
        // columns and the second row has room for one cell.
        for (const RowExtent& row : rows) {
            int nColumns = 0;
            for (const auto& [nCellStart, nCellEnd] : FindCells(text, row)) {
                CTagReader cellReader(text, nCellStart);
                Token td;
                cellReader.NextTag(td);
                int nColSpan = 1;
                const CAttributes attrs(td.strAttrs);
                for (const auto& [name, value] : attrs.Items())
                    if (name == L"colspan") {
                        nColSpan = std::clamp(ParseLength(value, 1, false), 1, s_nMaxSpan);
                        break;
                    }
                nColumns += nColSpan;
            }
            layout.nColumns = std::min(std::max(layout.nColumns, nColumns), s_nMaxColumns);
        }
        if (size_t(layout.nRows) * size_t(layout.nColumns) > s_nMaxGridCells)
            layout.nRows = int(s_nMaxGridCells / size_t(std::max(1, layout.nColumns)));
        layout.cells.assign(size_t(layout.nRows) * layout.nColumns, HtmlCellInfo());
        layout.columnWidths.assign(size_t(layout.nColumns), 0);
        layout.rowHeights.assign(size_t(layout.nRows), 0);
        layout.fixedColumns.assign(size_t(layout.nColumns), false);
        // The record goes in before any cell is laid out, so an outer table has a lower number
        // than the tables inside it, as in the drawing pass.
        m_Tables.push_back(std::move(layout));
    }
    // This number is the only link between the passes, so both must meet the tables in the same
    // order. While measuring it has to equal the index of the record just added.
    const int nTable = ++m_nTableIndex;
    if (size_t(nTable) >= m_Tables.size())
        return wxSize(0, 0);

    // The early return lies above this push; below it every path reaches the matching PopStyle.
    PushStyle(L"table");
    ApplyStyle(L"table", m_Style);
    int nColSpan, nRowSpan;
    ReadTableAttributes(tableTag.strAttrs, true, nColSpan, nRowSpan);
    SelectStyle();

    const int nRows = m_Tables[size_t(nTable)].nRows;
    const int nColumns = m_Tables[size_t(nTable)].nColumns;
    const int nSpacing = m_Style.nCellSpacing;
    const bool bDouble = m_Style.nBorderStyle == CPPDrawManager::STYLE_DOUBLE;
    const int nFrame = bDouble ? 6 : 2 * m_Style.nBorderWidth;
    const int nInset = bDouble ? 3 : m_Style.nBorderWidth;
    // Outer size for a list of column widths or row heights: spacing at both ends, spacing plus
    // one pixel between neighbours, and the frame. Columns of 40 and 60 with spacing 2 and a solid
    // border of 1 give 2 + 1 + 42 + 62 + 2 = 109. LayoutRow steps by the same gap, so change the
    // two together.
    const auto totalOf = [&](const std::vector<int>& sizes) {
        return nSpacing + std::max(0, int(sizes.size()) - 1) +
               std::accumulate(sizes.begin(), sizes.end(), 0,
                               [&](int n, int v) { return n + v + nSpacing; }) +
               nFrame;
    };

    // Copies, because stretching must not alter the measured record and because nested tables can
    // make m_Tables reallocate while the rows are being measured. In the measuring pass they still
    // hold zeros.
    std::vector<int> columnWidths = m_Tables[size_t(nTable)].columnWidths;
    std::vector<int> rowHeights = m_Tables[size_t(nTable)].rowHeights;
    wxRect rcTable(rc.x, rc.y, 0, 0);
    if (m_nMode == MODE_DRAW) {
        rcTable.width = totalOf(columnWidths);
        rcTable.height = totalOf(rowHeights);
        const std::vector<bool>& fixed = m_Tables[size_t(nTable)].fixedColumns;
        int nFree = int(std::count(fixed.begin(), fixed.end(), false));
        int nDiff = rc.width - rcTable.width;
        if (nDiff > 0 && nFree > 0) {
            for (size_t c = 0; c < columnWidths.size(); ++c) {
                if (fixed[c])
                    continue;
                // Dividing by the columns still to come hands out the whole difference: 10 extra
                // pixels over three free columns become 3, 3 and 4.
                const int nAdd = nDiff / nFree--;
                columnWidths[c] += nAdd;
                nDiff -= nAdd;
            }
            rcTable.width = totalOf(columnWidths);
        }
        // Space is left over only if no free column could take it, so alignment matters just for
        // tables whose columns are all fixed.
        if (rcTable.width < rc.width) {
            if (m_Style.nTextAlign == 1)
                rcTable.x += (rc.width - rcTable.width) / 2;
            else if (m_Style.nTextAlign == 2)
                rcTable.x += rc.width - rcTable.width;
        }
        // The image is used only while the effect is negative; a bgcolor on the table sets it to 0
        // and so takes precedence.
        if (m_Style.nBackEffect < 0 && !m_Style.strBackImage.empty())
            PaintTableBackground(rcTable);
        else
            m_DrawManager.PaintEffect(*m_pDC, rcTable, m_Style.nBackEffect, m_Style.crBack, m_Style.crBackMid,
                                      m_Style.crBackEnd, 5);
        if (m_Style.nBorderWidth >= 1)
            m_DrawManager.PaintFrame(*m_pDC, rcTable, m_Style.crBorderLight, m_Style.crBorderDark,
                                     m_Style.nBorderStyle, m_Style.nBorderWidth);
    }
    const wxRect rcInner(rcTable.x + nInset, rcTable.y + nInset, std::max(0, rcTable.width - 2 * nInset),
                         std::max(0, rcTable.height - 2 * nInset));

    // Found again in both passes, since the record keeps no text positions. Rows beyond a grid
    // that was cut are skipped by the test on nRows.
    const std::vector<RowExtent> rows = FindRows(text, tableTag.nEnd);
    for (int r = 0; r < nRows && size_t(r) < rows.size(); ++r)
        LayoutRow(text, rows[size_t(r)].nStart, rows[size_t(r)].nEnd, r, nTable, rcInner, columnWidths,
                  rowHeights);

    wxSize size;
    if (m_nMode == MODE_MEASURE) {
        // Looked up only now, because nested tables measured by LayoutRow may have moved the
        // records.
        HtmlTableLayout& layout = m_Tables[size_t(nTable)];
        // Spans from 1 upwards: a spanning cell wider than its columns widens each by an equal share,
        // the first column taking the remainder.
        for (int nSpan = 1; nSpan <= std::max(nColumns, nRows); ++nSpan) {
            // Narrow spans go first so that a wide cell adds only what its columns still lack.
            // Taken the other way round, a wide cell would spread its width over empty columns and
            // a single cell would then widen one of them again.
            for (int r = 0; r < nRows; ++r)
                for (int c = 0; c < nColumns; ++c) {
                    const HtmlCellInfo& cell = layout.Cell(r, c);
                    if (cell.nColSpan == nSpan) {
                        const int nLast = std::min(nColumns, c + nSpan);
                        int nSum = 0;
                        for (int k = c; k < nLast; ++k) {
                            nSum += layout.columnWidths[size_t(k)];
                            // One cell with a width of its own fixes all the columns it spans,
                            // which excludes them from stretching.
                            if (cell.bFixed)
                                layout.fixedColumns[size_t(k)] = true;
                        }
                        if (nSum < cell.nTotalWidth) {
                            // A cell of 101 across columns of 40 and 50 lacks 11: each gets 5 and
                            // the first 1 more, making 46 and 55. The gaps between the columns are
                            // not counted, so the drawn cell is wider by them.
                            const int nDiff = cell.nTotalWidth - nSum;
                            for (int k = c; k < nLast; ++k)
                                layout.columnWidths[size_t(k)] += nDiff / nSpan;
                            layout.columnWidths[size_t(c)] += nDiff % nSpan;
                        }
                    }
                    // Same rule for heights, with the topmost row taking the remainder.
                    if (cell.nRowSpan == nSpan) {
                        const int nLast = std::min(nRows, r + nSpan);
                        int nSum = 0;
                        for (int k = r; k < nLast; ++k)
                            nSum += layout.rowHeights[size_t(k)];
                        if (nSum < cell.nTotalHeight) {
                            const int nDiff = cell.nTotalHeight - nSum;
                            for (int k = r; k < nLast; ++k)
                                layout.rowHeights[size_t(k)] += nDiff / nSpan;
                            layout.rowHeights[size_t(r)] += nDiff % nSpan;
                        }
                    }
                }
        }
        size = wxSize(totalOf(layout.columnWidths), totalOf(layout.rowHeights));
    } else {
        size = rcTable.GetSize();
    }
    PopStyle(L"table");
    SelectStyle();
    return size;
}

// Assigns the cells of one row to grid columns and calls LayoutCell for each. Both passes walk the
// grid identically, so a cell is drawn from the slot it was measured into. nRow must be below the
// table's row count.
void CPPHtmlDrawer::LayoutRow(std::wstring_view table, size_t nRowStart, size_t nRowEnd, int nRow, int nTable,
                              const wxRect& rcInner, const std::vector<int>& columnWidths,
                              const std::vector<int>& rowHeights)
{
    CTagReader reader(table, nRowStart);
    Token trTag;
    reader.NextTag(trTag);
    PushStyle(L"tr");
    ApplyStyle(L"tr", m_Style);
    int nColSpan, nRowSpan;
    ReadTableAttributes(trTag.strAttrs, false, nColSpan, nRowSpan);
    SelectStyle();

    const int nColumns = m_Tables[size_t(nTable)].nColumns;
    const int nRows = m_Tables[size_t(nTable)].nRows;
    // Must match the spacing that totalOf used; a cellspacing attribute on the row itself is
    // ignored by ReadTableAttributes.
    const int nSpacing = m_Style.nCellSpacing;
    int nColumn = 0;
    for (const auto& [nCellStart, nCellEnd] : FindCells(table, RowExtent{nRowStart, nRowEnd})) {
        // A span of -1 marks a slot that LayoutCell reserved for a cell starting further left or
        // higher up.
        while (nColumn < nColumns && m_Tables[size_t(nTable)].Cell(nRow, nColumn).nColSpan == -1)
            ++nColumn;
        if (nColumn >= nColumns)
            break; // beyond the counted grid: dropped
        wxRect rcCell;
        if (m_nMode == MODE_DRAW) {
            const HtmlCellInfo& info = m_Tables[size_t(nTable)].Cell(nRow, nColumn);
            // nColumn and nRow lie inside the grid here, so both upper limits are at least 1, as
            // std::clamp needs.
            const int nCols = std::clamp(info.nColSpan, 1, nColumns - nColumn);
            const int nRowsSpanned = std::clamp(info.nRowSpan, 1, nRows - nRow);
            rcCell.x = rcInner.x + nSpacing;
            // With spacing 2 and a first column of 40, the second column starts 2 + 43 = 45 pixels
            // into the inner rectangle.
            for (int c = 0; c < nColumn; ++c)
                rcCell.x += columnWidths[size_t(c)] + nSpacing + 1;
            // A spanning cell also covers the gaps between its columns: 40 and 60 with spacing 2
            // make 103.
            rcCell.width = (nSpacing + 1) * (nCols - 1);
            for (int c = nColumn; c < nColumn + nCols; ++c)
                rcCell.width += columnWidths[size_t(c)];
            rcCell.y = rcInner.y + nSpacing;
            for (int r = 0; r < nRow; ++r)
                rcCell.y += rowHeights[size_t(r)] + nSpacing + 1;
            rcCell.height = (nSpacing + 1) * (nRowsSpanned - 1);
            for (int r = nRow; r < nRow + nRowsSpanned; ++r)
                rcCell.height += rowHeights[size_t(r)];
        } else {
            rcCell = wxRect(rcInner.x, rcInner.y, 0, 0);
        }
        LayoutCell(table.substr(nCellStart, nCellEnd - nCellStart), rcCell, nRow, nColumn, nTable);
        // Read from the grid after the call, because measuring stores the clipped span there. The
        // minimum of 1 guarantees progress.
        nColumn += std::max(1, m_Tables[size_t(nTable)].Cell(nRow, nColumn).nColSpan);
    }
    PopStyle(L"tr");
    SelectStyle();
}

// Measures one cell into its grid slot or paints it into rcCell. The measured content height is
// what vertical alignment relies on when drawing.
wxSize CPPHtmlDrawer::LayoutCell(std::wstring_view cell, const wxRect& rcCell, int nRow, int nColumn,
                                 int nTable)
{
    CTagReader reader(cell);
    Token tdTag;
    reader.NextTag(tdTag);
    PushStyle(L"td");
    ApplyStyle(L"td", m_Style);
    // Cleared so that only the cell's own attributes count, not a width or height carried over
    // from the row or table.
    m_Style.nWidth = m_Style.nHeight = 0;
    int nColSpan, nRowSpan;
    ReadTableAttributes(tdTag.strAttrs, false, nColSpan, nRowSpan);
    SelectStyle();

    const int nInset = m_Style.nCellPadding + m_Style.nBorderWidth;
    const std::wstring_view content = cell.substr(std::min(tdTag.nEnd, cell.size()));
    wxSize size;
    if (m_nMode == MODE_MEASURE) {
        HtmlTableLayout& layout = m_Tables[size_t(nTable)];
        // Clipped to what remains of the grid, so that the marking loops below stay inside it.
        nColSpan = std::min(nColSpan, layout.nColumns - nColumn);
        nRowSpan = std::min(nRowSpan, layout.nRows - nRow);
        HtmlCellInfo info;
        info.nColSpan = nColSpan;
        info.nRowSpan = nRowSpan;
        info.nContentWidth = m_Style.nWidth;
        info.bFixed = m_Style.nWidth >= 1;
        const int nWidthAttr = std::max(0, m_Style.nWidth);
        const int nHeightAttr = std::max(0, m_Style.nHeight);
        size = LayoutBlocks(content, wxRect(rcCell.x, rcCell.y, nWidthAttr, 0));
        info.nContentWidth = size.x;
        info.nContentHeight = size.y;
        // The width attribute applies to the content, and padding and border come on top: content
        // 35, width 50, padding 3 and border 1 give 50 + 8 = 58.
        info.nTotalWidth = std::max(size.x, nWidthAttr) + 2 * nInset;
        info.nTotalHeight = std::max(size.y, nHeightAttr) + 2 * nInset;
        // Nested tables appended records; index again.
        HtmlTableLayout& grid = m_Tables[size_t(nTable)];
        grid.Cell(nRow, nColumn) = info;
        // Reserves the slots to the right in this row, and then those below in this column, for
        // LayoutRow to skip.
        for (int k = 1; k < nColSpan; ++k)
            grid.Cell(nRow, nColumn + k).nColSpan = grid.Cell(nRow, nColumn + k).nRowSpan = -1;
        for (int k = 1; k < nRowSpan; ++k)
            grid.Cell(nRow + k, nColumn).nColSpan = grid.Cell(nRow + k, nColumn).nRowSpan = -1;
    } else {
        const HtmlCellInfo& info = m_Tables[size_t(nTable)].Cell(nRow, nColumn);
        if (m_Style.nBackEffect >= 0)
            PaintCellBackground(rcCell);
        // The two colours are passed in the opposite order from the table's own frame.
        if (m_Style.nBorderStyle != 0)
            m_DrawManager.PaintFrame(*m_pDC, rcCell, m_Style.crBorderDark, m_Style.crBorderLight,
                                     m_Style.nBorderStyle, 1);
        wxRect rcContent = rcCell;
        rcContent.Deflate(nInset);
        // With 50 pixels inside the insets and content 20 high, middle alignment moves it down by
        // 15 and bottom alignment by 30.
        if (m_Style.nVerticalAlign == 1)
            rcContent.y += (rcContent.height - info.nContentHeight) / 2;
        else if (m_Style.nVerticalAlign == 2)
            rcContent.y = rcContent.y + rcContent.height - info.nContentHeight;
        // Uses the final width after stretching, so the content is laid out for the space it
        // really has.
        size = LayoutBlocks(content, wxRect(rcContent.x, rcContent.y, std::max(0, rcContent.width), 0));
    }
    PopStyle(L"td");
    SelectStyle();
    return size;
}

// Tries the backgrounds in order: matrix, colour bar, plain effect. An installed hook replaces the
// built-in matrix painter, and a painter that returns false lets the next kind take over.
void CPPHtmlDrawer::PaintCellBackground(const wxRect& rc)
{
    const HtmlResourceHooks& hooks = GetResourceHooks();
    if (m_Style.nMatrixCount > 0 &&
        (hooks.fnPaintMatrixCell ? hooks.fnPaintMatrixCell(*m_pDC, rc, m_Style)
                                 : PaintHtmlMatrixCell(*m_pDC, rc, m_Style, Drawing())))
        return;
    if (!m_Style.barShares.empty()) {
        PaintColourBar(rc);
        return;
    }
    m_DrawManager.PaintEffect(*m_pDC, rc, m_Style.nBackEffect, m_Style.crBack, m_Style.crBackMid,
                              m_Style.crBackEnd, 5);
}

// Splits the cell by percentages, side by side or stacked depending on the drawing direction.
// Shares adding up to less than 100 leave the rest unpainted, and anything above 100 is cut off at
// the cell's edge.
void CPPHtmlDrawer::PaintColourBar(const wxRect& rc)
{
    const bool bHorizontal = Drawing().MatrixOptions().nDrawingDirection != 0;
    double dStart = 0.0;
    for (size_t i = 0; i < m_Style.barShares.size(); ++i) {
        const double dShare = m_Style.barShares[i];
        const int nOrigin = bHorizontal ? rc.x : rc.y;
        const int nLength = bHorizontal ? rc.width : rc.height;
        // Edges come from the running total and not from rounded lengths, so rounding errors do
        // not add up. A width of 200 with shares 60 and 40 gives 0 to 120 and 120 to 200.
        const int nFrom = nOrigin + int(nLength * dStart / 100);
        int nTo = std::min(nOrigin + int(nLength * (dStart + dShare) / 100), nOrigin + nLength);
        dStart += dShare;
        if (nFrom >= nOrigin + nLength)
            continue; // beyond the cell
        // Keeps a tiny share visible as one pixel.
        if (nTo <= nFrom)
            nTo = nFrom + 1;
        const wxRect rcSegment = bHorizontal ? wxRect(nFrom, rc.y, nTo - nFrom, rc.height)
                                             : wxRect(rc.x, nFrom, rc.width, nTo - nFrom);
        const COLORREF cr = m_Style.barColors[i];
        m_DrawManager.PaintEffect(*m_pDC, rcSegment, m_Style.nBackEffect, cr, cr, cr, 5);
    }
}
