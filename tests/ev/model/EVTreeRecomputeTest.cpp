// New blinds or stacks under a built tree: every figure follows them, and the actions that can no longer
// be made as they were are changed or, where another seat or street acts now, deleted, and named. A loaded
// tree is computed from its own game the same way, or refused when the set-up dialogs would refuse it.
#include "ev/model/EVTreeEditor.h"
#include "ev/model/EVTreeGameFit.h"
#include "ev/model/TreeFileText.h"
#include "ev/model/UndoStackEV.h"
#include "platform/base/FileIO.h"
#include "tests/ev/model/EVEditedTree.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

class CEVTreeRecomputeTest : public ::testing::Test
{
  protected:
    // The limped pot with the flop all-in (BuildLimpedAllInTree).
    CEVTreeRecomputeTest() { m_apPath = BuildLimpedAllInTree(m_tree, m_editor); }
    ~CEVTreeRecomputeTest() override { CEVTreeData::DeleteTree(m_tree.m_pRoot); }

    CEVTreeData m_tree{nullptr};
    CUndoStackEV m_undo;
    CUndoStackEV m_redo;
    CEVTreeEditor m_editor{m_tree, m_undo, m_redo};
    // BU, SB, BB preflop; SB, BB, BU on the flop; the SB's answer to the all-in.
    std::vector<CEVTreeNode*> m_apPath;
};

// The figures a node of the path shows after its tree is computed again.
struct RecomputedNodeFigures
{
    const char* pszNode;
    int nPlayer;
    int nStreet;
    double dPot;
    double dToCall;
    double dStack;
};

void ExpectNodeFigures(const CEVTreeNode& node, const RecomputedNodeFigures& figures)
{
    EXPECT_EQ(node.m_nPlayer, figures.nPlayer);
    EXPECT_EQ(node.m_nStreet, figures.nStreet);
    EXPECT_DOUBLE_EQ(node.m_dPot, figures.dPot);
    EXPECT_DOUBLE_EQ(node.m_dToCall, figures.dToCall);
    EXPECT_DOUBLE_EQ(node.m_dStack, figures.dStack);
}

} // namespace

TEST_F(CEVTreeRecomputeTest, NewBlindsAndStackRecomputeEveryFigure)
{
    ASSERT_EQ(m_apPath.size(), 7u);
    ASSERT_EQ(m_apPath[6]->m_nPlayer, 8);
    ASSERT_EQ(m_apPath[6]->m_nStreet, 1);
    m_apPath[4]->m_pActions[0]->m_strNote = "shove";
    m_tree.m_dSB = 1;
    m_tree.m_dBB = 2;
    m_tree.m_dStack[7] = 50;
    const EVRecomputeResult result = CEVTreeGameFit(m_tree).RecomputeTree(true);

    struct Case
    {
        RecomputedNodeFigures figures;
        const char* pszAction; // the label of the node's action
    };
    const Case aCases[] = {
        // BU: blinds 1 + 2 in, 2 to call, 50 behind.
        {{"BU preflop", 7, 0, 3, 2, 50}, "Call 2"},
        // SB: 1 in, 1 to call: pot 2 + 1 + 2.
        {{"SB preflop", 8, 0, 5, 1, 99}, "Call 1"},
        {{"BB preflop", 9, 0, 6, 0, 98}, "Check"},
        {{"SB flop", 8, 1, 6, 0, 98}, "Bet 3"},
        // BB: 98 behind, so the raise to 99 is all in for 98.
        {{"BB flop", 9, 1, 9, 3, 98}, "Raise 98"},
        // BU: 48 behind for the 98 to call: all in for 48; he can win 2 + 5 + 50 of the pot.
        {{"BU flop", 7, 1, 57, 48, 48}, "Call 48"},
        // SB: 3 in on the flop, 95 to call for the BB's 98; pot 50 + 5 + 100.
        {{"SB flop, facing the all-in", 8, 1, 155, 95, 95}, ""},
    };
    ASSERT_EQ(std::size(aCases), m_apPath.size());
    for (size_t n = 0; n < m_apPath.size(); ++n) {
        const Case& c = aCases[n];
        SCOPED_TRACE(c.figures.pszNode);
        ExpectNodeFigures(*m_apPath[n], c.figures);
        EXPECT_EQ(m_apPath[n]->GetActionLabel(0), c.pszAction);
    }
    // Ranges and notes stay.
    EXPECT_EQ(m_apPath[0]->m_pActions[0]->RangeText(), "AA");
    EXPECT_EQ(m_apPath[4]->m_pActions[0]->m_strNote, "shove");
    // The calls that follow the blinds are no news; the all-ins the stacks force are.
    EXPECT_EQ(result.astrChanged, (std::vector<std::string>{"BB flop: Raise 99 is now Raise 98",
                                                            "BU flop: Call 99 is now Call 48"}));
    EXPECT_TRUE(result.astrRemoved.empty());
}

