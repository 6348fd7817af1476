/*
 * Runs the two-pass layout of an HTML text: Measure stores the preprocessed text and lays it out
 * without painting, then Draw runs the same walk again over what was recorded. Both go through
 * LayoutPass, which resets the counters and the style, and LayoutBlocks, which splits the text
 * into plain blocks and tables. Tags change the current style, which a stack saves and restores,
 * and fonts come from a small cache. Drawing also records link rectangles, which the mouse methods
 * search afterwards, so links respond only once Draw has run.
 */
#include "controls/PPHtmlDrawer.h"
#include "controls/PPHtmlDrawerInternal.h"
#include "common/ui/Browser.h"
#include "common/ui/FontContainer.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"

#include <algorithm>
#include <tuple>

using namespace PPHtml;

namespace {

// The program's resource catalogue.
HtmlResourceHooks DefaultHooks()
{
    // The URL opener and the matrix painter stay empty here; OpenLink then falls back to the
    // default browser.
    HtmlResourceHooks hooks;
    hooks.fnLoadBitmap = [](int nId) { return LoadResourceBitmap(nId); };
    hooks.fnLoadIcon = [](int nId, const wxSize& size) {
        wxImage image = LoadResourceImage(nId);
        if (image.IsOk() && image.GetSize() != size)
            image.Rescale(size.x, size.y, wxIMAGE_QUALITY_BILINEAR);
        return image.IsOk() ? wxBitmap(image) : wxBitmap();
    };
    hooks.fnLoadString = [](int nId) { return LoadResourceString(nId); };
    return hooks;
}

// One set is shared by all drawers and built on first use.
HtmlResourceHooks& Hooks()
{
    static HtmlResourceHooks s_Hooks = DefaultHooks();
    return s_Hooks;
}

// Style levels beyond this depth are applied without being saved (bounds hostile mark-up).
constexpr size_t s_nMaxStyleDepth = 4096;
// Fonts kept between passes; the cache is emptied when it grows beyond this.
constexpr size_t s_nMaxCachedFonts = 64;

// Only web addresses are opened, and never through a shell.
bool IsWebUrl(const wxString& strUrl)
{
    const wxString lower = strUrl.Lower();
    if (!lower.StartsWith("http://") && !lower.StartsWith("https://"))
        return false;
    for (wxUniChar c : strUrl)
        if (c.GetValue() < 0x21 || c.GetValue() == 0x7F || c == '<' || c == '>' || c == '"')
            return false;
    return true;
}

} // namespace

// Must compare each property GetStyleFont builds a font from; one left out would make two
// different styles share a cache entry.
bool CPPHtmlDrawer::FontKey::operator<(const FontKey& o) const
{
    return std::tie(strFace, nSize, nWeight, bItalic, bUnderline, bStrikeout) <
           std::tie(o.strFace, o.nSize, o.nWeight, o.bItalic, o.bUnderline, o.bStrikeout);
}

CPPHtmlDrawer::CPPHtmlDrawer(const CControlDrawing& drawing) : CHandedDrawing(drawing)
{
    BuildTables();
    // Darkness is a percentage: 0 gives white, 100 black, and the default 50 a mid grey, the same
    // value in all three channels.
    const int nShade = MulDiv(255, 100 - m_nShadowDarkness, 100);
    m_crShadow = COLORREF(nShade) | (COLORREF(nShade) << 8) | (COLORREF(nShade) << 16);
    SetStyleSheet(nullptr);
}

CPPHtmlDrawer::~CPPHtmlDrawer() = default;

void CPPHtmlDrawer::SetResourceHooks(HtmlResourceHooks hooks)
{
    // Replaces the whole set: a hook left empty in the new one does not fall back to its default.
    Hooks() = std::move(hooks);
}

void CPPHtmlDrawer::ResetResourceHooks()
{
    Hooks() = DefaultHooks();
}

const HtmlResourceHooks& CPPHtmlDrawer::GetResourceHooks()
{
    return Hooks();
}

