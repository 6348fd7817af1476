/*
 * Edits sixteen group colours and names in a store of its own, m_groups, and sends that store's
 * content to the main window when a colour or the theme changes. The colour buttons draw from the
 * store, while typed names stay in the text fields until SaveWorkingCopy collects them.
 * m_strLoadedNames keeps the names of the loaded theme, against which typing is compared. The base
 * class reaches the theme pool and the stored index through the overridden methods. The
 * constructor must create the controls before it fills them from the current theme.
 */
#include "rangetools/ColorThemeDialogGrouping.h"

#include "controls/OwnerdrawedColorSelectionButton.h"
#include "controls/OwnerdrawedCombobox.h"
#include "platform/ui/Accessible.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/WxText.h"
#include "rangetools/ColorDialogWithCaption.h"
#include "rangetools/DialogColours.h"
#include "sharedobjects/model/SharedObjects.h"

#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

namespace {
// The texts are matched to the fields of Texts by position, so their order matters. Each %s stands
// for a theme name.
const CUserColorThemeDialogBase::Texts s_texts = {
    "1. Select color theme for grouping",
    "Grouping color theme \"%s\" has been changed!\nBy selecting a new grouping color theme, all changes "
    "will "
    "be lost.\n\nAre you sure to select the new gouping color theme?",
    "Save grouping color theme as ...",
    "Please enter a new grouping color theme name.",
    "Do your really want to delete the selected user-defined grouping color theme \"%s\"?",
    "Grouping color theme %s has been changed!\nDo you want to save these changes?",
    "Grouping color theme %s has been changed!\r\nBy closing this dialog with cancel, all changes will be "
    "lost.\n\nAre you sure to close this dialog?",
};
} // namespace

CColorThemeDialogGrouping::CColorThemeDialogGrouping(wxWindow* pParent, CWindowContext& context)
    : CUserColorThemeDialogOf(pParent, context, "Grouping color themes", s_texts)
{
    // The shared objects own the pool; the dialog only borrows the pointer, which may be null.
    m_pPool = m_context.Shared().m_pColorThemePoolGrouping.get();
    CreateLayout(CreateGroupControls());
    // The default names come first so that OnChangeGroupName has something to compare with when no
    // theme is found; otherwise the loop below replaces them.
    for (int n = 0; n < kGroups; ++n)
        m_strLoadedNames[size_t(n)] = GetDefaultGroupName(n + 1);
    InitThemes();
    const CColorThemePoolGroupingEntry* pEntry = m_pPool ? m_pPool->GetEntry(SettingMember()) : nullptr;
    for (int n = 1; n <= kGroups; ++n) {
        if (!pEntry)
            break;
        const size_t i = size_t(n - 1);
        m_groups.SetGroup(n, std::string(), pEntry->m_crGroupColors[i], 0);
        m_groups.SetGroupName(n, pEntry->m_strGroupNames[i]);
        m_strLoadedNames[i] = pEntry->m_strGroupNames[i];
        // ChangeValue sends no wxEVT_TEXT, unlike SetValue, so filling the fields does not run
        // OnChangeGroupName.
        m_apNames[i]->ChangeValue(ToWx(pEntry->m_strGroupNames[i]));
    }
    SendGroupColors();
    UpdateButtons();
    // The ids of all sixteen name fields are listed one by one, so a change of kGroups must be
    // carried over here.
    ApplyDialogColours(this,
                       {IDC_NAME_FIRST, IDC_NAME_FIRST + 1, IDC_NAME_FIRST + 2, IDC_NAME_FIRST + 3,
                        IDC_NAME_FIRST + 4, IDC_NAME_FIRST + 5, IDC_NAME_FIRST + 6, IDC_NAME_FIRST + 7,
                        IDC_NAME_FIRST + 8, IDC_NAME_FIRST + 9, IDC_NAME_FIRST + 10, IDC_NAME_FIRST + 11,
                        IDC_NAME_FIRST + 12, IDC_NAME_FIRST + 13, IDC_NAME_FIRST + 14, IDC_NAME_FIRST + 15});
    GetThemeList()->SetFocus();
    CentreOnParent();
    // A right click on a colour button ends there.
    Bind(WM_COLOR_BUTTON_RCLICK, [](CMessageEvent& event) { event.SetResult(1); });
}

