/*
 * Runs a snake game in a window and keeps the high scores of the chosen grid in step with a web
 * server. Choosing a grid sizes and resets m_hero and requests that grid's scores, while Start
 * resets the snake and runs the timer. Timer ticks move the snake until a move fails; the finished
 * game is then ranked against m_records and may be uploaded. Loading and uploading both pass
 * through one background task, whose reply refills m_records and the list on success. The
 * playfield is computed from the hero's grid size and the control positions, so both must be set
 * before painting.
 */
#include "trainers/SnakeDialog.h"

#include "common/IniProfile.h"
#include "common/ui/Colors.h"
#include "common/ui/MessageBox.h"
#include "controls/ChoiceCtl.h"
#include "controls/HtmlEscape.h"
#include "controls/NameInputDialog.h"
#include "controls/OwnerdrawedListCtrl.h"
#include "controls/OwnerdrawedStatic.h"
#include "platform/base/HttpClient.h"
#include "platform/ui/BackgroundTask.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/MessageEvent.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"
#include "sharedobjects/WindowContext.h"
#include "sharedobjects/model/SharedObjects.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/icon.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <optional>

namespace {
const char* const s_pszSnakeDialogSection = "Snake";
const char* const s_pszNicknameKey = "Nickname";
constexpr int s_nSnakeDialogIcon = 100;
constexpr int s_nTickMilliseconds = 100;
constexpr int s_nListWidth = 214;
constexpr int s_nCaptionHeight = 22;
constexpr int s_nMargin = 5;
constexpr COLORREF s_crPlayfield = 0x80FF80;
constexpr COLORREF s_crGridLines = 0x808080;
// COLORREF holds blue in the high byte and red in the low one, so 0x7D0000 is a dark blue and
// 0x00007D below a dark red.
constexpr COLORREF s_crFood = 0x7D0000;
constexpr COLORREF s_crSnake = 0x00007D;
// The limits apply to each request separately, so an upload followed by the list can take up to 2
// x 10000 ms.
constexpr long s_nConnectTimeoutMs = 5000;
constexpr long s_nTotalTimeoutMs = 10000;
const wxString s_strOwnMark = wxString::FromUTF8("\xC2\xB0");

// The result may be null; both callers check it, and the nickname is then neither read nor
// written.
CIniProfile* Settings(CWindowContext& context)
{
    return context.Shared().m_pIniProfile.get();
}

std::string ServerAddress(CWindowContext& context)
{
    return context.Shared().m_strWebSiteURL;
}
} // namespace

