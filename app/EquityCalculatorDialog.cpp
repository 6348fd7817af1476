/*
 * Works out the minimum equity for a call from two typed numbers and keeps it current while they
 * change. DoModal first runs Initialize, which builds the controls, places the window and loads
 * the last numbers from the opener's section. A change of either field, typed or made by the
 * arrows through OnSpin, leads to Calculate, which updates the result, the button that takes it
 * and the arrows' positions. The destructor stores both texts again.
 */
#include "app/EquityCalculatorDialog.h"

#include "app/BrantelApp.h"
#include "app/model/AllInCall.h"
#include "common/IniProfile.h"
#include "controls/EditWithBackground.h"
#include "platform/base/NumberText.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/Screens.h"
#include "platform/ui/WxText.h"
#include "rangetools/model/TextInputRules.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cmath>

namespace {

// Keys of the opener's section, default "0" each.
const char* const kKeyPot = "HandrangeCalculatorPot";
const char* const kKeyToCall = "HandrangeCalculatorLastToCall";

// Limits both the arrows' range and the numbers clamped before their conversion to int.
constexpr int kSpinMaximum = 1000000;

} // namespace

// Builds no controls yet: the opener sets the section and the position after construction, and
// Initialize reads both.
CEquityCalculatorDialog::CEquityCalculatorDialog(wxWindow* pParent)
    : CBrantelDialogBase(pParent, "Preflop all-in call", wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX,
                         IDD_EQUITY_CALCULATOR)
{
}

int CEquityCalculatorDialog::DoModal()
{
    Initialize();
    return CBrantelDialogBase::DoModal();
}

