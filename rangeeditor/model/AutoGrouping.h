#pragma once

#include "rangeeditor/model/HandRangeEditModel.h"

#include <array>
#include <string>

class CAutomaticGrouping;

// The colours and names of groups 1-16 as WM_GROUP_COLORS_CHANGED carries them.
struct GroupingThemeBlock
{
    std::array<COLORREF, CHandRangeEditModel::kMaxGroup> m_crColors{};
    std::array<std::string, CHandRangeEditModel::kMaxGroup> m_strNames;
};

// The question asked before automatic grouping replaces n non-empty subgroups (n >= 1).
std::string GetAutoGroupingQuestion(int nSubgroups);
// Non-empty groups from 1 on.
int CountNonEmptySubgroups(const CRangeWithGroups& range);
// Every group from 1 on loses its range and goes to the top level (colour kept).
void ClearSubgroups(CHandRangeEditModel& model);

// Divides the entire range into subgroups by the chosen sections of the two grouping tables: made-hand
// groups first, then draw groups, numbered from 1 without gaps and at most 16 (further model groups are
// left out). Subgroup k holds, at weight 100, every combination of the entire range that satisfies one
// entry of model group k on the board (three to five cards written together); a combination holding a
// board card satisfies none. Each subgroup takes the model group's name and, with bTakeColors, its
// colour. A null table or a section index outside the table (the "no made hand" / "no draw" item) adds
// no groups. Percentages of every group are reset to -1 and m_bRangeChanged2 is cleared; group 1 becomes
// the current group when a subgroup was made. Returns the colours and names of groups 1-16 afterwards.
GroupingThemeBlock AutoGroupRange(CHandRangeEditModel& model, const CAutomaticGrouping* pMadeHands,
                                  int nMadeSection, const CAutomaticGrouping* pDraws, int nDrawSection,
                                  const std::string& strBoard, bool bTakeColors);
