#pragma once
// CPPHtmlDrawer lays out and paints a small HTML dialect into a wxDC: the text of tooltips, message
// boxes and info panels. The engine is a plain object (no window). Its host measures a text once per
// change and draws it on every paint:
//
//     CPPHtmlDrawer html;
//     html.SetMaxWidth(300);                           // 0 = no wrapping
//     wxSize size = html.Measure(dc, "<b>Hello</b>");  // size in pixels, +1 each way
//     html.Draw(dc, wxRect(pt, size));                 // on every paint, same text and fonts
//     html.TrackMouse(ptMouse);                        // on mouse moves: hot link, true over a link
//     html.ActivateLinkAt(ptClick);                    // on clicks: opens http/https links
//
// Points passed to TrackMouse and ActivateLinkAt are in the coordinates of the DC used by Draw.
// Colours are COLORREF values (0x00BBGGRR). Text that comes from outside the program must be passed
// through EscapeHtmlText (HtmlEscape.h) before it is put into a page.

#include "controls/ControlDrawing.h"
#include "controls/PPDrawManager.h"

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/font.h>
#include <wx/string.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// One style level of the engine: the current style and the saved copies on the style stack.
struct HtmlStyle
{
    static constexpr int MAX_BAR_PAIRS = 2100;
    static constexpr int MATRIX_CLASSES = 169;
    static constexpr int MATRIX_ROWS = 13;

    std::wstring strName; // style name of the tag that opened this level (matches closing tags)
    int nSize = 16;       // font height in pixels (the font's cell height)
    int nWeight = 400;    // font weight 1..1000 (0 = the face's default)
    bool bItalic = false;
    bool bUnderline = false;
    bool bStrikeout = false;
    bool bOverline = false;
    std::wstring strFace = L"Verdana";
    COLORREF crText = 0x000000;
    COLORREF crBack = 0xFFFFFF; // opaque text background and solid cell fill
    COLORREF crBorderLight = 0x000000;
    COLORREF crBorderDark = 0x000000;
    COLORREF crBackMid = 0xFFFFFF;
    COLORREF crBackEnd = 0xFFFFFF;
    std::vector<COLORREF> barColors;                   // colour-bar segments, at most MAX_BAR_PAIRS
    std::vector<double> barShares;                     // their shares in percent
    std::array<double, MATRIX_CLASSES> matrixValues{}; // hand-matrix values, row-major (row * 13 + column)
    int nMatrixCount = 0;
    std::array<double, MATRIX_ROWS> rowValues{};
    bool bMatrixEV = false;
    int nBackMode = 1;         // 1 transparent, 2 opaque text background
    int nBackEffect = -1;      // -1 none, 0 solid, 1..15 effects of CPPDrawManager
    std::wstring strBackImage; // background picture of a table ("idres:12" or "file:name")
    int nTextAlign = 0;        // 0 left, 1 centre, 2 right, 3 justify
    int nVerticalAlign = 3;    // 0 top, 1 middle, 2 bottom, 3 baseline
    int nBorderStyle = 0;      // 0 none, 1 solid, 2 dashed, 3 dotted, 6 double
    int nBorderWidth = 0;      // pixels
    int nWidth = 0;            // requested cell size in pixels
    int nHeight = 0;
    int nTextTransform = 0; // 0 none, 1 upper case, 2 lower case, 3 capitalise
    int nCellPadding = 2;
    int nCellSpacing = 0;
    int nLinkKind = 0; // 0 no link, 1 "href" link, 2 "msg" link
    std::wstring strLinkTarget;
};

// One output line, recorded by the measuring pass and read back by the drawing pass.
struct HtmlLineInfo
{
    int nWidth = 0;      // pixels, including the share of percentage-wide rules
    int nPixelWidth = 0; // pixels without the percentage-wide rules
    int nHeight = 0;     // pixels (ascent + descent once the line has ended)
    int nDescent = 0;
    int nPercent = 0;    // sum of the percentage widths of the rules on the line
    int nAlign = 0;      // textAlign of the line
    int nBreakCount = 0; // spaces on the line
    bool bWrapped = false;
};

// One drawn piece of a link, in the coordinates of the DC used by Draw; hit tests include all four edges.
struct HtmlLinkArea
{
    int nLeft = 0, nTop = 0, nRight = 0, nBottom = 0;
    int nKind = 0; // 1 "href", 2 "msg"
    int nLink = 0; // link index in the text, from 0
    wxString strTarget;
};

