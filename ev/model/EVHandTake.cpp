// A played hand taken into a scratch tree, and that tree saved and opened again, before it is the user's.
#include "ev/model/EVHandTake.h"

#include "ev/model/EVHandCheck.h"
#include "ev/model/EVTreeEditor.h"
#include "ev/model/EVTreeGameFit.h"
#include "ev/model/EVTreeRepair.h"
#include "ev/model/UndoStackEV.h"

#include <vector>

namespace {

// What opening the text as a file would change of the tree it holds: the reader's refusals and repairs,
// the loaded tree's repairs and the game's figures computed again; empty when nothing.
std::vector<std::string> ChangesWhenOpened(const std::string& strTree, const CEVTreeData& like)
{
    CEVTreeData reread(nullptr);
    reread.SetSettings(like.Settings());
    std::vector<std::string> astrChanges;
    if (!reread.ParseTreeText(strTree, {}) || !reread.WasReadWhole()) {
        astrChanges.push_back("the tree could not be read again");
    } else {
        const EVTreeReadFaults& faults = reread.GetReadFaults();
        astrChanges = faults.astrRefused;
        astrChanges.insert(astrChanges.end(), faults.astrRepaired.begin(), faults.astrRepaired.end());
        if (astrChanges.empty())
            astrChanges = RepairLoadedTree(reread);
        if (astrChanges.empty()) {
            CEVTreeGameFit fit(reread);
            if (!fit.FitsItsGame()) {
                const EVRecomputeResult result = fit.RecomputeTree(false);
                astrChanges = result.astrChanged;
                astrChanges.insert(astrChanges.end(), result.astrRemoved.begin(), result.astrRemoved.end());
                if (astrChanges.empty())
                    astrChanges.push_back("the figures of its nodes");
            }
        }
    }
    CEVTreeData::DeleteTree(reread.m_pRoot);
    reread.m_pRoot = nullptr;
    return astrChanges;
}

} // namespace

std::string CheckHandTake(const EVHand& hand, const CEVTreeData& like)
{
    std::string strFault = FindHandFault(hand);
    if (!strFault.empty())
        return strFault;
    CEVTreeData probe(nullptr);
    probe.SetSettings(like.Settings());
    CUndoStackEV undo;
    CUndoStackEV redo;
    CEVTreeEditor(probe, undo, redo).TakeHand(hand, &strFault);
    if (strFault.empty())
        if (const std::string strGame = CEVTreeGameFit(probe).CheckGameFigures(); !strGame.empty())
            strFault = DescribeHandFault(hand, "its game makes no hand", strGame);
    if (strFault.empty())
        if (const std::vector<std::string> astrChanges = ChangesWhenOpened(probe.GetTreeText(), like);
            !astrChanges.empty())
            strFault = DescribeHandFault(hand, "the tree it makes would change when it is opened again",
                                         astrChanges.front());
    CEVTreeData::DeleteTree(probe.m_pRoot);
    probe.m_pRoot = nullptr;
    return strFault;
}