// With 1.5 behind the BU is all in with his limp of 2: he has no decision on the flop any more. The
// trial run names what would go and leaves the tree as it is; applied, the BB's all-in is answered by
// the SB at once.
TEST_F(CEVTreeRecomputeTest, ASeatWithoutChipsLosesItsDecisions)
{
    ASSERT_EQ(m_apPath.size(), 7u);
    m_tree.m_dSB = 1;
    m_tree.m_dBB = 2;
    m_tree.m_dStack[7] = 1.5;
    const std::string strBefore = m_tree.GetTreeText();
    const EVRecomputeResult trial = CEVTreeGameFit(m_tree).RecomputeTree(false);
    EXPECT_EQ(m_tree.GetTreeText(), strBefore);
    EXPECT_EQ(trial.astrChanged, (std::vector<std::string>{"BU preflop: Call 1 is now Call 1.5",
                                                           "BB flop: Raise 99 is now Raise 98"}));
    EXPECT_EQ(trial.astrRemoved, (std::vector<std::string>{"BU flop: Call 99"}));

    const EVRecomputeResult result = CEVTreeGameFit(m_tree).RecomputeTree(true);
    EXPECT_EQ(result.astrChanged, trial.astrChanged);
    EXPECT_EQ(result.astrRemoved, trial.astrRemoved);
    const CEVTreeNode& answer = *m_apPath[5];
    EXPECT_EQ(answer.m_nPlayer, 8);
    EXPECT_EQ(answer.GetActionCount(), 0);
    EXPECT_DOUBLE_EQ(answer.m_dToCall, 95);
    EXPECT_EQ(m_apPath[4]->GetActionLabel(0), "Raise 98");
}

// New blinds of 1 / 2 with 1.5 left to the big blind: he is all in with his blind, the others still call
// the 2, the pot holds his 1.5, and his check can no longer be made: the SB opens the flop.
TEST_F(CEVTreeRecomputeTest, ABigBlindShortOfTheNewBlindIsAllInWithIt)
{
    ASSERT_EQ(m_apPath.size(), 7u);
    m_tree.m_dSB = 1;
    m_tree.m_dBB = 2;
    m_tree.m_dStack[9] = 1.5;
    const EVRecomputeResult result = CEVTreeGameFit(m_tree).RecomputeTree(true);
    EXPECT_TRUE(result.astrChanged.empty());
    EXPECT_EQ(result.astrRemoved, (std::vector<std::string>{"BB preflop: Check"}));

    struct Case
    {
        RecomputedNodeFigures figures;
        int nActions;
    };
    const Case aCases[] = {
        {{"BU preflop", 7, 0, 1 + 1.5, 2, 100}, 1},
        {{"SB preflop", 8, 0, 2 + 1 + 1.5, 1, 99}, 1},
        // The big blind's node is now the SB's on the flop: 2 + 2 + 1.5.
        {{"SB flop", 8, 1, 5.5, 0, 98}, 0},
    };
    for (size_t n = 0; n < std::size(aCases); ++n) {
        const Case& c = aCases[n];
        SCOPED_TRACE(c.figures.pszNode);
        ExpectNodeFigures(*m_apPath[n], c.figures);
        EXPECT_EQ(m_apPath[n]->GetActionCount(), c.nActions);
    }
}

