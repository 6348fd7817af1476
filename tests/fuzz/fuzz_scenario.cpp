// Scenario files: what a file reads as is written and read back unchanged.

#include "app/model/ScenarioFile.h"
#include "platform/base/Encoding.h"
#include "tests/fuzz/FuzzCheck.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {
// A field added to ScenarioData must be compared here too, or its loss in the round trip goes
// unnoticed.
bool Same(const ScenarioData& a, const ScenarioData& b)
{
    return a.astrRanges == b.astrRanges && a.strFlop == b.strFlop && a.strTurn == b.strTurn &&
           a.strRiver == b.strRiver && a.strDead == b.strDead;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize > 65536)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(pData), nSize);
    const ScenarioData scenario = ParseScenarioText(DecodeLegacyText(bytes));
    const std::string strWritten = FormatScenarioText(scenario);
    // Compares parsed data, not text, since the input may be laid out differently from strWritten.
    // The written text passes through DecodeLegacyText again, so a character the decoding alters
    // also fails here.
    FUZZ_CHECK(Same(ParseScenarioText(DecodeLegacyText(strWritten)), scenario));
    return 0;
}
