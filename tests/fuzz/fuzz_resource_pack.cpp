// The resource pack (a zip archive of strings, pictures and pages that replaces the compiled-in
// resources) and its string table: a pack is taken whole or refused, and what a taken pack serves comes
// within its size caps.
#include "platform/ui/ResourceCatalogue.h"
#include "tests/fuzz/FuzzScratch.h"

#include <wx/init.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    static wxInitializer s_initializer;
    if (nSize > 1000000)
        return 0;
    FuzzScratchFolder();
    const std::string_view bytes(reinterpret_cast<const char*>(pData), nSize);
    for (const auto& [nId, strText] : ParseStringTable(bytes))
        FUZZ_CHECK(nId >= 0 && nId <= 65535);
    const std::string strPath = WriteFuzzFile("Brantel-fuzz.pack", bytes);
    if (LoadResourcePack(strPath)) {
        FUZZ_CHECK(GetResourcePackPath() == strPath);
        for (const char* pszPath : {"html/5155.html", "strings.txt", "bitmaps/3400.png"}) {
            std::string strBytes;
            if (FindResourceFile(pszPath, strBytes))
                FUZZ_CHECK(strBytes.size() <= (16u << 20));
        }
    }
    UnloadResourcePack();
    FUZZ_CHECK(GetResourcePackPath().empty());
    return 0;
}
