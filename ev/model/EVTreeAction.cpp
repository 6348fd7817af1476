/*
 * Keeps an action's stored state consistent through reset, copy and assignment, and pairs its
 * range text with the hands read from it. Construction goes through Reset and copying through
 * operator=, so a new field has to be added to both. Equity and EV figures are copied value by
 * value through EVActionInput.
 */
#include "ev/model/EVTreeAction.h"

#include "common/AppSettings.h"
#include "ev/model/EVTreeData.h"

// UpdateActionRanges runs this on each action before writing new seat ranges, so earlier equity
// and EV results are lost there.
void EVActionInput::Reset()
{
    EVEquityInput::Reset();
    m_dEV = m_dUnrakedEV = m_dPaidRake = m_dRakeback = m_dEVError = 0.0;
}

void CopySeatValues(EVSeatRecord& to, const EVSeatRecord& from)
{
    to.strRange = from.strRange;
    to.nHero = from.nHero;
    to.dEquity = from.dEquity;
    to.dWin = from.dWin;
    to.dTie = from.dTie;
    to.dEquityError = from.dEquityError;
}

void EVActionInput::CopyValues(const EVActionInput& other)
{
    for (int i = 0; i < kEVSeats; ++i) {
        CopySeatValues(aSeats[i], other.aSeats[i]);
        anSeatsInPlay[i] = other.anSeatsInPlay[i];
    }
    dTotalWeight = other.dTotalWeight;
    nSeatsInPlay = other.nSeatsInPlay;
    dHeroEquity = other.dHeroEquity;
    dHeroWin = other.dHeroWin;
    dHeroTie = other.dHeroTie;
    m_dEV = other.m_dEV;
    m_dUnrakedEV = other.m_dUnrakedEV;
    m_dPaidRake = other.m_dPaidRake;
    m_dRakeback = other.m_dRakeback;
    m_dEVError = other.m_dEVError;
}

CEVTreeAction::CEVTreeAction() : m_HandRange()
{
    Reset();
}

CEVTreeAction::CEVTreeAction(const CEVTreeAction& other) : m_HandRange()
{
    *this = other;
}

CEVTreeAction& CEVTreeAction::operator=(const CEVTreeAction& other)
{
    if (this == &other)
        return *this;
    m_Input.CopyValues(other.m_Input);
    m_nKind = other.m_nKind;
    m_pChild = other.m_pChild;
    m_Conditions.Copy(other.m_Conditions);
    m_TextInfo = other.m_TextInfo;
    m_strNote = other.m_strNote;
    m_rcNote = other.m_rcNote;
    m_rcPercent = other.m_rcPercent;
    m_bHotPercent = other.m_bHotPercent;
    m_Frequency.CopyFrom(other.m_Frequency);
    m_LineFrequency.CopyFrom(other.m_LineFrequency);
    m_RangeShare.CopyFrom(other.m_RangeShare);
    m_AllHandsShare.CopyFrom(other.m_AllHandsShare);
    m_strLabel = other.m_strLabel;
    m_rcLabel = other.m_rcLabel;
    m_rcLabelClip = other.m_rcLabelClip;
    m_bHotLabel = other.m_bHotLabel;
    m_HandRange = other.m_HandRange;
    m_rcArrow = other.m_rcArrow;
    m_bHotArrow = other.m_bHotArrow;
    m_dAmount = other.m_dAmount;
    m_strHandsOf = other.m_strHandsOf;
    m_strHands = other.m_strHands;
    return *this;
}

// Changing the range text needs no clearing of the stored hands: the comparison fails and the new
// text is returned. The reference points into this action, so it does not outlive it.
const std::string& CEVTreeAction::RangeHands() const
{
    return !m_strHandsOf.empty() && m_strHandsOf == RangeText() ? m_strHands : RangeText();
}

// Set the range text first, because the hands are tied to whatever text stands at this moment.
void CEVTreeAction::SetRangeHands(std::string strHands)
{
    m_strHandsOf = RangeText();
    m_strHands = std::move(strHands);
}

void CEVTreeAction::Reset()
{
    m_Input.Reset();
    m_nKind = kNotChosen;
    // Only the link is dropped; the child node itself is not deleted.
    m_pChild = nullptr;
    m_Conditions.RemoveAll();
    m_TextInfo.Reset();
    m_strNote.clear();
    m_strLabel.clear();
    m_rcNote = m_rcPercent = m_rcLabel = m_rcLabelClip = m_rcArrow = EVRect();
    m_bHotPercent = m_bHotLabel = m_bHotArrow = 0;
    m_Frequency.Reset();
    m_LineFrequency.Reset();
    m_RangeShare.Reset();
    m_AllHandsShare.Reset();
    m_HandRange.Clear();
    m_dAmount = 0.0;
    m_strHandsOf.clear();
    m_strHands.clear();
}

// The whole text must match exactly. Dividing a combination stops at the first such action, so
// actions after it receive nothing.
bool CEVTreeAction::TakesRemainingHands() const
{
    return RangeText() == CEVTreeData::kAllRemainingHands;
}
