/*
 * Lays out and paints the owner-drawn text controls on test canvases and checks the result in two
 * ways. Where the text goes is read from the styled runs LayoutText returns, and what gets painted
 * is read from the pixels left by Draw. The fixture's panel is the parent of every control made
 * here, and the helpers above the tests find a run by its text or classify a pixel's colour. Flags
 * such as the border or the alignment are plain members set between construction and Draw. The
 * last test goes through a sizer instead, to check the size a control gets from its window's font.
 */
#include "controls/OwnerdrawedBoldText.h"
#include "controls/OwnerdrawedStatic.h"
#include "controls/OwnerdrawedStaticWithBackground.h"
#include "tests/gui/controls/ControlTestSupport.h"

#include <wx/dcclient.h>
#include <wx/sizer.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class COwnerdrawedStaticTest : public CControlHost
{
  protected:
    // The control is a child of the panel, and wxWidgets deletes children with their parent, so
    // the tests never delete it. Vertical centring is switched off to make line positions count
    // from the top edge; a test can then expect a fixed y such as 4 whatever the control's height.
    COwnerdrawedStatic* MakeStatic(const wxString& strText, int nWidth = 300, int nHeight = 80)
    {
        auto* pStatic = new COwnerdrawedStatic(m_pPanel, BuiltInControlDrawing(), wxID_ANY, strText,
                                               wxPoint(10, 10), wxSize(nWidth, nHeight));
        pStatic->m_bCenterVertically = false;
        return pStatic;
    }
};

// Compares the whole text of a run and returns the first match, or null when there is none. The
// pointer leads into aRuns, so it must not be used after that vector is reassigned or destroyed.
const StyledTextRun* FindRun(const std::vector<StyledTextRun>& aRuns, const std::string& strText)
{
    for (const StyledTextRun& run : aRuns)
        if (run.m_strText == strText)
            return &run;
    return nullptr;
}

// COLORREF keeps red in its lowest byte, so 0x0000EE has red 238 and green and blue 0, and passes.
// A smoothed edge pixel halfway to the 0xF5F5F5 background has green and blue near 122 and is not
// counted.
bool IsRedText(COLORREF cr)
{
    return GetRValue(cr) > 150 && GetGValue(cr) < 110 && GetBValue(cr) < 110;
}

bool IsDarkText(COLORREF cr)
{
    return GetRValue(cr) < 100 && GetGValue(cr) < 100 && GetBValue(cr) < 100;
}

// The literals are split after each \x1b because a hex escape takes in all hex digits that follow:
// \x1bE in one piece would be a single character 0x1BE.
TEST_F(COwnerdrawedStaticTest, SampleTextDrawsStyledRunsOnTheirLines)
{
    // "Bold" in bold, then plain, then "red" in colour 2 and back; a break; "second" and an italic word.
    const wxString strText = "\x1b"
                             "EBold\x1b"
                             "F plain \x1b"
                             "C2red\x1b"
                             "c\r\nsecond \x1b"
                             "4italic\x1b"
                             "5";
    COwnerdrawedStatic* pStatic = MakeStatic(strText);
    CCanvas canvas(300, 80);
    const wxRect rect(0, 0, 300, 80);
    // Kept const for the whole test, because the run pointers below lead into it. The same
    // rectangle goes to Draw later, so the run boxes also tell where to look for pixels.
    const std::vector<StyledTextRun> aRuns = pStatic->LayoutText(canvas.Dc(), rect);

    const StyledTextRun* pBold = FindRun(aRuns, "Bold");
    const StyledTextRun* pPlain = FindRun(aRuns, "plain");
    const StyledTextRun* pRed = FindRun(aRuns, "red");
    const StyledTextRun* pSecond = FindRun(aRuns, "second");
    const StyledTextRun* pItalic = FindRun(aRuns, "italic");
    // The ASSERT leaves the test when a run is missing, before any of the pointers is
    // dereferenced.
    ASSERT_TRUE(pBold && pPlain && pRed && pSecond && pItalic);
    EXPECT_TRUE(pBold->m_style.m_bBold);
    EXPECT_FALSE(pPlain->m_style.m_bBold);
    EXPECT_EQ(pRed->m_style.m_crColor, COLORREF(0x0000EE));
    // Black again: the colour was switched back before the line break and the red does not carry
    // over to the next line.
    EXPECT_EQ(pSecond->m_style.m_crColor, COLORREF(0));
    EXPECT_TRUE(pItalic->m_style.m_bItalic);
    // First line 4 pixels from the top; the break moves the second line down by one line height.
    EXPECT_EQ(pBold->m_nX, 0);
    EXPECT_EQ(pBold->m_nY, 4);
    EXPECT_EQ(pPlain->m_nY, 4);
    // Says that the plain run starts at or after the first column past the bold one. With a bold
    // width of 30, columns 0 to 29 are taken and 30 is the lowest x that passes.
    EXPECT_GT(pPlain->m_nX, pBold->m_nX + pBold->m_nWidth - 1);
    EXPECT_EQ(pSecond->m_nX, 0);
    // The line height is the height of a run: with 13 pixels the second line starts at 4 + 13 =
    // 17.
    EXPECT_EQ(pSecond->m_nY, 4 + pBold->m_nHeight);
    EXPECT_EQ(pSecond->m_nLine, 1);

    pStatic->Draw(canvas.Dc(), rect);
    const wxImage image = canvas.Image();
    // The background is the light dialog colour; the red run has red pixels, the plain run none.
    EXPECT_EQ(PixelOf(image, 299, 79), COLORREF(0xF5F5F5));
    const wxRect redBox(pRed->m_nX, pRed->m_nY, pRed->m_nWidth, pRed->m_nHeight);
    const wxRect plainBox(pPlain->m_nX, pPlain->m_nY, pPlain->m_nWidth, pPlain->m_nHeight);
    EXPECT_GT(CountPixels(image, redBox, IsRedText), 5);
    EXPECT_EQ(CountPixels(image, plainBox, IsRedText), 0);
    EXPECT_GT(CountPixels(image, plainBox, IsDarkText), 5);
}

