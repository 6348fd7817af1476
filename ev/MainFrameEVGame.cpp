// The EV window's game: the set-up dialogs, the tree computed again for the figures they change, the EV
// settings and the ICM calculator.
#include "ev/MainFrameEV.h"

#include "common/AppSettings.h"
#include "common/ui/MessageBox.h"
#include "ev/ChildFormViewEV.h"
#include "ev/DialogICM.h"
#include "ev/EVSetupDialogs.h"
#include "ev/GamePropertiesDialog.h"
#include "ev/SettingsDialogEV.h"
#include "ev/StacksizesDialog.h"
#include "ev/TournamentPropertiesDialog.h"
#include "ev/model/EVTreeData.h"
#include "ev/model/EVTreeGameFit.h"
#include "ev/model/UndoStackEV.h"
#include "platform/ui/WxText.h"
#include "sharedobjects/WindowContext.h"

#include <algorithm>

void CMainFrameEV::EditGameProperties()
{
    CGamePropertiesDialog dialog(this);
    dialog.m_ptPos = GetToolBarAnchor(7);
    dialog.m_bExactPos = true;
    CopyGameProperties(m_tree, dialog);
    dialog.m_dLargestStack = m_tree.GetLargestStack();
    if (dialog.DoModal() != IDOK)
        return;
    const EVGameFigures before = m_tree.GetGameFigures();
    CopyGameProperties(dialog, m_tree);
    RecomputeTreeForGame(before);
}

void CMainFrameEV::EditStackSizes()
{
    CStacksizesDialog dialog(this, m_tree.m_nTableSize);
    dialog.m_ptPos = GetToolBarAnchor(8);
    dialog.m_bExactPos = true;
    std::copy(std::begin(m_tree.m_dStack), std::end(m_tree.m_dStack), dialog.m_dStack);
    dialog.m_dBigBlind = m_tree.m_dBB;
    dialog.m_dStartingPot = m_tree.m_dPot;
    std::copy(std::begin(m_tree.m_bUsed), std::end(m_tree.m_bUsed), dialog.m_bUsed);
    if (dialog.DoModal() != IDOK)
        return;
    const EVGameFigures before = m_tree.GetGameFigures();
    for (int s = 0; s < kEVSeats; ++s)
        if (dialog.m_bUsed[s])
            m_tree.m_dStack[s] = dialog.m_dStack[s];
    RecomputeTreeForGame(before);
}

void CMainFrameEV::EditTournamentProperties()
{
    CTournamentPropertiesDialog dialog(this, m_context.Drawing(), m_tree.GetPlayerCount());
    dialog.m_ptPos = GetToolBarAnchor(9);
    dialog.m_bExactPos = true;
    std::copy(std::begin(m_tree.m_dPayout), std::end(m_tree.m_dPayout), dialog.m_dPayout);
    if (dialog.DoModal() != IDOK)
        return;
    const EVGameFigures before = m_tree.GetGameFigures();
    std::copy(std::begin(dialog.m_dPayout), std::end(dialog.m_dPayout), m_tree.m_dPayout);
    RecomputeTreeForGame(before);
    m_pView->Refresh();
    m_pView->Update();
}

void CMainFrameEV::RecomputeTreeForGame(const EVGameFigures& before)
{
    const EVGameFigures after = m_tree.GetGameFigures();
    // The same figures change nothing, unless the tree does not follow them.
    if (!m_tree.m_pRoot || (after == before && CEVTreeGameFit(m_tree).FitsItsGame()))
        return;
    // Actions that would go are named first; the user may keep the tree and the old figures. The window
    // shows the tree with its own figures while asking.
    const EVRecomputeResult trial = CEVTreeGameFit(m_tree).RecomputeTree(false);
    m_tree.SetGameFigures(before);
    if (!trial.astrRemoved.empty()) {
        std::string strText = DescribeRecompute(
            "With the new game figures these actions can no longer be made and are deleted with everything "
            "that follows them:",
            trial.astrRemoved);
        if (!trial.astrChanged.empty())
            strText += "\n\n" + DescribeRecompute("These actions change:", trial.astrChanged);
        strText += "\n\nChange the game anyway?";
        const int nAnswer = ShowMessageBoxEVText(this, ToWx(strText), MB_YESNO | MB_ICONQUESTION);
        m_pView->Refresh();
        if (nAnswer != IDYES)
            return;
    }
    CEVTreeNode* pBefore = CEVTreeNode::DeepCopy(m_tree.m_pRoot);
    m_tree.SetGameFigures(after);
    const EVRecomputeResult result = CEVTreeGameFit(m_tree).RecomputeTree(true);
    m_undo.PushTree(pBefore, before);
    m_redo.RemoveAll();
    m_pView->m_bModified = true;
    m_pView->UpdateDiagram();
    if (trial.astrRemoved.empty() && !result.astrChanged.empty())
        ShowMessageBoxEVText(
            this,
            ToWx(DescribeRecompute("With the new game figures these actions can no longer be "
                                   "made as they were and are changed:",
                                   result.astrChanged)),
            MB_OK | MB_ICONINFORMATION);
    m_pView->Calculate(false);
}

std::string CMainFrameEV::DescribeRecompute(const std::string& strHeading,
                                            const std::vector<std::string>& astrLines)
{
    std::string strText = strHeading;
    for (const std::string& str : astrLines)
        strText += "\n" + str;
    return strText;
}

void CMainFrameEV::EditSettings()
{
    CSettingsDialogEV dialog(this, m_context, m_tree, [this] {
        m_pView->UpdateDiagram();
        m_pView->Update();
    });
    dialog.m_ptPos = GetToolBarAnchor(13);
    const int bAllSubconditions = m_context.Settings().m_bEvaluateAllSubconditions;
    if (dialog.DoModal() != IDOK)
        return;
    m_tree.UpdateConditionTexts();
    if (m_context.Settings().m_bEvaluateAllSubconditions != bAllSubconditions)
        m_pView->Calculate(false);
    m_pView->UpdateDiagram();
}

void CMainFrameEV::ShowICMCalculator()
{
    CDialogICM dialog(this, m_context.Drawing());
    dialog.DoModal();
}
