#include "rangetools/model/ControlAnchors.h"
#include "rangetools/model/DialogLayout.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// A dialog of two controls, in client coordinates.
struct CFakeDialog
{
    std::map<int, EdgeRect> aControls = {{1478, {10, 20, 110, 45}}, {1, {300, 250, 380, 280}}};

    ControlRectLookup Lookup()
    {
        return [this](int nId, EdgeRect& rc) {
            const auto it = aControls.find(nId);
            if (it == aControls.end())
                return false;
            rc = it->second;
            return true;
        };
    }
};

TEST(GetControlEdgeTest, EachReferenceReadsOnlyItsOwnInputs)
{
    CFakeDialog dialog;
    struct Case
    {
        const char* pszName;
        bool bVertical;
        int nBase;
        int nReference;
        int nOffset;
        int nExtent;
        int nExpected;
    };
    const Case aCases[] = {
        // -1: extent - offset, the base is ignored.
        {"client, horizontal", false, 999, EDGE_CLIENT, 12, 400, 388},
        {"client, vertical", true, -50, EDGE_CLIENT, 30, 300, 270},
        // -2: base + offset, the extent is ignored.
        {"extent, horizontal", false, 40, EDGE_EXTENT, 75, 9999, 115},
        {"extent, vertical", true, 250, EDGE_EXTENT, 30, -1, 280},
        // A control: its left (top) - offset; base and extent are ignored.
        {"control 1, horizontal", false, 5, 1, 8, 777, 292},
        {"control 1, vertical", true, 5, 1, 8, 777, 242},
        {"control 1478, vertical", true, 0, 1478, 0, 0, 20},
        // A control the dialog lacks keeps the base: a zero extent, nothing jumps.
        {"missing control", false, 64, 4711, 8, 400, 64},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        int nResult = -12345;
        const int nReturned = GetControlEdge(dialog.Lookup(), c.bVertical, &nResult, &c.nBase, 1323,
                                             c.nReference, c.nOffset, nullptr, c.nExtent);
        EXPECT_EQ(nResult, c.nExpected);
        EXPECT_EQ(nReturned, nResult);
    }
}

TEST(GetControlEdgeTest, NullPointersAreSafe)
{
    EXPECT_EQ(GetControlEdge(nullptr, false, nullptr, nullptr, 0, EDGE_CLIENT, 10, nullptr, 100), 90);
    EXPECT_EQ(GetControlEdge(nullptr, false, nullptr, nullptr, 0, EDGE_EXTENT, 10, nullptr, 100), 0);
    EXPECT_EQ(GetControlEdge(nullptr, true, nullptr, nullptr, 0, 1, 10, nullptr, 100), 0);
}

TEST(MinimumTrackingSizeTest, TheDraggedEdgeGivesWay)
{
    // The export dialog's minimum of 400 x 300; the proposed rectangle is 300 x 200 at (500, 400).
    const EdgeRect rcSmall{500, 400, 800, 600};
    struct Case
    {
        int nEdge;
        EdgeRect rcExpected;
    };
    const Case aCases[] = {
        {WMSZ_LEFT, {400, 400, 800, 700}},  // left held at right - 400, bottom at top + 300
        {WMSZ_RIGHT, {500, 400, 900, 700}}, // right held at left + 400
        {WMSZ_TOP, {500, 300, 900, 600}},   // top held at bottom - 300
        {WMSZ_TOPLEFT, {400, 300, 800, 600}},     {WMSZ_TOPRIGHT, {500, 300, 900, 600}},
        {WMSZ_BOTTOM, {500, 400, 900, 700}},      {WMSZ_BOTTOMLEFT, {400, 400, 800, 700}},
        {WMSZ_BOTTOMRIGHT, {500, 400, 900, 700}},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nEdge);
        EdgeRect rc = rcSmall;
        ApplyMinimumTrackingSize(rc, c.nEdge, 400, 300);
        EXPECT_EQ(rc, c.rcExpected);
    }
}

TEST(MinimumTrackingSizeTest, LargeEnoughPassesAndEachAxisIsJudgedAlone)
{
    EdgeRect rc{0, 0, 400, 300};
    ApplyMinimumTrackingSize(rc, WMSZ_LEFT, 400, 300);
    EXPECT_EQ(rc, (EdgeRect{0, 0, 400, 300}));
    // Wide enough, too low, dragging the left edge: only the bottom moves.
    EdgeRect rcLow{100, 100, 700, 200};
    ApplyMinimumTrackingSize(rcLow, WMSZ_LEFT, 400, 300);
    EXPECT_EQ(rcLow, (EdgeRect{100, 100, 700, 400}));
}

TEST(ControlAnchorsTest, TheExportDialogKeepsItsButtonsInTheCorner)
{
    // Client 400 x 300: a field stretching right, a tree stretching both ways, a button in the corner and
    // a label stopping 6 pixels before the button.
    std::map<int, EdgeRect> aControls = {{1323, {10, 10, 390, 30}},
                                         {1347, {10, 40, 390, 250}},
                                         {1, {310, 260, 390, 290}},
                                         {7, {10, 265, 304, 285}}};
    const ControlRectLookup lookup = [&](int nId, EdgeRect& rc) {
        const auto it = aControls.find(nId);
        if (it == aControls.end())
            return false;
        rc = it->second;
        return true;
    };
    CControlAnchors anchors;
    anchors.Add(1323, {EAnchor::Stretch}, {EAnchor::Fixed});
    anchors.Add(1347, {EAnchor::Stretch}, {EAnchor::Stretch});
    anchors.Add(1, {EAnchor::Trail}, {EAnchor::Trail});
    anchors.Add(7, {EAnchor::StretchBefore, 1}, {EAnchor::TrailBefore, 1});
    anchors.Add(99, {EAnchor::Trail}, {EAnchor::Trail}); // not in the dialog: left out
    const auto place = [&](int nId, const EdgeRect& rc) { aControls[nId] = rc; };
    anchors.Apply(lookup, 600, 500, place); // before recording: nothing moves
    EXPECT_EQ(aControls[1].nLeft, 310);

    anchors.Record(lookup, 400, 300);
    anchors.Apply(lookup, 600, 450, place);
    EXPECT_EQ(aControls[1323], (EdgeRect{10, 10, 590, 30}));
    EXPECT_EQ(aControls[1347], (EdgeRect{10, 40, 590, 400}));
    EXPECT_EQ(aControls[1], (EdgeRect{510, 410, 590, 440}));
    // 6 pixels before the button's new left edge; the label's bottom 5 pixels above the button's top
    // (260 - 285 = -25: the label overlaps the button's row), so it travels with the button.
    EXPECT_EQ(aControls[7], (EdgeRect{10, 415, 504, 435}));
    EXPECT_EQ(aControls.count(99), 0U);

    // Smaller than the layout: the tree's bottom would lie above its top; its height becomes 0.
    anchors.Apply(lookup, 50, 50, place);
    EXPECT_EQ(aControls[1347], (EdgeRect{10, 40, 40, 40}));
}

} // namespace
