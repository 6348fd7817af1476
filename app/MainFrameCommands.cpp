// The main frame's menu bar, tool bar and status bar, its commands and their enabling.
#include "analysis/MFEDialog.h"
#include "analysis/MFRRDialog.h"
#include "app/BoardManagerDialog.h"
#include "app/BrantelApp.h"
#include "app/BrantelDlg.h"
#include "app/ChildFormView.h"
#include "app/ForbiddenDialog.h"
#include "app/HTMLDialog.h"
#include "app/HandHistoryDialog.h"
#include "app/HistoryDialog.h"
#include "app/MainFrame.h"
#include "app/SettingsDialog.h"
#include "app/model/SyntaxWindowPlacement.h"
#include "common/IniProfile.h"
#include "common/ScopedValue.h"
#include "common/SettingKeys.h"
#include "common/ui/Browser.h"
#include "common/ui/MessageBox.h"
#include "controls/HtmlEscape.h"
#include "controls/MainBitmaps.h"
#include "ev/MainFrameEV.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/ToolWindowRegistry.h"
#include "platform/ui/WxText.h"
#include "rangetools/HandrankingEditDialog.h"
#include "sharedobjects/WindowContext.h"
#include "sharedobjects/HandHistoryImport.h"
#include "sharedobjects/model/HandHistoryParserPool.h"
#include "trainers/EquityTrainerSheet.h"
#include "trainers/MathematicsSheet.h"
#include "trainers/SnakeDialog.h"

#include <wx/dcclient.h>
#include <wx/filedlg.h>
#include <wx/utils.h>
#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include <algorithm>
#include <filesystem>

