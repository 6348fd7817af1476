#pragma once

// The pictures of the poker-mathematics pages: the formula in use (bitmaps 4285-4287, 4292-4297,
// 4301-4309) and the small help icon (4365), drawn when first asked for. Registers their generator with
// the resource catalogue; safe to call more than once.
void RegisterMathematicsPictures();

// The formula picture ids of the pages.
enum MathematicsPictureId
{
    IDB_OUTS_FLOP_TO_TURN = 4285,
    IDB_OUTS_TURN_TO_RIVER = 4286,
    IDB_OUTS_FLOP_TO_RIVER = 4287,
    IDB_COMMITTING_FIRST = 4301, // no rake, rake from 60, rake below 60
    IDB_ALLIN_FIRST = 4304,
    IDB_THREEBET_FIRST = 4307,
    IDB_HELP_ICON = 4365,
};
