#pragma once

#include "core/cards/CardMask.h"
#include "core/engine/EVEquity.h"
#include "ev/model/EVHandEnd.h"
#include "ev/model/EVSeatRanges.h"
#include "ev/model/EVActionFrequencies.h"
#include "ev/model/EVConditionedDeals.h"
#include "ev/model/EVEndWorths.h"
#include "ev/model/EVEquitySource.h"
#include "ev/model/EVFoldedShowdowns.h"
#include "ev/model/EVOpenBoardPass.h"
#include "ev/model/EVProgressSink.h"
#include "ev/model/EVRandom128.h"
#include "ev/model/EVRunContext.h"
#include "ev/model/EVShowdownDeals.h"
#include "ev/model/EVStop.h"
#include "ev/model/EVTreeData.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

class CIniProfile;
class CAppSettings;
class COpenBoardDivide;

// Where the warning and the progress window open, and the warning about missing board cards.
class CEVWarningSink
{
  public:
    enum
    {
        kAnchorToolBar = 0, // tool-bar button 11 (counted from 0)
        kAnchorFlop = 1,    // the board fields of the diagram
        kAnchorTurn = 2,
        kAnchorRiver = 3
    };
    virtual ~CEVWarningSink() = default;
    // The left and bottom edge of the anchor, in screen coordinates.
    virtual void GetAnchor(int nAnchor, int& nX, int& nY) = 0;
    // Shows the information box with a "Don't show this message again" check box, its top-left corner at
    // the point; returns whether the check box was ticked.
    virtual bool ShowWarning(const std::string& strText, int nX, int nY) = 0;
};

// Computes a whole decision tree: the equities of every action (through the engine), how often each
// action is taken, and the EVs (cash game with rake and rakeback, or tournament by ICM). Runs on the
// user-interface thread; the sinks may be null (no progress window, no warning). Nothing here owns the
// tree or the sinks.
class CEVCalculator
{
  public:
    using NodeList = std::vector<CEVTreeNode*>;

    CEVCalculator(CEVTreeData& tree, CAppSettings& settings, CIniProfile* pProfile);

    void SetEquitySource(CEVEquitySource* pSource) { m_pSource = pSource ? pSource : &m_defaultSource; }
    void SetProgressSink(CEVProgressSink* pSink) { m_pProgress = pSink; }
    void SetWarningSink(CEVWarningSink* pSink) { m_pWarning = pSink; }
    // The stop of a run: the progress window's stop question, asked between the pieces of every pass.
    CEVStop& GetStop() { return m_stop; }
    // Seeds the sampled open boards, the several-opponent share estimate and the dealt showdowns once and
    // for all; without it every run seeds them from the engine's streams (SeedSamplingRun).
    void SeedRandom(std::uint32_t nSeed);

    // Driver.
    // CalculateTree (root); with bForce, automatic calculation counts as on during the call.
    void Calculate(bool bForce);
    // Recomputes the whole tree from its root, whatever node is given (the node an edit changed: every
    // figure of the tree may depend on it). Returns true when the results were computed, false when the run
    // ended cleared (stopped, automatic calculation off, or a precomputed table the run needed was refused).
    bool CalculateTree(CEVTreeNode* pNode);
    // After a run that ended cleared because it needed a precomputed table the program refused: the
    // sentence naming that table; "" otherwise.
    const std::string& GetRefusedTable() const { return m_strRefusedTable; }
    // Depth first, children before their parent: appends each node of a selected street.
    static void CollectNodes(CEVTreeNode* pNode, bool bPreflop, bool bFlop, bool bTurn, bool bRiver,
                             NodeList& list);
    // The known cards of every node: every board card the tree gives (no seat holds one on any street), the
    // parent's, the one hand a preflop action names.
    void UpdateKnownCards(CEVTreeNode* pNode) const;
    // The engine's progress callback; pContext is the calculator. 0 stops the engine.
    static int ReportEVCalculationProgress(void* pContext, int bRunning, int nProgress, int bDone);

