#pragma once

#include "ev/model/EVTreeData.h"

#include <string>

class CUndoStackEV;

// The editing operations of a decision tree without windows: each change first records the whole tree on
// the undo stack (and empties the redo stack), then changes the tree. The caller relays out, recalculates,
// redraws and shows the notices the results name. User-interface thread only.
class CEVTreeEditor
{
  public:
    CEVTreeEditor(CEVTreeData& tree, CUndoStackEV& undo, CUndoStackEV& redo);

    // A deep copy of the tree onto the undo stack; the redo stack emptied.
    void PushUndo();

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
    static void RestrictPreflopRanges(CEVTreeNode* pNode, int nSeat, const std::string& strRange);
    // The first action's available hands become the player's range, action k's the hands the first k
    // actions leave.
    static void RefreshAvailableHands(CEVTreeNode& node);
    // For the node's path, per seat the first line of the seat's action nearest the root ("" for seats
    // that did not act).
    static void GetOtherRanges(const CEVTreeNode& node, std::string astrRanges[kEVSeats]);
    // Combination by combination: bit 1 when strNew adds a combination of strOld or makes it heavier,
    // bit 2 when it drops one or makes it lighter; 0 for equal ranges.
    static int CompareRanges(const std::string& strOld, const std::string& strNew);

  private:
    CEVTreeData& m_tree;
    CUndoStackEV& m_undo;
    CUndoStackEV& m_redo;
};
