/*
 * Breaks a range text into the arrays and tables the engine works on: class items, card masks or a
 * table of card pairs, each with weights. All routes print the text through CHandRangeBase in a
 * numbered form and walk its tokens in one shared loop. The array outputs are reset first, filled
 * up to a fixed limit and then have uniform weights set to 100, while the pair table keeps its
 * weights as fractions.
 */
#include "core/range/RangeTextCombos.h"

#include "common/CardText.h"
#include "common/Formatting.h"
#include "common/StringTokenizer.h"
#include "core/cards/CardConversion.h"
#include "core/range/HandRangeBase.h"

#include <algorithm>
#include <functional>

namespace {

// Prints a range text in one form of CHandRangeBase::GetText and hands each comma-separated token,
// with its weight prefix taken off, to f together with the running weight (start 100).
void ForEachWeightedToken(const std::string& strText, const std::string& strKeyword, int nForm, int nDecimals,
                          const std::function<void(std::string&, double)>& f)
{
    CHandRangeBase range(strKeyword);
    range.SetText(strText, kNoRankings); // the engine reads resolved texts
    CStringTokenizer tokenizer(',');
    tokenizer.SetText(range.GetText(nForm, nDecimals));
    // Declared outside the loop so that a weight carries over to the following tokens until
    // SplitWeightPrefix changes it.
    double dWeight = 100.0;
    for (std::string strToken = tokenizer.NextToken(); !strToken.empty(); strToken = tokenizer.NextToken()) {
        SplitWeightPrefix(strToken, dWeight);
        f(strToken, dWeight);
    }
}

// A range whose weights are all alike counts as unweighted.
void ClearUniformWeights(double* pWeights, int nCount)
{
    // Weights 50, 50 become 100, 100, while 50, 100 stay as they are. With a count of 0 neither
    // loop touches the array; a single entry always ends at 100.
    for (int n = 1; n < nCount; ++n) {
        if (pWeights[n] != pWeights[0])
            return;
    }
    for (int n = 0; n < nCount; ++n)
        pWeights[n] = 100.0;
}

void SplitRangeText(const std::string& strText, int nForm, std::string* pItems, double* pWeights, int& nCount,
                    int nDecimals, const std::string& strKeyword)
{
    // Resets every slot, not just the used ones, so both arrays must have room for kMaxRangeItems
    // entries.
    for (int n = 0; n < kMaxRangeItems; ++n) {
        pItems[n].clear();
        pWeights[n] = 100.0;
    }
    nCount = 0;
    ForEachWeightedToken(strText, strKeyword, nForm, nDecimals, [&](std::string& strToken, double dWeight) {
        // Tokens beyond the limit are dropped without notice, and nCount stays at kMaxRangeItems.
        if (nCount >= kMaxRangeItems)
            return;
        pItems[nCount] = std::move(strToken);
        pWeights[nCount] = dWeight;
        ++nCount;
    });
    ClearUniformWeights(pWeights, nCount);
}

// The two engine cards of a four-letter combination text; false when either does not read.
bool ParseComboCards(const std::string& strToken, int& nCard1, int& nCard2)
{
    // The second card is read from the end of the token. The length check keeps the two reads from
    // overlapping and the subtraction from wrapping.
    if (strToken.size() < 4)
        return false;
    return ParseCardString(std::string_view(strToken).substr(0, 2), nCard1) == 2 &&
           ParseCardString(std::string_view(strToken).substr(strToken.size() - 2), nCard2) == 2;
}

} // namespace

void RangeTextToCombos(const std::string& strText, CardMask* pMasks, double* pWeights, int& nCount,
                       int nDecimals, const std::string& strKeyword)
{
    for (int n = 0; n < kMaxRangeCombos; ++n) {
        pMasks[n] = CardMask{};
        pWeights[n] = 100.0;
    }
    nCount = 0;
    ForEachWeightedToken(strText, strKeyword, 4, nDecimals, [&](std::string& strToken, double dWeight) {
        int nCard1 = 0, nCard2 = 0;
        // A token that does not read as two cards uses no slot, so masks and weights stay packed
        // and aligned by index.
        if (nCount >= kMaxRangeCombos || !ParseComboCards(strToken, nCard1, nCard2))
            return;
        pMasks[nCount] = CardMaskOf(nCard1) | CardMaskOf(nCard2);
        pWeights[nCount] = dWeight;
        ++nCount;
    });
    ClearUniformWeights(pWeights, nCount);
}

void SplitRangeTextForm1(const std::string& strText, std::string* pItems, double* pWeights, int& nCount,
                         int nDecimals, const std::string& strKeyword)
{
    SplitRangeText(strText, 1, pItems, pWeights, nCount, nDecimals, strKeyword);
}

void SplitRangeTextForm3(const std::string& strText, std::string* pItems, double* pWeights, int& nCount,
                         int nDecimals, const std::string& strKeyword)
{
    SplitRangeText(strText, 3, pItems, pWeights, nCount, nDecimals, strKeyword);
}

void RangeTextToPairTable(const std::string& strText, CardPairTable& table, int& nCount, int nDecimals)
{
    for (auto& row : table.aCells) {
        for (CardPairCell& cell : row)
            cell = CardPairCell{};
    }
    nCount = 0;
    ForEachWeightedToken(strText, "random", 4, nDecimals, [&](std::string& strToken, double dWeight) {
        if (strToken.size() != 4)
            return;
        // The -1 starts let the check below reject a card whose rank or suit was not set.
        int nRank1 = -1, nSuit1 = -1, nRank2 = -1, nSuit2 = -1;
        ParseCardText(std::string_view(strToken).substr(0, 2), nRank1, nSuit1);
        ParseCardText(std::string_view(strToken).substr(2, 2), nRank2, nSuit2);
        if (nRank1 < 0 || nSuit1 < 0 || nRank2 < 0 || nSuit2 < 0)
            return;
        const int nCode1 = RangeCardIndex(nRank1, nSuit1);
        const int nCode2 = RangeCardIndex(nRank2, nSuit2);
        if (nCode1 == nCode2)
            return;
        // Putting the smaller card index first gives a hand a single cell, whichever order its
        // cards are written in.
        CardPairCell& cell = table.aCells[std::min(nCode1, nCode2)][std::max(nCode1, nCode2)];
        cell.mask |= RangeHandMask(nRank1, nSuit1, nRank2, nSuit2);
        // Stored as a fraction, so 50 becomes 0.5. A hand that comes up again overwrites the
        // weight of its cell and is counted again.
        cell.dWeight = dWeight / 100.0;
        ++nCount;
    });
}
