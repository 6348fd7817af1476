#pragma once

#include "common/AppSettings.h"

#include "ev/model/EVRect.h"
#include "ev/model/EVTreeNode.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

class CEmptyBoardRanges;
class CIniProfile;

// What computing a tree again for changed game figures did to its actions, one line per action.
struct EVRecomputeResult
{
    // "BU preflop: Raise 6000 is now Raise 5000": actions that can no longer be made as they were.
    std::vector<std::string> astrChanged;
    // "BU flop: Call 99, Fold": actions deleted with their subtrees because another seat or street acts
    // at their node now, or the hand ends there.
    std::vector<std::string> astrRemoved;
};

// The game's figures the set-up dialogs change (see CEVTreeData), kept to be put back: an undo step
// holds them with its tree.
struct EVGameFigures
{
    int nTableSize = 0;
    double dSB = 0.0, dBB = 0.0, dRake = 0.0, dCap = 0.0, dRakeback = 0.0, dPot = 0.0;
    double adStack[kEVSeats] = {};
    int abUsed[kEVSeats] = {};
    double adPayout[kEVSeats] = {};
    bool operator==(const EVGameFigures&) const = default;
};

// The one decision tree of the EV window with its game parameters. Seats 0-9 run from the first player
// to act before the flop to the big blind (8 small blind, 9 big blind); amounts are in the tree's
// currency, percentages 0-100. The object owns its root only through the view, which deletes the tree
// with DeleteTree; the object itself never deletes it. User-interface thread only.
class CEVTreeData
{
  public:
    // Sets the initial values, then reads section "EV" of the settings store (clamped); a null store
    // leaves the initial values and the destructor writes nothing.
    explicit CEVTreeData(CIniProfile* pProfile);
    // Writes section "EV" when there is a store. Does not delete the tree.
    virtual ~CEVTreeData();
    CEVTreeData(const CEVTreeData&) = delete;
    CEVTreeData& operator=(const CEVTreeData&) = delete;

    // The settings the tree follows (condition names, arrow widths, subconditions): the declared defaults
    // until the owner hands it the program's. The record must outlive the tree.
    void SetSettings(const CAppSettings& settings) { m_pSettings = &settings; }
    const CAppSettings& Settings() const { return *m_pSettings; }
    // The names of the playability profiles the condition texts name; none until the owner hands them.
    void SetPlayabilityNames(PlayabilityNameFn fnName) { m_fnPlayabilityName = std::move(fnName); }
    const PlayabilityNameFn& PlayabilityNames() const { return m_fnPlayabilityName; }

    // Writes section "EV" (Tablesize, StartTree, Zoom, per seat Stacksize, Used, Payout, then SB, BB,
    // Rake, Cap, Rakeback, Pot); amounts with one decimal (FormatDoubleOrExponent).
    void WriteSettings() const;

    // Number of seats with m_bUsed set.
    int GetPlayerCount() const;
    // The largest stack of the used seats; 0 without a used seat.
    double GetLargestStack() const;
    // The board's card texts: the flop for nStreet >= 0, the turn too for > 0, the river for > 1; unset
    // cards left out; "" for a negative street.
    std::string GetBoardText(int nStreet) const;
    // Deletes the subtree under pNode (each action's child first, then the node with its actions); null
    // does nothing. Usable for detached copies.
    static void DeleteTree(CEVTreeNode* pNode);
    // A new root for the seats in use (m_bUsed): the first of them to act, blinds posted, limited to
    // his stack. It becomes m_pRoot; the caller has deleted the old tree.
    CEVTreeNode* CreateRoot();
    // Rebuilds the line texts of every action of the tree from its AND lists' display texts (the long or
    // short form as [EV] EVPostflopLongNames says), subtrees first.
    void UpdateConditionTexts();

