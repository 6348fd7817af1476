#pragma once

#include "ev/model/EVTreeEditor.h"

class CHandHistoryParser;

// The played hand of a parsed hand history as the tree building takes it: blinds, tournament flag, the
// board, every player's seat (9 - position) with his stack at the start of the hand, the postings beyond
// the blinds as dead money, and the actions of the four betting rounds.
EVHand MakeEVHand(const CHandHistoryParser& parser);
