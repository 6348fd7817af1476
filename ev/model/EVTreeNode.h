#pragma once

#include "core/engine/EVEquity.h"
#include "ev/model/EVTreeAction.h"

// A node of a decision tree as the EV equity routines see it: the street, the board text, the in-play
// and calculated flags (in EVEquityNode) and the node's action records.
class CEVTreeNode : public EVEquityNode
{
  public:
    CEVTreeNode() = default;
    ~CEVTreeNode() override;
    CEVTreeNode(const CEVTreeNode&) = delete;
    CEVTreeNode& operator=(const CEVTreeNode&) = delete;

    // Appends a new, empty action record and returns it (owned by the node); null when the node already
    // holds kMaxEVActions records.
    CEVTreeAction* AddAction();

    // Number of action records.
    int GetActionCount() const;

    // The embedded equity record of action nIndex; null past the last action.
    EVEquityInput* GetEquityInput(int nIndex) override;

    // The node's action records, null-terminated; owned by the node.
    CEVTreeAction* m_pActions[kMaxEVActions + 1] = {};
};
