#pragma once

#include "core/cards/CardMask.h"
#include "core/cards/HandEvaluator.h"

#include <string>
#include <vector>

// A combination of a range as the sampling and enumeration routines deal it.
struct DealableCombo
{
    CardMask mask;
    HandKey nKey = 0;     // sum of the two cards' CardKey
    double dWeight = 0.0; // weight / 100, above 0
    int nCard1 = 0;       // engine cards
    int nCard2 = 0;
};

// The combinations of the range text (all-hands keyword strKeyword) that hold no known card and carry a
// weight above 0: the others can never add to a result.
std::vector<DealableCombo> ListDealableCombos(const std::string& strRange, CardMask known,
                                              const std::string& strKeyword = "random");
