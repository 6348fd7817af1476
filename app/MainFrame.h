#pragma once

#include "common/AppSettings.h"
#include "controls/CommandIds.h"
#include "controls/RecentFileMenu.h"
#include "controls/model/RecentFileList.h"
#include "sharedobjects/MainWindowLink.h"

#include <wx/frame.h>

#include <functional>
#include <memory>

class CApplicationKeys;
class CBackgroundTask;
class CToolWindowRegistry;
class CBrantelDlg;
class CChildFormView;
class CTreeCtrlEx;
class CMainFrameEV;
class CMessageEvent;
class CSingleInstance;
class wxMenu;

// The main window: menu bar, tool bar, status bar and the view hosting the main dialog (CBrantelDlg). It
// sizes itself around the dialog when the dialog asks (WM_FIT_FRAME_TO_DIALOG) and never gets smaller
// than the dialog's layout; it routes the menu commands to the main dialog or handles them itself; it
// keeps the recent-file lists; it loads files handed over by a second start (WM_OPEN_FILE_ATOM: the path
// in the message's text, lParam 1 deletes the file after loading); it runs the forbidden-process guard
// when the program falls idle and owns the application keys. Saves its placement (section "Global"), the
// bar settings, OnlyShorthanded and the recent-file lists when it closes.
class CMainFrame : public wxFrame, public CMainWindowLink
{
  public:
    // Creates the frame with its bars and view; the frame is not shown. Restores the placement from
    // section "Global" (the compact dialog with a result panel at the first start).
    explicit CMainFrame(const wxString& strTitle);
    ~CMainFrame() override;

    // The view and its main dialog (null when the dialog could not be created).
    CChildFormView* GetView() const { return m_pView; }
    CBrantelDlg* GetMainDialog() const;
    bool IsViewReady() const;

    // Loads the scenario file into the main dialog; with bDelete removes the file afterwards when it was
    // loaded and is a regular file. A path that names no regular file does nothing. True when loaded.
    bool OpenScenarioFile(const wxString& strPath, bool bDelete = false);

    // Accepts files handed over by later starts of the program (same user, private socket): each is loaded
    // as by WM_OPEN_FILE_ATOM and the frame comes to the front. False when this copy cannot listen (another
    // copy already does).
    bool ListenForOtherInstances();

    // The recent-file lists: adding puts the path on top of both lists; the menus show the files of the
    // full list that belong to the active window: ".bev" while the EV window is active, else ".tbf".
    // Both the frame's and the EV window's File menus are rebuilt.
    void AddToRecentFileList(const wxString& strPath) override;
    void FilterRecentFileList();
    // Called when the EV window (true) or the main window (false) becomes active, and when the EV window
    // goes (false).
    void SetEVWindowActive(bool bActive) override;
    const RecentFileLists& GetRecentFiles() const override { return m_recentFiles; }
    // Opens entry nIndex of the menu list: a decision tree (".bev") in the open EV window, which comes to
    // the front, anything else as a scenario. An entry whose file is gone leaves the menu.
    void OpenRecentFile(int nIndex) override;
    // The open EV window, null when none is open.
    CMainFrameEV* GetEVFrame() const;

    // The modeless tool windows the frame's commands open (one per ToolWindowKind). Each window posts its
    // closing message to the main window when it is gone; the frame then forgets it, comes to the front
    // and gives the main dialog the focus.
    CToolWindowRegistry& GetToolWindows() { return *m_pToolWindows; }

    // "Board manager ...": opens the board manager with the main window's board and dead cards, or gives
    // the open one those cards and activates it.
    void OpenBoardManager();

    // "History ...": opens the calculation history, or activates the open one.
    void OpenHistory();
    // Reads a hand-history file into the main window's hand-history pool and shows its hands (refilling an
    // open hand-history window); a file that cannot be read or holds no hand is reported. True when the
    // pool holds the file's hands.
    bool LoadHandHistoryFile(const wxString& strPath);
    // "Import hand history ...": the file dialog in the folder of the last import, then LoadHandHistoryFile.
    void OnHandHistoryImport();

    // The master copy of the preflop range tree (predefined and user ranges), hidden. Loaded once when the
    // frame is made (with the expanded items of TreeState.ini); each hand-range window starts from a copy
    // of it and copies its own tree back when it closes. When the frame closes, the trees of the range
    // windows still open are copied in, the user ranges are written when [Global] SaveRangesOnlyAtEnd is
    // set (otherwise every change has been saved already) and the expanded items are saved.
    CTreeCtrlEx* GetRangeTree() const override { return m_pRangeTree; }

    // "Syntax documentation ...": the range-syntax page (Syntax.html of the program folder) in its own
    // window, the first time to the right of the frame; an open one is only activated.
    void OnSyntaxDocumentation();