    // Decision-tree file text (version 4; see TreeFileText.h for the character forms).
    static constexpr int kTreeFileVersion = 4;
    // The whole tree as text: the header line, then (after numbering the nodes from 0) one line per node
    // in pre-order; every line ends with "\n". Without a root the header line alone.
    std::string GetTreeText();
    // Replaces the tree data and the tree with a text of versions 1-4. An empty text, or one of a newer
    // version, changes nothing and gives false; a newer version also sends the message text to fnMessage
    // (may be empty). Values that would be used as indices are kept within their ranges, records with more
    // than 20 actions or 50 lines per action are cut, and node lines that name no free action of an
    // earlier node are dropped.
    bool ParseTreeText(const std::string& strText, const std::function<void(const std::string&)>& fnMessage);
    // A new node from one node line of the given version; hands back the parent's number and the index of
    // the parent's action that leads to it.
    // *pbWhole (optional) says whether every field the record names was there.
    CEVTreeNode* ParseNodeRecord(int nVersion, const std::string& strLine, int* pnParentNumber,
                                 int* pnIndexInParent, bool* pbWhole = nullptr) const;
    // After ParseTreeText: whether the text was read whole, a header with all its fields, a root, every
    // record with all its fields and attached to its parent, and a line break at the end. A text cut off
    // or damaged gives false; the tree then holds only part of the file.
    bool WasReadWhole() const { return m_bReadWhole; }
    // After ParseTreeText: the actions whose conditions the file holds in the older form that selects other
    // hands than their texts name ("BB flop: Raise 99"), repaired to select what the texts say
    // (CConditionsEVORList::RepairUnsetOptions); empty when none was.
    const std::vector<std::string>& GetRepairedConditions() const { return m_astrRepairedConditions; }
    // "|a|b|c|d".
    static std::string FormatIntGroup(int a, int b, int c, int d);
    // The line of one node followed by the lines of its subtrees; "" for null.
    static std::string GetNodeTreeText(const CEVTreeNode* pNode);
    // The download page named in the message about a newer file version.
    std::string m_strDownloadURL;

    // Action ranges (see EVTreeActionRanges.cpp).
    // The text of an action's preflop range that takes every hand the earlier actions left.
    static constexpr const char* kAllRemainingHands = "all remaining hands";
    // Fills the hand ranges of a postflop node's AND lists and actions from the player's range, on the
    // known board (strBoard) or, without one, from the empty-board ranges.
    void ApplyConditions(CEVTreeNode* pNode, const std::string& strBoard) const;
    // Rebuilds each action's hand range from its AND lists' hands (the larger weight wins), without the
    // combinations holding a card known at the node that is not the player's own.
    void CollectActionHandRanges(CEVTreeNode* pNode) const;
    // For every seat that acted on the path, the range of its first action there; the actions passed.
    static int GetPathRanges(const CEVTreeNode* pNode, std::string astrRanges[kEVSeats]);
    // Turns the first childless action of every node that leaves hands untaken into a fold of the remaining
    // hands to a new terminal node (once: a node that already has one, whatever it leads to now, or another
    // action of the remaining hands is left); then the same below. Relayout after it.
    void InsertFoldNodes(CEVTreeNode* pNode) const;
    // Marks again the nodes InsertFoldNodes made (a fold of "all remaining hands" to a node without
    // actions or end flag), which the file does not store.
    static void RebuildFoldNodeFlags(CEVTreeNode* pNode);

    // Navigation.
    // Numbers the subtree in pre-order from nCounter on (the caller starts it at 0).
    static void NumberNodes(CEVTreeNode* pNode, int& nCounter);
    // The first node in pre-order with that number, or null.
    static CEVTreeNode* FindNode(CEVTreeNode* pNode, int nNumber);
    // The subtree (children first, then the node) holds a node of that street whose player is the seat.
    static bool HasNodeOf(const CEVTreeNode* pNode, int nStreet, int nSeat);
    // The [EV] arrow width of a street (flop, turn, river for 1-3, preflop for any other value), or the
    // street's m_anArrowWidthNeeded when that is larger.
    int GetArrowWidth(int nStreet) const;

