// Test entry of window tests that need the application object: the tests run inside the event loop of a
// CBrantelApp that has done its whole start-up except the main frame (shared objects from the build's
// program folder, settings from a fresh data folder, fonts, brushes, engine), so windows reach the shared
// objects as in the program. Needs a display (xvfb-run in CI).
#include "app/BrantelApp.h"
#include "common/ui/MessageBox.h"
#include "tests/support/GuiTestApp.h"

#include <cstdio>

namespace {

class CBrantelTestApp : public CGuiTestApp<CBrantelApp>
{
  protected:
    bool PrepareForTests() override
    {
        // A box shown during start-up (a missing program file) is recorded and answered, not waited for.
        CMessageBoxRecorder recorder;
        if (StartApplication())
            return true;
        for (const MessageBoxRequest& box : recorder.GetBoxes())
            std::fprintf(stderr, "start-up message: %s\n", box.strText.utf8_str().data());
        std::fprintf(stderr, "the application object did not start\n");
        return false;
    }

    // Every test meets the application as just started on a machine where the program never ran: the
    // shared objects are saved and deleted, the user's folders emptied, the settings back at their
    // defaults, and the start-up run again (shared objects, settings, fonts, brushes, engine).
    void StartFreshTest() override
    {
        CloseLeftoverWindows();
        DeleteSharedObjects();
        DeleteSettingsStore();
        CGuiTestApp<CBrantelApp>::StartFreshTest();
        static_cast<CAppSettings&>(*this) = CAppSettings();
        CMessageBoxRecorder recorder;
        if (!StartApplication())
            for (const MessageBoxRequest& box : recorder.GetBoxes())
                ADD_FAILURE() << "start-up message: " << box.strText.utf8_str().data();
    }
};

} // namespace

wxIMPLEMENT_APP_NO_MAIN(CBrantelTestApp);

int main(int argc, char** argv)
{
    return RunGuiTests(argc, argv);
}
