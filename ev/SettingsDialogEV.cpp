#include "ev/SettingsDialogEV.h"

#include "common/AppSettings.h"
#include "common/IniProfile.h"
#include "controls/ChoiceCtl.h"
#include "ev/model/CurrencyList.h"
#include "ev/model/EVTreeData.h"
#include "platform/base/NumberText.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/WxText.h"
#include "sharedobjects/WindowContext.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {

constexpr const char* s_pszSection = "EV";
const char* const s_apszPercentages[] = {"relative percentage of occurance",
                                         "relative percentage of previous range combos",
                                         "absolute percentage of all combos"};
const char* const s_apszArrows[] = {"Arrow width &preflop", "Arrow width &flop", "Arrow width &turn",
                                    "Arrow width &river"};
// The arrow width settings by street.
const IntSetting* const s_apArrowWidths[] = {&Setting::EVArrowWidthPreflop, &Setting::EVArrowWidthFlop,
                                             &Setting::EVArrowWidthTurn, &Setting::EVArrowWidthRiver};

int ArrowWidth(const CAppSettings& settings, int nStreet)
{
    return *settings.Find(*s_apArrowWidths[nStreet]);
}

std::string FlagKey(int n)
{
    return "EVMessageboxChecked" + std::to_string(n);
}

} // namespace

