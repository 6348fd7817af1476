// The postflop condition dialog: the tree of predefined and saved condition lists (save, rename, delete,
// folders, moves, and a double click that takes a saved list).
#include "evranges/HandRangeDialogEVPostflop.h"

#include "common/StringIds.h"
#include "common/ui/MessageBox.h"
#include "controls/NameInputDialog.h"
#include "controls/TreeCtrlExEV.h"
#include "evranges/EVRangeDialogIds.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/MessageEvent.h"
#include "platform/ui/ResourceCatalogue.h"

namespace {

// The name the user typed, without blanks around it; empty after Cancel.
wxString AskName(wxWindow* pParent, int nCaption, int nPrompt, const wxString& strInitial, const wxPoint& pt,
                 bool bAlignRight)
{
    // Caption, prompt, start text and position must all be set before DoModal; the typed name is
    // read back from the same field after it returns.
    CNameInputDialog dialog(pParent);
    dialog.m_strCaption = LoadResourceString(nCaption);
    dialog.m_strPrompt = LoadResourceString(nPrompt);
    dialog.m_strName = strInitial;
    dialog.m_nPlaceX = pt.x;
    dialog.m_nPlaceY = pt.y;
    dialog.m_bAlignRight = bAlignRight;
    // Cancel and a name made of blanks alone both end as an empty string, so one empty() test in
    // the callers drops both.
    if (dialog.DoModal() != IDOK)
        return wxString();
    wxString strName = dialog.m_strName;
    return strName.Trim(true).Trim(false);
}

} // namespace

// The tree gets the save text of the edited list and a screen point in the middle of the button's
// top edge: a button at x 200 that is 80 wide gives x 240.
void CHandRangeDialogEVPostflop::OnSaveConditionList(wxCommandEvent&)
{
    const wxRect button = FindWindow(IDC_EVR_TREE_SAVE)->GetScreenRect();
    m_pTree->SaveConditionListAs(m_editor.GetConditionList()->GetSaveText(), button.x + button.width / 2,
                                 button.y);
    UpdateControls();
}

void CHandRangeDialogEVPostflop::OnDeleteTreeItem(wxCommandEvent&)
{
    m_pTree->DeleteSelectedItem();
    UpdateControls();
}

void CHandRangeDialogEVPostflop::OnRenameTreeItem(wxCommandEvent&)
{
    const wxTreeItemId item = m_pTree->GetSelection();
    if (item.IsOk()) {
        const wxRect button = FindWindow(IDC_EVR_TREE_RENAME)->GetScreenRect();
        const wxString strName =
            AskName(this, IDS_RENAME_CAPTION, IDS_RENAME_PROMPT, m_pTree->GetItemText(item),
                    wxPoint(button.x + button.width / 2, button.y), false);
        // The empty test comes first, so Cancel never brings up the message about a taken name.
        // Confirming the name unchanged stops here too, since IsNameTaken finds the item itself.
        if (!strName.empty() && !IsNameTaken(item, strName)) {
            m_pTree->SetItemText(item, strName);
            m_pTree->SaveUserdefinedRangesOrReport(this);
        }
    }
    m_pTree->SetFocus();
}

// The item itself and every item beside it count; the message says so.
bool CHandRangeDialogEVPostflop::IsNameTaken(const wxTreeItemId& item, const wxString& strName)
{
    // Only the children of the same parent are compared, so two folders may each hold an item of
    // the same name. The comparison is exact and tells upper from lower case.
    const wxTreeItemId parent = m_pTree->GetItemParent(item);
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = m_pTree->GetFirstChild(parent, cookie); child.IsOk();
         child = m_pTree->GetNextChild(parent, cookie))
        if (m_pTree->GetItemText(child) == strName) {
            wxString strMessage = LoadResourceString(IDS_RENAME_EXISTS);
            // The name goes in by text replacement, not by formatting, so a percent sign typed in
            // it does no harm to the message.
            strMessage.Replace("%s", strName);
            ShowMessageBoxText(this, strMessage, MessageBoxType(MB_OK | MB_ICONEXCLAMATION));
            return true;
        }
    return false;
}

void CHandRangeDialogEVPostflop::OnCreateFolder(wxCommandEvent&)
{
    const wxRect button = FindWindow(IDC_EVR_TREE_FOLDER)->GetScreenRect();
    const wxString strName = AskName(this, IDS_CREATE_FOLDER_CAPTION, IDS_FOLDER_NAME_PROMPT, wxString(),
                                     wxPoint(button.GetRight(), button.y), true);
    // After Cancel no folder is inserted, but the controls are still brought up to date below.
    if (!strName.empty())
        m_pTree->InsertFolder(strName);
    UpdateControls();
}

void CHandRangeDialogEVPostflop::OnTreeItemUp(wxCommandEvent&)
{
    m_pTree->MoveSelectedItemUp();
    UpdateControls();
    // The click on the button took the keyboard focus; giving it back lets the arrow keys work on
    // the moved item at once.
    m_pTree->SetFocus();
}

void CHandRangeDialogEVPostflop::OnTreeItemDown(wxCommandEvent&)
{
    m_pTree->MoveSelectedItemDown();
    UpdateControls();
    m_pTree->SetFocus();
}

void CHandRangeDialogEVPostflop::OnTreeItemDblClk(CMessageEvent& event)
{
    event.SetResult(0);
    const wxTreeItemId item = m_pTree->GetSelection();
    if (item.IsOk() && m_pTree->GetRangeData(item)) {
        // A folder has no list: the step is recorded all the same and the list stays.
        m_editor.PushUndo();
        // The cast gives null when the item has no list or one of another type, and then the
        // edited list is left as it is.
        if (const auto* pList = dynamic_cast<const CConditionsEVORList*>(m_pTree->GetConditionList(item)))
            m_editor.SetConditionList(*pList, 0);
        ShowConditionList();
    }
    UpdateControls();
    m_pTree->SetFocus();
}
