// The main dialog's row buttons "Hand range calculator": the hands of the row's range within an equity
// band against the other active rows, taken back into the row or into an empty one.
#include "app/BrantelDlg.h"
#include "app/model/EquityGraphOpening.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/WxText.h"
#include "rangeeditor/HandrangeCalculatorDialog.h"
#include "sharedobjects/WindowContext.h"

void CBrantelDlg::OnRangeCalculatorRow(int nRow)
{
    if (nRow < 0 || nRow >= kPlayerRows)
        return;
    const MainDialogInput input = ReadInput();
    const EquityGraphOpening opening = MakeEquityGraphOpening(input, nRow);
    CHandrangeCalculatorDialog dialog(this, GetWindowContext());
    // Every row's text while its active box is ticked; the own row's goes in as the from-range.
    for (int r = 0; r < kPlayerRows; ++r)
        if (r != nRow)
            dialog.m_astrPositionRanges[size_t(r)] = ::GetRowRangeText(input, r, false);
    dialog.m_strFromRange = ::GetRowRangeText(input, nRow, true);
    dialog.m_nOwnPosition = nRow;
    dialog.m_strBoard = opening.strBoard;
    dialog.m_strDeadCards = opening.strDead;
    if (dialog.DoModal() != IDOK)
        return;
    const int nTarget =
        dialog.m_nPosition >= 0 && dialog.m_nPosition < kPlayerRows ? dialog.m_nPosition : nRow;
    ResetGroupedRange(nTarget);
    SetRowRangeText(nTarget, ToWx(dialog.m_strResult), true);
}
