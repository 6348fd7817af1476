// Test entry of window tests that need the application object: the tests run inside the event loop of a
// CBrantelApp that has done its whole start-up except the main frame. Needs a display (xvfb-run in CI).
#include "app/BrantelApp.h"
#include "tests/support/StartedTestApp.h"

namespace {
using CBrantelTestApp = CStartedTestApp<CBrantelApp>;
} // namespace

wxIMPLEMENT_APP_NO_MAIN(CBrantelTestApp);

int main(int argc, char** argv)
{
    return RunGuiTests(argc, argv);
}
