#pragma once

#include "controls/MainBitmapIds.h"

// Control ids of the main dialog (window ids of its controls). Fixed values; never renumber. Row
// controls: the id of row 0 (UTG) plus the row (0-9).
enum BrantelDlgId
{
    IDC_POSITION_LABEL = 1201, // 1201-1210 position labels
    IDC_RANDOM = 1211,         // 1211-1220 "Random"
    IDC_CLEAR = 1221,          // 1221-1230 "Clear"
    IDC_CARD_SELECT = 1231,    // 1231-1240 "Card selection"
    IDC_RANGE = 1241,          // 1241-1250 range fields
    IDC_EQUITY = 1251,         // 1251-1260 equity fields
    IDC_RANGE_SELECT = 1261,   // 1261-1270 "Hand range selection"
    IDC_FLOP = 1271,
    IDC_TURN = 1272,
    IDC_RIVER = 1273,
    IDC_CLEAR_ALL = 1275,
    IDC_COPY = 1276,
    IDC_DEAD = 1277,
    IDC_PREFLOP_ACTION = 1279, // 1279-1288 "Select preflop action"
    IDC_ACTIVE = 1289,         // 1289-1298 the row takes part
    IDC_FLOP_CHECK = 1299,
    IDC_TURN_CHECK = 1300,
    IDC_RIVER_CHECK = 1301,
    IDC_DEAD_CHECK = 1302,
    IDC_FLOP_CARDS = 1303,
    IDC_TURN_CARDS = 1304,
    IDC_FLOP_FILTER_CHECK = 1305,
    IDC_RIVER_CARDS = 1307,
    IDC_RESULTS = 1310,
    IDC_DEAD_CARDS = 1313,
    IDC_EVALUATE = 1321,
    IDC_ENUMERATE_ALL = 1322,
    IDC_MONTE_CARLO = 1323,
    IDC_RESULT_PANEL = 1326,
    IDC_HEADING_RANGE = 1327,
    IDC_HEADING_EQUITY = 1329,
    IDC_FLOP_LABEL = 1330,
    IDC_FLOP_SELECT = 1331,
    IDC_TURN_LABEL = 1332,
    IDC_FLOP_CLEAR = 1333,
    IDC_TURN_SELECT = 1334,
    IDC_TURN_CLEAR = 1335,
    IDC_RIVER_LABEL = 1336,
    IDC_FLOP_RANDOM = 1337,
    IDC_RIVER_SELECT = 1338,
    IDC_TURN_RANDOM = 1339,
    IDC_RIVER_CLEAR = 1340,
    IDC_RIVER_RANDOM = 1341,
    IDC_BOARD_MANAGER = 1342,
    IDC_FLOP_FILTER = 1343,
    IDC_DEAD_LABEL = 1344,
    IDC_DEAD_SELECT = 1345,
    IDC_DEAD_CLEAR = 1346,
    IDC_HAND_STRENGTH = 1402,    // 1402-1411
    IDC_RANGE_CALCULATOR = 1412, // 1412-1421
    IDC_EQUITY_GRAPH = 1422,     // 1422-1431
    IDC_BANNER = 1434,
    IDC_HEATMAP = 1490,           // 1490-1499
    IDC_SCENARIO_ANALYSER = 1500, // 1500-1509
    IDC_FOLD_HEADER = 1539,
    IDC_FOLDED = 1540,        // 1540-1549
    IDC_RECENT_INPUT = 1018,  // 1018-1027
    IDC_STORED_RANGES = 1028, // 1028-1037
};

constexpr int kPlayerRows = 10;
