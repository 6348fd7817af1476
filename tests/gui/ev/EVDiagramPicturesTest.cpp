// The EV diagram's pictures and shaded arrows, drawn on a memory bitmap and probed pixel by pixel.
#include "common/IniProfile.h"
#include "ev/EVDiagramPictures.h"
#include "ev/model/EVTreeData.h"
#include "platform/ui/ResourceCatalogue.h"
#include "sharedobjects/model/SharedObjects.h"
#include "tests/support/WindowTestContext.h"

#include <wx/dcmemory.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Checks the EV diagram's drawing functions by running each on a small white bitmap and comparing
// the pixels that result. Drawn supplies the canvas and returns it as an image; At reads one pixel
// of it, and CountNonWhite measures how much of an area was painted. Because the canvas starts out
// white, a count of 0 shows that nothing was drawn there, and equal counts for the whole image and
// a rectangle show that nothing spilled outside it. The header and tournament tests draw from the
// application's shared tree, while the end node test builds its own.
const wxColour s_colourPaper(255, 255, 255);

// A white 300 x 200 picture with the drawing on it.
wxImage Drawn(const std::function<void(wxDC&)>& draw)
{
    wxBitmap bitmap(300, 200, 24);
    {
        // The inner block destroys the DC before the conversion below, which releases the bitmap;
        // wxWidgets wants a bitmap deselected before its pixels are read elsewhere.
        wxMemoryDC dc(bitmap);
        // A new bitmap's content is undefined, so without this clear the counts of non-white
        // pixels would mean nothing.
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        draw(dc);
    }
    return bitmap.ConvertToImage();
}

wxColour At(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// GetBottom and GetRight are inclusive, hence the <=: a rectangle 6 wide at x 100 covers 100 to
// 105. Nothing is clipped, so the rectangle must lie within the image.
int CountNonWhite(const wxImage& image, const wxRect& rc)
{
    int n = 0;
    for (int y = rc.GetTop(); y <= rc.GetBottom(); ++y)
        for (int x = rc.GetLeft(); x <= rc.GetRight(); ++x)
            n += At(image, x, y) != s_colourPaper ? 1 : 0;
    return n;
}

TEST(EVDiagramPicturesTest, ArrowBodiesCarryTheFamilysShades)
{
    struct Case
    {
        int nFamily;
        wxColour outer, upper, middle, lower;
    };
    const Case aCases[] = {
        {EV_ARROW_BLUE, {56, 93, 138}, {184, 202, 235}, {194, 209, 237}, {202, 215, 239}},
        {EV_ARROW_GREY, {164, 164, 164}, {200, 200, 200}, {207, 207, 207}, {213, 213, 213}},
        {EV_ARROW_ORANGE, {241, 142, 93}, {244, 168, 130}, {247, 180, 147}, {249, 193, 165}},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nFamily);
        // Both arrows share one image without touching: the body is probed in columns 9 to 100,
        // the connector in columns 150 to 154.
        const wxImage image = Drawn([&](wxDC& dc) {
            DrawArrowBody(dc, 10, 100, 50, c.nFamily);
            DrawArrowConnector(dc, 150, 20, 120, c.nFamily);
        });
        // The y passed in, 50, is the middle of five rows: 48 and 52 carry the outer shade, 49 to
        // 51 the three inner ones.
        EXPECT_EQ(At(image, 40, 48), c.outer);
        EXPECT_EQ(At(image, 40, 49), c.upper);
        EXPECT_EQ(At(image, 40, 50), c.middle);
        EXPECT_EQ(At(image, 40, 51), c.lower);
        EXPECT_EQ(At(image, 40, 52), c.outer);
        EXPECT_EQ(At(image, 40, 53), s_colourPaper);
        EXPECT_EQ(At(image, 10, 50), c.middle);
        EXPECT_EQ(At(image, 99, 50), c.middle);
        EXPECT_EQ(At(image, 100, 50), s_colourPaper); // the end is left out
        EXPECT_EQ(At(image, 9, 50), s_colourPaper);
        // Upright: outer at both edges, the inner shades between.
        EXPECT_EQ(At(image, 150, 60), c.outer);
        // Unlike the body's y, the connector's x of 150 is its left edge, so the middle shade lies
        // two pixels further on.
        EXPECT_EQ(At(image, 152, 60), c.middle);
        EXPECT_EQ(At(image, 154, 60), c.outer);
        EXPECT_EQ(At(image, 152, 119), c.middle);
        EXPECT_EQ(At(image, 152, 120), s_colourPaper);
    }
}

