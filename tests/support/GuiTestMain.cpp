// Test entry of the window test executables: the tests run inside one wx event loop, so real dialogs,
// modal loops, timers and posted events work as in the program. Needs a display (xvfb-run in CI).
#include "tests/support/TestEnvironment.h"

#include <wx/wx.h>

#include <gtest/gtest.h>

namespace {

class CGuiTestApp : public wxApp
{
public:
    bool OnInit() override
    {
        SetExitOnFrameDelete(false);
        CallAfter([this] {
            m_nResult = RUN_ALL_TESTS();
            ExitMainLoop();
        });
        return true;
    }

    int OnRun() override
    {
        wxApp::OnRun();
        return m_nResult;
    }

private:
    int m_nResult = 1;
};

} // namespace

wxIMPLEMENT_APP_NO_MAIN(CGuiTestApp);

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    CTestEnvironment::Install();
    const int nResult = wxEntry(argc, argv);
    CTestEnvironment::Remove();
    return nResult;
}