CSnakeDialog::CSnakeDialog(wxWindow* pParent, CWindowContext& context)
    : CBrantelDialogBase(pParent, "Snake",
                         wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxMINIMIZE_BOX),
      m_context(context), m_timer(this, 1), m_nTickMilliseconds(s_nTickMilliseconds),
      m_pScoresTask(std::make_unique<CBackgroundTask>())
{
    // wxAutoBufferedPaintDC in OnPaint requires this style; it also means that the background is
    // erased only by Draw.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    const wxBitmap icon = LoadResourceBitmap(s_nSnakeDialogIcon);
    if (icon.IsOk()) {
        wxIcon programIcon;
        programIcon.CopyFromBitmap(icon);
        SetIcon(programIcon);
    }
    if (const CIniProfile* pSettings = Settings(m_context))
        m_strNickname = ToWx(pSettings->GetString(s_pszSnakeDialogSection, s_pszNicknameKey, ""));

    m_pStart = new wxButton(this, IDC_SNAKE_START, "&Start", wxPoint(s_nMargin, s_nMargin));
    auto* pLabel = new wxStaticText(this, wxID_ANY, "Grid size:");
    m_pGrid = new CChoiceCtl(this, IDC_SNAKE_GRID);
    // The items are appended in table order, because CurrentGrid uses the selected index directly
    // as an index into kSnakeGrids.
    for (const SnakeGrid& grid : kSnakeGrids)
        m_pGrid->Append(grid.pszItem);
    m_pGrid->SetSelection(0);
    m_pPoints = new COwnerdrawedStatic(this, m_context.Drawing(), IDC_SNAKE_POINTS, wxString(),
                                       wxDefaultPosition, wxSize(110, 24));
    m_pCaption = new COwnerdrawedStatic(this, m_context.Drawing(), IDC_SNAKE_CAPTION, wxString(),
                                        wxDefaultPosition, wxSize(s_nListWidth, s_nCaptionHeight));
    m_pList = new COwnerdrawedListCtrl(this, IDC_SNAKE_HISCORES, wxDefaultPosition, wxSize(s_nListWidth, 200),
                                       wxLC_SINGLE_SEL);
    m_pList->m_nListKind = 9;
    // Wider than the classic 30, 80 and 45 pixels: this toolkit's font needs the room for "Points".
    m_pList->InsertColumn(0, "Nr.", wxLIST_FORMAT_RIGHT, 36);
    m_pList->InsertColumn(1, "Name", wxLIST_FORMAT_LEFT, 100);
    m_pList->InsertColumn(2, "Points", wxLIST_FORMAT_RIGHT, 58);

    // The top row: Start, the grid list and the points.
    const wxSize start = m_pStart->GetBestSize();
    const wxSize choice = m_pGrid->GetBestSize();
    // nX runs from left to right through the row, and each control is centred on the height of the
    // Start button. The sizes are measured rather than fixed, so the row follows the font.
    int nX = s_nMargin + start.x + 12;
    pLabel->SetPosition(wxPoint(nX, s_nMargin + (start.y - pLabel->GetBestSize().y) / 2));
    nX += pLabel->GetBestSize().x + 6;
    m_pGrid->SetSize(nX, s_nMargin + (start.y - choice.y) / 2, choice.x, choice.y);
    nX += m_pGrid->GetSize().x + 16;
    m_pPoints->m_bCenterVertically = true;
    m_pCaption->m_bCenterVertically = true;
    const int nPointsHeight = std::max(24, m_pPoints->GetOneLineHeight());
    m_pPoints->SetSize(nX, s_nMargin + (start.y - nPointsHeight) / 2, m_pPoints->GetSize().x, nPointsHeight);

    // Wide enough for the top row beside the widest caption.
    int nCaption = 0;
    // The widest caption of all grids is measured, so a later change of grid cannot push the
    // caption into the points. With the points ending at x = 420 and a caption of 240, the width
    // is 420 + 1 + 16 + 240 + 5 = 682; smaller sums give 660.
    for (const SnakeGrid& grid : kSnakeGrids)
        nCaption = std::max(nCaption, CaptionWidth(CaptionText(grid.pszItem)));
    const int nWidth = std::max(660, m_pPoints->GetRect().GetRight() + 1 + 16 + nCaption + s_nMargin);
    SetClientSize(wxSize(nWidth, 440));
    SetMinSize(wxSize(nWidth - 110, 300));

    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnStart(); }, IDC_SNAKE_START);
    Bind(
        wxEVT_CHOICE, [this](wxCommandEvent&) { OnGridChanged(); }, IDC_SNAKE_GRID);
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { OnGameTick(); });
    // The hook sees a key before the focused child does, so the arrows steer even while the button
    // or the grid list has the focus.
    Bind(wxEVT_CHAR_HOOK, &CSnakeDialog::OnCharHook, this);
    Bind(wxEVT_PAINT, &CSnakeDialog::OnPaint, this);
    Bind(wxEVT_SIZE, &CSnakeDialog::OnSize, this);
    Bind(wxEVT_CLOSE_WINDOW, &CSnakeDialog::OnClose, this);

    LayoutControls();
    // Setting the selection from code sends no choice event, so the first grid is set up by
    // calling the handler directly. All controls must exist by now, since it writes to the caption
    // and the points.
    OnGridChanged();
    SetPlacementSection(m_context.Store(), s_pszSnakeDialogSection, true);
}