TEST(EVDiagramPicturesTest, ArrowHeadPointsRightFromTheBodysEnd)
{
    for (const bool bHot : {false, true}) {
        SCOPED_TRACE(bHot);
        const wxImage image = Drawn([&](wxDC& dc) { DrawArrowHead(dc, 100, 50, bHot); });
        // Six wide, eleven high: (100, 45) to (105, 55); the tip at the middle row.
        EXPECT_GT(CountNonWhite(image, wxRect(100, 45, 6, 11)), 20);
        // The blank strips on both sides pin the head to columns 100 to 105, so it neither
        // overlaps the body that ends at 99 nor grows past its tip.
        EXPECT_EQ(CountNonWhite(image, wxRect(90, 30, 10, 40)), 0);
        EXPECT_EQ(CountNonWhite(image, wxRect(106, 30, 10, 40)), 0);
        EXPECT_NE(At(image, 100, 50), s_colourPaper);
        EXPECT_EQ(At(image, 105, 45), s_colourPaper); // the corner beside the tip
        // Orange when the pointer is on it, blue otherwise.
        const wxColour edge = At(image, 100, 50);
        // Comparing two booleans tests both directions: the hot head must have more red than blue,
        // the other one must not.
        EXPECT_EQ(edge.Red() > edge.Blue(), bHot) << edge.GetAsString();
    }
}

TEST(EVDiagramPicturesTest, EndNodesShowTheirPictureCentredOnThePlayerBox)
{
    // The tree is given the profile's address, so the profile is declared first and outlives it.
    CIniProfile profile;
    CEVTreeData tree(&profile);
    const wxRect rcPlayer(40, 60, 54, 21);
    struct Case
    {
        int nZoom;
        bool bFold, bShowdown, bAutoFold;
        int nPicture; // 0: none
    };
    const Case aCases[] = {
        {100, false, false, false, 0},   {100, true, false, false, 4357}, {100, false, true, false, 4359},
        {100, false, false, true, 4369}, {100, true, true, false, 4357}, // fold wins over showdown
        {200, false, true, false, 4359},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nPicture);
        tree.m_nZoom = c.nZoom;
        CEVTreeNode node;
        node.m_bFoldEnd = c.bFold;
        node.m_bShowdown = c.bShowdown;
        node.m_bAutoFold = c.bAutoFold;
        wxRect rc;
        // The returned rectangle is caught through the capture, since Drawn itself hands back only
        // the image.
        const wxImage image = Drawn([&](wxDC& dc) { rc = DrawEndNodePicture(dc, tree, node, rcPlayer); });
        if (c.nPicture == 0) {
            EXPECT_TRUE(rc.IsEmpty());
            EXPECT_EQ(CountNonWhite(image, wxRect(0, 0, 300, 200)), 0);
            continue;
        }
        // 25 zoomed units square, at the box's left edge, around the box's middle row (70).
        const int nSide = 25 * c.nZoom / 100;
        EXPECT_EQ(rc.GetLeft(), 40);
        EXPECT_EQ(rc.width, nSide);
        // The box covers rows 60 to 80, so its exact centre is 70.5. A side of 25 can meet that
        // with y = 58, but a side of 50 gives 70 or 71; the tolerance allows for this rounding.
        EXPECT_NEAR(rc.y + rc.height / 2.0, 70.5, 1.0);
        EXPECT_EQ(CountNonWhite(image, wxRect(0, 0, 300, 200)), CountNonWhite(image, rc));
        // The drawing is the resource picture, scaled to the square.
        const wxImage picture = LoadResourceImage(c.nPicture).GetSubImage(wxRect(0, 0, 25, 25));
        const wxImage mask = LoadResourceImage(c.nPicture).GetSubImage(wxRect(0, 25, 25, 25));
        for (const wxPoint& pt : {wxPoint(12, 12), wxPoint(4, 20), wxPoint(20, 4)}) {
            // At zoom 200 the side is 50, so the picture's point (4, 20) is looked up 8 right of
            // and 40 below the drawn corner.
            const wxPoint ptDrawn(rc.x + pt.x * nSide / 25, rc.y + pt.y * nSide / 25);
            if (mask.GetRed(pt.x, pt.y) < 128)
                EXPECT_EQ(At(image, ptDrawn.x, ptDrawn.y), At(picture, pt.x, pt.y)) << pt.x << "," << pt.y;
            else
                EXPECT_EQ(At(image, ptDrawn.x, ptDrawn.y), s_colourPaper) << pt.x << "," << pt.y;
        }
    }
}

