/*
 * Draws cells of the hand matrix into a canvas and reads single pixels back to check colours,
 * bars, frames, corner numbers and text. The cells keep a pointer to the range and use the test's
 * drawing options, so a test changes either one and draws the same cell again to see the effect.
 * Bars are compared with GlossyColorAt, which must be given the rectangle of the bar itself
 * because the gloss depends on the position in it. The last tests use real windows, for the right
 * click and for a full matrix painted by the toolkit.
 */
#include "controls/OwnerDrawButton.h"

#include "common/ui/Drawing.h"
#include "core/range/RangeWithGroups.h"
#include "platform/ui/PrivateMessages.h"
#include "tests/gui/controls/ControlTestSupport.h"
#include "tests/support/WindowTestSupport.h"

#include <wx/frame.h>
#include <wx/panel.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

bool IsNear2(COLORREF a, COLORREF b)
{
    // The glossy fills are compared with a small tolerance; frame lines and background are
    // compared exactly.
    return IsNear(a, b, 2);
}

// Index of the class in a row or a column. Equal indexes give a pair, row 0 with column 1 is AKs,
// and row 1 with column 0 is AKo.
constexpr int AA = 0;
constexpr int KK = 1;
// COLORREF holds red in the low byte and blue in the high one.
constexpr COLORREF s_crRed = 0x0000FF;
constexpr COLORREF s_crGreen = 0x00FF00;
constexpr COLORREF s_crBlue = 0xFF0000;
constexpr COLORREF s_crBackground = 0xF5F5F5;

// The glossy colour a 29 x 29 cell's inner rectangle (1, 1, 28, 28) has at (x, y).
COLORREF InnerGlossy(COLORREF cr, int x, int y, int nSize = 29)
{
    // The right and bottom edges are exclusive: for 29 pixels the rectangle ends at 28 and covers
    // 1 to 27, so the inner area is 27 pixels wide. The bar calculations in the tests start from
    // this 27.
    return GlossyColorAt(1, 1, nSize - 1, nSize - 1, cr, x, y);
}

// The cells draw with the test's own drawing, whose options a test changes between two drawings.
class OwnerDrawButtonTest : public ::testing::Test
{
  protected:
    wxImage Draw(COwnerDrawButton& cell, int nWidth = 29, int nHeight = 29)
    {
        CCanvas canvas(nWidth, nHeight, 0xFF00FF);
        // The cell is drawn straight into the canvas and needs no window, so Create is not called
        // in the tests that use this.
        cell.Draw(canvas.Dc(), wxRect(0, 0, nWidth, nHeight));
        return canvas.Image();
    }

    CFixedControlDrawing m_drawing;
    // Refers into m_drawing, which therefore has to be declared first.
    MatrixDrawingOptions& m_options = m_drawing.m_options;
    MatrixTheme m_theme = GetDefaultMatrixTheme();
    // The cells hold its address. A cell local to a test body is gone before the fixture and its
    // range are.
    CRangeWithGroups m_range;
};

