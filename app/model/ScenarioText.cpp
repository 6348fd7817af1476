/*
 * Cuts the text at its bars and reads the fields by position: fields 0 and 1 are the first pair,
 * field 2 is the board, and further pairs start at field 3. Each pair is stored under the row of
 * its position name, so a later pair for the same row replaces an earlier one.
 */
#include "app/model/ScenarioText.h"

#include "common/CardText.h"

#include <vector>

namespace {
// The fields that are followed by "|"; text after the last "|" is no field.
std::vector<std::string> SplitFields(const std::string& strText)
{
    std::vector<std::string> aFields;
    size_t nStart = 0;
    for (size_t nBar = strText.find('|'); nBar != std::string::npos; nBar = strText.find('|', nStart)) {
        aFields.push_back(strText.substr(nStart, nBar - nStart));
        nStart = nBar + 1;
    }
    return aFields;
}

void PutRange(ScenarioData& scenario, const std::string& strRange, const std::string& strPosition)
{
    const int nRow = ParsePositionName(strPosition);
    if (nRow >= 0 && nRow < static_cast<int>(scenario.astrRanges.size()))
        scenario.astrRanges[static_cast<size_t>(nRow)] = strRange;
}
} // namespace

ScenarioData ParseTakenScenario(const std::string& strText)
{
    ScenarioData scenario;
    const std::vector<std::string> aFields = SplitFields(strText);
    if (aFields.size() >= 2)
        PutRange(scenario, aFields[0], aFields[1]);
    if (aFields.size() >= 3) {
        const std::string& strBoard = aFields[2];
        if (strBoard.size() >= 6)
            scenario.strFlop = strBoard.substr(0, 6);
        // An eight-character board such as "Kd7c2h5s" sets flop and turn and leaves the river
        // empty.
        if (strBoard.size() >= 8)
            scenario.strTurn = strBoard.substr(6, 2);
        if (strBoard.size() >= 10)
            scenario.strRiver = strBoard.substr(8, 2);
    }
    // Without a last bar, "AhAs|BU|Kd7c2h|QQ+|BB" has four fields, so QQ+ has no partner and is
    // left out.
    for (size_t i = 3; i + 1 < aFields.size(); i += 2)
        PutRange(scenario, aFields[i], aFields[i + 1]);
    return scenario;
}
