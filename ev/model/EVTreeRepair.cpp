// Repairs of trees saved by earlier versions, made on loading.
#include "ev/model/EVTreeRepair.h"

#include "common/CardText.h"
#include "common/Formatting.h"
#include "ev/model/EVTreeBetting.h"
#include "ev/model/EVTreeData.h"
#include "ev/model/EVTreeGameFit.h"
#include "ev/model/EVTreeHandRepair.h"

#include <algorithm>

namespace {

bool IsCatchAll(const CEVTreeAction& action)
{
    return action.RangeText() == CEVTreeData::kAllRemainingHands;
}

// The hands of the fold left out go to the fold kept (which takes none of the remaining hands).
void TakeHandsOf(const CEVTreeNode& node, CEVTreeAction& kept, const CEVTreeAction& other)
{
    if (node.m_nStreet == 0) {
        const std::string& strOther = other.RangeText();
        if (!strOther.empty())
            kept.RangeText() = kept.RangeText().empty() ? strOther : kept.RangeText() + "," + strOther;
        return;
    }
    for (int k = 0; k < other.m_Conditions.GetCount(); ++k) {
        const int nLine = kept.m_Conditions.GetCount();
        if (nLine >= CEVTreeNodeTextInfo::kMaxLines)
            break;
        if (kept.m_Conditions.Add(
                CConditionsEVANDList::ParseSaveText(other.m_Conditions.GetAt(k)->GetSaveText())))
            kept.m_TextInfo.m_strLine[nLine] = other.m_TextInfo.m_strLine[k];
    }
}

void RemoveAction(CEVTreeNode& node, int nAction)
{
    const int nCount = node.GetActionCount();
    CEVTreeData::DeleteTree(node.m_pActions[nAction]->m_pChild);
    delete node.m_pActions[nAction];
    for (int i = nAction; i + 1 < nCount; ++i)
        node.m_pActions[i] = node.m_pActions[i + 1];
    node.m_pActions[nCount - 1] = nullptr;
}

bool LeadsOn(const CEVTreeAction& action)
{
    return action.m_pChild && action.m_pChild->GetActionCount() > 0;
}

void RepairFoldsBelow(const CEVTreeData& tree, CEVTreeNode* pNode, std::vector<std::string>& astrLines)
{
    if (!pNode)
        return;
    std::vector<int> anFolds;
    for (int i = 0; i < pNode->GetActionCount(); ++i)
        if (pNode->m_pActions[i]->m_nKind == CEVTreeAction::kFold)
            anFolds.push_back(i);
    const auto nLines =
        std::count_if(anFolds.begin(), anFolds.end(), [&](int i) { return LeadsOn(*pNode->m_pActions[i]); });
    if (anFolds.size() > 1 && nLines > 1) {
        // Folds that each lead on to decisions of their own cannot be one without losing all but one line.
        astrLines.push_back(tree.DescribeNode(*pNode) + ": " + std::to_string(anFolds.size()) +
                            " folds left as they are, " + std::to_string(nLines) +
                            " of them are followed by actions");
    } else if (anFolds.size() > 1) {
        const auto itCatchAll = std::find_if(anFolds.begin(), anFolds.end(),
                                             [&](int i) { return IsCatchAll(*pNode->m_pActions[i]); });
        const bool bCatchAll = itCatchAll != anFolds.end();
        CEVTreeAction* pKept = pNode->m_pActions[bCatchAll ? *itCatchAll : anFolds.front()];
        // Every fold leads to the same hand: the one line that follows a fold goes on after the fold kept.
        for (int i : anFolds) {
            CEVTreeAction& other = *pNode->m_pActions[i];
            if (&other != pKept && LeadsOn(other)) {
                std::swap(pKept->m_pChild, other.m_pChild);
                break;
            }
        }
        // From the last, so that the indices before stay.
        for (auto it = anFolds.rbegin(); it != anFolds.rend(); ++it) {
            if (pNode->m_pActions[*it] == pKept)
                continue;
            if (!bCatchAll)
                TakeHandsOf(*pNode, *pKept, *pNode->m_pActions[*it]);
            RemoveAction(*pNode, *it);
        }
        astrLines.push_back(tree.DescribeNode(*pNode) + ": " + std::to_string(anFolds.size()) +
                            " folds made one");
    }
    for (int i = 0; i < pNode->GetActionCount(); ++i)
        RepairFoldsBelow(tree, pNode->m_pActions[i]->m_pChild, astrLines);
}

// Whether computing the tree for its game deletes or changes the same actions as it does now.
bool SameFit(CEVTreeData& tree, const EVRecomputeResult& before)
{
    const EVRecomputeResult after = CEVTreeGameFit(tree).RecomputeTree(false);
    return after.astrRemoved == before.astrRemoved && after.astrChanged == before.astrChanged;
}

void BoundMarginsBelow(const CEVTreeData& tree, CEVTreeNode* pNode, double dLimit,
                       std::vector<std::string>& astrLines)
{
    if (!pNode)
        return;
    if (pNode->m_bEVCalculated && pNode->m_dEVError > dLimit) {
        astrLines.push_back(tree.DescribeNode(*pNode) + ": the margin of the EV (" +
                            FormatFigure(pNode->m_dEVError, 2) +
                            ") is larger than a margin of the EV can be (" + FormatFigure(dLimit, 2) +
                            "); the EV is computed again");
        pNode->m_bEVCalculated = 0;
        pNode->m_dEVError = 0.0;
    }
    for (int i = 0; i < pNode->GetActionCount(); ++i)
        BoundMarginsBelow(tree, pNode->m_pActions[i]->m_pChild, dLimit, astrLines);
}

} // namespace