CSettingsDialogEV::CSettingsDialogEV(wxWindow* pParent, CWindowContext& context, CEVTreeData& tree,
                                     std::function<void()> fnRedraw)
    : CBrantelDialogBase(pParent, "Settings"), m_context(context), m_tree(tree),
      m_fnRedraw(std::move(fnRedraw))
{
    CAppSettings& settings = m_context.Settings();
    for (int s = 0; s < 4; ++s)
        m_nSavedArrowWidth[s] = ArrowWidth(settings, s);
    m_nSavedPercentages = settings.m_nEVPercentages;
    m_nSavedLongNames = settings.m_nEVPostflopLongNames;

    auto* pMain = new wxBoxSizer(wxVERTICAL);
    auto* pCalc = new wxStaticBoxSizer(wxVERTICAL, this, "Calculation");
    m_pAutomaticHU = new wxCheckBox(pCalc->GetStaticBox(), IDC_EVS_AUTOMATIC_HU,
                                    "Automatically calculate heads up equity");
    m_pAutomaticHU->Hide();
    m_pAutomatic = new wxCheckBox(pCalc->GetStaticBox(), IDC_EVS_AUTOMATIC, "Automatic calculation");
    pCalc->Add(m_pAutomatic, 0, wxALL, 4);
    auto* pIterations = new wxBoxSizer(wxHORIZONTAL);
    pIterations->Add(
        new wxStaticText(pCalc->GetStaticBox(), IDC_EVS_ITERATIONS_LABEL, "Monte carlo iterations:"), 0,
        wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    m_pIterations =
        new wxTextCtrl(pCalc->GetStaticBox(), IDC_EVS_ITERATIONS, "", wxDefaultPosition, wxSize(80, -1));
    pIterations->Add(m_pIterations);
    m_pSpin = new wxSpinButton(pCalc->GetStaticBox(), IDC_EVS_ITERATIONS_SPIN, wxDefaultPosition,
                               wxDefaultSize, wxSP_VERTICAL);
    m_pSpin->SetRange(0, 10000);
    pIterations->Add(m_pSpin, 0, wxRIGHT, 6);
    pIterations->Add(new wxStaticText(pCalc->GetStaticBox(), IDC_EVS_THOUSANDS_LABEL, "(* 1000)"), 0,
                     wxALIGN_CENTER_VERTICAL);
    pCalc->Add(pIterations, 0, wxALL, 4);
    m_pAllSubconditions = new wxCheckBox(pCalc->GetStaticBox(), IDC_EVS_ALL_SUBCONDITIONS,
                                         "&Evaluate all subconditions (off = ZUDE mode)");
    pCalc->Add(m_pAllSubconditions, 0, wxALL, 4);
    pMain->Add(pCalc, 0, wxEXPAND | wxALL, 10);

    auto* pDisplay = new wxStaticBoxSizer(wxVERTICAL, this, "Display");
    m_pLongNames = new wxCheckBox(pDisplay->GetStaticBox(), IDC_EVS_LONG_NAMES,
                                  "Show postflop conditions as long names");
    pDisplay->Add(m_pLongNames, 0, wxALL, 4);
    pDisplay->Add(new wxStaticText(pDisplay->GetStaticBox(), wxID_ANY, "Display percentages as ..."), 0,
                  wxLEFT | wxTOP, 4);
    m_pPercentages = new CChoiceCtl(pDisplay->GetStaticBox(), IDC_EVS_PERCENTAGES);
    for (const char* psz : s_apszPercentages)
        m_pPercentages->Append(psz);
    pDisplay->Add(m_pPercentages, 0, wxEXPAND | wxALL, 4);
    auto* pArrows = new wxFlexGridSizer(2, 2, 8);
    pArrows->AddGrowableCol(1);
    for (int s = 0; s < 4; ++s) {
        pArrows->Add(new wxStaticText(pDisplay->GetStaticBox(), wxID_ANY, s_apszArrows[s]), 0,
                     wxALIGN_CENTER_VERTICAL);
        m_apArrow[s] = new wxSlider(pDisplay->GetStaticBox(), IDC_EVS_ARROW_PREFLOP + s,
                                    std::clamp(m_nSavedArrowWidth[s], 120, 500), 120, 500, wxDefaultPosition,
                                    wxSize(220, -1));
        pArrows->Add(m_apArrow[s], 1, wxEXPAND);
    }
    pDisplay->Add(pArrows, 0, wxEXPAND | wxALL, 4);
    auto* pCurrency = new wxBoxSizer(wxHORIZONTAL);
    pCurrency->Add(new wxStaticText(pDisplay->GetStaticBox(), wxID_ANY, "Currency:"), 0,
                   wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    m_pCurrency = new CChoiceCtl(pDisplay->GetStaticBox(), IDC_EVS_CURRENCY);
    pCurrency->Add(m_pCurrency, 1);
    pDisplay->Add(pCurrency, 0, wxEXPAND | wxALL, 4);
    pMain->Add(pDisplay, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);

    pMain->Add(new wxButton(this, IDC_EVS_RESET, "Reset all \"Don't show this message again.\""), 0,
               wxLEFT | wxRIGHT | wxTOP, 10);
    pMain->Add(CreateButtonRow(BUTTON_OK | BUTTON_CANCEL), 0, wxEXPAND | wxALL, 10);
    SetSizerAndFit(pMain);
    GrowToContentsOnShow(); // lists and texts are filled after this

    // The values at opening.
    m_pAutomaticHU->SetValue(settings.m_nEVAutomaticHU != 0);
    m_pAutomatic->SetValue(settings.m_nEVAutomaticMW != 0);
    m_pLongNames->SetValue(settings.m_nEVPostflopLongNames != 0);
    m_pAllSubconditions->SetValue(settings.m_bEvaluateAllSubconditions != 0);
    m_pSpin->SetValue(std::clamp(settings.m_nEVIterations, 0, 10000));
    m_pIterations->ChangeValue(wxString::Format("%d", settings.m_nEVIterations));
    m_pPercentages->SetSelection(std::clamp(settings.m_nEVPercentages, 0, 2));
    // The selection is the file's first item that names a currency (not the tree's currency); headings
    // and empty lines are in the list but never its value.
    m_astrCurrencies = ReadCurrencyItems();
    for (const std::string& strItem : m_astrCurrencies)
        m_pCurrency->Append(ToWx(strItem));
    std::string strSign;
    for (size_t i = 0; i < m_astrCurrencies.size() && m_nCurrencyItem < 0; ++i)
        if (GetCurrencySign(m_astrCurrencies[i], strSign))
            m_nCurrencyItem = int(i);
    if (m_nCurrencyItem >= 0)
        m_pCurrency->SetSelection(m_nCurrencyItem);
    UpdateResetButton();

    m_pAutomaticHU->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        m_context.Settings().Change(Setting::EVAutomaticHU, m_pAutomaticHU->GetValue() ? 1 : 0);
        UpdateResetButton();
    });
    m_pAutomatic->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        m_context.Settings().Change(Setting::EVAutomaticMW, m_pAutomatic->GetValue() ? 1 : 0);
        UpdateResetButton();
    });
    m_pLongNames->Bind(wxEVT_CHECKBOX, &CSettingsDialogEV::OnLongNames, this);
    m_pSpin->Bind(wxEVT_SPIN_UP, &CSettingsDialogEV::OnSpin, this);
    m_pSpin->Bind(wxEVT_SPIN_DOWN, &CSettingsDialogEV::OnSpin, this);
    m_pIterations->Bind(wxEVT_TEXT, &CSettingsDialogEV::OnIterations, this);
    m_pPercentages->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        m_context.Settings().Change(Setting::EVPercentages, m_pPercentages->GetSelection());
        Relayout();
    });
    for (int s = 0; s < 4; ++s)
        m_apArrow[s]->Bind(wxEVT_SLIDER, [this, s](wxCommandEvent&) { OnArrowWidth(s); });
    m_pCurrency->Bind(wxEVT_CHOICE, &CSettingsDialogEV::OnCurrency, this);
    Bind(wxEVT_BUTTON, &CSettingsDialogEV::OnReset, this, IDC_EVS_RESET);
}

