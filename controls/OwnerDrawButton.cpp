/*
 * Draws one cell of a hand matrix and turns its keys and right clicks into events for others. The
 * setters store what is to be shown, and BuildStateColors derives the cell's five state colours
 * from its class and theme. Draw reads these members, computes the figures of the class, paints
 * fills, frame and texts into an off-screen bitmap and copies that to the target. The setters can
 * be called before Create, because Repaint does nothing without a native window; EnableKeyboard
 * has to be called before it.
 */
#include "controls/OwnerDrawButton.h"

#include "common/Formatting.h"
#include "common/ui/Drawing.h"
#include "common/ui/FontContainer.h"
#include "controls/CellFrame.h"
#include "controls/GridFocus.h"
#include "controls/MatrixFigureFont.h"
#include "core/range/RangeWithGroups.h"
#include "platform/ui/Accessible.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/WindowOwners.h"

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/renderer.h>

namespace {

constexpr unsigned char s_nAntialiasedQuality = 4;
constexpr COLORREF s_crHighlight = 0x00FF00;
constexpr COLORREF s_crReferenceGrey = 0xDEDEDE;
constexpr COLORREF s_crCornerBackground = 0xF5F5F5; // the extreme corner pixels, against the window
constexpr double s_dHoverFactor = 0.85;

struct MatrixFontSpec
{
    const char* pszFace;
    int nHeight;
    int nWeight;
    unsigned char nQuality;
};

// The position matters: Draw adds 5 to the size class of the cell, so class 0 takes entry 5 and
// class 1 entry 6, while GetFigureFont relies on entry 4.
constexpr MatrixFontSpec s_aMatrixFonts[10] = {
    {"Arial", 8, FW_BOLD, s_nAntialiasedQuality},  {"Arial", 9, FW_BOLD, s_nAntialiasedQuality},
    {"Arial", 10, FW_BOLD, s_nAntialiasedQuality}, {"Arial", 11, FW_BOLD, s_nAntialiasedQuality},
    {"Arial", 12, FW_BOLD, s_nAntialiasedQuality}, {"MS Sans Serif", 11, FW_NORMAL, 0},
    {"Arial", 13, FW_BOLD, s_nAntialiasedQuality}, {"Arial", 15, FW_BOLD, s_nAntialiasedQuality},
    {"Arial", 17, FW_BOLD, s_nAntialiasedQuality}, {"Arial", 19, FW_BOLD, s_nAntialiasedQuality},
};

void SetPixel(wxDC& dc, int x, int y, COLORREF cr)
{
    FillSolidRect(dc, x, y, x + 1, y + 1, cr);
}

void FillGlossy(wxDC& dc, const MatrixRect& rc, COLORREF cr)
{
    FillGlossyRect(dc, rc.nLeft, rc.nTop, rc.nRight, rc.nBottom, cr);
}

// A group colour as drawn: a group created without a colour has the bits above the low 24 set.
COLORREF GroupColor(CRangeWithGroups& range, int k)
{
    return range.GetGroupColor(k) & 0xFFFFFF;
}

} // namespace

const wxFont& GetMatrixFont(CFontContainer& fonts, int nIndex)
{
    // An index outside the table does not go to the nearest entry: 10 gives entry 5, the 11-pixel
    // normal face.
    if (nIndex < 0 || nIndex > 9)
        nIndex = 5;
    const MatrixFontSpec& font = s_aMatrixFonts[nIndex];
    LogFont logFont;
    // Negative as in a Windows LOGFONT, where it asks for the height of the characters and not of
    // the whole line.
    logFont.lfHeight = -font.nHeight;
    logFont.lfWeight = font.nWeight;
    logFont.lfQuality = font.nQuality;
    logFont.lfPitchAndFamily = VARIABLE_PITCH;
    logFont.SetFaceName(font.pszFace);
    return *fonts.GetFont(logFont);
}

