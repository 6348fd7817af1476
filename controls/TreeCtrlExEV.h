#pragma once

#include "controls/TreeCtrlEx.h"
#include "controls/model/ConditionTextSource.h"

#include <memory>

// The control id of the condition tree in the EV node range dialogs.
constexpr int IDC_CONDITION_TREE = 1347;

// The record of a condition-tree item: the range-tree record whose text is the condition list's save
// text, and the list made from it (none while no factory is installed or for an empty text).
struct ConditionTreeItemData : public RangeTreeItemData
{
    std::unique_ptr<CConditionTextSource> m_pList;
};

// The tree of stored EV condition lists: the predefined lists of PredefinedConditionsEV.ini and, under
// one user root, the user's folders and lists of UserdefinedConditionsEV.ini. Built like the range tree
// (walking, checks, moves, drag and drop, tree state, right click) with its own files; a left double
// click reports WM_TREE_ITEM_DBLCLK to the owner after the tree has handled it, and only the tree with
// id 1347 reports selection changes. User-interface thread only.
class CIniProfile;
class CTreeCtrlExEV : public CTreeCtrlEx
{
  public:
    CTreeCtrlExEV(wxWindow* pParent, wxWindowID nId = IDC_CONDITION_TREE,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long nStyle = kDefaultStyle);

    // Appends the predefined part and the user part; the caller empties the tree before.
    void LoadConditions();
    // Writes UserdefinedConditionsEV.ini from the user root on; false when it could not be written (the
    // old file stays whole).
    bool SaveUserdefinedConditions();
    [[nodiscard]] bool SaveUserdefinedRanges(wxWindow* pWindow = nullptr) override;
    // UserdefinedConditionsEV.ini in the data folder.
    std::string GetUserFilePath() const override;
    // Asks a name (the selected item's text cut at "{") and stores the list's save text as a user list in
    // the selected folder; an existing list of that name is replaced in its place after the question.
    void SaveConditionListAs(const std::string& strSaveText, int nX, int nY);
    // The list of an item; null for a folder or while no factory is installed.
    const CConditionTextSource* GetConditionList(const wxTreeItemId& item);
    // The tree state in [section] of the store; items beyond the CheckState text are unchecked.
    void LoadTreeState(const CIniProfile& store, const std::string& strSection, bool bWithChecks);

    // Condition lists carry no info suffix and no group entries.
    void UpdateItemLabel(const wxTreeItemId& item) override;

  private:
    ConditionTreeItemData* NewRecord(const std::string& strSaveText, int nKind, const std::string& strLabel);
    void OnDoubleClick(wxMouseEvent& event);
};
