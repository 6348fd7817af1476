/*
 * Creates a plain wxButton and then gives it its picture and tooltip. The full constructor goes
 * through Create, so a button made with the default constructor and a later Create call ends up
 * the same.
 */
#include "platform/ui/XPStyleButtonST.h"

#include "platform/ui/ResourceCatalogue.h"

CXPStyleButtonST::CXPStyleButtonST(wxWindow* pParent, wxWindowID nId, const wxString& strCaption,
                                   int nBitmapId, const wxString& strTooltip, const wxPoint& pos,
                                   const wxSize& size, long nStyle)
{
    Create(pParent, nId, strCaption, nBitmapId, strTooltip, pos, size, nStyle);
}

bool CXPStyleButtonST::Create(wxWindow* pParent, wxWindowID nId, const wxString& strCaption, int nBitmapId,
                              const wxString& strTooltip, const wxPoint& pos, const wxSize& size, long nStyle)
{
    // Without a caption the button shrinks to fit its picture. The picture and tooltip need the
    // created window, so they follow.
    if (!wxButton::Create(pParent, nId, strCaption, pos, size,
                          nStyle | (strCaption.empty() ? wxBU_EXACTFIT : 0)))
        return false;
    SetBitmapResource(nBitmapId);
    SetTooltipText(strTooltip);
    return true;
}

bool CXPStyleButtonST::SetBitmapResource(int nBitmapId)
{
    m_nBitmapId = nBitmapId;
    const wxBitmap bitmap = nBitmapId != 0 ? LoadResourceBitmapMasked(nBitmapId) : wxBitmap();
    if (bitmap.IsOk()) {
        SetBitmap(bitmap, wxLEFT);
        // The gap between picture and text is needed only with a caption.
        if (!GetLabel().empty())
            SetBitmapMargins(4, 0);
    }
    // wx caches the best size, so a new picture would otherwise be laid out with the old measure.
    InvalidateBestSize();
    return bitmap.IsOk();
}

void CXPStyleButtonST::SetTooltipText(const wxString& strTooltip)
{
    if (strTooltip.empty())
        UnsetToolTip();
    else
        SetToolTip(strTooltip);
}
