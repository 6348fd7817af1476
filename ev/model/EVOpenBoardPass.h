#pragma once

#include "ev/model/EVConditionedDeals.h"

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

class CAppSettings;
class CEVOpponentHands;
class CEVProgressSink;
class CEVSeatRanges;
class CEVStop;
class CEVTreeAction;
class CEVTreeData;
class CEVTreeNode;
class COpenBoardDivide;

// The open-board pass: on a board whose cards are not all given, every hand takes each conditioned action in
// the share of the boards (the given cards completed in every way, or a sample of them where that is too
// many) on which the action's conditions hold for it, each board counting as much as the other seats' hands
// it leaves. Keeps how each node's actions divide a hand on a board, for the deals below such a decision.
// Nothing here owns the tree, the settings or the parts it asks.
class CEVOpenBoardPass
{
  public:
    // fnProgress gives the run's progress window while it is open, else null.
    CEVOpenBoardPass(CEVTreeData& tree, const CAppSettings& settings, const CEVSeatRanges& ranges,
                     CEVStop& stop, CEVConditionedDeals& conditioned,
                     std::function<CEVProgressSink*()> fnProgress);
    ~CEVOpenBoardPass();
    CEVOpenBoardPass(const CEVOpenBoardPass&) = delete;
    CEVOpenBoardPass& operator=(const CEVOpenBoardPass&) = delete;

    // Forgets the last run's divisions and variances.
    void Clear();
    // The pass over the nodes (children first) with the progress bar from nFrom to nTo; the seed of its
    // samples drawn from random. False, the ranges left cleared, when automatic calculation is off or the run
    // stopped.
    bool Run(const std::vector<CEVTreeNode*>& list, int nFrom, int nTo, bool bAutomatic,
             std::minstd_rand& random);
    // How the actions of each node of the pass divide a hand on a board.
    const CEVConditionedDeals::Divides& GetDivides() const { return m_divides; }
    // The variance of the action's weighted hand count where its hands were divided on sampled boards;
    // false where they were not.
    bool GetHandCountVariance(const CEVTreeAction& action, double& dVariance) const;

    // The pass's working records.
    struct CodeCounts;
    struct Codes;
    struct HeroHand;
    struct NodeBoard;

  private:
    // One node: its division, the hands' mean takes entered into its lists and actions.
    void ComputeNode(CEVTreeNode& node, std::uint64_t nSeed, bool bAllSubconditions, Codes& codes);
    // The hands of the other seats at the node that change a board's share; the key of those ranges.
    std::string CollectOthers(const CEVTreeNode& node, const NodeBoard& board,
                              CEVOpponentHands& others) const;
    // Each hand's mean take over its boards entered into the node's lists and actions, with the sampling
    // variance of each action's count.
    void EnterMeanTakes(CEVTreeNode& node, COpenBoardDivide& divider, const std::vector<HeroHand>& aHands,
                        size_t nGroups, const std::vector<const CodeCounts*>& apCounts);

    CEVTreeData& m_tree;
    const CAppSettings& m_settings;
    const CEVSeatRanges& m_ranges;
    CEVStop& m_stop;
    CEVConditionedDeals& m_conditioned;
    std::function<CEVProgressSink*()> m_fnProgress;
    CEVConditionedDeals::Divides m_divides;
    std::map<const CEVTreeAction*, double> m_handCountVariance;
};
