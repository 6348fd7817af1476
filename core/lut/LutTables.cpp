#include "core/lut/LutTables.h"

#include "platform/base/Folders.h"
#include "platform/base/ProgramFileList.h"

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace {

// ---- Hand values of rank multisets ----

constexpr int kCategoryPair = 1;
constexpr int kCategoryTwoPair = 2;
constexpr int kCategoryTrips = 3;
constexpr int kCategoryStraight = 4;
constexpr int kCategoryFlush = 5;
constexpr int kCategoryFullHouse = 6;
constexpr int kCategoryQuads = 7;
constexpr int kCategoryStraightFlush = 8;

LutHandValue MakeValue(int nCategory, int nHigherPair, int nMain, uint32_t nKickers)
{
    return static_cast<LutHandValue>(nCategory) << 24 | static_cast<LutHandValue>(nHigherPair) << 20 |
           static_cast<LutHandValue>(nMain) << 16 | nKickers;
}

uint32_t RankBit(int r)
{
    return 1u << (r - 1);
}

// The highest nCount ranks present (count of at least nAtLeast) other than the two excluded, as bits.
uint32_t HighestRanks(const int* anCount, int nCount, int nAtLeast, int nExclude1, int nExclude2 = 0)
{
    uint32_t nBits = 0;
    for (int r = 13; r >= 1 && nCount > 0; --r) {
        if (r != nExclude1 && r != nExclude2 && anCount[r] >= nAtLeast) {
            nBits |= RankBit(r);
            --nCount;
        }
    }
    return nBits;
}

// The top rank of the highest run of five ranks in the set (bit r - 1 per rank), 4 for ace-2-3-4-5, else 0.
int StraightTop(uint32_t nRanks)
{
    for (int nTop = 13; nTop >= 5; --nTop) {
        const uint32_t nRun = 0x1Fu << (nTop - 5);
        if ((nRanks & nRun) == nRun)
            return nTop;
    }
    const uint32_t nWheel = RankBit(13) | 0xFu;
    return (nRanks & nWheel) == nWheel ? 4 : 0;
}

int HighestWithCount(const int* anCount, int nAtLeast, int nExclude = 0)
{
    for (int r = 13; r >= 1; --r)
        if (r != nExclude && anCount[r] >= nAtLeast)
            return r;
    return 0;
}

// Best five-card value of five to seven ranks judged without suits (anCount[1..13], each at most 4).
LutHandValue RankOnlyValue(const int* anCount)
{
    uint32_t nPresent = 0;
    for (int r = 1; r <= 13; ++r)
        if (anCount[r] > 0)
            nPresent |= RankBit(r);

    if (const int nQuads = HighestWithCount(anCount, 4))
        return MakeValue(kCategoryQuads, 0, nQuads + 1, HighestRanks(anCount, 1, 1, nQuads));
    const int nTrips = HighestWithCount(anCount, 3);
    if (nTrips) {
        if (const int nPair = HighestWithCount(anCount, 2, nTrips))
            return MakeValue(kCategoryFullHouse, 0, nTrips + 1, RankBit(nPair));
    }
    if (const int nTop = StraightTop(nPresent))
        return MakeValue(kCategoryStraight, 0, nTop + 1, 0);
    if (nTrips)
        return MakeValue(kCategoryTrips, 0, nTrips + 1, HighestRanks(anCount, 2, 1, nTrips));
    const int nPair = HighestWithCount(anCount, 2);
    if (nPair) {
        if (const int nSecond = HighestWithCount(anCount, 2, nPair))
            return MakeValue(kCategoryTwoPair, nPair + 1, nSecond + 1,
                             HighestRanks(anCount, 1, 1, nPair, nSecond));
        return MakeValue(kCategoryPair, 0, nPair + 1, HighestRanks(anCount, 3, 1, nPair));
    }
    return MakeValue(0, 0, 0, HighestRanks(anCount, 5, 1, 0));
}

// Value of five to seven distinct ranks (bits r - 1) held in one suit: straight flush or flush.
LutHandValue OneSuitValue(uint32_t nRanks)
{
    if (const int nTop = StraightTop(nRanks))
        return MakeValue(kCategoryStraightFlush, 0, nTop + 1, 0);
    uint32_t nFive = 0;
    int nLeft = 5;
    for (int r = 13; r >= 1 && nLeft > 0; --r) {
        if (nRanks & RankBit(r)) {
            nFive |= RankBit(r);
            --nLeft;
        }
    }
    return MakeValue(kCategoryFlush, 0, 0, nFive);
}

// ---- Build helpers ----

// A rank multiset as 13 counts of 3 bits.
using MultisetKey = uint64_t;

int CountOf(MultisetKey nKey, int r)
{
    return static_cast<int>(nKey >> (3 * (r - 1)) & 7);
}

MultisetKey AddRank(MultisetKey nKey, int r)
{
    return nKey + (1ull << (3 * (r - 1)));
}

void Counts(MultisetKey nKey, int* anCount)
{
    anCount[0] = 0;
    for (int r = 1; r <= 13; ++r)
        anCount[r] = CountOf(nKey, r);
}

uint32_t DistinctMask(MultisetKey nKey)
{
    uint32_t nMask = 0;
    for (int r = 1; r <= 13; ++r)
        if (CountOf(nKey, r) > 0)
            nMask |= RankBit(r);
    return nMask;
}

// The states of one level in the order they were created, with their positions.
struct Level
{
    std::vector<MultisetKey> keys;
    std::vector<uint32_t> positions;
    std::unordered_map<MultisetKey, uint32_t> index; // key -> position
};

constexpr int kRanksLevelStates[7] = {1, 13, 91, 455, 1820, 6175, 18395};
constexpr int kSuitsLevelStates[6] = {1, 13, 78, 286, 715, 1287};

// Layout of "LUT Ranks" (positions in slots): levels 0-4 at a stride of 13 from 0; then the level-5 sink
// and states (14 slots, 15 for five distinct ranks); then the level-6 sink and states (14, 28 for six).
constexpr uint32_t kRanksLevel5Start = 13 * 2380 + 1;
constexpr uint32_t kRanksLevel6Start = kRanksLevel5Start + 14 * 4889 + 15 * 1287;
constexpr uint32_t kRanksSlots = kLutRanksBytes / 4;

// Layout of "LUT Suits Evals": root, level 1, the level-2 sink and level 2 at a stride of 13; the level-3
// sink and states and the level-4 sink and states at 21; the level-5 sink and states at 8.
constexpr uint32_t kSuitsStride21Start = 13 * 93;
constexpr uint32_t kSuitsStride8Start = kSuitsStride21Start + 21 * 1003;
constexpr uint32_t kSuitsSlots = kLutSuitsEvalsBytes / 4;

// Creates the states of "LUT Ranks" level N + 1 reached from level N and writes the transitions; the
// values of the new level (5 and 6) and of the seven-rank slots (step 6) go with them. False when a level
// does not come out as it must.
class CRanksBuilder
{
  public:
    explicit CRanksBuilder(uint32_t* pBlock) : m_pBlock(pBlock)
    {
        m_levels[0].keys.push_back(0);
        m_levels[0].positions.push_back(0);
        m_levels[0].index[0] = 0;
    }

    bool Step(int nStep)
    {
        if (nStep == 6)
            return StepSevenRanks();
        const Level& from = m_levels[nStep];
        Level& to = m_levels[nStep + 1];
        const int nNew = nStep + 1;
        uint32_t nSink = 0;
        if (nNew == 5) {
            m_nNext = kRanksLevel5Start;
            nSink = Allocate(14); // value 0; its transitions follow in step 5
            m_nSink5 = nSink;
        } else if (nNew == 6) {
            m_nNext = kRanksLevel6Start;
            nSink = Allocate(14); // value 0 and thirteen values 0
            for (int r = 1; r <= 13; ++r)
                m_pBlock[m_nSink5 + r] = nSink;
        } else if (nNew == 1) {
            m_nNext = 13;
        }
        for (size_t i = 0; i < from.keys.size(); ++i) {
            for (int r = 1; r <= 13; ++r) {
                const MultisetKey nKey = AddRank(from.keys[i], r);
                uint32_t nTarget;
                if (CountOf(nKey, r) > 4) {
                    nTarget = nSink;
                } else {
                    const auto found = to.index.find(nKey);
                    nTarget = found != to.index.end() ? found->second : Create(to, nKey, nNew);
                }
                m_pBlock[from.positions[i] + r] = nTarget;
            }
        }
        return static_cast<int>(to.keys.size()) == kRanksLevelStates[nNew] &&
               (nNew < 6 || m_nNext == kRanksSlots) && (nNew != 4 || m_nNext == 13 * 2380);
    }

  private:
    uint32_t Allocate(uint32_t nSlots)
    {
        const uint32_t nPosition = m_nNext;
        m_nNext += nSlots;
        return nPosition;
    }

    uint32_t Create(Level& level, MultisetKey nKey, int nLevel)
    {
        const uint32_t nDistinct = DistinctMask(nKey);
        const bool bAllDistinct = std::popcount(nDistinct) == nLevel;
        uint32_t nPosition;
        if (nLevel <= 4)
            nPosition = Allocate(13); // slot 0 shares the last slot of the state before
        else if (nLevel == 5)
            nPosition = Allocate(bAllDistinct ? 15 : 14);
        else
            nPosition = Allocate(bAllDistinct ? 28 : 14);
        level.keys.push_back(nKey);
        level.positions.push_back(nPosition);
        level.index[nKey] = nPosition;
        if (nLevel >= 5) {
            int anCount[14];
            Counts(nKey, anCount);
            m_pBlock[nPosition] = RankOnlyValue(anCount);
            if (bAllDistinct)
                m_pBlock[nPosition + 14] = OneSuitValue(nDistinct);
        }
        return nPosition;
    }

    // Level 6: the value of the seven ranks in slots 1..13, one-suit values of seven distinct ranks
    // in 15..27.
    bool StepSevenRanks()
    {
        const Level& level = m_levels[6];
        for (size_t i = 0; i < level.keys.size(); ++i) {
            const uint32_t nPosition = level.positions[i];
            const uint32_t nDistinct = DistinctMask(level.keys[i]);
            const bool bAllDistinct = std::popcount(nDistinct) == 6;
            for (int r = 1; r <= 13; ++r) {
                const MultisetKey nKey = AddRank(level.keys[i], r);
                int anCount[14];
                Counts(nKey, anCount);
                m_pBlock[nPosition + r] = anCount[r] > 4 ? 0 : RankOnlyValue(anCount);
                if (bAllDistinct)
                    m_pBlock[nPosition + 14 + r] =
                        (nDistinct & RankBit(r)) ? 0 : OneSuitValue(nDistinct | RankBit(r));
            }
        }
        return true;
    }

    uint32_t* m_pBlock;
    Level m_levels[7];
    uint32_t m_nNext = 0;
    uint32_t m_nSink5 = 0;
};

// The same for "LUT Suits Evals": sets of distinct ranks, one sink per level from 2 to 5.
class CSuitsBuilder
{
  public:
    explicit CSuitsBuilder(uint32_t* pBlock) : m_pBlock(pBlock)
    {
        m_levels[0].keys.push_back(0);
        m_levels[0].positions.push_back(0);
        m_levels[0].index[0] = 0;
    }

    bool Step(int nStep)
    {
        const int nNew = nStep + 1;
        const Level& from = m_levels[nStep];
        Level& to = m_levels[nNew];
        const uint32_t nStride = nNew <= 2 ? 13 : nNew <= 4 ? 21 : 8;
        if (nNew == 1)
            m_nNext = 13;
        else if (nNew == 3)
            m_nNext = kSuitsStride21Start;
        else if (nNew == 5)
            m_nNext = kSuitsStride8Start;
        uint32_t nSink = 0;
        if (nNew >= 2) {
            nSink = Allocate(nStride);
            // The sink of the level before leads here.
            if (nStep >= 2)
                for (int r = 1; r <= 13; ++r)
                    m_pBlock[m_nSinks[nStep] + r] = nSink;
            m_nSinks[nNew] = nSink;
        }
        for (size_t i = 0; i < from.keys.size(); ++i) {
            for (int r = 1; r <= 13; ++r) {
                uint32_t nTarget;
                if (from.keys[i] & RankBit(r)) {
                    nTarget = nSink;
                } else {
                    const MultisetKey nKey = from.keys[i] | RankBit(r);
                    const auto found = to.index.find(nKey);
                    if (found != to.index.end()) {
                        nTarget = found->second;
                    } else {
                        nTarget = Allocate(nStride);
                        to.keys.push_back(nKey);
                        to.positions.push_back(nTarget);
                        to.index[nKey] = nTarget;
                    }
                }
                m_pBlock[from.positions[i] + r] = nTarget;
            }
        }
        return static_cast<int>(to.keys.size()) == kSuitsLevelStates[nNew] &&
               (nNew != 5 || m_nNext == kSuitsSlots - 1) && (nNew != 2 || m_nNext == kSuitsStride21Start) &&
               (nNew != 4 || m_nNext == kSuitsStride8Start);
    }

  private:
    uint32_t Allocate(uint32_t nStride)
    {
        const uint32_t nPosition = m_nNext;
        m_nNext += nStride;
        return nPosition;
    }

    uint32_t* m_pBlock;
    Level m_levels[6];
    uint32_t m_nNext = 0;
    uint32_t m_nSinks[6] = {};
};

// C(n, k) for k = 0..9 and n = 0..52.
struct BinomialTable
{
    uint32_t anTable[10][53];
    constexpr BinomialTable() : anTable{}
    {
        for (int n = 0; n <= 52; ++n) {
            anTable[0][n] = 1;
            for (int k = 1; k <= 9; ++k)
                anTable[k][n] = n == 0 ? 0 : anTable[k][n - 1] + anTable[k - 1][n - 1];
        }
    }
};
constexpr BinomialTable s_binomials{};

uint32_t* AllocLut(std::size_t nBytes, const char* pszMessage)
{
    auto* pBlock = static_cast<uint32_t*>(std::calloc(nBytes / 4, 4));
    if (!pBlock)
        LutFatalError(pszMessage);
    return pBlock;
}

} // namespace