TEST_F(COwnerdrawedStaticTest, BoldRunIsWiderThanTheSameWordPlain)
{
    COwnerdrawedStatic* pStatic = MakeStatic("Wide \x1b"
                                             "EWide");
    CCanvas canvas(300, 80);
    const std::vector<StyledTextRun> aRuns = pStatic->LayoutText(canvas.Dc(), wxRect(0, 0, 300, 80));
    // The blank is a run of its own, so the runs are the plain word, the blank and the bold word.
    // Index 2 is therefore compared with index 0.
    ASSERT_EQ(aRuns.size(), 3u);
    EXPECT_GT(aRuns[2].m_nWidth, aRuns[0].m_nWidth);
}

TEST_F(COwnerdrawedStaticTest, LineBreakRules)
{
    CCanvas canvas(300, 80);
    const wxRect rect(0, 0, 300, 80);

    COwnerdrawedStatic* pStatic = MakeStatic("A\r\nB");
    std::vector<StyledTextRun> aRuns = pStatic->LayoutText(canvas.Dc(), rect);
    ASSERT_EQ(aRuns.size(), 2u);
    // Taken from the simplest case and reused below as the distance between two lines.
    const int nLine = aRuns[0].m_nHeight;
    EXPECT_EQ(aRuns[1].m_nY, aRuns[0].m_nY + nLine);

    // Two breaks in a row are laid out as a word: A and B stay on one line.
    pStatic->SetLabel("A\r\n\r\nB");
    aRuns = pStatic->LayoutText(canvas.Dc(), rect);
    ASSERT_EQ(aRuns.size(), 3u);
    EXPECT_EQ(aRuns[2].m_strText, "B");
    EXPECT_EQ(aRuns[2].m_nY, aRuns[0].m_nY);

    // A blank between two breaks leaves one empty line.
    pStatic->SetLabel("A\r\n \r\nB");
    aRuns = pStatic->LayoutText(canvas.Dc(), rect);
    const StyledTextRun* pB = FindRun(aRuns, "B");
    // Looked up by text because the number of runs is not part of this rule. Once B is found the
    // vector cannot be empty, so aRuns[0] below is valid.
    ASSERT_TRUE(pB);
    // Two line heights: with 13 pixels and A at 4, the empty line is at 17 and B at 30.
    EXPECT_EQ(pB->m_nY, aRuns[0].m_nY + 2 * nLine);
}

