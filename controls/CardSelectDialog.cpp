/*
 * Shows a modal grid of 4 suits by 13 ranks and hands the chosen cards back in m_nSelRanks and
 * m_nSelSuits. The target, the limits and the preselected and disabled cards are read when DoModal
 * builds the window, so they have to be set before it. Clicks go to m_selection, which holds the
 * working state, and UpdateButtons carries that state over to the buttons. OK and the next button
 * copy it into the arrays before the dialog ends; Cancel leaves the arrays alone.
 */
#include "controls/CardSelectDialog.h"

#include "common/CardText.h"
#include "common/StringIds.h"
#include "controls/AllHandsKeyword.h"
#include "controls/OwnerDrawOneCardButton.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/Screens.h"
#include "platform/ui/WxText.h"

#include <wx/button.h>

#include <algorithm>
#include <cmath>

namespace {
// Layout in pixels: the first card at (8, 8), 4 pixels between cards in both directions.
constexpr int s_nMargin = 8;
constexpr int s_nCardGap = 4;
constexpr int s_nButtonGap = 8;
constexpr int s_nMinButtonWidth = 72;

// Strings: the street names and the next button's texts.
// The arrow shown to the right of the next button's text (magenta transparent).
constexpr int IDB_NEXT_ARROW = 3164;

constexpr const char* s_szCaption = "Card selection";

// Targets 0 to 9 are positions; the others are named constants. An unknown target gives an empty
// name, so its caption reads "Card selection ()".
wxString GetTargetName(int nTarget)
{
    if (nTarget >= 0 && nTarget <= 9)
        return ToWx(GetPositionName(nTarget));
    switch (nTarget) {
    case CARD_TARGET_FLOP:
        return LoadResourceString(IDS_FLOP);
    case CARD_TARGET_TURN:
        return LoadResourceString(IDS_TURN);
    case CARD_TARGET_RIVER:
        return LoadResourceString(IDS_RIVER);
    case CARD_TARGET_DEAD:
        return LoadResourceString(IDS_DEAD_CARDS);
    case CARD_TARGET_HERO:
        return "Hero";
    case CARD_TARGET_PLAYER:
        return "Player";
    default:
        return wxString();
    }
}

} // namespace

CCardSelectDialog::CCardSelectDialog(wxWindow* pParent, const CControlDrawing& drawing)
    : m_pParentWindow(pParent), m_drawing(drawing)
{
    // -1 lies outside the ranks 0 to 12 and the suits 0 to 3, so a slot left untouched names no
    // card.
    std::fill(std::begin(m_nSelRanks), std::end(m_nSelRanks), -1);
    std::fill(std::begin(m_nSelSuits), std::end(m_nSelSuits), -1);
    std::fill(std::begin(m_nDisabledRanks), std::end(m_nDisabledRanks), -1);
    std::fill(std::begin(m_nDisabledSuits), std::end(m_nDisabledSuits), -1);
}

CCardSelectDialog::~CCardSelectDialog() = default;

wxString CCardSelectDialog::GetCaption(int nTarget)
{
    return wxString(s_szCaption) + " (" + GetTargetName(nTarget) + ")";
}

int CCardSelectDialog::DoModal()
{
    // A window that already exists is shown again as it is, without reading the settings anew.
    if (!GetHandle())
        BuildWindow();
    return ShowModal();
}

