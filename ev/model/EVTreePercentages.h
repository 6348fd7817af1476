#pragma once

#include "core/range/HandRankingsSource.h"

class CEVTreeData;

// A tree read from a file may hold percentage tokens ("10%") in its preflop action ranges and its range
// conditions. The tree's readers (calculator, editor, tooltips, the conditions) take no rankings, so the
// tokens are replaced, once, by the classes they select in the choice; the condition lines are written
// again with the tree's settings. Texts without percentage tokens, and texts the choice cannot read, stay.
void ResolveTreePercentages(CEVTreeData& tree, const RankingChoice& ranking);
