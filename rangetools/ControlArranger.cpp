/*
 * Keeps registered child controls of a dialog at their anchored places whenever the dialog changes
 * size. A recording pass hands the current rectangles and client size to m_anchors; later passes
 * let m_anchors work out new rectangles, which are then set on the controls. Recording has to come
 * first, because the size handler ignores events until m_anchors holds a record.
 */
#include "rangetools/ControlArranger.h"

#include "platform/ui/ScrollBars.h"

#include <wx/window.h>

CControlArranger::CControlArranger(wxWindow* pDialog) : m_pDialog(pDialog)
{
    m_pDialog->Bind(wxEVT_SIZE, &CControlArranger::OnSize, this);
}

CControlArranger::~CControlArranger()
{
    // The handler is bound to this plain object, so it must go before the object does; the dialog
    // has to be alive here.
    m_pDialog->Unbind(wxEVT_SIZE, &CControlArranger::OnSize, this);
}

void CControlArranger::Add(int nId, AxisAnchor horizontal, AxisAnchor vertical)
{
    m_anchors.Add(nId, horizontal, vertical);
}

ControlRectLookup CControlArranger::Lookup() const
{
    return [pDialog = m_pDialog](int nId, EdgeRect& rc) {
        // FindWindow also searches nested windows; a match with another parent is refused because
        // its rectangle is relative to that parent.
        const wxWindow* pControl = pDialog->FindWindow(nId);
        if (!pControl || pControl->GetParent() != pDialog)
            return false;
        // Children's rectangles are in the dialog's client coordinates already.
        const wxRect rect = pControl->GetRect();
        rc = {rect.x, rect.y, rect.x + rect.width, rect.y + rect.height};
        return true;
    };
}

void CControlArranger::ArrangeControls(bool bRecord)
{
    const wxSize client = m_pDialog->GetClientSize();
    if (bRecord) {
        m_anchors.Record(Lookup(), client.x, client.y);
        return;
    }
    m_anchors.Apply(Lookup(), client.x, client.y, [this](int nId, const EdgeRect& rc) {
        if (wxWindow* pControl = m_pDialog->FindWindow(nId)) {
            // A window squeezed below its layout leaves a scrolled control less room than its bars need.
            FitScrollBarsToSize(pControl, wxSize(rc.Width(), rc.Height()));
            pControl->SetSize(rc.nLeft, rc.nTop, rc.Width(), rc.Height(), wxSIZE_ALLOW_MINUS_ONE);
        }
    });
    m_pDialog->Refresh();
}

void CControlArranger::SetMinimumTrackingSize(const wxSize& size)
{
    m_pDialog->SetMinSize(size);
}

void CControlArranger::OnSize(wxSizeEvent& event)
{
    event.Skip();
    if (m_pDialog->GetChildren().IsEmpty() || !m_anchors.IsRecorded())
        return;
    ArrangeControls(false);
}
