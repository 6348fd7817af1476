/*
 * Runs the editing of a colour theme: pick one from a list, change it, save it, save it under a
 * new name or delete it. The list follows the derived dialog's pool index by index, so a selection
 * doubles as a pool index. Edits live in a working copy that the derived dialog holds; the
 * modified flag marks them as pending and decides whether a selection change, OK or Cancel asks
 * first. CreateLayout must come before InitThemes, which fills the list it makes. The theme
 * handlers finish with UpdateButtons to bring the buttons in line with selection and flag.
 */
#include "rangetools/UserColorThemeDialogBase.h"

#include "common/UserNotices.h"
#include "common/ui/MessageBox.h"
#include "controls/HtmlEscape.h"
#include "controls/NameInputDialog.h"
#include "controls/OwnerdrawedCombobox.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"
#include "rangetools/ThemedButton.h"
#include "sharedobjects/model/SharedObjects.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace {
// One character, though two bytes in UTF-8: GetThemeNameAt takes it off again with a single
// RemoveLast.
const wxString s_strUserMark = wxString::FromUTF8("\xC2\xB0");

// The format with its one %s replaced by the escaped text.
wxString FormatWithName(const char* pszFormat, const wxString& strName)
{
    wxString strText = wxString::FromUTF8(pszFormat);
    // Plain replacement rather than printf formatting, so a percent sign in the name has no
    // effect. The name is escaped so that a character such as < in it is not read as markup.
    strText.Replace("%s", EscapeHtmlText(strName), false);
    return strText;
}
} // namespace

CUserColorThemeDialogBase::CUserColorThemeDialogBase(wxWindow* pParent, CWindowContext& context,
                                                     const wxString& strTitle, const Texts& texts)
    : CBrantelDialogBase(pParent, strTitle), m_context(context), m_texts(texts)
{
}

void CUserColorThemeDialogBase::CreateLayout(wxSizer* pMiddle)
{
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    auto* pSelect = new wxStaticBoxSizer(wxVERTICAL, this, m_texts.pszSelectBox);
    pSelect->Add(new wxStaticText(pSelect->GetStaticBox(), wxID_ANY, "Color themes:"), 0, wxLEFT | wxTOP, 4);
    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    m_pThemes = new COwnerdrawedCombobox(pSelect->GetStaticBox(), IDC_THEMES);
    m_pThemes->SetVisibleItems(20);
    m_pDelete = MakeThemedButton(pSelect->GetStaticBox(), IDC_DELETE, "&Delete", 3460, "Delete color theme");
    pRow->Add(m_pThemes, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    pRow->Add(m_pDelete, 0, wxALIGN_CENTER_VERTICAL);
    pSelect->Add(pRow, 0, wxEXPAND | wxALL, 4);
    pSizer->Add(pSelect, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);

    pSizer->Add(pMiddle, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);

    auto* pSaveBox = new wxStaticBoxSizer(wxHORIZONTAL, this, "3. Save the color theme");
    m_pSave = MakeThemedButton(pSaveBox->GetStaticBox(), IDC_SAVE, "&Save", 3459, "Save color theme");
    m_pSaveAs = MakeThemedButton(pSaveBox->GetStaticBox(), IDC_SAVE_AS, "Save &as ...", 3459,
                                 "Save color theme as ...");
    pSaveBox->Add(m_pSave, 0, wxALL, 4);
    pSaveBox->Add(m_pSaveAs, 0, wxALL, 4);
    pSizer->Add(pSaveBox, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
    pSizer->Add(CreateButtonRow(BUTTON_OK | BUTTON_CANCEL), 0, wxEXPAND | wxALL, 10);
    // The middle part may be made before the theme selection above it: Tab reaches the selection first.
    wxWindow* pFirst = GetChildren().GetFirst()->GetData();
    if (pFirst != pSelect->GetStaticBox())
        pSelect->GetStaticBox()->MoveBeforeInTabOrder(pFirst);
    // The group titles are not measured by the sizers: the dialog is at least as wide as the longest.
    int nTitles = 0;
    for (const char* pszTitle :
         {m_texts.pszSelectBox, "2. Assign colors to weighted groups", "3. Save the color theme"})
        nTitles = std::max(nTitles, GetTextExtent(pszTitle).x);
    pSizer->SetMinSize(wxSize(nTitles + 60, -1));
    m_pThemes->SetMinSize(wxSize(200, -1));
    // Fits the dialog to the minimum sizes set above, so they have to be in place before this
    // call.
    SetSizerAndFit(pSizer);

    // Command events climb from the controls inside the group boxes to the dialog, so binding here
    // by id reaches them.
    Bind(
        wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnSelchangeTheme(); }, IDC_THEMES);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnDelete(); }, IDC_DELETE);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnSave(); }, IDC_SAVE);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnSaveAs(); }, IDC_SAVE_AS);
}

