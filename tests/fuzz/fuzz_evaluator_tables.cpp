// HandEvaluator.bin: the tables the evaluator saves, with records the input changes (each eight input
// bytes: an offset and four bytes), and the input itself as a file of another size. The reader takes
// the bytes only when they are the saved tables unchanged; a hand then evaluates as before.
#include "core/cards/HandEvaluator.h"
#include "tests/fuzz/FuzzCheck.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize > 4096)
        return 0;
    static const std::string s_strSaved = SaveHandEvaluatorTables();
    static std::string s_strTables = s_strSaved;
    static const int s_anCards[7] = {0, 5, 13, 26, 39, 44, 51};
    static const HandValue s_nValue = EvaluateCardList(s_anCards, 7);
    FUZZ_CHECK(!LoadHandEvaluatorTables(std::string(reinterpret_cast<const char*>(pData), nSize)));
    std::vector<std::pair<size_t, std::string>> replaced;
    for (size_t i = 0; i + 8 <= nSize; i += 8) {
        const size_t nOffset = (uint32_t(pData[i]) | uint32_t(pData[i + 1]) << 8 |
                                uint32_t(pData[i + 2]) << 16 | uint32_t(pData[i + 3]) << 24) %
                               (s_strTables.size() - 3);
        replaced.emplace_back(nOffset, s_strTables.substr(nOffset, 4));
        s_strTables.replace(nOffset, 4, reinterpret_cast<const char*>(pData + i + 4), 4);
    }
    FUZZ_CHECK(LoadHandEvaluatorTables(s_strTables) == (s_strTables == s_strSaved));
    FUZZ_CHECK(EvaluateCardList(s_anCards, 7) == s_nValue);
    for (auto it = replaced.rbegin(); it != replaced.rend(); ++it)
        s_strTables.replace(it->first, 4, it->second);
    return 0;
}
