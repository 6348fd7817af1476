/*
 * Times the building of the two lookup tables and the reading of them, from bare rank walks up to
 * a full heads-up showdown. The build benchmarks fill blocks of their own, while the reading ones
 * share a single pair of tables that is built on first request. In the rank table a state is an
 * offset into the same array: adding the next rank to it and reading there gives the next state,
 * and the last read gives the value. Sums go to DoNotOptimize so that the compiler can't drop the
 * reads.
 */
#include "core/lut/LutTables.h"
#include "core/lut/ShowdownContext.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

// Owns both blocks from construction to destruction. Pass it by reference only, since a copy would
// free the same blocks a second time.
struct Tables
{
    uint32_t* pRanks;
    uint32_t* pSuits;
    Tables()
    {
        pRanks = AllocLutRanks();
        BuildLutRanks(pRanks);
        pSuits = AllocLutSuitsEvals();
        BuildLutSuitsEvals(pSuits);
    }
    ~Tables()
    {
        FreeLut(pSuits);
        FreeLut(pRanks);
    }
};

// The first caller pays for building the tables. The benchmarks call this ahead of their timed
// loop, so that cost stays out of their figures.
const Tables& GetTables()
{
    static const Tables tables;
    return tables;
}

void BM_BuildLutRanks(benchmark::State& state)
{
    // One block serves all iterations, each build writing over the one before, so allocation is
    // not timed.
    uint32_t* pBlock = AllocLutRanks();
    for (auto _ : state) {
        BuildLutRanks(pBlock);
        // Makes the compiler treat the written table as read, so it can't leave out the stores of
        // a build whose result nobody uses.
        benchmark::ClobberMemory();
    }
    FreeLut(pBlock);
}
BENCHMARK(BM_BuildLutRanks)->Unit(benchmark::kMillisecond);

void BM_BuildLutSuitsEvals(benchmark::State& state)
{
    uint32_t* pBlock = AllocLutSuitsEvals();
    for (auto _ : state) {
        BuildLutSuitsEvals(pBlock);
        benchmark::ClobberMemory();
    }
    FreeLut(pBlock);
}
BENCHMARK(BM_BuildLutSuitsEvals)->Unit(benchmark::kMicrosecond);

// Every sequence r1 >= r2 >= ... >= r7 of ranks walked through the "LUT Ranks" machine, the last step
// reading the seven-rank value (sequences with a fifth card of a rank end in the sinks and read 0).
void BM_LutRanksAllSevenRankSequences(benchmark::State& state)
{
    const uint32_t* p = GetTables().pRanks;
    int64_t nLookups = 0;
    for (auto _ : state) {
        uint64_t nSum = 0;
        // Set back on each pass so that it ends as the count of a single pass, which is multiplied
        // by the iterations below.
        nLookups = 0;
        for (int r1 = 1; r1 <= 13; ++r1) {
            const uint32_t s1 = p[r1];
            for (int r2 = 1; r2 <= r1; ++r2) {
                const uint32_t s2 = p[s1 + r2];
                for (int r3 = 1; r3 <= r2; ++r3) {
                    const uint32_t s3 = p[s2 + r3];
                    for (int r4 = 1; r4 <= r3; ++r4) {
                        const uint32_t s4 = p[s3 + r4];
                        for (int r5 = 1; r5 <= r4; ++r5) {
                            const uint32_t s5 = p[s4 + r5];
                            for (int r6 = 1; r6 <= r5; ++r6) {
                                const uint32_t s6 = p[s5 + r6];
                                for (int r7 = 1; r7 <= r6; ++r7)
                                    nSum += p[s6 + r7];
                                // The loop above makes r6 reads, for example three for r6 = 3.
                                // Only these last reads count as items, not the steps leading to
                                // them.
                                nLookups += r6;
                            }
                        }
                    }
                }
            }
        }
        benchmark::DoNotOptimize(nSum);
    }
    state.SetItemsProcessed(state.iterations() * nLookups);
}
BENCHMARK(BM_LutRanksAllSevenRankSequences)->Unit(benchmark::kMicrosecond);

// Every board rank pattern (level-5 state) with all 91 hole-rank pairs: the two slot reads B[hi][lo].
void BM_LutRanksBoardTimesHands(benchmark::State& state)
{
    const uint32_t* p = GetTables().pRanks;
    std::vector<uint32_t> boards;
    for (int r1 = 1; r1 <= 13; ++r1)
        for (int r2 = 1; r2 <= r1; ++r2)
            for (int r3 = 1; r3 <= r2; ++r3)
                for (int r4 = 1; r4 <= r3; ++r4)
                    for (int r5 = 1; r5 <= r4; ++r5) {
                        // The ranks never rise from r1 to r5, so equal ends mean that all five are
                        // equal. This drops 13 of the 6,188 patterns and leaves 6,175.
                        if (r1 == r5)
                            continue; // five of a rank
                        boards.push_back(p[p[p[p[p[r1] + r2] + r3] + r4] + r5]);
                    }
    for (auto _ : state) {
        uint64_t nSum = 0;
        // The hole ranks are added after the board whatever their size, so unlike in the benchmark
        // above a higher rank may follow a lower one. The pairs with lo <= hi number 13 x 14 / 2 =
        // 91.
        for (uint32_t b : boards)
            for (int hi = 1; hi <= 13; ++hi)
                for (int lo = 1; lo <= hi; ++lo)
                    nSum += p[p[b + hi] + lo];
        benchmark::DoNotOptimize(nSum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(boards.size()) * 91);
}
BENCHMARK(BM_LutRanksBoardTimesHands)->Unit(benchmark::kMicrosecond);

// One heads-up deal without a board: AcAd against KcQc over all 1,712,304 boards.
void BM_EvaluateShowdownHeadsUp(benchmark::State& state)
{
    const Tables& tables = GetTables();
    // The context is used again in each iteration, so the deal is reset, set up and prepared anew
    // before it is evaluated, and all four steps are timed.
    ShowdownContext context;
    for (auto _ : state) {
        ResetShowdown(&context);
        // By this formula the ace of clubs, rank 13 and suit 0, is 1 + 4 x 12 + 0 = 49. The four
        // hole cards leave 48, and 48 choose 5 is the 1,712,304 boards counted as items.
        SetShowdownHand(&context, 1, 49, 50); // Ac, Ad (evaluator cards 1-52: 1 + 4 x (rank - 1) + suit)
        SetShowdownHand(&context, 2, 45, 41); // Kc, Qc
        PrepareShowdown(&context);
        EvaluateShowdown(&context, tables.pRanks, tables.pSuits);
        benchmark::DoNotOptimize(context);
    }
    state.SetItemsProcessed(state.iterations() * 1712304LL);
}
BENCHMARK(BM_EvaluateShowdownHeadsUp)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
