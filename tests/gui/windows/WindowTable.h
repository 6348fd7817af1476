#pragma once

// The table of every window and dialog of the program, each opened as the user opens it from the main
// window; window tests run over it (the gallery's layout check, the keyboard and screen-reader checks).
#include "tests/gui/gallery/LayoutCheck.h"
#include "tests/gui/mainwin/MainWindowTestSupport.h"

#include <wx/toplevel.h>

#include <functional>
#include <ostream>
#include <set>
#include <vector>

// A window of the table: how the user opens it from the main window, and whether it opens modal.
struct GalleryWindow
{
    const char* pszName;
    bool bModal;
    std::function<void(CMainFrame&)> fnOpen;
    LayoutAllowance allowance;
    // Brings the opened window into the state a player meets it in (a question dealt, a calculation
    // done, hands listed); empty for the window as it opens.
    std::function<void(wxTopLevelWindow&)> fnState;
};

void PrintTo(const GalleryWindow& window, std::ostream* pStream);

// The top-level windows shown now.
std::set<wxWindow*> ShownTopLevelWindows();
// The shown dialog or frame that was not there before, the newest first; null when none came.
wxTopLevelWindow* NewWindow(const std::set<wxWindow*>& before);

// Every window and dialog, the main window first.
const std::vector<GalleryWindow>& Gallery();
// The window of the table with that name; throws std::runtime_error for a name the table lacks.
const GalleryWindow& GalleryEntry(const std::string& strName);

// The test name of a window of the table (for INSTANTIATE_TEST_SUITE_P).
std::string GalleryTestName(const ::testing::TestParamInfo<GalleryWindow>& info);

// A main window with two rows holding ranges, so that every window of a row has something to show; the
// windows a test leaves open are closed at its end.
class CGalleryFixture : public CMainFrameFixture
{
  protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the window and runs fnCheck on it once it stands on the screen (for a modal window inside its
    // modal loop, which is ended afterwards with Cancel); false when the window did not open.
    bool OpenAndCheck(const GalleryWindow& gallery, const std::function<void(wxTopLevelWindow&)>& fnCheck);
    // Opens the modeless window of the entry: the new window once it is shown, null when none came.
    wxTopLevelWindow* OpenModeless(const GalleryWindow& gallery);
    // Destroys the shown windows other than the main window and handles events until they are gone.
    void CloseOpenedWindows();
};
