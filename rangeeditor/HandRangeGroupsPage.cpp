/*
 * Lets the user pick, name, colour, delete and nest the groups of a hand range. A menu or edit
 * command first settles its group in m_nMenuGroupId, from the right-clicked button or the group
 * being edited, and shared handlers derive the group number from that id. They change the model
 * first and then ask the host to refresh, so the views show the new state. Colours and names also
 * travel as a grouping theme to the owner window. The parent list has a companion,
 * m_aParentGroups, which maps list positions to group numbers and has to match the entries shown.
 */
#include "rangeeditor/HandRangeGroupsPage.h"

#include "common/ui/MessageBox.h"
#include "common/ui/RichEdit.h"
#include "controls/NameInputDialog.h"
#include "controls/OwnerdrawedColorSelectionButton.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/PPToolTip.h"
#include "controls/RichEditCtrlWithBorder.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/WxText.h"
#include "rangeeditor/HandRangeDialogIds.h"
#include "rangeeditor/HandRangeHost.h"
#include "rangeeditor/MenuStates.h"
#include "rangeeditor/model/HandRangeEditModel.h"
#include "rangetools/ColorDialogWithCaption.h"
#include "rangetools/ColorThemeDialogGrouping.h"
#include "rangetools/model/GroupingTheme.h"
#include "sharedobjects/WindowContext.h"
#include "sharedobjects/model/SharedObjects.h"

#include <wx/button.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