namespace {
// Pixels. A positive width is fixed in a wxStatusBar, so the first pane, which shows "Ready", does
// not grow with the frame.
constexpr int kStatusPaneMessageWidth = 200;

// One line of a menu table, which BuildMenu turns into a menu item. The texts are string literals,
// so the table owns nothing and has nothing to free.
struct MenuEntry
{
    // This id comes back in OnCommand when the item is chosen and in OnUpdateCommand when its
    // state is asked for. A new entry therefore needs handling in OnCommand, or its choice is
    // skipped on to other handlers.
    int nId; // 0: separator
    const char* pszText;
    // wxWidgets shows this text in the status bar while the item is highlighted; an empty string
    // leaves the item without help.
    const char* pszHelp;
    // Makes a check item. OnUpdateCommand calls Check for these ids, and wxWidgets accepts a tick
    // on checkable items only, so an entry with a tick there needs true here.
    bool bCheck;
};

// The main menu in menu order. Key hints follow the tab; the main window has real accelerators for them.
const MenuEntry kFileMenu[] = {
    {ID_FILE_LOAD, "&Load ...", "Load", false},
    {ID_FILE_SAVE, "&Save ...", "Save", false},
    {0, nullptr, nullptr, false},
    {ID_HAND_HISTORY_IMPORT, "Import hand history ...", "Import hand history", false},
    {0, nullptr, nullptr, false},
};
// The five clipboard and undo states come from the dialog's CanCopy, CanPaste, CanSelectAll,
// CanUndo and CanRedo through OnUpdateCommand; cut and copy share CanCopy.
const MenuEntry kEditMenu[] = {
    {ID_EDIT_CUT, "&Cut\tCtrl+X", "Cut", false},
    {ID_EDIT_COPY, "C&opy\tCtrl+C", "Copy", false},
    {ID_EDIT_PASTE, "&Paste\tCtrl+V", "Paste", false},
    {ID_EDIT_SELECT_ALL, "Select all\tCtrl+A", "Select all", false},
    {0, nullptr, nullptr, false},
    {ID_EDIT_UNDO, "&Undo\tCtrl+Z", "Undo", false},
    {ID_EDIT_REDO, "&Redo\tCtrl+Y", "Redo", false},
};
// The ticks are not kept here or in the menu. OnUpdateCommand derives them from the application's
// settings, the dialog and the two frame flags, so a toggle handler only changes the state behind
// the tick.
const MenuEntry kViewMenu[] = {
    {ID_SHORTHANDED, "&Short-handed (6max)",
     "Toggles the display between shorthanded (6max) and fullring (10 handed)", true},
    {ID_DEAD_CARDS, "&Dead cards", "Shows or hides the dead cards", true},
    {ID_RESULTS, "&Results", "Shows or hides the result window", true},
    {0, nullptr, nullptr, false},
    {ID_VIEW_TOOLBAR, "&Toolbar", "Show or hide the toolbar", true},
    {ID_VIEW_STATUS_BAR, "&Statusbar", "Show or hide the statusbar", true},
};
const MenuEntry kToolsMenu[] = {
    {ID_EV_CALCULATION, "&Brantel EV calculation ...\tCtrl+E", "Brantel EV calculation (decision trees)",
     false},
    {ID_EQUITY_TRAINER, "&Equity trainer ...\tCtrl+T", "Dsiaplys the equity trainer", false},
    {ID_HISTORY, "&History ...\tCtrl+H", "Displays the history", false},
    {ID_BOARD_MANAGER, "B&oard manager ...\tCtrl+B", "Displays the board manager", false},
    {ID_FLOP_FILTER, "&Flop filter ...\tCtrl+L", "Displays the flolp filter", false},
    {0, nullptr, nullptr, false},
    {ID_HAND_RANKING_EDITOR, "Hand &ranking editor ...\tCtrl+R", "Displays the hand ranking editor", false},
    {ID_PLAYABILITY_EDITOR, "&Playability editor ...\tCtrl+P", "Displays the playability editor", false},
    {0, nullptr, nullptr, false},
    {ID_MULTIPLE_FLOPS_EQUITIES, "M&ultiple flops equities ...\tCtrl+F",
     "Displays the multiple flops range reduction window", false},
    {ID_MULTIPLE_FLOPS_RANGE_REDUCTION, "Multiple flops ran&ge reduction ...\tCtrl+G", "", false},
    {ID_POKER_MATHEMATICS, "Poker &mathematics ...\tCtrl+M", "Displays the poker mathematics window", false},
    {0, nullptr, nullptr, false},
    {ID_CARD_REMOVAL, "&Display card removal\tCtrl+D", "Toggles \"Display card removal\" flag", true},
};
const MenuEntry kOptionsMenu[] = {
    {ID_SETTINGS, "&Settings ...\tCtrl+S", "Displays the settings window", false},
    {ID_FORBIDDEN_PROCESSES, "&Forbidden processes ...", "Display the forbidden processes dialg", false},
    {0, nullptr, nullptr, false},
    {ID_MATRIX_DRAWING_OPTIONS, "&Matrix drawing options ...", "", false},
    {ID_COLOR_THEMES, "&Card matrix and slider color themes ...",
     "Display the card matrix and slider color themes window", false},
    // The menu's grouping entry opens the grouping themes themselves; 40198 is the playability placeholder.
    {ID_GROUPING_COLOR_THEME_EDITOR, "&Grouping color themes ...",
     "Displays the grouping color themes window", false},
};
const MenuEntry kHelpMenu[] = {
    {ID_SYNTAX_DOCUMENTATION, "&Syntax documentation ...", "Shows the range syntax documentation", false},
    {ID_MANUAL_ONLINE, "Written &manual online ...", "Shows the written manual in your standard browser",
     false},
    {ID_SHOW_NEWS, "Show &news ...", "Shows news and relaese notes", false},
};

// The array length is deduced from the table, so a table needs neither a count nor an end mark.
// The caller gets a new menu and passes it to the menu bar, which then owns it.
template <size_t N> wxMenu* BuildMenu(const MenuEntry (&aEntries)[N])
{
    auto* pMenu = new wxMenu;
    for (const MenuEntry& entry : aEntries) {
        // Tested first because a separator's texts are null and must not reach the Append calls.
        if (entry.nId == 0)
            pMenu->AppendSeparator();
        else if (entry.bCheck)
            pMenu->AppendCheckItem(entry.nId, entry.pszText, entry.pszHelp);
        else
            pMenu->Append(entry.nId, entry.pszText, entry.pszHelp);
    }
    return pMenu;
}

// One place in the tool bar. The ids are the menu commands' ids, and wxWidgets sends a tool click
// as the same event type as a menu choice, so OnCommand serves both.
struct ToolEntry
{
    int nId; // 0: separator
    // Serves twice in CreateToolBarAndStatusBar, as the tool's label and as its tip.
    const char* pszTip;
};

// A tool added here also needs a picture that GetToolBitmap finds by its id.
const ToolEntry kTools[] = {
    {ID_FILE_LOAD, "Load"},
    {ID_FILE_SAVE, "Save"},
    {0, nullptr},
    {ID_EDIT_UNDO, "Undo"},
    {ID_EDIT_REDO, "Redo"},
    {0, nullptr},
    {ID_SETTINGS, "Settings"},
    {0, nullptr},
    {ID_EV_CALCULATION, "Brantel EV calculation (decision trees)"},
    {0, nullptr},
    {ID_EQUITY_TRAINER, "Equity trainer"},
    {ID_HISTORY, "History"},
    {0, nullptr},
    {ID_HAND_RANKING_EDITOR, "Hand ranking editor"},
    {ID_PLAYABILITY_EDITOR, "Playability editor"},
    {0, nullptr},
    {ID_SYNTAX_DOCUMENTATION, "Syntax &documentation"},
};

} // namespace

