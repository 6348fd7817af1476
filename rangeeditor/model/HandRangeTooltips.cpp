/*
 * Builds the HTML that the range editor shows for a matrix cell, a group button and an automatic
 * grouping section. A cell gets either the group text, which lists the groups holding the class
 * with their weights and hands, or the plain text about the current range. Both draw their cards
 * with one suit table builder, which asks a callback for the content of each possible suit pair,
 * and both end with the class weights and hand counts. The builders keep no state between calls.
 * Group names and range texts are escaped before they enter the markup.
 */
#include "rangeeditor/model/HandRangeTooltips.h"

#include "common/Formatting.h"
#include "controls/model/CardBitmapTags.h"
#include "core/categories/AutomaticGrouping.h"
#include "core/range/HandRangeBase.h"
#include "core/range/RangeWithGroups.h"
#include "rangeeditor/model/ClassWeightsHtml.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Fills the cells of suit pairs that cannot occur and those for which the callback gives no
// content.
constexpr const char* s_pszBlankPair = "<bmp idres=3353 mask><bmp idres=3353 mask>";
constexpr const char* s_pszBlock = "\xE2\x96\x88\xE2\x96\x88"; // two full blocks

int ClassCombos(int r1, int r2)
{
    // The order of the ranks tells the kind of class: equal ranks are a pair with 6 combinations,
    // r1 above r2 is suited with 4, and r1 below r2 is offsuit with 12.
    return r1 == r2 ? 6 : (r1 > r2 ? 4 : 12);
}

std::string Percent2(double d)
{
    char sz[64];
    std::snprintf(sz, sizeof sz, "%0.2f", d);
    return sz;
}

// Group 0 has a fixed name. For a group without a name the result is empty, as no substitute is
// put in here.
std::string GroupName(CRangeWithGroups& range, int nGroup)
{
    if (nGroup == 0)
        return "Entire range";
    return EscapeHtml(range.GetGroupName(nGroup));
}

std::string ColorBlock(COLORREF cr)
{
    return "<font face=Arial color=" + ColorToHtml(cr) + ">" + s_pszBlock + "</font>";
}

// nCombos is the divisor and must not be 0, which ClassCombos ensures. 3 hands of 12 give 25%. The
// singular is used for exactly 1 hand, so 0.5 reads "hands".
std::string HandCountLines(double dHands, int nCombos)
{
    return "<br>Combination contains " + FormatDouble(dHands, 2) + (dHands == 1.0 ? " hand" : " hands") +
           "<br>Combination contains " + FormatDouble(dHands * 100.0 / nCombos, 2) + "% hands";
}

// The groups (index 1 and up) whose parent is nParent.
std::vector<int> ChildGroups(CRangeWithGroups& range, int nParent)
{
    std::vector<int> groups;
    for (int g = 1; g < range.GetGroupArraySize(); ++g)
        if (range.GetGroup(g) && range.GetParentGroup(g) == nParent)
            groups.push_back(g);
    return groups;
}

