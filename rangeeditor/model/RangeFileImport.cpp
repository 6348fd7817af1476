/*
 * Turns the bytes of the two range file formats into a flat list of items in which an item names
 * its parent by index. Both readers cut the input into lines, take a depth from an item's line and
 * let CImportTree find the parent relative to the item inserted before, so the order of the lines
 * shapes the tree. The ".prt" reader also collects coloured ranges as group records under the
 * index of the current reference item and joins them to the items' range texts after the last
 * line.
 */
#include "rangeeditor/model/RangeFileImport.h"

#include "controls/model/RangeTreeFile.h"
#include "controls/model/RangeTreeItems.h"
#include "platform/base/Encoding.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>

namespace {

// Places items by depth from the item inserted last (its depth in the tree: items under the user root
// have depth 1). The same depth makes a sibling, a greater one a child, a smaller one climbs one more
// level per level of difference; nothing climbs above the user-defined root.
class CImportTree
{
  public:
    // Depths are kept in a vector of their own that grows with the items, so the list handed in
    // must start empty and grow only through Insert.
    explicit CImportTree(std::vector<ImportedRangeItem>& items) : m_items(items) {}

    void ResetReference() { m_nReference = -1; }
    int GetReference() const { return m_nReference; }

    // The returned reference holds until the next Insert, which may move the vector's elements.
    ImportedRangeItem& Insert(int nDepth, std::string strLabel)
    {
        nDepth = std::max(nDepth, 1);
        const int nRefDepth = Depth(m_nReference);
        int nParent = m_nReference;
        // With the reference at depth 3, a new depth of 1 starts from the reference's parent
        // (depth 2) and climbs twice, to -1, the root. A new depth of 5 is greater, so the
        // reference itself is the parent.
        if (nDepth <= nRefDepth) {
            nParent = Parent(m_nReference);
            for (int n = nRefDepth - nDepth; n > 0 && nParent >= 0; --n)
                nParent = Parent(nParent);
        }
        ImportedRangeItem item;
        item.m_nParent = nParent;
        item.m_strLabel = std::move(strLabel);
        m_items.push_back(std::move(item));
        // The stored depth is the parent's plus one, not the one asked for: depth 5 below a
        // reference at depth 3 is kept as 4, so later climbs match the tree as built.
        m_depths.push_back(Depth(nParent) + 1);
        m_nReference = static_cast<int>(m_items.size()) - 1;
        return m_items.back();
    }

  private:
    int Depth(int i) const { return i < 0 ? 0 : m_depths[size_t(i)]; }
    int Parent(int i) const { return i < 0 ? -1 : m_items[size_t(i)].m_nParent; }

    std::vector<ImportedRangeItem>& m_items;
    std::vector<int> m_depths;
    int m_nReference = -1;
};

std::string Trim(std::string_view s)
{
    return TrimRangeTreeText(s);
}

// The text after key and a quote, up to the next quote; false when the key is missing.
bool QuotedAttribute(std::string_view strLine, std::string_view strKey, std::string& strValue)
{
    // The first hit of the key anywhere in the line counts. The opening quote may be absent, and
    // without a closing one the value runs to the end of the line.
    const size_t nAt = strLine.find(strKey);
    if (nAt == std::string_view::npos)
        return false;
    std::string_view strRest = strLine.substr(nAt + strKey.size());
    if (!strRest.empty() && strRest[0] == '"')
        strRest.remove_prefix(1);
    strValue = std::string(strRest.substr(0, strRest.find('"')));
    return true;
}

void ReplaceAll(std::string& s, std::string_view from, std::string_view to)
{
    // The search goes on behind the inserted text, so a replacement is not searched again. from
    // must not be empty, since an empty text is found at any position.
    for (size_t nAt = 0; (nAt = s.find(from, nAt)) != std::string::npos; nAt += to.size())
        s.replace(nAt, from.size(), to);
}

// "r,g,b" into three numbers, each taken modulo 256.
std::array<int, 3> ReadColorTriple(std::string_view strText)
{
    // Numbers that are absent stay 0: "300,20" gives 44, 20, 0.
    std::array<int, 3> rgb{};
    for (int i = 0; i < 3; ++i) {
        const size_t nComma = strText.find(',');
        rgb[size_t(i)] = ReadRecordNumber(strText.substr(0, nComma)) % 256;
        if (nComma == std::string_view::npos)
            break;
        strText.remove_prefix(nComma + 1);
    }
    return rgb;
}

} // namespace