void CEquityCalculatorDialog::Initialize()
{
    // A second call, such as DoModal after an explicit Initialize, would otherwise create all the
    // controls again.
    if (m_bInitialized)
        return;
    m_bInitialized = true;
    SetBackgroundColour(ToWxColour(kBackground));
    const auto label = [this](int nId, const char* pszText) {
        return new wxStaticText(this, nId, pszText, wxDefaultPosition, wxDefaultSize, wxALIGN_RIGHT);
    };
    const auto field = [this](int nId) {
        return new wxTextCtrl(this, nId, wxString(), wxDefaultPosition, wxSize(110, -1), wxTE_RIGHT);
    };
    const auto spin = [this](int nId) {
        auto* pSpin = new wxSpinButton(this, nId, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
        pSpin->SetRange(0, kSpinMaximum);
        return pSpin;
    };
    wxStaticText* pPotLabel = label(IDC_EC_POT_LABEL, "&Pot size (incl. all-In bet):");
    m_pPot = field(IDC_EC_POT);
    m_pSpinPot = spin(IDC_EC_SPIN_POT);
    wxStaticText* pToCallLabel = label(IDC_EC_TO_CALL_LABEL, "T&o call:");
    m_pToCall = field(IDC_EC_TO_CALL);
    m_pSpinToCall = spin(IDC_EC_SPIN_TO_CALL);
    wxStaticText* pResultLabel = label(IDC_EC_RESULT_LABEL, "Result (minimum equity):");
    m_pResult = new CEditWithBackground(this, IDC_EC_RESULT, wxString(), wxDefaultPosition, wxSize(110, -1),
                                        wxTE_RIGHT | wxTE_READONLY);
    m_pResult->m_nPlayers = 2;

    auto* pGrid = new wxFlexGridSizer(3, 6, 4);
    pGrid->AddGrowableCol(0);
    // The grid has three columns, so a row without arrows still needs an empty third cell, or the
    // next row would start one cell early.
    const auto row = [&](wxStaticText* pLabel, wxWindow* pField, wxWindow* pSpin) {
        pGrid->Add(pLabel, 0, wxALIGN_CENTER_VERTICAL | wxEXPAND);
        pGrid->Add(pField, 0, wxALIGN_CENTER_VERTICAL);
        if (pSpin)
            pGrid->Add(pSpin, 0, wxALIGN_CENTER_VERTICAL);
        else
            pGrid->AddSpacer(0);
    };
    row(pPotLabel, m_pPot, m_pSpinPot);
    row(pToCallLabel, m_pToCall, m_pSpinToCall);
    auto* pResultGrid = new wxFlexGridSizer(3, 6, 4);
    pResultGrid->AddGrowableCol(0);
    pResultGrid->Add(pResultLabel, 0, wxALIGN_CENTER_VERTICAL | wxEXPAND);
    pResultGrid->Add(m_pResult, 0, wxALIGN_CENTER_VERTICAL);
    // The result stands in a grid of its own below the line. A spacer as wide as the arrows keeps
    // its field in line with the two above.
    pResultGrid->AddSpacer(m_pSpinPot->GetBestSize().x);

    auto* pTop = new wxBoxSizer(wxVERTICAL);
    pTop->Add(pGrid, 0, wxEXPAND | wxALL, 10);
    pTop->Add(new wxStaticLine(this, wxID_ANY), 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
    pTop->Add(pResultGrid, 0, wxEXPAND | wxALL, 10);
    pTop->Add(CreateButtonRow(BUTTON_OK | BUTTON_CANCEL), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    // The OK button exists only after CreateButtonRow, so it is looked up and relabelled here.
    m_pTake = static_cast<wxButton*>(FindWindow(IDOK));
    m_pTake->SetLabel("&Take it");
    // Fitted before the placement below, which needs the final size to keep the window on the
    // screen.
    SetSizerAndFit(pTop);

    Bind(
        wxEVT_TEXT, [this](wxCommandEvent&) { Calculate(); }, IDC_EC_POT);
    Bind(
        wxEVT_TEXT, [this](wxCommandEvent&) { Calculate(); }, IDC_EC_TO_CALL);
    for (auto [pSpin, pField] : {std::pair{m_pSpinPot, m_pPot}, std::pair{m_pSpinToCall, m_pToCall}}) {
        // The field is copied into an init capture because a structured binding cannot be captured
        // by name before C++20.
        pSpin->Bind(wxEVT_SPIN_UP, [this, pField = pField](wxSpinEvent&) { OnSpin(pField, 1); });
        pSpin->Bind(wxEVT_SPIN_DOWN, [this, pField = pField](wxSpinEvent&) { OnSpin(pField, -1); });
    }

    if (m_nLeft != -1 && m_nTop != -1) {
        const wxRect rcScreen = GetVirtualScreenRect();
        const wxSize size = GetSize();
        int nX = m_nLeft, nY = m_nTop;
        // The rectangle is passed as left, top, right and bottom: x -1920 with width 3840 gives a
        // right edge of 1920.
        ClampToVirtualScreen(
            nX, nY, size.x, size.y,
            {rcScreen.x, rcScreen.y, rcScreen.x + rcScreen.width, rcScreen.y + rcScreen.height});
        Move(nX, nY);
    } else {
        CentreOnParent();
    }
    const CIniProfile& ini = GetWindowContext().Store();
    // ChangeValue sends no text event, so the single Calculate below works with both loaded
    // numbers.
    m_pPot->ChangeValue(ToWx(ini.GetString(m_strSection, kKeyPot, "0")));
    m_pToCall->ChangeValue(ToWx(ini.GetString(m_strSection, kKeyToCall, "0")));
    Calculate();
}

void CEquityCalculatorDialog::Calculate()
{
    // An empty field yields no figure: handing back an earlier one for other numbers would mislead.
    const std::optional<double> dEquity =
        MinimumCallEquity(ToUtf8(m_pPot->GetValue()), ToUtf8(m_pToCall->GetValue()));
    if (dEquity) {
        m_dResult = *dEquity;
        m_pResult->ChangeValue(ToWx(FormatCallEquity(*dEquity)));
    } else {
        // m_dResult keeps its earlier value here, but the button that would take it is disabled
        // below.
        m_pResult->ChangeValue(wxString());
    }
    m_pResult->Refresh();
    m_pTake->Enable(!m_pResult->GetValue().empty());
    // The arrows start from the numbers shown, so both stay usable whatever was typed.
    for (auto [pSpin, pField] : {std::pair{m_pSpinPot, m_pPot}, std::pair{m_pSpinToCall, m_pToCall}})
        pSpin->SetValue(static_cast<int>(
            std::clamp(std::floor(LeadingDoubleC(ToUtf8(pField->GetValue()))), 0.0, double(kSpinMaximum))));
}

// From "12.7" the up arrow gives 13 and the down arrow 11, as the fraction is dropped before the
// step; at 0 the down arrow stays at 0. SetValue, unlike ChangeValue, sends the text event that
// starts Calculate.
void CEquityCalculatorDialog::OnSpin(wxTextCtrl* pField, int nStep)
{
    // The arrows step the field's whole number by one within 0 to 1,000,000.
    const double dValue = std::floor(LeadingDoubleC(ToUtf8(pField->GetValue()))) + nStep;
    pField->SetValue(wxString::Format("%d", static_cast<int>(std::clamp(dValue, 0.0, double(kSpinMaximum)))));
}

// A dialog that was never initialized has no fields to read, and without a section there is no
// place for the numbers. Otherwise the controls still exist here, since the base class destroys
// them after this body.
CEquityCalculatorDialog::~CEquityCalculatorDialog()
{
    // Kept whichever way the dialog ended.
    if (!m_bInitialized || m_strSection.empty())
        return;
    CIniProfile& ini = GetWindowContext().Store();
    ini.WriteString(m_strSection, kKeyPot, ToUtf8(m_pPot->GetValue()));
    ini.WriteString(m_strSection, kKeyToCall, ToUtf8(m_pToCall->GetValue()));
}
