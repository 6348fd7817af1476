#pragma once

#include "analysis/model/FlopFilterPoolEntry.h"
#include "common/IniProfile.h"
#include "tests/support/WindowTestContext.h"

// Stores the multiple-flops window's flop-filter entry as the filter of trips of deuces only: the entry
// then gives four flops, one of the distinct table. False when the store refused the write.
inline bool StoreDeuceTripsFilter()
{
    CFlopFilterPoolEntry filter;
    filter.m_bUnpaired = filter.m_bPaired = 0;
    for (int r = 0; r < 12; ++r)
        filter.m_bTripsRanks[r] = 0;
    return ApplicationWindowContext().Store().WriteString("FlopFilter", "CurrentFlopFilterMFE",
                                                          filter.GetDefinitionText());
}
