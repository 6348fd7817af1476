#include "ev/MainFrameEV.h"

#include "common/AppSettings.h"
#include "common/IniProfile.h"
#include "common/ScopedValue.h"
#include "common/UserNotices.h"
#include "common/ui/Browser.h"
#include "common/ui/MessageBox.h"
#include "controls/model/RecentFileList.h"
#include "ev/ChildFormViewEV.h"
#include "ev/DialogICM.h"
#include "ev/EVSampleDialog.h"
#include "ev/GamePropertiesDialog.h"
#include "ev/SettingsDialogEV.h"
#include "ev/StacksizesDialog.h"
#include "ev/StartNewDecisionTreeDialog.h"
#include "ev/TournamentPropertiesDialog.h"
#include "ev/model/EVTreeData.h"
#include "ev/model/EVTreeGameFit.h"
#include "ev/model/EVTreePercentages.h"
#include "ev/model/TreeFileText.h"
#include "ev/model/EVTreeRepair.h"
#include "ev/model/UndoStackEV.h"
#include "platform/base/FileIO.h"
#include "platform/ui/Accessible.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/WindowCloseRequests.h"
#include "platform/ui/WxText.h"
#include "sharedobjects/MainWindowLink.h"
#include "sharedobjects/WindowContext.h"
#include "sharedobjects/WindowServices.h"
#include "sharedobjects/HandHistoryImport.h"
#include "sharedobjects/model/HandHistoryParserPool.h"
#include "sharedobjects/model/SharedObjects.h"

#include <wx/artprov.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/slider.h>
#include <wx/statusbr.h>
#include <wx/bmpbuttn.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include <filesystem>

namespace {

constexpr const char* s_pszSection = "EV";
constexpr const char* s_pszTitle = "Brantel EV-Calculation";
constexpr size_t s_nMaxTreeFileBytes = 16u << 20;
constexpr int s_nZoomPane = 1;
constexpr int s_nZoomTextWidth = 42;

// The main window keeps the program's recent-file lists.
void AddToRecentFiles(CWindowContext& context, const std::string& strPath)
{
    context.MainWindow().AddToRecentFileList(ToWx(strPath));
}

// The heading followed by the lines, one a line.
std::string DescribeRecompute(const std::string& strHeading, const std::vector<std::string>& astrLines)
{
    std::string strText = strHeading;
    for (const std::string& str : astrLines)
        strText += "\n" + str;
    return strText;
}

std::string FolderOf(const std::string& strPath)
{
    const size_t n = strPath.find_last_of("/\\");
    return n == std::string::npos ? std::string() : strPath.substr(0, n);
}

} // namespace

CMainFrameEV::CMainFrameEV(wxWindow* pParent, CWindowContext& context, CEVTreeData& tree, CUndoStackEV& undo,
                           CUndoStackEV& redo)
    : wxFrame(pParent, wxID_ANY, s_pszTitle, wxDefaultPosition, wxSize(1000, 700)), m_context(context),
      m_tree(tree), m_undo(undo), m_redo(redo)
{
    // Shown at once: the toolkit keeps the client size when the window manager's frame comes, where a show
    // deferred until then keeps the outer size and squeezes the view by the title bar's height.
    m_deferShow = false;
    CreateBars();
    m_pView = new CChildFormViewEV(this, tree, undo, redo);
    auto* pMain = new wxBoxSizer(wxVERTICAL);
    pMain->Add(m_pToolPanel, 0, wxEXPAND);
    pMain->Add(m_pView, 1, wxEXPAND);
    SetSizer(pMain);
    UpdateTitle();
    SyncZoomSlider();
    // Until the window is first activated, the trees of the program's recent files.
    CRecentFileList trees("Recent File List", 10);
    trees.FilterFrom(m_context.MainWindow().GetRecentFiles().m_fullList, ".bev");
    RebuildRecentFileMenu(trees);
    m_context.Services().RestoreWindowPlacement(this, s_pszSection, true);
    Bind(wxEVT_MENU, &CMainFrameEV::OnCommand, this);
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent& event) {
            m_context.MainWindow().OpenRecentFile(event.GetId() - ID_FILE_MRU_FIRST);
        },
        ID_FILE_MRU_FIRST, ID_FILE_MRU_LAST);
    Bind(wxEVT_ACTIVATE, &CMainFrameEV::OnActivate, this);
    Bind(wxEVT_UPDATE_UI, &CMainFrameEV::OnUpdateUI, this);
    Bind(wxEVT_CLOSE_WINDOW, &CMainFrameEV::OnClose, this);
    AcceptCloseRequestsAlways(this);
    Bind(wxEVT_SIZE, &CMainFrameEV::OnSize, this);
    Bind(wxEVT_CHAR_HOOK, &CMainFrameEV::OnCharHook, this);
    // The diagram is where the window's work is done: it has the keyboard when the window opens.
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        event.Skip();
        if (event.IsShown())
            CallAfter([this] { m_pView->SetFocus(); });
    });
    Bind(WM_HAND_HISTORY_CLOSED, [this](CMessageEvent&) {
        m_pHandHistoryDialog = nullptr;
        Raise();
    });
    Bind(WM_TAKE_HAND, [this](CMessageEvent& event) { TakeHand(int(event.m_wParam)); });
}

