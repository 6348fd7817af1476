#pragma once

#include "app/CommandIds.h"

// Control and command ids of the hand-range dialog (dialog 203). Fixed values; never renumber. Menu
// commands carry the program's command numbers through CommandId (window ids stay below 32767).
enum HandRangeDialogId
{
    IDC_HR_APPLY = 3,
    IDC_HR_OPTIONS = 4,
    IDC_HR_TAB_HANDRANGE = 1287,
    IDC_HR_TAB_SELECTION = 1288,
    IDC_HR_RANKING = 1289,
    IDC_HR_WEIGHT_SLIDER = 1291,
    IDC_HR_RANGE_INFO = 1308,
    IDC_HR_VPIP = 1312,
    IDC_HR_PFR = 1315,
    IDC_HR_CLEAR = 1320,
    IDC_HR_EDIT_RANKING = 1321,
    IDC_HR_WEIGHT = 1322,
    IDC_HR_SPIN_PFR = 1325,
    IDC_HR_SPIN_VPIP = 1326,
    IDC_HR_INVERT = 1327,
    IDC_HR_SPIN_WEIGHT = 1328,
    IDC_HR_STATISTICS = 1332,
    IDC_HR_EDIT_GROUP_NAME = 1343,
    IDC_HR_EDIT_GROUP_COLOR = 1344,
    IDC_HR_DELETE_GROUP = 1345,
    IDC_HR_STATUS = 1348,
    IDC_HR_SELECT_REMAINDER = 1358,
    IDC_HR_CLEAR_RANGE_TEXT = 1359,
    IDC_HR_SUITS = 1387,
    IDC_HR_PARENT_GROUP = 1397,
    IDC_HR_METHOD = 1398,
    IDC_HR_GO = 1399,
    IDC_HR_PFR_LABEL = 1437,
    IDC_HR_VPIP_LABEL = 1438,
    IDC_HR_RANGE_TEXT = 1449,
    IDC_HR_RANGE_TEXT_LABEL = 1452,
    IDC_HR_ABSOLUTE = 1456,
    IDC_HR_RELATIVE = 1457,
    IDC_HR_MATRIX_HEADER = 1511,
    IDC_HR_GROUP_HEADER = 1513,
    IDC_HR_GROUP_FIRST = 1520, // 1520 entire range, 1521-1536 groups 1-16
    IDC_HR_UNDO = 1550,
    IDC_HR_REDO = 1551,
    IDC_HR_TIMER = 1552,
    IDC_HR_CELL_FIRST = 2000, // 2000 + 13 x row + column

    // Menu 5212 (options and matrix context menu).
    ID_HR_CARD_REMOVAL = CommandId(40117),
    ID_HR_SHOW_HINTS = CommandId(40121),
    ID_HR_WEIGHTS_FROM_PREVIOUS = CommandId(40145),
    ID_HR_COLOR_THEMES = CommandId(40172),
    ID_HR_PLAYABILITY = CommandId(40187),
    ID_HR_GROUPING_THEMES = CommandId(40197),
    ID_HR_SCREENSHOT_COPY = CommandId(40201),
    ID_HR_SCREENSHOT_SAVE = CommandId(40202),
    ID_HR_SCREENSHOT_UPLOAD = CommandId(40203),
    ID_HR_EXPORT_MATRIX = CommandId(40329),
    ID_HR_DRAWING_OPTIONS = CommandId(40335),
    // Menu 5216 (group buttons).
    ID_HR_EDIT_GROUP_NAME = CommandId(40183),
    ID_HR_EDIT_GROUP_COLOR = CommandId(40180),
    ID_HR_DELETE_GROUP = CommandId(40190),
    ID_HR_FIT_TO_CHILDREN = CommandId(40294),
    // Menu 5219 (statistics panel).
    ID_HR_SHOW_FULL = CommandId(40214),
    ID_HR_SHOW_CUT = CommandId(40215),
    ID_HR_SHOW_NONE = CommandId(40216),
    ID_HR_PERCENT_ALL = CommandId(40245),
    ID_HR_PERCENT_PARENT = CommandId(40246),
    ID_HR_PERCENT_GROUPED = CommandId(40247),
    // Menu 5220 (range information).
    ID_HR_COPY_BRACKETS = CommandId(40218),
    ID_HR_COPY = CommandId(57634),
};
