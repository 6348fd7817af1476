#pragma once

#include <wx/gdicmn.h>

#include <string>

class CIniProfile;
class wxWindow;

// The placement rule of every remembering window (common/WindowPlacement.h) applied to real windows and
// monitors. Both do nothing for a null window or profile.

// Puts the window where its section of the profile says: maximised on the nearest monitor, centred on its
// parent, or moved (and with bSize sized) into rcVirtualScreen, the union of the monitors' work areas.
void ApplyWindowPlacement(wxWindow* pWnd, const CIniProfile* pProfile, const std::string& strSection,
                          bool bSize, const wxRect& rcVirtualScreen);

// Keeps a shown-to-be window inside the work area of the monitor nearest to its centre (FitRectIntoArea):
// a window taller or wider than the area shrinks, not below its minimum size, and moves inside. Does
// nothing for a null or maximised window.
void FitWindowIntoWorkArea(wxWindow* pWnd);

// Writes the window's placement into its section.
void StoreWindowPlacement(wxWindow* pWnd, CIniProfile* pProfile, const std::string& strSection, bool bSize);
