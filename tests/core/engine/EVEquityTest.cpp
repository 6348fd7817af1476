/*
 * Checks the equity pass over EV tree nodes, both sampled (CalculateEVEquities) and exact for two
 * seats (CalculateEVHeadsUpEquity). The fixture owns the nodes and keeps a parallel list of base
 * pointers that the calls receive; a test adds nodes with range texts per seat, runs a calculation
 * and reads the figures back from the action records. Reference figures come from the exact
 * heads-up functions or from an enumeration. The engine's seed and part count outlive a test, so
 * they are set back after use, and the static ProgressLog has to be cleared before a run that
 * reports to it.
 */
#include "core/engine/EVEquity.h"

#include "core/engine/HeadsUpEquity.h"
#include "core/engine/HeadsUpPreflopEquity.h"
#include "core/engine/RandomGenerators.h"
#include "ev/model/EVTreeNode.h"
#include "tests/core/engine/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class EVEquityTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        StartEngineForTests();
        // The same seed before each test makes the sampled figures repeatable, and the tolerances
        // below rely on that.
        SetEngineRandomSeed(true, 99);
    }
    // The seed setting lives outside the fixture and would otherwise reach other tests in the same
    // process.
    void TearDown() override { SetEngineRandomSeed(false); }

    // A node with one action record per entry of records; each record lists its seats' ranges (seat i
    // gets records[k][i]; "" leaves the seat out).
    CEVTreeNode* AddNode(int nStreet, const std::string& strBoard,
                         const std::vector<std::vector<std::string>>& records, int nHeroSeat = -1)
    {
        // Holding the nodes through unique_ptr keeps their addresses fixed while m_nodes grows, so
        // pointers stored earlier stay valid.
        m_nodes.push_back(std::make_unique<CEVTreeNode>());
        CEVTreeNode* pNode = m_nodes.back().get();
        pNode->m_nStreet = nStreet;
        // The calculation takes its board from the first node of the list, so in later nodes this
        // text has no effect.
        pNode->m_strEquityBoard = strBoard;
        pNode->m_bInPlay = 1;
        for (const std::vector<std::string>& seats : records) {
            // AddAction answers null once a node holds kMaxEVActions actions, so records must not
            // have more entries than that.
            CEVTreeAction* pAction = pNode->AddAction();
            for (size_t i = 0; i < seats.size(); ++i)
                pAction->m_Input.aSeats[i].strRange = seats[i];
            // The mark goes to the same seat in each record, even where that seat has no range.
            if (nHeroSeat >= 0)
                pAction->m_Input.aSeats[nHeroSeat].nHero = 1;
        }
        // Both vectors get one entry per node in the same order. Clear them together, or
        // m_pointers would keep pointers to destroyed nodes.
        m_pointers.push_back(pNode);
        return pNode;
    }

    // Neither index is checked, and the reference ends with the node when m_nodes is cleared.
    EVEquityInput& Record(int nNode, int nAction) { return m_nodes[nNode]->m_pActions[nAction]->m_Input; }

    // The fixture itself serves as the context, because a null context is refused. nFrom and nTo
    // bound the positions that the callback receives.
    int Calculate(int nIterations, EVProgressCallback pCallback = nullptr, int nFrom = 0, int nTo = 100)
    {
        return CalculateEVEquities(this, m_pointers.data(), static_cast<int>(m_pointers.size()), "",
                                   nIterations, pCallback, nFrom, nTo);
    }

    // Exact counterpart of Calculate over the same node list, so it takes no number of iterations.
    int CalculateHeadsUp(EVProgressCallback pCallback = nullptr, int nFrom = 0, int nTo = 100)
    {
        return CalculateEVHeadsUpEquity(this, m_pointers.data(), static_cast<int>(m_pointers.size()), "", 0,
                                        pCallback, nFrom, nTo);
    }

    // Owns the nodes; m_pointers refers to the same ones as base pointers, the form in which the
    // calculations take them.
    std::vector<std::unique_ptr<CEVTreeNode>> m_nodes;
    std::vector<EVEquityNode*> m_pointers;
};

