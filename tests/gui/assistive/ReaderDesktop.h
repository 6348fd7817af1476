#pragma once

// The desktop of the screen-reader tests: one window manager for the whole test program, as a screen
// reader's user has one desktop, started by the first test that asks for it and stopped after the last.

// Waits until the desktop's window manager runs and holds every shown window in its frame, each settled in
// its place; false when it does not.
bool WaitForReaderDesktop();
