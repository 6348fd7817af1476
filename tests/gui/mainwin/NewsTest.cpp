// The news and update checks as the program runs them: the product server is a python3 server on
// 127.0.0.1 (the web-site setting points at it), or a port that takes connections and never answers; the
// dialogs are answered by clicking their controls.
#include "tests/gui/mainwin/MainWindowTestSupport.h"

#include "app/HTMLDialogNews.h"
#include "app/MainWindowStartup.h"
#include "app/NewsChecks.h"
#include "app/UpdateAvailableDialog.h"
#include "common/ui/MessageBox.h"
#include "controls/InputWithBackground.h"
#include "common/IniProfile.h"
#include "common/ui/BrowserHtmlWindow.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "platform/base/NetworkWorker.h"
#include "platform/ui/DialogIds.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WindowShot.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/splash.h>

namespace {

using loopback::CHttpServer;

class NewsTest : public CMainFrameFixture
{
  protected:
    void SetUp() override
    {
        CMainFrameFixture::SetUp();
        m_strOldSite = App().m_strWebSiteURL;
        m_strFolder = CTestEnvironment::MakeScratchFolder("server");
        Serve("news.html", "<html><body><h1>Brantel 2 is out</h1></body></html>");
        Serve("error.html", "<html><body>404 Not Found</body></html>");
        m_pServer = std::make_unique<CHttpServer>(m_strFolder);
        ASSERT_TRUE(m_pServer->IsReady());
        const std::string strUrl = m_pServer->Url("");
        App().m_strWebSiteURL = strUrl.substr(0, strUrl.size() - 1);
        Ini().WriteInt("Feed", "IgnoreVersion", -1);
    }

    void TearDown() override
    {
        App().m_strWebSiteURL = m_strOldSite;
        Ini().WriteInt("Feed", "IgnoreVersion", -1);
        Ini().WriteString("Global", "SuppressUpdateVersion", "");
        CMainFrameFixture::TearDown();
    }

    static CIniProfile& Ini() { return *App().m_pIniProfile; }

    // The start-up's checks, until their answers have been handled.
    void RunStartupChecks()
    {
        m_pFrame->StartStartupChecks();
        ASSERT_TRUE(WaitFor([&] { return !m_pFrame->IsCheckingNews(); }, 30000));
        HandlePendingEvents();
    }

    void Serve(const std::string& strPath, const std::string& strText)
    {
        const std::string strFile = JoinPath(m_strFolder, strPath);
        ASSERT_TRUE(MakeFolders(strFile.substr(0, strFile.rfind('/'))));
        ASSERT_TRUE(WriteFileAtomic(strFile, strText));
    }

    void ServeFeed(int nVersion, const char* pszPage)
    {
        Serve("feed/feed.ini",
              "Version=" + std::to_string(nVersion) + "\r\nFile=" + m_pServer->Url(pszPage) + "\r\n");
    }

    // Queues the user's answer to the news dialog: fnAnswer looks at it and clicks, then Close is clicked.
    void AnswerNews(const std::function<void(CHTMLDialogNews&)>& fnAnswer)
    {
        m_bAnswered = false;
        AnswerModalAsUser([this, fnAnswer](wxDialog& dialog) {
            auto* pNews = dynamic_cast<CHTMLDialogNews*>(&dialog);
            EXPECT_NE(pNews, nullptr) << dialog.GetTitle();
            if (pNews)
                fnAnswer(*pNews);
            m_bAnswered = true;
            PressButton(&dialog, IDOK);
        });
    }

