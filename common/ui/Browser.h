#pragma once

#include <functional>
#include <string>
#include <vector>

// Opens a web address (http or https only) or an existing local file in the user's default browser or
// viewer: "xdg-open" is started with the address or the file's absolute path as its one argument, never
// through a shell, and not waited for. Returns true when the launcher started; false for any other kind
// of address, a missing file, or a launcher that could not start (also one that is not on PATH).
bool OpenInDefaultBrowser(const std::string& strTarget);
// The same, and onFailure runs (on the user-interface thread) when nothing could be opened: the target
// is refused or the launcher cannot start (before this returns false), or the launcher started and ends
// with an error, no browser or viewer to start (after this returned true, however soon it ends).
// onSuccess runs (on the user-interface thread) when the launcher ended without an error.
bool OpenInDefaultBrowser(const std::string& strTarget, std::function<void()> onFailure,
                          std::function<void()> onSuccess = {});

// The argument vector OpenInDefaultBrowser would start for the target; empty when it refuses it.
std::vector<std::string> BrowserCommandFor(const std::string& strTarget);

// Replaces the launcher (tests record the argument vector instead of starting a program). The launcher
// gets the argument vector and answers whether it started; an empty function restores the real one.
using BrowserLauncher = std::function<bool(const std::vector<std::string>& aArguments)>;
BrowserLauncher SetBrowserLauncher(BrowserLauncher launcher);
