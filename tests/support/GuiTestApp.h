#pragma once

// The test entry shared by the window test executables: the tests run inside the event loop of an
// application of class TApp, so real dialogs, modal loops, timers and posted events work as in the program.
#include "common/ListSortOrders.h"
#include "common/SystemServices.h"
#include "common/UserNotices.h"
#include "platform/base/NetworkWorker.h"
#include "tests/support/FreshTestState.h"
#include "tests/support/GuiTestGuards.h"
#include "tests/support/TestEnvironment.h"

#include <wx/app.h>

#include <gtest/gtest.h>

template <class TApp> class CGuiTestApp : public TApp
{
  public:
    bool OnInit() override
    {
        this->SetExitOnFrameDelete(false);
        InstallGuiTestGuards();
        if (!PrepareForTests())
            return false;
        StartEveryTestFresh([this] { StartFreshTest(); });
        this->CallAfter([this] {
            m_nResult = RUN_ALL_TESTS();
            this->ExitMainLoop();
        });
        return true;
    }

    int OnRun() override
    {
        TApp::OnRun();
        // No network job outlives the application it reports to.
        CNetworkWorker::Get().Stop();
        return m_nResult;
    }

  protected:
    // Start-up work before the tests run; false ends the program with a failure.
    virtual bool PrepareForTests() { return true; }

    // Before every test: the windows an earlier test left open are gone, the user's folders are empty and
    // nothing is remembered of earlier reports or list sort orders. An application with shared objects
    // makes them again too.
    virtual void StartFreshTest()
    {
        CloseLeftoverWindows();
        EmptyUserFolders();
        ResetFolderCaches();
        ForgetReportedFileFailures();
        ForgetListSortOrders();
        ClearProgramCloseRequest();
    }

  private:
    int m_nResult = 1;
};

// main() of a window test executable whose application class was declared with wxIMPLEMENT_APP_NO_MAIN.
inline int RunGuiTests(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    CTestEnvironment::Install();
    const int nResult = wxEntry(argc, argv);
    CTestEnvironment::Remove();
    return nResult;
}
