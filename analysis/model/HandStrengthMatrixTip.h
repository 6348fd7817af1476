#pragma once

#include <functional>
#include <string>

class CHandStrengthDistribution;

// The tool tip of one suit combination in the distribution window's matrix (HTML for the tool-tip
// drawer): the hand's card pictures (with its weight in the original range when below 100), the board's
// pictures, on a complete street the hand's categories on that board, and whether the hand is in the
// original and in the modified range.
//
// The cell of matrix row nRow and column nColumn (0 = A ... 12 = 2) holds the class (column, row); the
// combination is (nColumn, nSuit1, nRow, nSuit2). Returns "" for a grid position that is no combination
// of the class (a pair needs nSuit2 < nSuit1, a suited class equal suits, an offsuit class different
// suits). fnText gives the string-table texts 5316-5322; nDecimals the places of the weight.
std::string BuildHandStrengthCellTip(const CHandStrengthDistribution& model, int nRow, int nColumn,
                                     int nSuit1, int nSuit2, int nDecimals,
                                     const std::function<std::string(int)>& fnText);
