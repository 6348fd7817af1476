#pragma once

#include "controls/CommandIds.h"
#include "controls/RecentFileMenu.h"
#include "platform/base/UrlFetch.h"
#include "sharedobjects/WindowContext.h"

#include <wx/frame.h>

#include <functional>
#include <string>
#include <vector>

class CChildFormViewEV;
class CHandListWindow;
class CRecentFileList;
class CEVTreeData;
class CEVTreeNode;
struct EVGameFigures;
class CUndoStackEV;
class wxPanel;
class wxSlider;

// Command ids of the EV window (menu and tool bar), the program's numbers as window ids (CommandId).
enum
{
    ID_EV_NEW = CommandId(33001),
    ID_EV_LOAD = CommandId(32789),
    ID_EV_SAVE = CommandId(32790),
    ID_EV_SAVE_AS = CommandId(40305),
    ID_EV_IMPORT_HISTORY = CommandId(40155),
    ID_EV_IMPORT_SAMPLE = CommandId(40327),
    ID_EV_EXIT = CommandId(57665),
    ID_EV_UNDO = CommandId(57643),
    ID_EV_REDO = CommandId(57644),
    ID_EV_VIEW_TOOLBAR = CommandId(59392),
    ID_EV_VIEW_STATUSBAR = CommandId(59393),
    ID_EV_GAME_PROPERTIES = CommandId(40260),
    ID_EV_STACK_SIZES = CommandId(40257),
    ID_EV_TOURNAMENT_PROPERTIES = CommandId(40258),
    ID_EV_RUN = CommandId(40262),
    ID_EV_ICM = CommandId(40321),
    ID_EV_TOURNAMENT_MODE = CommandId(40324),
    ID_EV_SETTINGS = CommandId(40302),
    ID_EV_MANUAL = CommandId(40284),
    ID_EV_ZOOM_SLIDER = 1404,
};

// The "Brantel EV-Calculation" window: menu, tool bar, status bar with the zoom slider, and the view of
// the application's decision tree. Loads and saves .bev files (written to a temporary file and renamed;
// a failure is reported and leaves the tree modified), undoes and redoes by swapping roots, runs the
// calculation and toggles tournament mode. Its placement is kept in section "EV". The tree and its stacks
// belong to the caller and outlive it.
class CMainFrameEV : public wxFrame
{
  public:
    CMainFrameEV(wxWindow* pParent, CWindowContext& context, CEVTreeData& tree, CUndoStackEV& undo,
                 CUndoStackEV& redo);
    // The window context the frame was handed; its view and dialogs use it.
    CWindowContext& Context() const { return m_context; }
    ~CMainFrameEV() override;
    // Destroys the hand-history list with the frame.
    bool Destroy() override;

