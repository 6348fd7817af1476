// EV condition lists: the user's condition tree file is read, written and read again to the same items;
// the program folder's file only needs to come back; a list's save text, parsed and saved, parses again to
// the same text.
#include "controls/model/ConditionTreeFile.h"
#include "ev/model/ConditionsEVORList.h"
#include "tests/fuzz/FuzzScratch.h"

#include <cstddef>
#include <cstdint>
#include <tuple>

namespace {
using Item = std::tuple<int, std::string, std::string>;

std::vector<Item> Items(const std::vector<RangeTreeLine>& lines)
{
    std::vector<Item> items;
    for (const RangeTreeLine& line : lines)
        items.emplace_back(line.nDepth, line.strLabel, line.strRange);
    return items;
}

void CheckUserFile(std::string_view bytes)
{
    const std::string strPath = WriteFuzzFile("UserdefinedConditionsEV.ini", bytes);
    const std::vector<RangeTreeLine> lines = ReadUserConditionFile(strPath, "Userdefined conditions");
    FUZZ_CHECK(WriteUserConditionFile(strPath, lines));
    bool bRead = false;
    const std::vector<RangeTreeLine> again = ReadUserConditionFile(strPath, "Userdefined conditions", &bRead);
    FUZZ_CHECK(bRead);
    FUZZ_CHECK(Items(again) == Items(lines));
}

void CheckSaveText(std::string_view bytes)
{
    const std::unique_ptr<CConditionsEVORList> pList = CConditionsEVORList::ParseSaveText(std::string(bytes));
    if (!pList)
        return;
    const std::string strSaved = pList->GetSaveText();
    const std::unique_ptr<CConditionsEVORList> pAgain = CConditionsEVORList::ParseSaveText(strSaved);
    FUZZ_CHECK(pAgain ? pAgain->GetSaveText() == strSaved : strSaved.empty());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize > 100000)
        return 0;
    FuzzScratchFolder();
    const std::vector<std::string_view> parts = SplitFuzzInput(pData, nSize, 3);
    CheckUserFile(parts[0]);
    ReadPredefinedConditionFile(WriteFuzzFile("PredefinedConditionsEV.ini", parts[1]));
    CheckSaveText(parts[2]);
    return 0;
}