void CUserColorThemeDialogBase::InitThemes()
{
    // Filling comes first: it corrects the stored index, and the name is then read from the list
    // at the corrected place.
    FillThemeCombo(SettingMember());
    m_strThemeName = GetThemeNameAt(SettingMember());
}

void CUserColorThemeDialogBase::FillThemeCombo(int nIndex)
{
    m_pThemes->Clear();
    int nFirstUser = -1;
    for (int i = 0; i < GetPoolSize(); ++i) {
        const bool bUser = IsPoolUserdefined(i);
        m_pThemes->Append(ToWx(GetPoolName(i)) + (bUser ? s_strUserMark : wxString()));
        if (bUser && nFirstUser < 0)
            nFirstUser = i;
    }
    if (nIndex == -1)
        nIndex = std::max(nFirstUser, 0);
    // The upper bound is applied last: index 7 in a list of 5 becomes 4, and an empty list gives
    // -1, which is no selection.
    nIndex = std::min(std::max(nIndex, 0), int(m_pThemes->GetCount()) - 1);
    m_pThemes->SetSelection(nIndex);
    SettingMember() = nIndex;
}

std::string CUserColorThemeDialogBase::GetThemeNameAt(int nIndex) const
{
    // Pool and list are both checked because their sizes can differ for a moment, as in OnSaveAs
    // between the save and the append.
    if (nIndex < 0 || nIndex >= GetPoolSize() || nIndex >= int(m_pThemes->GetCount()))
        return std::string();
    wxString strText = m_pThemes->GetString(unsigned(nIndex));
    if (strText.EndsWith(s_strUserMark))
        strText.RemoveLast();
    return ToUtf8(strText);
}

void CUserColorThemeDialogBase::UpdateButtons()
{
    // Remembered because disabling the focused button can move the focus elsewhere.
    wxWindow* pFocus = FindFocus();
    const int nIndex = m_pThemes->GetSelection();
    const bool bValid = nIndex >= 0 && nIndex < GetPoolSize();
    // Without a valid selection Delete keeps its last state, while Save is disabled.
    if (bValid)
        m_pDelete->Enable(IsPoolUserdefined(nIndex));
    m_pSave->Enable(m_bModified && bValid && IsPoolUserdefined(nIndex));
    m_pSaveAs->Enable(true);
    // Back only when a disabled button took it away (focusing a field again would select its text).
    if (pFocus && FindFocus() != pFocus && pFocus->IsEnabled())
        pFocus->SetFocus();
}

void CUserColorThemeDialogBase::OnSelchangeTheme()
{
    int nIndex = m_pThemes->GetSelection();
    // The list already shows the new choice here, so the question names the theme last loaded. Any
    // answer but Yes puts the selection back, and -1 skips the load so that the working copy and
    // its flag survive.
    if (m_bModified &&
        ShowMessageBoxText(this, FormatWithName(m_texts.pszSelectQuestion, ToWx(m_strThemeName)),
                           MB_YESNO | MB_ICONQUESTION) != IDYES) {
        m_pThemes->SetSelection(SettingMember());
        nIndex = -1;
    }
    if (nIndex >= 0 && nIndex < GetPoolSize()) {
        LoadTheme(nIndex);
        m_bModified = false;
        m_strThemeName = GetThemeNameAt(nIndex);
    }
    UpdateButtons();
}

