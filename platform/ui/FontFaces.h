#pragma once

#include <wx/string.h>

// The installed font family that stands in for a face name, as fontconfig chooses it: the face itself
// when it is installed, else its configured substitute (Arial becomes a metric-compatible sans face such
// as Liberation Sans or Nimbus Sans, Times New Roman a serif face, Tahoma and MS Sans Serif the default
// sans face). Answers are cached; the face unchanged when fontconfig cannot answer.
wxString GetInstalledFace(const wxString& strFace);

// The resolution, in dots per inch, at which the toolkit draws fonts sized in points: the screen's (96 on a
// plain X server), raised by the user's text scale (GDK_DPI_SCALE, the desktop's larger-text setting). Fonts
// sized in pixels keep their size. 96 when the toolkit cannot tell.
double GetTextResolution();
