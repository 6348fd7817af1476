#include "tests/gui/mainwin/MainWindowTestSupport.h"

#include "analysis/ScenarioAnalyser.h"
#include "controls/ScreenshotUpload.h"
#include "common/Clipboard.h"
#include "common/IniProfile.h"
#include "common/SystemServices.h"
#include "controls/OwnerdrawedStatic.h"
#include "controls/ProgressUploadDialog.h"
#include "tests/support/LoopbackServer.h"
#include "app/BrantelDlgIds.h"
#include "common/ui/MessageBox.h"
#include "controls/OwnerdrawedDiagramm.h"
#include "controls/OwnerdrawedListCtrl.h"
#include "platform/base/FileIO.h"
#include "tests/support/GuiTestGuards.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WindowShot.h"
#include "tests/support/WindowTestContext.h"

#include <wx/clipbrd.h>
#include <wx/timer.h>

#include <algorithm>
#include <filesystem>

namespace {

// The main window with a scenario, and the analyser of its first row, driven while it runs modally.
class ScenarioAnalyserTest : public CMainFrameFixture
{
  protected:
    void TearDown() override
    {
        SetMessageBoxHook(nullptr);
        CMainFrameFixture::TearDown();
    }

    // Loads the scenario into the main window, then presses row 0's analyser button; fnDrive runs inside
    // the dialog's modal loop and closes it.
    void RunAnalyser(const wxString& strScenario, const std::function<void(CScenarioAnalyser&)>& fnDrive)
    {
        for (int nRow = 0; nRow < 10; ++nRow)
            Dlg().SetRowRangeText(nRow, wxString(), false);
        Dlg().OnTakeScenario(strScenario);
        HandlePendingEvents();
        bool bRan = false;
        AnswerModal([&](wxDialog& dialog) {
            auto* pAnalyser = dynamic_cast<CScenarioAnalyser*>(&dialog);
            ASSERT_NE(pAnalyser, nullptr);
            WaitFor([&] { return dialog.IsShownOnScreen(); }, kEventLimit);
            bRan = true;
            fnDrive(*pAnalyser);
            dialog.EndModal(IDCANCEL);
        });
        PressButton(&Dlg(), IDC_SCENARIO_ANALYSER);
        EXPECT_TRUE(bRan);
    }

