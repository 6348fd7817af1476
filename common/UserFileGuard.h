#pragma once

#include <functional>
#include <string>
#include <string_view>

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

// As above, and for a file that was read: fnCheck is given its bytes and says whether all of them were
// understood (see UserFileChecks.h). When not (random bytes, a file cut off, an empty file where the
// program never writes one), the original is kept beside the file (KeepUnreadableUserFile), the user is
// told once (ReportDamagedUserFile) and the program goes on with what fnRead took: later writes replace
// the file as usual, the kept copy stays. The same damaged bytes found at a later start (a file written
// only when what it holds changes) are not told again: their copy was kept and told before. When no copy
// can be made the file is handled as unreadable (bBlocked).
using UserFileCheck = std::function<bool(std::string_view bytes)>;
bool ReadGuardedUserFile(const std::string& strPath, bool& bBlocked, const std::function<bool()>& fnRead,
                         const UserFileCheck& fnCheck);

// Keeps the bytes of the file at strPath beside it as "<name>.unreadable-<YYYYMMDD-HHMMSS>" (a number
// added when that name is taken): a second name of the same file where the system allows it, else a
// copy of bytes (the file's content as read). A copy kept before with the same bytes is used again, so
// starting again and again does not pile up copies; *pbKeptBefore (when given) says so. Returns the kept
// path, "" when none could be made.
std::string KeepUnreadableUserFile(const std::string& strPath, std::string_view bytes,
                                   bool* pbKeptBefore = nullptr);

// Runs fnWrite (a write or deletion of the file) unless bBlocked. False when blocked, else what fnWrite
// returned; a failed write is the caller's to report.
[[nodiscard]] bool WriteGuardedUserFile(bool bBlocked, const std::function<bool()>& fnWrite);
