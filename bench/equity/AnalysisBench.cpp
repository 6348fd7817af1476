// brantel-bench subcommands of the analysis windows' equity routines and of the EV calculation: each
// runs one routine on the command line's input and prints its results and time.

#include "bench/equity/AnalysisBench.h"

#include "bench/equity/BenchSupport.h"

#include "core/cards/EngineCards.h"
#include "core/engine/AnalysisEquity.h"
#include "core/engine/EVEquity.h"
#include "core/engine/EngineText.h"
#include "core/engine/RandomGenerators.h"
#include "core/engine/RangeCombos.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// Prepared lists of the range texts, one list of kComboListEntries entries each.
struct BenchLists
{
    // The masks of range i start at i * kComboListEntries. They are declared before the weights
    // because members are set up in this order and the weights take their size from the masks.
    std::vector<CardMask> masks;
    std::vector<double> weights;
    std::vector<int> counts;

    // Lists each range's combinations from the start of its block and notes how many there were.
    // The rest of the block keeps its initial values, so readers must stop at counts[i].
    explicit BenchLists(const std::vector<std::string>& ranges)
        : masks(ranges.size() * kComboListEntries), weights(masks.size(), 100.0)
    {
        for (size_t i = 0; i < ranges.size(); ++i) {
            int n = 0;
            for (const RangeCombo& combo : ListRangeCombos(ranges[i])) {
                masks[i * kComboListEntries + n] = g_aCardMasks[combo.nCard1] | g_aCardMasks[combo.nCard2];
                weights[i * kComboListEntries + n] = combo.dWeight;
                ++n;
            }
            counts.push_back(n);
        }
    }
};

CardMask MaskOfText(const std::string& strCards)
{
    CardMask mask;
    CardsTextToMask(strCards, mask);
    return mask;
}

// Puts the texts into consecutive player slots from nFirstSlot on. With nFirstSlot 1, slot 0 stays
// empty for a hero who is passed on separately. Texts beyond the last slot are dropped.
EquityRanges ToRanges(const std::vector<std::string>& texts, size_t nFirstSlot)
{
    EquityRanges ranges;
    for (size_t i = 0; i < texts.size() && nFirstSlot + i < ranges.size(); ++i)
        ranges[nFirstSlot + i] = texts[i];
    return ranges;
}

// Splits a list such as "AA;KK;QQ" at the separator.
std::vector<std::string> SplitList(const std::string& strList, char cSeparator)
{
    std::vector<std::string> items;
    size_t nStart = 0;
    // The "<=" lets a separator at the end give an empty last item: "AA;" yields "AA", then starts
    // at 3, the length, and adds "". An empty list gives no items at all.
    while (nStart <= strList.size() && !strList.empty()) {
        const size_t nEnd = strList.find(cSeparator, nStart);
        items.push_back(
            strList.substr(nStart, nEnd == std::string::npos ? std::string::npos : nEnd - nStart));
        if (nEnd == std::string::npos)
            break;
        nStart = nEnd + 1;
    }
    return items;
}

// Reports seen by the routines that only their callback stops.
struct ReportCounter
{
    long long nReports = 0;
    long long nStopAt = 0;
    // Counts first, then compares, so with nStopAt 3 the calls give true, true and false, and the
    // third report ends the run.
    bool Next() { return ++nReports < nStopAt; }
};

// The last equity reported per scenario or group.
struct EquityCounter : ReportCounter
{
    // Keyed by the scenario text or by the group id as text. A key that got no report is printed
    // as 0, since reading it through [] adds it.
    std::map<std::string, double> equities;
};

// Keeps the newest equity of a scenario and asks for a stop with 0 when the count is reached.
// Reports with a flag other than 0 are neither stored nor counted. The context must be an
// EquityCounter, because it arrives as a bare pointer and is cast back unchecked.
int ScenarioReport(void* pContext, int nFlag, const std::string& strScenario, double dEquity)
{
    if (nFlag != 0)
        return 1;
    auto* pCounter = static_cast<EquityCounter*>(pContext);
    pCounter->equities[strScenario] = dEquity;
    return pCounter->Next() ? 1 : 0;
}

