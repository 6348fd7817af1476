#pragma once

#include "rangetools/model/DialogLayout.h"

#include <string>
#include <string_view>

// The window-free rules of the three text input dialogs: boards typed as text, a hand ranking edited as
// text and a free note. UTF-8 text.

// Boards: the field's text without any blank (U+0020) or ","; line breaks stay.
std::string NormalizeBoardsText(std::string_view strText);
// The rank letters "a", "k", "q", "j", "t" in upper case (suit letters stay as they are).
std::string UpperCaseRankLetters(std::string_view strText);
// One trimmed line: board cards, optionally "/" and dead cards. Valid when the board part has an even
// length of at least 6 (three or more cards), the dead part an even length (maybe 0), every two
// characters form a card (rank AKQJT98765432 and suit dhsc, either in any case) and no card occurs twice
// in the line. Six and more board cards pass.
bool IsValidBoardLine(std::string_view strLine);
// Every non-empty line (split at "\r" and "\n", trimmed of blanks and tabs) is valid. An empty text is
// valid; callers also ask for a non-empty one.
bool ValidateBoardsText(std::string_view strText);
// The accepted text: the normalised text with its line ends written as "\r\n".
std::string GetBoardsOutputText(std::string_view strText);

// Ranking: the outcome of reading an edited ranking text.
enum class ERankingTextError
{
    None,
    InvalidCard,       // "Invalid card '%s'"
    MissingSuit,       // "Missing suit '%s'"
    InvalidPocketPair, // "Invalid pocket pair '%s'"
    InvalidSuit,       // "Invalid suit '%s'"
    InvalidHand,       // "Invalid hand '%s'"
    DuplicateHand,     // "Duplicate hand '%s'": the ranking store refuses a class listed twice
    WrongCount,        // the count message, with the number of tokens
};

struct RankingTextResult
{
    ERankingTextError nError = ERankingTextError::None;
    std::string strToken;  // the offending token (trimmed)
    int nCount = 0;        // tokens read
    std::string strStored; // with None: 169 three-character classes, concatenated
};

// Number of hand classes a ranking lists.
constexpr int kRankingClassCount = 169;

// Reads the text split at "," (runs of "," count as one, leading line breaks of a token skipped, the list
// ends at the first empty token); each token is trimmed and judged in order, the first fault wins. A pair
// of two letters is stored with "o" ("AA" -> "AAo"); "AAp", "AKs" and "AKo" are stored as written; rank
// letters must be upper case, suitedness letters lower case. The class of "KAs" is that of "AKs".
RankingTextResult ParseRankingText(std::string_view strText);
// The message of a fault: the token (already made safe for the caller's display) in place of "%s" in the
// texts listed above, or the count in place of "%0d"; "" for None.
std::string FormatRankingTextMessage(ERankingTextError nError, std::string_view strToken, int nCount);

// Editing form of a comma list: every ", " becomes "," and then every "," becomes ", ".
std::string SpaceAfterCommas(std::string_view strText);

// Note placement: when x + width passes the virtual screen's right edge, x becomes the last column of it
// - width + 1 (the window ends on the screen's last column); y likewise against the bottom. A position
// left of or above the virtual screen is not corrected.
void ClampToVirtualScreen(int& nX, int& nY, int nWidth, int nHeight, const EdgeRect& rcVirtualScreen);
