/*
 * Checks the custom-drawn check box, the lock picture and the tooltip slider, partly with
 * simulated mouse input and partly by drawing them onto memory canvases and reading pixels back.
 * Each test creates its controls on the panel that CControlHost sets up, and the panel owns them,
 * so the raw pointers are not deleted here. Tests that send mouse input show the frame first,
 * because the pointer reaches only windows on screen. Colours are COLORREF values with red in the
 * lowest byte, so 0x0000FF is red and 0xFFFF00 cyan.
 */
#include "controls/CheckSK.h"
#include "controls/OwnerdrawedSliderCtrl.h"
#include "controls/StaticLock.h"
#include "controls/TooltipSliderCtrl.h"
#include "platform/ui/ResourceCatalogue.h"
#include "tests/gui/controls/ControlTestSupport.h"
#include "tests/gui/controls/SmallControlsTestSupport.h"

#include <wx/settings.h>
#include <wx/tooltip.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

class CCheckAndLockTest : public CControlHost
{
};

TEST_F(CCheckAndLockTest, ClickTogglesBeforeTheParentsCommandArrives)
{
    auto* pCheck =
        new CCheckSK(m_pPanel, BuiltInControlDrawing(), 1400, "Pairs", wxPoint(20, 20), wxSize(160, 24));
    std::vector<int> aSeen;
    // The handler reads the state while the command is being handled, as an owner would. Two
    // clicks on an unchecked box must record 1 and then 0; a box that toggled after sending the
    // command would record 0 and then 1.
    m_pPanel->Bind(wxEVT_BUTTON, [&](wxCommandEvent& event) {
        if (event.GetId() == 1400)
            aSeen.push_back(pCheck->GetCheck());
    });
    ShowAndSettle();
    ClickAt(pCheck, wxPoint(60, 12));
    ClickAt(pCheck, wxPoint(60, 12));
    EXPECT_EQ(aSeen, (std::vector<int>{1, 0}));
    // A disabled check box neither toggles nor reports.
    pCheck->Disable();
    ClickAt(pCheck, wxPoint(60, 12));
    EXPECT_EQ(aSeen.size(), 2u);
    EXPECT_EQ(pCheck->GetCheck(), 0);
}

TEST_F(CCheckAndLockTest, CheckStatesAndIndicatorColours)
{
    auto* pCheck =
        new CCheckSK(m_pPanel, BuiltInControlDrawing(), 1400, "Pairs", wxPoint(20, 20), wxSize(160, 24));
    struct Case
    {
        // The value passed to SetCheck; nCheck below is what GetCheck must give back, which
        // differs for 2 (read back as 1) and 7 (read back as 0).
        int nSet;
        bool bEnabled;
        int nCheck;
        COLORREF crIndicator;
    };
    // Taken from the system at run time, since the shadow colour of a disabled indicator depends
    // on the desktop theme.
    const COLORREF crShadow = FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
    const Case aCases[] = {
        {1, true, 1, 0x00FF00}, {2, true, 1, 0x00FF00}, // indeterminate shows checked
        {0, true, 0, 0x007F00}, {7, true, 0, 0x007F00}, {1, false, 1, crShadow},
    };
    // One control serves all cases, so each pass sets both the enabled state and the check. The
    // last case shows that disabling changes the colour only: the check still reads 1.
    for (const Case& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.nSet << (c.bEnabled ? " enabled" : " disabled"));
        pCheck->Enable(c.bEnabled);
        pCheck->SetCheck(c.nSet);
        EXPECT_EQ(pCheck->GetCheck(), c.nCheck);
        CCanvas canvas(160, 24);
        pCheck->Draw(canvas.Dc(), wxRect(0, 0, 160, 24));
        const wxImage image = canvas.Image();
        // The indicator: 15 pixels from x = 3, its top at (18 - 15) / 2 + 2 + 3 = 6; centre (10, 13).
        EXPECT_TRUE(IsNear(PixelOf(image, 10, 13), c.crIndicator, 4));
        // The canvas starts white, so finding the panel's 0xF5F5F5 in the corner shows that Draw
        // fills the background itself.
        EXPECT_EQ(PixelOf(image, 1, 1), COLORREF(0xF5F5F5));
    }
}

