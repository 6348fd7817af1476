// The named condition states of the program folder and the user's settings: the hand-range window's
// HandRangeConditionsPredefined.ini, the hand-strength window's HandStrengthPredefinedConditions.ini per
// street and its reduction methods. A list starts with the empty entry, is sorted without regard to case,
// holds each name once, and its stored lines read back to the same list.
#include "analysis/model/HandStrengthConditions.h"
#include "analysis/model/RangeReduction.h"
#include "common/IniProfile.h"
#include "platform/base/IniFile.h"
#include "rangeeditor/model/ConditionStateStore.h"
#include "rangeeditor/model/PredefinedConditions.h"
#include "tests/fuzz/FuzzScratch.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>

namespace {
// The cast matters: std::tolower is undefined for negative values, which bytes from 0x80 give
// where char is signed.
std::string Lower(std::string_view str)
{
    std::string strLower(str);
    for (char& ch : strLower)
        ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return strLower;
}

// Rebuilds "name=state" lines, the form in which CheckStore hands them back to Load.
std::vector<std::string> StoredLines(const CConditionStateStore& store)
{
    std::vector<std::string> lines;
    for (const auto& [strName, strState] : store.GetStoredEntries())
        lines.push_back(strName + "=" + strState);
    return lines;
}

// The strict comparison of neighbours proves order and uniqueness together: "Flush" next to
// "flush" would lower to equal texts and fail. Starting at 1 is enough, since entry 0 has the
// empty name, which sorts before any other.
void CheckStore(const CConditionStateStore& store)
{
    FUZZ_CHECK(store.GetCount() >= 1 && store.GetEntry(0).strName.empty());
    for (int i = 1; i < store.GetCount(); ++i) {
        FUZZ_CHECK(!store.GetEntry(i).strName.empty());
        FUZZ_CHECK(Lower(store.GetEntry(i - 1).strName) < Lower(store.GetEntry(i).strName));
        FUZZ_CHECK(store.Find(store.GetEntry(i).strName) == i);
    }
    CConditionStateStore reread;
    // The stored lines go in as the first list with an empty second one, so the result rests on
    // them alone.
    reread.Load(StoredLines(store), {});
    FUZZ_CHECK(reread.GetStoredEntries() == store.GetStoredEntries());
}

// Empty lines in the middle are kept, but a final line feed adds none: "a\n\nb" gives "a", "" and
// "b", while "a\n" gives just "a".
std::vector<std::string> Lines(std::string_view text)
{
    std::vector<std::string> lines;
    for (size_t nStart = 0; nStart < text.size();) {
        // For a last line without a line feed, min turns npos into the text's size; nStart then
        // passes the end and the loop stops.
        const size_t nEnd = std::min(text.find('\n', nStart), text.size());
        lines.emplace_back(text.substr(nStart, nEnd - nStart));
        nStart = nEnd + 1;
    }
    return lines;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize > 100000)
        return 0;
    FuzzScratchFolder();
    const std::vector<std::string_view> parts = SplitFuzzInput(pData, nSize, 3);
    WriteFuzzFile(kPredefinedConditionsFile, parts[0]);
    WriteFuzzFile("HandStrengthPredefinedConditions.ini", parts[1]);
    const std::vector<std::string> aUserLines = Lines(parts[2]);

    CConditionStateStore store;
    CIniProfile ini; // no Brantel.ini: the file's list
    LoadPredefinedConditions(store, ini);
    CheckStore(store);
    // The same store is loaded again, so from here on the checks run on one that has already held
    // another list.
    store.Load(aUserLines, IniGetSectionLines(GetProgramFilePath(kPredefinedConditionsFile),
                                              GetPredefinedConditionsSection()));
    CheckStore(store);
    for (int nStreet = 0; nStreet < kHandStrengthStreets; ++nStreet) {
        // The user's lines stay the same while the predefined section changes with the street.
        store.Load(aUserLines,
                   IniGetSectionLines(GetHandStrengthPredefinedPath(), GetPredefinedSectionName(nStreet)));
        CheckStore(store);
    }

    const std::vector<ReductionMethod> methods = LoadReductionMethods(
        aUserLines, IniGetSectionLines(GetHandStrengthPredefinedPath(), GetPredefinedSectionName(0)));
    FUZZ_CHECK(!methods.empty() && methods[0].strName.empty() && methods[0].strState.empty());
    // Entry 0 is the empty one, so the first pair compared is 1 and 2. Equal names are allowed
    // here, unlike in CheckStore.
    for (size_t i = 2; i < methods.size(); ++i)
        FUZZ_CHECK(Lower(methods[i - 1].strName) <= Lower(methods[i].strName));
    return 0;
}
