#pragma once

#include "core/categories/HandCategoryCondition.h"

#include <span>
#include <string_view>

class CHandRangeBase;

// Classifies a combination text ("AhKd": first two and last two characters) on a board text of three to
// five cards written together ("Kh7c2d", 8 or 9 characters give a turn, exactly 10 a river) and returns
// positions 0-2 of its HandCategoryInfo: made-hand, flush-draw and straight-draw code, -1 where there is
// none, and all three -1 when a card does not read, the board is shorter than three cards or a hole card
// lies on the board.
void ClassifyHandText(std::string_view strHand, std::string_view strBoard, int& nMadeHand, int& nFlushDraw,
                      int& nStraightDraw);
// The same; the dead-card text is not used (dead cards do not change a hand's categories).
void ClassifyHandText(std::string_view strHand, std::string_view strBoard, std::string_view strDead,
                      int& nMadeHand, int& nFlushDraw, int& nStraightDraw);

// Classifies every combination of a weighted range text (comma-separated four-character combinations,
// each optionally preceded by "weight:"; the weight carries to later tokens and starts at 100) on the
// board (range-model cards, -1 for missing ones) and runs ApplyCategoryFilters over them with each
// combination's whole-number weight. Afterwards each filter's m_dSum holds the weight / 100 of its
// matches and m_dPercent = m_dSum x 100 / (sum of weight / 100 over all tokens), so the matched share of
// the range in percent; m_strText lists the matches and pRange (may be null) has them marked when the
// filter's m_bAddToRange is set. Every filter's sum and percentage are zeroed first (all of the span,
// not only those before the first filter without a condition group). Tokens of another length (AKs)
// count in the total but are never classified; a combination that shares a card with the board
// matches only filters whose condition is off.
//
// Returns 1; 0 without touching anything when the first board card's rank is negative.
int ClassifyRangeOnBoard(std::string_view strRange, std::span<HandCategoryFilter> filters,
                         CHandRangeBase* pRange, int b1r, int b1s, int b2r, int b2s, int b3r, int b3s,
                         int b4r, int b4s, int b5r, int b5s);