TEST_F(OwnerDrawButtonTest, LooksFollowTheDisplayState)
{
    struct Case
    {
        const char* pszName;
        const char* pszRoot;
        int nRow, nColumn;
        bool bCardRemoval, bDisabled, bForcedMarked;
        COLORREF crInner;     // glossy colour of the inner probe point (3, 3)
        COLORREF crFrameLine; // pixel (10, 0)
    };
    const MatrixTheme t = GetDefaultMatrixTheme();
    // The colour depends on the kind of class as well as on its state: an unselected pair uses
    // t[2], an unselected offsuit class t[0]. Three of the six combinations of AA look partly
    // selected only with card removal on; without it they get the colour of the full pair. A
    // marked cell takes the selected frame though the range is empty, and a disabled one takes the
    // unselected frame though AA is in the range.
    const Case aCases[] = {
        {"unselected", "", AA, AA, false, false, false, t[2], t[14]},
        {"unselected offsuit", "AA", KK, AA, false, false, false, t[0], t[14]},
        {"selected pair", "AA", AA, AA, false, false, false, t[6], t[11]},
        {"selected suited", "AKs", 0, 1, false, false, false, t[5], t[11]},
        {"partly, card removal", "AhAd,AhAs,AhAc", AA, AA, true, false, false, t[9], t[11]},
        {"partly, plain", "AhAd,AhAs,AhAc", AA, AA, false, false, false, t[6], t[11]},
        {"marked", "", AA, AA, false, false, true, t[10], t[11]},
        {"disabled", "AA", AA, AA, false, true, false, t[3], t[14]},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        m_range.SetGroup(0, c.pszRoot, 0x808080, 0);
        m_range.UpdateSecondRanges("", -1);
        // A new cell for each case, so a disabled or marked state does not carry over to the next.
        // The range is shared, and its group 0 is replaced each time.
        COwnerDrawButton cell(m_drawing, c.nRow, c.nColumn, &m_range, nullptr, nullptr);
        cell.SetDisplayOptions(c.bCardRemoval, 0);
        cell.SetDisabled(c.bDisabled);
        if (c.bForcedMarked)
            cell.SetForcedState(MATRIX_STATE_MARKED, false);
        const wxImage image = Draw(cell);
        EXPECT_TRUE(IsNear2(PixelOf(image, 3, 3), InnerGlossy(c.crInner, 3, 3)))
            << std::hex << PixelOf(image, 3, 3) << " " << InnerGlossy(c.crInner, 3, 3);
        EXPECT_EQ(PixelOf(image, 10, 0), c.crFrameLine);
        EXPECT_EQ(PixelOf(image, 0, 0), s_crBackground); // rounded corners
        EXPECT_EQ(PixelOf(image, 28, 28), s_crBackground);
        // The frame colours come in two sets, t[11] to t[13] and t[14] to t[16]; the expected line
        // colour tells which set the two corner pixels must come from.
        const bool bSelectedSet = c.crFrameLine == t[11];
        EXPECT_EQ(PixelOf(image, 0, 1), bSelectedSet ? t[12] : t[15]);
        EXPECT_EQ(PixelOf(image, 1, 1), bSelectedSet ? t[13] : t[16]);
    }
}

TEST_F(OwnerDrawButtonTest, WeightedClassFillsItsShareFromTheTopOrLeft)
{
    const MatrixTheme t = GetDefaultMatrixTheme();
    m_range.SetGroup(0, "50:AA", 0x808080, 0);
    COwnerDrawButton cell(m_drawing, AA, AA, &m_range, nullptr, nullptr);
    wxImage image = Draw(cell);
    // 27 x 3 / 6 = 13.5: rows 1 to 13 selected.
    EXPECT_TRUE(IsNear2(PixelOf(image, 3, 13), GlossyColorAt(1, 1, 28, 14, t[6], 3, 13)));
    // Row 14 is the first one below the bar. The unselected rest keeps the gloss of the whole
    // inner rectangle and does not start a new one at the edge.
    EXPECT_TRUE(IsNear2(PixelOf(image, 3, 14), InnerGlossy(t[2], 3, 14)));
    // Direction 1 lays the same share out from the left: columns 1 to 13 are selected and column
    // 14 is the first one that is not.
    m_options.nDrawingDirection = 1;
    image = Draw(cell);
    EXPECT_TRUE(IsNear2(PixelOf(image, 13, 25), GlossyColorAt(1, 1, 14, 28, t[6], 13, 25)));
    EXPECT_TRUE(IsNear2(PixelOf(image, 14, 25), InnerGlossy(t[2], 14, 25)));
}

