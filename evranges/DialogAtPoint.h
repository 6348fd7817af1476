#pragma once

#include <string>

class wxWindow;

// Places a node range dialog opened at a screen point (PlaceAtPoint), only kept inside the work area when
// both coordinates are -1; a client size stored under Width and Height of the section (both above 0) is
// applied, never below the dialog's minimum size; the dialog is kept inside the work area.
void PlaceDialogAtPoint(wxWindow* pDialog, int nPosX, int nPosY, const std::string& strSection);
