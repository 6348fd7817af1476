// Test entry of the window test executables that need no application object. Needs a display.
#include "tests/support/GuiTestApp.h"

namespace {
using CPlainGuiTestApp = CGuiTestApp<wxApp>;
} // namespace

wxIMPLEMENT_APP_NO_MAIN(CPlainGuiTestApp);

int main(int argc, char** argv)
{
    return RunGuiTests(argc, argv);
}