TEST_F(OwnerDrawButtonTest, DrawingMethodsMeasureTheBarsDifferently)
{
    const MatrixTheme t = GetDefaultMatrixTheme();
    m_range.SetGroup(0, "50:AA", 0x808080, 0);
    // Group 1 names three of the six combinations, which count with the parent's weight of 50 %.
    m_range.SetGroup(1, "AhAd,AhAs,AhAc", s_crRed, 0);
    m_range.m_nCurrentGroup = 1;
    COwnerDrawButton cell(m_drawing, AA, AA, &m_range, nullptr, nullptr);
    // Parent 3 combinations, group 1: 3 x 50 % = 1.5.
    m_options.nDrawingMethod = 0; // 27 x 1.5 / 3: the upper half
    wxImage image = Draw(cell);
    EXPECT_TRUE(IsNear2(PixelOf(image, 25, 12), GlossyColorAt(1, 1, 28, 14, s_crRed, 25, 12)));
    EXPECT_TRUE(IsNear2(PixelOf(image, 25, 16), InnerGlossy(t[2], 25, 16)));
    m_options.nDrawingMethod = 1; // 27 x 1.5 / 6: the upper quarter
    image = Draw(cell);
    // 27 x 1.5 / 6 = 6.75 is cut to 6, so the bar covers rows 1 to 6 and its rectangle ends at 7.
    EXPECT_TRUE(IsNear2(PixelOf(image, 25, 5), GlossyColorAt(1, 1, 28, 7, s_crRed, 25, 5)));
    EXPECT_TRUE(IsNear2(PixelOf(image, 25, 9), InnerGlossy(t[2], 25, 9)));
    m_options.nDrawingMethod = 2; // the left half (class share 50 %), its upper half red
    image = Draw(cell);
    // Both sides come to 13.5 and are cut to 13, which gives a rectangle from 1 to 14 in each
    // direction.
    EXPECT_TRUE(IsNear2(PixelOf(image, 3, 12), GlossyColorAt(1, 1, 14, 14, s_crRed, 3, 12)));
    EXPECT_TRUE(IsNear2(PixelOf(image, 3, 16), InnerGlossy(t[2], 3, 16)));
    // Column 20 lies to the right of the class share, where the cell shows the plain background
    // from top to bottom.
    EXPECT_EQ(PixelOf(image, 20, 5), s_crBackground);
    EXPECT_EQ(PixelOf(image, 20, 24), s_crBackground);
}

TEST_F(OwnerDrawButtonTest, HiddenHighlightedAndSoloCells)
{
    m_range.SetGroup(0, "AA", 0x808080, 0);
    m_range.SetGroup(1, "AhAd,AhAs,AhAc", s_crRed, 0);
    // Groups 1 and 2 share the six combinations equally: red takes rows 1 to 13, blue takes rows
    // 14 to 27.
    m_range.SetGroup(2, "AsAd,AcAd,AcAs", s_crBlue, 0);
    m_range.m_nCurrentGroup = 1;
    COwnerDrawButton cell(m_drawing, AA, AA, &m_range, nullptr, nullptr);
    cell.SetSoloGroup(2); // group 1 (the upper half) takes the background
    wxImage image = Draw(cell);
    EXPECT_EQ(PixelOf(image, 3, 5), s_crBackground);
    // The solo group stays in its own place in the lower half and does not move up into the space
    // left by group 1.
    EXPECT_TRUE(IsNear2(PixelOf(image, 3, 24), GlossyColorAt(1, 14, 28, 28, s_crBlue, 3, 24)));
    cell.ClearSoloGroup();
    image = Draw(cell);
    EXPECT_TRUE(IsNear2(PixelOf(image, 3, 5), GlossyColorAt(1, 1, 28, 14, s_crRed, 3, 5)));

    CHandRangeBase highlight;
    highlight.SetText("AsAh", kNoRankings);
    cell.SetHighlightRange(&highlight);
    image = Draw(cell);
    // One combination in common is enough to turn the whole cell green. Both halves are probed,
    // and the gloss runs over the full inner rectangle instead of the separate bars.
    EXPECT_TRUE(IsNear2(PixelOf(image, 3, 5), InnerGlossy(s_crGreen, 3, 5)));
    EXPECT_TRUE(IsNear2(PixelOf(image, 3, 24), InnerGlossy(s_crGreen, 3, 24)));
    // Without this the hidden cell below would be tested with the highlight still set.
    cell.SetHighlightRange(nullptr);

    cell.SetHidden(true);
    image = Draw(cell);
    // The points cover a corner, the frame line, both bars and the opposite corner.
    for (const wxPoint& pt : {wxPoint(0, 0), wxPoint(10, 0), wxPoint(3, 5), wxPoint(3, 24), wxPoint(28, 28)})
        EXPECT_EQ(PixelOf(image, pt.x, pt.y), s_crBackground);
    EXPECT_GT(CountPixels(image, wxRect(0, 0, 29, 29), [](COLORREF cr) { return cr != s_crBackground; }), 10)
        << "the class text stays";
}

