#pragma once

// Helpers of the window tests: waits on the event loop and clicks made as the user makes them.
#include "tests/support/GuiTestGuards.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <gtest/gtest.h>

#include <functional>

// Runs the event loop until the condition holds or nMaxMilliseconds have passed; returns the condition.
inline bool WaitFor(const std::function<bool()>& fnCondition, long nMaxMilliseconds = 5000)
{
    wxStopWatch watch;
    while (!fnCondition()) {
        if (watch.Time() > nMaxMilliseconds)
            return false;
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
    return true;
}

// Runs the event loop for about nMilliseconds.
inline void RunEventsFor(long nMilliseconds)
{
    wxStopWatch watch;
    while (watch.Time() < nMilliseconds) {
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
}

// Clicks the button nId of the window as the user would.
inline void PressButton(wxWindow* pWindow, int nId)
{
    auto* pButton = dynamic_cast<wxButton*>(pWindow->FindWindow(nId));
    ASSERT_NE(pButton, nullptr) << "no button " << nId;
    wxCommandEvent click(wxEVT_BUTTON, nId);
    click.SetEventObject(pButton);
    pButton->GetEventHandler()->ProcessEvent(click);
}
