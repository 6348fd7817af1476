#include "controls/OwnerDrawPercent.h"
#include "controls/OwnerDrawTable.h"
#include "controls/OwnerdrawedPercentageBar.h"
#include "controls/OwnerdrawedPlayabilityBar.h"
#include "controls/OwnerdrawedPlayabilityButton.h"
#include "controls/SmallSpinButton.h"
#include "platform/ui/PrivateMessages.h"
#include "tests/gui/controls/ControlTestSupport.h"
#include "tests/gui/controls/SmallControlsTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class CPlayabilityAndBarsTest : public CControlHost
{
};

bool IsDark(COLORREF cr)
{
    return GetRValue(cr) < 90 && GetGValue(cr) < 90 && GetBValue(cr) < 90;
}

TEST_F(CPlayabilityAndBarsTest, SpinStepsMoveTheValueOneMessageEach)
{
    // Cell (column 1, row 0): the row above the column is offsuit.
    auto* pCell = new COwnerdrawedPlayabilityButton(BuiltInControlDrawing(), 1, 0);
    pCell->Create(m_pPanel, 3001, wxPoint(20, 20), wxSize(60, 36));
    EXPECT_EQ(pCell->GetHandName(), "AKo");
    std::vector<CMessageEvent> aSpins;
    m_pPanel->Bind(WM_PLAYABILITY_SPIN, [&](CMessageEvent& event) { aSpins.push_back(event); });
    ShowAndSettle();
    CSmallSpinButton* pSpin = pCell->GetSpin();
    ASSERT_TRUE(pSpin);
    EXPECT_EQ(pSpin->GetId(), 30000);
    const wxSize sizeSpin = pSpin->GetClientSize();
    struct Case
    {
        bool bPercentage;
        bool bUp;
        int nPresses;
        double dChange;
        int nCode;
    };
    const Case aCases[] = {
        {false, true, 20, 2.0, 2}, // twenty up steps in additive mode: +2.0
        {false, false, 3, -0.3, 4},
        {true, true, 2, 2.0, 1},
        {true, false, 1, -1.0, 3},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(testing::Message()
                     << (c.bPercentage ? "percent " : "additive ") << (c.bUp ? "up" : "down"));
        pCell->m_bPercentage = c.bPercentage;
        pCell->m_dValue = 0.0;
        aSpins.clear();
        const wxPoint ptArrow(sizeSpin.x / 2, c.bUp ? sizeSpin.y / 4 : sizeSpin.y * 3 / 4);
        for (int i = 0; i < c.nPresses; ++i)
            ClickAt(pSpin, ptArrow);
        EXPECT_NEAR(pCell->m_dValue, c.dChange, 1e-9);
        ASSERT_EQ(aSpins.size(), size_t(c.nPresses));
        for (const CMessageEvent& event : aSpins) {
            EXPECT_EQ(event.m_wParam, std::uintptr_t(c.nCode));
            EXPECT_EQ(event.m_lParam, 1 | (0 << 16)); // column 1 low, row 0 high
        }
    }
}

TEST_F(CPlayabilityAndBarsTest, ClicksReachTheOwnerWithColumnAndRow)
{
    auto* pCell = new COwnerdrawedPlayabilityButton(BuiltInControlDrawing(), 4, 2);
    pCell->Create(m_pPanel, 3002, wxPoint(20, 20), wxSize(60, 36));
    std::vector<std::pair<int, std::pair<int, int>>> aReceived;
    for (const auto& type : {WM_PLAYABILITY_CLICK, WM_PLAYABILITY_RCLICK})
        m_pPanel->Bind(type, [&, nType = int(type)](CMessageEvent& event) {
            aReceived.push_back({nType, {int(event.m_wParam), int(event.m_lParam)}});
        });
    ShowAndSettle();
    ClickAt(pCell, wxPoint(15, 18));
    ClickAt(pCell, wxPoint(15, 18), wxMOUSE_BTN_RIGHT);
    ASSERT_EQ(aReceived.size(), 2u);
    EXPECT_EQ(aReceived[0], std::make_pair(int(WM_PLAYABILITY_CLICK), std::make_pair(4, 2)));
    EXPECT_EQ(aReceived[1], std::make_pair(int(WM_PLAYABILITY_RCLICK), std::make_pair(4, 2)));
}

