#pragma once

#include "controls/model/ListCellTexts.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The rows of the multiple-flop equities window (MultipleFlopEquityRow: the hero's percentages on one flop,
// loss = 100 - (win + tie)) and what is made of them: sorting, averages, the CSV file and its proposed
// name. The cell texts are GetCellTextMFE. Window-free.

// The sort state of a result list, shared by the windows of one kind: the clicked column's own direction
// flag flips on every click (the first click sorts ascending).
struct ResultSortState
{
    std::array<bool, 8> m_abAscending{};
    int m_nPrevious = 0; // the column whose header shows the arrow

    // Flips the column's flag (0-7) and makes it the previous column; returns true for ascending.
    bool Click(int nColumn);
};

// Columns 0 "#", 1 flop, 2 equity, 3 win, 4 tie, 5 loss: -1, 0 or 1 by number, the flop's hand sort
// value, or the figure.
int CompareMultipleFlopResults(const MultipleFlopEquityRow& a, const MultipleFlopEquityRow& b, int nColumn);
// Stable sort of the rows by a column, ascending or descending.
void SortMultipleFlopResults(std::vector<MultipleFlopEquityRow>& rows, int nColumn, bool bAscending);
// "Ø equity = %0.2lf%%, Ø win = ..., Ø tie = ..., Ø loss = ..." with the plain means (0 without rows).
std::string BuildMfeAveragesText(const std::vector<MultipleFlopEquityRow>& rows);
// The CSV file: "Number;Flop;Equity;Win;Tie;Loss" and one line per row, cells without blanks, CR LF.
std::string BuildMfeCsv(const std::vector<MultipleFlopEquityRow>& rows);

// The ranges of a calculation from the ten player ranges: the hero's first, then every other non-empty
// range in player order with its commas followed by one blank; the rest empty.
std::array<std::string, 10> BuildMfeCalculationRanges(const std::array<std::string, 10>& aPlayerRanges,
                                                      int nHero);
// Which range a calculation lacks, for the user: none at all (no hero), no opponent beside the hero, or a
// range that selects no hand when read with the all-hands keyword strKeyword; "" when the hero's range and
// at least one other are given and each selects a hand.
std::string DescribeMissingMfeRange(const std::array<std::string, 10>& aRanges,
                                    const std::string& strKeyword = "random");
// Exact enumeration (0) for two players, else players x 5,000,000 Monte Carlo trials.
int GetMfeTrials(int nPlayers);
// The proposed export name: "[range] vs. [range] ...", each range cut to 8 characters + "..." when
// longer; "*" becomes "x" and "/" becomes "-".
std::string GetMfeExportFileName(const std::array<std::string, 10>& aRanges);
// The text of a file name that may not contain the path separator: "*" to "x", "/" to "-".
std::string CleanExportName(std::string strName);
