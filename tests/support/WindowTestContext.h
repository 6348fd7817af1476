#pragma once

#include "sharedobjects/WindowApp.h"

#include <wx/app.h>

// The window context that the window tests of a subsystem hand the windows they make: the test program's
// own, over the started application's shared objects and services (stand-ins in
// tests/support/WindowTestMain.cpp); no main window is linked unless a test links one.
inline CWindowContext& TestWindowContext()
{
    auto& app = dynamic_cast<CWindowApp&>(*wxApp::GetInstance());
    static CWindowContext s_context(app, &app);
    return s_context;
}

// The window context of the started application (tests/gui/app) with the main window a test of the program
// made: for the tests of the application, whose windows talk to that main window.
inline CWindowContext& ApplicationWindowContext()
{
    return dynamic_cast<CWindowApp&>(*wxApp::GetInstance()).WindowContext();
}
