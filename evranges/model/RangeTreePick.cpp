/*
 * Works out what a tree selection loads into the dialog. Text, name and group are settled
 * separately, then a "$n" marker is appended to the text. An empty chain, or a first item without
 * record or range, returns the defaults with bTake false.
 */
#include "evranges/model/RangeTreePick.h"

namespace {

constexpr int kUserRange = 3;
constexpr int kGroupEntry = 4;

std::string CutAtSuffix(const RangeTreeItemFacts& item)
{
    if (item.strSuffix.empty())
        return item.strLabel;
    const size_t nAt = item.strLabel.find(item.strSuffix);
    return nAt == std::string::npos ? item.strLabel : item.strLabel.substr(0, nAt);
}

} // namespace

RangeTreePick PickRangeTreeItem(const std::vector<RangeTreeItemFacts>& chain, bool bFirstChild)
{
    RangeTreePick pick;
    if (chain.empty() || !chain[0].bHasRecord || !chain[0].bHasRange)
        return pick;
    const RangeTreeItemFacts& sel = chain[0];
    pick.bTake = true;
    pick.strText = sel.strRange;
    pick.strName = sel.strLabel;
    if (sel.nKind == kGroupEntry) {
        bool bTextFound = false;
        bool bNameFound = false;
        for (size_t i = 1; i < chain.size(); ++i) {
            const RangeTreeItemFacts& up = chain[i];
            if (!up.bHasRecord || up.nKind != kUserRange)
                continue;
            if (!bNameFound) {
                pick.strName = CutAtSuffix(up);
                bNameFound = true;
            }
            // The text search is separate from the name's: when the nearest user range has an
            // empty text, it still gives the name while a farther one gives the text.
            if (!bTextFound && !up.strRange.empty()) {
                pick.strText = up.strRange;
                bTextFound = true;
            }
        }
    } else if (sel.nKind == kUserRange) {
        pick.strName = CutAtSuffix(sel);
    }
    int nGroup = sel.nGroup > 0 ? sel.nGroup : 0;
    // Decided before the first-child default, so an nGroup of -1 with bFirstChild loads "$1" while
    // bGroupMode stays false.
    pick.bGroupMode = nGroup > 0;
    if (bFirstChild && nGroup == 0)
        nGroup = 1;
    // A plain text ends with group 0 whatever is asked; a text's own "$" comes first and wins.
    if (nGroup > 0)
        pick.strText += "$" + std::to_string(nGroup);
    return pick;
}