// m_nMenuGroupId starts on the button of group 0, for which OnUpdateMenu disables renaming and
// deleting.
CHandRangeGroupsPage::CHandRangeGroupsPage(wxWindow* pParent, CHandRangeHost& host)
    : CScrolledPage(pParent, wxTAB_TRAVERSAL | wxVSCROLL), m_host(host), m_model(host.GetModel()),
      m_nMenuGroupId(IDC_HR_GROUP_FIRST)
{
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    auto* pGroupRow = new wxBoxSizer(wxHORIZONTAL);
    // The ids run without gaps from IDC_HR_GROUP_FIRST, group 0 included. The handlers rely on
    // this to get the group by subtraction: IDC_HR_GROUP_FIRST + 3 means group 3.
    for (int g = 0; g <= CHandRangeEditModel::kMaxGroup; ++g) {
        auto* pButton =
            new COwnerdrawedColorSelectionButton(this, m_host.Context().Drawing(), IDC_HR_GROUP_FIRST + g);
        pButton->SetGroupedRange(&m_model.m_range);
        pButton->m_nGroup = g;
        m_btnGroups[size_t(g)] = pButton;
        pGroupRow->Add(pButton, 0, wxRIGHT, 2);
    }
    pSizer->Add(pGroupRow, 0, wxALL, 4);
    auto* pParentRow = new wxBoxSizer(wxHORIZONTAL);
    pParentRow->Add(new wxStaticText(this, wxID_ANY, "Parent group:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT,
                    4);
    m_comboParentGroup = new COwnerdrawedCombobox(this, IDC_HR_PARENT_GROUP);
    pParentRow->Add(m_comboParentGroup, 1, wxALIGN_CENTER_VERTICAL);
    pSizer->Add(pParentRow, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 4);
    auto* pEditGrid = new wxGridSizer(2, 2, 2, 2);
    // The ids for name, colour and delete are bound further down as one range, so they must stay
    // in that range and the remainder button's id outside it.
    for (const auto& [nId, pszLabel] : {std::pair{IDC_HR_EDIT_GROUP_NAME, "Edit group name"},
                                        std::pair{IDC_HR_EDIT_GROUP_COLOR, "Edit group color"},
                                        std::pair{IDC_HR_DELETE_GROUP, "Delete group"},
                                        std::pair{IDC_HR_SELECT_REMAINDER, "Select remainder"}})
        pEditGrid->Add(new wxButton(this, nId, pszLabel, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT), 0,
                       wxEXPAND);
    pSizer->Add(pEditGrid, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 4);
    m_pStatistics = new CRichEditCtrlWithBorder(this, IDC_HR_STATISTICS, wxString(), wxDefaultPosition,
                                                wxSize(-1, 72), wxRE_MULTILINE | wxRE_READONLY);
    // The pane shows whole lines: its height left over below the last whole line goes, so that no line
    // shows cut through its letters.
    const int nPoints = m_pStatistics->GetFont().GetPointSize(); // the lines' size: the field's own font
    // A field's height is a margin plus a pitch for each line, and measuring one and two lines
    // separates the two. If one line needs 20 pixels and two need 36, the pitch is 16, the margin
    // 4 and the minimum height 36. The limit of 1 keeps the size handler from dividing by zero.
    const int nOneLine = GetRichEditHeightForLines(m_pStatistics, 1, nPoints);
    const int nLinePitch = std::max(1, GetRichEditHeightForLines(m_pStatistics, 2, nPoints) - nOneLine);
    const int nMargins = std::max(0, nOneLine - nLinePitch);
    m_pStatistics->SetMinSize(wxSize(-1, nMargins + 2 * nLinePitch));
    m_pStatistics->Bind(wxEVT_SIZE, [this, nLinePitch, nMargins](wxSizeEvent& event) {
        event.Skip();
        // The resize waits until the current event has been handled, so that the field is not
        // resized from inside its own size event and the running layout can finish first.
        CallAfter([this, nLinePitch, nMargins] {
            const wxRect rc = m_pStatistics->GetRect();
            // With a pitch of 16 and a margin of 4, a height of 60 holds (60 - 4) / 16 = 3 whole
            // lines, and the field shrinks to 52.
            const int nLines = std::max(1, (rc.height - nMargins) / nLinePitch);
            const int nHeight = std::max(m_pStatistics->GetMinSize().y, nMargins + nLines * nLinePitch);
            // Shrinking raises another size event. At 52 the same sum gives 52 again and this test
            // fails, so the chain ends. A field at or below its minimum height is left alone too.
            if (nHeight < rc.height)
                m_pStatistics->SetSize(rc.x, rc.y, rc.width, nHeight);
        });
    });
    pSizer->Add(m_pStatistics, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 4);
    SetSizer(pSizer);
    SetScrollRate(0, 8);

    Bind(wxEVT_BUTTON, &CHandRangeGroupsPage::OnSelectGroup, this, IDC_HR_GROUP_FIRST,
         IDC_HR_GROUP_FIRST + CHandRangeEditModel::kMaxGroup);
    // The buttons' right click goes to their owner, the page.
    Bind(WM_COLOR_BUTTON_RCLICK, &CHandRangeGroupsPage::OnGroupButtonRClick, this);
    Bind(wxEVT_BUTTON, &CHandRangeGroupsPage::OnGroupEditButton, this, IDC_HR_EDIT_GROUP_NAME,
         IDC_HR_DELETE_GROUP);
    Bind(wxEVT_BUTTON, &CHandRangeGroupsPage::OnSelectRemainder, this, IDC_HR_SELECT_REMAINDER);
    Bind(wxEVT_COMBOBOX, &CHandRangeGroupsPage::OnSelChangeParentGroup, this, IDC_HR_PARENT_GROUP);
    // The group menu opens on the page; its commands are the page's own.
    Bind(wxEVT_MENU, &CHandRangeGroupsPage::OnMenuCommand, this);
    // This handler and OnMenuCommand are bound without an id, so events of other controls and
    // menus arrive as well. Their default branches skip those to let them travel on.
    Bind(wxEVT_UPDATE_UI, &CHandRangeGroupsPage::OnUpdateMenu, this);
}

// wxGetTopLevelParent takes a non-const window, hence the cast; the page itself is not changed.
wxWindow* CHandRangeGroupsPage::Dialog() const
{
    return wxGetTopLevelParent(const_cast<CHandRangeGroupsPage*>(this));
}

void CHandRangeGroupsPage::UpdateGroupControls(bool bGrouping)
{
    // Group editing: the edit buttons while a group is edited, the parent list of its group.
    const bool bGroupEdit = m_model.m_bGroupMode && m_model.GetEditedGroup() > 0;
    bool bShownChanged = false;
    // Show returns true when the visibility really changed. The |= calls it for all three buttons,
    // whereas a short-circuiting || would stop after the first change.
    for (int nId : {IDC_HR_EDIT_GROUP_NAME, IDC_HR_EDIT_GROUP_COLOR, IDC_HR_DELETE_GROUP})
        bShownChanged |= FindWindow(nId)->Show(bGroupEdit);
    // The grid closes up over hidden buttons and opens again for shown ones.
    if (bShownChanged) {
        // Layout places the buttons first, and FitInside then takes the new content height for the
        // scroll range.
        Layout();
        FitInside();
    }
    FindWindow(IDC_HR_SELECT_REMAINDER)->Enable(bGroupEdit && bGrouping);
    FillParentGroupCombo();
    m_comboParentGroup->Enable(bGroupEdit);
    for (COwnerdrawedColorSelectionButton* pButton : m_btnGroups)
        pButton->Refresh();
}

int CHandRangeGroupsPage::GetChosenParentGroup() const
{
    // Translates the list position into a group number. With nothing selected, or a position
    // m_aParentGroups does not cover, the answer is 0.
    const int nParentItem = m_comboParentGroup->GetSelection();
    return nParentItem >= 0 && size_t(nParentItem) < m_aParentGroups.size()
               ? m_aParentGroups[size_t(nParentItem)]
               : 0;
}

void CHandRangeGroupsPage::AddToolTips(CPPToolTip& tip)
{
    for (COwnerdrawedColorSelectionButton* pButton : m_btnGroups)
        tip.AddTool(pButton);
}

void CHandRangeGroupsPage::OnSelectGroup(wxCommandEvent& event)
{
    const int g = event.GetId() - IDC_HR_GROUP_FIRST;
    // Group 0 passes without the check; a higher group is refused with a message while the model
    // cannot edit groups.
    if (g >= 1 && !m_model.CanEditGroups()) {
        ShowMessageBoxText(Dialog(), ToWx(kEmptyParentRangeMessage), MB_OK);
        return;
    }
    // On false the selection was not taken, so the host is not asked to update.
    if (!m_model.SelectGroup(g))
        return;
    m_host.AfterRangeChange();
}

void CHandRangeGroupsPage::OnGroupButtonRClick(CMessageEvent& event)
{
    // The message carries the button's id in wParam. An id outside the row leaves the event
    // without a result.
    const int nId = int(event.m_wParam);
    if (nId < IDC_HR_GROUP_FIRST || nId > IDC_HR_GROUP_FIRST + CHandRangeEditModel::kMaxGroup)
        return;
    event.SetResult(1);
    // Must be set before the states are applied and the menu opens: OnUpdateMenu reads the group
    // from here, and so do the command handlers after a choice.
    m_nMenuGroupId = nId;
    wxMenu menu;
    menu.Append(ID_HR_EDIT_GROUP_NAME, "Edit group &name ...");
    menu.Append(ID_HR_EDIT_GROUP_COLOR, "Edit group &color ...");
    menu.Append(ID_HR_DELETE_GROUP, "&Delete group ...");
    menu.AppendSeparator();
    menu.Append(ID_HR_FIT_TO_CHILDREN, "&Fit range based on child ranges");
    menu.AppendSeparator();
    menu.Append(ID_HR_GROUPING_THEMES, "&Grouping color themes ...");
    // The states come from the same function that answers the update events, so the rules for
    // enabling stand in one place.
    ApplyMenuStates(menu, this, [this](wxUpdateUIEvent& update) { OnUpdateMenu(update); });
    // The mouse position is in screen coordinates, while PopupMenu expects those of the page.
    PopupMenu(&menu, ScreenToClient(wxGetMousePosition()));
}

void CHandRangeGroupsPage::OnMenuCommand(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case ID_HR_EDIT_GROUP_NAME:
        OnEditGroupName();
        break;
    case ID_HR_EDIT_GROUP_COLOR:
        OnEditGroupColor();
        break;
    case ID_HR_DELETE_GROUP:
        OnDeleteGroup();
        break;
    case ID_HR_FIT_TO_CHILDREN:
        OnFitRangeToChildren();
        break;
    case ID_HR_GROUPING_THEMES:
        ChooseGroupingTheme();
        break;
    default:
        event.Skip();
        break;
    }
}

