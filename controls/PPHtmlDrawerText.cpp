// Text blocks: tags, the style stack, runs, lines, word breaking, rules, breaks and tabs.
#include "controls/PPHtmlDrawer.h"
#include "controls/PPHtmlDrawerInternal.h"

#include <wx/arrstr.h>

#include <algorithm>

using namespace PPHtml;

namespace {

// Characters after which a run may be broken (not as its first character).
const std::wstring_view s_BreakChars = L" -.,!:;)}]?";

// Repeat counts of breaks and tabs are bounded so hostile mark-up cannot overflow positions.
constexpr int s_nMaxRepeat = 1000;

// Only the plain space counts, because PlacePiece splits a justified line at that same character.
// Counting tabs here as well would leave part of the spare width undistributed.
int CountSpaces(const std::wstring& text)
{
    return int(std::count(text.begin(), text.end(), L' '));
}

// Lowers the whole run first, then raises a to z at the start and after a space: "hELLO
// wORLD-wide" becomes "Hello World-wide". Initials outside a to z stay in lower case.
std::wstring Capitalise(const std::wstring& text)
{
    std::wstring s = ToLower(text);
    for (size_t i = 0; i < s.size(); ++i)
        if ((i == 0 || s[i - 1] == L' ') && s[i] >= L'a' && s[i] <= L'z')
            s[i] = wchar_t(s[i] - L'a' + L'A');
    return s;
}

} // namespace

// Measuring records line data in m_Lines and wrap widths in m_BlockWrapWidths; drawing reads them
// back by running index. Both passes must therefore see the same blocks, with the same text, in
// the same order, or runs would be placed by the record of some other line.
wxSize CPPHtmlDrawer::LayoutTextBlock(std::wstring_view text, const wxRect& rc)
{
    BlockState st;
    st.nLeft = rc.x;
    st.nTop = rc.y;
    st.nWidth = rc.width;
    st.y = rc.y;
    // Advanced in both modes before it serves as an index, so even a block without text takes up
    // an entry.
    ++m_nTextBlock;
    if (m_nMode == MODE_MEASURE) {
        // Zero means no wrapping: PlaceRun then puts each run down as one piece.
        st.nWrap = (m_nMaxWidth != 0 && rc.width > 0) ? rc.width : 0;
        m_BlockWrapWidths.push_back(st.nWrap);
    } else if (size_t(m_nTextBlock) < m_BlockWrapWidths.size()) {
        // The drawing pass wraps where the measuring pass did, whatever the rectangle it is given.
        st.nWrap = m_BlockWrapWidths[size_t(m_nTextBlock)];
    }
    // StartLine has to come before the first tag, because tags already write into the current
    // line: a rule, for instance, adds to its percentage.
    st.nFirstLine = m_nLine;
    StartLine(st);

    // The block reads as if enclosed in body tags; they are applied directly rather than added to the
    // text, so that a last "<" of the block stays a literal one.
    HandleTag(st, L"body", L"");
    CTagReader reader(text);
    Token token;
    while (reader.Next(token)) {
        if (token.bTag)
            HandleTag(st, token.strName, token.strAttrs);
        else
            PlaceRun(st, std::move(token.strText));
    }
    HandleTag(st, L"/body", L"");
    // Text that ends with a break has nothing placed after it, so it gets no extra empty line. A
    // block that places nothing has height 0 and uses no line record.
    if (st.bPlaced)
        EndLine(st, 1, false);

    int nWidest = st.nWidest;
    if (m_nMode == MODE_MEASURE) {
        // Percentage rules can be sized only now that the widest line is known. The base is
        // st.nWidest, not the growing nWidest, so the order of lines does not matter. With a
        // widest line of 200, a lone 50% rule gives 1 + 100 = 101; a 100% rule gives 201, and the
        // block becomes 201 wide.
        for (int i = st.nFirstLine; i < m_nLine && size_t(i) < m_Lines.size(); ++i) {
            HtmlLineInfo& line = m_Lines[size_t(i)];
            if (line.nPercent != 0) {
                line.nWidth = line.nPixelWidth + line.nPercent * st.nWidest / 100;
                nWidest = std::max(nWidest, line.nWidth);
            }
        }
    }
    return wxSize(nWidest, st.y - st.nTop);
}