// Builds the menus in bar order. The File menu is put together by hand because the recent files
// sit between its table entries and Exit.
void CMainFrame::CreateMenuBar()
{
    auto* pMenuBar = new wxMenuBar;
    m_pFileMenu = BuildMenu(kFileMenu);
    // The count is taken before the closing separator and Exit are added. The table has 5 entries,
    // so the recent files are given position 5, right after the table's last separator. Adding
    // Exit first would move that place to the menu's end.
    m_recentMenu.Attach(m_pFileMenu, m_pFileMenu->GetMenuItemCount());
    m_pFileMenu->AppendSeparator();
    m_pFileMenu->Append(ID_APP_EXIT, "E&xit\tAlt+F4", "Close the application");
    pMenuBar->Append(m_pFileMenu, "&File");
    pMenuBar->Append(BuildMenu(kEditMenu), "&Edit");
    pMenuBar->Append(BuildMenu(kViewMenu), "&View");
    pMenuBar->Append(BuildMenu(kToolsMenu), "&Tools");
    pMenuBar->Append(BuildMenu(kOptionsMenu), "&Options");
    pMenuBar->Append(BuildMenu(kHelpMenu), "&Help");
    // The frame takes over the menu bar with its menus. m_pFileMenu stays a plain pointer into it
    // and must not be deleted.
    SetMenuBar(pMenuBar);
}

// Reads m_bToolbarVisible and m_bStatusbarVisible, so both must hold their start values before
// this runs. The bars are created even when hidden, which lets the toggle handlers just show them.
void CMainFrame::CreateToolBarAndStatusBar()
{
    wxToolBar* pToolBar = CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT, ID_VIEW_TOOLBAR);
    // The picture size has to be known before Realize lays out the tools.
    pToolBar->SetToolBitmapSize(wxSize(16, 16));
    for (const ToolEntry& tool : kTools) {
        if (tool.nId == 0)
            pToolBar->AddSeparator();
        else // the label is not shown (pictures only); screen readers read it as the tool's name
            pToolBar->AddTool(tool.nId, tool.pszTip, GetToolBitmap(tool.nId), tool.pszTip);
    }
    // Tools added to a wxToolBar take their places only with Realize, so it follows the loop.
    pToolBar->Realize();
    pToolBar->Show(m_bToolbarVisible);

    wxStatusBar* pStatus = CreateStatusBar(5, wxSTB_DEFAULT_STYLE, ID_VIEW_STATUS_BAR);
    // The texts are measured in the bar's own font, so the panes widen with a larger system font
    // instead of cutting their text.
    wxClientDC dc(pStatus);
    dc.SetFont(pStatus->GetFont());
    // The 12 pixels are room around the text: a text measured at 150 pixels gives a pane of 162.
    const int nRemovalWidth = dc.GetTextExtent("Display card removal is OFF").x + 12;
    const int nKeyWidth = dc.GetTextExtent("SCRL").x + 12;
    // Message, card removal and three equally wide key panes. The number of widths must stay equal
    // to the 5 panes created above and to the count given to SetStatusWidths.
    const int anWidths[] = {kStatusPaneMessageWidth, nRemovalWidth, nKeyWidth, nKeyWidth, nKeyWidth};
    pStatus->SetStatusWidths(5, anWidths);
    pStatus->Show(m_bStatusbarVisible);
    SetStatusText("Ready", 0);
    UpdateCardRemovalPane();
    // Both bars are put in place at once, with the visibility set above, instead of waiting for
    // the next size event.
    PositionToolBar();
    PositionStatusBar();
}

// Connects menus, tools and state requests to the handlers of this class. OnCommand and
// OnUpdateCommand are bound without an id, so they see commands of all ids that reach the frame.
void CMainFrame::BindCommands()
{
    // wxWidgets tries the handler bound last first. A recent file's command therefore goes through
    // OnCommand before it comes here, and it arrives only because OnCommand skips ids it does not
    // know.
    Bind(wxEVT_MENU, &CMainFrame::OnRecentFile, this, ID_FILE_MRU_FIRST, ID_FILE_MRU_LAST);
    Bind(wxEVT_MENU, &CMainFrame::OnCommand, this);
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateCommand, this);
}

namespace {
// The commands that run a modal window (the program's own dialogs and the file dialogs).
bool RunsModalWindow(int nId)
{
    // A new command whose handler opens a modal window belongs in this list; otherwise it runs
    // inside the delivery of the menu event. The colour ids are listed too, although OnCommand
    // hands them on to OnColorCommand.
    static const int s_anIds[] = {ID_FILE_LOAD,
                                  ID_FILE_SAVE,
                                  ID_FORBIDDEN_PROCESSES,
                                  ID_HAND_RANKING_EDITOR,
                                  ID_PLAYABILITY_EDITOR,
                                  ID_SETTINGS,
                                  ID_POKER_MATHEMATICS,
                                  ID_MULTIPLE_FLOPS_RANGE_REDUCTION,
                                  ID_HAND_HISTORY_IMPORT,
                                  ID_MATRIX_DRAWING_OPTIONS,
                                  ID_COLOR_THEMES,
                                  ID_COLORIZING,
                                  ID_GROUPING_COLOR_THEMES,
                                  ID_GROUPING_COLOR_THEME_EDITOR,
                                  ID_WEIGHTING_COLOR_THEMES};
    return std::find(std::begin(s_anIds), std::end(s_anIds), nId) != std::end(s_anIds);
}

// Tells the second pass of OnCommand from the first. Without it the deferred call would find its
// id in the list again and put itself off without end.
bool s_bRunningDeferredCommand = false;
} // namespace

