/*
 * Turns a choice in the preflop menu into the range text stored for it. The roles record who
 * limped, raised, three-bet and capped; they decide which entries are enabled and which opponent's
 * position goes into the key. A caller gets the key for a command and passes it to the reader,
 * which fetches the text from the ini file. Key building does not test whether the entry is
 * enabled, so that check is a separate step.
 */
#include "app/model/PreflopShortcuts.h"

#include "common/CardText.h"
#include "common/IniProfile.h"
#include "common/SettingKeys.h"

namespace {

constexpr const char* s_szGlobal = Setting::kGlobal;
constexpr int s_nBigBlindRow = 9;

bool IsRow(int nRow)
{
    return nRow >= 0 && nRow <= 9;
}

// The fixed keys of section "Global".
const char* GetGlobalKey(int nCommand)
{
    // Null for any other command is part of the contract: the callers use it to tell fixed keys
    // from keys that depend on a position.
    switch (nCommand) {
    case ID_PREFLOP_LIMP_15_10:
        return "OpenLimp15-10";
    case ID_PREFLOP_LIMP_20_5:
        return "OpenLimp20-5";
    case ID_PREFLOP_LIMP_25_15:
        return "OpenLimp25-15";
    case ID_PREFLOP_LIMP_30_10:
        return "OpenLimp30-10";
    case ID_PREFLOP_LIMP_40_10:
        return "OpenLimp40-10";
    case ID_PREFLOP_LIMP_50_10:
        return "OpenLimp50-10";
    case ID_PREFLOP_COLD_CALL_11:
        return "Coldcall11";
    case ID_PREFLOP_COLD_CALL_13:
        return "Coldcall13";
    case ID_PREFLOP_COLD_CALL_15:
        return "Coldcall15";
    case ID_PREFLOP_COLD_CALL_17:
        return "Coldcall17";
    case ID_PREFLOP_COLD_CALL_19:
        return "Coldcall19";
    default:
        return nullptr;
    }
}

bool IsLimpCommand(int nCommand)
{
    switch (nCommand) {
    case ID_PREFLOP_LIMP_15_10:
    case ID_PREFLOP_LIMP_20_5:
    case ID_PREFLOP_LIMP_25_15:
    case ID_PREFLOP_LIMP_30_10:
    case ID_PREFLOP_LIMP_40_10:
    case ID_PREFLOP_LIMP_50_10:
        return true;
    default:
        return false;
    }
}

bool IsColdCallCommand(int nCommand)
{
    // Defined by exclusion: a command added to GetGlobalKey counts as a cold call unless
    // IsLimpCommand lists it too.
    return GetGlobalKey(nCommand) && !IsLimpCommand(nCommand);
}

// "Prefix" + the opponent's position when the opponent has a key of its own (rows up to nLastRow), else
// the bare default key.
std::string OpponentKey(const char* pszPrefix, const char* pszDefault, int nOpponent, int nLastRow)
{
    if (nOpponent >= 0 && nOpponent <= nLastRow)
        return pszPrefix + GetPositionName(nOpponent);
    return pszDefault;
}

} // namespace

bool IsPreflopCommand(int nCommand)
{
    switch (nCommand) {
    case ID_PREFLOP_CAP:
    case ID_PREFLOP_OPEN_RAISE:
    case ID_PREFLOP_ISO_RAISE:
    case ID_PREFLOP_THREE_BET:
    case ID_PREFLOP_BB_CALL:
        return true;
    default:
        return GetGlobalKey(nCommand) != nullptr;
    }
}

void PreflopRoles::Reset()
{
    m_nLimperRow = -1;
    m_nRaiserRow = -1;
    m_nThreeBettorRow = -1;
    m_nCapperRow = -1;
}

// Expects a real row: -1 would match an empty raiser role and clear the three-bettor and capper.
// The tests are independent because one row can hold several roles, such as limper and later
// three-bettor.
void PreflopRoles::GiveUp(int nRow)
{
    if (nRow == m_nRaiserRow) {
        m_nRaiserRow = -1;
        m_nThreeBettorRow = -1;
        m_nCapperRow = -1;
    }
    if (nRow == m_nLimperRow)
        m_nLimperRow = -1;
    if (nRow == m_nThreeBettorRow) {
        m_nThreeBettorRow = -1;
        m_nCapperRow = -1;
    }
    if (nRow == m_nCapperRow)
        m_nCapperRow = -1;
}

