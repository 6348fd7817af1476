#pragma once

#include "ev/model/EVTreeData.h"

// The betting rules of a decision tree, along the path from a node up to the root: what each seat has put
// in, the pot, the bet to match, whether a round is over, who is still in and who acts next, and how a new
// node is filled as the betting says. Reads the tree's blinds, starting pot, stacks and table size; changes
// only the nodes it is handed. The tree must outlive the object. User-interface thread only.
class CEVTreeBetting
{
  public:
    explicit CEVTreeBetting(const CEVTreeData& tree) : m_tree(tree) {}

    // An amount below another by more than the rounding of the sums that make them.
    static bool IsAmountBelow(double d, double dOther);
    double GetTotalInvested(const CEVTreeNode* pNode) const;
    // Whether the node's player can raise: chips behind the call, and another seat in the hand with chips
    // behind who could answer the raise. True for null.
    bool CanRaise(const CEVTreeNode* pNode) const;
    // The least total on the street a bet or raise of the node's player must reach unless it puts him all
    // in: the highest bet of the street and the last full raise (at least the big blind; a raise all in for
    // less than a full one leaves it as it was). 0 for null.
    double GetLeastRaiseTo(const CEVTreeNode* pNode) const;
    // Whether the betting is open to the node's player: he has not acted on the street yet, or a full raise
    // came after his last action. One who has acted and since faces only raises short of a full raise may
    // call or fold, not raise. True for null.
    bool IsBettingOpenTo(const CEVTreeNode* pNode) const;
    // What a seat posts as its blind: the small blind for seat 8, the big blind for seat 9, at most its
    // stack (a blind posted all in for less); 0 for other seats. The blind itself stays the bet to match.
    double GetPostedBlind(int nSeat) const;
    // Fills pNode->m_dInvested: per street, what the node's player has put in (blinds included).
    void ComputeInvested(CEVTreeNode* pNode) const;
    // The pot once the node is reached: blinds, the chips added along the path and the tree's pot.
    double GetPotAtNode(const CEVTreeNode* pNode) const;
    // What each seat has put in on the path down to the node, blinds included.
    void GetSeatTotals(const CEVTreeNode* pNode, double adSeat[kEVSeats]) const;
    // Limits the node's figures to what its player can still win: a stack below 0 becomes 0; to-call is
    // at most the stack, and every seat's chips count in the pot only up to the player's total once he
    // is all in. At a showdown node the pot holds every chip put in, folded seats' too, but for the chips
    // of the seat that put in most that no other seat matched: they go back to him.
    void LimitToStack(CEVTreeNode* pNode) const;
    // The pot at the start of the node's street: the tree's pot before the flop, else the pot of the
    // street's first node (which already holds the tree's pot).
    double GetStreetStartPot(const CEVTreeNode* pNode) const;
    // The highest bet on the node's street, never below 0.
    double GetHighestBet(const CEVTreeNode* pNode) const;
    // Whether the betting round of nStreet is complete at the node: every seat still in the hand with
    // chips behind has acted on the street and matched its highest bet (a seat all in for less need not).
    bool IsRoundClosed(const CEVTreeNode* pNode, int nStreet) const;
    // Seats still in the hand at the node that have chips behind (what they put in on the path is below
    // their stack) into anSeats; their number.
    int CountSeatsWithChips(const CEVTreeNode* pNode, int anSeats[kEVSeats]) const;
    // Whether nobody left in the hand has a decision at the node: at most one seat has chips behind and
    // the betting of the street of the path's last action is complete.
    bool GoesToShowdown(const CEVTreeNode* pNode) const;
    // Seats still in the hand (not folded; with bCheckStacks also not all in) into anActive; their number.
    int CountActivePlayers(const CEVTreeNode* pNode, int anActive[kEVSeats], bool bCheckStacks) const;
    // Distinct seats that folded on the path.
    int CountFoldedPlayers(const CEVTreeNode* pNode) const;
    // The raise sizes offered by the raise dialog; 0 for a null node.
    double GetMinRaise(const CEVTreeNode* pNode) const;
    double GetPotRaise(const CEVTreeNode* pNode) const;
    double GetHalfPotRaise(const CEVTreeNode* pNode) const;
    double GetTwoThirdsPotRaise(const CEVTreeNode* pNode) const;
    double GetThreeQuartersPotRaise(const CEVTreeNode* pNode) const;

    // The root's player: the first seat in use that has chips behind once the blinds are posted (a blind
    // posted all in has nothing to decide); the first seat in use when none has.
    void SeatRootPlayer(CEVTreeNode& root) const;
    // The root's pot, investments, amount to call, stack and odds from the blinds and stacks.
    void FillRootNode(CEVTreeNode& root) const;
    // Fills a node just made below its parent by an action of nKind (its seats in the hand, parent, street
    // of the parent and next seat set): pot, player and street to act as the betting says (the next
    // street's first seat when the round is complete; seats all in are passed over), its investments,
    // amount to call, stack and odds, the end flags (won without showdown, showdown), and limits it to
    // the player's stack.
    void FillNewNode(CEVTreeNode& node, int nKind) const;
    // Fills a node below its parent's action from the path, as the betting says (FillNewNode with the
    // action's kind; its seats, depth, street and next seat set first, its actions kept): the child of an
    // action from the node menu, the fold F7 adds and every node of a loaded or recomputed tree. The fold
    // F7 adds (a fold of "all remaining hands" to a node without actions) becomes the end node that
    // collects the hands (m_bAutoFold) unless a seat still owes an answer on the street: then it is that
    // seat's decision.
    void FillChildNode(CEVTreeNode& child) const;
    // Whether the node is the child of a fold of "all remaining hands" and has no actions.
    static bool IsCollectingFold(const CEVTreeNode& child);
    // Turns every showdown or collecting end node without actions at which a seat with chips behind still
    // has to answer into that seat's decision, as FillChildNode makes it (trees saved before such a seat
    // was asked).
    void ReopenUnansweredBets(CEVTreeNode* pNode) const;

  private:
    const CEVTreeData& m_tree;
};
