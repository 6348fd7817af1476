#include "app/MainFrame.h"

#include "app/ApplicationKeys.h"
#include "app/BrantelApp.h"
#include "app/BrantelDlg.h"
#include "app/ChildFormView.h"
#include "app/ForbiddenProcesses.h"
#include "app/HTMLDialogNews.h"
#include "app/HistoryDialog.h"
#include "app/MainRowWindows.h"
#include "app/MainWindowStartup.h"
#include "app/NewsChecks.h"
#include "app/ShutdownSignals.h"
#include "common/IniProfile.h"
#include "common/SettingKeys.h"
#include "common/UserNotices.h"
#include "common/ui/WindowPlacer.h"
#include "controls/TreeCtrlEx.h"
#include "ev/MainFrameEV.h"
#include "platform/ui/BackgroundTask.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/MenuBarLetters.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/SingleInstance.h"
#include "platform/ui/ToolWindowRegistry.h"
#include "platform/ui/WindowCloseRequests.h"
#include "platform/ui/WxText.h"
#include "rangeeditor/HandRangeDialog.h"
#include "sharedobjects/model/SharedObjects.h"

#include <wx/app.h>
#include <wx/display.h>
#include <wx/statusbr.h>
#include <wx/time.h>
#include <wx/toolbar.h>
#include <wx/weakref.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// The section whose tree state the hidden range tree keeps.
const char* const kHandRangeSection = "HandrangeDialog";
// The guard looks at the process list at most this often, however busy the message queue is.
constexpr long kGuardIntervalMs = 1000;

// The file's identity, and whether it is a regular file; bFollow looks through a symbolic link.
struct FileIdentity
{
    bool bRegular = false;
    dev_t nDevice = 0;
    ino_t nInode = 0;

    bool operator==(const FileIdentity&) const = default;
};

FileIdentity IdentifyFile(const std::string& strPath, bool bFollow)
{
    FileIdentity identity;
    struct stat info;
    const int nResult = bFollow ? ::stat(strPath.c_str(), &info) : ::lstat(strPath.c_str(), &info);
    if (nResult == 0 && S_ISREG(info.st_mode)) {
        identity.bRegular = true;
        identity.nDevice = info.st_dev;
        identity.nInode = info.st_ino;
    }
    return identity;
}
} // namespace

CMainFrame* GetMainFrame()
{
    return dynamic_cast<CMainFrame*>(GetMainWindow());
}

