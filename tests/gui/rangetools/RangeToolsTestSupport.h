#pragma once
// Helpers of the range-tool window tests: running an action once a dialog is modal, typing through the
// display.

#include "tests/gui/hosts/HostsTestSupport.h"

#include <wx/dialog.h>
#include <wx/uiaction.h>

#include <functional>

// Runs fnAction once the dialog runs modal and its field has the focus.
inline void WhenModal(wxDialog* pDialog, std::function<void()> fnAction, int nTries = 400)
{
    wxTheApp->CallAfter([=] {
        if (pDialog->IsModal() && pDialog->IsShownOnScreen()) {
            RunEventsFor(150);
            fnAction();
            return;
        }
        wxMilliSleep(5);
        if (nTries > 0)
            WhenModal(pDialog, fnAction, nTries - 1);
    });
}

// Types the characters into the focused window through the display ("\n" is Return; capitals and
// punctuation as on a US keyboard).
inline void Type(const char* pszKeys)
{
    wxUIActionSimulator simulator;
    for (const char* p = pszKeys; *p; ++p) {
        if (*p == '\n')
            simulator.Char(WXK_RETURN);
        else
            simulator.Text(std::string(1, *p).c_str());
        RunEventsFor(20);
    }
    RunEventsFor(80);
}

// Clicks the window's centre through the display.
inline void ClickOn(wxWindow* pWindow)
{
    wxUIActionSimulator simulator;
    const wxRect rc = pWindow->GetScreenRect();
    simulator.MouseMove(rc.x + rc.width / 2, rc.y + rc.height / 2);
    RunEventsFor(60);
    simulator.MouseClick();
    RunEventsFor(150);
}