TEST_F(CPlayabilityAndBarsTest, CellFaceColourByValueLeavesTheSpinsPlace)
{
    COwnerdrawedPlayabilityButton cell(BuiltInControlDrawing(), 0, 0);
    struct Case
    {
        bool bPercentage;
        double dValue;
        COLORREF crFill;
    };
    const Case aCases[] = {{true, 100.0, RGB(0, 186, 0)},
                           {true, 50.0, RGB(149, 0, 0)},
                           {false, 0.0, RGB(255, 255, 0)},
                           {false, -3.0, RGB(64, 0, 0)}};
    for (const Case& c : aCases) {
        cell.m_bPercentage = c.bPercentage;
        cell.m_dValue = c.dValue;
        CCanvas canvas(60, 36, 0xF5F5F5);
        cell.Draw(canvas.Dc(), wxRect(0, 0, 60, 36));
        const wxImage image = canvas.Image();
        EXPECT_EQ(PixelOf(image, 3, 18), c.crFill) << c.dValue;
        EXPECT_EQ(PixelOf(image, 20, 0), COLORREF(0x404040));  // frame
        EXPECT_EQ(PixelOf(image, 50, 18), COLORREF(0xF5F5F5)); // the spin's 17 pixels stay free
    }
}

TEST_F(CPlayabilityAndBarsTest, LevelBarWidthTextAndRepaintOnChangeOnly)
{
    auto* pPercent =
        new COwnerDrawPercent(m_pPanel, BuiltInControlDrawing(), 3010, wxPoint(20, 20), wxSize(60, 20));
    ShowAndSettle();
    const int nPaints = pPercent->GetPaintCount();
    pPercent->SetValue(0, 50.0);
    pPercent->SetValue(0, 50.0);
    EXPECT_EQ(pPercent->GetPaintCount(), nPaints + 1);
    // Without the owner's colours the bar is neutral grey; 50 % is 12 pixels wide (x 0..12 with the
    // outline).
    struct Case
    {
        bool bEnabled;
        std::vector<COLORREF> aColors;
        COLORREF crFill, crOutline;
    };
    const Case aCases[] = {{true, {}, 0xC0C0C0, 0x000000},
                           {true, {0x00FF00}, 0x00FF00, 0x000000},
                           {false, {0x00FF00}, 0xF5F5F5, 0xA6A6A6}};
    for (const Case& c : aCases) {
        pPercent->Enable(c.bEnabled);
        pPercent->SetBrushes(c.aColors);
        CCanvas canvas(60, 20);
        pPercent->Draw(canvas.Dc(), wxRect(0, 0, 60, 20));
        const wxImage image = canvas.Image();
        EXPECT_EQ(PixelOf(image, 6, 3), c.crFill);
        EXPECT_EQ(PixelOf(image, 12, 3), c.crOutline);
        EXPECT_EQ(PixelOf(image, 14, 3), COLORREF(0xFFFFFF));
    }
    // Level -1: text only, no bar.
    pPercent->Enable();
    pPercent->SetValue(-1, 50.0);
    CCanvas canvas(60, 20);
    pPercent->Draw(canvas.Dc(), wxRect(0, 0, 60, 20));
    EXPECT_EQ(CountPixels(canvas.Image(), wxRect(0, 1, 30, 2), [](COLORREF cr) { return cr == 0; }), 0);
    EXPECT_EQ(pPercent->GetText(), "50%");
}

TEST_F(CPlayabilityAndBarsTest, PercentageScaleMarksTheValueInRed)
{
    auto* pBar = new COwnerdrawedPercentageBar(m_pPanel, BuiltInControlDrawing(), 3011, wxPoint(20, 20),
                                               wxSize(50, 200));
    auto ticks = [&](int nValue) {
        pBar->SetPercentage(nValue);
        CCanvas canvas(50, 200);
        pBar->Draw(canvas.Dc(), wxRect(0, 0, 50, 200));
        return canvas.Image();
    };
    wxImage image = ticks(0);
    EXPECT_EQ(PixelOf(image, 2, 199), COLORREF(0x0000FF)); // the red tick on the bottom pixel row
    EXPECT_EQ(PixelOf(image, 2, 100), COLORREF(0x000000)); // black tick at 50 %
    image = ticks(50);
    EXPECT_EQ(PixelOf(image, 2, 100), COLORREF(0x0000FF));
    // With 50 the black "50%" label is left out: the middle row of labels holds red text only.
    const auto isBlack = [](COLORREF cr) { return IsDark(cr); };
    EXPECT_EQ(CountPixels(image, wxRect(6, 93, 40, 14), isBlack), 0);
    EXPECT_GT(CountPixels(ticks(80), wxRect(6, 93, 40, 14), isBlack), 5);
}

