/*
 * Connects the EV view's range editing to the two node range dialogs. Each editor fills a dialog
 * from the request, runs it modally and writes the result back only on OK, so a cancelled request
 * keeps its values. Installing also registers the factory that turns save texts into condition
 * lists.
 */
#include "evranges/EVRangeEditorHooks.h"

#include "controls/model/ConditionTextSource.h"
#include "ev/EVRangeEditors.h"
#include "evranges/HandRangeDialogEVPostflop.h"
#include "evranges/HandRangeDialogEVPreflop.h"
#include "platform/ui/DialogIds.h"
#include "sharedobjects/WindowContext.h"

#include <algorithm>
#include <iterator>

namespace {

bool EditPreflopRange(EVPreflopRangeRequest& request)
{
    CHandRangeDialogEVPreflop dialog(request.pParent, *request.pContext);
    dialog.m_strRange = request.strRange;
    dialog.m_strParentRange = request.strParentRange;
    dialog.m_nPlayer = request.nPlayer;
    dialog.m_nPosX = request.ptPos.x;
    dialog.m_nPosY = request.ptPos.y;
    if (dialog.DoModal() != IDOK)
        return false;
    request.strRange = dialog.m_strRange;
    return true;
}

bool EditPostflopConditions(EVPostflopRangeRequest& request)
{
    CHandRangeDialogEVPostflop dialog(request.pParent, *request.pContext);
    // The members have to be filled before DoModal, which sets up the controls, the title and the
    // place from them.
    dialog.m_Conditions.Copy(request.conditions);
    dialog.m_nSelectedCondition = request.nSelectedCondition;
    dialog.m_nPlayer = request.nPlayer;
    // Stops at the shorter of the two arrays, so neither is overrun should their sizes differ.
    for (size_t i = 0; i < std::min(std::size(request.astrOtherRanges), std::size(dialog.m_strOtherRanges));
         ++i)
        dialog.m_strOtherRanges[i] = request.astrOtherRanges[i];
    dialog.m_nPosX = request.ptPos.x;
    dialog.m_nPosY = request.ptPos.y;
    if (dialog.DoModal() != IDOK)
        return false;
    request.conditions.Copy(dialog.m_Conditions);
    return true;
}

} // namespace

void InstallEVRangeEditors()
{
    // The saved-list tree's items carry condition lists read from their save texts; a list the user saved
    // in the older form selects the hands it names.
    SetConditionListFactory([](const std::string& strText) -> std::unique_ptr<CConditionTextSource> {
        // A text that yields no list is passed on as null, without the repair.
        auto pList = CConditionsEVORList::ParseSaveText(strText);
        if (pList)
            pList->RepairUnsetOptions();
        return pList;
    });
    SetEVPreflopRangeEditor(EditPreflopRange);
    SetEVPostflopRangeEditor(EditPostflopConditions);
}