// The new holder replaces the former one; the other roles stay as they are.
void PreflopRoles::TakeRole(int nCommand)
{
    if (IsLimpCommand(nCommand))
        m_nLimperRow = m_nActionRow;
    else if (nCommand == ID_PREFLOP_OPEN_RAISE || nCommand == ID_PREFLOP_ISO_RAISE)
        m_nRaiserRow = m_nActionRow;
    else if (nCommand == ID_PREFLOP_THREE_BET)
        m_nThreeBettorRow = m_nActionRow;
    else if (nCommand == ID_PREFLOP_CAP)
        m_nCapperRow = m_nActionRow;
}

bool IsPreflopCommandEnabled(int nCommand, const PreflopRoles& roles, int nFirstSeat)
{
    const bool bRaiser = roles.m_nRaiserRow != -1;
    const bool bLimper = roles.m_nLimperRow != -1;
    const bool bThreeBettor = roles.m_nThreeBettorRow != -1;
    // The first visible row has nobody before it, so it can neither iso-raise nor 3-bet.
    const bool bAfterFirstSeat = roles.m_nActionRow > nFirstSeat;
    if (IsLimpCommand(nCommand))
        return !bRaiser;
    if (IsColdCallCommand(nCommand))
        return bRaiser || bThreeBettor;
    switch (nCommand) {
    case ID_PREFLOP_OPEN_RAISE:
        return !bRaiser && !bLimper;
    case ID_PREFLOP_ISO_RAISE:
        return bAfterFirstSeat && roles.m_nActionRow <= 8 && bLimper && !bRaiser;
    case ID_PREFLOP_THREE_BET:
        return bAfterFirstSeat && bRaiser && !bThreeBettor;
    case ID_PREFLOP_CAP:
        return bThreeBettor && roles.m_nCapperRow == -1;
    case ID_PREFLOP_BB_CALL:
        return (bRaiser || bThreeBettor) && roles.m_nActionRow == s_nBigBlindRow;
    default:
        return false;
    }
}

// Example for a 3-bet from row 5: with the raiser in row 2 the key is "3BetVs" plus the name of
// row 2; without a raiser, row 4 is taken. From row 0 without a raiser the opponent becomes -1,
// which leads to the bare "3Bet".
PreflopShortcutKey GetPreflopShortcutKey(int nCommand, const PreflopRoles& roles)
{
    const int nAction = roles.m_nActionRow;
    if (const char* pszKey = GetGlobalKey(nCommand))
        return {s_szGlobal, pszKey};
    // The opponent of 3-bet and the big-blind call: the raiser, unless that is the action row itself.
    const int nRaiseOpponent =
        IsRow(roles.m_nRaiserRow) && roles.m_nRaiserRow != nAction ? roles.m_nRaiserRow : nAction - 1;
    switch (nCommand) {
    case ID_PREFLOP_OPEN_RAISE:
        return GetOpenRaiseKey(nAction);
    case ID_PREFLOP_ISO_RAISE:
        return {GetPositionName(nAction), "IsoRaise"};
    case ID_PREFLOP_THREE_BET:
        return {s_szGlobal,
                OpponentKey(nAction == s_nBigBlindRow ? "BB3BetVs" : "3BetVs", "3Bet", nRaiseOpponent, 8)};
    case ID_PREFLOP_BB_CALL:
        return {s_szGlobal, OpponentKey("BBCallVs", "BBCall", nRaiseOpponent, 8)};
    case ID_PREFLOP_CAP: {
        const int nOpponent = IsRow(roles.m_nThreeBettorRow) ? roles.m_nThreeBettorRow : nAction - 1;
        // The last row is 9 here, as the big blind can be the three-bettor; the other two keys
        // stop at 8.
        return {s_szGlobal, OpponentKey("CapVs", "Cap", nOpponent, 9)};
    }
    default:
        return {};
    }
}

PreflopShortcutKey GetOpenRaiseKey(int nRow)
{
    return {GetPositionName(nRow), "OpenRaise"};
}

std::string ReadPreflopShortcut(const PreflopShortcutKey& key)
{
    // An unknown command yields an empty key, which ends here without touching the file.
    if (key.m_strSection.empty() || key.m_strKey.empty())
        return {};
    return CIniProfile::GetStringFromFile(kPreflopShortcutsFile, key.m_strSection, key.m_strKey);
}
