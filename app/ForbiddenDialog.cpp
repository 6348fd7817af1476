/*
 * Shows the forbidden process names and lets the user add names, delete the user-defined ones and
 * switch the background check on or off. The names live in a pool owned by the application object;
 * the list box is only a view, which FillList rebuilds after each change. Additions and deletions
 * reach the pool at once, whereas the check box counts only when OnOK accepts it and passes it to
 * the application and its profile.
 */
#include "app/ForbiddenDialog.h"

#include "app/BrantelApp.h"
#include "common/SettingKeys.h"
#include "controls/MainBitmaps.h"
#include "common/ui/MessageBox.h"
#include "controls/HtmlEscape.h"
#include "controls/NameInputDialog.h"
#include "controls/OwnerdrawedListBox.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"
#include "sharedobjects/WindowContext.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include <algorithm>

namespace {
constexpr int kAddPicture = 4333;
constexpr int kDeletePicture = 3460;
constexpr int kMinimumSize = 300;
const char* const kForbiddenDialogSection = "Forbidden";

// Null when there is no application object or it has no pool. The callers test for that, so the
// dialog then shows an empty list and changes nothing.
CForbiddenPool* GetPool()
{
    CBrantelApp* pApp = GetBrantelApp();
    return pApp ? pApp->m_pForbiddenPool.get() : nullptr;
}

// The degree sign as its two UTF-8 bytes, which keeps it independent of the encoding of the
// source.
wxString UserMark()
{
    return wxString::FromUTF8("\xC2\xB0");
}
} // namespace

