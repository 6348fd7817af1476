// The distribution window's hints: the matrix tool tips (hand, board, its categories and whether it is in
// the original and the modified range) while "Show hints over the matrix" is on, and the hits of the tree
// item under the mouse blinking in the matrix.
#include "analysis/HandstrengthDistributionDialog.h"
#include "analysis/model/HandStrengthMatrixTip.h"
#include "common/AppSettings.h"
#include "common/CardText.h"
#include "common/IniProfile.h"
#include "controls/OwnerDrawSpecialButton.h"
#include "controls/PPToolTip.h"
#include "controls/XHtmlTree.h"
#include "platform/ui/RegisteredMessages.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"
#include "sharedobjects/WindowContext.h"

#include <wx/checkbox.h>
#include <wx/toplevel.h>

namespace {
// Passed to both SetOwner and Bind in CreateHints, so OnBlinkTimer gets the ticks of this timer
// alone.
constexpr int kBlinkTimerId = 4712;
constexpr int kBlinkMs = 400;

// The window is the active one: the system says so, or the keyboard focus is inside it.
bool IsActiveWindow(const wxWindow* pWindow)
{
    // FindFocus returns null when no window of this program has the keyboard focus, hence the test
    // before the parent lookup.
    const wxWindow* pFocus = wxWindow::FindFocus();
    return wxGetActiveWindow() == pWindow ||
           (pFocus && wxGetTopLevelParent(const_cast<wxWindow*>(pFocus)) == pWindow);
}
} // namespace

// Needs the check box and all 169 cells to exist already, because both are used here without a
// null check.
void CHandstrengthDistributionDialog::CreateHints()
{
    if (const CIniProfile* pSettings = &m_context.Store())
        m_bShowHints = pSettings->Read(Setting::ShowHandstrengthHints) != 0;
    auto* pShowHints = static_cast<wxCheckBox*>(FindWindow(IDC_HS_SHOW_HINTS));
    pShowHints->SetValue(m_bShowHints);
    Bind(
        wxEVT_CHECKBOX, [this, pShowHints](wxCommandEvent&) { m_bShowHints = pShowHints->GetValue(); },
        IDC_HS_SHOW_HINTS);

    m_pToolTip = std::make_unique<CPPToolTip>(m_context.Drawing());
    m_pToolTip->Create(this);
    m_pToolTip->SetColorBk(0xFFFFFF, 0xFFFFFF, 0xEDE3E3);
    m_pToolTip->SetEffectBk(2, 5);
    m_pToolTip->SetInitialDelay(500);
    m_pToolTip->SetDisplayTime(30000);
    // The cells are registered with an empty text. OnToolTipDisplay supplies the real one when a
    // tip is about to show, since it depends on the mouse position inside the cell.
    for (COwnerDrawSpecialButton* pCell : m_apCells)
        m_pToolTip->AddTool(pCell, wxString(), pCell->GetId());
    Bind(WM_TOOLTIP_DISPLAY, &CHandstrengthDistributionDialog::OnToolTipDisplay, this);

    Bind(WM_XHTMLTREE_DISPLAY_TOOLTIP, &CHandstrengthDistributionDialog::OnTreeToolTip, this);
    m_timerBlink.SetOwner(this, kBlinkTimerId);
    Bind(wxEVT_TIMER, &CHandstrengthDistributionDialog::OnBlinkTimer, this, kBlinkTimerId);
}

// Turns the cell's id into its matrix row and column and the point into a suit grid position, then
// lets BuildHandStrengthCellTip write the text. Id 2031 gives index 31, so row 2, column 5. With
// grids of 6 x 6 pixels the point (13, 7) gives 2 across and 1 down.
wxString CHandstrengthDistributionDialog::GetCellTip(const COwnerDrawSpecialButton* pCell,
                                                     const wxPoint& ptCell) const
{
    if (!m_bShowHints || !pCell)
        return wxString();
    const int nIndex = pCell->GetId() - IDC_HS_FIRST_CELL;
    const wxSize szGrid = pCell->GetCellSize();
    // The grid size is checked before it is used as a divisor. Negative coordinates must be
    // refused here because integer division rounds towards zero: -1 / 6 is 0 and would pass for
    // the first grid.
    if (nIndex < 0 || nIndex >= 169 || szGrid.x <= 0 || szGrid.y <= 0 || ptCell.x < 0 || ptCell.y < 0)
        return wxString();
    const std::string strTip = BuildHandStrengthCellTip(
        m_model, nIndex / 13, nIndex % 13, ptCell.x / szGrid.x, ptCell.y / szGrid.y,
        m_context.Settings().m_nDecimals, [](int nId) { return ToUtf8(LoadResourceString(nId)); });
    return ToWx(strTip);
}

