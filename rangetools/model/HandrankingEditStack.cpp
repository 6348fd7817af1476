/*
 * Removes the newest arrangement, copying it out before pop_back destroys the stored one.
 */
#include "rangetools/model/HandrankingEditStack.h"

HandRankingArrangement CHandrankingEditStack::Pop()
{
    if (m_aEntries.empty())
        return GetGridArrangement();
    HandRankingArrangement top = m_aEntries.back();
    m_aEntries.pop_back();
    return top;
}
