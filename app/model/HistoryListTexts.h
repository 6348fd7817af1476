#pragma once

#include "sharedobjects/model/HistoryPool.h"

#include <string>
#include <vector>

// The item texts of the history list (the list control draws them): the time; the board (flop, turn and
// river joined, "|" and the dead cards when there are any, "/" and the four box states, "AhKd7c2s|Qc/1101");
// per slot the position of its row, ": " and the range, "/0" appended for a slot whose row was not active
// ("" for an empty slot). Twelve texts.
std::vector<std::string> MakeHistoryRowTexts(const CHistoryPoolEntry& entry);

// The tooltip of a player cell: "" for a text of four characters or fewer; otherwise the range without
// its position label, the group records after the first degree sign and the "/0" mark, commas followed by
// a blank, weights in bold; the range text escaped for HTML.
std::string MakeHistoryCellTooltip(const std::string& strCellText);