void CHandRangeGroupsPage::OnUpdateMenu(wxUpdateUIEvent& event)
{
    switch (event.GetId()) {
    case ID_HR_EDIT_GROUP_NAME:
    case ID_HR_DELETE_GROUP:
        // Group 0 can be neither renamed nor deleted, which agrees with the g < 1 tests in
        // OnEditGroupName and OnDeleteGroup. Its colour can be edited, so that command has no such
        // limit.
        event.Enable(m_nMenuGroupId > IDC_HR_GROUP_FIRST && m_nMenuGroupId <= IDC_HR_GROUP_FIRST + 16);
        break;
    case ID_HR_EDIT_GROUP_COLOR:
    case ID_HR_GROUPING_THEMES:
        event.Enable(true);
        break;
    case ID_HR_FIT_TO_CHILDREN:
        event.Enable(CanFitMenuGroup());
        break;
    default:
        event.Skip();
        break;
    }
}

void CHandRangeGroupsPage::OnGroupEditButton(wxCommandEvent& event)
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

void CHandRangeGroupsPage::OnEditGroupName()
{
    // The range is tested here as well, because the edit buttons come in through OnGroupEditButton
    // and do not pass the menu's enabling.
    const int g = m_nMenuGroupId - IDC_HR_GROUP_FIRST;
    if (g < 1 || g > CHandRangeEditModel::kMaxGroup)
        return;
    CNameInputDialog dialog(Dialog());
    dialog.m_strPrompt = wxString::Format("Please enter the new name for group %0d", g);
    // The dialog works on its own text, filled with the present name; RenameGroup runs only when
    // it is closed with OK.
    dialog.m_strName = ToWx(m_model.m_range.GetGroupName(g));
    if (dialog.DoModal() == IDOK)
        m_model.RenameGroup(g, ToUtf8(dialog.m_strName));
    m_model.m_bRangeChanged = m_model.m_bRangeChanged2 = true;
    m_host.UpdateControls();
    m_host.UpdateRangeInfo();
}

