/*
 * Lets the user choose a file and what goes into it, then writes the hand strength distribution
 * there as text. The settings store is the link between the steps: browsing writes folder and file
 * name to it, and the label, the file dialog and the export each read the path back through
 * GetExportPath. The check boxes are loaded from the store on construction, read by GetOptions
 * whenever needed and saved by the destructor. The description, the rows and the modified range
 * have to be filled in before the export runs, as OnOK uses them as they are.
 */
#include "analysis/HandstrengthDistributionExportDialog.h"

#include "common/IniProfile.h"
#include "common/SettingKeys.h"
#include "common/SystemServices.h"
#include "common/ui/MessageBox.h"
#include "controls/HtmlEscape.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/WxText.h"
#include "platform/ui/XPStyleButtonST.h"
#include "sharedobjects/WindowContext.h"

#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace {
// Section "HandstrengthDistributionExport": placement with size and Check1..Check8 (defaults below); the
// chosen file is kept in Setting::DirectoryHandstrengthExport and Setting::FileHandstrengthExport.
const char* const kHandstrengthDistributionExportDialogSection = "HandstrengthDistributionExport";
constexpr int kBrowseBitmap = 4332;
constexpr int kExportBitmap = 4300;

// One check box: its caption and the state it takes when the settings hold no value for it. The
// position in the table below also fixes its control id, its key and its slot in m_apOptions, so
// entries can't be reordered alone.
struct OptionBox
{
    const char* pszText;
    int nDefault;
};
// In the order of ids 1289..1296 and keys Check1..Check8.
const OptionBox kOptionBoxes[CHandstrengthDistributionExportDialog::kOptions] = {
    {"Export original hand range", 1},  {"Export modified hand range", 1},
    {"Export hand strength column", 1}, {"Export count column", 1},
    {"Export frequency column", 1},     {"Export frequency (cummulated)  column", 1},
    {"Export only checked nodes", 0},   {"Export only nodes with count > 0", 0},
};

// Gives a non-const profile even to const methods such as GetExportPath, so one helper serves
// reading and writing.
CIniProfile* StoreProfile(CWindowContext& context)
{
    return &context.Store();
}

// Keys count from 1 while the table counts from 0: index 0 is "Check1", index 7 is "Check8".
std::string OptionKey(int nIndex)
{
    return "Check" + std::to_string(nIndex + 1);
}

// The path is put in by text replacement, not by printf formatting, so a percent sign in a file
// name does no harm. It is escaped so that characters such as & and < appear as themselves in the
// message.
void ShowInformation(wxWindow* pParent, const char* pszFormat, const std::string& strPath)
{
    wxString strText = pszFormat;
    strText.Replace("%s", EscapeHtmlText(ToWx(strPath)));
    ShowMessageBoxText(pParent, strText, MessageBoxType(MB_OK | MB_ICONINFORMATION));
}
} // namespace