std::vector<std::string> RepairMarginsBeyondGame(CEVTreeData& tree)
{
    std::vector<std::string> astrLines;
    BoundMarginsBelow(tree, tree.m_pRoot, tree.GetEVMarginLimit(), astrLines);
    return astrLines;
}

std::vector<std::string> RepairUnplayedHeaderSeats(CEVTreeData& tree)
{
    std::vector<std::string> astrLines;
    if (!tree.m_pRoot)
        return astrLines;
    // The game's table: the last seats, as many as its table size names.
    const int nFirstAtTable = 8 - std::clamp(tree.m_nTableSize, 0, 8);
    for (int s = 0; s < kEVSeats; ++s) {
        if (!tree.m_bUsed[s] || tree.m_pRoot->m_bUsed[s])
            continue;
        // A seat outside the table has no name at its size: the name of a full table.
        const std::string strName =
            GetSeatName(10, 9 - s) + " (stack " + FormatFigure(tree.m_dStack[s], 2) + ")";
        if (s < nFirstAtTable) {
            tree.m_bUsed[s] = 0;
            astrLines.push_back(strName + ": taken out of the game, no node lets the seat act");
            continue;
        }
        // The seat joins the hand only where that leaves every action of the tree as it is.
        const EVRecomputeResult without = CEVTreeGameFit(tree).RecomputeTree(false);
        tree.m_pRoot->m_bUsed[s] = 1;
        if (SameFit(tree, without)) {
            // No decision moves: the root is the first seat's to act (the seat's own, when it opens).
            const CEVTreeBetting betting(tree);
            betting.SeatRootPlayer(*tree.m_pRoot);
            betting.FillRootNode(*tree.m_pRoot);
            // The end nodes are read again with the seat in the hand: one at which it now owes an answer is
            // its decision, as reading the saved tree makes it.
            CEVTreeData::RebuildFoldNodeFlags(tree.m_pRoot);
            betting.ReopenUnansweredBets(tree.m_pRoot);
            astrLines.push_back(strName + ": put into the tree, the game's table holds the seat");
        } else {
            tree.m_pRoot->m_bUsed[s] = 0;
            tree.m_bUsed[s] = 0;
            astrLines.push_back(strName +
                                ": taken out of the game, no node lets the seat act and putting it into "
                                "the tree would change the actions the tree holds");
        }
    }
    return astrLines;
}

std::vector<std::string> RepairDuplicateFolds(CEVTreeData& tree)
{
    std::vector<std::string> astrLines;
    RepairFoldsBelow(tree, tree.m_pRoot, astrLines);
    return astrLines;
}

std::vector<std::string> RepairLoadedTree(CEVTreeData& tree)
{
    std::vector<std::string> astrLines = RepairUnplayedHeaderSeats(tree);
    // The margins last: the seats taken out of the game take their chips out of its bound.
    for (auto fnRepair : {RepairDuplicateFolds, RepairRangesBeyondHeldHands, RepairBoardAgainstRanges,
                          RepairMarginsBeyondGame})
        for (std::string& strLine : fnRepair(tree))
            astrLines.push_back(std::move(strLine));
    // Reading computes the figures of some nodes from the tree above them: a repaired tree is read again as
    // what it saves is read at the next opening.
    if (!astrLines.empty())
        tree.ReadAgainAsSaved();
    return astrLines;
}
