#pragma once

#include "core/range/HandRankingsSource.h"

#include <string>
#include <string_view>

class CHandRangeBase;

// The main dialog's rules for typing into a player row's range field, window-free. Texts are UTF-8.

// The typed preflop shortcut: "O" or "OR" when the text, trimmed and in upper case, is one of them ("or"
// gives "OR"); "" otherwise.
std::string GetTypedShortcut(std::string_view strText);

// Whether a change of the field's text looks like a paste rather than typing: the length changed by more
// than 5 characters since the row's last text.
bool LooksPasted(std::string_view strText, std::string_view strLastText);

// The text a paste is taken from: the clipboard text when the field's text is not empty, the clipboard
// text is longer and begins with it (the field shows only the start of a long paste); else the field's.
std::string ChoosePastedText(std::string_view strFieldText, std::string_view strClipboard);

// The duplicate-card guard of a range field, against the known-cards text strKnown of the board and the
// other rows (read two characters at a time). For a trimmed text of one card that is known: its first
// character. For a two-card hand whose second card is known or repeats the first: its first character
// when the first card is known too, else its first three characters ("KdKd" gives "KdK"). False (nothing
// to change) otherwise.
bool GuardRowHandText(std::string_view strText, std::string_view strKnown, std::string& strGuarded);

// The text with the range model's compact form: parsed into the range (percentage tokens with the
// rankings of the choice) and printed again (GetText(0)), weights with at most nDecimals decimals.
std::string NormalizeRangeText(std::string_view strText, CHandRangeBase& range, int nDecimals,
                               const RankingChoice& ranking);

// Ctrl and Ctrl+Shift with a recent input or stored range: the current text with the hands of strText
// added (AddText) or, with bRemove, removed (RemoveText), in a fresh range with the all-hands keyword
// strKeyword; the compact text of the result, weights with at most nDecimals decimals. Percentage tokens
// of both texts are read with the ranking choice, so they add and remove the classes they select.
std::string CombineRangeTexts(std::string_view strCurrent, std::string_view strText, bool bRemove,
                              const std::string& strKeyword, int nDecimals, const RankingChoice& ranking);

// The range text of a stored-range item (a range record): its second "°"-separated field, between the
// first and the second "°"; "" when the record has no first "°" (to the end when it has no second).
std::string GetStoredRangeItemText(std::string_view strRecord);

// A range text sent by a range window (WM_SET_RANGE_TEXT): "$" and a number after it name a stored range
// (the text is cut before the first "$"); a text with "°" is a group record, kept whole, whose first
// field is shown.
struct ReceivedRangeText
{
    std::string m_strText;    // what the row's field shows
    std::string m_strGrouped; // the whole group record, "" for a plain text
    int m_nStoredIndex = -1;  // the stored range's index, -1 for none
};
ReceivedRangeText ParseReceivedRangeText(std::string_view strText);

// The snake game's word typed into the fourth row (row 3): "snake" in any case.
bool IsSnakeWord(int nRow, std::string_view strText);
