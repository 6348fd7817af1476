#pragma once

#include <string>

class CIniProfile;
class wxWindow;

// Places a node range dialog opened at a screen point (PlaceAtPoint), only kept inside the work area when
// both coordinates are -1; a client size stored under Width and Height of the section (both above 0) is
// applied, never below the dialog's minimum size; the dialog is kept inside the work area.
// The stored size is read from strSection of store.
void PlaceDialogAtPoint(wxWindow* pDialog, const CIniProfile& store, int nPosX, int nPosY,
                        const std::string& strSection);
