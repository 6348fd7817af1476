// The main dialog's hand-strength distribution windows: one per row, opened by the row's hand-strength
// button, kept current with the board and the row's range, forgotten when they close.
#include "analysis/HandstrengthDistributionDialog.h"
#include "app/BrantelApp.h"
#include "app/BrantelDlg.h"
#include "common/CardText.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/WxText.h"
#include "sharedobjects/WindowContext.h"

#include <wx/button.h>

// Opens, refreshes and forgets the hand-strength windows, of which a row has at most one at a
// time. A button click creates the row's window or raises the open one and hands it the row's
// range. On idle, the cards of each open window are gathered again and sent only if they differ
// from the copy kept in m_aHsDialogCards. A closing window reports its row by message, which
// empties the row's slot in m_pHsDialog.
void CBrantelDlg::BindHandStrengthHandlers()
{
    // The button ids run from 1402 to 1411, so subtracting the base id gives the row: 1405 becomes
    // row 3.
    Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent& event) { OnHandStrengthButton(event.GetId() - IDC_HAND_STRENGTH); },
        IDC_HAND_STRENGTH, IDC_HAND_STRENGTH + kPlayerRows - 1);
    Bind(WM_HS_DIALOG_CLOSED, &CBrantelDlg::OnHsDialogClosed, this);
    Bind(wxEVT_IDLE, [this](wxIdleEvent& event) {
        // Skipping lets the idle event reach its other handlers as well.
        event.Skip();
        UpdateHandStrengthDialogs();
    });
}

wxWindow* CBrantelDlg::GetHandStrengthDialog(int nRow) const
{
    return nRow >= 0 && nRow < kPlayerRows ? m_pHsDialog[static_cast<size_t>(nRow)].get() : nullptr;
}

// Returns flop, turn, river and used cards, in the order in which the window's constructor and
// SetCards take them. A street whose box is unchecked comes back empty, even if its field holds
// text.
std::array<std::string, 4> CBrantelDlg::GetHandStrengthCards(int nRow) const
{
    const MainDialogInput input = ReadInput();
    std::array<std::string, 4> cards;
    cards[0] = input.bFlopUsed ? input.strFlop : std::string();
    cards[1] = input.bTurnUsed ? input.strTurn : std::string();
    cards[2] = input.bRiverUsed ? input.strRiver : std::string();
    // Used cards: the dead cards and the other players' known hands.
    std::string strUsed = input.bDeadUsed ? input.strDead : std::string();
    for (int r = 0; r < kPlayerRows; ++r) {
        const MainDialogRow& row = input.rows[r];
        const std::string strHand = TrimBlanks(row.strText);
        // The row's own hand is left out, since it is what the window examines. Inactive rows and
        // text that is not a valid hand remove no cards.
        if (r != nRow && row.bActive && IsValidHandText(strHand))
            strUsed += strHand;
    }
    cards[3] = strUsed;
    return cards;
}

void CBrantelDlg::OnHandStrengthButton(int nRow)
{
    if (nRow < 0 || nRow >= kPlayerRows)
        return;
    const size_t r = static_cast<size_t>(nRow);
    const std::string strRange = ReadInput().rows[nRow].strText;
    if (auto* pOpen = dynamic_cast<CHandstrengthDistributionDialog*>(m_pHsDialog[r].get())) {
        pOpen->Raise();
        pOpen->SetRange(strRange);
        return;
    }
    const std::array<std::string, 4> cards = GetHandStrengthCards(nRow);
    auto* pDialog = new CHandstrengthDistributionDialog(this, GetWindowContext(), nRow, strRange, cards[0],
                                                        cards[1], cards[2], cards[3]);
    m_pHsDialog[r] = pDialog;
    // Remembering the cards passed to the constructor keeps the next idle pass from sending the
    // same ones again.
    m_aHsDialogCards[r] = cards;
    pDialog->Show();
}

void CBrantelDlg::UpdateHandStrengthDialogs()
{
    for (int nRow = 0; nRow < kPlayerRows; ++nRow) {
        const size_t r = static_cast<size_t>(nRow);
        auto* pDialog = dynamic_cast<CHandstrengthDistributionDialog*>(m_pHsDialog[r].get());
        if (!pDialog)
            continue;
        const std::array<std::string, 4> cards = GetHandStrengthCards(nRow);
        // A window whose flop is gone keeps its last board.
        if (cards == m_aHsDialogCards[r] || cards[0].empty())
            continue;
        // Stored only when the cards are really sent. While the flop is empty the old copy stays,
        // so the same cards coming back cause no new SetCards.
        m_aHsDialogCards[r] = cards;
        pDialog->SetCards(cards[0], cards[1], cards[2], cards[3]);
    }
}

void CBrantelDlg::OnHsDialogClosed(CMessageEvent& event)
{
    const int nRow = static_cast<int>(event.m_wParam);
    // The row comes from a message parameter, so it is checked before it is used as an index.
    if (nRow >= 0 && nRow < kPlayerRows)
        m_pHsDialog[static_cast<size_t>(nRow)] = nullptr;
}
