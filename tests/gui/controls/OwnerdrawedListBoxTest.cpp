#include "controls/OwnerdrawedListBox.h"

#include "common/MarkupTokenizer.h"
#include "common/ui/Drawing.h"
#include "controls/ComboPictures.h"
#include "controls/model/ConditionTextSource.h"
#include "controls/OwnerdrawedStatic.h"
#include "platform/ui/ResourceCatalogue.h"
#include "tests/gui/controls/ControlTestSupport.h"

#include <wx/settings.h>

#include <gtest/gtest.h>

namespace {

// A condition list with a fixed display text.
class CFixtureConditions : public CConditionTextSource
{
  public:
    explicit CFixtureConditions(std::string strText) : m_strText(std::move(strText)) {}
    std::string GetDisplayText(bool bFlag, int, const PlayabilityNameFn&) const override
    {
        m_bLastFlag = bFlag;
        return m_strText;
    }
    mutable bool m_bLastFlag = false;

  private:
    std::string m_strText;
};

class OwnerdrawedListBoxTest : public CControlHost
{
  protected:
    void SetUp() override
    {
        CControlHost::SetUp();
        m_pBox = new COwnerdrawedListBox(m_pPanel, BuiltInControlDrawing(), wxID_ANY, wxPoint(0, 0),
                                         wxSize(300, 200));
    }

    wxImage DrawRow(int nItem, bool bSelected, int nWidth = 300, int nHeight = 20)
    {
        CCanvas canvas(nWidth, nHeight, 0x123456);
        m_pBox->DrawItem(canvas.Dc(), wxRect(0, 0, nWidth, nHeight), nItem, bSelected, false);
        return canvas.Image();
    }

    COwnerdrawedListBox* m_pBox = nullptr;
};

TEST_F(OwnerdrawedListBoxTest, PlainEntriesPickTheirPictureByTheDegreeSign)
{
    m_pBox->Append(wxString::FromUTF8("mine.exe\xC2\xB0 user entry"));
    m_pBox->Append("mine.exe");
    const wxImage marked = DrawRow(0, false);
    const wxImage plain = DrawRow(1, false);
    // The combo boxes' icons on the list's background, the ground around them left as it is: the user
    // entry's icon (0) for a marked entry, the ordinary one (1) otherwise.
    const COLORREF crWindow = FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    const auto icon = [crWindow](int nIcon) {
        CCanvas canvas(16, 20, crWindow);
        DrawStripBitmap(canvas.Dc(), LoadResourceBitmap(COMBO_ICON_STRIP), nIcon, 16, 15,
                        wxRect(0, 2, 16, 15), true);
        return canvas.Image();
    };
    const wxRect pictureArea(0, 0, 16, 20);
    EXPECT_TRUE(SameImage(Area(marked, pictureArea), icon(0)));
    EXPECT_TRUE(SameImage(Area(plain, pictureArea), icon(1)));
    EXPECT_FALSE(SameImage(icon(0), icon(1)));
    EXPECT_GT(CountPixels(icon(0), pictureArea, [crWindow](COLORREF cr) { return cr != crWindow; }), 20);
    EXPECT_EQ(PixelOf(marked, 0, 2), crWindow) << "the icon's ground is transparent";
    // Only the name is drawn: the text area equals that of the entry without the rest.
    EXPECT_TRUE(SameImage(Area(marked, wxRect(16, 0, 284, 20)), Area(plain, wxRect(16, 0, 284, 20))));
    // Selected: the highlight behind the text.
    const COLORREF crHighlight = FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
    EXPECT_EQ(PixelOf(DrawRow(1, true), 290, 10), crHighlight);
}

TEST_F(OwnerdrawedListBoxTest, ConditionLinesKeepTheirColoursAndStayOnOneLine)
{
    m_pBox->m_nMode = 1;
    const COLORREF crAnd = CMarkupTokenizer::GetDigitColor(2);
    const CFixtureConditions conditions("pair \x1b"
                                        "C2AND\x1b"
                                        "C0 flush draw");
    const CFixtureConditions broken("pair\r\nflush");
    const CFixtureConditions joined("pair flush");
    m_pBox->Append("", &conditions);
    m_pBox->Append("", &broken);
    m_pBox->Append("", &joined);
    m_pBox->Append("no data");
    m_pBox->m_bConditionDisplayFlag = false;

    const COLORREF crHighlightText = FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT));
    // Text is anti-aliased: a pixel counts for a colour when it lies near it.
    const wxRect row(0, 0, 300, 20);
    const wxImage normal = DrawRow(0, false);
    EXPECT_FALSE(conditions.m_bLastFlag);
    EXPECT_GT(CountPixels(normal, row, [&](COLORREF cr) { return IsNear(cr, crAnd, 60); }), 5);
    EXPECT_GT(CountPixels(normal, row, [](COLORREF cr) { return IsNear(cr, 0, 60); }), 5);
    const wxImage selected = DrawRow(0, true);
    EXPECT_GT(CountPixels(selected, row, [&](COLORREF cr) { return IsNear(cr, crAnd, 60); }), 5);
    EXPECT_EQ(CountPixels(selected, row, [](COLORREF cr) { return IsNear(cr, 0, 60); }), 0);
    EXPECT_GT(CountPixels(selected, row, [&](COLORREF cr) { return IsNear(cr, crHighlightText, 60); }), 5);
    // A line break is drawn on the same line, as a blank.
    EXPECT_TRUE(SameImage(DrawRow(1, false), DrawRow(2, false)));
    // No data: background only.
    const COLORREF crWindow = FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    EXPECT_EQ(CountPixels(DrawRow(3, false), row, [&](COLORREF cr) { return cr != crWindow; }), 0);
}