void CCardSelectDialog::BuildWindow()
{
    Create(m_pParentWindow, GetCaption(m_nTarget), wxDEFAULT_DIALOG_STYLE);

    m_selection = CCardSelection();
    m_selection.m_nCardsToSelect = m_nCardsToSelect;
    m_selection.m_bAllowNone = m_bAllowNone;
    m_selection.m_bAllowAny = m_bAllowAny;
    m_selection.Preselect(m_nSelRanks, m_nSelSuits, CARD_SELECT_SLOTS);
    m_selection.Disable(m_nDisabledRanks, m_nDisabledSuits, 1326);

    // Only the cards scale; margins and gaps stay in plain pixels. A factor of 1.25 gives 120 and
    // cards of 25 x 33.
    const int nDpi = static_cast<int>(std::lround(96.0 * GetDPIScaleFactor()));
    const wxSize card(nDpi * 20 / 96, nDpi * 27 / 96);
    for (int nSuit = 0; nSuit < 4; ++nSuit)
        for (int nRank = 0; nRank < 13; ++nRank) {
            const wxPoint pos(s_nMargin + nRank * (card.x + s_nCardGap),
                              s_nMargin + nSuit * (card.y + s_nCardGap));
            // The id counts suit by suit, and OnCard takes it apart again: suit 2, rank 5 is the
            // first id + 31. The dialog, as parent window, owns the button.
            auto* pCard = new COwnerDrawOneCardButton(this, m_drawing,
                                                      IDC_CARD_SELECT_FIRST + nSuit * 13 + nRank, pos, card);
            pCard->m_nRank = nRank;
            pCard->m_nSuit = nSuit;
            pCard->m_nDpi = nDpi;
            pCard->m_bSelected = m_selection.IsSelected(nRank, nSuit);
            pCard->Enable(!m_selection.IsDisabled(nRank, nSuit));
            pCard->Bind(wxEVT_BUTTON, &CCardSelectDialog::OnCard, this);
            // The array counts rank by rank, unlike the ids: suit 2, rank 5 is entry 22.
            // GetCardButton and PlaceWindow rely on this order.
            m_apCards[nSuit + 4 * nRank] = pCard;
        }
    // The last column has no gap after it, so one is taken off: with cards 20 wide, 8 + 13 * 24 -
    // 4 = 316.
    const int nGridRight = s_nMargin + 13 * (card.x + s_nCardGap) - s_nCardGap;
    const int nGridBottom = s_nMargin + 4 * (card.y + s_nCardGap) - s_nCardGap;

    m_pButtonOk = new wxButton(this, IDOK, "&OK");
    m_pButtonCancel = new wxButton(this, IDCANCEL, "&Cancel");
    wxString strNext = "<by app>";
    if (m_nTarget == CARD_TARGET_FLOP)
        strNext = LoadResourceString(IDS_NEXT_TURN);
    else if (m_nTarget == CARD_TARGET_TURN)
        strNext = LoadResourceString(IDS_NEXT_RIVER);
    m_pButtonNext = new wxButton(this, IDC_CARD_SELECT_NEXT, strNext);
    const wxBitmap arrow = LoadResourceBitmapMasked(IDB_NEXT_ARROW);
    if (arrow.IsOk()) {
        m_pButtonNext->SetBitmap(arrow);
        m_pButtonNext->SetBitmapPosition(wxRIGHT);
    }
    m_pButtonNext->Show(m_bShowNextButton);

    // Buttons below the grid: OK and Cancel at the left, the next button under the last column.
    int nButtonHeight = 0;
    // Measured after texts and arrow are set, since the best size depends on them. The next button
    // counts even when hidden.
    for (wxButton* pButton : {m_pButtonOk, m_pButtonCancel, m_pButtonNext})
        nButtonHeight = std::max(nButtonHeight, pButton->GetBestSize().y);
    const int nTop = nGridBottom + 2 * s_nButtonGap;
    auto width = [](wxButton* pButton) { return std::max(s_nMinButtonWidth, pButton->GetBestSize().x); };
    m_pButtonOk->SetSize(s_nMargin, nTop, width(m_pButtonOk), nButtonHeight);
    // GetRight is the last pixel inside the rectangle, hence the + 1.
    m_pButtonCancel->SetSize(m_pButtonOk->GetRect().GetRight() + 1 + s_nButtonGap, nTop,
                             width(m_pButtonCancel), nButtonHeight);
    m_pButtonNext->SetSize(nGridRight - width(m_pButtonNext), nTop, width(m_pButtonNext), nButtonHeight);
    SetClientSize(nGridRight + s_nMargin, nTop + nButtonHeight + s_nMargin);

    m_pButtonOk->Bind(wxEVT_BUTTON, &CCardSelectDialog::OnOk, this);
    m_pButtonCancel->Bind(wxEVT_BUTTON, &CCardSelectDialog::OnCancel, this);
    m_pButtonNext->Bind(wxEVT_BUTTON, &CCardSelectDialog::OnNext, this);
    m_pButtonOk->SetDefault();

    // Comes after the layout, because placing needs the final window size and the last card's
    // rectangle.
    PlaceWindow();
    UpdateButtons();
}