std::vector<ImportedRangeItem> ReadHrImport(std::string_view bytes, const ImportProgress& fnProgress)
{
    std::vector<ImportedRangeItem> items;
    CImportTree tree(items);
    size_t nPos = HasUtf16LeBom(bytes) ? 2 : 0;
    // Clearing the lowest bit makes the end even; nPos is even as well, so bytes[nLineEnd + 1]
    // stays inside the input.
    const size_t nEnd = bytes.size() & ~size_t(1);
    while (nPos < nEnd) {
        size_t nLineEnd = nPos;
        // Steps of two bytes keep the test on whole code units, so a 0x0A byte in the high half of
        // a character does not end the line.
        while (nLineEnd < nEnd && !(bytes[nLineEnd] == '\n' && bytes[nLineEnd + 1] == '\0'))
            nLineEnd += 2;
        if ((nLineEnd - nPos) / 2 > kHrMaxLineUnits)
            break;
        const std::string strLine = Trim(Utf16LeToUtf8(bytes.substr(nPos, nLineEnd - nPos)));
        // A last line without a break leaves nLineEnd at nEnd; the limit keeps nPos from passing
        // it.
        nPos = std::min(nLineEnd + 2, nEnd);
        if (!strLine.empty()) {
            if (strLine[0] != '.') {
                tree.ResetReference();
            } else {
                RangeTreeLine line;
                if (ParseUserLine(strLine, "", line)) {
                    ImportedRangeItem& item = tree.Insert(line.nDepth, line.strLabel);
                    item.m_strRange = line.strRange;
                    item.m_strNote = line.strComment;
                    // An item labelled "none" counts as having a range although its text may be
                    // empty.
                    item.m_bHasRange = !line.strRange.empty() || line.strLabel == "none";
                }
            }
        }
        if (fnProgress && !fnProgress(nPos, bytes.size()))
            break;
    }
    return items;
}