void CPPHtmlDrawer::EnableRunLog(bool bEnable)
{
    m_bRunLog = bEnable;
    // Cleared on switching either way, so records from an earlier session never mix with new ones.
    m_RunLog.clear();
}

wxSize CPPHtmlDrawer::Measure(wxDC& dc, const wxString& strText)
{
    m_strText = strText.ToStdWstring();
    if (m_strText.empty())
        return wxSize(0, 0);
    m_strText = PreprocessText(m_strText);
    m_pDC = &dc;
    m_nMode = MODE_MEASURE;
    m_Tables.clear();
    wxSize size = LayoutPass(wxRect(0, 0, m_nMaxWidth, 0));
    m_pDC = nullptr;
    // A text that lays out to nothing is forgotten, so Draw returns at once; the size returned is
    // then 1 x 1.
    if (size.x == 0 && size.y == 0)
        m_strText.clear();
    // With a maximum of 300, content 340 wide is cut to 300 and reported as 301.
    if (m_nMaxWidth != 0 && size.x > m_nMaxWidth)
        size.x = m_nMaxWidth;
    return wxSize(size.x + 1, size.y + 1);
}

// Replays the stored text against the lines and wrap widths of the last Measure, so a changed text
// or font needs a new Measure first.
void CPPHtmlDrawer::Draw(wxDC& dc, const wxRect& rc)
{
    if (m_strText.empty())
        return;
    m_pDC = &dc;
    m_nMode = MODE_DRAW;
    if (m_bRunLog)
        m_RunLog.clear();
    LayoutPass(rc);
    m_pDC = nullptr;
}

wxSize CPPHtmlDrawer::LayoutPass(const wxRect& rc)
{
    // Only measuring clears these; the drawing pass reads them back.
    if (m_nMode == MODE_MEASURE) {
        m_Lines.clear();
        m_Animations.clear();
        m_BlockWrapWidths.clear();
    }
    // Areas belong to the latest pass only, so repeated paints do not pile them up.
    m_LinkAreas.clear();
    // Both passes start from the same counters, so an index reached while drawing refers to the
    // entry recorded for the same element while measuring.
    m_nLine = 0;
    m_nTableIndex = -1;
    m_nTextBlock = -1;
    m_nLinkCounter = -1;
    m_nAnimation = -1;
    m_nTableDepth = 0;
    m_StyleStack.clear();
    m_Style = HtmlStyle();
    ApplyStyle(L"body", m_Style);

    wxDC& dc = *m_pDC;
    const wxFont fontSaved = dc.GetFont();
    const int nModeSaved = dc.GetBackgroundMode();
    const wxColour crTextSaved = dc.GetTextForeground();
    const wxColour crBackSaved = dc.GetTextBackground();
    // Loads the body font and its metrics before any text is placed.
    SelectStyle();

    const wxSize size = LayoutBlocks(m_strText, rc);

    dc.SetBackgroundMode(nModeSaved);
    dc.SetTextForeground(crTextSaved);
    dc.SetTextBackground(crBackSaved);
    dc.SetFont(fontSaved.IsOk() ? fontSaved : wxNullFont);
    m_StyleStack.clear();
    return size;
}

// Stacks text blocks and tables downwards. Starting at y 10, a text 20 high and a table 50 high
// move y to 30 and then 80; the result is 70 high and as wide as the widest piece.
wxSize CPPHtmlDrawer::LayoutBlocks(std::wstring_view text, const wxRect& rc)
{
    int y = rc.y;
    int nWidest = 0;
    size_t nPos = 0;
    while (nPos < text.size()) {
        CTagReader reader(text, nPos);
        Token token;
        bool bTable = false;
        while (reader.NextTag(token))
            if (token.strName == L"table") {
                bTable = true;
                break;
            }
        const size_t nTextEnd = bTable ? token.nStart : text.size();
        if (nTextEnd > nPos) {
            const wxSize size =
                LayoutTextBlock(text.substr(nPos, nTextEnd - nPos), wxRect(rc.x, y, rc.width, 0));
            y += size.y;
            nWidest = std::max(nWidest, size.x);
        }
        if (!bTable)
            break;
        // The search starts behind the opening tag and looks for the matching close, so a nested
        // table stays inside the outer one. An unclosed table takes the rest of the text.
        size_t nTableEnd = FindMatchingClose(text, token.nEnd, L"table");
        if (nTableEnd == std::wstring_view::npos)
            nTableEnd = text.size();
        const wxSize size =
            LayoutTable(text.substr(nTextEnd, nTableEnd - nTextEnd), wxRect(rc.x, y, rc.width, 0));
        y += size.y;
        nWidest = std::max(nWidest, size.x);
        // The following text starts with the closing tag, which the text layout ignores.
        nPos = nTableEnd;
    }
    return wxSize(nWidest, y - rc.y);
}

