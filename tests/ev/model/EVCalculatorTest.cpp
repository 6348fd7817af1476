#include "ev/model/EVCalculator.h"

#include "common/IniProfile.h"
#include "core/engine/EquityEngine.h"
#include "core/engine/PartThreads.h"
#include "core/engine/RandomGenerators.h"
#include "ev/model/TreeFileText.h"
#include "platform/base/FileIO.h"
#include "tests/core/engine/EngineTestSupport.h"
#include "tests/ev/model/EVCalculatorFakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

namespace {

class CEVCalculatorTest : public ::testing::Test, public CEVCalculatorFixture
{
  protected:
    // A line of single actions: the preflop root calls into a flop node, each street checks into the next
    // one up to nLastStreet, where a bet leads to a node on the same street that calls to a showdown.
    // So decisions up to nLastStreet lead into postflop nodes (nLastStreet 0: the flop node hangs under
    // the preflop node only). Seats take turns in the order given.
    void BuildLine(const std::vector<int>& seats, int nLastStreet)
    {
        size_t nTurn = 0;
        auto next = [&] { return seats[++nTurn % seats.size()]; };
        CEVTreeNode* pNode = Act(Root(seats), CEVTreeAction::kCall, 1.0, next(), 1);
        for (int nStreet = 1; nStreet < nLastStreet; ++nStreet)
            pNode = Act(pNode, CEVTreeAction::kCheck, 0.0, next(), nStreet + 1);
        if (nLastStreet >= 1)
            pNode = Act(pNode, CEVTreeAction::kBetRaise, 2.0, next(), nLastStreet);
        Act(pNode, CEVTreeAction::kCall, 2.0, next(), 4)->m_bShowdown = 1;
    }

    // Every equity, frequency and EV of the subtree is 0 (and every text empty); ranges stay.
    static void ExpectCleared(const CEVTreeNode* pNode)
    {
        if (!pNode)
            return;
        EXPECT_EQ(pNode->m_dEquity, 0.0);
        EXPECT_EQ(pNode->m_dEV, 0.0);
        EXPECT_EQ(pNode->m_bEquityCalculated, 0);
        EXPECT_EQ(pNode->m_bEVCalculated, 0);
        for (const EVSeatRecord& seat : pNode->m_Seats)
            EXPECT_EQ(seat.dEquity, 0.0);
        for (int i = 0; i < pNode->GetActionCount(); ++i) {
            const CEVTreeAction& a = *pNode->m_pActions[i];
            EXPECT_EQ(a.m_Frequency.m_dPercent, 0.0);
            EXPECT_EQ(a.m_Frequency.m_strText, "");
            EXPECT_EQ(a.m_LineFrequency.m_dPercent, 0.0);
            EXPECT_EQ(a.m_TextInfo.m_AndFrequency[0].m_dPercent, 0.0);
            EXPECT_EQ(a.m_Input.m_dEV, 0.0);
            for (const EVSeatRecord& seat : a.m_Input.aSeats)
                EXPECT_EQ(seat.dEquity, 0.0);
            ExpectCleared(a.m_pChild);
        }
    }

    CEVTreeNode* Node(int nNumber)
    {
        int nCounter = 0;
        CEVTreeData::NumberNodes(m_tree.m_pRoot, nCounter);
        return CEVTreeData::FindNode(m_tree.m_pRoot, nNumber);
    }
};

const char* const s_pszLonger = " unknown.\nThe calculation will take longer than usual.";

// A stop pressed from another thread at any moment of a run ends it cleared, and no piece of work begins once
// the run has seen it.

// A progress window whose stop button another thread presses: once pressed, every question answers yes,
// and the pieces begun from then on are counted.
class CPressedProgress : public CEVProgressSink
{
  public:
    void Open(int, int, const std::string&) override {}
    void SetPos(int) override {}
    bool CheckCancel() override
    {
        if (!m_bPressed.load())
            return false;
        m_bAnswered.store(true);
        return true;
    }
    void Pump() override {}
    void Close() override {}