CMainFrame::CMainFrame(const wxString& strTitle) : wxFrame(nullptr, wxID_ANY, strTitle)
{
    m_pToolWindows = std::make_unique<CToolWindowRegistry>(this);
    m_pNewsTask = std::make_unique<CBackgroundTask>();
    InstallModalDialogWatch();
    CBrantelApp* pApp = GetBrantelApp();
    if (pApp) {
        pApp->WindowContext().SetMainWindow(this);
        m_settingsSubscription = pApp->Subscribe([this](const SettingKey& changed) {
            if (&changed == &Setting::CardRemovalEffect)
                UpdateCardRemovalPane();
        });
    }
    CIniProfile* pProfile = pApp ? pApp->m_pIniProfile.get() : nullptr;
    if (pProfile) {
        m_bToolbarVisible = pProfile->Read(Setting::ViewToolbar) != 0;
        m_bStatusbarVisible = pProfile->Read(Setting::ViewStatusbar) != 0;
        m_recentFiles.Read(*pProfile);
    }
    CreateMenuBar();
    OpenMenusByTheirLetters(this);
    CreateToolBarAndStatusBar();
    m_pView = new CChildFormView(this);
    CreateRangeTree();
    FilterRecentFileList();

    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
    AcceptCloseRequestsAlways(this);
    Bind(wxEVT_IDLE, &CMainFrame::OnIdle, this);
    Bind(wxEVT_ACTIVATE, &CMainFrame::OnActivate, this);
    Bind(WM_FIT_FRAME_TO_DIALOG, &CMainFrame::OnFitFrameToDialog, this);
    Bind(WM_OPEN_FILE_ATOM, &CMainFrame::OnOpenFileAtom, this);
    for (const CMessageEventType& closed :
         {WM_HTML_DIALOG_CLOSED, WM_BOARD_MANAGER_CLOSED, WM_SNAKE_CLOSED, WM_HISTORY_DIALOG_CLOSED,
          WM_MFE_DIALOG_CLOSED, WM_HAND_HISTORY_CLOSED, WM_TRAINER_CLOSED})
        Bind(closed, &CMainFrame::OnToolWindowClosed, this);
    Bind(WM_TAKE_BOARD, &CMainFrame::OnTakeBoard, this);
    Bind(WM_NEWS_AVAILABLE, &CMainFrame::OnNewsAvailable, this);
    Bind(WM_HISTORY_CHANGED, [this](CMessageEvent&) {
        if (auto* pHistory = m_pToolWindows->Get<CHistoryDialog>(TOOL_WINDOW_HISTORY))
            pHistory->UpdateList();
    });
    // What other windows put into the main dialog waits for its running calculation to stop.
    Bind(WM_LOAD_HISTORY_ENTRY, [this](CMessageEvent& event) {
        ChangeMainInput(
            [nEntry = static_cast<int>(event.m_wParam)](CBrantelDlg& dlg) { dlg.LoadHistoryEntry(nEntry); });
    });
    Bind(WM_TAKE_HAND, [this](CMessageEvent& event) {
        ChangeMainInput(
            [nHand = static_cast<int>(event.m_wParam)](CBrantelDlg& dlg) { dlg.TakeHand(nHand); });
    });
    Bind(WM_TAKE_SCENARIO, [this](CMessageEvent& event) {
        if (!event.m_strText.empty())
            ChangeMainInput([strText = event.m_strText](CBrantelDlg& dlg) { dlg.OnTakeScenario(strText); });
    });
    BindCommands();
    BindColorMessages();

    RestorePlacement();
    m_pApplicationKeys = std::make_unique<CApplicationKeys>();
}

CMainFrame::~CMainFrame()
{
    m_pToolWindows->DestroyAll();
    m_pApplicationKeys.reset();
    CBrantelApp* pApp = GetBrantelApp();
    // The main dialog's controls store their state as they go: into the batch the close began, so that the
    // file is written once below rather than once for each of them.
    if (m_pView) {
        m_pRangeTree = nullptr;
        m_pView->Destroy();
        m_pView = nullptr;
    }
    if (pApp && pApp->m_pIniProfile) {
        pApp->m_pIniProfile->Write(Setting::OnlyShorthanded, pApp->m_nOnlyShorthanded);
        // What the close stored goes to the file now; the bars, destroyed after this, write one by one.
        pApp->m_pIniProfile->EndWriteBatch();
    }
    if (pApp && &pApp->WindowContext().MainWindow() == this)
        pApp->WindowContext().SetMainWindow(nullptr);
}

CBrantelDlg* CMainFrame::GetMainDialog() const
{
    return m_pView ? m_pView->m_dlg : nullptr;
}

bool CMainFrame::IsViewReady() const
{
    return GetMainDialog() != nullptr;
}

void CMainFrame::RestorePlacement()
{
    // The first start shows the compact dialog with a result panel; a stored placement replaces it.
    if (CBrantelDlg* pDlg = GetMainDialog()) {
        SetClientSize(pDlg->GetCompactRect().width, pDlg->GetDefaultHeight());
        SetMinClientSize(GetMinDialogClientSize());
    }
    CBrantelApp* pApp = GetBrantelApp();
    if (pApp)
        pApp->RestoreWindowPlacement(this, Setting::kGlobal, true);
    // A placement saved with fewer rows (short-handed) must not cut the dialog.
    const wxSize szMin = GetMinClientSize();
    const wxSize szClient = GetClientSize();
    if (!IsMaximized() && (szClient.x < szMin.x || szClient.y < szMin.y))
        SetClientSize(std::max(szClient.x, szMin.x), std::max(szClient.y, szMin.y));
    KeepOnWorkArea();
    // The size reached here is the one the window keeps once the window manager has framed it.
    KeepClientSizeUntilFramed(this);
}

