#pragma once

#include <wx/gdicmn.h>

class COwnerdrawedListCtrl;
class CPPToolTip;
class wxTreeCtrl;
class wxVListBox;

// A tooltip whose tool shows a tip per item follows the item under the pointer (CPPToolTip::SetItemAt): the
// shown tip goes when the pointer moves onto another item, or the window scrolls another item under it, and
// the new item's tip comes after the initial delay. The window must be a tool of the tooltip.

// The cell of the list's rows area under a point of it (client coordinates): row x column count + column;
// -1 for none.
long ListCellAt(const COwnerdrawedListCtrl& list, const wxPoint& ptRows);
// Each cell of the list's rows area is an item (its tips name a cell, not only a row).
void FollowListCells(CPPToolTip& tooltip, COwnerdrawedListCtrl& list);
// Each row of the list's rows area is an item.
void FollowListRows(CPPToolTip& tooltip, COwnerdrawedListCtrl& list);
// Each line of the list box is an item.
void FollowListBoxLines(CPPToolTip& tooltip, wxVListBox& list);
// Each item of the tree is an item.
void FollowTreeItems(CPPToolTip& tooltip, wxTreeCtrl& tree);
