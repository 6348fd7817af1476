#pragma once

#include <wx/cursor.h>
#include <wx/image.h>

class wxWindow;

// The pictures the combo boxes use, drawn unless a resource pack provides them:
//   bitmap 4195  the item icon strip, 128 x 30: eight 16 x 15 icons side by side in the upper half
//                (0 user-defined entry, 1 ordinary entry, 2 disabled entry, 3 heading, 4 sub-entry,
//                5 disabled heading) and their masks in the lower half (black keeps the icon)
//   cursor 1011  the drag cursor while Ctrl or Shift is held (an arrow with a plus)
//   cursor 1012  the drag cursor while both are held (an arrow with two plus signs)

constexpr int COMBO_ICON_STRIP = 4195;
constexpr int COMBO_ICON_WIDTH = 16;
constexpr int COMBO_ICON_HEIGHT = 15;
constexpr int CURSOR_COPY_ONE_KEY = 1011;
constexpr int CURSOR_COPY_BOTH_KEYS = 1012;

// The drawing of bitmap 4195.
wxImage DrawComboIconStrip();

// Registers the icon strip with the resource catalogue (once).
void InstallComboPictures();

// Cursor 1011 or 1012 (bitmaps/<id>.png of a pack, hot spot at its top-left corner, else the drawing).
wxCursor GetCopyCursor(int nId);

// The copy-cursor behaviour of the combo boxes (GetCopyCursorId with the keys held now): cursor 1012 or
// 1011, else the window's normal cursor.
void UpdateCopyCursor(wxWindow* pWindow, bool bCopyCursor);
