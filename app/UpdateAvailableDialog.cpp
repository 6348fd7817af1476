/*
 * Offers the user a newer program version and carries out the answer. OfferUpdate is the entry: it
 * reads the suppressed version, lets ShouldOfferUpdate decide, runs the dialog and acts on the
 * index left in m_nChoice. Its result tells the caller whether to go on, and it is false only
 * after the download page was opened.
 */
#include "app/UpdateAvailableDialog.h"

#include "app/BrantelApp.h"
#include "common/Formatting.h"
#include "common/IniProfile.h"
#include "common/SettingKeys.h"
#include "common/StringIds.h"
#include "common/ui/MessageBox.h"
#include "controls/OwnerdrawedStatic.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

namespace {

// Replaces the first "%s" only. The text is never used as a format string, so other percent signs
// in it do no harm.
wxString WithVersion(int nString, const ProgramVersion& version)
{
    wxString strText = LoadResourceString(nString);
    strText.Replace("%s", ToWx(FormatVersion(version)), false);
    return strText;
}
} // namespace

CUpdateAvailableDialog::CUpdateAvailableDialog(wxWindow* pParent, const ProgramVersion& installed,
                                               const ProgramVersion& available)
    : CBrantelDialogBase(pParent, "Update available")
{
    auto* pInstalled = new COwnerdrawedStatic(this, GetWindowContext().Drawing(), IDC_INSTALLED,
                                              WithVersion(IDS_VERSION_INSTALLED, installed),
                                              wxDefaultPosition, wxSize(520, 26));
    auto* pAvailable = new COwnerdrawedStatic(this, GetWindowContext().Drawing(), IDC_AVAILABLE,
                                              WithVersion(IDS_VERSION_AVAILABLE, available),
                                              wxDefaultPosition, wxSize(520, 26));
    pInstalled->m_bCenterVertically = false;
    pAvailable->m_bCenterVertically = false;
    // The buttons are children of the static box, not of the dialog, as wxWidgets expects for
    // controls inside a wxStaticBoxSizer.
    auto* pBox = new wxStaticBoxSizer(
        new wxStaticBox(this, IDC_CHOICES, "Please choose your preferred option below"), wxVERTICAL);
    // The array order is the meaning of m_nChoice: OfferUpdate tests for 0 and 2. wxRB_GROUP on
    // the first button ties the three together.
    m_apChoices[0] = new wxRadioButton(pBox->GetStaticBox(), IDC_DOWNLOAD,
                                       "&Go to the download page of the Brantel web site", wxDefaultPosition,
                                       wxDefaultSize, wxRB_GROUP);
    m_apChoices[1] = new wxRadioButton(pBox->GetStaticBox(), IDC_REMIND, "&Remind me next time");
    m_apChoices[2] =
        new wxRadioButton(pBox->GetStaticBox(), IDC_SUPPRESS, WithVersion(IDS_VERSION_SUPPRESS, available));
    for (wxRadioButton* pChoice : m_apChoices)
        pBox->Add(pChoice, 0, wxALL, 4);
    // A preset choice means that OK finds a selected button even when the user touched nothing.
    m_apChoices[0]->SetValue(true);
    auto* pMain = new wxBoxSizer(wxVERTICAL);
    pMain->Add(pInstalled, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
    pMain->Add(pAvailable, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
    pMain->Add(pBox, 0, wxEXPAND | wxALL, 10);
    pMain->Add(CreateButtonRow(BUTTON_OK | BUTTON_CANCEL), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(pMain);
    CentreOnScreen();
}

bool CUpdateAvailableDialog::TransferDataFromWindow()
{
    // Stores the index of the selected button. After Cancel m_nChoice is not used, as OfferUpdate
    // returns first.
    for (int i = 0; i < 3; ++i)
        if (m_apChoices[i]->GetValue())
            m_nChoice = i;
    return true;
}

const char* const kDownloadPageFailure =
    "The download page could not be opened: no web browser could be started (the system's \"xdg-open\" "
    "is missing or failed).\nPlease open %s in your browser to download the new version.";

void ShowDownloadPageFailure(wxWindow* pParent, const std::string& strDownloadUrl)
{
    // The address is escaped here, so callers pass it as it is. The temporary string lives until
    // the call has returned, which keeps the c_str() pointer valid.
    ShowMessageBox(pParent, MB_OK | MB_ICONEXCLAMATION, kDownloadPageFailure,
                   EscapeHtml(strDownloadUrl).c_str());
}

bool OfferUpdate(wxWindow* pParent, const ProgramVersion& installed, const ProgramVersion& available,
                 const std::string& strDownloadUrl, const std::function<bool(const std::string&)>& fnOpen,
                 const std::function<void()>& fnBeforeDialog)
{
    // May be null. The suppressed version then counts as empty, and a choice of "don't remind me"
    // is not stored.
    CIniProfile* pIni = GetWindowContext().Shared().m_pIniProfile.get();
    const std::string strSuppressed = pIni ? pIni->Read(Setting::SuppressUpdateVersion) : std::string();
    if (!ShouldOfferUpdate(strSuppressed, available))
        return true;
    // Runs after the decision, so the callback is not called when no dialog follows.
    if (fnBeforeDialog)
        fnBeforeDialog();
    CUpdateAvailableDialog dialog(pParent, installed, available);
    // Cancel acts like "remind me": nothing is written, and the start-up goes on.
    if (dialog.DoModal() != IDOK)
        return true;
    if (dialog.m_nChoice == 0) {
        // An empty fnOpen counts as a browser that could not be started, so the user still gets
        // the address.
        if (fnOpen && fnOpen(strDownloadUrl))
            return false;
        // No browser started: the program stays, and the user learns where to go.
        ShowDownloadPageFailure(pParent, strDownloadUrl);
        return true;
    }
    // The version is written in FormatVersion's form, the text that the next start hands to
    // ShouldOfferUpdate.
    if (dialog.m_nChoice == 2 && pIni)
        pIni->Write(Setting::SuppressUpdateVersion, FormatVersion(available));
    return true;
}
