/*
 * Works out each player's ICM equity from a column of payouts and a column of chip stacks, and
 * refreshes it as the fields change. A change of structure, player count or field goes through
 * UpdateControls, which fills the payouts from a chosen structure if one applies, enables the
 * first m_nPlaces rows and calls OnCalculate. OnCalculate gets its numbers from ReadRows, which
 * hands back either the parsed rows or a refusal with the field at fault. An m_nStructure of -1
 * stands for payouts typed by hand, so editing a field or the player count lets go of the
 * structure.
 */
#include "ev/DialogICM.h"

#include "common/Formatting.h"
#include "common/ui/MessageBox.h"
#include "controls/ChoiceCtl.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/OwnerdrawedStatic.h"
#include "ev/EVSetupDialogs.h"
#include "ev/model/ICMEquity.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Accessible.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/WxText.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {

const double s_adDefaultStacks[kEVSeats] = {10000, 9000, 8000, 7000, 6000, 5000, 4000, 3000, 2000, 1000};

// Bold text between ESC "E" and ESC "F"; ESC "C2" colours it.
wxString Bold(const wxString& strText)
{
    // The literal is split because a hex escape takes in every hex digit that follows: written in
    // one piece, E would become part of the character code. The same holds for F and C2.
    return "\x1b"
           "E" +
           strText +
           "\x1b"
           "F";
}

wxString Coloured(const wxString& strText)
{
    return "\x1b"
           "C2" +
           strText;
}

COwnerdrawedStatic* Panel(wxWindow* pParent, const CControlDrawing& drawing, int nId,
                          const wxString& strText = wxString())
{
    auto* pPanel = new COwnerdrawedStatic(pParent, drawing, nId, strText, wxDefaultPosition, wxSize(90, 22));
    // The frame depends on the numeric order of the control ids, so renumbering them changes which
    // panels have a border.
    pPanel->m_bBorder = nId >= IDC_ICM_FIRST_RESULT;
    return pPanel;
}

} // namespace