// With a grouped range set, Draw takes the figures from it and does not read pRange2. The ranges
// are read again at each Draw, so they must live as long as the cell can be drawn.
COwnerDrawButton::COwnerDrawButton(const CControlDrawing& drawing, int nRow, int nColumn,
                                   CRangeWithGroups* pGroupedRange, CHandRangeBase* pRange2,
                                   const COLORREF* pWeightColors)
    : CHandedDrawing(drawing), m_pRange2(pRange2), m_pGroupedRange(pGroupedRange),
      m_pWeightColors(pWeightColors)
{
    Init(nRow, nColumn);
}

// Here pRange2 replaces pRange in Draw while the card removal effect is on; if it is null, pRange
// serves in both cases.
COwnerDrawButton::COwnerDrawButton(const CControlDrawing& drawing, int nRow, int nColumn,
                                   CHandRangeBase* pRange, CHandRangeBase* pRange2,
                                   const COLORREF* pWeightColors)
    : CHandedDrawing(drawing), m_pRange(pRange), m_pRange2(pRange2), m_pWeightColors(pWeightColors)
{
    Init(nRow, nColumn);
}

void COwnerDrawButton::Init(int nRow, int nColumn)
{
    // Stored first, because BuildStateColors chooses the colours by row and column.
    m_nRow = nRow;
    m_nColumn = nColumn;
    BuildStateColors();
    m_strHandClass = wxString::FromUTF8(GetMatrixClassText(nRow, nColumn));
    // During construction there is no window to name yet; Create sets the name later from
    // m_strHandClass.
    if (GetHandle())
        SetAccessibleName(this, m_strHandClass);
}

bool COwnerDrawButton::Create(wxWindow* pParent, wxWindowID nId, const wxPoint& pos, const wxSize& size)
{
    // wxAutoBufferedPaintDC in OnPaint demands this style, which also keeps the background from
    // being erased before each paint.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // Bars and texts are laid out from the whole cell size, so a resize has to repaint all of the
    // cell and not just the newly uncovered strip.
    if (!wxControl::Create(pParent, nId, pos, size, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE))
        return false;
    Bind(wxEVT_PAINT, &COwnerDrawButton::OnPaint, this);
    Bind(wxEVT_RIGHT_DOWN, &COwnerDrawButton::OnRightDown, this);
    SetAccessibleRole(this, "table cell");
    SetAccessibleName(this, m_strHandClass);
    return true;
}

void COwnerDrawButton::EnableKeyboard()
{
    if (m_bKeyboard || GetHandle())
        return; // too late after Create: the toolkit settles at creation whether a window takes the focus
    m_bKeyboard = true;
    Bind(wxEVT_KEY_DOWN, &COwnerDrawButton::OnKeyDown, this);
    // OnPaint draws the focus rectangle only while the cell has the focus, so both gaining and
    // losing it need a repaint.
    RepaintOnFocusChange(this);
}

void COwnerDrawButton::OnKeyDown(wxKeyEvent& event)
{
    // Only cells with the keyboard switched on count as part of the grid, both for Tab and for the
    // arrow keys.
    const auto isCell = [](wxWindow* pWindow) {
        auto* pCell = dynamic_cast<COwnerDrawButton*>(pWindow);
        return pCell && pCell->m_bKeyboard;
    };
    const int nKey = event.GetKeyCode();
    // Tested before the modifier check below, because Shift counts as a modifier there and
    // Shift+Tab would be passed on instead of leaving the grid backwards.
    if (nKey == WXK_TAB && !event.ControlDown() && !event.AltDown()) {
        LeaveGrid(this, !event.ShiftDown(), isCell);
        return;
    }
    if (event.HasAnyModifiers()) {
        event.Skip();
        return;
    }
    // Space is sent as a left press and release at the middle of the cell, so the handlers bound
    // for the mouse serve the keyboard as well.
    if (nKey == WXK_SPACE) {
        const wxPoint ptMiddle(GetClientSize().x / 2, GetClientSize().y / 2);
        for (const wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
            wxMouseEvent click(type);
            click.SetPosition(ptMiddle);
            click.SetEventObject(this);
            click.m_leftDown = type == wxEVT_LEFT_DOWN;
            ProcessWindowEvent(click);
        }
        return;
    }
    const int nDx = nKey == WXK_LEFT ? -1 : nKey == WXK_RIGHT ? 1 : 0;
    const int nDy = nKey == WXK_UP ? -1 : nKey == WXK_DOWN ? 1 : 0;
    if (nDx == 0 && nDy == 0) {
        event.Skip();
        return;
    }
    // Where there is no neighbour in that direction the focus stays, and the arrow key is still
    // used up.
    if (wxWindow* pNext = FindGridNeighbour(this, nDx, nDy, isCell))
        pNext->SetFocus();
}

