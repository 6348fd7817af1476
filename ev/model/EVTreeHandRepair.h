#pragma once

#include <string>
#include <vector>

class CEVTreeData;

// The hands a tree gives its seats, checked on opening a tree file after its percentage tokens are read
// (ResolveTreePercentages). A seat's hands at a preflop node are those its last decision on the path left
// it (every hand before its first); the editors give an action only hands of those, a file may name others.
// Each repair returns one line per action it changed, empty when the tree needed none.

// A preflop action whose range names hands its seat does not hold at its node, or names them heavier than
// the seat holds them, keeps only the seat's hands, each at the smaller weight, as narrowing an earlier
// range does: ("SB preflop: Call (\"random\") names hands the SB does not hold there; it takes those he
// holds (\"AhAd,KhKd\")"). Nodes before the nodes below them, so that a seat's later actions follow his
// repaired earlier ones.
std::vector<std::string> RepairRangesBeyondHeldHands(CEVTreeData& tree);

// A preflop action none of whose hands is free of the board cards the tree gives takes out the board's
// streets from the river back until one of its hands is free of them ("Board: every hand of SB preflop:
// Raise 3 (\"AhAd\") holds a card the board gives (Ah); the flop, turn and river are not given now"), as a
// card given twice does. An action without hands is left as it is.
std::vector<std::string> RepairBoardAgainstRanges(CEVTreeData& tree);

// Seats on one line of the tree whose hands no deal gives together: a preflop action none of whose hands
// is free of the cards other seats hold there for certain (a seat whose hands are one combination holds its
// two cards), such as two seats that both hold AhAd. One line per action
// ("BB preflop: Call (\"AhAd\"): every hand holds a card of the hand the SB holds (AhAd)"); empty when every
// line can be dealt. The window refuses such a file: which of the hands the file meant is not known.
std::vector<std::string> FindHandsNoDealGives(const CEVTreeData& tree);
