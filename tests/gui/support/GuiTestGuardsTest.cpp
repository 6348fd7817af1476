// The guards of the window tests: wx errors and dialogs nobody answers fail the running test at once. The
// deliberately failing tests are disabled; the first test runs them in a child process and reads its
// report.
#include "platform/ui/DialogIds.h"
#include "tests/support/WindowTestSupport.h"

#include <wx/dialog.h>
#include <wx/log.h>
#include <wx/sizer.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A dialog with OK and Cancel (ids 1 and 2) that end it with their ids.
class CAnswerDialog : public wxDialog
{
  public:
    CAnswerDialog() : wxDialog(nullptr, wxID_ANY, "Answer me")
    {
        auto* pSizer = new wxBoxSizer(wxHORIZONTAL);
        for (int nId : {IDOK, IDCANCEL}) {
            auto* pButton = new wxButton(this, nId, nId == IDOK ? "&OK" : "&Cancel");
            pButton->Bind(wxEVT_BUTTON, [this, nId](wxCommandEvent&) { EndModal(nId); });
            pSizer->Add(pButton);
        }
        SetSizerAndFit(pSizer);
    }
};

// Runs this same executable again through the shell and returns its output and error text
// together. nStatus receives the raw wait status; it stays untouched if the pipe cannot be opened.
std::string RunChild(const std::string& strFilter, int& nStatus)
{
    // The process id is written out because /proc/self would mean the process that resolves the
    // path, not this test program. The quotes keep the shell from expanding the "*" in the filter,
    // so the filter itself must not contain a single quote.
    const std::string strCommand = "BRANTEL_TEST_MODAL_SECONDS=1 /proc/" + std::to_string(::getpid()) +
                                   "/exe --gtest_also_run_disabled_tests --gtest_filter='" + strFilter +
                                   "' 2>&1";
    std::string strOutput;
    FILE* pPipe = ::popen(strCommand.c_str(), "r");
    if (!pPipe)
        return strOutput;
    char buffer[4096];
    size_t nRead;
    // Reads up to the end of the output before pclose; a child with a full pipe and no reader
    // could not finish.
    while ((nRead = std::fread(buffer, 1, sizeof(buffer), pPipe)) > 0)
        strOutput.append(buffer, nRead);
    nStatus = ::pclose(pPipe);
    return strOutput;
}

TEST(GuiTestGuardsTest, WxErrorsAndUnansweredDialogsFailTheRunningTest)
{
    int nStatus = 0;
    // The filter leaves out this test's own suite, so the child does not start further children.
    const std::string strOutput = RunChild("DeliberateFailure.*", nStatus);
    // The child must end by itself and not through a signal. If it never started, nStatus is still
    // 0, which passes here and fails at the next check.
    ASSERT_TRUE(WIFEXITED(nStatus)) << strOutput;
    EXPECT_NE(WEXITSTATUS(nStatus), 0) << strOutput;
    struct Case
    {
        const char* pszTest;
        const char* pszReport;
    };
    // Each deliberately failing test below needs its entry here, or nobody notices when its guard
    // stops working.
    const Case aCases[] = {
        {"DISABLED_LogError", "wx error: the table is damaged"},
        {"DISABLED_WxAssertion", "wx assertion \"1 == 2\" failed"},
        {"DISABLED_UnansweredDialog",
         "a modal dialog nobody answered: \"Answer me\" closed by the test harness"},
        {"DISABLED_AnswerLeavesTheDialogOpen", "the dialog \"Answer me\" is still open after its answer"},
        {"DISABLED_AnswerNeverUsed", "1 queued dialog answer(s) were not used"},
        {"DISABLED_GtkWarning", "Gtk warning: the spin button is too small"},
        {"DISABLED_GtkCritical", "Gtk critical: assertion 'size >= 0' failed"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszTest);
        EXPECT_NE(strOutput.find(std::string("[  FAILED  ] DeliberateFailure.") + c.pszTest),
                  std::string::npos)
            << strOutput;
        EXPECT_NE(strOutput.find(c.pszReport), std::string::npos) << strOutput;
    }
}

// The two answers differ, so a swapped order would show in the results.
TEST(GuiTestGuardsTest, QueuedAnswersRunInOrderInsideTheModalLoops)
{
    std::vector<int> aResults;
    AnswerModal([](wxDialog& dialog) { PressButton(&dialog, IDCANCEL); });
    AnswerModal([](wxDialog& dialog) { PressButton(&dialog, IDOK); });
    for (int i = 0; i < 2; ++i) {
        CAnswerDialog dialog;
        aResults.push_back(dialog.ShowModal());
    }
    EXPECT_EQ(aResults, (std::vector<int>{IDCANCEL, IDOK}));
}

TEST(DeliberateFailure, DISABLED_LogError)
{
    // No expectation stands here: the failure has to come from the guard.
    wxLogError("the table is damaged");
}

TEST(DeliberateFailure, DISABLED_WxAssertion)
{
    wxASSERT_MSG(1 == 2, "deliberate");
}

TEST(DeliberateFailure, DISABLED_UnansweredDialog)
{
    CAnswerDialog dialog;
    // The harness is expected to end the loop like Cancel; the wanted failure is its report, not
    // this line.
    EXPECT_EQ(dialog.ShowModal(), IDCANCEL);
}

TEST(DeliberateFailure, DISABLED_AnswerLeavesTheDialogOpen)
{
    // Uses up the queued answer without ending the dialog.
    AnswerModal([](wxDialog&) {});
    CAnswerDialog dialog;
    EXPECT_EQ(dialog.ShowModal(), IDCANCEL);
}

TEST(DeliberateFailure, DISABLED_AnswerNeverUsed)
{
    // No dialog opens, so the answer is still queued when the test ends.
    AnswerModal([](wxDialog& dialog) { PressButton(&dialog, IDOK); });
}

// A message as GTK sends it, through GLib's g_log (levels: 1 << 3 critical, 1 << 4 warning).
void SendGtkMessage(int nLevel, const char* pszText)
{
    using LogFunction = void (*)(const char*, int, const char*, ...);
    // Looked up at run time among the loaded libraries, so no GLib header is needed. The level is
    // an enumeration in GLib and is passed as int.
    auto fnLog = reinterpret_cast<LogFunction>(dlsym(RTLD_DEFAULT, "g_log"));
    ASSERT_NE(fnLog, nullptr);
    // The text goes in as an argument of "%s", so a percent sign in it is not read as a format.
    fnLog("Gtk", nLevel, "%s", pszText);
}

TEST(DeliberateFailure, DISABLED_GtkWarning)
{
    SendGtkMessage(1 << 4, "the spin button is too small");
}

TEST(DeliberateFailure, DISABLED_GtkCritical)
{
    SendGtkMessage(1 << 3, "assertion 'size >= 0' failed");
}

} // namespace