struct ExactEV
{
    double adEquity[2] = {};
    double adWin[2] = {};
    double adTie[2] = {};
};

// Reference figures for two ranges: the preflop function when there is no board, the worker
// calculation otherwise. A failed run is reported by the EXPECT, but the struct is still returned
// with whatever the call left in it.
ExactEV ExactHeadsUpEV(const std::string& strA, const std::string& strB, const std::string& strBoard)
{
    EquityRanges ranges;
    ranges[0] = strA;
    ranges[1] = strB;
    ExactEV exact;
    const int nResult = strBoard.empty() ? CalculateHeadsUpPreflopEquity(ranges, exact.adEquity, exact.adWin,
                                                                         exact.adTie, nullptr, nullptr, 2)
                                         : RunEquityWorkers(ranges, strBoard, "", exact.adEquity, exact.adWin,
                                                            exact.adTie, nullptr, nullptr, 2);
    EXPECT_EQ(0, nResult);
    return exact;
}

// Progress calls seen by a test.
struct ProgressLog
{
    // Static because the context passed to the callback is the fixture, not the log.
    static std::vector<int> s_positions;
    static int s_nStopAt; // the call that returns 0 (1 = the first); 0 = never

    // The position is stored before the comparison, so s_nStopAt = 1 stops at the first call. The
    // size is at least 1 at that point, which is why 0 matches no call.
    static int Callback(void* pContext, EVEquityNode* const* ppNodes, int nPosition, int bReset)
    {
        EXPECT_NE(nullptr, pContext);
        EXPECT_NE(nullptr, ppNodes);
        EXPECT_EQ(0, bReset);
        s_positions.push_back(nPosition);
        return static_cast<int>(s_positions.size()) == s_nStopAt ? 0 : 1;
    }
    // Needed before each logged run: old positions would shift the count that triggers the stop.
    static void Clear(int nStopAt)
    {
        s_positions.clear();
        s_nStopAt = nStopAt;
    }
};
std::vector<int> ProgressLog::s_positions;
int ProgressLog::s_nStopAt = 0;

} // namespace

TEST_F(EVEquityTest, MissingInputIsRefused)
{
    AddNode(0, "", {{"AA", "KK"}});
    EXPECT_EQ(-4, CalculateEVEquities(nullptr, m_pointers.data(), 1, "", 1000, nullptr, 0, 100));
    EXPECT_EQ(-4, CalculateEVEquities(this, nullptr, 1, "", 1000, nullptr, 0, 100));
    EXPECT_EQ(-4, CalculateEVEquities(this, m_pointers.data(), 0, "", 1000, nullptr, 0, 100));
    EVEquityNode* apNull[1] = {nullptr};
    EXPECT_EQ(-4, CalculateEVEquities(this, apNull, 1, "", 1000, nullptr, 0, 100));
    EXPECT_EQ(-4, CalculateEVHeadsUpEquity(nullptr, m_pointers.data(), 1, "", 0, nullptr, 0, 100));
    EXPECT_EQ(-4, CalculateEVHeadsUpEquity(this, apNull, 1, "", 0, nullptr, 0, 100));
    // The node itself was valid, so this shows that a refused call does not mark it.
    EXPECT_EQ(0, m_nodes[0]->m_bCalculated);
}

TEST_F(EVEquityTest, HundredThousandIterationsOverFourNodesGiveEachRecordTwentyFiveThousandTrials)
{
    // AA and KK never share a card and weigh 1 each: the total weight counts the trials.
    for (int i = 0; i < 4; ++i)
        AddNode(0, "", {{"AA", "KK"}, {"", "AA", "", "KK"}});
    // 100,000 iterations over four nodes make 25,000 per node. Both records of a node get that
    // full number; it is not split between them. The second record leaves seats 0 and 2 empty, so
    // gaps between seats must not matter.
    ASSERT_EQ(0, Calculate(100 * 1000)); // EVIterations 100
    for (int n = 0; n < 4; ++n)
        for (int a = 0; a < 2; ++a) {
            SCOPED_TRACE("node " + std::to_string(n) + " action " + std::to_string(a));
            EXPECT_EQ(25000.0, Record(n, a).dTotalWeight);
            EXPECT_EQ(1, m_nodes[n]->m_bCalculated);
        }
}

