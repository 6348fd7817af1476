#pragma once

#include "core/engine/EquityEngine.h"

#include <string>
#include <vector>

// What an engine routine returned and wrote. The arrays start at 7.0 so that an entry left unwritten shows.
struct EquityOutcome
{
    int nCode = 0;
    double adEquity[kMaxEquityPlayers];
    double adWin[kMaxEquityPlayers];
    double adTie[kMaxEquityPlayers];
    EquityOutcome();
};

// The ranges as the engine takes them: the texts first, the rest empty.
EquityRanges RangesOf(const std::vector<std::string>& players);

// Records the progress callback and answers 0 (stop) at a chosen report.
struct ProgressRecorder
{
    std::vector<double> progress;          // values of the calls with flag 0, the last call included
    std::vector<const double*> data;       // their data pointers
    std::vector<double> firstReport;       // the nPlayers equities handed over at the first call with flag 0
    const double* pCallerEquity = nullptr; // when set: checked to hold zeros at every report below 100
    bool bCallerZeroAtReports = true;
    int nPlayers = 0;
    int nStarts = 0;  // calls with flag 1
    int nStopAt = -1; // answer 0 to this call with flag 0 (counted from 0); -1 never

    static int Callback(void* pContext, int nFlag, double dValue, double* pData);
};
