// The history and hand-history windows with a real window manager: the user minimises the main window
// (its tool windows go with it) and brings a tool window back from the task bar; the main window comes
// back too.
#include "app/HandHistoryDialog.h"
#include "app/HistoryDialog.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "platform/ui/ToolWindowRegistry.h"
#include "platform/ui/WxText.h"
#include "sharedobjects/model/HandHistoryParserPool.h"
#include "tests/gui/mainwin/MainWindowTestSupport.h"
#include "tests/sharedobjects/model/HandHistoryFixtures.h"
#include "tests/support/ScreenshotSupport.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WindowManager.h"

#include <functional>
#include <string>

namespace {

using ToolWindowRestoreTest = CMainFrameFixture;

TEST_F(ToolWindowRestoreTest, ToolWindowRestoredFromTheTaskBarBringsTheMinimisedMainWindowBack)
{
    // nKind is the key the window is looked up by in the registry, and it also names the
    // screenshots. fnOpen is a std::function because one opener captures the path of the hands
    // file.
    struct Case
    {
        const char* pszName;
        int nKind;
        std::function<void(CMainFrame&)> fnOpen;
    };
    // The hand-history case loads this file of two hands; the openers hold the path by reference,
    // so it has to outlive them.
    const std::string strHands = JoinPath(CTestEnvironment::MakeScratchFolder("restore-hands"), "hands.txt");
    ASSERT_TRUE(WriteFileAtomic(strHands, std::string(kStarsCashHand) + "\n" + k888CashHand));
    const Case aCases[] = {
        {"history", TOOL_WINDOW_HISTORY, [](CMainFrame&) { PressKey('H', wxMOD_CONTROL); }},
        {"hand history", TOOL_WINDOW_HAND_HISTORY,
         [&](CMainFrame& frame) { EXPECT_TRUE(frame.LoadHandHistoryFile(ToWx(strHands))); }},
    };

    const CWindowManager manager;
    ASSERT_TRUE(manager.IsRunning()) << "openbox and xdotool are needed";
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        m_pFrame->Raise();
        // Ctrl+H is typed as a real key, so the focus has to be in the main window before the
        // opener runs.
        Results().EvaluateButton()->SetFocus();
        HandlePendingEvents();
        c.fnOpen(*m_pFrame);
        CToolWindowRegistry& windows = m_pFrame->GetToolWindows();
        ASSERT_TRUE(WaitFor([&] { return windows.Get(c.nKind) != nullptr; }));
        auto* pTool = windows.Get<wxTopLevelWindow>(c.nKind);
        ASSERT_NE(pTool, nullptr);
        unsigned long nFrame = 0, nTool = 0;
        // Both ids stay 0 until the window is found, so this repeats until the two are known; the
        // steps below address the windows by them.
        ASSERT_TRUE(WaitFor([&] {
            nFrame = CWindowManager::FindWindow(m_pFrame);
            nTool = CWindowManager::FindWindow(pTool);
            return nFrame && nTool;
        }));
        SaveScreenshot(("restore-" + std::to_string(c.nKind) + "-open.png").c_str());

        // Only the main window is minimised here; the tool window has to follow by itself.
        ASSERT_TRUE(CWindowManager::Minimise(nFrame));
        // Without this wait the check after the activation could pass on windows that had not been
        // minimised yet.
        ASSERT_TRUE(WaitFor([&] { return m_pFrame->IsIconized() && pTool->IsIconized(); }));

        ASSERT_TRUE(CWindowManager::Activate(nTool));
        EXPECT_TRUE(WaitFor([&] { return !pTool->IsIconized() && !m_pFrame->IsIconized(); }));
        EXPECT_TRUE(m_pFrame->IsShown());
        // An unchanged id shows that the same window came back, not a newly created one.
        EXPECT_EQ(CWindowManager::FindWindow(m_pFrame), nFrame);
        SaveScreenshot(("restore-" + std::to_string(c.nKind) + "-back.png").c_str());
        pTool->Close();
        ASSERT_TRUE(WaitFor([&] { return windows.Get(c.nKind) == nullptr; }));
    }
    // The pool hangs on the application object, not on this test, so the loaded hands are dropped
    // here.
    App().m_pHandHistoryParserPool->RemoveAllEntries();
}

} // namespace