// The number of pixels of rc that differ between the pictures.
int CountDifferences(const wxImage& a, const wxImage& b, const wxRect& rc)
{
    int n = 0;
    // GetBottom and GetRight are still inside the rectangle, hence the <= in both loops.
    for (int y = rc.y; y <= rc.GetBottom(); ++y)
        for (int x = rc.x; x <= rc.GetRight(); ++x)
            n += PixelOf(a, x, y) != PixelOf(b, x, y);
    return n;
}

TEST_F(OwnerDrawButtonTest, CornerNumberAppearsOnlyWithSelection)
{
    m_range.SetGroup(0, "50:AA", 0x808080, 0);
    COwnerDrawButton cell(m_drawing, AA, AA, &m_range, nullptr, nullptr);
    // The two pictures differ only in the number option, so a changed pixel belongs to the number
    // or to the text that makes room for it.
    const wxImage plain = Draw(cell, 40, 40);
    cell.SetDisplayOptions(false, 1); // "3"
    const wxImage numbered = Draw(cell, 40, 40);
    // The probed square covers pixels 28 to 38 and leaves out the frame at 39.
    EXPECT_GT(CountDifferences(plain, numbered, wxRect(28, 28, 11, 11)), 3); // bottom right
    // The class text moves up out of the number's way; the bars left of it stay as they were.
    EXPECT_EQ(CountDifferences(plain, numbered, wxRect(0, 0, 8, 40)), 0);

    // The number option alone must not change anything when the class has no selected combination,
    // so the pictures are compared over the whole cell.
    m_range.SetGroup(0, "KK", 0x808080, 0); // nothing of AA: no number
    cell.SetDisplayOptions(false, 0);
    const wxImage empty = Draw(cell, 40, 40);
    cell.SetDisplayOptions(false, 3);
    EXPECT_EQ(CountDifferences(empty, Draw(cell, 40, 40), wxRect(0, 0, 40, 40)), 0);
}

// The pixels of exactly cr inside rc.
int CountExact(const wxImage& image, const wxRect& rc, COLORREF cr)
{
    // Pixels where the text blends into the bar do not match exactly, so the callers ask for just
    // a few hits.
    return CountPixels(image, rc, [cr](COLORREF c) { return c == cr; });
}