void CMainFrame::OnClose(wxCloseEvent& event)
{
    // A close while a modal loop runs (a message box, a dialog, a file dialog, a calculation, SIGTERM
    // during any of them): the loops end first, and the window closes once they and their callers have
    // returned; destroying it under them would free the dialogs, or their owner, while they still run.
    m_bCloseWaiting = PutOffCloseWhileModal(this, event);
    if (m_bCloseWaiting) {
        // The windows the ending loops uncover are not drawn; only the EV window's question can still keep
        // the program, and they draw again before it is asked.
        StopDrawingWindows();
        // What the ending dialogs store goes into the batch the frame's end writes, not each key to the file.
        if (CBrantelApp* pApp = GetBrantelApp(); pApp && pApp->m_pIniProfile)
            pApp->m_pIniProfile->BeginWriteBatch();
        return;
    }
    if (m_bClosing) {
        event.Skip();
        return;
    }
    // The EV window goes first; its save question may cancel the end of the program.
    CMainFrameEV* pEV = GetEVFrame();
    if (pEV) {
        // Its question is seen: the windows stopped while the close waited draw again.
        if (!IsProgramEnding())
            ResumeDrawingWindows();
        pEV->Raise();
        if (!pEV->SaveModified() && event.CanVeto()) {
            event.Veto();
            // The program goes on: what the dialogs stored meanwhile is written now.
            if (CBrantelApp* pApp = GetBrantelApp(); pApp && pApp->m_pIniProfile)
                pApp->m_pIniProfile->EndWriteBatch();
            return;
        }
    }
    m_bClosing = true;
    StopDrawingWindows();
    CBrantelApp* pApp = GetBrantelApp();
    // Every window stores its state from here on; the settings file is written once, as the frame goes.
    if (pApp && pApp->m_pIniProfile)
        pApp->m_pIniProfile->BeginWriteBatch();
    if (pEV) {
        pEV->m_bAskOnClose = false;
        pEV->Close(true);
    }
    m_pNewsTask->Cancel();
    if (m_pSingleInstance)
        m_pSingleInstance->StopListening();
    m_pToolWindows->DestroyAll();
    StoreRangeTree();
    CloseOtherWindows();
    if (pApp && pApp->m_pIniProfile) {
        pApp->SaveWindowPlacement(this, Setting::kGlobal, true);
        m_recentFiles.Write(*pApp->m_pIniProfile);
    }
    event.Skip();
}

void CMainFrame::CloseOtherWindows()
{
    // A modeless window without an owner (the hand-range windows, the snake) would keep the program
    // running after the main window; each closes as by its close box.
    const std::vector<wxWindow*> aWindows(wxTopLevelWindows.begin(), wxTopLevelWindows.end());
    const auto isOpen = [](wxWindow* pWindow) {
        return wxTopLevelWindows.Find(pWindow) && !pWindow->IsBeingDeleted() &&
               !wxTheApp->IsScheduledForDestruction(pWindow);
    };
    for (wxWindow* pWindow : aWindows) {
        if (pWindow == this || !isOpen(pWindow))
            continue;
        pWindow->Close(true);
        if (isOpen(pWindow))
            pWindow->Destroy();
    }
}