    // Every row's equity stands as its card's bar; rows are sorted by equity, larger first.
    static void ExpectListAndBarsAgree(CScenarioAnalyser& analyser)
    {
        const std::vector<CScenarioAnalyser::Row>& rows = analyser.GetRows();
        for (size_t i = 0; i < rows.size(); ++i) {
            int nRank = -1;
            int nSuit = -1;
            ParseCardText(rows[i].m_strCard, nRank, nSuit);
            EXPECT_DOUBLE_EQ(analyser.GetDiagram()->GetBarValue(nRank, nSuit), rows[i].m_dEquity)
                << rows[i].m_strCard;
            if (i > 0) {
                EXPECT_GE(rows[i - 1].m_dEquity, rows[i].m_dEquity);
            }
        }
        auto* pList = static_cast<COwnerdrawedListCtrl*>(analyser.FindWindow(IDC_SA_LIST));
        ASSERT_EQ(pList->GetItemCount(), static_cast<int>(rows.size()));
        if (!rows.empty()) {
            EXPECT_EQ(pList->GetItemText(0, 0), rows[0].m_strCard);
        }
    }
};

TEST_F(ScenarioAnalyserTest, TwoPlayersTurnThenRiverFromARowClick)
{
    RunAnalyser("AhKh|UTG|Qh7h2c|QQ|UTG+1|", [&](CScenarioAnalyser& analyser) {
        EXPECT_EQ(analyser.GetTitle(), "Scenario analyser (UTG)");
        EXPECT_FALSE(analyser.FindWindow(IDC_SA_RIVER)->IsEnabled());
        EXPECT_FALSE(analyser.FindWindow(IDC_SA_COPY)->IsEnabled());
        ClickWindow(analyser.FindWindow(IDC_SA_TURN));
        ASSERT_TRUE(WaitFor([&] { return analyser.AreResultsValid() && analyser.IsIdle(); }, 60000));
        // 52 cards - the flop - hero's single hand AhKh; QQ's cards stay candidates.
        EXPECT_EQ(analyser.GetRows().size(), 47u);
        ExpectListAndBarsAgree(analyser);
        // Turn 3h gives hero the nut flush against a set: of the 44 rivers, the 10 that pair the board
        // (one queen, three sevens, three deuces, three threes) make villain's full house: 34 / 44.
        const auto it = std::find_if(analyser.GetRows().begin(), analyser.GetRows().end(),
                                     [](const CScenarioAnalyser::Row& row) { return row.m_strCard == "3h"; });
        ASSERT_NE(it, analyser.GetRows().end());
        EXPECT_NEAR(it->m_dEquity, 100.0 * 34 / 44, 1e-6);
        // Resting the mouse on its bar shows the card's equity as the tip.
        COwnerdrawedDiagramm* pDiagram = analyser.GetDiagram();
        const DiagramLayout layout = pDiagram->GetLayout();
        const wxPoint ptBar(GetDiagramBarX(layout, 11, 1) + 2,
                            layout.m_nBase - GetDiagramBarHeight(layout, 50.0));
        analyser.Raise();
        wxUIActionSimulator().MouseMove(pDiagram->ClientToScreen(ptBar));
        HandlePendingEvents();
        wxUIActionSimulator().MouseMove(pDiagram->ClientToScreen(ptBar + wxPoint(1, 0)));
        EXPECT_TRUE(WaitFor([&] { return analyser.GetToolTip().IsTipShown(); }, kEventLimit));
        EXPECT_NE(analyser.GetToolTip().GetShownText().Find("77.27% Equity"), wxNOT_FOUND)
            << analyser.GetToolTip().GetShownText();
        const int nReference = static_cast<int>(analyser.GetDiagram()->m_dReferenceLine);
        EXPECT_GT(nReference, 0);
        EXPECT_LT(nReference, 100);
        EXPECT_TRUE(analyser.FindWindow(IDC_SA_COPY)->IsEnabled());
        SaveWindowShot(&analyser, "scenario_analyser_turn");

        // The picture: to the clipboard as a bitmap of its size, and to a JPEG file by the extension.
        wxString strMessage;
        SetMessageBoxHook([&](const MessageBoxRequest& request) {
            strMessage = request.strText;
            return IDOK;
        });
        const wxSize szPicture = analyser.DrawPicture().GetSize();
        PressButton(&analyser, IDC_SA_COPY);
        EXPECT_EQ(strMessage, "A screenshot from the diagram was taken to the clipboard");
        ASSERT_TRUE(wxTheClipboard->Open());
        wxBitmapDataObject data;
        EXPECT_TRUE(wxTheClipboard->GetData(data));
        wxTheClipboard->Close();
        EXPECT_EQ(data.GetBitmap().GetSize(), szPicture);
        const std::string strPath =
            CTestEnvironment::MakeScratchFolder("analyser") + "/" + analyser.BuildImageName() + ".jpg";
        EXPECT_EQ(analyser.BuildImageName(), "[AhKh] vs. [QQ] Board=Qh7h2c");
        ASSERT_TRUE(analyser.SaveScreenshotTo(strPath));
        std::string strBytes;
        ASSERT_TRUE(ReadFileBytes(strPath, strBytes));
        EXPECT_EQ(strBytes.substr(0, 3), "\xFF\xD8\xFF");

        // A row's card becomes the turn: the river over 46 cards.
        auto* pList = static_cast<COwnerdrawedListCtrl*>(analyser.FindWindow(IDC_SA_LIST));
        const std::string strTurn = analyser.GetRows()[3].m_strCard;
        ClickWindow(pList->GetRowsWindow(), wxMOUSE_BTN_LEFT,
                    pList->GetItemRect(3).GetPosition() + wxPoint(10, pList->GetRowHeight() / 2));
        ASSERT_TRUE(WaitFor(
            [&] { return analyser.m_strTurn == strTurn && analyser.AreResultsValid() && analyser.IsIdle(); },
            60000));
        EXPECT_EQ(analyser.GetRows().size(), 46u);
        for (const CScenarioAnalyser::Row& row : analyser.GetRows())
            EXPECT_NE(row.m_strCard, strTurn);
        ExpectListAndBarsAgree(analyser);
        EXPECT_TRUE(analyser.FindWindow(IDC_SA_RIVER)->IsEnabled());
    });
}

// The row's analyser button is enabled by the row rules and opens the analyser for a click through the
// X server; the river analysis shows each river's exact equity as its bar.
TEST_F(ScenarioAnalyserTest, ARowsButtonOpensTheAnalyserWhoseRiverBarsMatchTheBench)
{
    for (int nRow = 0; nRow < 10; ++nRow)
        Dlg().SetRowRangeText(nRow, wxString(), false);
    Dlg().OnTakeScenario("AK|UTG|Qh7h2c3s|JJ,QQ,77|UTG+1|");
    wxWindow* pButton = Dlg().FindWindow(IDC_SCENARIO_ANALYSER);
    ASSERT_TRUE(WaitFor([&] { return pButton->IsEnabled(); }, kEventLimit));
    // A row without a range has nothing to analyse.
    EXPECT_FALSE(Dlg().FindWindow(IDC_SCENARIO_ANALYSER + 2)->IsEnabled());
    m_pFrame->Move(0, 0);
    m_pFrame->Raise();
    HandlePendingEvents();
    bool bRan = false;
    AnswerModalAsUser([&](wxDialog& dialog) {
        auto& analyser = dynamic_cast<CScenarioAnalyser&>(dialog);
        bRan = true;
        EXPECT_EQ(analyser.m_strTurn, "3s");
        ClickWindow(analyser.FindWindow(IDC_SA_RIVER));
        ASSERT_TRUE(WaitFor([&] { return analyser.AreResultsValid() && analyser.IsIdle(); }, 60000));
        // 52 cards - four board cards; the hands' cards stay candidates.
        EXPECT_EQ(analyser.GetRows().size(), 48u);
        ExpectListAndBarsAgree(analyser);
        // The river Ad: AK's top pair beats the six JJ and loses to the six sets; brantel-bench equity
        // --board "Qh7h2c3sAd" AK JJ,QQ,77 gives player 1 equity 50.0000.
        EXPECT_NEAR(analyser.GetDiagram()->GetBarValue(0, 0), 50.0, 0.01);
        // The river 9d leaves AK nothing (the bench gives 0.0000).
        EXPECT_NEAR(analyser.GetDiagram()->GetBarValue(5, 0), 0.0, 0.01);
        SaveWindowShot(&analyser, "scenario_analyser_river");
        dialog.EndModal(IDCANCEL);
    });
    ClickWindow(pButton);
    EXPECT_TRUE(bRan);
}

TEST_F(ScenarioAnalyserTest, EqualRangesGetTheEqualShareAtOnce)
{
    RunAnalyser("random|UTG|Qh7h2c|random|UTG+1|random|UTG+2|", [&](CScenarioAnalyser& analyser) {
        PressButton(&analyser, IDC_SA_TURN);
        EXPECT_EQ(analyser.GetRows().size(), 49u);
        auto* pList = static_cast<COwnerdrawedListCtrl*>(analyser.FindWindow(IDC_SA_LIST));
        EXPECT_EQ(pList->GetItemText(0, 1), "33.33% ");
        EXPECT_EQ(static_cast<int>(analyser.GetDiagram()->m_dReferenceLine), 33);
        ExpectListAndBarsAgree(analyser);
    });
}

TEST_F(ScenarioAnalyserTest, AMultiwayRunStopsOnItsButton)
{
    App().m_nEvaluationTime3 = 0;
    RunAnalyser("AhKh|UTG|Qh7h2c|QQ|UTG+1|77,22|UTG+2|", [&](CScenarioAnalyser& analyser) {
        // Stop is pressed a second into the run, through the button that started it.
        wxTimer timer;
        timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            EXPECT_EQ(analyser.FindWindow(IDC_SA_TURN)->GetLabel(), "S&top");
            PressButton(&analyser, IDC_SA_TURN);
        });
        timer.StartOnce(1000);
        PressButton(&analyser, IDC_SA_TURN);
        EXPECT_TRUE(analyser.IsIdle());
        EXPECT_TRUE(analyser.AreResultsValid());
        EXPECT_EQ(analyser.FindWindow(IDC_SA_TURN)->GetLabel(), "Analyse &turn cards");
        EXPECT_GT(analyser.GetRows().size(), 0u);
        ExpectListAndBarsAgree(analyser);
    });
}

} // namespace