// Describes a class by the groups that share the current group's parent, the current one included.
// It first collects those that hold a combination of the class, then writes the parents, the
// groups, the suit table and the totals.
std::string GroupTip(CRangeWithGroups& range, int r1, int r2, int nDecimals, int nDecimalsPercentages)
{
    const int nCurrent = range.m_nCurrentGroup;
    const int nParent = range.GetParentGroup(nCurrent);
    const double dShare = range.GetClassShare(nCurrent, r1, r2);
    const std::vector<int> siblings = ChildGroups(range, nParent);
    std::vector<int> counted;
    // The first group found in suit order, which need not be the one with the lowest index. It
    // serves to look up the parent, and that is the same for every group collected here.
    int nFirst = -1;
    for (int s1 = 0; s1 < 4; ++s1)
        for (int s2 = 0; s2 < 4; ++s2) {
            if (!CHandRangeBase::IsValidCombo(r1, s1, r2, s2))
                continue;
            for (int g : siblings)
                if (range.GetGroupActiveRange(g).GetComboFlag(r1, s1, r2, s2)) {
                    if (nFirst < 0)
                        nFirst = g;
                    if (std::find(counted.begin(), counted.end(), g) == counted.end())
                        counted.push_back(g);
                }
        }
    // The groups were found in suit order; sorting lists them by index.
    std::sort(counted.begin(), counted.end());

    std::string strGroups;
    std::string strLines;
    double dHands = 0.0;
    for (size_t i = 0; i < counted.size(); ++i) {
        CHandRangeBase& active = range.GetGroupActiveRange(counted[i]);
        // The group's own weighted hands are scaled by the share of the class: 6 hands at a share
        // of 50% count as 3.
        const double dGroupHands = active.GetWeightedClassComboCount(r2, r1) * dShare / 100.0;
        dHands += dGroupHands;
        // Only the first 16 groups get a line, but dHands above has already counted every one.
        if (i < 16)
            strLines +=
                ColorBlock(range.GetGroupColor(counted[i])) + " <b>" + GroupName(range, counted[i]) +
                "</b> (weight = " +
                FormatDouble(active.GetClassAverageWeight(unsigned(r1), unsigned(r2)), nDecimalsPercentages) +
                "%, " + FormatDouble(dGroupHands, nDecimalsPercentages) + " hands)<br>";
    }
    const int m = static_cast<int>(counted.size());
    if (range.GetGroupArraySize() < 2 || m == 0) {
        strGroups = "No groups used in current combo.<br><hr><br>";
    } else {
        const int nFirstParent = range.GetParentGroup(nFirst);
        // At depth 0 the entire range is the only parent and one line is enough. Deeper groups
        // list the whole chain, nearest parent first, with the combined share below it.
        if (range.GetGroupDepth(nFirst) == 0) {
            strGroups = "Parent group:<br>" + ColorBlock(range.GetGroupColor(nFirstParent)) + " <b>" +
                        GroupName(range, nFirstParent) +
                        "</b> (weight = " + FormatDouble(dShare, nDecimalsPercentages) + "%)<br><hr>";
        } else {
            strGroups = "Parent groups:<br>";
            // The walk ends after group 0 has been written. The guard stops it after 64 steps if
            // the parent links never lead there.
            for (int a = nFirstParent, nGuard = 0; nGuard < 64; a = range.GetParentGroup(a), ++nGuard) {
                strGroups += ColorBlock(range.GetGroupColor(a)) + " <b>" + GroupName(range, a) +
                             "</b> (weight by " +
                             FormatDouble(range.GetGroupActiveRange(a).GetClassAverageWeight(unsigned(r1),
                                                                                             unsigned(r2)),
                                          nDecimalsPercentages) +
                             "%)<br>";
                if (a == 0)
                    break;
            }
            strGroups += "Recursivly parent groups are weighted by " +
                         FormatDouble(dShare, nDecimalsPercentages) + "%<br><hr>";
        }
        strGroups += std::string("<br>") + (m == 1 ? "Current group:<br>" : "Current groups:<br>") + strLines;
        if (m > 16)
            strGroups += "<br><b>... and " + std::to_string(m - 16) + " more group" +
                         (m - 16 > 1 ? "s" : "") + " ...</b><br>\n";
        strGroups += "<hr><br>";
    }

    CHandRangeBase& parentActive = range.GetGroupActiveRange(nParent);
    const std::string strTable = BuildSuitTableHtml(r1, r2, [&](int s1, int s2) {
        SuitTableCell cell;
        cell.strBgColors = BuildComboGroupColors(range, r1, s1, r2, s2, nParent);
        // A combination that the parent lacks keeps its background colours but shows blank cards.
        if (!parentActive.GetComboFlag(r1, s1, r2, s2))
            return cell;
        // The cards are drawn in the normal way if at least one group holds the combination.
        // Otherwise the parent has it ungrouped, and the other picture is used.
        bool bInChild = false;
        for (int g : siblings)
            bInChild = bInChild || range.GetGroupActiveRange(g).GetComboFlag(r1, s1, r2, s2);
        cell.strContent = ComboCardPictures(r1, s1, r2, s2, bInChild);
        return cell;
    });
    const int n = ClassCombos(r1, r2);
    // The sum over the groups is capped at the size of the class, so that the tooltip cannot claim
    // more than 100% of the hands.
    return strGroups + strTable + "<hr>" +
           BuildClassWeightsHtml(range.GetGroupActiveRange(nCurrent), r1, r2, nDecimals) +
           HandCountLines(std::min(dHands, double(n)), n);
}

