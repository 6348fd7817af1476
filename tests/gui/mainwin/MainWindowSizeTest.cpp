// The main window's size across starts, with a real window manager putting its frame around the window: a
// start shows the window in the size the last one stored.
#include "tests/gui/mainwin/MainWindowTestSupport.h"

#include "common/IniProfile.h"
#include "tests/support/ScreenshotSupport.h"
#include "tests/support/WindowManager.h"

#include <string>
#include <vector>

namespace {

class MainWindowSizeTest : public CMainFrameFixture
{
  protected:
    void SetUp() override
    {
        for (const char* pszKey : {"Left", "Top", "Width", "Height", "State"})
            App().m_pIniProfile->WriteString("Global", pszKey, "");
        CMainFrameFixture::SetUp();
    }

    // Waits until the shown window has its frame and its size has settled.
    void Settle()
    {
        WaitFor([&] { return CWindowManager::FindWindow(m_pFrame) != 0; }, 5000);
        wxSize szLast;
        WaitFor(
            [&] {
                HandlePendingEvents(150);
                const bool bSame = m_pFrame->GetSize() == szLast;
                szLast = m_pFrame->GetSize();
                return bSame;
            },
            3000);
    }
};

} // namespace

TEST_F(MainWindowSizeTest, FourStartsKeepTheStoredSize)
{
    const CWindowManager manager;
    ASSERT_TRUE(manager.IsRunning()) << "openbox and xdotool are needed";
    // A start under the manager, then a size of the user's.
    DestroyFrame();
    CreateFrame();
    Settle();
    const wxSize szChosen(m_pFrame->GetSize().x + 20, m_pFrame->GetSize().y + 30);
    m_pFrame->SetSize(szChosen);
    Settle();
    const wxSize szStored = m_pFrame->GetSize();
    std::vector<std::string> aSizes;
    for (int nStart = 1; nStart <= 4; ++nStart) {
        DestroyFrame();
        const int nWidth = App().m_pIniProfile->GetInt("Global", "Width", 0);
        const int nHeight = App().m_pIniProfile->GetInt("Global", "Height", 0);
        aSizes.push_back(std::to_string(nWidth) + "x" + std::to_string(nHeight));
        CreateFrame();
        Settle();
        const wxSize szShown = m_pFrame->GetSize();
        aSizes.back() += " shown " + std::to_string(szShown.x) + "x" + std::to_string(szShown.y);
    }
    SaveScreenshot("main-window-fourth-start.png");
    const std::string strExpected =
        std::to_string(szStored.x) + "x" + std::to_string(szStored.y) + " shown " + std::to_string(szStored.x) +
        "x" + std::to_string(szStored.y);
    EXPECT_EQ(aSizes, std::vector<std::string>(4, strExpected));
    // The window stands on the work area.
    const wxRect rcWork = App().m_rcVirtualScreen;
    EXPECT_TRUE(rcWork.Contains(m_pFrame->GetRect()));
}
