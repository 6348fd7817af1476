#pragma once

#include "core/lut/ShowdownContext.h"

#include <cstdint>
#include <string>
#include <vector>

// Evaluator card of a card text such as "As": 1 + 4 x (rank - 1) + suit, suits c d h s.
int ShowdownCard(const std::string& strText);

// Resets the context, gives it the hands ("AcAd", "KcQc", ...) as entries 1, 2, ... and prepares it.
// Returns what PrepareShowdown returns.
int PrepareHands(ShowdownContext& context, const std::vector<std::string>& hands);

// The two lookup tables of the showdown evaluator, built once for the test run.
const uint32_t* TestLutRanks();
uint32_t* TestLutSuitsEvals();
