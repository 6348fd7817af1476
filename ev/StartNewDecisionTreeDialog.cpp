/*
 * Sets up the game for a new tree by editing the tree data in place. The constructor builds the
 * controls and fills them from the tree; the handlers then write each choice back and refresh what
 * depends on it. Seat data flows from the tree's used flags to the check list, from there to the
 * seat panel, and the stack-sizes button reads the panel, so the list has to be filled before the
 * panel is refreshed. Only the game type waits for OnStartTree, which checks blinds and payouts
 * before it closes the dialog.
 */
#include "ev/StartNewDecisionTreeDialog.h"

#include "common/CardText.h"
#include "common/Formatting.h"
#include "common/IniProfile.h"
#include "common/ui/MessageBox.h"
#include "controls/ChoiceCtl.h"
#include "ev/GamePropertiesDialog.h"
#include "ev/StacksizesDialog.h"
#include "ev/TournamentPropertiesDialog.h"
#include "ev/model/EVTreeData.h"
#include "ev/model/PayoutStructures.h"
#include "platform/ui/Accessible.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/WxText.h"
#include "sharedobjects/WindowContext.h"

#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

namespace {

constexpr const char* s_pszStartNewDecisionTreeDialogSection = "EV";
// The item index is stored as m_nTableSize, which is players minus 2, so the order must stay: item
// 4 is the 6-handed table.
const char* const s_apszTableSizes[] = {"Heads-Up (2-handed)", "3-handed", "4-handed", "5-handed",
                                        "6-handed (6max)",     "7-handed", "8-handed", "9-handed",
                                        "10-handed (fullring)"};
// The index is stored as m_nStartTree, 0 for preflop to 3 for river.
const char* const s_apszStreets[] = {"Preflop", "Flop", "Turn", "River"};

wxString Amount(double d)
{
    return ToWx(FormatDoubleOrExponent(d, 2));
}

} // namespace

