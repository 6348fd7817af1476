// Reading whole range texts: set, add, remove and intersect.

#include "core/range/HandRangeBase.h"

#include "common/Formatting.h"
#include "platform/base/NumberText.h"

#include <algorithm>

namespace {
double ClampWeight(double dWeight)
{
    // The negated test also sends NaN to 0, which a plain "dWeight <= 0.0" would let through.
    if (!(dWeight > 0.0))
        return 0.0;
    return std::min(dWeight, 100.0);
}

void ReplaceAll(std::string& strText, const std::string& strFrom, const std::string& strTo)
{
    // The search resumes behind the inserted text, so the loop ends even when strTo contains
    // strFrom. It is a single pass: a comma with two spaces keeps one of them, which the token's
    // own trim removes later.
    for (size_t nAt = strText.find(strFrom); nAt != std::string::npos;
         nAt = strText.find(strFrom, nAt + strTo.size()))
        strText.replace(nAt, strFrom.size(), strTo);
}
} // namespace

void CHandRangeBase::SetText(std::string strText, const RankingChoice& ranking)
{
    ReadText(std::move(strText), TextMode::Set, ranking);
}

// ApplyRankingToken comes back through here with the classes it picked, passing kNoRankings, so
// ReadText can run nested inside itself.
void CHandRangeBase::AddText(std::string strText, const RankingChoice& ranking)
{
    ReadText(std::move(strText), TextMode::Add, ranking);
}

void CHandRangeBase::RemoveText(std::string strText)
{
    // Removing reads no percentage token, so it needs no rankings.
    ReadText(std::move(strText), TextMode::Remove, {});
}

void CHandRangeBase::ReadText(std::string strText, TextMode mode, const RankingChoice& ranking)
{
    m_strText.clear();
    TrimChars(strText, " \t\r\n", true, true);
    ReplaceAll(strText, ", ", ",");
    // Clearing comes before any token is checked; ApplyToken skips tokens it cannot read, so a bad
    // text does not bring the old range back.
    if (mode == TextMode::Set)
        Clear();

    if (IsKeywordText(strText)) {
        if (mode == TextMode::Remove)
            Clear();
        else
            SelectAll();
        UpdateClassFlags();
        return;
    }

    // The weighted all-hands form "50:random" (also "50:**h"): every hand at the leading weight. A text
    // that does not begin with a number ("AA,50:random") is read token by token instead.
    const size_t nColon = strText.find(':');
    double dAllWeight = 0.0;
    if (mode == TextMode::Set && nColon != std::string::npos && ContainsKeyword(strText) &&
        ParseDoubleC(std::string_view(strText).substr(0, nColon), dAllWeight)) {
        SelectAll();
        // "150:random" therefore stores 100 in each valid slot.
        dAllWeight = ClampWeight(dAllWeight);
        for (int nSlot = 0; nSlot < kSlotCount; ++nSlot)
            if (IsValidSlot(nSlot))
                m_dComboWeight[nSlot] = dAllWeight;
        UpdateClassFlags();
        return;
    }

    // Declared outside the loop, so SplitWeightPrefix is handed the previous token's clamped
    // weight, not a fresh 100.
    double dWeight = 100.0;
    for (std::string& strToken : SplitAtCommas(strText)) {
        SplitWeightPrefix(strToken, dWeight);
        dWeight = ClampWeight(dWeight);
        // Set overwrites weights, while Add sums them up to 100: a single combination at 70 plus
        // "50:" ends at 100. A weight of 0 changes nothing in any mode.
        if (mode == TextMode::Remove)
            RemoveToken(strToken, dWeight);
        else
            ApplyToken(strToken, dWeight, mode == TextMode::Set ? 1 : 0, ranking);
    }
    UpdateClassFlags();
}

void CHandRangeBase::IntersectText(std::string strText, int bWithWeights, const RankingChoice& ranking)
{
    m_strText.clear();
    CHandRangeBase other;
    other.SetText(std::move(strText), ranking);
    for (int nSlot = 0; nSlot < kSlotCount; ++nSlot) {
        if (!IsValidSlot(nSlot))
            continue;
        if (!other.m_bComboSelected[nSlot])
            m_bComboSelected[nSlot] = 0;
        // The lower weight wins, 80 against 50 giving 50; without bWithWeights only the selection
        // shrinks.
        if (bWithWeights)
            m_dComboWeight[nSlot] = std::min(other.m_dComboWeight[nSlot], m_dComboWeight[nSlot]);
    }
    UpdateClassFlags();
}
