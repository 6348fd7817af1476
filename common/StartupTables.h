#pragma once

#include <string_view>

// Process-wide constant tables: seat names, card names and the names under which the window messages
// shared between windows are registered. All are constant-initialised, so they may be read at any time,
// also while other global objects are being built.

// Seat names of a ten-seat table, seat 0 = big blind, counting backwards ("BB", "SB", "BU", ... "UTG").
extern const std::string_view g_aSeatNames10Max[10];
// The same for a six-seat table; seats 6-9 are "".
extern const std::string_view g_aSeatNames6Max[10];

// Seat names by table size: row 0 is a table of 2 players ... row 8 a table of 10; seat 0 = big blind,
// counting backwards; seats beyond the table size hold "-". Read through GetSeatName.
constexpr int kSeatTableMinSize = 2;
constexpr int kSeatTableMaxSize = 10;
extern const std::string_view g_aSeatNamesBySize[kSeatTableMaxSize - kSeatTableMinSize + 1][10];

// The 52 card texts "2c", "2d", "2h", "2s", "3c" ... "As": ranks 2 up to A, within a rank the suits c, d,
// h, s. Entry i is the evaluator card i + 1.
extern const std::string_view g_aCardNames[52];

// Registration names of the shared window messages.
inline constexpr std::string_view kMsgNameRangeChanged =
    "RANGE_CHANGED{2E7439A4-12DB-42a2-BB95-3462B3EC39CE}CRangeSlider";
inline constexpr std::string_view kMsgNameRangeChangedEnd =
    "RANGE_CHANGED_END{2E7439A4-12DB-42a2-BB95-3462B3EC39CF}CRangeSlider";
inline constexpr std::string_view kMsgNameXHtmlTreeCheckboxClicked = "WM_XHTMLTREE_CHECKBOX_CLICKED";
inline constexpr std::string_view kMsgNameXHtmlTreeItemExpanded = "WM_XHTMLTREE_ITEM_EXPANDED";
inline constexpr std::string_view kMsgNameXHtmlTreeDisplayTooltip = "WM_XHTMLTREE_DISPLAY_TOOLTIP";
inline constexpr std::string_view kMsgNameXHtmlTreeInitTooltip = "WM_XHTMLTREE_INIT_TOOLTIP";

// All six, in the order above.
inline constexpr std::string_view kRegisteredMessageNames[6] = {
    kMsgNameRangeChanged,          kMsgNameRangeChangedEnd,         kMsgNameXHtmlTreeCheckboxClicked,
    kMsgNameXHtmlTreeItemExpanded, kMsgNameXHtmlTreeDisplayTooltip, kMsgNameXHtmlTreeInitTooltip};