CForbiddenDialog::CForbiddenDialog(wxWindow* pParent)
    : CBrantelDialogBase(pParent, "Forbidden processes", wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    RegisterMainBitmaps();
    auto* pGroup = new wxStaticBoxSizer(new wxStaticBox(this, IDC_GROUP, wxString()), wxHORIZONTAL);
    m_pList = new COwnerdrawedListBox(pGroup->GetStaticBox(), GetWindowContext().Drawing(), IDC_LIST);
    m_pList->SetBackgroundColour(*wxWHITE);
    pGroup->Add(m_pList, 1, wxEXPAND | wxALL, 4);

    m_pAdd = new wxButton(this, IDC_ADD, "&Add");
    m_pAdd->SetBitmap(LoadResourceBitmapMasked(kAddPicture));
    m_pAdd->SetToolTip("Adding a forbidden process");
    m_pDelete = new wxButton(this, IDC_DELETE, "&Delete");
    m_pDelete->SetBitmap(LoadResourceBitmapMasked(kDeletePicture));
    m_pDelete->SetToolTip("Delete a forbidden process");
    m_pCheck = new wxCheckBox(this, IDC_CHECK_BACKGROUND, "Check forbidden processes in &background");
    auto* pClose = new wxButton(this, IDOK, "&Close");
    pClose->SetDefault();

    auto* pButtons = new wxBoxSizer(wxVERTICAL);
    pButtons->Add(m_pAdd, 0, wxEXPAND | wxBOTTOM, 4);
    pButtons->Add(m_pDelete, 0, wxEXPAND);
    auto* pTop = new wxBoxSizer(wxHORIZONTAL);
    pTop->Add(pGroup, 1, wxEXPAND | wxRIGHT, 6);
    pTop->Add(pButtons, 0, wxTOP, 8);
    auto* pBottom = new wxBoxSizer(wxHORIZONTAL);
    pBottom->Add(m_pCheck, 0, wxALIGN_CENTER_VERTICAL);
    pBottom->AddStretchSpacer();
    pBottom->Add(pClose, 0);
    auto* pMain = new wxBoxSizer(wxVERTICAL);
    pMain->Add(pTop, 1, wxEXPAND | wxALL, 8);
    pMain->Add(pBottom, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizer(pMain);
    // Never narrower than the check box and Close side by side need in this platform's font.
    const wxSize best = GetBestSize();
    // Each direction takes the larger value: a best size of 340 by 250 gives a minimum of 340 by
    // 300. The sizer must be set before, since the best size comes from it.
    SetMinSize(wxSize(std::max(kMinimumSize, best.x), std::max(kMinimumSize, best.y)));
    wxSize size = FromDIP(wxSize(380, 340));
    // Raises width or height where the scaled default falls below the minimum, and never shrinks
    // it.
    size.IncTo(GetMinSize());
    SetSize(size);

    const CBrantelApp* pApp = GetBrantelApp();
    m_pCheck->SetValue(pApp && pApp->m_bCheckForbidden);
    FillList();
    UpdateDeleteButton();

    Bind(wxEVT_BUTTON, &CForbiddenDialog::OnAdd, this, IDC_ADD);
    Bind(wxEVT_BUTTON, &CForbiddenDialog::OnDelete, this, IDC_DELETE);
    m_pList->Bind(wxEVT_LISTBOX, &CForbiddenDialog::OnSelect, this);

    CentreOnScreen();
    SetPlacementSection(GetWindowContext().Store(), kForbiddenDialogSection, true);
}

// Rows follow the order of the pool, because UpdateDeleteButton and OnDelete use the selected row
// as a pool index. Sorting the list alone would make them act on another entry.
void CForbiddenDialog::FillList()
{
    // A user name carries "°": the list shows it with picture 0, a predefined one with picture 1.
    m_pList->Clear();
    if (const CForbiddenPool* pPool = GetPool()) {
        for (int i = 0; i < pPool->GetSize(); ++i) {
            const CForbiddenPoolEntry* pEntry = pPool->GetAt(i);
            if (pEntry)
                m_pList->Append(ToWx(pEntry->m_strName) + (pEntry->m_bUserdefined ? UserMark() : wxString()));
        }
    }
    // Each refill puts the selection back on the first row, so callers update the Delete button
    // afterwards.
    m_pList->SetSelection(m_pList->GetCount() > 0 ? 0 : wxNOT_FOUND);
}

void CForbiddenDialog::UpdateDeleteButton()
{
    const CForbiddenPool* pPool = GetPool();
    const int nRow = GetSelection();
    // The row is checked before the pool is asked, so no selection simply disables the button.
    // Predefined names cannot be deleted.
    m_pDelete->Enable(pPool && nRow >= 0 && pPool->IsUserdefined(nRow));
}

wxString CForbiddenDialog::GetRowText(int nRow) const
{
    return m_pList->GetString(nRow);
}

int CForbiddenDialog::GetRowCount() const
{
    return m_pList->GetCount();
}

int CForbiddenDialog::GetSelection() const
{
    return m_pList->GetSelection();
}

// Updates the button itself instead of relying on the selection event, which wxWidgets controls
// generally do not send for changes made by code.
void CForbiddenDialog::SetSelection(int nRow)
{
    m_pList->SetSelection(nRow);
    UpdateDeleteButton();
}

void CForbiddenDialog::OnSelect(wxCommandEvent&)
{
    UpdateDeleteButton();
}

void CForbiddenDialog::OnAdd(wxCommandEvent&)
{
    CNameInputDialog prompt(this);
    prompt.m_strCaption = "Please enter the name of the process";
    prompt.m_strPrompt = "Process:";
    if (prompt.DoModal() == IDOK)
        AddName(prompt.m_strName);
}

// An empty name is ignored. The true marks the entry as user-defined, which is what later allows
// its deletion.
void CForbiddenDialog::AddName(const wxString& strName)
{
    CForbiddenPool* pPool = GetPool();
    if (!pPool || strName.empty())
        return;
    pPool->AddEntry(ToUtf8(strName), true);
    FillList();
    UpdateDeleteButton();
}

void CForbiddenDialog::OnDelete(wxCommandEvent&)
{
    CForbiddenPool* pPool = GetPool();
    const int nRow = GetSelection();
    const CForbiddenPoolEntry* pEntry = pPool ? pPool->GetAt(nRow) : nullptr;
    // Tested again here, so that a predefined entry stays even if the command arrives while the
    // button should be disabled.
    if (!pEntry || !pEntry->m_bUserdefined)
        return;
    // The name is escaped so that characters such as an ampersand are shown and not read as
    // markup. The temporary string behind c_str lives until the call returns.
    if (ShowMessageBox(this, MB_YESNO | MB_ICONQUESTION,
                       "Do you really want to delete the selected process \"%s\"?",
                       ToUtf8(EscapeHtmlText(ToWx(pEntry->m_strName))).c_str()) != IDYES)
        return;
    // The entry pointer is not used from here on, as it refers to the removed entry.
    pPool->RemoveEntry(nRow);
    FillList();
    UpdateDeleteButton();
    m_pList->SetFocus();
}

// Closing with the check box off needs a Yes each time, even if the check was off before. With
// another answer the dialog stays open and nothing is stored.
void CForbiddenDialog::OnOK(wxCommandEvent&)
{
    if (!m_pCheck->GetValue() &&
        ShowMessageBox(
            this, MB_YESNO | MB_ICONEXCLAMATION,
            "It is highliy recommended to let the Brantel scan for forbidden prcesses in background.\nTo "
            "suppress this scanning is at your own risk.\n\nDo you really want to continue without "
            "scanning for forbidden processes?") != IDYES)
        return;
    // The running application gets the value first and the profile is written from it, so both
    // hold the same 1 or 0. Without a profile the choice lasts only as long as the application
    // object.
    if (CBrantelApp* pApp = GetBrantelApp()) {
        pApp->m_bCheckForbidden = m_pCheck->GetValue() ? 1 : 0;
        if (pApp->m_pIniProfile)
            pApp->m_pIniProfile->Write(Setting::CheckForbiddenProcesses, pApp->m_bCheckForbidden);
    }
    EndDialog(IDOK);
}
