#pragma once

#include "core/range/HandRankingsSource.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A colour as 0x00BBGGRR.
using COLORREF = std::uint32_t;

// The info suffixes of range-tree labels and the group entries of a grouped range. Counts are weighted
// combination counts (each combination counted with its weight / 100) out of the 1326 starting hands;
// numbers are written with FormatDouble and the given number of decimals.

// " (c=p%)" with c the count and p = c x 100 / 1326.
std::string FormatComboSuffix(double dCombos, int nDecimals);

// " (s=a%, s=b%)" with a = s x 100 / 1326 and b = s x 100 / dParentCombos (0 when the parent has none).
std::string FormatGroupSuffix(double dCombos, double dParentCombos, int nDecimals);

// One group of a grouped range, to be shown as a child entry of the range's item (or of the entry of its
// parent group).
struct RangeTreeGroupEntry
{
    int nId = 0;
    int nParent = 0; // the parent group the entry goes under: 0 = the range's item itself
    std::string strName;
    std::string strRange;
    COLORREF crColor = 0;
    double dCombos = 0.0; // the group's combinations, discounted by the weights of its ancestors
    std::string strSuffix;
};

struct RangeTreeLabelInfo
{
    bool bHasSuffix = false; // false for an empty range text: the item keeps its suffix
    bool bGrouped = false;   // the text is a group-record text
    std::string strRange;    // the range text to keep: a grouped text with its records in parent order
    double dCombos = 0.0;    // of the whole range
    std::string strSuffix;   // of the item itself
    std::vector<RangeTreeGroupEntry> entries; // in record order, each after its parent
};

// What an item with this range text shows. A plain text: its weighted count. A group-record text: the
// records put in parent order (NormalizeGroupRecords) and read (CRangeTreeItems); the item's suffix
// from the range before the first "°"; then, record by record, each group added to a range with groups
// (a parent without range text yet counts as 0), and an entry for each later record with a range text
// and an id from 1 to 4,999 (records with other ids are left out), its count discounted by the class
// weights of its ancestors. Percentage tokens ("10%") select the classes the choice gives them.
RangeTreeLabelInfo ComputeRangeTreeLabel(std::string_view strRangeText, int nDecimals,
                                         const RankingChoice& ranking);

// ComputeRangeTreeLabel for many texts at once (the lines of a range file): result i is that of
// aTexts[i]. Each distinct text is computed once; many texts are shared among several threads, which only
// read the rankings.
std::vector<RangeTreeLabelInfo> ComputeRangeTreeLabels(const std::vector<std::string>& aTexts, int nDecimals,
                                                       const RankingChoice& ranking);