void CHandRangeGroupsPage::OnEditGroupColor()
{
    const int g = m_nMenuGroupId - IDC_HR_GROUP_FIRST;
    if (g < 0 || g > CHandRangeEditModel::kMaxGroup)
        return;
    // Carries the present colour into the dialog and the chosen one out. If no colour is chosen,
    // the method leaves before the model is changed or a message sent.
    COLORREF crColor = m_model.m_range.GetGroupColor(g);
    if (!ChooseColorBelow(Dialog(), m_host.Context(), nullptr,
                          wxString::Format("Please choose the new color for group %0d", g), crColor))
        return;
    // The model must hold the new colour before BroadcastGroupColors runs, since the theme it
    // sends is read back from the range.
    m_model.SetGroupColor(g, crColor);
    m_model.m_bRangeChanged = m_model.m_bRangeChanged2 = true;
    BroadcastGroupColors();
    m_host.UpdateControls();
    m_host.UpdateRangeInfo();
}

// Takes a snapshot of the groups' colours and names. Group g goes to slot g - 1, so group 1 fills
// slot 0, and group 0 has no slot. The second limit stops at the end of the theme's array should
// it be shorter than kMaxGroup; slots beyond the last group keep their initial values.
GroupingTheme CHandRangeGroupsPage::GetGroupingTheme() const
{
    GroupingTheme theme;
    for (int g = 1; g <= CHandRangeEditModel::kMaxGroup && g <= int(theme.m_crGroupColors.size()); ++g) {
        theme.m_crGroupColors[size_t(g - 1)] = m_model.m_range.GetGroupColor(g);
        theme.m_strGroupNames[size_t(g - 1)] = m_model.m_range.GetGroupName(g);
    }
    return theme;
}

