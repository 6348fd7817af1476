// brantel-bench flop-filter: times GetFlopFilterFlops for one stored definition and a full recount of the
// flop-filter window's state, with the given known cards and switches. The definition is stored in a
// settings file of a temporary data folder, so the user's settings are never touched.

#include "bench/equity/BenchCommands.h"

#include "analysis/model/FlopFilter.h"
#include "analysis/model/FlopFilterDialogModel.h"
#include "common/AppSettings.h"
#include "common/IniProfile.h"
#include "common/SystemServices.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

// Times two ways of applying a flop filter: the direct lookup from a stored definition, and the
// recount that the dialog's model makes. Both get the same definition, known cards and switches,
// and each reports its fastest repetition. The data folder has to be redirected before the
// settings store is created, because the definition is written through that store and read back by
// the lookup. After that point both outcomes, stored or not, run on to the removal of the folder.
template <class F> double BestMilliseconds(int nRepeat, F f)
{
    double dBest = 0.0;
    for (int i = 0; i < nRepeat; ++i) {
        const auto start = std::chrono::steady_clock::now();
        f();
        const double d =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        // The first run is taken whatever it is, as the starting 0.0 would otherwise beat every
        // real time.
        dBest = i == 0 || d < dBest ? d : dBest;
    }
    return dBest;
}

} // namespace

int RunFlopFilterBench(int argc, char** argv)
{
    std::string strDefinition, strKnown;
    int nRepeat = 5;
    CAppSettings settings;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--distinct") == 0)
            settings.m_nFlopFilterDistinct = 1;
        else if (std::strcmp(argv[i], "--wheels") == 0)
            settings.m_nFlopFilterWheels = 1;
        else if (std::strcmp(argv[i], "--definition") == 0 && i + 1 < argc)
            strDefinition = argv[++i];
        else if (std::strcmp(argv[i], "--known") == 0 && i + 1 < argc)
            strKnown = argv[++i];
        else if (std::strcmp(argv[i], "--repeat") == 0 && i + 1 < argc)
            nRepeat = std::max(1, std::atoi(argv[++i]));
        else
            return std::fprintf(stderr, "unknown argument %s\n", argv[i]), 2;
    }
    // A writable array and not a literal pointer, because mkdtemp overwrites the six X characters
    // with the name it chose.
    char szFolder[] = "/tmp/brantel-bench-XXXXXX";
    if (!::mkdtemp(szFolder))
        return std::fprintf(stderr, "no temporary folder\n"), 1;
    ::setenv("XDG_DATA_HOME", szFolder, 1);
    // Placed after the environment change and before the store is made, so that a folder looked up
    // earlier does not outlast the new XDG_DATA_HOME.
    ResetFolderCaches();
    int nResult = 0;
    CIniProfile store;
    if (!store.WriteString("FlopFilter", "CurrentFlopFilter", strDefinition)) {
        std::fprintf(stderr, "the definition cannot be stored\n");
        nResult = 1;
    } else {
        FlopMask flops;
        const double dFlops = BestMilliseconds(nRepeat, [&] {
            GetFlopFilterFlops(store, settings, "CurrentFlopFilter", "", strKnown, "", "", flops);
        });
        CFlopFilterDialogModel model;
        model.Open(settings, strDefinition, "", strKnown, "", "");
        // Hands the switch its present value, so each repetition works on the same selection. Open
        // stays outside the timing.
        const double dRecount = BestMilliseconds(nRepeat, [&] { model.SetWheels(model.IsWheels()); });
        std::printf("flops selected: %d (distinct %d, wheels %d, known \"%s\")\n", CountMarkedFlops(flops),
                    settings.m_nFlopFilterDistinct, settings.m_nFlopFilterWheels, strKnown.c_str());
        std::printf("GetFlopFilterFlops: %.2f ms (best of %d)\n", dFlops, nRepeat);
        std::printf("full recount of the window state: %.2f ms (best of %d)\n", dRecount, nRepeat);
    }
    // With an error_code, remove_all reports a failure here instead of throwing, and the exit code
    // remains that of the measurement.
    std::error_code error;
    std::filesystem::remove_all(szFolder, error);
    return nResult;
}
