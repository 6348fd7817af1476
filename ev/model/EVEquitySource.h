#pragma once

#include "core/engine/EVEquity.h"

#include <string>

// The equity engine's entries as the EV calculation calls them. The default forwards to the engine
// (core/engine); tests put in their own equities.
class CEVEquitySource
{
  public:
    virtual ~CEVEquitySource() = default;
    virtual int CalculateEVEquities(void* pContext, EVEquityNode* const* ppNodes, int nNodes,
                                    const std::string& strBoard, int nIterations,
                                    EVProgressCallback pCallback, int nFrom, int nTo);
    virtual int CalculateEVHeadsUpEquity(void* pContext, EVEquityNode* const* ppNodes, int nNodes,
                                         const std::string& strBoard, int nUnused,
                                         EVProgressCallback pCallback, int nFrom, int nTo);
    // Two ranges before the flop: entry 0 of each array for the first range, 1 for the second, percent.
    // 0 on success, else the engine's error code with zeroed results.
    virtual int CalculateHeadsUpPreflopEquity(const std::string& strRange0, const std::string& strRange1,
                                              double adEquity[2], double adWin[2], double adTie[2]);
    // Exact win and tie chances of two ranges played to the river on the board cards given (none, the
    // flop, flop and turn, or all five), percent, entry 0 for the first range. 0 on success, else the
    // engine's error code.
    virtual int CalculateHeadsUpShowdown(const std::string& strRange0, const std::string& strRange1,
                                         const std::string& strBoard, double adWin[2], double adTie[2]);
    // Why the river's precomputed preflop table, which the entries read without a board, cannot be used,
    // naming the file; "" when it can.
    virtual std::string DescribeRefusedTable();
};
