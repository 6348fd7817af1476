/*
 * Builds the HTML of the tips over the matrix cells. BuildMatrixHint turns a cell into a class
 * (r1, r2) with its number of combinations and passes it to PlainView or GroupView. Both write a
 * heading, the suit table, the weights block and the hand counts in that order. The suit table
 * takes its backgrounds from GetComboGroupColors and, in the group view, its card style from
 * IsComboInChildGroup. No state is kept here: the text is read afresh from the CRangeWithGroups
 * given, including its current group.
 */
#include "evranges/model/MatrixHints.h"

#include "common/Formatting.h"
#include "controls/model/CardBitmapTags.h"
#include "core/range/RangeWithGroups.h"
#include "platform/base/NumberText.h"

#include <algorithm>
#include <vector>

namespace {

// Reaching this number ends the scan in GroupView, so the hand total under the table covers the
// listed groups.
constexpr int kMaxGroupLines = 17;
const char* const s_pszDegree = "\xC2\xB0";
const char* const s_pszSwatch = "\xE2\x96\x88\xE2\x96\x88";

std::string F(double d, int nDecimals)
{
    return FormatDoubleOrExponent(d, nDecimals);
}

std::string Empty()
{
    return GetCardBitmapTag(-2, -2, 0);
}

std::string Card(int nRank, int nSuit, bool bPlain)
{
    return GetCardBitmapTag(nRank, nSuit, bPlain ? 1 : 0);
}

std::string GroupColour(const CRangeWithGroups& range, int g)
{
    return ColorToHtml(range.GetGroupColor(g));
}

// Group 0 gets a fixed caption; the other names come from the range and must pass EscapeHtml
// before they enter the markup.
std::string GroupName(const CRangeWithGroups& range, int g)
{
    return g == 0 ? std::string("Entire range") : range.GetGroupName(g);
}

// "s" unless the count is exactly one.
std::string Counts(double dCount, int nCombos)
{
    std::string strText = "<br>Combination contains " + F(dCount, 2) + (dCount == 1.0 ? " hand" : " hands");
    // nCombos is 4, 6 or 12, so the division is defined; 3 weighted hands of a pair give 3 * 100 /
    // 6 = 50.00%.
    strText += "<br>Combination contains " + F(dCount * 100.0 / nCombos, 2) + "% hands";
    return strText;
}

// The 4 x 4 table of the class's combinations; nParent -1 for the plain view.
std::string SuitTable(CRangeWithGroups& range, int r1, int r2, int nCurrent, int nParent, COLORREF crClass)
{
    const bool bPair = r1 == r2;
    const bool bSuited = r1 > r2;
    // Rank index 0 is the ace, so the smaller index is the higher card.
    const int nHigh = std::min(r1, r2);
    const int nLow = std::max(r1, r2);
    std::string strTable = bPair ? "<table align=center valign=middle border=0 bordercolor=white width=50>"
                                 : "<table align=center valign=middle border=0>";
    for (int R = 0; R < 4; ++R) {
        strTable += "<tr>";
        if (!bPair)
            strTable += "\t";
        for (int C = 0; C < 4; ++C) {
            // Pairs use the cells right of the diagonal (3 + 2 + 1 = 6), which names each suit
            // pair once; suited classes use the diagonal (4), offsuit ones all the rest (12).
            const bool bAllowed = bPair ? C > R : bSuited ? C == R : C != R;
            if (bPair && R == 3 && C == 3) {
                strTable += "<td width=40>" + Empty() + Empty() + "</td>";
                continue;
            }
            strTable += "<td width=44";
            if (C == 0)
                strTable += " height=31";
            if (!bAllowed) {
                strTable += ">" + Empty() + Empty() + "</td>";
                continue;
            }
            // s1 belongs to the rank-r1 card: the higher card has suit C, the lower suit R.
            const int s1 = r1 == nHigh ? C : R;
            const int s2 = r1 == nHigh ? R : C;
            std::string strPicture;
            if (nParent < 0) {
                const bool bHeld = range.GetGroupActiveRange(nCurrent).GetComboFlag(r1, s1, r2, s2) != 0;
                strPicture = Card(nHigh, C, bHeld) + Card(nLow, R, bHeld);
            } else if (!range.GetGroupActiveRange(nParent).GetComboFlag(r1, s1, r2, s2)) {
                // What the parent does not hold is not on offer at this level, so the cell shows
                // no cards.
                strPicture = Empty() + Empty();
            } else {
                // One child of the parent is enough, whichever it is, so the style tells assigned
                // combinations from those still free at this level.
                const bool bHeld = IsComboInChildGroup(range, r1, s1, r2, s2, nParent);
                strPicture = Card(nHigh, C, bHeld) + Card(nLow, R, bHeld);
            }
            strTable += " bgcolors=" + GetComboGroupColors(range, r1, s1, r2, s2, nParent, crClass) + ">" +
                        strPicture + "</td>";
        }
        strTable += "</tr>";
    }
    return strTable + "</table>";
}

// The heading gives the weight in group 0, while card style, weights block and counts read the
// current group; the two agree when group 0 is the current one.
std::string PlainView(CRangeWithGroups& range, int r1, int r2, int nCombos, const MatrixHintOptions& options)
{
    const int c = range.m_nCurrentGroup;
    CHandRangeBase& current = range.GetGroupActiveRange(c);
    std::string strText =
        "Combination is weighted by " +
        F(range.GetGroupActiveRange(0).GetClassAverageWeight(unsigned(r1), unsigned(r2)), options.nDecimals) +
        "%";
    strText += "<br><hr><br>";
    strText += SuitTable(range, r1, r2, c, -1, options.crClassColor);
    strText += "<hr>";
    strText += BuildClassWeightsHtml(&current, r1, r2, options.nDecimals);
    strText += Counts(current.GetWeightedClassComboCount(r2, r1), nCombos);
    return strText;
}

std::string GroupView(CRangeWithGroups& range, int r1, int r2, int nCombos, const MatrixHintOptions& options)
{
    const int c = range.m_nCurrentGroup;
    const int P = range.GetParentGroup(c);
    const int nDP = options.nDecimalsPercentages;
    // A percentage: it scales each group's own count below and is printed as the weight of the
    // parents taken together.
    const double dShare = range.GetClassShare(c, r1, r2);
    // The groups of the level holding the class, with their weighted hands.
    std::vector<std::string> aLines;
    double dSum = 0.0;
    for (int g = 1; g < range.GetGroupArraySize() && int(aLines.size()) < kMaxGroupLines; ++g) {
        if (range.GetParentGroup(g) != P)
            continue;
        CHandRangeBase& group = range.GetGroupActiveRange(g);
        bool bHolds = false;
        // One selected combination is enough, so both loops stop at the first. The validity test
        // comes first, so flags are read for possible combinations only.
        for (int s1 = 0; s1 < 4 && !bHolds; ++s1)
            for (int s2 = 0; s2 < 4 && !bHolds; ++s2)
                bHolds = CHandRangeBase::IsValidCombo(r1, s1, r2, s2) && group.GetComboFlag(r1, s1, r2, s2);
        if (!bHolds)
            continue;
        // A group with 6 weighted hands and a share of 50 adds 6 * 50 / 100 = 3 hands.
        const double dHands = group.GetWeightedClassComboCount(r2, r1) * dShare / 100.0;
        dSum += dHands;
        aLines.push_back("<font face=Arial color=" + GroupColour(range, g) + ">" + s_pszSwatch +
                         "</font> <b>" + EscapeHtml(GroupName(range, g)) +
                         "</b> (weight = " + F(group.GetClassAverageWeight(unsigned(r1), unsigned(r2)), nDP) +
                         "%, " + F(dHands, nDP) + " hands)<br>");
    }
    std::string strText;
    // Groups may exist and still give no line here, when none at this level holds the class.
    if (aLines.empty() || range.GetGroupArraySize() < 2) {
        strText = "No groups used in current combo.<br><hr><br>";
    } else {
        if (P == 0) {
            strText = "Parent group:<br><font face=Arial color=" + GroupColour(range, 0) + ">" + s_pszSwatch +
                      "</font> <b>Entire range</b> (weight = " + F(dShare, nDP) + "%)";
        } else {
            strText = "Parent groups:<br>";
            // Climbs from the parent to the entire range and includes both. Group 0 ends the walk
            // by hand, so its parent is never asked for: parents 3, 1, 0 give three lines.
            for (int a = P; a >= 0; a = a == 0 ? -1 : range.GetParentGroup(a))
                strText +=
                    "<font face=Arial color=" + GroupColour(range, a) + ">" + s_pszSwatch + "</font> <b>" +
                    EscapeHtml(GroupName(range, a)) + "</b> (weight by " +
                    F(range.GetGroupActiveRange(a).GetClassAverageWeight(unsigned(r1), unsigned(r2)), nDP) +
                    "%)<br>";
            strText += "Recursivly parent groups are weighted by " + F(dShare, nDP) + "%";
        }
        strText += "<br><hr><br>";
        strText += aLines.size() == 1 ? "Current group:<br>" : "Current groups:<br>";
        for (const std::string& strLine : aLines)
            strText += strLine;
        strText += "<hr><br>";
    }
    strText += SuitTable(range, r1, r2, c, P, options.crClassColor);
    strText += "<hr>";
    // The weights listed are those of the current group alone, while the counts after them sum the
    // groups listed above.
    strText += BuildClassWeightsHtml(&range.GetGroupActiveRange(c), r1, r2, options.nDecimals);
    strText += Counts(dSum, nCombos);
    return strText;
}

} // namespace

