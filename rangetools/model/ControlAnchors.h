#pragma once

#include "rangetools/model/DialogLayout.h"

#include <functional>
#include <vector>

// How one axis of a control follows a resize of its dialog.
enum class EAnchor
{
    Fixed,         // start and extent fixed
    Stretch,       // start fixed, end glued to the client's far edge at the recorded gap
    Trail,         // extent fixed, end glued to the client's far edge: the control travels with it
    StretchBefore, // start fixed, end glued to the start of the neighbour control at the recorded gap
    TrailBefore,   // extent fixed, end glued to the start of the neighbour control
};

struct AxisAnchor
{
    EAnchor kind = EAnchor::Fixed;
    int nNeighbour = 0; // control id for StretchBefore and TrailBefore
};

// The anchor records of one dialog's arrangement routine: a list of controls with their anchoring per
// axis, recorded from the controls' rectangles when the dialog opens and applied at every resize through
// GetControlEdge. Controls are placed in the order they were added; a control glued to a neighbour must
// come after it, since the neighbour's current rectangle is read.
class CControlAnchors
{
  public:
    // Adds a managed control (before Record).
    void Add(int nId, AxisAnchor horizontal, AxisAnchor vertical);

    // Takes each control's rectangle (client coordinates) and the gaps to the client's far edges and to
    // the neighbours. A control the lookup does not find is left out of the layout.
    void Record(const ControlRectLookup& dialog, int nClientWidth, int nClientHeight);
    bool IsRecorded() const { return m_bRecorded; }

    // Computes each recorded control's rectangle for the client size and hands it to fnPlace (which moves
    // the control, so that later controls read their neighbours' new rectangles). Nothing before Record.
    void Apply(const ControlRectLookup& dialog, int nClientWidth, int nClientHeight,
               const std::function<void(int nId, const EdgeRect& rc)>& fnPlace) const;

  private:
    struct Axis
    {
        AxisAnchor anchor;
        int nStart = 0;
        int nExtent = 0;
        int nFarGap = 0;       // client far edge - control end
        int nNeighbourGap = 0; // neighbour start - control end
    };
    struct Entry
    {
        int nId = 0;
        Axis axes[2]; // horizontal, vertical
        bool bFound = false;
    };

    static void RecordAxis(const ControlRectLookup& dialog, Axis& axis, int nStart, int nEnd, int nClient,
                           bool bVertical);
    static void ApplyAxis(const ControlRectLookup& dialog, const Axis& axis, int nId, int nClient,
                          bool bVertical, int& nStart, int& nEnd);

    std::vector<Entry> m_aEntries;
    bool m_bRecorded = false;
};
