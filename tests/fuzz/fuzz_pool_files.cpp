// The pools' text files: saved boards, line pools and the user's weighting themes read, save and read
// again to the same entries; the predefined theme reader only needs to come back.

#include "common/PoolFileReader.h"
#include "common/SystemServices.h"
#include "common/UserNotices.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "rangetools/model/ColorThemePool.h"
#include "rangetools/model/ColorThemePoolWeighting.h"
#include "sharedobjects/model/BoardManagerPool.h"
#include "tests/fuzz/FuzzCheck.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {
// A private data folder and an empty program folder, made once.
const std::string& ScratchFolder()
{
    static const std::string s_strFolder = [] {
        char szFolder[] = "/tmp/brantel-fuzz-pools-XXXXXX";
        const std::string strFolder = ::mkdtemp(szFolder) ? szFolder : "/tmp";
        ::setenv("XDG_DATA_HOME", strFolder.c_str(), 1);
        SetProgramFolderOverride(strFolder);
        SetUserMessageSink([](const std::string&) {});
        SetProgramCloseSink([] {});
        return strFolder;
    }();
    return s_strFolder;
}

std::vector<std::string_view> SplitParts(std::string_view input)
{
    std::vector<std::string_view> parts;
    for (size_t n = input.find('\x01'); parts.size() < 3; n = input.find('\x01')) {
        parts.push_back(input.substr(0, n));
        input = n == std::string_view::npos ? std::string_view() : input.substr(n + 1);
    }
    return parts;
}

void CheckBoards(std::string_view bytes)
{
    FUZZ_CHECK(WriteFileAtomic(CBoardManagerPool::GetFilePath(), bytes));
    std::vector<CBoardManagerPoolEntry> entries;
    {
        CBoardManagerPool pool; // reads the file, writes it back when it goes
        for (int i = 0; i < pool.GetSize(); ++i)
            entries.push_back(*pool.GetAt(i));
    }
    CBoardManagerPool reread;
    FUZZ_CHECK(reread.GetSize() == static_cast<int>(entries.size()) ||
               static_cast<int>(entries.size()) > CBoardManagerPool::kMaxSavedBoards);
    for (int i = 0; i < reread.GetSize(); ++i)
        FUZZ_CHECK(reread.GetAt(i)->SameAs(entries[static_cast<size_t>(i)]));
}

void CheckLinePool(std::string_view bytes)
{
    const std::string strPath = ScratchFolder() + "/lines.ini";
    FUZZ_CHECK(WriteFileAtomic(strPath, bytes));
    std::vector<std::string> lines, again;
    FUZZ_CHECK(ReadLinePoolFile(strPath, lines));
    FUZZ_CHECK(WriteLinePoolFile(strPath, lines));
    FUZZ_CHECK(ReadLinePoolFile(strPath, again));
    FUZZ_CHECK(again == lines);
}

void CheckThemes(std::string_view bytes)
{
    FUZZ_CHECK(WriteFileAtomic(JoinPath(GetDataFolder(), CColorThemePoolWeighting::kUserFileName), bytes));
    CColorThemePool predefined;
    predefined.LoadFile(JoinPath(GetDataFolder(), CColorThemePoolWeighting::kUserFileName), "themes");
    // The user's themes that the file keeps (a theme without a name is not written).
    auto userThemes = [](const CColorThemePoolWeighting& pool) {
        std::vector<std::pair<std::string, CColorThemePoolWeightingEntry::Colors>> themes;
        for (int i = 0; i < pool.GetSize(); ++i)
            if (pool.IsUserdefined(i) && !pool.GetName(i).empty())
                themes.emplace_back(pool.GetName(i), pool.GetAt(i)->m_crColors);
        return themes;
    };
    CColorThemePoolWeighting pool;
    FUZZ_CHECK(pool.WriteUserFile());
    CColorThemePoolWeighting reread;
    FUZZ_CHECK(userThemes(reread) == userThemes(pool));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize > 65536)
        return 0;
    ScratchFolder();
    // Three files separated by 0x01 bytes: saved boards, a line pool, the user's weighting themes.
    const std::vector<std::string_view> parts =
        SplitParts(std::string_view(reinterpret_cast<const char*>(pData), nSize));
    CheckBoards(parts[0]);
    CheckLinePool(parts[1]);
    CheckThemes(parts[2]);
    return 0;
}