CStartNewDecisionTreeDialog::CStartNewDecisionTreeDialog(wxWindow* pParent, CWindowContext& context,
                                                         CEVTreeData& tree)
    : CBrantelDialogBase(pParent, "Start new decision tree"), m_context(context), m_tree(tree)
{
    auto* pMain = new wxBoxSizer(wxVERTICAL);
    auto* pGrid = new wxFlexGridSizer(2, 6, 10);
    pGrid->Add(new wxStaticText(this, wxID_ANY, "Table size:"), 0, wxALIGN_CENTER_VERTICAL);
    m_pTableSize = new CChoiceCtl(this, IDC_EV_TABLE_SIZE);
    for (const char* psz : s_apszTableSizes)
        m_pTableSize->Append(psz);
    pGrid->Add(m_pTableSize, 0, wxEXPAND);
    pGrid->Add(new wxStaticText(this, wxID_ANY, "Start street:"), 0, wxALIGN_CENTER_VERTICAL);
    m_pStartStreet = new CChoiceCtl(this, IDC_EV_START_STREET);
    for (const char* psz : s_apszStreets)
        m_pStartStreet->Append(psz);
    pGrid->Add(m_pStartStreet, 0, wxEXPAND);
    pGrid->Add(new wxStaticText(this, wxID_ANY, "Involved players:"), 0, wxALIGN_TOP);
    m_pPlayers = new wxCheckListBox(this, IDC_EV_PLAYERS, wxDefaultPosition, wxSize(-1, 200));
    pGrid->Add(m_pPlayers, 0, wxEXPAND);
    pMain->Add(pGrid, 0, wxALL | wxEXPAND, 10);

    auto* pType = new wxBoxSizer(wxHORIZONTAL);
    // wxRB_GROUP starts the group and the next button joins it, so one choice excludes the other.
    // The code relies on this when it reads m_pCash alone and takes "not cash" as a tournament.
    m_pCash =
        new wxRadioButton(this, IDC_EV_CASH_GAME, "Cash game", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_pTournament = new wxRadioButton(this, IDC_EV_TOURNAMENT, "Tournament");
    pType->Add(m_pCash, 0, wxRIGHT, 16);
    pType->Add(m_pTournament);
    pMain->Add(pType, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);

    auto* pGame = new wxFlexGridSizer(2, 4, 12);
    // Adds one grid row, a caption and an empty value text, and hands the value control back
    // through pText. ppLabel is for a caption that is needed later: the prize caption is enabled
    // and disabled together with its value.
    auto addText = [&](const char* pszLabel, int nId, wxStaticText*& pText,
                       wxStaticText** ppLabel = nullptr) {
        auto* pLabel = new wxStaticText(this, wxID_ANY, pszLabel);
        if (ppLabel)
            *ppLabel = pLabel;
        pGame->Add(pLabel);
        pText = new wxStaticText(this, nId, "");
        pGame->Add(pText);
    };
    addText("Blinds:", IDC_EV_BLINDS_TEXT, m_pBlinds);
    addText("Rake / cap:", IDC_EV_RAKE_TEXT, m_pRake);
    addText("Rakeback:", IDC_EV_RAKEBACK_TEXT, m_pRakeback);
    addText("Pot before the first action:", IDC_EV_POT_TEXT, m_pPot);
    addText("Prize structure:", IDC_EV_PRIZE_TEXT, m_pPrizes, &m_pPrizeLabel);
    // Index k counts back from the big blind: k = 0 is seat 9, k = 9 is seat 0. Running down from
    // 9 puts seat 0 on top and gives the big blind the last ids, 1210 and 1497.
    for (int k = 9; k >= 0; --k) {
        m_apSeatLabel[k] = new wxStaticText(this, IDC_EV_FIRST_SEAT_LABEL + 9 - k, "");
        m_apSeatStack[k] = new wxStaticText(this, IDC_EV_FIRST_STACK_TEXT + 9 - k, "");
        pGame->Add(m_apSeatLabel[k]);
        pGame->Add(m_apSeatStack[k]);
    }
    pMain->Add(pGame, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);

    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    pButtons->Add(new wxButton(this, IDC_EV_GAME_BUTTON, "Edit game properties"), 0, wxRIGHT, 6);
    pButtons->Add(new wxButton(this, IDC_EV_STACKS_BUTTON, "Edit stack sizes"), 0, wxRIGHT, 6);
    pButtons->Add(new wxButton(this, IDC_EV_PRIZES_BUTTON, "Edit tournament properties"), 0, wxRIGHT, 6);
    pMain->Add(pButtons, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    pRow->AddStretchSpacer();
    auto* pStart = new wxButton(this, IDOK, "&Start tree");
    pStart->SetDefault();
    pRow->Add(pStart, 0, wxRIGHT, 6);
    pRow->Add(new wxButton(this, IDCANCEL, "&Cancel"));
    pMain->Add(pRow, 0, wxALL | wxEXPAND, 10);
    SetSizerAndFit(pMain);

    // The tree's values are clamped to the items that exist, as they serve directly as item
    // indexes.
    m_pTableSize->SetSelection(std::clamp(m_tree.m_nTableSize, 0, 8));
    m_pStartStreet->SetSelection(std::clamp(m_tree.m_nStartTree, 0, 3));
    // The game of the tree on screen (a loaded tournament tree starts a tournament), else the last choice.
    const int nGameType =
        m_tree.m_pRoot
            ? (m_tree.m_bCashGame ? 0 : 1)
            : std::clamp(m_context.Store().GetInt(s_pszStartNewDecisionTreeDialogSection, "GameType", 0), 0,
                         1);
    (nGameType == 0 ? m_pCash : m_pTournament)->SetValue(true);
    // Payouts the tournament dialog would refuse (the settings' first start pays every place the same)
    // give way to its own default.
    if (!ArePayoutsUsable(m_tree.m_dPayout, CountTablePlayers()))
        SetDefaultPayouts(m_tree.m_dPayout);
    // The order matters: RefreshSeatPanel reads the check marks that FillPlayerCombo sets. With an
    // empty list every seat would show as not taking part.
    FillPlayerCombo();
    RefreshSeatPanel();
    RefreshGamePanel();
    RefreshPrizePanel();
    UpdateEnabling();

    m_pTableSize->Bind(wxEVT_CHOICE, &CStartNewDecisionTreeDialog::OnTableSize, this);
    m_pStartStreet->Bind(wxEVT_CHOICE,
                         [this](wxCommandEvent&) { m_tree.m_nStartTree = m_pStartStreet->GetSelection(); });
    m_pPlayers->Bind(wxEVT_CHECKLISTBOX, &CStartNewDecisionTreeDialog::OnPlayers, this);
    // Switching the game type changes only which controls are enabled. m_bCashGame keeps its value
    // until OnStartTree accepts the game.
    m_pCash->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { UpdateEnabling(); });
    m_pTournament->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { UpdateEnabling(); });
    // OnStartTree does not skip the event, so it takes the place of the usual OK handling and the
    // dialog stays open when the game is refused.
    Bind(wxEVT_BUTTON, &CStartNewDecisionTreeDialog::OnStartTree, this, IDOK);
    Bind(wxEVT_BUTTON, &CStartNewDecisionTreeDialog::OnGameProperties, this, IDC_EV_GAME_BUTTON);
    Bind(wxEVT_BUTTON, &CStartNewDecisionTreeDialog::OnStackSizes, this, IDC_EV_STACKS_BUTTON);
    Bind(wxEVT_BUTTON, &CStartNewDecisionTreeDialog::OnTournamentProperties, this, IDC_EV_PRIZES_BUTTON);
}

