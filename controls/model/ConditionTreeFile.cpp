/*
 * Reads, checks and writes the tree files of EV conditions by reusing the line format and the
 * helpers of the range tree files. Conditions carry no comments, so these are cleared on both
 * reading and writing. The user file is tried first as an INI section and then as a plain list of
 * pieces, while writing uses a single form that starts with kUserFileHeader. The predefined file
 * lies in the program folder, the user file in the data folder.
 */
#include "controls/model/ConditionTreeFile.h"

#include "common/SystemServices.h"
#include "common/UserFileChecks.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "platform/base/IniFile.h"

namespace {

// The user file is a few hundred lines at most; a larger file is not ours.
constexpr size_t s_nMaxUserFileBytes = 16u << 20;
// Lines past this count are ignored without an error.
constexpr size_t s_nMaxUserItems = 100000;

bool ReadUserLine(std::string_view strPiece, std::string_view strRootLabel, std::string_view strOldRoot,
                  RangeTreeLine& line)
{
    if (!ParseUserLine(strPiece, strRootLabel, line))
        return false;
    // Files may name the root by an older label. It is replaced at depth 0 only, so a deeper item
    // with the same text keeps its name.
    if (line.nDepth == 0 && line.strLabel == strOldRoot)
        line.strLabel = std::string(strRootLabel);
    line.strComment.clear();
    return true;
}

} // namespace

std::vector<RangeTreeLine> ReadPredefinedConditionFile(const std::string& strPath)
{
    std::vector<RangeTreeLine> lines = ReadPredefinedRangeFile(strPath);
    for (RangeTreeLine& line : lines)
        line.strComment.clear();
    return lines;
}

std::vector<RangeTreeLine> ReadUserConditionFile(const std::string& strPath, std::string_view strRootLabel,
                                                 bool* pbRead)
{
    std::vector<RangeTreeLine> lines;
    std::string bytes;
    // Reading the bytes first applies the size limit and lets pbRead tell an unreadable file from
    // an empty one; both return no lines. The bytes also serve the second attempt below.
    const bool bRead = ReadFileBytes(strPath, bytes, s_nMaxUserFileBytes);
    if (pbRead)
        *pbRead = bRead;
    if (!bRead)
        return lines;
    for (const std::string& strEntry : IniGetSectionLines(strPath, "Userdefined")) {
        RangeTreeLine line;
        if (lines.size() < s_nMaxUserItems &&
            ReadUserLine(strEntry, strRootLabel, "Userdefined conditions", line))
            lines.push_back(std::move(line));
    }
    // One readable line in the section settles the format. Otherwise the same bytes are split as
    // the other form, whose old root label is spelled differently.
    if (!lines.empty())
        return lines;
    bool bHasBom = false;
    for (const UserRangeFilePiece& piece : SplitUserRangeFile(bytes, bHasBom)) {
        RangeTreeLine line;
        if (lines.size() < s_nMaxUserItems &&
            ReadUserLine(piece.strText, strRootLabel, "user-defined conditions", line))
            lines.push_back(std::move(line));
    }
    return lines;
}

bool IsWholeUserConditionFile(std::string_view bytes)
{
    if (IsWholeUtf16TreeFile(bytes))
        return true;
    if (!IsWholeTextFile(bytes, false))
        return false;
    const std::vector<std::string_view> lines = SplitCheckedLines(bytes);
    // The header is required only of the text form; a whole UTF-16 tree file was accepted above
    // without it. The empty test must precede front().
    return !lines.empty() && lines.front().starts_with(kUserFileHeader);
}

std::string EncodeUserConditionFile(const std::vector<RangeTreeLine>& lines)
{
    // The header has to be the first line, because IsWholeUserConditionFile looks for it there in
    // a text file.
    std::string strText(kUserFileHeader);
    strText += '\n';
    for (const RangeTreeLine& line : lines) {
        // Works on a copy, so the caller's lines keep their comments.
        RangeTreeLine item = line;
        item.strComment.clear();
        strText += FormatUserLine(item);
        strText += '\n';
    }
    return EncodeUserRangeFile(strText, false);
}

bool WriteUserConditionFile(const std::string& strPath, const std::vector<RangeTreeLine>& lines)
{
    return WriteFileAtomic(strPath, EncodeUserConditionFile(lines));
}

std::string GetPredefinedConditionFilePath()
{
    return GetProgramFilePath("PredefinedConditionsEV.ini");
}

std::string GetUserConditionFilePath()
{
    return JoinPath(GetDataFolder(), "UserdefinedConditionsEV.ini");
}
