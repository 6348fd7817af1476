/*
 * Checks how the HTML engine sizes, places and paints bitmaps, icons, image strips and resource
 * strings. SetUp answers resource ids through the static hooks with small generated pictures, and
 * the inherited TearDown puts the defaults back. Tests then either compare measured sizes or draw
 * on the white canvas and read pixels, line data, the run log or the animation list. The run log
 * has to be switched on before the drawing whose runs are wanted.
 */
#include "controls/PPHtmlDrawer.h"
#include "platform/base/Folders.h"
#include "tests/gui/controls/HtmlTestCanvas.h"

#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/image.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

namespace {

// 20 x 27: magenta left half, green right half.
wxBitmap MakeCard()
{
    wxImage image(20, 27);
    image.SetRGB(wxRect(0, 0, 10, 27), 255, 0, 255);
    image.SetRGB(wxRect(10, 0, 10, 27), 0, 255, 0);
    return wxBitmap(image);
}

// A 64 x 16 strip of four frames: red, green, blue, black.
wxBitmap MakeStrip()
{
    // Frame n starts at x = 16 n, and each frame is as wide as the strip is high, which is how the
    // engine counts 64 / 16 = 4 frames.
    wxImage image(64, 16);
    image.SetRGB(wxRect(0, 0, 16, 16), 255, 0, 0);
    image.SetRGB(wxRect(16, 0, 16, 16), 0, 255, 0);
    image.SetRGB(wxRect(32, 0, 16, 16), 0, 0, 255);
    image.SetRGB(wxRect(48, 0, 16, 16), 0, 0, 0);
    return wxBitmap(image);
}

class CHtmlPicturesTest : public CHtmlHooksTest
{
  protected:
    void SetUp() override
    {
        HtmlResourceHooks hooks;
        // An invalid bitmap stands for a resource that does not exist, so ids other than 5 and 6
        // test the failing path.
        hooks.fnLoadBitmap = [](int nId) {
            return nId == 5 ? MakeCard() : nId == 6 ? MakeStrip() : wxBitmap();
        };
        hooks.fnLoadIcon = [](int nId, const wxSize& size) {
            if (nId != 1)
                return wxBitmap();
            // The icon is made in the size the engine asks for.
            wxImage image(size.x, size.y);
            image.SetRGB(wxRect(size), 0, 0, 255);
            return wxBitmap(image);
        };
        hooks.fnLoadString = [](int nId) { return nId == 7 ? wxString("Hello") : wxString(); };
        CPPHtmlDrawer::SetResourceHooks(hooks);
    }

    CHtmlCanvas m_Canvas;
    // Built before SetUp installs the hooks, so these tests rely on the engine looking the hooks
    // up when it measures or draws.
    CPPHtmlDrawer m_Html{BuiltInControlDrawing()};
};

} // namespace

TEST_F(CHtmlPicturesTest, PictureSizesFollowWidthHeightAndShadow)
{
    struct Case
    {
        const char* pszHtml;
        wxSize size; // measured, each one pixel more than the layout
    };
    // The card of 20 x 27 measures 20 + 1 by 27 + 1. Its shadow widens that to 20 + 4 + 1 = 25 and
    // leaves the height at 28. Anything that cannot be loaded takes no room and leaves only the
    // added pixel, 1 x 1.
    const Case cases[] = {
        {"<bmp idres=5 mask>", {21, 28}},
        {"<bmp idres=5 width=50%>", {11, 28}}, // half the natural width
        {"<bmp idres=5 width=40 height=10>", {41, 11}},
        {"<bmp idres=5 style=s>", {25, 28}},        // the box grows by the 4-pixel shadow offset
        {"<bmp idres=99>", {1, 1}},                 // missing: nothing
        {"<bmp iddll=5 srcdll=\"x.dll\">", {1, 1}}, // module resources mean nothing here
        {"<icon handle=0x1A2B>", {1, 1}},           // handles mean nothing here
        {"<icon idres=1>", {33, 33}},               // the standard 32 x 32 icon size
        {"<icon idres=1 width=50%>", {17, 33}},
        {"<ilst idres=6>", {17, 17}},       // square frames of the strip's height
        {"<ilst idres=6 cx=8>", {9, 9}},    // cy takes cx
        {"<ilst idres=6 cx=32>", {1, 1}},   // 32 x 32 frames: none fits the 16-pixel strip
        {"<ilst idres=6 index=4>", {1, 1}}, // beyond the four frames
        {"<ilst index=0>", {1, 1}},         // no image list is ever set
        {"<string idres=99>", {1, 1}},
    };
    // One engine measures all the texts in turn, so nothing of one text may carry over into the
    // next size.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszHtml);
        EXPECT_EQ(m_Html.Measure(m_Canvas.Dc(), c.pszHtml), c.size);
    }
}

