/*
 * Checks the owner-drawn combo box mostly by its pixels: an item is drawn onto an off-screen
 * canvas and colours are counted in the areas where icon, swatch, card or text belong. How an item
 * looks is chosen by the degree signs in its text, so the fixture fills the list with one sample
 * per look and the tests address them by index. Tests append further items behind these, which
 * leaves the indices valid. The tests for list height, width and selection ask the control itself,
 * some after laying it out or showing it.
 */
#include "controls/OwnerdrawedCombobox.h"
#include "tests/gui/controls/ControlTestSupport.h"

#include <wx/settings.h>
#include <wx/sizer.h>

#include <gtest/gtest.h>

namespace {

const wxString s_strDegree = wxString::FromUTF8("\xC2\xB0");

// The number of signs selects the look: one gives the red user entry, two the bold heading, six
// the card pictures. Zero gives an empty string.
wxString Marks(int n)
{
    wxString str;
    for (int i = 0; i < n; ++i)
        str += s_strDegree;
    return str;
}

// The values are list positions, so their order must match the Append calls in SetUp. An item
// inserted in the middle there needs its entry at the same place here.
enum ItemIndex
{
    ITEM_ORDINARY,
    ITEM_USER,
    ITEM_HEADING,
    ITEM_SUB_ENTRY,
    ITEM_SWATCH,
    ITEM_PLAIN,
    ITEM_CARDS,
    ITEM_LABEL_VALUE,
    ITEM_PROFILE,
};

class COwnerdrawedComboboxTest : public CControlHost
{
  protected:
    // The base SetUp comes first because the combo box takes m_pPanel as its parent. That parent
    // also deletes it, so the fixture needs no clean-up of its own.
    void SetUp() override
    {
        CControlHost::SetUp();
        m_pCombo = new COwnerdrawedCombobox(m_pPanel, wxID_ANY, wxPoint(10, 10), wxSize(260, -1));
        m_pCombo->Append("Tight range");
        m_pCombo->Append("My range" + Marks(1));
        m_pCombo->Append("Sit & Go" + Marks(2));
        m_pCombo->Append("Flush draw" + Marks(3));
        // Two leading blanks set the indent, and the number behind the four signs is the swatch
        // colour.
        m_pCombo->Append("  Group 1: raise" + Marks(4) + "255");
        m_pCombo->Append("Three of a kind" + Marks(5));
        m_pCombo->Append("AhKd7c" + Marks(6));
        m_pCombo->Append("Equity: 45.1%" + Marks(7));
        m_pCombo->Append("Profile");
        m_pCombo->SetItemData(ITEM_PROFILE, 2);
    }

    // The canvas is green and 40 pixels high, taller than the item, so anything painted below
    // nHeight shows up against the green.
    wxImage DrawItem(int nItem, bool bSelected = false, bool bDisabled = false, int nHeight = 20)
    {
        CCanvas canvas(400, 40, 0x00FF00);
        m_pCombo->DrawComboItem(canvas.Dc(), wxRect(0, 0, 400, nHeight), nItem, bSelected, bDisabled);
        return canvas.Image();
    }

    COwnerdrawedCombobox* m_pCombo = nullptr;
};

bool IsUserRed(COLORREF cr)
{
    // 0x1717CF is RGB(207, 23, 23); anti-aliased edges blend it with white.
    return GetRValue(cr) > 150 && GetGValue(cr) < 110 && GetBValue(cr) < 110;
}

// The limit of 90 leaves out the grey suffix (128 in each channel) as well as the user red (207 in
// the red channel), so only near-black text counts.
bool IsDark(COLORREF cr)
{
    return GetRValue(cr) < 90 && GetGValue(cr) < 90 && GetBValue(cr) < 90;
}

// The match is exact, so blended glyph edges do not count and a test can only ask for a few such
// pixels.
bool IsGreySuffix(COLORREF cr)
{
    return cr == 0x808080;
}

TEST_F(COwnerdrawedComboboxTest, ListsEveryItemKindWithoutItsMarkup)
{
    // An assertion that ends the test, since the loop below draws by index up to 8.
    ASSERT_EQ(m_pCombo->GetCount(), 9u);
    // Every item fills its whole rectangle with the list background.
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const wxImage image = DrawItem(i);
        EXPECT_EQ(PixelOf(image, 399, 19), COLORREF(0xFFFFFF));
        EXPECT_EQ(PixelOf(image, 0, 25), COLORREF(0x00FF00));
    }
}

