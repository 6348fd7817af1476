#pragma once

// Checks of the picture files a window writes: every format loads back with the picture's pixels.
#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/image.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

inline wxColour PicturePixel(const wxImage& image, const wxPoint& point)
{
    return wxColour(image.GetRed(point.x, point.y), image.GetGreen(point.x, point.y),
                    image.GetBlue(point.x, point.y));
}

// The bitmap on the clipboard as an image; an invalid image when it holds none.
inline wxImage ClipboardImage()
{
    if (!wxTheClipboard->Open())
        return wxImage();
    wxBitmapDataObject data;
    const bool bGot = wxTheClipboard->GetData(data);
    wxTheClipboard->Close();
    return bGot ? data.GetBitmap().ConvertToImage() : wxImage();
}

// Writes "matrix" + .png, .bmp, .gif, .jpg and .PNG into the folder through fnSave; each must succeed and
// load back in expected's size with expected's colours at the probes (JPEG compresses with losses: 24 per
// channel; GIF reduces to 256 colours: 8).
inline void ExpectSavedPicturesMatch(const std::function<bool(const std::string&)>& fnSave,
                                     const wxImage& expected, const std::vector<wxPoint>& probes,
                                     const std::filesystem::path& folder)
{
    for (const std::string strExtension : {".png", ".bmp", ".gif", ".jpg", ".PNG"}) {
        SCOPED_TRACE(strExtension);
        const std::string strPath = (folder / ("matrix" + strExtension)).string();
        ASSERT_TRUE(fnSave(strPath));
        const wxImage image(wxString::FromUTF8(strPath));
        ASSERT_TRUE(image.IsOk());
        EXPECT_EQ(image.GetSize(), expected.GetSize());
        const int nTolerance = strExtension == ".jpg" ? 24 : strExtension == ".gif" ? 8 : 0;
        for (const wxPoint& probe : probes) {
            const wxColour want = PicturePixel(expected, probe), got = PicturePixel(image, probe);
            EXPECT_NEAR(got.Red(), want.Red(), nTolerance);
            EXPECT_NEAR(got.Green(), want.Green(), nTolerance);
            EXPECT_NEAR(got.Blue(), want.Blue(), nTolerance);
        }
    }
}