TEST_F(CCheckAndLockTest, ValueAfterTheCaptionAsCountOrPercentage)
{
    auto* pLong =
        new CCheckSK(m_pPanel, BuiltInControlDrawing(), 1401, "Pairs", wxPoint(20, 20), wxSize(200, 24));
    auto* pShort =
        new CCheckSK(m_pPanel, BuiltInControlDrawing(), 1402, "A", wxPoint(20, 50), wxSize(200, 24));
    EXPECT_EQ(pLong->GetValueText(), ""); // no number until one is set
    pLong->SetValue(3744);
    EXPECT_EQ(pLong->GetValueText(), "(3744)");
    // 1105 of 22100 is 0.05, shown with two decimals as 5.00%. The caption "Pairs" gets the number
    // in parentheses, the one-letter caption "A" gets it without.
    for (CCheckSK* pCheck : {pLong, pShort}) {
        pCheck->SetValue(1105);
        pCheck->SetPercentageBase(true, 22100);
    }
    EXPECT_EQ(pLong->GetValueText(), "(5.00%)");
    EXPECT_EQ(pShort->GetValueText(), "5.00%");
    // The number is drawn after the caption: more dark pixels than the caption alone.
    auto darkPixels = [](CCheckSK* pCheck) {
        CCanvas canvas(200, 24);
        pCheck->Draw(canvas.Dc(), wxRect(0, 0, 200, 24));
        // Counting starts at x = 20, right of the indicator, which covers x = 3 to 17, so only
        // text contributes.
        return CountPixels(canvas.Image(), wxRect(20, 0, 180, 24),
                           [](COLORREF cr) { return GetRValue(cr) < 100 && GetGValue(cr) < 100; });
    };
    auto* pWithout =
        new CCheckSK(m_pPanel, BuiltInControlDrawing(), 1404, "Pairs", wxPoint(20, 80), wxSize(200, 24));
    // Both boxes have the caption "Pairs", so its pixels cancel out and the surplus of more than
    // 20 comes from the number.
    EXPECT_GT(darkPixels(pLong), darkPixels(pWithout) + 20);
}

TEST_F(CCheckAndLockTest, HoverPicturesFollowTheMouse)
{
    // A picture of one solid colour lets a single pixel tell which of the four was drawn.
    auto makeIcon = [](const wxColour& colour) {
        wxImage image(15, 15);
        image.SetRGB(wxRect(0, 0, 15, 15), colour.Red(), colour.Green(), colour.Blue());
        return wxBitmap(image);
    };
    auto* pCheck =
        new CCheckSK(m_pPanel, BuiltInControlDrawing(), 1403, "Flush", wxPoint(20, 20), wxSize(160, 24));
    // In each pair the second picture belongs to the unchecked state, as the red and cyan reads
    // below show.
    pCheck->SetIcons(makeIcon(*wxGREEN), makeIcon(*wxRED));
    pCheck->SetHoverIcons(makeIcon(*wxBLUE), makeIcon(*wxCYAN));
    ShowAndSettle();
    // Parks the pointer away from the check box, which could otherwise start out hovered from
    // wherever the pointer was left.
    MoveTo(m_pPanel, wxPoint(400, 300));
    // The default point (8, 5) lies inside a picture but one pixel above the drawn indicator,
    // which starts at y = 6. Reading the drawn indicator therefore needs the other point, (10,
    // 13).
    auto indicator = [&](int nX = 8, int nY = 5) {
        CCanvas canvas(160, 24);
        pCheck->Draw(canvas.Dc(), wxRect(0, 0, 160, 24));
        return PixelOf(canvas.Image(), nX, nY);
    };
    EXPECT_EQ(indicator(), COLORREF(0x0000FF)); // unchecked: red
    MoveTo(pCheck, wxPoint(80, 12));
    EXPECT_TRUE(pCheck->IsHovered());
    EXPECT_EQ(indicator(), COLORREF(0xFFFF00)); // hovered unchecked: cyan
    MoveTo(m_pPanel, wxPoint(400, 300));
    EXPECT_FALSE(pCheck->IsHovered());
    // An invalid picture clears the pair: the drawn indicator is back.
    pCheck->SetIcons(wxNullBitmap, makeIcon(*wxRED));
    EXPECT_TRUE(IsNear(indicator(10, 13), 0x007F00, 4));
}