CMainFrameEV::~CMainFrameEV()
{
    m_context.MainWindow().EVWindowClosing(this);
}

void CMainFrameEV::OnActivate(wxActivateEvent& event)
{
    if (event.GetActive())
        m_context.MainWindow().SetEVWindowActive(true);
    event.Skip();
}

void CMainFrameEV::RebuildRecentFileMenu(const CRecentFileList& list)
{
    m_recentMenu.Rebuild(list);
}

bool CMainFrameEV::Destroy()
{
    m_context.Services().SaveWindowPlacement(this, s_pszSection, true);
    // The hand list goes first: it reports its closing to this frame, which must still exist then.
    if (m_pHandHistoryDialog)
        m_pHandHistoryDialog->GetListWindow()->Destroy();
    m_pHandHistoryDialog = nullptr;
    return wxFrame::Destroy();
}

bool CMainFrameEV::ImportHandHistoryFile(const std::string& strPath)
{
    CHandHistoryParserPool* pPool = m_context.Shared().m_pHandHistoryParserPoolEV.get();
    if (!pPool)
        return false;
    const HandHistoryLoadResult result = ::ImportHandHistoryFile(this, strPath, *pPool);
    if (result == HandHistoryLoadResult::Stopped)
        return false; // the list keeps the hands it showed
    pPool->m_strFileName = strPath;
    if (result != HandHistoryLoadResult::Ok) {
        ShowMessageBoxEV(this, MB_OK | MB_ICONINFORMATION,
                         "The file %s holds no hand history the program reads.", strPath.c_str());
        return false;
    }
    if (m_pHandHistoryDialog) {
        m_pHandHistoryDialog->UpdateList();
    } else {
        m_pHandHistoryDialog = m_context.Services().OpenEVHandList(pPool, "NewHandHistoryDialogEV", this);
        if (!m_pHandHistoryDialog)
            return false;
        m_pHandHistoryDialog->GetListWindow()->Show();
    }
    m_pHandHistoryDialog->GetListWindow()->Raise();
    return true;
}

void CMainFrameEV::TakeHand(int nHand)
{
    const CHandHistoryParserPool* pPool = m_context.Shared().m_pHandHistoryParserPoolEV.get();
    const CHandHistoryParser* pHand = pPool ? pPool->GetAt(nHand) : nullptr;
    if (!pHand)
        return;
    {
        // The user works in the hand list: the save question, and the file dialog behind its Yes, stand
        // above it.
        const CScopedValue<wxWindow*> asking(
            m_pAskingWindow, m_pHandHistoryDialog ? m_pHandHistoryDialog->GetListWindow() : this);
        if (!SaveModified())
            return;
    }
    m_strFileName = "Untitled";
    m_strPath.clear();
    UpdateTitle();
    m_pView->TakeHandFromHistory(*pHand);
}

