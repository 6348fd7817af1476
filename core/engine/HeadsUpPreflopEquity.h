#pragma once

#include "core/engine/EquityEngine.h"

// Two ranges against each other before the flop, without dead cards, from the precomputed tables: the
// table entries of every pair of combinations that can be dealt together, weighted by the product of
// the two combinations' weights. ranges[0] and ranges[1] are read; entries 0 and 1 of equity, win and
// tie receive percentages (player 2's values derived from player 1's so that everything adds up).
// nStreet 0, 1 or 2 chooses the tables dealt to the flop, the turn or the river. A callback, when
// given, receives (context, 0, 100.0, equity) at the end.
// Returns 0, or -9 with zeroed results when no pair has an entry (no pair can be dealt, or the street's
// table is missing) or when, called in a piece of RunPieces (WorkerPool.h), the run is to stop.
int CalculateHeadsUpPreflopEquity(const EquityRanges& ranges, double* pEquity, double* pWin, double* pTie,
                                  void* pContext, EquityProgressCallback pCallback, int nStreet);