TEST_F(COwnerdrawedStaticTest, LongTextWrapsWithinTheControl)
{
    COwnerdrawedStatic* pStatic = MakeStatic("one two three four five six seven eight nine ten", 120, 80);
    CCanvas canvas(120, 80);
    const std::vector<StyledTextRun> aRuns = pStatic->LayoutText(canvas.Dc(), wxRect(0, 0, 120, 80));
    int nLast = 0;
    for (const StyledTextRun& run : aRuns) {
        SCOPED_TRACE(run.m_strText);
        // The control is 120 wide and the text has to end 4 pixels before its right edge, hence
        // 116.
        EXPECT_LE(run.m_nX + run.m_nWidth, 116);
        // No line starts with a blank.
        if (run.m_nX == 0) {
            EXPECT_NE(run.m_strText, " ");
        }
        nLast = run.m_nLine;
    }
    // Lines count from 0, so a last line of 2 means at least three lines.
    EXPECT_GE(nLast, 2);
}

TEST_F(COwnerdrawedStaticTest, DisabledBorderedBoxIsGrey)
{
    COwnerdrawedStatic* pStatic = MakeStatic("\x1b"
                                             "C2Red text");
    pStatic->m_bBorder = true;
    pStatic->Disable();
    // Filled with green, which the control does not use, so that a pixel it leaves alone can be
    // told from one it paints.
    CCanvas canvas(300, 80, 0x00FF00);
    pStatic->Draw(canvas.Dc(), wxRect(0, 0, 300, 80));
    const wxImage image = canvas.Image();
    // The outer ring is untouched, the frame 0xCCCCCC, the box 0xF0F0F0, the text grey.
    EXPECT_EQ(PixelOf(image, 0, 0), COLORREF(0x00FF00));
    // The frame lies one pixel inside the control: row 1, column 1 and, for a height of 80, row
    // 78.
    EXPECT_EQ(PixelOf(image, 150, 1), COLORREF(0xCCCCCC));
    EXPECT_EQ(PixelOf(image, 1, 40), COLORREF(0xCCCCCC));
    EXPECT_EQ(PixelOf(image, 150, 78), COLORREF(0xCCCCCC));
    EXPECT_EQ(PixelOf(image, 250, 60), COLORREF(0xF0F0F0));
    // The text asks for colour 2, which is red when enabled; the disabled state has to override
    // colours set inside the text too.
    EXPECT_EQ(CountPixels(image, wxRect(0, 0, 300, 80), IsRedText), 0);
    // The search area takes in part of the frame's top row. Its 0xCC is 38 away from 0xA6 in each
    // channel, beyond the limit of 30, so the frame does not pass for text.
    EXPECT_GT(CountPixels(image, wxRect(6, 0, 100, 40), [](COLORREF cr) { return IsNear(cr, 0xA6A6A6, 30); }),
              5);
}

TEST_F(COwnerdrawedStaticTest, EnabledBorderedBoxAndFrameOnly)
{
    COwnerdrawedStatic* pStatic = MakeStatic("x");
    pStatic->m_bBorder = true;
    CCanvas canvas(300, 80, 0x00FF00);
    pStatic->Draw(canvas.Dc(), wxRect(0, 0, 300, 80));
    wxImage image = canvas.Image();
    EXPECT_EQ(PixelOf(image, 150, 1), COLORREF(0xB99D7F));
    // The right frame line of a 300 pixel wide control, one pixel in from the last column, 299.
    EXPECT_EQ(PixelOf(image, 298, 40), COLORREF(0xB99D7F));
    EXPECT_EQ(PixelOf(image, 250, 60), COLORREF(0xFFFFFF));

    // The border flag stays set, yet the frame now moves out to the very edge, rows 0 and 79 and
    // columns 0 and 299, and the inside is left unpainted. A second canvas is needed because the
    // first already has the white box on it.
    pStatic->m_bFrameOnly = true;
    CCanvas frameCanvas(300, 80, 0x00FF00);
    pStatic->Draw(frameCanvas.Dc(), wxRect(0, 0, 300, 80));
    image = frameCanvas.Image();
    EXPECT_EQ(PixelOf(image, 150, 0), COLORREF(0xB99D7F));
    EXPECT_EQ(PixelOf(image, 0, 40), COLORREF(0xB99D7F));
    EXPECT_EQ(PixelOf(image, 150, 79), COLORREF(0xB99D7F));
    EXPECT_EQ(PixelOf(image, 299, 40), COLORREF(0xB99D7F));
    EXPECT_EQ(PixelOf(image, 5, 5), COLORREF(0x00FF00));
}