CStartNewDecisionTreeDialog::~CStartNewDecisionTreeDialog()
{
    // The limit choice is always No Limit.
    m_context.Store().WriteInt(s_pszStartNewDecisionTreeDialogSection, "Limit", 1);
    // Written however the dialog was closed, so a choice made before Cancel is remembered too. The
    // radio buttons can still be read here because the child windows are destroyed later, by the
    // base class.
    m_context.Store().WriteInt(s_pszStartNewDecisionTreeDialogSection, "GameType",
                               m_pCash->GetValue() ? 0 : 1);
}

int CStartNewDecisionTreeDialog::DoModal()
{
    if (m_ptPos.x >= 0 && m_ptPos.y >= 0)
        Move(m_ptPos);
    return CBrantelDialogBase::DoModal();
}

// A table of n players uses the last n of the ten seats, so only those flags are counted: 3-handed
// looks at seats 7 to 9. Flags that remain set from a larger table do not count.
int CStartNewDecisionTreeDialog::CountTablePlayers() const
{
    const int n = std::clamp(m_tree.m_nTableSize, 0, 8) + 2;
    return int(std::count_if(m_tree.m_bUsed + kEVSeats - n, m_tree.m_bUsed + kEVSeats,
                             [](int b) { return b != 0; }));
}

// Looks at the same last n seats as CountTablePlayers and passes over those not taking part, so a
// big stack on an unchecked seat cannot cover the blind.
double CStartNewDecisionTreeDialog::GetLargestTableStack() const
{
    const int n = std::clamp(m_tree.m_nTableSize, 0, 8) + 2;
    double dLargest = 0.0;
    for (int s = kEVSeats - n; s < kEVSeats; ++s)
        if (m_tree.m_bUsed[s])
            dLargest = std::max(dLargest, m_tree.m_dStack[s]);
    return dLargest;
}

// Rebuilds the list for the current table size with the big blind last. Item i is seat 10 - n + i,
// so at a 6-handed table items 0 to 5 are seats 4 to 9.
void CStartNewDecisionTreeDialog::FillPlayerCombo()
{
    const int n = std::clamp(m_tree.m_nTableSize, 0, 8) + 2;
    m_pPlayers->Clear();
    for (int k = n - 1; k >= 0; --k)
        m_pPlayers->Append(ToWx(GetSeatName(n, k)));
    for (int i = 0; i < n; ++i)
        m_pPlayers->Check(i, m_tree.m_bUsed[10 - n + i] != 0);
    // Called after the items are in place, since it names the cells from the rows.
    NameCellsFromRows(m_pPlayers);
    m_pStartStreet->SetSelection(std::clamp(m_tree.m_nStartTree, 0, 3));
}