void CHandRangeGroupsPage::BroadcastGroupColors()
{
    SendGroupingTheme(GetGroupingTheme());
}

void CHandRangeGroupsPage::SendGroupingTheme(const GroupingTheme& theme)
{
    // A modeless dialog goes through its owner, the main window, to every open range dialog; a modal
    // one keeps the colours to itself.
    wxWindow* pOwner = m_host.GetOwnerToNotify();
    CMessageEvent event(WM_GROUP_COLORS_CHANGED);
    event.m_payload = theme;
    // With no owner to notify, the message goes to the page's own top-level window instead.
    SendPrivateMessage(pOwner ? pOwner : Dialog(), event);
    m_host.RedrawMatrix();
}

namespace {

// The application's current grouping theme; null when there is none.
const CColorThemePoolGroupingEntry* AppGroupingEntry(CWindowContext& context)
{
    // The pool is tested because the shared objects may hold none. Both callers test the returned
    // entry in turn before they read it.
    const CSharedObjects& app = context.Shared();
    return app.m_pColorThemePoolGrouping ? app.m_pColorThemePoolGrouping->GetEntry(app.m_nColorThemeGrouping)
                                         : nullptr;
}

} // namespace

// A new window's groups take the application's grouping theme; the other open windows follow it as when
// a window broadcasts its colours (this one is not yet among the owner's windows, so it takes them itself).
void CHandRangeGroupsPage::ApplyAppGroupingTheme()
{
    const CColorThemePoolGroupingEntry* pEntry = AppGroupingEntry(m_host.Context());
    if (!pEntry)
        return;
    // The theme is built once and serves both this range and the message, so the windows receive
    // the same values. The model's changed flags are not set here, as taking over the theme is no
    // edit by the user.
    const GroupingTheme theme = GroupingThemeOf(*pEntry);
    ApplyGroupingTheme(theme, m_model.m_range);
    if (wxWindow* pOwner = m_host.GetOwnerToNotify()) {
        CMessageEvent event(WM_GROUP_COLORS_CHANGED);
        event.m_payload = theme;
        SendPrivateMessage(pOwner, event);
    }
}

// OK takes the application's chosen theme; Cancel puts back the colours and names the dialog's previews
// replaced.
void CHandRangeGroupsPage::ChooseGroupingTheme()
{
    // The snapshot must be taken before the dialog opens, while the range still holds its own
    // colours. It is what gets sent after Cancel, and also after OK when the application has no
    // theme entry.
    GroupingTheme theme = GetGroupingTheme();
    int nResult = IDCANCEL;
    {
        // The inner block destroys the dialog before the application's theme is read and sent.
        CColorThemeDialogGrouping dialog(Dialog(), m_host.Context());
        nResult = dialog.DoModal();
    }
    const CColorThemePoolGroupingEntry* pEntry = AppGroupingEntry(m_host.Context());
    if (nResult == IDOK && pEntry) {
        theme.m_crGroupColors = pEntry->m_crGroupColors;
        theme.m_strGroupNames = pEntry->m_strGroupNames;
        m_model.m_bRangeChanged = true;
    }
    // Sent after OK and Cancel alike, since the previews have to give way to either the chosen
    // theme or the snapshot.
    SendGroupingTheme(theme);
    m_host.UpdateStatistics();
    m_host.UpdateControls();
}

