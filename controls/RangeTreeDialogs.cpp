#include "controls/RangeTreeDialogs.h"

#include <wx/textdlg.h>

#include <utility>

namespace {

RangeTreeProgressOpener s_progressOpener;
RangeTreeNameAsker s_nameAsker;

std::unique_ptr<CRangeTreeProgress> OpenDefaultProgress(const RangeTreeProgressRequest&)
{
    return nullptr;
}

bool AskDefaultName(RangeTreeNameRequest& request)
{
    wxTextEntryDialog dialog(request.pParent, request.strPrompt, request.strCaption, request.strName);
    if (request.nPlaceX != -1 && request.nPlaceY != -1)
        dialog.Move(request.nPlaceX, request.nPlaceY);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    request.strName = dialog.GetValue();
    return true;
}

} // namespace

std::unique_ptr<CRangeTreeProgress> OpenRangeTreeProgress(const RangeTreeProgressRequest& request)
{
    return s_progressOpener ? s_progressOpener(request) : OpenDefaultProgress(request);
}

RangeTreeProgressOpener SetRangeTreeProgressOpener(RangeTreeProgressOpener opener)
{
    return std::exchange(s_progressOpener, std::move(opener));
}

bool AskRangeTreeName(RangeTreeNameRequest& request)
{
    return s_nameAsker ? s_nameAsker(request) : AskDefaultName(request);
}

RangeTreeNameAsker SetRangeTreeNameAsker(RangeTreeNameAsker asker)
{
    return std::exchange(s_nameAsker, std::move(asker));
}
