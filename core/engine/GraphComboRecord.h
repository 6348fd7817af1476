#pragma once

#include <string>

// One combination on a curve of the equity graph.
struct GraphComboRecord
{
    double dEquity = 0.0;           // percent, 0-100
    double dWeight = 0.0;           // the combination's weight, percent 0-100; the width of its step
    std::string strLabel;           // the combination's text, its two cards first ("AsKh")
    double dCumulativeWeight = 0.0; // sum of the weights of the records before it on the sorted curve
};
