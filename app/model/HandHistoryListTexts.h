#pragma once

#include "sharedobjects/model/HandHistoryParser.h"

#include <string>
#include <vector>

// The fourteen item texts of a hand in the hand-history list: hand number, date, blinds ("%0.2lf/%0.2lf"),
// hole cards, seat count, hero position, and for each street its cards (none for preflop) and action codes,
// then the winner.
std::vector<std::string> MakeHandHistoryRowTexts(const CHandHistoryParser& hand);

// The tooltip of a cell of the hand-history list, HTML: column 0 the hand's text, columns 6, 8, 10 and 12
// one coloured line per action of the street (folds grey, bets and raises red, others black: "position:
// player word amount"), column 13 the winner lines; "" for the other columns. Texts from the file are
// escaped.
std::string MakeHandHistoryCellTooltip(const CHandHistoryParser& hand, int nColumn);
