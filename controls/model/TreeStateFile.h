#pragma once

#include <string>

// TreeState.ini in the data folder: "[TreeState]" and one line, the expanded flags ("1" expanded, "0"
// collapsed) of the hand-range dialog's range tree, one per item with children in pre-order.

// Data folder + "/TreeState.ini".
std::string TreeStateFilePath();
// Replaces the file atomically; false when that fails or when the file is there but cannot be read (it
// is then left alone and the user told once).
[[nodiscard]] bool WriteTreeStateFile(const std::string& strText);
// The second line (at most 199,999 characters); "" when the file is missing or holds no second line.
std::string ReadTreeStateFile();