TEST_F(EVEquityTest, StreetsTakeTheirCardsFromTheFirstNodesBoard)
{
    struct Case
    {
        const char* pszFirstBoard;
        int nStreet;
        const char* pszBoardUsed;
    } const aCases[] = {
        {"AsKs2d", 2, "AsKs2d"},        // a turn node on a flop: the flop mask
        {"AsKs2d", 3, "AsKs2d"},        // a river node on a flop: the flop mask
        {"AsKs2dAh", 3, "AsKs2dAh"},    // a river node on a turn: the turn mask
        {"AsKs2dAhKh", 1, "AsKs2d"},    // a flop node keeps the first three cards
        {"AsKs2dAhKh", 0, ""},          // a preflop node deals all five
        {"As Ks 2d Ah", 2, "AsKs2dAh"}, // blanks are not letters
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(std::string(c.pszFirstBoard) + " street " + std::to_string(c.nStreet));
        m_nodes.clear();
        m_pointers.clear();
        // Out of play and without records, this node serves purely as the source of the board.
        AddNode(0, c.pszFirstBoard, {});
        m_nodes[0]->m_bInPlay = 0;
        // The node's own board text is not read.
        AddNode(c.nStreet, "2c3c4c", {{"AA", "KK"}}, 0);
        // Doubled because the iterations are divided by the number of nodes in the list, the first
        // one included: 120,000 / 2 = 60,000.
        ASSERT_EQ(0, Calculate(2 * 60000));
        const EVEquityInput& record = Record(1, 0);
        const ExactEV exact = ExactHeadsUpEV("AA", "KK", c.pszBoardUsed);
        // The board's cards are out of both lists: AsKs2d leaves three aces and three kings.
        const size_t nBlockedAces = std::string(c.pszBoardUsed).find("As") == std::string::npos   ? 0
                                    : std::string(c.pszBoardUsed).find("Ah") == std::string::npos ? 3
                                                                                                  : 5;
        // Four aces form 6 pairs. With As on the board three are left, so 3 are blocked; with As
        // and Ah one is left, so 5 are blocked.
        EXPECT_EQ(6u - nBlockedAces, record.aSeats[0].combos.size());
        // 60,000 trials: one standard error is at most 0.2 points.
        EXPECT_NEAR(exact.adEquity[0], record.aSeats[0].dEquity, 0.8);
        EXPECT_NEAR(exact.adEquity[1], record.aSeats[1].dEquity, 0.8);
        EXPECT_NEAR(exact.adWin[0], record.aSeats[0].dWin, 0.8);
        EXPECT_NEAR(exact.adTie[0], record.aSeats[0].dTie, 0.8);
        // Seat 0 is the hero, and the hero fields are copies of its figures, so they have to match
        // without a tolerance.
        EXPECT_EQ(record.aSeats[0].dEquity, record.dHeroEquity);
        EXPECT_EQ(record.aSeats[0].dWin, record.dHeroWin);
        EXPECT_EQ(record.aSeats[0].dTie, record.dHeroTie);
    }
}

