#include "core/engine/PartThreads.h"

#include <gtest/gtest.h>

#include <atomic>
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