TEST_F(OwnerDrawButtonTest, TextMethodsChooseTheTextColour)
{
    // The six text colours differ from one another and from the grey group colours, so an exact
    // pixel count tells which option was used.
    m_options.crTDM1Color = 0x00FF00;
    m_options.crTDM2Color1 = 0x0000FF; // light background
    m_options.crTDM2Color2 = 0xFF00FF; // dark background
    m_options.crTDM2Color3 = 0xFF0000; // mixed
    m_options.crTDM3Color1 = 0x00FFFF; // method 2 elsewhere
    m_options.crTDM3Color2 = 0xFFFF00; // method 2 over very dark bars
    const wxRect rcAll(0, 0, 47, 47);
    m_range.SetGroup(0, "AA", 0x808080, 0);
    m_range.SetGroup(1, "AhAd,AhAs,AhAc", 0xE0E0E0, 0); // light
    m_range.SetGroup(2, "AsAd,AcAd,AcAs", 0x101010, 0); // very dark
    m_range.m_nCurrentGroup = 1;
    COwnerDrawButton cell(m_drawing, AA, AA, &m_range, nullptr, nullptr);

    struct Case
    {
        const char* pszName;
        int nMethod;
        const char* pszGroup1;
        const char* pszGroup2;
        COLORREF crText;
    };
    // Method 0 ignores the bars. Method 1 looks at them: a light cell takes the first colour, a
    // dark one the second, and a light bar above a dark one the third.
    const Case aCases[] = {
        {"one colour", 0, "AhAd,AhAs,AhAc", "AsAd,AcAd,AcAs", 0x00FF00},
        {"light", 1, "AA", "", 0x0000FF},
        {"fully dark", 1, "", "AA", 0xFF00FF},
        {"last dark", 1, "AhAd,AhAs,AhAc", "AsAd,AcAd,AcAs", 0xFF0000},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        m_options.nTextDrawingMethod = c.nMethod;
        m_range.SetGroup(1, c.pszGroup1, 0xE0E0E0, 0);
        m_range.SetGroup(2, c.pszGroup2, 0x101010, 0);
        const wxImage image = Draw(cell, 47, 47);
        EXPECT_GT(CountExact(image, rcAll, c.crText), 5);
        // The other colours must be missing altogether, so the text has one colour even where it
        // crosses two bars.
        for (COLORREF cr : {0x00FF00u, 0x0000FFu, 0xFF00FFu, 0xFF0000u}) {
            if (cr != c.crText) {
                EXPECT_EQ(CountExact(image, rcAll, cr), 0) << std::hex << cr;
            }
        }
    }

    // Inverted: the dark lower half (rows 23 .. 45) shows the second colour, the light upper half the
    // first; the text straddles the edge.
    m_options.nTextDrawingMethod = 2;
    m_range.SetGroup(1, "AhAd,AhAs,AhAc", 0xE0E0E0, 0);
    m_range.SetGroup(2, "AsAd,AcAd,AcAs", 0x101010, 0);
    const wxImage image = Draw(cell, 47, 47);
    // 45 inner rows x 3 / 6 = 22.5, cut to 22, plus the frame row gives 23. The 0.01 keeps a
    // product that falls just short of a whole number from losing a row.
    const int nEdge = 1 + int(45 * 3.0 / 6 + 0.01); // the dark bar starts here
    EXPECT_GT(CountExact(image, wxRect(0, 0, 47, nEdge), 0x00FFFF), 3);
    EXPECT_EQ(CountExact(image, wxRect(0, 0, 47, nEdge), 0xFFFF00), 0);
    EXPECT_GT(CountExact(image, wxRect(0, nEdge, 47, 47 - nEdge), 0xFFFF00), 3);
    EXPECT_EQ(CountExact(image, wxRect(0, nEdge, 47, 47 - nEdge), 0x00FFFF), 0);
}

// The width of the class text's ink in a hidden cell of the given width.
int TextInkWidth(COwnerDrawButton& cell, int nWidth)
{
    // The cell must already be hidden: then only the text differs from the background, and any
    // other pixel counts as ink.
    CCanvas canvas(nWidth, 40);
    cell.Draw(canvas.Dc(), wxRect(0, 0, nWidth, 40));
    const wxImage image = canvas.Image();
    // The start values lie outside the picture, so the first ink pixel replaces both. Without ink
    // the result is negative: -1 - 36 + 1 = -36 for a width of 36.
    int nLeft = nWidth, nRight = -1;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < nWidth; ++x)
            if (PixelOf(image, x, y) != s_crBackground) {
                nLeft = std::min(nLeft, x);
                nRight = std::max(nRight, x);
            }
    return nRight - nLeft + 1;
}

TEST_F(OwnerDrawButtonTest, FontClassesSwitchAtTheCellWidths)
{
    COwnerDrawButton cell(m_drawing, 0, 1, &m_range, nullptr, nullptr); // "AKs"
    cell.SetHidden(true);
    // The widths are the first and last of each font class. The equal pairs show that a class does
    // not change inside its range, and the smaller-than pairs compare neighbours across a
    // boundary, such as 38 and 39.
    const int n35 = TextInkWidth(cell, 35), n36 = TextInkWidth(cell, 36), n38 = TextInkWidth(cell, 38);
    const int n39 = TextInkWidth(cell, 39), n41 = TextInkWidth(cell, 41), n42 = TextInkWidth(cell, 42);
    const int n46 = TextInkWidth(cell, 46), n47 = TextInkWidth(cell, 47), n60 = TextInkWidth(cell, 60);
    EXPECT_EQ(n36, n38);
    EXPECT_EQ(n39, n41);
    EXPECT_EQ(n42, n46);
    EXPECT_EQ(n47, n60);
    EXPECT_LT(n35, n36); // 11 px normal, then bold 13, 15, 17, 19
    EXPECT_LT(n38, n39);
    EXPECT_LT(n41, n42);
    EXPECT_LT(n46, n47);
}