// Carries out a menu, tool or accelerator command. Commands of RunsModalWindow pass through twice:
// the first pass only queues the id, the second, from the event loop, does the work. An id that
// neither the switch nor OnColorCommand takes is skipped on to other handlers.
void CMainFrame::OnCommand(wxCommandEvent& event)
{
    // A command that runs a modal window returns first and runs from the event loop. A screen reader that
    // chooses a menu item or tool through its accessibility action waits while the toolkit's accessibility
    // bridge delivers the action; a modal loop run from inside that delivery cannot take the bridge's next
    // message, so the program stops answering the reader and hangs on its next call.
    if (RunsModalWindow(event.GetId()) && !s_bRunningDeferredCommand) {
        // The id is copied because the event object is gone by the time the queued function runs.
        const int nId = event.GetId();
        CallAfter([this, nId] {
            wxCommandEvent command(wxEVT_MENU, nId);
            command.SetEventObject(this);
            // The flag has to be up before OnCommand is entered again. It is held for the whole
            // call, which includes the time the modal window is open.
            CScopedValue<bool> deferred(s_bRunningDeferredCommand, true);
            OnCommand(command);
        });
        // Leaving without Skip ends the first event here, so no other handler acts on it as well.
        return;
    }
    // Null while there is no main dialog. The cases test it themselves because accelerators can
    // send a command whatever the menu shows.
    CBrantelDlg* pDlg = GetMainDialog();
    switch (event.GetId()) {
    case ID_FILE_LOAD:
        if (pDlg)
            pDlg->OnScenarioLoad();
        break;
    case ID_FILE_SAVE:
        if (pDlg)
            pDlg->OnScenarioSave();
        break;
    case ID_FILE_NEW:
        if (pDlg)
            pDlg->ClearAll();
        break;
    case ID_APP_EXIT:
        // Close sends a close event, so the frame's close handling runs and can refuse; destroying
        // the frame directly would pass it by.
        Close();
        break;
    case ID_EDIT_CUT:
        if (pDlg)
            pDlg->OnCut();
        break;
    case ID_EDIT_COPY:
        if (pDlg)
            pDlg->OnCopy();
        break;
    case ID_EDIT_PASTE:
        if (pDlg)
            pDlg->OnPaste();
        break;
    case ID_EDIT_SELECT_ALL:
        if (pDlg)
            pDlg->OnSelectAll();
        break;
    case ID_EDIT_UNDO:
        if (pDlg)
            pDlg->Undo();
        break;
    case ID_EDIT_REDO:
        if (pDlg)
            pDlg->Redo();
        break;
    case ID_SHORTHANDED:
        OnToggleShorthanded();
        break;
    case ID_DEAD_CARDS:
        OnToggleDeadCards();
        break;
    case ID_RESULTS:
        if (pDlg)
            pDlg->OnResults();
        break;
    case ID_VIEW_TOOLBAR:
        OnToggleToolbar();
        break;
    case ID_VIEW_STATUS_BAR:
        OnToggleStatusbar();
        break;
    case ID_CARD_REMOVAL:
        OnToggleCardRemoval();
        break;
    case ID_FORBIDDEN_PROCESSES: {
        CForbiddenDialog dialog(nullptr);
        dialog.ShowModal();
        break;
    }
    case ID_HAND_RANKING_EDITOR:
        OpenHandRankingEditor(nullptr, GetWindowContext(), -1);
        break;
    case ID_BOARD_MANAGER:
        OpenBoardManager();
        break;
    case ID_FLOP_FILTER:
        // A key may come while the entry is greyed.
        if (CBrantelDlg* pDlg = GetMainDialog(); pDlg && pDlg->IsFlopFilterTicked())
            pDlg->OnFlopFilterButton();
        break;
    case ID_MULTIPLE_FLOPS_EQUITIES:
        // The tool windows are opened through the registry under a fixed key, with a function that
        // builds the window. The ranges are read inside that function, so they are those at the
        // moment the window is built.
        m_pToolWindows->Open(TOOL_WINDOW_MFE, [this]() -> wxWindow* {
            wxString astrRanges[kPlayerRows];
            if (CBrantelDlg* pDlg = GetMainDialog())
                pDlg->GetPlayerRanges(astrRanges, false);
            // The loop fills kPlayerRows places of an array of 10, so the row count must not go
            // above 10. Without a main dialog the texts stay empty and the window opens with empty
            // ranges.
            std::array<std::string, 10> aRanges;
            for (int n = 0; n < kPlayerRows; ++n)
                aRanges[static_cast<size_t>(n)] = ToUtf8(astrRanges[n]);
            return new CMFEDialog(GetWindowContext(), aRanges);
        });
        break;
    case ID_MULTIPLE_FLOPS_RANGE_REDUCTION: {
        CMFRRDialog dialog(this, GetWindowContext());
        dialog.DoModal();
        break;
    }
    case ID_HISTORY:
        OpenHistory();
        break;
    case ID_HAND_HISTORY_IMPORT:
        OnHandHistoryImport();
        break;
    case ID_SYNTAX_DOCUMENTATION:
        OnSyntaxDocumentation();
        break;
    case ID_EV_CALCULATION:
        // Posted, so this handler has returned before the dialog opens the window.
        if (pDlg)
            PostPrivateMessage(pDlg, WM_OPEN_EV_WINDOW);
        break;
    case ID_SETTINGS: {
        CSettingsDialog dialog(nullptr);
        dialog.DoModal();
        break;
    }
    case ID_POKER_MATHEMATICS: {
        CMathematicsSheet sheet("Brantel - Poker mathematics", nullptr, GetWindowContext(), 0);
        sheet.DoModal();
        break;
    }
    case ID_SNAKE:
        m_pToolWindows->Open(TOOL_WINDOW_SNAKE, [] { return new CSnakeDialog(nullptr, GetWindowContext()); });
        break;
    case ID_EQUITY_TRAINER:
        m_pToolWindows->Open(TOOL_WINDOW_EQUITY_TRAINER, [this] {
            auto* pSheet = new CEquityTrainerSheet(nullptr, GetWindowContext());
            // The array must have room for as many rows as GetPlayerRanges writes. Without a main
            // dialog the trainer receives empty texts.
            wxString astrRanges[CEquityTrainerSheet::kMaxRanges];
            if (CBrantelDlg* pDlg = GetMainDialog())
                pDlg->GetPlayerRanges(astrRanges, false);
            pSheet->SetMainRanges(astrRanges);
            return pSheet;
        });
        break;
    case ID_SHOW_NEWS:
        OnShowNews();
        break;
    case ID_MANUAL_ONLINE: {
        const CBrantelApp* pApp = GetBrantelApp();
        // Without a configured web site the command does nothing, since there is no address to
        // build.
        if (pApp && !pApp->m_strWebSiteURL.empty()) {
            const std::string strManual = pApp->m_strWebSiteURL + "/Manual/Manual.htm";
            // The failure function holds its own copy of the address, so it does not depend on
            // this block still being active when it is called.
            OpenInDefaultBrowser(strManual, [strManual] {
                ShowMessageBoxText(nullptr,
                                   "No web browser could be started to show the manual.\n" +
                                       EscapeHtmlText(ToWx(strManual)),
                                   MB_OK | MB_ICONEXCLAMATION);
            });
        }
        break;
    }
    default:
        // Colour commands have their own dispatcher. The Skip for ids it refuses is also what lets
        // the recent file commands reach OnRecentFile.
        if (!OnColorCommand(event.GetId()))
            event.Skip();
        break;
    }
}

