#pragma once

#include "controls/model/RecentFileList.h"

class CTreeCtrlEx;
class wxString;
class wxWindow;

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
    // The ranges of the main dialog's ten rows by row: a ticked row's text (with bStored its stored range
    // when it has one), "" for a row whose box is clear; leaves the texts untouched while there is no main
    // dialog.
    virtual void GetPlayerRanges(wxString astrRanges[kMainWindowRows], bool bStored) const = 0;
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
    // The main window itself, which other windows send their messages to; null without a main window.
    virtual wxWindow* GetWindow() = 0;

  protected:
    ~CMainWindowLink() = default;
};

// The link of a context without a main window: no known cards, no ranges, no tree, no recent files, no
// window; what it is told it ignores. A window test derives from it for the little of a main window it needs.
class CNoMainWindow : public CMainWindowLink
{
  public:
    bool GetKnownCards(wxString&, wxString&) const override { return false; }
    void GetPlayerRanges(wxString[kMainWindowRows], bool) const override {}
    int CountOpenRangeDialogs() const override { return 0; }
    CTreeCtrlEx* GetRangeTree() const override { return nullptr; }
    void AddToRecentFileList(const wxString&) override {}
    const RecentFileLists& GetRecentFiles() const override { return m_noFiles; }
    void OpenRecentFile(int) override {}
    void SetEVWindowActive(bool) override {}
    void EVWindowClosing(wxWindow*) override {}
    wxWindow* GetWindow() override { return nullptr; }

  private:
    RecentFileLists m_noFiles;
};
