/*
 * Tests the offer of a newer program version at two levels: OfferUpdate called directly with
 * version numbers and an opener callback, and the main window's start-up check against a local
 * HTTP server. The direct test compares the return value, the opened address and the suppressed
 * version in the ini profile for each choice. The start-up test points PATH at a folder where the
 * launcher is missing, fails or records its argument, and checks whether the frame goes away. In
 * both, the dialog's answer is registered before the call that opens it.
 */
#include "app/UpdateAvailableDialog.h"

#include "app/BrantelApp.h"
#include "common/IniProfile.h"
#include "common/ui/MessageBox.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "platform/ui/DialogIds.h"
#include "tests/gui/controls/ControlTestSupport.h"
#include "tests/gui/mainwin/MainWindowTestSupport.h"
#include "tests/support/GuiTestGuards.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UserInput.h"
#include "tests/support/WindowTestSupport.h"

#include <wx/radiobut.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>

namespace {

TEST(UpdateAvailableDialogTest, EachChoiceActs)
{
    CIniProfile& ini = *GetBrantelApp()->m_pIniProfile;
    struct Case
    {
        int nButton;  // radio to choose, 0 for Cancel
        bool bGoesOn; // the start-up continues
        bool bOpened; // the download page was opened
        // The content of SuppressUpdateVersion after the choice; empty when the choice stores
        // nothing.
        const char* pszSuppressed;
    };
    // Only the download choice stops the start-up, and only the suppress choice stores the offered
    // version. Cancel has the same result as the reminder choice.
    const Case aCases[] = {
        {CUpdateAvailableDialog::IDC_DOWNLOAD, false, true, ""},
        {CUpdateAvailableDialog::IDC_REMIND, true, false, ""},
        {0, true, false, ""},
        {CUpdateAvailableDialog::IDC_SUPPRESS, true, false, "2.3.0.1"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nButton);
        // A version stored by an earlier case or test would keep the dialog from opening, and the
        // lambda would never run.
        ini.WriteString("Global", "SuppressUpdateVersion", "");
        wxString strInstalledLine, strSuppressLabel;
        AnswerModalAsUser([&](wxDialog& dialog) {
            strInstalledLine = dialog.FindWindow(CUpdateAvailableDialog::IDC_INSTALLED)->GetLabel();
            strSuppressLabel = dialog.FindWindow(CUpdateAvailableDialog::IDC_SUPPRESS)->GetLabel();
            if (c.nButton == CUpdateAvailableDialog::IDC_SUPPRESS)
                SaveScreenshot(&dialog, "update-available");
            if (c.nButton == 0) {
                PressButton(&dialog, IDCANCEL);
                return;
            }
            dynamic_cast<wxRadioButton*>(dialog.FindWindow(c.nButton))->SetValue(true);
            PressButton(&dialog, IDOK);
        });
        // The callback takes the browser's place: it notes the address and reports success.
        // strOpened stays empty unless the choice led to a call.
        std::string strOpened;
        const bool bGoesOn = OfferUpdate(nullptr, {2, 3, 0, 0}, {2, 3, 0, 1}, "https://download.example/",
                                         [&](const std::string& strUrl) {
                                             strOpened = strUrl;
                                             return true;
                                         });
        EXPECT_EQ(bGoesOn, c.bGoesOn);
        EXPECT_EQ(!strOpened.empty(), c.bOpened);
        EXPECT_EQ(ini.GetString("Global", "SuppressUpdateVersion", ""), c.pszSuppressed);
        // The version stands between two escape sequences, ESC E and ESC F. The literal is split
        // because a hex escape takes in all hex digits that follow it: "\x1bE2" would be read as
        // one number.
        EXPECT_EQ(strInstalledLine, "You are currently running version \x1b"
                                    "E2.3.0.0\x1b"
                                    "F of the Brantel");
        EXPECT_EQ(strSuppressLabel, "Don't remind me of version 2.3.0.1 again.");
    }
    // A suppressed version is not offered again (no dialog opens); a newer one is.
    ini.WriteString("Global", "SuppressUpdateVersion", "2.3.0.1");
    EXPECT_TRUE(OfferUpdate(nullptr, {2, 3, 0, 0}, {2, 3, 0, 1}, "u", nullptr));
    AnswerModal([](wxDialog& dialog) { PressButton(&dialog, IDCANCEL); });
    EXPECT_TRUE(OfferUpdate(nullptr, {2, 3, 0, 0}, {2, 3, 0, 2}, "u", nullptr));
}

// The start-up's offer of a newer version from a product server on 127.0.0.1, answered with "Go to the
// download page" while PATH holds only a stand-in for xdg-open: the program ends only when the browser
// starts; a launcher that is missing or fails is told, with the page's address, and the window stays.
class DownloadPageTest : public CMainFrameFixture
{
  protected:
    void SetUp() override
    {
        CMainFrameFixture::SetUp();
        m_strOldSite = App().m_strWebSiteURL;
        const std::string strFolder = CTestEnvironment::MakeScratchFolder("update-server");
        ASSERT_TRUE(MakeFolders(strFolder + "/download"));
        // A version number high enough to be newer than the running program, so that the check
        // makes an offer.
        ASSERT_TRUE(WriteFileAtomic(strFolder + "/download/version.ini", "Version=99.0.0.0\r\n"));
        m_pServer = std::make_unique<loopback::CHttpServer>(strFolder);
        ASSERT_TRUE(m_pServer->IsReady());
        const std::string strUrl = m_pServer->Url("");
        App().m_strWebSiteURL = strUrl.substr(0, strUrl.size() - 1);
        App().m_pIniProfile->WriteString("Global", "SuppressUpdateVersion", "");
        // The text is copied because later setenv calls may invalidate the pointer. getenv gives
        // null when PATH is not set, and a std::string must not be built from null.
        const char* pszPath = std::getenv("PATH");
        m_strSavedPath = pszPath ? pszPath : "";
    }