std::string BuildMatrixHint(CRangeWithGroups& range, bool bGroupsMode, int nRow, int nColumn,
                            const MatrixHintOptions& options)
{
    if (nRow < 0 || nRow > 12 || nColumn < 0 || nColumn > 12)
        return std::string();
    // The column gives r1: row 0, column 1 is (1, 0), suited as r1 > r2, and row 1, column 0 is
    // (0, 1), the offsuit class of the same ranks.
    const int r1 = nColumn;
    const int r2 = nRow;
    const int nCombos = r1 == r2 ? 6 : r1 > r2 ? 4 : 12;
    return bGroupsMode ? GroupView(range, r1, r2, nCombos, options)
                       : PlainView(range, r1, r2, nCombos, options);
}

std::string BuildClassWeightsHtml(const CHandRangeBase* pRange, int r1, int r2, int nDecimals)
{
    if (!pRange || !pRange->HasMixedClassWeights(r1, r2))
        return std::string();
    std::string strText = "<br>Combination contains <b>multiple weights</b>.<br>";
    for (int s1 = 0; s1 < 4; ++s1)
        for (int s2 = 0; s2 < 4; ++s2) {
            if (!CHandRangeBase::IsValidCombo(r1, s1, r2, s2) || !pRange->GetComboFlag(r1, s1, r2, s2))
                continue;
            // The card with the smaller rank index first.
            const std::string strCards = r1 > r2
                                             ? GetSmallCardBitmapTag(r2, s2) + GetSmallCardBitmapTag(r1, s1)
                                             : GetSmallCardBitmapTag(r1, s1) + GetSmallCardBitmapTag(r2, s2);
            strText += "Hand " + strCards +
                       " (weight = " + F(pRange->GetComboWeight(r1, s1, r2, s2), nDecimals) + "%)<br>";
        }
    strText += "<b>Average weight</b> is " +
               F(pRange->GetClassAverageWeight(unsigned(r1), unsigned(r2)), nDecimals) + "%" +
               GetSmallCardBitmapTag(-1, -1);
    return strText + "<br><hr>";
}

