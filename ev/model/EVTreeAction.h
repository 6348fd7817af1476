#pragma once

#include "core/engine/EVEquity.h"
#include "core/range/HandRangeBase.h"
#include "ev/model/ConditionsEVORList.h"
#include "ev/model/EVRect.h"
#include "ev/model/EVTreeNodePercentage.h"
#include "ev/model/EVTreeNodeTextInfo.h"

#include <string>

class CEVTreeNode;

// One seat of a node or an action: range text, the is-me flag (nHero), equity, win and tie in percent,
// then the equity calculation's working storage.
using EVSeatRecord = EVSeatResult;

// Copies a seat's range text, is-me flag, equity, win and tie (not the working storage).
void CopySeatValues(EVSeatRecord& to, const EVSeatRecord& from);

// The record an action hands to the equity calculation, followed by the action's EV block, which only
// the EV passes write.
struct EVActionInput : EVEquityInput
{
    double m_dEV = 0.0;        // EV with rake and rakeback
    double m_dUnrakedEV = 0.0; // EV before rake
    double m_dPaidRake = 0.0;
    double m_dRakeback = 0.0;
    // Standard error of m_dEV where showdowns were dealt at random (three or more players in a pot); 0
    // where every figure below is exact.
    double m_dEVError = 0.0;

    // EVEquityInput::Reset and the EV block 0.
    void Reset();
    // Copies the seats' range, is-me flag, equity, win and tie, the seats in play, the hero results, the
    // total weight and the EV block; the working storage of the seats is not copied.
    void CopyValues(const EVActionInput& other);
};

// One choice of the player to act at a node, leading to a child node. Owned by its node; it owns its
// conditions and hand range but not its child (the tree deletes children, CEVTreeData::DeleteTree).
class CEVTreeAction
{
  public:
    // Kinds of action.
    enum
    {
        kFold = 0,
        kCall = 1, // call, or a check made by the call insertion (amount 0)
        kBetRaise = 2,
        kCheck = 3,
        kNotChosen = 4
    };

    CEVTreeAction();
    // Copies every field; the child pointer is copied as it is (a shallow link into the source tree),
    // conditions deeply, the percentage holders without their shares.
    CEVTreeAction(const CEVTreeAction& other);
    CEVTreeAction& operator=(const CEVTreeAction& other);
    ~CEVTreeAction() = default;

    // Seat records emptied, the equity record and EV block cleared, kind 4, no child, no conditions,
    // text info reset, texts empty, rectangles empty, flags 0, percentage holders reset, hand range
    // cleared, amount 0.
    void Reset();

    // The preflop range text of the action (line 0 of the text info).
    std::string& RangeText() { return m_TextInfo.m_strLine[0]; }
    const std::string& RangeText() const { return m_TextInfo.m_strLine[0]; }
    // Whether the action takes every hand of the player that the actions before it leave ("all remaining
    // hands", the text of the fold F7 inserts, before the flop and after it).
    bool TakesRemainingHands() const;
    // What the hands of the preflop range text are read from: the classes given to SetRangeHands while the
    // range text is still the one they were given for (its percentage tokens read in a ranking choice), else
    // the range text itself.
    const std::string& RangeHands() const;
    void SetRangeHands(std::string strHands);

    EVActionInput m_Input;
    int m_nKind = kNotChosen;
    CEVTreeNode* m_pChild = nullptr; // not owned through the action: see CEVTreeData::DeleteTree
    CConditionsEVORList m_Conditions;
    CEVTreeNodeTextInfo m_TextInfo;
    std::string m_strNote;
    EVRect m_rcNote;
    EVRect m_rcPercent;
    int m_bHotPercent = 0;
    CEVTreeNodePercentage m_Frequency;
    CEVTreeNodePercentage m_LineFrequency;
    CEVTreeNodePercentage m_RangeShare;
    CEVTreeNodePercentage m_AllHandsShare;
    std::string m_strLabel;
    EVRect m_rcLabel;
    EVRect m_rcLabelClip;
    int m_bHotLabel = 0;
    CHandRangeBase m_HandRange;
    EVRect m_rcArrow;
    int m_bHotArrow = 0;
    double m_dAmount = 0.0; // fold, check 0; call: chips added; bet or raise: total on the street after it

  private:
    std::string m_strHandsOf; // the range text m_strHands was given for
    std::string m_strHands;
};
