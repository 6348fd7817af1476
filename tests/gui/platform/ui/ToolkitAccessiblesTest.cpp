// The toolkit's accessibility objects as a screen reader's bridge meets them: objects of a closed window
// still answer their state, and a reader's action on an item of a closed menu runs its command. The test
// guards fail on every toolkit critical or warning on the way.
#include "common/ui/CommonUi.h"
#include "platform/ui/ToolkitCalls.h"
#include "tests/support/WindowTestSupport.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// ATK's calls, found in the process (the tests build without the toolkit's headers).
struct AtkCalls
{
    void* (*pGetAccessible)(void*) = FindToolkitCall<void* (*)(void*)>("gtk_widget_get_accessible");
    void* (*pRef)(void*) = FindToolkitCall<void* (*)(void*)>("g_object_ref");
    void (*pUnref)(void*) = FindToolkitCall<void (*)(void*)>("g_object_unref");
    void* (*pRefStates)(void*) = FindToolkitCall<void* (*)(void*)>("atk_object_ref_state_set");
    int (*pContains)(void*, int) = FindToolkitCall<int (*)(void*, int)>("atk_state_set_contains_state");
    int (*pStateForName)(const char*) = FindToolkitCall<int (*)(const char*)>("atk_state_type_for_name");
    int (*pDoAction)(void*, int) = FindToolkitCall<int (*)(void*, int)>("atk_action_do_action");

    bool IsComplete() const
    {
        return pGetAccessible && pRef && pUnref && pRefStates && pContains && pStateForName && pDoAction;
    }
};

class ToolkitAccessiblesTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_calls.IsComplete()) << "the toolkit has no accessibility layer";
        InitCommonUi();
    }

    AtkCalls m_calls;
};

TEST_F(ToolkitAccessiblesTest, ObjectsOfAClosedWindowAnswerThatTheyAreGone)
{
    auto* pDialog = new wxDialog(nullptr, wxID_ANY, "Closing");
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    struct Case
    {
        const char* pszWhat;
        wxWindow* pWindow;
    };
    const std::vector<Case> aCases = {
        {"dialog", pDialog},
        {"button", new wxButton(pDialog, wxID_OK, "OK")},
        {"check box", new wxCheckBox(pDialog, wxID_ANY, "Show numbers")},
        {"text field", new wxTextCtrl(pDialog, wxID_ANY, "12")},
    };
    for (const Case& c : aCases)
        if (c.pWindow != pDialog)
            pSizer->Add(c.pWindow);
    pDialog->SetSizerAndFit(pSizer);
    pDialog->Show();
    WaitFor([&] { return pDialog->IsShownOnScreen(); });
    // A reader's bridge holds the objects of a window for a while after the window is gone.
    std::vector<void*> aObjects;
    for (const Case& c : aCases)
        aObjects.push_back(m_calls.pRef(m_calls.pGetAccessible(c.pWindow->GetHandle())));
    pDialog->Destroy();
    WaitFor([] { return wxTopLevelWindows.empty(); });

    const int nDefunct = m_calls.pStateForName("defunct");
    for (size_t i = 0; i < aCases.size(); ++i) {
        SCOPED_TRACE(aCases[i].pszWhat);
        void* pStates = m_calls.pRefStates(aObjects[i]);
        EXPECT_NE(pStates, nullptr);
        if (pStates) {
            EXPECT_TRUE(m_calls.pContains(pStates, nDefunct));
            m_calls.pUnref(pStates);
        }
        m_calls.pUnref(aObjects[i]);
    }
}

TEST_F(ToolkitAccessiblesTest, AReadersActionOnAnItemOfAClosedMenuRunsItsCommand)
{
    constexpr int kCommand = wxID_HIGHEST + 11;
    constexpr int kCheck = wxID_HIGHEST + 12;
    auto* pFrame = new wxFrame(nullptr, wxID_ANY, "Menus");
    auto* pMenu = new wxMenu;
    wxMenuItem* pCommand = pMenu->Append(kCommand, "Hand ranking editor ...");
    wxMenuItem* pCheck = pMenu->AppendCheckItem(kCheck, "Show the toolbar");
    auto* pBar = new wxMenuBar;
    pBar->Append(pMenu, "&Tools");
    pFrame->SetMenuBar(pBar);
    std::vector<int> aCommands;
    pFrame->Bind(wxEVT_MENU, [&](wxCommandEvent& event) { aCommands.push_back(event.GetId()); });
    pFrame->Show();
    WaitFor([&] { return pFrame->IsShownOnScreen(); });

    struct Case
    {
        wxMenuItem* pItem;
        int nId;
        bool bChecked; // afterwards
    };
    const Case aCases[] = {{pCommand, kCommand, false}, {pCheck, kCheck, true}, {pCheck, kCheck, false}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pItem->GetItemLabelText().ToStdString());
        aCommands.clear();
        EXPECT_TRUE(m_calls.pDoAction(m_calls.pGetAccessible(c.pItem->GetMenuItem()), 0));
        EXPECT_TRUE(WaitFor([&] { return !aCommands.empty(); }));
        EXPECT_EQ(aCommands, std::vector<int>{c.nId});
        EXPECT_EQ(pCheck->IsChecked(), c.bChecked);
    }
    pFrame->Destroy();
}

} // namespace