// Resets the per-line counters and, when drawing, loads the measured record of line m_nLine to
// find the left edge. EndLine must have advanced m_nLine before it calls this.
void CPPHtmlDrawer::StartLine(BlockState& st)
{
    st.nPos = 0;
    st.nExtra = 0;
    st.nAscent = 0;
    st.nJustifySpaces = 0;
    st.bPlaced = false;
    st.nLineStart = st.nLeft;
    if (m_nMode == MODE_MEASURE) {
        st.line = HtmlLineInfo();
        // Provisional: PlacePiece and PlaceRule overwrite it, so the last item on a line decides
        // the alignment of the whole line.
        st.line.nAlign = m_Style.nTextAlign;
        return;
    }
    if (size_t(m_nLine) < m_Lines.size()) {
        st.line = m_Lines[size_t(m_nLine)];
    } else {
        // Without a measured record the line still gets a height, so that following lines do not
        // fall on top of it.
        st.line = HtmlLineInfo();
        st.line.nHeight = m_nFontHeight;
    }
    // In a block 200 wide, a line of 120 starts 40 in when centred and 80 in when right-aligned.
    // Percentages are taken of the block width here, as PlaceRule does when it draws.
    const int nLineWidth = st.line.nPixelWidth + st.line.nPercent * st.nWidth / 100;
    if (st.line.nAlign == 1)
        st.nLineStart = st.nLeft + (st.nWidth - nLineWidth) / 2;
    else if (st.line.nAlign == 2)
        st.nLineStart = st.nLeft + st.nWidth - nLineWidth;
}

// Closes the current line and opens the next. nCount stretches this one line instead of adding
// records: a count of 3 at height 16 moves y by 48 but stores one entry. bWrapped is true only for
// lines cut by PlaceRun, which lets PlacePiece justify those and leave the last line of a
// paragraph alone.
void CPPHtmlDrawer::EndLine(BlockState& st, int nCount, bool bWrapped)
{
    if (m_nMode == MODE_MEASURE) {
        // A line that is empty or holds only tabs has no ascent yet, so it takes the height of the
        // current font.
        if (st.nAscent == 0)
            st.nAscent = m_nFontHeight;
        st.line.nHeight = st.nAscent + st.line.nDescent;
        st.line.nPixelWidth = st.line.nWidth = st.nPos;
        st.line.bWrapped = bWrapped;
        if (m_Lines.size() <= size_t(m_nLine))
            m_Lines.resize(size_t(m_nLine) + 1);
        m_Lines[size_t(m_nLine)] = st.line;
        st.nWidest = std::max(st.nWidest, st.nPos);
    }
    ++m_nLine;
    // Must run before StartLine, which replaces st.line and with it the height used here.
    st.y += st.line.nHeight * std::clamp(nCount, 1, s_nMaxRepeat);
    StartLine(st);
}

int CPPHtmlDrawer::TextTop(const BlockState& st, int nHeight, int nAscent) const
{
    switch (m_Style.nVerticalAlign) {
    case 0:
        return st.y;
    case 1:
        return st.y + (st.line.nHeight - nHeight) / 2;
    case 2:
        return st.y + st.line.nHeight - nAscent;
    default:
        return st.y + st.line.nHeight - st.line.nDescent - nAscent;
    }
}