    // The main dialog's side of the link (MainWindowLink.h): its known cards and ranges, its range windows
    // and its EV window.
    bool GetKnownCards(wxString& strBoard, wxString& strDeadCards) const override;
    void GetPlayerRanges(wxString astrRanges[kMainWindowRows], bool bStored) const override;
    int CountOpenRangeDialogs() const override;
    void EVWindowClosing(wxWindow* pEVFrame) override;
    wxWindow* GetWindow() override { return this; }

    // The news page last received (WM_NEWS_AVAILABLE), shown again by "Show news ..."; empty when none
    // came.
    const wxString& GetNews() const { return m_strNews; }
    // The start-up's update and news checks, run off the window's thread; their answers arrive later.
    void StartStartupChecks();
    // True while a news or update check waits for the server.
    bool IsCheckingNews() const;

    bool m_bToolbarVisible = true;
    bool m_bStatusbarVisible = false;

  private:
    // Sets the text of status pane 1 from the application's CardRemovalEffect.
    void UpdateCardRemovalPane();
    // The status bar follows the card-removal setting wherever it is switched.
    CSettingsSubscription m_settingsSubscription;
    void CreateMenuBar();
    void CreateToolBarAndStatusBar();
    void RebuildRecentFileMenu();
    void RestorePlacement();
    // The hidden range tree: created and loaded (moving an old TreeState key of Brantel.ini to
    // TreeState.ini first); stored when the frame closes.
    void CreateRangeTree();
    void StoreRangeTree();
    // Closes every other top-level window (modeless windows included) as the program ends.
    void CloseOtherWindows();
    // Shrinks the result panel and moves the frame until the whole frame stands on the work area.
    void KeepOnWorkArea();
    // The smallest client size: the dialog's layout size, no taller than the work area leaves room for.
    wxSize GetMinDialogClientSize();
    // What the frame, the menu, tool and status bars add around the client area.
    wxSize GetFrameExtra();

    // Events (MainFrame.cpp).
    void OnClose(wxCloseEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnFitFrameToDialog(CMessageEvent& event);
    void OnOpenFileAtom(CMessageEvent& event);
    void OnToolWindowClosed(CMessageEvent& event);
    void OnTakeBoard(CMessageEvent& event);
    // Runs fnChange on the main dialog through its ChangeInput (after a running calculation has stopped).
    void ChangeMainInput(std::function<void(CBrantelDlg&)> fnChange);
    // WM_NEWS_AVAILABLE: keeps the page and its version and shows them in the news dialog.
    void OnNewsAvailable(CMessageEvent& event);
    // "Show news ...": the kept page again, else an interactive news check (its page arrives later).
    void OnShowNews();
    void ShowNews();

    // Commands (MainFrameCommands.cpp).
    void BindCommands();
    void OnCommand(wxCommandEvent& event);
    void OnUpdateCommand(wxUpdateUIEvent& event);
    void OnRecentFile(wxCommandEvent& event);
    void OnToggleToolbar();
    void OnToggleStatusbar();
    void OnToggleShorthanded();
    void OnToggleDeadCards();
    void OnToggleCardRemoval();
    void UpdateKeyPanes();

    // Colour themes and matrix options (MainFrameColors.cpp): the dialog commands, each followed by the
    // stored state sent to the frame itself, and the relay of their messages to the open range windows.
    void BindColorMessages();
    bool OnColorCommand(int nId); // false for another command
    void OnRelayToRangeWindows(CMessageEvent& event);
    void OnWeightColorsChanged(CMessageEvent& event);

    CChildFormView* m_pView = nullptr;
    wxMenu* m_pFileMenu = nullptr;
    CRecentFileMenu m_recentMenu;
    RecentFileLists m_recentFiles;
    bool m_bEVWindowActive = false;
    std::unique_ptr<CApplicationKeys> m_pApplicationKeys;
    std::unique_ptr<CSingleInstance> m_pSingleInstance;
    std::unique_ptr<CToolWindowRegistry> m_pToolWindows;
    wxLongLong m_nLastGuardCheck = 0;
    bool m_bClosing = false;
    // A close waits for the running modal dialogs to end.
    bool m_bCloseWaiting = false;
    wxString m_strNews;
    int m_nNewsVersion = 0;
    // The news and update checks' exchange with the server; cancelled when the frame closes.
    std::unique_ptr<CBackgroundTask> m_pNewsTask;
    CTreeCtrlEx* m_pRangeTree = nullptr;
};

// The kinds of the frame's tool windows (CToolWindowRegistry), in the order in which they are minimised,
// restored and destroyed with the frame. Fixed values; never renumber.
enum ToolWindowKind
{
    TOOL_WINDOW_HTML = 0,
    TOOL_WINDOW_BOARD_MANAGER = 1,
    TOOL_WINDOW_SNAKE = 2,
    TOOL_WINDOW_HISTORY = 3,
    TOOL_WINDOW_MFE = 4,
    TOOL_WINDOW_HAND_HISTORY = 5,
    TOOL_WINDOW_EQUITY_TRAINER = 6,
};

// The main frame when the main window is one, else null.
CMainFrame* GetMainFrame();