TEST_F(EVEquityTest, ThreeSeatsWithAFixedSeedLandNearTheExactValue)
{
    AddNode(1, "Jh7h2c", {{"", "AhKh", "", "QQ", "T9s"}}, 3);
    ASSERT_EQ(0, Calculate(100000));
    const EVEquityInput& record = Record(0, 0);
    ASSERT_EQ(3, record.nSeatsInPlay);
    // anSeatsInPlay packs the seats that have a range in ascending order and closes with -1: here
    // 1, 3, 4, -1.
    EXPECT_EQ(1, record.anSeatsInPlay[0]);
    EXPECT_EQ(3, record.anSeatsInPlay[1]);
    EXPECT_EQ(4, record.anSeatsInPlay[2]);
    EXPECT_EQ(-1, record.anSeatsInPlay[3]);
    const OracleResult exact = EnumerateByHand({"AhKh", "QQ", "T9s"}, "Jh7h2c", "", 5);
    for (int j = 0; j < 3; ++j) {
        // The enumeration numbers its three hands without gaps, so j indexes it directly, while
        // the record needs the way through anSeatsInPlay: j = 1 is seat 3.
        const EVSeatResult& seat = record.aSeats[record.anSeatsInPlay[j]];
        EXPECT_NEAR(exact.adEquity[j], seat.dEquity, 0.8) << "seat " << j;
        EXPECT_NEAR(exact.adWin[j], seat.dWin, 0.8) << "seat " << j;
        EXPECT_NEAR(exact.adTie[j], seat.dTie, 0.8) << "seat " << j;
    }
    EXPECT_EQ(record.aSeats[3].dEquity, record.dHeroEquity);
}

TEST_F(EVEquityTest, ASeedGivesTheSameFiguresForEveryPartCount)
{
    // Two nodes of two records each, with progress points cutting the records' trials, and one record whose
    // wide ranges reject trials.
    struct Figures
    {
        std::vector<double> values;
        std::vector<int> positions;
    };
    std::vector<Figures> runs;
    // The run with one part comes first and is the reference for the others.
    for (const int nParts : {1, 2, 3, 7, 8}) {
        SCOPED_TRACE(nParts);
        m_nodes.clear();
        m_pointers.clear();
        AddNode(1, "Jh7h2c", {{"", "AhKh", "", "QQ", "T9s"}, {"22+,A2s+", "random"}}, 1);
        AddNode(2, "Jh7h2c", {{"AA,KK", "QQ+,AK"}, {"JJ", "TT", "99"}}, 0);
        SetEquityPartCount(nParts);
        // Seeded again for each run, so that all part counts start from the same point and not
        // from where the previous run left the generator.
        SetEngineRandomSeed(true, 99);
        ProgressLog::Clear(0);
        // 90,001 is odd, so the iterations do not divide evenly between the two nodes.
        const int nResult = Calculate(90001, ProgressLog::Callback);
        // Set back before the ASSERT, which leaves the test on a failure and would carry the part
        // count into later tests.
        SetEquityPartCount(0);
        ASSERT_EQ(0, nResult);
        Figures figures;
        figures.positions = ProgressLog::s_positions;
        for (int n = 0; n < 2; ++n)
            for (int a = 0; a < 2; ++a) {
                const EVEquityInput& record = Record(n, a);
                figures.values.push_back(record.dTotalWeight);
                for (const EVSeatResult& seat : record.aSeats)
                    figures.values.insert(
                        figures.values.end(),
                        {seat.dEquity, seat.dWin, seat.dTie, seat.dEquitySum, seat.dWinSum, seat.dTieSum});
            }
        runs.push_back(figures);
        // Compared exactly, running sums included; a tolerance would hide trials that were added
        // in another order or grouping.
        EXPECT_EQ(runs[0].values, figures.values);
        EXPECT_EQ(runs[0].positions, figures.positions);
    }
    // Runs that computed nothing would agree as well, so at least one weight has to be above zero.
    EXPECT_GT(runs[0].values[0], 0.0);
}

