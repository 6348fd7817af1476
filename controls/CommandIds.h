#pragma once

// Menu, tool-bar and popup-menu command ids of the main window. The program numbers its commands as the
// values in CommandId(...) (57634 is Copy); wxWidgets keeps menu ids below 32767, so the window ids are
// those numbers minus 30000. Fixed values; never renumber.
constexpr int CommandId(int nProgramCommand)
{
    return nProgramCommand - 30000;
}

// The window ids of the program's commands lie in this range (control ids of the dialogs lie below it).
constexpr bool IsMainCommandId(int nId)
{
    return nId >= CommandId(32768) && nId <= CommandId(59999);
}

enum MainFrameCommand
{
    ID_FILE_LOAD = CommandId(32789),
    ID_FILE_SAVE = CommandId(32790),
    ID_HAND_HISTORY_IMPORT = CommandId(40155),
    ID_FILE_MRU_FIRST = CommandId(57616),
    ID_FILE_MRU_LAST = CommandId(57631),
    ID_APP_EXIT = CommandId(57665),
    ID_EDIT_CUT = CommandId(57635),
    ID_EDIT_COPY = CommandId(57634),
    ID_EDIT_PASTE = CommandId(57637),
    ID_EDIT_SELECT_ALL = CommandId(57642),
    ID_EDIT_UNDO = CommandId(57643),
    ID_EDIT_REDO = CommandId(57644),
    ID_SHORTHANDED = CommandId(40097),
    ID_DEAD_CARDS = CommandId(40096),
    ID_RESULTS = CommandId(40095),
    ID_VIEW_TOOLBAR = CommandId(59392),
    ID_VIEW_STATUS_BAR = CommandId(59393),
    ID_EV_CALCULATION = CommandId(40306),
    ID_EQUITY_TRAINER = CommandId(33021),
    ID_HISTORY = CommandId(40086),
    ID_BOARD_MANAGER = CommandId(40280),
    ID_FLOP_FILTER = CommandId(40345),
    ID_HAND_RANKING_EDITOR = CommandId(40122),
    ID_PLAYABILITY_EDITOR = CommandId(40147),
    ID_MULTIPLE_FLOPS_EQUITIES = CommandId(40268),
    ID_MULTIPLE_FLOPS_RANGE_REDUCTION = CommandId(40349),
    ID_POKER_MATHEMATICS = CommandId(40157),
    ID_CARD_REMOVAL = CommandId(40275),
    ID_SETTINGS = CommandId(32804),
    ID_FORBIDDEN_PROCESSES = CommandId(40254),
    ID_MATRIX_DRAWING_OPTIONS = CommandId(40335),
    ID_COLOR_THEMES = CommandId(40172),
    ID_GROUPING_COLOR_THEMES = CommandId(40198),
    ID_COLORIZING = CommandId(40174),
    ID_GROUPING_COLOR_THEME_EDITOR = CommandId(40197),
    ID_WEIGHTING_COLOR_THEMES = CommandId(40205),
    ID_SYNTAX_DOCUMENTATION = CommandId(40084),
    ID_MANUAL_ONLINE = CommandId(40284),
    ID_SHOW_NEWS = CommandId(40233),
    ID_FILE_NEW = CommandId(33001),
    ID_SNAKE = CommandId(40286),
    ID_COPY_WITH_WEIGHTS = CommandId(40218),
    ID_RANDOM_ROW = CommandId(40208),
    ID_RANDOM_RANGE = CommandId(40209),
    ID_RANDOM_HAND = CommandId(40210),
};
