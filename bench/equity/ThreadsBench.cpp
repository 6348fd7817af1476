// brantel-bench threads: standard calculations timed with the default part count and with one part,
// side by side in one run, with the processor time they took and how many processors they kept busy.

#include "bench/equity/BenchCommands.h"
#include "bench/equity/BenchSupport.h"

#include "analysis/model/HeatmapCalculation.h"
#include "analysis/model/HeatmapModel.h"
#include "app/model/EquityGraphCalculation.h"
#include "core/engine/AnalysisEquity.h"
#include "core/engine/MonteCarloEquity.h"
#include "core/engine/RangeCombos.h"
#include "rangeeditor/model/HandRangeCalculation.h"
#include "common/SettingKeys.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Compares how several equity calculations gain from running in parallel. Each case is a callable
// that goes through TimeBoth, which switches the engine's part count around it and collects wall
// and processor times, and the pair of medians goes to PrintRow. The part count is shared engine
// state, so it is put back to the default after each case. Most cases follow that setting alone,
// while the heat-map ones are also given the count directly. The fixed board and ranges below keep
// the rows comparable from one run to the next.
constexpr const char* kBoard = "9h8c2d";
constexpr const char* kHero = "QQ+,AKs,AKo,JJ-77,AQs-ATs,KQs,QJs";
constexpr const char* kVillain = "22+,A2s+,K9s+,Q9s+,J9s+,T9s,98s,ATo+,KJo+";

// Wall time and the processor time of the whole process for the same run; their ratio tells how
// many processors were busy.
struct Timing
{
    double dSeconds = 0.0;
    double dCpuSeconds = 0.0;
};

// Takes the vector by value because it sorts it. An even count gives the upper of the two middle
// values, so 1, 2, 3, 4 yields 3; an empty list gives 0.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// Runs fn nRepeat times with the default part count and with one part, alternately, and returns the
// medians of each.
std::pair<Timing, Timing> TimeBoth(int nRepeat, const std::function<void(int nParts)>& fn)
{
    // Index 0 collects the runs with the default part count, index 1 those with one part.
    std::vector<double> adWall[2], adCpu[2];
    fn(0); // warm the tables and the worker pool
    // Alternating the two settings spreads a slow change in the machine's speed over both, instead
    // of charging it to whichever ran last.
    for (int i = 0; i < nRepeat; ++i)
        for (int k = 0; k < 2; ++k) {
            const int nParts = k == 0 ? 0 : 1;
            // Sets the engine's count, and fn receives the same number for calculations that take
            // it as an argument of their own. Zero stands for the default.
            SetEquityPartCount(nParts);
            const double dCpu = ProcessCpuSeconds();
            const CStopwatch watch;
            fn(nParts);
            adWall[k].push_back(watch.Seconds());
            adCpu[k].push_back(ProcessCpuSeconds() - dCpu);
        }
    SetEquityPartCount(0);
    return {{Median(adWall[0]), Median(adCpu[0])}, {Median(adWall[1]), Median(adCpu[1])}};
}

// Busy is processor time over wall time, and the speed-up is one-part time over default time. A
// default run of 10 ms with 40 ms of processor time shows 4.00 busy; if one part needs 36 ms, the
// speed-up is 3.60x.
void PrintRow(const char* pszName, const std::pair<Timing, Timing>& t, double dUnits = 0.0,
              const char* pszUnit = nullptr)
{
    std::printf("%-34s %10.2f %9.2f %6.2f  %10.2f %9.2f %6.2f  %6.2fx", pszName, 1000 * t.first.dSeconds,
                1000 * t.first.dCpuSeconds, t.first.dCpuSeconds / t.first.dSeconds, 1000 * t.second.dSeconds,
                1000 * t.second.dCpuSeconds, t.second.dCpuSeconds / t.second.dSeconds,
                t.second.dSeconds / t.first.dSeconds);
    // Throughput, printed when a unit is named: 100,000,000 deals in 0.5 s appear as 200.0 M.
    if (pszUnit)
        std::printf("  %.1f / %.1f M %s/s", dUnits / t.first.dSeconds / 1e6, dUnits / t.second.dSeconds / 1e6,
                    pszUnit);
    std::printf("\n");
    // Pushes each row out as soon as it is measured, since the next case can take a while and
    // output to a pipe is buffered.
    std::fflush(stdout);
}

// Answers 1 to go on and 0 to stop. Calls with a nonzero flag go on without being counted; the
// others use up the budget behind pContext. With 2 left, the first such call returns 1 and the
// second 0.
int CountReports(void* pContext, int nFlag, int, int, int, int, double, double, double, double)
{
    long long& nLeft = *static_cast<long long*>(pContext);
    return nFlag != 0 || --nLeft > 0 ? 1 : 0;
}