struct HtmlCellInfo
{
    int nColSpan = 0; // -1 for a position covered by a spanning cell, 0 for a position without a cell
    int nRowSpan = 0;
    int nContentWidth = 0;
    int nContentHeight = 0;
    int nTotalWidth = 0;
    int nTotalHeight = 0;
    bool bFixed = false; // the cell has a width attribute of 1 or more
};

struct HtmlTableLayout
{
    int nRows = 0;
    int nColumns = 0;
    std::vector<HtmlCellInfo> cells; // row-major, nRows x nColumns
    std::vector<int> columnWidths;
    std::vector<int> rowHeights;
    std::vector<bool> fixedColumns;

    HtmlCellInfo& Cell(int nRow, int nColumn) { return cells[size_t(nRow) * nColumns + nColumn]; }
    const HtmlCellInfo& Cell(int nRow, int nColumn) const { return cells[size_t(nRow) * nColumns + nColumn]; }
};

struct HtmlAnimation
{
    int nFrame = 0;
    int nFrameCount = 0;
    int nTick = 0;
    int nSpeed = 0;
};

// One text run as the drawing pass placed it (kept only while the run log is on).
struct HtmlRunRecord
{
    wxString strText;
    wxRect rc;     // the run's text box
    int nLine = 0; // index of the output line
    int nSize = 0;
    int nWeight = 0;
    bool bItalic = false, bUnderline = false, bStrikeout = false, bOverline = false;
    std::wstring strFace;
    COLORREF crText = 0;
    COLORREF crBack = 0;
    int nBackMode = 1;
    int nLink = -1; // link index, -1 outside links
};

// Where the engine finds program resources. The defaults read the program's resource catalogue
// (LoadResourceBitmap, LoadResourceString); link opening has a built-in default (the default browser). Every
// hook may be empty: the content it would supply then draws nothing; without a matrix painter the engine
// paints matrix cells itself (PaintHtmlMatrixCell).
struct HtmlResourceHooks
{
    std::function<wxBitmap(int nId)> fnLoadBitmap;                   // "idres" of bmp, ilst, backgrounds
    std::function<wxBitmap(int nId, const wxSize& size)> fnLoadIcon; // "idres" of icon, at that size
    std::function<wxString(int nId)> fnLoadString;                   // string table; empty = no string
    // Paints a "matrix"/"matrixEV" cell into rc from the cell's style instead of the engine; false = not
    // painted (the plain background fill is used instead).
    std::function<bool(wxDC& dc, const wxRect& rc, const HtmlStyle& style)> fnPaintMatrixCell;
    std::function<void(const wxString& strUrl)> fnOpenUrl; // opens an http/https link
    std::string strPictureFolder; // "file" pictures are read only inside it; empty = the program folder
};

// Matrix cells and colour bars ("bgcolors", stacked in the matrix drawing direction) are drawn with the
// engine's drawing (handed at construction), which its host hands on from the window that made it.
class CPPHtmlDrawer : public CHandedDrawing
{
  public:
    explicit CPPHtmlDrawer(const CControlDrawing& drawing);
    virtual ~CPPHtmlDrawer();

    CPPHtmlDrawer(const CPPHtmlDrawer&) = delete;
    CPPHtmlDrawer& operator=(const CPPHtmlDrawer&) = delete;

    // Preprocesses and stores the text and lays it out without painting. Returns the size in pixels
    // (width cut to the maximum width, then 1 added to width and height); an empty text gives 0 x 0.
    wxSize Measure(wxDC& dc, const wxString& strText);
    // Paints the stored text into rc. Must follow Measure of the same text with the same fonts.
    void Draw(wxDC& dc, const wxRect& rc);

    // Maximum output width in pixels; 0 = unlimited, nothing wraps. Takes effect at the next Measure.
    void SetMaxWidth(int nMaxWidth) { m_nMaxWidth = nMaxWidth < 0 ? 0 : nMaxWidth; }
    int GetMaxWidth() const { return m_nMaxWidth; }
    // Pixels per inch for "pt", "in", "cm", "mm" and "pc" lengths (96 by default).
    void SetPixelsPerInch(int nPixelsPerInch) { m_nPixelsPerInch = nPixelsPerInch > 0 ? nPixelsPerInch : 96; }

    // Called with the new hot link index (-2 = none) whenever the hot link changes; the host repaints.
    void SetRepaintNotify(std::function<void(int nLink)> fnNotify)
    {
        m_fnRepaintNotify = std::move(fnNotify);
    }
    // Receiver of "msg" links (the link's target text); none by default.
    void SetLinkNotify(std::function<void(const wxString&)> fnNotify)
    {
        m_fnLinkNotify = std::move(fnNotify);
    }

