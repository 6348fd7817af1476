#pragma once

// The window context that window tests hand the windows they make: the one of the test's started
// application, over its shared objects and its stand-in services (tests/support/WindowTestMain.cpp) or the
// program's services (tests/gui/app); no main window is linked unless a test makes one.
#include "sharedobjects/WindowApp.h"

#include <wx/app.h>

inline CWindowContext& TestWindowContext()
{
    return dynamic_cast<CWindowApp&>(*wxApp::GetInstance()).WindowContext();
}
