#include "platform/ui/WindowEventHooks.h"

#include "platform/ui/MenuBarLetters.h"
#include "platform/ui/WindowInputBlock.h"
#include "tests/support/UserInput.h"

#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A frame whose Edit menu Alt+E opens, with a field that has the focus; keys go through the X server.
class WindowEventHooksTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "hooks");
        auto* pBar = new wxMenuBar;
        for (const char* pszTitle : {"&File", "&Edit"}) {
            auto* pMenu = new wxMenu;
            pMenu->Append(wxID_ANY, "Entry");
            pBar->Append(pMenu, pszTitle);
        }
        m_pFrame->SetMenuBar(pBar);
        m_pField = new wxTextCtrl(m_pFrame, wxID_ANY);
        m_pFrame->Show();
        ASSERT_TRUE(WaitUntilActive(*m_pFrame));
        m_pField->SetFocus();
        ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == m_pField; }));
    }

    void TearDown() override
    {
        m_pFrame->Destroy();
        HandlePendingEvents();
    }

    // Presses Alt+E and, once the program has handled the key, counts the menus that opened; an open one is
    // closed again with Escape.
    int MenusOpenedByAltE()
    {
        const CEventWatch opened({wxEVT_MENU_OPEN});
        PressKey('e', wxMOD_ALT);
        return CloseOpened(opened);
    }
    // Presses Alt+E and waits for a menu to open: false when none did.
    bool AltEOpensAMenu()
    {
        const CEventWatch opened({wxEVT_MENU_OPEN});
        PressKey('e', wxMOD_ALT);
        opened.Wait();
        return CloseOpened(opened) > 0;
    }
    static int CloseOpened(const CEventWatch& opened)
    {
        if (opened.GetCount() > 0) {
            const CEventWatch closed({wxEVT_MENU_CLOSE});
            PressKey(WXK_ESCAPE);
            EXPECT_TRUE(closed.Wait());
        }
        return opened.GetCount();
    }

    wxFrame* m_pFrame = nullptr;
    wxTextCtrl* m_pField = nullptr;
};

} // namespace

// A window whose input is held back opens no menu by its letter and takes no key, whichever of the two hooks
// was set first; once it takes input again, the letter opens the menu and keys reach the field.
TEST_F(WindowEventHooksTest, AHeldWindowOpensNoMenuByItsLetterAndTheLetterWorksOnceItIsReleased)
{
    struct Case
    {
        const char* pszName;
        bool bLettersWhileHeld; // the letters set on the window while its input is held
    };
    const Case aCases[] = {{"letters set before the block", false},
                           {"letters set while the window is held", true}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        if (!c.bLettersWhileHeld)
            OpenMenusByTheirLetters(m_pFrame);
        {
            const CWindowInputBlock block(m_pFrame);
            if (c.bLettersWhileHeld)
                OpenMenusByTheirLetters(m_pFrame);
            EXPECT_EQ(MenusOpenedByAltE(), 0);
            PressKey('x');
            EXPECT_EQ(m_pField->GetValue(), "");
        }
        EXPECT_TRUE(AltEOpensAMenu());
        PressKey('x');
        EXPECT_EQ(m_pField->GetValue(), "x");
        m_pField->Clear();
        // The next case starts from a window without hooks.
        SetWindowHook(static_cast<GtkWidget*>(m_pFrame->GetHandle()), EWindowHook::MenuLetters, nullptr);
    }
}
