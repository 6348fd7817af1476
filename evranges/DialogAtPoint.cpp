#include "evranges/DialogAtPoint.h"

#include "common/IniProfile.h"
#include "common/ui/WindowPlacer.h"
#include "evranges/model/PointPlacement.h"
#include "platform/ui/Screens.h"

#include <wx/window.h>

#include <algorithm>

void PlaceDialogAtPoint(wxWindow* pDialog, const CIniProfile& store, int nPosX, int nPosY,
                        const std::string& strSection)
{
    if (nPosX == -1 && nPosY == -1) {
        FitWindowIntoWorkArea(pDialog);
        return;
    }
    const wxRect rcScreen = GetVirtualScreenRect();
    const EdgeRect rcVirtual{rcScreen.GetLeft(), rcScreen.GetTop(), rcScreen.GetRight() + 1,
                             rcScreen.GetBottom() + 1};
    // The stored size is the client size (as the window placement keeps it); the place counts the frame,
    // the one the window manager will put around the dialog: the toolkit's own size of a dialog not shown
    // yet may leave it out, and a reopened dialog would stand lower by half its height.
    const wxSize size = OuterWindowSize(pDialog);
    const wxSize szFrame = size - pDialog->GetClientSize();
    const CIniProfile& ini = store;
    const int nStoredWidth = ini.GetInt(strSection, "Width", 0);
    const int nStoredHeight = ini.GetInt(strSection, "Height", 0);
    const PointPlacement place =
        PlaceAtPoint(nPosX, nPosY, size.x, size.y, rcVirtual, nStoredWidth > 0 ? nStoredWidth + szFrame.x : 0,
                     nStoredHeight > 0 ? nStoredHeight + szFrame.y : 0);
    if (place.bSize) {
        const wxSize minClient = pDialog->GetMinClientSize();
        pDialog->SetClientSize(std::max(place.nWidth - szFrame.x, minClient.x),
                               std::max(place.nHeight - szFrame.y, minClient.y));
    }
    MoveWindowTo(pDialog, wxPoint(place.nX, place.nY));
    FitWindowIntoWorkArea(pDialog);
}