wxSizer* CColorThemeDialogGrouping::CreateGroupControls()
{
    auto* pBox = new wxStaticBoxSizer(wxVERTICAL, this, "2. Assign colors to grouping buttons");
    wxWindow* pPanel = pBox->GetStaticBox();
    // Groups 1 to 8 in the left column, 9 to 16 in the right one.
    auto* pGrid = new wxFlexGridSizer(4, 4, 12);
    // Each pass adds two groups with a button and a field each, which fills one row of four
    // columns. Row 0 holds groups 1 and 9, row 7 holds groups 8 and 16.
    for (int nRow = 0; nRow < 8; ++nRow)
        for (int nGroup : {nRow + 1, nRow + 9}) {
            const size_t i = size_t(nGroup - 1);
            auto* pButton = new COwnerdrawedColorSelectionButton(pPanel, m_context.Drawing(),
                                                                 IDC_COLOR_FIRST + nGroup - 1);
            // The button gets a pointer to the store and its group number, so after a colour
            // change in the store a Refresh is enough to show it.
            pButton->SetGroupedRange(&m_groups);
            pButton->m_nGroup = nGroup;
            m_apButtons[i] = pButton;
            m_apNames[i] = new wxTextCtrl(pPanel, IDC_NAME_FIRST + nGroup - 1, wxString(), wxDefaultPosition,
                                          wxSize(150, -1));
            // The fields have no label of their own: each reads as the name of its group.
            SetAccessibleName(m_apNames[i], wxString::Format("Name of group %d", nGroup));
            pGrid->Add(pButton, 0, wxALIGN_CENTER_VERTICAL);
            pGrid->Add(m_apNames[i], 0, wxALIGN_CENTER_VERTICAL);
            // The group number is captured by value, since the loop variable is gone when the
            // click arrives. The click travels up to the dialog and is told apart by its id.
            Bind(
                wxEVT_BUTTON, [this, nGroup](wxCommandEvent&) { OnColorButton(nGroup); },
                IDC_COLOR_FIRST + nGroup - 1);
            m_apNames[i]->Bind(wxEVT_TEXT, [this, nGroup](wxCommandEvent&) { OnChangeGroupName(nGroup); });
        }
    pBox->Add(pGrid, 0, wxALL, 6);
    return pBox;
}

GroupingTheme CColorThemeDialogGrouping::GetGroupingTheme() const
{
    GroupingTheme theme;
    for (int n = 1; n <= kGroups; ++n) {
        theme.m_crGroupColors[size_t(n - 1)] = m_groups.GetGroupColor(n);
        theme.m_strGroupNames[size_t(n - 1)] = m_groups.GetGroupName(n);
    }
    return theme;
}

// The payload is a theme built from the store for this message, so the receiver gets no pointer
// into the dialog.
void CColorThemeDialogGrouping::SendGroupColors()
{
    CMessageEvent event(WM_GROUP_COLORS_CHANGED);
    event.m_payload = GetGroupingTheme();
    SendPrivateMessage(m_context.MainWindow().GetWindow(), event);
}

void CColorThemeDialogGrouping::OnColorButton(int nGroup)
{
    // The group becomes the current one before the picker opens and stays so after Cancel. All
    // buttons are repainted because the former current group may look different too.
    m_groups.m_nCurrentGroup = nGroup;
    for (COwnerdrawedColorSelectionButton* pButton : m_apButtons)
        pButton->Refresh();
    // The picker starts from the present colour. After Cancel nothing is stored, marked or sent.
    COLORREF crColor = m_groups.GetGroupColor(nGroup);
    if (!ChooseColorBelow(this, m_context, GetColorButton(nGroup),
                          wxString::Format("Please choose the new color for group %d", nGroup), crColor))
        return;
    m_groups.SetGroupColor(nGroup, crColor);
    GetColorButton(nGroup)->Refresh();
    // The mark is set before UpdateButtons runs, so the buttons are updated for the changed state.
    SetModified();
    SendGroupColors();
    UpdateButtons();
}

// Compares the field with the loaded name in UTF-8. This only ever sets the mark: typing the
// loaded name again does not take it back.
void CColorThemeDialogGrouping::OnChangeGroupName(int nGroup)
{
    if (ToUtf8(m_apNames[size_t(nGroup - 1)]->GetValue()) != m_strLoadedNames[size_t(nGroup - 1)])
        SetModified();
    UpdateButtons();
}

// Returned by reference, so the base class can write the stored index as well as read it.
int& CColorThemeDialogGrouping::SettingMember()
{
    return m_context.Shared().m_nColorThemeGrouping;
}

// Replaces the colours and names in the store, the fields and the comparison names together, so
// the loaded theme does not count as edited. An index without an entry leaves everything as it
// was.
void CColorThemeDialogGrouping::LoadTheme(int nIndex)
{
    const CColorThemePoolGroupingEntry* pEntry = m_pPool ? m_pPool->GetEntry(nIndex) : nullptr;
    if (!pEntry)
        return;
    for (int n = 1; n <= kGroups; ++n) {
        const size_t i = size_t(n - 1);
        m_groups.SetGroupColor(n, pEntry->m_crGroupColors[i]);
        m_groups.SetGroupName(n, pEntry->m_strGroupNames[i]);
        m_apNames[i]->ChangeValue(ToWx(pEntry->m_strGroupNames[i]));
        m_apButtons[i]->Refresh();
        m_strLoadedNames[i] = pEntry->m_strGroupNames[i];
    }
    // Sent once after the loop, so the receiver sees the complete theme and not sixteen partial
    // ones.
    SendGroupColors();
}

// Takes the colours from the store but the names from the fields, because typed names are not
// copied into the store. Without a pool there is nothing to write, and that counts as success.
bool CColorThemeDialogGrouping::SaveWorkingCopy(const std::string& strName, bool bNew)
{
    if (!m_pPool)
        return true;
    CColorThemePoolGroupingEntry::Colors crColors{};
    CColorThemePoolGroupingEntry::Names strNames;
    for (int n = 1; n <= kGroups; ++n) {
        crColors[size_t(n - 1)] = m_groups.GetGroupColor(n);
        strNames[size_t(n - 1)] = ToUtf8(m_apNames[size_t(n - 1)]->GetValue());
    }
    // The pool is given the theme first and then writes the user file; the result tells only
    // whether that write succeeded.
    m_pPool->SaveTheme(strName, crColors, strNames, bNew);
    return m_pPool->WriteUserFile();
}
