#pragma once

#include "ev/model/EVHand.h"
#include "ev/model/EVTreeData.h"

#include <string>
#include <vector>

class CUndoStackEV;

// The editing operations of a decision tree without windows: each change first records the whole tree on
// the undo stack (and empties the redo stack), then changes the tree. The caller relays out, recalculates,
// redraws and shows the notices the results name. User-interface thread only.
class CEVTreeEditor
{
  public:
    CEVTreeEditor(CEVTreeData& tree, CUndoStackEV& undo, CUndoStackEV& redo);

    // A deep copy of the tree with its game onto the undo stack; the redo stack emptied.
    void PushUndo();

    // Whether a new action may go to the node: not when its actions already take every hand of the
    // player (postflop: one of them takes all hands; preflop: no hand is left) or all kMaxEVActions slots
    // are used.
    bool CanInsertAction(const CEVTreeNode& node) const;
    // Appends an action of the kind (fold, call, check, bet or raise) with a new child node after an undo
    // step, as the betting arithmetic says: the child's player, street, pot, amount to call (the highest
    // bet on the street less what the player put in), stack and odds, the street change when the round
    // is over, and the end flags (won without showdown, showdown). A bet or raise nobody could answer
    // (CEVTreeBetting::CanRaise) is a call, a call with nothing to call is a check;
    // a bet or raise takes dAmount (the player's total on the street) and stores it with nChoice as the
    // node's last raise; when the next player cannot match it, his amount to call and the pot are lowered
    // by the excess. Lays the tree out. Null when the insertion is refused (nothing changes).
    CEVTreeNode* InsertAction(CEVTreeNode& node, int nKind, double dAmount = 0.0, int nChoice = 0);
    // Check actions one below the other down to the showdown; the last node made, null when refused.
    CEVTreeNode* InsertCheckdown(CEVTreeNode& node);
    // After an undo step: the action and its subtree deleted, the later actions moved up. False for a bad
    // index.
    bool DeleteAction(CEVTreeNode& node, int nAction);
    // The two actions exchange places (no undo step). False unless both indices name actions.
    bool SwapActions(CEVTreeNode& node, int i, int j);
    // After an undo step, fold actions to new end nodes take the hands each node's actions leave.
    void InsertFoldNodesAutomatically();
    // Replaces the tree (and empties both stacks) by the line of play of the hand: blinds, game type,
    // dead money as the starting pot, the board, the players' seats and stacks (the other seats out of
    // use, the note empty), then each action inserted at the node the previous one made, with its history
    // line. A tournament hand gets the tournament's payouts last used, or 50/30/20 when every place pays
    // the same (no payouts set yet). Returns the last node made. The line stops at the first line of the
    // hand that breaks a rule: a street's line whose cards make no board (CheckHandBoard) or that comes
    // before the betting of the street before is over, an action of a street the node is not on
    // (CheckHandStreet) or that the game cannot make there as the hand has it (CheckHandAction);
    // pstrFault (may be null) then names the hand, what is wrong and the line; it does the same for a hand
    // that stops before its end (the line ends at a decision: the hand's last line read, its last action's
    // or a street's line after it, is named), and is emptied otherwise. A player whom nobody
    // left could bet against and who has put in what every other player has gets the check or call the
    // history does not write (he has no decision), so that the line reaches the showdown.
    CEVTreeNode* TakeHand(const EVHand& hand, std::string* pstrFault = nullptr);

    // Results of a preflop range edit, to be or-ed.
    enum
    {
        kRangeUnchanged = 0,
        kRangeChanged = 1,     // the action's range was replaced (one undo step)
        kHandsAdded = 2,       // combinations were added or made heavier: later actions were reduced
        kLaterSeatReduced = 4, // combinations were taken away and the seat acts again preflop below
    };
    // Compares strNew with the action's range combination by combination; when they differ: an undo step,
    // the new text (", " written as ",") becomes the action's range; with hands added, every later action
    // of the node that is not "all remaining hands" keeps only the hands the actions before it left; the
    // available hands of all actions are refreshed; with hands taken away, the seat's later preflop
    // decisions below the action are restricted to the new range. A bad node or index does nothing.
    int ApplyPreflopRange(CEVTreeNode& node, int nAction, const std::string& strNew);
    // An undo step, then the action's conditions become a copy of the list and its lines are rebuilt.
    void ApplyPostflopConditions(CEVTreeNode& node, int nAction, const CConditionsEVORList& conditions);

    // At every preflop node of the subtree whose player is nSeat, each action with a range that is not
    // "all remaining hands" keeps only the hands of strRange (children first).
    void RestrictPreflopRanges(CEVTreeNode* pNode, int nSeat, const std::string& strRange) const;
    // The first action's available hands become the player's range, action k's the hands the first k
    // actions leave.
    void RefreshAvailableHands(CEVTreeNode& node) const;
    // For the node's path, per seat the first line of the seat's action nearest the root ("" for seats
    // that did not act).
    static void GetOtherRanges(const CEVTreeNode& node, std::string astrRanges[kEVSeats]);
    // Combination by combination: bit 1 when strNew adds a combination of strOld or makes it heavier,
    // bit 2 when it drops one or makes it lighter; 0 for equal ranges.
    // Both texts are read with the all-hands keyword strKeyword.
    static int CompareRanges(const std::string& strOld, const std::string& strNew,
                             const std::string& strKeyword);

  private:
    // Whether the node's player has nobody left who could answer a bet and has put in at least what every
    // other player in the hand has.
    bool CoversEveryone(const CEVTreeNode& node) const;
    // From the node, the check or call of each player who covers everyone (CoversEveryone) with nobody
    // to bet against, down to the showdown; the last node made (the node itself when it has none).
    CEVTreeNode* PlaySparedTurns(CEVTreeNode& node);
    // Most decimals of the weights in the range texts written (the tree's Decimals setting).
    int Decimals() const;
    // The all-hands keyword of the range texts (the tree's settings).
    const std::string& Keyword() const;

    CEVTreeData& m_tree;
    CUndoStackEV& m_undo;
    CUndoStackEV& m_redo;
};