void CHandstrengthDistributionDialog::OnToolTipDisplay(CPPToolTipDisplayEvent& event)
{
    // Only the active window shows hints; a position without a combination keeps the tip as it was.
    if (!IsActiveWindow(this)) {
        event.m_strText.clear();
        return;
    }
    // A tool window that is no matrix cell makes the cast null, for which GetCellTip returns an
    // empty text.
    const wxString strTip =
        GetCellTip(dynamic_cast<COwnerDrawSpecialButton*>(event.m_pToolWindow), event.m_ptMouse);
    // An empty text is passed on only while the hints are off, which blanks the tip.
    if (!strTip.empty() || !m_bShowHints)
        event.m_strText = strTip;
}

void CHandstrengthDistributionDialog::OnTreeToolTip(CMessageEvent& event)
{
    // Set before the early returns, so the sender gets the same result on every path.
    event.SetResult(1);
    // The pointer form of any_cast gives null for another payload type instead of throwing; nItem
    // then stays -1 and the blinking ends.
    const auto* pData = std::any_cast<XHTMLTREEMSGDATA>(&event.m_payload);
    int nItem = -1;
    if (pData)
        for (size_t i = 0; i < m_anTreeItems.size(); ++i)
            if (m_anTreeItems[i] == pData->m_hItem)
                nItem = int(i);
    // Repeated messages for the item already blinking must not restart the timer, or the 400 ms
    // might never run out. The timer is asked too because StopBlink leaves m_nBlinkItem set, and
    // pointing at the same item again has to start it anew.
    if (nItem == m_nBlinkItem && (nItem < 0 || m_timerBlink.IsRunning()))
        return;
    if (nItem < 0) {
        StopBlink();
        return;
    }
    m_nBlinkItem = nItem;
    // The item's hits: combinations of two cards, separated by ",".
    m_rangeTreeHint.Clear();
    // Each hit sets a flag and a mark below, so both are emptied first; otherwise hits of the
    // previous item would blink along.
    m_rangeTreeHint.ClearComboMarks();
    const std::string& strHits = m_model.m_tree.GetItem(nItem).m_strRange;
    // For "AhKd, QsQc" the first token ends at 4 and the next starts at 5, where the blank is
    // dropped. After the last token nStart is past the end and the loop stops.
    for (size_t nStart = 0; nStart < strHits.size();) {
        size_t nEnd = strHits.find(',', nStart);
        if (nEnd == std::string::npos)
            nEnd = strHits.size();
        std::string strToken;
        for (size_t i = nStart; i < nEnd; ++i)
            if (strHits[i] != ' ')
                strToken += strHits[i];
        int r1 = -1, s1 = -1, r2 = -1, s2 = -1;
        // A token of another length leaves the four values at -1 and is skipped.
        if (strToken.size() == 4) {
            ParseCardText(strToken.substr(0, 2), r1, s1);
            ParseCardText(strToken.substr(2, 2), r2, s2);
        }
        if (r1 >= 0 && s1 >= 0 && r2 >= 0 && s2 >= 0 && CHandRangeBase::IsValidCombo(r1, s1, r2, s2)) {
            m_rangeTreeHint.SetComboFlag(r1, s1, r2, s2, 1);
            m_rangeTreeHint.SetComboMark(r1, s1, r2, s2, 1);
        }
        nStart = nEnd + 1;
    }
    // Runs after the loop so that the class flags take in every combination just set.
    m_rangeTreeHint.UpdateClassFlags();
    // Starting from "off" makes the first tick show the hits.
    m_bBlinkOn = false;
    m_timerBlink.Start(kBlinkMs);
}

void CHandstrengthDistributionDialog::OnBlinkTimer(wxTimerEvent&)
{
    if (!IsActiveWindow(this)) {
        StopBlink();
        return;
    }
    m_bBlinkOn = !m_bBlinkOn;
    for (COwnerDrawSpecialButton* pCell : m_apCells) {
        // Alternate ticks hand over the hits and null, which makes the cells blink.
        pCell->SetCompareRange(m_bBlinkOn ? &m_rangeTreeHint : nullptr);
        pCell->Refresh();
    }
}

// Also takes the hits off the cells, since the timer may stop in the "on" phase.
void CHandstrengthDistributionDialog::StopBlink()
{
    m_timerBlink.Stop();
    m_bBlinkOn = false;
    for (COwnerDrawSpecialButton* pCell : m_apCells) {
        pCell->SetCompareRange(nullptr);
        pCell->Refresh();
    }
}
