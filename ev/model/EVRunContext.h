#pragma once

#include <map>
#include <memory>

class CEVEquitySource;
class CEVSeatRanges;
class CEVStop;
class CEVTreeAction;
class CEVTreeNode;
class COpenBoardDivide;

// How the actions of each node of an open-board pass divide a hand on a board.
using EVBoardDivides = std::map<const CEVTreeNode*, std::shared_ptr<COpenBoardDivide>>;

// What the open-board passes of a run leave for the steps after them: how each node's actions divide a hand
// on a board, and the variance of each action's weighted hand count where its hands were divided on sampled
// boards.
struct EVOpenBoardResults
{
    EVBoardDivides divides;
    std::map<const CEVTreeAction*, double> handCountVariance;

    // The action's variance; false where its hands were not divided on sampled boards.
    bool GetHandCountVariance(const CEVTreeAction& action, double& dVariance) const
    {
        const auto it = handCountVariance.find(&action);
        if (it == handCountVariance.end())
            return false;
        dVariance = it->second;
        return true;
    }
};

// What one call of a step of the EV calculation reads of its run, built by the calculator for the call:
// the seats' ranges at the nodes (a tournament fold valued with another action's hands included), the run's
// stop, the equity source and what the open-board passes left. Owns none of them.
struct EVRunContext
{
    const CEVSeatRanges& ranges;
    CEVStop& stop;
    CEVEquitySource& source;
    const EVOpenBoardResults& openBoard;
};
