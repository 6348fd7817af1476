#include "controls/model/RangeTreeFile.h"

#include "common/SystemServices.h"
#include "platform/base/Encoding.h"
#include "platform/base/Folders.h"
#include "platform/base/IniFile.h"

namespace {

constexpr std::string_view s_strBlanks = " \t\r\n\v\f";
constexpr size_t s_nPredefinedBufferChars = 5000000;

std::string ReplaceAll(std::string strText, std::string_view strFrom, std::string_view strTo)
{
    for (size_t n = strText.find(strFrom); n != std::string::npos;
         n = strText.find(strFrom, n + strTo.size()))
        strText.replace(n, strFrom.size(), strTo);
    return strText;
}

// The escape of user lines: ESC and two hexadecimal digits stand for one byte that the line syntax would
// otherwise read (braces, "~", a leading dot, blanks at the ends of a field, line breaks, ESC itself).
// Files written before the escape never hold ESC, so they read as before.
constexpr char s_cEscape = '\x1B';

// The root line of older files, read as the root's label.
constexpr std::string_view s_strOldRootLine = "user-defined ranges";

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

int HexValue(char c)
{
    return c <= '9' ? c - '0' : c - 'A' + 10;
}

void AppendEscaped(std::string& strOut, char c)
{
    static const char* const s_pszHex = "0123456789ABCDEF";
    strOut += s_cEscape;
    strOut += s_pszHex[(static_cast<unsigned char>(c) >> 4) & 0xF];
    strOut += s_pszHex[static_cast<unsigned char>(c) & 0xF];
}

// One field of a user line. bComment keeps "\r\n" as the comment's "~".
std::string EscapeField(std::string_view strField, bool bLabel, bool bComment)
{
    const size_t nFirst = strField.find_first_not_of(s_strBlanks);
    const size_t nLast = strField.find_last_not_of(s_strBlanks);
    std::string strOut;
    for (size_t i = 0; i < strField.size(); ++i) {
        const char c = strField[i];
        if (bComment && c == '\r' && i + 1 < strField.size() && strField[i + 1] == '\n') {
            strOut += '~';
            ++i;
            continue;
        }
        const bool bAtEnd = nFirst == std::string_view::npos || i < nFirst || i > nLast;
        if (c == '{' || c == '}' || c == '~' || c == s_cEscape || c == '\r' || c == '\n' ||
            (bLabel && i == 0 && (c == '.' || c == '[')) ||
            (bAtEnd && s_strBlanks.find(c) != std::string_view::npos))
            AppendEscaped(strOut, c);
        else
            strOut += c;
    }
    return strOut;
}

std::string UnescapeField(const std::string& strField)
{
    if (strField.find(s_cEscape) == std::string::npos)
        return strField;
    std::string strOut;
    for (size_t i = 0; i < strField.size(); ++i) {
        // The writer escapes ASCII only; any other byte would not be UTF-8 on its own.
        if (strField[i] == s_cEscape && i + 2 < strField.size() && IsHexDigit(strField[i + 1]) &&
            IsHexDigit(strField[i + 2]) && HexValue(strField[i + 1]) < 8) {
            strOut += static_cast<char>(HexValue(strField[i + 1]) * 16 + HexValue(strField[i + 2]));
            i += 2;
        } else {
            strOut += strField[i];
        }
    }
    return strOut;
}

} // namespace

std::string TrimRangeTreeText(std::string_view strText, bool bLeft, bool bRight)
{
    if (bLeft) {
        const size_t n = strText.find_first_not_of(s_strBlanks);
        strText = n == std::string_view::npos ? std::string_view() : strText.substr(n);
    }
    if (bRight) {
        const size_t n = strText.find_last_not_of(s_strBlanks);
        strText = n == std::string_view::npos ? std::string_view() : strText.substr(0, n + 1);
    }
    return std::string(strText);
}

int StripDepthDots(std::string& strLine)
{
    const size_t n = strLine.find_first_not_of('.');
    const size_t nDots = n == std::string::npos ? strLine.size() : n;
    strLine.erase(0, nDots);
    return nDots > 100000 ? 100000 : int(nDots);
}

void ParseRangeTreeLineBody(std::string_view strBody, std::string& strLabel, std::string& strRange,
                            std::string& strComment)
{
    strLabel.clear();
    strRange.clear();
    strComment.clear();
    const size_t nOpen = strBody.find('{');
    if (nOpen == std::string_view::npos) {
        strLabel = TrimRangeTreeText(strBody);
        return;
    }
    // The character before "{" is dropped (the writer's blank), a whole character even when it is not one.
    const std::string_view strBefore = strBody.substr(0, nOpen);
    strLabel = TrimRangeTreeText(strBefore.substr(0, nOpen == 0 ? 0 : Utf8CutLength(strBefore, nOpen - 1)));
    std::string strPart = TrimRangeTreeText(strBody.substr(nOpen), true, false);
    strPart.erase(0, 1); // the "{"
    strPart = TrimRangeTreeText(strPart, false, true);
    const size_t nClose = strPart.find('}');
    if (nClose == std::string::npos) {
        strRange = strPart;
        return;
    }
    strRange = strPart.substr(0, nClose);
    const std::string_view strRest = std::string_view(strPart).substr(nClose + 1);
    const size_t nComment = strRest.find('{');
    if (nComment == std::string_view::npos)
        return;
    std::string_view strNote = strRest.substr(nComment + 1);
    const size_t nEnd = strNote.find('}');
    if (nEnd != std::string_view::npos)
        strNote = strNote.substr(0, nEnd);
    strComment = ReplaceAll(std::string(strNote), "~", "\r\n");
}