    // Betting arithmetic along the path from a node to the root.
    // An amount below another by more than the rounding of the sums that make them.
    static bool IsAmountBelow(double d, double dOther);
    double GetTotalInvested(const CEVTreeNode* pNode) const;
    // Whether the node's player can raise: chips behind the call, and another seat in the hand with chips
    // behind who could answer the raise. True for null.
    bool CanRaise(const CEVTreeNode* pNode) const;
    // What a seat posts as its blind: the small blind for seat 8, the big blind for seat 9, at most its
    // stack (a blind posted all in for less); 0 for other seats. The blind itself stays the bet to match.
    double GetPostedBlind(int nSeat) const;
    // Fills pNode->m_dInvested: per street, what the node's player has put in (blinds included).
    void ComputeInvested(CEVTreeNode* pNode) const;
    // The pot once the node is reached: blinds, the chips added along the path and the tree's pot.
    double GetPotAtNode(const CEVTreeNode* pNode) const;
    // What each seat has put in on the path down to the node, blinds included.
    void GetSeatTotals(const CEVTreeNode* pNode, double adSeat[kEVSeats]) const;
    // Limits the node's figures to what its player can still win: a stack below 0 becomes 0; to-call is
    // at most the stack, and every seat's chips count in the pot only up to the player's total once he
    // is all in. At a showdown node the pot holds every chip put in, folded seats' too, but for the chips
    // of the seat that put in most that no other seat matched: they go back to him.
    void LimitToStack(CEVTreeNode* pNode) const;
    // The pot at the start of the node's street: the tree's pot before the flop, else the pot of the
    // street's first node (which already holds the tree's pot).
    double GetStreetStartPot(const CEVTreeNode* pNode) const;
    // The highest bet on the node's street, never below 0.
    double GetHighestBet(const CEVTreeNode* pNode) const;
    // Whether the betting round of nStreet is complete at the node: every seat still in the hand with
    // chips behind has acted on the street and matched its highest bet (a seat all in for less need not).
    bool IsRoundClosed(const CEVTreeNode* pNode, int nStreet) const;
    // Seats still in the hand at the node that have chips behind (what they put in on the path is below
    // their stack) into anSeats; their number.
    int CountSeatsWithChips(const CEVTreeNode* pNode, int anSeats[kEVSeats]) const;
    // Whether nobody left in the hand has a decision at the node: at most one seat has chips behind and
    // the betting of the street of the path's last action is complete.
    bool GoesToShowdown(const CEVTreeNode* pNode) const;
    // Fills a node just made below its parent by an action of nKind (its seats in the hand, parent, street
    // of the parent and next seat set): pot, player and street to act as the betting says (the next
    // street's first seat when the round is complete; seats all in are passed over), its investments,
    // amount to call, stack and odds, the end flags (won without showdown, showdown), and limits it to
    // the player's stack.
    void FillNewNode(CEVTreeNode& node, int nKind) const;
    // Fills a node below its parent's action from the path, as the betting says (FillNewNode with the
    // action's kind; its seats, depth, street and next seat set first, its actions kept): the child of an
    // action from the node menu, the fold F7 adds and every node of a loaded or recomputed tree. The fold
    // F7 adds (a fold of "all remaining hands" to a node without actions) becomes the end node that
    // collects the hands (m_bAutoFold) unless a seat still owes an answer on the street: then it is that
    // seat's decision.
    void FillChildNode(CEVTreeNode& child) const;
    // Whether the node is the child of a fold of "all remaining hands" and has no actions.
    static bool IsCollectingFold(const CEVTreeNode& child);
    // Turns every showdown or collecting end node without actions at which a seat with chips behind still
    // has to answer into that seat's decision, as FillChildNode makes it (trees saved before such a seat
    // was asked).
    void ReopenUnansweredBets(CEVTreeNode* pNode) const;
    // Computes every node again from the root for the tree's current blinds, starting pot, stacks and
    // table size: pots, amounts to call, stacks, investments, who acts on which street and the end flags,
    // as FillChildNode makes them; ranges, conditions and notes stay. A call or check takes what there is
    // to call; a bet or raise above the player's stack is all in, and one that no longer tops the bet
    // faced or that nobody could answer becomes a call or check. Where another seat or street acts at a
    // node with actions now, or the hand ends there, its actions and their subtrees are deleted. Lays the
    // tree out. With bApply false the tree stays as it is and the result tells what applying would do.
    EVRecomputeResult RecomputeTree(bool bApply);
    // Whether every decision of the tree (a node with actions) holds what RecomputeTree would make of it:
    // the same seat and street, pot, amount to call and stack, and its actions the same kinds and amounts,
    // up to the rounding of their sums. End nodes are not compared: a tree whose decisions fit keeps the
    // figures its file gives them. The tree stays as it is.
    bool FitsItsGame();
    // Why the set-up dialogs would not take the game of the tree, naming the value ("The small blind (5)
    // must be at most the big blind (1)."); empty when they take it. Checks the blinds, rake, cap,
    // rakeback, starting pot and the stacks of the seats in use; with a root also that two seats are in
    // use.
    std::string CheckGameFigures() const;
    // The largest blind, stack or starting pot the set-up dialogs take.
    static constexpr double kMaxGameAmount = 1e9;
    // The table size, blinds, rake, cap, rakeback, starting pot, stacks, seats in use and payouts.
    EVGameFigures GetGameFigures() const;
    void SetGameFigures(const EVGameFigures& figures);
    // "BU preflop": the seat's name at the table and the street of the node.
    std::string DescribeNode(const CEVTreeNode& node) const;
    // Seats still in the hand (not folded; with bCheckStacks also not all in) into anActive; their number.
    int CountActivePlayers(const CEVTreeNode* pNode, int anActive[kEVSeats], bool bCheckStacks) const;
    // Distinct seats that folded on the path.
    int CountFoldedPlayers(const CEVTreeNode* pNode) const;
    // The raise sizes offered by the raise dialog; 0 for a null node.
    double GetMinRaise(const CEVTreeNode* pNode) const;
    double GetPotRaise(const CEVTreeNode* pNode) const;
    double GetHalfPotRaise(const CEVTreeNode* pNode) const;
    double GetTwoThirdsPotRaise(const CEVTreeNode* pNode) const;
    double GetThreeQuartersPotRaise(const CEVTreeNode* pNode) const;

