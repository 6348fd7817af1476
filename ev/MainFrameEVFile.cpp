// The EV window's trees from and to files: loading, the samples from the server, hand histories and the hands
// taken from them, saving, and the new tree.
#include "ev/MainFrameEV.h"

#include "common/AppSettings.h"
#include "common/IniProfile.h"
#include "common/ScopedValue.h"
#include "common/UserNotices.h"
#include "common/ui/MessageBox.h"
#include "ev/ChildFormViewEV.h"
#include "ev/EVSampleDialog.h"
#include "ev/StartNewDecisionTreeDialog.h"
#include "ev/model/EVTreeData.h"
#include "ev/model/EVTreeGameFit.h"
#include "ev/model/EVTreeHandRepair.h"
#include "ev/model/EVTreePercentages.h"
#include "ev/model/EVTreeRepair.h"
#include "ev/model/TreeFileText.h"
#include "ev/model/UndoStackEV.h"
#include "platform/base/FileIO.h"
#include "platform/ui/WxText.h"
#include "sharedobjects/HandHistoryImport.h"
#include "sharedobjects/MainWindowLink.h"
#include "sharedobjects/WindowContext.h"
#include "sharedobjects/WindowServices.h"
#include "sharedobjects/model/HandHistoryParserPool.h"
#include "sharedobjects/model/SharedObjects.h"

#include <wx/filedlg.h>

#include <algorithm>
#include <filesystem>

namespace {

constexpr size_t kMaxTreeFileBytes = 16u << 20;

// The main window keeps the program's recent-file lists.
void AddToRecentFiles(CWindowContext& context, const std::string& strPath)
{
    context.MainWindow().AddToRecentFileList(ToWx(strPath));
}

std::string FolderOf(const std::string& strPath)
{
    const size_t n = strPath.find_last_of("/\\");
    return n == std::string::npos ? std::string() : strPath.substr(0, n);
}

} // namespace

bool CMainFrameEV::SaveModified()
{
    return m_pView->SaveModified();
}

std::string CMainFrameEV::ChooseFile(bool bSave, const std::string& strInitial)
{
    if (m_fnChooseFile)
        return m_fnChooseFile(bSave, strInitial);
    wxFileDialog dialog(GetDialogParent(), bSave ? "Save as" : "Load", ToWx(FolderOf(strInitial)),
                        ToWx(strInitial.substr(FolderOf(strInitial).size())),
                        "Brantel EV Files (*.bev)|*.bev",
                        bSave ? wxFD_SAVE : (wxFD_OPEN | wxFD_FILE_MUST_EXIST));
    if (dialog.ShowModal() != wxID_OK)
        return std::string();
    return std::string(dialog.GetPath().utf8_str());
}

bool CMainFrameEV::LoadTree()
{
    const std::string strInitial = m_context.Store().GetString(kSection, "EVDirectoryLoad", "");
    const std::string strPath = ChooseFile(false, strInitial.empty() ? "*.bev" : strInitial + "/*.bev");
    if (strPath.empty() || !OpenTreeFile(strPath))
        return false;
    AddToRecentFiles(m_context, strPath);
    m_context.Store().WriteString(kSection, "EVDirectoryLoad", FolderOf(strPath));
    return true;
}

bool CMainFrameEV::OpenTreeFile(const std::string& strPath)
{
    if (!SaveModified())
        return false;
    std::string bytes;
    if (ReadFileBytesChecked(strPath, bytes, kMaxTreeFileBytes) != FileReadResult::Ok) {
        ShowMessageBoxEV(this, MB_OK | MB_ICONWARNING, "The file %s could not be read.", strPath.c_str());
        return false;
    }
    if (!TakeTreeText(DecodeTreeFileBytes(bytes), strPath))
        return false;
    m_strPath = strPath;
    return true;
}