std::vector<ImportedRangeItem> ReadPrtImport(std::string_view bytes)
{
    std::vector<ImportedRangeItem> items;
    CImportTree tree(items);
    int nCounter = 0;
    bool bNumbering = false;
    int nPreviousDepth = 0;
    int nLevel = 0;
    // aStack[n] holds the number of the last group seen at level n. Entry 0 is never written and
    // stays 0, which puts groups of level 1 under group 0.
    std::array<int, kPrtMaxGroupLevels + 1> aStack{};
    struct GroupRecords
    {
        std::string strRecords;
        std::string strUnion; // every group's hands, for an item without a range of its own
    };
    // Keyed by item index, which stays valid while the item vector grows; a pointer to an item
    // would not.
    std::map<int, GroupRecords> groups;
    while (!bytes.empty()) {
        const size_t nBreak = bytes.find('\n');
        std::string_view strRaw = bytes.substr(0, nBreak);
        bytes = nBreak == std::string_view::npos ? std::string_view() : bytes.substr(nBreak + 1);
        strRaw = strRaw.substr(0, kPrtMaxLineBytes);
        // Counted on the raw line, before Trim can remove leading tabs. Two tabs give depth 1; one
        // gives 0, which Insert raises to 1.
        const int nDepth = static_cast<int>(std::count(strRaw.begin(), strRaw.end(), '\t')) - 1;
        const std::string strLine = Trim(DecodeLegacyText(strRaw));
        if (strLine.empty())
            continue;
        const bool bFolder = strLine.find("<folder") != std::string::npos;
        const bool bRange = strLine.find("<range") != std::string::npos;
        std::string strName, strText, strFrom, strTo;
        bool bColors = false;
        if (bFolder) {
            if (strLine.find("Custom Ranges") != std::string::npos)
                continue;
            QuotedAttribute(strLine, "name=", strName);
        } else if (bRange) {
            QuotedAttribute(strLine, "name=", strName);
            ReplaceAll(strName, "&gt;", ">");
            ReplaceAll(strName, "&lt;", "<");
            if (strName.empty())
                strName = "<empty>";
            QuotedAttribute(strLine, "text=", strText);
            bColors = QuotedAttribute(strLine, "colorFrom=", strFrom) &&
                      QuotedAttribute(strLine, "colorTo=", strTo);
            if (strLine.find("usesColor=\"false") != std::string::npos)
                bNumbering = false;
        }
        if (bRange && bColors) {
            // Numbering starts at 1 and starts again at a range with usesColor="false". A group
            // dropped further down has used up its number all the same.
            const int nIndex = bNumbering ? nCounter + 1 : 1;
            nCounter = nIndex;
            bNumbering = true;
            // A deeper line goes down one level however many tabs it adds, while a shallower one
            // goes up by the full difference.
            if (nDepth > nPreviousDepth)
                nLevel = std::min(nLevel + 1, kPrtMaxGroupLevels);
            else if (nDepth < nPreviousDepth)
                nLevel -= nPreviousDepth - nDepth;
            nLevel = std::max(nLevel, 1);
            aStack[size_t(nLevel)] = nIndex;
            int nParent = aStack[size_t(nLevel - 1)];
            // A parent must have a smaller number than its child. After a restart of the numbering
            // the stack can still hold an older, higher number; the group then goes under group 0.
            if (nParent >= nIndex)
                nParent = 0;
            nPreviousDepth = nDepth;
            // A group needs an item to belong to; groups before the first item are dropped.
            if (tree.GetReference() < 0)
                continue;
            const std::array<int, 3> from = ReadColorTriple(strFrom), to = ReadColorTriple(strTo);
            char szRecord[96];
            // The colour is the midpoint of both ends, three digits per channel: 255,0,0 to
            // 0,0,255 gives 127000127, halves rounded down.
            std::snprintf(szRecord, sizeof(szRecord), "°%d°%d°%03d%03d%03d°", nIndex, nParent,
                          (from[0] + to[0]) / 2, (from[1] + to[1]) / 2, (from[2] + to[2]) / 2);
            // A "°" of a name or range would shift the record's fields; a group without hands is left out,
            // since an empty field would shift them as well.
            ReplaceAll(strText, "°", "");
            ReplaceAll(strName, "°", "");
            if (strText.empty())
                continue;
            GroupRecords& records = groups[tree.GetReference()];
            // Same field order as kGroupZeroRecordTail. Hands "AA" named "Pairs" as group 1 under
            // group 0 become "AA°1°0°127000127°Pairs°0°".
            records.strRecords += strText + szRecord + strName + "°0°";
            records.strUnion += (records.strUnion.empty() ? "" : ",") + strText;
            continue;
        }
        if (strLine.find("</folder") != std::string::npos) {
            nCounter = 0;
            continue;
        }
        if ((bFolder || bRange) && !strName.empty()) {
            ImportedRangeItem& item = tree.Insert(nDepth, strName);
            item.m_strRange = strText;
            item.m_bHasRange = !strText.empty() || strLine == "none";
        }
    }
    // The records follow the item's own range as group 0; an item without a range of its own (a folder)
    // takes its groups' hands.
    for (const auto& [nItem, records] : groups) {
        ImportedRangeItem& owner = items[size_t(nItem)];
        // Must be tested before the tail is added, as the text is not empty afterwards. A folder
        // with groups "AA" and "KK" gets "AA,KK" as its group 0.
        if (owner.m_strRange.empty())
            owner.m_strRange = records.strUnion;
        owner.m_strRange += kGroupZeroRecordTail;
        owner.m_strRange += records.strRecords;
        owner.m_bHasRange = true;
    }
    return items;
}

bool IsPrtImportPath(std::string_view strPath)
{
    // The length check keeps size() - 3 below from wrapping around.
    if (strPath.find('.') == std::string_view::npos || strPath.size() < 3)
        return false;
    std::string strEnd(strPath.substr(strPath.size() - 3));
    // The unsigned char parameter matters: std::tolower is undefined for the negative values a
    // plain char can have.
    std::transform(strEnd.begin(), strEnd.end(), strEnd.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return strEnd == "prt";
}
