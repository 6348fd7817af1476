/*
 * Builds a tree of conditions for one street from ini lines and converts the tree's display state
 * to and from text. LoadHandStrengthTree reads the lines and BuildHandStrengthTree parses them one
 * by one, drops those not meant for the street and appends the rest by depth. The state functions
 * rely on the resulting order, in which a first child directly follows its parent. Check marks are
 * stored per item but expansion per parent, so a saved state fits only a tree with the same items
 * in the same order.
 */
#include "analysis/model/HandStrengthConditions.h"

#include "platform/base/Folders.h"
#include "platform/base/IniFile.h"

#include <algorithm>
#include <cctype>

namespace {
std::string_view TrimRight(std::string_view str)
{
    // The cast matters: isspace is undefined for negative values, which a plain char above 127 can
    // have.
    while (!str.empty() && std::isspace(static_cast<unsigned char>(str.back())))
        str.remove_suffix(1);
    return str;
}

int StreetFlag(const ConditionTreeItem& item, int nStreet)
{
    switch (nStreet) {
    case 0:
        return item.m_bFlop;
    case 1:
        return item.m_bTurn;
    default:
        return item.m_bRiver;
    }
}
} // namespace

// Returns false for blank and "/" lines. "..Pair!2,x,110,1" gives depth 2, label "Pair", colour
// class 2, condition "x", flop and turn set, river clear and cumulate set. Fields that are absent
// leave the item's values as the caller passed them.
bool ParseHandStrengthEntry(std::string_view strEntry, int& nDepth, std::string& strLabel,
                            ConditionTreeItem& item)
{
    strEntry = TrimRight(strEntry);
    if (strEntry.empty() || strEntry.front() == '/')
        return false;
    nDepth = 0;
    while (static_cast<size_t>(nDepth) < strEntry.size() && strEntry[static_cast<size_t>(nDepth)] == '.')
        ++nDepth;
    const std::string_view strRest = strEntry.substr(static_cast<size_t>(nDepth));
    const size_t nMark = strRest.find('!');
    // Without a "!", or with one right after the dots, the whole rest is the label and no field is
    // read.
    if (nMark == std::string_view::npos || nMark == 0) {
        strLabel = std::string(strRest);
        return true;
    }
    strLabel = std::string(strRest.substr(0, nMark));
    std::string_view strFields = strRest.substr(nMark + 1);
    // One character is read, so "12," gives class 1; a character below "0", such as a blank,
    // leaves the class unchanged.
    if (!strFields.empty() && strFields[0] - '0' >= 0)
        item.m_nColorClass = strFields[0] - '0';
    // The colour field ends at the first ","; each later field counts only when a "," ends it.
    size_t nComma = strFields.find(',');
    if (nComma == std::string_view::npos)
        return true;
    strFields = strFields.substr(nComma + 1);
    nComma = strFields.find(',');
    if (nComma == std::string_view::npos)
        return true;
    item.m_strCondition = std::string(strFields.substr(0, nComma));
    strFields = strFields.substr(nComma + 1);
    nComma = strFields.find(',');
    if (nComma == std::string_view::npos)
        return true;
    // Positions are flop, turn, river; a short field leaves the later streets clear, so "1," means
    // flop alone.
    const std::string_view strFlags = strFields.substr(0, nComma);
    item.m_bFlop = !strFlags.empty() && strFlags[0] == '1';
    item.m_bTurn = strFlags.size() > 1 && strFlags[1] == '1';
    item.m_bRiver = strFlags.size() > 2 && strFlags[2] == '1';
    strFields = strFields.substr(nComma + 1);
    item.m_bCumulate = !strFields.empty() && strFields[0] == '1';
    return true;
}

void BuildHandStrengthTree(const std::vector<std::string>& aEntries, int nStreet, CConditionTree& tree)
{
    tree.Clear();
    size_t nUsed = 0;
    for (const std::string& strEntry : aEntries) {
        // Each line costs its length plus one, and one more character must remain free. Comments
        // and lines of other streets use up the budget too, and the first line that does not fit
        // ends the reading even if shorter ones follow.
        if (nUsed + strEntry.size() + 2 > kHandStrengthSectionChars)
            break;
        nUsed += strEntry.size() + 1;
        int nDepth = 0;
        std::string strLabel;
        ConditionTreeItem item;
        if (!ParseHandStrengthEntry(strEntry, nDepth, strLabel, item))
            continue;
        item.m_dHitCount = 0.0;
        item.m_dHitPercentage = 0.0;
        item.m_dCumulatedPercentage = 0.0;
        if (!StreetFlag(item, nStreet))
            continue;
        // Deeper than one level below the last inserted item means its child.
        const int nLastDepth = tree.GetCount() > 0 ? tree.GetNode(tree.GetCount() - 1).m_nDepth : -1;
        // The cap keeps the tree free of missing levels when a parent was dropped for this street:
        // after an item of depth 0, an entry of depth 2 is added at depth 1. In an empty tree the
        // last depth is -1, so the first item lands at depth 0.
        tree.AppendByDepth(std::min(nDepth, nLastDepth + 1), std::move(strLabel), item);
    }
}

