#pragma once

#include "controls/model/ListCellTexts.h"
#include "core/categories/HandCategoryCondition.h"

#include <string>
#include <string_view>
#include <vector>

class CConditionTree;

// The multiple-flop range reduction without its window: the filters made of the ticked conditions, one
// flop's reduction, sorting, CSV file and export name of the rows (RangeReductionRow: the input range and
// its weighted combination count with board cards not removed, the flop, the reduced range in normal form
// and its count; cells by GetCellTextMFRR). Window-free.

// The most condition filters a reduction uses.
constexpr int kMaxReductionFilters = 400;

// One filter per tree item in tree order, at most 400 (bCut tells when items were left off): a folder
// ("X" or "Y") or an item without a condition matches every combination and adds nothing; any other
// item tests its condition and adds its matches when abTicked says so (missing entries: not ticked).
std::vector<HandCategoryFilter> BuildReductionFilters(const CConditionTree& tree,
                                                      const std::vector<bool>& abTicked, bool& bCut);

// The combinations of the range that match at least one adding filter on the flop (six-character flop
// text), with their weights, in normal form; reduced hands receives their weighted count. False (nothing
// written) when the flop text does not read as three cards.
bool ReduceRangeOnFlop(std::string_view strRange, std::vector<HandCategoryFilter>& filters,
                       std::string_view strFlop, std::string& strReduced, double& dReducedHands,
                       int nDecimals);

// The weighted combination count of a range text (sum of weight / 100).
double CountWeightedCombos(std::string_view strRange);

// Columns 0 "#", 1 original range (always equal), 2 #hands, 3 flop (hand sort value), 4 reduced range (text),
// 5 #hands, 6 share: -1, 0 or 1.
int CompareRangeReductionResults(const RangeReductionRow& a, const RangeReductionRow& b, int nColumn);
void SortRangeReductionResults(std::vector<RangeReductionRow>& rows, int nColumn, bool bAscending);
// "number;original range;#hands;flop;reduced range;#hands;percentage" and one line per row, cells without
// blanks, CR LF.
std::string BuildMfrrCsv(const std::vector<RangeReductionRow>& rows, int nDecimals);
// range " on " flop-set entry, "*" to "x", "/" to "-".
std::string GetMfrrExportFileName(std::string_view strRange, std::string_view strFlopSet);

// The predefined reduction methods: name and tree state ("expanded|checked|first visible").
struct ReductionMethod
{
    std::string strName;
    std::string strState;
};
// The list of the window's method combo: first an entry with empty name and state, then the methods of
// the user's lines ("name=value", the "=" at index 2 or more), or of the file's lines when the user's
// give none, each name once; a value of 28 to 63 characters gets its 28th character twice more at that
// place. Then every listed name whose value has at most 88 characters takes the file's value for it as
// it stands. Sorted by name (case ignored) after the empty entry.
std::vector<ReductionMethod> LoadReductionMethods(const std::vector<std::string>& aUserLines,
                                                  const std::vector<std::string>& aFileLines);

// The HTML tooltip of a range: head line (two card pictures for one combination at full weight, else the
// range, escaped, cut after 1,000 characters, weight labels bold), the count of 1326 combinations with
// the percentage to nDecimals, a rule and the 13 x 13 matrix cell. "" when the range holds nothing.
std::string MakeRangeTooltipHtml(std::string_view strRange, const std::string& strKeyword, int nDecimals);
