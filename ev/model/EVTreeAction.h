#pragma once

#include "core/engine/EVEquity.h"

// An action record of a decision-tree node. Its per-seat range texts and results are the embedded
// equity record, which the engine's EV routines fill.
class CEVTreeAction
{
  public:
    EVEquityInput m_Equity;
};
