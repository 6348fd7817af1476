#pragma once

#include <array>
#include <string>
#include <string_view>

// A scenario: the input of the main dialog as a ".tbf" file stores it (UTF-8 texts).
struct ScenarioData
{
    std::array<std::string, 10> astrRanges; // rows 0 (UTG) to 9 (BB); a range record keeps its "°" fields
    std::string strFlop;
    std::string strTurn;
    std::string strRiver;
    std::string strDead;
};

// Reads a scenario text: each line trimmed, empty lines skipped; a line is split at its first "=" and
// skipped when that is its first or second character or missing; the keys are case-sensitive: "Flop",
// "Turn", "River", "Dead", and "Player" + a row number (its leading digits, none = 0; rows outside 0-9
// are skipped); other keys are skipped; a later line for the same field wins. Lines longer than 9,999
// bytes are read in pieces of at most 9,999 bytes, cut between UTF-8 characters. Fields without a line
// stay empty.
ScenarioData ParseScenarioText(std::string_view strText);

// The fourteen lines "Player0=" ... "Player9=", "Flop=", "Turn=", "River=", "Dead=", each ended by CR LF.
std::string FormatScenarioText(const ScenarioData& scenario);

// Why a scenario file was not read.
enum class ScenarioReadResult
{
    Ok,
    Missing,
    NotAFile,   // a folder, a FIFO, a device ...
    TooLarge,   // over kMaxScenarioFileBytes
    Unreadable, // no permission or a read error
    Utf16,      // a UTF-16 text (byte-order mark or zero bytes): scenario files are 8-bit text
    NoScenario, // empty, or no line of a scenario field
    Damaged,    // control characters (random bytes), or a file in the writer's form cut off
};
constexpr size_t kMaxScenarioFileBytes = 16u << 20;

// What the bytes of a scenario file hold (before decoding): Ok, NoScenario when no line sets a field,
// Damaged for a control character other than tab, CR and LF (text files hold none), or for a file in the
// writer's form (its lines start "Player0=", "Player1=" in this order) that stops before its fourteenth
// line or inside a line. A hand-made file in another order or with fewer lines is read as the reading
// rules say.
ScenarioReadResult CheckScenarioBytes(std::string_view bytes);

// Reads a scenario file (8-bit text: UTF-8, else Windows-1252); scenario is untouched unless the result
// is Ok.
ScenarioReadResult ReadScenarioFile(const std::string& strPath, ScenarioData& scenario);

// The message that tells the user why the file was not loaded ("%s" stands for the path); "" for Ok.
const char* GetScenarioReadMessage(ScenarioReadResult result);
// Writes the file as UTF-8 (replacing it atomically); false when that fails.
[[nodiscard]] bool WriteScenarioFile(const std::string& strPath, const ScenarioData& scenario);
