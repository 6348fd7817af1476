#include "tests/gui/mainwin/MainWindowTestSupport.h"

#include "common/ui/MessageBox.h"
#include "controls/NameInputDialog.h"
#include "controls/OwnerdrawedListCtrl.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "platform/ui/DialogIds.h"
#include "tests/support/GuiTestGuards.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WindowShot.h"
#include "trainers/SnakeDialog.h"

#include <wx/choice.h>
#include <wx/textctrl.h>

#include <fstream>
#include <sstream>

namespace {

// Serves the score files below <folder>/snake and takes entered scores: each append request is logged
// (decoded, with its agent) to <folder>/requests.log and added to its score file.
const char* const s_pszServer = R"PY(
import http.server, os, sys, urllib.parse
port, folder = int(sys.argv[1]), sys.argv[2]
class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        if url.path == '/snake/appendscore.php':
            query = urllib.parse.parse_qs(url.query, keep_blank_values=True)
            value = lambda key: query.get(key, [''])[0]
            with open(os.path.join(folder, 'requests.log'), 'a', encoding='utf-8') as log:
                log.write('%s|%s|%s|%s|%s\n' % (value('fn'), value('na'), value('pt'), value('mc'),
                                                self.headers.get('User-Agent', '')))
            name = value('fn')
            if name.endswith('.score') and '/' not in name:
                with open(os.path.join(folder, 'snake', name), 'a', encoding='utf-8') as scores:
                    scores.write('\r%s,%s,%s' % (value('na'), value('pt'), value('mc')))
            body = b'ok'
        else:
            path = os.path.join(folder, url.path.lstrip('/'))
            if not url.path.startswith('/snake/') or not os.path.isfile(path):
                self.send_error(404)
                return
            body = open(path, 'rb').read()
        self.send_response(200)
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        self.wfile.write(body)
    def log_message(self, *args):
        pass
http.server.ThreadingHTTPServer(('127.0.0.1', port), Handler).serve_forever()
)PY";

class SnakeDialogTest : public CMainFrameFixture
{
  protected:
    void SetUp() override
    {
        CMainFrameFixture::SetUp();
        m_strFolder = CTestEnvironment::MakeScratchFolder("snake");
        ASSERT_TRUE(MakeFolders(m_strFolder + "/snake"));
        ASSERT_TRUE(WriteFileAtomic(m_strFolder + "/server.py", s_pszServer));
        // Three better scores on the small grid, the player's own among them.
        ASSERT_TRUE(
            WriteFileAtomic(m_strFolder + "/snake/20x10.score", "Bob,40,a\rAnna,50,b\rbroken\rTom,45,c"));
        m_pServer = std::make_unique<loopback::CHttpServer>(m_strFolder, m_strFolder + "/server.py");
        ASSERT_TRUE(m_pServer->IsReady()) << "the python score server did not start";
        m_strOldSite = App().m_strWebSiteURL;
        App().m_strWebSiteURL = m_pServer->Url("").substr(0, m_pServer->Url("").size() - 1);
        ASSERT_TRUE(App().m_pIniProfile->WriteString("Snake", "Nickname", "Tom"));
    }
    void TearDown() override
    {
        SetMessageBoxHook(nullptr);
        if (m_pSnake)
            m_pSnake->Destroy();
        HandlePendingEvents();
        App().m_strWebSiteURL = m_strOldSite;
        CMainFrameFixture::TearDown();
    }

