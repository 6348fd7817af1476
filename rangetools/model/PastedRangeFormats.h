#pragma once

#include "common/FormatOptions.h"
#include "core/range/HandRankingsSource.h"

#include <string>

// Range notations of other poker tools and forums, recognised in pasted text and rewritten into the
// program's weight-prefix syntax ("50:AA, 100:KK"). Stateless free functions on UTF-8 text; the weights
// of the frequency and bracket converters are written with the options' nDecimals (FormatDouble). Range
// tokens are judged by CHandRangeBase::IsValidText with the options' all-hands keyword, their percentage
// tokens read with the ranking choice.
//
// Terms:
// - item: a piece of the text split at "," (runs of "," count as one, leading line breaks are skipped,
//   splitting stops at the first empty piece);
// - line: a piece of the text split at a line feed, in the same way;
// - number text: made only of digits, "-", ".", "E" and "e" (no "+", no blanks); "" passes. Numbers are
//   read like the C function atof (the longest leading number, 0 when there is none).

// A digit, "-", ".", "E" or "e".
bool IsRangeNumberChar(char c);

// CSV lines "combo,weight,EV" (optionally under the header line "Combo,Weight,EV"): every line up to the
// first empty one has a valid range token before its first ",", a number text of value 0 to 1 between
// the first and second "," and a number text (maybe empty) after the second. A text holding "[" is never
// CSV; a text of only the header line (or an empty text) is.
bool IsCsvRangeText(const std::string& strText, const FormatOptions& options, const RankingChoice& ranking);
// Each CSV line becomes "weight x 100:combo(EV)" with both numbers written with six decimals
// ("50.000000:AhKd(12.300000)"), items joined by ", ". Lines without two "," (the first not at the start,
// the second not right after the first) are skipped.
std::string ConvertCsvRangeText(const std::string& strText);

// "hands" or "hands:frequency" with a number text frequency of 0 to 1 (empty reads as 0); the hands
// must be a valid range text or one card.
bool IsFrequencyRangeToken(const std::string& strItem, const FormatOptions& options,
                           const RankingChoice& ranking);
// False for a non-empty text holding "["; otherwise true when every item passes IsFrequencyRangeToken.
// So a plain range "AA,KK" passes, and the program's own "50:AA" does not.
bool IsFrequencyRangeText(const std::string& strText, const FormatOptions& options,
                          const RankingChoice& ranking);
// "AKs:0.5, QQ" gives "50:AKs, 100:QQ" (frequency x 100; an item without ":" gets 100).
std::string ConvertFrequencyRangeText(const std::string& strText, const FormatOptions& options);

// Not empty and holding "[", "]" and "[/".
bool IsBracketRangeText(const std::string& strText);
// One tag of one item of the bracket notation. The incoming weight is first clamped to 0-100. Only the
// first "[" and the first "]" after it count; without them, or with "]" first in the item, nothing more
// happens. A closing tag "[/w]" cuts the item before the "[" and sets dNextWeight to 100. An opening tag
// "[w]" sets dWeight and dNextWeight to w (not clamped) and drops the item's text up to the "]".
void ParseBracketTag(std::string& strItem, double& dWeight, double& dNextWeight);
// "[50]AA,KK[/50],QQ" gives "50:AA,KK,100:QQ": the weight of an opening tag holds up to the item carrying
// the closing tag; items of weight 0 or less are dropped; a weight is written only where it changes; all
// blanks are removed. A closing tag in the same item as its opening tag ends the group there, so
// "[30]QQ[/30],JJ" gives "30:QQ,100:JJ".
std::string ConvertBracketRangeText(const std::string& strText, const FormatOptions& options);

// What a pasted text becomes before it goes into a range field.
struct PastedRangeText
{
    std::string strText;        // the text to insert
    std::string strStoredRange; // the converted CSV text (with its EV values); "" for other notations
};
// Tries the notations in the order CSV (unless bSkipCsv), frequency, bracket; a matching one is
// converted and then normalised (read into a CHandRangeBase with the options' all-hands keyword and
// written back in compact form). A text matching none comes back unchanged.
PastedRangeText ConvertPastedRangeText(const std::string& strText, bool bSkipCsv,
                                       const FormatOptions& options, const RankingChoice& ranking);
