#pragma once

#include <string>
#include <string_view>

// TreeState.ini in the data folder: "[TreeState]" and one line, the expanded flags ("1" expanded, "0"
// collapsed) of the hand-range dialog's range tree, one per item with children in pre-order.

// Data folder + "/TreeState.ini".
std::string TreeStateFilePath();
// Replaces the file atomically; false when that fails or when the file is there but cannot be read (it
// is then left alone and the user told once).
[[nodiscard]] bool WriteTreeStateFile(const std::string& strText);
// The second line (at most 199,999 characters); "" when the file is missing or holds no second line. A file
// that is there but cannot be read is told (and later left alone by WriteTreeStateFile); one whose content
// is damaged is kept aside and told (ReadGuardedUserFile), and gives "".
std::string ReadTreeStateFile();
// Whether the bytes are a whole TreeState.ini: "[TreeState]" and a line of "0" and "1" only.
bool IsWholeTreeStateFile(std::string_view bytes);