TEST_F(EVEquityTest, RecordWithOneSeatIsResetAndTheNodesNextRecordStillComputed)
{
    // Records with one seat and with two alternate, so a reset record is followed by one that must
    // still be computed.
    AddNode(0, "", {{"AA"}, {"AA", "KK"}, {"", "", "QQ"}, {"AKs", "", "22"}}, 0);
    ASSERT_EQ(0, Calculate(40000));
    for (int a : {0, 2}) {
        const EVEquityInput& reset = Record(0, a);
        // The reset goes beyond the figures: the count is 0 although one seat had a range, and the
        // range text and the hero mark are gone too.
        EXPECT_EQ(0, reset.nSeatsInPlay);
        EXPECT_EQ(-1, reset.anSeatsInPlay[0]);
        for (const EVSeatResult& seat : reset.aSeats) {
            EXPECT_EQ("", seat.strRange);
            EXPECT_EQ(0, seat.nHero);
        }
    }
    const ExactEV exact = ExactHeadsUpEV("AA", "KK", "");
    EXPECT_NEAR(exact.adEquity[0], Record(0, 1).aSeats[0].dEquity, 1.0);
    const ExactEV exact2 = ExactHeadsUpEV("AKs", "22", "");
    EXPECT_NEAR(exact2.adEquity[0], Record(0, 3).aSeats[0].dEquity, 1.0);
    EXPECT_EQ(1, m_nodes[0]->m_bCalculated);
}

TEST_F(EVEquityTest, NodesOutOfPlayAreLeftAlone)
{
    AddNode(0, "", {{"AA", "KK"}});
    AddNode(0, "", {{"AA", "KK"}});
    m_nodes[1]->m_bInPlay = 0;
    // A marker that must survive: a node out of play is not computed, and its old results are not
    // cleared either.
    Record(1, 0).aSeats[0].dEquity = 12.5;
    ASSERT_EQ(0, Calculate(20000));
    EXPECT_EQ(1, m_nodes[0]->m_bCalculated);
    EXPECT_EQ(0, m_nodes[1]->m_bCalculated);
    EXPECT_EQ(12.5, Record(1, 0).aSeats[0].dEquity);
}

TEST_F(EVEquityTest, StopAtTheFirstProgressPointLeavesInterimEquities)
{
    AddNode(0, "", {{"AA", "KK"}});
    ProgressLog::Clear(1);
    ASSERT_EQ(0, Calculate(100000, ProgressLog::Callback, 33, 66));
    // First point after 1024 trials: 33 + (100 x 1024 / 100,000 = 1) x 33 / 100 = 33.
    ASSERT_EQ(1u, ProgressLog::s_positions.size());
    EXPECT_EQ(33, ProgressLog::s_positions[0]);
    const EVEquityInput& record = Record(0, 0);
    // AA against KK adds a weight of 1 per trial, so this proves that the run ended at the first
    // progress point.
    EXPECT_EQ(1024.0, record.dTotalWeight);
    EXPECT_GT(record.aSeats[0].dEquity, 50.0);
    EXPECT_NEAR(100.0, record.aSeats[0].dEquity + record.aSeats[1].dEquity, 1e-9);
    // A stopped run returns 0 just like a full one; the missing mark is what tells them apart,
    // although interim equities are filled in.
    EXPECT_EQ(0, m_nodes[0]->m_bCalculated);
}

TEST_F(EVEquityTest, ProgressRunsBetweenTheBoundsGiven)
{
    AddNode(0, "", {{"AA", "KK"}});
    AddNode(0, "", {{"QQ", "JJ"}});
    ProgressLog::Clear(0);
    ASSERT_EQ(0, Calculate(10000, ProgressLog::Callback, 20, 60));
    // Points after 1024 trials and then every 2 x 10,000 / 100 = 200 trials.
    ASSERT_EQ(1u + (10000 - 1024) / 200, ProgressLog::s_positions.size());
    // 8976 / 200 = 44 in whole numbers, so 45 calls are expected above. At the first one 1024 of
    // 10,000 trials count as 10 percent, which gives 20 + 4 = 24.
    EXPECT_EQ(20 + 10 * 40 / 100, ProgressLog::s_positions.front());
    for (size_t k = 1; k < ProgressLog::s_positions.size(); ++k)
        EXPECT_LE(ProgressLog::s_positions[k - 1], ProgressLog::s_positions[k]);
    EXPECT_LE(ProgressLog::s_positions.back(), 60);
}