// The weight line at the top comes from the entire range, while the suit table, the weights and
// the counts come from the current group.
std::string PlainTip(CRangeWithGroups& range, int r1, int r2, int nDecimals)
{
    CHandRangeBase& current = range.GetGroupActiveRange(range.m_nCurrentGroup);
    std::string strHtml =
        "Combination is weighted by " +
        FormatDouble(range.GetGroupActiveRange(0).GetClassAverageWeight(unsigned(r1), unsigned(r2)),
                     nDecimals) +
        "%<br><hr><br>";
    strHtml += BuildSuitTableHtml(r1, r2, [&](int s1, int s2) {
        return SuitTableCell{ComboCardPictures(r1, s1, r2, s2, current.GetComboFlag(r1, s1, r2, s2) != 0),
                             ""};
    });
    return strHtml + "<hr>" + BuildClassWeightsHtml(current, r1, r2, nDecimals) +
           HandCountLines(current.GetWeightedClassComboCount(r2, r1), ClassCombos(r1, r2));
}

} // namespace

// The card with the lower rank index comes first, so (r1, r2) and (r2, r1) show their ranks in the
// same order. For equal ranks the given order stays.
std::string ComboCardPictures(int r1, int s1, int r2, int s2, bool bNormal)
{
    const std::string strCard1 = GetCardBitmapTag(r1, s1, bNormal ? 1 : 0);
    const std::string strCard2 = GetCardBitmapTag(r2, s2, bNormal ? 1 : 0);
    return r1 <= r2 ? strCard1 + strCard2 : strCard2 + strCard1;
}

// Rows are the suits of the second card and columns those of the first, hence the callback gets
// (j, i). It is called for valid combinations only, so it need not test for a card that appears
// twice.
std::string BuildSuitTableHtml(int r1, int r2, const std::function<SuitTableCell(int s1, int s2)>& fnCell)
{
    std::string strHtml = r1 == r2 ? "<table align=center valign=middle border=0 bordercolor=white width=50>"
                                   : "<table align=center valign=middle border=0>";
    for (int i = 0; i < 4; ++i) {
        strHtml += "<tr>";
        for (int j = 0; j < 4; ++j) {
            // The height is given in the first cell only, which is enough to set it for the row.
            std::string strCell = j == 0 ? "<td width=44 height=31" : "<td width=44";
            if (r1 == r2 && i == 3 && j == 3)
                strCell = "<td width=40"; // the pair table's last cell
            if (!CHandRangeBase::IsValidCombo(r1, j, r2, i)) {
                strHtml += strCell + ">" + s_pszBlankPair + "</td>";
                continue;
            }
            const SuitTableCell cell = fnCell(j, i);
            strHtml += strCell + " bgcolors=" + cell.strBgColors + ">" +
                       (cell.strContent.empty() ? std::string(s_pszBlankPair) : cell.strContent) + "</td>";
        }
        strHtml += "</tr>";
    }
    return strHtml + "</table>";
}

