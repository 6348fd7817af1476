// Hand rankings: the program folder's and the user's ranking files are read; the user's rankings, saved,
// read again to the same names and orders. Every position of a user's ranking lies in 0-100.
#include "core/range/PredefinedHandRanges.h"
#include "tests/fuzz/FuzzScratch.h"

#include <cstddef>
#include <cstdint>
#include <utility>

namespace {
std::vector<std::pair<std::string, std::string>> UserRankings(const CPredefinedHandRanges& rankings)
{
    std::vector<std::pair<std::string, std::string>> user;
    for (int i = 0; i < rankings.GetCount(); ++i) {
        // A user's ranking holds every class once; the program folder's may repeat one, which moves the
        // later ones past 100.
        for (int nGrid = 0; nGrid < 169; ++nGrid) {
            const double d = rankings.GetClassPosition(i, nGrid);
            FUZZ_CHECK(d >= 0.0 && (d <= 100.0 || !rankings.IsUserdefined(i)));
        }
        if (rankings.IsUserdefined(i))
            user.emplace_back(rankings.GetRankingName(i), rankings.GetRankingText(i));
    }
    return user;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize > 100000)
        return 0;
    FuzzScratchFolder();
    const std::vector<std::string_view> parts = SplitFuzzInput(pData, nSize, 2);
    WriteFuzzFile(CPredefinedHandRanges::kProgramFileName, parts[0]);
    WriteFuzzFile(CPredefinedHandRanges::kUserFileName, parts[1]);
    std::vector<std::pair<std::string, std::string>> user;
    {
        CPredefinedHandRanges rankings;
        FUZZ_CHECK(rankings.GetCount() <= CPredefinedHandRanges::kMaxRankings);
        user = UserRankings(rankings);
        FUZZ_CHECK(rankings.SaveUserRankings());
    }
    CPredefinedHandRanges reread;
    FUZZ_CHECK(UserRankings(reread) == user);
    return 0;
}
