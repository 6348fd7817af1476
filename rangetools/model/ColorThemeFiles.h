#pragma once

#include "common/IniProfile.h"
#include "common/PoolFileReader.h"

#include <string>
#include <string_view>

// Reading and writing of the colour-theme files (ColorThemes.ini, ColorThemesGrouping.ini,
// ColorThemesWeighting.ini and the user files of the last two). A theme is a line "[name]" followed by
// its value lines; colours are written "red,green,blue" with decimal parts 0-255.

// Three comma-separated parts red, green, blue (a run of commas is one separator); each part read like
// atoi (blanks, sign, digits; none give 0) keeping its low 8 bits, so 300 gives 44 and -1 gives 255; a
// missing part counts 0.
COLORREF ParseThemeColor(std::string_view strText);

// A grouping value line "red,green,blue,name": the colour as ParseThemeColor and the fourth part as the
// name (cut at its first comma; "" when missing).
void ParseGroupLine(std::string_view strText, COLORREF& crColor, std::string& strName);

// "red,green,blue" of a colour.
std::string FormatThemeColor(COLORREF cr);

// A read takes at most this many bytes of a section line and of a value line, the line break included; a
// longer line comes back in pieces.
constexpr size_t kThemeSectionRoom = 1999;
constexpr size_t kThemeValueRoom = 999;
// The longest names the user files can carry: "[name]" and "255,255,255,name", each with its CR LF, fit
// one read, so a written theme reads back whole.
constexpr size_t kMaxThemeNameBytes = kThemeSectionRoom - 4;
constexpr size_t kMaxGroupNameBytes = kThemeValueRoom - 14;

// A theme name as a section line keeps it: line breaks become blanks, and it is cut at a character
// boundary to kMaxThemeNameBytes.
std::string StorableThemeName(std::string_view strName);

// A group name as a value line keeps it: line breaks become blanks, it ends before its first comma, it is
// cut at a character boundary to kMaxGroupNameBytes and blanks and tabs at its end are removed (the reader
// trims the line). "" when nothing is left.
std::string StorableGroupName(std::string_view strName);

// Walks a theme file section by section. Section lines are read with room for kThemeSectionRoom bytes,
// value lines with room for kThemeValueRoom (a longer line comes back in pieces).
class CThemeFileReader
{
  public:
    // False when the file cannot be read.
    bool Open(const std::string& strPath);

    // Skips to the next line that starts with "[" (after trimming) and gives its name: the line without
    // its first and last character. False at the end of the file, and for a last line without a line
    // break, which is never taken as a section line.
    bool NextTheme(std::string& strName);

    // The next value line, decoded and trimmed, for themes with a fixed number of lines: past the end of
    // the file the last line read comes back again.
    std::string ReadFixedLine();

    // The next value line, decoded and trimmed; false at the end of the file.
    bool ReadLine(std::string& strLine);

  private:
    CPoolFileReader m_reader;
    std::string m_strLast; // the bytes of the last line read
};

// The message for a predefined theme file of the program folder that cannot be opened
// (ReportMissingProgramFile with its path, and a request to close the program).
void ReportMissingThemeFile(const char* pszFileName);
