#pragma once

#include "ev/model/EVTreeEditor.h"

class CHandHistoryParser;

// The played hand of a parsed hand history as the tree building takes it: the blind levels, tournament
// flag, the board, the seat of every player dealt in (9 - position; a blind posted all in for less seats its
// poster; a player the hand stops before seats too) with his stack as the antes leave it, the antes as the
// pot before the first action, amounts in plain form, and the actions of the four betting rounds with the
// actors' seats.
EVHand MakeEVHand(const CHandHistoryParser& parser);