void CMainFrameEV::CreateBars()
{
    auto* pFile = new wxMenu;
    pFile->Append(ID_EV_NEW, "&New");
    pFile->Append(ID_EV_LOAD, "&Load ...");
    pFile->Append(ID_EV_SAVE, "&Save ...");
    pFile->Append(ID_EV_SAVE_AS, "Save &as...");
    pFile->AppendSeparator();
    pFile->Append(ID_EV_IMPORT_HISTORY, "&Import hand history ...");
    pFile->Append(ID_EV_IMPORT_SAMPLE, "Import sample &file from server ...");
    pFile->AppendSeparator();
    m_recentMenu.Attach(pFile, pFile->GetMenuItemCount());
    pFile->AppendSeparator();
    pFile->Append(ID_EV_EXIT, "E&xit\tAlt + F4");
    auto* pEdit = new wxMenu;
    pEdit->Append(ID_EV_UNDO, "&Undo\tCtrl + Z");
    pEdit->Append(ID_EV_REDO, "&Redo\tCtrl + Y");
    auto* pView = new wxMenu;
    pView->AppendCheckItem(ID_EV_VIEW_TOOLBAR, "&Toolbar");
    pView->AppendCheckItem(ID_EV_VIEW_STATUSBAR, "&Statusbar");
    auto* pTree = new wxMenu;
    pTree->Append(ID_EV_GAME_PROPERTIES, "&Game properties (Blinds / Rake etc.) ...");
    pTree->Append(ID_EV_STACK_SIZES, "&Stack sizes ...");
    pTree->Append(ID_EV_TOURNAMENT_PROPERTIES, "&Tournament properties ...");
    pTree->AppendSeparator();
    pTree->Append(ID_EV_RUN, "&Run the calculation\tF5");
    pTree->Append(ID_EV_ICM, "&ICM calculator ...\tF11");
    pTree->AppendCheckItem(ID_EV_TOURNAMENT_MODE, "Tournament &mode");
    pTree->AppendSeparator();
    pTree->Append(ID_EV_SETTINGS, "S&ettings ...");
    auto* pHelp = new wxMenu;
    pHelp->Append(ID_EV_MANUAL, "Written &manual online ...");
    auto* pBar = new wxMenuBar;
    pBar->Append(pFile, "&File");
    pBar->Append(pEdit, "&Edit");
    pBar->Append(pView, "&View");
    pBar->Append(pTree, "&Decision tree");
    pBar->Append(pHelp, "&Help");
    // The menu shows the key names as the window's texts; no accelerators are bound to them.
    SetMenuBar(pBar);

    // The tool bar: a row of picture buttons in the order of the tool-bar resource, separators included
    // in the numbering (the set-up dialogs open under their button).
    m_pToolPanel = new wxPanel(this, wxID_ANY);
    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    auto tool = [&](int nId, const wxArtID& art, const char* pszTip) {
        auto* pButton = new wxBitmapButton(m_pToolPanel, nId, wxArtProvider::GetBitmap(art, wxART_TOOLBAR),
                                           wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT | wxBORDER_NONE);
        pButton->SetToolTip(pszTip);
        pRow->Add(pButton, 0, wxALL, 1);
        m_apTools.push_back(pButton);
    };
    auto separator = [&] {
        pRow->AddSpacer(8);
        m_apTools.push_back(nullptr);
    };
    tool(ID_EV_NEW, wxART_NEW, "New");                                           // 0
    tool(ID_EV_LOAD, wxART_FILE_OPEN, "Load");                                   // 1
    tool(ID_EV_SAVE, wxART_FILE_SAVE, "Save");                                   // 2
    tool(ID_EV_SAVE_AS, wxART_FILE_SAVE_AS, "Save as");                          // 3
    separator();                                                                 // 4
    tool(ID_EV_UNDO, wxART_UNDO, "Undo");                                        // 5
    tool(ID_EV_REDO, wxART_REDO, "Redo");                                        // 6
    tool(ID_EV_GAME_PROPERTIES, wxART_LIST_VIEW, "Game properties");             // 7
    tool(ID_EV_STACK_SIZES, wxART_REPORT_VIEW, "Stack sizes");                   // 8
    tool(ID_EV_TOURNAMENT_PROPERTIES, wxART_HELP_BOOK, "Tournament properties"); // 9
    separator();                                                                 // 10
    tool(ID_EV_RUN, wxART_GO_FORWARD, "Run the calculation");                    // 11
    tool(ID_EV_ICM, wxART_EXECUTABLE_FILE, "ICM calculator");                    // 12
    tool(ID_EV_SETTINGS, wxART_HELP_SETTINGS, "Settings");                       // 13
    m_pToolPanel->SetSizer(pRow);
    // Whether the tool bar shows is read from the settings but never written by this window.
    m_pToolPanel->Show(m_context.Store().GetInt(s_pszSection, "ViewToolbar", 1) != 0);
    m_pToolPanel->Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
        wxCommandEvent command(wxEVT_MENU, event.GetId());
        OnCommand(command);
    });

    wxStatusBar* pStatus = CreateStatusBar(2);
    const int anWidths[] = {-1, 300};
    pStatus->SetStatusWidths(2, anWidths);
    m_pZoomSlider = new wxSlider(pStatus, ID_EV_ZOOM_SLIDER, 100, 50, 250);
    m_pZoomSlider->SetPageSize(10);
    SetAccessibleName(m_pZoomSlider, "Zoom");
    // The slider needs its own height; the bar grows to it.
    pStatus->SetMinHeight(m_pZoomSlider->GetBestSize().y + 4);
    m_pZoomSlider->Bind(wxEVT_SLIDER, &CMainFrameEV::OnZoomSlider, this);
    pStatus->Show(m_context.Store().GetInt(s_pszSection, "ViewStatusbar", 1) != 0);
}

