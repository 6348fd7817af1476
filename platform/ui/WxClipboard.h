#pragma once

class wxBitmap;

// The system clipboard behind the window-free clipboard functions of common/Clipboard.h
// (SetClipboardText, GetClipboardText). Call InstallWxClipboard once the wx application runs; before
// that, and after RemoveWxClipboard, the text functions store nothing and read "".
void InstallWxClipboard();
void RemoveWxClipboard();

// True when the clipboard offers text whose bytes are not UTF-8: the text functions read "" for it, so a
// paste would silently bring nothing.
bool ClipboardHoldsUnreadableText();

// Puts a picture on the clipboard (screenshots); false when the clipboard cannot be opened.
bool SetClipboardBitmap(const wxBitmap& bitmap);
