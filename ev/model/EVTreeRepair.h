#pragma once

#include <string>
#include <vector>

class CEVTreeData;

// Repairs of trees that earlier versions saved in a state the program no longer makes, applied on
// loading before the tree is computed for its game. Each returns one line per repair ("CO (stack 6000):
// taken out of the game, no node lets the seat act"), empty when the tree needed none; the caller tells
// the user in the one message about the loaded tree.

// A seat the header lists as playing whom no node lets act (the root does not hold it): a seat outside
// the table the game's table size sets leaves the header; a seat inside it joins the tree at the root,
// so that computing the tree for its game gives the seat its decisions, unless that would delete or change
// actions of the tree: then it leaves the header too. No repair deletes an action that leads on.
std::vector<std::string> RepairUnplayedHeaderSeats(CEVTreeData& tree);

// Nodes with more than one fold: one fold per node is kept, with the hands of the others. The fold of
// the remaining hands is kept where there is one (a fold after it took no hand, and the hands of a fold
// before it are left to it); otherwise the first fold takes the others' hands (range texts before the
// flop, condition lists after it). The fold kept goes on with the decisions that follow one of the folds;
// where more than one fold is followed by decisions the node stays as it is and its line says so.
std::vector<std::string> RepairDuplicateFolds(CEVTreeData& tree);

// Nodes whose EV margin is larger than an EV of the tree's game can be (CEVTreeData::GetEVMarginLimit, as
// the game is after the other repairs): the EV is left to be computed again ("BU preflop: the margin of the
// EV (6300) is larger than a margin of the EV can be (300); the EV is computed again").
std::vector<std::string> RepairMarginsBeyondGame(CEVTreeData& tree);

// The repairs above, seats first, then the folds, the ranges and the board (EVTreeHandRepair.h), and the
// margins last; their lines in that order. A tree repaired is then read again from its own text
// (CEVTreeData::ReadAgainAsSaved), so that it is what its saved file opens as; the caller reads percentage
// tokens again (ResolveTreePercentages).
std::vector<std::string> RepairLoadedTree(CEVTreeData& tree);