// Looks the tag up by its name without the slash and ignores unknown ones. A tag with a style name
// pushes the style before changing m_Style, so that its closing tag has something to pop; closing
// a tag without a style name does nothing.
void CPPHtmlDrawer::HandleTag(BlockState& st, std::wstring_view name, std::wstring_view attrs)
{
    const bool bClosing = !name.empty() && name.front() == L'/';
    const auto it = m_Tags.find(std::wstring(bClosing ? name.substr(1) : name));
    if (it == m_Tags.end())
        return;
    const TagInfo& tag = it->second;
    if (bClosing) {
        if (!tag.strStyleName.empty()) {
            PopStyle(tag.strStyleName);
            SelectStyle();
        }
        return;
    }
    if (!tag.strStyleName.empty())
        PushStyle(tag.strStyleName);
    switch (tag.nKind) {
    case 1:
        // Doubles the weight up to a cap: 400 becomes 800, and a nested tag then gives 900.
        m_Style.nWeight = std::min(m_Style.nWeight * 2, 900);
        break;
    case 2:
        // This and the next two cases toggle, so an italic tag inside italic text makes it upright
        // again until it is closed.
        m_Style.bItalic = !m_Style.bItalic;
        break;
    case 3:
        m_Style.bUnderline = !m_Style.bUnderline;
        break;
    case 4:
        m_Style.bStrikeout = !m_Style.bStrikeout;
        break;
    case 5:
        ApplyFontTag(attrs);
        break;
    case 6:
        PlaceRule(st, attrs);
        break;
    case 7:
    case 8: {
        // The count is the attribute text without its first character ("<br=3>").
        int nCount = ParseLength(attrs.empty() ? std::wstring_view() : attrs.substr(1), 1, false);
        // A zero or negative count still gives one break or tab.
        if (nCount <= 0)
            nCount = 1;
        if (tag.nKind == 7)
            EndLine(st, nCount, false);
        else
            PlaceTab(st, nCount);
        break;
    }
    case 9:
    case 10:
    case 11:
    case 12:
        // Relies on kinds 9 to 12 being consecutive in the tag table: left 0, center 1, right 2,
        // justify 3.
        m_Style.nTextAlign = tag.nKind - 9;
        break;
    case 13:
        m_Style.nVerticalAlign = 3;
        break;
    case 14:
        m_Style.nVerticalAlign = 0;
        break;
    case 15:
        m_Style.nVerticalAlign = 1;
        break;
    case 16:
        m_Style.nVerticalAlign = 2;
        break;
    case 17:
        PlaceBitmapTag(st, attrs);
        break;
    case 18:
        PlaceIconTag(st, attrs);
        break;
    case 19:
        PlaceImageListTag(st, attrs);
        break;
    case 20:
        PlaceStringTag(st, attrs);
        break;
    case 21:
        // The tag's own name is the selector, so a style sheet entry for "h1" takes effect here.
        ApplyStyle(it->first, m_Style);
        break;
    case 22: {
        const CAttributes classes(attrs);
        // Walks all attributes instead of asking for one, so several class attributes are applied
        // in turn and later ones override earlier ones.
        for (const auto& [attrName, value] : classes.Items())
            if (attrName == L"class")
                ApplyStyle(L"." + value, m_Style);
        break;
    }
    case 23:
        ApplyLinkTag(attrs);
        break;
    default:
        break;
    }
    // Done after the switch, so that the selection reflects everything the tag has changed in
    // m_Style.
    if (!tag.strStyleName.empty())
        SelectStyle();
}

// Changes only the attributes that are present; the current value serves as the default, so
// percentages are relative to it and an unknown colour leaves it as it is. The weight is read
// after the style letters and therefore wins over a "b" among them.
void CPPHtmlDrawer::ApplyFontTag(std::wstring_view attrText)
{
    const CAttributes attrs(attrText);
    if (attrs.Has(L"face")) {
        const std::wstring face = attrs.Get(L"face");
        if (!face.empty())
            m_Style.strFace = face;
    }
    if (attrs.Has(L"size"))
        m_Style.nSize = ParseLength(attrs.Get(L"size"), m_Style.nSize, true);
    if (attrs.Has(L"color"))
        m_Style.crText = ParseColor(attrs.Get(L"color"), m_Style.crText);
    if (attrs.Has(L"style")) {
        // A sign affects only the next letter: "-bu" clears bold and sets underline, and "b-i"
        // sets bold and clears italic.
        bool bClear = false;
        for (wchar_t c : attrs.Get(L"style")) {
            if (c == L'-' || c == L'+') {
                bClear = c == L'-';
                continue;
            }
            switch (c) {
            case L'b':
                m_Style.nWeight = bClear ? 400 : 700;
                break;
            case L'i':
                m_Style.bItalic = !bClear;
                break;
            case L'u':
                m_Style.bUnderline = !bClear;
                break;
            case L's':
                m_Style.bStrikeout = !bClear;
                break;
            case L'o':
                m_Style.bOverline = !bClear;
                break;
            default:
                break;
            }
            bClear = false;
        }
    }
    if (attrs.Has(L"weight"))
        m_Style.nWeight = ReadFontWeight(attrs.Get(L"weight"), m_Style.nWeight);
    if (attrs.Has(L"bkgnd")) {
        const std::wstring value = attrs.Get(L"bkgnd");
        if (value == L"transparent") {
            m_Style.nBackMode = 1;
        } else {
            m_Style.nBackMode = 2;
            m_Style.crBack = ParseColor(value, m_Style.crBack);
        }
    }
}

