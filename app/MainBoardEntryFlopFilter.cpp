// The board entry's flop filter: the flop-filter window from the flop filter button, the flops the stored
// filter accepts for the random flop, and their count for the random-flop tooltip.
#include "analysis/FlopFilterDialog.h"
#include "analysis/model/FlopFilter.h"
#include "analysis/model/FlopTable.h"
#include "app/BrantelApp.h"
#include "app/BrantelDlg.h"
#include "app/MainBoardEntry.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/WxText.h"
#include "sharedobjects/WindowContext.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>

#include <algorithm>

namespace {

// Both the tooltip count and the random flop read the filter under this key through
// GetFlopFilterMask, so they work from the same one.
constexpr const char* kFlopFilterKey = "CurrentFlopFilter";

// The known cards go in with the stored filter, and the accepted flops come back through the last
// argument.
FlopMask GetFlopFilterMask(const RandomFlopTooltipInput& known)
{
    FlopMask mask;
    const CWindowContext& context = GetWindowContext();
    GetFlopFilterFlops(context.Store(), context.Settings(), kFlopFilterKey, known.strDeadCards,
                       known.strPlayerCards, known.strTurn, known.strRiver, mask);
    return mask;
}

} // namespace

// The cards must be gathered first, since the mask is worked out from them. The flops are counted
// even while the filter is inactive; bFilterActive tells the two cases apart.
RandomFlopTooltipInput CMainBoardEntry::GetFlopFilterInput() const
{
    RandomFlopTooltipInput input = MakeRandomFlopTooltipInput(m_dlg.ReadInput());
    const CBrantelApp* pApp = GetBrantelApp();
    input.bFilterActive = pApp && pApp->m_nFlopFilterActive;
    input.nFilterFlops = CountMarkedFlops(GetFlopFilterMask(input));
    return input;
}

// Does nothing while the box is unticked or the window is already open. The open flag is needed
// because DoModal handles events while it runs, so this method could be entered again.
void CMainBoardEntry::OnFlopFilterButton()
{
    CBrantelApp* pApp = GetBrantelApp();
    if (!pApp || !m_checkFlopFilter->GetValue() || m_bFlopFilterOpen)
        return;
    const RandomFlopTooltipInput known = MakeRandomFlopTooltipInput(m_dlg.ReadInput());
    CFlopFilterDialog dialog(&m_dlg, GetWindowContext());
    dialog.m_strPlayerCards = ToWx(known.strPlayerCards);
    dialog.m_strDeadCards = ToWx(known.strDeadCards);
    dialog.m_strTurnCard = ToWx(known.strTurn);
    dialog.m_strRiverCard = ToWx(known.strRiver);
    // A stored placement wins when the window is shown.
    const wxRect rc = m_btnFlopFilter->GetScreenRect();
    // GetRight is the last pixel inside the button: with x 100 and width 20 it is 119, so the
    // window starts at 120.
    dialog.Move(rc.GetRight() + 1, rc.GetTop());
    m_bFlopFilterOpen = true;
    const int nResult = dialog.DoModal();
    m_bFlopFilterOpen = false;
    // OK switches the filter on; any other result leaves the setting as it was. The control states
    // are renewed in both cases.
    if (nResult == IDOK)
        pApp->Change(Setting::FlopFilterActive, 1);
    m_dlg.UpdateControlStates();
}

// Turns the mask into cards and drops each flop that holds a known turn, river or dead card. The
// result can be empty, which the caller has to expect.
std::vector<RandomFlop> CMainBoardEntry::GetFilteredFlops() const
{
    const std::vector<RangeCard> known = CollectKnownCards(KNOWN_TURN | KNOWN_RIVER | KNOWN_DEAD);
    const auto isKnown = [&](int nRank, int nSuit) {
        return std::any_of(known.begin(), known.end(), [&](const RangeCard& card) {
            return card.m_nRank == nRank && card.m_nSuit == nSuit;
        });
    };
    const FlopMask mask = GetFlopFilterMask(MakeRandomFlopTooltipInput(m_dlg.ReadInput()));
    const CBrantelApp* pApp = GetBrantelApp();
    std::vector<RandomFlop> flops;
    for (const FlopCards& f : GetMarkedFlopCards(mask, pApp && pApp->m_nFlopFilterDistinct)) {
        if (isKnown(f.nRank1, f.nSuit1) || isKnown(f.nRank2, f.nSuit2) || isKnown(f.nRank3, f.nSuit3))
            continue;
        flops.push_back(
            {RangeCard{f.nRank1, f.nSuit1}, RangeCard{f.nRank2, f.nSuit2}, RangeCard{f.nRank3, f.nSuit3}});
    }
    return flops;
}

// Also answers false while there is no box.
bool CMainBoardEntry::IsFlopFilterTicked() const
{
    return m_checkFlopFilter && m_checkFlopFilter->GetValue();
}

// Sends no click event, so the filter button's enabled state changes only at the next
// UpdateControlStates.
void CMainBoardEntry::TickFlopFilterBox(bool bTicked)
{
    m_checkFlopFilter->SetValue(bTicked);
}