// The reply handler in ExchangeScores captures this window, so the task is cancelled before
// anything else is torn down. The closing message is posted rather than sent, so it is handled
// after the destructor has returned.
CSnakeDialog::~CSnakeDialog()
{
    m_pScoresTask->Cancel();
    m_timer.Stop();
    if (CIniProfile* pSettings = Settings(m_context))
        (void)pSettings->WriteString(s_pszSnakeDialogSection, s_pszNicknameKey, ToUtf8(m_strNickname));
    PostPrivateMessage(m_context.MainWindow().GetWindow(), WM_SNAKE_CLOSED);
}

const SnakeGrid& CSnakeDialog::CurrentGrid() const
{
    const int nIndex = m_pGrid->GetSelection();
    // No selection is reported as -1, which falls back to the first grid like any other index
    // outside the table.
    return kSnakeGrids[nIndex >= 0 && nIndex < kSnakeGridCount ? nIndex : 0];
}

wxRect CSnakeDialog::GetPlayfield() const
{
    const int nTop = m_pStart->GetRect().GetBottom() + 1 + s_nMargin;
    const wxRect list = m_pList->GetRect();
    // Both corners belong to the rectangle, hence the extra -1. With the list starting at x = 441
    // the room runs from 5 to 435, which is 431 pixels; 20 columns would get cells of 431 / 20 =
    // 21 pixels and a field 420 wide.
    const wxRect room(wxPoint(s_nMargin, nTop), wxPoint(list.GetLeft() - s_nMargin - 1, list.GetBottom()));
    // Square cells: the largest whole cell size that fits the grid into the room left of the list.
    const int nColumns = std::max(1, m_hero.m_nWidth);
    const int nRows = std::max(1, m_hero.m_nHeight);
    // The lower bounds of 1 here and above prevent a division by zero before a grid is set and
    // keep a cell visible in a tiny window.
    const int nCell = std::max(1, std::min(room.width / nColumns, room.height / nRows));
    return wxRect(room.x, room.y, nCell * nColumns, nCell * nRows);
}

wxString CSnakeDialog::CaptionText(const wxString& strGrid)
{
    return "\033EHiscores for grid " + strGrid;
}

int CSnakeDialog::CaptionWidth(const wxString& strCaption)
{
    wxClientDC dc(this);
    StyledTextStyle bold;
    bold.m_bBold = true;
    dc.SetFont(*COwnerdrawedStatic::GetStyledRunFont(m_context.Drawing().Fonts(), GetFont(), bold));
    // Mid(2) drops the two characters "\033E" that CaptionText puts in front, since they are
    // styling and not visible text. A text of 190 pixels gives 198 and is raised to 214; one of
    // 230 gives 238.
    return std::max(s_nListWidth, dc.GetTextExtent(strCaption.Mid(2)).x + 8);
}

void CSnakeDialog::LayoutControls()
{
    // The caption and the list keep their widths at the right edge; the list reaches down to the margin.
    const wxSize client = GetClientSize();
    const int nLeft = client.x - s_nMargin - s_nListWidth;
    // The caption may reach further left than the list when its bold text needs the room.
    const int nCaption = CaptionWidth(m_pCaption->GetLabel());
    const int nCaptionHeight = std::max(s_nCaptionHeight, m_pCaption->GetOneLineHeight());
    // Caption and list share their right edge. In a client area of 660 x 440 with a caption of 240
    // x 22, the caption starts at x = 415 and the list at x = 441; the list begins at y = 29 and
    // is 406 high.
    m_pCaption->SetSize(client.x - s_nMargin - nCaption, s_nMargin, nCaption, nCaptionHeight);
    const int nListTop = s_nMargin + nCaptionHeight + 2;
    m_pList->SetSize(nLeft, nListTop, s_nListWidth, std::max(40, client.y - s_nMargin - nListTop));
    Refresh();
}