// Lists the groups under nParent that hold the combination, each with its share of the background
// and its colour. The total is needed before the first share can be written, hence two loops.
// Weights 30 and 10 give 75.00 and 25.00; if all weights are 0, each share is 0.00. Without a
// holder the text is empty.
std::string BuildComboGroupColors(CRangeWithGroups& range, int r1, int s1, int r2, int s2, int nParent)
{
    std::vector<int> holders;
    double dTotal = 0.0;
    for (int g : ChildGroups(range, nParent)) {
        CHandRangeBase& active = range.GetGroupActiveRange(g);
        if (!active.GetComboFlag(r1, s1, r2, s2))
            continue;
        holders.push_back(g);
        dTotal += active.GetComboWeight(r1, s1, r2, s2);
    }
    std::string strColors;
    for (int g : holders) {
        const double w = range.GetGroupActiveRange(g).GetComboWeight(r1, s1, r2, s2);
        strColors += Percent2(dTotal > 0.0 ? w * 100.0 / dTotal : 0.0) + "\xC2\xB0" +
                     ColorToHtml(range.GetGroupColor(g)) + "|";
    }
    return strColors;
}

std::string BuildRangeCellTooltipHtml(CRangeWithGroups& range, int r1, int r2, bool bGroupMode, int nDecimals,
                                      int nDecimalsPercentages)
{
    // A cell outside the matrix gives an empty text, and the builders below can rely on valid
    // ranks.
    if (!IsRankIndex(r1) || !IsRankIndex(r2))
        return {};
    return bGroupMode ? GroupTip(range, r1, r2, nDecimals, nDecimalsPercentages)
                      : PlainTip(range, r1, r2, nDecimals);
}

std::string BuildGroupButtonTooltipHtml(CRangeWithGroups& range, int nIndex)
{
    std::string strText = range.GetGroupText(nIndex);
    size_t nAt = 0;
    while ((nAt = strText.find(',', nAt)) != std::string::npos) {
        strText.insert(nAt + 1, " ");
        // Steps over the comma and the new blank; otherwise the same comma would be found again
        // without end.
        nAt += 2;
    }
    std::string strName = nIndex == 0 ? "Entire range" : EscapeHtml(range.GetGroupName(nIndex));
    // The substitute is written with its brackets already escaped, so it is put in after
    // EscapeHtml, which would escape them a second time.
    if (strName.empty())
        strName = "&lt;no name&gt;";
    return "<font color=darkblue><b>Range: </b></font>" +
           (strText.empty() ? "&lt;empty&gt;" : EscapeHtml(strText)) +
           "<br><font color=darkblue><b>Group: </b></font>" + strName + "<br>";
}

std::string BuildAutomaticGroupingHtml(const CAutomaticGrouping& grouping, int nSection)
{
    // The section must lie within both the count in use and the fixed array, so a count larger
    // than the array cannot cause a read past its end.
    if (nSection < 0 || nSection >= grouping.m_nSectionCount || nSection >= CAutomaticGrouping::kMaxSections)
        return {};
    auto fontOf = [](COLORREF cr) {
        char sz[32];
        // COLORREF has red in the low byte while HTML wants red first, so the bytes are taken from
        // the bottom up: 0x0000FF becomes #ff0000.
        std::snprintf(sz, sizeof sz, "<font color=#%02x%02x%02x>", unsigned(cr & 0xFF),
                      unsigned((cr >> 8) & 0xFF), unsigned((cr >> 16) & 0xFF));
        return std::string(sz);
    };
    const AutomaticGroupingSection& section = grouping.m_Sections[size_t(nSection)];
    std::string strHtml;
    for (int g = 0; g < section.m_nGroupCount && g < AutomaticGroupingSection::kMaxGroups; ++g) {
        const AutomaticGroupingGroup& group = section.m_Groups[size_t(g)];
        strHtml += fontOf(group.GetColor()) + "&#x2588</font><font color=black><b>" +
                   EscapeHtml(group.m_strName) + "</b></font><br>";
        // Entries are bounded like the groups, by count and by array size. The index e links an
        // entry's colour to its name, which is kept in a separate array.
        for (int e = 0; e < group.m_nEntryCount && e < AutomaticGroupingGroup::kMaxEntries; ++e)
            strHtml += "  " + fontOf(group.GetEntry(e).m_crColor) + "&#x2588</font><font color=black>" +
                       EscapeHtml(group.m_strEntryNames[size_t(e)]) + "</font><br>";
    }
    return strHtml;
}