// Decides enabling and ticks whenever wxWidgets asks for them. Cases that return have decided the
// whole state; cases that break have set only the tick and go on to the last line, which greys the
// command without a main dialog.
void CMainFrame::OnUpdateCommand(wxUpdateUIEvent& event)
{
    const int nId = event.GetId();
    // Windows ask for their own state with their ids too; only the commands are decided here.
    if (!IsMainCommandId(nId)) {
        // Skipping leaves the request to other handlers; answering it here would enable or grey a
        // window that is not a command.
        event.Skip();
        return;
    }
    const CBrantelApp* pApp = GetBrantelApp();
    const CBrantelDlg* pDlg = GetMainDialog();
    switch (nId) {
    case ID_EDIT_CUT:
    case ID_EDIT_COPY:
        // A missing dialog makes the condition false, so the entry is greyed; the other edit
        // commands work the same way.
        event.Enable(pDlg && pDlg->CanCopy());
        return;
    case ID_EDIT_PASTE:
        event.Enable(pDlg && pDlg->CanPaste());
        return;
    case ID_EDIT_SELECT_ALL:
        event.Enable(pDlg && pDlg->CanSelectAll());
        return;
    case ID_EDIT_UNDO:
        event.Enable(pDlg && pDlg->CanUndo());
        return;
    case ID_EDIT_REDO:
        event.Enable(pDlg && pDlg->CanRedo());
        return;
    case ID_SHORTHANDED:
        // The setting is an integer, and values other than 0 count as on. The break leads on to
        // the general enabling below.
        event.Check(pApp && pApp->m_nOnlyShorthanded != 0);
        break;
    case ID_DEAD_CARDS:
        event.Check(pApp && pApp->m_nUseDeadCards != 0);
        break;
    case ID_RESULTS:
        event.Check(pDlg && pDlg->AreResultsShown());
        break;
    case ID_VIEW_TOOLBAR:
        event.Check(m_bToolbarVisible);
        break;
    case ID_VIEW_STATUS_BAR:
        event.Check(m_bStatusbarVisible);
        break;
    case ID_CARD_REMOVAL:
        event.Check(pApp && pApp->m_nCardRemovalEffect != 0);
        break;
    case ID_FLOP_FILTER:
        // As the flop-filter button beside the flop: only while its box is ticked.
        event.Enable(pDlg && pDlg->IsFlopFilterTicked());
        return;
    default:
        break;
    }
    // Recent files have a range of ids and so cannot be a single case. They need no main dialog
    // here, just a list that is not empty.
    if (nId >= ID_FILE_MRU_FIRST && nId <= ID_FILE_MRU_LAST) {
        event.Enable(m_recentFiles.m_menuList.GetSize() > 0);
        return;
    }
    // Exit stays available without a main dialog; the remaining commands need one.
    event.Enable(pDlg || nId == ID_APP_EXIT);
}