    // Opens the window as the main window does when "snAKe" is typed into the fourth row.
    CSnakeDialog* Open()
    {
        wxCommandEvent command(wxEVT_MENU, ID_SNAKE);
        m_pFrame->ProcessWindowEvent(command);
        for (wxWindow* pWindow : wxTopLevelWindows)
            if (auto* pSnake = dynamic_cast<CSnakeDialog*>(pWindow))
                m_pSnake = pSnake;
        if (m_pSnake) {
            WaitFor([&] { return m_pSnake->IsShownOnScreen(); });
            WaitForScores();
            m_pSnake->Move(0, 0);
            m_pSnake->Raise();
            HandlePendingEvents();
        }
        return m_pSnake;
    }
    // The high scores arrive off the window's thread.
    void WaitForScores()
    {
        EXPECT_TRUE(WaitFor([&] { return !m_pSnake->IsLoadingScores(); }, 30000));
    }
    COwnerdrawedListCtrl* List()
    {
        return static_cast<COwnerdrawedListCtrl*>(m_pSnake->FindWindow(IDC_SNAKE_HISCORES));
    }
    std::string Requests() const
    {
        std::ifstream file(m_strFolder + "/requests.log");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // Starts a game with a click, its timer held back: the test makes the moves, so that a loaded machine
    // moves the snake no further than the test says.
    void StartHeldGame()
    {
        m_pSnake->SetTickMilliseconds(kHeldTickMilliseconds);
        ClickWindow(m_pSnake->FindWindow(IDC_SNAKE_START));
        ASSERT_TRUE(m_pSnake->IsRunning());
    }
    // Moves the snake of a held game until the game ends; the moves made, or -1 when it is still running
    // after more moves than the grid has cells.
    int MoveUntilTheEnd()
    {
        const CHero& hero = m_pSnake->GetHero();
        for (int nMoves = 1; nMoves <= hero.m_nWidth * hero.m_nHeight; ++nMoves) {
            m_pSnake->OnGameTick();
            if (!m_pSnake->IsRunning())
                return nMoves;
        }
        return -1;
    }
    // Starts a held game and lets the snake run into the right wall: from column 5 to column 19 of the
    // small grid, one more move hits the wall.
    void PlayIntoTheWall()
    {
        StartHeldGame();
        EXPECT_EQ(MoveUntilTheEnd(), 15);
        EXPECT_EQ(m_pSnake->GetHero().m_segments[0].nX, 19);
    }

    // Longer than any test runs.
    static constexpr int kHeldTickMilliseconds = 24 * 60 * 60 * 1000;

    std::string m_strFolder;
    std::string m_strOldSite;
    std::unique_ptr<loopback::CHttpServer> m_pServer;
    wxWeakRef<CSnakeDialog> m_pSnake;
};

TEST_F(SnakeDialogTest, OpensWithTheGridsScoresAndTheOwnNameMarked)
{
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(m_pSnake->FindWindow(IDC_SNAKE_CAPTION)->GetLabel(), "\033EHiscores for grid 20 * 10");
    EXPECT_EQ(m_pSnake->FindWindow(IDC_SNAKE_POINTS)->GetLabel(), "\033EPoints: 3");
    ASSERT_EQ(List()->GetItemCount(), 3);
    EXPECT_EQ(List()->GetItemText(0, 1), "Anna");
    EXPECT_EQ(List()->GetItemText(1, 1), wxString::FromUTF8("Tom\xC2\xB0"));
    EXPECT_EQ(List()->GetItemText(1, 2), "45");
    EXPECT_EQ(List()->GetItemText(2, 0), "3");
    const wxRect field = m_pSnake->GetPlayfield();
    EXPECT_LT(field.GetRight(), List()->GetRect().GetLeft());
    SaveWindowShot(m_pSnake, "snake");
    // A second command only brings the window up.
    CSnakeDialog* pFirst = m_pSnake;
    Open();
    EXPECT_EQ(m_pSnake, pFirst);
}

// Cells stay square whatever size the window has and whichever grid is chosen.
TEST_F(SnakeDialogTest, CellsAreSquareAtEverySize)
{
    ASSERT_NE(Open(), nullptr);
    auto* pGrid = dynamic_cast<wxChoice*>(m_pSnake->FindWindow(IDC_SNAKE_GRID));
    ASSERT_NE(pGrid, nullptr);
    const wxSize aSizes[] = {{660, 440}, {900, 400}, {560, 700}};
    for (int nGrid = 0; nGrid < static_cast<int>(pGrid->GetCount()); ++nGrid) {
        pGrid->SetSelection(nGrid);
        wxCommandEvent choice(wxEVT_CHOICE, IDC_SNAKE_GRID);
        choice.SetInt(nGrid);
        choice.SetEventObject(pGrid);
        pGrid->GetEventHandler()->ProcessEvent(choice);
        for (const wxSize& size : aSizes) {
            SCOPED_TRACE(pGrid->GetString(static_cast<unsigned>(nGrid)) +
                         wxString::Format(" in %dx%d", size.x, size.y));
            m_pSnake->SetClientSize(size);
            HandlePendingEvents();
            const int nColumns = m_pSnake->GetHero().m_nWidth;
            const int nRows = m_pSnake->GetHero().m_nHeight;
            const wxRect field = m_pSnake->GetPlayfield();
            ASSERT_GT(field.width, 0);
            EXPECT_EQ(field.width % nColumns, 0);
            EXPECT_EQ(field.height % nRows, 0);
            EXPECT_EQ(field.width / nColumns, field.height / nRows);
            EXPECT_LT(field.GetRight(), List()->GetRect().GetLeft());
            EXPECT_LE(field.GetBottom(), List()->GetRect().GetBottom());
        }
    }
}

TEST_F(SnakeDialogTest, ArrowKeysTurnTheSnakeOnlySideways)
{
    ASSERT_NE(Open(), nullptr);
    SetMessageBoxHook([](const MessageBoxRequest&) { return IDNO; });
    StartHeldGame();
    PressKey(WXK_LEFT); // reversing is not a turn
    EXPECT_EQ(m_pSnake->GetHero().GetDirection(), 2);
    PressKey(WXK_UP);
    EXPECT_EQ(m_pSnake->GetHero().GetDirection(), 1);
    // The head goes up from (5, 5): five moves to row 0, the sixth hits the top.
    EXPECT_EQ(MoveUntilTheEnd(), 6);
    EXPECT_EQ(m_pSnake->GetHero().m_segments[0].nX, 5);
    EXPECT_EQ(m_pSnake->GetHero().m_segments[0].nY, 0);
    // The arrows steered the snake and did not reach the grid list.
    EXPECT_EQ(static_cast<wxChoice*>(m_pSnake->FindWindow(IDC_SNAKE_GRID))->GetSelection(), 0);
}

TEST_F(SnakeDialogTest, AGoodScoreIsEnteredEncodedAndTheListReloads)
{
    ASSERT_NE(Open(), nullptr);
    wxString strMessage;
    SetMessageBoxHook([&](const MessageBoxRequest& request) {
        strMessage = request.strText;
        return IDYES;
    });
    AnswerModalAsUser([](wxDialog& dialog) {
        auto* pEdit = static_cast<CNameInputDialog&>(dialog).GetEdit();
        ASSERT_TRUE(ClickIntoField(pEdit));
        PressKey('a', wxMOD_CONTROL);
        TypeKeys("Tom & Jerry #1");
        ClickWindow(dialog.FindWindow(IDOK));
    });
    PlayIntoTheWall();
    WaitForScores();
    // Three better scores: fourth place (or better when the snake ate on its way).
    EXPECT_NE(strMessage.Find("best result"), wxNOT_FOUND) << strMessage;
    const int nScore = static_cast<int>(m_pSnake->GetHero().m_segments.size());
    EXPECT_EQ(Requests(), "20x10.score|Tom & Jerry #1|" + std::to_string(nScore) + "|" +
                              App().m_strInstallationId + "|Test\n");
    EXPECT_EQ(m_pSnake->m_strNickname, "Tom & Jerry #1");
    ASSERT_EQ(List()->GetItemCount(), 4);
    EXPECT_EQ(List()->GetItemText(3, 1), wxString::FromUTF8("Tom & Jerry #1\xC2\xB0"));
    EXPECT_EQ(List()->GetItemText(2, 1), "Bob"); // the old name is no longer the player's
}

TEST_F(SnakeDialogTest, WithoutTheServerTheWindowStaysUsableAndClaimsNoRank)
{
    m_pServer->Stop();
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(List()->GetItemCount(), 0);
    EXPECT_FALSE(m_pSnake->AreScoresLoaded());
    wxString strMessage;
    SetMessageBoxHook([&](const MessageBoxRequest& request) {
        strMessage = request.strText;
        return IDOK;
    });
    // The game's own timer moves the snake into the right wall.
    ClickWindow(m_pSnake->FindWindow(IDC_SNAKE_START));
    EXPECT_TRUE(WaitFor([&] { return !strMessage.empty(); }, kEventLimit));
    EXPECT_FALSE(m_pSnake->IsRunning());
    EXPECT_EQ(m_pSnake->GetHero().m_segments[0].nX, 19);
    EXPECT_NE(strMessage.Find("not available"), wxNOT_FOUND) << strMessage;
    // Another grid gives a fresh snake on its size.
    auto* pGrid = static_cast<wxChoice*>(m_pSnake->FindWindow(IDC_SNAKE_GRID));
    pGrid->SetSelection(3);
    wxCommandEvent choice(wxEVT_CHOICE, IDC_SNAKE_GRID);
    pGrid->ProcessWindowEvent(choice);
    EXPECT_EQ(m_pSnake->GetHero().m_nWidth, 100);
    EXPECT_EQ(m_pSnake->GetHero().m_segments[0].nY, 30);
}

TEST_F(SnakeDialogTest, EnterClosesTheWindowAndTheFrameForgetsIt)
{
    ASSERT_NE(Open(), nullptr);
    m_pSnake->FindWindow(IDC_SNAKE_START)->SetFocus();
    HandlePendingEvents();
    PressKey(WXK_RETURN);
    EXPECT_TRUE(WaitFor([&] { return !m_pSnake; }, kEventLimit));
    EXPECT_EQ(App().m_pIniProfile->GetString("Snake", "Nickname", ""), "Tom");
    // A new command opens a new window.
    EXPECT_NE(Open(), nullptr);
}

} // namespace
