#pragma once

#include <string>

class wxWindow;

// Places a node range dialog opened at a screen point (PlaceAtPoint): nothing when both coordinates are
// -1; a size stored under Width and Height of the section (both above 0) is applied, never below the
// dialog's minimum size.
void PlaceDialogAtPoint(wxWindow* pDialog, int nPosX, int nPosY, const std::string& strSection);