// An href wins over a msg; with neither, the link has kind 2 and an empty target. Links are
// numbered in the order they are met, and that number is compared with m_nHotLink to choose the
// hover style, so skipping a link would shift all later numbers.
void CPPHtmlDrawer::ApplyLinkTag(std::wstring_view attrText)
{
    const CAttributes attrs(attrText);
    m_Style.nLinkKind = 2;
    m_Style.strLinkTarget.clear();
    if (attrs.Has(L"href")) {
        m_Style.nLinkKind = 1;
        m_Style.strLinkTarget = attrs.Get(L"href");
    } else if (attrs.Has(L"msg")) {
        m_Style.nLinkKind = 2;
        m_Style.strLinkTarget = attrs.Get(L"msg");
    }
    ++m_nLinkCounter;
    ApplyStyle(m_nLinkCounter == m_nHotLink ? L"a:hover" : L"a:link", m_Style);
}

// Transforms the run, then cuts it into pieces that fit st.nWrap, ending a line after each cut.
// The transform comes first because it can change the widths.
void CPPHtmlDrawer::PlaceRun(BlockState& st, std::wstring run)
{
    switch (m_Style.nTextTransform) {
    case 1:
        run = ToUpper(run);
        break;
    case 2:
        run = ToLower(run);
        break;
    case 3:
        run = Capitalise(run);
        break;
    default:
        break;
    }
    if (run == L"&#x2588")
        run = L"\u25A0 "; // colour swatch of the range texts

    if (run.empty())
        return;
    if (st.nWrap <= 0) {
        PlacePiece(st, run);
        return;
    }
    // One measure of the whole run; widths of its parts are differences of the running widths, so a
    // long run wraps in linear time.
    wxArrayInt widths; // widths[i] = width of the first i + 1 characters
    m_pDC->GetPartialTextExtents(wxString(run), widths);
    if (widths.size() != run.size())
        widths.assign(run.size(), 0); // no measure: nothing wraps
    // Width of the characters from nFrom up to but not including nTo. With running widths 7, 14,
    // 21, width(1, 3) is 21 - 7 = 14.
    const auto width = [&](size_t nFrom, size_t nTo) {
        return nTo <= nFrom ? 0 : widths[nTo - 1] - (nFrom == 0 ? 0 : widths[nFrom - 1]);
    };
    const size_t n = run.size();
    size_t nStart = 0;
    while (nStart < n) {
        if (st.nPos + width(nStart, n) <= st.nWrap) {
            PlacePiece(st, run.substr(nStart));
            return;
        }
        // Can be negative when a tab has moved past the wrap width; then no break fits and the run
        // goes to the next line.
        const int nAvail = st.nWrap - st.nPos;
        size_t nBreak = std::wstring::npos;
        for (size_t i = nStart + 1; i < n; ++i) {
            if (s_BreakChars.find(run[i]) == std::wstring_view::npos)
                continue;
            // The break character itself is not counted. With 7 pixels per character and 70
            // available, "abcdefghij klm" breaks at the space, since the ten letters fill the line
            // exactly and the space is trimmed. Widths only grow, so the first break that is too
            // far ends the search.
            if (width(nStart, i) > nAvail)
                break;
            nBreak = i;
        }
        std::wstring piece;
        size_t nRest;
        if (nBreak != std::wstring::npos) {
            // Up to and including the break character, without trailing blanks; the rest without
            // leading blanks.
            piece = run.substr(nStart, nBreak + 1 - nStart);
            while (!piece.empty() && IsSpace(piece.back()))
                piece.pop_back();
            nRest = nBreak + 1;
            while (nRest < n && (run[nRest] == L' ' || run[nRest] == L'\t'))
                ++nRest;
        } else if (st.nPos == 0) {
            // A word wider than the line, at its start: cut by characters, at least one.
            size_t nEnd = nStart + 1;
            // Taking one character even if it is too wide guarantees progress. With 20 available
            // and 7 per character, two are taken.
            while (nEnd < n && width(nStart, nEnd + 1) <= nAvail)
                ++nEnd;
            piece = run.substr(nStart, nEnd - nStart);
            nRest = nEnd;
        } else {
            EndLine(st, 1, true); // nothing fits: the whole run moves to the next line
            // nStart has not moved, but the new line starts at position 0, so the next round fits,
            // breaks or cuts the text and cannot come back here for the same start.
            continue;
        }
        if (!piece.empty())
            PlacePiece(st, piece);
        if (nRest >= n)
            return;
        EndLine(st, 1, true);
        nStart = nRest;
    }
}

