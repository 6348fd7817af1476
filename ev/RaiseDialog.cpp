#include "ev/RaiseDialog.h"

#include "common/Formatting.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Accessible.h"
#include "platform/ui/WxText.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

#include <wx/utils.h>

#include <cmath>
#include <utility>

namespace {

const int s_anOptionIds[CRaiseDialog::kOptions] = {IDC_RAISE_MIN,
                                                   IDC_RAISE_POT,
                                                   IDC_RAISE_ALL_IN,
                                                   IDC_RAISE_HALF_POT,
                                                   IDC_RAISE_TWO_THIRDS_POT,
                                                   IDC_RAISE_THREE_QUARTERS_POT};
const char* const s_apszOptions[CRaiseDialog::kOptions] = {"Minraise (%s)", "Pot (%s)",     "All in (%s)",
                                                           "1/2 pot (%s)",  "2/3 pot (%s)", "3/4 pot (%s)"};

} // namespace

CRaiseDialog::CRaiseDialog(wxWindow* pParent) : CBrantelDialogBase(pParent, "raise ...")
{
    // The group's hidden first member stands for "no option" (-1): a shown group always has one set.
    m_pNoOption = new wxRadioButton(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_pNoOption->Hide();
    auto* pOptions = new wxFlexGridSizer(2, 6, 16);
    // Row by row: min and 1/2 pot, pot and 2/3 pot, all in and 3/4 pot.
    for (int nRow = 0; nRow < 3; ++nRow)
        for (int nColumn = 0; nColumn < 2; ++nColumn) {
            const int i = nRow + 3 * nColumn;
            m_apOption[i] = new wxRadioButton(this, s_anOptionIds[i], "");
            pOptions->Add(m_apOption[i]);
            m_apOption[i]->Bind(wxEVT_RADIOBUTTON, [this, i](wxCommandEvent&) { OnOption(i); });
        }
    m_pSlider = new wxSlider(this, IDC_RAISE_SLIDER, 0, 0, 1, wxDefaultPosition, wxSize(260, -1));
    m_pEdit = new wxTextCtrl(this, IDC_RAISE_AMOUNT, "", wxDefaultPosition, wxSize(90, -1));
    SetAccessibleName(m_pSlider, "Raise amount slider");
    SetAccessibleName(m_pEdit, "Raise amount");
    auto* pAmount = new wxBoxSizer(wxHORIZONTAL);
    pAmount->Add(m_pSlider, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    pAmount->Add(m_pEdit, 0, wxALIGN_CENTER_VERTICAL);
    auto* pMain = new wxBoxSizer(wxVERTICAL);
    pMain->Add(pOptions, 0, wxALL, 12);
    pMain->Add(pAmount, 0, wxEXPAND | wxLEFT | wxRIGHT, 12);
    pMain->Add(CreateButtonRow(BUTTON_OK | BUTTON_CANCEL), 0, wxEXPAND | wxALL, 12);
    // Sized to its controls from the start: laid out at a default size, its buttons were squeezed.
    SetSizerAndFit(pMain);
    m_pSlider->Bind(wxEVT_SLIDER, &CRaiseDialog::OnSlider, this);
    m_pEdit->Bind(wxEVT_TEXT, &CRaiseDialog::OnEdit, this);
}

double CRaiseDialog::GetOptionValue(int nChoice) const
{
    const double adValues[kOptions] = {m_dMin,     m_dPot,          m_dAllIn,
                                       m_dHalfPot, m_dTwoThirdsPot, m_dThreeQuartersPot};
    return nChoice >= 0 && nChoice < kOptions ? adValues[nChoice] : m_dAmount;
}

int CRaiseDialog::DoModal()
{
    // The options' texts and the size they need come before the show: a shown window would first lay its
    // buttons out at the old, narrower size.
    TransferDataToWindow();
    if (m_ptPos != wxPoint(-1, -1))
        Move(m_ptPos);
    return CBrantelDialogBase::DoModal();
}

bool CRaiseDialog::TransferDataToWindow()
{
    if (m_bBet)
        SetTitle("bet ...");
    for (double* pd : {&m_dMin, &m_dPot, &m_dHalfPot, &m_dTwoThirdsPot, &m_dThreeQuartersPot})
        *pd = std::min(*pd, m_dAllIn);
    m_pSlider->SetRange(int(m_dMin * 100.0), std::max(int(m_dMin * 100.0) + 1, int(m_dAllIn * 100.0)));
    for (int i = 0; i < kOptions; ++i) {
        wxString strFormat = i == 0 && m_bBet ? "Minbet (%s)" : s_apszOptions[i];
        strFormat.Replace("%s", ToWx(FormatDoubleOrExponent(GetOptionValue(i), 2)));
        m_apOption[i]->SetLabel(strFormat);
        m_apOption[i]->SetValue(i == m_nChoice);
    }
    m_pNoOption->SetValue(m_nChoice < 0 || m_nChoice >= kOptions);
    ShowAmount(true, true);
    GetSizer()->SetSizeHints(this);
    return true;
}

void CRaiseDialog::ShowAmount(bool bEdit, bool bSlider)
{
    if (bEdit)
        m_pEdit->ChangeValue(ToWx(FormatDoubleOrExponent(m_dAmount, 2)));
    if (bSlider)
        m_pSlider->SetValue(int(m_dAmount * 100.0));
}

void CRaiseDialog::OnOption(int nChoice)
{
    m_nChoice = nChoice;
    m_dAmount = GetOptionValue(nChoice);
    ShowAmount(true, true);
}

void CRaiseDialog::OnSlider(wxCommandEvent&)
{
    // The slider gives whole units: the position in hundredths taken up to the next whole number.
    const double v = std::ceil(m_pSlider->GetValue() / 100.0);
    m_dAmount = std::min(v, m_dAllIn);
    ShowAmount(true, false);
    if (v != m_dLastSliderValue) {
        m_pNoOption->SetValue(true);
        m_nChoice = -1;
        m_dLastSliderValue = v;
    }
}

void CRaiseDialog::OnEdit(wxCommandEvent&)
{
    m_dAmount = LeadingDoubleC(std::string(m_pEdit->GetValue().utf8_str()));
    m_pEdit->SetInsertionPointEnd();
    ShowAmount(false, true);
}

void CRaiseDialog::CreateModeless(std::function<void(CRaiseDialog&)> fnDone)
{
    m_fnDone = std::move(fnDone);
    TransferDataToWindow();
    if (m_ptPos != wxPoint(-1, -1))
        Move(m_ptPos);
    Show();
    // The pointer is watched rather than the window's own leave events, which its controls would split.
    Bind(wxEVT_TIMER, &CRaiseDialog::OnLeaveTimer, this);
    m_timerLeave.Start(40);
}

void CRaiseDialog::OnLeaveTimer(wxTimerEvent&)
{
    const wxPoint pt = wxGetMousePosition();
    if (GetScreenRect().Contains(pt))
        m_bTracking = true;
    else if (m_bTracking)
        OnPointerLeft(pt);
}

void CRaiseDialog::OnPointerLeft(const wxPoint& ptScreen)
{
    m_bTracking = false;
    if (!IsInGrace(ptScreen))
        CloseModeless();
}

bool CRaiseDialog::IsInGrace(const wxPoint& ptScreen) const
{
    wxRect rcGrace = GetScreenRect();
    rcGrace.height += 21;
    return rcGrace.Contains(ptScreen);
}

void CRaiseDialog::CloseModeless()
{
    if (!m_fnDone)
        return;
    m_timerLeave.Stop();
    Hide();
    // Once, after the event that ended it: the owner destroys the dialog.
    CallAfter([this, fnDone = std::exchange(m_fnDone, nullptr)] { fnDone(*this); });
}

void CRaiseDialog::AcceptModeless()
{
    if (!m_fnDone)
        return;
    m_bAccepted = true;
    CloseModeless();
}

void CRaiseDialog::OnOK(wxCommandEvent& event)
{
    if (m_fnDone)
        AcceptModeless();
    else
        CBrantelDialogBase::OnOK(event);
}

void CRaiseDialog::OnCancel(wxCommandEvent& event)
{
    if (m_fnDone)
        CloseModeless();
    else
        CBrantelDialogBase::OnCancel(event);
}
