/*
 * Turns a stored flop filter into a mask over the flop table, with one 0 or 1 per table index.
 * GetFlopFilterFlops runs the whole path: it reads the definition, builds a table, sets the known
 * cards, copies the filter's ranks into the table and then matches. MatchFlopFilter works kind by
 * kind and lets UniteFlopFilterOptions clear and refill the mask of each option group. Matching
 * reads the table's flags, so these must be in place before it starts.
 */
#include "analysis/model/FlopFilter.h"

#include "analysis/model/FlopFilterPoolEntry.h"
#include "common/AppSettings.h"
#include "common/IniProfile.h"
#include "common/IniProfile.h"

#include <memory>

namespace {

void Intersect(FlopMask& mask, const FlopMask& other)
{
    for (size_t i = 0; i < mask.size(); ++i)
        mask[i] = mask[i] && other[i] ? 1 : 0;
}

void Unite(FlopMask& mask, const FlopMask& other)
{
    for (size_t i = 0; i < mask.size(); ++i)
        mask[i] = mask[i] || other[i] ? 1 : 0;
}

} // namespace

void UniteFlopFilterOptions(const FlopTable& table, const CFlopFilterPoolEntry& filter, int nFirst, int nLast,
                            FlopMask& mask)
{
    // Cleared first, so a range without a set option leaves an all-zero mask, which empties its
    // kind in the intersection that follows.
    mask.assign(kFlopCount, 0);
    FlopMask option;
    for (int n = nFirst; n <= nLast; ++n)
        if (filter.IsOptionSet(n)) {
            MatchFlopFilterOption(table, n, option);
            Unite(mask, option);
        }
}

void MatchFlopFilter(const FlopTable& table, const CFlopFilterPoolEntry& filter, FlopMask& result)
{
    result.assign(kFlopCount, 0);
    FlopMask group, other;
    if (filter.m_bUnpaired) {
        UniteFlopFilterOptions(table, filter, FLOP_OPTION_UNPAIRED_RAINBOW, FLOP_OPTION_UNPAIRED_MONOTONE,
                               group);
        UniteFlopFilterOptions(table, filter, FLOP_OPTION_FIRST_GAP, FLOP_OPTION_LAST_GAP, other);
        Intersect(group, other);
        Unite(result, group);
    }
    if (filter.m_bPaired) {
        UniteFlopFilterOptions(table, filter, FLOP_OPTION_PAIRED_RAINBOW, FLOP_OPTION_PAIRED_TWO_TONE, group);
        UniteFlopFilterOptions(table, filter, FLOP_OPTION_TOP_PAIRED, FLOP_OPTION_BOTTOM_PAIRED, other);
        Intersect(group, other);
        // The mask other is reused here: the first two groups are already merged into group, and
        // the refill drops the old marks.
        UniteFlopFilterOptions(table, filter, FLOP_OPTION_PAIRED_FIRST_GAP, FLOP_OPTION_PAIRED_WIDE_GAP,
                               other);
        Intersect(group, other);
        Unite(result, group);
    }
    // Trips has a single option, so the kind's switch decides alone and IsOptionSet is not asked.
    if (filter.m_bTrips) {
        MatchFlopFilterOption(table, FLOP_OPTION_TRIPS, group);
        Unite(result, group);
    }
}

void CopyFilterRanks(const CFlopFilterPoolEntry& filter, FlopTable& table)
{
    for (int r = 0; r < 13; ++r) {
        for (int nRow = 0; nRow < 3; ++nRow)
            table.m_bUnpairedRanks[r][nRow] = filter.m_bUnpairedRanks[r][nRow];
        for (int nRow = 0; nRow < 2; ++nRow)
            table.m_bPairedRanks[r][nRow] = filter.m_bPairedRanks[r][nRow];
        table.m_bTripsRanks[r] = filter.m_bTripsRanks[r];
    }
}

void GetFlopFilterFlops(const CIniProfile& store, const CAppSettings& settings, std::string_view strKey,
                        std::string_view strDeadCards, std::string_view strPlayerCards,
                        std::string_view strTurnCard, std::string_view strRiverCard, FlopMask& result)
{
    CFlopFilterPoolEntry filter;
    filter.ReadDefinitionText(store.GetString("FlopFilter", strKey, ""));
    const auto pTable = std::make_unique<FlopTable>();
    BuildFlopTable(*pTable);
    SetKnownCards(*pTable, settings, strDeadCards, strPlayerCards, strTurnCard, strRiverCard);
    // Must come before the match, which takes the options from filter but the allowed ranks from
    // the table.
    CopyFilterRanks(filter, *pTable);
    MatchFlopFilter(*pTable, filter, result);
}