bool CMainFrameEV::TakeTreeText(const std::string& strText, const std::string& strSource)
{
    // A text that is no tree leaves the tree as it is.
    if (strText.rfind("BrantelEV", 0) != 0) {
        ShowMessageBoxEV(this, MB_OK | MB_ICONWARNING, "The file %s holds no Brantel EV decision tree.",
                         strSource.c_str());
        return false;
    }
    // A tree cut off or damaged is not shown as the file: saving it would replace the user's whole tree
    // with part of it. Read into a scratch tree first, so the window keeps its own.
    {
        CEVTreeData probe(nullptr);
        probe.SetSettings(m_context.Settings());
        const bool bParsed = probe.ParseTreeText(strText, {});
        std::vector<std::string> astrRefused = probe.GetReadFaults().astrRefused;
        if (bParsed) {
            // The hands are read as the tree on screen reads them.
            ResolveTreePercentages(probe, m_context.Shared().GetRankingChoice());
            if (!RepairLoadedTree(probe).empty())
                ResolveTreePercentages(probe, m_context.Shared().GetRankingChoice());
            for (std::string& strLine : FindHandsNoDealGives(probe))
                astrRefused.push_back(std::move(strLine));
        }
        // A game the set-up dialogs would refuse makes no hand: the tree is not taken.
        const std::string strRefusal = bParsed ? CEVTreeGameFit(probe).CheckGameFigures() : std::string();
        CEVTreeData::DeleteTree(probe.m_pRoot);
        if (bParsed && !probe.WasReadWhole()) {
            ShowMessageBoxEV(
                this, MB_OK | MB_ICONWARNING,
                "The file %s could not be read completely: it is damaged or cut off.\nIt was not "
                "opened, so that no part of it can be saved over the whole.",
                strSource.c_str());
            return false;
        }
        // Values no tree holds: what the file meant is not known, so nothing of it is taken.
        if (bParsed && !astrRefused.empty()) {
            ShowMessageBoxEVText(this,
                                 ToWx(DescribeRecompute("The file " + strSource +
                                                            " was not opened: it holds values no tree holds:",
                                                        astrRefused)),
                                 MB_OK | MB_ICONWARNING);
            return false;
        }
        if (!strRefusal.empty()) {
            ShowMessageBoxEVText(
                this,
                ToWx("The file " + strSource + " was not opened: its game makes no hand.\n" + strRefusal),
                MB_OK | MB_ICONWARNING);
            return false;
        }
    }
    bool bToldUser = false;
    m_undo.RemoveAll();
    m_redo.RemoveAll();
    const bool bRead = m_tree.ParseTreeText(strText, [&](const std::string& strMessage) {
        bToldUser = true;
        ShowMessageBoxEVText(this, ToWx(strMessage), MB_OK | MB_ICONINFORMATION);
    });
    if (!bRead) {
        if (!bToldUser)
            ShowMessageBoxEV(this, MB_OK | MB_ICONWARNING, "The file %s holds no Brantel EV decision tree.",
                             strSource.c_str());
        return false;
    }
    // States earlier versions saved are repaired first (before the percentages are read, so that a
    // condition moved to another action is read as well); then nodes saved with figures of another game are
    // computed again from the file's own game, as after a change of the game, unless that would delete
    // actions: then the tree stays as the file holds it. The tree as read is the undo step of the repairs.
    ResolveTreePercentages(m_tree, m_context.Shared().GetRankingChoice());
    CEVTreeNode* pRead = ReadAsStored(strText);
    const EVGameFigures read = m_tree.GetGameFigures();
    // Values of the file the reader repaired come first, then the repairs of the tree.
    std::vector<std::string> astrRepaired = m_tree.GetReadFaults().astrRepaired;
    for (std::string& strLine : RepairLoadedTree(m_tree))
        astrRepaired.push_back(std::move(strLine));
    ResolveTreePercentages(m_tree, m_context.Shared().GetRankingChoice());
    CEVTreeGameFit fit(m_tree);
    const bool bFits = fit.FitsItsGame();
    EVRecomputeResult repair = bFits ? EVRecomputeResult() : fit.RecomputeTree(false);
    const bool bKeptAsRead = !repair.astrRemoved.empty();
    if (!bFits && !bKeptAsRead)
        repair = fit.RecomputeTree(true);
    m_strPath.clear();
    m_strFileName = strSource;
    UpdateTitle();
    SyncZoomSlider();
    m_tree.Relayout();
    m_pView->Scroll(0, 0);
    m_pView->UpdateDiagram();
    const std::vector<std::string>& astrConditions = m_tree.GetRepairedConditions();
    const bool bRepaired =
        !astrRepaired.empty() || !astrConditions.empty() || (!bKeptAsRead && !repair.astrChanged.empty());
    if (bRepaired || bKeptAsRead) {
        std::string strText;
        if (!astrRepaired.empty())
            strText = DescribeRecompute("The tree of the file was repaired:", astrRepaired);
        if (!astrConditions.empty())
            strText +=
                (strText.empty() ? "" : "\n\n") +
                DescribeRecompute("The hand conditions of these actions were saved in an older form "
                                  "that selected other hands than they name; they now select the hands "
                                  "they name:",
                                  astrConditions);
        if (bKeptAsRead)
            strText += (strText.empty() ? "" : "\n\n") +
                       DescribeRecompute("With the game figures of the file these actions cannot be made. "
                                         "They are kept as the file holds them, so that none is lost; Game "
                                         "properties computes the tree for its game and asks before deleting "
                                         "them:",
                                         repair.astrRemoved);
        else if (!repair.astrChanged.empty())
            strText += (strText.empty() ? "" : "\n\n") +
                       DescribeRecompute("With the game figures of the file these actions can no longer be "
                                         "made as they were and are changed:",
                                         repair.astrChanged);
        ShowMessageBoxEVText(this, ToWx(strText), MB_OK | MB_ICONINFORMATION);
    }
    // Undo gives the tree back as the file holds it (a tree whose nodes were only computed again, no action
    // named, has nothing to give back).
    if (bRepaired)
        m_undo.PushTree(pRead, read);
    else
        CEVTreeData::DeleteTree(pRead);
    // Without the automatic calculation opening computes nothing: the tree shows the figures its file
    // holds, with their margins, until the next run.
    if (m_context.Settings().m_nEVAutomaticMW != 0)
        m_pView->Calculate(false);
    // A repaired tree differs from its file; the file changes only when the tree is saved.
    m_pView->m_bModified = bRepaired;
    return true;
}

