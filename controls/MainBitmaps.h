#pragma once

#include <wx/bitmap.h>
#include <wx/image.h>

// The pictures of the main window's buttons and tool bar, drawn by the program where no resource file
// provides them: the main dialog's button bitmaps (3160-3175, 3463, 4189, 4213-4215, 4227, 4228, 4283,
// 4358), the forbidden-process dialog's pictures (4195 two 16 x 15 pictures side by side, 4333 add, 3460
// delete), the board manager's and history windows' (3485 rename, 4188 take, 4362 change category,
// 4198 options), the buttons shared by the tool windows (3459 save, 4300 export, 4332 browse, 4291 invert,
// 4378 check all, 4379 uncheck all), the rank letters above (4187) and left of (4190) a 13 x 13 matrix
// of 36-pixel cells, and the splash picture (3108). Registering is done once; later calls do nothing.
void RegisterMainBitmaps();

// The drawn picture of a bitmap id above (16 x 16 with transparency, the rank letters 469 x 20 and 20 x
// 469, the splash 420 x 250); an invalid image for other ids.
wxImage DrawMainBitmap(int nId);

// The rank letters A to 2 along a strip nLength long and 20 deep, above a matrix (across) or left of it
// (down): each letter centred on its cell of nCellSide pixels, the first cell starting a pixel in.
wxImage DrawRankLetterStrip(bool bAcross, int nCellSide, int nLength);

// The 16 x 16 tool-bar picture of a main-window command; an empty transparent picture for commands
// without one.
wxBitmap GetToolBitmap(int nCommand);
