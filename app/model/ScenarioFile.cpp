/*
 * Converts scenarios between their line-based text and ScenarioData, and reads and writes them as
 * files. Reading goes in a fixed order: the size-limited bytes are loaded, UTF-16 is refused, the
 * raw bytes are checked for damage, and only then is the text decoded and parsed. The check and
 * the parser recognise keys by the same rules, so a change to one belongs in the other too. The
 * check also relies on the line order and line ends that the formatter writes.
 */
#include "app/model/ScenarioFile.h"

#include "platform/base/Encoding.h"
#include "platform/base/FileIO.h"

#include <vector>

namespace {
constexpr size_t kLineChunk = 9999;

std::string_view Trim(std::string_view str)
{
    const char* pszBlanks = " \t\r\n\v\f";
    const size_t nFirst = str.find_first_not_of(pszBlanks);
    if (nFirst == std::string_view::npos)
        return {};
    const size_t nLast = str.find_last_not_of(pszBlanks);
    return str.substr(nFirst, nLast - nFirst + 1);
}

// Reads the digits at the start: "3x" gives 3, and text without a leading digit gives 0. The value
// is refused with -1 once it passes 1000, long before the int could overflow.
int LeadingRowNumber(std::string_view str)
{
    int nValue = 0;
    for (char c : str) {
        if (c < '0' || c > '9')
            break;
        nValue = nValue * 10 + (c - '0');
        if (nValue > 1000)
            return -1;
    }
    return nValue;
}

// Only the line as a whole is trimmed, so blanks next to the "=" stay in the key or the value:
// "Flop = Kd" has the key "Flop " and is skipped.
void ApplyLine(std::string_view strLine, ScenarioData& scenario)
{
    strLine = Trim(strLine);
    const size_t nEqual = strLine.find('=');
    if (strLine.empty() || nEqual == std::string_view::npos || nEqual < 2)
        return;
    const std::string_view strKey = strLine.substr(0, nEqual);
    const std::string strValue(strLine.substr(nEqual + 1));
    if (strKey == "Flop")
        scenario.strFlop = strValue;
    else if (strKey == "Turn")
        scenario.strTurn = strValue;
    else if (strKey == "River")
        scenario.strRiver = strValue;
    else if (strKey == "Dead")
        scenario.strDead = strValue;
    else if (strKey.substr(0, 6) == "Player") {
        // "Player=" also gives row 0; "Player10=" gives 10 and is skipped.
        const int nRow = LeadingRowNumber(strKey.substr(6));
        if (nRow >= 0 && nRow < 10)
            scenario.astrRanges[static_cast<size_t>(nRow)] = strValue;
    }
}
} // namespace

ScenarioData ParseScenarioText(std::string_view strText)
{
    ScenarioData scenario;
    size_t nPos = 0;
    while (nPos < strText.size()) {
        size_t nEnd = strText.find('\n', nPos);
        if (nEnd == std::string_view::npos)
            nEnd = strText.size();
        std::string_view strLine = strText.substr(nPos, nEnd - nPos);
        nPos = nEnd + 1;
        // Each piece goes through ApplyLine as a line of its own, so a later piece is dropped
        // unless it happens to start with a known key and "=".
        while (strLine.size() > kLineChunk) {
            // Pieces end between characters, so no value keeps half a character.
            size_t nPiece = Utf8CutLength(strLine, kLineChunk);
            // A cut length of 0 would remove nothing and loop forever, so such a piece is cut at
            // the full 9,999 bytes.
            nPiece = nPiece > 0 ? nPiece : kLineChunk;
            ApplyLine(strLine.substr(0, nPiece), scenario);
            strLine.remove_prefix(nPiece);
        }
        ApplyLine(strLine, scenario);
    }
    return scenario;
}

// Empty fields get their line too, because CheckScenarioBytes expects fourteen keys in a file that
// starts this way.
std::string FormatScenarioText(const ScenarioData& scenario)
{
    std::string strText;
    for (size_t i = 0; i < scenario.astrRanges.size(); ++i)
        strText += "Player" + std::to_string(i) + "=" + scenario.astrRanges[i] + "\r\n";
    strText += "Flop=" + scenario.strFlop + "\r\n";
    strText += "Turn=" + scenario.strTurn + "\r\n";
    strText += "River=" + scenario.strRiver + "\r\n";
    strText += "Dead=" + scenario.strDead + "\r\n";
    return strText;
}