// The heat map's sampling route: nRounds rounds of reports for the hero combinations of strHeroes
// against one opponent on the flop.
void RunHeatMapSampling(const std::string& strHeroes, int nRounds, int nParts)
{
    std::vector<int> r1, r2, s1, s2;
    for (const RangeCombo& combo : ListRangeCombos(strHeroes)) {
        // A slot packs class * 16 + first suit * 4 + second suit, where the class is first rank *
        // 13 + second rank. Slot 231 is class 14 with remainder 7, which gives ranks 1 and 1 and
        // suits 1 and 3.
        r1.push_back(combo.nSlot / 16 / 13);
        r2.push_back(combo.nSlot / 16 % 13);
        s1.push_back(combo.nSlot / 4 % 4);
        s2.push_back(combo.nSlot % 4);
    }
    EquityRanges ranges;
    // Entry 0 stays empty because the hero's hands go in as the four arrays.
    ranges[1] = kVillain;
    // The budget is one report per combination and round, so 40 rounds make 1,600 reports for 40
    // combinations and 8,520 for 213. It is a local whose address the callback uses, so it must
    // outlive the call below.
    long long nLeft = static_cast<long long>(nRounds) * static_cast<long long>(r1.size());
    CalculateHeatMapEquities(static_cast<int>(r1.size()), r1.data(), r2.data(), s1.data(), s2.data(), 2,
                             ranges, kBoard, "", &nLeft, CountReports, EquityStreetRiver, nParts);
}

} // namespace

int RunThreadsBench(int argc, char** argv)
{
    CBenchArguments args;
    long long nRepeat = 0, nDeals = 0;
    if (!args.Parse(argc, argv, {"repeat", "deals"}) || !args.GetInt("repeat", 1, 1000, 7, nRepeat) ||
        !args.GetInt("deals", 1000, 2000000000, 100000000, nDeals) || !args.Positional().empty())
        return Usage("usage: threads [--repeat N] [--deals N]");
    // A fixed seed gives every start of the bench the same beginning for its random numbers.
    StartEngine(1);
    std::printf("processors %d, default parts %d; hero %s, villain %s, board %s\n",
                GetEquityEngine().GetProcessorCount(), GetEquityPartCount(), kHero, kVillain, kBoard);
    std::printf("%-34s %10s %9s %6s  %10s %9s %6s  %7s\n", "median of the runs", "default ms", "cpu ms",
                "busy", "1 part ms", "cpu ms", "busy", "speed-up");

    PrintRow("equity graph", TimeBoth(static_cast<int>(nRepeat), [](int) {
                 CalculateCurrentStreetGraph(kHero, kVillain, kBoard, "", Setting::Decimals.nDefault, {},
                                             nullptr, nullptr);
             }));

    PrintRow("range calculator", TimeBoth(static_cast<int>(nRepeat), [](int) {
                 HandRangeCalculatorInput input;
                 input.strFromRange = kVillain;
                 input.astrOpponentRanges = {kHero};
                 input.strBoard = kBoard;
                 input.dEquityFrom = 40.0;
                 input.dEquityTo = 60.0;
                 RunHandRangeCalculator(input, nullptr);
             }));

    PrintRow("heat map, one opponent", TimeBoth(static_cast<int>(nRepeat), [](int nParts) {
                 HeatmapInput input;
                 input.astrRanges[0] = kHero;
                 input.astrRanges[1] = kVillain;
                 input.strBoard = kBoard;
                 // A new model for each run, so no run finds values left by the one before.
                 auto pModel = std::make_unique<CHeatmapModel>();
                 CHeatmapCalculation calc(*pModel);
                 // With 0 the calculation keeps its own default thread count.
                 if (nParts > 0)
                     calc.SetThreadCount(nParts);
                 calc.Calculate(input);
             }));

    // These longer cases get half the repetitions but at least one: the default 7 becomes 3. The
    // inner lambda copies the range text into p, since C++17 does not let a lambda capture a
    // structured binding by name.
    for (const auto& [pszName, pszHeroes] :
         {std::pair{"heat map sampling, 40 combos", "AA,KK,QQ,JJ,AKs,AKo"},
          std::pair{"heat map sampling, 213 combos", "22+,A2s+,KTs+,ATo+,KQo,QJo,QhTh,QsTs,QcTc"}})
        PrintRow(pszName, TimeBoth(std::max<int>(1, static_cast<int>(nRepeat) / 2),
                                   [p = pszHeroes](int nParts) { RunHeatMapSampling(p, 40, nParts); }));

    const EquityRanges ranges = {"TT+,AQs+,AKo", "22+,A2s+,K9s+,QTs+,JTs,ATo+,KJo+", "random"};
    PrintRow("Monte Carlo, 3 ranges",
             TimeBoth(std::max<int>(1, static_cast<int>(nRepeat) / 2),
                      [&](int) {
                          // The results are dropped, as the time alone matters here. The deal
                          // count fits the int cast, because --deals is capped at 2,000,000,000.
                          double adEquity[3], adWin[3], adTie[3];
                          MonteCarloMultiwayEquity(3, ranges, "", "", static_cast<int>(nDeals), adEquity,
                                                   adWin, adTie, nullptr, nullptr, EquityStreetRiver,
                                                   nullptr);
                      }),
             static_cast<double>(nDeals), "deals");
    ShutdownEquityEngine();
    return 0;
}