void COwnerDrawButton::BuildStateColors()
{
    // The index of the unselected colour fixes two more: index 1 gives theme entries 1, 5 and 8.
    // Entries 10 and 3 are the same for each class. Draw indexes this array with nBrushIndex, so
    // the order must stay: 0 is the ground and 4 the disabled cell.
    const int nType = GetMatrixUnselectedColorIndex(m_nRow, m_nColumn);
    m_crState = {m_crTheme[size_t(nType)], m_crTheme[size_t(nType + 4)], m_crTheme[size_t(nType + 7)],
                 m_crTheme[10], m_crTheme[3]};
}

// Does not repaint by itself, unlike SetColorTheme.
void COwnerDrawButton::SetHandClass(int nRow, int nColumn)
{
    Init(nRow, nColumn);
}

// Either pointer may be null when that value is not wanted.
void COwnerDrawButton::GetHandClass(int* pRow, int* pColumn) const
{
    if (pRow)
        *pRow = m_nRow;
    if (pColumn)
        *pColumn = m_nColumn;
}

void COwnerDrawButton::SetColorTheme(const MatrixTheme& theme)
{
    m_crTheme = theme;
    // m_crState holds copies of theme colours, so it has to be rebuilt before the repaint.
    BuildStateColors();
    Repaint();
}

COLORREF COwnerDrawButton::GetBaseColor() const
{
    // The same theme entry as m_crState[1], without the hover change.
    return m_crTheme[size_t(GetMatrixUnselectedColorIndex(m_nRow, m_nColumn) + 4)];
}

// Only stores the options; they show at the next paint. With nShowCombos below 1, Draw leaves out
// both the corner number and the average value.
void COwnerDrawButton::SetDisplayOptions(bool bCardRemovalEffect, int nShowCombos)
{
    m_bCardRemovalEffect = bCardRemovalEffect;
    m_nShowCombos = nShowCombos;
}

void COwnerDrawButton::SetHot(bool bRedraw)
{
    m_bHot = true;
    if (bRedraw)
        Repaint();
}

void COwnerDrawButton::ClearHot(bool bRedraw)
{
    // Can be called for a cell that is not hot without costing a repaint.
    if (!m_bHot)
        return;
    m_bHot = false;
    if (bRedraw)
        Repaint();
}

// The forced state holds until ClearForcedState. With bRedraw false a caller can change several
// cells first and repaint them afterwards.
void COwnerDrawButton::SetForcedState(int nState, bool bRedraw)
{
    m_bForced = true;
    m_nForcedState = nState;
    if (bRedraw)
        Repaint();
}

void COwnerDrawButton::ClearForcedState(bool bRedraw)
{
    m_bForced = false;
    if (bRedraw)
        Repaint();
}

void COwnerDrawButton::Repaint()
{
    if (!GetHandle())
        return;
    // Refresh only marks the cell as out of date; Update paints it at once, without waiting for
    // the event loop.
    Refresh();
    Update();
}

// State and bar colours pass through here. The frame and the green highlight do not, so they look
// the same on a hot cell.
COLORREF COwnerDrawButton::Hover(COLORREF cr) const
{
    return m_bHot ? ScaleColor(cr, s_dHoverFactor) : cr;
}

