#pragma once

#include "analysis/model/FlopTable.h"

#include <string_view>

class CIniProfile;

class CFlopFilterPoolEntry;

// The set of flops a filter accepts: options of one group combine by union, the groups of one kind by
// intersection and the three kinds by union:
//   (unpaired suits U and gaps G, when m_bUnpaired) or (paired suits PS and top/bottom PT and gaps PG,
//   when m_bPaired) or (trips, when m_bTrips).
// A kind with a group of no set option contributes no flop. Window-free; user-interface thread.

// The union of the options nFirst to nLast that the filter sets, over the table (with its known cards,
// distinct and wheels flags and its own rank flags).
void UniteFlopFilterOptions(const FlopTable& table, const CFlopFilterPoolEntry& filter, int nFirst, int nLast,
                            FlopMask& mask);

// The flops the filter accepts over the table, which keeps its own rank flags.
void MatchFlopFilter(const FlopTable& table, const CFlopFilterPoolEntry& filter, FlopMask& result);

// Copies the filter's allowed ranks into the table's rank flags.
void CopyFilterRanks(const CFlopFilterPoolEntry& filter, FlopTable& table);

// The flops that the definition stored under strKey in section "FlopFilter" of store accepts, given the
// known cards (SetKnownCards: the distinct and wheels switches of settings apply). No stored
// definition accepts every flop that avoids the known cards. The keys in use: "CurrentFlopFilter" (main
// window), "CurrentFlopFilterMFE" and "CurrentFlopFilterMFRR" (multiple-flop tools).
void GetFlopFilterFlops(const CIniProfile& store, const CAppSettings& settings, std::string_view strKey,
                        std::string_view strDeadCards, std::string_view strPlayerCards,
                        std::string_view strTurnCard, std::string_view strRiverCard, FlopMask& result);