TEST_F(COwnerdrawedStaticTest, TransparentWithoutBorderPaintsNoBackground)
{
    COwnerdrawedStatic* pStatic = MakeStatic("");
    pStatic->m_bTransparent = true;
    CCanvas canvas(300, 80, 0x00FF00);
    pStatic->Draw(canvas.Dc(), wxRect(0, 0, 300, 80));
    EXPECT_EQ(PixelOf(canvas.Image(), 150, 40), COLORREF(0x00FF00));
}

// Draws one label three times, enabled, disabled and right-aligned, each on its own canvas, so
// that red pixels can only come from the drawing being checked.
TEST_F(COwnerdrawedStaticTest, BoldTextDrawsInItsColourAndGreysWhenDisabled)
{
    auto* pBold = new COwnerdrawedBoldText(m_pPanel, BuiltInControlDrawing(), wxID_ANY, "Equity",
                                           wxPoint(10, 100), wxSize(120, 20));
    pBold->m_crText = 0x0000EE;
    CCanvas canvas(120, 20);
    pBold->Draw(canvas.Dc(), wxRect(0, 0, 120, 20));
    wxImage image = canvas.Image();
    EXPECT_EQ(PixelOf(image, 119, 0), COLORREF(0xF5F5F5));
    EXPECT_GT(CountPixels(image, wxRect(0, 0, 120, 20), IsRedText), 5);

    pBold->Disable();
    CCanvas disabled(120, 20);
    pBold->Draw(disabled.Dc(), wxRect(0, 0, 120, 20));
    image = disabled.Image();
    EXPECT_EQ(CountPixels(image, wxRect(0, 0, 120, 20), IsRedText), 0);

    // Right alignment puts the text against the right edge.
    pBold->Enable();
    pBold->m_bAlignRight = true;
    CCanvas right(120, 20);
    pBold->Draw(right.Dc(), wxRect(0, 0, 120, 20));
    image = right.Image();
    // The outer thirds of the 120 pixels are compared: columns 0 to 39 must be free of text and
    // columns 80 to 119 must hold some.
    EXPECT_EQ(CountPixels(image, wxRect(0, 0, 40, 20), IsRedText), 0);
    EXPECT_GT(CountPixels(image, wxRect(80, 0, 40, 20), IsRedText), 5);
}

TEST_F(COwnerdrawedStaticTest, BoldTextTakesTheToolkitFontOrItsOwnAndMeasuresInBold)
{
    // Every label without a font of its own has the toolkit's font for a control, the first as the later.
    auto* pPlain = new wxControl(m_pPanel, wxID_ANY, wxPoint(10, 200), wxSize(20, 20), wxBORDER_NONE);
    const wxFont fontToolkit = pPlain->GetFont();
    // Made without a size, so that the best size is the measured one.
    auto* pFirst =
        new COwnerdrawedBoldText(m_pPanel, BuiltInControlDrawing(), wxID_ANY, "Equity", wxPoint(10, 100));
    auto* pLater =
        new COwnerdrawedBoldText(m_pPanel, BuiltInControlDrawing(), wxID_ANY, "Equity", wxPoint(10, 130));
    EXPECT_EQ(pFirst->GetFont(), fontToolkit);
    EXPECT_EQ(pLater->GetFont(), fontToolkit);
    EXPECT_EQ(pLater->GetBestSize(), pFirst->GetBestSize());

    // A font of its own is measured, in bold: wider than the same text in the normal weight, and growing
    // with the font.
    struct Case
    {
        int nPoints;
    };
    // Carries the width from one case to the next, so the doubled font must measure wider than the
    // toolkit's size. The first case only has to exceed 0.
    int nLastWidth = 0;
    for (const Case& c : {Case{fontToolkit.GetPointSize()}, Case{fontToolkit.GetPointSize() * 2}}) {
        SCOPED_TRACE(c.nPoints);
        wxFont font = fontToolkit;
        font.SetPointSize(c.nPoints);
        pLater->SetFont(font);
        EXPECT_EQ(pLater->GetFont(), font);
        const wxSize size = pLater->GetBestSize();
        wxClientDC dc(pPlain);
        dc.SetFont(font);
        // The measuring context uses the same font in its normal weight, so any width beyond the
        // extra 4 pixels has to come from the bold type.
        EXPECT_GT(size.x, dc.GetTextExtent("Equity").x + 4);
        EXPECT_GT(size.x, nLastWidth);
        nLastWidth = size.x;
    }
}

