#pragma once

#include "rangeeditor/model/ConditionCascade.h"

#include <array>
#include <string>
#include <vector>

class CHandRangeBase;

// One condition row of the hand-strength selection: a code c of a hand matches when, for some code e of
// the row, the qualifier holds: exactly c = e; or better c >= e and m_nLow <= c <= m_nHigh; or worse
// c <= e and m_nLow <= c <= m_nHigh. No codes, or c = -1 (no such category), match nothing.
struct ConditionCodeRow
{
    std::vector<int> m_codes;
    int m_nLow = 0;
    int m_nHigh = 400;
    int m_nQualifier = CConditionCascade::EXACTLY;

    bool Matches(int nCode) const;
};

// The rows of the three condition groups, built from the eighteen list selections (made hands: category
// codes 119-197, flush draws 253-299, straight draws 333-352). A group matches when one of its rows does;
// a draw group takes part only when one of its rows holds a code.
struct ConditionRows
{
    std::array<std::vector<ConditionCodeRow>, 3> m_groups; // made hands, flush draws, straight draws

    static ConditionRows Build(const std::array<int, CConditionCascade::COUNT>& selections);
    bool GroupMatches(int nGroup, int nCode) const;
    bool TakesPart(int nGroup) const;
    // The made-hand group matches the first code and every draw group that takes part its code.
    bool Matches(int nMadeHand, int nFlushDraw, int nStraightDraw) const;
};

// The combinations of the candidate range (weights ignored) that satisfy the rows on the board (three to
// five cards written together, "Kh7c2d"), without those holding a board or dead card; every selected
// combination has weight 100. No board: nothing.
void SelectHandsByStrength(const CHandRangeBase& candidates, const ConditionRows& rows,
                           const std::string& strBoard, const std::string& strDead, CHandRangeBase& result);
