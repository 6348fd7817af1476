#pragma once

class wxDC;
class wxRect;
class wxRichTextCtrl;

// Draws the control's text into the rectangle of the device context as the control shows it: each
// paragraph on lines of its own, wrapped between words at the rectangle's right edge, each run in its size,
// weight and colour. For pictures of a window (a memory picture), where the control's own drawing needs
// its window and draws nothing.
void DrawRichEditText(wxDC& dc, const wxRichTextCtrl& control, const wxRect& rc);
