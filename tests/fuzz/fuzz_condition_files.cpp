// The hand-strength condition files of the program folder (HandStrength.ini per street, the hand-range
// window's HandStrengthPreflop.ini) and the stored tree states: the trees are built without harm, and a
// state written from a tree reads back to itself.
#include "analysis/model/HandStrengthConditions.h"
#include "rangeeditor/model/ConditionTree.h"
#include "tests/fuzz/FuzzScratch.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize > 100000)
        return 0;
    FuzzScratchFolder();
    const std::vector<std::string_view> parts = SplitFuzzInput(pData, nSize, 3);
    std::vector<std::string> aEntries;
    size_t nStart = 0;
    while (nStart <= parts[0].size()) {
        size_t nEnd = parts[0].find('\n', nStart);
        if (nEnd == std::string_view::npos)
            nEnd = parts[0].size();
        aEntries.emplace_back(parts[0].substr(nStart, nEnd - nStart));
        nStart = nEnd + 1;
    }
    for (int nStreet = 0; nStreet < kHandStrengthStreets; ++nStreet) {
        CConditionTree tree;
        BuildHandStrengthTree(aEntries, nStreet, tree);
        ConditionTreeState state;
        if (ParseConditionTreeState(parts[2], state)) {
            ConditionTreeState reread;
            FUZZ_CHECK(ParseConditionTreeState(FormatConditionTreeState(state), reread));
            FUZZ_CHECK(FormatConditionTreeState(reread) == FormatConditionTreeState(state));
        }
        ApplyConditionTreeChecks(tree, parts[2]);
        (void)CountParentItems(tree);
    }
    const std::string strPath = WriteFuzzFile("HandStrengthPreflop.ini", parts[1]);
    CConditionTree preflop;
    LoadHandStrengthPreflopTree(strPath, preflop);
    return 0;
}