void CCardSelectDialog::PlaceWindow()
{
    // -1 in either coordinate means that no place was given.
    if (m_nPlaceX == -1 || m_nPlaceY == -1) {
        CentreOnParent();
        return;
    }
    const wxSize size = GetSize();
    // What the card grid needs: its right edge, the window frame on both sides and the margin.
    const int nFrame = (size.x - GetClientSize().x) / 2;
    // The top card of the last column marks the grid's right edge. With cards 20 wide and a frame
    // of 4 per side, the minimum width is 316 + 8 + 8 = 332.
    const wxRect rcLast = m_apCards[0 + 4 * 12]->GetRect();
    const int nMinWidth = rcLast.GetRight() + 1 + 2 * nFrame + s_nMargin;
    const wxRect rcScreen = GetVirtualScreenRect();
    const CardSelectRect rc =
        PlaceCardSelectDialog(m_nPlaceX, m_nPlaceY, size.x, size.y, nMinWidth, m_bPlaceAbove,
                              CardSelectRect{rcScreen.x, rcScreen.y, rcScreen.width, rcScreen.height});
    SetSize(rc.m_nX, rc.m_nY, rc.m_nWidth, rc.m_nHeight);
}

COwnerDrawOneCardButton* CCardSelectDialog::GetCardButton(int nRank, int nSuit) const
{
    if (nRank < 0 || nRank > 12 || nSuit < 0 || nSuit > 3)
        return nullptr;
    return m_apCards[nSuit + 4 * nRank];
}

void CCardSelectDialog::UpdateButtons()
{
    // Compares every card with the selection, but flips and repaints just those that differ, so a
    // click does not redraw the whole grid.
    for (COwnerDrawOneCardButton* pCard : m_apCards)
        if (pCard && pCard->m_bSelected != m_selection.IsSelected(pCard->m_nRank, pCard->m_nSuit)) {
            pCard->m_bSelected = !pCard->m_bSelected;
            pCard->Refresh();
        }
    m_pButtonOk->Enable(m_selection.IsOkEnabled());
    m_pButtonNext->Enable(m_selection.IsNextEnabled());
}

void CCardSelectDialog::OnCard(wxCommandEvent& event)
{
    // Offset 31 gives rank 31 % 13 = 5 and suit 31 / 13 = 2.
    const int nIndex = event.GetId() - IDC_CARD_SELECT_FIRST;
    if (nIndex < 0 || nIndex >= CARD_SELECT_SLOTS)
        return;
    m_selection.Click(nIndex % 13, nIndex / 13);
    UpdateButtons();
}

void CCardSelectDialog::StoreSelection()
{
    m_selection.GetResult(m_nSelRanks, m_nSelSuits, CARD_SELECT_SLOTS);
}

void CCardSelectDialog::Finish(int nCode)
{
    // EndModal is valid only while the modal loop runs.
    if (IsModal())
        EndModal(nCode);
}

void CCardSelectDialog::OnOk(wxCommandEvent& event)
{
    if (!m_pButtonOk->IsEnabled())
        return;
    StoreSelection();
    Finish(IDOK);
}

void CCardSelectDialog::OnCancel(wxCommandEvent& event)
{
    Finish(IDCANCEL);
}

void CCardSelectDialog::OnNext(wxCommandEvent& event)
{
    if (!m_pButtonNext->IsEnabled() || !m_pButtonNext->IsShown())
        return;
    StoreSelection();
    // A code of its own lets the caller tell this from OK; the cards are stored in both cases.
    Finish(CARD_SELECT_NEXT);
}

wxString CCardSelectDialog::GetSelectedCardsText() const
{
    // Reads the stored arrays, not m_selection, so clicks show up here only after OK or next. The
    // :: reaches the free function that this method's name hides.
    return ToWx(::GetSelectedCardsText(m_nSelRanks, m_nSelSuits, CARD_SELECT_SLOTS, m_nCardsToSelect,
                                       GetAllHandsKeyword()));
}