void CSnakeDialog::OnSize(wxSizeEvent& event)
{
    if (m_pList)
        LayoutControls();
    event.Skip();
}

void CSnakeDialog::ShowPoints()
{
    // The score is the length of the snake; FinishGame takes the same count.
    m_pPoints->SetLabel(wxString::Format("\033EPoints: %d", static_cast<int>(m_hero.m_segments.size())));
}

void CSnakeDialog::OnGridChanged()
{
    // A running game is dropped here without being scored, because its snake belongs to the
    // previous grid.
    m_timer.Stop();
    // The label must be set before the layout, which measures it to find the caption's width.
    m_pCaption->SetLabel(CaptionText(m_pGrid->GetStringSelection()));
    LayoutControls();
    const SnakeGrid& grid = CurrentGrid();
    // Reset and PlaceFood come after the new size, so that the snake and its food are set up for
    // this grid.
    m_hero.m_nWidth = grid.nColumns;
    m_hero.m_nHeight = grid.nRows;
    m_hero.Reset();
    m_hero.PlaceFood();
    Refresh();
    ShowPoints();
    LoadHighScores();
}

void CSnakeDialog::OnStart()
{
    m_pStart->SetFocus();
    m_timer.Start(m_nTickMilliseconds);
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    m_hero.Reset();
    m_hero.PlaceFood();
    Refresh();
    ShowPoints();
}

void CSnakeDialog::OnGameTick()
{
    // FinishGame returns only after its message boxes are closed, so the repaint below follows the
    // whole dialogue with the player.
    if (!m_hero.Move())
        FinishGame();
    RefreshRect(GetPlayfield());
    ShowPoints();
}

void CSnakeDialog::FinishGame()
{
    // The message boxes below run their own event loop, in which further ticks would arrive and
    // end the same game again.
    m_timer.Stop();
    const int nScore = static_cast<int>(m_hero.m_segments.size());
    // The messages use HTML tags, so the grid's name is escaped to appear literally.
    const wxString strGrid = EscapeHtmlText(m_pGrid->GetStringSelection());
    // The flag is false while a reply is still awaited as well as after a failed request;
    // m_records is empty in both cases.
    if (!m_bScoresLoaded) {
        // Without the list no rank can be claimed.
        ShowMessageBoxText(
            this,
            wxString::Format("You have reached <b>%d points</b> for the grid <b>%s</b>.\r\nThe high "
                             "score list is not available at the moment, so the score cannot be "
                             "entered.",
                             nScore, strGrid),
            MB_OK);
        return;
    }
    const int nRank = FindScoreRank(m_records, nScore);
    if (nRank < 1 || nRank > kLastEnteredRank) {
        ShowMessageBoxText(this,
                           wxString::Format("Unfortunately you only reached <b>%d points</b> for the grid "
                                            "<b>%s</b>.\r\nIt's not good enough to enter the high score list."
                                            "\r\n\r\nPlease try it again :)",
                                            nScore, strGrid),
                           MB_OK);
        return;
    }
    const int nAnswer = ShowMessageBoxText(
        this,
        wxString::Format(
            "You have reached <b>%d points</b> for the grid <b>%s</b>.\r\nThis is the <b>%s</b> best "
            "result.\r\n\r\nDo you like to enter your name in order to appear in the highscore list?",
            nScore, strGrid, ToWx(FormatOrdinal(nRank))),
        MB_YESNO);
    if (nAnswer != IDYES)
        return;
    CNameInputDialog dialog(this);
    dialog.m_strCaption = "Name input ...";
    dialog.m_strPrompt = "Please enter your name or nick name:";
    dialog.m_strName = m_strNickname;
    if (dialog.DoModal() != IDOK)
        return;
    // The name is stored before the upload so that ShowHighScores can mark the player's row when
    // the list comes back. The destructor later saves it for the next session.
    m_strNickname = dialog.m_strName;
    UploadScoreAndReload(m_strNickname, nScore);
}

