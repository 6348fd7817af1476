#pragma once

#include "core/engine/EVEquity.h"
#include "ev/model/EVRect.h"
#include "ev/model/EVTreeAction.h"

#include <string>

class CRaiseDialog;

// A decision point of a tree: one player to act on one street, with up to kMaxEVActions actions packed
// from slot 0 (the first empty slot ends the list). The engine's part (EVEquityNode) holds the street,
// the node's equity board (m_strEquityBoard) and the engine's in-play and calculated flags. Always on the
// heap; a node owns its actions, and through CEVTreeData::DeleteTree the children of its actions.
class CEVTreeNode : public EVEquityNode
{
  public:
    // A new node: no actions, numbers and flags 0, no last raise choice (-1), no known cards, empty texts
    // and seat records, rectangles as InitRects sets them for its street.
    CEVTreeNode();
    // Copies the node's own fields (see the .cpp for the exact list); each action is copied with its
    // child pointer still leading into the source tree. Parent and raise dialog are null in the copy.
    CEVTreeNode(const CEVTreeNode& other);
    CEVTreeNode& operator=(const CEVTreeNode&) = delete;
    // Deletes the node's action records, not their children.
    ~CEVTreeNode() override;

    // A new copy of the subtree under pNode that shares nothing with it; null for null.
    static CEVTreeNode* DeepCopy(const CEVTreeNode* pNode);

    // Appends a new action of kind 4 and returns it (owned by the node); null when all slots are used.
    CEVTreeAction* AddAction();
    // Number of actions before the first empty slot.
    int GetActionCount() const;
    // Index of the parent's action leading here; -1 for the root or a node its parent does not lead to.
    int GetIndexInParent() const;
    // The first seat from nFrom on that is in the hand, else the first from 0, else 9.
    int GetNextUsedSeat(int nFrom) const;
    // A bet or raise here is the first one of its street (never before the flop).
    bool IsFirstBet() const;
    // "Fold", "Call x", "Bet x" / "Raise x", "Check" or "" (kind 4 or no such action).
    std::string GetActionLabel(int nAction) const;

    // Action ranges (see EVTreeActionRanges.cpp). The texts they read and write take the all-hands keyword
    // strKeyword (the program language's) and carry weights with at most nDecimals decimals (the Decimals
    // setting).
    // The range of the player to act as his last decision on the path left it; the keyword before it.
    std::string GetPlayerRangeText(const std::string& strKeyword, int nDecimals) const;
    // The player's hands that the actions before nAction have not taken (without a leading "100:").
    std::string GetRemainingHandsText(int nAction, const std::string& strKeyword, int nDecimals) const;
    // The hands all actions take together: preflop their union, later the keyword or "".
    std::string GetTakenHandsText(const std::string& strKeyword, int nDecimals) const;
    // Whether the actions leave hands of the player that another action could take: preflop some of his
    // range is left, later the actions do not take every hand (GetTakenHandsText is not the keyword).
    bool LeavesHandsUntaken(const std::string& strKeyword, int nDecimals) const;
    // Fills the seat records of the node and of each action for the equity calculation.
    void UpdateActionRanges(const std::string& strKeyword, int nDecimals);

    // The seven layout rectangles at the origin, for the node's street's arrow width.
    void InitRects(int nArrowWidth);
    // Moves the seven layout rectangles.
    void MoveRects(int dx, int dy);

    EVEquityInput* GetEquityInput(int nIndex) override;

    CEVTreeAction* m_pActions[kMaxEVActions] = {};
    EVSeatRecord m_Seats[kEVSeats];
    int m_nSeatCount = 0;
    int m_nPlayer = 0;
    double m_dPot = 0.0;
    double m_dToCall = 0.0;
    double m_dOdds = 0.0;
    double m_dStack = 0.0;
    double m_dEquity = 0.0;
    double m_dWin = 0.0;
    double m_dTie = 0.0;
    int m_bEquityCalculated = 0;
    double m_dEV = 0.0;
    double m_dUnrakedEV = 0.0;
    double m_dPaidRake = 0.0;
    double m_dRakeback = 0.0;
    double m_dEVError = 0.0; // standard error of m_dEV (EVActionInput::m_dEVError)
    int m_bEVCalculated = 0;
    int m_nKnownCardRank[52];
    int m_nKnownCardSuit[52];
    int m_nKnownCardSeat[52]; // -1 for a board card
    int m_nKnownCards = 0;
    double m_dInvested[4] = {};
    CEVTreeNode* m_pParent = nullptr;
    CRaiseDialog* m_pRaiseDialog = nullptr;
    EVRect m_rcCell;
    EVRect m_rcHeader;
    EVRect m_rcSpare;
    EVRect m_rcPlayer;
    EVRect m_rcHeaderPart[3];
    EVRect m_rcEquityText;
    EVRect m_rcEVText;
    int m_bHotEquity = 0;
    int m_bHotEV = 0;
    int m_nHotState = 0;
    int m_nDepth = 0;
    int m_bFoldEnd = 0;
    int m_bShowdown = 0;
    int m_bAutoFold = 0;
    int m_bUsed[kEVSeats] = {};
    double m_dLastRaise = 0.0;
    int m_nLastRaiseChoice = -1;
    int m_nNumber = 0;
    std::string m_strNote;
    std::string m_strHistoryLine;
    std::string m_strActionBoard;
    int m_bOpenBoardDone = 0;

  private:
    void ClearKnownCards();
};
