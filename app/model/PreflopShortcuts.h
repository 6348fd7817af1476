#pragma once

#include <string>

// The preflop shortcuts of the main dialog: the roles the rows took in the hand being built (limper,
// raiser, three-bettor, capper), which entries of the preflop-action menu fit them, and which key of
// PreflopShortcuts.ini (program folder, read only) each entry reads. Window-free. Rows are 0 (UTG) to 9
// (BB); -1 means none.

// The commands of the preflop-action menu (menu 5205).
enum PreflopCommand
{
    ID_PREFLOP_CAP = 33032,
    ID_PREFLOP_OPEN_RAISE = 33042,
    ID_PREFLOP_LIMP_15_10 = 33043,
    ID_PREFLOP_LIMP_20_5 = 33044,
    ID_PREFLOP_LIMP_25_15 = 33045,
    ID_PREFLOP_LIMP_40_10 = 33047,
    ID_PREFLOP_LIMP_50_10 = 33048,
    ID_PREFLOP_ISO_RAISE = 33049,
    ID_PREFLOP_THREE_BET = 33053,
    ID_PREFLOP_COLD_CALL_11 = 33054,
    ID_PREFLOP_COLD_CALL_15 = 33055,
    ID_PREFLOP_COLD_CALL_17 = 33056,
    ID_PREFLOP_COLD_CALL_19 = 33057,
    ID_PREFLOP_COLD_CALL_13 = 33058,
    ID_PREFLOP_LIMP_30_10 = 33059,
    ID_PREFLOP_BB_CALL = 40092,
};

// The file of the shortcut ranges, below the program folder.
constexpr const char* kPreflopShortcutsFile = "PreflopShortcuts.ini";

// True for the sixteen commands above.
bool IsPreflopCommand(int nCommand);

// The rows' roles in the hand being built.
struct PreflopRoles
{
    // The row the menu was last opened for, or the range field that last lost the focus.
    int m_nActionRow = -1;
    int m_nLimperRow = -1;
    int m_nRaiserRow = -1;
    int m_nThreeBettorRow = -1;
    int m_nCapperRow = -1;

    // Every role (not the action row) to -1 ("Clear all").
    void Reset();
    // The row gives up the roles it holds: as raiser it takes the three-bettor and capper with it, as
    // three-bettor the capper.
    void GiveUp(int nRow);
    // A command of the menu gives m_nActionRow its role: limp entries the limper, open-raise and
    // iso-raise the raiser, 3-bet the three-bettor, cap the capper; the calls none.
    void TakeRole(int nCommand);
};

// Whether the menu entry fits the roles; nFirstSeat is the first visible row (0, or 4 in the
// short-handed layout).
bool IsPreflopCommandEnabled(int nCommand, const PreflopRoles& roles, int nFirstSeat);

// Where a command's range is kept in PreflopShortcuts.ini.
struct PreflopShortcutKey
{
    std::string m_strSection;
    std::string m_strKey;
};

// The section and key of a command for m_nActionRow: the limp and cold-call entries read fixed keys of
// "Global"; open-raise and iso-raise read "OpenRaise" and "IsoRaise" of the section named after the
// action row's position; 3-bet, cap and the big-blind call read "3BetVs" (or "BB3BetVs" from the BB),
// "CapVs" and "BBCallVs" of "Global" followed by the opponent's position, or the bare keys "3Bet",
// "Cap" and "BBCall" when the opponent has no key of its own. The opponent of 3-bet and the big-blind
// call is the raiser when there is one other than the action row, else the row above; of cap the
// three-bettor when there is one, else the row above. An unknown command gives empty texts.
PreflopShortcutKey GetPreflopShortcutKey(int nCommand, const PreflopRoles& roles);

// The key of the typed shortcut "OR": "OpenRaise" of the row's position.
PreflopShortcutKey GetOpenRaiseKey(int nRow);

// The range of that key from PreflopShortcuts.ini in the program folder; "" when the file, section or
// key is missing.
std::string ReadPreflopShortcut(const PreflopShortcutKey& key);
