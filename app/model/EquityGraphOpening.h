#pragma once

#include "app/model/MainDialogInput.h"

#include <array>
#include <string>
#include <vector>

// What the main window hands the equity graph window for a row's "Equity graph" button.
struct EquityGraphOpening
{
    // The row's range first (when it has one), then every other row with a ticked active box and a range,
    // in row order; the rest empty.
    std::array<std::string, MainDialogInput::kRows> ranges;
    std::string strBoard; // the flop, turn and river fields whose boxes are ticked, without blanks
    std::string strDead;  // the dead cards while their box is ticked
    int nPlayerSlot = 0;  // the row
};

EquityGraphOpening MakeEquityGraphOpening(const MainDialogInput& input, int nRow);

// The equity graph's file-name text: each non-empty range cut to its first 8 characters + "..." when
// longer, in square brackets, joined by " vs. "; with a board, " Board=" and the board; then every ':'
// becomes a blank, every '*' an 'x' and every '/' (and '\') a '-'.
// {"AA,KK,QQ,JJ", "random"} on "AhKd7c" gives "[AA,KK,QQ...] vs. [random] Board=AhKd7c".
std::string BuildImageName(const std::vector<std::string>& ranges, const std::string& strBoard);
