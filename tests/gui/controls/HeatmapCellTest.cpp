#include "controls/OwnerdrawedColoredButton.h"
#include "core/range/HandRangeBase.h"
#include "platform/ui/PrivateMessages.h"
#include "tests/gui/controls/ControlTestSupport.h"
#include "tests/gui/controls/SmallControlsTestSupport.h"

#include <gtest/gtest.h>

namespace {

class CHeatmapCellTest : public CControlHost
{
  protected:
    // A 38 x 29 cell: the inner rectangle is 36 x 27 from (1, 1).
    wxImage Paint(COwnerdrawedColoredButton& cell)
    {
        CCanvas canvas(38, 29);
        cell.Draw(canvas.Dc(), wxRect(0, 0, 38, 29));
        return canvas.Image();
    }
    CHandRangeBase m_range;
};

// The pair JJ (row and column 3) holds (3, s1, 3, s2) with s1 > s2; drawing order (1,0) (2,0) (2,1) (3,0)
// (3,1) (3,2).
constexpr int s_nJ = 3;

TEST_F(CHeatmapCellTest, StoredValuesAndTheirMeans)
{
    COwnerdrawedColoredButton cell(BuiltInControlDrawing(), s_nJ, s_nJ, &m_range, nullptr);
    EXPECT_DOUBLE_EQ(cell.GetEquity(-1, -1), -1.0); // nothing stored yet
    cell.SetComboValues(50, 40, 10, 60, true, -1, -1);
    cell.SetComboValues(70, -1, -1, 90, false, 2, 1);
    cell.SetComboValues(99, 99, 99, 99, true, 0, 1); // no combination of JJ: ignored
    cell.SetComboValues(99, 99, 99, 99, true, 4, 0);
    EXPECT_DOUBLE_EQ(cell.GetEquity(2, 1), 70.0);
    EXPECT_DOUBLE_EQ(cell.GetWin(2, 1), 40.0); // -1 kept the stored win and tie
    EXPECT_DOUBLE_EQ(cell.GetTie(2, 1), 10.0);
    EXPECT_DOUBLE_EQ(cell.GetPlayabilityEquity(2, 1), 90.0);
    EXPECT_DOUBLE_EQ(cell.GetEquity(0, 1), (5 * 50 + 70) / 6.0); // not a combination: the mean
    EXPECT_DOUBLE_EQ(cell.GetPlayabilityEquity(-1, -1), (5 * 60 + 90) / 6.0);
    EXPECT_TRUE(cell.HasVaryingPlayabilityEquity());
    cell.ResetValues();
    EXPECT_DOUBLE_EQ(cell.GetPlayabilityEquity(3, 2), -1.0);
    EXPECT_FALSE(cell.HasVaryingPlayabilityEquity());
    EXPECT_EQ(cell.GetHandName(), "JJ");
    EXPECT_EQ(COwnerdrawedColoredButton(BuiltInControlDrawing(), 0, 1, &m_range, nullptr).GetHandName(),
              "AKs");
    EXPECT_EQ(COwnerdrawedColoredButton(BuiltInControlDrawing(), 1, 0, &m_range, nullptr).GetHandName(),
              "AKo");
}

TEST_F(CHeatmapCellTest, ColourScalePictureIsTakenOnce)
{
    COwnerdrawedColoredButton cell(BuiltInControlDrawing(), 0, 0, &m_range, nullptr);
    auto scale = [](unsigned char nRed) {
        wxImage image(2, 100);
        image.SetRGB(wxRect(0, 0, 2, 100), nRed, 10, 20);
        return wxBitmap(image);
    };
    const wxBitmap first = scale(200), second = scale(50);
    EXPECT_EQ(cell.GetColorForValue(50, 2), COLORREF(0x00FFFF)); // built-in scale: yellow
    EXPECT_EQ(cell.SetColorScale(nullptr), 0);
    EXPECT_EQ(cell.SetColorScale(&wxNullBitmap), 0);
    EXPECT_EQ(cell.SetColorScale(&first), 1);
    EXPECT_EQ(cell.SetColorScale(&second), 0);
    EXPECT_EQ(cell.GetColorForValue(50, 2), COLORREF(200 | (10 << 8) | (20 << 16)));
}

TEST_F(CHeatmapCellTest, BarsByWeightAndPlayabilityEquity)
{
    for (int s1 = 1; s1 < 4; ++s1)
        for (int s2 = 0; s2 < s1; ++s2)
            m_range.SetComboFlag(s_nJ, s1, s_nJ, s2, 1);
    // The class text stands over columns 2 to 4 below y = 5: heights are probed in columns 0, 1 and 5.
    m_range.SetComboWeight(s_nJ, 1, s_nJ, 0, 50);  // column 0: 13 of 27 pixels
    m_range.SetComboWeight(s_nJ, 2, s_nJ, 0, 0.5); // column 1: a one-pixel bar
    COwnerdrawedColoredButton cell(BuiltInControlDrawing(), s_nJ, s_nJ, &m_range, nullptr);
    cell.SetComboValues(-1, -1, -1, 100, true, -1, -1); // green for two players
    // Column 2: outside 0..100, empty; it also lifts the mean above 100, so no label covers the bars.
    cell.SetComboValues(-1, -1, -1, 1000, true, 2, 1);
    cell.SetComboValues(-1, -1, -1, 0, true, 3, 0);    // column 3: red
    cell.SetComboValues(-1, -1, -1, 100, false, 3, 1); // column 4: inactive, silver
    const wxImage image = Paint(cell);
    EXPECT_FALSE(cell.m_bOutsideRange);
    // Column n spans x = 1 + 6 n .. 6 + 6 n; probe its middle.
    auto x = [](int n) { return 1 + 6 * n + 3; };
    EXPECT_EQ(PixelOf(image, x(0), 13), COLORREF(0x00FF00));
    EXPECT_NE(PixelOf(image, x(0), 14), COLORREF(0x00FF00));
    EXPECT_EQ(PixelOf(image, x(1), 1), COLORREF(0x00FF00));
    EXPECT_NE(PixelOf(image, x(1), 2), COLORREF(0x00FF00));
    EXPECT_TRUE(IsNear(PixelOf(image, x(2), 2), 0xDEDEDE, 24)); // the face shows
    EXPECT_EQ(PixelOf(image, x(3), 2), COLORREF(0x0000FF));
    EXPECT_EQ(PixelOf(image, x(4), 2), COLORREF(0xC0C0C0));
    EXPECT_EQ(PixelOf(image, x(5), 2), COLORREF(0x00FF00));
    EXPECT_EQ(PixelOf(image, x(5), 27), COLORREF(0x00FF00));
    // Bounds grey a bar too: 100 above a maximum of 80.
    cell.m_dMaxValue = 80.0;
    EXPECT_EQ(PixelOf(Paint(cell), x(5), 2), COLORREF(0xC0C0C0));
    // Frame and corner pixels of a class in the range.
    EXPECT_EQ(PixelOf(image, 5, 0), COLORREF(0x404040));
    EXPECT_EQ(PixelOf(image, 1, 0), COLORREF(0x464646));
}

TEST_F(CHeatmapCellTest, SuitedAndOffsuitCellsDivideTheWidth)
{
    struct Case
    {
        int nRow, nColumn, nColumnWidth;
    };
    const Case aCases[] = {{0, 1, 9}, {1, 0, 3}};
    m_range.SelectAll();
    for (const Case& c : aCases) {
        COwnerdrawedColoredButton cell(BuiltInControlDrawing(), c.nRow, c.nColumn, &m_range, nullptr);
        cell.SetComboValues(-1, -1, -1, 0, true, -1, -1); // every bar red
        const wxImage image = Paint(cell);
        // The columns close up without gaps: every pixel of the top row but the corner is a bar.
        int nRed = 0;
        for (int nX = 2; nX < 37; ++nX)
            nRed += PixelOf(image, nX, 2) == COLORREF(0x0000FF) ? 1 : 0;
        EXPECT_EQ(nRed, 35) << c.nColumnWidth;
    }
}

TEST_F(CHeatmapCellTest, ClassOutsideTheRangeOrWithoutRangeIsGrey)
{
    for (CHandRangeBase* pRange : {&m_range, static_cast<CHandRangeBase*>(nullptr)}) {
        COwnerdrawedColoredButton cell(BuiltInControlDrawing(), 0, 0, pRange, nullptr);
        cell.SetComboValues(50, 40, 10, 60, true, -1, -1);
        const wxImage image = Paint(cell);
        EXPECT_TRUE(cell.m_bOutsideRange);
        EXPECT_EQ(PixelOf(image, 5, 0), COLORREF(0x808080));
        EXPECT_EQ(PixelOf(image, 1, 0), COLORREF(0x808080));
        // No average label: nothing dark in the lower half.
        const int nDark =
            CountPixels(image, wxRect(2, 16, 34, 11), [](COLORREF cr) { return GetRValue(cr) < 120; });
        EXPECT_EQ(nDark, 0);
    }
    // Inside the range the average label is written in the lower half.
    m_range.SetClassFlag(0, 0, 1);
    COwnerdrawedColoredButton cell(BuiltInControlDrawing(), 0, 0, &m_range, nullptr);
    cell.SetComboValues(50, 40, 10, 60, true, -1, -1);
    m_range.ResetWeights();
    for (int s1 = 1; s1 < 4; ++s1)
        for (int s2 = 0; s2 < s1; ++s2)
            m_range.SetComboWeight(0, s1, 0, s2, 0.1);
    const wxImage image = Paint(cell);
    EXPECT_GT(CountPixels(image, wxRect(2, 16, 34, 11), [](COLORREF cr) { return GetRValue(cr) < 120; }), 5);
}

TEST_F(CHeatmapCellTest, RightClickReachesTheOwner)
{
    auto* pCell = new COwnerdrawedColoredButton(BuiltInControlDrawing(), 0, 0, &m_range, nullptr);
    pCell->Create(m_pPanel, 2000, wxPoint(20, 20), wxSize(38, 29));
    int nReceived = 0;
    m_pPanel->Bind(WM_CARD_BUTTON_RCLICK, [&](CMessageEvent& event) {
        ++nReceived;
        EXPECT_EQ(event.m_wParam, 0u);
        EXPECT_EQ(event.m_lParam, 0);
    });
    ShowAndSettle();
    ClickAt(pCell, wxPoint(19, 14), wxMOUSE_BTN_RIGHT);
    EXPECT_GE(nReceived, 1);
}

} // namespace