TEST_F(CHtmlPicturesTest, MaskedCardSitsOnTheBaselineWithMagentaTransparent)
{
    m_Html.EnableRunLog(true);
    m_Canvas.MeasureAndDraw(m_Html, "Ag<bmp idres=5 mask>");
    ASSERT_EQ(m_Html.GetLines().size(), 1u);
    const HtmlLineInfo& line = m_Html.GetLines()[0];
    EXPECT_EQ(line.nHeight, 27 + line.nDescent); // the ascent is raised to the picture's height
    // The first run is the text "Ag", and the picture starts where it ends.
    const int x = m_Html.GetRunLog()[0].rc.width;
    // With a height of 27 + descent this is row 26, the last of the card's rows 0 to 26. Offset 15
    // falls in the green half of the card, offset 5 in the magenta half.
    const int nBottom = line.nHeight - line.nDescent - 1; // last row above the baseline
    EXPECT_EQ(m_Canvas.Pixel(x + 15, nBottom), s_crGreen);
    EXPECT_EQ(m_Canvas.Pixel(x + 15, 0), s_crGreen);
    EXPECT_EQ(m_Canvas.Pixel(x + 15, nBottom + 1), s_crWhite);
    EXPECT_EQ(m_Canvas.Pixel(x + 5, nBottom), s_crWhite); // magenta is transparent
}

TEST_F(CHtmlPicturesTest, UnmaskedPictureKeepsItsMagentaAndEffectsChangeColours)
{
    // The three cards stand side by side at x = 0, 20 and 40; adding 15 to a card's left edge
    // reaches its green half.
    m_Canvas.MeasureAndDraw(m_Html, "<bmp idres=5><bmp idres=5 style=g><bmp idres=5 style=d>");
    // Without "mask" the magenta is painted like any other colour.
    EXPECT_EQ(m_Canvas.Pixel(5, 10), 0xFF00FFu);
    // Grey scale: 0.587 x 255 = 150 in every channel.
    const COLORREF crGrey = m_Canvas.Pixel(20 + 15, 10);
    EXPECT_EQ(crGrey & 0xFF, (crGrey >> 8) & 0xFF);
    EXPECT_NEAR(int(crGrey & 0xFF), 150, 1);
    // Darkened: 255 x 0.75 = 191.
    EXPECT_NEAR(int((m_Canvas.Pixel(40 + 15, 10) >> 8) & 0xFF), 191, 1);
}

TEST_F(CHtmlPicturesTest, ShadowIsPaintedRightAndBelow)
{
    m_Canvas.MeasureAndDraw(m_Html, "<bmp idres=5 style=s>", 10, 10);
    // Drawn at 10, the card covers x = 10 to 29, so x = 31 lies in the 4-pixel shadow beside it.
    const COLORREF crShadow = m_Canvas.Pixel(10 + 21, 10 + 15); // right of the picture
    EXPECT_NE(crShadow, s_crWhite);
    EXPECT_EQ(crShadow & 0xFF, (crShadow >> 16) & 0xFF); // grey
    // The picture itself lies over its shadow and keeps its colour.
    EXPECT_EQ(m_Canvas.Pixel(10 + 15, 10 + 15), s_crGreen);
    EXPECT_EQ(m_Canvas.Pixel(10 + 15, 5), s_crWhite); // nothing above
}

TEST_F(CHtmlPicturesTest, AnimatedStripStepsEveryFifthTickAndWraps)
{
    m_Canvas.MeasureAndDraw(m_Html, "<ilst idres=6 speed=5>");
    ASSERT_EQ(m_Html.GetAnimations().size(), 1u);
    EXPECT_EQ(m_Html.GetAnimations()[0].nFrameCount, 4);
    EXPECT_EQ(m_Canvas.Pixel(8, 8), s_crRed);
    // Four ticks only count and report no change; the fifth moves to the next frame and returns
    // true.
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(m_Html.StepAnimations());
    EXPECT_TRUE(m_Html.StepAnimations());
    EXPECT_EQ(m_Html.GetAnimations()[0].nFrame, 1);
    // Stepping changes only the frame number, so the new frame appears on the canvas with the next
    // Draw.
    m_Html.Draw(m_Canvas.Dc(), wxRect(0, 0, 17, 17));
    EXPECT_EQ(m_Canvas.Pixel(8, 8), s_crGreen);
    // 5 ticks are done already; 15 more make 20, one full round.
    for (int i = 0; i < 15; ++i)
        m_Html.StepAnimations();
    EXPECT_EQ(m_Html.GetAnimations()[0].nFrame, 0); // 4 frames x 5 ticks: back to the first
}

TEST_F(CHtmlPicturesTest, ResourceStringsAreTextRuns)
{
    m_Html.EnableRunLog(true);
    m_Canvas.MeasureAndDraw(m_Html, "<a href=\"https://example.org\"><string idres=7></a>");
    // The loaded string becomes an ordinary run inside the link, so it also yields a link area.
    ASSERT_EQ(m_Html.GetRunLog().size(), 1u);
    EXPECT_EQ(m_Html.GetRunLog()[0].strText, "Hello");
    EXPECT_EQ(m_Html.GetLinkAreas().size(), 1u);
}