    std::atomic<bool> m_bPressed{false};
    std::atomic<bool> m_bAnswered{false};
};

// Presses the stop button from a thread of its own when a piece asks it to, and lets that piece go on only
// once it has.
class CStopPresser
{
  public:
    explicit CStopPresser(CPressedProgress& progress)
        : m_thread([this, &progress] {
              std::unique_lock<std::mutex> lock(m_mutex);
              m_wake.wait(lock, [this] { return m_bAsked || m_bEnd; });
              if (m_bAsked)
                  progress.m_bPressed.store(true);
              m_bDone = true;
              m_wake.notify_all();
          })
    {
    }
    ~CStopPresser()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bEnd = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    void PressAndWait()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_bAsked = true;
        m_wake.notify_all();
        m_wake.wait(lock, [this] { return m_bDone; });
    }

  private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_bAsked = false;
    bool m_bEnd = false;
    bool m_bDone = false;
    std::thread m_thread;
};

class CEVStopTest : public ::testing::Test, public CEVCalculatorFixture
{
  protected:
    CEVStopTest()
    {
        StartEngineForTests();
        m_calculator.SetEquitySource(nullptr);
        m_settings.m_nEVIterations = 40;
        // Every question reaches the window, so that a press is seen at the run's next question.
        m_calculator.GetStop().SetAskInterval(0);
    }
    ~CEVStopTest() override
    {
        m_calculator.GetStop().SetPieceHook(nullptr);
        SetEngineRandomSeed(false);
        SetEquityPartCount(0);
    }

    static bool IsCleared(const CEVTreeNode* pNode)
    {
        if (!pNode)
            return true;
        if (pNode->m_bEquityCalculated || pNode->m_bEVCalculated || pNode->m_dEV != 0.0)
            return false;
        for (int i = 0; i < pNode->GetActionCount(); ++i) {
            const CEVTreeAction& action = *pNode->m_pActions[i];
            if (action.m_Frequency.m_dPercent != 0.0 || action.m_Input.m_dEV != 0.0 ||
                !IsCleared(action.m_pChild))
                return false;
        }
        return true;
    }
};

TEST_F(CEVStopTest, APressAtAnyMomentEndsTheRunClearedAndNoPieceBeginsOnceItIsSeen)
{
    for (const char* pszTree :
         {"push-fold-3-handed.bev", "three-way-unknown-flop.bev", "heads-up-known-flop.bev",
          "heads-up-rake.bev", "limp-checked-down.bev", "limp-then-flop-all-in.bev", "limped-pot-cash.bev"}) {
        for (int nThreads : {1, 4}) {
            SCOPED_TRACE(std::string(pszTree) + ", threads " + std::to_string(nThreads));
            ASSERT_TRUE(LoadTree(pszTree));
            SetEquityPartCount(nThreads);
            SetEngineRandomSeed(true, 7);
            // A whole run: how many pieces it begins.
            std::atomic<int> nPieces{0};
            m_calculator.GetStop().SetPieceHook([&] { ++nPieces; });
            m_calculator.SetProgressSink(nullptr);
            ASSERT_TRUE(m_calculator.CalculateTree(m_tree.m_pRoot));
            const int nWhole = nPieces.load();
            ASSERT_GT(nWhole, 0);
            // Pressed as the piece of each moment begins, from the first to the last, the last tenth
            // included.
            std::set<int> moments;
            for (int nTwentieth : {0, 5, 10, 15, 18, 19, 20})
                moments.insert(std::max(1, nWhole * nTwentieth / 20));
            moments.insert(std::max(1, nWhole - 1));
            for (int nMoment : moments) {
                SCOPED_TRACE("pressed at piece " + std::to_string(nMoment) + " of " + std::to_string(nWhole));
                CPressedProgress progress;
                CStopPresser presser(progress);
                std::atomic<int> nBegun{0};
                std::atomic<int> nAfterAnswer{0};
                m_calculator.GetStop().SetPieceHook([&] {
                    if (progress.m_bAnswered.load())
                        ++nAfterAnswer;
                    if (++nBegun == nMoment)
                        presser.PressAndWait();
                });
                m_calculator.SetProgressSink(&progress);
                EXPECT_FALSE(m_calculator.CalculateTree(m_tree.m_pRoot));
                EXPECT_TRUE(progress.m_bAnswered.load());
                EXPECT_TRUE(IsCleared(m_tree.m_pRoot));
                // Only pieces the other parts had already taken when the answer came may still begin.
                EXPECT_LE(nAfterAnswer.load(), nThreads - 1);
                // Pressed early enough, the run leaves pieces undone.
                if (nMoment <= 3 * nWhole / 4) {
                    EXPECT_LT(nBegun.load(), nWhole);
                }
            }
            m_calculator.SetProgressSink(nullptr);
        }
    }
}

} // namespace

