// Writes Flop.bin, Turn.bin and River.bin: for every ordered pair of two-card hands, the first hand's
// win share and tie share (half the tie probability) in percent to hundredths, when all cards are dealt
// to the flop, to the turn or to the river. Usage: brantel-preflopequities <output folder>
//
// Pairs that differ only by a renaming of the suits have the same outcome, so each class of pairs is
// counted once (about 47,000 classes instead of 812,175 pairs), on every processor.

#include "tools/preflopequities/PairOutcomeCounter.h"
#include "tools/preflopequities/PreflopRecords.h"

#include "core/engine/PreflopEquities.h"

#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace {

struct PairClass
{
    std::array<int, 4> anCards{}; // a1, a2, b1, b2 of the class's own pair
    std::array<PairOutcome, 3> outcomes{};
};

int PairKeyOfHands(int nHandKeyA, int nHandKeyB)
{
    return nHandKeyA < nHandKeyB ? (nHandKeyA << 12) | nHandKeyB : (nHandKeyB << 12) | nHandKeyA;
}

int HandKey(int c1, int c2)
{
    return c1 > c2 ? (c1 << 6) | c2 : (c2 << 6) | c1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: brantel-preflopequities <output folder>\n");
        return 2;
    }
    const std::string strFolder = argv[1];
    if (!MakeFolders(strFolder)) {
        std::fprintf(stderr, "brantel-preflopequities: cannot create %s\n", strFolder.c_str());
        return 1;
    }
    const std::vector<PreflopHand> hands = ListPreflopHands();
    const int nHands = static_cast<int>(hands.size());

    std::array<std::array<int, 4>, 24> aPermutations;
    {
        std::array<int, 4> anSuits = {0, 1, 2, 3};
        int i = 0;
        do {
            aPermutations[i++] = anSuits;
        } while (std::next_permutation(anSuits.begin(), anSuits.end()));
    }
    auto rename = [](int c, const std::array<int, 4>& anPerm) { return c % 13 + 13 * anPerm[c / 13]; };

    // Class of every pair with i < j, and whether hand i plays the class's first hand.
    std::unordered_map<int, int> classOfKey;
    std::vector<PairClass> classes;
    std::vector<int> anPairClass(static_cast<size_t>(nHands) * nHands, -1);
    std::vector<unsigned char> abPairFlipped(static_cast<size_t>(nHands) * nHands, 0);
    for (int i = 0; i < nHands; ++i) {
        for (int j = i + 1; j < nHands; ++j) {
            const PreflopHand& a = hands[i];
            const PreflopHand& b = hands[j];
            if (a.c1 == b.c1 || a.c1 == b.c2 || a.c2 == b.c1 || a.c2 == b.c2)
                continue;
            int nBest = 1 << 30;
            bool bFlipped = false;
            for (const auto& anPerm : aPermutations) {
                const int nKeyA = HandKey(rename(a.c1, anPerm), rename(a.c2, anPerm));
                const int nKeyB = HandKey(rename(b.c1, anPerm), rename(b.c2, anPerm));
                const int nKey = PairKeyOfHands(nKeyA, nKeyB);
                if (nKey < nBest) {
                    nBest = nKey;
                    bFlipped = nKeyB < nKeyA;
                }
            }
            auto [it, bNew] = classOfKey.emplace(nBest, static_cast<int>(classes.size()));
            if (bNew) {
                PairClass pairClass;
                pairClass.anCards = {(nBest >> 18) & 63, (nBest >> 12) & 63, (nBest >> 6) & 63, nBest & 63};
                classes.push_back(pairClass);
            }
            anPairClass[static_cast<size_t>(i) * nHands + j] = it->second;
            abPairFlipped[static_cast<size_t>(i) * nHands + j] = bFlipped ? 1 : 0;
        }
    }

    const CPairOutcomeCounter counter;
    std::atomic<size_t> nNext{0};
    auto work = [&]() {
        for (size_t k = nNext++; k < classes.size(); k = nNext++) {
            PairClass& pairClass = classes[k];
            const auto& c = pairClass.anCards;
            for (int nStreet = 0; nStreet < 3; ++nStreet)
                pairClass.outcomes[nStreet] = counter.Count(c[0], c[1], c[2], c[3], 3 + nStreet);
        }
    };
    const unsigned nThreads = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> threads;
    for (unsigned t = 1; t < nThreads; ++t)
        threads.emplace_back(work);
    work();
    for (auto& thread : threads)
        thread.join();

    static const char* const s_apszNames[3] = {"Flop.bin", "Turn.bin", "River.bin"};
    for (int nStreet = 0; nStreet < 3; ++nStreet) {
        std::string bytes(kPreflopTableBytes, '\0');
        PreflopRecordErrors errors;
        for (int i = 0; i < nHands; ++i) {
            for (int j = i + 1; j < nHands; ++j) {
                const int nClass = anPairClass[static_cast<size_t>(i) * nHands + j];
                if (nClass < 0)
                    continue;
                PairOutcome outcome = classes[nClass].outcomes[nStreet];
                if (abPairFlipped[static_cast<size_t>(i) * nHands + j])
                    std::swap(outcome.nWinA, outcome.nWinB);
                const PreflopRecordPair records = MakePreflopRecords(outcome);
                WritePreflopRecord(bytes, i, j, records.first);
                WritePreflopRecord(bytes, j, i, records.second);
                errors.Add(outcome, records);
            }
        }
        // The figures read from the table against the exact counts, over both orders of every pair.
        std::printf(
            "brantel-preflopequities: %s differs from exact enumeration by at most %.4f in the equity, "
            "%.4f in the win and %.4f in the tie (percent)\n",
            s_apszNames[nStreet], errors.dEquity, errors.dWin, errors.dTie);
        const std::string strPath = JoinPath(strFolder, s_apszNames[nStreet]);
        if (!WriteFileAtomic(strPath, bytes)) {
            std::fprintf(stderr, "brantel-preflopequities: cannot write %s\n", strPath.c_str());
            return 1;
        }
    }
    std::printf("brantel-preflopequities: %zu pair classes written to %s\n", classes.size(),
                strFolder.c_str());
    return 0;
}
