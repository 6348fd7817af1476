#pragma once

#include <array>
#include <cstdint>
#include <vector>

class CAppSettings;
class CEVConditionedDeals;
class CEVTreeNode;
struct EVRandom128;
struct EVRunContext;

// How often each action of a tree is taken: the share of the player's hands it takes, with card removal
// against the opponents' ranges and the hands of the seats that folded on the way, and below a board-dividing
// decision the frequencies of the hands and boards on which the path holds. Holds nothing of a run: each call
// takes what it reads and fills (Parts). Nothing here owns the settings.
class CEVActionFrequencies
{
  public:
    // What the frequencies read (the run's context), the deals below board-dividing decisions and the
    // generator of each dealt estimate's seed (drawn in the order the run asks); built by the calculator for
    // each call.
    struct Parts
    {
        const EVRunContext& run;
        CEVConditionedDeals& conditioned;
        EVRandom128& seeds;
    };

    explicit CEVActionFrequencies(const CAppSettings& settings) : m_settings(settings) {}

    // Parents before their children.
    void ComputeAllActionFrequencies(const Parts& parts, CEVTreeNode* pNode);
    void ComputeActionFrequencies(const Parts& parts, CEVTreeNode* pNode);
    // The weighted count of the action's hands (nAndList -1: the whole action) not blocked by the
    // opponents' ranges. pVariance (may be null) receives the variance of the count where it was sampled:
    // the deals of several opponents, and for the whole action the boards its hands were divided on.
    double EstimateActionShare(const Parts& parts, CEVTreeNode* pNode, int nAction, int nAndList,
                               double* pVariance = nullptr);

    // One combination of a range.
    struct Combo;

  private:
    // Below a board-dividing decision: the node's frequencies dealt with the path's hands and boards.
    void SetConditionedFrequencies(const Parts& parts, CEVTreeNode& node);
    // Per hand class of the hero's combinations, the pairings with dealt hands of three or more opponents
    // that no card blocks and all pairings counted; false when the run stopped.
    bool DealFreeCounts(const Parts& parts, const std::vector<Combo>& aHero,
                        const std::vector<std::vector<Combo>>& aOpponents, std::array<double, 169>& adFree,
                        std::array<double, 169>& adCounted);

    const CAppSettings& m_settings;
};