TEST_F(COwnerdrawedStaticTest, StaticWithBackgroundIsWhiteBelowItsStrip)
{
    auto* pPanel = new COwnerdrawedStaticWithBackground(m_pPanel, BuiltInControlDrawing(), wxID_ANY,
                                                        wxPoint(10, 130), wxSize(100, 50));
    CCanvas canvas(100, 50, 0x00FF00);
    pPanel->Draw(canvas.Dc(), wxRect(0, 0, 100, 50));
    const wxImage image = canvas.Image();
    // The strip is rows 0 to 6, left in the canvas colour; white starts at row 7. Column 0 stays
    // unpainted as well, and white starts at column 1.
    EXPECT_EQ(PixelOf(image, 50, 3), COLORREF(0x00FF00));
    EXPECT_EQ(PixelOf(image, 50, 6), COLORREF(0x00FF00));
    EXPECT_EQ(PixelOf(image, 50, 7), COLORREF(0xFFFFFF));
    EXPECT_EQ(PixelOf(image, 0, 30), COLORREF(0x00FF00));
    EXPECT_EQ(PixelOf(image, 1, 30), COLORREF(0xFFFFFF));
}

} // namespace

namespace {

// A field given a fixed size for the standard text grows, in its window's sizer, to show every line of its
// label when the window's font is twice as large; with the standard font it keeps the size it was given.
TEST_F(COwnerdrawedStaticTest, FixedSizeGrowsToShowItsLabelInALargerFont)
{
    struct Case
    {
        const char* pszName;
        wxString strText;
        wxSize size;
        bool bBorder;
        bool bCenter;
    };
    const Case aCases[] = {
        {"bold caption, bordered and centred",
         "\x1b"
         "EPayouts\x1b"
         "F",
         wxSize(90, 22), true, true},
        {"one line from the top", "Running version 1.0.0.0", wxSize(300, 26), false, false},
        {"wrapped lines from the top",
         "Please choose one of the predefined quizzes or define the hero's range by hand. Click on Start.",
         wxSize(300, 60), true, false},
    };
    for (const int nPixels : {13, 26})
        for (const Case& c : aCases) {
            SCOPED_TRACE(std::string(c.pszName) + " at " + std::to_string(nPixels) + " pixels");
            // Set before the control is made, because a child takes over its parent's font on
            // creation. The size is given in pixels, with width 0 leaving the width to the font.
            m_pPanel->SetFont(wxFont(wxFontInfo(wxSize(0, nPixels)).FaceName("DejaVu Sans")));
            auto* pStatic = new COwnerdrawedStatic(m_pPanel, BuiltInControlDrawing(), wxID_ANY, c.strText,
                                                   wxDefaultPosition, c.size);
            pStatic->m_bBorder = c.bBorder;
            pStatic->m_bCenterVertically = c.bCenter;
            auto* pSizer = new wxBoxSizer(wxVERTICAL);
            // Added without a proportion or the expand flag, so the control gets the size it asks
            // for and not a share of the 1000 x 600 panel.
            pSizer->Add(pStatic);
            m_pPanel->SetSizer(pSizer);
            m_pPanel->SetSize(wxSize(1000, 600));
            m_pPanel->Layout();
            const wxSize size = pStatic->GetSize();
            // 13 pixels is the standard text height the fixed sizes were made for; at 26 only the
            // visibility of the text is checked, not an exact size.
            if (nPixels == 13) {
                EXPECT_EQ(size, c.size);
            }
            CCanvas canvas(size.x, size.y);
            // Laid out in the size the sizer gave, not in the size of the case, since the point is
            // that the grown control hides no run.
            for (const StyledTextRun& run : pStatic->LayoutText(canvas.Dc(), wxRect(size)))
                EXPECT_TRUE(run.m_bVisible)
                    << "\"" << run.m_strText << "\" hidden in " << size.x << "x" << size.y;
            // SetSizer deletes the old sizer and Destroy removes the control, so the next of the
            // six rounds starts with an empty panel.
            m_pPanel->SetSizer(nullptr);
            pStatic->Destroy();
        }
}

} // namespace