TEST_F(EVEquityTest, RangesThatCanNeverBeDealtTogetherGiveMinusNine)
{
    // Both hands need the ace of hearts, so no trial can be dealt; the call has to end with an
    // error and not keep looking for a valid deal.
    AddNode(0, "", {{"AhKh", "AhQh"}});
    EXPECT_EQ(-9, Calculate(1000000));
}

TEST_F(EVEquityTest, SeatWithoutACombinationOffTheBoardLeavesItsRecordZeroed)
{
    // 7h7c holds a flop card: its record cannot be dealt, the next one is computed.
    AddNode(1, "Jh7h2c", {{"7h7c", "AA"}, {"QQ", "AA"}});
    ASSERT_EQ(0, Calculate(20000));
    EXPECT_EQ(0.0, Record(0, 0).dTotalWeight);
    EXPECT_EQ(0.0, Record(0, 0).aSeats[1].dEquity);
    // Unlike a record with a single seat, this one keeps its range text; the figures alone are
    // zero.
    EXPECT_EQ("7h7c", Record(0, 0).aSeats[0].strRange);
    EXPECT_GT(Record(0, 1).dTotalWeight, 0.0);
}

TEST_F(EVEquityTest, HeadsUpRecordsGetTheExactResults)
{
    AddNode(1, "Jh7h2c", {{"AhKh", "QQ"}, {"", "", "TT+", "AK"}}, 2);
    AddNode(0, "", {{"", "AKs", "", "QQ"}}, 3);
    ProgressLog::Clear(0);
    ASSERT_EQ(0, CalculateHeadsUp(ProgressLog::Callback, 10, 50));
    struct Case
    {
        int nNode, nAction;
        const char* pszA;
        const char* pszB;
        const char* pszBoard;
    } const aCases[] = {
        {0, 0, "AhKh", "QQ", "Jh7h2c"},
        {0, 1, "TT+", "AK", "Jh7h2c"},
        {1, 0, "AKs", "QQ", ""},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(std::string(c.pszA) + " vs " + c.pszB);
        const EVEquityInput& record = Record(c.nNode, c.nAction);
        const ExactEV exact = ExactHeadsUpEV(c.pszA, c.pszB, c.pszBoard);
        ASSERT_EQ(2, record.nSeatsInPlay);
        for (int j = 0; j < 2; ++j) {
            const EVSeatResult& seat = record.aSeats[record.anSeatsInPlay[j]];
            // No sampling tolerance here: the record has to agree with the exact functions up to
            // floating-point rounding.
            EXPECT_DOUBLE_EQ(exact.adEquity[j], seat.dEquity);
            EXPECT_DOUBLE_EQ(exact.adWin[j], seat.dWin);
            EXPECT_DOUBLE_EQ(exact.adTie[j], seat.dTie);
        }
    }
    EXPECT_DOUBLE_EQ(Record(0, 1).aSeats[2].dEquity, Record(0, 1).dHeroEquity);
    EXPECT_DOUBLE_EQ(Record(1, 0).aSeats[3].dWin, Record(1, 0).dHeroWin);
    EXPECT_EQ(1, m_nodes[0]->m_bCalculated);
    EXPECT_EQ(1, m_nodes[1]->m_bCalculated);
    // After node i: 10 + (100 x i / 2) x 40 / 100.
    EXPECT_EQ((std::vector<int>{10, 30}), ProgressLog::s_positions);
}