void CHandRangeGroupsPage::OnDeleteGroup()
{
    const int g = m_nMenuGroupId - IDC_HR_GROUP_FIRST;
    if (g < 1 || g > CHandRangeEditModel::kMaxGroup)
        return;
    // If the model reports that nothing was deleted, the views are left as they are.
    if (!m_model.DeleteGroup(g))
        return;
    m_host.RedrawMatrix();
    m_host.UpdateControls();
    m_host.UpdateRangeInfo();
}

void CHandRangeGroupsPage::OnSelectRemainder(wxCommandEvent&)
{
    // The same condition as bGroupEdit in UpdateGroupControls, so the command does nothing unless
    // a group from 1 up is being edited.
    if (!m_model.m_bGroupMode || m_model.GetEditedGroup() < 1)
        return;
    m_model.SelectRemainder();
    m_host.AfterRangeChange();
}

bool CHandRangeGroupsPage::CanFitMenuGroup()
{
    return m_model.CanFitRangeToChildren(m_nMenuGroupId - IDC_HR_GROUP_FIRST);
}

void CHandRangeGroupsPage::OnFitRangeToChildren()
{
    const int a = m_nMenuGroupId - IDC_HR_GROUP_FIRST;
    // Group 0 is allowed here, and the upper limit is the size the range itself reports, not
    // kMaxGroup.
    if (a < 0 || a >= m_model.m_range.GetGroupArraySize())
        return;
    m_model.FitRangeToChildren(a);
    // The fit may have altered the group being edited, so that group is selected again. The result
    // is not needed, because the range has changed and the host must update either way.
    m_model.SelectGroup(m_model.GetEditedGroup());
    m_host.AfterRangeChange();
}

void CHandRangeGroupsPage::FillParentGroupCombo()
{
    // Outside group mode there are no parents to offer, and an empty list stands for that.
    const std::vector<ParentGroupItem> items =
        m_model.m_bGroupMode ? m_model.GetParentGroupItems() : std::vector<ParentGroupItem>();
    std::vector<int> groups;
    for (const ParentGroupItem& item : items)
        groups.push_back(item.m_nGroup);
    // With the same groups the list is left alone. The count is compared too, because
    // m_aParentGroups may have been cleared by OnSelChangeParentGroup while entries are still
    // shown: if group mode has ended since, both vectors are empty, but 3 entries against 0 items
    // still force the rebuild.
    if (groups == m_aParentGroups && m_comboParentGroup->GetCount() == items.size())
        return;
    m_aParentGroups = groups;
    m_comboParentGroup->Clear();
    for (const ParentGroupItem& item : items)
        m_comboParentGroup->Append(ToWx(item.m_strText));
    const int g = m_model.GetEditedGroup();
    // With no group being edited p is -1, which is no group number, so the loop below selects
    // nothing.
    const int p = g > 0 ? m_model.m_range.GetParentGroup(g) : -1;
    for (size_t i = 0; i < groups.size(); ++i)
        if (groups[i] == p)
            m_comboParentGroup->SetSelection(int(i));
}

void CHandRangeGroupsPage::OnSelChangeParentGroup(wxCommandEvent&)
{
    // The position is checked against m_aParentGroups before it is used as an index, as that
    // vector is empty between its clearing below and the next rebuild.
    const int nItem = m_comboParentGroup->GetSelection();
    if (nItem < 0 || size_t(nItem) >= m_aParentGroups.size())
        return;
    // A parent the model does not take leaves m_aParentGroups and the views untouched.
    if (!m_model.SetParentGroup(m_aParentGroups[size_t(nItem)]))
        return;
    m_aParentGroups.clear(); // the list is built again for the new parent
    m_host.AfterRangeChange();
}