// Only counts: the equities of the cells are not kept, as the subcommand prints just the rounds
// and the time. The context must be a ReportCounter here.
int HeatMapReport(void* pContext, int nFlag, int, int, int, int, double, double, double, double dTotal)
{
    if (nFlag != 0)
        return 1;
    auto* pCounter = static_cast<ReportCounter*>(pContext);
    return pCounter->Next() ? 1 : 0;
}

// The flag works the other way round than in the two callbacks above: a report with a flag carries
// a group's equity, which is stored without counting, while a report without one counts as a pass
// and can end the run.
int GroupReport(void* pContext, int nFlag, int nGroupId, double dEquity, double, double)
{
    auto* pCounter = static_cast<EquityCounter*>(pContext);
    if (nFlag != 0) {
        pCounter->equities[std::to_string(nGroupId)] = dEquity;
        return 1;
    }
    return pCounter->Next() ? 1 : 0;
}

// A tree node of the EV benchmarks: its records in a vector.
class CBenchNode : public EVEquityNode
{
  public:
    // Hands out a pointer into m_records, so the vector must not grow or shrink while a routine
    // uses the node. An index outside the records gives null.
    EVEquityInput* GetEquityInput(int nIndex) override
    {
        return nIndex >= 0 && nIndex < static_cast<int>(m_records.size()) ? &m_records[nIndex] : nullptr;
    }
    std::vector<EVEquityInput> m_records;
};

// Nodes copies of one record of the given seat ranges on the board (street from its length).
std::vector<CBenchNode> MakeBenchNodes(long long nNodes, long long nRecords,
                                       const std::vector<std::string>& seats, const std::string& strBoard)
{
    // Made at full size at once; RunEVBench later takes pointers to the elements, which resizing
    // would break.
    std::vector<CBenchNode> nodes(static_cast<size_t>(nNodes));
    const std::string strCards = KeepStreetBoard(strBoard, EquityStreetRiver);
    for (CBenchNode& node : nodes) {
        node.m_bInPlay = 1;
        node.m_strEquityBoard = strBoard;
        // A card takes two characters: up to 6 characters give 1, up to 8 give 2 and more give 3,
        // so "Kd7c2h5s" is street 2. An empty board is street 0.
        node.m_nStreet = strCards.empty() ? 0 : strCards.size() <= 6 ? 1 : strCards.size() <= 8 ? 2 : 3;
        node.m_records.resize(static_cast<size_t>(nRecords));
        for (EVEquityInput& record : node.m_records)
            for (size_t i = 0; i < seats.size() && i < record.aSeats.size(); ++i)
                record.aSeats[i].strRange = seats[i];
    }
    return nodes;
}

// Runs one of the two EV routines on copies of the same record and prints the seats of the first
// copy. Wrong options return 2 before the engine starts. The option limits keep nodes and
// iterations within an int, to which both are cast.
int RunEVBench(int argc, char** argv, bool bHeadsUp)
{
    CBenchArguments args;
    long long nNodes = 0;
    long long nRecords = 0;
    long long nIterations = 0;
    long long nSeed = 0;
    if (!args.Parse(argc, argv, {"nodes", "records", "iterations", "board", "seed"}) ||
        !args.GetInt("nodes", 1, 10000, 4, nNodes) ||
        !args.GetInt("records", 1, kMaxEVActions, 1, nRecords) ||
        !args.GetInt("iterations", 1, 2000000000, 100000, nIterations) ||
        !args.GetInt("seed", -1, 4294967295LL, -1, nSeed))
        return 2;
    const std::vector<std::string>& seats = args.Positional();
    if (seats.size() < 2 || seats.size() > static_cast<size_t>(kEVSeats))
        return Usage("give two to ten seat ranges");
    StartEngine(nSeed);
    std::vector<CBenchNode> nodes = MakeBenchNodes(nNodes, nRecords, seats, args.GetText("board"));
    // The routines take an array of node pointers, and the results are read back from the records
    // the nodes own, so the nodes must stay in place until the printing is done.
    std::vector<EVEquityNode*> pointers;
    for (CBenchNode& node : nodes)
        pointers.push_back(&node);
    int nContext = 0;
    const CStopwatch watch;
    const int nResult = bHeadsUp ? CalculateEVHeadsUpEquity(&nContext, pointers.data(),
                                                            static_cast<int>(nNodes), "", 0, nullptr, 0, 100)
                                 : CalculateEVEquities(&nContext, pointers.data(), static_cast<int>(nNodes),
                                                       "", static_cast<int>(nIterations), nullptr, 0, 100);
    const double dSeconds = watch.Seconds();
    const EVEquityInput& record = nodes[0].m_records[0];
    // MakeBenchNodes does not set the seats in play, so this loop depends on the routine having
    // filled them. Seats count from 0 and are printed from 1.
    for (int j = 0; j < record.nSeatsInPlay; ++j) {
        const EVSeatResult& seat = record.aSeats[record.anSeatsInPlay[j]];
        std::printf("seat %d: equity %.4f win %.4f tie %.4f\n", record.anSeatsInPlay[j] + 1, seat.dEquity,
                    seat.dWin, seat.dTie);
    }
    return Finish(nResult, dSeconds);
}

