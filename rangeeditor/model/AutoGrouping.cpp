/*
 * Splits the hands selected in a range's group 0 into its subgroups, according to how each hand
 * classifies on a board and which table filters it matches. AutoGroupRange reads the board,
 * classifies each selected hand once, and has CollectGroup turn each model group into range text,
 * which it writes to groups 1 and up. The hands and their classifications travel as two parallel
 * lists, so an index must mean the same hand in both. Only as many groups are written as the
 * tables supply; emptying older subgroups is left to ClearSubgroups, which the caller runs
 * separately.
 */
#include "rangeeditor/model/AutoGrouping.h"

#include "common/CardText.h"
#include "core/categories/AutomaticGrouping.h"
#include "core/categories/HandClassifier.h"

#include <cstdio>
#include <vector>

namespace {
// Up to five board cards (range-model rank and suit, -1 where missing) from a text such as "Kh7c2d".
std::array<int, 10> ReadBoard(const std::string& strBoard)
{
    // Card i has its rank at 2 * i and its suit at 2 * i + 1.
    std::array<int, 10> board;
    board.fill(-1);
    std::string strCards;
    for (char ch : strBoard)
        if (ch != ' ' && ch != ',')
            strCards += ch;
    // Takes whole cards only: "Kh7" yields just the king, since the 7 has no suit character. A
    // card that can't be read leaves -1 in its own place and doesn't shift the later ones.
    for (size_t i = 0; i < 5 && 2 * i + 1 < strCards.size(); ++i) {
        int nRank = -1, nSuit = -1;
        ParseCardText(strCards.substr(2 * i, 2), nRank, nSuit);
        if (nRank >= 0 && nRank < 13 && nSuit >= 0) {
            board[2 * i] = nRank;
            board[2 * i + 1] = nSuit;
        }
    }
    return board;
}

struct Hole
{
    int r1, s1, r2, s2;
};

// The combinations of one model group that the board classification lets through, at weight 100.
std::string CollectGroup(const AutomaticGroupingGroup& group, const std::vector<Hole>& holes,
                         const std::vector<HandCategoryInfo>& infos, int nDecimals)
{
    CHandRangeBase collected;
    for (int e = 0; e < group.m_nEntryCount; ++e) {
        const AutomaticGroupingEntry& entry = group.GetEntry(e);
        // An entry without a condition contributes no hands.
        if (entry.m_strCondition.empty())
            continue;
        // A copy: the application's table stays as it was loaded.
        HandCategoryFilter filter = entry.m_Filter;
        filter.m_bUseCondition = 1;
        filter.m_bAddToRange = 1;
        CHandRangeBase working;
        // A negative made-hand code marks a hand to pass over. The index must run over both lists
        // together, as infos[i] belongs to holes[i].
        for (size_t i = 0; i < holes.size(); ++i)
            if (infos[i].GetMadeHandCode() >= 0)
                MatchHandCategoryFilter(filter, &working, holes[i].r1, holes[i].s1, holes[i].r2, holes[i].s2,
                                        100, infos[i]);
        working.UpdateClassFlags();
        // Each entry fills a fresh range that is merged here as text, so the group is the union of
        // its entries.
        collected.AddText(working.GetText(0, nDecimals), kNoRankings);
    }
    return collected.GetText(0, nDecimals);
}
} // namespace

std::string GetAutoGroupingQuestion(int nSubgroups)
{
    char szText[400];
    std::snprintf(
        szText, sizeof szText,
        "The currrent range contains %0d subgroup%s. \nIf you perform the automatic grouping, all current "
        "subgroups will be lost. \n\nShould the subgrouping performed anyway?",
        nSubgroups, nSubgroups == 1 ? "" : "s");
    return szText;
}

// Group 0 holds the entire range and is no subgroup, so it is taken off when it has text: four
// filled groups including group 0 give 3.
int CountNonEmptySubgroups(const CRangeWithGroups& range)
{
    return range.CountNonEmptyGroups() - (range.GetGroupText(0).empty() ? 0 : 1);
}

// Starts at 1 to keep the entire range, and passes each group's present colour back so that only
// the hands go.
void ClearSubgroups(CHandRangeEditModel& model)
{
    for (int g = 1; g < model.m_range.GetGroupArraySize(); ++g)
        model.m_range.UpdateGroupRange("", model.m_range.GetGroupColor(g), g, 0, 0, model.Decimals());
}

