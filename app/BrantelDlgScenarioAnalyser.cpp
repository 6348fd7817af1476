// The main dialog's "Scenario analyser" row buttons.
#include "analysis/ScenarioAnalyser.h"
#include "app/BrantelDlg.h"
#include "app/model/MainDialogInput.h"
#include "sharedobjects/WindowContext.h"

#include <algorithm>

namespace {
std::string WithoutBlanks(std::string strText)
{
    strText.erase(std::remove(strText.begin(), strText.end(), ' '), strText.end());
    return strText;
}
} // namespace

void CBrantelDlg::OnScenarioAnalyserRow(int nRow)
{
    if (nRow < 0 || nRow >= kPlayerRows)
        return;
    const MainDialogInput input = ReadInput();
    CScenarioAnalyser dialog(this, GetWindowContext());
    // The row's range first, also when empty, then every other active row with a range, in row order.
    size_t nRange = 0;
    dialog.m_strRanges[nRange++] = ::GetRowRangeText(input, nRow, true);
    for (int nOther = 0; nOther < kPlayerRows; ++nOther)
        if (nOther != nRow)
            if (std::string strRange = ::GetRowRangeText(input, nOther, false); !strRange.empty())
                dialog.m_strRanges[nRange++] = strRange;
    dialog.m_strFlop = input.bFlopUsed ? WithoutBlanks(input.strFlop) : std::string();
    dialog.m_strTurn = input.bTurnUsed ? WithoutBlanks(input.strTurn) : std::string();
    dialog.m_strDead = input.bDeadUsed ? WithoutBlanks(input.strDead) : std::string();
    dialog.m_nHeroSlot = nRow;
    dialog.DoModal();
}
