// brantel-bench ev-tree: times the whole calculation of a decision-tree file, as the EV window runs it
// (no progress window, no warning), and prints the root's results.

#include "bench/equity/BenchCommands.h"

#include "core/engine/EquityEngine.h"
#include "core/engine/PartThreads.h"
#include "core/engine/RandomGenerators.h"
#include "ev/model/EVCalculator.h"
#include "ev/model/EVTreeGameFit.h"
#include "common/AppSettings.h"
#include "ev/model/EmptyBoardRanges.h"
#include "ev/model/TreeFileText.h"
#include "platform/base/FileIO.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <time.h>

namespace {

int CountNodes(const CEVTreeNode* pNode)
{
    if (!pNode)
        return 0;
    int n = 1;
    for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i)
        n += CountNodes(pNode->m_pActions[i]->m_pChild);
    return n;
}

// The 95 % margin of a figure dealt at random ("" for an exact one).
std::string Margin(double dError)
{
    if (dError <= 0.0)
        return std::string();
    char sz[40];
    std::snprintf(sz, sizeof sz, " +- %.4f", 1.96 * dError);
    return sz;
}

// One line per node with actions, its EV (its actions' EVs weighted by their frequencies), then one line
// per action, indented by depth: label, frequency, the acting seat's equity (each with its margin where
// sampled) and the action's EV (the figure of its tip: percent of the prize pool in a tournament, chips at a
// cash table, rake and rakeback taken).
void PrintNode(const CEVTreeNode* pNode, int nDepth)
{
    if (!pNode || pNode->GetActionCount() == 0)
        return;
    std::printf("%*snode of seat %d street %d  EV %9.4f%s\n", 2 * nDepth, "", pNode->m_nPlayer,
                pNode->m_nStreet, pNode->m_dEV, Margin(pNode->m_dEVError).c_str());
    for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i) {
        const CEVTreeAction& a = *pNode->m_pActions[i];
        const EVSeatResult& seat = a.m_Input.aSeats[pNode->m_nPlayer];
        std::printf("%*s%-10s seat %d street %d  freq %7.3f %%%s  equity %6.2f %%%s  EV %9.4f%s\n",
                    2 * nDepth, "", pNode->GetActionLabel(i).c_str(), pNode->m_nPlayer, pNode->m_nStreet,
                    a.m_Frequency.m_dPercent, Margin(a.m_Frequency.m_dError).c_str(), seat.dEquity,
                    Margin(seat.dEquityError).c_str(), a.m_Input.m_dEV, Margin(a.m_Input.m_dEVError).c_str());
        PrintNode(a.m_pChild, nDepth + 1);
    }
}

// The processor time of the whole process so far, seconds.
double ProcessSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// A progress window whose stop button is pressed once the process has used the given processor time: a
// watcher thread presses it (as the user would, whatever the calculation is doing) and notes when.
class CStopAfter : public CEVProgressSink
{
  public:
    explicit CStopAfter(double dSeconds) : m_dSeconds(dSeconds) {}
    ~CStopAfter() override { Finish(); }

    void Open(int, int, const std::string&) override
    {
        m_watcher = std::thread([this] {
            while (!m_bDone.load() && ProcessSeconds() < m_dSeconds)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            if (m_bDone.load())
                return;
            m_pressed = std::chrono::steady_clock::now();
            m_bPressed.store(true);
        });
    }
    void SetPos(int) override {}
    bool CheckCancel() override { return m_bPressed.load(); }
    void Pump() override {}
    void Close() override { Finish(); }

    bool WasPressed() const { return m_bPressed.load(); }
    std::chrono::steady_clock::time_point PressedAt() const { return m_pressed; }

  private:
    void Finish()
    {
        m_bDone.store(true);
        if (m_watcher.joinable())
            m_watcher.join();
    }

    double m_dSeconds;
    std::thread m_watcher;
    std::atomic<bool> m_bDone{false};
    std::atomic<bool> m_bPressed{false};
    std::chrono::steady_clock::time_point m_pressed;
};

} // namespace