TEST_F(EVEquityTest, HeadsUpRefusesRecordsWithoutExactlyTwoSeats)
{
    struct Case
    {
        std::vector<std::string> seats;
    } const aCases[] = {
        {{"AA"}},             // one seat: nothing to compare
        {{"AA", "KK", "QQ"}}, // three seats: more than the two result slots
        {{"AhKh", "AhQh"}},   // two seats that can never be dealt together
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.seats[0] + " ...");
        m_nodes.clear();
        m_pointers.clear();
        AddNode(1, "Jh7h2c", {c.seats});
        AddNode(1, "Jh7h2c", {{"AA", "KK"}});
        // Stands for results of an earlier run, which the refusal has to clear.
        for (EVSeatResult& seat : Record(0, 0).aSeats)
            seat.dEquity = 5.0;
        ProgressLog::Clear(0);
        // The first bad record ends the whole pass: the valid second node is not computed, and no
        // progress is reported.
        EXPECT_EQ(-9, CalculateHeadsUp(ProgressLog::Callback));
        for (size_t i = 0; i < c.seats.size(); ++i)
            EXPECT_EQ(0.0, Record(0, 0).aSeats[i].dEquity);
        EXPECT_EQ(0, m_nodes[0]->m_bCalculated);
        EXPECT_EQ(0, m_nodes[1]->m_bCalculated);
        EXPECT_EQ(0.0, Record(1, 0).aSeats[0].dEquity);
        EXPECT_TRUE(ProgressLog::s_positions.empty());
    }
}

TEST_F(EVEquityTest, HeadsUpStopsWhenTheCallbackSaysSo)
{
    AddNode(1, "Jh7h2c", {{"AA", "KK"}});
    AddNode(1, "Jh7h2c", {{"QQ", "KK"}});
    ProgressLog::Clear(1);
    // The callback runs after a node is finished, so the node that triggers the stop is already
    // marked, unlike in the sampled run. The next node is not started, and the stop still returns
    // 0.
    EXPECT_EQ(0, CalculateHeadsUp(ProgressLog::Callback));
    EXPECT_EQ(1, m_nodes[0]->m_bCalculated);
    EXPECT_EQ(0, m_nodes[1]->m_bCalculated);
}

TEST(EVTreeNodeTest, HoldsTwentyActionsAndRefusesMore)
{
    CEVTreeNode node;
    for (int i = 0; i < kMaxEVActions; ++i)
        ASSERT_NE(nullptr, node.AddAction());
    // Beyond the limit AddAction gives null and leaves the count unchanged.
    EXPECT_EQ(nullptr, node.AddAction());
    EXPECT_EQ(kMaxEVActions, node.GetActionCount());
    // The pointer leads to the action's own record, not to a copy, so writing through it changes
    // the node. An index outside 0 to the action count less one gives null.
    EXPECT_EQ(&node.m_pActions[5]->m_Input, node.GetEquityInput(5));
    EXPECT_EQ(nullptr, node.GetEquityInput(kMaxEVActions));
    EXPECT_EQ(nullptr, node.GetEquityInput(-1));
}

TEST(EVEquityInputTest, ResetEmptiesTheRecord)
{
    EVEquityInput record;
    record.aSeats[2].strRange = "AA";
    record.aSeats[2].nHero = 1;
    record.aSeats[2].dEquity = 80.0;
    record.aSeats[2].dWinSum = 3.0;
    record.aSeats[4].strRange = "KK";
    // Seats 2 and 4 have a range, hence 2. PrepareSeats clears figures and sums but keeps the hero
    // mark, whereas Reset below empties the inputs as well.
    EXPECT_EQ(2, record.PrepareSeats());
    EXPECT_EQ(0.0, record.aSeats[2].dEquity);
    EXPECT_EQ(0.0, record.aSeats[2].dWinSum);
    EXPECT_EQ(1, record.aSeats[2].nHero);
    record.dHeroEquity = 80.0;
    record.dTotalWeight = 7.0;
    record.Reset();
    EXPECT_EQ("", record.aSeats[2].strRange);
    EXPECT_EQ(0, record.aSeats[2].nHero);
    EXPECT_EQ(0, record.nSeatsInPlay);
    EXPECT_EQ(-1, record.anSeatsInPlay[0]);
    EXPECT_EQ(0.0, record.dHeroEquity);
    EXPECT_EQ(0.0, record.dTotalWeight);
}
