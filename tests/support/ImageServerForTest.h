#pragma once

// The image server of the window tests' uploads: an FTP server on 127.0.0.1 with the test's own account,
// written into the upload settings, and a web site for the links; all put back when the object goes.
// For GUI tests that link the application.
#include "app/BrantelApp.h"
#include "controls/ScreenshotUpload.h"
#include "common/IniProfile.h"
#include "controls/OwnerdrawedStatic.h"
#include "controls/ProgressUploadDialog.h"
#include "platform/ui/DialogIds.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UserInput.h"
#include "tests/support/WindowTestContext.h"
#include "tests/support/WindowTestSupport.h"

#include <string>

class CImageServerForTest
{
  public:
    static constexpr const char* kWebSite = "https://web.test";

    CImageServerForTest()
        : m_strHome(CTestEnvironment::MakeScratchFolder("image-server")),
          m_server(m_strHome, "uploader", "pw-of-the-test")
    {
        CIniProfile& profile = ApplicationWindowContext().Store();
        (void)profile.WriteString("Global", "ImageServerHost", "127.0.0.1");
        (void)profile.WriteInt("Global", "ImageServerPort", m_server.GetPort());
        (void)profile.WriteString("Global", "ImageServerUser", "uploader");
        (void)profile.WriteString("Global", "ImageServerPassword", "pw-of-the-test");
        m_strSavedSite = GetBrantelApp()->m_strWebSiteURL;
        GetBrantelApp()->m_strWebSiteURL = kWebSite;
    }
    ~CImageServerForTest()
    {
        for (const char* pszKey :
             {"ImageServerHost", "ImageServerPort", "ImageServerUser", "ImageServerPassword"})
            (void)ApplicationWindowContext().Store().WriteString("Global", pszKey, "");
        GetBrantelApp()->m_strWebSiteURL = m_strSavedSite;
    }
    CImageServerForTest(const CImageServerForTest&) = delete;
    CImageServerForTest& operator=(const CImageServerForTest&) = delete;

    bool IsReady() const { return m_server.IsReady(); }
    // Where a file uploaded into the installation's folder lands.
    std::string GetUploadedPath(const std::string& strName) const
    {
        return m_strHome + "/" + GetBrantelApp()->m_strInstallationId + "/" + strName;
    }

    // Waits until the upload has ended and its log can be closed; the log's text, "" without a log.
    static wxString WaitForLog(CScreenshotUpload& upload)
    {
        const auto closable = [&] {
            return upload.GetLogWindow() && !upload.IsTransferring() &&
                   upload.GetLogWindow()->GetWindow()->FindWindow(IDC_PROGRESS_STOP)->IsEnabled();
        };
        if (!WaitFor(closable, 60000))
            return wxString();
        return upload.GetLogWindow()->GetPanel()->GetLabel();
    }

    // Clicks the log's Close through the display; true once the log is gone.
    static bool CloseLog(CScreenshotUpload& upload)
    {
        if (!upload.GetLogWindow())
            return false;
        ClickWindow(upload.GetLogWindow()->GetWindow()->FindWindow(IDC_PROGRESS_STOP));
        return WaitFor([&] { return upload.GetLogWindow() == nullptr; }, kEventLimit);
    }

  private:
    std::string m_strHome;
    loopback::CFtpServer m_server;
    std::string m_strSavedSite;
};
