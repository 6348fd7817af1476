/*
 * Checks a picture button from outside: magenta in its bitmap turns transparent, and caption and
 * tooltip read back as given. The test registers a generator under the picture's id first, since
 * the constructor already takes that id, then asks the button for its bitmap pixel by pixel.
 */
#include "platform/ui/XPStyleButtonST.h"

#include "platform/ui/ResourceCatalogue.h"
#include "tests/support/WindowTestSupport.h"

#include <wx/frame.h>
#include <wx/tooltip.h>

#include <gtest/gtest.h>

namespace {
constexpr int kTestBitmap = 64001;

// True when the pixel is transparent in the button's picture.
bool IsTransparent(const wxBitmap& bitmap, int x, int y)
{
    // Transparency may arrive as an alpha channel or as a mask colour, so both are looked at. An
    // image with neither counts as opaque.
    wxImage image = bitmap.ConvertToImage();
    if (image.HasAlpha())
        return image.GetAlpha(x, y) == 0;
    return image.HasMask() && image.GetRed(x, y) == image.GetMaskRed() &&
           image.GetGreen(x, y) == image.GetMaskGreen() && image.GetBlue(x, y) == image.GetMaskBlue();
}
} // namespace

TEST(XPStyleButtonSTTest, MagentaOfThePictureIsTransparentAndTheCaptionAndTooltipStay)
{
    // A 4 x 4 magenta picture with one blue pixel at (1, 2).
    RegisterBitmapGenerator(kTestBitmap, kTestBitmap, [](int) {
        wxImage image(4, 4);
        image.SetRGB(wxRect(0, 0, 4, 4), 255, 0, 255);
        image.SetRGB(1, 2, 0, 0, 255);
        return image;
    });
    auto* pFrame = new wxFrame(nullptr, wxID_ANY, "buttons");
    auto* pButton = new CXPStyleButtonST(pFrame, 1527, "&Add category", kTestBitmap, "Add a new category");
    pFrame->Show();
    ASSERT_TRUE(pButton->GetBitmap().IsOk());
    EXPECT_TRUE(IsTransparent(pButton->GetBitmap(), 0, 0));
    EXPECT_FALSE(IsTransparent(pButton->GetBitmap(), 1, 2));
    EXPECT_EQ(pButton->GetLabel(), "&Add category");
    ASSERT_NE(pButton->GetToolTip(), nullptr);
    EXPECT_EQ(pButton->GetToolTip()->GetTip(), "Add a new category");
    // An unknown picture keeps the one shown; an empty tooltip removes it.
    EXPECT_FALSE(pButton->SetBitmapResource(64002));
    EXPECT_TRUE(pButton->GetBitmap().IsOk());
    pButton->SetTooltipText(wxString());
    EXPECT_EQ(pButton->GetToolTip(), nullptr);
    // Destroying the frame takes the button with it; the events handled next let the deferred
    // deletion run.
    pFrame->Destroy();
    HandlePendingEvents();
}
