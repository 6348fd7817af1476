// The range-syntax window as the frame's command opens it: first placement right of the frame, the page
// from the program folder, a second command only activating the open window, Enter ignored and Escape
// closing it.
#include "tests/gui/mainwin/MainWindowTestSupport.h"

#include "app/HTMLDialog.h"
#include "common/IniProfile.h"
#include "common/ui/BrowserHtmlWindow.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "platform/ui/ToolWindowRegistry.h"
#include "tests/support/TestEnvironment.h"
#include "common/ui/MessageBox.h"
#include "tests/support/WindowShot.h"

#include <algorithm>

namespace {

class SyntaxWindowTest : public CMainFrameFixture
{
  protected:
    void SetUp() override
    {
        CMainFrameFixture::SetUp();
        // A window that never opened reads its keys as -1.
        for (const char* pszKey : {"Left", "Top", "Width", "Height"})
            Ini().WriteInt("HTMLDialog", pszKey, -1);
    }

    void TearDown() override
    {
        SetProgramFolderOverride("");
        CMainFrameFixture::TearDown();
    }

    static CIniProfile& Ini() { return *App().m_pIniProfile; }

    CHTMLDialog* OpenSyntax()
    {
        wxCommandEvent command(wxEVT_MENU, ID_SYNTAX_DOCUMENTATION);
        m_pFrame->ProcessWindowEvent(command);
        HandlePendingEvents();
        return m_pFrame->GetToolWindows().Get<CHTMLDialog>(TOOL_WINDOW_HTML);
    }

    // The program folder holds only a Syntax.html with this text.
    static void UsePage(const std::string& strHtml)
    {
        const std::string strFolder = CTestEnvironment::MakeScratchFolder("program");
        ASSERT_TRUE(WriteFileAtomic(strFolder + "/Syntax.html", strHtml));
        SetProgramFolderOverride(strFolder);
    }
};

TEST_F(SyntaxWindowTest, FirstOpensRightOfTheFrameWithTheProgramsPage)
{
    m_pFrame->Move(100, 50);
    HandlePendingEvents();
    const wxRect rcFrame = m_pFrame->GetRect();
    const wxRect rcScreen = App().m_rcVirtualScreen;
    CHTMLDialog* pSyntax = OpenSyntax();
    ASSERT_NE(pSyntax, nullptr);
    EXPECT_EQ(pSyntax->GetTitle(), "Brantel - Syntax Documentation and Tips");
    EXPECT_NE(pSyntax->GetPage()->ToText().Find("Writing hand ranges"), wxNOT_FOUND);

    // 500 to 600 wide from the frame's right edge (moved left when less room is left), 700 high or
    // down to the screen's bottom; the keys hold the same.
    const wxRect rc = pSyntax->GetRect();
    const int nRoom = rcScreen.GetRight() + 1 - (rcFrame.GetRight() + 1);
    EXPECT_EQ(rc.width, std::clamp(nRoom, 500, 600));
    EXPECT_EQ(rc.x, nRoom >= 500 ? rcFrame.GetRight() + 1 : rcScreen.GetRight() + 1 - 500);
    EXPECT_EQ(rc.y, rcFrame.y);
    EXPECT_EQ(rc.height, std::min(700, rcScreen.GetBottom() + 1 - rcFrame.y));
    EXPECT_EQ(Ini().GetInt("HTMLDialog", "Left", -1), rc.x);
    EXPECT_EQ(Ini().GetInt("HTMLDialog", "Width", -1), rc.width);
    SaveWindowShot(pSyntax, "syntax-window");

    // Enter does nothing; Escape closes the window and the frame forgets it.
    pSyntax->Raise();
    pSyntax->GetPage()->SetFocus();
    ASSERT_TRUE(WaitFor([&] { return pSyntax->IsActive(); })) << "the syntax window never became active";
    HandlePendingEvents();
    PressKey(WXK_RETURN);
    HandlePendingEvents();
    ASSERT_EQ(m_pFrame->GetToolWindows().Get(TOOL_WINDOW_HTML), pSyntax);
    EXPECT_TRUE(pSyntax->IsShown());
    PressKey(WXK_ESCAPE);
    WaitFor([&] { return m_pFrame->GetToolWindows().Get(TOOL_WINDOW_HTML) == nullptr; });
    EXPECT_EQ(m_pFrame->GetToolWindows().Get(TOOL_WINDOW_HTML), nullptr);
}

TEST_F(SyntaxWindowTest, SecondCommandOnlyActivatesAndStoredPlacementWins)
{
    UsePage("<html><body>first page</body></html>");
    Ini().WriteInt("HTMLDialog", "Left", 30);
    Ini().WriteInt("HTMLDialog", "Top", 40);
    Ini().WriteInt("HTMLDialog", "Width", 450);
    Ini().WriteInt("HTMLDialog", "Height", 380);
    CHTMLDialog* pSyntax = OpenSyntax();
    ASSERT_NE(pSyntax, nullptr);
    EXPECT_EQ(pSyntax->GetRect(), wxRect(30, 40, 450, 380));
    EXPECT_EQ(pSyntax->GetPage()->ToText().Trim(), "first page");

    UsePage("<html><body>second page</body></html>");
    m_pFrame->Raise();
    HandlePendingEvents();
    EXPECT_EQ(OpenSyntax(), pSyntax);
    EXPECT_EQ(m_pFrame->GetToolWindows().GetOpenCount(), 1);
    EXPECT_EQ(pSyntax->GetPage()->ToText().Trim(), "first page");
    pSyntax->Close();
    WaitFor([&] { return m_pFrame->GetToolWindows().Get(TOOL_WINDOW_HTML) == nullptr; });
}

TEST_F(SyntaxWindowTest, MissingPageGivesAnEmptyWindowWithoutAMessage)
{
    SetProgramFolderOverride(CTestEnvironment::MakeScratchFolder("empty-program"));
    CMessageBoxRecorder boxes;
    CHTMLDialog* pSyntax = OpenSyntax();
    ASSERT_NE(pSyntax, nullptr);
    EXPECT_EQ(pSyntax->GetPage()->ToText().Trim(), "");
    EXPECT_TRUE(boxes.GetBoxes().empty());
    pSyntax->Close();
    WaitFor([&] { return m_pFrame->GetToolWindows().Get(TOOL_WINDOW_HTML) == nullptr; });
}

} // namespace
