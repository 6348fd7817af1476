/*
 * Hands the tooltip a function that turns a pointer position into an item number, so it can tell
 * one item from the next. Each function holds the address of its control, which must therefore
 * live as long as the tooltip can call it.
 */
#include "controls/TipItems.h"

#include "controls/OwnerdrawedListCtrl.h"
#include "controls/PPToolTip.h"

#include <wx/treectrl.h>
#include <wx/vlbox.h>

#include <cstdint>

long ListCellAt(const COwnerdrawedListCtrl& list, const wxPoint& ptRows)
{
    // With 3 columns, row 2 and column 1 give 2 * 3 + 1 = 7. A point in a row but outside every
    // column strip ends at -1.
    if (const int nRow = list.HitTest(ptRows); nRow >= 0)
        for (int nColumn = 0; nColumn < list.GetColumnCount(); ++nColumn)
            if (list.GetColumnStrip(nColumn).Contains(ptRows))
                return long(nRow) * list.GetColumnCount() + nColumn;
    return -1;
}

void FollowListCells(CPPToolTip& tooltip, COwnerdrawedListCtrl& list)
{
    tooltip.SetItemAt(list.GetRowsWindow(),
                      [pList = &list](const wxPoint& pt) { return ListCellAt(*pList, pt); });
}

void FollowListRows(CPPToolTip& tooltip, COwnerdrawedListCtrl& list)
{
    tooltip.SetItemAt(list.GetRowsWindow(),
                      [pList = &list](const wxPoint& pt) { return long(pList->HitTest(pt)); });
}

void FollowListBoxLines(CPPToolTip& tooltip, wxVListBox& list)
{
    tooltip.SetItemAt(&list,
                      [pList = &list](const wxPoint& pt) { return long(pList->VirtualHitTest(pt.y)); });
}

void FollowTreeItems(CPPToolTip& tooltip, wxTreeCtrl& tree)
{
    tooltip.SetItemAt(&tree, [pTree = &tree](const wxPoint& pt) {
        int nFlags = 0;
        const wxTreeItemId item = pTree->HitTest(pt, nFlags);
        // The toolkit's item pointer serves as the number; it is not an index.
        return item.IsOk() ? long(reinterpret_cast<std::intptr_t>(item.GetID())) : -1L;
    });
}