void CMainFrameEV::OnSize(wxSizeEvent& event)
{
    event.Skip();
    wxStatusBar* pStatus = GetStatusBar();
    wxRect rc;
    if (pStatus && m_pZoomSlider && pStatus->GetFieldRect(s_nZoomPane, rc)) {
        // The pane's text, the widest zoom and the pane's inner margins, stays left of the slider.
        const int nTextWidth = std::max(s_nZoomTextWidth, pStatus->GetTextExtent("250 %").x + 12);
        m_pZoomSlider->SetSize(rc.x + nTextWidth, rc.y, rc.width - nTextWidth,
                               std::max(rc.height, m_pZoomSlider->GetBestSize().y));
    }
}

void CMainFrameEV::SyncZoomSlider()
{
    if (m_pZoomSlider)
        m_pZoomSlider->SetValue(m_tree.m_nZoom);
    SetStatusText(wxString::Format("%3d %%", m_tree.m_nZoom), s_nZoomPane);
}

void CMainFrameEV::OnZoomSlider(wxCommandEvent&)
{
    m_pView->SetZoom(m_pZoomSlider->GetValue());
    SetStatusText(wxString::Format("%3d %%", m_tree.m_nZoom), s_nZoomPane);
}

void CMainFrameEV::OnCharHook(wxKeyEvent& event)
{
    // F11 anywhere in the window opens the ICM calculator; Ctrl+Z and Ctrl+Y undo and redo as the tool
    // bar does.
    if (event.GetKeyCode() == WXK_F11 && !event.HasAnyModifiers()) {
        ShowICMCalculator();
        return;
    }
    if (event.GetModifiers() == wxMOD_CONTROL && (event.GetKeyCode() == 'Z' || event.GetKeyCode() == 'Y')) {
        wxCommandEvent command(wxEVT_MENU, event.GetKeyCode() == 'Z' ? ID_EV_UNDO : ID_EV_REDO);
        OnCommand(command);
        return;
    }
    event.Skip();
}

wxPoint CMainFrameEV::GetToolBarAnchor(int nIndex) const
{
    const wxRect rc = GetToolBarButtonRect(nIndex);
    return wxPoint(rc.GetLeft(), rc.GetBottom() + 1);
}

void CMainFrameEV::EditGameProperties()
{
    CGamePropertiesDialog dialog(this);
    dialog.m_ptPos = GetToolBarAnchor(7);
    dialog.m_bExactPos = true;
    CopyGameProperties(m_tree, dialog);
    dialog.m_dLargestStack = m_tree.GetLargestStack();
    if (dialog.DoModal() != IDOK)
        return;
    const EVGameFigures before = m_tree.GetGameFigures();
    CopyGameProperties(dialog, m_tree);
    RecomputeTreeForGame(before);
}

void CMainFrameEV::RecomputeTreeForGame(const EVGameFigures& before)
{
    const EVGameFigures after = m_tree.GetGameFigures();
    // The same figures change nothing, unless the tree does not follow them.
    if (!m_tree.m_pRoot || (after == before && CEVTreeGameFit(m_tree).FitsItsGame()))
        return;
    // Actions that would go are named first; the user may keep the tree and the old figures. The window
    // shows the tree with its own figures while asking.
    const EVRecomputeResult trial = CEVTreeGameFit(m_tree).RecomputeTree(false);
    m_tree.SetGameFigures(before);
    if (!trial.astrRemoved.empty()) {
        std::string strText = DescribeRecompute(
            "With the new game figures these actions can no longer be made and are deleted with everything "
            "that follows them:",
            trial.astrRemoved);
        if (!trial.astrChanged.empty())
            strText += "\n\n" + DescribeRecompute("These actions change:", trial.astrChanged);
        strText += "\n\nChange the game anyway?";
        const int nAnswer = ShowMessageBoxEVText(this, ToWx(strText), MB_YESNO | MB_ICONQUESTION);
        m_pView->Refresh();
        if (nAnswer != IDYES)
            return;
    }
    CEVTreeNode* pBefore = CEVTreeNode::DeepCopy(m_tree.m_pRoot);
    m_tree.SetGameFigures(after);
    const EVRecomputeResult result = CEVTreeGameFit(m_tree).RecomputeTree(true);
    m_undo.PushTree(pBefore, before);
    m_redo.RemoveAll();
    m_pView->m_bModified = true;
    m_pView->UpdateDiagram();
    if (trial.astrRemoved.empty() && !result.astrChanged.empty())
        ShowMessageBoxEVText(
            this,
            ToWx(DescribeRecompute("With the new game figures these actions can no longer be "
                                   "made as they were and are changed:",
                                   result.astrChanged)),
            MB_OK | MB_ICONINFORMATION);
    m_pView->Calculate(false);
}