void CSnakeDialog::LoadHighScores()
{
    // An empty address tells ExchangeScores to skip the upload and only read the list.
    ExchangeScores(std::string());
}

void CSnakeDialog::UploadScoreAndReload(const wxString& strName, int nPoints)
{
    ExchangeScores(BuildAppendScoreUrl(ServerAddress(m_context), CurrentGrid().pszScoreFile, ToUtf8(strName),
                                       nPoints, m_context.Shared().m_strInstallationId));
}

void CSnakeDialog::ExchangeScores(const std::string& strAppendUrl)
{
    // The old records are dropped at once, so a game ending before the reply is not ranked against
    // another grid's scores. The rows in the list control stay until ShowHighScores replaces them.
    m_records.clear();
    m_bScoresLoaded = false;
    // The address is built here and copied into the work lambda, which therefore touches neither
    // the window nor its controls off the window's thread.
    const std::string strUrl = BuildScoreFileUrl(ServerAddress(m_context), CurrentGrid().pszScoreFile);
    // The list's reply: nullopt when the server gave none.
    m_pScoresTask->Start<std::optional<std::string>>(
        [strUrl, strAppendUrl](const CCancelFlag& cancel) -> std::optional<std::string> {
            HttpGetOptions options;
            options.nConnectTimeoutMs = s_nConnectTimeoutMs;
            options.nTotalTimeoutMs = s_nTotalTimeoutMs;
            options.cancel = cancel;
            std::string strBody;
            // The upload runs before the list is requested, in the same task, so that the list
            // read afterwards can already contain the new entry.
            if (!strAppendUrl.empty()) {
                // The entry's answer is not read: nothing is shown whatever the outcome.
                HttpGetOptions append = options;
                append.strUserAgent = "Test";
                (void)HttpGet(strAppendUrl, append, strBody);
            }
            // Set after the copy for the upload was made, so this limit applies to the list
            // request alone.
            options.nMaxBytes = kMaxSnakeScoreBytes;
            long nStatus = 0;
            // A transfer can succeed and still deliver an error page; the status check keeps such
            // a page from being parsed as scores.
            if (HttpGet(strUrl, options, strBody, &nStatus) != EHttpResult::Ok || nStatus >= 400)
                return std::nullopt;
            return strBody;
        },
        [this](std::optional<std::string>& reply) {
            // Without a reply m_bScoresLoaded stays false and the old rows remain.
            if (reply)
                ShowHighScores(*reply);
        });
}

void CSnakeDialog::ShowHighScores(const std::string& strReply)
{
    m_bScoresLoaded = true;
    m_pList->DeleteAllItems();
    m_records = ParseSnakeScores(strReply);
    SortHighScores(m_records);
    // Only the display is cut to kShownSnakeScores; m_records keeps all parsed entries for ranking
    // a finished game.
    const int nShown = std::min(static_cast<int>(m_records.size()), kShownSnakeScores);
    for (int i = 0; i < nShown; ++i) {
        const SnakeScoreRecord& record = m_records[static_cast<size_t>(i)];
        wxString strName = ToWx(record.strName);
        // The comparison is exact, including case, and each row with that name gets the mark: for
        // the nickname "Ann" the row reads "Ann°".
        if (strName == m_strNickname)
            strName += s_strOwnMark;
        m_pList->InsertItem(i, wxString::Format("%d", i + 1));
        m_pList->SetItemText(i, 1, strName);
        m_pList->SetItemText(i, 2, ToWx(record.strPoints));
    }
    m_pList->Refresh();
}