uint32_t* AllocLutRanks()
{
    return AllocLut(kLutRanksBytes, "LUT Ranks Couldn't allocate memory for lookup table");
}

uint32_t* AllocLutSuitsEvals()
{
    return AllocLut(kLutSuitsEvalsBytes, "LUT Suits Evals Couldn't allocate memory for lookup table");
}

void FreeLut(uint32_t* pBlock)
{
    std::free(pBlock);
}

namespace {

// The header of the "LUT Ranks" file: its format, then the block's size in bytes; the block starts at the
// next page.
constexpr char kLutRanksMagic[8] = {'B', 'r', 'L', 'u', 't', 'R', 'k', '1'};
constexpr std::size_t kLutFilePage = 4096;
constexpr std::size_t kLutRanksFileBytes = kLutFilePage + kLutRanksBytes;

std::string LutRanksHeader()
{
    std::string header(kLutRanksMagic, sizeof(kLutRanksMagic));
    const uint64_t nBytes = kLutRanksBytes;
    header.append(reinterpret_cast<const char*>(&nBytes), sizeof(nBytes));
    return header;
}

} // namespace

std::string SaveLutRanks(const uint32_t* pBlock)
{
    std::string bytes = LutRanksHeader();
    bytes.resize(kLutFilePage, '\0');
    bytes.append(reinterpret_cast<const char*>(pBlock), kLutRanksBytes);
    return bytes;
}