    // Diagram layout (unzoomed units; L = kLineHeight).
    static constexpr int kLineHeight = 16;
    // What the view's texts need of the layout, set by the view from its font (the defaults leave the
    // layout of the settings): the height of a node's cell, the least distance between the boxes of
    // sibling nodes (at least 100), and per street the least arrow width.
    int m_nNodeHeight = 100;
    int m_anArrowWidthNeeded[4] = {};
    static void MoveSubtree(CEVTreeNode* pNode, int dx);
    // Places the subtree with its top left at (x, y); returns its height.
    int LayoutNode(CEVTreeNode* pNode, int x, int y) const;
    int GetStreetWidth(const CEVTreeNode* pNode, int nStreet, bool bScaled) const;
    static void AlignStreet(CEVTreeNode* pNode, int x, int nStreet);
    void AlignStreets();
    // LayoutNode (root, 0, 0), then AlignStreets; nothing without a root.
    void Relayout();
    // The largest bottom of the leaf cells, zoomed.
    int GetDiagramHeight() const;
    // Each coordinate times m_nZoom / 100 (integer arithmetic).
    void ScaleRect(EVRect& rc) const;

    int m_nTableSize = 2; // players - 2
    int m_nStartTree = 0; // street 0-3
    int m_bCashGame = 1;
    std::string m_strCurrency;
    int m_nZoom = 100; // percent
    double m_dSB = 0.5;
    double m_dBB = 1.0;
    double m_dRake = 5.0;
    double m_dCap = 3.0;
    double m_dRakeback = 15.0;
    double m_dPot = 0.0;
    std::string m_strSeatName[kEVSeats];
    double m_dStack[kEVSeats];
    int m_bUsed[kEVSeats] = {};
    double m_dPayout[kEVSeats]; // place 1..10
    int m_nBoard[5][2];         // {rank, suit}; -1 unset
    EVRect m_rcFlop;
    EVRect m_rcTurn;
    EVRect m_rcRiver;
    CEVTreeNode* m_pRoot = nullptr;
    std::string m_strNote;
    // The ranges of conditions on boards not yet dealt; not owned (the application's), may be null.
    const CEmptyBoardRanges* m_pEmptyBoardRanges = nullptr;

  private:
    void ReadSettings();
    // The root's pot, investments, amount to call, stack and odds from the blinds and stacks.
    void FillRootNode(CEVTreeNode& root) const;
    // The root's player: the first seat in use that has chips behind once the blinds are posted (a blind
    // posted all in has nothing to decide); the first seat in use when none has.
    void SeatRootPlayer(CEVTreeNode& root) const;
    // Makes the node's action fit the node's figures (see RecomputeTree); true when it can no longer be
    // made as it was.
    bool FitActionToNode(CEVTreeNode& node, int nAction) const;
    // The labels of each node's actions as they were before the tree was computed again: the messages name
    // the actions as the diagram showed them.
    using ActionLabels = std::unordered_map<const CEVTreeNode*, std::vector<std::string>>;
    static void CollectActionLabels(const CEVTreeNode* pNode, ActionLabels& labels);
    // Action i's label in labels, or as it reads now when labels lack it.
    static std::string LabelBefore(const ActionLabels& labels, const CEVTreeNode& node, int i);
    // Deletes the node's actions with their subtrees, naming them (as labels has them) in the result as
    // made at strNode.
    static void RemoveActions(CEVTreeNode& node, const std::string& strNode, const ActionLabels& labels,
                              EVRecomputeResult& result);
    void RecomputeNode(CEVTreeNode& node, const ActionLabels& labels, EVRecomputeResult& result) const;
    // Repairs the conditions of the node's actions and its subtrees stored in the older form, naming each
    // repaired action in m_astrRepairedConditions.
    void RepairStoredConditions(CEVTreeNode* pNode);
    // RecomputeTree on m_pRoot itself (there is one), without the layout.
    EVRecomputeResult RecomputeRoot();
    // The decisions of the two subtrees agree (see FitsItsGame).
    bool SameDecisions(const CEVTreeNode& node, const CEVTreeNode& computed) const;

    CIniProfile* m_pProfile;
    const CAppSettings* m_pSettings;
    PlayabilityNameFn m_fnPlayabilityName;
    bool m_bReadWhole = false;
    std::vector<std::string> m_astrRepairedConditions;
};