TEST_F(CEVCalculatorTest, CollectNodesPutsChildrenFirstAndHoldsMoreThanAThousandNodes)
{
    CEVTreeNode* pNode = Act(Root({8, 9}), CEVTreeAction::kCall, 0.5, 9, 1);
    for (int i = 0; i < 1200; ++i)
        pNode = Act(pNode, CEVTreeAction::kCheck, 0.0, i % 2 ? 9 : 8, 1);
    CEVCalculator::NodeList flop;
    CEVCalculator::NodeList preflop;
    CEVCalculator::CollectNodes(m_tree.m_pRoot, false, true, false, false, flop);
    CEVCalculator::CollectNodes(m_tree.m_pRoot, true, false, false, false, preflop);
    ASSERT_EQ(flop.size(), 1201u);
    EXPECT_EQ(flop.front(), pNode);
    EXPECT_EQ(flop.back(), m_tree.m_pRoot->m_pActions[0]->m_pChild);
    ASSERT_EQ(preflop.size(), 1u);
    EXPECT_EQ(preflop[0], m_tree.m_pRoot);
}

TEST_F(CEVCalculatorTest, KnownCardsTakeTheParentsTheNamedHandAndTheBoard)
{
    CEVTreeNode* pRoot = Root({8, 9});
    CEVTreeNode* pBB = Act(pRoot, CEVTreeAction::kBetRaise, 3.0, 9, 0, "AhKd");
    CEVTreeNode* pFlop = Act(pBB, CEVTreeAction::kCall, 2.0, 9, 1, "QQ");
    SetBoard("AdQdJd2c");
    m_calculator.UpdateKnownCards(pRoot);
    // The root knows every given board card, owner -1, whatever the street it is given for (no seat holds
    // one): Ad (rank 0, suit 0), Qd, Jd, 2c (rank 12, suit 3).
    ASSERT_EQ(pRoot->m_nKnownCards, 4);
    EXPECT_EQ(pRoot->m_nKnownCardRank[0], 0);
    EXPECT_EQ(pRoot->m_nKnownCardSuit[0], 0);
    EXPECT_EQ(pRoot->m_nKnownCardRank[3], 12);
    EXPECT_EQ(pRoot->m_nKnownCardSuit[3], 3);
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(pRoot->m_nKnownCardSeat[c], -1);
    // Then the hand the small blind's action names: Ah (rank 0, suit 1), Kd (rank 1, suit 0), seat 8's.
    ASSERT_EQ(pBB->m_nKnownCards, 6);
    EXPECT_EQ(pBB->m_nKnownCardRank[4], 0);
    EXPECT_EQ(pBB->m_nKnownCardSuit[4], 1);
    EXPECT_EQ(pBB->m_nKnownCardRank[5], 1);
    EXPECT_EQ(pBB->m_nKnownCardSuit[5], 0);
    EXPECT_EQ(pBB->m_nKnownCardSeat[5], 8);
    // The flop's cards are known already: the flop node adds none twice.
    ASSERT_EQ(pFlop->m_nKnownCards, 6);
    EXPECT_EQ(pFlop->m_nKnownCardSeat[3], -1);
    EXPECT_EQ(pFlop->m_nKnownCardSeat[4], 8);
}