CEVTreeNode* CMainFrameEV::ReadAsStored(const std::string& strText) const
{
    if (m_tree.GetRepairedConditions().empty())
        return CEVTreeNode::DeepCopy(m_tree.m_pRoot);
    // The conditions in the older form the file holds them in: read the text again without their repair.
    CEVTreeData stored(nullptr);
    stored.SetSettings(m_context.Settings());
    stored.SetPlayabilityNames(m_tree.PlayabilityNames());
    if (!stored.ParseTreeText(strText, {}, false))
        return CEVTreeNode::DeepCopy(m_tree.m_pRoot);
    ResolveTreePercentages(stored, m_context.Shared().GetRankingChoice());
    return stored.m_pRoot;
}

bool CMainFrameEV::ImportSample()
{
    // The sample replaces the tree: a modified one is offered for saving first.
    if (!SaveModified())
        return false;
    const std::string strServer = m_context.Shared().m_strWebSiteURL;
    CEVSampleDialog dialog(this, m_context, strServer, m_fnFetch);
    // Nothing taken (no selection, an empty download) acts as Cancel.
    if (dialog.DoModal() != IDOK || dialog.m_strTreeText.empty())
        return false;
    return TakeTreeText(dialog.m_strTreeText, dialog.m_strName);
}

bool CMainFrameEV::WriteTree(const std::string& strPath)
{
    if (!WriteFileAtomic(strPath, EncodeTreeFileBytes(m_tree.GetTreeText()))) {
        ReportSaveFailure(strPath);
        return false;
    }
    m_pView->m_bModified = false;
    m_strPath = strPath;
    m_strFileName = strPath;
    UpdateTitle();
    AddToRecentFiles(m_context, strPath);
    const size_t n = strPath.find_last_of("/\\");
    m_context.Store().WriteString(kSection, "EVDirectorySave", FolderOf(strPath));
    m_context.Store().WriteString(kSection, "EVFileSave",
                                  n == std::string::npos ? strPath : strPath.substr(n + 1));
    return true;
}

bool CMainFrameEV::SaveTree(bool bAs)
{
    if (!bAs && !m_strPath.empty())
        return WriteTree(m_strPath);
    std::string strInitial = m_context.Store().GetString(kSection, "EVDirectorySave", "");
    if (!strInitial.empty())
        strInitial += "/";
    strInitial += m_strFileName + ".bev";
    std::string strPath = ChooseFile(true, strInitial);
    if (strPath.empty())
        return false;
    if (strPath.size() < 4 || strPath.substr(strPath.size() - 4) != ".bev")
        strPath += ".bev";
    std::error_code error;
    if (std::filesystem::exists(strPath, error) &&
        ShowMessageBox(GetDialogParent(), MB_YESNO | MB_ICONQUESTION,
                       "The Brantel EV file [%s] already exist, overwrite?", strPath.c_str()) != IDYES)
        return false;
    return WriteTree(strPath);
}