void CMainFrameEV::EditStackSizes()
{
    CStacksizesDialog dialog(this, m_tree.m_nTableSize);
    dialog.m_ptPos = GetToolBarAnchor(8);
    dialog.m_bExactPos = true;
    std::copy(std::begin(m_tree.m_dStack), std::end(m_tree.m_dStack), dialog.m_dStack);
    dialog.m_dBigBlind = m_tree.m_dBB;
    std::copy(std::begin(m_tree.m_bUsed), std::end(m_tree.m_bUsed), dialog.m_bUsed);
    if (dialog.DoModal() != IDOK)
        return;
    const EVGameFigures before = m_tree.GetGameFigures();
    for (int s = 0; s < kEVSeats; ++s)
        if (dialog.m_bUsed[s])
            m_tree.m_dStack[s] = dialog.m_dStack[s];
    RecomputeTreeForGame(before);
}

void CMainFrameEV::EditTournamentProperties()
{
    CTournamentPropertiesDialog dialog(this, m_context.Drawing(), m_tree.GetPlayerCount());
    dialog.m_ptPos = GetToolBarAnchor(9);
    dialog.m_bExactPos = true;
    std::copy(std::begin(m_tree.m_dPayout), std::end(m_tree.m_dPayout), dialog.m_dPayout);
    if (dialog.DoModal() != IDOK)
        return;
    const EVGameFigures before = m_tree.GetGameFigures();
    std::copy(std::begin(dialog.m_dPayout), std::end(dialog.m_dPayout), m_tree.m_dPayout);
    RecomputeTreeForGame(before);
    m_pView->Refresh();
    m_pView->Update();
}

void CMainFrameEV::EditSettings()
{
    CSettingsDialogEV dialog(this, m_context, m_tree, [this] {
        m_pView->UpdateDiagram();
        m_pView->Update();
    });
    dialog.m_ptPos = GetToolBarAnchor(13);
    const int bAllSubconditions = m_context.Settings().m_bEvaluateAllSubconditions;
    if (dialog.DoModal() != IDOK)
        return;
    m_tree.UpdateConditionTexts();
    if (m_context.Settings().m_bEvaluateAllSubconditions != bAllSubconditions)
        m_pView->Calculate(false);
    m_pView->UpdateDiagram();
}

void CMainFrameEV::ShowICMCalculator()
{
    CDialogICM dialog(this, m_context.Drawing());
    dialog.DoModal();
}

void CMainFrameEV::UpdateTitle()
{
    std::string strName = m_strFileName;
    for (const char c : {'/', '\\'}) {
        const size_t n = strName.rfind(c);
        if (n != std::string::npos)
            strName = strName.substr(n + 1);
    }
    const size_t nDot = strName.rfind('.');
    if (nDot != std::string::npos)
        strName = strName.substr(0, nDot);
    m_strFileName = strName;
    SetTitle(ToWx(m_strFileName) + " - " + s_pszTitle);
}

wxRect CMainFrameEV::GetToolBarButtonRect(int nIndex) const
{
    // A separator stands right of the button before it.
    for (int i = std::clamp(nIndex, 0, int(m_apTools.size()) - 1); i >= 0; --i) {
        if (const wxWindow* pButton = m_apTools[size_t(i)]) {
            wxRect rc = pButton->GetScreenRect();
            if (i != nIndex)
                rc.Offset(rc.width + 2, 0);
            return rc;
        }
    }
    return wxRect(GetScreenPosition(), wxSize(0, 0));
}

wxPoint CMainFrameEV::GetAnchor(int nAnchor) const
{
    (void)nAnchor;
    const wxRect rc = GetToolBarButtonRect(11);
    return wxPoint(rc.GetLeft(), rc.GetBottom() + 1);
}

wxWindow* CMainFrameEV::GetDialogParent()
{
    return m_pAskingWindow ? m_pAskingWindow : this;
}

bool CMainFrameEV::SaveModified()
{
    return m_pView->SaveModified();
}

std::string CMainFrameEV::ChooseFile(bool bSave, const std::string& strInitial)
{
    if (m_fnChooseFile)
        return m_fnChooseFile(bSave, strInitial);
    wxFileDialog dialog(GetDialogParent(), bSave ? "Save as" : "Load", ToWx(FolderOf(strInitial)),
                        ToWx(strInitial.substr(FolderOf(strInitial).size())),
                        "Brantel EV Files (*.bev)|*.bev",
                        bSave ? wxFD_SAVE : (wxFD_OPEN | wxFD_FILE_MUST_EXIST));
    if (dialog.ShowModal() != wxID_OK)
        return std::string();
    return std::string(dialog.GetPath().utf8_str());
}