    CPPDrawManager& GetDrawManager() { return m_DrawManager; }

    // Hot-link tracking. Returns true when the point is over a link with a target (the host shows the
    // hand cursor).
    bool TrackMouse(const wxPoint& pt);
    // Follows the link under the point: "href" targets open in the default browser when they are
    // http or https URLs; "msg" targets go to the link receiver.
    void ActivateLinkAt(const wxPoint& pt);
    // Advances animated pictures; true when a frame changed and the host must redraw.
    bool StepAnimations();
    // Line nLine (from 0, lines separated by '\n') of string resource nId; empty when missing.
    wxString GetStringResourceLine(int nId, int nLine) const;

    int GetHotLink() const { return m_nHotLink; }
    const std::vector<HtmlLineInfo>& GetLines() const { return m_Lines; }
    const std::vector<HtmlLinkArea>& GetLinkAreas() const { return m_LinkAreas; }
    const std::vector<HtmlTableLayout>& GetTables() const { return m_Tables; }
    const std::vector<HtmlAnimation>& GetAnimations() const { return m_Animations; }
    // The run log records every text run of the following drawing passes (for inspection).
    void EnableRunLog(bool bEnable);
    const std::vector<HtmlRunRecord>& GetRunLog() const { return m_RunLog; }

    // Value readers of tags, attributes and declarations (no errors: malformed values give the default).
    int ParseLength(std::wstring_view text, int nDefault, bool bHtmlSize) const;
    COLORREF ParseColor(std::wstring_view text, COLORREF crDefault) const;
    int ParseBackEffect(std::wstring_view text, int nDefault) const;
    static int ReadFontStyle(std::wstring_view text, int nDefault);
    static int ReadFontWeight(std::wstring_view text, int nDefault);
    static int ReadAlign(std::wstring_view text, int nDefault);
    static int ReadVerticalAlign(std::wstring_view text, int nDefault);
    static int ReadTextTransform(std::wstring_view text, int nDefault);
    static int ReadBorderStyle(std::wstring_view text, int nDefault);
    int ReadBorderWidth(std::wstring_view text, int nDefault) const;
    // Replaces the style sheet: nullptr loads the built-in sheet, other text is parsed as entries of a
    // selector and declarations in braces (a later entry replaces an earlier one of the same selector).
    void SetStyleSheet(const wchar_t* pszText);
    // Applies the style-sheet entry of the selector (case-insensitive); unknown selectors change nothing.
    void ApplyStyle(std::wstring_view selector, HtmlStyle& style) const;
    void ApplyDeclarations(std::wstring_view declarations, HtmlStyle& style) const;
    // The preprocessed form of a text: entities replaced, carriage returns removed, newlines and tabs
    // turned into break and tab tags.
    std::wstring PreprocessText(std::wstring_view text) const;

    // Process-wide; use on the user-interface thread only.
    static void SetResourceHooks(HtmlResourceHooks hooks);
    static void ResetResourceHooks();
    static const HtmlResourceHooks& GetResourceHooks();

    static constexpr int MODE_DRAW = 0;
    static constexpr int MODE_MEASURE = 1;
    static constexpr int NO_HOT_LINK = -2;

  private:
    struct BlockState;
    struct TagInfo
    {
        int nKind = 0;
        std::wstring strStyleName;
    };
    struct PictureAttrs;
    struct FontKey
    {
        std::wstring strFace;
        int nSize, nWeight;
        bool bItalic, bUnderline, bStrikeout;
        bool operator<(const FontKey& o) const;
    };
    struct FontEntry
    {
        wxFont font;
        bool bMetrics = false; // the metrics below are known
        int nHeight = 0, nAscent = 0, nDescent = 0, nXHeight = 0;
    };

    // PPHtmlDrawerValues.cpp
    void BuildTables();
    void ApplyDeclaration(std::wstring_view name, std::wstring_view value, HtmlStyle& style) const;

    // PPHtmlDrawer.cpp
    wxSize LayoutPass(const wxRect& rc);
    wxSize LayoutBlocks(std::wstring_view text, const wxRect& rc);
    void SelectStyle();
    FontEntry& GetStyleFont(const HtmlStyle& style);
    void PushStyle(const std::wstring& strStyleName);
    void PopStyle(const std::wstring& strStyleName);
    void AddLinkArea(const wxRect& rc);
    void OpenLink(const wxString& strTarget) const;

