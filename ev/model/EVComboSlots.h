#pragma once

#include "core/range/HandRangeBase.h"

// Calls f(r1, s1, r2, s2) for every valid combination slot of CHandRangeBase, in slot order.
template <class F> void ForEachComboSlot(F f)
{
    for (int r1 = 0; r1 < 13; ++r1)
        for (int r2 = 0; r2 < 13; ++r2)
            for (int s1 = 0; s1 < 4; ++s1)
                for (int s2 = 0; s2 < 4; ++s2)
                    if (CHandRangeBase::IsValidCombo(r1, s1, r2, s2))
                        f(r1, s1, r2, s2);
}