TEST_F(CPlayabilityAndBarsTest, LegendRowsInTheirColoursWithReadableLabels)
{
    auto* pLegend = new COwnerdrawedPlayabilityBar(m_pPanel, BuiltInControlDrawing(), 3012, wxPoint(20, 20),
                                                   wxSize(100, 262));
    struct Case
    {
        bool bPercentage;
        int nRow, nRows;
        COLORREF crFill;
        bool bWhiteText;
    };
    const Case aCases[] = {{false, 6, 13, RGB(255, 255, 0), false},
                           {false, 12, 13, RGB(64, 0, 0), true},
                           {true, 0, 12, RGB(0, 145, 0), true}, // lightness 72: dark
                           {true, 11, 12, RGB(149, 0, 0), true}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.nRow);
        pLegend->m_bPercentage = c.bPercentage;
        CCanvas canvas(100, 262);
        pLegend->Draw(canvas.Dc(), wxRect(0, 0, 100, 262));
        const wxImage image = canvas.Image();
        const int nTop = c.nRow * 260 / c.nRows, nBottom = (c.nRow + 1) * 260 / c.nRows;
        EXPECT_EQ(PixelOf(image, 3, (nTop + nBottom) / 2), c.crFill);
        const wxRect rcLabel(10, nTop + 2, 80, nBottom - nTop - 3);
        // Antialiased text: near white has every channel above 200, near black every channel below 60.
        const int nWhite = CountPixels(image, rcLabel, [](COLORREF cr) {
            return GetRValue(cr) > 200 && GetGValue(cr) > 200 && GetBValue(cr) > 200;
        });
        const int nBlack = CountPixels(image, rcLabel, [](COLORREF cr) {
            return GetRValue(cr) < 60 && GetGValue(cr) < 60 && GetBValue(cr) < 60;
        });
        EXPECT_GT(c.bWhiteText ? nWhite : nBlack, 5);
        EXPECT_EQ(c.bWhiteText ? nBlack : nWhite, 0);
    }
}

TEST_F(CPlayabilityAndBarsTest, GapTableHeadersEnabledAndDisabled)
{
    auto* pTable =
        new COwnerDrawTable(m_pPanel, BuiltInControlDrawing(), 3020, wxPoint(20, 20), wxSize(301, 180));
    EXPECT_TRUE(pTable->GetCellRect(0, 3).IsEmpty()); // nothing before the first drawing
    struct Case
    {
        bool bEnabled;
        COLORREF crPen, crHeader;
    };
    const Case aCases[] = {{true, RGB(40, 40, 40), RGB(220, 220, 220)},
                           {false, RGB(140, 140, 140), RGB(240, 240, 240)}};
    for (const Case& c : aCases) {
        pTable->Enable(c.bEnabled);
        CCanvas canvas(301, 180);
        pTable->Draw(canvas.Dc(), wxRect(0, 0, 301, 180));
        const wxImage image = canvas.Image();
        // Cells 50 x 30: the header "2 gaps" of row 3 spans (0, 89) - (51, 120), shrunk by one.
        EXPECT_EQ(pTable->GetCellRect(0, 3), wxRect(wxPoint(1, 90), wxPoint(49, 118)));
        EXPECT_EQ(PixelOf(image, 0, 100), c.crPen);
        EXPECT_EQ(PixelOf(image, 3, 92), c.crHeader);
        EXPECT_EQ(PixelOf(image, 170, 100), COLORREF(0xFFFFFF)); // inner cells stay the owner's
        EXPECT_EQ(PixelOf(image, 150, 89), c.crPen);             // the line above row 3
    }
    EXPECT_TRUE(pTable->GetCellRect(6, 0).IsEmpty());
    EXPECT_TRUE(pTable->GetCellRect(2, 2).IsEmpty());
    EXPECT_FALSE(pTable->GetCellRect(5, 0).IsEmpty());
}

} // namespace
