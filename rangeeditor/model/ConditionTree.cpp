/*
 * Builds a condition tree from the lines of an ini section and calculates its totals. The nodes
 * lie in one vector in which children follow their parent; leading dots in a line give the
 * nesting, which AppendByDepth turns into parent links and depths. SumFolders and Cumulate then
 * work on the hit figures in place, and GetRowData hands them out for display. Cumulate reads
 * percentages that SumFolders writes, so folder totals have to be summed first.
 */
#include "rangeeditor/model/ConditionTree.h"

#include "platform/base/Folders.h"
#include "platform/base/IniFile.h"

#include <algorithm>

HandStrengthRowData ConditionTreeItem::ToRowData() const
{
    HandStrengthRowData row;
    row.m_nKind = m_nColorClass;
    row.m_dValue = m_dHitCount;
    row.m_dPercent = m_dHitPercentage;
    row.m_dPercent2 = m_bCumulate ? m_dCumulatedPercentage : 0.0;
    row.m_bGrey = m_bDisabled != 0;
    row.m_bActive = m_bDisabled == 0;
    return row;
}

HandStrengthRowData CConditionTree::GetRowData(int i) const
{
    HandStrengthRowData row = GetItem(i).ToRowData();
    // The label is passed on only for rows that have hits.
    if (row.m_dValue > 0.0)
        row.m_strInfo = GetNode(i).m_strLabel;
    return row;
}

// Direct children only. The scan ends at the first node that is no deeper than the item, as its
// subtree lies in one piece. For nItem = -1 the limit is -1 as well, so the scan covers the whole
// tree and returns the top-level nodes.
std::vector<int> CConditionTree::GetChildren(int nItem) const
{
    std::vector<int> children;
    for (int i = nItem + 1; i < GetCount(); ++i) {
        if (m_aNodes[size_t(i)].m_nDepth <= (nItem < 0 ? -1 : m_aNodes[size_t(nItem)].m_nDepth))
            break;
        if (m_aNodes[size_t(i)].m_nParent == nItem)
            children.push_back(i);
    }
    return children;
}

// Finds the parent by comparing dots with the node added last, so lines have to arrive in file
// order. More dots make the node a child of that last one; equal dots make it a sibling; fewer
// climb one parent for each dot less. For dots 0, 1, 2, 1 the fourth node climbs once from node 1
// and gets node 0 as parent.
int CConditionTree::AppendByDepth(int nDepth, std::string strLabel, const ConditionTreeItem& item)
{
    Node node;
    node.m_strLabel = std::move(strLabel);
    node.m_item = item;
    node.m_nDots = nDepth;
    if (!m_aNodes.empty()) {
        const int nLast = GetCount() - 1;
        const int nLastDepth = m_aNodes.back().m_nDots;
        if (nDepth > nLastDepth) {
            node.m_nParent = nLast;
        } else {
            int nParent = m_aNodes.back().m_nParent;
            for (int n = nLastDepth - nDepth; n > 0 && nParent >= 0; --n)
                nParent = m_aNodes[size_t(nParent)].m_nParent;
            node.m_nParent = nParent;
        }
    }
    // Counted from the parent and not from the dots: a line with two dots directly after one with
    // none has depth 1.
    node.m_nDepth = node.m_nParent < 0 ? 0 : m_aNodes[size_t(node.m_nParent)].m_nDepth + 1;
    m_aNodes.push_back(std::move(node));
    return GetCount() - 1;
}

void CConditionTree::SumFolders()
{
    // Children follow their parent, so walking backwards sums every folder after its sub-folders.
    for (int i = GetCount() - 1; i >= 0; --i) {
        ConditionTreeItem& folder = m_aNodes[size_t(i)].m_item;
        if (folder.m_strCondition != "X")
            continue;
        double dCount = 0.0, dPercent = 0.0;
        for (int c : GetChildren(i)) {
            const ConditionTreeItem& child = m_aNodes[size_t(c)].m_item;
            // A checked folder adds up its checked children only, an unchecked one all of them.
            if (folder.m_bChecked && !child.m_bChecked)
                continue;
            // A negative count adds nothing.
            dCount += std::max(child.m_dHitCount, 0.0);
            dPercent += child.m_dHitPercentage;
        }
        folder.m_dHitCount = dCount;
        folder.m_dHitPercentage = std::min(dPercent, 100.0);
    }
}

