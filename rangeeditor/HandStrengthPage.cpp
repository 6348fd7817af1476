/*
 * Shows how often the edited group's range hits the categories of a condition tree, and makes the
 * hands of a category blink in the matrix. The condition tree holds the labels, ranges and
 * figures, while the tree control shows copies of its rows; an item has the same index in both,
 * and the code relies on that. LoadTree fills the two together, UpdateHitStatistics sends the
 * check marks through the calculation and copies the results back, and a tool tip message starts
 * or stops the blink timer.
 */
#include "rangeeditor/HandStrengthPage.h"

#include "common/IniProfile.h"
#include "common/ScopedValue.h"
#include "controls/OwnerdrawedStatic.h"
#include "controls/XHtmlTree.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/RegisteredMessages.h"
#include "platform/ui/WxText.h"
#include "rangeeditor/HandRangeDialogIds.h"
#include "rangeeditor/HandRangeHost.h"
#include "rangeeditor/model/HandRangeEditModel.h"
#include "rangeeditor/model/HitStatistics.h"
#include "sharedobjects/WindowContext.h"
#include "sharedobjects/model/SharedObjects.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>

#include <cstdio>

namespace {
constexpr int kLeastStrengthTreeHeight = 90; // pixels

constexpr int kBlinkTimerId = 4713;

// The position in this array is also the index into the summary's lines and into
// m_anHitLineHeights, so the order has to match them.
constexpr int kHitLines[3] = {IDC_HR_HIT_MADE, IDC_HR_HIT_DRAW, IDC_HR_HIT_EITHER};

} // namespace

// Builds the controls and handlers; the tree stays empty until LoadTree runs.
CHandStrengthPage::CHandStrengthPage(wxWindow* pParent, CHandRangeHost& host) : wxPanel(pParent), m_host(host)
{
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    m_pTree = new CXHtmlTree(this, m_host.Context().Drawing(), IDC_HR_HAND_STRENGTH_TREE, wxDefaultPosition,
                             wxSize(-1, 160));
    // Where larger text leaves the page less room the tree scrolls, down to a few rows.
    m_pTree->SetMinSize(wxSize(-1, kLeastStrengthTreeHeight));
    pSizer->Add(m_pTree, 1, wxEXPAND | wxALL, 4);
    pSizer->Add(
        new wxCheckBox(this, IDC_HR_CUMULATED_HITS, "Show cumulated hit percentages (may take a short time)"),
        0, wxLEFT | wxRIGHT, 4);
    // Hidden, as in the dialog's design: the known cards stay out of the figures.
    auto* pKnownCards =
        new wxCheckBox(this, IDC_HR_KNOWN_CARDS_HITS, "Take other player-cards and dead-cards into account");
    pKnownCards->Hide();
    for (size_t k = 0; k < 3; ++k) {
        auto* pLine = new COwnerdrawedStatic(this, m_host.Context().Drawing(), kHitLines[k]);
        // Lines start at the height of one text line. FitHitLines compares with the value kept
        // here and lays out again just when it changes.
        m_anHitLineHeights[k] = GetCharHeight() + 6;
        pLine->SetMinSize(wxSize(-1, m_anHitLineHeights[k]));
        pSizer->Add(pLine, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 4);
    }
    SetSizer(pSizer);
    Bind(WM_XHTMLTREE_CHECKBOX_CLICKED, [this](CMessageEvent&) {
        // Expanding items and restoring the saved state in LoadTree may change boxes, and the
        // figures are not to be computed on a half-built tree.
        if (m_bBuildingTree)
            return;
        UpdateHitStatistics();
    });
    Bind(WM_XHTMLTREE_DISPLAY_TOOLTIP, &CHandStrengthPage::OnConditionTreeToolTip, this);
    for (int nId : {IDC_HR_CUMULATED_HITS, IDC_HR_KNOWN_CARDS_HITS})
        Bind(
            wxEVT_CHECKBOX,
            [this](wxCommandEvent&) {
                m_host.UpdateControls();
                UpdateHitStatistics();
            },
            nId);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        // Deferred until the sizer has handled the new size, so the lines are measured against the
        // width the page really has.
        CallAfter([this] { FitHitLines(); });
    });
    m_timerBlink.SetOwner(this, kBlinkTimerId);
    Bind(wxEVT_TIMER, &CHandStrengthPage::OnBlinkTimer, this, kBlinkTimerId);
}