TEST(EVDiagramPicturesTest, UnsetBoardCardsShowTheBackSetOnesTheirFace)
{
    RegisterEVDiagramPictures(); // the back is read before anything is drawn
    const wxImage back = LoadResourceImage(4355);
    // The back's 27 rows are followed by 27 rows of mask, which the loop below reads at 27 + y.
    ASSERT_EQ(back.GetHeight(), 54);
    struct Case
    {
        int nRank, nSuit;
        bool bBack;
    };
    // Ranks run from 0 to 12 and suits from 0 to 3. The pairs 0/4 and 13/0 each step just past one
    // limit and must show the back, while 0/0 and 12/3 are the first and last real cards.
    const Case aCases[] = {{-1, -1, true}, {0, 4, true}, {13, 0, true}, {0, 0, false}, {12, 3, false}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.nRank << "/" << c.nSuit);
        const wxImage image = Drawn([&](wxDC& dc) {
            DrawBoardCard(dc, TestWindowContext().Drawing().Fonts(), c.nRank, c.nSuit, 30, 40);
        });
        int nSameAsBack = 0, nShown = 0;
        for (int y = 0; y < 27; ++y)
            for (int x = 0; x < 20; ++x)
                if (back.GetRed(x, 27 + y) < 128) {
                    ++nShown;
                    nSameAsBack += At(image, 30 + x, 40 + y) == At(back, x, y) ? 1 : 0;
                }
        // A back must match at every unmasked pixel; for a face, one differing pixel is enough.
        EXPECT_EQ(nSameAsBack == nShown, c.bBack) << nSameAsBack << " of " << nShown;
        EXPECT_EQ(CountNonWhite(image, wxRect(0, 0, 300, 200)), CountNonWhite(image, wxRect(30, 40, 20, 27)));
    }
}

TEST(EVDiagramPicturesTest, GameHeaderHasItsLabelsLeftOfTheRedValues)
{
    CEVTreeData& tree = *TestWindowContext().Shared().m_pEVTreeData;
    const wxImage image = Drawn([&](wxDC& dc) { DrawGameHeader(dc, tree, wxPoint(10, 10)); });
    // Each start value lies outside the image or at its far edge, so the first matching pixel
    // replaces it. If no label pixel is found, the -1 fails the check against 110.
    int nRightmostLabel = -1, nLeftmostValue = 300, nTop = 200, nBottom = -1;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x) {
            const wxColour c = At(image, x, y);
            if (c == s_colourPaper)
                continue;
            nTop = std::min(nTop, y);
            nBottom = std::max(nBottom, y);
            // Reddish pixels count as values and dark ones as labels. Paler ones, such as smoothed
            // glyph edges, only extend the top and bottom.
            if (c.Red() > 150 && c.Green() < 100)
                nLeftmostValue = std::min(nLeftmostValue, x);
            else if (c.Red() < 100)
                nRightmostLabel = std::max(nRightmostLabel, x);
        }
    // Labels right-aligned in at least 110 pixels, the values 4 pixels on; four lines of 14 pixels.
    EXPECT_GE(nTop, 10);
    EXPECT_GT(nRightmostLabel, 10 + 100);
    EXPECT_LT(nRightmostLabel, nLeftmostValue - 2);
    // The values' left limit is 10 + 110 + 4 = 124, from the origin, the label width and the gap.
    EXPECT_GE(nLeftmostValue, 10 + 114);
    EXPECT_LT(nLeftmostValue, nRightmostLabel + 12);
    // Three steps of 14 pixels separate the first line from the fourth, 42 in all; asking for more
    // than 36 leaves room for the glyphs' own heights.
    EXPECT_GT(nBottom - nTop, 3 * 12);
}

TEST(EVDiagramPicturesTest, TournamentBlockStandsOnItsBottomInTournamentModeOnly)
{
    CEVTreeData& tree = *TestWindowContext().Shared().m_pEVTreeData;
    // The tree is shared with other tests, so its mode is saved here and put back right after the
    // last drawing.
    const int bCash = tree.m_bCashGame;
    tree.m_bCashGame = 1;
    int nTop = 0;
    wxImage image = Drawn([&](wxDC& dc) { nTop = DrawTournamentBlock(dc, tree, 4, 190); });
    // With nothing to draw, the function returns the bottom it was given, so the block takes up no
    // height.
    EXPECT_EQ(nTop, 190);
    EXPECT_EQ(CountNonWhite(image, wxRect(0, 0, 300, 200)), 0);

    tree.m_bCashGame = 0;
    image = Drawn([&](wxDC& dc) { nTop = DrawTournamentBlock(dc, tree, 4, 190); });
    tree.m_bCashGame = bCash;
    // The block grows upwards from 190: four lines of at least 12 pixels put its top above row
    // 142.
    EXPECT_LT(nTop, 190 - 4 * 12); // at least the four fixed lines
    EXPECT_GT(CountNonWhite(image, wxRect(4, nTop, 296, 190 - nTop)), 0);
    // The returned top must be a true upper bound, with no pixel painted above it.
    EXPECT_EQ(CountNonWhite(image, wxRect(0, 0, 300, nTop)), 0);
    EXPECT_EQ(CountNonWhite(image, wxRect(0, 191, 300, 9)), 0);
}

} // namespace
