#pragma once

// The application of window tests that need the shared objects: the tests run inside the event loop of a
// TApp (a CWindowApp) that has done the window start-up (shared objects from the build's program folder,
// settings from a fresh data folder, fonts, brushes, engine), so windows reach the shared objects as in the
// program.
#include "common/AppSettings.h"
#include "common/ui/MessageBox.h"
#include "tests/support/GuiTestApp.h"

#include <gtest/gtest.h>

#include <cstdio>

template <class TApp> class CStartedTestApp : public CGuiTestApp<TApp>
{
  protected:
    bool PrepareForTests() override
    {
        // A box shown during start-up (a missing program file) is recorded and answered, not waited for.
        CMessageBoxRecorder recorder;
        if (this->StartApplication())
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
        this->DeleteSharedObjects();
        this->DeleteSettingsStore();
        CGuiTestApp<TApp>::StartFreshTest();
        static_cast<CAppSettings&>(*this) = CAppSettings();
        CMessageBoxRecorder recorder;
        if (!this->StartApplication())
            for (const MessageBoxRequest& box : recorder.GetBoxes())
                ADD_FAILURE() << "start-up message: " << box.strText.utf8_str().data();
    }
};