// Options of heat-map and groups: the hero's option (a range or a list of groups), the count of report
// rounds or passes, board, dead cards, street and seed; one to nine other players' ranges.
bool ParseHeroOptions(CBenchArguments& args, int argc, char** argv, const std::string& strHeroOption,
                      const std::string& strCountOption, long long nDefaultCount, long long& nCount,
                      long long& nStreet, long long& nSeed)
{
    // Two of the option names come from the caller: heat-map accepts --heroes and --reports,
    // groups accepts --groups and --passes. On false the caller returns 2.
    if (!args.Parse(argc, argv, {"board", "dead", "street", "seed", strHeroOption, strCountOption}) ||
        !args.GetInt(strCountOption, 1, 1000000000, nDefaultCount, nCount) ||
        !args.GetInt("street", 0, 2, EquityStreetRiver, nStreet) ||
        !args.GetInt("seed", -1, 4294967295LL, -1, nSeed))
        return false;
    // The hero takes one of the kMaxEquityPlayers places, so the others must stay below that
    // number.
    const size_t nOthers = args.Positional().size();
    if (nOthers == 0 || nOthers >= static_cast<size_t>(kMaxEquityPlayers) ||
        args.GetText(strHeroOption).empty()) {
        std::fprintf(stderr, "give --%s and one to nine ranges of the other players\n",
                     strHeroOption.c_str());
        return false;
    }
    return true;
}

// fixed-hands (bFixedHands) and ranges-mc: the players are hands or ranges.
int RunPlainMonteCarloBench(int argc, char** argv, bool bFixedHands)
{
    CBenchArguments args;
    long long nTrials = 0;
    long long nSeed = 0;
    if (!args.Parse(argc, argv, {"board", "trials", "seed"}) ||
        !args.GetInt("trials", 1, 2000000000, 1000000, nTrials) ||
        !args.GetInt("seed", -1, 4294967295LL, -1, nSeed))
        return 2;
    const std::vector<std::string>& players = args.Positional();
    if (players.empty() || players.size() > static_cast<size_t>(kMaxEquityPlayers))
        return Usage(bFixedHands ? "give one to ten hands such as AhKh" : "give one to ten ranges");
    StartEngine(nSeed);
    const int nPlayers = static_cast<int>(players.size());
    const CardMask board = MaskOfText(args.GetText("board"));
    double adEquity[kMaxEquityPlayers] = {};
    int nResult = 0;
    double dSeconds = 0.0;
    if (bFixedHands) {
        std::vector<CardMask> masks;
        for (const std::string& strHand : players)
            masks.push_back(MaskOfText(strHand));
        const std::vector<double> weights(masks.size(), 100.0);
        // Started after the masks are built, so reading the hands is not timed; the other branch
        // does the same with its lists.
        const CStopwatch watch;
        nResult = MonteCarloFixedHandsEquity(masks.data(), weights.data(), nPlayers, board, adEquity,
                                             static_cast<int>(nTrials));
        dSeconds = watch.Seconds();
    } else {
        const BenchLists lists(players);
        const CStopwatch watch;
        nResult = MonteCarloRangesEquity(lists.masks.data(), lists.weights.data(), lists.counts.data(),
                                         nPlayers, board, static_cast<int>(nTrials), adEquity);
        dSeconds = watch.Seconds();
    }
    for (int i = 0; i < nPlayers; ++i)
        std::printf("player %d: equity %.4f\n", i + 1, adEquity[i]);
    return Finish(nResult, dSeconds);
}

} // namespace