void CMainFrame::OnRecentFile(wxCommandEvent& event)
{
    // The entry ids run on from the first one, so ID_FILE_MRU_FIRST + 2 opens index 2 of the menu
    // list.
    OpenRecentFile(event.GetId() - ID_FILE_MRU_FIRST);
}

// Opens an entry of the recent list: decision trees go to the EV frame, other files to the main
// window. The entry is dropped when the opening counts as failed.
void CMainFrame::OpenRecentFile(int nIndex)
{
    // The index belongs to the menu list as it stands now, so the path is read before anything can
    // change that list.
    const std::string strPath = m_recentFiles.m_menuList.GetAt(nIndex);
    if (strPath.empty())
        return;
    // Opening a recent file does not reorder the lists; a file that is gone leaves the menu only.
    bool bOpened = false;
    if (strPath.find(".bev") != std::string::npos) {
        CMainFrameEV* pEV = GetEVFrame();
        if (!pEV)
            return;
        // Raising alone does not restore an iconized window, so it is restored first.
        if (pEV->IsIconized())
            pEV->Iconize(false);
        pEV->Raise();
        std::error_code error;
        // A tree that fails to open but whose file still exists counts as opened, which keeps its
        // entry. The error_code form of the test reports trouble with the path as false instead of
        // throwing.
        bOpened = pEV->OpenTreeFile(strPath) || std::filesystem::is_regular_file(strPath, error);
    } else {
        bOpened = OpenScenarioFile(ToWx(strPath));
    }
    if (!bOpened) {
        // The menu is rebuilt at once because its ids are indexes into this list; stale entries
        // would lead to the wrong file.
        m_recentFiles.m_menuList.Remove(nIndex);
        RebuildRecentFileMenu();
    }
}

void CMainFrame::OpenBoardManager()
{
    CBrantelDlg* pDlg = GetMainDialog();
    if (!pDlg)
        return;
    // The main window's board (ticked streets) and dead cards go to the manager's card rows, also when it
    // is open already.
    const wxString strBoard = pDlg->GetBoardText();
    // Both texts are read once and serve the two paths below, a window that is open already and
    // one still to be built.
    const wxString strDead = pDlg->GetDeadCardsText();
    if (auto* pOpen = m_pToolWindows->Get<CBoardManagerDialog>(TOOL_WINDOW_BOARD_MANAGER)) {
        pOpen->SetGivenCards(strBoard, strDead);
        pOpen->RefreshGivenBoard();
    }
    // The function captures the local texts by reference, so it may only run while this method is
    // active. The cards are set before UpdateControls, which then works with them.
    m_pToolWindows->Open(TOOL_WINDOW_BOARD_MANAGER, [&]() -> wxWindow* {
        auto* pDialog = new CBoardManagerDialog(nullptr);
        pDialog->SetGivenCards(strBoard, strDead);
        pDialog->UpdateControls();
        return pDialog;
    });
}

void CMainFrame::OpenHistory()
{
    m_pToolWindows->Open(TOOL_WINDOW_HISTORY, [] { return new CHistoryDialog(nullptr); });
}

