#pragma once

#include "rangetools/model/HeatmapBounds.h"

#include <array>
#include <string>

class CHandRangeBase;
class CHeatmapModel;

// Builds the selected range from the model's playability equities: the combinations with a value inside
// the equity window, ordered ascending, then positions trunc(n x from / 100) (0 for a bound of 0 or
// less) up to but not including trunc(n x to / 100) (n for a bound of 0 or less), each with its weight
// in the hero's range. A start above the end keeps the selection as it was and returns false.
bool SelectFilteredCombos(const CHeatmapModel& model, const CHandRangeBase& hero, const HeatmapFilter& filter,
                          CHandRangeBase& selected);

// Marks every computed combination in the model: 1 when the selection holds it, else 0. Values stay.
void MarkSelectedCombos(CHeatmapModel& model, const CHandRangeBase& selected);

// The counts line of the selected range (ESC "E" ... ESC "F" around the bold counts): its weighted
// combinations of 1326, and of all hands left after removing the board, the dead cards and the cards of
// every range that is exactly one hand.
std::string FormatHeatmapCountsLine(const CHandRangeBase& selected,
                                    const std::array<std::string, 10>& astrRanges,
                                    const std::string& strBoard, const std::string& strDead,
                                    const std::string& strKeyword, int nDecimalsPercentages);

// When the model holds computed combinations and the selection none: the line that says which window
// hides them, the equity window or the only-best window, with the bounds as their edits show them and
// the number of hands in bold (ESC "E" ... ESC "F"); else "".
std::string FormatHeatmapHiddenLine(const CHeatmapModel& model, const HeatmapFilter& filter,
                                    const CHandRangeBase& selected);