ScenarioReadResult CheckScenarioBytes(std::string_view bytes)
{
    // Without the cast, bytes from 0x80 up, which UTF-8 and Windows-1252 letters use, could
    // compare as negative and so count as control characters.
    for (char c : bytes)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F)
            return ScenarioReadResult::Damaged;
    // The lines that set a field, in file order, by their keys.
    std::vector<std::string> keys;
    size_t nPos = 0;
    while (nPos < bytes.size()) {
        size_t nEnd = bytes.find('\n', nPos);
        if (nEnd == std::string_view::npos)
            nEnd = bytes.size();
        const std::string_view strLine = Trim(bytes.substr(nPos, nEnd - nPos));
        nPos = nEnd + 1;
        const size_t nEqual = strLine.find('=');
        if (strLine.empty() || nEqual == std::string_view::npos || nEqual < 2)
            continue;
        const std::string strKey(strLine.substr(0, nEqual));
        const int nRow =
            strKey.starts_with("Player") ? LeadingRowNumber(std::string_view(strKey).substr(6)) : -1;
        if (strKey == "Flop" || strKey == "Turn" || strKey == "River" || strKey == "Dead" ||
            (nRow >= 0 && nRow < 10))
            keys.push_back(strKey);
    }
    if (keys.empty())
        return ScenarioReadResult::NoScenario;
    // The writer's fourteen keys in its order.
    std::vector<std::string> writerKeys;
    for (int i = 0; i < 10; ++i)
        writerKeys.push_back("Player" + std::to_string(i));
    for (const char* pszKey : {"Flop", "Turn", "River", "Dead"})
        writerKeys.emplace_back(pszKey);
    // Two keys are enough to recognise the writer's form. Such a file cut after its "Turn=" line
    // has 12 keys instead of 14; one cut within the "Dead=" value has all 14 but no line end. A
    // final CR without its LF passes, since no value is lost.
    const bool bWriterForm = keys.size() >= 2 && keys[0] == writerKeys[0] && keys[1] == writerKeys[1];
    if (bWriterForm && (keys.size() < writerKeys.size() || !(bytes.ends_with('\n') || bytes.ends_with('\r'))))
        return ScenarioReadResult::Damaged;
    return ScenarioReadResult::Ok;
}

ScenarioReadResult ReadScenarioFile(const std::string& strPath, ScenarioData& scenario)
{
    std::string strBytes;
    switch (ReadFileBytesChecked(strPath, strBytes, kMaxScenarioFileBytes)) {
    case FileReadResult::Ok:
        break;
    case FileReadResult::Missing:
        return ScenarioReadResult::Missing;
    case FileReadResult::NotAFile:
        return ScenarioReadResult::NotAFile;
    case FileReadResult::TooLarge:
        return ScenarioReadResult::TooLarge;
    case FileReadResult::Unreadable:
        return ScenarioReadResult::Unreadable;
    }
    // Either byte-order mark, or the zero bytes of UTF-16 without one, which 8-bit text never holds.
    if (HasUtf16LeBom(strBytes) || strBytes.rfind("\xFE\xFF", 0) == 0 ||
        strBytes.find('\0') != std::string::npos)
        return ScenarioReadResult::Utf16;
    // Runs after the UTF-16 test, because zero bytes would otherwise be reported as damage.
    const ScenarioReadResult check = CheckScenarioBytes(strBytes);
    if (check != ScenarioReadResult::Ok)
        return check;
    // The caller's scenario is first written here, after the checks have passed.
    scenario = ParseScenarioText(DecodeLegacyText(strBytes));
    return ScenarioReadResult::Ok;
}

// Apart from the empty ones, the texts are format strings with one "%s". The 16 MB in the TooLarge
// text is kMaxScenarioFileBytes written out, so the two must change together.
const char* GetScenarioReadMessage(ScenarioReadResult result)
{
    switch (result) {
    case ScenarioReadResult::Ok:
        return "";
    case ScenarioReadResult::Missing:
        return "The scenario file %s does not exist.";
    case ScenarioReadResult::NotAFile:
        return "%s is not a file (a folder or a pipe, for example), so it was not loaded as a scenario.";
    case ScenarioReadResult::TooLarge:
        return "The scenario file %s is larger than 16 MB, so it was not loaded.";
    case ScenarioReadResult::Unreadable:
        return "The scenario file %s could not be read.";
    case ScenarioReadResult::Utf16:
        return "The scenario file %s is a UTF-16 text, so it was not loaded. Scenario files are 8-bit text "
               "(UTF-8).";
    case ScenarioReadResult::NoScenario:
        return "The file %s holds no scenario (it is empty or none of its lines is a player row, board or "
               "dead-card line), so it was not loaded.";
    case ScenarioReadResult::Damaged:
        return "The scenario file %s could not be read completely: it is damaged or cut off, so it was not "
               "loaded.";
    }
    return "";
}

bool WriteScenarioFile(const std::string& strPath, const ScenarioData& scenario)
{
    return WriteFileAtomic(strPath, FormatScenarioText(scenario));
}