// Shows the range syntax page. On the first use it also computes a start place from the frame and
// the screen and stores it in the profile before the window is created.
void CMainFrame::OnSyntaxDocumentation()
{
    if (m_pToolWindows->Get(TOOL_WINDOW_HTML)) {
        // The window exists, so no function to build one is given, and the page is not read again.
        m_pToolWindows->Open(TOOL_WINDOW_HTML, nullptr);
        return;
    }
    const std::string strPage = CHTMLDialog::ReadSyntaxPage();
    CBrantelApp* pApp = GetBrantelApp();
    CIniProfile* pProfile = pApp ? pApp->m_pIniProfile.get() : nullptr;
    const char* const apszKeys[] = {"Left", "Top", "Width", "Height"};
    // -1 stands for a missing value. Only when all four are missing is a place computed; a single
    // stored value, such as a Width of 600, keeps the profile as it is.
    if (pProfile && std::all_of(std::begin(apszKeys), std::end(apszKeys), [&](const char* pszKey) {
            return pProfile->GetInt("HTMLDialog", pszKey, -1) == -1;
        })) {
        // wxRect::GetRight and GetBottom name the last pixel inside, while the placement takes
        // edges just outside, hence the + 1 below. With x 100 and width 800, GetRight is 899 and
        // the edge 900.
        const wxRect rcFrame = GetRect();
        const wxRect rcScreen = pApp->m_rcVirtualScreen;
        const PlacementRect rc = FirstSyntaxWindowRect(
            {rcFrame.x, rcFrame.y, rcFrame.GetRight() + 1, rcFrame.GetBottom() + 1},
            {rcScreen.x, rcScreen.y, rcScreen.GetRight() + 1, rcScreen.GetBottom() + 1});
        // The order must match apszKeys, as the loop pairs them by index.
        const int anValues[] = {rc.left, rc.top, rc.Width(), rc.Height()};
        for (size_t i = 0; i < std::size(apszKeys); ++i)
            pProfile->WriteInt("HTMLDialog", apszKeys[i], anValues[i]);
    }
    m_pToolWindows->Open(TOOL_WINDOW_HTML, [&strPage] {
        auto* pDialog = new CHTMLDialog(nullptr, strPage);
        // The window has to exist before it is handed to the registry.
        pDialog->CreateModeless();
        return pDialog;
    });
}

