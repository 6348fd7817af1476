// Prints how long the program's readers of user files take on files of the given size (default 50 MB).
#include "controls/model/RangeTreeFile.h"
#include "platform/base/Encoding.h"
#include "rangeeditor/model/RangeFileImport.h"
#include "sharedobjects/model/BoardManagerPool.h"
#include "sharedobjects/model/HandHistoryParserPool.h"
#include "tests/sharedobjects/model/HandHistoryFixtures.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

// Runs fnRun once and prints one line for it. nBytes only feeds the MB column, and the item count
// is whatever fnRun returns, so each caller decides what an item is. The steady clock keeps
// changes of the system time out of the result.
void Time(const char* pszWhat, size_t nBytes, const std::function<size_t()>& fnRun)
{
    const auto t = std::chrono::steady_clock::now();
    const size_t nItems = fnRun();
    const double dMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
    std::printf("%-40s %6.1f MB %9zu items %9.0f ms\n", pszWhat, double(nBytes) / (1 << 20), nItems, dMs);
}

} // namespace

int main(int argc, char** argv)
{
    // The argument counts units of 2^20 bytes: the default 50 becomes 52,428,800. A text that atoi
    // can't read gives 0.
    const size_t nBytes = size_t(argc > 1 ? std::atoi(argv[1]) : 50) << 20;
    int nHands = 0;
    const std::string strHands = MakeLargeHandHistory(nBytes, &nHands);
    CHandHistoryParserPool pool;
    // This step also fills the pool that the sort below works on, so it has to run first.
    Time("hand history, read and parsed", strHands.size(), [&] {
        LoadHandHistoryBytes(strHands, pool);
        return size_t(pool.GetSize());
    });
    Time("hand history, sorted by date", strHands.size(), [&] {
        pool.Sort(CHandHistoryParserPool::COLUMN_DATE, true);
        return size_t(pool.GetSize());
    });

    // A range tree of folders and ranges as the hand-range dialog exports it.
    std::string strTree = "[Userdefined]\r\n";
    // Builds only half of nBytes, because UTF-16 takes two bytes for each of these ASCII
    // characters and the .hr text below thus comes out near nBytes. Every tenth line is a folder:
    // i = 0 gives ".Folder 0", i = 1 to 9 give "..Range 1" to "..Range 9".
    for (int i = 0; strTree.size() < nBytes / 2; ++i)
        strTree += (i % 10 == 0 ? std::string(".Folder ") : std::string("..Range ")) + std::to_string(i) +
                   (i % 10 == 0 ? std::string() : std::string(" {AA, KK, QQ, AKs, AKo, 76s+}{note}")) +
                   "\r\n";
    const std::string strHr = Utf8ToUtf16Le(strTree, true);
    Time(".hr import of a range tree", strHr.size(), [&] { return ReadHrImport(strHr).size(); });
    // Works on the single-byte text, so its MB column shows about half of the line before.
    Time("user range tree file, split", strTree.size(), [&] {
        bool bBom = false;
        return SplitUserRangeFile(strTree, bBom).size();
    });

    std::string strBoards = "[Global]\r\n";
    for (int i = 0; strBoards.size() < nBytes; ++i)
        strBoards += "Board" + std::to_string(i) + "=AhKd7c|2s|-|-|Category " + std::to_string(i) + "\r\n";
    // The item column shows the outcome of the check as a number here, not a count of boards.
    Time("saved boards, whole-file check", strBoards.size(),
         [&] { return size_t(CBoardManagerPool::IsWholeFile(strBoards)); });
    return 0;
}
