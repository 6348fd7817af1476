#pragma once

class wxWindow;

// Puts a top-level window into a window group of its own, so that a modal window shown elsewhere in the
// program does not take its mouse and keys away (a tool pop-up opened from a modal dialog stays usable).
// False when the toolkit offers no window groups.
bool PutIntoOwnWindowGroup(wxWindow* pTopLevel);

// Makes a top-level window a transient child of pOwner's top-level window: the window manager keeps it
// above its owner while both are shown. False when the toolkit offers no such hint.
bool KeepAboveOwner(wxWindow* pTopLevel, wxWindow* pOwner);

// Marks a top-level window that has no owner (a dialog created without a parent) as a window of its own
// kind, as the desktop's main windows are: the window manager then stacks it by use among the program's
// other windows instead of keeping it above all of them, so that a question or file dialog another window
// opens does not come up behind it. Call before the window is first shown. False when the toolkit offers
// no such hint.
bool StandAsOwnWindow(wxWindow* pTopLevel);
