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

// Walks a theme file section by section. Section lines are read with room for 1,999 bytes, value lines
// with room for 999 (a longer line comes back in pieces).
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

// The message for a predefined theme file that cannot be opened ("Can't open the file %s, application
// is corrupted." with the bare file name, and a request to close the program).
void ReportMissingThemeFile(const char* pszFileName);
