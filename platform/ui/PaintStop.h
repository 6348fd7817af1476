#pragma once

// Painting stopped for the program's end: once StopPainting is called, no window's paint or erase event
// reaches a handler any more, the rest of a paint under way included (the toolkit draws every control of a
// window in one go), so nothing of the windows about to go is drawn. The filter that drops them is installed
// by InstallPaintStop (user-interface thread, idempotent); StopPainting may be called from any thread.
void InstallPaintStop();
void StopPainting();
bool IsPaintingStopped();
// Windows paint again (a test program runs on after an end).
void ResumePainting();