// The returned reference lasts only until a later call empties the cache, so use it at once.
CPPHtmlDrawer::FontEntry& CPPHtmlDrawer::GetStyleFont(const HtmlStyle& style)
{
    // A height of 0 or less asks for the default size; sizes are bounded to keep glyph caches sane.
    const int nSize = style.nSize > 0 ? std::min(style.nSize, 400) : 12;
    const int nWeight = style.nWeight > 0 ? std::min(style.nWeight, 1000) : 400;
    // The key holds the adjusted values, so sizes 0 and 12 share one entry, as do 400 and 1000.
    FontKey key{style.strFace, nSize, nWeight, style.bItalic, style.bUnderline, style.bStrikeout};
    const auto it = m_Fonts.find(key);
    if (it != m_Fonts.end())
        return it->second;
    if (m_Fonts.size() >= s_nMaxCachedFonts)
        m_Fonts.clear();
    // The size is the cell height of the named face, as the program's fonts are described.
    LogFont logFont;
    logFont.lfHeight = nSize;
    logFont.lfWeight = nWeight;
    logFont.lfItalic = style.bItalic ? 1 : 0;
    logFont.lfUnderline = style.bUnderline ? 1 : 0;
    logFont.lfStrikeOut = style.bStrikeout ? 1 : 0;
    logFont.SetFaceName(wxString(style.strFace));
    FontEntry entry;
    entry.font = CreateFontFromLogFont(logFont);
    return m_Fonts.emplace(std::move(key), std::move(entry)).first->second;
}

void CPPHtmlDrawer::SelectStyle()
{
    wxDC& dc = *m_pDC;
    FontEntry& entry = GetStyleFont(m_Style);
    dc.SetFont(entry.font);
    dc.SetTextForeground(ToWxColour(m_Style.crText));
    dc.SetTextBackground(ToWxColour(m_Style.crBack));
    dc.SetBackgroundMode(m_Style.nBackMode == 2 ? wxBRUSHSTYLE_SOLID : wxBRUSHSTYLE_TRANSPARENT);
    // Measured once per cached font, and only after SetFont, because the DC reports the metrics of
    // its selected font.
    if (!entry.bMetrics) {
        const wxFontMetrics metrics = dc.GetFontMetrics();
        entry.nHeight = metrics.height;
        entry.nAscent = metrics.ascent;
        entry.nDescent = metrics.descent;
        entry.nXHeight = dc.GetTextExtent("x").y;
        entry.bMetrics = true;
    }
    m_nFontHeight = entry.nHeight;
    m_nFontAscent = entry.nAscent;
    m_nFontDescent = entry.nDescent;
    m_nXHeight = entry.nXHeight;
}

// Call before applying a tag's own changes, since the saved copy is what PopStyle brings back.
void CPPHtmlDrawer::PushStyle(const std::wstring& strStyleName)
{
    m_Style.strName = strStyleName;
    if (m_StyleStack.size() < s_nMaxStyleDepth)
        m_StyleStack.push_back(m_Style);
}

void CPPHtmlDrawer::PopStyle(const std::wstring& strStyleName)
{
    // Only the innermost level can be closed. With "b" and then "i" open, closing "b" restores
    // nothing.
    if (!m_StyleStack.empty() && m_StyleStack.back().strName == strStyleName) {
        m_Style = std::move(m_StyleStack.back());
        m_StyleStack.pop_back();
    }
    m_Style.strName.clear();
}

