#include "controls/ImageDataObject.h"

#include <wx/richtext/richtextctrl.h>

bool CImageDataObject::InsertBitmap(wxRichTextCtrl* pControl, const wxBitmap& bitmap)
{
    if (!pControl || !bitmap.IsOk())
        return false;
    if (pControl->HasSelection())
        pControl->DeleteSelection();
    return pControl->WriteImage(bitmap, wxBITMAP_TYPE_PNG);
}
