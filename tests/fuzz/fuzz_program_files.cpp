// The program folder's files read at start-up that no other target covers: the automatic-grouping tables,
// the empty-board ranges, the preflop shortcuts and Preflop.bin. The first byte picks the file, the rest
// is its content. Invariants: counts stay within their tables, every text can be asked for.
#include "app/model/PreflopShortcuts.h"
#include "core/categories/AutomaticGrouping.h"
#include "core/categories/PreflopInfos.h"
#include "ev/model/EmptyBoardRanges.h"
#include "tests/fuzz/FuzzScratch.h"

#include <cstddef>
#include <cstdint>

namespace {
// Walks sections, groups and entries from the outside in. Each count is checked before it bounds a
// loop, so a bad count fails the check instead of leading to an index outside the table.
void CheckGrouping(int nWhich)
{
    const CAutomaticGrouping grouping(nWhich);
    FUZZ_CHECK(grouping.m_nSectionCount >= 0 && grouping.m_nSectionCount <= CAutomaticGrouping::kMaxSections);
    for (int s = 0; s < grouping.m_nSectionCount; ++s) {
        const AutomaticGroupingSection& section = grouping.m_Sections[size_t(s)];
        FUZZ_CHECK(section.m_nGroupCount >= 0 &&
                   section.m_nGroupCount <= AutomaticGroupingSection::kMaxGroups);
        for (int g = 0; g < section.m_nGroupCount; ++g) {
            const AutomaticGroupingGroup& group = section.m_Groups[size_t(g)];
            FUZZ_CHECK(group.m_nEntryCount >= 0 &&
                       group.m_nEntryCount <= AutomaticGroupingGroup::kMaxEntries);
            // Runs one step past both ends of the table and ignores the group's own count, so
            // GetEntry has to cope with unused and invalid indices.
            for (int e = -1; e <= AutomaticGroupingGroup::kMaxEntries; ++e)
                (void)group.GetEntry(e);
        }
    }
}

// Demands an empty text wherever an index is out of range: kind -1 with code 0 and street 0 fails
// nKind >= 0, so GetRange must return nothing.
void CheckEmptyBoardRanges()
{
    const CEmptyBoardRanges ranges;
    for (int nKind = -1; nKind <= 3; ++nKind)
        for (int nCode : {-1, 0, 1, 150, 399, 400})
            for (int nStreet = -1; nStreet <= 3; ++nStreet)
                FUZZ_CHECK((nCode >= 0 && nCode < CEmptyBoardRanges::kCodes && nStreet >= 0 && nStreet < 3 &&
                            nKind >= 0 && nKind < 3) ||
                           ranges.GetRange(nKind, nCode, nStreet).empty());
}

// The texts are discarded; rows at the edges and beyond, such as -1, just have to return.
void CheckShortcuts()
{
    for (int nRow = -1; nRow <= 10; ++nRow)
        (void)ReadPreflopShortcut(GetOpenRaiseKey(nRow));
    (void)ReadPreflopShortcut({"Global", "3Bet"});
}

void CheckPreflopInfos()
{
    const CPreflopInfos infos;
    // A file that is refused is a valid outcome; one that is taken must have consistent flop sets.
    if (infos.IsLoaded())
        FUZZ_CHECK(infos.HasConsistentFlopSets());
    // These lookups must give null whether or not the file was loaded.
    FUZZ_CHECK(infos.GetBitset(13, 0, 0) == nullptr && infos.GetBitset(0, 0, 48) == nullptr);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    // At least one byte is needed, because pData[0] is read and nSize - 1 would wrap for an empty
    // input.
    if (nSize < 1 || nSize > 200000)
        return 0;
    FuzzScratchFolder();
    const std::string_view content(reinterpret_cast<const char*>(pData) + 1, nSize - 1);
    // A first byte of 7 leaves 2 and picks EmptyBoardRanges.ini. In each case the file is written
    // before its check, which constructs the reader.
    switch (pData[0] % 5) {
    case 0:
        WriteFuzzFile(CAutomaticGrouping::FileName(0), content);
        CheckGrouping(0);
        break;
    case 1:
        WriteFuzzFile(CAutomaticGrouping::FileName(1), content);
        CheckGrouping(1);
        break;
    case 2:
        WriteFuzzFile("EmptyBoardRanges.ini", content);
        CheckEmptyBoardRanges();
        break;
    case 3:
        WriteFuzzFile("PreflopShortcuts.ini", content);
        CheckShortcuts();
        break;
    // Takes remainder 4.
    default:
        WriteFuzzFile("Preflop.bin", content);
        CheckPreflopInfos();
        break;
    }
    return 0;
}
