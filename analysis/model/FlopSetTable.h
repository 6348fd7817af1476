#pragma once

#include <string>
#include <string_view>
#include <vector>

class CAppSettings;
class CIniProfile;

// The flop sets of the multiple-flop windows: the sections of MultipleFlopsEquities.ini (program folder)
// in file order, then the flop-filter set. Flop texts are canonical (SortFlopText). Window-free; user-
// interface thread.
struct FlopSetTable
{
    static constexpr int kMaxSets = 10;     // file sets and the flop-filter set
    static constexpr int kMaxFlops = 22100; // flops of one set
    static constexpr const char* kFileName = "MultipleFlopsEquities.ini";

    std::vector<std::string> m_strNames;           // one per file set
    std::vector<std::vector<std::string>> m_flops; // the file sets, then the flop-filter set

    int GetFileSetCount() const { return static_cast<int>(m_strNames.size()); }
    // The flops of set nSet; an empty list for a set that does not exist.
    const std::vector<std::string>& GetFlops(int nSet) const;
};

// Reads the flop sets from the text (lines of a file): "[name]" starts a set; any other line, trimmed,
// that SortFlopText turns into a flop is the next flop of the current set; lines before the first set
// and all others are ignored. Lines longer than 1,999 characters are read in pieces of that length.
// Every set but the first is then sorted by CompareFlopTexts (stable). At most nine sets and 22,100 flops
// per set are kept; what is cut is described in the returned note ("" when nothing was cut). The
// flop-filter set is left empty.
std::string ReadFlopSets(FlopSetTable& table, std::string_view strText);
// ReadFlopSets on MultipleFlopsEquities.ini of the program folder; a missing file gives no sets and no
// note.
std::string LoadFlopSets(FlopSetTable& table);

// Fills the flop-filter set (the set after the file sets) with the flops that the flop filter stored
// under strKey in section "FlopFilter" of store accepts without known cards, in flop-table order; with
// the FlopFilterDistinct setting the marks index the distinct flops, and those are listed. Returns the number
// of flops (0: the caller shows kNoFilterFlopsText).
int FillFlopFilterSet(FlopSetTable& table, const CIniProfile& store, const CAppSettings& settings,
                      std::string_view strKey);
constexpr const char* kNoFilterFlopsText = "No flops available because of flop filter.";

// "use flop filter (%d flops)" with the number of flops the stored filter lets through.
std::string GetFlopFilterSetLabel(const CIniProfile& store, const CAppSettings& settings,
                                  std::string_view strKey);
