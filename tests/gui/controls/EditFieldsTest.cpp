/*
 * Checks how text fields and a combo box turn their contents into colours: a percentage runs from
 * red through yellow to green, and a hand range or card list is white when accepted and light red
 * when not. A test builds a control on the host's panel, sets its text and public members, and
 * then either calls UpdateColors or lets the shown window settle. The result is read from the
 * stored members, the style sheet or a painted pixel. Pixel checks need ShowAndSettle first, while
 * checks of members alone do without it. The last test instead follows a right click from a rich
 * edit control to its parent.
 */
#include "controls/EditWithBackground.h"
#include "controls/InputWithBackground.h"
#include "controls/RichEditCtrlWithBorder.h"
#include "controls/SpezialComboBox.h"
#include "platform/ui/PrivateMessages.h"
#include "tests/gui/controls/ControlTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// The fixture adds nothing to its base; Google Test creates a new one for each test, so no control
// carries over to the next.
class CEditFieldsTest : public CControlHost
{
};

// A point inside the entry, clear of its border and of the text at the left.
wxPoint InsideRight(wxWindow* pWindow)
{
    const wxSize size = pWindow->GetClientSize();
    // A client width of 120 gives x = 112, so the text must be short enough to end before that.
    return wxPoint(size.x - 8, size.y / 2);
}

// With two players the pivot is 100 / 2 = 50: green rises up to it, and red falls from there to
// 100.
TEST_F(CEditFieldsTest, EquityFieldsOfTwoPlayersAreColouredByTheirPercentage)
{
    struct Case
    {
        const char* pszText;
        COLORREF crExpected;
    };
    const Case aCases[] = {
        {"0.00%", RGB(255, 0, 0)},
        // 25 x 255 / 50 = 127.5: half-way from red to yellow.
        {"25.00%", RGB(255, 127, 0)},
        {"50.00%", RGB(255, 255, 0)},
        {"100.00%", RGB(0, 255, 0)},
    };
    std::vector<CEditWithBackground*> apFields;
    int nY = 10;
    for (const Case& c : aCases) {
        // The panel, as parent, owns the field and deletes it, so the vector holds plain pointers.
        auto* pField =
            new CEditWithBackground(m_pPanel, wxID_ANY, c.pszText, wxPoint(10, nY), wxSize(120, -1));
        pField->m_nPlayers = 2;
        apFields.push_back(pField);
        nY += 40;
    }
    ShowAndSettle();
    for (size_t i = 0; i < apFields.size(); ++i) {
        SCOPED_TRACE(aCases[i].pszText);
        CEditWithBackground* pField = apFields[i];
        // No UpdateColors call comes before this: showing the window must be enough to bring the
        // colours up to date.
        EXPECT_EQ(pField->m_crBackground, aCases[i].crExpected);
        EXPECT_EQ(pField->GetShownBackground(), aCases[i].crExpected);
        EXPECT_EQ(FromWxColour(pField->GetBackgroundColour()), aCases[i].crExpected);
        // What the toolkit paints inside the field.
        EXPECT_TRUE(IsNear(PaintedPixel(pField, InsideRight(pField)), aCases[i].crExpected))
            << std::hex << PaintedPixel(pField, InsideRight(pField));
    }
}

TEST_F(CEditFieldsTest, EquityFieldFollowsTextPlayersAndState)
{
    auto* pField = new CEditWithBackground(m_pPanel, wxID_ANY, "", wxPoint(10, 10), wxSize(120, -1));
    pField->UpdateColors();
    EXPECT_EQ(pField->m_crBackground, COLORREF(0xFFFFFF));

    // ChangeValue sends no text event in wxWidgets, so the colour is brought up to date by the
    // explicit UpdateColors below.
    pField->ChangeValue("50");
    pField->m_nPlayers = 3;
    pField->UpdateColors();
    // Pivot 33.33: 255 - 16.67 x 255 / 66.67 = 191.25.
    EXPECT_EQ(pField->m_crBackground, RGB(191, 255, 0));

    pField->ChangeValue("-1.#IO%");
    // For this text UpdateColors also rewrites the contents, to "error", and takes red.
    pField->UpdateColors();
    EXPECT_EQ(pField->GetValue(), "error");
    EXPECT_EQ(pField->m_crBackground, RGB(255, 0, 0));

    pField->Disable();
    // COLORREF keeps red in its low byte, so this is RGB(212, 208, 200). Disable applies it
    // without an UpdateColors call, and Enable brings back the red that belongs to the "error"
    // text.
    EXPECT_EQ(pField->m_crBackground, COLORREF(0xC8D0D4));
    pField->Enable();
    EXPECT_EQ(pField->m_crBackground, RGB(255, 0, 0));
}

