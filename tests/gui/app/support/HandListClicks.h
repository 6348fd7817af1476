#pragma once

// Clicks on a row of a hand list through the X server, as a user clicks.
#include "controls/OwnerdrawedListCtrl.h"
#include "tests/support/UserInput.h"

#include <wx/uiaction.h>

// A left click into row nItem, nColumnX pixels from the list's left edge.
inline void ClickListRow(COwnerdrawedListCtrl* pList, int nItem, int nColumnX = 30)
{
    const wxRect rcItem = pList->GetItemRect(nItem);
    const wxPoint pt =
        pList->GetRowsWindow()->ClientToScreen(wxPoint(rcItem.x + nColumnX, rcItem.y + rcItem.height / 2));
    wxUIActionSimulator simulator;
    simulator.MouseMove(pt);
    HandlePendingEvents();
    simulator.MouseClick();
    HandlePendingEvents();
}
