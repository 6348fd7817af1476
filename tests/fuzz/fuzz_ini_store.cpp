// The INI store: a file reads, writes and reads again to the same document; a value the store accepts
// comes back as stored (trimmed), in either file encoding.

#include "platform/base/Encoding.h"
#include "platform/base/IniFile.h"
#include "tests/fuzz/FuzzCheck.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {
// Gives the text a stored value is expected to come back as. Carriage returns and line feeds are
// not in the set, so they stay at the ends. For a tab, a space, "a b" and a space, nFirst is 2 and
// the last kept position 4, which gives 3 characters.
std::string_view Trimmed(std::string_view s)
{
    const size_t nFirst = s.find_first_not_of(" \t\v\f");
    // Blank text has no first position, and substr at npos would throw.
    if (nFirst == std::string_view::npos)
        return {};
    return s.substr(nFirst, s.find_last_not_of(" \t\v\f") - nFirst + 1);
}

// The static is set up once per process, so later inputs overwrite the same file instead of making
// new folders.
const std::string& ScratchFile()
{
    static const std::string s_strPath = [] {
        // mkdtemp writes the final name over the X characters, so this has to be a writable array.
        char szFolder[] = "/tmp/brantel-fuzz-ini-XXXXXX";
        const char* pszFolder = ::mkdtemp(szFolder);
        return std::string(pszFolder ? pszFolder : "/tmp") + "/fuzz.ini";
    }();
    return s_strPath;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize > 8192)
        return 0;
    const std::string_view input(reinterpret_cast<const char*>(pData), nSize);
    // Input: file text, then after the first 0x01 byte a section, key and value split at 0x02 bytes.
    const size_t nSplit = input.find('\x01');
    // Without a 0x01 byte nSplit is npos, and the whole input becomes file text.
    const std::string_view strFile = input.substr(0, nSplit);

    CIniFile file;
    file.Parse(DecodeLegacyText(strFile));
    const std::string strText = file.ToText();
    CIniFile again;
    again.Parse(strText);
    // The input itself may differ from strText; what must be stable is the text after one pass.
    FUZZ_CHECK(again.ToText() == strText);

    if (nSplit != std::string_view::npos) {
        std::string_view strRest = input.substr(nSplit + 1);
        const size_t n1 = strRest.find('\x02');
        // A missing first separator is passed on as npos, so the one test below covers both.
        const size_t n2 = n1 == std::string_view::npos ? n1 : strRest.find('\x02', n1 + 1);
        if (n2 != std::string_view::npos) {
            const std::string_view strSection = strRest.substr(0, n1);
            const std::string_view strKey = strRest.substr(n1 + 1, n2 - n1 - 1);
            const std::string_view strValue = strRest.substr(n2 + 1);
            // The low bit of the first text byte picks the encoding: '[' is 0x5B, odd, so UTF-16.
            file.SetUtf16(!strFile.empty() && (strFile[0] & 1));
            if (file.SetValue(strSection, strKey, strValue)) {
                std::string strRead;
                FUZZ_CHECK(file.GetValue(strSection, strKey, strRead) && strRead == Trimmed(strValue));
                FUZZ_CHECK(file.Save(ScratchFile()));
                CIniFile loaded;
                FUZZ_CHECK(loaded.Load(ScratchFile()));
                FUZZ_CHECK(loaded.GetValue(strSection, strKey, strRead) && strRead == Trimmed(strValue));
                // Compares the entire document, so entries parsed from the input must survive the
                // save along with the new value.
                FUZZ_CHECK(loaded.ToText() == file.ToText());
            }
        }
    }
    return 0;
}
