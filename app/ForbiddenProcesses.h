#pragma once

#include <string>

// The forbidden-process guard: while the application's guard is on (m_bCheckForbidden), looks for a
// running process under each name of the forbidden-process pool, in pool order. At the first one found
// it tells the user in a box that closes itself after 10 seconds (parent and caption: the main window,
// or none and "Brantel" before it exists) and returns true; false when none runs, the guard is off or
// there is no pool.
bool CheckForbiddenProcesses();

// The message for a running process (the name escaped for HTML).
std::string FormatForbiddenProcessMessage(const std::string& strName);
