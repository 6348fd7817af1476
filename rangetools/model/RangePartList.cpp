/*
 * Turns a range text into the list of its parts and the range to show in the field. The "$"
 * selection is cut off first, the rest is parsed into the caller's items object, and AddPart then
 * walks the parent links to fill the entries. The selected range is read back out of its entry
 * text, so the order of the fields joined in AddPart and the reading in GetRangePartEntryRange
 * must stay in step.
 */
#include "rangetools/model/RangePartList.h"

#include "controls/model/RangeTreeItems.h"
#include "core/range/RangeWithGroups.h"

namespace {

constexpr std::string_view kDegree = "\xC2\xB0";

void AddPart(const CRangeTreeItems& items, int nPart, std::vector<RangePartEntry>& entries)
{
    if (nPart < 0 || nPart >= items.m_nCount)
        return;
    std::string strName = items.GetName(nPart);
    if (strName.empty())
        strName = nPart == 0 ? "Entire range" : CRangeWithGroups::GetDefaultGroupName(nPart);
    std::string strText = strName;
    strText.append(kDegree).append(items.GetRange(nPart)).append(kDegree);
    strText.append(std::to_string(items.GetField6(nPart))).append(kDegree);
    strText.append(std::to_string(items.GetColor(nPart)));
    entries.push_back({strText, items.GetField2(nPart)});
    // Top-level parts carry parent 0 as well, so going on from part 0 would list them a second
    // time.
    if (nPart == 0)
        return;
    // Field 3 is compared with the parent's index. Each part names one parent and the walk starts
    // at parts under 0, so parts whose parents form a ring are not reached.
    for (int j = 1; j < items.m_nCount; ++j)
        if (j != nPart && items.GetField3(j) == nPart)
            AddPart(items, j, entries);
}

} // namespace

RangePartList BuildRangePartList(std::string_view strText, CRangeTreeItems& items)
{
    RangePartList list;
    int nSelectPart = -1;
    if (const size_t nDollar = strText.find('$'); nDollar != std::string_view::npos) {
        nSelectPart = ReadRecordNumber(strText.substr(nDollar + 1));
        strText = strText.substr(0, nDollar);
    }
    items.Parse(strText);
    if (!items.m_bHasParts) {
        list.strFieldRange = std::string(strText);
        return list;
    }
    list.strFieldRange = items.GetRange(0);
    for (int i = 0; i < items.m_nCount; ++i)
        if (items.GetField3(i) == 0)
            AddPart(items, i, list.entries);
    // The number after "$" is matched with the entry's id, not its position. Without a match
    // nSelected stays -1 and the field keeps part 0's range.
    if (nSelectPart >= 0)
        for (size_t n = 0; n < list.entries.size(); ++n)
            if (list.entries[n].nData == nSelectPart) {
                list.nSelected = static_cast<int>(n);
                list.strFieldRange = GetRangePartEntryRange(list.entries[n].strText);
                break;
            }
    return list;
}

std::string GetRangePartEntryRange(std::string_view strEntry)
{
    const size_t nFirst = strEntry.find(kDegree);
    if (nFirst == std::string_view::npos)
        return {};
    const size_t nStart = nFirst + kDegree.size();
    const size_t nSecond = strEntry.find(kDegree, nStart);
    // Without a second degree sign the range runs to the end of the entry.
    return std::string(strEntry.substr(nStart, nSecond == std::string_view::npos ? std::string_view::npos
                                                                                 : nSecond - nStart));
}