namespace {

// Uploads of the analyser's picture to an FTP server on 127.0.0.1 with the test's own account: the file
// lands in the installation's folder.
class ScenarioAnalyserUploadTest : public ScenarioAnalyserTest
{
  protected:
    void SetUp() override
    {
        ScenarioAnalyserTest::SetUp();
        m_strHome = CTestEnvironment::MakeScratchFolder("analyser-ftp");
        m_pServer = std::make_unique<loopback::CFtpServer>(m_strHome, "analyst", "pw-of-the-test");
        ASSERT_TRUE(m_pServer->IsReady()) << "pyftpdlib did not start";
        CIniProfile& profile = ApplicationWindowContext().Store();
        ASSERT_TRUE(profile.WriteString("Global", "ImageServerHost", "127.0.0.1"));
        ASSERT_TRUE(profile.WriteInt("Global", "ImageServerPort", m_pServer->GetPort()));
        ASSERT_TRUE(profile.WriteString("Global", "ImageServerUser", "analyst"));
        ASSERT_TRUE(profile.WriteString("Global", "ImageServerPassword", "pw-of-the-test"));
        m_strSavedSite = App().m_strWebSiteURL;
        App().m_strWebSiteURL = "https://web.test";
    }
    void TearDown() override
    {
        for (const char* pszKey :
             {"ImageServerHost", "ImageServerPort", "ImageServerUser", "ImageServerPassword"})
            (void)ApplicationWindowContext().Store().WriteString("Global", pszKey, "");
        App().m_strWebSiteURL = m_strSavedSite;
        m_pServer.reset();
        ScenarioAnalyserTest::TearDown();
    }

