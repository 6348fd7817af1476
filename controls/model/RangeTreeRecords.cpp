/*
 * Splits group-record text into records, writes records back as text and reorders them so that
 * parents precede children where possible. NormalizeGroupRecords joins these steps: it splits,
 * checks the order, and sorts, places and rewrites only when a record comes without its parent
 * before it. ComputeRangeTreeLabel relies on that order when it passes weights from parent to
 * child.
 */
#include "controls/model/RangeTreeRecords.h"

#include "controls/model/RangeTreeItems.h"

#include <algorithm>
#include <cstdio>
#include <unordered_set>

namespace {

constexpr std::string_view s_strRecordDegree = "\xC2\xB0";

} // namespace

bool IsGroupRecordText(std::string_view strText)
{
    return strText.find(s_strRecordDegree) != std::string_view::npos;
}

std::vector<GroupRecord> SplitGroupRecords(std::string_view strText)
{
    std::vector<GroupRecord> records;
    size_t nPos = 0;
    bool bEnd = strText.empty();
    while (!bEnd && nPos < strText.size()) {
        std::string astrFields[6];
        for (std::string& strField : astrFields) {
            if (bEnd)
                break;
            const size_t nSep = strText.find(s_strRecordDegree, nPos);
            if (nSep == std::string_view::npos) {
                // The text ran out inside a record: the rest becomes this field and the remaining
                // ones stay empty. "AA°1" gives range "AA", id 1 and 0 for the other numbers.
                strField = std::string(strText.substr(nPos));
                nPos = strText.size();
                bEnd = true;
            } else {
                strField = std::string(strText.substr(nPos, nSep - nPos));
                nPos = nSep + s_strRecordDegree.size();
            }
        }
        GroupRecord record;
        record.strRange = astrFields[0];
        record.nId = ReadRecordNumber(astrFields[1]);
        record.nParent = ReadRecordNumber(astrFields[2]);
        const std::string& strColor = astrFields[3];
        auto part = [&](size_t nStart) {
            return nStart < strColor.size() ? ReadRecordNumber(std::string_view(strColor).substr(nStart, 3))
                                            : 0;
        };
        record.nRed = part(0);
        record.nGreen = part(3);
        record.nBlue = part(6);
        record.strName = astrFields[4];
        record.nDepth = ReadRecordNumber(astrFields[5]);
        records.push_back(std::move(record));
    }
    return records;
}

std::string FormatGroupRecord(const GroupRecord& record)
{
    char szNumbers[96];
    std::string strOut = record.strRange;
    // %3d fills with blanks, so 255, 128 and 0 become "255128  0". This keeps the three-character
    // groups that the readers cut at fixed positions.
    std::snprintf(szNumbers, sizeof szNumbers, "\xC2\xB0%d\xC2\xB0%d\xC2\xB0%3d%3d%3d\xC2\xB0", record.nId,
                  record.nParent, record.nRed, record.nGreen, record.nBlue);
    strOut += szNumbers;
    strOut += record.strName;
    std::snprintf(szNumbers, sizeof szNumbers, "\xC2\xB0%d\xC2\xB0", record.nDepth);
    strOut += szNumbers;
    return strOut;
}

std::string NormalizeGroupRecords(std::string_view strText)
{
    std::vector<GroupRecord> records = SplitGroupRecords(strText);
    bool bOrdered = true;
    {
        std::unordered_set<int> seen;
        for (size_t i = 0; i < records.size() && bOrdered; ++i) {
            // The parent is looked up before the record's own id is added, so a later record
            // naming itself as parent counts as out of order unless its id was seen earlier.
            if (i > 0 && !seen.count(records[i].nParent))
                bOrdered = false;
            seen.insert(records[i].nId);
        }
    }
    if (bOrdered)
        return std::string(strText);

    // At least two records exist from here on, since none or one counts as ordered. The stable
    // sort keeps records with equal parent and id in text order.
    std::stable_sort(records.begin(), records.end(), [](const GroupRecord& a, const GroupRecord& b) {
        return a.nParent != b.nParent ? a.nParent < b.nParent : a.nId < b.nId;
    });
    std::vector<bool> bWritten(records.size(), false);
    std::unordered_set<int> placed{0, records[0].nId};
    std::string strOut = FormatGroupRecord(records[0]);
    bWritten[0] = true;
    size_t nWritten = 1;
    size_t nFirstOpen = 1; // records before it are all written
    // Each pass writes the first placeable record; a pass that finds none ends the placing.
    for (bool bFound = true; bFound && nWritten < records.size();) {
        bFound = false;
        while (nFirstOpen < records.size() && bWritten[nFirstOpen])
            ++nFirstOpen;
        // Starting again from the first open record lets a skipped one follow as soon as its
        // parent is placed. Sorted as id/parent 0/0, 5/0, 4/2, 2/5, the records are written 0, 5,
        // 2, 4, because 4 has to wait for 2.
        for (size_t i = nFirstOpen; i < records.size(); ++i) {
            if (!bWritten[i] && placed.count(records[i].nParent)) {
                strOut += FormatGroupRecord(records[i]);
                bWritten[i] = true;
                placed.insert(records[i].nId);
                ++nWritten;
                bFound = true;
                break;
            }
        }
    }
    for (size_t i = 1; i < records.size(); ++i)
        if (!bWritten[i])
            strOut += FormatGroupRecord(records[i]);
    return strOut;
}