void CMainFrame::OnHandHistoryImport()
{
    CBrantelApp* pApp = GetBrantelApp();
    // The folder of the last import. When it is empty the file dialog gets no start folder.
    const std::string strFolder =
        pApp && pApp->m_pIniProfile ? pApp->m_pIniProfile->Read(Setting::DirectoryHHLoad) : std::string();
    wxFileDialog dialog(this, "Import hand history", ToWx(strFolder), wxString(),
                        "Hand history files (*.txt)|*.txt", wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const wxString strPath = dialog.GetPath();
    // The result is not needed here: the folder is remembered even when the file gives no hands,
    // since it was chosen all the same.
    LoadHandHistoryFile(strPath);
    const std::string strChosen = ToUtf8(strPath);
    // The last slash is looked for first and a backslash only when there is none.
    // "/data/hands/a.txt" gives "/data/hands"; a path with neither stores nothing.
    size_t nSlash = strChosen.rfind('/');
    if (nSlash == std::string::npos)
        nSlash = strChosen.rfind('\\');
    if (nSlash != std::string::npos && pApp && pApp->m_pIniProfile)
        pApp->m_pIniProfile->Write(Setting::DirectoryHHLoad, strChosen.substr(0, nSlash));
}

// Imports a file into the shared parser pool and shows the list window. True means hands were read
// and the window was opened; the other outcomes return false, and all but a stopped import tell
// the user why.
bool CMainFrame::LoadHandHistoryFile(const wxString& strPath)
{
    CBrantelApp* pApp = GetBrantelApp();
    if (!pApp || !pApp->m_pHandHistoryParserPool)
        return false;
    const std::string strFile = ToUtf8(strPath);
    const HandHistoryLoadResult result =
        ImportHandHistoryFile(this, strFile, *pApp->m_pHandHistoryParserPool);
    // For the messages only: a file name with & or < would otherwise be read as markup. The import
    // itself uses the unescaped strFile.
    const std::string strShown = ToUtf8(EscapeHtmlText(strPath));
    switch (result) {
    case HandHistoryLoadResult::Stopped: // the list keeps the hands it showed
        return false;
    case HandHistoryLoadResult::Unreadable:
        ShowMessageBox(this, MB_OK | MB_ICONEXCLAMATION, "The hand history file %s could not be read.",
                       strShown.c_str());
        return false;
    case HandHistoryLoadResult::TooLarge:
        ShowMessageBox(this, MB_OK | MB_ICONEXCLAMATION,
                       "The hand history file %s is larger than %d MB and was not read.", strShown.c_str(),
                       static_cast<int>(kMaxHandHistoryBytes >> 20));
        return false;
    case HandHistoryLoadResult::NoHands:
        // The name and an open list are brought up to date before the message appears, so the
        // window does not show its former contents behind the message.
        if (pApp->m_pHandHistoryParserPoolEV)
            pApp->m_pHandHistoryParserPoolEV->m_strFileName = strFile;
        if (auto* pOpen = m_pToolWindows->Get<CHandHistoryDialog>(TOOL_WINDOW_HAND_HISTORY))
            pOpen->UpdateList();
        ShowMessageBox(this, MB_OK | MB_ICONINFORMATION,
                       "The file %s holds no hand in a hand history format the program reads (PokerStars or "
                       "888poker).",
                       strShown.c_str());
        return false;
    case HandHistoryLoadResult::Ok:
        break;
    }
    if (pApp->m_pHandHistoryParserPoolEV)
        pApp->m_pHandHistoryParserPoolEV->m_strFileName = strFile;
    // A list window that is already open is refreshed here, before Open is called for it.
    if (auto* pOpen = m_pToolWindows->Get<CHandHistoryDialog>(TOOL_WINDOW_HAND_HISTORY))
        pOpen->UpdateList();
    // The window receives a plain pointer to the pool, which the application keeps, so the pool
    // must outlive the window.
    m_pToolWindows->Open(TOOL_WINDOW_HAND_HISTORY, [this, pApp] {
        return new CHandHistoryDialog(pApp->m_pHandHistoryParserPool.get(), "NewHandHistoryDialog", this, 0,
                                      nullptr);
    });
    return true;
}

void CMainFrame::OnToggleToolbar()
{
    m_bToolbarVisible = !m_bToolbarVisible;
    // Taken before the bar is shown or hidden, because the tool bar's space is taken out of the
    // frame's client area.
    const wxSize szClient = GetClientSize();
    if (wxToolBar* pToolBar = GetToolBar())
        pToolBar->Show(m_bToolbarVisible);
    CBrantelApp* pApp = GetBrantelApp();
    if (pApp && pApp->m_pIniProfile)
        pApp->m_pIniProfile->Write(Setting::ViewToolbar, m_bToolbarVisible ? 1 : 0);
    // Showing the tool bar grows the frame, so the dialog keeps its size; hiding it leaves the frame as is.
    if (m_bToolbarVisible && IsViewReady()) {
        // The larger of old client size and layout size is asked for in each direction: a client
        // area of 900 x 600 and a layout of 1000 x 580 ask for 1000 x 600.
        const wxRect rcLayout = GetMainDialog()->GetLayoutSize();
        SendPrivateMessage(this, WM_FIT_FRAME_TO_DIALOG,
                           static_cast<std::uintptr_t>(std::max(szClient.x, rcLayout.width)),
                           std::max(szClient.y, rcLayout.height));
    } else {
        // Makes the frame lay out its contents again without changing its own size.
        SendSizeEvent();
    }
    if (IsViewReady())
        GetMainDialog()->RedrawAll();
}

void CMainFrame::OnToggleStatusbar()
{
    m_bStatusbarVisible = !m_bStatusbarVisible;
    if (wxStatusBar* pStatus = GetStatusBar())
        pStatus->Show(m_bStatusbarVisible);
    CBrantelApp* pApp = GetBrantelApp();
    if (pApp && pApp->m_pIniProfile)
        pApp->m_pIniProfile->Write(Setting::ViewStatusbar, m_bStatusbarVisible ? 1 : 0);
    // The frame has to lay out its view again, since the space below it has grown or shrunk.
    SendSizeEvent();
    if (m_pView)
        m_pView->Refresh();
}

void CMainFrame::OnToggleShorthanded()
{
    CBrantelApp* pApp = GetBrantelApp();
    if (!pApp || !IsViewReady())
        return;
    // Values other than 0 become 0, and 0 becomes 1. The menu tick needs no call here, as
    // OnUpdateCommand reads the setting.
    pApp->Change(Setting::OnlyShorthanded, pApp->m_nOnlyShorthanded ? 0 : 1);
}

void CMainFrame::OnToggleDeadCards()
{
    CBrantelApp* pApp = GetBrantelApp();
    if (!pApp || !IsViewReady())
        return;
    // The same switch between 0 and 1, but this setting goes through ChangeAndWrite with the
    // settings store.
    pApp->ChangeAndWrite(pApp->WindowContext().Store(), Setting::UseDeadCards, pApp->m_nUseDeadCards ? 0 : 1);
}

void CMainFrame::OnToggleCardRemoval()
{
    CBrantelApp* pApp = GetBrantelApp();
    if (!pApp)
        return;
    // Needs the application only, so unlike the two toggles above it also works before the view is
    // ready.
    pApp->Change(Setting::CardRemovalEffect, pApp->m_nCardRemovalEffect ? 0 : 1);
}
