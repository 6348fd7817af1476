/*
 * Translates between the text of the theme files and the names and colours in memory. A caller
 * steps to a section with NextTheme and then takes its value lines with ReadFixedLine or ReadLine;
 * these methods share one buffer for the last line read. The parse functions turn such lines into
 * colours, and the Storable functions shape names before writing so that they read back whole.
 */
#include "rangetools/model/ColorThemeFiles.h"

#include "common/StringTokenizer.h"
#include "common/UserNotices.h"
#include "platform/base/Encoding.h"
#include "platform/base/Folders.h"
#include "platform/base/NumberText.h"

namespace {
int LowByte(std::string_view strPart)
{
    // Through unsigned the mask is well defined for negative numbers: -2 becomes 0xFFFFFFFE and
    // leaves 254.
    return static_cast<int>(static_cast<unsigned>(LeadingIntC(strPart)) & 0xFFu);
}
} // namespace

COLORREF ParseThemeColor(std::string_view strText)
{
    CStringTokenizer tokenizer(',');
    tokenizer.SetText(strText);
    const int nRed = LowByte(tokenizer.NextToken());
    const int nGreen = LowByte(tokenizer.NextToken());
    const int nBlue = LowByte(tokenizer.NextToken());
    // Red sits in the lowest byte: "255,128,0" gives 0x0080FF.
    return static_cast<COLORREF>(nRed | nGreen << 8 | nBlue << 16);
}

void ParseGroupLine(std::string_view strText, COLORREF& crColor, std::string& strName)
{
    CStringTokenizer tokenizer(',');
    tokenizer.SetText(strText);
    const int nRed = LowByte(tokenizer.NextToken());
    const int nGreen = LowByte(tokenizer.NextToken());
    const int nBlue = LowByte(tokenizer.NextToken());
    crColor = static_cast<COLORREF>(nRed | nGreen << 8 | nBlue << 16);
    strName = tokenizer.NextToken();
}

std::string FormatThemeColor(COLORREF cr)
{
    return std::to_string(cr & 0xFF) + "," + std::to_string((cr >> 8) & 0xFF) + "," +
           std::to_string((cr >> 16) & 0xFF);
}

std::string StorableThemeName(std::string_view strName)
{
    const std::string strOneLine = OneLine(strName);
    return strOneLine.substr(0, Utf8CutLength(strOneLine, kMaxThemeNameBytes));
}

std::string StorableGroupName(std::string_view strName)
{
    // The comma cut comes first, so text behind it does not count towards the length limit;
    // without a comma the whole name is taken.
    std::string strOneLine = OneLine(strName.substr(0, strName.find(',')));
    strOneLine.resize(Utf8CutLength(strOneLine, kMaxGroupNameBytes));
    // Runs after the cut, which can itself leave a blank at the end.
    while (!strOneLine.empty() && (strOneLine.back() == ' ' || strOneLine.back() == '\t'))
        strOneLine.pop_back();
    return strOneLine;
}

bool CThemeFileReader::Open(const std::string& strPath)
{
    // Keeps ReadFixedLine from returning a line of a file opened earlier.
    m_strLast.clear();
    return m_reader.Open(strPath);
}

bool CThemeFileReader::NextTheme(std::string& strName)
{
    while (m_reader.ReadLine(m_strLast, kThemeSectionRoom)) {
        if (m_reader.LastLineUnterminated())
            return false;
        const std::string strLine = DecodePoolLine(m_strLast);
        if (strLine.empty() || strLine[0] != '[')
            continue;
        // A line break inside the name (a lone CR) cannot be written back: it reads as the blank the
        // writer puts in its place.
        strName = OneLine(Utf8InnerText(strLine));
        return true;
    }
    return false;
}

std::string CThemeFileReader::ReadFixedLine()
{
    // The result is left aside: at the end of the file the buffer still holds the previous line,
    // which may be the section line itself.
    m_reader.ReadLine(m_strLast, kThemeValueRoom);
    return DecodePoolLine(m_strLast);
}

bool CThemeFileReader::ReadLine(std::string& strLine)
{
    if (!m_reader.ReadLine(m_strLast, kThemeValueRoom))
        return false;
    strLine = DecodePoolLine(m_strLast);
    return true;
}

void ReportMissingThemeFile(const char* pszFileName)
{
    ReportMissingProgramFile(GetProgramFilePath(pszFileName));
}