// A link broken over several pieces gets one area per piece, all with the same index, so moving
// between them does not count as a change.
void CPPHtmlDrawer::AddLinkArea(const wxRect& rc)
{
    if (m_nMode != MODE_DRAW || m_Style.nLinkKind == 0)
        return;
    HtmlLinkArea area;
    area.nLeft = rc.x;
    area.nTop = rc.y;
    area.nRight = rc.x + rc.width;
    area.nBottom = rc.y + rc.height;
    area.nKind = m_Style.nLinkKind;
    area.nLink = m_nLinkCounter;
    area.strTarget = wxString(m_Style.strLinkTarget);
    m_LinkAreas.push_back(area);
}

// The first area containing the point wins. A link without a target still becomes the hot link,
// but the result is false. The host is notified only when the index changes, not on every move.
bool CPPHtmlDrawer::TrackMouse(const wxPoint& pt)
{
    for (const HtmlLinkArea& area : m_LinkAreas) {
        if (pt.x < area.nLeft || pt.x > area.nRight || pt.y < area.nTop || pt.y > area.nBottom)
            continue;
        if (area.nLink != m_nHotLink) {
            m_nHotLink = area.nLink;
            if (m_fnRepaintNotify)
                m_fnRepaintNotify(m_nHotLink);
        }
        return !area.strTarget.empty();
    }
    if (m_nHotLink != NO_HOT_LINK) {
        m_nHotLink = NO_HOT_LINK;
        if (m_fnRepaintNotify)
            m_fnRepaintNotify(m_nHotLink);
    }
    return false;
}

void CPPHtmlDrawer::ActivateLinkAt(const wxPoint& pt)
{
    for (const HtmlLinkArea& area : m_LinkAreas) {
        if (pt.x < area.nLeft || pt.x > area.nRight || pt.y < area.nTop || pt.y > area.nBottom)
            continue;
        // An area without a target ends the search; areas behind it are not tried.
        if (area.strTarget.empty())
            return;
        if (area.nKind == 1)
            OpenLink(area.strTarget);
        else if (area.nKind == 2 && m_fnLinkNotify)
            m_fnLinkNotify(area.strTarget);
        return;
    }
}

void CPPHtmlDrawer::OpenLink(const wxString& strTarget) const
{
    const wxString strUrl = wxString(strTarget).Trim(true).Trim(false);
    // Checked before the hook as well, so a replacement opener also receives only http and https
    // addresses.
    if (!IsWebUrl(strUrl))
        return;
    if (Hooks().fnOpenUrl)
        Hooks().fnOpenUrl(strUrl);
    else
        OpenInDefaultBrowser(ToUtf8(strUrl));
}

bool CPPHtmlDrawer::StepAnimations()
{
    bool bChanged = false;
    for (HtmlAnimation& a : m_Animations) {
        if (a.nFrameCount <= 0)
            continue;
        // With speed 3, the frame changes on every third call; a speed of 1 or less changes it on
        // each call. After the last frame it wraps to 0.
        if (++a.nTick >= a.nSpeed) {
            a.nTick = 0;
            a.nFrame = (a.nFrame + 1) % a.nFrameCount;
            bChanged = true;
        }
    }
    return bChanged;
}

wxString CPPHtmlDrawer::GetStringResourceLine(int nId, int nLine) const
{
    if (nId == 0 || nLine < 0 || !Hooks().fnLoadString)
        return wxString();
    const wxString strText = Hooks().fnLoadString(nId);
    size_t nStart = 0;
    for (int i = 0; i < nLine; ++i) {
        const size_t nNext = strText.find('\n', nStart);
        if (nNext == wxString::npos)
            return wxString();
        nStart = nNext + 1;
    }
    const size_t nEnd = strText.find('\n', nStart);
    return strText.substr(nStart, nEnd == wxString::npos ? wxString::npos : nEnd - nStart);
}