    // Resets over a whole subtree; null does nothing.
    static void ClearNodeEquities(CEVTreeNode* pNode);
    static void ClearNodeResults(CEVTreeNode* pNode);
    static void ClearAllActionFrequencies(CEVTreeNode* pNode);
    static void ClearActionFrequencies(CEVTreeNode* pNode);

    // Equity passes (EVCalculatorPasses.cpp).
    bool CalculatePreflopNodes(CEVTreeNode* pRoot, const NodeList& list, int nFrom, int nTo);
    void CalculateHeadsUpPreflop(CEVTreeNode* pNode, bool bPreflop);
    bool CalculatePostflopNodes(CEVTreeNode* pRoot, const NodeList& list, int nFrom, int nTo);
    // Children first: a node's seat values from its actions (frequency-weighted), or from the action
    // leading to an end node.
    static void ComputeNodeSeatEquities(CEVTreeNode* pNode);
    // Children first (EVCalculatorShowdowns.cpp): a showdown node's seats are the seats that show down
    // there, each with his range and his share of the pot on the showdown's board, its equity board. A
    // decision without actions of a player who has not acted yet gets the figures of the seats in the hand
    // there on the board of its street (the action leading to it was not played against him).
    void ComputeShowdownSeats(CEVTreeNode* pNode);
    // Before the node equities: an action that leads to a showdown of two seats with folded seats shows the
    // showdown's figures, the folded hands counted, when it holds the same two ranges.
    void SetFoldedShowdownRecords(CEVTreeNode* pNode);
    // Before the node equities: the records of three or more seats played while a seat of the game is out of
    // the hand count the hands it folded with, as the EVs of the ends do, where they change the figures.
    void SetFoldedRecords(CEVTreeNode* pNode);

    // EVs (EVCalculatorEVs.cpp). An action is worth what the tree says follows it less what folding
    // instead leaves the player: the actions below it taken as often as their frequencies say, and at every
    // end of the hand main and side pots given to the hands dealt from the seats' ranges on that path.
    // Cash game: in chips, before rake (m_dUnrakedEV), the rake the player pays of the pots he wins and the
    // rakeback on it. Tournament: in prize equity (percent of the payouts' unit). A node shows the
    // frequency-weighted EV of its actions, each of its EV figures (before rake, rake, rakeback, EV) the
    // weighted sum of the actions' same figures: no second rake is taken on the node.
    void ComputeCashGameEVs(CEVTreeNode* pNode);
    void ComputeNodeCashGameEV(CEVTreeNode* pNode);
    void ComputeTournamentEVs(CEVTreeNode* pNode);
    void ComputeNodeTournamentEV(CEVTreeNode* pNode);
    // How often each action is taken (CEVActionFrequencies), parents before their children, and the weighted
    // count of one action's hands, as a run computes them.
    void ComputeAllActionFrequencies(CEVTreeNode* pNode);
    double EstimateActionShare(CEVTreeNode* pNode, int nAction, int nAndList, double* pVariance = nullptr);
    // Every seat's worth when the hand ends at the node, as the last run valued it (CEVEndWorths).
    CEVEndWorths::SeatWorths GetEndWorths(const CEVTreeNode* pNode, int nFolder = -1);
    // The hand at a node and the seats' ranges there (CEVSeatRanges).
    const CEVSeatRanges& GetSeatRanges() const { return m_ranges; }

    // The next value of the share estimate's own xorshift128 generator (shifts 11, 8, 19).
    std::uint32_t NextRandom128();

    // The progress text of the last run ("calculation ..." or the missing-board form).
    const std::string& GetProgressText() const { return m_strProgressText; }

  private:
    bool IsProgressOpen() const { return m_pProgress && m_bProgressOpen; }
    bool AutomaticOn() const;
    int Iterations() const;
    void CloseProgress();
    // One engine run over the nodes (all marked in play) with the user's board (strBoard; the engine
    // itself takes the first node's board).
    void RunEngine(bool bHeadsUp, const NodeList& list, int nFrom, int nTo, const std::string& strBoard);
    void RunEngine(bool bHeadsUp, const NodeList& list, int nFrom, int nTo)
    {
        RunEngine(bHeadsUp, list, nFrom, nTo, m_tree.GetBoardText(2));
    }
    // With automatic calculation on: the progress text of the board the tree needs (t: the last street a
    // decision leads from into a postflop node), the warning about missing board cards unless it was turned
    // off, and the progress window, both at the anchor of the first missing street.
    void OpenRunWindows(const std::string& strFlop, int t, bool bFlopMissing, bool bTurnMissing,
                        bool bRiverMissing, bool bBoardMissing);
    void SetStreams(std::uint32_t nSeed);

