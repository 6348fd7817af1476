#pragma once

#include "analysis/model/HeatmapPlayability.h"
#include "controls/model/HeatmapCellModel.h"
#include "controls/model/ListCellTexts.h"

#include <array>
#include <string>
#include <vector>

class CHandRangeBase;
class CHeatmapModel;

constexpr int kHeatmapColumns = 9;

// One row of the heat map's equity table: the cell texts' record (ListCellTexts.h) and where the row
// comes from. A new row holds -1 in every value (no value) and 0 as factor and share.
struct HeatmapListRow : HeatmapRow
{
    HeatmapListRow();

    int m_nRank1 = -1; // the class (RangeEncoding.h)
    int m_nRank2 = -1;
    int m_nSuit1 = -1; // a single combination's suits; -1 in a class row
    int m_nSuit2 = -1;
    int m_nSortValue = -1; // GetHandSortValue of the hand without its weight prefix
};

// What the rows are built from. The ranges and the model stay the caller's.
struct HeatmapTableSource
{
    const CHeatmapModel* pModel = nullptr;
    const CHandRangeBase* pHero = nullptr;     // the hero's range (weights)
    const CHandRangeBase* pSelected = nullptr; // the combinations the filters chose
    HeatmapPlayability playability;
    int nPlayers = 2;                         // the colour scale's number of players
    const ColorScalePixels* pScale = nullptr; // the colour-scale picture, or the built-in scale
    int nDecimals = 0;                        // decimals of weights in hand texts
    bool bShowAllSingular = false;            // list every class as single combinations
};

// A row's hand text, blanks removed: a combination (both suits 0 or more, or bShowAllSingular) as its two
// cards higher first ("AhKd"), "" when it is not a valid combination; a class as "AA", "AKs", "AKo". Below
// weight 100 in the hero's range the weight (nDecimals) and ":" go in front, and a class whose
// combinations carry different weights gets "Ø" before that ("Ø50:AKs").
std::string FormatHeatmapRowText(const CHandRangeBase& hero, int r1, int s1, int r2, int s2,
                                 bool bShowAllSingular, int nDecimals);

// The direction state of the table's sorting, kept for the whole program run (GetHeatmapSortState): the
// last sorted column, the current one, the current direction (true = ascending) and one per column.
struct HeatmapSortState
{
    int nLastColumn = 0;
    int nColumn = 0;
    bool bAscending = false;
    std::array<bool, kHeatmapColumns> abAscending{};
};
HeatmapSortState& GetHeatmapSortState();

// Row a before row b under the column's key and the direction: the key ascending or descending, equal
// keys by the hand sort value in the same direction. -1 before, 1 after, 0 equal.
int CompareHeatmapRows(const HeatmapListRow& a, const HeatmapListRow& b, int nColumn, bool bAscending);

// The rows of the equity table.
class CHeatmapTable
{
  public:
    explicit CHeatmapTable(HeatmapSortState& sort = GetHeatmapSortState()) : m_sort(sort) {}

    // Rebuilds the class rows (classes the selection holds whole and that have an equity), the
    // combination rows (selected combinations of the other classes that have an equity) and the listed
    // rows (every class row, or with bShowAllSingular each of its valid combinations, then every
    // combination row), in class order r2 then r1. The listed rows are not sorted.
    void BuildListRows(const HeatmapTableSource& source);
    // Sorts the listed rows by the column under the current direction.
    void SortRows(int nColumn);
    // A header click: inverts the column's direction, makes it current and sorts. Returns the column that
    // was sorted before (its header loses the arrow).
    int OnColumnClick(int nColumn);
    // The playability equity of every listed row and of the model's combinations behind it after a
    // change of profile: class rows whose class the selection holds whole take the class mean equity
    // through the profile, and each of the class's combinations its own; combination rows with an
    // equity above 0 their own. Marks follow the selection.
    void UpdatePlayabilityResults(const HeatmapTableSource& source, CHeatmapModel& model);

    // The table as the CSV file holds it: the header, then one line per listed row in display order,
    // each cell's text without blanks, ";" between the nine fields, every line ended by CR LF.
    std::string FormatCsv() const;

    const std::vector<HeatmapListRow>& GetClassRows() const { return m_aClassRows; }
    const std::vector<HeatmapListRow>& GetComboRows() const { return m_aComboRows; }
    const std::vector<HeatmapListRow>& GetListRows() const { return m_aListRows; }
    const HeatmapSortState& GetSortState() const { return m_sort; }

  private:
    HeatmapSortState& m_sort;
    std::vector<HeatmapListRow> m_aClassRows;
    std::vector<HeatmapListRow> m_aComboRows;
    std::vector<HeatmapListRow> m_aListRows;
};

// The proposed name of the CSV export, without folder and extension: each range in "[...]" (cut to 8
// characters and "..."), " vs. " between them, then " Board=" and the board when there is one; "*", "/"
// and ":" written as "x", "-" and ".".
std::string GetDefaultHeatmapExportName(const std::array<std::string, 10>& astrRanges,
                                        const std::string& strBoard,
                                        const std::string& strBoardLabel = "Board:");