void CMainFrameEV::NewTree()
{
    if (!SaveModified())
        return;
    CStartNewDecisionTreeDialog dialog(this, m_context, m_tree);
    const wxRect rc = GetToolBarButtonRect(0);
    dialog.m_ptPos = wxPoint(rc.GetLeft(), rc.GetBottom() + 1);
    const EVGameFigures before = m_tree.GetGameFigures();
    const int nStartTree = m_tree.m_nStartTree;
    double adPayout[kEVSeats];
    std::copy(std::begin(m_tree.m_dPayout), std::end(m_tree.m_dPayout), adPayout);
    if (dialog.DoModal() != IDOK) {
        // Cancel leaves the game of the tree on screen as it was.
        m_tree.SetGameFigures(before);
        m_tree.m_nStartTree = nStartTree;
        std::copy(std::begin(adPayout), std::end(adPayout), m_tree.m_dPayout);
        return;
    }
    m_strFileName = "Untitled";
    m_strPath.clear();
    UpdateTitle();
    m_pView->ResetTree();
    const int t = std::clamp(m_tree.m_nTableSize, 0, 8);
    for (int s = 0; s <= 7 - t; ++s)
        m_tree.m_bUsed[s] = 0;
    // The new game's starting pot is every seat's.
    std::fill(std::begin(m_tree.m_dAnte), std::end(m_tree.m_dAnte), 0.0);
    m_tree.CreateRoot();
    m_tree.Relayout();
    m_pView->UpdateDiagram();
    // The keyboard starts at the new tree's first node.
    m_pView->SetKeyNode(m_tree.m_pRoot);
    m_pView->SetFocus();
}

bool CMainFrameEV::ImportHandHistory()
{
    const std::string strFolder = m_context.Store().Read(Setting::DirectoryHHLoad);
    wxFileDialog dialog(this, "Import hand history", ToWx(strFolder), "", "Hand history files (*.txt)|*.txt",
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    const std::string strPath = ToUtf8(dialog.GetPath());
    m_context.Store().Write(Setting::DirectoryHHLoad, FolderOf(strPath));
    return ImportHandHistoryFile(strPath);
}

bool CMainFrameEV::ImportHandHistoryFile(const std::string& strPath)
{
    CHandHistoryParserPool* pPool = m_context.Shared().m_pHandHistoryParserPoolEV.get();
    if (!pPool)
        return false;
    const HandHistoryLoadResult result = ::ImportHandHistoryFile(this, strPath, *pPool);
    if (result == HandHistoryLoadResult::Stopped)
        return false; // the list keeps the hands it showed
    pPool->m_strFileName = strPath;
    if (result != HandHistoryLoadResult::Ok) {
        ShowMessageBoxEV(this, MB_OK | MB_ICONINFORMATION,
                         "The file %s holds no hand history the program reads.", strPath.c_str());
        return false;
    }
    if (m_pHandHistoryDialog) {
        m_pHandHistoryDialog->UpdateList();
    } else {
        m_pHandHistoryDialog = m_context.Services().OpenEVHandList(pPool, "NewHandHistoryDialogEV", this);
        if (!m_pHandHistoryDialog)
            return false;
        m_pHandHistoryDialog->GetListWindow()->Show();
    }
    m_pHandHistoryDialog->GetListWindow()->Raise();
    return true;
}

void CMainFrameEV::TakeHand(int nHand)
{
    const CHandHistoryParserPool* pPool = m_context.Shared().m_pHandHistoryParserPoolEV.get();
    const CHandHistoryParser* pHand = pPool ? pPool->GetAt(nHand) : nullptr;
    if (!pHand)
        return;
    {
        // The user works in the hand list: the save question, and the file dialog behind its Yes, stand
        // above it.
        const CScopedValue<wxWindow*> asking(
            m_pAskingWindow, m_pHandHistoryDialog ? m_pHandHistoryDialog->GetListWindow() : this);
        if (!SaveModified())
            return;
    }
    // A hand refused leaves the tree, and the file it belongs to, as they are.
    if (!m_pView->TakeHandFromHistory(*pHand))
        return;
    m_strFileName = "Untitled";
    m_strPath.clear();
    UpdateTitle();
}
