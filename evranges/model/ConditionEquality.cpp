/*
 * Compares conditions by value; the list comparison applies the entry comparison position by
 * position.
 */
#include "evranges/model/ConditionEquality.h"

#include <algorithm>

bool operator==(const CConditionsEVEntry& a, const CConditionsEVEntry& b)
{
    // The kinds must match before the switch, which looks at a's kind alone. Percentages are
    // compared exactly, without a tolerance.
    if (a.m_nKind != b.m_nKind || a.m_dPercentage != b.m_dPercentage)
        return false;
    switch (a.m_nKind) {
    case 0: {
        int anA[16];
        int anB[16];
        // All sixteen values are compared, so GetHandStrength has to fill the whole array.
        a.GetHandStrength(anA);
        b.GetHandStrength(anB);
        return std::equal(std::begin(anA), std::end(anA), std::begin(anB));
    }
    case 1:
        return a.m_dEquityFrom == b.m_dEquityFrom && a.m_dEquityTo == b.m_dEquityTo &&
               a.m_dBestFrom == b.m_dBestFrom && a.m_dBestTo == b.m_dBestTo &&
               a.m_bUsePlayability == b.m_bUsePlayability && a.m_nPlayability == b.m_nPlayability &&
               a.m_nEquityStreet == b.m_nEquityStreet;
    case 2:
        return a.m_strRange == b.m_strRange;
    case 3:
        return std::equal(std::begin(a.m_aBoard), std::end(a.m_aBoard), std::begin(b.m_aBoard));
    default:
        return true;
    }
}

bool operator==(const CConditionsEVANDList& a, const CConditionsEVANDList& b)
{
    // With equal counts, every index of a is also valid in b. Lists holding A, B and B, A are
    // different.
    if (a.GetCount() != b.GetCount())
        return false;
    for (int i = 0; i < a.GetCount(); ++i)
        if (!(*a.GetAt(i) == *b.GetAt(i)))
            return false;
    return true;
}