CDialogICM::CDialogICM(wxWindow* pParent, const CControlDrawing& drawing)
    : CBrantelDialogBase(pParent, "ICM calculator")
{
    m_pStructures = new COwnerdrawedCombobox(this, IDC_ICM_STRUCTURES, wxDefaultPosition, wxSize(260, -1));
    // The selected index of the combo box is later looked up in m_aStructures, so both must keep
    // the same order.
    m_aStructures = LoadPayoutStructures(*m_pStructures);
    m_pStructures->FitWidthToItems(260);
    SetAccessibleName(m_pStructures, "Payout structure");
    m_pPlayers = new CChoiceCtl(this, IDC_ICM_PLAYERS);
    for (int n = 2; n <= kEVSeats; ++n)
        m_pPlayers->Append(wxString::Format("%d", n));
    m_pPlayers->SetSelection(8);

    auto* pTop = new wxBoxSizer(wxHORIZONTAL);
    pTop->Add(m_pStructures, 1, wxRIGHT, 12);
    pTop->Add(new wxStaticText(this, wxID_ANY, "Players:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    pTop->Add(m_pPlayers);

    auto* pGrid = new wxFlexGridSizer(4, 4, 8);
    // The grid fills row by row with four cells each; the spacer holds the empty corner, without
    // which every header would move one column left.
    pGrid->AddSpacer(1);
    pGrid->Add(Panel(this, drawing, IDC_ICM_PAYOUT_HEADER, Bold("Payouts")));
    pGrid->Add(Panel(this, drawing, IDC_ICM_STACK_HEADER, Bold("Stacks")));
    pGrid->Add(Panel(this, drawing, IDC_ICM_RESULT_HEADER, Bold("Results")));
    for (int i = 0; i < kEVSeats; ++i) {
        // Each column's ids run on from its first one, so kEVSeats consecutive ids must be free in
        // each range.
        m_apLabel[i] = new wxStaticText(this, IDC_ICM_FIRST_PLACE_LABEL + i, GetPlaceLabel(i + 1));
        m_apPayout[i] = new wxTextCtrl(this, IDC_ICM_FIRST_PAYOUT + i, "", wxDefaultPosition, wxSize(90, -1));
        m_apStack[i] = new wxTextCtrl(this, IDC_ICM_FIRST_STACK + i,
                                      ToWx(FormatDoubleOrExponent(s_adDefaultStacks[i], 2)),
                                      wxDefaultPosition, wxSize(90, -1));
        m_apResult[i] = Panel(this, drawing, IDC_ICM_FIRST_RESULT + i);
        // A row's label is the place; its two fields read as the place's payout and stack.
        const wxString strPlace = wxControl::RemoveMnemonics(GetPlaceLabel(i + 1)).BeforeLast(':');
        SetAccessibleName(m_apPayout[i], strPlace + " place payout");
        SetAccessibleName(m_apStack[i], strPlace + " place stack");
        pGrid->Add(m_apLabel[i], 0, wxALIGN_CENTER_VERTICAL);
        pGrid->Add(m_apPayout[i]);
        pGrid->Add(m_apStack[i]);
        pGrid->Add(m_apResult[i], 0, wxEXPAND);
    }
    m_pPayoutSum = Panel(this, drawing, IDC_ICM_PAYOUT_SUM);
    m_pStackSum = Panel(this, drawing, IDC_ICM_STACK_SUM);
    pGrid->Add(new wxStaticText(this, wxID_ANY, "Sum:"), 0, wxALIGN_CENTER_VERTICAL);
    pGrid->Add(m_pPayoutSum);
    pGrid->Add(m_pStackSum);
    pGrid->AddSpacer(1);
    m_pMessage = new wxStaticText(this, IDC_ICM_MESSAGE, "");
    m_pMessage->SetForegroundColour(*wxRED);
    m_pMessage->SetMinSize(wxSize(-1, 2 * GetCharHeight())); // room for a message of two lines
    // Three paid places that add up to 100; the empty fourth field ends the count of paid places
    // in OnCalculate.
    m_apPayout[0]->ChangeValue("50");
    m_apPayout[1]->ChangeValue("30");
    m_apPayout[2]->ChangeValue("20");

    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    pButtons->Add(new wxButton(this, IDC_ICM_CALCULATE, "C&alculate"), 0, wxRIGHT, 6);
    pButtons->AddStretchSpacer();
    pButtons->Add(new wxButton(this, IDCANCEL, "&Close"));
    auto* pMain = new wxBoxSizer(wxVERTICAL);
    pMain->Add(pTop, 0, wxEXPAND | wxALL, 12);
    pMain->Add(pGrid, 0, wxLEFT | wxRIGHT | wxBOTTOM, 12);
    pMain->Add(m_pMessage, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);
    pMain->Add(pButtons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);
    SetSizerAndFit(pMain);

    m_pStructures->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) {
        m_nStructure = m_pStructures->GetSelection();
        UpdateControls();
    });
    m_pPlayers->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        // Drops the structure first; otherwise UpdateControls would put the structure's own row
        // count back over the chosen one.
        m_nStructure = -1;
        m_nPlaces = m_pPlayers->GetSelection() + 2;
        UpdateControls();
    });
    // The dialog writes its own edits with ChangeValue, which sends no event.
    auto onEdit = [this](wxCommandEvent&) {
        m_nStructure = -1;
        UpdateControls();
    };
    for (int i = 0; i < kEVSeats; ++i) {
        m_apPayout[i]->Bind(wxEVT_TEXT, onEdit);
        m_apStack[i]->Bind(wxEVT_TEXT, onEdit);
    }
    // Calculate says in a box what a field does not take, and puts the focus on that field.
    Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent&) {
            double adPayouts[kEVSeats] = {};
            double adStacks[kEVSeats] = {};
            wxTextCtrl* pEdit = nullptr;
            const wxString strMessage = ReadRows(adPayouts, adStacks, &pEdit);
            if (!strMessage.empty()) {
                ShowMessageBoxText(this, strMessage, MB_OK | MB_ICONEXCLAMATION);
                // pEdit is set here, as ReadRows points it at a field before it returns a message.
                pEdit->SetFocus();
                pEdit->SelectAll();
            }
            // Runs after a refusal too, so the red text and the emptied results match what the box
            // said.
            OnCalculate();
        },
        IDC_ICM_CALCULATE);
    UpdateControls();
}

void CDialogICM::UpdateControls()
{
    if (const PayoutStructure* pStructure = GetAppliedStructure(m_aStructures, m_nStructure)) {
        const PayoutStructure& structure = *pStructure;
        m_nPlaces = structure.GetRows(kEVSeats);
        // Payouts past the structure's rows are emptied, but the stacks are left alone, so they
        // are still there when the rows come back.
        for (int i = 0; i < kEVSeats; ++i)
            m_apPayout[i]->ChangeValue(i < m_nPlaces ? ToWx(FormatDoubleOrExponent(structure.m_dPayout[i], 2))
                                                     : wxString());
        m_pPlayers->SetSelection(m_nPlaces - 2);
    }
    for (int i = 0; i < kEVSeats; ++i) {
        const bool bRow = i < m_nPlaces;
        m_apLabel[i]->Enable(bRow);
        m_apPayout[i]->Enable(bRow);
        m_apStack[i]->Enable(bRow);
        m_apResult[i]->Enable(bRow);
    }
    OnCalculate();
}

