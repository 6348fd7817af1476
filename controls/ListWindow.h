#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CControlDrawing;
class CIniProfile;
class COwnerdrawedListCtrl;
class CPPToolTip;
class wxBoxSizer;
class wxString;
class wxWindow;

// The scaffolding the list windows share (calculation history, hand-history import, board manager): the
// column widths kept in the window's INI section, the cell tooltip of the rows, the filling of the rows
// from texts, the row of buttons and the layout of list and buttons. User-interface thread only.

// The widths kept under [strSection] "ColumnWidth0", "ColumnWidth1", ... for every column of the list; a
// missing or negative width keeps the set-up width, a smaller one than 5 pixels becomes 5.
void RestoreListColumnWidths(COwnerdrawedListCtrl& list, const CIniProfile& profile,
                             const std::string& strSection);
// Writes every column's width under the same keys.
void SaveListColumnWidths(const COwnerdrawedListCtrl& list, CIniProfile& profile,
                          const std::string& strSection);

// The HTML tooltip of the list's rows area (tool id nToolId), at most nMaxWidth pixels wide, shown after
// half a second for ten seconds, again for each cell that comes under the mouse (by a move or a scroll). The
// owner answers WM_TOOLTIP_DISPLAY with the cell's text.
std::unique_ptr<CPPToolTip> CreateListCellTooltip(wxWindow* pOwner, const CControlDrawing& drawing,
                                                  COwnerdrawedListCtrl& list, int nToolId, int nMaxWidth);

// Replaces the rows by nRows rows; fnRowTexts(row) gives the texts of its columns (the first is the item
// text) when the list shows or reads the row, so the owner fills the list again when its rows change. Row 0,
// when there is one, is then the only selected row and has the focus.
void FillListRows(COwnerdrawedListCtrl& list, int nRows,
                  const std::function<std::vector<std::string>(int nRow)>& fnRowTexts);

// The button row under the list: "O&ptions" (id nOptionsId, tip strOptionsTip) on the left; on the right
// the buttons of aMiddle, the default button strTake (IDOK) and "&Close" (IDCANCEL).
wxBoxSizer* CreateListButtonRow(wxWindow* pWindow, int nOptionsId, const wxString& strOptionsTip,
                                const std::vector<wxWindow*>& aMiddle, const wxString& strTake);

// The list above the button row, 6 pixels around both; the list takes the window's growth.
void ArrangeListWindow(wxWindow* pWindow, COwnerdrawedListCtrl* pList, wxBoxSizer* pButtons);
