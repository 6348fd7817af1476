#include "controls/WindowImage.h"

#include "common/IniProfile.h"
#include "common/SettingDeclaration.h"
#include "platform/ui/ToolkitCalls.h"
#include "tests/support/GuiTestGuards.h"
#include "tests/support/TestEnvironment.h"

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dcmemory.h>
#include <wx/filedlg.h>
#include <wx/frame.h>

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

// The title bar of the save dialog the scenario analyser, the range window, the heat map and the equity
// graph open for their pictures names what it does, as the window manager shows it.
TEST(WindowImageTest, ThePictureSaveDialogIsTitled)
{
    using GetTitle = const char* (*)(void* pWindow);
    static const auto s_pGetTitle = FindToolkitCall<GetTitle>("gtk_window_get_title");
    ASSERT_NE(s_pGetTitle, nullptr);
    CIniProfile profile;
    const TextSetting folder{"Pictures", "Folder"};
    auto* pFrame = new wxFrame(nullptr, wxID_ANY, "Pictures");
    pFrame->Show();
    std::string strTitle = "(not opened)";
    AnswerModal([&](wxDialog& dialog) {
        EXPECT_NE(dynamic_cast<wxFileDialog*>(&dialog), nullptr);
        const char* pszTitle = dialog.GetHandle() ? s_pGetTitle(dialog.GetHandle()) : nullptr;
        strTitle = pszTitle ? pszTitle : "";
        dialog.EndModal(wxID_CANCEL);
    });
    bool bWritten = false;
    EXPECT_FALSE(SavePictureWithDialog(pFrame, profile, folder, "matrix", [&](const std::string&) {
        bWritten = true;
        return true;
    }));
    EXPECT_FALSE(bWritten);
    EXPECT_EQ(strTitle, kPictureSaveTitle);
    pFrame->Destroy();
}

} // namespace
