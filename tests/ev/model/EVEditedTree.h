#pragma once

#include "common/Formatting.h"
#include "ev/model/EVTreeEditor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

// Every node of the subtree in pre-order, one a line: its seat and street, pot, amount to call and stack,
// and the labels of its actions.
inline std::string NodeFiguresText(const CEVTreeNode* pNode)
{
    if (!pNode)
        return std::string();
    std::string str = std::to_string(pNode->m_nPlayer) + "/" + std::to_string(pNode->m_nStreet) + " pot " +
                      FormatDouble(pNode->m_dPot, 6) + " call " + FormatDouble(pNode->m_dToCall, 6) +
                      " stack " + FormatDouble(pNode->m_dStack, 6) + ":";
    for (int i = 0; i < pNode->GetActionCount(); ++i)
        str += " " + pNode->GetActionLabel(i);
    str += "\n";
    for (int i = 0; i < pNode->GetActionCount(); ++i)
        str += NodeFiguresText(pNode->m_pActions[i]->m_pChild);
    return str;
}

// nFolds folds of the remaining hands appended at the node, each to a decision of nNextSeat without actions,
// as earlier versions saved folds beside an action that took every hand ("Fold (0%)").
inline void AppendFoldsOfNoHands(CEVTreeNode& node, int nFolds, int nNextSeat)
{
    for (int n = 0; n < nFolds; ++n) {
        CEVTreeAction& fold = *node.AddAction();
        fold.m_nKind = CEVTreeAction::kFold;
        fold.RangeText() = CEVTreeData::kAllRemainingHands;
        fold.m_pChild = new CEVTreeNode();
        fold.m_pChild->m_pParent = &node;
        std::copy(std::begin(node.m_bUsed), std::end(node.m_bUsed), fold.m_pChild->m_bUsed);
        fold.m_pChild->m_bUsed[node.m_nPlayer] = 0;
        fold.m_pChild->m_nPlayer = nNextSeat;
    }
}

// A new tree for the seats (every other seat unused), as the New command starts it; the old tree is
// deleted.
inline CEVTreeNode* StartEditedTree(CEVTreeData& tree, const std::vector<int>& anSeats)
{
    CEVTreeData::DeleteTree(tree.m_pRoot);
    tree.m_pRoot = nullptr;
    for (int s = 0; s < kEVSeats; ++s)
        tree.m_bUsed[s] = 0;
    for (int s : anSeats)
        tree.m_bUsed[s] = 1;
    tree.m_nTableSize = int(anSeats.size()) - 2;
    return tree.CreateRoot();
}

// Inserts one action through the editor; with pszHands the action takes those hands (a preflop range).
inline CEVTreeNode* InsertEdited(CEVTreeEditor& editor, CEVTreeNode* pNode, int nKind, double dAmount,
                                 const char* pszHands)
{
    CEVTreeNode* pChild = editor.InsertAction(*pNode, nKind, dAmount);
    EXPECT_NE(pChild, nullptr);
    if (pszHands && pChild)
        pNode->m_pActions[pNode->GetActionCount() - 1]->RangeText() = pszHands;
    return pChild;
}

// Cash game at 0.5 / 1, BU, SB and BB 100 each (a table of three): BU limps, SB completes, BB checks; on the
// flop SB bets 3, BB raises all in to 99, BU calls 99 (each action takes "AA" preflop, all hands on the
// flop). The nodes along the line: BU, SB, BB preflop; SB, BB, BU on the flop; the SB's answer.
inline std::vector<CEVTreeNode*> BuildLimpedAllInTree(CEVTreeData& tree, CEVTreeEditor& editor)
{
    tree.m_dSB = 0.5;
    tree.m_dBB = 1;
    tree.m_dPot = 0;
    tree.m_nTableSize = 1;
    for (int s = 0; s < kEVSeats; ++s) {
        tree.m_bUsed[s] = s >= 7 ? 1 : 0;
        tree.m_dStack[s] = 100;
    }
    std::vector<CEVTreeNode*> apPath{tree.CreateRoot()};
    for (const auto& [nKind, dAmount] : std::vector<std::pair<int, double>>{{CEVTreeAction::kCall, 0},
                                                                            {CEVTreeAction::kCall, 0},
                                                                            {CEVTreeAction::kCheck, 0},
                                                                            {CEVTreeAction::kBetRaise, 3},
                                                                            {CEVTreeAction::kBetRaise, 99},
                                                                            {CEVTreeAction::kCall, 0}}) {
        CEVTreeNode& node = *apPath.back();
        CEVTreeNode* pChild = editor.InsertAction(node, nKind, dAmount);
        if (!pChild)
            break;
        if (node.m_nStreet == 0)
            node.m_pActions[0]->RangeText() = "AA";
        apPath.push_back(pChild);
    }
    return apPath;
}

// The button's all-in range of the three-handed push-or-fold tree.
inline constexpr const char* kPushOrFoldPushRange = "22+,A2s+,K9s+,A2o+,K9o+";

// The decision nodes below the button in the three-handed push-or-fold tree.
struct PushOrFoldNodes
{
    CEVTreeNode* pSB;          // facing the button's all-in
    CEVTreeNode* pBBAfterCall; // facing both all in
    CEVTreeNode* pBBAfterFold; // facing the button alone
};

// Three-handed push or fold below the button's node: the button moves all in for 5000 or folds, each blind
// calls or folds.
inline PushOrFoldNodes BuildPushOrFoldTree(CEVTreeEditor& editor, CEVTreeNode* pBU)
{
    PushOrFoldNodes nodes{};
    nodes.pSB = InsertEdited(editor, pBU, CEVTreeAction::kBetRaise, 5000, kPushOrFoldPushRange);
    InsertEdited(editor, pBU, CEVTreeAction::kFold, 0, nullptr);
    if (!nodes.pSB)
        return nodes;
    nodes.pBBAfterCall =
        InsertEdited(editor, nodes.pSB, CEVTreeAction::kCall, 0, "55+,A8s+,KTs+,QTs+,JTs,ATo+,KJo+");
    nodes.pBBAfterFold = InsertEdited(editor, nodes.pSB, CEVTreeAction::kFold, 0, nullptr);
    if (!nodes.pBBAfterCall || !nodes.pBBAfterFold)
        return nodes;
    InsertEdited(editor, nodes.pBBAfterCall, CEVTreeAction::kCall, 0, "TT+,AKs,AKo");
    InsertEdited(editor, nodes.pBBAfterCall, CEVTreeAction::kFold, 0, nullptr);
    InsertEdited(editor, nodes.pBBAfterFold, CEVTreeAction::kCall, 0, "22+,A2s+,K9s+,QTs+,A7o+,KTo+");
    InsertEdited(editor, nodes.pBBAfterFold, CEVTreeAction::kFold, 0, nullptr);
    return nodes;
}
