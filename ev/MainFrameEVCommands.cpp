// The EV window's commands: the menu and tool-bar commands with their states, the window's keys, undo and
// redo.
#include "ev/MainFrameEV.h"

#include "common/IniProfile.h"
#include "common/ui/Browser.h"
#include "ev/ChildFormViewEV.h"
#include "ev/model/EVTreeData.h"
#include "ev/model/UndoStackEV.h"
#include "sharedobjects/WindowContext.h"
#include "sharedobjects/model/SharedObjects.h"

#include <wx/panel.h>
#include <wx/statusbr.h>

// Carries out the EV window's menu, tool-bar and key commands and keeps their enabled and checked
// states in step with the tree, the undo stacks and the bars. OnCommand hands most ids to the
// frame's own methods, while OnUpdateUI reads the same state to set the matching items. OnCharHook
// turns undo and redo keys into a command event for OnCommand. Both directions end in SwapTree,
// which moves a tree and its game figures between the two stacks.
void CMainFrameEV::OnCommand(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case ID_EV_NEW:
        NewTree();
        break;
    case ID_EV_LOAD:
        (void)LoadTree();
        break;
    case ID_EV_SAVE:
        (void)SaveTree(false);
        break;
    case ID_EV_SAVE_AS:
        (void)SaveTree(true);
        break;
    case ID_EV_EXIT:
        Close();
        break;
    case ID_EV_UNDO:
        Undo();
        break;
    case ID_EV_REDO:
        Redo();
        break;
    case ID_EV_VIEW_TOOLBAR:
        m_pToolPanel->Show(!m_pToolPanel->IsShown());
        Layout();
        break;
    case ID_EV_VIEW_STATUSBAR: {
        const bool bShow = !GetStatusBar()->IsShown();
        GetStatusBar()->Show(bShow);
        // Showing or hiding the status bar changes the client area, so a size event makes the
        // frame lay out its contents again.
        SendSizeEvent();
        m_context.Store().WriteInt(kSection, "ViewStatusbar", bShow ? 1 : 0);
        break;
    }
    case ID_EV_RUN:
        m_pView->Calculate(true);
        break;
    case ID_EV_TOURNAMENT_MODE:
        // The flag is the inverse of the menu item: going from 1 to 0 turns tournament mode on,
        // which checks the item and enables the tournament properties in OnUpdateUI.
        m_tree.m_bCashGame = m_tree.m_bCashGame ? 0 : 1;
        m_pView->UpdateDiagram(); // the tournament block comes or goes
        m_pView->Update();
        break;
    case ID_EV_GAME_PROPERTIES:
        EditGameProperties();
        break;
    case ID_EV_STACK_SIZES:
        EditStackSizes();
        break;
    case ID_EV_TOURNAMENT_PROPERTIES:
        EditTournamentProperties();
        break;
    case ID_EV_ICM:
        ShowICMCalculator();
        break;
    case ID_EV_SETTINGS:
        EditSettings();
        break;
    case ID_EV_IMPORT_SAMPLE:
        (void)ImportSample();
        break;
    case ID_EV_IMPORT_HISTORY:
        (void)ImportHandHistory();
        break;
    case ID_EV_MANUAL: {
        const std::string strSite = m_context.Shared().m_strWebSiteURL;
        if (!strSite.empty())
            OpenInDefaultBrowser(strSite + "/ManualEV/ManualEV.htm");
        break;
    }
    default:
        event.Skip();
    }
}

void CMainFrameEV::OnUpdateUI(wxUpdateUIEvent& event)
{
    switch (event.GetId()) {
    case ID_EV_UNDO:
        event.Enable(!m_undo.IsEmpty());
        break;
    case ID_EV_REDO:
        event.Enable(!m_redo.IsEmpty());
        break;
    case ID_EV_RUN:
        event.Enable(m_tree.m_pRoot != nullptr);
        break;
    case ID_EV_TOURNAMENT_MODE:
        event.Check(m_tree.m_bCashGame == 0);
        break;
    case ID_EV_TOURNAMENT_PROPERTIES:
        event.Enable(m_tree.m_bCashGame == 0);
        break;
    case ID_EV_VIEW_TOOLBAR:
        event.Check(m_pToolPanel && m_pToolPanel->IsShown());
        break;
    case ID_EV_VIEW_STATUSBAR:
        event.Check(GetStatusBar() && GetStatusBar()->IsShown());
        break;
    default:
        event.Skip();
    }
}

void CMainFrameEV::OnCharHook(wxKeyEvent& event)
{
    // F11 anywhere in the window opens the ICM calculator; Ctrl+Z and Ctrl+Y undo and redo as the tool
    // bar does.
    if (event.GetKeyCode() == WXK_F11 && !event.HasAnyModifiers()) {
        ShowICMCalculator();
        return;
    }
    // The modifiers must be exactly Ctrl, so Ctrl+Shift+Z falls through to Skip.
    if (event.GetModifiers() == wxMOD_CONTROL && (event.GetKeyCode() == 'Z' || event.GetKeyCode() == 'Y')) {
        wxCommandEvent command(wxEVT_MENU, event.GetKeyCode() == 'Z' ? ID_EV_UNDO : ID_EV_REDO);
        // This direct call does not consult the enabled state from OnUpdateUI; with an empty stack
        // SwapTree simply returns.
        OnCommand(command);
        return;
    }
    // Without Skip the other keys would not reach the focused control.
    event.Skip();
}

void CMainFrameEV::Undo()
{
    SwapTree(m_undo, m_redo);
}

void CMainFrameEV::Redo()
{
    SwapTree(m_redo, m_undo);
}

// The tree saved on top of one stack becomes the tree, with the game it was made for; the current tree
// and game go onto the other stack.
void CMainFrameEV::SwapTree(CUndoStackEV& from, CUndoStackEV& to)
{
    if (from.IsEmpty())
        return;
    const CUndoStackEntryEV entry = from.Pop();
    // The current root and figures must be pushed before the next lines overwrite them. With B on
    // top of the undo stack and C on screen, Undo shows B and puts C on the redo stack; Redo then
    // reverses this.
    to.PushTree(m_tree.m_pRoot, m_tree.GetGameFigures());
    m_tree.m_pRoot = entry.m_pRoot;
    m_tree.SetGameFigures(entry.m_game);
    // Set after each swap, even one that returns to the tree last saved.
    m_pView->m_bModified = true;
    m_pView->UpdateDiagram();
}
