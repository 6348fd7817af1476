#pragma once

class wxFrame;

// Alt and the underlined letter of a menu's title in the frame's menu bar open that menu, whichever control
// of the frame has the focus, or none: the frame sees the key before its controls do (a list or combo box
// would take the letter for a search of its own) and before the toolkit's mnemonics, which a window that
// once lay over the menu bar can leave pointing at another menu. Letters of no menu go on as before; so do
// keys with Ctrl, Shift or the logo key held. Call once per frame, after its menu bar is set; the menus may
// change afterwards. User-interface thread only.
void OpenMenusByTheirLetters(wxFrame* pFrame);
