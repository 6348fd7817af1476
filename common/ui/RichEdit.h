#pragma once

#include "common/ui/Colors.h"

#include <wx/string.h>

#include <utility>
#include <vector>

class wxRichTextCtrl;

// Formatted lines appended to rich-text fields (result and info panels).

// Millimetres to twips (1440 a inch, 25.4 mm a inch), rounded to the nearest twip: 10 mm give 567.
int MillimetresToTwips(int nMillimetres);

// Appends the text at the end of the control, without an undo step: bold (or not), in the colour, at
// nPointSize points (-1: 8 points); its paragraph starts nIndentMm further in than the current one,
// its following lines hang nOffsetMm further in, and it has one tab stop at nOffsetMm + nIndentMm.
void AppendRichEditText(wxRichTextCtrl* pControl, const wxString& strText, bool bBold, COLORREF crText,
                        int nOffsetMm, int nIndentMm, int nPointSize = -1);

// The outer height at which the control shows nLines lines of bold text appended at nPointSize points
// (-1: 8 points) whole, with its margins: measured by laying such lines out in the control, which is left
// empty.
int GetRichEditHeightForLines(wxRichTextCtrl* pControl, int nLines, int nPointSize = -1);

// Appends a list of "label:value" items with bold labels, in black at the default size: each label up
// to and including its ":" plus one blank in bold, the rest of the item (with its comma) plain.
void AppendRichEditLabelledText(wxRichTextCtrl* pControl, const wxString& strText);

// The runs AppendRichEditLabelledText appends: (text, bold). "Equity:45.1%,Win:40%" gives ("Equity: ",
// bold), ("45.1%,", plain), ("Win: ", bold), ("40%", plain).
std::vector<std::pair<wxString, bool>> SplitLabelledText(const wxString& strText);
