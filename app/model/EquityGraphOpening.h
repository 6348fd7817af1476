#pragma once

#include "app/model/MainDialogInput.h"

#include <array>
#include <string>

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
