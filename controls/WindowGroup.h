#pragma once

class wxWindow;

// Puts a top-level window into a window group of its own, so that a modal window shown elsewhere in the
// program does not take its mouse and keys away (a tool pop-up opened from a modal dialog stays usable).
// False when the toolkit offers no window groups.
bool PutIntoOwnWindowGroup(wxWindow* pTopLevel);

// Makes a top-level window a transient child of pOwner's top-level window: the window manager keeps it
// above its owner while both are shown. False when the toolkit offers no such hint.
bool KeepAboveOwner(wxWindow* pTopLevel, wxWindow* pOwner);