// Computed again for the figures it was built with, the tree is the one the insertions made.
TEST_F(CEVTreeRecomputeTest, NothingChangesWhenTheFiguresStay)
{
    const std::string strBefore = m_tree.GetTreeText();
    const EVRecomputeResult result = CEVTreeGameFit(m_tree).RecomputeTree(true);
    EXPECT_EQ(m_tree.GetTreeText(), strBefore);
    EXPECT_TRUE(result.astrChanged.empty());
    EXPECT_TRUE(result.astrRemoved.empty());
}

// Heads-up the big blind acts first after the flop; on a table of three (the button's seat left empty) the
// small blind does. A heads-up tree taken to the larger table loses the big blind's flop decision, and its
// flop node becomes the small blind's.
TEST(CEVTreeRecomputeTableSizeTest, TheFirstSeatAfterTheFlopFollowsTheTableSize)
{
    CEVTreeData tree(nullptr);
    CUndoStackEV undo;
    CUndoStackEV redo;
    CEVTreeEditor editor(tree, undo, redo);
    tree.m_nTableSize = 0;
    for (int s = 0; s < kEVSeats; ++s)
        tree.m_bUsed[s] = s >= 8 ? 1 : 0;
    CEVTreeNode* pBB = editor.InsertAction(*tree.CreateRoot(), CEVTreeAction::kCall);
    ASSERT_NE(pBB, nullptr);
    CEVTreeNode* pFlop = editor.InsertAction(*pBB, CEVTreeAction::kCheck);
    ASSERT_NE(pFlop, nullptr);
    ASSERT_EQ(pFlop->m_nPlayer, 9);
    ASSERT_NE(editor.InsertAction(*pFlop, CEVTreeAction::kCheck), nullptr);

    tree.m_nTableSize = 1;
    const EVRecomputeResult result = CEVTreeGameFit(tree).RecomputeTree(true);
    EXPECT_TRUE(result.astrChanged.empty());
    // Named with the seat names of the new table.
    EXPECT_EQ(result.astrRemoved, (std::vector<std::string>{"BB flop: Check"}));
    EXPECT_EQ(pFlop->m_nPlayer, 8);
    EXPECT_EQ(pFlop->GetActionCount(), 0);
    CEVTreeData::DeleteTree(tree.m_pRoot);
    tree.m_pRoot = nullptr;
}

// A big blind left with nothing behind his blind has no decision: his preflop raise goes, and the
// question names it as the diagram showed it, a raise, though his node is the small blind's flop node
// now.
TEST_F(CEVTreeRecomputeTest, DeletedActionsAreNamedAsTheDiagramShowedThem)
{
    ASSERT_EQ(m_apPath.size(), 7u);
    CEVTreeNode& bb = *m_apPath[2];
    ASSERT_TRUE(m_editor.DeleteAction(bb, 0));
    ASSERT_NE(m_editor.InsertAction(bb, CEVTreeAction::kBetRaise, 50), nullptr);
    ASSERT_EQ(bb.GetActionLabel(0), "Raise 50");
    m_tree.m_dStack[9] = 1;
    const EVRecomputeResult trial = CEVTreeGameFit(m_tree).RecomputeTree(false);
    EXPECT_EQ(trial.astrRemoved, (std::vector<std::string>{"BB preflop: Raise 50"}));
}

namespace {

// The tree of the fixture saved after its header's figures were changed without the nodes following
// them (as trees were written after a change of the game), or with figures typed into the file.
struct MismatchCase
{
    const char* pszName;
    std::function<void(CEVTreeData&)> fnHeader;
    const char* pszRefusal; // "" when the tree is taken
    std::vector<std::string> astrChanged;
    std::vector<std::string> astrRemoved;
};

} // namespace

