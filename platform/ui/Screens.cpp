#include "platform/ui/Screens.h"

#include <wx/display.h>

#include <vector>

wxRect UniteRects(const wxRect* pRects, int nCount)
{
    wxRect rcUnion;
    for (int i = 0; i < nCount; ++i) {
        if (pRects[i].IsEmpty())
            continue;
        rcUnion = rcUnion.IsEmpty() ? pRects[i] : rcUnion.Union(pRects[i]);
    }
    return rcUnion;
}

wxRect GetVirtualScreenRect()
{
    std::vector<wxRect> aAreas;
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i)
        aAreas.push_back(wxDisplay(i).GetClientArea());
    wxRect rcVirtual = UniteRects(aAreas.data(), static_cast<int>(aAreas.size()));
    if (rcVirtual.IsEmpty() && wxDisplay::GetCount() > 0)
        rcVirtual = wxDisplay(0u).GetGeometry();
    return rcVirtual;
}