// Parses the first m_nPlaces rows, payout before stack, and returns the first refusal found, with
// *ppEdit at its field. An empty string means success, and only then are the arrays fit for use.
wxString CDialogICM::ReadRows(double* adPayouts, double* adStacks, wxTextCtrl** ppEdit) const
{
    constexpr NumberFieldLimits payout{kMaxSetupAmount, true, true}; // an empty payout: the place is not paid
    // A stack may be 0 but not empty, unlike a payout, which may be either.
    constexpr NumberFieldLimits stack{kMaxSetupAmount, true, false};
    for (int i = 0; i < m_nPlaces; ++i) {
        // BeforeLast gives an empty string when there is no colon, so the place label has to keep
        // its colon.
        const wxString strPlace = wxControl::RemoveMnemonics(GetPlaceLabel(i + 1)).BeforeLast(':');
        wxString strMessage = CheckNumberField(
            m_apPayout[i]->GetValue(), "The payout of the " + strPlace + " place", payout, adPayouts[i]);
        *ppEdit = m_apPayout[i];
        if (strMessage.empty()) {
            strMessage = CheckNumberField(m_apStack[i]->GetValue(), "The stack of the " + strPlace + " place",
                                          stack, adStacks[i]);
            *ppEdit = m_apStack[i];
        }
        if (!strMessage.empty())
            return strMessage;
    }
    // Without a 1st payout no place is paid and every result would be 0.
    constexpr NumberFieldLimits paid{kMaxSetupAmount, false, false};
    *ppEdit = m_apPayout[0];
    // Reads the first payout again under stricter limits. Coming after the loop, it lets a
    // malformed field further down be reported before a missing first payout.
    const wxString strMessage =
        CheckNumberField(m_apPayout[0]->GetValue(), "The payout of the 1st place", paid, adPayouts[0]);
    if (!strMessage.empty())
        return strMessage;
    // Without chips nobody takes a place: every result would be 0.
    if (std::all_of(adStacks, adStacks + m_nPlaces, [](double d) { return d <= 0.0; })) {
        *ppEdit = m_apStack[0];
        return "Every stack is 0, so no player holds a chance of any place and every result would be 0: "
               "give at least one stack above 0.";
    }
    *ppEdit = nullptr;
    return wxString();
}

bool CDialogICM::OnCalculate()
{
    double adPayouts[kEVSeats] = {};
    double adStacks[kEVSeats] = {};
    wxTextCtrl* pEdit = nullptr;
    const wxString strMessage = ReadRows(adPayouts, adStacks, &pEdit);
    // The places paid: up to the first payout that is not above 0.
    int n = 0;
    // Counting stops at the first gap: payouts of 50, 30, empty and 20 give n = 2, and the 20
    // counts neither in the sum nor in the results. After a refusal n stays 0.
    while (strMessage.empty() && n < m_nPlaces && adPayouts[n] > 0.0)
        ++n;
    // A refusal in red; otherwise what payouts that do not add up to 100 mean.
    const wxString strShown = strMessage.empty() ? DescribePayoutSum(adPayouts, n) : strMessage;
    if (m_pMessage->GetLabel() != strShown) {
        m_pMessage->SetForegroundColour(strMessage.empty() ? GetForegroundColour() : *wxRED);
        m_pMessage->SetLabel(strShown);
        if (m_pMessage->GetSize().x > 0)
            m_pMessage->Wrap(m_pMessage->GetSize().x);
        // A wrapped text can change its height, so the rows below must be placed anew.
        Layout();
    }
    if (!strMessage.empty()) {
        // No results of numbers the user did not mean.
        m_pPayoutSum->SetLabel(wxString());
        m_pStackSum->SetLabel(wxString());
        for (COwnerdrawedStatic* pResult : m_apResult)
            pResult->SetLabel(wxString());
        return false;
    }
    double dPayouts = 0.0;
    double dStacks = 0.0;
    for (int i = 0; i < m_nPlaces; ++i) {
        dPayouts += i < n ? adPayouts[i] : 0.0;
        dStacks += adStacks[i];
    }
    m_pPayoutSum->SetLabel(Coloured(ToWx(FormatDoubleOrExponent(dPayouts, 2))));
    m_pStackSum->SetLabel(Coloured(ToWx(FormatDoubleOrExponent(dStacks, 2))));
    // Runs over all seats and not only the places in use, so going from ten players to six wipes
    // the old results of rows 7 to 10.
    for (int i = 0; i < kEVSeats; ++i) {
        wxString strResult;
        if (i < m_nPlaces)
            strResult = Coloured(
                Bold(ToWx(FormatFixedC(CalculateICMEquity(adPayouts, n, adStacks, m_nPlaces, i), 2))));
        m_apResult[i]->SetLabel(strResult);
    }
    return true;
}
