#pragma once

#include <string>
#include <vector>

// The combinations of a range text as the engine's routines iterate them.

struct RangeCombo
{
    int nSlot = 0;  // combination slot of the range model
    int nCard1 = 0; // engine cards (rank + 13 x suit, rank 0 = deuce, suits h d c s)
    int nCard2 = 0;
    double dWeight = 0.0; // percent, 0 to 100
};

// Every selected combination of the range text in slot order, read with the all-hands keyword
// strKeyword ("random" by default), with its exact weight. An unreadable text gives no combinations.
std::vector<RangeCombo> ListRangeCombos(const std::string& strRange,
                                        const std::string& strKeyword = "random");
