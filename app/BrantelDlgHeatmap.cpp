// The main dialog's row heat-map buttons: the heat map of the row's range against the other active rows
// on the checked board, and the chosen part of the range taken back into a row.
#include "analysis/HeatmapDialog.h"
#include "app/BrantelDlg.h"
#include "app/model/EquityGraphOpening.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/WxText.h"
#include "sharedobjects/WindowContext.h"

void CBrantelDlg::OnHeatmapRow(int nRow)
{
    if (nRow < 0 || nRow >= kPlayerRows)
        return;
    const MainDialogInput input = ReadInput();
    const EquityGraphOpening opening = MakeEquityGraphOpening(input, nRow);
    CHeatmapDialog dialog(this, GetWindowContext());
    dialog.m_astrRanges = opening.ranges;
    dialog.m_strBoard = opening.strBoard;
    dialog.m_strDead = opening.strDead;
    dialog.m_nPosition = nRow;
    for (int r = 0; r < kPlayerRows; ++r)
        dialog.m_astrRowRanges[size_t(r)] = ::GetRowRangeText(input, r, false);
    if (dialog.DoModal() != IDOK)
        return;
    const int nTarget = dialog.m_nTakeRow >= 0 && dialog.m_nTakeRow < kPlayerRows ? dialog.m_nTakeRow : nRow;
    ResetGroupedRange(nTarget);
    SetRowRangeText(nTarget, ToWx(dialog.m_strResult), true);
}