const uint32_t* MapLutRanksFile(const std::string& strPath)
{
    // A file that differs from the program folder's list is not used (the header alone cannot tell).
    const ListedFileState listed = CompareWithFileList(strPath);
    if (listed != ListedFileState::Whole && listed != ListedFileState::Unlisted)
        return nullptr;
    const int nFile = open(strPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (nFile < 0)
        return nullptr;
    const std::string header = LutRanksHeader();
    char achHeader[sizeof(kLutRanksMagic) + sizeof(uint64_t)];
    struct stat info;
    void* pMapped = MAP_FAILED;
    if (fstat(nFile, &info) == 0 && static_cast<std::size_t>(info.st_size) == kLutRanksFileBytes &&
        pread(nFile, achHeader, sizeof(achHeader), 0) == static_cast<ssize_t>(sizeof(achHeader)) &&
        std::memcmp(achHeader, header.data(), sizeof(achHeader)) == 0)
        pMapped = mmap(nullptr, kLutRanksFileBytes, PROT_READ, MAP_PRIVATE, nFile, 0);
    close(nFile);
    if (pMapped == MAP_FAILED)
        return nullptr;
    const auto* pBlock = reinterpret_cast<const uint32_t*>(static_cast<const char*>(pMapped) + kLutFilePage);
    // A file no list vouches for is compared with the block the program builds (a few milliseconds).
    if (listed == ListedFileState::Unlisted) {
        uint32_t* pBuilt = AllocLutRanks();
        BuildLutRanks(pBuilt);
        const bool bSame = std::memcmp(pBuilt, pBlock, kLutRanksBytes) == 0;
        FreeLut(pBuilt);
        if (!bSame) {
            UnmapLutRanks(pBlock);
            return nullptr;
        }
    }
    return pBlock;
}

void UnmapLutRanks(const uint32_t* pBlock)
{
    if (pBlock)
        munmap(const_cast<char*>(reinterpret_cast<const char*>(pBlock) - kLutFilePage), kLutRanksFileBytes);
}

const uint32_t* GetMappedLutRanks()
{
    static const uint32_t* const s_pMapped = MapLutRanksFile(GetProgramFilePath(kLutRanksFile));
    return s_pMapped;
}

int BuildLutRanks(uint32_t* pBlock)
{
    static const char* const s_apszMessages[7] = {
        "LUT Ranks Couldn't generate states transitions from state 0 to state 1",
        "LUT Ranks Couldn't generate states transitions from state 1 to state 2",
        "LUT Ranks Couldn't generate states transitions from state 2 to state 3",
        "LUT Ranks Couldn't generate states transitions from state 3 to state 4",
        "LUT Ranks Couldn't generate states transitions from state 4 to state 5",
        "LUT Ranks Couldn't generate states transitions from state 5 to state 6",
        "LUT Ranks Couldn't generate states transitions from state 6 to state 7",
    };
    CRanksBuilder builder(pBlock);
    for (int nStep = 0; nStep < 7; ++nStep)
        if (!builder.Step(nStep))
            LutFatalError(s_apszMessages[nStep]);
    return 1;
}

int BuildLutSuitsEvals(uint32_t* pBlock)
{
    static const char* const s_apszMessages[5] = {
        "LUT Suits Evals Couldn't generate states transitions from state 0 to state 1",
        "LUT Suits Evals Couldn't generate states transitions from state 1 to state 2",
        "LUT Suits Evals Couldn't generate states transitions from state 2 to state 3",
        "LUT Suits Evals Couldn't generate states transitions from state 3 to state 4",
        "LUT Suits Evals Couldn't generate states transitions from state 4 to state 5",
    };
    CSuitsBuilder builder(pBlock);
    for (int nStep = 0; nStep < 5; ++nStep)
        if (!builder.Step(nStep))
            LutFatalError(s_apszMessages[nStep]);
    return 1;
}

int64_t Binomial(int n, int k)
{
    return s_binomials.anTable[k][n];
}

void LutFatalError(const char* pszMessage)
{
    std::fprintf(stderr, "FATAL ERROR: %s\n", pszMessage);
    std::fflush(stderr);
    std::exit(-1);
}