void CMainFrame::CreateRangeTree()
{
    // A child of the view, so the frame keeps laying out the view alone.
    m_pRangeTree = new CTreeCtrlEx(m_pView, IDC_RANGE_TREE, wxDefaultPosition, wxDefaultSize,
                                   CTreeCtrlEx::kDefaultStyle);
    m_pRangeTree->SetSettings(GetWindowContext().Settings());
    m_pRangeTree->ReadPercentagesWith([] { return GetWindowContext().Shared().GetRankingChoice(); });
    m_pRangeTree->Hide();
    CBrantelApp* pApp = GetBrantelApp();
    if (pApp)
        CTreeCtrlEx::SetShowPredefined(pApp->m_nShowPredefined);
    m_pRangeTree->LoadRanges();
    CIniProfile* pProfile = pApp ? pApp->m_pIniProfile.get() : nullptr;
    if (!pProfile)
        return;
    // The expanded items were once kept in Brantel.ini; they move to TreeState.ini (the key is emptied
    // only when the file was written, so a failure loses nothing).
    const std::string strOldState = pProfile->GetString(kHandRangeSection, "TreeState", "");
    if (!strOldState.empty()) {
        if (CTreeCtrlEx::WriteTreeStateFile(strOldState))
            pProfile->WriteString(kHandRangeSection, "TreeState", "");
        else
            ReportSaveFailure(GetDataFolder() + "/TreeState.ini");
    }
    m_pRangeTree->LoadTreeState(GetWindowContext().Store(), kHandRangeSection, true);
}

void CMainFrame::StoreRangeTree()
{
    if (!m_pRangeTree)
        return;
    // The range windows still open end with the program: their trees count as if they had closed.
    if (const CBrantelDlg* pDlg = GetMainDialog())
        for (int nRow = 0; nRow < kPlayerRows; ++nRow)
            if (const CHandRangeDialog* pRange = pDlg->RowWindows().GetHandRangeDialog(nRow))
                CopyRangeTree(pRange->GetRangeTree(), m_pRangeTree);
    const CBrantelApp* pApp = GetBrantelApp();
    if (pApp && pApp->m_nSaveRangesOnlyAtEnd)
        m_pRangeTree->SaveUserdefinedRangesOrReport(this);
    m_pRangeTree->SaveTreeState(GetWindowContext().Store(), kHandRangeSection, true);
}

void CMainFrame::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    if (m_bClosing || m_bCloseWaiting)
        return;
    UpdateKeyPanes();
    // The guard runs when the program itself is idle, not in the idle time of a modal loop (its own
    // message box included, which would otherwise open the next box inside the first one).
    if (GetOpenModalDialogCount() > 0)
        return;
    const wxLongLong nNow = wxGetLocalTimeMillis();
    if (m_nLastGuardCheck != 0 && nNow - m_nLastGuardCheck < kGuardIntervalMs)
        return;
    m_nLastGuardCheck = nNow;
    if (CheckForbiddenProcesses())
        Close();
}

void CMainFrame::OnActivate(wxActivateEvent& event)
{
    if (event.GetActive())
        SetEVWindowActive(false);
    event.Skip();
}

void CMainFrame::OnFitFrameToDialog(CMessageEvent& event)
{
    if (!IsViewReady())
        return;
    const int nWidth = static_cast<int>(event.m_wParam);
    const int nHeight = static_cast<int>(event.m_lParam);
    if (IsMaximized())
        Maximize(false);
    // The client area excludes the menu bar, the tool bar and the status bar, so the view, and with it the
    // dialog, gets exactly the size asked for.
    SetClientSize(nWidth, nHeight);
    GetMainDialog()->SetSize(0, 0, nWidth, nHeight);
    SetMinClientSize(GetMinDialogClientSize());
    KeepOnWorkArea();
    event.SetResult(0);
}

wxSize CMainFrame::GetMinDialogClientSize()
{
    const wxRect rcLayout = GetMainDialog()->GetLayoutSize();
    const int nDisplay = wxDisplay::GetFromWindow(this);
    const wxRect rcWork = wxDisplay(nDisplay == wxNOT_FOUND ? 0u : unsigned(nDisplay)).GetClientArea();
    // The compact dialog always; the room for the result lines as far as the screen has it.
    const int nRoom = rcWork.height - GetFrameExtra().y;
    const int nHeight = std::max(GetMainDialog()->GetCompactRect().height, std::min(rcLayout.height, nRoom));
    return wxSize(rcLayout.width, nHeight);
}