// Icons and bitmaps are numbered apart: a bitmap that shares an icon's number (the matrix options' "Q8s"
// pictures share the flop filter's check-box icon numbers) never stands in for the missing icon.
TEST_F(CCheckAndLockTest, IconNumbersNeverLoadTheBitmapsOfTheSameNumber)
{
    // Makes red bitmaps available for all four numbers used below. The assertion after it matters:
    // if the bitmaps could not be loaded, the test would pass without proving anything.
    RegisterBitmapGenerator(9988, 9991, [](int) {
        wxImage image(15, 15);
        image.SetRGB(wxRect(0, 0, 15, 15), 255, 0, 0);
        return image;
    });
    ASSERT_TRUE(LoadResourceBitmap(9988).IsOk());
    auto* pCheck =
        new CCheckSK(m_pPanel, BuiltInControlDrawing(), 1405, "Rainbow", wxPoint(20, 20), wxSize(160, 24));
    pCheck->SetIcons(9988, 9989);
    pCheck->SetHoverIcons(9990, 9991);
    ShowAndSettle();
    CCanvas canvas(160, 24);
    pCheck->Draw(canvas.Dc(), wxRect(0, 0, 160, 24));
    // The drawn indicator, not the red bitmap.
    EXPECT_TRUE(IsNear(PixelOf(canvas.Image(), 10, 13), 0x007F00, 4));
    EXPECT_EQ(CountPixels(canvas.Image(), wxRect(0, 0, 160, 24), [](COLORREF cr) { return cr == 0x0000FF; }),
              0);
}

TEST_F(CCheckAndLockTest, LockedPictureUnderTheMouseShowsItsHotPicture)
{
    auto* pLock = new CStaticLock(m_pPanel, BuiltInControlDrawing(), 1410, wxPoint(30, 30));
    // The owner decides what hot means: the mouse over the picture.
    pLock->Bind(wxEVT_ENTER_WINDOW, [pLock](wxMouseEvent&) { pLock->SetHot(true); });
    pLock->Bind(wxEVT_LEAVE_WINDOW, [pLock](wxMouseEvent&) { pLock->SetHot(false); });
    ShowAndSettle();
    // The four numbers stand for the combinations of the two flags: 244 unlocked, 4288 unlocked
    // and hot, 4289 locked and hot, 4290 locked and not hot.
    EXPECT_EQ(pLock->GetBitmapId(), 244);
    MoveTo(pLock, wxPoint(8, 8));
    EXPECT_EQ(pLock->GetBitmapId(), 4288);
    // The pointer stays where it is, so the hot flag set on entering must survive the change of
    // the lock.
    pLock->SetLocked(true);
    EXPECT_EQ(pLock->GetBitmapId(), 4289);
    MoveTo(m_pPanel, wxPoint(300, 300));
    EXPECT_EQ(pLock->GetBitmapId(), 4290);
    EXPECT_TRUE(pLock->IsLocked());

    // The four pictures differ from each other, and the hot ones have a light background.
    std::vector<wxImage> aImages;
    // The first element is spelled std::pair to give the braced list its type; the others convert
    // to it.
    for (const auto& [bLocked, bHot] :
         {std::pair{false, false}, {false, true}, {true, false}, {true, true}}) {
        pLock->SetLocked(bLocked);
        pLock->SetHot(bHot);
        CCanvas canvas(16, 16, 0xF5F5F5);
        pLock->Draw(canvas.Dc(), wxRect(0, 0, 16, 16));
        aImages.push_back(canvas.Image());
        EXPECT_EQ(PixelOf(aImages.back(), 0, 0), bHot ? COLORREF(0xFFD9B0) : COLORREF(0xF5F5F5));
    }
    // Compares each of the six pairs once.
    for (size_t i = 0; i < aImages.size(); ++i)
        for (size_t j = i + 1; j < aImages.size(); ++j)
            EXPECT_FALSE(SameImage(aImages[i], aImages[j])) << i << " " << j;
}

TEST_F(CCheckAndLockTest, SliderTooltipShowsTheOwnersValueOfTheMoment)
{
    auto* pSlider = new CTooltipSliderCtrl(m_pPanel, 1420, 50, 0, 100, wxPoint(20, 20), wxSize(200, -1));
    auto* pPlain = new COwnerdrawedSliderCtrl(m_pPanel, 1421, 5, 0, 10, wxPoint(20, 80), wxSize(200, -1));
    ShowAndSettle();
    // The slider stands at 50 while the tip must read "0 %", so the text comes from m_dValue and
    // not from the position.
    pSlider->m_dValue = 0.0;
    MoveTo(pSlider, wxPoint(20, 5));
    ASSERT_TRUE(pSlider->GetToolTip());
    EXPECT_EQ(pSlider->GetToolTip()->GetTip(), "0 %");
    pSlider->m_dValue = 12.5;
    // Assigning m_dValue is a plain write that tells the slider nothing, so the mouse moves again
    // before the tip is read.
    MoveTo(pSlider, wxPoint(40, 5));
    EXPECT_EQ(pSlider->GetToolTip()->GetTip(), "12.5 %");
    // The plain slider is an ordinary slider.
    pPlain->SetValue(7);
    EXPECT_EQ(pPlain->GetValue(), 7);
    EXPECT_EQ(pPlain->GetMax(), 10);
}

} // namespace
