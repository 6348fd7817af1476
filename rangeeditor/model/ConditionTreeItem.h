#pragma once

#include "controls/model/XHtmlTreeModel.h"

#include <string>

// The item record of the hand-strength condition trees (the hand-range dialog's flop tree and the
// distribution window's trees). The hit figures and the check state are written by the statistics; the
// rest comes from the tree's file.
struct ConditionTreeItem
{
    int m_nColorClass = 0xFFFFFF;        // row colour class 1-9; any other value: the normal background
    double m_dHitCount = -1.0;           // weighted number of hit combinations
    double m_dHitPercentage = 0.0;       // hits in percent of the range, at most 100
    double m_dCumulatedPercentage = 0.0; // running sum over the checked cumulating items, at most 100
    int m_bFlop = 1;                     // the item exists on that street
    int m_bTurn = 1;
    int m_bRiver = 1;
    std::string m_strCondition; // hand-category condition text, or "X"/"Y" for a summing folder
    std::string m_strRange;     // the item's range text
    int m_bDisabled = 0;        // drawn greyed
    int m_bChecked = 1;         // check box checked or partly checked
    int m_bCumulate = 0;        // takes part in the cumulated percentage

    // "X" or "Y": the item's figures are sums of its children.
    bool IsFolder() const { return m_strCondition == "X" || m_strCondition == "Y"; }

    // The row the check-box tree draws for it: colour class, hit count, percentage and cumulated
    // percentage (shown only for a cumulating item), greyed while disabled.
    HandStrengthRowData ToRowData() const;
};