wxSize CMainFrame::GetFrameExtra()
{
    // Until the window manager has framed the window of a new start the toolkit knows no frame: the one the
    // window manager says it will put around the window counts then.
    if (IsShownOnScreen() && !IsAwaitingFrame(this))
        return GetSize() - GetClientSize();
    return OuterWindowSize(this) - GetClientSize();
}

void CMainFrame::KeepOnWorkArea()
{
    const CBrantelApp* pApp = GetBrantelApp();
    if (!pApp || pApp->m_rcVirtualScreen.IsEmpty() || IsMaximized() || !IsViewReady())
        return;
    const wxRect rcWork = pApp->m_rcVirtualScreen;
    const wxSize szFrame = GetFrameExtra();
    const wxSize szMin = GetMinClientSize();
    const wxSize szOld = GetClientSize();
    const wxSize szNew(std::max(std::min(szOld.x, rcWork.width - szFrame.x), szMin.x),
                       std::max(std::min(szOld.y, rcWork.height - szFrame.y), szMin.y));
    if (szNew != szOld) {
        SetClientSize(szNew);
        GetMainDialog()->SetSize(0, 0, szNew.x, szNew.y);
    }
    // Placed as it is moved, by the outer corner: the toolkit's own idea of the place may differ from it
    // by the window manager's border, and a move by that idea shifts the window by it.
    const wxRect rcFrame(OuterWindowRect(this).GetPosition(), GetClientSize() + szFrame);
    const int nX = std::max(rcWork.x, std::min(rcFrame.x, rcWork.GetRight() + 1 - rcFrame.width));
    const int nY = std::max(rcWork.y, std::min(rcFrame.y, rcWork.GetBottom() + 1 - rcFrame.height));
    if (nX != rcFrame.x || nY != rcFrame.y)
        MoveWindowTo(this, wxPoint(nX, nY));
}

void CMainFrame::OnToolWindowClosed(CMessageEvent& event)
{
    static const std::pair<wxEventType, int> kKinds[] = {
        {WM_HTML_DIALOG_CLOSED, TOOL_WINDOW_HTML},      {WM_BOARD_MANAGER_CLOSED, TOOL_WINDOW_BOARD_MANAGER},
        {WM_SNAKE_CLOSED, TOOL_WINDOW_SNAKE},           {WM_HISTORY_DIALOG_CLOSED, TOOL_WINDOW_HISTORY},
        {WM_MFE_DIALOG_CLOSED, TOOL_WINDOW_MFE},        {WM_HAND_HISTORY_CLOSED, TOOL_WINDOW_HAND_HISTORY},
        {WM_TRAINER_CLOSED, TOOL_WINDOW_EQUITY_TRAINER}};
    for (const auto& [type, nKind] : kKinds)
        if (event.GetEventType() == type)
            m_pToolWindows->Forget(nKind);
    if (m_bClosing)
        return;
    Raise();
    if (CBrantelDlg* pDlg = GetMainDialog())
        pDlg->SetFocus();
}

void CMainFrame::OnTakeBoard(CMessageEvent& event)
{
    ChangeMainInput([nEntry = static_cast<int>(event.m_wParam)](CBrantelDlg& dlg) { dlg.TakeBoard(nEntry); });
}

void CMainFrame::OnOpenFileAtom(CMessageEvent& event)
{
    ChangeMainInput([this, strPath = event.m_strText, bDelete = event.m_lParam != 0](CBrantelDlg&) {
        OpenScenarioFile(strPath, bDelete);
    });
}

void CMainFrame::ChangeMainInput(std::function<void(CBrantelDlg&)> fnChange)
{
    if (CBrantelDlg* pDlg = GetMainDialog())
        pDlg->ChangeInput([pDlg, fnChange = std::move(fnChange)] { fnChange(*pDlg); });
}