    // GoogleTest also runs this after a failed ASSERT in the test body, so PATH and the site
    // address come back even when the loop was left halfway.
    void TearDown() override
    {
        ::setenv("PATH", m_strSavedPath.c_str(), 1);
        App().m_strWebSiteURL = m_strOldSite;
        CMainFrameFixture::TearDown();
    }

    std::unique_ptr<loopback::CHttpServer> m_pServer;
    std::string m_strOldSite;
    std::string m_strSavedPath;
};

TEST_F(DownloadPageTest, ABrowserThatCannotStartIsToldAndTheProgramStays)
{
    struct Case
    {
        const char* pszWhat;
        const char* pszLauncher; // xdg-open's text, nullptr for none on PATH
        bool bEnds;
    };
    const Case aCases[] = {
        {"missing", nullptr, false},
        {"finds no browser", "#!/bin/sh\nexit 3\n", false},
        {"opens the page", "#!/bin/sh\necho \"$1\" > \"${0%/*}/opened\"\n", true},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszWhat);
        const std::string strBin = CTestEnvironment::MakeScratchFolder(std::string("launcher-") + c.pszWhat);
        if (c.pszLauncher) {
            ASSERT_TRUE(WriteFileAtomic(strBin + "/xdg-open", c.pszLauncher));
            // The launcher has to be executable before it can be started.
            ASSERT_EQ(::chmod((strBin + "/xdg-open").c_str(), 0755), 0);
        }
        ::setenv("PATH", strBin.c_str(), 1);
        // After a case that ended the program there is no window left, and the next case needs a
        // new one.
        if (!m_pFrame)
            CreateFrame();
        CMessageBoxRecorder recorder;
        bool bOffered = false;
        AnswerModalAsUser([&](wxDialog& dialog) {
            bOffered = dynamic_cast<CUpdateAvailableDialog*>(&dialog) != nullptr;
            ClickWindow(dialog.FindWindow(CUpdateAvailableDialog::IDC_DOWNLOAD));
            PressButton(&dialog, IDOK);
        });
        // Turns null by itself when the window is destroyed, which m_pFrame is not relied on to
        // do; it is cleared by hand below.
        const wxWeakRef<CMainFrame> frame(m_pFrame);
        m_pFrame->StartStartupChecks();
        // The weak reference is tested first, so m_pFrame is not used once the window is gone.
        ASSERT_TRUE(WaitFor([&] { return !frame || !m_pFrame->IsCheckingNews(); }, 30000));
        EXPECT_TRUE(bOffered);
        // The program ends once the launcher had its time to fail: wait for the end or the message, then
        // past the launcher's time.
        WaitFor([&] { return !frame || !recorder.GetBoxes().empty(); }, kEventLimit);
        // When the launcher failed, this wait runs to its limit, and that is what shows the window
        // does not close late.
        WaitFor([&] { return !frame; }, kEventLimit);
        ::setenv("PATH", m_strSavedPath.c_str(), 1);
        EXPECT_EQ(!frame, c.bEnds);
        if (!frame)
            m_pFrame = nullptr;
        if (c.bEnds) {
            EXPECT_TRUE(recorder.GetBoxes().empty()) << recorder.GetLastText();
            std::string strOpened;
            EXPECT_TRUE(ReadFileBytes(strBin + "/opened", strOpened));
            // The launcher was given exactly this address; the line end comes from echo.
            EXPECT_EQ(strOpened, m_pServer->Url("index.php/freedownload") + "\n");
            continue;
        }
        ASSERT_EQ(recorder.GetBoxes().size(), 1u);
        EXPECT_TRUE(recorder.GetLastText().Contains("could not be opened")) << recorder.GetLastText();
        EXPECT_TRUE(recorder.GetLastText().Contains(m_pServer->Url("index.php/freedownload")))
            << recorder.GetLastText();
        EXPECT_TRUE(m_pFrame && m_pFrame->IsShown());
    }
}

} // namespace
