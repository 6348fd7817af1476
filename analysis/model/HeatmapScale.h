#pragma once

#include "controls/model/HeatmapCellModel.h"

// The heat map's colour-scale picture for a number of players: 29 x 401 pixels, column 0 and rows 0 and
// 400 (and the right column) grey 0x404040; in between, row 1 stands for 100 % and row 399 for 0 %, every
// row in the colour of its percentage p = 100 x (399 - row) / 398 on the stops dark red (128, 0, 0) at
// 0 %, red at half the fair share, yellow at the share, green at share + 0.45 x (100 - share) and dark
// green (0, 129, 0) at 100 %, linear in between. The share is 100 / players percent; fewer than two
// players take two.
ColorScalePixels BuildHeatmapColorScale(int nPlayers);

// The colour of percentage p on those stops (0x00BBGGRR), each channel rounded to the nearest integer.
COLORREF GetHeatmapScaleColor(double dPercent, int nPlayers);

// The share bar's percentage: 100 / players, integer division; 0 for fewer than one player.
int GetHeatmapSharePercent(int nPlayers);
