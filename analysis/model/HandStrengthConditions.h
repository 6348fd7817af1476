#pragma once

#include "rangeeditor/model/ConditionStateStore.h"
#include "rangeeditor/model/ConditionTree.h"

#include <string>
#include <string_view>
#include <vector>

// The condition trees of the hand-strength distribution and their saved states, without windows.
//
// HandStrength.ini, section [Predefined]: one entry per tree item in pre-order, "dots label!c,condition,
// flags,cumulate": leading dots give the depth, the label runs to the first "!" (a "!" at the very start
// belongs to the label), c is the colour-class digit, the condition is taken only when a "," follows it,
// the three street flags (flop, turn, river) only when a "," follows them, then the cumulate flag. Missing
// parts keep the defaults (no colour, no condition, all streets, not cumulating).

// Streets of a tree: 0 flop, 1 turn, 2 river.
constexpr int kHandStrengthStreets = 3;
// The section's text is read up to this many characters.
constexpr size_t kHandStrengthSectionChars = 10000;

// Parses one entry; false for an empty entry or a comment ("/" first), which adds no item.
bool ParseHandStrengthEntry(std::string_view strEntry, int& nDepth, std::string& strLabel,
                            ConditionTreeItem& item);

// Builds the street's tree from the section's entries: an item whose street flag is 0 is left out, and the
// entries below it attach to the last item that was inserted (depths are taken relative to it, so an entry
// never lands deeper than one level below its predecessor). Hit figures start at 0.
void BuildHandStrengthTree(const std::vector<std::string>& aEntries, int nStreet, CConditionTree& tree);
// The same from the program folder's HandStrength.ini (an empty tree when the file or section is missing).
void LoadHandStrengthTree(int nStreet, CConditionTree& tree);
std::string GetHandStrengthPath();

// A tree state "E|C|F": E one character per item with children ("1" expanded), C one per item ("1"
// checked), F the first visible item.
struct ConditionTreeState
{
    std::string strExpanded;
    std::string strChecked;
    int nFirstVisible = 0;
};
std::string FormatConditionTreeState(const ConditionTreeState& state);
// False (state unchanged) without two "|".
bool ParseConditionTreeState(std::string_view strText, ConditionTreeState& state);
// The check marks of a tree as C; the expanded flags of the items with children (in pre-order) as E.
ConditionTreeState GetConditionTreeState(const CConditionTree& tree, const std::vector<bool>& abExpanded,
                                         int nFirstVisible);
// Checks every item by its character of C ("1" checked; missing characters uncheck).
void ApplyConditionTreeChecks(CConditionTree& tree, std::string_view strChecked);
// The number of items with children (the length E must have).
int CountParentItems(const CConditionTree& tree);

// "FlopPredefinedConditions", "TurnPredefinedConditions", "RiverPredefinedConditions"; "unknown" otherwise.
const char* GetPredefinedSectionName(int nStreet);
std::string GetHandStrengthPredefinedPath();
