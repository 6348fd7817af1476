// A gallery of the small controls in their states, for a person to look at: written only when
// BRANTEL_SCREENSHOT_DIR names a folder (the X display's whole screen, taken with ImageMagick's "import").
#include "controls/CheckSK.h"
#include "controls/OwnerDrawPercent.h"
#include "controls/OwnerDrawTable.h"
#include "controls/OwnerdrawedColoredButton.h"
#include "controls/OwnerdrawedDiagramm.h"
#include "controls/OwnerdrawedPercentageBar.h"
#include "controls/OwnerdrawedPlayabilityBar.h"
#include "controls/OwnerdrawedPlayabilityButton.h"
#include "controls/OwnerdrawedSliderCtrl.h"
#include "controls/StaticLock.h"
#include "controls/TooltipSliderCtrl.h"
#include "core/range/HandRangeBase.h"
#include "platform/ui/RangeSlider.h"
#include "tests/gui/controls/ControlTestSupport.h"
#include "tests/gui/controls/SmallControlsTestSupport.h"

#include <wx/stattext.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

bool SaveGalleryScreen(const wxString& strName)
{
    const char* pszFolder = std::getenv("BRANTEL_SCREENSHOT_DIR");
    if (!pszFolder)
        return false;
    const wxString strPath = wxString::FromUTF8(pszFolder) + "/" + strName + ".png";
    // The argument list below only points into this buffer, which therefore has to live until the
    // synchronous call is over.
    const wxScopedCharBuffer path = strPath.utf8_str();
    const char* aArgs[] = {"import", "-window", "root", path.data(), nullptr};
    // The windows stay enabled while the picture is taken, so they are shown as they are.
    return wxExecute(aArgs, wxEXEC_SYNC | wxEXEC_NODISABLE) == 0;
}

// Adds nothing to the host; it gives the gallery a suite name of its own while the frame and the
// panel come from CControlHost.
class CSmallControlsGalleryTest : public CControlHost
{
};

