#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

// The hand-ranking editor's arrangement: 169 positions of a 13 x 13 grid in reading order (position = row
// x 13 + column, position 0 the strongest class), each holding a hand class as two rank indices (0 = ace
// ... 12 = deuce): equal indices a pair, first < second suited, first > second offsuit. Window-free.

struct HandClassCell
{
    int nFirst = 0;
    int nSecond = 0;
    bool operator==(const HandClassCell&) const = default;
};

constexpr int kArrangementSize = 169;
using HandRankingArrangement = std::array<HandClassCell, kArrangementSize>;

// The untouched grid: the cell at row r, column c holds the class (r, c).
HandRankingArrangement GetGridArrangement();

// Fills the positions in reading order from a ranking in stored form (three characters per class, blanks
// ignored): equal letters a pair, then "s" suited (letter 1, letter 2), "o" offsuit (letter 2, letter 1);
// any other token the pair of aces. Positions past the end of the text keep their class.
void LoadStoredRanking(std::string_view strText, HandRankingArrangement& arrangement);

// The editing form: class names in reading order separated by "," ("AA,AKs,AKo,...").
std::string BuildEditingText(const HandRankingArrangement& arrangement);

// The arrangement after moving the class at nSource to nTarget (positions 0-168): the classes between
// shift one place towards the source. An invalid position gives the arrangement unchanged.
HandRankingArrangement MoveHandClass(const HandRankingArrangement& committed, int nSource, int nTarget);
