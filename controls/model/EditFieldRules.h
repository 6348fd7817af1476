#pragma once

#include "core/range/HandRankingsSource.h"

#include <cstdint>
#include <string>
#include <string_view>

// The colour and validity rules of the program's edit fields: equity fields graded from red over yellow
// to green, input fields that turn light red while their text cannot be read. Colours are COLORREF values
// (0x00BBGGRR). Stateless apart from reading the application context's range model for range texts.

using COLORREF = std::uint32_t;

constexpr COLORREF EDIT_COLOR_WHITE = 0xFFFFFF;
constexpr COLORREF EDIT_COLOR_RED = 0x0000FF;
constexpr COLORREF EDIT_COLOR_DISABLED = 0xC8D0D4;
// Background of an input field whose text is not valid (light red).
constexpr COLORREF EDIT_COLOR_INVALID = 0x7878E0;
// Text of an input field with grey text.
constexpr COLORREF EDIT_COLOR_GREY_TEXT = 0xC0C0C0;
// The flat two-tone border: the outer ring, the inner ring when enabled and when disabled.
constexpr COLORREF EDIT_BORDER_OUTER = 0xF5F5F5;
constexpr COLORREF EDIT_BORDER_ENABLED = 0xB99D7F;
constexpr COLORREF EDIT_BORDER_DISABLED = 0xC0C0C0;

// The text an equity field shows in place of a number that could not be computed.
inline constexpr std::string_view EQUITY_ERROR_TEXT = "error";

// True for the texts a failed percentage prints: "-1.#IO%" and the C library's forms of a value that is
// not a number or infinite ("nan%", "-nan%", "inf%", "-inf%", any case, "%" optional). Such a text is
// replaced by EQUITY_ERROR_TEXT.
bool IsFailedPercentageText(std::string_view strText);

// The fair share in percent that separates the red half from the green half: 100 / nPlayers for 2 to 10
// players, else 50.
double GetEquityPivot(int nPlayers);

// Background colour of an equity field showing strText (a percentage, 0-100, read as its leading number,
// 0 when there is none):
// - disabled: EDIT_COLOR_DISABLED whatever the text;
// - empty text: white;
// - a failed percentage or EQUITY_ERROR_TEXT: red;
// - 0 or less: red; up to the pivot p: RGB(255, trunc(v x 255 / p), 0) (red to yellow);
// - above p: RGB(trunc(255 - (v - p) x 255 / (100 - p)), 255, 0) (yellow to green); 100 or more: green.
COLORREF GetEquityColor(std::string_view strText, int nPlayers, bool bEnabled);

// Input kinds of validity-checked fields.
enum InputKind
{
    INPUT_KIND_RANGE = 0,    // a range text (the application's range model decides; blanks are kept)
    INPUT_KIND_ONE_CARD = 1, // empty, or one card once blanks are removed (blanks only: not valid)
    INPUT_KIND_EMPTY = 2,    // empty only
    INPUT_KIND_FLOP = 3,     // empty, or one to three cards once blanks are removed (blanks only: not valid)
    INPUT_KIND_CARDS = 4,    // 4 or more: any number of cards once blanks are removed (empty: valid)
    INPUT_KIND_DEAD_CARDS = 43,
};

// Whether strText (UTF-8) is valid for the input kind. A card is a rank letter and a suit letter, either
// case. Blanks are spaces and tabs. Kinds below 0 are treated as range texts, read with strAllHands as the
// all-hands keyword and their percentage tokens with the rankings of the choice.
bool IsValidInputText(int nInputKind, std::string_view strText, const std::string& strAllHands,
                      const RankingChoice& ranking);

// Background of an input field: EDIT_COLOR_INVALID when the text is not valid or the field is marked
// invalid, else white.
COLORREF GetInputBackground(bool bValid, bool bMarkInvalid);