    // Uploads (answering Yes) and waits until the log can be closed; the log's text, and the log closed.
    static wxString Upload(CScenarioAnalyser& analyser)
    {
        SetMessageBoxHook([](const MessageBoxRequest&) { return IDYES; });
        PressButton(&analyser, IDC_SA_UPLOAD);
        CScreenshotUpload* pUpload = analyser.GetUpload();
        EXPECT_TRUE(WaitFor(
            [&] {
                return pUpload->GetLogWindow() && !pUpload->IsTransferring() &&
                       pUpload->GetLogWindow()->GetWindow()->FindWindow(IDC_PROGRESS_STOP)->IsEnabled();
            },
            60000));
        HandlePendingEvents();
        const wxString strLog =
            pUpload->GetLogWindow() ? pUpload->GetLogWindow()->GetPanel()->GetLabel() : wxString();
        ClickWindow(pUpload->GetLogWindow()->GetWindow()->FindWindow(IDC_PROGRESS_STOP));
        EXPECT_TRUE(WaitFor([&] { return pUpload->GetLogWindow() == nullptr; }, kEventLimit));
        return strLog;
    }

    std::string m_strHome;
    std::string m_strSavedSite;
    std::unique_ptr<loopback::CFtpServer> m_pServer;
};

TEST_F(ScenarioAnalyserUploadTest, ThePictureGoesIntoTheInstallationsFolder)
{
    const std::string strId = App().m_strInstallationId;
    ASSERT_FALSE(strId.empty());
    RunAnalyser("AhKh|UTG|Qh7h2c|QQ|UTG+1|", [&](CScenarioAnalyser& analyser) {
        PressButton(&analyser, IDC_SA_TURN);
        ASSERT_TRUE(analyser.AreResultsValid());
        const std::string strName = analyser.BuildImageName() + ".png";
        const wxString strLog = Upload(analyser);
        EXPECT_TRUE(std::filesystem::exists(m_strHome + "/" + strId + "/" + strName)) << strLog;
        EXPECT_FALSE(std::filesystem::exists(GetDataFolder() + "/" + strName));
        EXPECT_NE(strLog.Find("Uploading image ... \033EOK\033F"), wxNOT_FOUND);
        // "[AhKh] vs. [QQ] Board=Qh7h2c.png": every blank of the link is "%20" on the clipboard.
        EXPECT_EQ(GetClipboardText(),
                  "https://web.test/uploads/" + strId + "/[AhKh]%20vs.%20[QQ]%20Board=Qh7h2c.png");

        // With the server stopped the log says so, the clipboard keeps its text and the file goes.
        m_pServer->Stop();
        SetClipboardText("before");
        const wxString strFailed = Upload(analyser);
        EXPECT_NE(strFailed.Find("Connectiong to the image server ... \033Efailed!\033F"), wxNOT_FOUND)
            << strFailed;
        EXPECT_EQ(strFailed.Find("uploaded to"), wxNOT_FOUND);
        EXPECT_EQ(GetClipboardText(), "before");
        EXPECT_FALSE(std::filesystem::exists(GetDataFolder() + "/" + strName));
    });
}

} // namespace
