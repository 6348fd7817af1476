#pragma once
// Helpers of the range-tool window tests: running an action once a dialog is modal, typing through the
// display.

#include "tests/gui/controls/ControlTestSupport.h"
#include "tests/support/WindowTestSupport.h"
#include "tests/support/UserInput.h"

#include <wx/dialog.h>
#include <wx/uiaction.h>

#include <functional>

// Answers the dialog's next modal run with fnAction, once the dialog stands on the screen with the focus
// in its field (keys typed through the display reach it).
inline void WhenModal(wxDialog* pDialog, std::function<void()> fnAction)
{
    AnswerModalAsUser([pDialog, fnAction = std::move(fnAction)](wxDialog& dialog) {
        ASSERT_EQ(&dialog, pDialog) << "another dialog opened: " << dialog.GetTitle();
        fnAction();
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
        HandlePendingEvents();
    }
    HandlePendingEvents();
}

// Clicks the window's centre through the display.
inline void ClickOn(wxWindow* pWindow)
{
    wxUIActionSimulator simulator;
    const wxRect rc = pWindow->GetScreenRect();
    simulator.MouseMove(rc.x + rc.width / 2, rc.y + rc.height / 2);
    HandlePendingEvents();
    simulator.MouseClick();
    HandlePendingEvents();
}
