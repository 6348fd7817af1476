#pragma once

class CTreeCtrlEx;
class wxString;
class wxWindow;
struct RecentFileLists;

// The rows of the main dialog (UTG ... BB).
constexpr int kMainWindowRows = 10;

// What the windows of the subsystems ask of the program's main window: its known cards and player ranges,
// the master range tree, the card-removal pane, the recent-file lists and the EV window's coming and going.
// The main frame implements it and links itself to the window context (CWindowContext::SetMainWindow).
class CMainWindowLink
{
  public:
    // The main dialog's board and dead cards; false (texts untouched) while it has no main dialog.
    virtual bool GetKnownCards(wxString& strBoard, wxString& strDeadCards) const = 0;
    // The ranges of the main dialog's ten rows (with bActiveOnly only those of rows taking part); leaves
    // the texts untouched while there is no main dialog.
    virtual void GetPlayerRanges(wxString astrRanges[kMainWindowRows], bool bActiveOnly) const = 0;
    // How many hand-range windows the main dialog has open.
    virtual int CountOpenRangeDialogs() const = 0;
    // The master copy of the preflop range tree (hidden); null when not made.
    virtual CTreeCtrlEx* GetRangeTree() const = 0;

    // The recent-file lists: adding puts the path on top; OpenRecentFile opens entry nIndex of the menu list.
    virtual void AddToRecentFileList(const wxString& strPath) = 0;
    virtual const RecentFileLists& GetRecentFiles() const = 0;
    virtual void OpenRecentFile(int nIndex) = 0;
    // The EV window became active (true) or the main window did (false).
    virtual void SetEVWindowActive(bool bActive) = 0;
    // The EV window pEVFrame is going: the main dialog forgets it when it is its EV window.
    virtual void EVWindowClosing(wxWindow* pEVFrame) = 0;

  protected:
    ~CMainWindowLink() = default;
};