TEST_F(CEVTreeRecomputeTest, LoadedTreesAreComputedFromTheirGameOrRefused)
{
    ASSERT_EQ(m_apPath.size(), 7u);
    const MismatchCase aCases[] = {
        {"blinds 1 / 2 over nodes of 0.5 / 1",
         [](CEVTreeData& t) {
             t.m_dSB = 1;
             t.m_dBB = 2;
         },
         "",
         {"BB flop: Raise 99 is now Raise 98", "BU flop: Call 99 is now Call 98"},
         {}},
        // The BU's 50 less the 2 of his limp: his call of the all-in is all in for 48.
        {"blinds 1 / 2 and BU 50 over nodes of 0.5 / 1 and Call 99",
         [](CEVTreeData& t) {
             t.m_dSB = 1;
             t.m_dBB = 2;
             t.m_dStack[7] = 50;
         },
         "",
         {"BB flop: Raise 99 is now Raise 98", "BU flop: Call 99 is now Call 48"},
         {}},
        // All in with his limp, the BU has no flop decision.
        {"BU 1 over a flop call", [](CEVTreeData& t) { t.m_dStack[7] = 1; }, "", {}, {"BU flop: Call 99"}},
        {"small blind above the big blind",
         [](CEVTreeData& t) {
             t.m_dSB = 5;
             t.m_dBB = 1;
         },
         "The small blind (5) must be at most the big blind (1).",
         {},
         {}},
        {"big blind 0",
         [](CEVTreeData& t) { t.m_dBB = 0; },
         "The big blind (0) must be a number above 0 and at most 1000000000.",
         {},
         {}},
        {"rake 150 %",
         [](CEVTreeData& t) { t.m_dRake = 150; },
         "The rake (150) must be a number from 0 to 100.",
         {},
         {}},
        {"negative rake cap",
         [](CEVTreeData& t) { t.m_dCap = -1; },
         "The rake cap (-1) must be a number from 0 to 1000000000.",
         {},
         {}},
        {"rakeback 101 %",
         [](CEVTreeData& t) { t.m_dRakeback = 101; },
         "The rakeback (101) must be a number from 0 to 100.",
         {},
         {}},
        {"pot above the largest amount",
         [](CEVTreeData& t) { t.m_dPot = 2e9; },
         "The pot before the first action (2000000000) must be a number from 0 to 1000000000.",
         {},
         {}},
        {"a seat in the hand without chips",
         [](CEVTreeData& t) { t.m_dStack[7] = 0; },
         "The stack of BU (0) must be a number above 0 and at most 1000000000.",
         {},
         {}},
        {"big blind above every stack",
         [](CEVTreeData& t) {
             t.m_dSB = 100;
             t.m_dBB = 200;
         },
         "The big blind (200) must be at most the largest stack (100).",
         {},
         {}},
        {"one seat in the hand",
         [](CEVTreeData& t) { t.m_bUsed[7] = t.m_bUsed[8] = 0; },
         "The hand has 1 player: it needs at least two.",
         {},
         {}},
    };
    const EVGameFigures original = m_tree.GetGameFigures();
    for (const MismatchCase& c : aCases) {
        SCOPED_TRACE(c.pszName);
        m_tree.SetGameFigures(original);
        c.fnHeader(m_tree);
        const std::string strText = m_tree.GetTreeText();
        CEVTreeData loaded(nullptr);
        ASSERT_TRUE(loaded.ParseTreeText(strText, {}));
        CEVTreeGameFit fit(loaded);
        EXPECT_EQ(fit.CheckGameFigures(), c.pszRefusal);
        if (*c.pszRefusal == '\0') {
            EXPECT_FALSE(fit.FitsItsGame());
            const EVRecomputeResult repair = fit.RecomputeTree(true);
            EXPECT_EQ(repair.astrChanged, c.astrChanged);
            EXPECT_EQ(repair.astrRemoved, c.astrRemoved);
            // The repaired tree is the one its game makes: computed again, nothing moves; and it is the
            // fixture's tree computed for the same game.
            const std::string strRepaired = NodeFiguresText(loaded.m_pRoot);
            EXPECT_TRUE(fit.FitsItsGame());
            const EVRecomputeResult again = fit.RecomputeTree(true);
            EXPECT_TRUE(again.astrChanged.empty() && again.astrRemoved.empty());
            EXPECT_EQ(NodeFiguresText(loaded.m_pRoot), strRepaired);
            CEVTreeData direct(nullptr);
            ASSERT_TRUE(direct.ParseTreeText(strText, {}));
            CEVTreeGameFit(direct).RecomputeTree(true);
            EXPECT_EQ(NodeFiguresText(direct.m_pRoot), strRepaired);
            CEVTreeData::DeleteTree(direct.m_pRoot);
        }
        CEVTreeData::DeleteTree(loaded.m_pRoot);
    }
    m_tree.SetGameFigures(original);
}

