/*
 * Checks the colour button of a range group: its pixels, its right-click message, its keyboard use
 * and the name a screen reader gets. The fixture ties one button to a CRangeWithGroups, and the
 * tests then change the group, the current group or the enabled state and draw again. Paint draws
 * straight onto a canvas, so the pixel tests need no shown frame, while the mouse and keyboard
 * tests call ShowAndSettle first.
 */
#include "controls/OwnerdrawedColorSelectionButton.h"

#include "common/ui/Drawing.h"
#include "core/range/RangeWithGroups.h"
#include "platform/ui/Accessible.h"
#include "platform/ui/PrivateMessages.h"
#include "tests/gui/controls/ControlTestSupport.h"
#include "tests/support/UserInput.h"

#include <wx/textctrl.h>

#include <gtest/gtest.h>

namespace {

class ColorSelectionButtonTest : public CControlHost
{
  protected:
    void SetUp() override
    {
        CControlHost::SetUp();
        // Group 1 is the light one, groups 2 and 0 are dark. The names stay empty until a test
        // sets them.
        m_groups.SetGroup(1, std::string(), kLight, 0);
        m_groups.SetGroup(2, std::string(), kDark, 0);
        m_groups.SetGroup(0, std::string(), kDark, 0);
        m_pButton = new COwnerdrawedColorSelectionButton(m_pPanel, BuiltInControlDrawing(), 1523,
                                                         wxPoint(10, 10), wxSize(kSize, kSize));
        // The button keeps referring to m_groups: tests change the current group there later and
        // expect the next drawing to follow, so the object has to outlive the button's use of it.
        m_pButton->SetGroupedRange(&m_groups);
    }

    // The button drawn on a white canvas.
    wxImage Paint()
    {
        CCanvas canvas(kSize, kSize);
        m_pButton->Draw(canvas.Dc(), wxRect(0, 0, kSize, kSize));
        return canvas.Image();
    }

