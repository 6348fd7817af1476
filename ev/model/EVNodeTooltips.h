#pragma once

#include <string>

class CEVTreeNode;
struct CEVTreeNodePercentage;

// The HTML of the EV diagram's tooltips, for the HTML drawer (its matrixEV cell shows a range). Range
// texts are escaped; notes and history lines are the caller's to escape. An empty text means no tip.

// What the tips take from the tree and the program's strings.
struct EVTooltipContext
{
    int nTableSize = 0; // the tree's m_nTableSize (players - 2)
    std::string strCurrency;
    std::string strRandom = "random"; // the all-hands keyword
    int nDecimals = 0;                // most decimals of the weights in range texts
    std::string strEquity = "Equity"; // the seat table's column heads
    std::string strWin = "Win";
    std::string strTie = "Tie";
    bool bCashGame = true; // tournaments have no rake: their EV tips show the EV alone
};

// Range line nLine of action nAction: the hands of the line (preflop the range text, later the range of
// the AND list) without the node's known cards of other seats, their count against all hands, the matrix.
// "" when the line holds no hand.
std::string BuildEVLineTip(const CEVTreeNode& node, int nAction, int nLine, const EVTooltipContext& context);

// The action's hand range with its count, the action board, the seat table of the action's records,
// the action's EV when the node is computed and the matrix. "" when the range holds no hand.
std::string BuildEVActionTip(const CEVTreeNode& node, int nAction, const EVTooltipContext& context);

// How often a line or an action is taken, of the previous range and of all hands.
std::string BuildEVShareTip(const CEVTreeNodePercentage& frequency, const CEVTreeNodePercentage& rangeShare,
                            const CEVTreeNodePercentage& allHandsShare);

// The node's board and seat table when its equities are computed, else "Equity = -".
std::string BuildEVEquityTip(const CEVTreeNode& node, const EVTooltipContext& context);

// The node's EV with rake and rakeback when computed, else "EV: -".
std::string BuildEVResultTip(const CEVTreeNode& node, const EVTooltipContext& context);
