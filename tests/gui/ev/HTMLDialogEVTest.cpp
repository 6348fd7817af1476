/*
 * Checks the news dialog from the bytes of EVNews.html to the window on screen. The fixture points
 * the program folder at a scratch folder, so tests write the file there before ReadNews or
 * ShowNews picks it up. ShowNews runs a modal dialog, so the checks on its window sit in a
 * callback handed over before the call.
 */
#include "ev/HTMLDialogEV.h"

#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "platform/ui/DialogIds.h"
#include "tests/support/GuiTestGuards.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UserInput.h"

#include <gtest/gtest.h>

#include <wx/html/htmlwin.h>

#include <cstdlib>

namespace {

class CHTMLDialogEVTest : public ::testing::Test
{
  protected:
    CHTMLDialogEVTest() : m_strFolder(CTestEnvironment::MakeScratchFolder("evnews"))
    {
        SetProgramFolderOverride(m_strFolder);
    }
    ~CHTMLDialogEVTest() override { SetProgramFolderOverride(""); }

    void WriteNews(const std::string& strBytes)
    {
        ASSERT_TRUE(WriteFileAtomic(m_strFolder + "/EVNews.html", strBytes));
    }

    std::string m_strFolder;
};

} // namespace

TEST_F(CHTMLDialogEVTest, NewsAreReadUpToTheirLimitAndNoneShowNoDialog)
{
    EXPECT_EQ(CHTMLDialogEV::ReadNews(), "");
    EXPECT_FALSE(CHTMLDialogEV::ShowNews(nullptr)); // an unanswered dialog would fail the test
    WriteNews("");
    EXPECT_FALSE(CHTMLDialogEV::ShowNews(nullptr));
    // Longer than the limit: the text must be cut to exactly kMaxNewsBytes, not rejected.
    WriteNews(std::string(150000, 'n'));
    EXPECT_EQ(CHTMLDialogEV::ReadNews().size(), CHTMLDialogEV::kMaxNewsBytes);
    // 8-bit text: a Windows-1252 byte arrives as its character.
    WriteNews("caf\xE9");
    // Four bytes in, five out: the single byte E9 becomes the UTF-8 pair C3 A9.
    EXPECT_EQ(CHTMLDialogEV::ReadNews(), "caf\xC3\xA9");
}

TEST_F(CHTMLDialogEVTest, NewsPageShowsAndCloseStaysInTheCorner)
{
    WriteNews("<html><body><h2>EV news</h2><p>Version 4 trees load and save.</p>"
              "<p><a href=\"https://example.invalid/news\">More</a> <img src=\"file:///etc/hostname\"></p>"
              "</body></html>");
    // Shows that the callback ran; otherwise its checks would be skipped silently.
    bool bShown = false;
    AnswerModalAsUser([&](wxDialog& dialog) {
        bShown = true;
        EXPECT_EQ(dialog.GetLabel(), "Brantel EV calculation");
        auto* pBrowser = dynamic_cast<wxHtmlWindow*>(dialog.FindWindow(CHTMLDialogEV::kBrowserId));
        ASSERT_NE(pBrowser, nullptr);
        EXPECT_TRUE(pBrowser->ToText().Contains("EV news"));
        wxWindow* pClose = dialog.FindWindow(IDOK);
        ASSERT_NE(pClose, nullptr);
        // Gap between the button's bottom right corner and the client area's: a 400x300 client
        // with the corner at (390, 290) gives (10, 10), and after growing by 120x80 the corner
        // must be at (510, 370).
        const wxSize margin =
            dialog.GetClientSize() - wxSize(pClose->GetRect().GetRight(), pClose->GetRect().GetBottom());
        if (const char* pszFolder = std::getenv("BRANTEL_SHOT_DIR")) {
            HandlePendingEvents();
            const wxString strPath = wxString::FromUTF8(pszFolder) + "/ev-news.png";
            // Named so that the buffer outlives wxExecute, which gets only a pointer into it.
            const wxScopedCharBuffer path = strPath.utf8_str();
            const char* aArgs[] = {"import", "-window", "root", path.data(), nullptr};
            EXPECT_EQ(wxExecute(aArgs, wxEXEC_SYNC | wxEXEC_NODISABLE), 0);
        }
        dialog.SetSize(dialog.GetSize() + wxSize(120, 80));
        HandlePendingEvents();
        const wxSize after =
            dialog.GetClientSize() - wxSize(pClose->GetRect().GetRight(), pClose->GetRect().GetBottom());
        EXPECT_EQ(after, margin);
        ClickWindow(pClose);
    });
    EXPECT_TRUE(CHTMLDialogEV::ShowNews(nullptr));
    EXPECT_TRUE(bShown);
}
