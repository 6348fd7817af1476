#pragma once

class wxBitmap;
class wxRichTextCtrl;

// Pictures inside rich-text fields.
class CImageDataObject
{
  public:
    // Inserts a static copy of the bitmap at the caret, replacing the selection; the caller keeps (and
    // may delete) its bitmap. False for a null control or an invalid bitmap.
    static bool InsertBitmap(wxRichTextCtrl* pControl, const wxBitmap& bitmap);
};
