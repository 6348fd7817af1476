// The application object as the window services of the subsystems' windows: it opens the windows of app/
// and analysis/ that windows of lower subsystems ask for.
#include "analysis/HeatmapDialog.h"
#include "app/BrantelApp.h"
#include "app/EquityCalculatorDialog.h"
#include "app/EquityGraphDialog.h"
#include "app/HandHistoryDialog.h"
#include "platform/ui/DialogIds.h"
#include "sharedobjects/WindowContext.h"

void CBrantelApp::ShowEquityGraph(wxWindow* pParent, const std::array<std::string, 10>& ranges,
                                  const std::string& strBoard, const std::string& strDead, int nPlayer)
{
    // The dialog lives on the stack, so the call returns only after the user has closed it.
    CEquityGraphDialog dialog(pParent, ranges, strBoard, strDead, nPlayer);
    dialog.ShowModal();
}

bool CBrantelApp::AskEquity(wxWindow* pParent, const std::string& strSection, const wxPoint& ptAt,
                            double& dResult)
{
    CEquityCalculatorDialog dialog(pParent);
    // Section and position are handed over as members before DoModal opens the window.
    dialog.m_strSection = strSection;
    dialog.m_nLeft = ptAt.x;
    dialog.m_nTop = ptAt.y;
    // Any other way out than OK leaves dResult untouched, so the caller's value survives a
    // cancelled dialog.
    if (dialog.DoModal() != IDOK)
        return false;
    dResult = dialog.m_dResult;
    return true;
}

bool CBrantelApp::ChooseHeatmapBounds(wxWindow* pParent, const HeatmapOpening& opening, HeatmapFilter& filter)
{
    CHeatmapDialog dialog(pParent, GetWindowContext());
    // The opening values have to be in place before DoModal. They are copied field by field, so a
    // new member of HeatmapOpening needs its own line here to reach the dialog.
    dialog.m_bUsePlayabilityInit = opening.bUsePlayability;
    dialog.m_nPosition = opening.nPosition;
    dialog.m_strDead = opening.strDead;
    dialog.m_astrRanges = opening.astrRanges;
    dialog.m_strBoard = opening.strBoard;
    dialog.m_bTakeToRangeDialog = true;
    if (dialog.DoModal() != IDOK)
        return false;
    // Reached after OK only; a cancelled dialog leaves the caller's filter as it was.
    filter = dialog.m_filter;
    return true;
}

CHandListWindow* CBrantelApp::OpenEVHandList(CHandHistoryParserPool* pPool, const std::string& strSection,
                                             wxWindow* pOwner)
{
    // Unlike the modal dialogs above, this window outlives the call: it is created on the heap,
    // and the application object keeps no pointer to it.
    return new CHandHistoryDialog(pPool, strSection, pOwner, 1, nullptr);
}
