#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

class CFontContainer;
class wxDC;
class wxFont;

// The fonts (of the cache) a matrix cell draws a figure in (a mean, a percentage), the widest first: the
// 12-pixel bold matrix font, then the 12-pixel bold narrow face. Each draws its figures at least 8 pixels
// high. An index outside 0 to kFigureFonts - 1 gives the nearest font.
constexpr int kFigureFonts = 2;
const wxFont& GetFigureFont(CFontContainer& fonts, int nIndex);

// The index of the first figure font in which the text fits within room (in dc), else the last.
int FindReadableFigureFont(wxDC& dc, CFontContainer& fonts, const wxString& strText, const wxSize& room);