// Shows the first n panel rows and hides the rest. Whether a seat takes part comes from the check
// list, not from the tree, so the list must already match the table size.
void CStartNewDecisionTreeDialog::RefreshSeatPanel()
{
    const int n = std::clamp(m_tree.m_nTableSize, 0, 8) + 2;
    for (int k = 0; k < 10; ++k) {
        const bool bVisible = k < n;
        m_apSeatLabel[k]->Show(bVisible);
        m_apSeatStack[k]->Show(bVisible);
        if (!bVisible)
            continue;
        // Panel rows count from the big blind, list items towards it: with n = 6, row 0 is item 5
        // and row 5 is item 0.
        const int nItem = n - 1 - k;
        const bool bUsed = nItem < int(m_pPlayers->GetCount()) && m_pPlayers->IsChecked(nItem);
        m_apSeatLabel[k]->SetLabel(ToWx(GetSeatName(n, k)) + ":");
        m_apSeatStack[k]->SetLabel(Amount(m_tree.m_dStack[9 - k]));
        m_apSeatLabel[k]->Enable(bUsed);
        m_apSeatStack[k]->Enable(bUsed);
    }
    // The minimum size from the previous layout is dropped first, so that it cannot hold the
    // dialog at the height of a larger table when rows are hidden.
    SetMinSize(wxDefaultSize);
    GetSizer()->SetSizeHints(this);
    Layout();
    UpdateEnabling();
}

void CStartNewDecisionTreeDialog::RefreshGamePanel()
{
    m_pBlinds->SetLabel(Amount(m_tree.m_dSB) + " / " + Amount(m_tree.m_dBB));
    m_pRake->SetLabel(Amount(m_tree.m_dRake) + "% / " + Amount(m_tree.m_dCap));
    m_pRakeback->SetLabel(Amount(m_tree.m_dRakeback) + "%");
    m_pPot->SetLabel(Amount(m_tree.m_dPot));
}

// Joins the payouts above 0 with slashes, so 50, 30, 20 and seven zeros show three figures. With
// no payout the text is empty, which OnStartTree's message words as "of no place".
void CStartNewDecisionTreeDialog::RefreshPrizePanel()
{
    wxString strPrizes;
    for (double d : m_tree.m_dPayout)
        if (d > 0.0)
            strPrizes += (strPrizes.empty() ? "" : "/") + Amount(d);
    m_pPrizes->SetLabel(strPrizes);
}

// Counts the check marks: starting a tree and editing stacks both need two players. The prize
// controls follow the tournament button alone, whatever the number of players.
void CStartNewDecisionTreeDialog::UpdateEnabling()
{
    int m = 0;
    for (unsigned i = 0; i < m_pPlayers->GetCount(); ++i)
        m += m_pPlayers->IsChecked(i) ? 1 : 0;
    FindWindow(IDOK)->Enable(m > 1);
    const bool bTournament = m_pTournament->GetValue();
    m_pPrizes->Enable(bTournament);
    m_pPrizeLabel->Enable(bTournament);
    FindWindow(IDC_EV_STACKS_BUTTON)->Enable(m > 1);
    FindWindow(IDC_EV_PRIZES_BUTTON)->Enable(bTournament);
}

// The sub-dialogs stand above the right-bottom corner of their button.
wxPoint CStartNewDecisionTreeDialog::GetButtonAnchor(int nId) const
{
    // GetRight and GetBottom give the last pixel inside the button, so 1 is added to reach its
    // edge: a button at x = 100 and 80 wide ends at 179, and the anchor is 180.
    const wxRect rc = FindWindow(nId)->GetScreenRect();
    return wxPoint(rc.GetRight() + 1, rc.GetBottom() + 1);
}

// The dialog works on its own copy of the figures, which goes back to the tree only after OK;
// Cancel leaves the tree as it was.
void CStartNewDecisionTreeDialog::OnGameProperties(wxCommandEvent&)
{
    CGamePropertiesDialog dialog(this);
    dialog.m_ptPos = GetButtonAnchor(IDC_EV_GAME_BUTTON);
    CopyGameProperties(m_tree, dialog);
    dialog.m_dLargestStack = GetLargestTableStack();
    if (dialog.DoModal() != IDOK)
        return;
    CopyGameProperties(dialog, m_tree);
    RefreshGamePanel();
}