bool CMainFrame::OpenScenarioFile(const wxString& strPath, bool bDelete)
{
    const std::string strFile = ToUtf8(strPath);
    if (!IsViewReady())
        return false;
    const FileIdentity before = IdentifyFile(strFile, false);
    // The main dialog says why a file that is missing or no scenario was not loaded.
    if (!GetMainDialog()->LoadScenarioFile(strPath))
        return false;
    // Only the regular file that was just read is removed: never the target of a link, nor whatever may
    // have taken the file's place in the meantime.
    if (bDelete && before.bRegular && IdentifyFile(strFile, false) == before)
        ::unlink(strFile.c_str());
    return true;
}

bool CMainFrame::ListenForOtherInstances()
{
    if (!m_pSingleInstance)
        m_pSingleInstance = std::make_unique<CSingleInstance>();
    m_pSingleInstance->IsAnotherRunning();
    return m_pSingleInstance->Listen([this](const std::string& strPath, bool bDelete) {
        if (m_bClosing)
            return;
        if (IsIconized())
            Iconize(false);
        Raise();
        SendPrivateMessage(this, WM_OPEN_FILE_ATOM, 0, bDelete ? 1 : 0, ToWx(strPath));
    });
}

void CMainFrame::AddToRecentFileList(const wxString& strPath)
{
    m_recentFiles.Add(ToUtf8(strPath));
    FilterRecentFileList();
}

void CMainFrame::FilterRecentFileList()
{
    m_recentFiles.Filter(m_bEVWindowActive && GetEVFrame());
    RebuildRecentFileMenu();
}

void CMainFrame::SetEVWindowActive(bool bActive)
{
    m_bEVWindowActive = bActive;
    FilterRecentFileList();
}

void CMainFrame::RebuildRecentFileMenu()
{
    m_recentMenu.Rebuild(m_recentFiles.m_menuList);
    if (CMainFrameEV* pEV = GetEVFrame())
        pEV->RebuildRecentFileMenu(m_recentFiles.m_menuList);
}

CMainFrameEV* CMainFrame::GetEVFrame() const
{
    const CBrantelDlg* pDlg = GetMainDialog();
    return pDlg ? dynamic_cast<CMainFrameEV*>(pDlg->m_pEVFrame) : nullptr;
}

void CMainFrame::UpdateCardRemovalPane()
{
    wxStatusBar* pStatus = GetStatusBar();
    const CBrantelApp* pApp = GetBrantelApp();
    if (pStatus && pStatus->GetFieldsCount() > 1)
        pStatus->SetStatusText(
            wxString::Format("Display card removal is %s", pApp && pApp->m_nCardRemovalEffect ? "ON" : "OFF"),
            1);
}

void CMainFrame::UpdateKeyPanes()
{
    wxStatusBar* pStatus = GetStatusBar();
    if (!pStatus || !pStatus->IsShown() || pStatus->GetFieldsCount() < 5)
        return;
    const std::pair<wxKeyCode, const char*> aKeys[] = {
        {WXK_CAPITAL, "CAPS"}, {WXK_NUMLOCK, "NUM"}, {WXK_SCROLL, "SCRL"}};
    for (int i = 0; i < 3; ++i) {
        const wxString strText = wxGetKeyState(aKeys[i].first) ? wxString(aKeys[i].second) : wxString();
        if (pStatus->GetStatusText(i + 2) != strText)
            pStatus->SetStatusText(strText, i + 2);
    }
}

void CMainFrame::OnNewsAvailable(CMessageEvent& event)
{
    if (event.m_strText.empty())
        return;
    m_strNews = event.m_strText;
    m_nNewsVersion = static_cast<int>(event.m_wParam);
    ShowNews();
}

void CMainFrame::OnShowNews()
{
    if (m_strNews.empty())
        StartInteractiveNewsCheck(*m_pNewsTask, this);
    else
        ShowNews();
}

void CMainFrame::StartStartupChecks()
{
    ::StartStartupChecks(*m_pNewsTask, this, CloseSplashWindow);
}

bool CMainFrame::IsCheckingNews() const
{
    return m_pNewsTask->IsRunning();
}

void CMainFrame::ShowNews()
{
    CHTMLDialogNews dialog(this, m_strNews, m_nNewsVersion);
    dialog.DoModal();
}
