#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Window-free texts and geometry of the owner-drawn list control: the age texts of the history list, the
// cell texts of the three record kinds (shared by the lists and their CSV exports), the colour scale of
// the equity trainer's last column and the card places of a board in a cell. UTF-8.

using COLORREF = std::uint32_t;

// Row record of the multiple-flop equities list (kind 5).
struct MultipleFlopEquityRow
{
    int nIndex = 0;       // 0-based row index
    std::string strFlop;  // card texts without separators
    double dEquity = 0.0; // percent
    double dWin = 0.0;
    double dTie = 0.0;
    double dLoss = 0.0;
};

// Row record of the multiple-flop range-reduction list (kind 11).
struct RangeReductionRow
{
    int nIndex = 0;
    std::string strStartRange;
    double dStartHands = 0.0;
    std::string strFlop;
    std::string strReducedRange;
    double dReducedHands = 0.0;
};

// Row record of the heat-map list (kind 4).
struct HeatmapRow
{
    std::string strHand; // a hand class or combination, optionally after a prefix ending in ":"
    double dEquity = 0.0;
    double dWin = 0.0;
    double dTie = 0.0;
    double dLoss = 0.0;
    int nPlayabilityKind = -1; // 0 additive factor, 1 percentage factor, other: none
    double dPlayabilityFactor = 0.0;
    double dPlayabilityEquity = 0.0;
    double dCombinations = 0.0;
    double dPercentOfRange = 0.0;
    COLORREF crEquity = 0;            // fill of the equity cell
    COLORREF crPlayabilityEquity = 0; // fill of the playability-equity cell
    bool bAveraged = false;           // means over several combinations: "Ø " before the equities
};

// Texts of a cell; "" for a missing record and for a column outside the table.
// MFE: 0 index + 1; 1 flop; 2-5 equity, win, tie, loss with two decimals and "%".
std::string GetCellTextMFE(const MultipleFlopEquityRow* pRow, int nColumn);
// MFRR, numbers with nDecimals (the DecimalsPercentages setting): 0 index + 1; 1 starting range; 2 its
// hands; 3 flop; 4 reduced range; 5 its hands; 6 reduced x 100 / starting hands and "%" ("0%" when the
// starting range has no hands).
std::string GetCellTextMFRR(const RangeReductionRow* pRow, int nColumn, int nDecimals);
// Heat map: 0 hand; 1 equity; 2-4 win, tie, loss; 5 playability factor ("+ 1.5", "- 2", "80%" or "---");
// 6 playability equity; 7 combinations; 8 percent of range and " %".
std::string GetCellTextHeatmap(const HeatmapRow* pRow, int nColumn);

// The age texts, in the string table's wording; "%0d" stands for the number.
struct TimeAgoTexts
{
    std::string strMinute = "one minute ago";
    std::string strMinutes = "%0d minutes ago";
    std::string strHour = "one hour ago";
    std::string strHours = "%0d hours ago";
    std::string strDay = "one day ago";
    std::string strDays = "%0d days ago";
    std::string strWeek = "one week ago";
    std::string strWeeks = "%0d weeks ago";
    std::string strMonth = "one month ago";
    std::string strMonths = "%0d months ago";
    std::string strYear = "one year ago";
    std::string strYears = "%0d years ago";
};

// The age of a time (seconds since 1970) at nNow: the first bound the difference lies below picks the
// text (120 s one minute, 3600 s minutes, 7200 s one hour, ... 63,072,000 s one year, else years), counts
// truncated. A future time gives "one minute ago".
std::string FormatTimeAgo(std::int64_t nTime, std::int64_t nNow, const TimeAgoTexts& texts = TimeAgoTexts());

// Fill of the equity trainer's difference cell for the value v: up to 15 from green towards yellow
// (red 15.3 v), then towards red (green 255 - 15.3 (v - 15)), 30 and more pure red.
COLORREF GetDifferenceScaleColor(double dValue);

// Left edges, relative to the board's start, of the board cards a cell of nCellWidth pixels shows when
// the board starts nStart pixels right of the cell's left edge: a text of more than 5 characters gives the
// flop (offsets 0, 21, 42), more than 7 the turn (68), more than 9 the river (94); a card is shown only
// when its left edge + 20 lies left of the cell's right edge.
std::vector<int> GetBoardCardOffsets(std::string_view strBoard, int nStart, int nCellWidth);

// The parts of a history list's board cell "board|dead/flags".
struct HistoryBoardCell
{
    std::string strBoard;
    std::string strDead;
    std::string strFlags; // one character per board card; "0" = drawn greyed
};
HistoryBoardCell SplitHistoryBoardCell(std::string_view strText);