// Takes exactly two ranges, as adWin and adTieShare have two elements each. The routine is given
// masks and counts but not the weights that BenchLists also holds.
int RunHeadsUpCombosBench(int argc, char** argv)
{
    CBenchArguments args;
    long long nStreet = 0;
    long long nRepeat = 1;
    if (!args.Parse(argc, argv, {"board", "dead", "street", "repeat"}) ||
        !args.GetInt("street", 0, 2, EquityStreetRiver, nStreet) ||
        !args.GetInt("repeat", 1, 1000000, 1, nRepeat))
        return 2;
    if (args.Positional().size() != 2)
        return Usage("give two ranges");
    StartEngine(-1);
    const BenchLists lists(args.Positional());
    double adWin[2] = {};
    double adTieShare[2] = {};
    int nResult = 0;
    const CStopwatch watch;
    // Repeats one call with the same input. nRepeat is at least 1, so the time can be divided by
    // it.
    for (long long r = 0; r < nRepeat; ++r)
        nResult = EnumerateHeadsUpCombos(lists.masks.data(), lists.counts.data(),
                                         MaskOfText(args.GetText("board")), MaskOfText(args.GetText("dead")),
                                         adWin, adTieShare, static_cast<int>(nStreet));
    // The mean time of one call.
    const double dSeconds = watch.Seconds() / static_cast<double>(nRepeat);
    for (int i = 0; i < 2; ++i)
        std::printf("player %d: win %.4f tie share %.4f\n", i + 1, adWin[i], adTieShare[i]);
    return Finish(nResult, dSeconds);
}

int RunFixedHandsBench(int argc, char** argv)
{
    return RunPlainMonteCarloBench(argc, argv, true);
}

int RunRangesMonteCarloBench(int argc, char** argv)
{
    return RunPlainMonteCarloBench(argc, argv, false);
}

int RunScenariosBench(int argc, char** argv)
{
    CBenchArguments args;
    EquityCounter counter;
    long long nSeed = 0;
    if (!args.Parse(argc, argv, {"board", "dead", "scenarios", "reports", "seed"}) ||
        !args.GetInt("reports", 1, 1000000000, 100, counter.nStopAt) ||
        !args.GetInt("seed", -1, 4294967295LL, -1, nSeed))
        return 2;
    const std::vector<std::string>& ranges = args.Positional();
    const std::vector<std::string> scenarios = SplitList(args.GetText("scenarios"), ',');
    if (ranges.empty() || ranges.size() > static_cast<size_t>(kMaxEquityPlayers) || scenarios.empty())
        return Usage("give --scenarios \"5d,6d,...\" and one to ten ranges");
    // Every round of reports covers all scenarios.
    counter.nStopAt *= static_cast<long long>(scenarios.size());
    StartEngine(nSeed);
    const CStopwatch watch;
    const int nResult =
        SimulateScenarioEquity(scenarios, static_cast<int>(ranges.size()), ToRanges(ranges, 0),
                               args.GetText("board"), args.GetText("dead"), 0, &counter, ScenarioReport);
    const double dSeconds = watch.Seconds();
    for (const std::string& strScenario : scenarios)
        std::printf("scenario %s: equity %.4f\n", strScenario.c_str(), counter.equities[strScenario]);
    // With --reports 100 and three scenarios nStopAt is 300, and a run of 300 reports prints 300 /
    // 3 * 2000 = 200000. The division drops a round that was not finished.
    std::printf("trials %lld\n", counter.nReports / static_cast<long long>(scenarios.size()) * 2000);
    return Finish(nResult, dSeconds);
}

