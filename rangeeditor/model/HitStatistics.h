#pragma once

#include <array>
#include <string>
#include <vector>

class CConditionTree;
class CPreflopInfos;

// The flop hit figures of a range in the hand-strength tree and the three summary lines.
struct HitSummary
{
    // Percent of the flops on which the range makes a made hand, a draw, either (0 when not computed).
    std::array<double, 3> m_dShares{};
    // "Range has hit \x1bE12.34 %\x1bF a made hand" ... (ESC E / ESC F: bold on and off), or the
    // undetermined texts.
    std::array<std::string, 3> m_strLines;
};

// Items that get computed figures, in pre-order.
constexpr int kHitStatisticsItems = 100;

// Fills the first kHitStatisticsItems items of the tree with the weighted flop-hit counts and percentages
// of the range (comma-separated combinations with weight prefixes), takes the check marks (abChecked, one
// per item in pre-order; missing ones count as unchecked), sums the "X" folders and cumulates. With
// bSummary the made-hand and draw lines are computed over the checked items whose condition is exactly
// one code of the made-hand or draw list over the flop tables pInfos (CountRangeFlopHits); otherwise they
// read undetermined. strKnownCards is handed to the category statistics.
HitSummary ComputeHitStatistics(CConditionTree& tree, const std::vector<bool>& abChecked,
                                const std::string& strRange, const std::string& strKnownCards, bool bSummary,
                                const CPreflopInfos* pInfos);
