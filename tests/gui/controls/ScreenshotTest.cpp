// Pictures of the drawn hosts for a person to look at: written only when BRANTEL_SCREENSHOT_DIR names a
// folder (the X display's whole screen, taken with ImageMagick's "import").
#include "controls/OwnerDrawButton.h"
#include "controls/PPMessageBox.h"

#include "core/range/RangeWithGroups.h"
#include "tests/gui/controls/ControlTestSupport.h"
#include "tests/support/WindowTestSupport.h"

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/utils.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// An unset variable and an empty one both give an empty string, which the callers take as no
// folder.
wxString ScreenshotFolder()
{
    const char* pszFolder = std::getenv("BRANTEL_SCREENSHOT_DIR");
    return pszFolder ? wxString::FromUTF8(pszFolder) : wxString();
}

// Saves the whole screen as <folder>/<name>.png; false when the folder is not set or import fails.
bool SaveScreen(const wxString& strName)
{
    const wxString strFolder = ScreenshotFolder();
    if (strFolder.empty())
        return false;
    const wxString strPath = strFolder + "/" + strName + ".png";
    // The list must end with a null pointer, so the fourth slot is filled later and the fifth
    // stays null. The slot only points into the buffer path, which has to live until wxExecute
    // returns.
    const char* aArgs[] = {"import", "-window", "root", nullptr, nullptr};
    const wxScopedCharBuffer path = strPath.utf8_str();
    aArgs[3] = path.data();
    // A synchronous call returns the exit code, or -1 when the program cannot be started, so only
    // 0 means that the picture was taken.
    return wxExecute(aArgs, wxEXEC_SYNC) == 0;
}

TEST(ScreenshotTest, FullMatrixOfAWeightedGroupedRange)
{
    if (ScreenshotFolder().empty())
        GTEST_SKIP() << "BRANTEL_SCREENSHOT_DIR not set";
    CRangeWithGroups range;
    range.SetGroup(0, "AA-22,AKs-A2s,KQs-K9s,QJs-Q9s,JTs-J9s,T9s,98s,87s,76s,AKo-ATo,KQo-KJo,QJo,50:A9o-A7o",
                   0x808080, 0);
    range.SetGroup(1, "AA-QQ,AKs,AKo", 0x3030E0, 0);                      // value raise, red
    range.SetGroup(2, "JJ-99,AQs-ATs,KQs,75:AQo", 0x30B030, 0);           // green
    range.SetGroup(3, "A5s-A2s,87s,76s,T9s,98s,50:KJo,QJo", 0x602000, 0); // very dark blue bluffs
    range.m_nCurrentGroup = 1;

    CFixedControlDrawing drawing;
    // A reference into drawing, so later assignments change the very object that the cells were
    // built with.
    MatrixDrawingOptions& options = drawing.m_options;
    // Room for 13 cells at a pitch of 36 pixels, which is 468, plus a margin: 508 by 548.
    auto* pFrame =
        new wxFrame(nullptr, wxID_ANY, "Hand matrix", wxPoint(0, 0), wxSize(13 * 36 + 40, 13 * 36 + 80));
    auto* pPanel = new wxPanel(pFrame);
    pPanel->SetBackgroundColour(wxColour(245, 245, 245));
    std::vector<COwnerDrawButton*> aCells;
    for (int r = 0; r < 13; ++r)
        for (int c = 0; c < 13; ++c) {
            auto* pCell = new COwnerDrawButton(drawing, r, c, &range, nullptr, nullptr);
            // Cells are 35 pixels wide at a pitch of 36, which leaves a gap of one pixel.
            pCell->Create(pPanel, 2000 + r * 13 + c, wxPoint(10 + c * 36, 10 + r * 36), wxSize(35, 35));
            pCell->SetDisplayOptions(false, 1);
            // Filled row by row, so a cell is found at row * 13 + column: TT in row 4, column 4 is
            // 56, A2o in row 12, column 0 is 156.
            aCells.push_back(pCell);
        }
    aCells[size_t(4 * 13 + 4)]->SetHot(false);                               // TT under the mouse
    aCells[size_t(12 * 13 + 0)]->SetDisabled(true);                          // A2o disabled
    aCells[size_t(12 * 13 + 1)]->SetForcedState(MATRIX_STATE_MARKED, false); // K2o marked
    EXPECT_TRUE(ShowAndWaitForPaint(pFrame));
    pFrame->Refresh();
    pFrame->Update();
    HandlePendingEvents();
    EXPECT_TRUE(SaveScreen("matrix_method0"));
    // Only the options change from here to the next picture; the range, the current group and the
    // states of the three special cells stay.
    options.nDrawingMethod = 2;
    options.nDrawingDirection = 1;
    options.nTextDrawingMethod = 2;
    pFrame->Refresh();
    HandlePendingEvents();
    EXPECT_TRUE(SaveScreen("matrix_method2_inverted"));
    // The root group with its weights: bars of the weighted share, average weight in the corner.
    range.m_nCurrentGroup = 0;
    // Puts all options back to their defaults in place, which undoes the three changes made for
    // the second picture.
    options = MatrixDrawingOptions();
    for (COwnerDrawButton* pCell : aCells)
        pCell->SetDisplayOptions(false, 2);
    pFrame->Refresh();
    HandlePendingEvents();
    EXPECT_TRUE(SaveScreen("matrix_root_weights"));
    // Destroying a frame only queues its deletion. The events are handled here while range and
    // drawing, both locals of this test, still exist.
    pFrame->Destroy();
    HandlePendingEvents();
}

TEST(ScreenshotTest, HtmlMessageBoxWithCountdown)
{
    if (ScreenshotFolder().empty())
        GTEST_SKIP() << "BRANTEL_SCREENSHOT_DIR not set";
    InstallHtmlMessageBox();
    auto* pBox = new CPPMessageBoxTemplate(
        nullptr, "Brantel",
        "The process <b>cheat.exe</b> is running.\nClose it, or Brantel closes in a moment.\n"
        "<font color=red>Hands: <bmp idres=3400 mask> <bmp idres=3413 mask></font>",
        MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2, 10);
    pBox->Move(20, 20);
    // Shown without a modal loop, so the test goes on and can take the picture while the box is
    // open.
    EXPECT_TRUE(ShowAndWaitForPaint(pBox));
    EXPECT_TRUE(SaveScreen("message_box"));
    pBox->Destroy();
    HandlePendingEvents();
    // Clears the presenter, so that it does not carry over into later tests of the same process.
    SetMessageBoxPresenter(nullptr);
}

} // namespace