    // With 24 pixels the colour area covers 4 to 19 in both directions. GlossyColorAt is given
    // kSize - 4 = 20 as the right and bottom edge, one past the last pixel.
    static constexpr int kSize = 24;
    static constexpr COLORREF kLight = 0x80E0F0;
    static constexpr COLORREF kDark = 0x401010;
    // The colour area: the button shrunk by four pixels.
    const wxRect m_rcFill{4, 4, kSize - 8, kSize - 8};
    CRangeWithGroups m_groups;
    COwnerdrawedColorSelectionButton* m_pButton = nullptr;
};

TEST_F(ColorSelectionButtonTest, FrameCornersAndGlossyFillOfTheGroupColour)
{
    m_pButton->m_nGroup = 1;
    // Without this the number could cover the point (11, 11), which is read below as pure fill.
    m_pButton->m_bShowNumber = false;
    const wxImage image = Paint();
    // The frame lies on the button shrunk by one pixel: its top line from x = 3, the corners shaded.
    EXPECT_EQ(PixelOf(image, 3, 1), COwnerdrawedColorSelectionButton::kFrame);
    EXPECT_EQ(PixelOf(image, 1, 10), COwnerdrawedColorSelectionButton::kFrame);
    EXPECT_EQ(PixelOf(image, 2, 2), COwnerdrawedColorSelectionButton::kCornerInner);
    EXPECT_EQ(PixelOf(image, 2, 1), COwnerdrawedColorSelectionButton::kCornerOuter);
    EXPECT_EQ(PixelOf(image, 2, 3), COwnerdrawedColorSelectionButton::kCornerLight);
    EXPECT_EQ(PixelOf(image, 0, 0), 0xFFFFFFu); // outside the frame: untouched
    // Without focus the ring between frame and colour stays unpainted.
    EXPECT_EQ(PixelOf(image, 3, 10), 0xFFFFFFu);
    // The first, a middle and the last pixel of the colour area, so a gradient with shifted bounds
    // would show at one end.
    for (const wxPoint& at : {wxPoint(4, 4), wxPoint(11, 11), wxPoint(19, 19)})
        EXPECT_TRUE(IsNear(PixelOf(image, at.x, at.y),
                           GlossyColorAt(4, 4, kSize - 4, kSize - 4, kLight, at.x, at.y), 2))
            << at.x << "," << at.y;
}

TEST_F(ColorSelectionButtonTest, NumberColourFollowsFillStateAndCurrentGroup)
{
    // The limits are strict so that only the core of a stroke counts and not its blended edges.
    const auto isWhite = [](COLORREF cr) {
        return GetRValue(cr) > 220 && GetGValue(cr) > 220 && GetBValue(cr) > 220;
    };
    const auto isBlack = [](COLORREF cr) {
        return GetRValue(cr) < 40 && GetGValue(cr) < 40 && GetBValue(cr) < 40;
    };
    const auto isGrey = [](COLORREF cr) { return IsNear(cr, 0x808080, 30); };
    struct Case
    {
        const char* pszName;
        int nGroup;
        int nCurrent;
        bool bEnabled;
        // std::function gives the three lambdas, each of its own type, a common type to be stored
        // in the table.
        std::function<bool(COLORREF)> ink; // the number's pixels
        COLORREF crFill;                   // the fill at the colour area's corner
    };
    const Case aCases[] = {
        {"other group on a dark fill: white", 2, 1, true, isWhite, kDark},
        {"current group on a dark fill: black", 2, 2, true, isBlack, kDark},
        {"group 0 on a dark fill: a black star", 0, 1, true, isBlack, kDark},
        {"other group on a light fill: black", 1, 2, true, isBlack, kLight},
        {"disabled: grey fill, grey number", 2, 1, false, isGrey,
         COwnerdrawedColorSelectionButton::kDisabledFill},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        m_pButton->m_nGroup = c.nGroup;
        // Written into the shared groups and not through the button, which reads it when it is
        // drawn.
        m_groups.m_nCurrentGroup = c.nCurrent;
        m_pButton->Enable(c.bEnabled);
        const wxImage image = Paint();
        EXPECT_TRUE(
            IsNear(PixelOf(image, 4, 4), GlossyColorAt(4, 4, kSize - 4, kSize - 4, c.crFill, 4, 4), 2));
        // The plain dark fill has a blue value of 64, above the black limit of 40, so it does not
        // pass for ink itself.
        EXPECT_GT(CountPixels(image, m_rcFill, c.ink), 3);
    }
}

TEST_F(ColorSelectionButtonTest, CurrentGroupNumberIsBolderAndHiddenNumbersDrawNothing)
{
    // A wider limit than in the test above, so that more of a stroke's blended edge counts. The
    // light fill stays out of it, its lowest channel being 128.
    const auto isBlack = [](COLORREF cr) {
        return GetRValue(cr) < 60 && GetGValue(cr) < 60 && GetBValue(cr) < 60;
    };
    // On the light fill the number is black whether or not its group is the current one, so the
    // two counts differ by the weight of the strokes and not by their colour.
    m_pButton->m_nGroup = 1;
    m_groups.m_nCurrentGroup = 2;
    const int nNormal = CountPixels(Paint(), m_rcFill, isBlack);
    m_groups.m_nCurrentGroup = 1;
    const int nBold = CountPixels(Paint(), m_rcFill, isBlack);
    EXPECT_GT(nBold, nNormal);
    m_pButton->m_bShowNumber = false;
    // A count of zero also shows that the fill adds nothing to the two counts above.
    EXPECT_EQ(CountPixels(Paint(), m_rcFill, isBlack), 0);
}

TEST_F(ColorSelectionButtonTest, RightClickSendsItsIdUpTheOwnerChain)
{
    std::vector<std::uintptr_t> aIds;
    m_pPanel->Bind(WM_COLOR_BUTTON_RCLICK, [&](CMessageEvent& event) {
        aIds.push_back(event.m_wParam);
        event.SetResult(1);
    });
    ShowAndSettle();
    // The event is handed to the button directly and handled before the call returns, so the
    // result can be checked without waiting.
    wxMouseEvent event(wxEVT_RIGHT_DOWN);
    event.SetEventObject(m_pButton);
    m_pButton->ProcessWindowEvent(event);
    ASSERT_EQ(aIds.size(), 1u);
    EXPECT_EQ(aIds[0], 1523u);
}

// Tab from a field reaches the button, Space clicks it; a screen reader reads a push button named by its
// tip, else its group's name, else its number.
TEST_F(ColorSelectionButtonTest, TabReachesItSpaceClicksItAndItIsNamed)
{
    auto* pField = new wxTextCtrl(m_pPanel, wxID_ANY, wxString(), wxPoint(60, 10));
    // The button was created in SetUp, before the field, so by default it would come first and Tab
    // from the field would not lead to it.
    pField->MoveBeforeInTabOrder(m_pButton);
    int nClicks = 0;
    m_pPanel->Bind(wxEVT_BUTTON, [&](wxCommandEvent& event) { nClicks += event.GetId() == 1523 ? 1 : 0; });
    m_pButton->m_nGroup = 2;
    ShowAndSettle();
    pField->SetFocus();
    // Focus changes arrive through the window system. A key pressed too early could go to another
    // window.
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == pField; }));
    PressKey(WXK_TAB);
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == m_pButton; }));
    PressKey(WXK_SPACE);
    EXPECT_TRUE(WaitFor([&] { return nClicks == 1; }));

    struct Case
    {
        const char* pszTip;
        const char* pszGroupName;
        int nGroup;
        const char* pszName;
    };
    // Each case takes away the source that won before: the tip, then the group's name, then the
    // number. Group 0 reads "Entire range" instead of a number.
    for (const Case& c : {Case{"Suited hands", "Value", 2, "Suited hands"}, Case{"", "Value", 2, "Value"},
                          Case{"", "", 2, "Group 2"}, Case{"", "", 0, "Entire range"}}) {
        SCOPED_TRACE(c.pszName);
        m_pButton->SetToolTip(c.pszTip);
        // An empty string in the table means no tooltip at all, so it is removed and not left with
        // an empty text.
        if (!*c.pszTip)
            m_pButton->UnsetToolTip();
        // Set in every pass, because group 2 would otherwise keep "Value" from the pass before.
        m_groups.SetGroupName(c.nGroup, c.pszGroupName);
        m_pButton->m_nGroup = c.nGroup;
        // Repaints at once, so that role and name are read after the button was drawn with the new
        // values.
        m_pButton->Refresh();
        m_pButton->Update();
        EXPECT_EQ(GetAccessibleRole(m_pButton), "push button");
        EXPECT_EQ(GetAccessibleName(m_pButton), c.pszName);
    }
}

} // namespace