void CHandStrengthPage::LoadTree()
{
    // Restores the flag when the function ends, on whichever path that is.
    const CScopedValue<bool> building(m_bBuildingTree, true);
    ::LoadHandStrengthPreflopTree(GetHandStrengthPreflopPath(), m_conditionTree);
    // No painting until Thaw, so filling the tree does not flicker.
    m_pTree->Freeze();
    m_pTree->Initialize(true, true, true);
    std::vector<int> handles;
    for (int i = 0; i < m_conditionTree.GetCount(); ++i) {
        const CConditionTree::Node& node = m_conditionTree.GetNode(i);
        // Parents come before their children in the condition tree, so the parent's handle is
        // already in the list: a node with parent 0 finds it in handles[0]. A negative parent
        // means a top-level item.
        const int nParent = node.m_nParent < 0 ? -1 : handles[size_t(node.m_nParent)];
        const int nItem = m_pTree->InsertItem(nParent, ToWx(node.m_strLabel));
        m_pTree->SetItemRowData(nItem, std::make_unique<HandStrengthRowData>(m_conditionTree.GetRowData(i)));
        handles.push_back(nItem);
    }
    // The first three top-level items open.
    const std::vector<int> top = m_conditionTree.GetChildren(-1);
    for (size_t i = 0; i < top.size() && i < 3; ++i)
        m_pTree->Expand(handles[size_t(top[i])], XHTML_EXPAND);
    // The state this dialog left the tree in (kept under its own preflop keys).
    if (!m_host.Context()
             .Store()
             .GetString(CHandRangeHost::kSection, GetTreeStateKey("TreeState", -1), "")
             .empty())
        m_pTree->LoadTreeState(m_host.Context().Store(), CHandRangeHost::kSection, -1);
    m_pTree->Thaw();
}

void CHandStrengthPage::SaveTreeState() const
{
    // An empty tree is not written, since that would replace the stored state with nothing when
    // the tree was never loaded.
    if (m_pTree->GetModel().GetCount() > 0)
        m_pTree->SaveTreeState(m_host.Context().Store(), CHandRangeHost::kSection, -1);
}

// Call it again after a change of the edited group's range; the check boxes on this page call it
// themselves.
void CHandStrengthPage::UpdateHitStatistics()
{
    CHandRangeEditModel& model = m_host.GetModel();
    const int nCount = m_conditionTree.GetCount();
    // Item i of the tree is item i of the condition tree (both in pre-order).
    std::vector<bool> abChecked(static_cast<size_t>(nCount));
    for (int i = 0; i < nCount; ++i) {
        const int nImage = m_pTree->GetModel().GetStateImage(i);
        // State images 2 and 3 both count as checked, and other values do not.
        abChecked[size_t(i)] = nImage == 2 || nImage == 3;
    }
    auto* pKnownCards = static_cast<wxCheckBox*>(FindWindow(IDC_HR_KNOWN_CARDS_HITS));
    // Works on the range of the group being edited, not on the entire range. The known cards go in
    // as an empty text unless their check box is set.
    const HitSummary summary = ComputeHitStatistics(
        m_conditionTree, abChecked,
        model.m_range.GetGroupRange(model.m_range.m_nCurrentGroup).GetText(3, model.Decimals()),
        pKnownCards && pKnownCards->GetValue() ? model.m_strKnownCards : "",
        static_cast<wxCheckBox*>(FindWindow(IDC_HR_CUMULATED_HITS))->GetValue(),
        m_host.Context().Shared().m_pPreflopInfos.get());
    // The calculation has put its results into the condition tree, and the control holds copies,
    // so the rows are replaced and items enabled or disabled to match.
    for (int i = 0; i < nCount; ++i) {
        m_pTree->EnableItem(i, !m_conditionTree.GetItem(i).m_bDisabled);
        m_pTree->SetItemRowData(i, std::make_unique<HandStrengthRowData>(m_conditionTree.GetRowData(i)));
    }
    m_pTree->RedrawTree();
    for (size_t k = 0; k < 3; ++k)
        static_cast<COwnerdrawedStatic*>(FindWindow(kHitLines[k]))
            ->SetLabel(wxString::FromUTF8(summary.m_strLines[k]));
    // After the labels, because the heights depend on the width of the new texts.
    FitHitLines();
}

