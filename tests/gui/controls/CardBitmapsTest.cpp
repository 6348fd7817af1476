/*
 * Checks how card pictures get into a rich text control and how they are scaled. InsertCardBitmaps
 * turns a card text into one picture per card, ScaleCardBitmap fits a picture to the resolution,
 * and CImageDataObject::InsertBitmap puts a bitmap in place of the selection. The tests read the
 * pictures back out of the control's buffer with PicturesOf instead of looking at the screen.
 */
#include "controls/CardBitmaps.h"

#include "common/ui/CardPictures.h"
#include "controls/ImageDataObject.h"
#include "tests/gui/controls/ControlTestSupport.h"
#include "tests/support/WindowTestSupport.h"

#include <wx/richtext/richtextctrl.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The pictures of the control's text, in order.
std::vector<wxImage> PicturesOf(wxRichTextCtrl* pControl)
{
    // The buffer holds paragraphs and these hold the text runs and pictures, so two levels are
    // searched.
    std::vector<wxImage> aImages;
    for (wxRichTextObject* pParagraph : pControl->GetBuffer().GetChildren())
        if (auto* pBox = dynamic_cast<wxRichTextCompositeObject*>(pParagraph))
            for (wxRichTextObject* pObject : pBox->GetChildren())
                if (auto* pImage = dynamic_cast<wxRichTextImage*>(pObject)) {
                    wxImage image;
                    // Decodes the stored data, so sizes are those of the picture itself and not of
                    // its display.
                    pImage->GetImageBlock().Load(image);
                    aImages.push_back(image);
                }
    return aImages;
}

class CardBitmapsTest : public CControlHost
{
  protected:
    void SetUp() override
    {
        // The base class goes first, as the control needs its panel as parent.
        CControlHost::SetUp();
        m_pEdit = new wxRichTextCtrl(m_pPanel, wxID_ANY, wxString(), wxPoint(0, 0), wxSize(300, 100));
    }
    wxRichTextCtrl* m_pEdit = nullptr;
};

TEST_F(CardBitmapsTest, OnePicturePerCardScaledToTheResolution)
{
    InsertCardBitmaps(m_pEdit, "Ah Kd 7c", 96);
    std::vector<wxImage> aImages = PicturesOf(m_pEdit);
    ASSERT_EQ(aImages.size(), 3u);
    EXPECT_EQ(aImages[0].GetSize(), wxSize(23, 15));
    // The first picture is the ace of hearts: the small face 4229 + 13 + 0.
    const wxImage aceOfHearts = DrawCardResource(4242);
    ASSERT_TRUE(aceOfHearts.IsOk());
    // One pixel near the middle of the 23 x 15 picture is compared with the resource drawn
    // directly.
    EXPECT_EQ(aImages[0].GetRed(11, 7), aceOfHearts.GetRed(11, 7));
    EXPECT_EQ(aImages[0].GetGreen(11, 7), aceOfHearts.GetGreen(11, 7));

    m_pEdit->Clear();
    InsertCardBitmaps(m_pEdit, "AhK", 144); // the single K is ignored
    aImages = PicturesOf(m_pEdit);
    ASSERT_EQ(aImages.size(), 1u);
    // The results 34.5 and 22.5 are cut off, not rounded.
    EXPECT_EQ(aImages[0].GetSize(), wxSize(34, 22)); // 23 x 144 / 96, 15 x 144 / 96
}

TEST_F(CardBitmapsTest, ScalingOnlyAwayFrom96Dpi)
{
    const wxBitmap card(wxImage(23, 15));
    wxBitmap scaled;
    // At 96 dpi nothing is written to the second bitmap, so on false the caller has to go on using
    // the original.
    EXPECT_FALSE(ScaleCardBitmap(card, scaled, 96));
    EXPECT_FALSE(scaled.IsOk());
    EXPECT_TRUE(ScaleCardBitmap(card, scaled, 120));
    // 23 * 120 / 96 = 28.75 and 15 * 120 / 96 = 18.75, both cut off.
    EXPECT_EQ(scaled.GetSize(), wxSize(28, 18));
}

TEST_F(CardBitmapsTest, PictureReplacesTheSelectionAndIsACopy)
{
    m_pEdit->SetValue("abcdef");
    // The range 1 to 4 covers "bcd"; the end is not included.
    m_pEdit->SetSelection(1, 4);
    {
        wxBitmap bitmap(wxImage(10, 8));
        EXPECT_TRUE(CImageDataObject::InsertBitmap(m_pEdit, bitmap));
    }                                      // the caller's bitmap is gone; the text keeps its own picture
    EXPECT_EQ(m_pEdit->GetValue(), "aef"); // "bcd" gave way to the picture, which has no text
    ASSERT_EQ(PicturesOf(m_pEdit).size(), 1u);
    EXPECT_EQ(PicturesOf(m_pEdit)[0].GetSize(), wxSize(10, 8));
    // An invalid bitmap is refused with false.
    EXPECT_FALSE(CImageDataObject::InsertBitmap(m_pEdit, wxNullBitmap));
}

TEST_F(CardBitmapsTest, PictureGoesInBeforeAnyImageHandlerIsRegistered)
{
    // Handlers are shared by the whole process and an earlier test may have registered this one,
    // so it is removed first.
    if (wxImageHandler* pPng = wxImage::FindHandler(wxBITMAP_TYPE_PNG)) {
        ASSERT_TRUE(wxImage::RemoveHandler(pPng->GetName()));
    }
    ASSERT_EQ(wxImage::FindHandler(wxBITMAP_TYPE_PNG), nullptr);
    EXPECT_TRUE(CImageDataObject::InsertBitmap(m_pEdit, wxBitmap(wxImage(6, 4))));
    ASSERT_EQ(PicturesOf(m_pEdit).size(), 1u);
    EXPECT_EQ(PicturesOf(m_pEdit)[0].GetSize(), wxSize(6, 4));
}

} // namespace
