#pragma once

#include "rangeeditor/model/ConditionTreeItem.h"

#include <string>
#include <string_view>
#include <vector>

// A window-free tree of hand-strength conditions: items in pre-order (each item's descendants follow
// it), each with its label (HTML text) and its ConditionTreeItem record. The check-box tree of a window
// mirrors it item by item in the same order. Indices are stable while the tree lives; -1 = none.
class CConditionTree
{
  public:
    struct Node
    {
        std::string m_strLabel;
        int m_nParent = -1;
        int m_nDepth = 0; // ancestors
        int m_nDots = 0;  // the depth its line asked for
        ConditionTreeItem m_item;
    };

    void Clear() { m_aNodes.clear(); }
    int GetCount() const { return static_cast<int>(m_aNodes.size()); }
    const Node& GetNode(int i) const { return m_aNodes[static_cast<size_t>(i)]; }
    ConditionTreeItem& GetItem(int i) { return m_aNodes[static_cast<size_t>(i)].m_item; }
    const ConditionTreeItem& GetItem(int i) const { return m_aNodes[static_cast<size_t>(i)].m_item; }
    std::vector<int> GetChildren(int nItem) const;
    // Item i's drawn row; a row with hits carries its label as info text, so the tree shows its info
    // icon's tip there (and tells its window, which blinks the item's hands).
    HandStrengthRowData GetRowData(int i) const;

    // Appends an item for a line of nDepth leading dots, placed from the item appended last (dots
    // compared with that item's dots): the same depth makes a sibling, a greater one a child, a smaller
    // one climbs from its parent one more level per level of difference (the top level when climbing
    // passes it). Returns its index.
    int AppendByDepth(int nDepth, std::string strLabel, const ConditionTreeItem& item);

    // Statistics helpers: every folder item ("X" or "Y") from the deepest up gets its children's sums;
    // an "X" folder that is checked sums its checked children, an unchecked one all children (percentage
    // at most 100); a "Y" folder keeps its own values.
    void SumFolders();
    // Every item's cumulated percentage: 0, or for a checked cumulating item the running sum of the
    // hit percentages of such items so far (pre-order), at most 100.
    void Cumulate();

  private:
    std::vector<Node> m_aNodes;
};

// One line of a HandStrengthPreflop.ini section: leading dots (the depth), the label, then after a "!"
// at the label's second character or later: colour digit, condition, street flags ("111"), and the
// cumulate flag followed by "," and the range text (commas included). Fields missing from the end keep
// their defaults; a street field shorter than three characters leaves the street flags as they are.
// False for a line that is empty after trimming its right end.
bool ParseHandStrengthPreflopLine(std::string_view strLine, int& nDepth, std::string& strLabel,
                                  ConditionTreeItem& item);

// Builds the tree from the lines of section "Predefined" of the file (the whole tree is empty when the
// file or the section is missing). Lines are taken while their text fits into 1,500,000 characters.
void LoadHandStrengthPreflopTree(const std::string& strPath, CConditionTree& tree);

// The program folder's HandStrengthPreflop.ini.
std::string GetHandStrengthPreflopPath();