int RunEVTreeBench(int argc, char** argv)
{
    std::string strPath;
    // The tree file holds no payouts: the tournament dialog's default structure unless given.
    std::vector<double> adPayouts{50, 30, 20};
    int nIterations = 1000;
    long long nSeed = -1;
    int nThreads = 0; // the engine's own count
    double dStopAfter = -1.0;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
            char* pEnd = nullptr;
            nSeed = std::strtoll(argv[++i], &pEnd, 10);
            if (!pEnd || *pEnd || nSeed < 0 || nSeed > 4294967295LL)
                return std::fprintf(stderr, "--seed needs a number from 0 to 4294967295\n"), 2;
        } else if (std::strcmp(argv[i], "--payouts") == 0 && i + 1 < argc) {
            adPayouts.clear();
            std::string strList = argv[++i];
            for (size_t nStart = 0; nStart <= strList.size();) {
                const size_t nEnd = std::min(strList.find(',', nStart), strList.size());
                char* pEnd = nullptr;
                const std::string strItem = strList.substr(nStart, nEnd - nStart);
                const double d = std::strtod(strItem.c_str(), &pEnd);
                if (strItem.empty() || !pEnd || *pEnd || !(d >= 0) || adPayouts.size() >= kEVSeats)
                    return std::fprintf(stderr, "--payouts takes up to ten amounts such as 50,30,20\n"), 2;
                adPayouts.push_back(d);
                nStart = nEnd + 1;
            }
        } else if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc) {
            nThreads = std::atoi(argv[++i]);
            if (nThreads < 1 || nThreads > 256)
                return std::fprintf(stderr, "--threads takes 1 to 256\n"), 2;
        } else if (std::strcmp(argv[i], "--stop-after") == 0 && i + 1 < argc) {
            char* pEnd = nullptr;
            dStopAfter = std::strtod(argv[++i], &pEnd);
            if (!pEnd || *pEnd || !(dStopAfter >= 0.0) || dStopAfter > 86400.0)
                return std::fprintf(stderr, "--stop-after takes processor-seconds, 0 to 86400\n"), 2;
        } else if (std::strcmp(argv[i], "--iterations") == 0 && i + 1 < argc) {
            nIterations = std::atoi(argv[++i]);
            if (nIterations < 1 || nIterations > 100000)
                return std::fprintf(stderr, "--iterations takes thousands of trials, 1 to 100000\n"), 2;
        } else if (strPath.empty()) {
            strPath = argv[i];
        } else {
            return std::fprintf(stderr, "one tree file only\n"), 2;
        }
    }
    if (strPath.empty())
        return std::fprintf(stderr, "no tree file given\n"), 2;
    std::string bytes;
    if (!ReadFileBytes(strPath, bytes, 64u << 20))
        return std::fprintf(stderr, "cannot read %s\n", strPath.c_str()), 1;

    InitEquityEngine("random");
    if (nThreads > 0)
        SetEquityPartCount(nThreads);
    // The calculation's own draws (share estimates, random boards) follow the engine's seed as well.
    if (nSeed >= 0)
        SetEngineRandomSeed(true, static_cast<uint32_t>(nSeed));
    CEmptyBoardRanges emptyBoardRanges;
    CAppSettings settings;
    settings.m_nEVIterations = nIterations;
    CEVTreeData tree(nullptr);
    tree.SetSettings(settings);
    tree.m_pEmptyBoardRanges = &emptyBoardRanges;
    if (!tree.ParseTreeText(DecodeTreeFileBytes(bytes), {}) || !tree.m_pRoot)
        return std::fprintf(stderr, "%s holds no decision tree\n", strPath.c_str()), 1;
    // Values no tree holds refuse the file; values the reader repaired are told.
    for (const std::string& strLine : tree.GetReadFaults().astrRefused)
        std::fprintf(stderr, "%s: refused, %s\n", strPath.c_str(), strLine.c_str());
    if (!tree.GetReadFaults().astrRefused.empty()) {
        CEVTreeData::DeleteTree(tree.m_pRoot);
        return 1;
    }
    for (const std::string& strLine : tree.GetReadFaults().astrRepaired)
        std::fprintf(stderr, "%s: repaired, %s\n", strPath.c_str(), strLine.c_str());
    // As the window loads it: a game the set-up dialogs refuse is not taken, nodes saved for another game
    // are computed again from the file's own.
    CEVTreeGameFit fit(tree);
    if (const std::string strRefusal = fit.CheckGameFigures(); !strRefusal.empty()) {
        CEVTreeData::DeleteTree(tree.m_pRoot);
        return std::fprintf(stderr, "%s: %s\n", strPath.c_str(), strRefusal.c_str()), 1;
    }
    const EVRecomputeResult repair = fit.FitsItsGame() ? EVRecomputeResult() : fit.RecomputeTree(true);
    for (const auto* pLines : {&repair.astrRemoved, &repair.astrChanged})
        for (const std::string& strLine : *pLines)
            std::fprintf(stderr, "%s: %s %s\n", strPath.c_str(),
                         pLines == &repair.astrRemoved ? "deleted" : "changed", strLine.c_str());
    for (int s = 0; s < kEVSeats; ++s)
        tree.m_dPayout[s] = size_t(s) < adPayouts.size() ? adPayouts[size_t(s)] : 0.0;
    CEVCalculator calculator(tree, settings, nullptr);
    std::unique_ptr<CStopAfter> pStop;
    if (dStopAfter >= 0.0) {
        pStop = std::make_unique<CStopAfter>(ProcessSeconds() + dStopAfter);
        calculator.SetProgressSink(pStop.get());
    }

    const double dProcessStart = ProcessSeconds();
    const auto start = std::chrono::steady_clock::now();
    calculator.Calculate(true);
    const auto end = std::chrono::steady_clock::now();
    const double dSeconds = std::chrono::duration<double>(end - start).count();
    if (pStop && pStop->WasPressed())
        std::printf("stop pressed after %.2f processor-s of the run: ended %.3f s later, %s\n", dStopAfter,
                    std::chrono::duration<double>(end - pStop->PressedAt()).count(),
                    tree.m_pRoot->m_bEVCalculated || tree.m_pRoot->m_bEquityCalculated ? "figures kept"
                                                                                       : "cleared");
    else if (pStop)
        std::printf("stop not pressed: the run ended first\n");

    std::printf("tree: %s\n", strPath.c_str());
    std::printf("players %d, nodes %d, board '%s', %s, EVIterations %d, threads %d\n", tree.GetPlayerCount(),
                CountNodes(tree.m_pRoot), tree.GetBoardText(2).c_str(),
                tree.m_bCashGame ? "cash game" : "tournament", nIterations, GetSamplingPartCount());
    std::printf("root: equity %.2f %%, EV %.4f\n", tree.m_pRoot->m_dEquity, tree.m_pRoot->m_dEV);
    PrintNode(tree.m_pRoot, 0);
    // The processor time tells where in a run a --stop-after falls (its moments are shares of this figure).
    std::printf("calculation: %.3f s, %.3f processor-s\n", dSeconds, ProcessSeconds() - dProcessStart);
    CEVTreeData::DeleteTree(tree.m_pRoot);
    tree.m_pRoot = nullptr;
    return 0;
}