bool CMainFrameEV::OpenTreeFile(const std::string& strPath)
{
    if (!SaveModified())
        return false;
    std::string bytes;
    if (ReadFileBytesChecked(strPath, bytes, s_nMaxTreeFileBytes) != FileReadResult::Ok) {
        ShowMessageBoxEV(this, MB_OK | MB_ICONWARNING, "The file %s could not be read.", strPath.c_str());
        return false;
    }
    if (!TakeTreeText(DecodeTreeFileBytes(bytes), strPath))
        return false;
    m_strPath = strPath;
    return true;
}

bool CMainFrameEV::TakeTreeText(const std::string& strText, const std::string& strSource)
{
    // A text that is no tree leaves the tree as it is.
    if (strText.rfind("BrantelEV", 0) != 0) {
        ShowMessageBoxEV(this, MB_OK | MB_ICONWARNING, "The file %s holds no Brantel EV decision tree.",
                         strSource.c_str());
        return false;
    }
    // A tree cut off or damaged is not shown as the file: saving it would replace the user's whole tree
    // with part of it. Read into a scratch tree first, so the window keeps its own.
    {
        CEVTreeData probe(nullptr);
        probe.SetSettings(m_context.Settings());
        const bool bParsed = probe.ParseTreeText(strText, {});
        if (bParsed)
            (void)RepairLoadedTree(probe);
        // A game the set-up dialogs would refuse makes no hand: the tree is not taken.
        const std::string strRefusal = bParsed ? CEVTreeGameFit(probe).CheckGameFigures() : std::string();
        CEVTreeData::DeleteTree(probe.m_pRoot);
        if (bParsed && !probe.WasReadWhole()) {
            ShowMessageBoxEV(
                this, MB_OK | MB_ICONWARNING,
                "The file %s could not be read completely: it is damaged or cut off.\nIt was not "
                "opened, so that no part of it can be saved over the whole.",
                strSource.c_str());
            return false;
        }
        if (!strRefusal.empty()) {
            ShowMessageBoxEVText(
                this,
                ToWx("The file " + strSource + " was not opened: its game makes no hand.\n" + strRefusal),
                MB_OK | MB_ICONWARNING);
            return false;
        }
    }
    bool bToldUser = false;
    m_undo.RemoveAll();
    m_redo.RemoveAll();
    const bool bRead = m_tree.ParseTreeText(strText, [&](const std::string& strMessage) {
        bToldUser = true;
        ShowMessageBoxEVText(this, ToWx(strMessage), MB_OK | MB_ICONINFORMATION);
    });
    if (!bRead) {
        if (!bToldUser)
            ShowMessageBoxEV(this, MB_OK | MB_ICONWARNING, "The file %s holds no Brantel EV decision tree.",
                             strSource.c_str());
        return false;
    }
    // States earlier versions saved are repaired first (before the percentages are read, so that a
    // condition moved to another action is read as well); then nodes saved with figures of another game
    // are computed again from the file's own game, as after a change of the game.
    const std::vector<std::string> astrRepaired = RepairLoadedTree(m_tree);
    ResolveTreePercentages(m_tree, m_context.Shared().GetRankingChoice());
    CEVTreeGameFit fit(m_tree);
    const EVRecomputeResult repair = fit.FitsItsGame() ? EVRecomputeResult() : fit.RecomputeTree(true);
    m_strPath.clear();
    m_strFileName = strSource;
    UpdateTitle();
    SyncZoomSlider();
    m_tree.Relayout();
    m_pView->Scroll(0, 0);
    m_pView->UpdateDiagram();
    const std::vector<std::string>& astrConditions = m_tree.GetRepairedConditions();
    const bool bRepaired = !astrRepaired.empty() || !astrConditions.empty() || !repair.astrChanged.empty() ||
                           !repair.astrRemoved.empty();
    if (bRepaired) {
        std::string strText;
        if (!astrRepaired.empty())
            strText = DescribeRecompute("The tree of the file was repaired:", astrRepaired);
        if (!astrConditions.empty())
            strText +=
                (strText.empty() ? "" : "\n\n") +
                DescribeRecompute("The hand conditions of these actions were saved in an older form "
                                  "that selected other hands than they name; they now select the hands "
                                  "they name:",
                                  astrConditions);
        if (!repair.astrRemoved.empty())
            strText +=
                (strText.empty() ? "" : "\n\n") +
                DescribeRecompute("With the game figures of the file these actions can no longer be made "
                                  "and were deleted with everything that follows them:",
                                  repair.astrRemoved);
        if (!repair.astrChanged.empty())
            strText += (strText.empty() ? "" : "\n\n") +
                       DescribeRecompute("With the game figures of the file these actions can no longer be "
                                         "made as they were and are changed:",
                                         repair.astrChanged);
        ShowMessageBoxEVText(this, ToWx(strText), MB_OK | MB_ICONINFORMATION);
    }
    m_pView->Calculate(false);
    // A repaired tree differs from its file.
    m_pView->m_bModified = bRepaired;
    return true;
}

