/*
 * Checks the rules behind the dialogs as plain functions of their input, with no window involved.
 * One part turns the state of the postflop dialog (tab, weight, lines, tree item) into flags for
 * which controls are enabled or shown. Another converts between a weight, a slider position and
 * typed text. The last places a window beside a point within the screen and puts a position name
 * into its caption.
 */
#include "evranges/model/PointPlacement.h"
#include "evranges/model/PostflopControlStates.h"
#include "evranges/model/WeightControl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(PostflopControlStatesTest, AddButtonsFollowTabWeightAndPickedCondition)
{
    struct Case
    {
        const char* pszName;
        int nTab;
        double dWeight;
        bool bPicked;
        int nSelected;
        // Adding needs a weight above 0 and an input that fits the tab: a picked condition on tab
        // 0, a text the parser accepts on tab 1. Appending needs a selected line on top of that,
        // so the row with selection -1 allows the first and not the second.
        bool bAddOr;
        bool bAppendAnd;
        // The default lets the rows leave this out; only the row with a refused text sets it to
        // false.
        bool bValidText = true;
    } aCases[] = {
        {"hand strength picked", 0, 100, true, 0, true, true},
        {"nothing picked", 0, 100, false, 0, false, false},
        {"weight 0", 0, 0, true, 0, false, false},
        {"no line selected", 0, 50, true, -1, true, false},
        {"text tab, weight decides", 1, 1, false, 0, true, true},
        {"text tab, weight 0", 1, 0, false, 0, false, false},
        {"text tab, text the parser refuses", 1, 100, false, 0, false, false, false},
        {"no tab", -1, 100, true, 0, false, false},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        PostflopControlInput in;
        in.nTab = c.nTab;
        in.dWeight = c.dWeight;
        in.bConditionPicked = c.bPicked;
        in.bValidTextInput = c.bValidText;
        in.nLines = 2;
        in.nSelectedLine = c.nSelected;
        const PostflopControlStates out = ComputePostflopControlStates(in);
        EXPECT_EQ(out.bAddOr, c.bAddOr);
        EXPECT_EQ(out.bAppendAnd, c.bAppendAnd);
        EXPECT_EQ(out.bShowHandStrength, c.nTab == 0);
        EXPECT_EQ(out.bShowTextInput, c.nTab == 1);
        EXPECT_EQ(out.bWeight, c.nTab == 0);
    }
}

TEST(PostflopControlStatesTest, LineButtonsFollowCountAndSelection)
{
    struct Case
    {
        int nLines;
        int nSelected;
        // OK needs at least one line, delete needs a selection, up needs an index above 0 and down
        // an index below nLines - 1. With 3 lines and index 1 all are on; with 1 line and index 0
        // neither move is.
        bool bOK, bDelete, bUp, bDown;
    } aCases[] = {
        {0, -1, false, false, false, false}, {2, -1, true, false, false, false},
        {2, 0, true, true, false, true},     {2, 1, true, true, true, false},
        {1, 0, true, true, false, false},    {3, 1, true, true, true, true},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(std::to_string(c.nLines) + "/" + std::to_string(c.nSelected));
        PostflopControlInput in;
        in.nLines = c.nLines;
        in.nSelectedLine = c.nSelected;
        // Only the redo flag is set, so the checks below show that undo and redo each follow their
        // own input.
        in.bCanRedo = true;
        const PostflopControlStates out = ComputePostflopControlStates(in);
        EXPECT_EQ(out.bOK, c.bOK);
        EXPECT_EQ(out.bSave, c.bOK);
        EXPECT_EQ(out.bDeleteLine, c.bDelete);
        EXPECT_EQ(out.bLineUp, c.bUp);
        EXPECT_EQ(out.bLineDown, c.bDown);
        EXPECT_FALSE(out.bUndo);
        EXPECT_TRUE(out.bRedo);
    }
}

TEST(PostflopControlStatesTest, TreeButtonsFollowTheSelectedItemsKind)
{
    struct Case
    {
        int nKind;
        bool bBelowRoot, bNext;
        // Delete and rename go together and are on for kinds 2 and 3. A next sibling is not enough
        // to allow a move: kinds 0, 1 and 4 have one and still keep both move buttons off.
        bool bKnown, bDelete, bFolder, bUp, bDown;
    } aCases[] = {
        {-1, false, false, false, false, false, false, false},
        {0, false, true, true, false, false, false, false},
        {1, false, true, true, false, true, false, false},
        {2, false, true, true, true, true, true, true},
        {3, true, false, true, true, true, false, false},
        {4, false, true, true, false, false, false, false},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nKind);
        PostflopControlInput in;
        in.nTreeKind = c.nKind;
        in.bTreeItemBelowUserRoot = c.bBelowRoot;
        in.bTreeItemHasNextSibling = c.bNext;
        const PostflopControlStates out = ComputePostflopControlStates(in);
        EXPECT_EQ(out.bTreeButtons, c.bKnown);
        EXPECT_EQ(out.bTreeDelete, c.bDelete);
        EXPECT_EQ(out.bTreeRename, c.bDelete);
        EXPECT_EQ(out.bTreeCreateFolder, c.bFolder);
        EXPECT_EQ(out.bTreeUp, c.bUp);
        EXPECT_EQ(out.bTreeDown, c.bDown);
    }
}

