#pragma once

#include "core/engine/EVEquity.h"
#include "ev/model/EVRunContext.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

class CAppSettings;
class CEVTreeData;
class CEVTreeNode;
struct EVActionInput;

// Below a decision on a board not yet dealt whose share of a hand depends on the board, the figures count the
// pairs of hands and boards on which every decision of the path holds: every seat's hand and the board cards
// not given are dealt once below each such decision, and each deal weighs what the path's actions take of
// the dealt hands on the dealt board. Each Deal... returns false, having done nothing, where no such decision
// lies on the path. Each call takes the run's context: the ranges, the stop and how the open-board passes
// divide the hands. Nothing here owns the tree or the settings.
class CEVConditionedDeals
{
  public:
    using Divides = EVBoardDivides;

    CEVConditionedDeals(CEVTreeData& tree, const CAppSettings& settings);
    ~CEVConditionedDeals();
    CEVConditionedDeals(const CEVConditionedDeals&) = delete;
    CEVConditionedDeals& operator=(const CEVConditionedDeals&) = delete;

    // Forgets the deals of the last run; the streams start again from seed 0.
    void Clear();
    // Mixes the seed of an open-board pass into the streams of the deals that follow it.
    void MixSeed(std::uint64_t nSeed);

    // The end of the hand at the node: per order of the players' hands (entry i: how many players hold a
    // better hand than player anPlayers[i]) its weighted share of the deals and the squared weights' share,
    // for the variance of a mean over them.
    bool DealOrders(const EVRunContext& run, const CEVTreeNode* pNode, const std::vector<int>& anPlayers,
                    std::map<std::vector<int>, std::array<double, 2>>& orders);
    // The frequencies of the node's actions (percent) and of their lists, with their standard errors, in
    // the order of COpenBoardDivide's takes: the lists, then the actions.
    bool DealFrequencies(const EVRunContext& run, const CEVTreeNode& node, std::vector<double>& adPercent,
                         std::vector<double>& adError);
    // The showdown figures of the seats with a range in the record, the hands that take action nAction of the
    // node (-1: the hands that reach the node), on the full board.
    bool DealRecord(const EVRunContext& run, const CEVTreeNode& node, int nAction, EVEquityInput& input);
    // Every action record of the listed nodes so conditioned.
    void DealRecords(const EVRunContext& run, const std::vector<CEVTreeNode*>& list);
    // Whether DealRecords dealt the record.
    bool IsRecordDealt(const EVActionInput& record) const { return m_dealtRecords.count(&record) != 0; }
    // Whether a decision on the path down to the node (the node's own decisions included) divides by the
    // board (divides), so that the figures at and below the node are so conditioned.
    static bool IsBelowBoardDivide(const Divides& divides, const CEVTreeNode* pNode);

    // The deals below one decision, and the path of one figure down to it.
    struct Deals;
    struct Path;

  private:
    enum class Summed
    {
        kNone,    // no board-dividing decision on the path, or the figure refused it
        kStopped, // the run stopped
        kDone
    };
    // The steps every figure takes: the path down to the node (and its action nAction), which accept(path)
    // may refuse; the deals shared below the path's first decision; each deal of positive weight added to its
    // piece's sums (visit(path, deals, deal, codes, weight, sums), on the worker pool); the pieces' sums
    // handed to merge in piece order, so that they do not depend on the number of threads.
    template <class Sums, class Accept, class Visit, class Merge>
    Summed SumDeals(const EVRunContext& run, const CEVTreeNode* pNode, int nAction, Accept accept,
                    const Sums& empty, Visit visit, Merge merge);

    CEVTreeData& m_tree;
    const CAppSettings& m_settings;
    // One stream a figure, in the order the run asks for them.
    std::uint64_t m_nSeed = 0;
    std::uint64_t m_nStreams = 0;
    std::map<const CEVTreeNode*, std::shared_ptr<Deals>> m_deals;
    std::set<const EVActionInput*> m_dealtRecords;
};