void COwnerDrawButton::DrawFrame(wxDC& dc, const wxRect& rc, COLORREF crLine, COLORREF crOuter,
                                 COLORREF crInner) const
{
    // GetRight and GetBottom name the last pixel inside, so r and b lie one past it: a cell 40
    // wide at 0 has r = 40, and its top line covers pixels 2 to 37. Each corner is rounded off
    // with the extreme pixel in the corner background, its two neighbours along the edges in
    // crOuter and the one diagonally inside in crInner.
    const int l = rc.GetLeft(), t = rc.GetTop(), r = rc.GetRight() + 1, b = rc.GetBottom() + 1;
    FillSolidRect(dc, l + 2, t, r - 2, t + 1, crLine); // top
    FillSolidRect(dc, r - 1, t + 2, r, b - 2, crLine); // right
    FillSolidRect(dc, l, t + 2, l + 1, b - 2, crLine); // left
    FillSolidRect(dc, l + 2, b - 1, r - 2, b, crLine); // bottom
    const wxPoint aOuter[] = {{l, t + 1},     {l + 1, t},     {r - 2, t},     {r - 1, t + 1},
                              {r - 1, b - 2}, {r - 2, b - 1}, {l + 1, b - 1}, {l, b - 2}};
    for (const wxPoint& pt : aOuter)
        SetPixel(dc, pt.x, pt.y, crOuter);
    const wxPoint aInner[] = {{l + 1, t + 1}, {r - 2, t + 1}, {r - 2, b - 2}, {l + 1, b - 2}};
    for (const wxPoint& pt : aInner)
        SetPixel(dc, pt.x, pt.y, crInner);
    const wxPoint aExtreme[] = {{l, t}, {r - 1, t}, {r - 1, b - 1}, {l, b - 1}};
    for (const wxPoint& pt : aExtreme)
        SetPixel(dc, pt.x, pt.y, s_crCornerBackground);
}

// The reference comparison: the reference share as a band from the top, the current group's share over
// it. Returns whether the reference holds any of the class.
bool COwnerDrawButton::DrawReference(wxDC& dc, const wxRect& rc)
{
    // Both ranges are used without a test, so they must be set, as Draw checks before calling.
    const MatrixDrawingOptions opt = Drawing().MatrixOptions();
    const int l = rc.GetLeft(), t = rc.GetTop(), r = rc.GetRight() + 1, b = rc.GetBottom() + 1;
    const int h = rc.height;
    // The gloss is laid over the full height first and then cut off below the band, so its shading
    // runs over the whole cell and not over the band alone.
    FillGlossy(dc, {l, t, r, b}, Hover(m_crState[0]));
    const double dRefShare = GetMatrixSelectedWeightShare(*m_pReferenceRange, m_nRow, m_nColumn);
    // Rounded down: a height of 40 and a share of 25 percent give 10 rows.
    const int nBand = int(h * dRefShare / 100.0);
    FillSolidRect(dc, l, t + nBand, r, b, opt.crBackground);
    const double dSelShare = GetMatrixSelectedWeightShare(
        m_pGroupedRange->GetGroupRange(m_pGroupedRange->m_nCurrentGroup), m_nRow, m_nColumn);
    FillGlossy(dc, {l, t, r, int(t + h * dSelShare / 100.0)}, Hover(m_crState[1]));

    const bool bAny = dRefShare > 0.0;
    const COLORREF crLine = bAny ? m_crTheme[11] : s_crReferenceGrey;
    const COLORREF crOuter = bAny ? m_crTheme[12] : s_crReferenceGrey;
    const COLORREF crInner = bAny ? m_crTheme[13] : s_crReferenceGrey;
    DrawFrame(dc, rc, crLine, crOuter, crInner);
    // Marks the lower edge of the band. At 100 percent this row falls just below the bitmap Draw
    // passes in, so a full cell has no dividing line.
    FillSolidRect(dc, l, t + nBand, r, t + nBand + 1, crLine);
    // Below the band the sides, the bottom and the lower corners turn grey. The small tolerance
    // lets a share that rounding left just under 100 count as full.
    if (dRefShare + 1e-11 < 100.0) {
        const COLORREF g = s_crReferenceGrey;
        FillSolidRect(dc, r - 1, t + nBand + 1, r, b - 2, g);
        FillSolidRect(dc, l, t + nBand + 1, l + 1, b - 2, g);
        FillSolidRect(dc, l + 2, b - 1, r - 2, b, g);
        SetPixel(dc, r - 1, b - 2, g);
        SetPixel(dc, r - 2, b - 1, g);
        SetPixel(dc, l + 1, b - 1, g);
        SetPixel(dc, l, b - 2, g);
        SetPixel(dc, r - 2, b - 2, g);
        SetPixel(dc, l + 1, b - 2, g);
    }
    return bAny;
}