TEST_F(CEVCalculatorTest, PassesRunInTheirOrderWithTheirBarSharesTextsAndWarnings)
{
    const std::vector<int> hu = {8, 9};
    const std::vector<int> three = {7, 8, 9};
    using C = CFakeEquitySource::Call;
    struct Case
    {
        const char* pszName;
        std::vector<int> seats;
        int nLastStreet;
        const char* pszBoard;
        std::string strWarning; // "" = none
        const char* pszProgress;
        int nAnchor;
        std::vector<C> calls;
    };
    // Line trees: one preflop node; postflop nodes flop .. last street plus the bet node.
    const Case aCases[] = {
        // Complete board, two players: preflop 0-0 (no engine list), postflop 0-100 (engine from 50).
        {"hu full board", hu, 3, "AdKdQd2c3h", "", "calculation ...", 0, {C{"hu", 50, 100, ""}}},
        // Three players: 1 preflop and 4 postflop nodes, s = 100 x 1 / 5 = 20; postflop from 20 + 80 / 2.
        {"3 full board",
         three,
         3,
         "AdKdQd2c3h",
         "",
         "calculation ...",
         0,
         {C{"mw", 0, 20, ""}, C{"mw", 60, 100, ""}}},
        // No board, t = 3: preflop 0-33, open boards 33-66, the final engine run 66-100.
        {"3 no flop",
         three,
         3,
         "",
         "The flop is",
         "calculation with unknown flop ...",
         1,
         {C{"mw", 0, 33, ""}, C{"mw", 66, 100, ""}}},
        // Two players with two flop cards: preflop 0-0, open boards 0-66, final run 66-100.
        {"hu partial flop",
         hu,
         3,
         "AdKd",
         "Parts of the flop are",
         "calculation with partially unknown flop ...",
         1,
         {C{"mw", 66, 100, ""}}},
        // t = 3, turn missing: d = (33 + 66) / 3 = 33: flop 33-33 (engine 33-33), open turn and river boards.
        {"3 no turn",
         three,
         3,
         "AdKdQd",
         "The turn is",
         "calculation with unknown turn ...",
         2,
         {C{"mw", 0, 33, ""}, C{"mw", 33, 33, ""}, C{"mw", 66, 100, ""}}},
        // t = 3, river missing: flop 33-33, turn 33-66 (engine from 33 + 33 / 2 = 49), open rivers 66-66.
        {"3 no river",
         three,
         3,
         "AdKdQd2c",
         "The river is",
         "calculation with unknown river ...",
         3,
         {C{"mw", 0, 33, ""}, C{"mw", 33, 33, ""}, C{"mw", 49, 66, ""}, C{"mw", 66, 100, ""}}},
        // t = 2, turn missing, two players: m = 66 / 2 = 33: flop 0-33 (engine from 16), every turn 33-66.
        {"hu no turn",
         hu,
         2,
         "AdKdQd",
         "The turn is",
         "calculation with unknown turn ...",
         2,
         {C{"hu", 16, 33, ""}, C{"mw", 66, 100, ""}}},
        // t = 1 without a flop, three players: open boards 33-66.
        {"3 t1 no flop",
         three,
         1,
         "",
         "The flop is",
         "calculation with unknown flop ...",
         1,
         {C{"mw", 0, 33, ""}, C{"mw", 66, 100, ""}}},
        // t = 0: postflop nodes only under the preflop node never need a board; two players without
        // a board take the preflop all-in equities.
        {"hu t0", hu, 0, "", "", "calculation ...", 0, {}},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        CEVTreeData::DeleteTree(m_tree.m_pRoot);
        m_tree.m_pRoot = nullptr;
        for (int& b : m_tree.m_bUsed)
            b = 0;
        m_source.m_aCalls.clear();
        m_warning.m_aTexts.clear();
        m_progress = CFakeProgress();
        BuildLine(c.seats, c.nLastStreet);
        SetBoard(c.pszBoard);

        EXPECT_TRUE(m_calculator.CalculateTree(m_tree.m_pRoot));
        EXPECT_EQ(m_source.m_aCalls, c.calls);
        if (c.strWarning.empty()) {
            EXPECT_TRUE(m_warning.m_aTexts.empty());
        } else {
            ASSERT_EQ(m_warning.m_aTexts.size(), 1u);
            EXPECT_EQ(m_warning.m_aTexts[0], c.strWarning + s_pszLonger);
            EXPECT_EQ(m_warning.m_nX, 100 * c.nAnchor + 5);
            EXPECT_EQ(m_warning.m_nY, 10 * c.nAnchor + 7);
        }
        EXPECT_EQ(m_progress.m_strText, c.pszProgress);
        EXPECT_EQ(m_progress.m_nX, 100 * c.nAnchor + 5);
        EXPECT_EQ(m_progress.m_nOpened, 1);
        EXPECT_EQ(m_progress.m_nClosed, 1);
        for (int nPos : m_progress.m_aPositions) {
            EXPECT_GE(nPos, 0);
            EXPECT_LE(nPos, 101);
        }
        // Every run ends with frequencies on every action.
        EXPECT_EQ(m_tree.m_pRoot->m_pActions[0]->m_Frequency.m_strText, "100%");
    }
}