TEST_F(OwnerDrawButtonTest, ReferenceModeShowsTheReferenceBand)
{
    m_range.SetGroup(0, "AhAd,AhAs,AhAc", 0x808080, 0); // the current group: half of AA
    CHandRangeBase reference;
    reference.SetText("AA", kNoRankings);
    COwnerDrawButton cell(m_drawing, AA, AA, &m_range, nullptr, nullptr);
    cell.m_bReferenceMode = true;
    // The cell keeps the address, so the later SetText calls show in the next drawing without
    // setting it again. The reference has to live as long as the cell is drawn.
    cell.m_pReferenceRange = &reference;
    wxImage image = Draw(cell);
    const MatrixTheme t = GetDefaultMatrixTheme();
    // In this mode the fill starts at the cell's edge, not inside the frame: 29 x 50 % = 14.5, cut
    // to 14.
    EXPECT_TRUE(IsNear2(PixelOf(image, 3, 5), GlossyColorAt(0, 0, 29, 14, t[6], 3, 5))); // selShare 50 %
    EXPECT_EQ(PixelOf(image, 10, 0), t[11]);
    EXPECT_EQ(PixelOf(image, 10, 28), t[11]); // reference 100 %: the lower frame stays

    // The share of the current group is still 50 %; only the reference changes. The band line
    // moves to row 14, and below it just the frame is drawn, in grey around plain background.
    reference.SetText("AhAd,AhAs,AhAc", kNoRankings); // 50 %: band at 14, grey frame below it
    image = Draw(cell);
    EXPECT_EQ(PixelOf(image, 10, 14), t[11]); // the band line
    EXPECT_EQ(PixelOf(image, 0, 20), 0xDEDEDEu);
    EXPECT_EQ(PixelOf(image, 10, 28), 0xDEDEDEu);
    EXPECT_EQ(PixelOf(image, 5, 20), s_crBackground);

    // The reference holds none of AA, so even the upper frame, which kept its colour so far, turns
    // grey.
    reference.SetText("KK", kNoRankings); // nothing: everything grey
    image = Draw(cell);
    EXPECT_EQ(PixelOf(image, 10, 0), 0xDEDEDEu);
    EXPECT_EQ(PixelOf(image, 0, 1), 0xDEDEDEu);
}

TEST_F(OwnerDrawButtonTest, RightClickGoesToTheOwner)
{
    auto* pFrame = new wxFrame(nullptr, wxID_ANY, "matrix");
    auto* pPanel = new wxPanel(pFrame);
    int nClicks = 0;
    pPanel->Bind(WM_CARD_BUTTON_RCLICK, [&](CMessageEvent& event) {
        ++nClicks;
        EXPECT_EQ(event.m_wParam, 0u);
        EXPECT_EQ(event.m_lParam, 0);
        event.SetResult(1);
    });
    // Created with new because the parent window owns its children and deletes them; the same goes
    // for the panel.
    auto* pCell = new COwnerDrawButton(m_drawing, 0, 1, &m_range, nullptr, nullptr);
    ASSERT_TRUE(pCell->Create(pPanel, 2001, wxPoint(0, 0), wxSize(29, 29)));
    wxMouseEvent event(wxEVT_RIGHT_DOWN);
    event.SetEventObject(pCell);
    // The event is handed directly to the cell's handler, so the frame need not be shown and no
    // pointer is moved. The count is checked right after, so the owner must be told before this
    // call returns.
    pCell->GetEventHandler()->ProcessEvent(event);
    EXPECT_EQ(nClicks, 1);
    EXPECT_EQ(pCell->GetHandClassText(), "AKs");
    // Swapping row and column mirrors the class at the diagonal: suited hands lie above it,
    // offsuit hands below.
    pCell->SetHandClass(1, 0);
    EXPECT_EQ(pCell->GetHandClassText(), "AKo");
    pFrame->Destroy();
}