    // PPHtmlDrawerText.cpp
    wxSize LayoutTextBlock(std::wstring_view text, const wxRect& rc);
    void HandleTag(BlockState& st, std::wstring_view name, std::wstring_view attrs);
    void ApplyFontTag(std::wstring_view attrs);
    void ApplyLinkTag(std::wstring_view attrs);
    void PlaceRun(BlockState& st, std::wstring run);
    void PlacePiece(BlockState& st, const std::wstring& piece);
    void PlaceRule(BlockState& st, std::wstring_view attrs);
    void PlaceTab(BlockState& st, int nCount);
    void StartLine(BlockState& st);
    void EndLine(BlockState& st, int nCount, bool bWrapped);
    // Top of a run (or, with nAscent = nHeight, of a picture) on the current line by verticalAlign.
    int TextTop(const BlockState& st, int nHeight, int nAscent) const;

    // PPHtmlDrawerTables.cpp
    wxSize LayoutTable(std::wstring_view text, const wxRect& rc);
    wxSize LayoutTableAtDepth(std::wstring_view text, const wxRect& rc);
    void LayoutRow(std::wstring_view table, size_t nRowStart, size_t nRowEnd, int nRow, int nTable,
                   const wxRect& rcInner, const std::vector<int>& columnWidths,
                   const std::vector<int>& rowHeights);
    wxSize LayoutCell(std::wstring_view cell, const wxRect& rcCell, int nRow, int nColumn, int nTable);
    void ReadTableAttributes(std::wstring_view attrs, bool bTable, int& nColSpan, int& nRowSpan);
    void PaintCellBackground(const wxRect& rc);
    void PaintColourBar(const wxRect& rc);

    // PPHtmlDrawerPictures.cpp
    void ReadPictureAttrs(std::wstring_view attrs, PictureAttrs& pa) const;
    void PlaceBitmapTag(BlockState& st, std::wstring_view attrs);
    void PlaceIconTag(BlockState& st, std::wstring_view attrs);
    void PlaceImageListTag(BlockState& st, std::wstring_view attrs);
    void PlaceStringTag(BlockState& st, std::wstring_view attrs);
    void PlacePicture(BlockState& st, const wxSize& sizeDrawn, const PictureAttrs& pa,
                      const std::function<void(const wxPoint&, int nEffects, bool bShadow)>& fnPaint);
    wxBitmap LoadPictureFile(const wxString& strName) const;
    void PaintTableBackground(const wxRect& rc);

    // Lookup tables (filled by the constructor).
    std::map<std::wstring, std::wstring> m_StyleSheet;
    std::map<std::wstring, TagInfo> m_Tags;
    std::map<std::wstring, std::wstring> m_Entities;
    std::map<std::wstring, COLORREF> m_ColorNames;
    std::wstring m_strStyleSheet;

    // Results of the latest Measure.
    std::wstring m_strText;
    std::vector<HtmlLineInfo> m_Lines;
    std::vector<HtmlTableLayout> m_Tables;
    std::vector<int> m_BlockWrapWidths; // wrap width of each text block, replayed by the drawing pass
    std::vector<HtmlLinkArea> m_LinkAreas;
    std::vector<HtmlAnimation> m_Animations;
    std::vector<HtmlRunRecord> m_RunLog;
    bool m_bRunLog = false;

    // State of the running pass.
    wxDC* m_pDC = nullptr;
    int m_nMode = MODE_MEASURE;
    HtmlStyle m_Style;
    std::vector<HtmlStyle> m_StyleStack;
    int m_nLine = 0;
    int m_nTableIndex = -1;
    int m_nTextBlock = -1;
    int m_nLinkCounter = -1;
    int m_nAnimation = -1;
    int m_nFontHeight = 16;
    int m_nFontAscent = 13;
    int m_nFontDescent = 3;
    int m_nXHeight = 16;
    std::map<FontKey, FontEntry> m_Fonts;
    int m_nTableDepth = 0;

    // Options.
    int m_nMaxWidth = 0;
    int m_nTabWidth = 32;
    int m_nPixelsPerInch = 96;
    int m_nHotLink = NO_HOT_LINK;
    wxSize m_szShadowOffset{4, 4};
    wxSize m_szShadowBlur{7, 7};
    int m_nShadowDarkness = 50;
    COLORREF m_crShadow = 0;
    std::function<void(int)> m_fnRepaintNotify;
    std::function<void(const wxString&)> m_fnLinkNotify;

    CPPDrawManager m_DrawManager;
};
