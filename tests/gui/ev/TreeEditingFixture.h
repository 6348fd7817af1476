#pragma once

// The EV window on a new heads-up tree (blinds 0.5 / 1, stacks 100), with the pointer moved through the
// X server.
#include "common/IniProfile.h"
#include "common/ui/MessageBox.h"
#include "controls/PPToolTip.h"
#include "ev/ChildFormViewEV.h"
#include "ev/EVPopupMenu.h"
#include "ev/MainFrameEV.h"
#include "ev/model/EVTreeData.h"
#include "ev/model/EVTreeEditor.h"
#include "ev/model/UndoStackEV.h"
#include "platform/ui/DialogIds.h"
#include "sharedobjects/model/SharedObjects.h"
#include "tests/gui/ev/EVFrameTestSupport.h"
#include "tests/support/GuiTestGuards.h"
#include "tests/support/UserInput.h"
#include "tests/support/WindowTestContext.h"

#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

class CTreeEditingTest : public ::testing::Test
{
  protected:
    CTreeEditingTest()
        : m_tree(*TestWindowContext().Shared().m_pEVTreeData),
          m_undo(*TestWindowContext().Shared().m_pUndoStackEV),
          m_redo(*TestWindowContext().Shared().m_pRedoStackEV)
    {
        m_pFrame = OpenEVFrame();
        m_pView = m_pFrame->GetView();
        for (int n : {1, 2, 6})
            EXPECT_TRUE(
                TestWindowContext().Store().WriteInt("EV", "EVMessageboxChecked" + std::to_string(n), 0));
        // A new heads-up cash tree: blinds 0.5 / 1, stacks 100 (the new-tree dialog keeps the game type of
        // the tree on screen, which an earlier test may have left a tournament).
        m_tree.m_bCashGame = 1;
        StartNewTree(0.5, 1.0, {100.0, 100.0});
    }

    // A new tree through the New command for the last seats (as many as stacks are given, the big blind
    // last), with the blinds and no pot before them.
    void StartNewTree(double dSB, double dBB, const std::vector<double>& adStacks)
    {
        const int nFirst = kEVSeats - int(adStacks.size());
        m_tree.m_nTableSize = int(adStacks.size()) - 2;
        m_tree.m_dSB = dSB;
        m_tree.m_dBB = dBB;
        m_tree.m_dPot = 0.0;
        for (int s = 0; s < kEVSeats; ++s) {
            m_tree.m_bUsed[s] = s >= nFirst;
            m_tree.m_dStack[s] = s >= nFirst ? adStacks[size_t(s - nFirst)] : 100.0;
        }
        AnswerModal([](wxDialog& dialog) { PressButton(&dialog, IDOK); });
        m_pFrame->NewTree();
        m_pRoot = m_tree.m_pRoot;
    }
    // BU, SB and BB 100 each: BU limps, SB completes, BB checks; the flop K 7 2 rainbow.
    void BuildLimpedPot(double dSB, double dBB)
    {
        StartNewTree(dSB, dBB, {100, 100, 100});
        CEVTreeEditor editor(m_tree, m_undo, m_redo);
        CEVTreeNode* pNode = m_pRoot;
        for (int nKind : {CEVTreeAction::kCall, CEVTreeAction::kCall, CEVTreeAction::kCheck})
            if (pNode)
                pNode = editor.InsertAction(*pNode, nKind);
        ASSERT_NE(pNode, nullptr);
        const int anCards[3][2] = {{1, 0}, {7, 1}, {12, 3}}; // Kd 7h 2c
        for (int c = 0; c < 3; ++c)
            for (int k = 0; k < 2; ++k)
                m_tree.m_nBoard[c][k] = anCards[c][k];
        for (int nKind : {CEVTreeAction::kBetRaise, CEVTreeAction::kCall}) {
            if (nKind == CEVTreeAction::kBetRaise)
                pNode = editor.InsertAction(*pNode, nKind, 2 * dBB);
            else
                pNode = editor.InsertAction(*pNode, nKind);
            ASSERT_NE(pNode, nullptr);
        }
        m_pView->UpdateDiagram();
    }

    ~CTreeEditingTest() override
    {
        m_pView->m_bModified = false;
        CloseEVFrame(m_pFrame);
    }

    void PointAt(const wxPoint& ptDiagram)
    {
        wxUIActionSimulator simulator;
        simulator.MouseMove(m_pView->DiagramToScreen(ptDiagram));
        HandlePendingEvents();
    }

    // Scrolls the diagram as a user would until the rectangle (diagram coordinates) is in sight.
    void ScrollInto(const wxRect& rc)
    {
        int nUnitX = 0;
        int nUnitY = 0;
        m_pView->GetScrollPixelsPerUnit(&nUnitX, &nUnitY);
        const wxSize size = m_pView->GetClientSize();
        m_pView->Scroll(nUnitX > 0 ? std::max(0, rc.GetRight() + 20 - size.x) / nUnitX : -1,
                        nUnitY > 0 ? std::max(0, rc.GetBottom() + 20 - size.y) / nUnitY : -1);
        HandlePendingEvents();
    }

