// The EV window itself: its menus, tool bar and status bar with the zoom slider, its title, the places its
// dialogs open at, and its closing.
#include "ev/MainFrameEV.h"

#include "common/IniProfile.h"
#include "controls/model/RecentFileList.h"
#include "ev/ChildFormViewEV.h"
#include "ev/model/EVTreeData.h"
#include "platform/ui/Accessible.h"
#include "platform/ui/MenuBarLetters.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/WindowCloseRequests.h"
#include "platform/ui/WxText.h"
#include "sharedobjects/MainWindowLink.h"
#include "sharedobjects/WindowContext.h"
#include "sharedobjects/WindowServices.h"

#include <wx/artprov.h>
#include <wx/bmpbuttn.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statusbr.h>

#include <algorithm>

namespace {

constexpr const char* kTitle = "Brantel EV-Calculation";
constexpr int kZoomPane = 1;
constexpr int kZoomTextWidth = 42;

} // namespace

CMainFrameEV::CMainFrameEV(wxWindow* pParent, CWindowContext& context, CEVTreeData& tree, CUndoStackEV& undo,
                           CUndoStackEV& redo)
    : wxFrame(pParent, wxID_ANY, kTitle, wxDefaultPosition, wxSize(1000, 700)), m_context(context),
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
    m_context.Services().RestoreWindowPlacement(this, kSection, true);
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
    m_context.Services().SaveWindowPlacement(this, kSection, true);
    // The hand list goes first: it reports its closing to this frame, which must still exist then.
    if (m_pHandHistoryDialog)
        m_pHandHistoryDialog->GetListWindow()->Destroy();
    m_pHandHistoryDialog = nullptr;
    return wxFrame::Destroy();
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
    pFile->Append(ID_EV_EXIT, "E&xit\tAlt+F4");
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
    OpenMenusByTheirLetters(this);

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
    m_pToolPanel->Show(m_context.Store().GetInt(kSection, "ViewToolbar", 1) != 0);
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
    pStatus->Show(m_context.Store().GetInt(kSection, "ViewStatusbar", 1) != 0);
}

void CMainFrameEV::OnSize(wxSizeEvent& event)
{
    event.Skip();
    wxStatusBar* pStatus = GetStatusBar();
    wxRect rc;
    if (pStatus && m_pZoomSlider && pStatus->GetFieldRect(kZoomPane, rc)) {
        // The pane's text, the widest zoom and the pane's inner margins, stays left of the slider.
        const int nTextWidth = std::max(kZoomTextWidth, pStatus->GetTextExtent("250 %").x + 12);
        m_pZoomSlider->SetSize(rc.x + nTextWidth, rc.y, rc.width - nTextWidth,
                               std::max(rc.height, m_pZoomSlider->GetBestSize().y));
    }
}

void CMainFrameEV::SyncZoomSlider()
{
    if (m_pZoomSlider)
        m_pZoomSlider->SetValue(m_tree.m_nZoom);
    SetStatusText(wxString::Format("%3d %%", m_tree.m_nZoom), kZoomPane);
}

void CMainFrameEV::OnZoomSlider(wxCommandEvent&)
{
    m_pView->SetZoom(m_pZoomSlider->GetValue());
    SetStatusText(wxString::Format("%3d %%", m_tree.m_nZoom), kZoomPane);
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
    SetTitle(ToWx(m_strFileName) + " - " + kTitle);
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

wxPoint CMainFrameEV::GetToolBarAnchor(int nIndex) const
{
    const wxRect rc = GetToolBarButtonRect(nIndex);
    return wxPoint(rc.GetLeft(), rc.GetBottom() + 1);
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
