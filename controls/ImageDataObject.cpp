/*
 * Writes a bitmap into a rich-text control, testing both arguments first so that a refused call
 * leaves the selection alone.
 */
#include "controls/ImageDataObject.h"

#include "platform/ui/ResourceCatalogue.h"

#include <wx/richtext/richtextctrl.h>

bool CImageDataObject::InsertBitmap(wxRichTextCtrl* pControl, const wxBitmap& bitmap)
{
    if (!pControl || !bitmap.IsOk())
        return false;
    if (pControl->HasSelection())
        pControl->DeleteSelection();
    EnsureImageHandlers(); // the control stores the picture as PNG
    return pControl->WriteImage(bitmap, wxBITMAP_TYPE_PNG);
}