TEST(WeightControlTest, SliderPositionsForBothOrientations)
{
    // Converting NaN to int is undefined in C++, so it has to be caught before the cast; both
    // orientations then give 0.
    const double dNaN = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        double dWeight;
        // The fraction is cut after the subtraction: weight 5.5 gives 94.5 and so 94, while the
        // horizontal slider gives 5. The two positions therefore need not add up to 100.
        int nVertical;   // 100 - weight, limited
        int nHorizontal; // weight, limited
    } aCases[] = {
        {55, 45, 55}, {100, 0, 100}, {0, 100, 0}, {5.5, 94, 5}, {130, 0, 100}, {-20, 100, 0}, {dNaN, 0, 0},
    };
    const CWeightControl vertical(true);
    const CWeightControl horizontal(false);
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.dWeight);
        EXPECT_EQ(vertical.SliderPosition(c.dWeight), c.nVertical);
        EXPECT_EQ(horizontal.SliderPosition(c.dWeight), c.nHorizontal);
    }
    EXPECT_EQ(vertical.WeightFromSlider(30), 70);
    EXPECT_EQ(horizontal.WeightFromSlider(30), 30);
    // A spin step starts from the slider's whole-number weight.
    EXPECT_EQ(vertical.SpinStep(60, +1), 41);
    EXPECT_EQ(horizontal.SpinStep(40, -1), 39);
    // The step itself is not limited, so 100 + 1 gives 101; the limit to 0 and 100 is applied by
    // SliderPosition and ParseTypedWeight.
    EXPECT_EQ(horizontal.SpinStep(100, +1), 101);
}

TEST(WeightControlTest, TypedTextsAndTheEditText)
{
    struct Case
    {
        const char* pszText;
        // The leading number counts and what follows it is ignored, so "  40 %" is 40. A text
        // without a number gives 0, and the result is limited to 0 to 100.
        double dWeight;
    } aCases[] = {
        {"55", 55}, {"5.", 5}, {"5.5", 5.5}, {"", 0}, {"abc", 0}, {"  40 %", 40}, {"250", 100}, {"-3", 0},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszText);
        EXPECT_EQ(CWeightControl::ParseTypedWeight(c.pszText), c.dWeight);
    }
    // The edit text rounds 5.5 up to 6, whereas the horizontal slider cuts the same weight to 5.
    EXPECT_EQ(CWeightControl::EditText(5.5), "6");
    EXPECT_EQ(CWeightControl::EditText(100), "100");
}

TEST(PointPlacementTest, NearEachScreenEdge)
{
    const EdgeRect rcScreen{0, 0, 1600, 1200};
    struct Case
    {
        const char* pszName;
        // A stored size counts only when both sides are set; with one side 0 the window keeps its
        // 800 x 300 and bSize stays false.
        int nPosX, nPosY, nStoredW, nStoredH;
        // The centring uses the window's own height even when a stored size applies: 600 - 300 / 2
        // is 450 in both "inside" and "stored size", not 600 - 500 / 2. The bottom edge keeps a
        // margin of 10, the right edge none: 1600 - 800 is 800.
        int nX, nY, nW, nH;
        bool bSize;
    } aCases[] = {
        // Left at x, centre at y: 600 - 300 / 2.
        {"inside", 200, 600, 0, 0, 200, 450, 800, 300, false},
        {"right edge", 1500, 600, 0, 0, 800, 450, 800, 300, false},
        {"left edge", -50, 600, 0, 0, 0, 450, 800, 300, false},
        {"top edge", 200, 100, 0, 0, 200, 0, 800, 300, false},
        // 1100 + 150 > 1200: 1200 - 300 - 10.
        {"bottom edge", 200, 1100, 0, 0, 200, 890, 800, 300, false},
        {"stored size", 200, 600, 1000, 500, 200, 450, 1000, 500, true},
        // Stored size again limited: 1600 - 1000 and 1200 - 500 - 10.
        {"stored size at the corner", 1000, 1000, 1000, 500, 600, 690, 1000, 500, true},
        {"one stored side missing", 200, 600, 1000, 0, 200, 450, 800, 300, false},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        const PointPlacement place =
            PlaceAtPoint(c.nPosX, c.nPosY, 800, 300, rcScreen, c.nStoredW, c.nStoredH);
        EXPECT_EQ(place.nX, c.nX);
        EXPECT_EQ(place.nY, c.nY);
        EXPECT_EQ(place.nWidth, c.nW);
        EXPECT_EQ(place.nHeight, c.nH);
        EXPECT_EQ(place.bSize, c.bSize);
    }
}

TEST(PointPlacementTest, PositionCaptionReplacesAnEarlierSuffix)
{
    const std::string strFirst = PositionCaption("Brantel - Postflop conditions for EV calculation", 7);
    EXPECT_EQ(strFirst, "Brantel - Postflop conditions for EV calculation (BU)");
    // The earlier result is passed back in, so the suffix in brackets must be replaced and not
    // added a second time.
    EXPECT_EQ(PositionCaption(strFirst, 9), "Brantel - Postflop conditions for EV calculation (BB)");
    // A position without a name still gets its brackets, with nothing between them.
    EXPECT_EQ(PositionCaption("Caption", 12), "Caption ()");
}
