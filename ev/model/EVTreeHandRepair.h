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

// A preflop action whose range is one hand holding a board card the tree gives (a card given twice, as the
// seat's hand is a known card) takes out the board's streets from the river back until the hand is free of
// them ("Board: every hand of SB preflop: Raise 3 (\"AhAd\") holds a card the board gives (Ah); the flop,
// turn and river are not given now"), as a card given twice on the board does. A range of more hands all
// holding board cards is left as it is: the calculation takes the board's cards out of it, and the action
// takes no hand.
std::vector<std::string> RepairBoardAgainstRanges(CEVTreeData& tree);

// Seats on one line of the tree whose hands no deal gives together: a preflop action whose range is one hand
// sharing a card with the one hand another seat holds there (as its latest action on the line left it), such
// as two seats that both hold AhAd. One line per action ("BB preflop: Raise 9 (\"AhAd\"): the hand shares a
// card with the hand the SB holds there (AdAh); no deal gives both"); empty when every line can be dealt. The
// window refuses such a file: which of the hands the file meant is not known.
std::vector<std::string> FindHandsNoDealGives(const CEVTreeData& tree);