// Runs one total through the tree in node order, over nodes that are both flagged and checked; the
// rest show 0. The total itself is not capped, only the stored value: 60, 30 and 25 percent give
// 60, 90 and 100.
void CConditionTree::Cumulate()
{
    double dSum = 0.0;
    for (Node& node : m_aNodes) {
        node.m_item.m_dCumulatedPercentage = 0.0;
        if (node.m_item.m_bCumulate && node.m_item.m_bChecked) {
            dSum += node.m_item.m_dHitPercentage;
            node.m_item.m_dCumulatedPercentage = std::min(dSum, 100.0);
        }
    }
}

// Returns false only for a blank line. "..Pair!3,X,101,1,AA,KK" gives depth 2, label "Pair",
// colour class 3, condition "X", flop and river set, turn not, the cumulate flag and the range
// "AA,KK". Fields that are absent or empty leave the item as the caller passed it.
bool ParseHandStrengthPreflopLine(std::string_view strLine, int& nDepth, std::string& strLabel,
                                  ConditionTreeItem& item)
{
    while (!strLine.empty() && std::string_view(" \t\r\n\v\f").find(strLine.back()) != std::string_view::npos)
        strLine.remove_suffix(1);
    if (strLine.empty())
        return false;
    nDepth = 0;
    while (size_t(nDepth) < strLine.size() && strLine[size_t(nDepth)] == '.')
        ++nDepth;
    std::string_view strRest = strLine.substr(size_t(nDepth));
    // The search starts at the second character, so a "!" in front belongs to the label. Without a
    // mark the whole rest is the label.
    const size_t nMark = strRest.find('!', 1);
    if (strRest.empty() || nMark == std::string_view::npos) {
        strLabel = std::string(strRest);
        return true;
    }
    strLabel = std::string(strRest.substr(0, nMark));
    std::string_view strFields = strRest.substr(nMark + 1);
    // Fields 1-3 end at ","; the last one present may run to the end of the line.
    std::string_view aFields[3];
    int nFields = 0;
    bool bMore = true;
    // After the loop bMore tells whether a comma followed the last field read, that is, whether a
    // fourth field can exist.
    while (nFields < 3 && bMore) {
        const size_t nComma = strFields.find(',');
        bMore = nComma != std::string_view::npos;
        aFields[nFields++] = strFields.substr(0, bMore ? nComma : strFields.size());
        strFields = bMore ? strFields.substr(nComma + 1) : std::string_view();
    }
    // One character only, counted from '0': '7' gives 7 and ':' gives 10. Characters below '0' are
    // ignored.
    if (!aFields[0].empty() && aFields[0][0] - '0' >= 0)
        item.m_nColorClass = aFields[0][0] - '0';
    if (nFields >= 2 && !aFields[1].empty())
        item.m_strCondition = std::string(aFields[1]);
    if (nFields >= 3 && aFields[2].size() >= 3) {
        item.m_bFlop = aFields[2][0] == '1';
        item.m_bTurn = aFields[2][1] == '1';
        item.m_bRiver = aFields[2][2] == '1';
    }
    // Field 4: the cumulate flag, then after the next "," the range text (commas included).
    if (!bMore || strFields.empty())
        return true;
    item.m_bCumulate = strFields[0] == '1';
    const size_t nComma = strFields.find(',');
    if (nComma != std::string_view::npos)
        item.m_strRange = std::string(strFields.substr(nComma + 1));
    return true;
}

void LoadHandStrengthPreflopTree(const std::string& strPath, CConditionTree& tree)
{
    constexpr size_t kMaxSectionChars = 1500000;
    tree.Clear();
    size_t nUsed = 0;
    for (const std::string& strEntry : IniGetSectionLines(strPath, "Predefined")) {
        // Each entry counts as its length plus one, and one more character must remain free. The
        // first entry that does not fit ends the loading, so the tree keeps the entries before it.
        if (nUsed + strEntry.size() + 2 > kMaxSectionChars)
            break;
        nUsed += strEntry.size() + 1;
        int nDepth = 0;
        std::string strLabel;
        ConditionTreeItem item;
        if (!ParseHandStrengthPreflopLine(strEntry, nDepth, strLabel, item))
            continue;
        item.m_dHitCount = 0.0;
        tree.AppendByDepth(nDepth, std::move(strLabel), item);
    }
}

std::string GetHandStrengthPreflopPath()
{
    return GetProgramFilePath("HandStrengthPreflop.ini");
}
