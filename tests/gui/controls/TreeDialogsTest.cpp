// The range tree with the program's own progress and name dialogs.
#include "tests/gui/controls/TreeTestSupport.h"

#include "controls/NameInputDialog.h"
#include "tests/support/WindowTestSupport.h"

#include <wx/app.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <functional>

namespace {

// The titles of the shown top-level windows.
std::vector<wxString> ShownTitles()
{
    std::vector<wxString> titles;
    // wxWidgets keeps hidden top-level windows in this list as well, hence the visibility test.
    for (wxWindow* pWindow : wxTopLevelWindows)
        if (pWindow->IsShown())
            titles.push_back(static_cast<wxTopLevelWindow*>(pWindow)->GetTitle());
    return titles;
}

} // namespace

TEST_F(CTreeTest, LargeFileShowsTheLoadingProgressWindow)
{
    std::string strText = "[Userdefined]\nUser-defined ranges\n";
    for (int i = 0; i < 800; ++i)
        strText += ".Range number " + std::to_string(i) + " {AA,KK,QQ,JJ,AKs}\n";
    WriteUserFile(strText);
    m_pFrame->Show();
    // Events are handled while the progress bar moves, so this runs in the middle of the load.
    std::vector<wxString> titlesDuringLoad;
    // The queued call runs only when events are dispatched. If the load handled none, the list
    // would still be empty at the first check and that check would fail. The lambda writes to a
    // local by reference, so it has to run before the test returns.
    wxTheApp->CallAfter([&] { titlesDuringLoad = ShownTitles(); });
    m_pTree->LoadRanges();
    EXPECT_NE(std::find(titlesDuringLoad.begin(), titlesDuringLoad.end(), "Loading ranges ..."),
              titlesDuringLoad.end());
    // With false only direct children are counted, one for each line written above.
    EXPECT_EQ(m_pTree->GetChildrenCount(m_pTree->FindUserdefinedRoot(), false), 800u);
    // wxWidgets can put off destroying a window until events are next handled, so a few rounds
    // pass before the titles are read again.
    for (int i = 0; i < 5; ++i)
        wxYield();
    const std::vector<wxString> titlesAfter = ShownTitles();
    EXPECT_EQ(std::find(titlesAfter.begin(), titlesAfter.end(), "Loading ranges ..."), titlesAfter.end());
    EXPECT_TRUE(m_pFrame->IsEnabled());
}

TEST_F(CTreeTest, SaveRangeAsAsksThroughTheNameDialog)
{
    WriteUserFile(UserFixtureText());
    m_pTree->LoadRanges();
    m_pFrame->Show();
    m_pTree->SelectItem(Find({"User-defined ranges", "Cash", "AA"}));
    wxString strCaption, strPrompt, strProposed;
    // The answer has to be in place before SaveRangeAs, which waits for the dialog to close. What
    // the dialog showed is copied out here, so the checks can follow after the call.
    AnswerModal([&](wxDialog& dialog) {
        auto* pDialog = dynamic_cast<CNameInputDialog*>(&dialog);
        ASSERT_NE(pDialog, nullptr);
        strCaption = pDialog->GetTitle();
        strPrompt = pDialog->FindWindow(IDC_NAME_PROMPT)->GetLabel();
        strProposed = pDialog->GetEdit()->GetValue();
        pDialog->GetEdit()->SetValue("From the dialog");
        PressButton(pDialog, IDOK);
    });
    m_pTree->SaveRangeAs("TT", -1, -1);
    EXPECT_EQ(strCaption, "Save selected hand range");
    EXPECT_EQ(strPrompt, "Please enter a name for the new condition list ...");
    // The tree shows a count behind the name, as in "AA (6=0.5%)"; the proposal is the bare label.
    EXPECT_EQ(strProposed, "AA");
    EXPECT_TRUE(Find({"User-defined ranges", "Cash", "From the dialog"}).IsOk());
}
