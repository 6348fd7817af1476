#pragma once

#include <cstdint>

class wxImageList;

// A colour as 0x00BBGGRR.
using COLORREF = std::uint32_t;

// The pictures of the range trees, 16 x 16 pixels.

// Item images by index: 0 open folder of predefined ranges, 1 range, 2 group, 3 closed folder, 4 plain
// sheet, 5 user folder, 6 range with groups, 7 range with groups and a note, 8 range with a note.
constexpr int kRangeTreeImageCount = 9;
wxImageList* CreateRangeTreeImageList();

// Check-box state images: 0 none, 1 unchecked, 2 checked, 3 partly checked.
wxImageList* CreateRangeTreeCheckImageList();

// Appends a box filled with the colour (the picture of a group entry) and returns its index.
int AddColorBoxImage(wxImageList* pImages, COLORREF crColor);