// Trees saved by the program for the game they hold load as they are: their decisions follow their game,
// nothing is named and no figure moves (their end nodes keep the figures they were saved with).
TEST(CEVTreeRecomputeLoadTest, SavedTreesFitTheirGame)
{
    for (const char* pszName : {"limp-checked-down.bev", "limp-then-flop-all-in.bev", "limped-pot-cash.bev",
                                "push-fold-3-handed.bev"}) {
        SCOPED_TRACE(pszName);
        std::string bytes;
        ASSERT_TRUE(ReadFileBytes(std::string(BRANTEL_EV_TREES) + "/" + pszName, bytes, 1u << 20));
        CEVTreeData tree(nullptr);
        ASSERT_TRUE(tree.ParseTreeText(DecodeTreeFileBytes(bytes), {}));
        CEVTreeGameFit fit(tree);
        EXPECT_EQ(fit.CheckGameFigures(), "");
        const std::string strBefore = NodeFiguresText(tree.m_pRoot);
        EXPECT_TRUE(fit.FitsItsGame());
        const EVRecomputeResult trial = fit.RecomputeTree(false);
        EXPECT_TRUE(trial.astrChanged.empty() && trial.astrRemoved.empty());
        EXPECT_EQ(NodeFiguresText(tree.m_pRoot), strBefore);
        CEVTreeData::DeleteTree(tree.m_pRoot);
    }
}

// Figures typed into saved trees at random (header and nodes, seeded): every tree the game check takes is
// computed into one that follows its game, and computing it again changes nothing.
TEST(CEVTreeRecomputeLoadTest, DamagedFiguresAreRepairedOrRefused)
{
    const char* const apszValues[] = {"-1",  "0", "0.25", "0.5", "1",   "2",
                                      "3.5", "7", "50",   "99",  "150", "1e10"};
    std::mt19937 random(1234);
    int nRefused = 0;
    int nRepaired = 0;
    for (const char* pszName : {"limp-checked-down.bev", "limp-then-flop-all-in.bev", "limped-pot-cash.bev",
                                "push-fold-3-handed.bev"}) {
        std::string bytes;
        ASSERT_TRUE(ReadFileBytes(std::string(BRANTEL_EV_TREES) + "/" + pszName, bytes, 1u << 20));
        const std::string strText = DecodeTreeFileBytes(bytes);
        for (int nTrial = 0; nTrial < 60; ++nTrial) {
            // One to three fields of number form replaced.
            std::string strMutated = strText;
            const int nChanges = 1 + int(random() % 3);
            for (int n = 0; n < nChanges; ++n) {
                std::vector<size_t> anStarts;
                for (size_t i = 0; i + 1 < strMutated.size(); ++i)
                    if (strMutated[i] == '|' && std::isdigit(static_cast<unsigned char>(strMutated[i + 1])))
                        anStarts.push_back(i + 1);
                const size_t nStart = anStarts[random() % anStarts.size()];
                const size_t nEnd = strMutated.find_first_of("|\n", nStart);
                strMutated.replace(nStart, nEnd - nStart, apszValues[random() % std::size(apszValues)]);
            }
            SCOPED_TRACE(std::string(pszName) + " trial " + std::to_string(nTrial));
            CEVTreeData tree(nullptr);
            if (!tree.ParseTreeText(strMutated, {}) || !tree.m_pRoot) {
                CEVTreeData::DeleteTree(tree.m_pRoot);
                continue;
            }
            CEVTreeGameFit fit(tree);
            if (!fit.CheckGameFigures().empty()) {
                ++nRefused;
            } else {
                ++nRepaired;
                fit.RecomputeTree(true);
                EXPECT_TRUE(fit.FitsItsGame());
                const std::string strRepaired = NodeFiguresText(tree.m_pRoot);
                const EVRecomputeResult again = fit.RecomputeTree(true);
                EXPECT_TRUE(again.astrChanged.empty() && again.astrRemoved.empty());
                EXPECT_EQ(NodeFiguresText(tree.m_pRoot), strRepaired);
            }
            CEVTreeData::DeleteTree(tree.m_pRoot);
        }
    }
    // Both ways are taken.
    EXPECT_GT(nRefused, 0);
    EXPECT_GT(nRepaired, 0);
}