TEST_F(COwnerdrawedComboboxTest, EntriesShowIconsAndUserEntriesAreRed)
{
    const wxImage ordinary = DrawItem(ITEM_ORDINARY);
    // The icon lies at x 2 to 17; the text starts at 18.
    EXPECT_GT(CountPixels(ordinary, wxRect(2, 0, 16, 20), [](COLORREF cr) { return cr != 0xFFFFFF; }), 20);
    EXPECT_EQ(CountPixels(ordinary, wxRect(0, 0, 2, 20), [](COLORREF cr) { return cr != 0xFFFFFF; }), 0);
    EXPECT_GT(CountPixels(ordinary, wxRect(18, 0, 100, 20), IsDark), 10);
    EXPECT_EQ(CountPixels(ordinary, wxRect(18, 0, 300, 20), IsUserRed), 0);

    const wxImage user = DrawItem(ITEM_USER);
    EXPECT_GT(CountPixels(user, wxRect(18, 0, 100, 20), IsUserRed), 10);
    // The user icon differs from the ordinary one.
    EXPECT_FALSE(SameImage(Area(user, wxRect(2, 2, 16, 15)), Area(ordinary, wxRect(2, 2, 16, 15))));
    // Selected, the user entry is written in the highlight text colour.
    const wxImage selected = DrawItem(ITEM_USER, true);
    EXPECT_EQ(CountPixels(selected, wxRect(18, 0, 100, 20), IsUserRed), 0);
    // The top right corner lies far from the text, so it shows the pure selection background.
    EXPECT_EQ(PixelOf(selected, 399, 0), FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)));
}

TEST_F(COwnerdrawedComboboxTest, HeadingIsBoldAndSubEntryIndented)
{
    // The heading in bold covers more dark pixels than the same words plain.
    m_pCombo->Append("Sit & Go" + Marks(5));
    // Index 9 is the item just appended. It has no icon and is counted from x 0, while the heading
    // is counted from 18 to keep its icon's dark pixels out of the comparison.
    const int nPlain = CountPixels(DrawItem(9), wxRect(0, 0, 400, 20), IsDark);
    const int nBold = CountPixels(DrawItem(ITEM_HEADING), wxRect(18, 0, 382, 20), IsDark);
    EXPECT_GT(nBold, nPlain);

    const wxImage sub = DrawItem(ITEM_SUB_ENTRY);
    // The sub-entry sits 16 pixels further right than an ordinary one: icon from 2 + 16 = 18, text
    // from 18 + 16 = 34.
    EXPECT_EQ(CountPixels(sub, wxRect(0, 0, 18, 20), [](COLORREF cr) { return cr != 0xFFFFFF; }), 0);
    EXPECT_GT(CountPixels(sub, wxRect(18, 0, 16, 20), [](COLORREF cr) { return cr != 0xFFFFFF; }), 10);
    EXPECT_GT(CountPixels(sub, wxRect(34, 0, 100, 20), IsDark), 10);
}

TEST_F(COwnerdrawedComboboxTest, SwatchIsIndentedPerLeadingBlank)
{
    const wxImage image = DrawItem(ITEM_SWATCH);
    // Two blanks: the square (-2, 0, 18, 20) shrunk by one and moved 26 pixels right is x 25 to 42.
    EXPECT_EQ(CountPixels(image, wxRect(0, 0, 24, 20), [](COLORREF cr) { return cr != 0xFFFFFF; }), 0);
    const COLORREF crMiddle = PixelOf(image, 33, 10);
    // A COLORREF holds red in its low byte, so the item's 255 is 0x0000FF, pure red.
    EXPECT_TRUE(IsNear(crMiddle, 0x0000FF, 24)) << std::hex << crMiddle;
    // The text starts 3 pixels after the swatch.
    EXPECT_GT(CountPixels(image, wxRect(45, 0, 120, 20), IsDark), 10);
}

