#pragma once

#include <functional>
#include <string>

// The [EV] settings that the window-free EV code reads, mirrored from the application object after it
// reads or changes them. Until then they hold the settings' defaults. User-interface thread only.
struct EVSettings
{
    int m_nEVAutomaticHU = 1;
    int m_nEVAutomaticMW = 1;
    int m_nEVIterations = 1000; // thousands of Monte Carlo iterations
    int m_nEVArrowWidthPreflop = 160;
    int m_nEVArrowWidthFlop = 220;
    int m_nEVArrowWidthTurn = 190;
    int m_nEVArrowWidthRiver = 190;
    int m_nEVPostflopLongNames = 1;
    int m_nEVPercentages = 0;
    int m_bEvaluateAllSubconditions = 1;
    // Name of a playability profile by index; unset or "" when there is none.
    std::function<std::string(int)> m_fnPlayabilityName;

    // The arrow width of a street: flop, turn, river for 1, 2, 3, the preflop width for any other value.
    int GetArrowWidth(int nStreet) const;
};

// The one mirror of the process.
EVSettings& GetEVSettings();
