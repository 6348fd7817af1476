#pragma once

#include <string>

class CHandRangeBase;

// The weight list of one hand class (r1, r2) in tool-tip HTML, shared by the range dialog's and the heat
// map's tips: empty unless the selected combinations of the class carry different weights; otherwise
// "<br>Combination contains <b>multiple weights</b>.<br>", one "Hand <cards> (weight = w%)<br>" per
// selected combination in suit order (small card pictures, the higher rank first, for a pair the higher
// suit index first; weights with nDecimals decimals), "<b>Average weight</b> is w%" with the blank small
// picture, then "<br><hr>".
std::string BuildClassWeightsHtml(const CHandRangeBase& range, int r1, int r2, int nDecimals);

// The two small card pictures of combination (r1, s1, r2, s2): the card of the higher rank first, for a
// pair the card of the higher suit index first.
std::string SmallComboPictures(int r1, int s1, int r2, int s2);