TEST_F(COwnerdrawedComboboxTest, PlainLabelValueAndSuffix)
{
    const wxImage plain = DrawItem(ITEM_PLAIN);
    EXPECT_EQ(CountPixels(plain, wxRect(0, 0, 2, 20), [](COLORREF cr) { return cr != 0xFFFFFF; }), 0);
    EXPECT_GT(CountPixels(plain, wxRect(3, 0, 100, 20), IsDark), 10);

    const wxImage labelValue = DrawItem(ITEM_LABEL_VALUE);
    EXPECT_GT(CountPixels(labelValue, wxRect(3, 0, 200, 20), IsDark), 10);

    // The suffix follows the name in grey: the same name without item data leaves that area white.
    m_pCombo->Append("Profile");
    const wxRect suffixArea(100, 0, 300, 20);
    const wxImage profile = DrawItem(ITEM_PROFILE);
    const auto notWhite = [](COLORREF cr) { return cr != 0xFFFFFF; };
    EXPECT_GT(CountPixels(profile, suffixArea, notWhite), 50);
    EXPECT_GT(CountPixels(profile, suffixArea, IsGreySuffix), 0);
    EXPECT_EQ(CountPixels(profile, suffixArea, IsDark), 0);
    // The twin without item data leaves the area from x 100 empty, which proves that the ink
    // counted above is the suffix and not the end of the name.
    EXPECT_EQ(CountPixels(DrawItem(ITEM_PROFILE + 1), suffixArea, notWhite), 0);
    EXPECT_EQ(m_pCombo->GetItemData(ITEM_PROFILE), 2);
}

TEST_F(COwnerdrawedComboboxTest, ThreeCardItemShowsCardPictures)
{
    const wxImage image = DrawItem(ITEM_CARDS, false, false, 29);
    const auto notWhite = [](COLORREF cr) { return cr != 0xFFFFFF; };
    for (int j = 0; j < 3; ++j) {
        SCOPED_TRACE(j);
        // Cards are 20 pixels wide and 21 apart, at x 3, 24 and 45. The last ends at 64, so
        // everything from 70 on must stay white. 300 is a little over half of a card's 540 pixels.
        EXPECT_GT(CountPixels(image, wxRect(3 + 21 * j, 1, 20, 27), notWhite), 300);
    }
    EXPECT_EQ(CountPixels(image, wxRect(70, 0, 330, 29), notWhite), 0);
    // Disabled, the pale faces are drawn.
    const wxImage pale = DrawItem(ITEM_CARDS, false, true, 29);
    EXPECT_FALSE(SameImage(Area(pale, wxRect(3, 1, 20, 27)), Area(image, wxRect(3, 1, 20, 27))));
}

TEST_F(COwnerdrawedComboboxTest, GroupModeDrawsSwatchesAfterTheFirstItem)
{
    auto* pGroups = new COwnerdrawedCombobox(m_pPanel, wxID_ANY, wxPoint(10, 60), wxSize(260, -1));
    pGroups->m_bGroupItems = true;
    pGroups->Append("Base" + s_strDegree + "random" + s_strDegree + "0" + s_strDegree + "0");
    // In group mode single signs separate the fields; here the third is the depth, 1, and the
    // fourth the swatch colour, 255.
    pGroups->Append("Raise" + s_strDegree + "AA, KK" + s_strDegree + "1" + s_strDegree + "255");
    CCanvas canvas(400, 20);
    pGroups->DrawComboItem(canvas.Dc(), wxRect(0, 0, 400, 20), 0, false, false);
    wxImage image = canvas.Image();
    EXPECT_EQ(CountPixels(image, wxRect(0, 0, 400, 20), [](COLORREF cr) { return IsNear(cr, 0x0000FF, 40); }),
              0);

    CCanvas second(400, 20);
    pGroups->DrawComboItem(second.Dc(), wxRect(0, 0, 400, 20), 1, false, false);
    image = second.Image();
    // Depth 1: the swatch square starts at 3 + 13 = 16 and is shrunk by one pixel.
    EXPECT_TRUE(IsNear(PixelOf(image, 26, 10), 0x0000FF, 24));
    EXPECT_EQ(PixelOf(image, 10, 10), COLORREF(0xFFFFFF));
}

