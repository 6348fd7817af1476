#include "controls/WindowImage.h"

#include "tests/support/TestEnvironment.h"

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dcmemory.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// The callers report a picture that could not be written in a box of their own; a message the toolkit
// logged would come as a second box, later, from the event loop (the test guards fail on any logged error).
TEST(WindowImageTest, AFailedWriteIsReportedByItsResultAlone)
{
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("window-image");
    std::filesystem::create_directory(strFolder + "/taken.png");
    wxBitmap bitmap(16, 16, 32);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
    }
    for (const char* pszName : {"/taken.png", "/no such folder/picture.png"}) {
        SCOPED_TRACE(pszName);
        EXPECT_FALSE(SaveBitmapImage(bitmap, strFolder + pszName));
    }
    EXPECT_TRUE(SaveBitmapImage(bitmap, strFolder + "/written.png"));
    EXPECT_TRUE(std::filesystem::is_regular_file(strFolder + "/written.png"));
}

} // namespace
