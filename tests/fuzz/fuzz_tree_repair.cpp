// Decision-tree files (.bev) opened as the EV window opens them: read whole, repaired, the game checked and
// the tree computed from it where that deletes no action. The repairs keep every decision and every action
// but the folds made one; what was opened is saved, read and opened again and gives the same text, every
// node's figures included.

#include "ev/model/EVTreeData.h"
#include "ev/model/EVTreeGameFit.h"
#include "ev/model/EVTreeHandRepair.h"
#include "ev/model/EVTreeRepair.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzTreeText.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Decisions (nodes with actions) and actions other than folds in the subtree.
struct Played
{
    int nDecisions = 0;
    int nActions = 0;
    bool operator==(const Played&) const = default;
};

Played CountPlayed(const CEVTreeNode* pNode)
{
    Played played;
    if (!pNode)
        return played;
    played.nDecisions = pNode->GetActionCount() > 0 ? 1 : 0;
    for (int i = 0; i < pNode->GetActionCount(); ++i) {
        const CEVTreeAction& action = *pNode->m_pActions[i];
        played.nActions += action.m_nKind != CEVTreeAction::kFold ? 1 : 0;
        const Played below = CountPlayed(action.m_pChild);
        played.nDecisions += below.nDecisions;
        played.nActions += below.nActions;
    }
    return played;
}

// The text of the tree as the window opens it; "" when the window would not open it.
std::string Open(const std::string& strText)
{
    CEVTreeData tree(nullptr);
    std::string strResult;
    if (tree.ParseTreeText(strText, {}) && tree.WasReadWhole()) {
        const Played read = CountPlayed(tree.m_pRoot);
        const bool bRefused = !tree.GetReadFaults().astrRefused.empty();
        (void)RepairLoadedTree(tree);
        CEVTreeGameFit fit(tree);
        // The window opens no tree whose values or hands no tree holds.
        if (!bRefused && FindHandsNoDealGives(tree).empty() && fit.CheckGameFigures().empty()) {
            if (!fit.FitsItsGame() && fit.RecomputeTree(false).astrRemoved.empty())
                fit.RecomputeTree(true);
            FUZZ_CHECK(CountPlayed(tree.m_pRoot) == read);
            tree.Relayout();
            strResult = tree.GetTreeText();
        }
    }
    CEVTreeData::DeleteTree(tree.m_pRoot);
    tree.m_pRoot = nullptr;
    return strResult;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CheckTreeFileRoundTrip(pData, nSize, Open);
    return 0;
}
