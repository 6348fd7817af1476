#pragma once

#include <string>
#include <string_view>
#include <vector>

// The names of the 169 hand classes as rankings and range lists write them ("AA", "AKs", "AKo"). Stateless;
// safe on any thread.

// The rankings-grid index of a hand-class name, row x 13 + column by rank index (0 = ace ... 12 = deuce,
// CardText.h): a pair is two equal rank letters, any third character allowed ("AA", "AAo"), on the
// diagonal; two different rank letters in either order and "s" (above the diagonal: the higher rank's row)
// or "o" (below it: the higher rank's column). Rank letters and "s"/"o" in either case. -1 for any other
// text ("AK", "AKx", "A").
int ParseHandClassName(std::string_view strName);
// The names of a list separated by ",", each trimmed of blanks (" \t\r\n"); empty names are dropped.
std::vector<std::string> SplitHandClassList(std::string_view strList);
// True for a list (as SplitHandClassList reads it) that names each of the 169 classes exactly once.
bool IsCompleteHandClassList(std::string_view strList);
