// The main dialog's "Equity graph" row buttons.
#include "app/BrantelDlg.h"

#include "app/EquityGraphDialog.h"
#include "app/model/EquityGraphOpening.h"

// Turns the dialog's present input into a modal equity graph for one player row.
void CBrantelDlg::OnEquityGraphRow(int nRow)
{
    if (nRow < 0 || nRow >= kPlayerRows)
        return;
    // Fields are read anew per call, so unevaluated edits count too.
    const EquityGraphOpening opening = MakeEquityGraphOpening(ReadInput(), nRow);
    CEquityGraphDialog dialog(this, opening.ranges, opening.strBoard, opening.strDead, opening.nPlayerSlot);
    dialog.DoModal();
}