void CHandStrengthPage::FitHitLines()
{
    // Not while the notebook has not given the page its width yet.
    const int nWidth = GetClientSize().x - 2 * 4;
    if (nWidth < 20 * GetCharWidth())
        return;
    bool bChanged = false;
    for (size_t k = 0; k < 3; ++k) {
        auto* pLine = static_cast<COwnerdrawedStatic*>(FindWindow(kHitLines[k]));
        const int nOneLine = GetCharHeight() + 6;
        // A text 250 pixels wide on a line of 200 gets the height of two lines, a shorter one the
        // height of one.
        const int nHeight = pLine->GetTextWidth() > nWidth ? 2 * nOneLine : nOneLine;
        if (m_anHitLineHeights[k] != nHeight) {
            m_anHitLineHeights[k] = nHeight;
            pLine->SetMinSize(wxSize(-1, nHeight));
            pLine->m_bCenterVertically = nHeight == nOneLine; // wrapped lines start at the top
            pLine->Refresh();
            bChanged = true;
        }
    }
    // The layout runs once for the three lines, and not at all when their heights stayed the same.
    if (bChanged)
        Layout();
}

void CHandStrengthPage::OnConditionTreeToolTip(CMessageEvent& event)
{
    // The cast gives null when the message carries another type. The item is then -1, which ends
    // the blink like a tip without an item.
    const auto* pData = std::any_cast<XHTMLTREEMSGDATA>(&event.m_payload);
    const int nItem = pData ? pData->m_hItem : -1;
    if (nItem >= 0 && nItem < m_conditionTree.GetCount()) {
        // The item's hands that the entire range holds blink in the matrix.
        CHandRangeBase scratch;
        scratch.SetText(m_conditionTree.GetItem(nItem).m_strRange, kNoRankings);
        CHandRangeBase& entire = m_host.GetModel().m_range.GetGroupRange(0);
        // The member still holds the hands of the item shown before.
        m_rangeHighlight.Clear();
        for (int r1 = 0; r1 < 13; ++r1)
            for (int r2 = 0; r2 < 13; ++r2)
                for (int s1 = 0; s1 < 4; ++s1)
                    for (int s2 = 0; s2 < 4; ++s2)
                        if (CHandRangeBase::IsValidCombo(r1, s1, r2, s2) &&
                            entire.GetComboFlag(r1, s1, r2, s2) && scratch.GetComboFlag(r1, s1, r2, s2))
                            m_rangeHighlight.SetComboFlag(r1, s1, r2, s2, 1);
        // The loop set single combos, so the flags of the hand classes have to be brought in line
        // with them.
        m_rangeHighlight.UpdateClassFlags();
        // The first tick turns the highlight on, 400 ms after the tip appeared. Starting a running
        // timer restarts it, so moving to another item begins a new cycle.
        m_bBlinkOn = false;
        m_timerBlink.Start(400);
    } else {
        StopBlink();
    }
    event.SetResult(1);
}

void CHandStrengthPage::OnBlinkTimer(wxTimerEvent&)
{
    m_bBlinkOn = !m_bBlinkOn;
    // The host gets a pointer to the member, not to a local range, so the hands still exist after
    // this handler returns. Null takes the highlight away.
    m_host.HighlightHands(m_bBlinkOn ? &m_rangeHighlight : nullptr);
}

// The timer stops first so that no later tick lights the hands again. The highlight is then
// cleared whichever half of the cycle it was in.
void CHandStrengthPage::StopBlink()
{
    m_timerBlink.Stop();
    m_bBlinkOn = false;
    m_host.HighlightHands(nullptr);
}
