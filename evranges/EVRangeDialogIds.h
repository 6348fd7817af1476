#pragma once

// Control ids of the EV node range dialogs (fixed values; never renumber).
enum EVRangeDialogId
{
    IDC_EVR_TAKE_LIST = 1, // IDOK: "Take current condition list and &close"
    IDC_EVR_CLOSE = 2,     // IDCANCEL: "&Close"
    IDC_EVR_WEIGHT_EDIT = 1322,
    IDC_EVR_WEIGHT_SPIN = 1328,
    IDC_EVR_WEIGHT_SLIDER = 1291,
    IDC_EVR_WEIGHT_LABEL = 1454,
    IDC_EVR_TABS = 1288,
    IDC_EVR_TAB_PANEL = 1389,
    IDC_EVR_TREE_SAVE = 1305,
    IDC_EVR_TREE_DELETE = 1311,
    IDC_EVR_TREE_RENAME = 1319,
    IDC_EVR_TREE_FOLDER = 1314,
    IDC_EVR_TREE_UP = 1316,
    IDC_EVR_TREE_DOWN = 1317,
    IDC_EVR_TREE_GROUP = 1394,
    IDC_EVR_LIST_GROUP = 1393,
    IDC_EVR_CONDITION_LIST = 1540,
    IDC_EVR_UNDO = 1565,
    IDC_EVR_REDO = 1567,
    IDC_EVR_LINE_UP = 1318,
    IDC_EVR_LINE_DOWN = 1280,
    IDC_EVR_LINE_DELETE = 1353,
    IDC_EVR_LONG_NAMES = 1566,
    IDC_EVR_ADD_OR = 1430,
    IDC_EVR_APPEND_AND = 1431,
    IDC_EVR_TEXT_LABEL = 1452,
    IDC_EVR_TEXT = 1449,
    IDC_EVR_RANGE_SELECTION = 1374,
    IDC_EVR_CARD_SELECTION = 1377,
    IDC_EVR_RANDOM = 1378,
    IDC_EVR_CLEAR_TEXT = 1359,
    IDC_EVR_MADE_HANDS_LABEL = 1411,
    IDC_EVR_FLUSH_DRAWS_LABEL = 1412,
    IDC_EVR_STRAIGHT_DRAWS_LABEL = 1413,
    IDC_EVR_RESET_MADE_HANDS = 1354,
    IDC_EVR_RESET_FLUSH_DRAWS = 1355,
    IDC_EVR_RESET_STRAIGHT_DRAWS = 1356,
};

// Commands of the context menus of the range input and the preflop range text (wx menu ids stay below
// 32767).
enum EVRangeMenuId
{
    IDM_EVR_CUT = 24223,
    IDM_EVR_COPY = 24224,
    IDM_EVR_PASTE = 24225,
    IDM_EVR_SELECT_ALL = 24226,
    IDM_EVP_COPY_RANGE = 24634,
    IDM_EVP_COPY_BRACKETS = 24218,
};

// The sixteen hand-strength pickers in the order of their condition values (CHandStrengthPickers).
constexpr int g_anHandStrengthPickerIds[16] = {1414, 1415, 1416, 1417, 1418, 1419, 1420, 1421,
                                               1422, 1423, 1029, 1030, 1031, 1032, 1033, 1034};

// The preflop range dialog.
enum EVPreflopDialogId
{
    IDC_EVP_OK = 1,
    IDC_EVP_CANCEL = 2,
    IDC_EVP_CELL_FIRST = 2000, // 2000 + 13 x row + column
    IDC_EVP_RANGE_TEXT = 1308,
    IDC_EVP_CLEAR = 1320,
    IDC_EVP_INVERT = 1327,
    IDC_EVP_COUNT = 1348,
    IDC_EVP_UNDO = 1550,
    IDC_EVP_REDO = 1551,
    IDC_EVP_WEIGHT_EDIT = 1322,
    IDC_EVP_WEIGHT_SPIN = 1328,
    IDC_EVP_WEIGHT_SLIDER = 1291,
    IDC_EVP_TEXT = 1449,
    IDC_EVP_METHOD = 1398,
    IDC_EVP_GO = 1399,
    IDC_EVP_ABSOLUTE = 1456,
    IDC_EVP_RELATIVE = 1457,
    IDC_EVP_RANKING = 1289,
    IDC_EVP_PFR = 1315,
    IDC_EVP_VPIP = 1312,
    IDC_EVP_PFR_SPIN = 1325,
    IDC_EVP_VPIP_SPIN = 1326,
    IDC_EVP_RANKING_SLIDER = 1479,
};
