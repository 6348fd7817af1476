// The main window started again under a window manager, as a player starts the program after closing it:
// whatever size it was left at, each start shows its frame inside the work area of its screen.
#include "tests/gui/mainwin/MainWindowTestSupport.h"
#include "tests/support/ScreenshotSupport.h"
#include "tests/support/WindowManager.h"

#include "common/IniProfile.h"

#include <wx/display.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct RestartCase
{
    const char* pszName;
    bool bShorthanded;
    bool bEvaluated; // a result was shown before the window closed
    // A size the window was left at on a larger screen (client width x height), written before the first
    // start; 0 for the size the window closed with.
    int nLeftWidth, nLeftHeight;
};

const RestartCase kRestarts[] = {
    {"TenRows", false, false, 0, 0},
    {"TenRowsAfterAResult", false, true, 0, 0},
    {"TenRowsLeftLargerThanTheScreen", false, false, 2400, 1800},
    {"SixRows", true, false, 0, 0},
    {"SixRowsLeftLargerThanTheScreen", true, false, 2400, 1800},
};

class MainWindowRestartTest : public CMainFrameFixture, public ::testing::WithParamInterface<RestartCase>
{
  protected:
    MainWindowRestartTest() { m_bShorthanded = GetParam().bShorthanded; }

    void SetUp() override
    {
        for (const char* pszKey : {"Left", "Top", "Width", "Height", "State"})
            App().m_pIniProfile->WriteString("Global", pszKey, "");
        CMainFrameFixture::SetUp();
    }

    void TearDown() override
    {
        m_manager.reset();
        CMainFrameFixture::TearDown();
    }

    // The manager runs before the window opens, as on a desktop, and ends while the window still stands:
    // it then tells the window its frame is gone. Ended after the window, it would tell no one, and the
    // toolkit would take the frame it last told for the frame of the next test's windows.
    std::optional<CWindowManager> m_manager{std::in_place};

    // The frame's rectangle once the window manager has framed the window and it has stopped moving.
    wxRect SettledFrame()
    {
        EXPECT_TRUE(WaitFor([&] { return CWindowManager::IsFramed(m_pFrame); }, kEventLimit));
        EXPECT_TRUE(CWindowManager::SettledPlaces());
        HandlePendingEvents();
        return CWindowManager::FrameRect(m_pFrame);
    }

    void Evaluate()
    {
        for (size_t nRow = 0, nPlaying = 0; nRow < 10 && nPlaying < 2; ++nRow)
            if (Rows().Range(nRow)->IsShownOnScreen()) {
                Rows().Range(nRow)->SetValue(nPlaying++ == 0 ? "AA" : "KK");
                Rows().ActiveBox(nRow)->SetValue(true);
            }
        ASSERT_TRUE(WaitFor([&] { return Results().EvaluateButton()->IsEnabled(); }, kEventLimit));
        ClickWindow(Results().EvaluateButton());
        ASSERT_TRUE(WaitFor([&] { return Results().Browser()->ToText().Contains("KK"); }, kEventLimit));
        EXPECT_TRUE(CWindowManager::SettledPlaces());
    }
};

std::string PlaceText(const wxRect& rc)
{
    return std::to_string(rc.width) + "x" + std::to_string(rc.height) + "+" + std::to_string(rc.x) + "+" +
           std::to_string(rc.y);
}

} // namespace

TEST_P(MainWindowRestartTest, EveryStartOpensInsideTheWorkArea)
{
    const RestartCase& c = GetParam();
    ASSERT_TRUE(m_manager->IsRunning()) << "openbox and xdotool are needed";
    SettledFrame();
    if (c.bEvaluated)
        Evaluate();
    if (c.nLeftWidth > 0) {
        DestroyFrame();
        App().m_pIniProfile->WriteInt("Global", "Left", 0);
        App().m_pIniProfile->WriteInt("Global", "Top", 0);
        App().m_pIniProfile->WriteInt("Global", "Width", c.nLeftWidth);
        App().m_pIniProfile->WriteInt("Global", "Height", c.nLeftHeight);
        CreateFrame();
        SettledFrame();
    }
    const int nDisplay = wxDisplay::GetFromWindow(m_pFrame);
    const wxRect rcWork = wxDisplay(nDisplay == wxNOT_FOUND ? 0u : unsigned(nDisplay)).GetClientArea();
    for (int nStart = 1; nStart <= 3; ++nStart) {
        SCOPED_TRACE("start " + std::to_string(nStart));
        DestroyFrame();
        CreateFrame();
        const wxRect rcFrame = SettledFrame();
        SaveScreenshot(("main-window-restart-" + std::string(c.pszName) + "-" + std::to_string(nStart) + "-" +
                        ScreenLabel() + ".png")
                           .c_str());
        EXPECT_TRUE(rcWork.Contains(rcFrame))
            << "the frame stands at " << PlaceText(rcFrame) << " on a work area " << PlaceText(rcWork);
        // The rows and the buttons under them stay whole.
        EXPECT_TRUE(Results().EvaluateButton()->IsShownOnScreen());
        const wxRect rcEvaluate = Results().EvaluateButton()->GetScreenRect();
        EXPECT_TRUE(rcWork.Contains(rcEvaluate)) << "Evaluate stands at " << PlaceText(rcEvaluate);
    }
}

INSTANTIATE_TEST_SUITE_P(Restarts, MainWindowRestartTest, ::testing::ValuesIn(kRestarts),
                         [](const ::testing::TestParamInfo<RestartCase>& info) {
                             return std::string(info.param.pszName);
                         });
