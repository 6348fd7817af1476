#pragma once

#include <string>

// The hand-range calculator's results page.

struct HandRangeCalculatorPage
{
    std::string strStyle;     // the application's HTML style block
    bool bCalculated = false; // a calculation has run
    bool bCancelled = false;  // the last one was stopped
    int nMethod = 0;          // 1: winning percentages only (the page warns)
    double dEquityFrom = 0.0; // the bounds L and U, percent
    double dEquityTo = 0.0;
    std::string strRange;         // the result's compact text ("" for none)
    double dWeightedCombos = 0.0; // its weighted number of combinations
};

// The page: without a calculation and without a result an empty document; else the warning of the
// winning-percentage method, the two cancellation lines after a stop, the heading for the bounds
// ("... %0.2lf %% or less:" when L = 0 and U < 100, "... or higher:" when U = 100 and L > 0, else
// "between"), the range (escaped, weight labels bold, ", " between items) and the number of hands.
std::string FormatHandRangeCalculatorPage(const HandRangeCalculatorPage& page);
