#pragma once

#include "ev/model/EVRunContext.h"

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

class CAppSettings;
class CEVOpponentHands;
class CEVProgressSink;
class CEVTreeAction;
class CEVTreeData;
class CEVTreeNode;
class COpenBoardDivide;

// The open-board pass: on a board whose cards are not all given, every hand takes each conditioned action in
// the share of the boards (the given cards completed in every way, or a sample of them where that is too
// many) on which the action's conditions hold for it, each board counting as much as the other seats' hands
// it leaves. Keeps how each node's actions divide a hand on a board, for the deals below such a decision.
// Each run takes the run's context (the ranges, the stop). Nothing here owns the tree or the settings.
class CEVOpenBoardPass
{
  public:
    CEVOpenBoardPass(CEVTreeData& tree, const CAppSettings& settings);
    ~CEVOpenBoardPass();
    CEVOpenBoardPass(const CEVOpenBoardPass&) = delete;
    CEVOpenBoardPass& operator=(const CEVOpenBoardPass&) = delete;

    // Forgets the last run's divisions and variances.
    void Clear();
    // The pass over the nodes (children first) with the progress bar of pProgress (the run's open progress
    // window, or null) from nFrom to nTo; the seed of its samples drawn from random into nSeed, for the
    // deals below its decisions. False, the ranges left cleared, when automatic calculation is off (nSeed
    // not drawn) or the run stopped.
    bool Run(const EVRunContext& run, CEVProgressSink* pProgress, const std::vector<CEVTreeNode*>& list,
             int nFrom, int nTo, bool bAutomatic, std::minstd_rand& random, std::uint64_t& nSeed);
    // How the actions of each node of the passes since Clear divide a hand on a board, and the variances of
    // the actions' hand counts.
    const EVOpenBoardResults& GetResults() const { return m_results; }

    // The pass's working records.
    struct CodeCounts;
    struct Codes;
    struct HeroHand;
    struct NodeBoard;

  private:
    // One node: its division, the hands' mean takes entered into its lists and actions.
    void ComputeNode(const EVRunContext& run, CEVTreeNode& node, std::uint64_t nSeed, bool bAllSubconditions,
                     Codes& codes);
    // The hands of the other seats at the node that change a board's share; the key of those ranges.
    std::string CollectOthers(const EVRunContext& run, const CEVTreeNode& node, const NodeBoard& board,
                              CEVOpponentHands& others) const;
    // Each hand's mean take over its boards entered into the node's lists and actions, with the sampling
    // variance of each action's count.
    void EnterMeanTakes(const EVRunContext& run, CEVTreeNode& node, COpenBoardDivide& divider,
                        const std::vector<HeroHand>& aHands, size_t nGroups,
                        const std::vector<const CodeCounts*>& apCounts);

    CEVTreeData& m_tree;
    const CAppSettings& m_settings;
    EVOpenBoardResults m_results;
};