TEST_F(CEVCalculatorTest, OpenBoardPassStartsAtItsSeamAndEndsAtItsBound)
{
    BuildLine({7, 8, 9}, 3);
    m_calculator.CalculateTree(m_tree.m_pRoot);
    // Open boards over the postflop list, 33 to 66: the bar starts at 33 and its last step reaches 66.
    const std::vector<int>& pos = m_progress.m_aPositions;
    ASSERT_FALSE(pos.empty());
    EXPECT_NE(std::find(pos.begin(), pos.end(), 33), pos.end());
    EXPECT_NE(std::find(pos.begin(), pos.end(), 66), pos.end());
    EXPECT_EQ(*std::max_element(pos.begin(), pos.end()), 67);
}

TEST_F(CEVCalculatorTest, WarningIsSkippedOnceDontShowAgainWasTicked)
{
    CIniProfile profile;
    ASSERT_TRUE(profile.WriteInt("EV", "EVMessageboxChecked4", 0));
    CEVCalculator calculator(m_tree, m_settings, &profile);
    calculator.SetEquitySource(&m_source);
    calculator.SetWarningSink(&m_warning);
    BuildLine({8, 9}, 3);
    m_warning.m_bTick = true;
    calculator.CalculateTree(m_tree.m_pRoot);
    ASSERT_EQ(m_warning.m_aTexts.size(), 1u);
    EXPECT_EQ(profile.GetInt("EV", "EVMessageboxChecked4", 0), 1);
    calculator.CalculateTree(m_tree.m_pRoot);
    EXPECT_EQ(m_warning.m_aTexts.size(), 1u);
    // Automatic calculation off: no warning and no progress window either.
    ASSERT_TRUE(profile.WriteInt("EV", "EVMessageboxChecked4", 0));
    m_settings.m_nEVAutomaticMW = 0;
    calculator.CalculateTree(m_tree.m_pRoot);
    EXPECT_EQ(m_warning.m_aTexts.size(), 1u);
}

