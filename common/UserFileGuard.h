#pragma once

#include <functional>
#include <string>

// The rule for every user file the program reads and later writes back (settings, user lists, history,
// trees): a file that exists but cannot be read is left exactly as it is. The user is told once
// (ReportUnreadableFile: "... exists but could not be read ..."), and every later write or deletion
// through WriteGuardedUserFile is refused, so nothing the program failed to read is ever replaced by what
// it holds instead. A missing file is no error: the first write creates it. The owner of the file keeps
// the blocked flag (one per file it holds). User-interface thread only.

// Runs fnRead, which returns whether the file at strPath was read. A failed read while something is at the
// path (a file, a folder, a link, or a path that cannot be looked at) sets bBlocked and tells the user; a
// good read or a missing file clears it. Returns what fnRead returned.
bool ReadGuardedUserFile(const std::string& strPath, bool& bBlocked, const std::function<bool()>& fnRead);

// Runs fnWrite (a write or deletion of the file) unless bBlocked. False when blocked, else what fnWrite
// returned; a failed write is the caller's to report.
[[nodiscard]] bool WriteGuardedUserFile(bool bBlocked, const std::function<bool()>& fnWrite);
