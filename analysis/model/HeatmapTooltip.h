#pragma once

#include "controls/model/HeatmapCellModel.h"

#include <string>

class CHandRangeBase;
class CHeatmapModel;

// What a heat-map tip reads. Nothing is changed.
struct HeatmapTooltipSource
{
    const CHeatmapModel* pModel = nullptr;
    const CHandRangeBase* pHero = nullptr;
    std::string strBoard; // card texts; with the dead cards they are removed from the hero's range
    std::string strDead;
    int nPlayers = 2;
    const ColorScalePixels* pScale = nullptr; // the cells' colour scale, or the built-in scale
    int nDecimals = 0;                        // decimals of weights
};

// The tip of hand class (r1, r2) (RangeEncoding.h): the mean playability equity, the class's weight, the
// 4 x 4 suit table (rows suit 2, columns suit 1, each combination on its equity's colour and weight share,
// faded cards for a combination without a value or blocked by a known card), the single equities when
// they differ, the single weights when they differ, and how many hands of the class the range holds with
// the known cards removed. "" for a class outside 0..12.
std::string BuildHeatmapTooltipHtml(const HeatmapTooltipSource& source, int r1, int r2);

// The equities of the combinations of class (r1, r2) when their positive playability equities differ,
// else "".
std::string BuildClassEquitiesHtml(const HeatmapTooltipSource& source, int r1, int r2);

// The "bgcolors" value of one suit-table cell: "w°#rrggbb|" with the combination's weight in the hero's
// range and its equity's colour (white without a value or when the working range lacks it).
std::string GetComboBackground(const HeatmapTooltipSource& source, const CHandRangeBase& working, int r1,
                               int s1, int r2, int s2);