void CUserColorThemeDialogBase::OnSave()
{
    if (!SaveWorkingCopy(GetThemeNameAt(m_pThemes->GetSelection()), false))
        ReportSaveFailure(GetUserFilePath());
    m_bModified = false;
    UpdateButtons();
}

void CUserColorThemeDialogBase::OnSaveAs()
{
    CNameInputDialog dialog(this);
    dialog.m_strCaption = wxString::FromUTF8(m_texts.pszSaveAsCaption);
    dialog.m_strPrompt = wxString::FromUTF8(m_texts.pszSaveAsPrompt);
    // The strip matters when no theme is selected: "copy of " then becomes "copy of".
    dialog.m_strName =
        ("copy of " + ToWx(GetThemeNameAt(m_pThemes->GetSelection()))).Strip(wxString::trailing);
    // Cancel or an empty name stores nothing, and the modified flag stays as it was.
    if (dialog.DoModal() == IDOK && !dialog.m_strName.empty()) {
        const std::string strName = ToUtf8(dialog.m_strName);
        if (!SaveWorkingCopy(strName, true))
            ReportSaveFailure(GetUserFilePath());
        m_bModified = false;
        // The new theme is the pool's last one, as the list's new last item.
        m_pThemes->Append(dialog.m_strName + s_strUserMark);
        m_pThemes->SetSelection(int(m_pThemes->GetCount()) - 1);
    }
    UpdateButtons();
}

void CUserColorThemeDialogBase::OnDelete()
{
    const int nIndex = m_pThemes->GetSelection();
    if (nIndex < 0 || nIndex >= GetPoolSize())
        return;
    if (ShowMessageBoxText(this, FormatWithName(m_texts.pszDeleteQuestion, ToWx(GetPoolName(nIndex))),
                           MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // A predefined theme is never deleted: the first test ends the expression before
    // DeletePoolTheme runs.
    if (IsPoolUserdefined(nIndex) && !DeletePoolTheme(nIndex))
        ReportSaveFailure(GetUserFilePath());
    // The list is rebuilt so that its indexes match the pool again. The selection is then handled
    // like a user's change, which loads the theme now standing there into the working copy.
    FillThemeCombo(SettingMember());
    OnSelchangeTheme();
}

int CUserColorThemeDialogBase::AskAboutChanges(const char* pszFormat) const
{
    // With no loaded name the quotes go too, so the question does not show an empty pair.
    const wxString strName = m_strThemeName.empty() ? wxString() : "\"" + ToWx(m_strThemeName) + "\"";
    return ShowMessageBoxText(const_cast<CUserColorThemeDialogBase*>(this),
                              FormatWithName(pszFormat, strName), MB_YESNO | MB_ICONQUESTION);
}

void CUserColorThemeDialogBase::OnOK(wxCommandEvent&)
{
    // Stored before the question, so the selected theme becomes the setting even when the changes
    // are then dropped.
    m_context.Settings().ChangeAndWrite(m_context.Store(), ThemeSetting(), m_pThemes->GetSelection());
    if (!m_bModified) {
        EndDialog(IDOK);
        return;
    }
    if (AskAboutChanges(m_texts.pszOKQuestion) != IDYES) {
        EndDialog(IDOK);
        return;
    }
    // Saved in place or as a new theme; the dialog stays open for a further OK.
    if (IsPoolUserdefined(m_pThemes->GetSelection()))
        OnSave();
    else
        OnSaveAs();
}

void CUserColorThemeDialogBase::OnCancel(wxCommandEvent&)
{
    // OnCancelled runs only once leaving is certain: any answer but Yes returns first and keeps
    // the edits.
    if (m_bModified && AskAboutChanges(m_texts.pszCancelQuestion) != IDYES)
        return;
    OnCancelled();
    EndDialog(IDCANCEL);
}