// A window of 169 real cells, read back through the toolkit's own painting of each cell.
class OwnerDrawMatrixTest : public CControlHost
{
  protected:
    // Relies on the cells being added row by row: row 5, column 5 is entry 5 x 13 + 5 = 70.
    COwnerDrawButton* Cell(int nRow, int nColumn) { return m_aCells[size_t(nRow * 13 + nColumn)]; }

    CRangeWithGroups m_range;
    // Does not own the cells; they are children of the panel.
    std::vector<COwnerDrawButton*> m_aCells;
};

TEST_F(OwnerDrawMatrixTest, MatrixShowsEveryLook)
{
    m_pFrame->SetSize(wxSize(13 * 30 + 40, 13 * 30 + 60));
    // One range for several looks: full classes, one of the twelve combinations of AKo, and QQ at
    // half weight.
    m_range.SetGroup(0, "AA,KK,AKs,AsKd,50:QQ", 0x808080, 0);
    m_range.UpdateSecondRanges("", -1);
    for (int r = 0; r < 13; ++r)
        for (int c = 0; c < 13; ++c) {
            auto* pCell = new COwnerDrawButton(BuiltInControlDrawing(), r, c, &m_range, nullptr, nullptr);
            // Cells of 29 pixels stand 30 apart, which leaves a gap of one pixel. The ids run from
            // 2000 to 2168.
            pCell->Create(m_pPanel, 2000 + 13 * r + c, wxPoint(c * 30, r * 30), wxSize(29, 29));
            pCell->SetDisplayOptions(true, 1);
            m_aCells.push_back(pCell);
        }
    // Set before the window is shown, so the cells are painted with these states from the start.
    Cell(5, 5)->SetForcedState(MATRIX_STATE_MARKED, false); // 77 marked
    Cell(1, 1)->SetDisabled(true);                          // KK disabled
    ShowAndSettle();
    const MatrixTheme t = GetDefaultMatrixTheme();
    struct Case
    {
        const char* pszName;
        int nRow, nColumn;
        wxPoint pt;
        COLORREF crExpected;
    };
    // The rectangle given to GlossyColorAt is that of the probed bar: the upper half of QQ ends at
    // row 14, while its lower half has the gloss of the full cell.
    const Case aCases[] = {
        {"unselected 22", 12, 12, {3, 3}, GlossyColorAt(1, 1, 28, 28, t[2], 3, 3)},
        {"selected AA", 0, 0, {3, 3}, GlossyColorAt(1, 1, 28, 28, t[6], 3, 3)},
        {"half weight QQ, upper half", 2, 2, {3, 3}, GlossyColorAt(1, 1, 28, 14, t[6], 3, 3)},
        {"half weight QQ, lower half", 2, 2, {3, 24}, GlossyColorAt(1, 1, 28, 28, t[2], 3, 24)},
        // 27 x 1 / 12 = 2.25: rows 1 and 2.
        {"partly AKo, card removal", 1, 0, {3, 2}, GlossyColorAt(1, 1, 28, 3, t[7], 3, 2)},
        {"partly AKo, below its bar", 1, 0, {3, 3}, GlossyColorAt(1, 1, 28, 28, t[0], 3, 3)},
        {"marked 77", 5, 5, {3, 3}, GlossyColorAt(1, 1, 28, 28, t[10], 3, 3)},
        {"disabled KK", 1, 1, {3, 3}, GlossyColorAt(1, 1, 28, 28, t[3], 3, 3)},
        {"unselected frame", 12, 12, {10, 0}, t[14]},
        {"selected frame", 0, 0, {10, 0}, t[11]},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        const COLORREF cr = PaintedPixel(Cell(c.nRow, c.nColumn), c.pt);
        // A COLORREF from a picture has an empty high byte, so this value cannot be a painted
        // colour.
        ASSERT_NE(cr, 0xFF000000u) << "the toolkit could not paint the cell";
        EXPECT_TRUE(IsNear(cr, c.crExpected, 3)) << std::hex << cr << " " << c.crExpected;
    }
}

} // namespace