// The first column with a pixel other than the background.
int FirstInkColumn(const wxImage& image, COLORREF crBackground)
{
    for (int x = 0; x < image.GetWidth(); ++x)
        for (int y = 0; y < image.GetHeight(); ++y)
            if (PixelOf(image, x, y) != crBackground)
                return x;
    return -1;
}

TEST_F(OwnerdrawedListBoxTest, GroupNamesIndentAndGreyWhenDisabled)
{
    m_pBox->m_nMode = 2;
    const ListBoxGroupEntry top{0x00A000, true};
    const ListBoxGroupEntry second{0x00A000, false};
    m_pBox->Append("Value", &top);
    m_pBox->Append("Bluff", &second);
    const COLORREF crWindow = FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    // Selected rows show no highlight.
    EXPECT_EQ(PixelOf(DrawRow(0, true), 290, 10), crWindow);
    const wxImage topRow = DrawRow(0, false);
    const wxImage secondRow = DrawRow(1, false);
    EXPECT_GT(CountPixels(topRow, wxRect(0, 0, 300, 20), [](COLORREF cr) { return cr == 0x00A000; }), 20);
    // The second-level swatch starts three blanks further right, measured in the entry's font.
    CCanvas canvas(10, 10);
    canvas.Dc().SetFont(*COwnerdrawedStatic::GetStyledRunFont(m_pBox->Drawing().Fonts(), m_pPanel->GetFont(),
                                                              StyledTextStyle()));
    const int nIndent = canvas.Dc().GetTextExtent("   ").x;
    EXPECT_NEAR(FirstInkColumn(secondRow, crWindow) - FirstInkColumn(topRow, crWindow), nIndent, 1);

    m_pBox->Enable(false);
    const wxImage disabled = DrawRow(0, false);
    // Every drawn pixel is a shade of grey between 0xC0C0C0 and the background.
    EXPECT_EQ(CountPixels(disabled, wxRect(0, 0, 300, 20),
                          [](COLORREF cr) {
                              return GetRValue(cr) != GetGValue(cr) || GetGValue(cr) != GetBValue(cr) ||
                                     GetRValue(cr) < 0xC0;
                          }),
              0);
    EXPECT_GT(CountPixels(disabled, wxRect(0, 0, 300, 20), [](COLORREF cr) { return cr == 0xC0C0C0; }), 20);
}

} // namespace