    CEVTreeData& m_tree;
    CAppSettings& m_settings;
    CEVSeatRanges m_ranges{m_tree, m_settings};
    // Calculate(true) runs with automatic calculation on, whatever the setting says.
    bool m_bForceAutomatic = false;
    CIniProfile* m_pProfile;
    CEVEquitySource m_defaultSource;
    CEVEquitySource* m_pSource = &m_defaultSource;
    CEVProgressSink* m_pProgress = nullptr;
    CEVWarningSink* m_pWarning = nullptr;
    bool m_bProgressOpen = false;
    // The parts of a run: each gets what it reads per call (EVRunContext) and holds no other part.
    // The stop asks the progress window while it is open.
    CEVStop m_stop;
    CEVFoldedShowdowns m_showdowns{m_settings};
    CEVOpenBoardPass m_openBoard{m_tree, m_settings};
    CEVConditionedDeals m_conditioned{m_tree, m_settings};
    CEVEndWorths m_worths{m_tree, m_settings};
    CEVActionFrequencies m_frequencies{m_settings};
    std::string m_strProgressText;
    bool m_bOwnSeed = false;
    std::minstd_rand m_rand;
    EVRandom128 m_random128;
    // The context of a part's call: the ranges given (the tree's, or those of a tournament fold valued with
    // another action's hands), the run's stop, the equity source, what the open-board passes left.
    EVRunContext Context(const CEVSeatRanges& ranges)
    {
        return {ranges, m_stop, *m_pSource, m_openBoard.GetResults()};
    }
    EVRunContext Context() { return Context(m_ranges); }
    // What the end worths read and fill, with the context given.
    CEVEndWorths::Parts WorthParts(const EVRunContext& run) { return {run, m_showdowns, m_conditioned}; }
    // The open-board pass over the nodes with the bar from nFrom to nTo; its seed mixed into the deals below.
    bool RunOpenBoard(const NodeList& list, int nFrom, int nTo);
    // The EV pass over the subtree, parents first, with the node's computation of the game: the payouts in
    // use, no deal kept from an earlier run, the deals' generator seeded.
    void ComputeTreeEVs(CEVTreeNode* pNode, void (CEVCalculator::*pfnNode)(CEVTreeNode*));
    // The seats that show down at the node (their ranges, the player to act as hero) and, with two of
    // them, the ranges of the seats that folded on the way.
    void CollectShowdownSeats(const CEVTreeNode* pNode, EVEquityInput& input, std::vector<int>& anSeats,
                              std::vector<std::string>& astrFolded) const;
    // Two seats' figures with the folded hands counted (dealt where not exact); false where no folded hand
    // changes them.
    bool SetFoldedHeadsUpFigures(EVEquityInput& input, const std::vector<int>& anSeats,
                                 const std::vector<std::string>& astrFolded, const std::string& strBoard,
                                 const CEVTreeNode* pNode);
    // Three or more seats' figures with the folded hands counted, dealt as the EVs of a showdown deal them
    // (bShowdown: the showdown at pNode, where a folded seat's hands may stand for those of its other
    // actions); false where no folded hand changes them.
    bool SetFoldedSeveralFigures(EVEquityInput& input, const std::vector<int>& anSeats,
                                 const std::vector<std::string>& astrFolded, const std::string& strBoard,
                                 const CEVTreeNode* pNode, bool bShowdown);
    // After an entry failed without a board: keeps the first refused table of the run, if any.
    void NoteRefusedTable();
    // Whether the run met a refused table (the showdowns' included), its sentence kept.
    bool TableRefused();
    std::string m_strRefusedTable;
};
