#pragma once

#include "core/range/HandRankingsSource.h"

#include <string>

class CConditionsEVORList;
class CEVTreeData;

// A tree read from a file may hold percentage tokens ("10%") in its preflop action ranges and its range
// conditions. The tree's readers (calculator, editor, tooltips, the conditions) take no rankings, so each
// such text is given, once, the classes its tokens select in the choice to read its hands from; the texts
// themselves stay as written, to be shown and saved. Texts without percentage tokens, and texts the choice
// cannot read, are read as they are. The tree's texts are read with the all-hands keyword of its settings.
void ResolveTreePercentages(CEVTreeData& tree, const RankingChoice& ranking);
// The same for the range conditions of one action's list, read with the all-hands keyword strKeyword.
void ResolveConditionPercentages(CConditionsEVORList& conditions, const RankingChoice& ranking,
                                 const std::string& strKeyword);