GroupingThemeBlock AutoGroupRange(CHandRangeEditModel& model, const CAutomaticGrouping* pMadeHands,
                                  int nMadeSection, const CAutomaticGrouping* pDraws, int nDrawSection,
                                  const std::string& strBoard, bool bTakeColors)
{
    CRangeWithGroups& range = model.m_range;
    for (int g = 0; g < range.GetGroupArraySize(); ++g)
        range.SetGroupPercents(-1.0, -1.0, -1.0, g);
    model.m_bRangeChanged2 = false;

    const std::array<int, 10> b = ReadBoard(strBoard);
    std::vector<Hole> holes;
    std::vector<HandCategoryInfo> infos;
    // A reference to the source group; it is read only in the loop below, before any subgroup is
    // written.
    const CHandRangeBase& entire = range.GetGroupRange(0);
    for (int s = 0; s < kSlotCount; ++s) {
        if (!IsValidSlot(s) || !entire.m_bComboSelected[s])
            continue;
        Hole hole{SlotRank1(s), SlotSuit1(s), SlotRank2(s), SlotSuit2(s)};
        HandCategoryInfo info;
        info.Reset();
        bool bOnBoard = false;
        // Missing board cards have rank -1 and are skipped, so they can't match a hole card.
        for (int i = 0; i < 5; ++i)
            bOnBoard = bOnBoard || (b[2 * size_t(i)] >= 0 &&
                                    ((b[2 * size_t(i)] == hole.r1 && b[2 * size_t(i) + 1] == hole.s1) ||
                                     (b[2 * size_t(i)] == hole.r2 && b[2 * size_t(i) + 1] == hole.s2)));
        // A hand sharing a card with the board, or any hand when the first board card is missing,
        // keeps the state Reset gave it.
        if (!bOnBoard && b[0] >= 0)
            ClassifyHand(hole.r1, hole.s1, hole.r2, hole.s2, b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7],
                         b[8], b[9], info);
        // Unclassified hands are added too, which keeps both lists aligned.
        holes.push_back(hole);
        infos.push_back(info);
    }

    // Made-hand groups come before draws, so the limit drops draws first: 10 and 8 groups leave
    // out the last two draws.
    std::vector<const AutomaticGroupingGroup*> modelGroups;
    for (const auto& [pTable, nSection] :
         {std::pair{pMadeHands, nMadeSection}, std::pair{pDraws, nDrawSection}}) {
        // A missing table, a section out of range or an empty selection adds no groups; if neither
        // table adds one, no subgroup is rewritten.
        if (!pTable || nSection < 0 || nSection >= pTable->m_nSectionCount || holes.empty())
            continue;
        const AutomaticGroupingSection& section = pTable->m_Sections[size_t(nSection)];
        for (int j = 0; j < section.m_nGroupCount; ++j)
            modelGroups.push_back(&section.m_Groups[size_t(j)]);
    }
    // The dialog has 16 group buttons: model groups past the 16th are left out.
    if (modelGroups.size() > size_t(CHandRangeEditModel::kMaxGroup))
        modelGroups.resize(size_t(CHandRangeEditModel::kMaxGroup));
    for (size_t i = 0; i < modelGroups.size(); ++i) {
        // Shifted by one because group 0 is the entire range.
        const int k = int(i) + 1;
        const COLORREF crColor = bTakeColors ? modelGroups[i]->GetColor() : range.GetGroupColor(k);
        range.UpdateGroupRange(CollectGroup(*modelGroups[i], holes, infos, model.Decimals()), crColor, k, 0,
                               0, model.Decimals());
        range.SetGroupName(k, modelGroups[i]->m_strName);
    }
    range.UpdateSecondRanges(model.m_strKnownCards, -1);

    GroupingThemeBlock block;
    for (int g = 1; g <= CHandRangeEditModel::kMaxGroup; ++g) {
        // The block counts from 0, so group 1 goes to entry 0. All groups are copied, including
        // those not rewritten above.
        block.m_crColors[size_t(g - 1)] = range.GetGroupColor(g);
        block.m_strNames[size_t(g - 1)] = range.GetGroupName(g);
    }
    if (!modelGroups.empty())
        model.SelectGroup(1);
    return block;
}
