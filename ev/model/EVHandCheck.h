#pragma once

#include "ev/model/EVHand.h"

#include <string>

class CEVTreeData;
class CEVTreeNode;

// The checks a played hand passes line by line as it becomes a tree: its figures, its board, each of its
// actions against the betting rules of the tree at the node the line has reached. Every refusal names the
// hand, what is wrong and the line of the hand ("The hand #1 was not taken: a check facing 100 to
// call.\nCy: checks"). User-interface thread only.

// The refusal text: "The hand <name> was not taken: <reason>.\n<line>"; a name or line too long to read in
// a message is cut ("..." after it).
std::string DescribeHandFault(const EVHand& hand, const std::string& strReason, const std::string& strLine);

// Why the hand's own figures make no tree, naming the hand and the line ("The hand #1 was not taken: the
// stack (-5) must be above 0.\nSeat 3: Cid (-$5 in chips)"): a seat whose chip count is no number (its text
// as written), is not above 0 or above the largest stack a game takes, an ante below 0 or above the
// poster's stack. Empty when they make one.
std::string FindHandFault(const EVHand& hand);

// Why the cards the line of street nStreet (1 flop, 2 turn, 3 river) deals make no board with the cards
// dealt before them, as the tree file's reader checks a board: a text that is not the street's number of
// cards, a card that is no card ("Xs", "9x"), a card given twice ("4d is given twice (flop card 1 and
// flop card 2)"). The reason alone; empty for a good street or one the hand does not deal.
std::string CheckHandBoard(const EVHand& hand, int nStreet);

// Why a betting line of street nStreet (0 preflop to 3 river) cannot go to the node, whose street is
// another: the street was dealt before the betting of the node's street was over, or the betting of the
// line's street was over before it. Empty when the streets agree or the node ends the hand.
std::string CheckHandStreet(const CEVTreeData& tree, const CEVTreeNode& node, int nStreet);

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
// that is no number, is negative or is 0, a bet or raise above what the player has, a bet facing a bet or a
// raise without one, a raise nobody could answer, a raise by a player who has acted and since faces only
// raises short of a full raise, a raise to no more than the bet, a bet or raise below the least one
// (CEVTreeBetting::GetLeastRaiseTo; not when it puts the player all in), a raise whose "by" amount is not
// its total less the bet. Empty when it can; step then holds the kind and amount to insert. Actions of
// other kinds (uncalled bets returned, "does not show") give step.nKind -1 and no reason.
std::string CheckHandAction(const CEVTreeData& tree, const CEVTreeNode& node, const EVHand& hand,
                            const EVHand::Action& action, EVHandStep& step);