TEST_F(CEVCalculatorTest, StopAndAutomaticOffClearEveryResultAndKeepTheTree)
{
    BuildLine({7, 8, 9}, 2);
    SetBoard("AdKdQd2c3h");
    struct Case
    {
        const char* pszName;
        int nCancelAt;  // the stop button's question that answers yes
        int nAutomatic; // [EV] EVAutomaticMW
        bool bForce;
    };
    const Case aCases[] = {
        {"stop seen by the preflop pass", 1, 1, false},
        {"automatic off", 0, 0, false},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        m_settings.m_nEVAutomaticMW = 1;
        m_progress = CFakeProgress();
        ASSERT_TRUE(m_calculator.CalculateTree(m_tree.m_pRoot));
        ASSERT_GT(m_tree.m_pRoot->m_pActions[0]->m_Frequency.m_dPercent, 0.0);
        ASSERT_GT(Node(3)->m_pActions[0]->m_Input.aSeats[7].dEquity, 0.0);

        const std::string strRange = m_tree.m_pRoot->m_pActions[0]->RangeText();
        m_progress.m_nCancelAt = m_progress.m_nQuestions + c.nCancelAt;
        m_settings.m_nEVAutomaticMW = c.nAutomatic;
        EXPECT_FALSE(m_calculator.CalculateTree(m_tree.m_pRoot));
        ExpectCleared(m_tree.m_pRoot);
        EXPECT_EQ(m_tree.m_pRoot->m_pActions[0]->RangeText(), strRange);
        EXPECT_TRUE(Node(2)->m_pActions[0]->m_Conditions.IsAllHands());
        EXPECT_EQ(m_progress.m_nOpened, m_progress.m_nClosed);
    }
    // The run command computes although automatic calculation is off, and leaves it off.
    m_settings.m_nEVAutomaticMW = 0;
    m_calculator.Calculate(true);
    EXPECT_EQ(m_settings.m_nEVAutomaticMW, 0);
    EXPECT_EQ(m_tree.m_pRoot->m_pActions[0]->m_Frequency.m_strText, "100%");
    m_calculator.Calculate(false);
    ExpectCleared(m_tree.m_pRoot);
}

// A stop ends the whole run wherever it comes, also one the engine's callback takes: the passes after it run
// no further, and no figure of the run stays (its parts after the stop were left undone).
TEST_F(CEVCalculatorTest, AStopAnywhereEndsTheRunWithNoFigureLeft)
{
    struct Case
    {
        const char* pszName;
        std::vector<int> anSeats;
        const char* pszBoard;
        int nCancelAt; // the stop button's question that answers yes
    };
    const Case aCases[] = {
        // No board: the first question comes from the preflop pass, the next ones from the open-board pass.
        {"stop in the open-board pass", {7, 8, 9}, "", 2},
        {"stop taken by the engine in the preflop pass of three", {7, 8, 9}, "AdKdQd2c3h", 1},
        // Two players: the preflop pass asks first, the engine's callback of the postflop pass next.
        {"stop taken by the engine in the postflop pass of two", {8, 9}, "AdKdQd2c3h", 2},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        CEVTreeData::DeleteTree(m_tree.m_pRoot);
        m_tree.m_pRoot = nullptr;
        std::fill(std::begin(m_tree.m_bUsed), std::end(m_tree.m_bUsed), 0);
        BuildLine(c.anSeats, 3);
        SetBoard(c.pszBoard);
        m_source.m_bReportProgress = *c.pszBoard != 0;
        m_progress = CFakeProgress();
        m_progress.m_nCancelAt = c.nCancelAt;
        EXPECT_FALSE(m_calculator.CalculateTree(m_tree.m_pRoot));
        ExpectCleared(m_tree.m_pRoot);
        EXPECT_GE(m_progress.m_nQuestions, c.nCancelAt);
        EXPECT_EQ(m_progress.m_nOpened, m_progress.m_nClosed);
    }
    // The next run computes every figure again.
    m_progress = CFakeProgress();
    EXPECT_TRUE(m_calculator.CalculateTree(m_tree.m_pRoot));
    EXPECT_EQ(m_tree.m_pRoot->m_pActions[0]->m_Frequency.m_strText, "100%");
}

TEST_F(CEVCalculatorTest, ProgressCallbackFollowsItsContract)
{
    EXPECT_EQ(CEVCalculator::ReportEVCalculationProgress(nullptr, 1, 10, 0), 0);
    EXPECT_EQ(CEVCalculator::ReportEVCalculationProgress(&m_calculator, 0, 10, 0), 0);
    // No progress window open: go on.
    EXPECT_EQ(CEVCalculator::ReportEVCalculationProgress(&m_calculator, 1, 10, 0), 1);
    EXPECT_TRUE(m_progress.m_aPositions.empty());
}