// Measuring only grows the line's ascent, descent, space count and position. Drawing uses those
// totals to place the text, then handles the overline, the link area and, if enabled, the run log.
void CPPHtmlDrawer::PlacePiece(BlockState& st, const std::wstring& piece)
{
    wxCoord nWidth = 0, nHeight = 0;
    const wxString strPiece(piece);
    m_pDC->GetTextExtent(strPiece, &nWidth, &nHeight);
    if (m_nMode == MODE_MEASURE) {
        st.nAscent = std::max(st.nAscent, m_nFontAscent);
        st.line.nDescent = std::max(st.line.nDescent, nHeight - m_nFontAscent);
        st.line.nAlign = m_Style.nTextAlign;
        st.line.nBreakCount += CountSpaces(piece);
        st.nPos += nWidth;
        st.bPlaced = true;
        return;
    }

    wxDC& dc = *m_pDC;
    const int x = st.X();
    const int top = TextTop(st, m_nFontHeight, m_nFontAscent);
    int nDrawnWidth = nWidth;
    const int nSpare = st.nWidth - st.line.nPixelWidth;
    if (st.line.nAlign == 3 && st.line.bWrapped && st.line.nBreakCount > 0 && nSpare > 0) {
        // Justified line: the spare width is spread over the line's spaces, the first ones taking the
        // odd pixels.
        int xx = x;
        size_t nStart = 0;
        while (nStart <= piece.size()) {
            size_t nSpace = piece.find(L' ', nStart);
            const size_t nEnd = nSpace == std::wstring::npos ? piece.size() : nSpace + 1;
            const wxString strWord(piece.substr(nStart, nEnd - nStart));
            if (!strWord.empty()) {
                dc.DrawText(strWord, xx, top);
                xx += dc.GetTextExtent(strWord).x;
            }
            if (nSpace == std::wstring::npos)
                break;
            // A spare width of 11 over 4 spaces gives 3, 3, 3 and 2. The space counter lives in
            // the block state because a line may consist of several pieces that share the spare
            // width.
            const int nExtra =
                nSpare / st.line.nBreakCount + (st.nJustifySpaces < nSpare % st.line.nBreakCount ? 1 : 0);
            ++st.nJustifySpaces;
            xx += nExtra;
            st.nExtra += nExtra;
            nStart = nEnd;
        }
        nDrawnWidth = xx - x;
    } else {
        dc.DrawText(strPiece, x, top);
    }
    if (m_Style.bOverline)
        m_DrawManager.PaintLine(dc, wxPoint(x, top), wxPoint(x + nDrawnWidth, top), m_Style.crText,
                                CPPDrawManager::STYLE_SOLID, m_Style.nWeight >= 700 ? 2 : 1);
    const wxRect rc(x, top, nDrawnWidth, nHeight);
    AddLinkArea(rc);
    if (m_bRunLog) {
        HtmlRunRecord r;
        r.strText = strPiece;
        r.rc = rc;
        r.nLine = m_nLine;
        r.nSize = m_Style.nSize;
        r.nWeight = m_Style.nWeight;
        r.bItalic = m_Style.bItalic;
        r.bUnderline = m_Style.bUnderline;
        r.bStrikeout = m_Style.bStrikeout;
        r.bOverline = m_Style.bOverline;
        r.strFace = m_Style.strFace;
        r.crText = m_Style.crText;
        r.crBack = m_Style.crBack;
        r.nBackMode = m_Style.nBackMode;
        r.nLink = m_Style.nLinkKind != 0 ? m_nLinkCounter : -1;
        m_RunLog.push_back(r);
    }
    // Advances by the natural width, as in measuring; the justification is kept apart in nExtra.
    // Tab stops and wrapping are thus computed from the same positions in both passes.
    st.nPos += nWidth;
    st.bPlaced = true;
}

