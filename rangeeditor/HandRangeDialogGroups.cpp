// The hand-range dialog's group editing: the group buttons' context menu, rename, recolour, delete,
// the parent-group list, "Select remainder", fitting a group to its children, and passing group colours
// to the other open range dialogs.
#include "rangeeditor/HandRangeDialog.h"

#include "app/BrantelApp.h"
#include "common/ui/MessageBox.h"
#include "controls/NameInputDialog.h"
#include "controls/OwnerdrawedCombobox.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/WxText.h"
#include "rangeeditor/HandRangeDialogIds.h"
#include "rangetools/ColorDialogWithCaption.h"
#include "rangetools/ColorThemeDialogGrouping.h"
#include "rangetools/model/GroupingTheme.h"

#include <wx/button.h>
#include <wx/menu.h>
#include <wx/notebook.h>

void CHandRangeDialog::OnGroupButtonRClick(CMessageEvent& event)
{
    const int nId = int(event.m_wParam);
    if (nId < IDC_HR_GROUP_FIRST || nId > IDC_HR_GROUP_FIRST + CHandRangeEditModel::kMaxGroup)
        return;
    event.SetResult(1);
    m_nMenuGroupId = nId;
    wxMenu menu;
    menu.Append(ID_HR_EDIT_GROUP_NAME, "Edit group &name ...");
    menu.Append(ID_HR_EDIT_GROUP_COLOR, "Edit group &color ...");
    menu.Append(ID_HR_DELETE_GROUP, "&Delete group ...");
    menu.AppendSeparator();
    menu.Append(ID_HR_FIT_TO_CHILDREN, "&Fit range based on child ranges");
    menu.AppendSeparator();
    menu.Append(ID_HR_GROUPING_THEMES, "&Grouping color themes ...");
    SetMenuStates(menu);
    PopupMenu(&menu, ScreenToClient(wxGetMousePosition()));
}

void CHandRangeDialog::OnGroupEditButton(wxCommandEvent& event)
{
    // The edit buttons act on the group being edited.
    m_nMenuGroupId = IDC_HR_GROUP_FIRST + m_model.GetEditedGroup();
    switch (event.GetId()) {
    case IDC_HR_EDIT_GROUP_NAME:
        OnEditGroupName();
        break;
    case IDC_HR_EDIT_GROUP_COLOR:
        OnEditGroupColor();
        break;
    case IDC_HR_DELETE_GROUP:
        OnDeleteGroup();
        break;
    default:
        break;
    }
}

void CHandRangeDialog::OnEditGroupName()
{
    const int g = m_nMenuGroupId - IDC_HR_GROUP_FIRST;
    if (g < 1 || g > CHandRangeEditModel::kMaxGroup)
        return;
    CNameInputDialog dialog(this);
    dialog.m_strPrompt = wxString::Format("Please enter the new name for group %0d", g);
    dialog.m_strName = ToWx(m_model.m_range.GetGroupName(g));
    if (dialog.DoModal() == IDOK)
        m_model.RenameGroup(g, ToUtf8(dialog.m_strName));
    m_model.m_bRangeChanged = m_model.m_bRangeChanged2 = true;
    UpdateControls();
    UpdateRangeInfo();
}

void CHandRangeDialog::OnEditGroupColor()
{
    const int g = m_nMenuGroupId - IDC_HR_GROUP_FIRST;
    if (g < 0 || g > CHandRangeEditModel::kMaxGroup)
        return;
    COLORREF crColor = m_model.m_range.GetGroupColor(g);
    if (!ChooseColorBelow(this, nullptr, wxString::Format("Please choose the new color for group %0d", g), crColor))
        return;
    m_model.SetGroupColor(g, crColor);
    m_model.m_bRangeChanged = m_model.m_bRangeChanged2 = true;
    BroadcastGroupColors();
    UpdateControls();
    UpdateRangeInfo();
}

GroupingTheme CHandRangeDialog::GetGroupingTheme() const
{
    GroupingTheme theme;
    for (int g = 1; g <= CHandRangeEditModel::kMaxGroup && g <= int(theme.m_crGroupColors.size()); ++g) {
        theme.m_crGroupColors[size_t(g - 1)] = m_model.m_range.GetGroupColor(g);
        theme.m_strGroupNames[size_t(g - 1)] = m_model.m_range.GetGroupName(g);
    }
    return theme;
}

void CHandRangeDialog::BroadcastGroupColors()
{
    SendGroupingTheme(GetGroupingTheme());
}

void CHandRangeDialog::SendGroupingTheme(const GroupingTheme& theme)
{
    // A modeless dialog goes through its owner, the main window, to every open range dialog; a modal
    // one keeps the colours to itself.
    wxWindow* pTarget = m_bModeless && m_pNotifyWnd ? m_pNotifyWnd.get() : this;
    CMessageEvent event(WM_GROUP_COLORS_CHANGED);
    event.m_payload = theme;
    SendPrivateMessage(pTarget, event);
    RedrawMatrix();
}

