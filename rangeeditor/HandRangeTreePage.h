#pragma once

#include <wx/panel.h>

#include <functional>
#include <string>
#include <vector>

class CHandRangeEditModel;
class CHandRangeHost;
class CMessageEvent;
class CTreeCtrlEx;
class wxMenu;
class wxUpdateUIEvent;
struct ImportedRangeItem;

// The hand-range window's page "Predefined hand ranges": the range tree (a copy of the main frame's, or
// the range files), loading a stored range into the matrix, storing the current one, rename, delete,
// folders, moves, notes, quick copy and paste, export and import of range files. Changes of the
// user-defined ranges ask first while several range windows are open.
class CHandRangeTreePage : public wxPanel
{
  public:
    CHandRangeTreePage(wxWindow* pParent, CHandRangeHost& host);

    // Whether the tree shows the percentages after the labels, before the tree is loaded.
    void SetShowPercentages(bool bShow);
    // Fills the tree from the main frame's tree (the range files when there is none); bFromFiles reads the
    // files again.
    void LoadRangeTree(bool bFromFiles = false);
    // The tree, which the main frame takes over when the window closes.
    CTreeCtrlEx* GetTree() const { return m_pTreeRanges; }
    // The selected item into the matrix (asks first while the edited range is changed).
    void LoadSelectedTreeRange();
    // The tree's buttons follow the selection and the range.
    void UpdateTreeButtons();

    // Picks the file to import (the file dialog when empty; tests answer here).
    std::function<std::string()> m_fnChooseImportFile;

  private:
    wxWindow* Dialog() const;
    int GetSelectedTreeKind() const;
    void OnTreeSelectionChanged(CMessageEvent& event);
    void OnTreeItemRClick(CMessageEvent& event);
    void OnMenuCommand(wxCommandEvent& event);
    bool OnTreeMenuCommand(int nId);
    void OnUpdateMenu(wxUpdateUIEvent& event);
    bool UpdateTreeMenuItem(wxUpdateUIEvent& event);
    wxPoint AboveButton(int nId) const;
    void OnSaveRange(wxCommandEvent& event);
    void OnDeleteItem(wxCommandEvent& event);
    void OnRename(wxCommandEvent& event);
    void RenameSelectedItem();
    void OnCreateFolder(wxCommandEvent& event);
    void OnMoveItem(wxCommandEvent& event);
    void OnExportRanges(wxCommandEvent& event);
    void OnNote(wxCommandEvent& event);
    void OnQuickCopy();
    void OnQuickPaste();
    void OnCheckAppendix(wxCommandEvent& event);
    std::string ChooseImportFile();
    void OnImport(wxCommandEvent& event);
    void AddImportedItems(const std::vector<ImportedRangeItem>& items);

    CHandRangeHost& m_host;
    CHandRangeEditModel& m_model;
    CTreeCtrlEx* m_pTreeRanges = nullptr;
    bool m_bCheckAppendix = true;
    bool m_bSavingRange = false; // the tree's selection change then loads nothing
};
