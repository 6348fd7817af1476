// Prints how long the range tree control takes to load user range trees of 10,000 ranges and of the given
// number of thousands (default 100), in 100 folders, from a data folder of its own.
#include "controls/TreeCtrlEx.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "tests/controls/model/RangeTreeFixtures.h"

#include <wx/frame.h>
#include <wx/wx.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Writes the range file and then times a new control loading it. If the file can't be written, it
// returns without printing a line.
void TimeLoad(wxFrame& frame, const std::string& strDataFolder, int nRanges)
{
    // Spreads the ranges over 100 folders: 10,000 ranges make 100 in each. The division drops a
    // remainder, so nRanges should be a multiple of 100.
    const std::string strBytes = MakeLargeUserRangeFile(100, nRanges / 100);
    if (!WriteFileAtomic(strDataFolder + "/Brantel/PreflopUserdefined.ini", strBytes))
        return;
    // Created before the clock starts, so only LoadRanges is timed.
    auto* pTree = new CTreeCtrlEx(&frame);
    const auto t = std::chrono::steady_clock::now();
    pTree->LoadRanges();
    const double dMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
    std::printf("%-40s %6.1f MB %9d items %9.0f ms\n", "user range tree, loaded into the control",
                double(strBytes.size()) / (1 << 20), pTree->GetItemCountAll(), dMs);
    pTree->Destroy();
}

} // namespace

int main(int argc, char** argv)
{
    const int nThousands = argc > 1 ? std::atoi(argv[1]) : 100;
    // mkdtemp writes the final name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char achFolder[] = "/tmp/bench-rangetree-XXXXXX";
    if (!mkdtemp(achFolder))
        return 1;
    const std::string strDataFolder = achFolder;
    // The folder and the variable pointing to it are set up before the toolkit starts and a
    // control loads, which keeps the run on its own data.
    MakeFolders(strDataFolder + "/Brantel");
    ::setenv("XDG_DATA_HOME", strDataFolder.c_str(), 1);
    wxApp::SetInstance(new wxApp());
    // Passes on the program name alone, so the toolkit doesn't try to interpret the number of
    // thousands.
    int nArgs = 1;
    if (!wxEntryStart(nArgs, argv))
        return 1;
    {
        auto* pFrame = new wxFrame(nullptr, wxID_ANY, "bench");
        TimeLoad(*pFrame, strDataFolder, 10000);
        TimeLoad(*pFrame, strDataFolder, nThousands * 1000);
        pFrame->Destroy();
    }
    wxEntryCleanup();
    RemoveFile(strDataFolder + "/Brantel/PreflopUserdefined.ini");
    return 0;
}