// Applies the "hr" style to a copy, so the text after the rule keeps its own style. The rule
// occupies its thickness plus 8 in height and is drawn at half the line height; a thickness of 0
// draws nothing but still takes up the room.
void CPPHtmlDrawer::PlaceRule(BlockState& st, std::wstring_view attrText)
{
    HtmlStyle style = m_Style;
    ApplyStyle(L"hr", style);
    const CAttributes attrs(attrText);
    const std::wstring strWidth = attrs.Has(L"width") ? attrs.Get(L"width") : std::wstring(L"100%");
    const int nThickness = std::clamp(ParseLength(attrs.Get(L"size"), 1, false), 0, 1000);
    const COLORREF crLine = ParseColor(attrs.Get(L"color"), style.crText);
    const std::wstring_view width = Trim(strWidth);
    const bool bPercent = !width.empty() && width.back() == L'%';
    const int n = bPercent ? std::clamp<int>(LeadingInt(width.substr(0, width.size() - 1)), 0, 1000)
                           : std::clamp(ParseLength(width, 0, false), 0, 100000);
    const int nAdvance = bPercent ? 1 : n; // a percentage rule takes 1 pixel until the block width is known

    if (m_nMode == MODE_MEASURE) {
        if (bPercent)
            st.line.nPercent += n;
        st.nAscent = std::max(st.nAscent, nThickness + 8);
        st.line.nAlign = m_Style.nTextAlign;
    } else {
        const int nDrawn = bPercent ? n * st.nWidth / 100 : n;
        const int x = st.X();
        const int y = st.y + st.line.nHeight / 2;
        if (nThickness > 0 && nDrawn > 0)
            m_DrawManager.PaintLine(*m_pDC, wxPoint(x, y), wxPoint(x + nDrawn, y), crLine,
                                    CPPDrawManager::STYLE_SOLID, nThickness);
        // Records what was drawn beyond the measured advance: a 50% rule in a block 200 wide draws
        // 100, advances 1 and adds 99.
        st.nExtra += nDrawn - nAdvance;
    }
    st.nPos += nAdvance;
    st.bPlaced = true;
}

void CPPHtmlDrawer::PlaceTab(BlockState& st, int nCount)
{
    // At least 1, because the step is used as a divisor below.
    const int nStep = std::max(1, m_nTabWidth);
    nCount = std::min(nCount, s_nMaxRepeat);
    int nPos = st.nPos;
    if (nPos % nStep != 0) {
        nPos = (nPos / nStep + 1) * nStep; // the first stop counts as one of the tabs
        --nCount;
    }
    // With stops every 40, two tabs from position 50 go to 80 and then 120; one tab from exactly
    // 80 goes to 120.
    st.nPos = nPos + nStep * nCount;
    st.bPlaced = true;
}
