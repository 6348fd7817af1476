#pragma once

class wxWindow;

// Puts a top-level window into a window group of its own, so that a modal window shown elsewhere in the
// program does not take its mouse and keys away (a tool pop-up opened from a modal dialog stays usable).
// False when the toolkit offers no window groups.
bool PutIntoOwnWindowGroup(wxWindow* pTopLevel);