CSettingsDialogEV::~CSettingsDialogEV()
{
    const CAppSettings& settings = m_context.Settings();
    CIniProfile& profile = m_context.Store();
    for (const IntSetting* pSetting :
         {&Setting::EVAutomaticHU, &Setting::EVAutomaticMW, &Setting::EVIterations,
          &Setting::EVPostflopLongNames, &Setting::EVPercentages})
        (void)profile.Write(*pSetting, *settings.Find(*pSetting));
    for (const IntSetting* pSetting : s_apArrowWidths)
        (void)profile.Write(*pSetting, *settings.Find(*pSetting));
}

int CSettingsDialogEV::DoModal()
{
    if (m_ptPos.x >= 0 && m_ptPos.y >= 0)
        Move(m_ptPos);
    return CBrantelDialogBase::DoModal();
}

void CSettingsDialogEV::UpdateResetButton()
{
    bool bAny = false;
    for (int n = 1; n <= kMessageFlags; ++n)
        bAny = bAny || m_context.Store().GetInt(s_pszSection, FlagKey(n), 0) != 0;
    FindWindow(IDC_EVS_RESET)->Enable(bAny);
}

void CSettingsDialogEV::Relayout()
{
    m_tree.Relayout();
    if (m_fnRedraw)
        m_fnRedraw();
}

void CSettingsDialogEV::OnArrowWidth(int nStreet)
{
    if (m_apArrow[nStreet]->GetValue() == ArrowWidth(m_context.Settings(), nStreet))
        return;
    m_context.Settings().Change(*s_apArrowWidths[nStreet], m_apArrow[nStreet]->GetValue());
    Relayout();
}

void CSettingsDialogEV::OnSpin(wxSpinEvent& event)
{
    const int nStep = event.GetEventType() == wxEVT_SPIN_UP ? 1 : -1;
    const int nValue = std::max(0, LeadingIntC(std::string(m_pIterations->GetValue().utf8_str())) + nStep);
    m_context.Settings().Change(Setting::EVIterations, nValue);
    m_pIterations->ChangeValue(wxString::Format("%d", nValue));
}

void CSettingsDialogEV::OnIterations(wxCommandEvent&)
{
    int nValue = LeadingIntC(std::string(m_pIterations->GetValue().utf8_str()));
    if (nValue < 0) {
        nValue = 0;
        m_pIterations->ChangeValue("0");
    }
    m_context.Settings().Change(Setting::EVIterations, nValue);
}

void CSettingsDialogEV::OnLongNames(wxCommandEvent&)
{
    const int nLong = m_pLongNames->GetValue() ? 1 : 0;
    if (nLong == m_context.Settings().m_nEVPostflopLongNames)
        return;
    m_context.Settings().Change(Setting::EVPostflopLongNames, nLong);
    m_tree.UpdateConditionTexts();
    Relayout();
}

void CSettingsDialogEV::OnCurrency(wxCommandEvent&)
{
    const int nItem = m_pCurrency->GetSelection();
    if (nItem >= 0 && nItem < int(m_astrCurrencies.size()) &&
        GetCurrencySign(m_astrCurrencies[size_t(nItem)], m_tree.m_strCurrency))
        m_nCurrencyItem = nItem;
    else if (m_nCurrencyItem >= 0)
        m_pCurrency->SetSelection(m_nCurrencyItem); // a heading cannot be chosen
    else
        m_pCurrency->SetSelection(wxNOT_FOUND);
    if (m_fnRedraw)
        m_fnRedraw();
}

void CSettingsDialogEV::OnReset(wxCommandEvent&)
{
    for (int n = 1; n <= kMessageFlags; ++n)
        (void)m_context.Store().WriteInt(s_pszSection, FlagKey(n), 0);
    UpdateResetButton();
}

void CSettingsDialogEV::OnOK(wxCommandEvent& event)
{
    m_context.Settings().m_bEvaluateAllSubconditions = m_pAllSubconditions->GetValue() ? 1 : 0;
    Relayout();
    CBrantelDialogBase::OnOK(event);
}

void CSettingsDialogEV::OnCancel(wxCommandEvent& event)
{
    CAppSettings& settings = m_context.Settings();
    for (int s = 0; s < 4; ++s)
        settings.Change(*s_apArrowWidths[s], m_nSavedArrowWidth[s]);
    settings.Change(Setting::EVPercentages, m_nSavedPercentages);
    settings.Change(Setting::EVPostflopLongNames, m_nSavedLongNames);
    m_tree.UpdateConditionTexts();
    Relayout();
    CBrantelDialogBase::OnCancel(event);
}
