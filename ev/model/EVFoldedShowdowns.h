#pragma once

#include "core/cards/CardMask.h"
#include "core/engine/EVEquity.h"
#include "ev/model/EVShowdownDeals.h"

#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

class CAppSettings;
class CEVTreeNode;
struct EVRunContext;

// The showdowns of one run, each computed once: two ranges exactly by the engine, or with the hands of the
// seats that folded on the way (their ranges) counted, exactly where one such seat on a given flop, turn or
// river makes that affordable, else dealt; three or more ranges with such hands dealt. Holds the generator of
// the run's dealt showdowns. Each call that computes takes the run's context (the engine, the stop, the
// ranges). Nothing here owns the settings.
class CEVFoldedShowdowns
{
  public:
    // Two ranges' showdown with folded hands: win and tie of the first (fractions), exact (dDeals 0) or
    // dealt.
    struct FoldedShowdown
    {
        double dWin = 0.0;
        double dTie = 0.0;
        double dDeals = 0.0; // deals, or what weighed deals are worth
        // The standard error of the first's equity (percent): one deal's share (1 a win, 1/2 a tie).
        double EquityError() const;
    };

    explicit CEVFoldedShowdowns(const CAppSettings& settings) : m_settings(settings) {}

    // Forgets every showdown of the last run.
    void Clear();
    // Whether the engine could not compute a showdown without a board since Clear (its precomputed table
    // was refused).
    bool IsTableRefused() const { return m_bTableRefused; }
    // Seeds the generator of the dealt showdowns; the next seed it gives for a deal of the caller's own.
    void SeedDeals(std::uint64_t nSeed) { m_dealRandom.seed(nSeed); }
    std::uint64_t NextDealSeed() { return m_dealRandom(); }

    // Whether the combinations are every hand the board leaves, all of one weight: such a range removes no
    // card from anybody else's more than another.
    static bool HoldsEveryHand(const std::vector<DealCombo>& aCombos, int nBoardCards);
    // The combinations of a range text clear of a set of cards, with their weights; each text is read once
    // a run however many ends deal it.
    const std::vector<DealCombo>& GetDealableCombos(const std::string& strRange, const CardMask& dead);
    // The exact showdown of two ranges, win and tie of the first (percent); false when the engine could not
    // compute it.
    bool GetHeadsUpShowdown(const EVRunContext& run, const std::string& strRange0,
                            const std::string& strRange1, const std::string& strBoard, double& dWin,
                            double& dTie);
    // Two ranges' showdown on the board with the folded ranges' hands; false when no folded range changes
    // it or no deal fits. bMayDeal false: only an exact count or figures dealt before. Where the folded entry
    // nVaried stands for one of astrVariants on a board of fewer than three cards, one deal gives the figures
    // of each variant. The same figures for the same ranges all run long, for the EVs and the equities shown.
    bool GetFoldedShowdown(const EVRunContext& run, const std::string& strRange0,
                           const std::string& strRange1, const std::vector<std::string>& astrFolded,
                           const CardMask& board, FoldedShowdown& out, bool bMayDeal,
                           size_t nVaried = size_t(-1), const std::vector<std::string>& astrVariants = {});
    // The showdown of three or more players' ranges with folded hands: per order of the players' hands
    // (entry i: how many players hold a better hand than player i) the weight of its deals, the weights'
    // total (0 where no deal fits) and the deals they are worth.
    struct FoldedOrders
    {
        std::map<std::vector<int>, double> outcomes;
        double dTotal = 0.0;
        double dDeals = 0.0;
    };
    // The players' showdown on the board with the folded ranges' hands, dealt once a run for the same
    // ranges, for the EVs and the equities shown alike; false when no folded range changes it. Where the
    // folded entry nVaried stands for one of astrVariants, one deal weighs the hands of each variant.
    bool GetFoldedOrders(const EVRunContext& run, const std::vector<std::string>& astrRanges,
                         const std::vector<std::string>& astrFolded, const CardMask& board, FoldedOrders& out,
                         size_t nVaried = size_t(-1), const std::vector<std::string>& astrVariants = {});
    // The players' figures of dealt orders (anSeats: the players' seats in the orders' order): each one's
    // share of the pot, outright wins and ties for the best hand, percent, with the equity's standard
    // error; the hero's copied into the record. False where no deal fits.
    static bool SetOrderFigures(EVEquityInput& input, const std::vector<int>& anSeats,
                                const FoldedOrders& dealt);
    // The preflop showdowns of the two-seat records of the nodes that SetExactHeadsUpFigures will ask for (a
    // preflop showdown with folded seats is counted without them unless they were dealt before), computed
    // side by side on the worker pool.
    void PrefetchHeadsUpShowdowns(const EVRunContext& run, const std::vector<CEVTreeNode*>& list);
    // A record of two seats' ranges at the node gets their exact showdown figures on the board; other records
    // and records not dealt are left as they are.
    void SetExactHeadsUpFigures(const EVRunContext& run, EVEquityInput& input, const std::string& strBoard,
                                const CEVTreeNode& node);

  private:
    // The key of a showdown's figures: strKey (the players and the board) and each folded range that changes
    // them; those ranges' hands, entry nSkip left out, into aHandsOut.
    std::string FoldedKey(std::string strKey, const std::vector<std::string>& astrFolded,
                          const CardMask& board, int nFixed, std::vector<std::vector<DealCombo>>& aHandsOut,
                          size_t nSkip);
    // Per variant of the folded entry nVaried: the key of the figures with it (strPlayers: the key of the
    // players and the board) and its hands.
    void GetVariants(const std::string& strPlayers, const std::vector<std::string>& astrFolded,
                     size_t nVaried, const std::vector<std::string>& astrVariants, const CardMask& board,
                     int nFixed, std::vector<std::string>& astrKeys,
                     std::vector<std::vector<DealCombo>>& aWeighed);

    const CAppSettings& m_settings;
    bool m_bTableRefused = false;
    std::mt19937_64 m_dealRandom;
    // Exact two-range showdowns by ranges and board: win and tie of the first range, percent.
    std::map<std::tuple<std::string, std::string, std::string>, std::array<double, 2>> m_headsUpShowdowns;
    // By range text and cards.
    std::map<std::pair<std::string, std::uint64_t>, std::vector<DealCombo>> m_dealableCombos;
    std::map<std::string, FoldedShowdown> m_foldedShowdowns;
    std::map<std::string, FoldedOrders> m_foldedOrders;
};
