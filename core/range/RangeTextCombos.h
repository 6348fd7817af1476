#pragma once

#include "core/cards/EngineCards.h"

#include <string>

// A range text expanded into the equity engine's cards: its combinations as two-card masks, its items
// as texts, or a CardPairTable. The text is read by a CHandRangeBase and printed again with at most
// nDecimals decimals per weight (the Decimals setting), so the weights are those the range text shows.

// Every selected combination of a range text (read by a CHandRangeBase with the all-hands keyword
// strKeyword) as a two-card mask with its weight (percent, 0-100). pMasks and pWeights hold
// kMaxRangeCombos entries each and are cleared first (masks empty, weights 100). When every combination
// carries the same weight, all weights are set to 100: such a range counts as unweighted. A text that
// selects nothing gives a count of 0.
void RangeTextToCombos(const std::string& strText, CardMask* pMasks, double* pWeights, int& nCount,
                       int nDecimals, const std::string& strKeyword = "random");

// As RangeTextToCombos, but the outputs are the items of the range's class-list text (form 1: whole
// classes such as "AA", "AKs", then single combinations) or of its combination text (form 3: "AhKh"),
// each without its weight prefix. pItems and pWeights hold kMaxRangeItems entries and are cleared first.
void SplitRangeTextForm1(const std::string& strText, std::string* pItems, double* pWeights, int& nCount,
                         int nDecimals, const std::string& strKeyword = "random");
void SplitRangeTextForm3(const std::string& strText, std::string* pItems, double* pWeights, int& nCount,
                         int nDecimals, const std::string& strKeyword = "random");

// Fills a CardPairTable from a range text (all-hands keyword "random"): every cell is reset first; each
// selected combination sets its cell's mask and its weight / 100. nCount = combinations written.
void RangeTextToPairTable(const std::string& strText, CardPairTable& table, int& nCount, int nDecimals);
