#pragma once

#include "ev/model/EVTreeEditor.h"

#include <string>

// The checks a played hand passes before it becomes the user's tree: its figures, each of its actions
// against the betting rules of a tree at the node the line has reached, its end, and the tree it makes as
// opening that tree saved would read it. Every refusal names the hand, what is wrong and the line of the
// hand ("The hand #1 was not taken: a check facing 100 to call.\nCy: checks"). User-interface thread only.

// The refusal text: "The hand <name> was not taken: <reason>.\n<line>".
std::string DescribeHandFault(const EVHand& hand, const std::string& strReason, const std::string& strLine);

// Why the hand's own figures make no tree, naming the hand and the line ("The hand #1 was not taken: the
// stack (-5) must be above 0.\nSeat 3: Cid (-$5 in chips)"): a seat whose chip count is no number (its text
// as written), is not above 0 or above the largest stack a game takes, an ante below 0 or above the
// poster's stack. Empty when they make one.
std::string FindHandFault(const EVHand& hand);

// How a hand's action goes into the tree: the tree's action kind and amount (a bet or raise: the player's
// total on the street; a call: what there is to call).
struct EVHandStep
{
    int nKind = -1;
    double dAmount = 0.0;
};

// Why the game cannot make the hand's action (one of the hand's) at the node as the hand has it (the reason
// alone, without hand or line): the hand is over, the player has no seat, has folded, is all in or acts out
// of turn, a check facing a bet, a call with nothing to call or of another amount than the call, an amount
// that is no number, a bet or raise above what the player has, a bet facing a bet or a raise without one, a
// raise nobody could answer, a raise to no more than the bet, a bet or raise below the least one (the big
// blind; the bet and the last full raise; not when it puts the player all in), a raise whose "by" amount is
// not its total less the bet. Empty when it can; step then holds the kind and amount to insert. Actions of
// other kinds (uncalled bets returned, "does not show") give step.nKind -1 and no reason.
std::string CheckHandAction(const CEVTreeData& tree, const CEVTreeNode& node, const EVHand& hand,
                            const EVHand::Action& action, EVHandStep& step);

// The hand's refusal, or empty when it is taken: FindHandFault, then the hand built into a scratch tree
// with the settings of like (every action checked, the hand played to its end), the game the set-up
// dialogs take, and the tree saved and read again as opening a file reads it (repairs and the game's
// figures) unchanged. like is not changed.
std::string CheckHandTake(const EVHand& hand, const CEVTreeData& like);
