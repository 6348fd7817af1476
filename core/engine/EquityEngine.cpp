#include "core/engine/EquityEngine.h"

#include "core/cards/HandEvaluator.h"
#include "core/engine/PreflopEquities.h"
#include "core/lut/LutTables.h"

#include <algorithm>
#include <thread>

int g_bEngineReady = 0;
int g_nProcessorCount = 1;
std::string g_strEngineKeyword;
CPreflopEquities* g_pPreflopEquities = nullptr;
int g_nEvalCards = 7;
uint32_t* g_pLutRanks = nullptr;
uint32_t* g_pLutSuitsEvals = nullptr;

double* g_pCurrentEquity = nullptr;
EquityProgressCallback g_pCurrentCallback = nullptr;
void* g_pCurrentContext = nullptr;

int InitEquityEngine(const std::string& strKeyword)
{
    InitHandEvaluator();
    delete g_pPreflopEquities;
    g_pPreflopEquities = new CPreflopEquities();
    g_nProcessorCount = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    g_strEngineKeyword = strKeyword;
    if (!g_pLutRanks) {
        g_pLutRanks = AllocLutRanks();
        BuildLutRanks(g_pLutRanks);
    }
    if (!g_pLutSuitsEvals) {
        g_pLutSuitsEvals = AllocLutSuitsEvals();
        BuildLutSuitsEvals(g_pLutSuitsEvals);
    }
    g_bEngineReady = 1;
    return 0;
}

void ShutdownEquityEngine()
{
    delete g_pPreflopEquities;
    g_pPreflopEquities = nullptr;
    FreeLut(g_pLutSuitsEvals);
    g_pLutSuitsEvals = nullptr;
    FreeLut(g_pLutRanks);
    g_pLutRanks = nullptr;
}

int GetEquityPartCount()
{
    return std::max(1, g_nProcessorCount - 1);
}
