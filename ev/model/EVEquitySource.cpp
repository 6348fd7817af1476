// The default equity source: the engine's entries.
#include "ev/model/EVEquitySource.h"

#include "core/engine/EquityCalculation.h"
#include "core/engine/HeadsUpPreflopEquity.h"

// Hands each equity request of the EV calculation on to the engine's free function and returns its
// result code unchanged. The object holds no state, so calls need no order, and a derived source
// can replace single entries. Two-range requests are first packed into the engine's range list,
// the first range in entry 0.
int CEVEquitySource::CalculateEVEquities(void* pContext, EVEquityNode* const* ppNodes, int nNodes,
                                         const std::string& strBoard, int nIterations,
                                         EVProgressCallback pCallback, int nFrom, int nTo)
{
    // The leading :: is needed: without it the name finds this method, which would call itself
    // without end.
    return ::CalculateEVEquities(pContext, ppNodes, nNodes, strBoard, nIterations, pCallback, nFrom, nTo);
}

int CEVEquitySource::CalculateEVHeadsUpEquity(void* pContext, EVEquityNode* const* ppNodes, int nNodes,
                                              const std::string& strBoard, int nUnused,
                                              EVProgressCallback pCallback, int nFrom, int nTo)
{
    return ::CalculateEVHeadsUpEquity(pContext, ppNodes, nNodes, strBoard, nUnused, pCallback, nFrom, nTo);
}

int CEVEquitySource::CalculateHeadsUpPreflopEquity(const std::string& strRange0, const std::string& strRange1,
                                                   double adEquity[2], double adWin[2], double adTie[2])
{
    EquityRanges ranges;
    ranges[0] = strRange0;
    ranges[1] = strRange1;
    return ::CalculateHeadsUpPreflopEquity(ranges, adEquity, adWin, adTie, nullptr, nullptr, 2);
}

// An empty board goes to the preflop entry, while a board such as a three-card flop goes to the
// general one.
int CEVEquitySource::CalculateHeadsUpShowdown(const std::string& strRange0, const std::string& strRange1,
                                              const std::string& strBoard, double adWin[2], double adTie[2])
{
    EquityRanges ranges;
    ranges[0] = strRange0;
    ranges[1] = strRange1;
    // Sized for the engine's full player count, not the caller's two entries; the equities are
    // dropped.
    double adEquity[kMaxEquityPlayers] = {};
    double adAllWin[kMaxEquityPlayers] = {};
    double adAllTie[kMaxEquityPlayers] = {};
    const int nResult =
        strBoard.empty()
            ? ::CalculateHeadsUpPreflopEquity(ranges, adEquity, adAllWin, adAllTie, nullptr, nullptr, 2)
            : ::CalculateEquity(ranges, strBoard, 0, adEquity, adAllWin, adAllTie, nullptr, nullptr,
                                EquityStreetRiver, nullptr);
    // Copied on failure too, so callers must check the returned code before using the figures.
    for (int i = 0; i < 2; ++i) {
        adWin[i] = adAllWin[i];
        adTie[i] = adAllTie[i];
    }
    return nResult;
}

std::string CEVEquitySource::DescribeRefusedTable()
{
    // Asks about the river, the street the showdowns above are played to.
    return DescribeRefusedPreflopTable(EquityStreetRiver);
}