    std::string m_strOldSite;
    std::string m_strFolder;
    std::unique_ptr<CHttpServer> m_pServer;
    bool m_bAnswered = false;
};

TEST_F(NewsTest, IgnoredNewsStaysAwayAtStartAndShowsWhenAsked)
{
    ServeFeed(5, "news.html");
    Ini().WriteInt("Feed", "IgnoreVersion", 5);
    RunStartupChecks();
    HandlePendingEvents(); // a news dialog now would be an unanswered dialog
    EXPECT_TRUE(m_pFrame->GetNews().empty());

    wxString strShown;
    AnswerNews([&](CHTMLDialogNews& news) {
        strShown = news.GetPage()->ToText();
        EXPECT_TRUE(news.GetDontShowBox()->GetValue());
        SaveWindowShot(&news, "news");
        ClickWindow(news.GetDontShowBox());
    });
    m_pFrame->ProcessCommand(ID_SHOW_NEWS);
    ASSERT_TRUE(WaitFor([&] { return m_bAnswered; }, kEventLimit));
    EXPECT_TRUE(strShown.Contains("Brantel 2 is out")) << strShown;
    // The interactive check never changes the ignored version.
    EXPECT_EQ(Ini().GetInt("Feed", "IgnoreVersion", 0), 5);
}

TEST_F(NewsTest, NewsAtStartIsShownAndItsBoxKeepsItAway)
{
    ServeFeed(5, "news.html");
    AnswerNews([&](CHTMLDialogNews& news) {
        EXPECT_FALSE(news.GetDontShowBox()->GetValue());
        ClickWindow(news.GetDontShowBox());
    });
    RunStartupChecks();
    ASSERT_TRUE(WaitFor([&] { return m_bAnswered; }, kEventLimit));
    EXPECT_EQ(Ini().GetInt("Feed", "IgnoreVersion", 0), 5);

    // "Show news ..." shows the kept page without asking the server again; clearing the box forgets it.
    m_pServer->Stop();
    wxString strShown;
    AnswerNews([&](CHTMLDialogNews& news) {
        strShown = news.GetPage()->ToText();
        EXPECT_TRUE(news.GetDontShowBox()->GetValue());
        ClickWindow(news.GetDontShowBox());
    });
    m_pFrame->ProcessCommand(ID_SHOW_NEWS);
    ASSERT_TRUE(WaitFor([&] { return m_bAnswered; }, kEventLimit));
    EXPECT_TRUE(strShown.Contains("Brantel 2 is out")) << strShown;
    EXPECT_EQ(Ini().GetInt("Feed", "IgnoreVersion", 0), -1);
}

TEST_F(NewsTest, ErrorPagesAndAStoppedServerShowNothingAtStartAndAMessageWhenAsked)
{
    CMessageBoxRecorder recorder;
    ServeFeed(5, "error.html");
    RunStartupChecks();
    m_pServer->Stop();
    RunStartupChecks();
    HandlePendingEvents();                    // a dialog now would be an unanswered dialog
    EXPECT_TRUE(recorder.GetBoxes().empty()); // the start-up stays silent
    // Asked for, the news say why nothing came.
    m_pFrame->ProcessCommand(ID_SHOW_NEWS);
    ASSERT_TRUE(WaitFor([&] { return !recorder.GetBoxes().empty(); }, 30000));
    EXPECT_EQ(recorder.GetLastText(), kNewsServerUnreachable);
    EXPECT_TRUE(m_pFrame->GetNews().empty());
}

TEST_F(NewsTest, UpdateCheckAtStartOffersOnlyANewerVersion)
{
    struct Case
    {
        const char* pszVersionFile;
        bool bOffered;
    };
    const Case aCases[] = {{"Version=99.0.0.0\r\n", true}, {"Version=0.9.9.9\r\n", false}, {"", false}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszVersionFile);
        Serve("download/version.ini", c.pszVersionFile);
        bool bOffered = false;
        bool bSplashClosed = false;
        ShowSplashWindow("Brantel", 60000);
        if (c.bOffered)
            AnswerModalAsUser([&](wxDialog& dialog) {
                bOffered = dynamic_cast<CUpdateAvailableDialog*>(&dialog) != nullptr;
                // The splash window goes before the offer shows.
                bSplashClosed = true;
                for (wxWindow* pWindow : wxTopLevelWindows)
                    if (dynamic_cast<wxSplashScreen*>(pWindow) &&
                        !wxTheApp->IsScheduledForDestruction(pWindow))
                        bSplashClosed = false;
                ClickWindow(dialog.FindWindow(CUpdateAvailableDialog::IDC_REMIND));
                PressButton(&dialog, IDOK);
            });
        wxWeakRef<CMainFrame> pFrame(m_pFrame);
        RunStartupChecks();
        CloseSplashWindow();
        EXPECT_TRUE(pFrame); // "remind me" lets the program go on
        EXPECT_EQ(bOffered, c.bOffered);
        EXPECT_EQ(bSplashClosed, c.bOffered);
    }
}