CHandstrengthDistributionExportDialog::CHandstrengthDistributionExportDialog(wxWindow* pParent,
                                                                             CWindowContext& context)
    : CBrantelDialogBase(pParent, "Hand strength distribution export",
                         wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER, IDD),
      m_context(context)
{
    auto* pMain = new wxBoxSizer(wxVERTICAL);

    auto* pFileBox = new wxStaticBoxSizer(wxHORIZONTAL, this, "Filename");
    // A long path keeps its start and its file name.
    m_pPath = new wxStaticText(pFileBox->GetStaticBox(), IDC_PATH, wxString(), wxDefaultPosition,
                               wxSize(380, -1), wxST_ELLIPSIZE_MIDDLE | wxST_NO_AUTORESIZE);
    pFileBox->Add(m_pPath, 1, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    auto* pBrowse = new CXPStyleButtonST(pFileBox->GetStaticBox(), IDC_BROWSE, "...", kBrowseBitmap,
                                         "Select the required filename");
    pFileBox->Add(pBrowse, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    pMain->Add(pFileBox, 0, wxEXPAND | wxALL, 8);

    const CIniProfile* pSettings = StoreProfile(m_context);
    // Creates the check box for one table entry and stores it under its table index, whatever box
    // it is shown in. GetOptions and the destructor rely on that index, not on the order on
    // screen.
    const auto addOption = [&](wxStaticBoxSizer* pBox, int nIndex) {
        auto* pCheck =
            new wxCheckBox(pBox->GetStaticBox(), IDC_ORIGINAL_RANGE + nIndex, kOptionBoxes[nIndex].pszText);
        pCheck->SetValue(pSettings ? pSettings->GetInt(kHandstrengthDistributionExportDialogSection,
                                                       OptionKey(nIndex), kOptionBoxes[nIndex].nDefault) != 0
                                   : kOptionBoxes[nIndex].nDefault != 0);
        pBox->Add(pCheck, 0, wxALL, 4);
        m_apOptions[size_t(nIndex)] = pCheck;
    };
    auto* pExportBox = new wxStaticBoxSizer(wxVERTICAL, this, "Export options");
    // Entries 6 and 7, which filter the nodes, are shown first although they come last in the
    // table.
    addOption(pExportBox, 6);
    addOption(pExportBox, 7);
    pMain->Add(pExportBox, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    auto* pDataBox = new wxStaticBoxSizer(wxVERTICAL, this, "Data options");
    for (int i = 0; i < 6; ++i)
        addOption(pDataBox, i);
    pMain->Add(pDataBox, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);

    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    pButtons->AddStretchSpacer();
    auto* pExport = new CXPStyleButtonST(this, IDOK, "&Export", kExportBitmap, "Perform the export");
    pExport->SetDefault();
    pButtons->Add(pExport, 0, wxRIGHT, 6);
    pButtons->Add(new wxButton(this, IDCANCEL, "&Close"));
    pMain->Add(pButtons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizerAndFit(pMain);
    // Comes after SetSizerAndFit, because GetSize then gives the fitted size. The user can enlarge
    // the window but not shrink it below that size, or below 400 x 380 if the fit is smaller.
    SetMinSize(wxSize(std::max(400, GetSize().x), std::max(380, GetSize().y)));
    SetPlacementSection(m_context.Store(), kHandstrengthDistributionExportDialogSection, true);
    CentreOnParent();

    m_pPath->SetLabel(ToWx(GetExportPath()));
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowse(); }, IDC_BROWSE);
    // The id range includes its last value, hence the - 1: one handler covers all the option
    // boxes.
    Bind(
        wxEVT_CHECKBOX, [this](wxCommandEvent&) { UpdateExportButton(); }, IDC_ORIGINAL_RANGE,
        IDC_ORIGINAL_RANGE + kOptions - 1);
    // SetValue sends no check box event, so the button's first state has to be set by hand.
    UpdateExportButton();
}

// Saves the options however the dialog was closed, even if nothing was exported. The check boxes
// can still be read here because wxWidgets destroys child windows later, in the base class
// destructor.
CHandstrengthDistributionExportDialog::~CHandstrengthDistributionExportDialog()
{
    if (CIniProfile* pSettings = StoreProfile(m_context))
        for (int i = 0; i < kOptions; ++i)
            pSettings->WriteInt(kHandstrengthDistributionExportDialogSection, OptionKey(i),
                                m_apOptions[size_t(i)]->GetValue() ? 1 : 0);
}

// Built from the settings at each call, with the documents folder passed along as the third
// argument. The dialog keeps no path of its own apart from the label's text.
std::string CHandstrengthDistributionExportDialog::GetExportPath() const
{
    const CIniProfile* pSettings = StoreProfile(m_context);
    return GetHandStrengthExportPath(
        pSettings ? pSettings->Read(Setting::DirectoryHandstrengthExport) : std::string(),
        pSettings ? pSettings->Read(Setting::FileHandstrengthExport) : std::string(), GetMyDocumentsFolder());
}

// Boxes 0 and 1 choose the ranges, 2 to 5 become abColumns[0] to [3], and 6 and 7 filter the
// nodes. Box 4, "Export frequency column", is therefore abColumns[2].
HandStrengthExportOptions CHandstrengthDistributionExportDialog::GetOptions() const
{
    HandStrengthExportOptions options;
    options.bOriginalRange = m_apOptions[0]->GetValue();
    options.bModifiedRange = m_apOptions[1]->GetValue();
    for (size_t i = 0; i < 4; ++i)
        options.abColumns[i] = m_apOptions[2 + i]->GetValue();
    options.bOnlyChecked = m_apOptions[6]->GetValue();
    options.bOnlyWithCount = m_apOptions[7]->GetValue();
    return options;
}

void CHandstrengthDistributionExportDialog::UpdateExportButton()
{
    // Runs after every click on an option, so the export button follows what AnyChecked says about
    // the current choice.
    FindWindow(IDOK)->Enable(GetOptions().AnyChecked());
}

void CHandstrengthDistributionExportDialog::OnBrowse()
{
    const std::string strPath = GetExportPath();
    // The path is split at its last slash into start folder and suggested name. Without a slash
    // the folder is empty and the whole path serves as the name.
    const size_t nSlash = strPath.rfind('/');
    wxFileDialog dialog(this, "Export",
                        nSlash == std::string::npos ? wxString() : ToWx(strPath.substr(0, nSlash)),
                        ToWx(strPath.substr(nSlash == std::string::npos ? 0 : nSlash + 1)),
                        "Brantel hand range distribution files (*.csv)|*.csv", wxFD_SAVE);
    if (dialog.ShowModal() == wxID_OK) {
        std::string strChosen = ToUtf8(dialog.GetPath());
        // The dot is looked for in the file name only: "/data/v1.2/range" becomes
        // "/data/v1.2/range.csv", while "range.txt" keeps its ending. Without a slash rfind gives
        // npos, and npos + 1 wraps to 0, so the search covers the whole text.
        if (strChosen.find('.', strChosen.rfind('/') + 1) == std::string::npos)
            strChosen += ".csv";
        const size_t nCut = strChosen.rfind('/');
        // Folder and name are stored separately, so a path without a slash can't be split and
        // leaves the settings unchanged.
        if (CIniProfile* pSettings = StoreProfile(m_context); pSettings && nCut != std::string::npos) {
            pSettings->Write(Setting::DirectoryHandstrengthExport, strChosen.substr(0, nCut));
            pSettings->Write(Setting::FileHandstrengthExport, strChosen.substr(nCut + 1));
        }
    }
    // Read back from the settings, so after a cancelled file dialog the label shows the same path
    // as before.
    m_pPath->SetLabel(ToWx(GetExportPath()));
    m_pPath->Refresh();
}

// Doesn't call the base handler or end the dialog, so the window stays open after an export and
// another can follow with other options.
void CHandstrengthDistributionExportDialog::OnOK(wxCommandEvent&)
{
    const std::string strPath = GetExportPath();
    // The file dialog is opened without an overwrite prompt, so the question is asked here. This
    // also covers exporting again to a remembered path without browsing; any answer but Yes leaves
    // the file alone.
    if (FileExists(strPath)) {
        wxString strQuestion = "This hand range distribution file [%s] already exist, overwrite?";
        strQuestion.Replace("%s", EscapeHtmlText(ToWx(strPath)));
        if (ShowMessageBoxText(this, strQuestion, MessageBoxType(MB_YESNO | MB_ICONQUESTION)) != IDYES)
            return;
    }
    // Written whole or not at all: a failure leaves an existing file as it was.
    const std::string strText =
        BuildHandStrengthExportText(m_strDescription, m_aRows, m_strModifiedRange, GetOptions());
    // Any failed write ends in the "Cannot open" message, whatever its cause.
    if (WriteFileAtomic(strPath, strText))
        ShowInformation(this, "Hand strength distribution successfully written to file [%s]", strPath);
    else
        ShowInformation(this, "Cannot open the file [%s]", strPath);
}
