/*
 * Reads cards from hand, board and range text as rank and suit numbers and has ClassifyHand sort
 * them into categories. A single hand's three codes go straight back to the caller. For a range,
 * one pass over the tokens adds up the weights and gives each four-character combination to
 * ApplyCategoryFilters, which works on the caller's filters. Percentages wait until the last
 * token, since they need the full total.
 */
#include "core/categories/RangeClassification.h"

#include "common/CardText.h"
#include "common/Formatting.h"
#include "common/StringTokenizer.h"
#include "core/categories/HandClassifier.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

struct TextCard
{
    int m_nRank = -1;
    int m_nSuit = -1;
};

// The card in characters [nFirst, nFirst + 2) of the text; (-1, -1) unless they read as a card.
TextCard CardAt(std::string_view text, size_t nFirst)
{
    TextCard card;
    // Past the end the card stays (-1, -1), which is how a short board text passes through; substr
    // would throw for a start beyond the text.
    if (nFirst < text.size())
        ParseCardText(text.substr(nFirst, 2), card.m_nRank, card.m_nSuit);
    return card;
}

std::string_view TrimBlanks(std::string_view text)
{
    const size_t nFirst = text.find_first_not_of(" \t");
    if (nFirst == std::string_view::npos)
        return {};
    // A non-blank character exists here, so the second search cannot fail: " AhKd " gives first 1,
    // last 4, length 4. The result still points into the caller's text.
    return text.substr(nFirst, text.find_last_not_of(" \t") - nFirst + 1);
}

// The whole-number part of a weight; weights from text are not clamped, so keep the cast defined.
int WholeWeight(double dWeight)
{
    // NaN compares false with both bounds, so clamp would hand it on to the cast. The bounds fit
    // an int, and the cast drops the fraction: 12.9 becomes 12.
    if (std::isnan(dWeight))
        return 0;
    return static_cast<int>(std::clamp(dWeight, -1.0e9, 1.0e9));
}

} // namespace

void ClassifyHandText(std::string_view strHand, std::string_view strBoard, int& nMadeHand, int& nFlushDraw,
                      int& nStraightDraw)
{
    const TextCard h1 = CardAt(strHand, 0);
    // Counted from the end, so "Ah Kd" (5 characters) reads its second card at 3.
    const TextCard h2 = CardAt(strHand, strHand.size() >= 2 ? strHand.size() - 2 : 0);
    TextCard board[5];
    for (size_t i = 0; i < 3; ++i)
        board[i] = CardAt(strBoard, 2 * i);
    if (strBoard.size() > 7)
        board[3] = CardAt(strBoard, 6);
    if (strBoard.size() == 10)
        board[4] = CardAt(strBoard, 8);

    HandCategoryInfo info;
    ClassifyHand(h1.m_nRank, h1.m_nSuit, h2.m_nRank, h2.m_nSuit, board[0].m_nRank, board[0].m_nSuit,
                 board[1].m_nRank, board[1].m_nSuit, board[2].m_nRank, board[2].m_nSuit, board[3].m_nRank,
                 board[3].m_nSuit, board[4].m_nRank, board[4].m_nSuit, info);
    nMadeHand = info.GetMadeHandCode();
    nFlushDraw = info.GetFlushDrawCode();
    nStraightDraw = info.GetStraightDrawCode();
}

void ClassifyHandText(std::string_view strHand, std::string_view strBoard, std::string_view /*strDead*/,
                      int& nMadeHand, int& nFlushDraw, int& nStraightDraw)
{
    ClassifyHandText(strHand, strBoard, nMadeHand, nFlushDraw, nStraightDraw);
}

int ClassifyRangeOnBoard(std::string_view strRange, std::span<HandCategoryFilter> filters,
                         CHandRangeBase* pRange, int b1r, int b1s, int b2r, int b2s, int b3r, int b3s,
                         int b4r, int b4s, int b5r, int b5s)
{
    if (b1r < 0)
        return 0;
    // Sums are reset because matches are added up token by token; a repeated call would otherwise
    // build on the previous result.
    for (HandCategoryFilter& filter : filters) {
        filter.m_dSum = 0.0;
        filter.m_dPercent = 0.0;
    }

    double dTotal = 0.0;
    // Declared outside the loop so that a weight lasts: in "50:AhKd,QsQc" both combinations weigh
    // 50 and the total becomes 1.0.
    double dWeight = 100.0;
    HandCategoryInfo info;
    CStringTokenizer tokens(U',');
    tokens.SetText(strRange);
    for (std::string strToken = tokens.NextToken(); !strToken.empty(); strToken = tokens.NextToken()) {
        std::string strCombo(TrimBlanks(strToken));
        SplitWeightPrefix(strCombo, dWeight);
        // Added before the length test, so skipped tokens still enlarge the divisor of the
        // percentages.
        dTotal += dWeight / 100.0;
        if (strCombo.size() != 4)
            continue;
        const TextCard c1 = CardAt(strCombo, 0);
        const TextCard c2 = CardAt(strCombo, 2);
        ClassifyHand(c1.m_nRank, c1.m_nSuit, c2.m_nRank, c2.m_nSuit, b1r, b1s, b2r, b2s, b3r, b3s, b4r, b4s,
                     b5r, b5s, info);
        ApplyCategoryFilters(filters, pRange, c1.m_nRank, c1.m_nSuit, c2.m_nRank, c2.m_nSuit,
                             WholeWeight(dWeight), info);
    }

    // An empty range leaves the total at 0; the percentages then keep the 0 set above instead of
    // being divided by zero.
    if (dTotal > 0.0) {
        for (HandCategoryFilter& filter : filters)
            filter.m_dPercent = filter.m_dSum * 100.0 / dTotal;
    }
    return 1;
}