bool IsComboInChildGroup(CRangeWithGroups& range, int r1, int s1, int r2, int s2, int nGroup)
{
    // Group 0 is skipped, as the entire range is no group's child, and groups further down do not
    // count.
    for (int g = 1; g < range.GetGroupArraySize(); ++g)
        if (range.GetParentGroup(g) == nGroup && range.GetGroupActiveRange(g).GetComboFlag(r1, s1, r2, s2))
            return true;
    return false;
}

std::string GetComboGroupColors(CRangeWithGroups& range, int r1, int s1, int r2, int s2, int nGroup,
                                COLORREF crClassColor)
{
    // A weight of 50 gives 50, the degree sign, the colour and a closing bar; the bar separates
    // the entries when several groups hold the combination.
    auto entry = [&](int g, COLORREF cr) {
        return FormatFixedC(range.GetGroupActiveRange(g).GetComboWeight(r1, s1, r2, s2), 0) + s_pszDegree +
               ColorToHtml(cr) + "|";
    };
    if (nGroup < 0)
        return range.GetGroupActiveRange(0).GetComboFlag(r1, s1, r2, s2) ? entry(0, crClassColor)
                                                                         : std::string();
    std::string strColors;
    for (int g = 1; g < range.GetGroupArraySize(); ++g)
        if (range.GetParentGroup(g) == nGroup && range.GetGroupActiveRange(g).GetComboFlag(r1, s1, r2, s2))
            strColors += entry(g, range.GetGroupColor(g));
    return strColors;
}
