/*
 * Collects the starting ranges, board and dead cards for an equity graph from the main dialog's
 * input, and names its image through the scenario helper.
 */
#include "app/model/EquityGraphOpening.h"

#include "analysis/model/ScenarioAnalysis.h"

#include <algorithm>
#include <vector>

namespace {

std::string WithoutBlanks(std::string strText)
{
    // Commas go too, so "Ah, Kd" joins as "AhKd".
    std::erase_if(strText, [](char c) { return c == ' ' || c == '\t' || c == ','; });
    return strText;
}

} // namespace

EquityGraphOpening MakeEquityGraphOpening(const MainDialogInput& input, int nRow)
{
    EquityGraphOpening opening;
    opening.nPlayerSlot = nRow;
    // The row's own range first; an empty one leaves no gap.
    std::vector<std::string> ranges;
    // The chosen row counts even when it is not active; an nRow outside the rows adds nothing
    // here.
    if (nRow >= 0 && nRow < MainDialogInput::kRows && !TrimBlanks(input.rows[nRow].strText).empty())
        ranges.push_back(TrimBlanks(input.rows[nRow].strText));
    for (int r = 0; r < MainDialogInput::kRows; ++r) {
        const std::string strRange = TrimBlanks(input.rows[r].strText);
        // Skipping nRow keeps its range from being listed twice.
        if (r != nRow && input.rows[r].bActive && !strRange.empty())
            ranges.push_back(strRange);
    }
    // At most one text per row was gathered, so opening.ranges must have room for kRows.
    std::copy(ranges.begin(), ranges.end(), opening.ranges.begin());
    if (input.bFlopUsed)
        opening.strBoard += WithoutBlanks(input.strFlop);
    if (input.bTurnUsed)
        opening.strBoard += WithoutBlanks(input.strTurn);
    if (input.bRiverUsed)
        opening.strBoard += WithoutBlanks(input.strRiver);
    if (input.bDeadUsed)
        opening.strDead = WithoutBlanks(input.strDead);
    return opening;
}

std::string BuildImageName(const std::vector<std::string>& ranges, const std::string& strBoard)
{
    return BuildScenarioImageName(ranges, strBoard, std::string());
}