namespace {

// The application's current grouping theme; null when there is none.
const CColorThemePoolGroupingEntry* AppGroupingEntry()
{
    const CBrantelApp* pApp = GetBrantelApp();
    return pApp && pApp->m_pColorThemePoolGrouping
               ? pApp->m_pColorThemePoolGrouping->GetEntry(pApp->m_nColorThemeGrouping)
               : nullptr;
}

} // namespace

// A new window's groups take the application's grouping theme; the other open windows follow it as when
// a window broadcasts its colours (this one is not yet among the owner's windows, so it takes them itself).
void CHandRangeDialog::ApplyAppGroupingTheme()
{
    const CColorThemePoolGroupingEntry* pEntry = AppGroupingEntry();
    if (!pEntry)
        return;
    const GroupingTheme theme = GroupingThemeOf(*pEntry);
    ApplyGroupingTheme(theme, m_model.m_range);
    if (m_bModeless && m_pNotifyWnd) {
        CMessageEvent event(WM_GROUP_COLORS_CHANGED);
        event.m_payload = theme;
        SendPrivateMessage(m_pNotifyWnd.get(), event);
    }
}

// OK takes the application's chosen theme; Cancel puts back the colours and names the dialog's previews
// replaced.
void CHandRangeDialog::OnGroupingColorThemes()
{
    GroupingTheme theme = GetGroupingTheme();
    int nResult = IDCANCEL;
    {
        CColorThemeDialogGrouping dialog(this);
        nResult = dialog.DoModal();
    }
    const CColorThemePoolGroupingEntry* pEntry = AppGroupingEntry();
    if (nResult == IDOK && pEntry) {
        theme.m_crGroupColors = pEntry->m_crGroupColors;
        theme.m_strGroupNames = pEntry->m_strGroupNames;
        m_model.m_bRangeChanged = true;
    }
    SendGroupingTheme(theme);
    UpdateStatistics();
    UpdateControls();
}

void CHandRangeDialog::OnDeleteGroup()
{
    const int g = m_nMenuGroupId - IDC_HR_GROUP_FIRST;
    if (g < 1 || g > CHandRangeEditModel::kMaxGroup)
        return;
    if (!m_model.DeleteGroup(g))
        return;
    RedrawMatrix();
    UpdateControls();
    UpdateRangeInfo();
}

void CHandRangeDialog::OnSelectRemainder(wxCommandEvent&)
{
    if (!m_model.m_bGroupMode || m_model.GetEditedGroup() < 1)
        return;
    m_model.SelectRemainder();
    AfterRangeChange();
}

bool CHandRangeDialog::CanFitMenuGroup()
{
    return m_model.CanFitRangeToChildren(m_nMenuGroupId - IDC_HR_GROUP_FIRST);
}

void CHandRangeDialog::OnFitRangeToChildren()
{
    const int a = m_nMenuGroupId - IDC_HR_GROUP_FIRST;
    if (a < 0 || a >= m_model.m_range.GetGroupArraySize())
        return;
    m_model.FitRangeToChildren(a);
    m_model.SelectGroup(m_model.GetEditedGroup());
    AfterRangeChange();
}

void CHandRangeDialog::FillParentGroupCombo()
{
    const std::vector<ParentGroupItem> items =
        m_model.m_bGroupMode ? m_model.GetParentGroupItems() : std::vector<ParentGroupItem>();
    std::vector<int> groups;
    for (const ParentGroupItem& item : items)
        groups.push_back(item.m_nGroup);
    if (groups == m_aParentGroups && m_comboParentGroup->GetCount() == items.size())
        return;
    m_aParentGroups = groups;
    m_comboParentGroup->Clear();
    for (const ParentGroupItem& item : items)
        m_comboParentGroup->Append(ToWx(item.m_strText));
    const int g = m_model.GetEditedGroup();
    const int p = g > 0 ? m_model.m_range.GetParentGroup(g) : -1;
    for (size_t i = 0; i < groups.size(); ++i)
        if (groups[i] == p)
            m_comboParentGroup->SetSelection(int(i));
}

void CHandRangeDialog::OnSelChangeParentGroup(wxCommandEvent&)
{
    const int nItem = m_comboParentGroup->GetSelection();
    if (nItem < 0 || size_t(nItem) >= m_aParentGroups.size())
        return;
    if (!m_model.SetParentGroup(m_aParentGroups[size_t(nItem)]))
        return;
    m_aParentGroups.clear(); // the list is built again for the new parent
    AfterRangeChange();
}
