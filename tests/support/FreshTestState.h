#pragma once

// Each test starts as on a machine where the program never ran: the test mains call StartEveryTestFresh
// once, and the step runs before every test (after its start is announced, before its fixture is made).
#include <functional>

// Empties the temporary home (settings, data folder, documents) and makes its folders again. Scratch
// folders and the runtime folder stay.
void EmptyUserFolders();

// Runs fnFresh before every test; the default makes fresh user folders.
void StartEveryTestFresh(std::function<void()> fnFresh = EmptyUserFolders);

// Window tests: puts the pointer in the screen's centre, destroys every top-level window still open and
// handles events until they are gone (at most a few seconds), so timers and queued events of one test
// never reach the next.
void CloseLeftoverWindows();
