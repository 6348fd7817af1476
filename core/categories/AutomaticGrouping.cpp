/*
 * Turns the text of a grouping table into nested sections, groups and entries held in fixed
 * arrays. A constructor passes a path to Load, which reads the bytes, and LoadText feeds them line
 * by line to HandleLine. Three running indexes, owned by LoadText and passed by reference, tell
 * HandleLine where the next line belongs, so lines must arrive in file order. Colours and
 * conditions are parsed during loading, and GetEntry then only looks them up.
 */
#include "core/categories/AutomaticGrouping.h"

#include "common/StringTokenizer.h"
#include "common/UserNotices.h"
#include "platform/base/Encoding.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "platform/base/NumberText.h"

namespace {

constexpr size_t s_nMaxLineBytes = 1999;
constexpr size_t s_nMaxFileBytes = 16u << 20;

std::string_view Trim(std::string_view str)
{
    constexpr std::string_view s_blanks = " \t\r\n\v\f";
    const size_t nFirst = str.find_first_not_of(s_blanks);
    if (nFirst == std::string_view::npos)
        return {};
    // For two blanks, "ab" and one blank, the first kept index is 2 and the last 3, so the length
    // is 3 - 2 + 1 = 2.
    return str.substr(nFirst, str.find_last_not_of(s_blanks) - nFirst + 1);
}

// Colour fields: the low 8 bits of each channel.
COLORREF ReadColor(CStringTokenizer& fields)
{
    // One statement per channel fixes the order in which the fields are consumed; inside a single
    // expression the order of the calls would be unspecified.
    const int nRed = LeadingIntC(fields.NextToken()) & 0xFF;
    const int nGreen = LeadingIntC(fields.NextToken()) & 0xFF;
    const int nBlue = LeadingIntC(fields.NextToken()) & 0xFF;
    return static_cast<COLORREF>(nRed | nGreen << 8 | nBlue << 16);
}

int ReadFlag(CStringTokenizer& fields)
{
    return LeadingIntC(fields.NextToken()) == 1 ? 1 : 0;
}

const AutomaticGroupingEntry& EmptyEntry()
{
    // Static, so the reference handed out by GetEntry stays valid after the call.
    static const AutomaticGroupingEntry s_entry;
    return s_entry;
}

} // namespace

const AutomaticGroupingEntry& AutomaticGroupingGroup::GetEntry(int nIndex) const
{
    if (nIndex < 0 || nIndex >= static_cast<int>(m_Entries.size()))
        return EmptyEntry();
    return m_Entries[nIndex];
}

AutomaticGroupingEntry& AutomaticGroupingGroup::EntrySlot(int nIndex)
{
    // Asking for index 3 with one slot present grows the vector to 4, with slots 1 and 2 left at
    // their defaults. Growth can move the slots, so earlier references to entries must not be kept
    // across this call.
    if (nIndex >= static_cast<int>(m_Entries.size()))
        m_Entries.resize(nIndex + 1);
    return m_Entries[nIndex];
}

CAutomaticGrouping::CAutomaticGrouping(int nWhichFile)
{
    const char* pszName = FileName(nWhichFile);
    if (*pszName)
        Load(GetProgramFilePath(pszName));
}

CAutomaticGrouping::CAutomaticGrouping(const std::string& strPath)
{
    Load(strPath);
}

const char* CAutomaticGrouping::FileName(int nWhichFile)
{
    switch (nWhichFile) {
    case MadeHands:
        return "AutomaticGrouping.ini";
    case Draws:
        return "AutomaticGroupingDraws.ini";
    default:
        return "";
    }
}

void CAutomaticGrouping::Load(const std::string& strPath)
{
    std::string strBytes;
    if (FolderExists(strPath) || !ReadFileBytes(strPath, strBytes, s_nMaxFileBytes)) {
        ReportMissingProgramFile(strPath);
        return;
    }
    LoadText(strBytes);
}

void CAutomaticGrouping::LoadText(std::string_view strBytes)
{
    int nSection = -1;
    int nGroup = -1;
    int nEntry = -1;
    for (const std::string& strLine : SplitLines(strBytes)) {
        std::string_view strRest = strLine;
        // The body runs once even for an empty line, which must still reach HandleLine to advance
        // the group index. A line of 4000 bytes gives pieces of 1999, 1999 and 2.
        do {
            const std::string_view strPiece = strRest.substr(0, s_nMaxLineBytes);
            strRest.remove_prefix(strPiece.size());
            HandleLine(Trim(DecodeLegacyText(strPiece)), nSection, nGroup, nEntry);
        } while (!strRest.empty());
    }
}

void CAutomaticGrouping::HandleLine(std::string_view strLine, int& nSection, int& nGroup, int& nEntry)
{
    if (!strLine.empty() && strLine.front() == '[') {
        // Counts on past the limit, so that lines under a ninth section are skipped instead of
        // landing in the eighth.
        ++nSection;
        nGroup = -1;
        nEntry = -1;
        if (nSection < kMaxSections) {
            m_Sections[nSection].m_strName = std::string(Utf8InnerText(strLine));
            m_nSectionCount = nSection + 1;
        }
        return;
    }
    if (nSection < 0 || nSection >= kMaxSections)
        return;
    AutomaticGroupingSection& section = m_Sections[nSection];

    if (!strLine.empty() && strLine.front() == '.') {
        const std::string_view strFields = strLine.substr(1); // not trimmed again
        // Advances before the checks, so a bare "." still uses up an index. With entries 0 and 2
        // filled, m_nEntryCount is 3 and slot 1 stays unnamed.
        ++nEntry;
        if (strFields.empty() || nGroup < 0 || nGroup >= AutomaticGroupingSection::kMaxGroups ||
            nEntry >= AutomaticGroupingGroup::kMaxEntries)
            return;
        AutomaticGroupingGroup& group = section.m_Groups[nGroup];
        AutomaticGroupingEntry& entry = group.EntrySlot(nEntry);
        CStringTokenizer fields(';');
        fields.SetText(strFields);
        group.m_strEntryNames[nEntry] = fields.NextToken();
        entry.m_crColor = ReadColor(fields);
        entry.m_bFlag = ReadFlag(fields);
        entry.m_strCondition = fields.NextToken();
        entry.m_Filter.m_Condition.SetText(entry.m_strCondition);
        group.m_nEntryCount = nEntry + 1;
        return;
    }

    ++nGroup;
    // The next entry line gets index 0 and so overwrites the colour and flag stored below.
    nEntry = -1;
    if (strLine.empty() || nGroup >= AutomaticGroupingSection::kMaxGroups)
        return;
    AutomaticGroupingGroup& group = section.m_Groups[nGroup];
    AutomaticGroupingEntry& slot0 = group.EntrySlot(0);
    CStringTokenizer fields(';');
    fields.SetText(strLine);
    group.m_strName = fields.NextToken();
    slot0.m_crColor = ReadColor(fields);
    slot0.m_bFlag = ReadFlag(fields);
    section.m_nGroupCount = nGroup + 1;
}
