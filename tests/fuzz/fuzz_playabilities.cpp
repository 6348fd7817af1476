// Playability profiles: the user file and a CSV import are read, saved and read again to the same
// profiles (names, kinds, every factor), and a second save writes the same bytes; no written line is
// longer than the 1,999 bytes older readers take.
#include "rangetools/model/Playabilities.h"
#include "rangetools/model/PlayabilityNames.h"
#include "tests/fuzz/FuzzScratch.h"

#include <cstddef>
#include <cstdint>

namespace {
// Holds copies, so the profiles can still be compared once the store they came from is gone. The
// defaulted comparison is exact on the doubles: a factor that changes at all on its way through
// the file fails the check.
struct Profile
{
    std::string strName;
    bool bPercentage;
    std::array<std::array<double, 13>, 13> dFactor;
    bool operator==(const Profile&) const = default;
};

// User profiles with an empty name are left out on both sides of the comparison, so their loss in
// a save is accepted.
std::vector<Profile> UserProfiles(const CPlayabilities& store)
{
    std::vector<Profile> profiles;
    for (int i = 0; i < store.GetCount(); ++i)
        if (store.IsUserdefined(i) && !store.GetName(i).empty())
            profiles.push_back({store.GetName(i), store.IsPercentage(i), store.GetProfile(i)->m_dFactor});
    return profiles;
}

void CheckLines(const std::string& strPath)
{
    std::string strBytes;
    FUZZ_CHECK(ReadFileBytes(strPath, strBytes));
    size_t nStart = 0;
    while (nStart < strBytes.size()) {
        size_t nEnd = strBytes.find('\n', nStart);
        // The line feed counts towards the length: 1,998 bytes plus the line feed just pass. A
        // last line without one ends at the file's size.
        nEnd = nEnd == std::string::npos ? strBytes.size() : nEnd + 1;
        FUZZ_CHECK(nEnd - nStart <= 1999);
        nStart = nEnd;
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize > 100000)
        return 0;
    FuzzScratchFolder();
    const std::vector<std::string_view> parts = SplitFuzzInput(pData, nSize, 3);
    WriteFuzzFile(CPlayabilities::kFileName, parts[0]);
    const std::string strUser = WriteFuzzFile(CPlayabilities::kUserFileName, parts[1]);
    const std::string strCsv = WriteFuzzFile("import.csv", parts[2]);
    std::vector<Profile> profiles;
    {
        CPlayabilities store;
        FUZZ_CHECK(store.GetCount() <= CPlayabilities::kMaxProfiles);
        // The import adds to a store already filled from the files, hence the second check of the
        // cap. Its result is ignored, as a refused CSV is a valid outcome.
        store.Import(strCsv, true);
        FUZZ_CHECK(store.GetCount() <= CPlayabilities::kMaxProfiles);
        for (int i = 0; i < store.GetCount(); ++i)
            FUZZ_CHECK(store.GetName(i).size() <= kMaxPlayabilityNameBytes);
        profiles = UserProfiles(store);
        FUZZ_CHECK(store.SaveUserProfiles());
    }
    CheckLines(strUser);
    std::string strSaved;
    // The bytes must be fetched here, because the second save below goes to the same file.
    FUZZ_CHECK(ReadFileBytes(strUser, strSaved));
    CPlayabilities reread;
    FUZZ_CHECK(UserProfiles(reread) == profiles);
    FUZZ_CHECK(reread.SaveUserProfiles());
    std::string strAgain;
    FUZZ_CHECK(ReadFileBytes(strUser, strAgain));
    FUZZ_CHECK(strAgain == strSaved);
    return 0;
}
