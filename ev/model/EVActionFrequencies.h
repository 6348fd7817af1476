#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class CAppSettings;
class CEVConditionedDeals;
class CEVOpenBoardPass;
class CEVSeatRanges;
class CEVStop;
class CEVTreeNode;

// How often each action of a tree is taken: the share of the player's hands it takes, with card removal
// against the opponents' ranges and the hands of the seats that folded on the way, and below a board-dividing
// decision the frequencies of the hands and boards on which the path holds. Nothing here owns the settings
// or the parts it asks.
class CEVActionFrequencies
{
  public:
    // fnSeed gives the seed of each dealt estimate, in the order the run asks.
    CEVActionFrequencies(const CAppSettings& settings, const CEVSeatRanges& ranges,
                         CEVConditionedDeals& conditioned, const CEVOpenBoardPass& openBoard, CEVStop& stop,
                         std::function<std::uint64_t()> fnSeed)
        : m_settings(settings), m_ranges(ranges), m_conditioned(conditioned), m_openBoard(openBoard),
          m_stop(stop), m_fnSeed(std::move(fnSeed))
    {
    }

    // Parents before their children.
    void ComputeAllActionFrequencies(CEVTreeNode* pNode);
    void ComputeActionFrequencies(CEVTreeNode* pNode);
    // The weighted count of the action's hands (nAndList -1: the whole action) not blocked by the
    // opponents' ranges. pVariance (may be null) receives the variance of the count where it was sampled:
    // the deals of several opponents, and for the whole action the boards its hands were divided on.
    double EstimateActionShare(CEVTreeNode* pNode, int nAction, int nAndList, double* pVariance = nullptr);

    // One combination of a range.
    struct Combo;

  private:
    // Below a board-dividing decision: the node's frequencies dealt with the path's hands and boards.
    void SetConditionedFrequencies(CEVTreeNode& node);
    // Per hand class of the hero's combinations, the pairings with dealt hands of three or more opponents
    // that no card blocks and all pairings counted; false when the run stopped.
    bool DealFreeCounts(const std::vector<Combo>& aHero, const std::vector<std::vector<Combo>>& aOpponents,
                        std::array<double, 169>& adFree, std::array<double, 169>& adCounted);

    const CAppSettings& m_settings;
    const CEVSeatRanges& m_ranges;
    CEVConditionedDeals& m_conditioned;
    const CEVOpenBoardPass& m_openBoard;
    CEVStop& m_stop;
    std::function<std::uint64_t()> m_fnSeed;
};