TEST_F(CEditFieldsTest, SpinFieldBorderTakesItsBackground)
{
    auto* pField = new CEditWithBackgroundSpin(m_pPanel, wxID_ANY, "100", wxPoint(10, 10), wxSize(120, -1));
    pField->UpdateColors();
    EXPECT_EQ(pField->m_crBackground, RGB(0, 255, 0));
    // Green background and a green border instead of the flat 0xB99D7F one.
    EXPECT_NE(pField->GetNativeCss().find("border: 1px solid #00ff00"), std::string::npos);
    EXPECT_EQ(pField->GetNativeCss().find("#7f9db9"), std::string::npos);
}

TEST_F(CEditFieldsTest, TypedTextRecolours)
{
    auto* pField = new CEditWithBackground(m_pPanel, wxID_ANY, "", wxPoint(10, 10), wxSize(120, -1));
    ShowAndSettle();
    // Unlike ChangeValue, SetValue sends a text event; the test never calls UpdateColors, so the
    // new colour has to come from that.
    pField->SetValue("100");
    // Several rounds of event handling let work queued by an earlier round run before the check.
    for (int i = 0; i < 5; ++i)
        wxYield();
    EXPECT_EQ(pField->m_crBackground, RGB(0, 255, 0));
}

TEST_F(CEditFieldsTest, InvalidRangeTurnsLightRedOnScreen)
{
    auto* pRange = new CInputWithBackground(m_pPanel, wxID_ANY, "AA, KK", wxPoint(10, 10), wxSize(160, -1));
    // ZZ names no card rank, so one bad entry makes the whole list invalid although AA is fine.
    auto* pBad = new CInputWithBackground(m_pPanel, wxID_ANY, "AA, ZZ", wxPoint(10, 50), wxSize(160, -1));
    ShowAndSettle();
    EXPECT_TRUE(pRange->m_bValid);
    EXPECT_EQ(pRange->GetShownBackground(), COLORREF(0xFFFFFF));
    EXPECT_FALSE(pBad->m_bValid);
    EXPECT_EQ(pBad->GetShownBackground(), COLORREF(0x7878E0));
    EXPECT_TRUE(IsNear(PaintedPixel(pBad, InsideRight(pBad)), 0x7878E0))
        << std::hex << PaintedPixel(pBad, InsideRight(pBad));
    EXPECT_TRUE(IsNear(PaintedPixel(pRange, InsideRight(pRange)), 0xFFFFFF));
    // The light red is in the native entry's style sheet ("#e07878" is RGB(224, 120, 120)).
    EXPECT_NE(pBad->GetNativeCss().find("#e07878"), std::string::npos);
    // The flat border is drawn in 0xB99D7F: "#7f9db9".
    EXPECT_NE(pBad->GetNativeCss().find("#7f9db9"), std::string::npos);

    // Mending the text makes it white again.
    pBad->ChangeValue("AA, QQ");
    // Validity is worked out again from the current text, so an earlier failure does not stick.
    pBad->UpdateColors();
    EXPECT_TRUE(pBad->m_bValid);
    EXPECT_EQ(pBad->GetShownBackground(), COLORREF(0xFFFFFF));
}