int RunHeatMapBench(int argc, char** argv)
{
    CBenchArguments args;
    ReportCounter counter;
    long long nStreet = 0;
    long long nSeed = 0;
    if (!ParseHeroOptions(args, argc, argv, "heroes", "reports", 10, counter.nStopAt, nStreet, nSeed))
        return 2;
    const std::vector<std::string>& villains = args.Positional();
    StartEngine(nSeed);
    // The hero combinations in range-model cards, decoded from their combination slots
    // ((r1 x 13 + r2) x 4 + s1) x 4 + s2.
    std::vector<int> r1, r2, s1, s2;
    for (const RangeCombo& combo : ListRangeCombos(args.GetText("heroes"))) {
        // Slot 2686 decodes like this: 2686 / 16 is 167, which gives r1 = 12 and r2 = 11; 2686 / 4
        // is 671, which gives s1 = 3; and 2686 % 4 gives s2 = 2.
        r1.push_back(combo.nSlot / 16 / 13);
        r2.push_back(combo.nSlot / 16 % 13);
        s1.push_back(combo.nSlot / 4 % 4);
        s2.push_back(combo.nSlot % 4);
    }
    // This check also keeps the division by r1.size() below from dividing by zero.
    if (r1.empty())
        return Usage("--heroes holds no combination");
    // Every round of reports covers as many cells as there are heroes.
    counter.nStopAt *= static_cast<long long>(r1.size());
    const CStopwatch watch;
    // The player count includes the hero, whose combinations go in the four arrays; the villains'
    // ranges therefore start at slot 1.
    const int nResult = CalculateHeatMapEquities(
        static_cast<int>(r1.size()), r1.data(), r2.data(), s1.data(), s2.data(),
        static_cast<int>(villains.size()) + 1, ToRanges(villains, 1), args.GetText("board"),
        args.GetText("dead"), &counter, HeatMapReport, static_cast<int>(nStreet));
    const double dSeconds = watch.Seconds();
    std::printf("heroes %zu report rounds %lld\n", r1.size(),
                counter.nReports / static_cast<long long>(r1.size()));
    return Finish(nResult, dSeconds);
}

int RunGroupsBench(int argc, char** argv)
{
    CBenchArguments args;
    EquityCounter counter;
    long long nStreet = 0;
    long long nSeed = 0;
    // The pass count is not multiplied by the number of groups, because GroupReport counts only
    // the reports without a flag, not those that carry a group's equity.
    if (!ParseHeroOptions(args, argc, argv, "groups", "passes", 3, counter.nStopAt, nStreet, nSeed))
        return 2;
    const std::vector<std::string>& others = args.Positional();
    const std::vector<std::string> groups = SplitList(args.GetText("groups"), ';');
    if (groups.empty())
        return Usage("give --groups \"AA;KK;...\"");
    std::vector<int> ids;
    // Ids count from 1: "AA;KK;QQ" gets 1, 2 and 3. GroupReport stores under these ids, and the
    // printing below looks them up as g + 1.
    for (size_t g = 0; g < groups.size(); ++g)
        ids.push_back(static_cast<int>(g) + 1);
    StartEngine(nSeed);
    const CStopwatch watch;
    // Unlike the heat-map routine, this one is given the number of other players without the hero.
    const int nResult = MonteCarloGroupEquities(ToRanges(others, 1), static_cast<int>(others.size()), groups,
                                                ids, args.GetText("board"), args.GetText("dead"), &counter,
                                                GroupReport, static_cast<int>(nStreet));
    const double dSeconds = watch.Seconds();
    for (size_t g = 0; g < groups.size(); ++g)
        std::printf("group %s: equity %.4f\n", groups[g].c_str(), counter.equities[std::to_string(g + 1)]);
    return Finish(nResult, dSeconds);
}

int RunEVEquitiesBench(int argc, char** argv)
{
    return RunEVBench(argc, argv, false);
}

// Takes the same options as the other EV subcommand, but --iterations has no effect, since the
// heads-up routine is not given that count.
int RunEVHeadsUpBench(int argc, char** argv)
{
    return RunEVBench(argc, argv, true);
}
