#pragma once

#include "app/model/CommandLine.h"

#include <string>
#include <vector>

class CBrantelApp;

// The main window's part of the program's start-up, around the application object's own.

// The program's arguments (after the program name) as UTF-8.
std::vector<std::string> GetProgramArguments(int argc, const wchar_t* const* argv);

// First of all: the resource pack "Brantel*.pack" of the program folder (the first by name), which replaces
// the built-in strings, pictures and pages (a translation); without one, or when it cannot be read, the
// built-in resources stay. A pack holds data only; nothing in it is ever run. Writes the start-up's debug
// lines.
void LoadResourcePackAtStart();

// Before anything else starts: when a file is given and another copy of the program runs for this user,
// hands the file (as an absolute path) and the delete flag to that copy over the private socket and
// returns true, so this copy ends without a window. False otherwise (also without a file, without a
// running copy, or when the hand-over fails: this copy then starts normally and opens the file itself).
bool HandOverToRunningInstance(const CommandLineArgs& args);

// After the shared objects, settings and engine stand: the forbidden-process check (false ends the
// start-up; the user has been told), the splash window (4000 ms) and the update check while it stands
// (false when the user goes to the download page), the main frame (maximised for
// [Global] State 3), the file argument loaded as a scenario (and deleted with "/delete"), the focus on the
// first visible row, listening for later copies, the silent news check. False when the main frame cannot
// be made. True without a main window when a shutdown signal came during the start (IsProgramEnding).
bool StartMainWindow(CBrantelApp& app, const CommandLineArgs& args);

// Shows the splash window: bitmap 3108 with the title in dark grey, closing itself after nMilliseconds
// or on a click.
void ShowSplashWindow(const std::string& strTitle, int nMilliseconds);
// Closes the splash window when it is still shown.
void CloseSplashWindow();
