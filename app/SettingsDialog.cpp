/*
 * Builds the settings form and moves its values to and from the application object. One table
 * describes the number fields, and the creating, loading and storing loops all run over it, so an
 * index means the same field in the table and in m_apSpins. Loading reads the application's
 * members; storing passes each control's value to ChangeAndWrite together with the settings store.
 * Without an application object both directions succeed and do nothing.
 */
#include "app/SettingsDialog.h"
#include "platform/ui/Accessible.h"

#include "app/BrantelApp.h"
#include "common/IniProfile.h"
#include "common/SettingKeys.h"
#include "platform/ui/ResourceCatalogue.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include <cstdlib>
#include <string>

namespace {
constexpr int s_nIcon = 100;

// The five number fields: id, setting, largest value, label and explanation (hidden rows
// have no texts shown).
struct NumberField
{
    int nId;
    const IntSetting* pSetting;
    // Upper limit of the spin control; the lower limit is 0 for all the fields.
    int nMax;
    const char* pszLabel;
    // Text to the right of the field. When empty, no accessible name is set, but the label still
    // fills its grid cell.
    const char* pszUnit;
    bool bHidden;
};
// The first entry has to stay the main window's time, because the constructor binds the check for
// negative input to m_apSpins[0]. A sixth entry would also need a larger m_apSpins and new bounds
// in the three loops.
const NumberField s_aFields[5] = {
    {CSettingsDialog::IDC_EVALUATION_TIME, &Setting::EvaluationTime, 1000,
     "(Monte Carlo) &Evaluation time:", "Seconds in main window (0 = infinite)", false},
    {CSettingsDialog::IDC_EVALUATION_TIME2, &Setting::EvaluationTime2, 1000,
     "(Monte Carlo) E&valuation time:", "Seconds in heatmap (0 = infinite)", false},
    {CSettingsDialog::IDC_EVALUATION_TIME3, &Setting::EvaluationTime3, 1000,
     "(Monte Carlo) Ev&aluation time:", "Seconds in scenario analyser (0 = infinite)", false},
    {CSettingsDialog::IDC_DECIMALS, &Setting::Decimals, 10, "Max decimal places for weights:", "", false},
    {CSettingsDialog::IDC_DECIMALS_PERCENTAGES, &Setting::DecimalsPercentages, 10,
     "Max decimal places for percentages:", "", true},
};
} // namespace

