#pragma once

#include "ev/model/EVHandEnd.h"
#include "ev/model/EVShowdownDeals.h"
#include "ev/model/EVTreeNode.h"

#include <array>
#include <map>
#include <string>
#include <tuple>
#include <vector>

class CAppSettings;
class CEVConditionedDeals;
class CEVFoldedShowdowns;
class CEVTreeData;
struct EVRunContext;

// What each seat expects from the hand at the ends of the hand below a node: the pot to the one seat left,
// else main and side pots to the seats' hands from their ranges on that path, the hands of the seats that
// folded on the way counted from the ranges they folded with. Each end is valued once a pass. Each call
// takes what it reads and fills (Parts); nothing here owns the tree or the settings.
class CEVEndWorths
{
  public:
    // Cash game: the chips the seat wins or loses in the hand before rake (its stack behind never enters)
    // and the rake it pays; tournament: its prize equity after it (no rake).
    struct SeatWorth
    {
        double dValue = 0.0;
        double dRake = 0.0;
        double dVariance = 0.0; // of dValue, where showdowns were dealt at random; 0 where exact
    };
    using SeatWorths = std::array<SeatWorth, kEVSeats>;

    // What a valuation reads (the run's context: its ranges, with a tournament fold's seat holding the hands
    // of the action it is valued against, decide which end is asked for) and the showdowns and deals it
    // computes once a run; built by the calculator for each call.
    struct Parts
    {
        const EVRunContext& run;
        CEVFoldedShowdowns& showdowns;
        CEVConditionedDeals& conditioned;
    };

    CEVEndWorths(CEVTreeData& tree, const CAppSettings& settings) : m_tree(tree), m_settings(settings) {}

    // Before a pass: no end valued yet, the tree's payouts in use.
    void BeginPass();
    // Whether the tree has a payout to value a tournament's stacks by.
    bool HasPayouts() const { return !m_adPayouts.empty(); }
    // Every seat's worth when the hand ends at the node (nFolder, a seat or -1, counts as folded as well):
    // exactly for two players and one folded seat on a given flop, turn or river where that count is
    // affordable, else dealt. Below a board-dividing decision, the hands and boards the path holds on.
    SeatWorths GetEndWorths(const Parts& parts, const CEVTreeNode* pNode, int nFolder = -1);
    // The seat's expected worth from the node on: the action frequencies down to every end of the hand.
    SeatWorth GetFollowingWorth(const Parts& parts, const CEVTreeNode* pNode, int nSeat);
    // The seat's worth when the player to act at the node folds there.
    SeatWorth GetFoldWorth(const Parts& parts, const CEVTreeNode* pNode, int nSeat);
    // Whether a tournament fold at the node is valued with the hands of each action it is compared with
    // (its end is dealt again for each): few ends below the fold, no board-dividing decision above.
    bool ValuesFoldAsActions(const EVRunContext& run, const CEVTreeNode& node) const;
    // For the showdown figures of an end where a seat's fold is valued so: that seat's entry among the seats
    // in the game out of the hand, and the ranges of its actions; false without them.
    bool GetFoldedVariantRanges(const EVRunContext& run, const CEVTreeNode* pEnd, int nFolder,
                                const EVHandEnd& end, size_t& nVaried,
                                std::vector<std::string>& astrVariants) const;

    // Whether the hand ends at the node.
    static bool IsHandEnd(const CEVTreeNode& node);
    // Whether the action has a worth of its own: not a fold (worth nothing), not an action not chosen yet.
    static bool IsValued(const CEVTreeAction& action);

  private:
    // The hands of a tournament seat that folded on the way to an end (for its fold, a null action, and for
    // each action its fold is valued against): the end is dealt once for all of them. Returns the seat, -1
    // where the end is not valued so.
    struct FoldVariant
    {
        const CEVTreeAction* pAction;
        std::string strRange;
    };
    int GetFoldVariants(const EVRunContext& run, const CEVTreeNode* pEnd, int nFolder,
                        std::vector<FoldVariant>& aVariants) const;
    // The outcomes of one end summed into worths.
    struct Outcomes;
    // Below a board-dividing decision: the orders dealt with the path's hands and boards; false elsewhere.
    bool AddConditionedOrders(const Parts& parts, const CEVTreeNode* pNode, Outcomes& outcomes);
    // Two players without folded ranges: their exact showdown; false where the engine could not count it.
    bool AddHeadsUpShowdown(const Parts& parts, const CEVTreeNode* pNode, Outcomes& outcomes,
                            const std::vector<std::string>& astrRanges, const std::string& strShowdownBoard,
                            const CardMask& fixedBoard);

    CEVTreeData& m_tree;
    const CAppSettings& m_settings;
    std::vector<double> m_adPayouts;
    std::map<std::tuple<const CEVTreeNode*, int, const CEVTreeAction*>, SeatWorths> m_endWorths;
};
