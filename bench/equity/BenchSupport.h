#pragma once

// Shared pieces of the brantel-bench subcommands: option parsing, engine start, timing and the closing
// lines.

#include "core/engine/EquityEngine.h"
#include "core/engine/RandomGenerators.h"

#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

// Options of the form --name VALUE and the other arguments in order.
class CBenchArguments
{
  public:
    // False after printing a message when an option is not among names or lacks its value.
    bool Parse(int argc, char** argv, const std::vector<std::string>& names)
    {
        for (int i = 0; i < argc; ++i) {
            if (std::strncmp(argv[i], "--", 2) != 0) {
                m_positional.push_back(argv[i]);
                continue;
            }
            const std::string strName = argv[i] + 2;
            bool bKnown = false;
            for (const std::string& strKnown : names)
                bKnown = bKnown || strKnown == strName;
            if (!bKnown || i + 1 >= argc) {
                std::fprintf(stderr, bKnown ? "--%s needs a value\n" : "unknown option --%s\n",
                             strName.c_str());
                return false;
            }
            m_values[strName] = argv[++i];
        }
        return true;
    }

    // The option's value as a whole number from nMin to nMax, nDefault when the option is absent; false
    // after printing a message when the value is not such a number.
    bool GetInt(const std::string& strName, long long nMin, long long nMax, long long nDefault,
                long long& nValue) const
    {
        nValue = nDefault;
        const auto it = m_values.find(strName);
        if (it == m_values.end())
            return true;
        char* pEnd = nullptr;
        const long long n = std::strtoll(it->second.c_str(), &pEnd, 10);
        if (pEnd == it->second.c_str() || *pEnd != '\0' || n < nMin || n > nMax) {
            std::fprintf(stderr, "--%s needs a number from %lld to %lld\n", strName.c_str(), nMin, nMax);
            return false;
        }
        nValue = n;
        return true;
    }

    std::string GetText(const std::string& strName) const
    {
        const auto it = m_values.find(strName);
        return it == m_values.end() ? std::string() : it->second;
    }

    const std::vector<std::string>& Positional() const { return m_positional; }

  private:
    std::map<std::string, std::string> m_values;
    std::vector<std::string> m_positional;
};

// The count given with --threads, 0 when none was given.
inline int& BenchThreadsOption()
{
    static int s_nThreads = 0;
    return s_nThreads;
}

// Processor time of the whole process so far, in seconds (every thread's).
inline double ProcessCpuSeconds()
{
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// Starts the engine and fixes the seed when --seed was given.
inline void StartEngine(long long nSeed)
{
    InitEquityEngine("random");
    if (nSeed >= 0)
        SetEngineRandomSeed(true, static_cast<uint32_t>(nSeed));
}

class CStopwatch
{
  public:
    double Seconds() const
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_tStart).count();
    }

  private:
    std::chrono::steady_clock::time_point m_tStart = std::chrono::steady_clock::now();
};

inline int Finish(int nResult, double dSeconds)
{
    std::printf("result %d\nseconds %.6f\n", nResult, dSeconds);
    ShutdownEquityEngine();
    return nResult == 0 ? 0 : 1;
}

inline int Usage(const char* pszText)
{
    std::fprintf(stderr, "%s\n", pszText);
    return 2;
}