// A product server that takes connections and never answers: the window never waits for it.
class SilentNewsServerTest : public CMainFrameFixture
{
  protected:
    void SetUp() override
    {
        CMainFrameFixture::SetUp();
        m_strOldSite = App().m_strWebSiteURL;
        App().m_strWebSiteURL = "http://127.0.0.1:" + std::to_string(m_server.GetPort());
    }
    void TearDown() override
    {
        CMainFrameFixture::TearDown();
        App().m_strWebSiteURL = m_strOldSite;
    }
    // Types into a range field and reads it back: the window answers while the check waits.
    void TypeIntoRow(size_t nRow, const char* pszText)
    {
        ASSERT_TRUE(ClickIntoField(Rows().Range(nRow)));
        TypeKeys(pszText);
        EXPECT_EQ(Rows().Range(nRow)->GetValue(), pszText);
        EXPECT_TRUE(m_pFrame->IsCheckingNews());
    }

    loopback::CSilentServer m_server;
    std::string m_strOldSite;
};

TEST_F(SilentNewsServerTest, StartupChecksLeaveTheWindowFreeAndClosingItCancelsThem)
{
    CMessageBoxRecorder recorder;
    m_pFrame->StartStartupChecks();
    TypeIntoRow(0, "AKs");
    // The frame goes at once and takes the exchange with it, long before the request's time-out.
    DestroyFrame();
    EXPECT_TRUE(WaitFor([] { return CNetworkWorker::Get().GetPendingCount() == 0; }, kEventLimit));
    EXPECT_TRUE(recorder.GetBoxes().empty());
}

TEST_F(SilentNewsServerTest, ShowNewsEndsWithAMessageAndTheWindowAnswersMeanwhile)
{
    CMessageBoxRecorder recorder;
    m_pFrame->ProcessCommand(ID_SHOW_NEWS);
    TypeIntoRow(1, "QQ+");
    EXPECT_TRUE(recorder.GetBoxes().empty());
    ASSERT_TRUE(WaitFor([&] { return !recorder.GetBoxes().empty(); }, 30000));
    EXPECT_EQ(recorder.GetLastText(), kNewsServerUnreachable);
    EXPECT_FALSE(m_pFrame->IsCheckingNews());
    EXPECT_TRUE(m_pFrame->GetNews().empty());
}

TEST(ProductServerUrlsTest, PathsAreSettingsOnTheWebSite)
{
    CIniProfile& ini = *GetBrantelApp()->m_pIniProfile;
    const std::string strOldSite = GetBrantelApp()->m_strWebSiteURL;
    GetBrantelApp()->m_strWebSiteURL = "https://server.example";
    ini.WriteString("Global", "NewsFeedPath", "/news/feed.txt");
    ini.WriteString("Global", "VersionFilePath", "//other.example/version.ini");
    const ProductServerUrls urls = GetProductServerUrls();
    EXPECT_EQ(urls.strFeed, "https://server.example/news/feed.txt");
    EXPECT_EQ(urls.strVersion, "https://server.example/download/version.ini"); // another host is refused
    EXPECT_EQ(urls.strDownload, "https://server.example/index.php/freedownload");
    ini.WriteString("Global", "NewsFeedPath", "");
    ini.WriteString("Global", "VersionFilePath", "");
    GetBrantelApp()->m_strWebSiteURL = strOldSite;
}

} // namespace
