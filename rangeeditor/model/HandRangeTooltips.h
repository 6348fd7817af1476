#pragma once

#include <functional>
#include <string>

class CAutomaticGrouping;
class CRangeWithGroups;

// One cell of a class's suit table: "" content leaves the cell blank (two blank card frames).
struct SuitTableCell
{
    std::string strContent;  // the cell's pictures
    std::string strBgColors; // the bgcolors attribute's value (written even when empty)
};

// The 4 x 4 suit table of hand class (r1, r2) (RangeEncoding.h) in tool-tip HTML: rows suit 2, columns
// suit 1, both d h s c; the cell in row i and column j stands for combination (r1, j, r2, i) and is asked
// of fnCell only when that is a valid combination; every other cell holds two blank card frames.
std::string BuildSuitTableHtml(int r1, int r2, const std::function<SuitTableCell(int s1, int s2)>& fnCell);

// The two 20 x 27 card pictures of combination (r1, s1, r2, s2), the card of the higher rank first (for a
// pair the card of suit 1), normal or faded.
std::string ComboCardPictures(int r1, int s1, int r2, int s2, bool bNormal);

// The bgcolors value of a combination in the range dialog's tips: one "share°#rrggbb|" strip per group
// (index 1 and up, in index order) whose parent is nParent and whose active range holds the combination,
// the share being the group's weight of it in percent of the sum of those weights; "" when none holds it.
std::string BuildComboGroupColors(CRangeWithGroups& range, int r1, int s1, int r2, int s2, int nParent);

// The tip of a matrix cell of the range dialog for hand class (r1, r2): with bGroupMode the group tip
// (sibling groups of the current group holding the class, its parent chain, the table coloured by group),
// else the plain tip (weight, table, weights, hands). Names are escaped. nDecimals: weights of the plain
// line and the weight list; nDecimalsPercentages: the numbers of the group lines.
std::string BuildRangeCellTooltipHtml(CRangeWithGroups& range, int r1, int r2, bool bGroupMode, int nDecimals,
                                      int nDecimalsPercentages);

// The tip of group button nIndex: its range text (or "&lt;empty&gt;") and its name ("Entire range" for
// group 0, "&lt;no name&gt;" without one), escaped.
std::string BuildGroupButtonTooltipHtml(CRangeWithGroups& range, int nIndex);

// The tip of an automatic-grouping model: each group of the section with its colour and name, then its
// entries with their colours and names (escaped); "" for a section the grouping does not hold.
std::string BuildAutomaticGroupingHtml(const CAutomaticGrouping& grouping, int nSection);