bool ParsePredefinedLine(std::string_view strText, RangeTreeLine& line)
{
    std::string strLine = TrimRangeTreeText(strText, false, true);
    if (strLine.empty())
        return false;
    line = RangeTreeLine();
    const size_t nMark = strLine.find('!');
    if (nMark != std::string::npos) {
        if (nMark + 1 < strLine.size() && strLine[nMark + 1] >= '0' && strLine[nMark + 1] <= '9')
            line.nImage = strLine[nMark + 1] - '0';
        strLine.erase(nMark);
    }
    line.nDepth = StripDepthDots(strLine);
    ParseRangeTreeLineBody(strLine, line.strLabel, line.strRange, line.strComment);
    return true;
}

std::vector<RangeTreeLine> ReadPredefinedRangeFile(const std::string& strPath)
{
    std::vector<RangeTreeLine> lines;
    size_t nUsed = 0;
    for (const std::string& strEntry : IniGetSectionLines(strPath, "Predefined")) {
        // Room for the entry, its terminating zero and the list's final zero.
        if (nUsed + strEntry.size() + 2 > s_nPredefinedBufferChars)
            break;
        nUsed += strEntry.size() + 1;
        RangeTreeLine line;
        if (ParsePredefinedLine(strEntry, line))
            lines.push_back(std::move(line));
    }
    return lines;
}

std::string GetPredefinedRangeFilePath()
{
    return GetProgramFilePath("PreflopPredefined.ini");
}

std::string GetUserRangeFilePath()
{
    return JoinPath(GetDataFolder(), "PreflopUserdefined.ini");
}

std::vector<UserRangeFilePiece> SplitUserRangeFile(std::string_view bytes, bool& bHasBom)
{
    std::vector<UserRangeFilePiece> pieces;
    bHasBom = HasUtf16LeBom(bytes);
    size_t nPos = bHasBom ? 2 : 0;
    const size_t nEnd = bytes.size() - (bytes.size() - nPos) % 2; // a last odd byte is no character
    while (nPos < nEnd) {
        size_t nPieceEnd = nPos;
        size_t nUnits = 0;
        while (nPieceEnd < nEnd && nUnits < kUserLinePieceUnits) {
            const bool bLineFeed = bytes[nPieceEnd] == '\n' && bytes[nPieceEnd + 1] == '\0';
            nPieceEnd += 2;
            ++nUnits;
            if (bLineFeed)
                break;
        }
        UserRangeFilePiece piece;
        // Only the file's own byte-order mark is skipped; U+FEFF at the start of a line is text.
        const std::string_view strUnits = bytes.substr(nPos, nPieceEnd - nPos);
        // (The decoder skips a leading mark, so it is handed the units behind a "." it then drops.)
        piece.strText = Utf16LeToUtf8(std::string(".\0", 2) + std::string(strUnits)).substr(1);
        piece.nEndOffset = nPieceEnd;
        pieces.push_back(std::move(piece));
        nPos = nPieceEnd;
    }
    return pieces;
}

bool ParseUserLine(std::string_view strPiece, std::string_view strRootLabel, RangeTreeLine& line)
{
    std::string strLine = TrimRangeTreeText(strPiece);
    if (strLine.empty() || strLine == kUserFileHeader)
        return false;
    if (strLine == s_strOldRootLine)
        strLine = std::string(strRootLabel);
    line = RangeTreeLine();
    line.nDepth = StripDepthDots(strLine);
    ParseRangeTreeLineBody(strLine, line.strLabel, line.strRange, line.strComment);
    line.strLabel = UnescapeField(line.strLabel);
    line.strRange = UnescapeField(line.strRange);
    line.strComment = UnescapeField(line.strComment);
    return true;
}

std::string FormatUserLine(const RangeTreeLine& line)
{
    std::string strLine(size_t(line.nDepth > 0 ? line.nDepth : 0), '.');
    strLine += EscapeField(line.strLabel, true, false);
    // " {}" keeps an empty range in place, so that a comment is not read as the range and the label
    // keeps its last character (the reader drops the character before "{"); it also keeps a label that
    // would read as the old root line.
    if (!line.strRange.empty() || !line.strComment.empty() || strLine.empty() || strLine == s_strOldRootLine)
        strLine.append(" {").append(EscapeField(line.strRange, false, false)).append("}");
    if (!line.strComment.empty())
        strLine.append("{").append(EscapeField(line.strComment, false, true)).append("}");
    return strLine;
}

std::string EncodeUserRangeFile(std::string_view strText, bool bBom)
{
    return Utf8ToUtf16Le(strText, bBom);
}

int RangeTreeClimbSteps(int nLastDepth, int nDepth)
{
    if (nDepth > nLastDepth)
        return 0;
    return nLastDepth - nDepth + 1;
}
