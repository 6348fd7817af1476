// The hand-range dialog's tool tips: matrix cells, group buttons, the automatic-grouping models and the
// notes of the range tree, each filled just before it shows.
#include "rangeeditor/HandRangeDialog.h"

#include "controls/HtmlEscape.h"
#include "controls/OwnerdrawedColorSelectionButton.h"
#include "controls/PPToolTip.h"
#include "controls/TipItems.h"
#include "controls/TreeCtrlEx.h"
#include "platform/ui/WxText.h"
#include "rangeeditor/HandRangeAutoGroupingPage.h"
#include "rangeeditor/HandRangeDialogIds.h"
#include "rangeeditor/HandRangeGroupsPage.h"
#include "rangeeditor/HandRangeMatrix.h"
#include "rangeeditor/model/HandRangeTooltips.h"
#include "sharedobjects/WindowContext.h"

#include <wx/button.h>
#include <wx/toplevel.h>

namespace {

// The range tree's tool (the control whose place the tree takes).
constexpr int kTreeToolId = 1347;

// Tips show only while the user works in this window.
bool IsActiveWindow(const wxWindow* pWindow)
{
    const wxWindow* pFocus = wxWindow::FindFocus();
    return wxGetActiveWindow() == pWindow ||
           (pFocus && wxGetTopLevelParent(const_cast<wxWindow*>(pFocus)) == pWindow);
}

} // namespace

void CHandRangeDialog::InstallTooltips()
{
    if (m_pTooltip)
        return;
    m_pTooltip = CreateMatrixToolTip(this, m_context.Drawing());
    // Registered without texts: OnDisplayTooltip supplies them.
    m_pMatrix->AddToolTips(*m_pTooltip);
    m_pGroupsPage->AddToolTips(*m_pTooltip);
    m_pAutoGroupingPage->AddToolTips(*m_pTooltip);
    m_pTooltip->AddTool(GetRangeTree(), wxString(), kTreeToolId);
    FollowTreeItems(*m_pTooltip, *GetRangeTree());
    Bind(WM_TOOLTIP_DISPLAY, &CHandRangeDialog::OnDisplayTooltip, this);
}

wxString CHandRangeDialog::BuildTooltipText(int nToolId, const wxPoint& ptTool) const
{
    if (!m_bShowHandrangeHints)
        return wxString();
    CRangeWithGroups& range = const_cast<CHandRangeEditModel&>(m_model).m_range;
    if (nToolId == IDC_HR_MADE_MODEL || nToolId == IDC_HR_DRAWS_MODEL)
        return m_pAutoGroupingPage->BuildModelTip(nToolId);
    if (nToolId == kTreeToolId) {
        // The note of the user's range under the mouse, shown as plain text.
        int nFlags = 0;
        CTreeCtrlEx* pTree = GetRangeTree();
        const wxTreeItemId item = pTree->HitTest(ptTool, nFlags);
        const RangeTreeItemData* pData = item.IsOk() ? pTree->GetRangeData(item) : nullptr;
        if (!pData || pData->m_nKind != RangeTreeItemData::kUserRange || pData->m_strComment.empty())
            return wxString();
        wxString strNote = EscapeHtmlText(pData->m_strComment);
        strNote.Replace("\r\n", "<br>");
        strNote.Replace("\n", "<br>");
        return strNote;
    }
    if (nToolId >= IDC_HR_GROUP_FIRST && nToolId <= IDC_HR_GROUP_FIRST + CHandRangeEditModel::kMaxGroup)
        return ToWx(BuildGroupButtonTooltipHtml(range, nToolId - IDC_HR_GROUP_FIRST));
    return m_pMatrix->BuildCellTip(nToolId);
}

void CHandRangeDialog::OnDisplayTooltip(CPPToolTipDisplayEvent& event)
{
    // A tool whose text stays empty shows no tip.
    if (!IsActiveWindow(this))
        return;
    const wxString strText = BuildTooltipText(event.m_nToolId, event.m_ptMouse);
    if (!strText.empty())
        event.m_strText = strText;
}
