// brantel-bench hs-distribution: times the classification of a range against the authored hand-strength
// tree of the street (HandStrength.ini of the program folder).

#include "bench/equity/BenchCommands.h"
#include "bench/equity/BenchSupport.h"

#include "analysis/model/HandStrengthConditions.h"
#include "analysis/model/HandStrengthDistribution.h"

#include <cstdio>

// Sets up one distribution from a range and the board cards, then repeats its classification and
// reports the mean time of a pass. The cards must be set before the tree is loaded, since the
// street that picks the tree is asked of the distribution itself. Loading and Initialise happen
// once, ahead of the timer.
int RunHsDistributionBench(int argc, char** argv)
{
    CBenchArguments arguments;
    long long nRepeat = 20;
    if (!arguments.Parse(argc, argv, {"flop", "turn", "river", "repeat"}) ||
        !arguments.GetInt("repeat", 1, 100000, 20, nRepeat) || arguments.Positional().size() != 1 ||
        arguments.GetText("flop").empty())
        return 2;
    CHandStrengthDistribution distribution;
    distribution.m_strRange = arguments.Positional()[0];
    distribution.m_strFlop = arguments.GetText("flop");
    distribution.m_strTurn = arguments.GetText("turn");
    distribution.m_strRiver = arguments.GetText("river");
    LoadHandStrengthTree(distribution.GetStreet(), distribution.m_tree);
    if (distribution.m_tree.GetCount() == 0) {
        std::fprintf(stderr, "HandStrength.ini holds no tree for this street\n");
        return 1;
    }
    distribution.Initialise();
    CStopwatch timer;
    for (long long i = 0; i < nRepeat; ++i)
        distribution.Recalculate();
    // A mean and not a best time: 20 passes in 0.5 s give 0.025 s. The repeat count is at least 1,
    // so the division is defined.
    const double dSeconds = timer.Seconds() / static_cast<double>(nRepeat);
    std::printf("hs-distribution: %d items, range %.2f combinations, modified %.2f\n",
                distribution.m_tree.GetCount(), distribution.GetOriginalCount(),
                distribution.GetModifiedCount());
    return Finish(0, dSeconds);
}
