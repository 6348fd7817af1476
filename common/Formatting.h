#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A colour as 0x00BBGGRR: red in the low byte, then green, then blue.
using COLORREF = std::uint32_t;

// Number and text formatting for results, tables, exports and HTML. Numbers are written in the C locale
// whatever the process locale. Stateless.

// Fixed notation with nDecimals (0-15; values outside are clamped) decimals, rounded as printf does, then
// trailing zeros after the point and a trailing point removed; "-0" becomes "0".
// 12.5 with 2 gives "12.5", 100 with 2 "100", -0.004 with 2 "0".
std::string FormatDouble(double dValue, int nDecimals);

// Groups of three digits joined by ".": 1234567 gives "1.234.567"; negative numbers keep their sign.
std::string FormatThousands(long long nValue);

// As FormatDouble, except that a value above 0 and below 10^-nDecimals is written in the C library's
// "%E" form ("4.000000E-04").
std::string FormatDoubleOrExponent(double dValue, int nDecimals);

// A result as the user reads it, in fixed notation on both sides of 0, never in exponent form. The value is
// first taken to kFigureDecimals decimals (the precision figures are saved with), then rounded half away
// from zero to nDecimals (0-10), so a figure reads the same whether it was computed or read back from a
// file (1.41499999999 and 1.415 both give "1.42"). A value that is not 0 at kFigureDecimals but would
// show as 0 keeps its first two significant digits (-0.0034 gives "-0.0034", 0.004809 "0.0048"). Trailing
// zeros and a trailing point are removed; "-0" is never written. Not a number gives "-".
constexpr int kFigureDecimals = 10;
std::string FormatFigure(double dValue, int nDecimals);

// The value, or 0 when it is 0 up to floating-point rounding: when its size is at most
// kRoundingResidueShare x dScale, dScale being the largest amount that entered its computation (the chips in
// play, a prize pool). Sums and differences of amounts up to dScale leave a residue of a few units in the
// last place of dScale (2^-52 of it each); even thousands of such steps stay below 10^-12 x dScale, while
// any figure worth showing is far larger than 10^-10 x dScale. A dScale of 0 or below keeps every value.
constexpr double kRoundingResidueShare = 1e-10;
double DropRoundingResidue(double dValue, double dScale);

// Splits a weight prefix "w:" off a hand token. The incoming weight is first clamped to 0-100 (not a
// number becomes 0). When the text holds ":", the part before the first ":" is read as a leading decimal
// number (as atof: blanks, sign, digits, point, exponent; no number gives 0, not clamped) into dWeight and
// the text keeps only what follows the ":". Without ":" the text stays and dWeight keeps the clamped
// incoming value, so a caller passing the previous token's weight carries it over.
void SplitWeightPrefix(std::string& strText, double& dWeight);

// Rewrites comma-separated weighted hand tokens in bracket notation: each run of tokens of one weight
// between "[w]" and "[/w]", weights written with FormatDouble and nDecimals (the decimals of percentages).
// "50:AA,KK,30:QQ" gives "[50]AA,KK[/50],[30]QQ[/30]"; "AA,KK" gives "[100]AA,KK[/100]"; "" gives "".
std::string WeightedHandsToBracketText(std::string_view strText, int nDecimals);

// Wraps the "w:" labels of a comma-separated list in strOpen and strClose (for bold weights in HTML).
// A leading label that does not start with a digit (a name) is removed first, with the blanks after it.
// "50:AA, 30:KK" with "<b>", "</b>" gives "<b>50: </b>AA,<b> 30: </b>KK".
void WrapLabelsInTags(std::string& strText, std::string_view strOpen, std::string_view strClose);

// Outside text made safe for element text and double-quoted attribute values of an HTML page: "&", "<",
// ">" and '"' become "&amp;", "&lt;", "&gt;" and "&quot;"; everything else stays ('a<"b"' gives
// "a&lt;&quot;b&quot;"). The one escaper for generated HTML; pages drawn by CPPHtmlDrawer use
// EscapeHtmlText (controls/HtmlEscape.h), which follows that drawer's own mark-up.
std::string EscapeHtml(std::string_view strText);

// Replaces every character above 127 by "&#n;" with its code point n in decimal, so the text becomes
// plain ASCII ("°" gives "&#176;"). A byte that is not well-formed UTF-8 becomes "&#65533;".
void EncodeHtmlEntities(std::string& strText);

// "#rrggbb" in lower-case hexadecimal.
std::string ColorToHtml(COLORREF crColor);
// The same after lowering each component by 50 (floor 0).
std::string ColorToHtmlDarker(COLORREF crColor);

// Removes from the left (bLeft) and then from the right (bRight) every character (code point) that occurs
// in strChars; an empty set removes nothing.
void TrimChars(std::string& strText, std::string_view strChars, bool bLeft, bool bRight);