    // Moves off the diagram, then rests on the point until the tip shows (or not); its HTML.
    wxString TipAt(const wxPoint& ptDiagram)
    {
        PointAt(wxPoint(2, 60));
        PointAt(ptDiagram);
        WaitFor([&] { return m_pView->GetToolTip().IsTipShown(); }, kEventLimit);
        return m_pView->GetToolTip().GetShownText();
    }

    static wxPoint Centre(const wxRect& rc) { return wxPoint(rc.x + rc.width / 2, rc.y + rc.height / 2); }

    // Rests the pointer on the node's menu strip; the menu that opens.
    CEVPopupMenu* OpenNodeMenu(const CEVTreeNode& node)
    {
        PointAt(wxPoint(10, 10)); // off any spot first, so that the move below is a new arrival
        const wxRect rc = m_pView->GetMenuArea(node);
        PointAt(wxPoint(rc.x + rc.width / 2, rc.y + rc.height / 2));
        WaitFor([&] { return m_pView->GetPopupMenu() != nullptr; }, kEventLimit);
        return m_pView->GetPopupMenu();
    }

    // Moves into the menu onto the row with the label and clicks it.
    void ClickRow(CEVPopupMenu* pMenu, const wxString& strLabel)
    {
        const auto& aEntries = pMenu->GetEntries();
        for (int i = 0; i < int(aEntries.size()); ++i) {
            if (aEntries[size_t(i)].strLabel != strLabel)
                continue;
            const wxRect rc = pMenu->GetRowScreenRect(i);
            wxUIActionSimulator simulator;
            simulator.MouseMove(rc.x + rc.width / 2, rc.y + rc.height / 2);
            HandlePendingEvents();
            simulator.MouseClick();
            HandlePendingEvents();
            return;
        }
        ADD_FAILURE() << "no row " << strLabel;
    }

    // Opens the node's menu with the pointer and clicks the row; the child of the new action.
    CEVTreeNode* Choose(CEVTreeNode& node, const wxString& strRow)
    {
        CEVPopupMenu* pMenu = OpenNodeMenu(node);
        EXPECT_NE(pMenu, nullptr);
        if (!pMenu)
            return nullptr;
        const int nBefore = node.GetActionCount();
        ClickRow(pMenu, strRow);
        WaitFor([&] { return node.GetActionCount() > nBefore; }, kEventLimit);
        return node.GetActionCount() > nBefore ? node.m_pActions[nBefore]->m_pChild : nullptr;
    }

    // Ctrl with the key typed while the diagram has the keyboard.
    void TypeIntoDiagram(char cKey)
    {
        m_pView->SetFocus();
        ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == m_pView; }, kEventLimit));
        PressKey(cKey, wxMOD_CONTROL);
    }

    // The actions (kind, amount) inserted one after the other from the root, each at the node the one before
    // leads to; the nodes along the line, the root first (fewer when an action could not be inserted).
    std::vector<CEVTreeNode*> InsertLine(const std::vector<std::pair<int, double>>& aActions)
    {
        CEVTreeEditor editor(m_tree, m_undo, m_redo);
        std::vector<CEVTreeNode*> apPath = {m_tree.m_pRoot};
        for (const auto& [nKind, dAmount] : aActions) {
            CEVTreeNode* pChild = editor.InsertAction(*apPath.back(), nKind, dAmount);
            EXPECT_NE(pChild, nullptr);
            if (!pChild)
                break;
            apPath.push_back(pChild);
        }
        m_pView->UpdateDiagram();
        return apPath;
    }

    // Presses F7 in the view (its note answered) and waits until it was handled.
    void PressF7()
    {
        CMessageBoxRecorder recorder;
        m_pView->SetFocus();
        ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == m_pView; }, kEventLimit));
        PressKey(WXK_F7);
        // Its note comes first; the calculation after it may warn of an unknown flop.
        ASSERT_TRUE(WaitFor([&] { return !recorder.GetBoxes().empty(); }, kEventLimit));
        EXPECT_TRUE(
            recorder.GetBoxes().front().strText.StartsWith("The Brantel EV will automatically insert"));
    }

    // What the diagram shows for every node, in pre-order, one node a line: its figure lines, then each
    // action's label with its share.
    std::vector<std::string> ShownFigureLines() const
    {
        std::vector<std::string> astrLines;
        std::function<void(const CEVTreeNode*)> walk = [&](const CEVTreeNode* pNode) {
            if (!pNode)
                return;
            std::string strLine;
            for (const std::string& strFigure : m_pView->GetFigureTexts(*pNode))
                strLine += strFigure + " | ";
            for (int i = 0; i < pNode->GetActionCount(); ++i)
                strLine +=
                    m_pView->GetLabelText(*pNode, i) + m_pView->GetPercentText(*pNode->m_pActions[i]) + "; ";
            astrLines.push_back(strLine);
            for (int i = 0; i < pNode->GetActionCount(); ++i)
                walk(pNode->m_pActions[i]->m_pChild);
        };
        walk(m_tree.m_pRoot);
        return astrLines;
    }

    CEVTreeData& m_tree;
    CUndoStackEV& m_undo;
    CUndoStackEV& m_redo;
    CMainFrameEV* m_pFrame = nullptr;
    CChildFormViewEV* m_pView = nullptr;
    CEVTreeNode* m_pRoot = nullptr;
};
