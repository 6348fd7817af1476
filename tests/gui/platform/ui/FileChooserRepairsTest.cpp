// The toolkit's dialog that opens a file, typed into as a user types a path: a folder that does not exist,
// then more letters. The field keeps what was typed, and the test guards fail on every toolkit critical or
// warning on the way.
#include "common/ui/CommonUi.h"
#include "platform/ui/ToolkitCalls.h"
#include "tests/support/UserInput.h"
#include "tests/support/WindowTestSupport.h"

#include <wx/filedlg.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// The toolkit's calls, found in the process (the tests build without the toolkit's headers).
struct EntryCalls
{
    void* (*pGetFocus)(void*) = FindToolkitCall<void* (*)(void*)>("gtk_window_get_focus");
    const char* (*pGetText)(void*) = FindToolkitCall<const char* (*)(void*)>("gtk_entry_get_text");
    void* (*pGetCompletion)(void*) = FindToolkitCall<void* (*)(void*)>("gtk_entry_get_completion");
    void* (*pGetModel)(void*) = FindToolkitCall<void* (*)(void*)>("gtk_entry_completion_get_model");
    int (*pIsEntry)(void*, unsigned long) =
        FindToolkitCall<int (*)(void*, unsigned long)>("g_type_check_instance_is_a");
    unsigned long (*pEntryType)() = FindToolkitCall<unsigned long (*)()>("gtk_entry_get_type");

    bool IsComplete() const
    {
        return pGetFocus && pGetText && pGetCompletion && pGetModel && pIsEntry && pEntryType;
    }
    // The dialog's field with the keyboard focus, null when the focus is elsewhere.
    void* FocusedEntry(wxDialog& dialog) const
    {
        void* pFocus = dialog.GetHandle() ? pGetFocus(dialog.GetHandle()) : nullptr;
        return pFocus && pIsEntry(pFocus, pEntryType()) ? pFocus : nullptr;
    }
    std::string Text(wxDialog& dialog) const
    {
        void* pEntry = FocusedEntry(dialog);
        const char* psz = pEntry ? pGetText(pEntry) : nullptr;
        return psz ? psz : "";
    }
    // Whether the field completes names from a listing of the typed folder now.
    bool HasListing(wxDialog& dialog) const
    {
        void* pEntry = FocusedEntry(dialog);
        void* pCompletion = pEntry ? pGetCompletion(pEntry) : nullptr;
        return pCompletion && pGetModel(pCompletion);
    }
};

void Type(const wxString& strText)
{
    wxUIActionSimulator simulator;
    for (const wxUniChar c : strText)
        SendCharKeys(simulator, c);
}

} // namespace

// The typed folder cannot be listed: once the toolkit has given its listing up, the letters typed after it
// reach the field without a fault, and so do letters typed while the listing is still being read.
TEST(FileChooserRepairsTest, LettersAfterAFolderThatDoesNotExist)
{
    InitCommonUi();
    const EntryCalls calls;
    ASSERT_TRUE(calls.IsComplete());
    const std::string strFolder = "/qq-brantel-no-such-folder/";
    struct Case
    {
        const char* pszName;
        bool bWaitForTheListing; // the letters come once the toolkit has given the listing up
    };
    for (const Case& c : {Case{"after the listing was given up", true}, Case{"at once", false}}) {
        SCOPED_TRACE(c.pszName);
        bool bAnswered = false;
        AnswerModalAsUser([&](wxDialog& dialog) {
            bAnswered = true;
            // The first "/" opens the location field with itself typed.
            Type(strFolder);
            ASSERT_TRUE(WaitFor([&] { return calls.Text(dialog) == strFolder; }, kEventLimit))
                << "the field holds \"" << calls.Text(dialog) << "\"";
            if (c.bWaitForTheListing) {
                ASSERT_TRUE(WaitFor([&] { return !calls.HasListing(dialog); }, kEventLimit));
            }
            Type("abcdef");
            EXPECT_TRUE(WaitFor([&] { return calls.Text(dialog) == strFolder + "abcdef"; }, kEventLimit))
                << "the field holds \"" << calls.Text(dialog) << "\"";
            dialog.EndModal(wxID_CANCEL);
        });
        wxFileDialog dialog(nullptr, "Load", "", "", "Brantel EV Files (*.bev)|*.bev",
                            wxFD_OPEN | wxFD_FILE_MUST_EXIST);
        EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
        EXPECT_TRUE(bAnswered);
    }
}