TEST_F(CSmallControlsGalleryTest, EveryControlInItsStates)
{
    // Skips before any control is built, so an ordinary test run does not pay for the gallery.
    if (!std::getenv("BRANTEL_SCREENSHOT_DIR"))
        GTEST_SKIP() << "BRANTEL_SCREENSHOT_DIR not set";
    // The controls reach to x = 1380 (the scale at 1330, 50 wide) and y = 740 (the chart at 320,
    // 420 high), so all of them fit in the frame.
    m_pFrame->SetSize(0, 0, 1500, 1000);
    // Parent of all the controls below. It deletes them as its child windows, which is why some
    // are created without keeping a pointer.
    wxWindow* p = m_pPanel;

    // Check buttons: checked, unchecked with a count, percentage, disabled, one-letter caption.
    auto* pCheck1 = new CCheckSK(p, BuiltInControlDrawing(), 1, "Pairs", wxPoint(10, 10), wxSize(180, 24));
    pCheck1->SetCheck(1);
    pCheck1->SetValue(3744);
    auto* pCheck2 =
        new CCheckSK(p, BuiltInControlDrawing(), 2, "Three of a kind", wxPoint(10, 40), wxSize(220, 24));
    pCheck2->SetValue(1105);
    // 1105 of 22100 is exactly 5 percent, which makes the drawn figure easy to judge by eye.
    pCheck2->SetPercentageBase(true, 22100);
    auto* pCheck3 = new CCheckSK(p, BuiltInControlDrawing(), 3, "A", wxPoint(10, 70), wxSize(180, 24));
    pCheck3->SetCheck(1);
    pCheck3->SetValue(1105);
    pCheck3->SetPercentageBase(true, 22100);
    auto* pCheck4 =
        new CCheckSK(p, BuiltInControlDrawing(), 4, "Disabled", wxPoint(10, 100), wxSize(180, 24));
    pCheck4->SetValue(12);
    pCheck4->Disable();

    // Locks in their four pictures.
    for (int i = 0; i < 4; ++i) {
        auto* pLock = new CStaticLock(p, BuiltInControlDrawing(), 10 + i, wxPoint(250 + 30 * i, 14));
        // The index gives the four pairs: 0 is open, 1 open and hot, 2 locked, 3 locked and hot.
        pLock->SetLocked(i >= 2);
        pLock->SetHot(i % 2 == 1);
    }

    // Sliders.
    auto* pTipSlider = new CTooltipSliderCtrl(p, 20, 30, 0, 100, wxPoint(250, 45), wxSize(200, -1));
    pTipSlider->m_dValue = 30;
    new COwnerdrawedSliderCtrl(p, 21, 5, 0, 10, wxPoint(250, 90), wxSize(200, -1));
    auto* pRange1 = new CRangeSlider(p, 22, wxPoint(480, 20), wxSize(220, 14));
    // No limits are set on these sliders, so the thumbs lie within the limits that the control
    // starts with.
    pRange1->SetRange(10, 50);
    auto* pRange2 = new CRangeSlider(p, 23, wxPoint(480, 50), wxSize(220, 14));
    pRange2->SetRange(30, 90);
    pRange2->Disable();
    auto* pRange3 = new CRangeSlider(p, 24, wxPoint(720, 10), wxSize(14, 150), true);
    pRange3->SetRange(20, 60);

    // Gap table, enabled and disabled.
    new COwnerDrawTable(p, BuiltInControlDrawing(), 30, wxPoint(10, 140), wxSize(301, 150));
    (new COwnerDrawTable(p, BuiltInControlDrawing(), 31, wxPoint(330, 140), wxSize(301, 150)))->Disable();

    // Heat-map cells: a pair with varied bars, a suited class, an offsuit class, outside the range.
    static CHandRangeBase s_range;
    // Everything is selected first and the exceptions follow; the other order would overwrite
    // them. The range is static because the cells get its address and live until the fixture is
    // torn down, after this function has ended.
    s_range.SelectAll();
    s_range.SetComboWeight(3, 2, 3, 0, 40);
    // Takes out both mirrored entries of the pair 12 and 11, so that the fourth cell below, {12,
    // 11}, shows a class outside the range.
    s_range.SetClassFlag(12, 11, 0);
    s_range.SetClassFlag(11, 12, 0);
    const struct
    {
        int nRow, nColumn;
    } aCells[] = {{3, 3}, {0, 1}, {1, 0}, {12, 11}};
    for (int i = 0; i < 4; ++i) {
        auto* pCell = new COwnerdrawedColoredButton(BuiltInControlDrawing(), aCells[i].nRow,
                                                    aCells[i].nColumn, &s_range, nullptr);
        pCell->Create(p, 40 + i, wxPoint(660 + 46 * i, 180), wxSize(44, 40));
        for (int s1 = 0; s1 < 4; ++s1)
            for (int s2 = 0; s2 < 4; ++s2) {
                // n runs from 0 to 15 and the value 10 + 15 * (n % 7) from 10 to 100, starting
                // again at 10 for n = 7. Just one combination, s1 = 0 with s2 = 3, gets false for
                // its flag.
                const int n = s1 * 4 + s2;
                pCell->SetComboValues(50, 45, 5, 10.0 + 15.0 * (n % 7), n != 3, s1, s2);
            }
    }

    // Playability cells, legends, level bars and the percentage scale.
    const double aValues[] = {100.4, 72, 50, 1.2, -0.2, -3.5};
    for (int i = 0; i < 6; ++i) {
        auto* pCell = new COwnerdrawedPlayabilityButton(BuiltInControlDrawing(), i, 0);
        // Three cells to a row: i = 4 falls in column 1 of row 1, at x = 724 and y = 282.
        pCell->Create(p, 50 + i, wxPoint(660 + 64 * (i % 3), 240 + 42 * (i / 3)), wxSize(62, 38));
        // The upper row shows its values as percentages and the lower row as plain numbers, among
        // them two negative ones.
        pCell->m_bPercentage = i < 3;
        pCell->m_dValue = aValues[i];
    }
    new COwnerdrawedPlayabilityBar(p, BuiltInControlDrawing(), 60, wxPoint(1000, 10), wxSize(110, 300));
    (new COwnerdrawedPlayabilityBar(p, BuiltInControlDrawing(), 61, wxPoint(1120, 10), wxSize(110, 300)))
        ->m_bPercentage = false;
    auto* pPercent1 =
        new COwnerDrawPercent(p, BuiltInControlDrawing(), 62, wxPoint(1250, 10), wxSize(60, 24));
    pPercent1->SetBrushes({0x00C000});
    pPercent1->SetValue(0, 75);
    auto* pPercent2 =
        new COwnerDrawPercent(p, BuiltInControlDrawing(), 63, wxPoint(1250, 40), wxSize(60, 24));
    pPercent2->SetValue(-1, 33.3);
    auto* pPercent3 =
        new COwnerDrawPercent(p, BuiltInControlDrawing(), 64, wxPoint(1250, 70), wxSize(60, 24));
    pPercent3->SetValue(0, 40);
    pPercent3->Disable();
    auto* pScale =
        new COwnerdrawedPercentageBar(p, BuiltInControlDrawing(), 65, wxPoint(1330, 10), wxSize(50, 300));
    pScale->SetPercentage(37);

    // The bar chart with values, a threshold and a reference line.
    auto* pChart =
        new COwnerdrawedDiagramm(p, BuiltInControlDrawing(), 70, wxPoint(10, 320), wxSize(640, 420));
    // The fourth suit is switched off although the loop below gives values to all four, so the
    // picture shows whether its bars stay away.
    pChart->m_bShowSuit[3] = false;
    pChart->m_nThreshold = 30;
    pChart->SetReferenceLine(37.9);
    // The window is shown before the chart gets its bars, so the values arrive at a control that
    // is already on the screen.
    ShowAndSettle();
    // The remainder runs from 0 to 13, so the values lie between 15 (r = 0, s = 0) and 80 (r = 1,
    // s = 2). Bars therefore end on both sides of the threshold 30 and of the line at 37.9.
    for (int r = 0; r < 13; ++r)
        for (int s = 0; s < 4; ++s)
            pChart->SetBarValue(r, s, 15.0 + 5.0 * ((r * 7 + s * 3) % 14));
    // Lets the repaint caused by the new values happen before the screen is saved.
    HandlePendingEvents();
    EXPECT_TRUE(SaveGalleryScreen("small-controls-gallery"));
}

} // namespace
