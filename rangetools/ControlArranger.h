#pragma once

#include "rangetools/model/ControlAnchors.h"

#include <wx/gdicmn.h>

class wxSizeEvent;
class wxWindow;

// The arrangement routine of a resizable dialog without sizers: the dialog adds its managed controls
// (direct children, by id) with their anchoring, calls ArrangeControls(true) once its controls stand at
// their opening places and ArrangeControls(false) at once after it; from then on every size event of the
// dialog applies the layout again (a size event before the dialog has children, or before recording, does
// nothing). The minimum tracking size becomes the window's minimum size: GTK holds it while the user drags
// any edge, which is what ApplyMinimumTrackingSize describes for each edge.
class CControlArranger
{
  public:
    explicit CControlArranger(wxWindow* pDialog);
    ~CControlArranger();
    CControlArranger(const CControlArranger&) = delete;
    CControlArranger& operator=(const CControlArranger&) = delete;

    void Add(int nId, AxisAnchor horizontal, AxisAnchor vertical);

    // true: records the anchors from the controls' current rectangles and the client size; false: places
    // every managed control for the current client size and repaints the dialog.
    void ArrangeControls(bool bRecord);

    // Window size in pixels below which the user cannot drag the frame.
    void SetMinimumTrackingSize(const wxSize& size);

  private:
    void OnSize(wxSizeEvent& event);
    ControlRectLookup Lookup() const;

    wxWindow* m_pDialog;
    CControlAnchors m_anchors;
};