TEST_F(COwnerdrawedComboboxTest, VisibleItemsSetTheListHeight)
{
    m_pCombo->SetVisibleItems(10);
    // Ten rows are asked for while the list holds nine items: the height follows the number asked
    // for, plus 2 pixels.
    EXPECT_EQ(m_pCombo->GetDropDownMaxHeight(), 10 * m_pCombo->GetItemHeight() + 2);
    m_pCombo->Append("A much longer entry text that needs a wider drop-down list than the box" + Marks(5));
    m_pCombo->SetVisibleItemsAndWidth(5);
    EXPECT_EQ(m_pCombo->GetDropDownMaxHeight(), 5 * m_pCombo->GetItemHeight() + 2);
    EXPECT_GT(m_pCombo->GetDropDownMinWidth(), m_pCombo->GetSize().GetWidth());
}

TEST_F(COwnerdrawedComboboxTest, SelectedItemShowsInTheControl)
{
    m_pCombo->SetSelection(ITEM_HEADING);
    ShowAndSettle();
    EXPECT_EQ(m_pCombo->GetSelection(), ITEM_HEADING);
    // The stored string keeps its signs; they are left out only when the item is drawn.
    EXPECT_EQ(m_pCombo->GetString(ITEM_HEADING), "Sit & Go" + Marks(2));
}

// A list filled again without a selection shows nothing in the control, not the text of the item that was
// selected before with its markup.
TEST_F(COwnerdrawedComboboxTest, RefilledListWithoutSelectionShowsNoText)
{
    m_pCombo->SetSelection(ITEM_PLAIN);
    ShowAndSettle();
    m_pCombo->Clear();
    // The new item has the same text as the one selected before, so a value left over from the old
    // selection would be easy to mistake for a correct one.
    m_pCombo->Append("Three of a kind" + Marks(5));
    m_pCombo->Disable();
    ShowAndSettle();
    EXPECT_EQ(m_pCombo->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(m_pCombo->GetValue(), "");
}

} // namespace

namespace {

// A list given a narrow width grows, in its window's sizer, until its widest item as drawn fits beside the
// button; told to keep its width, it does.
TEST_F(COwnerdrawedComboboxTest, NarrowListGrowsToItsWidestItem)
{
    for (const bool bWidthForItems : {true, false}) {
        SCOPED_TRACE(bWidthForItems ? "grows" : "keeps its width");
        auto* pCombo = new COwnerdrawedCombobox(m_pPanel, wxID_ANY, wxDefaultPosition, wxSize(80, -1));
        pCombo->m_bWidthForItems = bWidthForItems;
        pCombo->Append("Equity");
        pCombo->Append("calculate with equity (winning percentages + tie percentages)");
        pCombo->SetSelection(1);
        auto* pSizer = new wxBoxSizer(wxHORIZONTAL);
        pSizer->Add(pCombo);
        m_pPanel->SetSizer(pSizer);
        // The panel is far wider than the long entry needs, so the sizer has room to let the box
        // grow.
        m_pPanel->SetSize(wxSize(1000, 600));
        m_pPanel->Layout();
        // Read after Layout, because only then does the box have its final width.
        const wxRect rcText = pCombo->GetTextRect();
        CCanvas canvas(1000, 40);
        // The returned width of the drawn item is compared with the text area. The canvas is 1000
        // pixels wide, so the drawing has room even when the box stays narrow.
        const int nDrawn = pCombo->DrawComboItem(canvas.Dc(), wxRect(rcText.GetSize()), 1, false, false);
        if (bWidthForItems)
            EXPECT_LE(nDrawn, rcText.width);
        else
            EXPECT_EQ(pCombo->GetSize().x, 80);
        // Replacing the sizer deletes the old one but not the combo box in it, which is destroyed
        // separately so that the next pass starts with a new pair.
        m_pPanel->SetSizer(nullptr);
        pCombo->Destroy();
    }
}

} // namespace
