#pragma once

#include "core/categories/HandCategoryInfo.h"

// Classifies hole cards (r1, s1), (r2, s2) on the board b1 ... b5 (range-model ranks and suits, (-1, -1)
// for a card not given) into info: one made-hand category, on the flop and the turn at most one flush
// draw and one straight draw, and the group flags. Resets info first, so callers need not. Always
// returns 0.
//
// The street is the river when cards 4 and 5 are both given, the turn when only card 4 is, else the
// flop (flop plus a fifth card without a fourth counts as a flop). The record stays reset (codes -1,
// every flag 0) when a hole card equals a board card, when the two hole cards are the same card, when
// two board cards in play are the same card, or when a card in play is out of range (rank 0-12,
// suit 0-3) or missing.
//
// Pure function: no allocation, no shared state; any number of threads may classify at once.
int ClassifyHand(int r1, int s1, int r2, int s2, int b1r, int b1s, int b2r, int b2s, int b3r, int b3s,
                 int b4r, int b4s, int b5r, int b5s, HandCategoryInfo& info);