void CSnakeDialog::OnCharHook(wxKeyEvent& event)
{
    const int nDirection = m_hero.GetDirection();
    // Directions are 1 up, 2 right, 3 down and 4 left. Only a turn across the current axis is
    // accepted: while the snake heads right, Up and Down turn it, whereas Left and Right are
    // ignored, so it is not reversed into its own body.
    const bool bHorizontal = nDirection == 2 || nDirection == 4;
    switch (event.GetKeyCode()) {
    case WXK_UP:
        if (bHorizontal)
            m_hero.SetDirection(1);
        break;
    case WXK_DOWN:
        if (bHorizontal)
            m_hero.SetDirection(3);
        break;
    case WXK_LEFT:
        if (!bHorizontal)
            m_hero.SetDirection(4);
        break;
    case WXK_RIGHT:
        if (!bHorizontal)
            m_hero.SetDirection(2);
        break;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
    case WXK_ESCAPE:
        // Close raises the close event and so ends in OnClose. The key is not skipped, so Enter
        // does not also press the focused button.
        Close();
        return;
    default:
        event.Skip();
        return;
    }
    // While a game runs the arrows steer only; otherwise they move the focus as usual.
    if (!m_timer.IsRunning())
        event.Skip();
}

void CSnakeDialog::Draw(wxDC& dc)
{
    dc.SetBackground(wxBrush(ToWxColour(CBrantelDialogBase::kBackground)));
    dc.Clear();
    const wxRect field = GetPlayfield();
    if (field.width <= 0 || field.height <= 0)
        return;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(ToWxColour(s_crPlayfield)));
    dc.DrawRectangle(field);
    const int nColumns = std::max(1, m_hero.m_nWidth);
    const int nRows = std::max(1, m_hero.m_nHeight);
    const int nW = field.width;
    const int nH = field.height;
    dc.SetPen(wxPen(ToWxColour(s_crGridLines), 1));
    // One line more than there are columns, so that the right border is drawn too; the rows below
    // work alike.
    for (int i = 0; i <= nColumns; ++i) {
        const int nX = field.x + nW * i / nColumns;
        dc.DrawLine(nX, field.y, nX, field.y + nH);
    }
    for (int j = 0; j <= nRows; ++j) {
        const int nY = field.y + nH * j / nRows;
        dc.DrawLine(field.x, nY, field.x + nW, nY);
    }
    // Yields the inside of a cell, clear of the grid lines. With cells of 21 pixels, column 0
    // covers x + 2 to x + 19, which leaves one free pixel beside the lines at x and x + 21.
    const auto cell = [&](int c, int r) {
        const int nLeft = field.x + nW * c / nColumns + 2;
        const int nTop = field.y + nH * r / nRows + 2;
        const int nRight = field.x + nW * (c + 1) / nColumns - 1;
        const int nBottom = field.y + nH * (r + 1) / nRows - 1;
        return wxRect(wxPoint(nLeft, nTop), wxPoint(nRight - 1, nBottom - 1));
    };
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(ToWxColour(s_crFood)));
    dc.DrawRectangle(cell(m_hero.m_nFoodX, m_hero.m_nFoodY));
    dc.SetBrush(wxBrush(ToWxColour(s_crSnake)));
    // The snake is drawn after the food and covers it where both share a cell.
    for (const SnakeSegment& segment : m_hero.m_segments)
        dc.DrawRectangle(cell(segment.nX, segment.nY));
}

void CSnakeDialog::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    Draw(dc);
}

void CSnakeDialog::OnClose(wxCloseEvent&)
{
    // Destroying a top-level window is deferred, so the task is cancelled now rather than only in
    // the destructor.
    m_pScoresTask->Cancel();
    Destroy();
}

void CSnakeDialog::OnOK(wxCommandEvent&)
{
    // The window is modeless, so it is destroyed instead of ending a modal loop; OnCancel does the
    // same.
    Destroy();
}

void CSnakeDialog::OnCancel(wxCommandEvent&)
{
    Destroy();
}

bool CSnakeDialog::IsLoadingScores() const
{
    return m_pScoresTask->IsRunning();
}