void COwnerDrawButton::Draw(wxDC& dcTarget, const wxRect& rcTarget)
{
    const int w = rcTarget.width, h = rcTarget.height;
    // A bitmap needs an area. m_lastFigures then still holds the figures of the previous draw.
    if (w <= 0 || h <= 0)
        return;
    const MatrixDrawingOptions opt = Drawing().MatrixOptions();
    wxBitmap bmpA(w, h, 24);
    wxMemoryDC dcA(bmpA);
    const wxRect rc(0, 0, w, h);
    const MatrixRect rcInner{1, 1, w - 1, h - 1};

    // Steps 1-3: what the range holds of the class.
    const MatrixCellFlags flags{m_bCardRemovalEffect, m_bForced, m_nForcedState, m_bDisabled,
                                opt.nDrawingMethod};
    MatrixCellFigures f;
    if (m_pGroupedRange) {
        f = ComputeMatrixCellFigures(*m_pGroupedRange, m_nRow, m_nColumn, flags);
    } else if (CHandRangeBase* pWeights = m_bCardRemovalEffect && m_pRange2 ? m_pRange2 : m_pRange) {
        f = ComputePlainMatrixCellFigures(*pWeights, m_nRow, m_nColumn, flags);
    } else {
        // Without a range only a forced state can show: 1 and 3 keep their own colour, another
        // such as 2 falls back to the ground colour, and a disabled cell takes 4, which also
        // denies it the selected frame.
        f.nCombos = GetMatrixClassComboCount(m_nRow, m_nColumn);
        f.nDisplayState = m_bForced ? m_nForcedState : 0;
        f.nBrushIndex =
            m_bDisabled ? 4 : (f.nDisplayState == 1 || f.nDisplayState == 3 ? f.nDisplayState : 0);
        f.bSelectedFrame = f.nBrushIndex >= 1 && f.nBrushIndex <= 3;
    }

    bool bHasSelection = false;
    // Both stay at their defaults for a hidden or highlighted cell, so the later steps find no
    // bars to invert and no reason for a corner number.
    MatrixBarLayout layout;
    if (m_bHidden) {
        // A hidden cell shows just its class text on the plain background, without frame or
        // figures.
        FillSolidRect(dcA, 0, 0, w, h, opt.crBackground);
    } else if (m_bReferenceMode && m_pReferenceRange && m_pGroupedRange) {
        bHasSelection = DrawReference(dcA, rc);
    } else {
        // These two calls take the column before the row, unlike the other class functions used
        // here.
        if (m_pHighlightRange && (m_pHighlightRange->IsClassComplete(m_nColumn, m_nRow) ||
                                  m_pHighlightRange->HasAnyComboInClass(m_nColumn, m_nRow))) {
            FillGlossy(dcA, rcInner, s_crHighlight);
        } else {
            bHasSelection = f.bHasSelection;
            FillGlossy(dcA, rcInner, Hover(m_crState[0]));
            const COLORREF crState = m_crState[size_t(f.nBrushIndex)];
            if (f.nBrushIndex == 3) {
                FillGlossy(dcA, rcInner, Hover(m_crTheme[10]));
            } else {
                if (m_bForced)
                    FillGlossy(dcA, rcInner, Hover(crState));
                std::vector<COLORREF> aColors(f.aShares.size());
                std::vector<bool> aDark(f.aShares.size());
                for (size_t k = 0; k < aColors.size(); ++k) {
                    // Share 0 takes the cell's state colour and the others their group's colour;
                    // without groups there is only the state colour.
                    aColors[k] = k == 0 || !m_pGroupedRange ? crState : GroupColor(*m_pGroupedRange, int(k));
                    aDark[k] = IsVeryDarkColor(aColors[k]);
                }
                layout = LayoutMatrixBars(f, rcInner, opt.nDrawingMethod, opt.nDrawingDirection, m_nSoloGroup,
                                          aDark);
                for (const MatrixBar& bar : layout.aBars) {
                    if (bar.bBackground)
                        FillSolidRect(dcA, bar.rc.nLeft, bar.rc.nTop, bar.rc.nRight, bar.rc.nBottom,
                                      opt.crBackground);
                    else
                        FillGlossy(dcA, bar.rc, Hover(aColors[size_t(bar.nGroup)]));
                }
                if (layout.bOutsideFill)
                    FillSolidRect(dcA, layout.rcOutside.nLeft, layout.rcOutside.nTop, layout.rcOutside.nRight,
                                  layout.rcOutside.nBottom, Hover(opt.crBackground));
            }
        }
        // Theme entries 11 to 13 are the line, outer and inner corner colours of a selected frame,
        // 14 to 16 those of any other. The frame comes after the fills because its inner corner
        // pixels lie on top of them.
        const size_t nSet = f.bSelectedFrame ? 11 : 14;
        DrawFrame(dcA, rc, m_crTheme[nSet], m_crTheme[nSet + 1], m_crTheme[nSet + 2]);
    }

    // Step 8: the text colour.
    COLORREF crText = opt.crTDM1Color;
    if (opt.nTextDrawingMethod == 1)
        crText =
            layout.bFullyDark ? opt.crTDM2Color2 : (layout.bLastDark ? opt.crTDM2Color3 : opt.crTDM2Color1);
    else if (opt.nTextDrawingMethod == 2)
        crText = opt.crTDM3Color1;
    const bool bInverted = opt.nTextDrawingMethod == 2;
    wxBitmap bmpB;
    wxMemoryDC dcB;
    if (bInverted) {
        bmpB.Create(w, h, 24);
        dcB.SelectObject(bmpB);
        // Copied before any text is drawn, so the second picture has the same bars and differs
        // only in the colour of its text.
        dcB.Blit(0, 0, w, h, &dcA, 0, 0);
    }

    // Steps 9 and 10: class text and corner number.
    const int nSizeClass = GetMatrixFontSizeClass(w);
    const bool bCorner = !m_bHidden && bHasSelection && m_nShowCombos >= 1 && (f.dShare > 0.0 || m_bDisabled);
    const wxString strCorner = bCorner ? wxString::FromUTF8(FormatMatrixCornerNumber(
                                             m_nShowCombos, f.dShare, f.dAverageWeight, f.nCombos))
                                       : wxString();
    const wxString strAverage =
        bCorner && f.bHasValues ? wxString::FromUTF8(FormatDouble(f.dAverageValue, 2)) : wxString();
    // The figures in the largest font that keeps them readable; the class text centred in the room they
    // leave between them, never over them.
    CFontContainer& fonts = Drawing().Fonts();
    const wxFont& fontClass = GetMatrixFont(fonts, nSizeClass + 5);
    dcA.SetFont(fontClass);
    const int nClassHeight = dcA.GetTextExtent(m_strHandClass).y;
    // Half the height the class text leaves free, and at least one pixel: a cell 40 high with text
    // of 16 gives each figure 12 rows.
    const wxSize szFigureRoom(w - 3, std::max(1, (h - nClassHeight) / 2));
    int nCornerFont = 0, nAverageFont = 0, nCornerHeight = 0, nAverageHeight = 0;
    if (!strCorner.empty()) {
        nCornerFont = FindReadableFigureFont(dcA, fonts, strCorner, szFigureRoom);
        // The search may leave another font selected than the one it returns, so the font is set
        // again before measuring.
        dcA.SetFont(GetFigureFont(fonts, nCornerFont));
        nCornerHeight = dcA.GetTextExtent(strCorner).y;
    }
    if (!strAverage.empty()) {
        nAverageFont = FindReadableFigureFont(dcA, fonts, strAverage, szFigureRoom);
        dcA.SetFont(GetFigureFont(fonts, nAverageFont));
        nAverageHeight = dcA.GetTextExtent(strAverage).y;
    }
    wxRect rcClass = rc;
    const int nCentredTop = (h - nClassHeight) / 2;
    // Centred text that would touch a figure moves into the space between them. With a height of
    // 40, text of 16, a corner number of 14 and no average, the centred text would end at 28, past
    // the limit of 26; it moves up from 12 to (26 - 16) / 2 = 5.
    if (nCentredTop < nAverageHeight || nCentredTop + nClassHeight > h - nCornerHeight) {
        const int nFree = h - nCornerHeight - nAverageHeight;
        rcClass = wxRect(0, nAverageHeight + std::max(0, nFree - nClassHeight) / 2, w, nClassHeight);
    }
    // Both pictures get their texts at the same places, so the letters join up where step 12
    // copies parts of one over the other.
    auto drawTexts = [&](wxDC& dc, COLORREF cr) {
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        dc.SetTextForeground(ToWxColour(cr));
        dc.SetFont(fontClass);
        dc.DrawLabel(m_strHandClass, rcClass, wxALIGN_CENTER);
        if (!strCorner.empty()) {
            dc.SetFont(GetFigureFont(fonts, nCornerFont));
            dc.DrawLabel(strCorner, wxRect(0, 0, w - 1, h), wxALIGN_RIGHT | wxALIGN_BOTTOM);
        }
    };
    drawTexts(dcA, crText);
    if (bInverted)
        drawTexts(dcB, opt.crTDM3Color2);
    // Step 11: the class's average value, on the main picture only.
    if (!strAverage.empty()) {
        // The text colour and the transparent background are still those drawTexts set on dcA.
        dcA.SetFont(GetFigureFont(fonts, nAverageFont));
        dcA.DrawLabel(strAverage, wxRect(2, 0, w - 3, h), wxALIGN_LEFT | wxALIGN_TOP);
    }

    // Step 12: inverted text over the very dark bars.
    if (bInverted)
        for (const MatrixBar& bar : layout.aBars)
            if (bar.bDark)
                dcA.Blit(bar.rc.nLeft, bar.rc.nTop, bar.rc.Width(), bar.rc.Height(), &dcB, bar.rc.nLeft,
                         bar.rc.nTop);
    dcTarget.Blit(rcTarget.x, rcTarget.y, w, h, &dcA, 0, 0);
    // f is emptied by the move, so this has to come after its last use.
    m_lastFigures = std::move(f);
}

void COwnerDrawButton::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    Draw(dc, GetClientRect());
    // Drawn here and not in Draw, so a cell drawn into another target carries no focus mark. The
    // inset of 2 keeps the rectangle off the frame.
    if (m_bKeyboard && HasFocus())
        wxRendererNative::Get().DrawFocusRect(this, dc, GetClientRect().Deflate(2), 0);
}

void COwnerDrawButton::OnRightDown(wxMouseEvent&)
{
    // The event is not skipped, so the owners learn of the click through this message.
    SendMessageToOwnerChain(this, WM_CARD_BUTTON_RCLICK, 0, 0);
}
