#include "core/engine/PartThreads.h"
#include "core/engine/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

TEST(CPartThreadsTest, EveryPartRunsOnceARoundAndPartZeroOnTheCallingThread)
{
    for (const int nParts : {1, 2, 5}) {
        SCOPED_TRACE(nParts);
        CPartThreads threads(nParts);
        for (int nRound = 0; nRound < 3; ++nRound) {
            std::vector<std::atomic<int>> anRuns(static_cast<size_t>(nParts));
            std::thread::id idPartZero;
            threads.Run([&](int nPart) {
                ++anRuns[static_cast<size_t>(nPart)];
                if (nPart == 0)
                    idPartZero = std::this_thread::get_id();
            });
            for (const std::atomic<int>& nRuns : anRuns)
                EXPECT_EQ(nRuns.load(), 1);
            EXPECT_EQ(idPartZero, std::this_thread::get_id());
        }
    }
}

TEST(RunPartsBesideTest, PartsRunOffTheCallingThreadWhichWaitsBesideThem)
{
    for (const int nParts : {1, 3}) {
        SCOPED_TRACE(nParts);
        std::mutex mutex;
        std::set<int> parts;
        std::set<std::thread::id> threadIds;
        std::atomic<bool> bRelease{false};
        int nBeside = 0;
        RunPartsBeside(
            nParts,
            [&](int nPart) {
                // Each part waits until the calling thread has been beside it at least once.
                while (!bRelease.load())
                    std::this_thread::yield();
                std::lock_guard<std::mutex> lock(mutex);
                parts.insert(nPart);
                threadIds.insert(std::this_thread::get_id());
            },
            [&] {
                ++nBeside;
                bRelease.store(true);
            },
            1);
        EXPECT_GE(nBeside, 1);
        std::set<int> expected;
        for (int i = 0; i < nParts; ++i)
            expected.insert(i);
        EXPECT_EQ(parts, expected);
        EXPECT_EQ(threadIds.size(), static_cast<size_t>(nParts));
        EXPECT_EQ(threadIds.count(std::this_thread::get_id()), 0u);
    }
}

TEST(RunPartsBesideTest, AStopFlagSetBesideEndsEveryPart)
{
    // The heat map's cancel: the pump sets the flag the parts read.
    std::atomic<bool> bStop{false};
    std::atomic<int> nEnded{0};
    RunPartsBeside(
        4,
        [&](int) {
            while (!bStop.load())
                std::this_thread::yield();
            ++nEnded;
        },
        [&] { bStop.store(true); }, 1);
    EXPECT_EQ(nEnded.load(), 4);
}

} // namespace

// A stop question stands on the calling thread: RunPieces asks it there between pieces; once it has said
// stop, no part takes another piece, RunPieces says so and the question records the cut, and every later
// RunPieces under it runs nothing. Without a question, or one that never says stop, every piece runs once.
TEST(RunPiecesTest, AStopQuestionOnTheCallingThreadEndsThePieces)
{
    constexpr uint64_t kPieces = 2000;
    struct Case
    {
        const char* pszName;
        bool bQuestion;
        int nStopAtAsk; // 0: never
    };
    const Case aCases[] = {
        {"no question", false, 0}, {"never stops", true, 0}, {"stops at the third ask", true, 3}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        int nAsks = 0;
        const std::thread::id caller = std::this_thread::get_id();
        std::unique_ptr<CPieceStopQuestion> pQuestion;
        if (c.bQuestion)
            pQuestion = std::make_unique<CPieceStopQuestion>(
                [&] {
                    EXPECT_EQ(std::this_thread::get_id(), caller);
                    return ++nAsks == c.nStopAtAsk;
                },
                0);
        std::vector<std::atomic<int>> anRuns(kPieces);
        const bool bAll = RunPieces(kPieces, 4, [&](uint64_t nPiece) {
            ++anRuns[nPiece];
            // Long enough that the calling thread asks between its pieces.
            std::atomic<int> nSpin{0};
            while (nSpin.fetch_add(1, std::memory_order_relaxed) < 20000) {
            }
        });
        int nRun = 0;
        for (const std::atomic<int>& n : anRuns) {
            EXPECT_LE(n.load(), 1);
            nRun += n.load();
        }
        EXPECT_EQ(bAll, c.nStopAtAsk == 0);
        if (c.nStopAtAsk == 0) {
            EXPECT_EQ(nRun, int(kPieces));
            continue;
        }
        EXPECT_LT(nRun, int(kPieces));
        EXPECT_TRUE(pQuestion->IsStopped());
        int nLater = 0;
        EXPECT_FALSE(RunPieces(10, 2, [&](uint64_t) { ++nLater; }));
        EXPECT_EQ(nLater, 0);
    }
    EXPECT_EQ(CPieceStopQuestion::Current(), nullptr);
}

// A long piece asks PieceStopped as it works: the calling thread's question is asked from inside its piece,
// the pieces on the other threads see the answer, and a RunPieces inside a piece (on any thread) stops with
// the run around it. Each piece here would work on for seconds unless told to stop; there are more pieces
// than parts, so the calling thread runs one of them. Outside a piece PieceStopped says false.
TEST(RunPiecesTest, ALongPieceThatAsksEndsOnceTheRunIsToStop)
{
    EXPECT_FALSE(PieceStopped());
    struct Case
    {
        const char* pszName;
        bool bNested;
    };
    for (const Case& c : {Case{"pieces", false}, Case{"pieces inside pieces", true}}) {
        SCOPED_TRACE(c.pszName);
        int nAsks = 0;
        CPieceStopQuestion question([&] { return ++nAsks == 50; }, 0);
        std::atomic<int> nWorked{0};
        std::atomic<int> nTimedOut{0};
        auto work = [&] {
            ++nWorked;
            const auto tEnd = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!PieceStopped())
                if (std::chrono::steady_clock::now() > tEnd) {
                    ++nTimedOut;
                    return;
                }
        };
        std::atomic<int> nInnerStopped{0};
        const bool bAll = RunPieces(8, 4, [&](uint64_t) {
            if (!c.bNested)
                work();
            else if (!RunPieces(2, 2, [&](uint64_t) { work(); }))
                ++nInnerStopped;
        });
        EXPECT_FALSE(bAll);
        EXPECT_TRUE(question.IsStopped());
        EXPECT_GE(nWorked.load(), 1);
        EXPECT_EQ(nTimedOut.load(), 0);
        if (c.bNested) {
            EXPECT_GE(nInnerStopped.load(), 1);
        }
        EXPECT_FALSE(PieceStopped());
    }
}