// Passes copies of the stacks and takes them back only after OK. The seats come from the panel,
// where RefreshSeatPanel shows the rows of the table and enables those with a check mark.
void CStartNewDecisionTreeDialog::OnStackSizes(wxCommandEvent&)
{
    CStacksizesDialog dialog(this, m_tree.m_nTableSize);
    dialog.m_ptPos = GetButtonAnchor(IDC_EV_STACKS_BUTTON);
    std::copy(std::begin(m_tree.m_dStack), std::end(m_tree.m_dStack), dialog.m_dStack);
    dialog.m_dBigBlind = m_tree.m_dBB;
    // A seat counts as used when its row of the seat panel is shown and enabled.
    for (int k = 0; k < kEVSeats; ++k)
        dialog.m_bUsed[9 - k] = m_apSeatStack[k]->IsShown() && m_apSeatStack[k]->IsEnabled();
    if (dialog.DoModal() != IDOK)
        return;
    for (int s = 0; s < kEVSeats; ++s) {
        // Rows of unused seats show "-" instead of an amount, so the tree keeps its own stack for
        // them.
        if (dialog.m_bUsed[s])
            m_tree.m_dStack[s] = dialog.m_dStack[s];
        // All ten flags are written, so seats outside the present table size end up as not used.
        m_tree.m_bUsed[s] = dialog.m_bUsed[s];
    }
    RefreshSeatPanel();
}

void CStartNewDecisionTreeDialog::OnTournamentProperties(wxCommandEvent&)
{
    // The prize button works with fewer than two players checked as well; the dialog raises such a
    // count to 2.
    CTournamentPropertiesDialog dialog(this, m_context.Drawing(), CountTablePlayers());
    dialog.m_ptPos = GetButtonAnchor(IDC_EV_PRIZES_BUTTON);
    std::copy(std::begin(m_tree.m_dPayout), std::end(m_tree.m_dPayout), dialog.m_dPayout);
    if (dialog.DoModal() != IDOK)
        return;
    std::copy(std::begin(dialog.m_dPayout), std::end(dialog.m_dPayout), m_tree.m_dPayout);
    RefreshPrizePanel();
}

// Leaves the used flags and stacks alone, so going from ten seats to six and straight back finds
// the same players checked again.
void CStartNewDecisionTreeDialog::OnTableSize(wxCommandEvent&)
{
    m_tree.m_nTableSize = m_pTableSize->GetSelection();
    FillPlayerCombo();
    RefreshSeatPanel();
}

void CStartNewDecisionTreeDialog::OnPlayers(wxCommandEvent&)
{
    const int n = int(m_pPlayers->GetCount());
    // Only the seats of the present table are written: with three items these are seats 7, 8 and
    // 9, and the flags before them stay as they are.
    for (int i = 0; i < n; ++i)
        m_tree.m_bUsed[10 - n + i] = m_pPlayers->IsChecked(i) ? 1 : 0;
    RefreshSeatPanel();
}

void CStartNewDecisionTreeDialog::OnStartTree(wxCommandEvent&)
{
    // The seats taking part decide what the game can be: a big blind none of them can post makes no hand,
    // and the payouts must tell their results apart.
    const double dLargest = GetLargestTableStack();
    // Checked here although the stack-sizes dialog has a similar test, because the blinds, the
    // table size or the players may have changed since. A big blind equal to the largest stack is
    // accepted.
    if (m_tree.m_dBB > dLargest) {
        ShowMessageBoxText(this,
                           "The big blind (" + ToWx(FormatDouble(m_tree.m_dBB, 2)) +
                               ") is above every stack of the players taking part (the largest is " +
                               ToWx(FormatDouble(dLargest, 2)) +
                               "): change the blinds under \"Edit game properties\" or the stacks under "
                               "\"Edit stack sizes\".",
                           MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const bool bCashGame = m_pCash->GetValue();
    // A cash game does not look at the payouts, so unusable ones do not stop it.
    if (!bCashGame && !ArePayoutsUsable(m_tree.m_dPayout, CountTablePlayers())) {
        ShowMessageBoxText(
            this,
            wxString::Format("The payouts %s cannot tell the results of %d players apart: "
                             "choose them under \"Edit tournament properties\".",
                             m_pPrizes->GetLabel().empty() ? wxString("of no place") : m_pPrizes->GetLabel(),
                             CountTablePlayers()),
            MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Reached only when both checks have passed, so a refused start leaves the tree's game type
    // unchanged.
    m_tree.m_bCashGame = bCashGame ? 1 : 0;
    EndDialog(IDOK);
}