bool CMainFrameEV::ImportSample()
{
    // The sample replaces the tree: a modified one is offered for saving first.
    if (!SaveModified())
        return false;
    const std::string strServer = m_context.Shared().m_strWebSiteURL;
    CEVSampleDialog dialog(this, m_context, strServer, m_fnFetch);
    // Nothing taken (no selection, an empty download) acts as Cancel.
    if (dialog.DoModal() != IDOK || dialog.m_strTreeText.empty())
        return false;
    return TakeTreeText(dialog.m_strTreeText, dialog.m_strName);
}

bool CMainFrameEV::WriteTree(const std::string& strPath)
{
    if (!WriteFileAtomic(strPath, EncodeTreeFileBytes(m_tree.GetTreeText()))) {
        ReportSaveFailure(strPath);
        return false;
    }
    m_pView->m_bModified = false;
    m_strPath = strPath;
    m_strFileName = strPath;
    UpdateTitle();
    AddToRecentFiles(m_context, strPath);
    const size_t n = strPath.find_last_of("/\\");
    m_context.Store().WriteString(s_pszSection, "EVDirectorySave", FolderOf(strPath));
    m_context.Store().WriteString(s_pszSection, "EVFileSave",
                                  n == std::string::npos ? strPath : strPath.substr(n + 1));
    return true;
}

bool CMainFrameEV::SaveTree(bool bAs)
{
    if (!bAs && !m_strPath.empty())
        return WriteTree(m_strPath);
    std::string strInitial = m_context.Store().GetString(s_pszSection, "EVDirectorySave", "");
    if (!strInitial.empty())
        strInitial += "/";
    strInitial += m_strFileName + ".bev";
    std::string strPath = ChooseFile(true, strInitial);
    if (strPath.empty())
        return false;
    if (strPath.size() < 4 || strPath.substr(strPath.size() - 4) != ".bev")
        strPath += ".bev";
    std::error_code error;
    if (std::filesystem::exists(strPath, error) &&
        ShowMessageBox(GetDialogParent(), MB_YESNO | MB_ICONQUESTION,
                       "The Brantel EV file [%s] already exist, overwrite?", strPath.c_str()) != IDYES)
        return false;
    return WriteTree(strPath);
}

void CMainFrameEV::NewTree()
{
    if (!SaveModified())
        return;
    CStartNewDecisionTreeDialog dialog(this, m_context, m_tree);
    const wxRect rc = GetToolBarButtonRect(0);
    dialog.m_ptPos = wxPoint(rc.GetLeft(), rc.GetBottom() + 1);
    const EVGameFigures before = m_tree.GetGameFigures();
    const int nStartTree = m_tree.m_nStartTree;
    double adPayout[kEVSeats];
    std::copy(std::begin(m_tree.m_dPayout), std::end(m_tree.m_dPayout), adPayout);
    if (dialog.DoModal() != IDOK) {
        // Cancel leaves the game of the tree on screen as it was.
        m_tree.SetGameFigures(before);
        m_tree.m_nStartTree = nStartTree;
        std::copy(std::begin(adPayout), std::end(adPayout), m_tree.m_dPayout);
        return;
    }
    m_strFileName = "Untitled";
    m_strPath.clear();
    UpdateTitle();
    m_pView->ResetTree();
    const int t = std::clamp(m_tree.m_nTableSize, 0, 8);
    for (int s = 0; s <= 7 - t; ++s)
        m_tree.m_bUsed[s] = 0;
    m_tree.CreateRoot();
    m_tree.Relayout();
    m_pView->UpdateDiagram();
    // The keyboard starts at the new tree's first node.
    m_pView->SetKeyNode(m_tree.m_pRoot);
    m_pView->SetFocus();
}

void CMainFrameEV::Undo()
{
    SwapTree(m_undo, m_redo);
}

void CMainFrameEV::Redo()
{
    SwapTree(m_redo, m_undo);
}

// The tree saved on top of one stack becomes the tree, with the game it was made for; the current tree
// and game go onto the other stack.
void CMainFrameEV::SwapTree(CUndoStackEV& from, CUndoStackEV& to)
{
    if (from.IsEmpty())
        return;
    const CUndoStackEntryEV entry = from.Pop();
    to.PushTree(m_tree.m_pRoot, m_tree.GetGameFigures());
    m_tree.m_pRoot = entry.m_pRoot;
    m_tree.SetGameFigures(entry.m_game);
    m_pView->m_bModified = true;
    m_pView->UpdateDiagram();
}

