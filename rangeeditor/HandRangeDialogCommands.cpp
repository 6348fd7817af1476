// The hand-range dialog's commands: Clear, Invert, Undo, Redo, groups, colours, card removal, the tabs and
// the matrix export.
#include "common/IniProfile.h"
#include "platform/ui/PrivateMessages.h"
#include "rangeeditor/HandRangeDialog.h"
#include "rangeeditor/HandRangeDialogIds.h"
#include "rangeeditor/HandRangeMatrix.h"
#include "rangeeditor/HandRangeTextInputPage.h"
#include "rangetools/ColorThemeDialog.h"
#include "rangetools/HandrangeMatrixExportDialog.h"
#include "rangetools/model/GroupingTheme.h"
#include "sharedobjects/WindowContext.h"
#include "sharedobjects/model/SharedObjects.h"

#include <wx/notebook.h>

namespace {

void WriteSetting(CWindowContext& context, const char* pszKey, int nValue)
{
    if (CIniProfile* pIni = context.Shared().m_pIniProfile.get())
        pIni->WriteInt(CHandRangeDialog::kSection, pszKey, nValue);
}

} // namespace

void CHandRangeDialog::OnClear(wxCommandEvent&)
{
    m_model.Clear();
    AfterRangeChange();
}

void CHandRangeDialog::OnInvert(wxCommandEvent&)
{
    wxBusyCursor wait;
    m_model.Invert();
    AfterRangeChange();
}

void CHandRangeDialog::OnUndo(wxCommandEvent&)
{
    if (m_model.Undo())
        AfterRangeChange();
}

void CHandRangeDialog::OnRedo(wxCommandEvent&)
{
    if (m_model.Redo())
        AfterRangeChange();
}

void CHandRangeDialog::OnGroupColorsChanged(CMessageEvent& event)
{
    const auto* pTheme = std::any_cast<GroupingTheme>(&event.m_payload);
    if (!pTheme)
        return;
    ApplyGroupingTheme(*pTheme, m_model.m_range);
    if (event.m_wParam == 0)
        m_model.SetGroupMode(m_model.m_bGroupMode);
    AfterRangeChange();
}

// The cells take matrix theme wParam of the pool (a preview of the theme dialog, or the stored theme).
void CHandRangeDialog::OnColorThemeChanged(CMessageEvent& event)
{
    m_pMatrix->SetColorTheme(GetPoolMatrixTheme(m_context, int(event.m_wParam)));
}

// The cells read the drawing options at each paint; the corner number is set here.
void CHandRangeDialog::MatrixOptionsChanged()
{
    UpdateCardRemovalDisplay();
}

void CHandRangeDialog::CardRemovalToggled()
{
    m_model.m_range.UpdateSecondRanges(m_model.m_strKnownCards, -1);
    UpdateCardRemovalDisplay();
    UpdateControls();
    UpdateRangeInfo();
}

// ---- tabs ----

void CHandRangeDialog::SelectHandRangeTab(int nPage)
{
    if (nPage < 0 || nPage > 2)
        return;
    m_tabHandRange->ChangeSelection(size_t(nPage));
    wxBookCtrlEvent event(wxEVT_NOTEBOOK_PAGE_CHANGED, IDC_HR_TAB_HANDRANGE, nPage);
    OnHandRangeTab(event);
}

void CHandRangeDialog::OnHandRangeTab(wxBookCtrlEvent& event)
{
    event.Skip();
    const int nPage = m_tabHandRange->GetSelection();
    WriteSetting(m_context, "HandRangeTab", nPage);
    // The grouping page needs a current group; with an empty range it edits the entire range.
    if (nPage == 2 && m_model.m_range.GetGroupRange(0).CountCombos() == 0)
        m_model.SelectGroup(0);
    UpdateControls();
    UpdateRangeInfo();
}

void CHandRangeDialog::OnSelectionTab(wxBookCtrlEvent& event)
{
    event.Skip();
    WriteSetting(m_context, "SelectionTab", m_tabSelection->GetSelection());
    if (m_tabSelection->GetSelection() == 2)
        m_pTextInputPage->FocusText();
    UpdateControls();
    UpdateRangeInfo();
}

void CHandRangeDialog::OnExportMatrix()
{
    CHandrangeMatrixExportDialog dialog(this, m_context);
    dialog.m_pRange = &m_model.m_range.GetGroupRange(m_model.m_range.m_nCurrentGroup);
    dialog.DoModal();
}
