#pragma once

#include <wx/string.h>

#include <string>
#include <vector>

class wxWindow;

// What assistive technology (a screen reader, through the toolkit's accessibility layer, ATK on GTK) reads
// of a window: its name, its role and its description. The toolkit's calls are looked up at run time in the
// toolkit the program already runs on; where they are missing every call does nothing and the readers
// return empty values. User-interface thread only.

// The name read for the window (a picture button's tooltip, a field's label, a matrix cell's hand class).
void SetAccessibleName(wxWindow* pWindow, const wxString& strName);
wxString GetAccessibleName(wxWindow* pWindow);

// The role, by the toolkit's role name: "push button", "toggle button", "check box", "table cell" ...
// An unknown name leaves the role as it is.
void SetAccessibleRole(wxWindow* pWindow, const char* pszRole);
std::string GetAccessibleRole(wxWindow* pWindow);

// The description read after the name; owner-drawn controls put their state here ("selected").
void SetAccessibleDescription(wxWindow* pWindow, const wxString& strDescription);

// Gives each button below pTop (pTop included) that a reader would find without a name the text of its
// tooltip as name: picture buttons show their meaning only in the tip.
void NameButtonsFromTips(wxWindow* pTop);

// Gives each control below pTop that a user acts on and a reader would find without a name (a list that
// drops down reads its chosen item until it has one) the name of its own label: the label its layout pairs
// it with (the label before it in its row, or above it in its column; in a table the row's label with the
// column's heading; the caption of a group box around it when it is the group's one control without a
// text of its own), never a label of another page or group; else its tooltip; else, with no label in its
// layout, a label of its own page on its line to its left or just above it. A spin button reads as the
// field it steps; a lone multi-line text field as the window's title; the boxes of a check list as the
// items they check (NameCellsFromRows). Names set before are kept; a page of text (an HTML pane) reads as
// the text it shows.
void NameFieldsFromLabels(wxWindow* pTop);

// Gives each cell of the list or table inside pList that a reader would find without a name the name of
// its row (the text of the row's first named cell): a check list's boxes read as the item they check. Rows
// added later need another call.
void NameCellsFromRows(wxWindow* pList);

// Makes every top-level window name its controls when it is shown (NameButtonsFromTips, then
// NameFieldsFromLabels). Idempotent; the application calls it before its first window opens.
void InstallControlNames();

// One object of a window's accessibility tree as a reader sees it.
struct AccessibleNode
{
    std::string strRole;
    std::string strName;
    std::string strDescription;
    bool bShowing = false;
    bool bSensitive = false;
    bool bFocusable = false;
    std::vector<AccessibleNode> aChildren;
};

// The accessibility tree below the window (the window itself at the root); an empty root without the
// toolkit's layer.
AccessibleNode ReadAccessibleTree(wxWindow* pWindow);

// True for the roles a user acts on (buttons, check boxes, fields, lists, cells ...).
bool IsInteractiveRole(const std::string& strRole);
