#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The two range-tree files, one item a line in tree order:
// - PreflopPredefined.ini (program folder, read only), section "Predefined": depth dots, the label,
//   optionally " {range}", optionally "{comment}" (each "~" a line break), optionally "!" and a digit
//   (the item's image; everything from the first "!" on is not part of the item).
// - PreflopUserdefined.ini (data folder): UTF-16LE text, "[Userdefined]" and then one line per user item
//   in pre-order, each ended by a single "\n": depth dots, the label, " {range}" when there is a range,
//   "{comment}" when there is a comment (line breaks written as "~"). The first item is the user root.

// One item line of either file.
struct RangeTreeLine
{
    int nDepth = 0; // number of leading dots: 0 = root level
    std::string strLabel;
    std::string strRange;
    std::string strComment; // line breaks as "\r\n"
    int nImage = -1;        // the "!" digit of a predefined line; -1 = none
};

// Blanks, tabs, CR, LF, VT and FF removed at the ends.
std::string TrimRangeTreeText(std::string_view strText, bool bLeft = true, bool bRight = true);

// Removes the leading dots and returns their number.
int StripDepthDots(std::string& strLine);

// Splits what follows the dots into label, range and comment: with a "{" the label is the text before
// it without its last character (the writer's blank; a whole UTF-8 character), trimmed; the range runs from
// behind that "{" to the next "}" (or to the end), trimmed; a "{" after that "}" opens the comment, which
// runs to the next
// "}" (or the end) with each "~" read as "\r\n". Without "{" everything is the label (trimmed).
void ParseRangeTreeLineBody(std::string_view strBody, std::string& strLabel, std::string& strRange,
                            std::string& strComment);

// A predefined line: trimmed on the right, the "!" mark taken off, the dots counted and the rest read.
// False for a line that is empty after trimming.
bool ParsePredefinedLine(std::string_view strText, RangeTreeLine& line);

// The predefined entries of a file, in file order; empty when the file or the section is missing. Like
// the section reader it stands for, it keeps whole entries while their text (each with one terminating
// character) fits into 5,000,000 characters.
std::vector<RangeTreeLine> ReadPredefinedRangeFile(const std::string& strPath);

// Where the files live: the program folder's PreflopPredefined.ini and the data folder's
// PreflopUserdefined.ini.
std::string GetPredefinedRangeFilePath();
std::string GetUserRangeFilePath();

// The pieces of a user file as it is read: the text decoded from UTF-16LE (a leading byte-order mark is
// skipped and reported, a last odd byte is dropped), cut after each "\n" and into pieces of at most
// kUserLinePieceUnits UTF-16 units (a longer line comes in several pieces), a last line without "\n"
// included. Each piece keeps its line break and knows the byte offset where it ends.
constexpr size_t kUserLinePieceUnits = 219999;
struct UserRangeFilePiece
{
    std::string strText; // UTF-8
    size_t nEndOffset = 0;
};
std::vector<UserRangeFilePiece> SplitUserRangeFile(std::string_view bytes, bool& bHasBom);

// One piece of a user file: trimmed; "[Userdefined]" and empty pieces give false. A piece that is exactly
// "user-defined ranges" becomes strRootLabel. Then the dots are counted and the rest read.
bool ParseUserLine(std::string_view strPiece, std::string_view strRootLabel, RangeTreeLine& line);

// A user-file line without its "\n": dots, label, " {range}" when the range or the comment is not empty
// (so " {}" before a comment), "{comment}" when the comment is not empty, each "\r\n" of the comment
// written as "~". What the reader would take as syntax is escaped as ESC (0x1B) and two upper-case
// hexadecimal digits of the byte: "{", "}", "~", ESC, CR and LF anywhere, a label's leading "." or "[", and
// blanks at either end of a field. ParseUserLine reads the escapes back, so every line round-trips;
// older files hold no ESC and read as before.
std::string FormatUserLine(const RangeTreeLine& line);

// The first line of a user file.
constexpr std::string_view kUserFileHeader = "[Userdefined]";

// The file bytes of a user-file text (UTF-8 lines each ended by "\n"), with or without the byte-order
// mark.
std::string EncodeUserRangeFile(std::string_view strText, bool bBom);

// How many levels to climb from the item inserted last to reach the parent of a line of depth nDepth
// when that item has depth nLastDepth: 0 = the last item itself is the parent (a deeper line), 1 = its
// parent (same depth), nLastDepth - nDepth + 1 for a shallower line. Climbing past the top means root
// level.
int RangeTreeClimbSteps(int nLastDepth, int nDepth);