CSettingsDialog::CSettingsDialog(wxWindow* pParent) : CBrantelDialogBase(pParent, "Settings")
{
    const wxBitmap icon = LoadResourceBitmap(s_nIcon);
    if (icon.IsOk()) {
        wxIcon programIcon;
        programIcon.CopyFromBitmap(icon);
        SetIcon(programIcon);
    }
    // Three columns: label, field, unit. Each pass of the loop adds exactly three cells, hidden
    // ones included, which keeps the rows aligned.
    auto* pGrid = new wxFlexGridSizer(3, 6, 6);
    for (int i = 0; i < 5; ++i) {
        const NumberField& field = s_aFields[i];
        auto* pLabel =
            new wxStaticText(this, wxID_ANY, field.pszLabel, wxDefaultPosition, wxDefaultSize, wxALIGN_RIGHT);
        // Starts at 0; the stored value arrives in TransferDataToWindow.
        m_apSpins[i] = new wxSpinCtrl(this, field.nId, wxString(), wxDefaultPosition, wxDefaultSize,
                                      wxSP_ARROW_KEYS | wxALIGN_RIGHT, 0, field.nMax, 0);
        auto* pUnit = new wxStaticText(this, wxID_ANY, field.pszUnit);
        // The three timers share their label; the text after each tells them apart.
        if (*field.pszUnit)
            SetAccessibleName(m_apSpins[i], wxControl::RemoveMnemonics(field.pszLabel).BeforeLast(':') +
                                                ", " + field.pszUnit);
        pGrid->Add(pLabel, 0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT);
        pGrid->Add(m_apSpins[i], 0, wxALIGN_CENTER_VERTICAL);
        pGrid->Add(pUnit, 0, wxALIGN_CENTER_VERTICAL);
        // Hidden fields are created all the same, so the transfer loops can use all five pointers
        // without a test. The sizer gives hidden controls no room.
        if (field.bHidden) {
            pLabel->Hide();
            m_apSpins[i]->Hide();
            pUnit->Hide();
        }
    }
    m_pReEvalBoard = new wxCheckBox(this, IDC_REEVAL_BOARD, "Automatically reevaluate if &board changed");
    m_pReEvalRange =
        new wxCheckBox(this, IDC_REEVAL_RANGE, "Automatically reevaluate if players &range changed");
    m_pAllowResizing = new wxCheckBox(this, IDC_ALLOW_RESIZING, "Allow matrix resizing in hand range dialog");
    // Hidden but still filled and read, so OK writes the setting back instead of losing it.
    m_pAllowResizing->Hide();
    // wxRB_GROUP starts the group, and m_pSaveEveryChange, created later without the flag, joins
    // it. Selecting one therefore clears the other.
    m_pSaveAtEnd = new wxRadioButton(this, IDC_SAVE_AT_END, "Save ranges only at the end of the program",
                                     wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    auto* pNote = new wxStaticText(this, wxID_ANY, "(Recommended for a very large number of ranges.)");
    m_pSaveEveryChange = new wxRadioButton(this, IDC_SAVE_EVERY_CHANGE, "Save ranges with every change");

    auto* pMain = new wxBoxSizer(wxVERTICAL);
    pMain->Add(pGrid, 0, wxALL, 10);
    pMain->Add(m_pReEvalBoard, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
    pMain->Add(m_pReEvalRange, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
    pMain->Add(m_pAllowResizing, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
    pMain->Add(m_pSaveAtEnd, 0, wxLEFT | wxRIGHT | wxTOP, 10);
    pMain->Add(pNote, 0, wxLEFT | wxRIGHT, 32);
    pMain->Add(m_pSaveEveryChange, 0, wxLEFT | wxRIGHT | wxTOP, 10);
    pMain->Add(CreateButtonRow(BUTTON_OK | BUTTON_CANCEL), 0, wxEXPAND | wxALL, 10);
    // Has to follow the Hide calls and the last Add, since the size is computed here; centring
    // then needs that final size.
    SetSizerAndFit(pMain);
    CentreOnParent();
    m_apSpins[0]->Bind(wxEVT_TEXT, &CSettingsDialog::OnEvaluationTimeText, this);
}

void CSettingsDialog::OnEvaluationTimeText(wxCommandEvent& event)
{
    // Lets the control's own handling of the text go on as well.
    event.Skip();
    // The number the text starts with, as the integer read takes it ("-" alone is no number).
    const std::string strText = event.GetString().utf8_string();
    // "-5" reads as -5 and is reset. "-" and an empty text read as 0 and stay, so the user can go
    // on typing. The "0" set below passes this test, so the reset does not repeat itself.
    if (std::strtol(strText.c_str(), nullptr, 10) >= 0)
        return;
    // Not from inside the field's own change notification.
    CallAfter([this] { m_apSpins[0]->SetValue("0"); });
}

bool CSettingsDialog::TransferDataToWindow()
{
    const CBrantelApp* pApp = GetBrantelApp();
    if (!pApp)
        return true;
    // Each setting in the table has to be one that Find knows, since its result is dereferenced.
    for (int i = 0; i < 5; ++i)
        m_apSpins[i]->SetValue(*pApp->Find(*s_aFields[i].pSetting));
    // Any value other than 0 shows as ticked. Storing writes 1 or 0, so a stored 5 becomes 1 after
    // OK.
    m_pReEvalBoard->SetValue(pApp->m_nReEvalIfBoardChanged != 0);
    m_pReEvalRange->SetValue(pApp->m_nReEvalIfRangeChanged != 0);
    m_pAllowResizing->SetValue(pApp->m_nAllowMatrixResizing != 0);
    (pApp->m_nSaveRangesOnlyAtEnd ? m_pSaveAtEnd : m_pSaveEveryChange)->SetValue(true);
    return true;
}

bool CSettingsDialog::TransferDataFromWindow()
{
    CBrantelApp* pApp = GetBrantelApp();
    if (!pApp)
        return true;
    CIniProfile& store = pApp->WindowContext().Store();
    for (int i = 0; i < 5; ++i)
        pApp->ChangeAndWrite(store, *s_aFields[i].pSetting, m_apSpins[i]->GetValue());
    pApp->ChangeAndWrite(store, Setting::ReEvalIfBoardChanged, m_pReEvalBoard->GetValue() ? 1 : 0);
    pApp->ChangeAndWrite(store, Setting::ReEvalIfRangeChanged, m_pReEvalRange->GetValue() ? 1 : 0);
    pApp->ChangeAndWrite(store, Setting::AllowMatrixResizing, m_pAllowResizing->GetValue() ? 1 : 0);
    // One button is enough to read, because the other is its opposite within the group.
    pApp->ChangeAndWrite(store, Setting::SaveRangesOnlyAtEnd, m_pSaveAtEnd->GetValue() ? 1 : 0);
    return true;
}
