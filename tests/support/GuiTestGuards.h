#pragma once

// Guards of the window test executables, so that a failing window test fails at once instead of waiting
// for the CTest time-out:
// - a wx assertion, a wx error or warning sent to the log, and a GTK (GLib) critical or warning message
//   are a failure of the running test (no message window opens);
// - a modal dialog is answered by the action queued with AnswerModal; one that nobody answers is a
//   failure and is closed after a few seconds (BRANTEL_TEST_MODAL_SECONDS, default 10);
// - a test that runs for more than BRANTEL_TEST_SECONDS (default 300) ends the executable with a message.
#include <wx/dialog.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

// Installs the guards; called by the test application before anything else. Idempotent.
void InstallGuiTestGuards();

// True for the toolkit's own log domains, its accessibility layer included, whose critical and warning
// messages fail a test; messages of the desktop services around it (dconf, GIO's D-Bus) tell about the test
// machine, not about the windows.
bool IsToolkitDomain(const std::string& strDomain);

// Queues the answer to the next modal dialog that opens (first queued, first used): fnAnswer runs inside
// the dialog's modal loop and is expected to end it (press a button, EndModal). A dialog still open after
// its answer is a failure and is closed with IDCANCEL; answers left over when a test ends are a failure.
void AnswerModal(std::function<void(wxDialog&)> fnAnswer);

// AnswerModal for a dialog of a known class: fnAnswer gets it as that class. A dialog of another class is
// a failure (and is closed unanswered).
template <typename TDialog, typename TAnswer> void AnswerModalAs(TAnswer fnAnswer)
{
    AnswerModal([fnAnswer = std::move(fnAnswer)](wxDialog& dialog) mutable {
        auto* pDialog = dynamic_cast<TDialog*>(&dialog);
        ASSERT_NE(pDialog, nullptr) << "another dialog opened: " << dialog.GetTitle();
        fnAnswer(*pDialog);
    });
}