    // False when the user cancelled the save question (or the save failed): do not go on.
    bool SaveModified();
    // Loads a tree file; false when it could not be read (the user was told) or the user cancelled.
    bool OpenTreeFile(const std::string& strPath);
    // Takes a tree text read from strSource (a file path or a sample's name): a text that is no tree is
    // reported and changes nothing; otherwise the undo stacks are emptied and the tree replaced, repaired
    // where an earlier version saved it in a state the program no longer makes (told, modified, the tree as
    // the text holds it the one undo step; no action is deleted), laid out, shown and, with the automatic
    // calculation, calculated; without it the tree shows the figures the text holds. The path to save to is
    // cleared (the caller sets it for a file).
    bool TakeTreeText(const std::string& strText, const std::string& strSource);
    // The sample dialog; a sample taken replaces the tree (after the save question).
    bool ImportSample();
    // Reads a hand-history file into the EV window's pool and shows its list (a file without hands is
    // reported). WM_TAKE_HAND from the list builds the tree of that hand (TakeHand, after the save
    // question).
    bool ImportHandHistoryFile(const std::string& strPath);
    void TakeHand(int nHand);
    CHandListWindow* GetHandHistoryDialog() const { return m_pHandHistoryDialog; }
    // The window the frame's questions and file dialogs stand above: the hand list while a hand taken
    // from it is asking (the user works there), else the frame.
    wxWindow* GetDialogParent();
    // Saves to the current file (bAs, or a tree never saved: asks for a name first). False when
    // nothing was written.
    bool SaveTree(bool bAs);
    // The New command: the new-tree dialog under tool-bar button 0, then the root; Cancel leaves the game
    // (table, blinds, stacks, seats, start street, payouts) as it was.
    void NewTree();
    // The last undo step (its tree with its game) becomes the tree, the tree on screen going onto the redo
    // stack; Redo the other way round. Ctrl+Z and Ctrl+Y anywhere in the window do the same.
    void Undo();
    void Redo();
    // Reduces m_strFileName to the bare name and sets the caption.
    void UpdateTitle();
    // The screen rectangle of tool-bar item nIndex (separators count).
    wxWindow* GetToolBarButton(int nIndex) const
    {
        return nIndex >= 0 && nIndex < int(m_apTools.size()) ? m_apTools[size_t(nIndex)] : nullptr;
    }
    wxRect GetToolBarButtonRect(int nIndex) const;
    // The left-bottom screen point where the calculation's windows open (CEVWarningSink anchors).
    wxPoint GetAnchor(int nAnchor) const;
    // The set-up dialogs at their tool-bar buttons; OK copies their values into the tree.
    void EditGameProperties();
    void EditStackSizes();
    // After the set-up dialogs took the game's figures (before: as they were) under the tree: the tree
    // computed again from the root (CEVTreeGameFit::RecomputeTree) and recalculated, one undo step holding
    // the tree with the old figures. Actions that would be deleted are named in a question first (the window
    // showing the tree with the old figures meanwhile), and No puts the old figures back; actions changed
    // are named in one message. The same figures over a tree that follows them change nothing.
    void RecomputeTreeForGame(const EVGameFigures& before);
    void EditTournamentProperties();
    // The EV settings at tool-bar button 13; after OK the condition texts are rebuilt and, when "evaluate
    // all subconditions" changed, the tree recalculated.
    void EditSettings();
    // The ICM calculator (also F11 anywhere in the window).
    void ShowICMCalculator();
    // The left-bottom screen point of tool-bar item nIndex.
    wxPoint GetToolBarAnchor(int nIndex) const;
    // Puts the slider and its text to the tree's zoom.
    void SyncZoomSlider();
    // The recent-file entries of the File menu (the main window's list, filtered to trees while this
    // window is active); choosing one opens it through the main window (CMainWindowLink::OpenRecentFile).
    void RebuildRecentFileMenu(const CRecentFileList& list);

    CChildFormViewEV* GetView() const { return m_pView; }
    wxSlider* GetZoomSlider() const { return m_pZoomSlider; }

    // Picks a file for loading or saving ("" = cancelled); the file dialog, replaceable for tests.
    std::function<std::string(bool bSave, const std::string& strInitial)> m_fnChooseFile;
    // The HTTP access of the sample dialog; empty: the program's.
    UrlFetch m_fnFetch;

    bool m_bAskOnClose = true;
    std::string m_strFileName = "Untitled";
    std::string m_strPath; // the file the tree was loaded from or saved to; "" for a new tree

  private:
    // The tree just read from strText as the text holds it (a copy; the conditions in their older form
    // where reading repaired them), for the undo step of the repairs; the caller owns it.
    CEVTreeNode* ReadAsStored(const std::string& strText) const;
    // The window's section of the settings store: its placement, bars and file folders.
    static constexpr const char* kSection = "EV";
    CWindowContext& m_context;
    void CreateBars();
    void OnCommand(wxCommandEvent& event);
    void OnUpdateUI(wxUpdateUIEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnZoomSlider(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);
    std::string ChooseFile(bool bSave, const std::string& strInitial);
    // The Load command: a file chosen in the folder last loaded from, opened and added to the recent files.
    // False when nothing was opened.
    bool LoadTree();
    // The hand-history import command: a file chosen in the folder last imported from, then
    // ImportHandHistoryFile. False when nothing was imported.
    bool ImportHandHistory();
    bool WriteTree(const std::string& strPath);
    // The heading followed by the lines, one a line: the repairs and changes a message names.
    static std::string DescribeRecompute(const std::string& strHeading,
                                         const std::vector<std::string>& astrLines);
    void SwapTree(CUndoStackEV& from, CUndoStackEV& to);

    CEVTreeData& m_tree;
    CUndoStackEV& m_undo;
    CUndoStackEV& m_redo;
    CChildFormViewEV* m_pView = nullptr;
    wxSlider* m_pZoomSlider = nullptr;
    wxPanel* m_pToolPanel = nullptr;
    std::vector<wxWindow*> m_apTools; // tool-bar items by index; null for a separator
    CRecentFileMenu m_recentMenu;
    CHandListWindow* m_pHandHistoryDialog = nullptr;
    wxWindow* m_pAskingWindow = nullptr; // see GetDialogParent
};
