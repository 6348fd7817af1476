/*
 * Moves and stretches a dialog's controls when its client area changes size. Add lists the
 * controls, Record measures each one found and stores its start, extent and gaps per axis, and
 * Apply rebuilds the rectangles from those records through GetControlEdge. Apply leaves the
 * records untouched, so repeated resizes start from the same measurements and rounding or
 * squeezing does not build up.
 */
#include "rangetools/model/ControlAnchors.h"

void CControlAnchors::Add(int nId, AxisAnchor horizontal, AxisAnchor vertical)
{
    Entry entry;
    entry.nId = nId;
    entry.axes[0].anchor = horizontal;
    entry.axes[1].anchor = vertical;
    m_aEntries.push_back(entry);
}

void CControlAnchors::RecordAxis(const ControlRectLookup& dialog, Axis& axis, int nStart, int nEnd,
                                 int nClient, bool bVertical)
{
    // With start 10, end 110 and client size 200, the extent is 100 and the far gap 90. If the
    // neighbour starts at 120, its gap is 10.
    axis.nStart = nStart;
    axis.nExtent = nEnd - nStart;
    axis.nFarGap = nClient - nEnd;
    axis.nNeighbourGap = 0;
    if (axis.anchor.kind == EAnchor::StretchBefore || axis.anchor.kind == EAnchor::TrailBefore) {
        EdgeRect rcNeighbour;
        if (dialog(axis.anchor.nNeighbour, rcNeighbour))
            axis.nNeighbourGap = (bVertical ? rcNeighbour.nTop : rcNeighbour.nLeft) - nEnd;
    }
}

void CControlAnchors::Record(const ControlRectLookup& dialog, int nClientWidth, int nClientHeight)
{
    for (Entry& entry : m_aEntries) {
        EdgeRect rc;
        // Set afresh at every Record, so a control that has since disappeared drops out. An entry
        // added after Record keeps bFound false and is skipped until the next one.
        entry.bFound = dialog && dialog(entry.nId, rc);
        if (!entry.bFound)
            continue;
        RecordAxis(dialog, entry.axes[0], rc.nLeft, rc.nRight, nClientWidth, false);
        RecordAxis(dialog, entry.axes[1], rc.nTop, rc.nBottom, nClientHeight, true);
    }
    m_bRecorded = true;
}

void CControlAnchors::ApplyAxis(const ControlRectLookup& dialog, const Axis& axis, int nId, int nClient,
                                bool bVertical, int& nStart, int& nEnd)
{
    // Must be set before the switch, since GetControlEdge reads nStart as its base. For a control
    // recorded at 10 to 110 in a client of 200, a client of 300 gives 10 to 110 for Fixed, 10 to
    // 210 for Stretch and 110 to 210 for Trail.
    nStart = axis.nStart;
    switch (axis.anchor.kind) {
    case EAnchor::Fixed:
        GetControlEdge(dialog, bVertical, &nEnd, &nStart, nId, EDGE_EXTENT, axis.nExtent, nullptr, nClient);
        break;
    case EAnchor::Stretch:
        GetControlEdge(dialog, bVertical, &nEnd, &nStart, nId, EDGE_CLIENT, axis.nFarGap, nullptr, nClient);
        break;
    case EAnchor::Trail:
        GetControlEdge(dialog, bVertical, &nEnd, &nStart, nId, EDGE_CLIENT, axis.nFarGap, nullptr, nClient);
        nStart = nEnd - axis.nExtent;
        break;
    case EAnchor::StretchBefore:
        GetControlEdge(dialog, bVertical, &nEnd, &nStart, nId, axis.anchor.nNeighbour, axis.nNeighbourGap,
                       nullptr, nClient);
        break;
    case EAnchor::TrailBefore:
        GetControlEdge(dialog, bVertical, &nEnd, &nStart, nId, axis.anchor.nNeighbour, axis.nNeighbourGap,
                       nullptr, nClient);
        nStart = nEnd - axis.nExtent;
        break;
    }
    // A window squeezed below its layout never gives a control a negative extent.
    if (nEnd < nStart)
        nEnd = nStart;
}

void CControlAnchors::Apply(const ControlRectLookup& dialog, int nClientWidth, int nClientHeight,
                            const std::function<void(int nId, const EdgeRect& rc)>& fnPlace) const
{
    if (!m_bRecorded)
        return;
    for (const Entry& entry : m_aEntries) {
        if (!entry.bFound)
            continue;
        EdgeRect rc;
        ApplyAxis(dialog, entry.axes[0], entry.nId, nClientWidth, false, rc.nLeft, rc.nRight);
        ApplyAxis(dialog, entry.axes[1], entry.nId, nClientHeight, true, rc.nTop, rc.nBottom);
        // Called inside the loop, not after it, because a later entry may look up this control as
        // its neighbour. fnPlace must hold a callable target.
        fnPlace(entry.nId, rc);
    }
}