// The kind selects the rule for the text. Kind 3 takes two cards, with or without a space, or
// nothing, but not a trailing half card such as the Q in "AhKdQ"; kind 1 takes "7c" but not "7c8".
TEST_F(CEditFieldsTest, InputKindsOfTheBoardFields)
{
    struct Case
    {
        int nKind;
        const char* pszText;
        bool bValid;
    };
    const Case aCases[] = {
        {3, "Ah Kd", true}, {3, "AhKdQ", false}, {3, "", true},      {1, "7c", true},
        {1, "7c8", false},  {43, "AhK", false},  {43, "AhKd", true}, {2, "x", false},
    };
    auto* pField = new CInputWithBackground(m_pPanel, wxID_ANY, "", wxPoint(10, 10), wxSize(160, -1));
    for (const Case& c : aCases) {
        SCOPED_TRACE(std::to_string(c.nKind) + " " + c.pszText);
        // One field serves all cases, so kind and text must both be set before UpdateColors; the
        // switches between valid and invalid also show that the previous colour is replaced.
        pField->m_nInputKind = c.nKind;
        pField->ChangeValue(c.pszText);
        pField->UpdateColors();
        EXPECT_EQ(pField->m_bValid, c.bValid);
        EXPECT_EQ(pField->GetShownBackground(), c.bValid ? COLORREF(0xFFFFFF) : COLORREF(0x7878E0));
    }
}

TEST_F(CEditFieldsTest, MarkedInvalidAndGreyText)
{
    auto* pField = new CInputWithBackground(m_pPanel, wxID_ANY, "AA", wxPoint(10, 10), wxSize(160, -1));
    // The mark colours the field without touching the verdict on its text: "AA" stays valid while
    // the background is light red.
    pField->m_bMarkInvalid = true;
    pField->m_bGreyText = true;
    pField->UpdateColors();
    EXPECT_TRUE(pField->m_bValid);
    EXPECT_EQ(pField->GetShownBackground(), COLORREF(0x7878E0));
    EXPECT_EQ(pField->GetShownText(), COLORREF(0xC0C0C0));
}

TEST_F(CEditFieldsTest, SpecialComboBoxColoursItsEntryAndFindsItems)
{
    auto* pCombo = new CSpezialComboBox(m_pPanel, wxID_ANY, "", wxPoint(10, 10), wxSize(200, -1));
    pCombo->Append("Tight: AA, KK");
    pCombo->Append("Loose: 22+");
    // The search matches part of an item, respects case and returns a zero-based index, or -1 when
    // nothing matches: "AA" is found in item 0, "aa" nowhere.
    EXPECT_EQ(pCombo->FindItemContaining("22"), 1);
    EXPECT_EQ(pCombo->FindItemContaining("aa"), -1);
    EXPECT_EQ(pCombo->FindItemContaining("AA"), 0);

    pCombo->SetValue("AA, ZZ");
    ShowAndSettle();
    EXPECT_FALSE(pCombo->m_edit.m_bValid);
    EXPECT_EQ(pCombo->GetShownBackground(), COLORREF(0x7878E0));
    // A fixed x of 120 lies right of the short text and left of the drop-down button, which
    // InsideRight could hit.
    EXPECT_TRUE(IsNear(PaintedPixel(pCombo, wxPoint(120, pCombo->GetClientSize().y / 2)), 0x7878E0));
}

TEST_F(CEditFieldsTest, RichEditReportsRightClicksToItsOwner)
{
    auto* pRich = new CRichEditCtrlWithBorder(m_pPanel, wxID_ANY, "text", wxPoint(10, 10), wxSize(200, 80));
    std::intptr_t lReported = 0;
    int nCount = 0;
    // The handler sits on the parent panel, and the message carries the control's own address as
    // an integer in m_lParam.
    m_pPanel->Bind(WM_RICHEDIT_RCLICK, [&](CMessageEvent& event) {
        lReported = event.m_lParam;
        ++nCount;
        event.SetResult(1);
    });
    wxMouseEvent press(wxEVT_RIGHT_DOWN);
    // An event built by hand has no source until one is set.
    press.SetEventObject(pRich);
    // ProcessEvent runs the handlers before it returns, so the count can be checked at once,
    // without showing the window or yielding.
    pRich->GetEventHandler()->ProcessEvent(press);
    EXPECT_EQ(nCount, 1);
    EXPECT_EQ(lReported, reinterpret_cast<std::intptr_t>(pRich));
}

} // namespace
