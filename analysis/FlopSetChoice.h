#pragma once

#include "analysis/model/FlopSetTable.h"
#include "controls/OwnerdrawedListCtrl.h"

#include <string>
#include <vector>

class COwnerdrawedCombobox;
class wxButton;
class wxWindow;

// What the multiple-flops windows share: the choice of a flop set and the result rows of their list.

// The flop-set choice: the sets of the flop-set file, then one entry for the flop filter kept under
// [FlopFilter] strFilterKey (its label names the filter); the flop filter button is enabled only while
// that entry is chosen and opens the flop filter dialog with strTakeCaption on its OK button.
class CWindowContext;
class CFlopSetChoice
{
  public:
    // The stored filter is read from context's store with its settings.
    CFlopSetChoice(CWindowContext& context, std::string strFilterKey, std::string strTakeCaption);

    // The controls it fills and reads; both live as long as this object is used.
    void Attach(COwnerdrawedCombobox* pChoice, wxButton* pFilterButton);

    FlopSetTable& GetSets() { return m_flopSets; }
    const FlopSetTable& GetSets() const { return m_flopSets; }
    int GetFilterEntry() const { return m_nFilterEntry; }

    // Lists the sets and then the filter entry.
    void Fill();
    // The flop filter button enabled while the filter entry is chosen.
    void UpdateFilterButton();
    // The flops of set nSet after the filter entry was read again from the stored filter (it may have
    // changed since the list was filled); a filter that gives no flop is told (kNoFilterFlopsText).
    const std::vector<std::string>& TakeFlops(wxWindow* pParent, int nSet);
    // The flop filter dialog; after OK the renamed filter entry is chosen. True after OK.
    bool EditFilter(wxWindow* pParent, CWindowContext& context);

  private:
    void RenameFilterEntry();

    CWindowContext& m_context;
    std::string m_strFilterKey;
    std::string m_strTakeCaption;
    FlopSetTable m_flopSets;
    int m_nFilterEntry = 0;
    COwnerdrawedCombobox* m_pChoice = nullptr;
    wxButton* m_pFilterButton = nullptr;
};

// The result list's columns: titles and widths in pixels (wider where the title needs it), centred.
void AddResultColumns(COwnerdrawedListCtrl& list, const std::vector<const char*>& apszTitles,
                      const std::vector<int>& anWidths);
// Appends a list row that draws pRow (a row of the window's result vector); the columns widen to its texts.
void AppendResultRow(COwnerdrawedListCtrl& list, const void* pRow);

// After the result vector was sorted in place by a header click: each list row draws the row of its
// index again and the header shows the arrow (down for ascending, as the program always showed it).
template <class Row>
void ShowSortedResultRows(COwnerdrawedListCtrl& list, const std::vector<Row>& rows, int nColumn,
                          bool bAscending)
{
    for (int i = 0; i < list.GetItemCount() && i < static_cast<int>(rows.size()); ++i)
        list.SetItemData(i, &rows[static_cast<size_t>(i)]);
    list.ShowSortIndicator(nColumn, !bAscending);
    list.Refresh();
}
