#pragma once

#include "core/categories/FlopHitCodes.h"
#include "core/categories/HandCategoryCondition.h"

#include <span>
#include <string_view>

class CPreflopInfos;

// Flop-hit statistics of a range before the flop: the share of all flops on which the range's
// combinations fall into given flop-hit categories. The categories are named by flop-hit category codes
// (kFlopHitCodes), written as the first codes of a HandCategoryFilter's condition.
//
// Range text: comma-separated combinations ("AhKd"), each optionally after a weight prefix ("50:AhKd");
// blanks are ignored. A combination counts for its hand class: a pair, suited when both cards share a
// suit, else offsuit, whatever the order of its two cards. Tokens that are not two different cards are
// skipped and do not count.

// Per hand class (row, column; range-model ranks, row = column a pair, row > column suited, row < column
// offsuit) and count entry k (0-47; 48-99 are 0): the number of flops, out of the 19,600 that avoid a
// combination of the class, on which the combination falls into entry k. Generated at build time.
extern const int g_aFlopCategoryCounts[13][13][100];

// The Preflop.bin category (0-47) of a flop-hit category code, -1 for a code without one.
int CategoryCodeToIndex(int nCode);

// The count-table sum for a code in the class's row (sum of the code's entries), 0 for a code not in
// kFlopHitCodes or a row or column outside 0-12.
int FlopCategoryCount(int nRow, int nColumn, int nCode);

// Preflop flop hits by union of the Preflop.bin sets. Set A of a combination is the union of the sets
// of every code in the first group of filtersA[0]'s condition (codes without a category skipped) when
// its m_bUseCondition is set, else empty; set B likewise. Weights play no part: every combination
// counts once against 19,600 flops.
//
// Outputs in percent (0-100): dShareA = flops in set A, dShareB = flops in set B, dShareEither = flops in
// either set (a flop in both counts once); A[0] and B[0] also get the counts in m_dSum and the share in
// m_dPercent, every other filter 0 in both.
//
// Returns 1 when computed; 0 when pInfos is null or not loaded, or no combination reads, and then
// changes nothing.
int CountRangeFlopHits(const CPreflopInfos* pInfos, std::string_view strRange,
                       std::span<HandCategoryFilter> filtersA, std::span<HandCategoryFilter> filtersB,
                       double& dShareA, double& dShareB, double& dShareEither);

// Preflop flop hits from the count table, weighted: a weight prefix (integer, clamped to 0-100) holds for
// its token and the following ones, 100 before the first. For each filter the first code of its
// condition's first group picks the count-table sum (FlopCategoryCount); m_dSum = the weighted flops
// (weight / 100 each), m_dPercent = m_dSum x 100 / (total weight / 100 x 19,600). Both are 0 for every
// filter when the total is below one flop. Switches, further codes and groups play no part. strCards has
// no effect. Returns 1.
int CountRangeCategoryHits(std::string_view strRange, std::string_view strCards,
                           std::span<HandCategoryFilter> filters);
