#pragma once

// The private folders of a fuzz target: one temporary data folder is the program folder too,
// messages to the user and requests to close go nowhere. Made on first use.
#include "common/SystemServices.h"
#include "common/UserNotices.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "tests/fuzz/FuzzCheck.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

inline const std::string& FuzzScratchFolder()
{
    static const std::string s_strFolder = [] {
        char szFolder[] = "/tmp/brantel-fuzz-XXXXXX";
        const std::string strFolder = ::mkdtemp(szFolder) ? szFolder : "/tmp";
        ::setenv("XDG_DATA_HOME", strFolder.c_str(), 1);
        ::setenv("HOME", strFolder.c_str(), 1);
        ResetFolderCaches();
        SetProgramFolderOverride(GetDataFolder());
        SetUserMessageSink([](const std::string&) {});
        SetProgramCloseSink([] {});
        return strFolder;
    }();
    return s_strFolder;
}

// The input cut into nParts pieces at 0x01 bytes (missing pieces are empty).
inline std::vector<std::string_view> SplitFuzzInput(const unsigned char* pData, size_t nSize, size_t nParts)
{
    std::string_view input(reinterpret_cast<const char*>(pData), nSize);
    std::vector<std::string_view> parts;
    while (parts.size() + 1 < nParts) {
        const size_t n = input.find('\x01');
        parts.push_back(input.substr(0, n));
        input = n == std::string_view::npos ? std::string_view() : input.substr(n + 1);
    }
    parts.push_back(input);
    return parts;
}

// Removes the copies the readers keep of files they could not read whole ("<name>.unreadable-..."), so
// the folder does not fill up with one per input.
inline void RemoveKeptFuzzCopies(const std::string& strName)
{
    std::error_code ec;
    for (std::filesystem::directory_iterator it(GetDataFolder(), ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().starts_with(strName + ".unreadable-"))
            std::filesystem::remove(it->path(), ec);
}

// Writes the bytes as a file of the data folder (the program folder is the same folder).
inline std::string WriteFuzzFile(const std::string& strName, std::string_view bytes)
{
    RemoveKeptFuzzCopies(strName);
    const std::string strPath = JoinPath(GetDataFolder(), strName);
    FUZZ_CHECK(WriteFileAtomic(strPath, bytes));
    return strPath;
}