std::string GetHandStrengthPath()
{
    return GetProgramFilePath("HandStrength.ini");
}

std::string GetHandStrengthPredefinedPath()
{
    return GetProgramFilePath("HandStrengthPredefinedConditions.ini");
}

void LoadHandStrengthTree(int nStreet, CConditionTree& tree)
{
    BuildHandStrengthTree(IniGetSectionLines(GetHandStrengthPath(), "Predefined"), nStreet, tree);
}

std::string FormatConditionTreeState(const ConditionTreeState& state)
{
    return state.strExpanded + "|" + state.strChecked + "|" + std::to_string(state.nFirstVisible);
}

bool ParseConditionTreeState(std::string_view strText, ConditionTreeState& state)
{
    const size_t nFirst = strText.find('|');
    if (nFirst == std::string_view::npos)
        return false;
    const size_t nSecond = strText.find('|', nFirst + 1);
    if (nSecond == std::string_view::npos)
        return false;
    // Written only after both separators were found, so a rejected text leaves the state
    // untouched.
    state.strExpanded = std::string(strText.substr(0, nFirst));
    state.strChecked = std::string(strText.substr(nFirst + 1, nSecond - nFirst - 1));
    const std::string_view strFirst = strText.substr(nSecond + 1);
    int nValue = 0;
    for (char ch : strFirst) {
        // Stops at the first character that is not a digit, so "12a" gives 12 and an empty text 0.
        // The bound prevents overflow: the largest possible result is 100000 x 10 + 9 = 1,000,009.
        if (ch < '0' || ch > '9' || nValue > 100000)
            break;
        nValue = nValue * 10 + (ch - '0');
    }
    state.nFirstVisible = nValue;
    return true;
}

int CountParentItems(const CConditionTree& tree)
{
    int nCount = 0;
    // Looking at the next node suffices, because a first child comes right after its parent; the
    // last item cannot be a parent. The result equals the length of strExpanded in
    // GetConditionTreeState.
    for (int i = 0; i + 1 < tree.GetCount(); ++i)
        nCount += tree.GetNode(i + 1).m_nParent == i ? 1 : 0;
    return nCount;
}

ConditionTreeState GetConditionTreeState(const CConditionTree& tree, const std::vector<bool>& abExpanded,
                                         int nFirstVisible)
{
    ConditionTreeState state;
    for (int i = 0; i < tree.GetCount(); ++i) {
        state.strChecked += tree.GetItem(i).m_bChecked ? '1' : '0';
        if (i + 1 < tree.GetCount() && tree.GetNode(i + 1).m_nParent == i) {
            // The length so far is the number of parents already seen, which is the index into
            // abExpanded. If items 0 and 3 are the parents, they use entries 0 and 1; a parent
            // without an entry is saved as collapsed.
            const size_t nParent = state.strExpanded.size();
            state.strExpanded += nParent < abExpanded.size() && abExpanded[nParent] ? '1' : '0';
        }
    }
    state.nFirstVisible = nFirstVisible;
    return state;
}

void ApplyConditionTreeChecks(CConditionTree& tree, std::string_view strChecked)
{
    // Items beyond the end of the text are unchecked, so an empty text clears every check mark.
    for (int i = 0; i < tree.GetCount(); ++i)
        tree.GetItem(i).m_bChecked =
            static_cast<size_t>(i) < strChecked.size() && strChecked[static_cast<size_t>(i)] == '1';
}

const char* GetPredefinedSectionName(int nStreet)
{
    switch (nStreet) {
    case 0:
        return "FlopPredefinedConditions";
    case 1:
        return "TurnPredefinedConditions";
    case 2:
        return "RiverPredefinedConditions";
    default:
        return "unknown";
    }
}