void CMainFrameEV::OnCommand(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case ID_EV_NEW:
        NewTree();
        break;
    case ID_EV_LOAD: {
        std::string strInitial = m_context.Store().GetString(s_pszSection, "EVDirectoryLoad", "");
        const std::string strPath = ChooseFile(false, strInitial.empty() ? "*.bev" : strInitial + "/*.bev");
        if (!strPath.empty() && OpenTreeFile(strPath)) {
            AddToRecentFiles(m_context, strPath);
            m_context.Store().WriteString(s_pszSection, "EVDirectoryLoad", FolderOf(strPath));
        }
        break;
    }
    case ID_EV_SAVE:
        (void)SaveTree(false);
        break;
    case ID_EV_SAVE_AS:
        (void)SaveTree(true);
        break;
    case ID_EV_EXIT:
        Close();
        break;
    case ID_EV_UNDO:
        Undo();
        break;
    case ID_EV_REDO:
        Redo();
        break;
    case ID_EV_VIEW_TOOLBAR:
        m_pToolPanel->Show(!m_pToolPanel->IsShown());
        Layout();
        break;
    case ID_EV_VIEW_STATUSBAR: {
        const bool bShow = !GetStatusBar()->IsShown();
        GetStatusBar()->Show(bShow);
        SendSizeEvent();
        m_context.Store().WriteInt(s_pszSection, "ViewStatusbar", bShow ? 1 : 0);
        break;
    }
    case ID_EV_RUN:
        m_pView->Calculate(true);
        break;
    case ID_EV_TOURNAMENT_MODE:
        m_tree.m_bCashGame = m_tree.m_bCashGame ? 0 : 1;
        m_pView->UpdateDiagram(); // the tournament block comes or goes
        m_pView->Update();
        break;
    case ID_EV_GAME_PROPERTIES:
        EditGameProperties();
        break;
    case ID_EV_STACK_SIZES:
        EditStackSizes();
        break;
    case ID_EV_TOURNAMENT_PROPERTIES:
        EditTournamentProperties();
        break;
    case ID_EV_ICM:
        ShowICMCalculator();
        break;
    case ID_EV_SETTINGS:
        EditSettings();
        break;
    case ID_EV_IMPORT_SAMPLE:
        (void)ImportSample();
        break;
    case ID_EV_IMPORT_HISTORY: {
        const std::string strFolder = m_context.Store().Read(Setting::DirectoryHHLoad);
        wxFileDialog dialog(this, "Import hand history", ToWx(strFolder), "",
                            "Hand history files (*.txt)|*.txt", wxFD_OPEN | wxFD_FILE_MUST_EXIST);
        if (dialog.ShowModal() != wxID_OK)
            break;
        const std::string strPath = ToUtf8(dialog.GetPath());
        m_context.Store().Write(Setting::DirectoryHHLoad, FolderOf(strPath));
        (void)ImportHandHistoryFile(strPath);
        break;
    }
    case ID_EV_MANUAL: {
        const std::string strSite = m_context.Shared().m_strWebSiteURL;
        if (!strSite.empty())
            OpenInDefaultBrowser(strSite + "/ManualEV/ManualEV.htm");
        break;
    }
    default:
        event.Skip();
    }
}

void CMainFrameEV::OnUpdateUI(wxUpdateUIEvent& event)
{
    switch (event.GetId()) {
    case ID_EV_UNDO:
        event.Enable(!m_undo.IsEmpty());
        break;
    case ID_EV_REDO:
        event.Enable(!m_redo.IsEmpty());
        break;
    case ID_EV_RUN:
        event.Enable(m_tree.m_pRoot != nullptr);
        break;
    case ID_EV_TOURNAMENT_MODE:
        event.Check(m_tree.m_bCashGame == 0);
        break;
    case ID_EV_TOURNAMENT_PROPERTIES:
        event.Enable(m_tree.m_bCashGame == 0);
        break;
    case ID_EV_VIEW_TOOLBAR:
        event.Check(m_pToolPanel && m_pToolPanel->IsShown());
        break;
    case ID_EV_VIEW_STATUSBAR:
        event.Check(GetStatusBar() && GetStatusBar()->IsShown());
        break;
    default:
        event.Skip();
    }
}

void CMainFrameEV::OnClose(wxCloseEvent& event)
{
    // Its dialogs and calculations end first; the window goes once they have returned.
    if (PutOffCloseWhileModal(this, event))
        return;
    if (m_bAskOnClose && event.CanVeto() && !SaveModified()) {
        event.Veto();
        return;
    }
    Destroy();
}
