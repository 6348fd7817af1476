#include "evranges/DialogAtPoint.h"

#include "common/AppContext.h"
#include "common/IniProfile.h"
#include "evranges/model/PointPlacement.h"
#include "platform/ui/Screens.h"

#include <wx/window.h>

#include <algorithm>

void PlaceDialogAtPoint(wxWindow* pDialog, int nPosX, int nPosY, const std::string& strSection)
{
    if (nPosX == -1 && nPosY == -1)
        return;
    const wxRect rcScreen = GetVirtualScreenRect();
    const EdgeRect rcVirtual{rcScreen.GetLeft(), rcScreen.GetTop(), rcScreen.GetRight() + 1,
                             rcScreen.GetBottom() + 1};
    const wxSize size = pDialog->GetSize();
    const CIniProfile& ini = GetSettingsStore();
    const PointPlacement place =
        PlaceAtPoint(nPosX, nPosY, size.x, size.y, rcVirtual, ini.GetInt(strSection, "Width", 0),
                     ini.GetInt(strSection, "Height", 0));
    if (place.bSize)
        pDialog->SetSize(place.nX, place.nY, std::max(place.nWidth, pDialog->GetMinSize().x),
                         std::max(place.nHeight, pDialog->GetMinSize().y));
    else
        pDialog->Move(place.nX, place.nY);
}
