#include "app/model/ScenarioFile.h"

#include "platform/base/Encoding.h"
#include "platform/base/FileIO.h"

#include <vector>

namespace {
constexpr size_t kLineChunk = 9999;
constexpr size_t kMaxFileBytes = 16u << 20;

std::string_view Trim(std::string_view str)
{
    const char* pszBlanks = " \t\r\n\v\f";
    const size_t nFirst = str.find_first_not_of(pszBlanks);
    if (nFirst == std::string_view::npos)
        return {};
    const size_t nLast = str.find_last_not_of(pszBlanks);
    return str.substr(nFirst, nLast - nFirst + 1);
}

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
        while (strLine.size() > kLineChunk) {
            ApplyLine(strLine.substr(0, kLineChunk), scenario);
            strLine.remove_prefix(kLineChunk);
        }
        ApplyLine(strLine, scenario);
    }
    return scenario;
}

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

bool ReadScenarioFile(const std::string& strPath, ScenarioData& scenario)
{
    std::string strBytes;
    if (!ReadFileBytes(strPath, strBytes, kMaxFileBytes))
        return false;
    scenario = ParseScenarioText(DecodeLegacyText(strBytes));
    return true;
}

bool WriteScenarioFile(const std::string& strPath, const ScenarioData& scenario)
{
    return WriteFileAtomic(strPath, FormatScenarioText(scenario));
}
