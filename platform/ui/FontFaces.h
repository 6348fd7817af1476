#pragma once

#include <wx/string.h>

// The installed font family that stands in for a face name, as fontconfig chooses it: the face itself
// when it is installed, else its configured substitute (Arial becomes a metric-compatible sans face such
// as Liberation Sans or Nimbus Sans, Times New Roman a serif face, Tahoma and MS Sans Serif the default
// sans face). Answers are cached; the face unchanged when fontconfig cannot answer.
wxString GetInstalledFace(const wxString& strFace);
