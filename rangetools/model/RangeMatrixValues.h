#pragma once

#include <string>

class CHandRangeBase;

// The value list of the HTML drawer's matrix cell for a range: 169 weighted class counts row by row (row
// r, column c: the suited class of ranks r and c above the diagonal, the offsuit class below; "%0.2lf|"
// each), "?", then the 13 ranks' shares of the weighted
// combinations in percent (a pair counts once for its rank, other combinations for both ranks).
std::string BuildRangeMatrixValues(const CHandRangeBase& range);
