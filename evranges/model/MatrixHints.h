#pragma once

#include "common/Formatting.h"

#include <string>

class CHandRangeBase;
class CRangeWithGroups;

// The HTML hints over the matrix cells of the preflop range dialog, built each time a tip is about to
// open. A cell in row i and column j (rank indices 0 = A ... 12 = 2) stands for the class (r1, r2) =
// (j, i): a pair on the diagonal, suited when r1 > r2, offsuit when r1 < r2. Every range is read as the
// group's active range (card removal follows the application setting).
struct MatrixHintOptions
{
    int nDecimals = 2;            // weights of the plain view and of the weights block
    int nDecimalsPercentages = 2; // the group section
    COLORREF crClassColor = 0;    // the cell's hand-type colour (plain view's combination backgrounds)
};

// The hint of the cell: the plain view when bGroupsMode is off, else the group view of the edited level
// (the groups whose parent is the parent of the current group). At most 17 group lines are written.
std::string BuildMatrixHint(CRangeWithGroups& range, bool bGroupsMode, int nRow, int nColumn,
                            const MatrixHintOptions& options);

// The weights block of one class: "" when the range is null or the class's selected combinations all have
// one weight; else every selected combination with its weight and the average.
std::string BuildClassWeightsHtml(const CHandRangeBase* pRange, int r1, int r2, int nDecimals);

// A direct child group (1 and up) of nGroup holds the combination.
bool IsComboInChildGroup(CRangeWithGroups& range, int r1, int s1, int r2, int s2, int nGroup);

// The bgcolors value of one combination: with nGroup -1 the weight in group 0 with the class colour, else
// one "weight°colour|" entry per direct child of nGroup holding it; "" when none holds it.
std::string GetComboGroupColors(CRangeWithGroups& range, int r1, int s1, int r2, int s2, int nGroup,
                                COLORREF crClassColor);