TEST_F(CHtmlPicturesTest, StringResourceLines)
{
    // Copies the current hooks and replaces just the string loader, so the pictures from SetUp
    // stay available.
    HtmlResourceHooks hooks = CPPHtmlDrawer::GetResourceHooks();
    hooks.fnLoadString = [](int nId) { return nId == 8 ? wxString("first\nsecond\n") : wxString(); };
    CPPHtmlDrawer::SetResourceHooks(hooks);
    EXPECT_EQ(m_Html.GetStringResourceLine(8, 0), "first");
    EXPECT_EQ(m_Html.GetStringResourceLine(8, 1), "second");
    // The text after the final line break is empty. An index past the end, an unknown id and id 0
    // return the same empty string, so a caller cannot tell these cases apart.
    EXPECT_EQ(m_Html.GetStringResourceLine(8, 2), "");
    EXPECT_EQ(m_Html.GetStringResourceLine(8, 3), "");
    EXPECT_EQ(m_Html.GetStringResourceLine(9, 0), "");
    EXPECT_EQ(m_Html.GetStringResourceLine(0, 0), "");
}

TEST_F(CHtmlPicturesTest, PictureFilesAreReadOnlyInsideThePictureFolder)
{
    // <temp>/pictures/p.png and <temp>/outside.png, and a link inside the folder that points out.
    const std::string strRoot = JoinPath(GetXdgDataHome(), "html-pictures");
    const std::string strFolder = JoinPath(strRoot, "pictures");
    ASSERT_TRUE(MakeFolders(strFolder));
    // The PNG handler has to be registered before SaveFile can write the files. wxWidgets owns it
    // from then on, so it is not deleted here.
    wxImage::AddHandler(new wxPNGHandler);
    wxImage image(8, 6);
    image.SetRGB(wxRect(0, 0, 8, 6), 0, 0, 255);
    ASSERT_TRUE(image.SaveFile(JoinPath(strFolder, "p.png"), wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(image.SaveFile(JoinPath(strRoot, "outside.png"), wxBITMAP_TYPE_PNG));
    // The link's own path lies inside the folder while its target does not, so comparing the
    // written path alone would let it through.
    ASSERT_EQ(symlink(JoinPath(strRoot, "outside.png").c_str(), JoinPath(strFolder, "link.png").c_str()), 0);

    HtmlResourceHooks hooks = CPPHtmlDrawer::GetResourceHooks();
    hooks.strPictureFolder = strFolder;
    CPPHtmlDrawer::SetResourceHooks(hooks);
    struct Case
    {
        std::string strHtml;
        wxSize size;
    };
    // The 8 x 6 picture measures 9 x 7 when it is accepted. A refused file measures 1 x 1, just
    // like one that does not exist.
    const Case cases[] = {
        {"<bmp file=p.png>", {9, 7}},
        {"<bmp file=\"../outside.png\">", {1, 1}},
        {"<bmp file=\"" + JoinPath(strRoot, "outside.png") + "\">", {1, 1}},
        {"<bmp file=link.png>", {1, 1}},
        {"<bmp file=missing.png>", {1, 1}},
        {"<icon file=p.png>", {33, 33}}, // scaled to the icon size
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strHtml);
        EXPECT_EQ(m_Html.Measure(m_Canvas.Dc(), wxString::FromUTF8(c.strHtml)), c.size);
    }
    // The files go first because rmdir removes only empty folders, and the inner folder goes
    // before its parent.
    RemoveFile(JoinPath(strFolder, "link.png"));
    RemoveFile(JoinPath(strFolder, "p.png"));
    RemoveFile(JoinPath(strRoot, "outside.png"));
    rmdir(strFolder.c_str());
    rmdir(strRoot.c_str());
}

TEST_F(CHtmlPicturesTest, TableBackgroundPictureIsTiled)
{
    m_Canvas.MeasureAndDraw(m_Html,
                            "<table background=\"idres:6\"><tr><td width=100 height=20></td></tr></table>");
    // The 64 x 16 strip repeats from the table's corner: red at 0..15 and again at 64..79.
    EXPECT_EQ(m_Canvas.Pixel(5, 5), s_crRed);
    // x = 20 is in the second frame: a background shows the whole strip, not a single frame of it.
    EXPECT_EQ(m_Canvas.Pixel(20, 5), s_crGreen);
    EXPECT_EQ(m_Canvas.Pixel(70, 5), s_crRed);
    // Row 18 is row 2 of the second tile, since the strip is 16 pixels high.
    EXPECT_EQ(m_Canvas.Pixel(5, 18), s_crRed);
}

TEST_F(CHtmlPicturesTest, PictureWiderThanTheRestOfTheLineStartsANewLine)
{
    CPPHtmlDrawer measure{BuiltInControlDrawing()};
    // Measured by a separate engine without a width limit; the 1 taken off is the pixel that
    // Measure adds.
    const int nWord = measure.Measure(m_Canvas.Dc(), "word").x - 1;
    // The word fits with 10 pixels to spare, too few for the 20-pixel card, which therefore has to
    // move down.
    m_Html.SetMaxWidth(nWord + 10);
    m_Html.Measure(m_Canvas.Dc(), "word<bmp idres=5>");
    EXPECT_EQ(m_Html.GetLines().size(), 2u);
    EXPECT_TRUE(m_Html.GetLines()[0].bWrapped);
}
