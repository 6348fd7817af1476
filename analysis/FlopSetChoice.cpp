/*
 * Keeps a combo box of flop sets in step with a table of sets, its last entry standing for the
 * flop filter in the store. Fill writes the entries and notes the filter's index, on which the
 * button state, the renaming and the selection after editing rely. Attach and then Fill must
 * therefore run before the other methods that touch the controls.
 */
#include "analysis/FlopSetChoice.h"

#include "analysis/FlopFilterDialog.h"
#include "common/ui/MessageBox.h"
#include "controls/OwnerdrawedCombobox.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/WxText.h"
#include "sharedobjects/WindowContext.h"

#include <wx/button.h>

#include <algorithm>

CFlopSetChoice::CFlopSetChoice(CWindowContext& context, std::string strFilterKey, std::string strTakeCaption)
    : m_context(context), m_strFilterKey(std::move(strFilterKey)), m_strTakeCaption(std::move(strTakeCaption))
{
}

void CFlopSetChoice::Attach(COwnerdrawedCombobox* pChoice, wxButton* pFilterButton)
{
    m_pChoice = pChoice;
    m_pFilterButton = pFilterButton;
}

void CFlopSetChoice::Fill()
{
    m_pChoice->Clear();
    for (const std::string& strName : m_flopSets.m_strNames)
        m_pChoice->Append(ToWx(strName));
    // The filter comes right after the file sets: with three of them at 0 to 2, its index is 3.
    m_nFilterEntry = m_flopSets.GetFileSetCount();
    m_pChoice->Append(ToWx(GetFlopFilterSetLabel(m_context.Store(), m_context.Settings(), m_strFilterKey)));
}

void CFlopSetChoice::UpdateFilterButton()
{
    m_pFilterButton->Enable(m_pChoice->GetSelection() == m_nFilterEntry);
}

void CFlopSetChoice::RenameFilterEntry()
{
    m_pChoice->SetString(
        static_cast<unsigned>(m_nFilterEntry),
        ToWx(GetFlopFilterSetLabel(m_context.Store(), m_context.Settings(), m_strFilterKey)));
}

const std::vector<std::string>& CFlopSetChoice::TakeFlops(wxWindow* pParent, int nSet)
{
    // The stored filter is read into the table first, so GetFlops below returns its current flops.
    const int nFilterFlops =
        FillFlopFilterSet(m_flopSets, m_context.Store(), m_context.Settings(), m_strFilterKey);
    RenameFilterEntry();
    m_pChoice->SetSelection(nSet);
    if (nFilterFlops == 0)
        ShowMessageBoxText(pParent, kNoFilterFlopsText, MB_OK);
    // A reference into m_flopSets, not a copy: a later change of the table can alter or invalidate
    // it.
    return m_flopSets.GetFlops(nSet);
}

bool CFlopSetChoice::EditFilter(wxWindow* pParent, CWindowContext& context)
{
    CFlopFilterDialog dialog(pParent, context);
    dialog.m_strIniKey = ToWx(m_strFilterKey);
    dialog.m_strOkCaption = ToWx(m_strTakeCaption);
    // Cancelling leaves both the label and the selection as they were.
    if (dialog.DoModal() != IDOK)
        return false;
    RenameFilterEntry();
    m_pChoice->SetSelection(m_nFilterEntry);
    return true;
}

// Surplus titles or widths are ignored. A width of 60 with a title 50 pixels wide gives 66.
void AddResultColumns(COwnerdrawedListCtrl& list, const std::vector<const char*>& apszTitles,
                      const std::vector<int>& anWidths)
{
    // Widened where this platform's font needs more room for the title (separator and padding: 16).
    for (size_t n = 0; n < apszTitles.size() && n < anWidths.size(); ++n)
        list.InsertColumn(static_cast<int>(n), apszTitles[n], wxLIST_FORMAT_CENTRE,
                          std::max(anWidths[n], list.GetTextExtent(apszTitles[n]).x + 16));
}

void AppendResultRow(COwnerdrawedListCtrl& list, const void* pRow)
{
    const int nItem = list.InsertItem(list.GetItemCount(), wxString());
    // The list keeps only the pointer, so the row must stay at its address while it is shown.
    list.SetItemData(nItem, pRow);
    list.FitColumnsToTexts(nItem);
}
