#pragma once

#include "common/AppSettings.h"

#include "ev/model/EVRect.h"
#include "ev/model/EVTreeNode.h"

#include <functional>
#include <string>
#include <vector>

class CEmptyBoardRanges;
class CIniProfile;

// The game's figures the set-up dialogs change (see CEVTreeData), kept to be put back: an undo step
// holds them with its tree.
struct EVGameFigures
{
    int nTableSize = 0;
    double dSB = 0.0, dBB = 0.0, dRake = 0.0, dCap = 0.0, dRakeback = 0.0, dPot = 0.0;
    double adStack[kEVSeats] = {};
    int abUsed[kEVSeats] = {};
    double adPayout[kEVSeats] = {};
    double adAnte[kEVSeats] = {};
    bool operator==(const EVGameFigures&) const = default;
};

// What reading a tree file found in values the file should not hold, one line each ("line 3: player 99 is
// no seat (0 to 9)"): values no tree holds, for which the window refuses the file, and values the reader
// repaired ("Board: 3h is given twice (flop card 1 and flop card 2); the flop, turn and river are not
// given now"), which the window tells with the opened tree.
struct EVTreeReadFaults
{
    std::vector<std::string> astrRefused;
    std::vector<std::string> astrRepaired;
};

// The one decision tree of the EV window with its game parameters. Seats 0-9 run from the first player
// to act before the flop to the big blind (8 small blind, 9 big blind); amounts are in the tree's
// currency, percentages 0-100. The object owns its root only through the view, which deletes the tree
// with DeleteTree; the object itself never deletes it. The betting rules of its nodes are
// CEVTreeBetting's, the fit of the tree to its game CEVTreeGameFit's. User-interface thread only.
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
    // earlier node are dropped. Conditions stored in the older form are repaired (GetRepairedConditions)
    // unless bRepairConditions is false: then they stay as the file holds them.
    bool ParseTreeText(const std::string& strText, const std::function<void(const std::string&)>& fnMessage,
                       bool bRepairConditions = true);
    // A new node from one node line of the given version; hands back the parent's number and the index of
    // the parent's action that leads to it.
    // *pbWhole (optional) says whether every field the record names was there; pFaults (optional) gets the
    // record's faults (see EVTreeReadFaults), naming it as line nLine of the file.
    CEVTreeNode* ParseNodeRecord(int nVersion, const std::string& strLine, int* pnParentNumber,
                                 int* pnIndexInParent, bool* pbWhole = nullptr,
                                 EVTreeReadFaults* pFaults = nullptr, int nLine = 0) const;
    // After ParseTreeText: whether the text was read whole, a header with all its fields, a root, every
    // record with all its fields and attached to its parent, and a line break at the end. A text cut off
    // or damaged gives false; the tree then holds only part of the file.
    bool WasReadWhole() const { return m_bReadWhole; }
    // After ParseTreeText: the actions whose conditions the file holds in the older form that selects other
    // hands than their texts name ("BB flop: Raise 99"), repaired to select what the texts say
    // (CConditionsEVORList::RepairUnsetOptions); empty when none was.
    const std::vector<std::string>& GetRepairedConditions() const { return m_astrRepairedConditions; }
    // After ParseTreeText: the values of the file out of their ranges (clamped, so that the tree is safe to
    // use, but not what the file meant) and the values repaired; both empty for a good file. A board card
    // that is no card or is given twice takes its street and the later ones out of the board; a margin that
    // is no number, negative or larger than its figure can be leaves that figure not computed.
    const EVTreeReadFaults& GetReadFaults() const { return m_readFaults; }
    // Reads the tree again from its own text, as the next opening of what it saves reads it, for repairs made
    // after reading (reading computes some figures from the tree it reads); what the first reading found
    // (GetReadFaults, GetRepairedConditions, WasReadWhole) stays.
    void ReadAgainAsSaved();
    // The largest EV margin a figure of the game can have: the chips in play (the starting pot and the
    // stacks of the seats in use); in a tournament the prizes paid when they are more.
    double GetEVMarginLimit() const;
    // "|a|b|c|d".
    static std::string FormatIntGroup(int a, int b, int c, int d);
    // The line of one node followed by the lines of its subtrees; "" for null. Margins are written within
    // their limits (100 for the equity, dEVMarginLimit for the EV).
    static std::string GetNodeTreeText(const CEVTreeNode* pNode, double dEVMarginLimit = 1e300);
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

    // Sets m_dAnte from each seat's ante: to the antes of the seats in use where they differ, else to 0.
    void SetSeatAntes(const double adAnte[kEVSeats]);
    // m_dAnte where the antes are kept per seat and fit the tree (none negative, none for a seat out of use,
    // together at most m_dPot); else all 0.
    void GetSeatAntes(double adAnte[kEVSeats]) const;

    // The table size, blinds, rake, cap, rakeback, starting pot, stacks, seats in use, payouts and antes
    // per seat.
    EVGameFigures GetGameFigures() const;
    void SetGameFigures(const EVGameFigures& figures);
    // "BU preflop": the seat's name at the table and the street of the node.
    std::string DescribeNode(const CEVTreeNode& node) const;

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
    // The part of m_dPot each seat put in, where the antes differ (a player all in by less than the ante):
    // a seat can win of each other seat's ante only as much as he put in himself. All 0 (antes alike, or
    // none) leaves m_dPot the pot of every seat. Saved only when one is set.
    double m_dAnte[kEVSeats] = {};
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
    // Repairs the conditions of the node's actions and its subtrees stored in the older form, naming each
    // repaired action in m_astrRepairedConditions.
    void RepairStoredConditions(CEVTreeNode* pNode);
    // The margins field of a node record: each computed figure takes its margin, or, when the field is no
    // margin of it, is left not computed with a line in pFaults.
    void ReadMargins(CEVTreeNode& node, const std::string& strEquityError, const std::string& strEVError,
                     EVTreeReadFaults* pFaults) const;

    CIniProfile* m_pProfile;
    const CAppSettings* m_pSettings;
    PlayabilityNameFn m_fnPlayabilityName;
    bool m_bReadWhole = false;
    std::vector<std::string> m_astrRepairedConditions;
    EVTreeReadFaults m_readFaults;
};
