#include "core/cards/HandEvaluator.h"

#include "core/cards/HandRanking.h"

#include "platform/base/ProgramFileList.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <mutex>
#include <unordered_map>
#include <numeric>
#include <vector>

namespace hand_eval_detail {

// Page-aligned, so that the tables file's pages can be mapped over them.
alignas(4096) uint16_t g_anRankValues[kRankValueSlots];
uint32_t g_anRowOffsets[kRowCount];
alignas(4096) uint32_t g_anPatternParts[1u << 16];
alignas(4096) uint16_t g_anFlushValues[1u << 16];

} // namespace hand_eval_detail

using namespace hand_eval_detail;

namespace {

// Every rank multiset of 5 to 7 cards (at most four of a rank) with its rank part.
struct RankMultiset
{
    int anCounts[kRankCount];
    uint32_t nRankPart;
};

void CollectMultisets(int nRank, int nLeft, RankMultiset& current, std::vector<RankMultiset>& out)
{
    if (nRank == kRankCount) {
        int nTotal = 0;
        for (int n : current.anCounts)
            nTotal += n;
        if (nTotal >= 5)
            out.push_back(current);
        return;
    }
    for (int c = 0; c <= 4 && c <= nLeft; ++c) {
        current.anCounts[nRank] = c;
        const uint32_t nSaved = current.nRankPart;
        current.nRankPart += static_cast<uint32_t>(c) * kRankKeys[nRank];
        CollectMultisets(nRank + 1, nLeft - c, current, out);
        current.nRankPart = nSaved;
    }
    current.anCounts[nRank] = 0;
}

// Slot of a rank part in g_anRankValues.
uint32_t RankSlot(uint32_t nRankPart)
{
    return nRankPart + g_anRowOffsets[nRankPart >> kRowShift];
}

[[noreturn]] void FailBuild(const char* pszWhat)
{
    std::fprintf(stderr, "Hand evaluator: %s\n", pszWhat);
    std::abort();
}

// Row displacement: the rank parts are cut into rows of 2^kRowShift consecutive numbers, and each row is
// laid over the value table at the first offset where all its keys fall on free slots; the fullest rows
// are placed first. Free slots are tested 64 offsets at a time on a bit set.
void BuildRankRows(const std::vector<RankMultiset>& sets, const CHandRanking& ranking)
{
    constexpr uint32_t nRowWidth = 1u << kRowShift;
    std::vector<std::vector<const RankMultiset*>> rows(kRowCount);
    for (const RankMultiset& set : sets)
        rows[set.nRankPart >> kRowShift].push_back(&set);
    std::vector<uint32_t> order(kRowCount);
    for (uint32_t n = 0; n < kRowCount; ++n)
        order[n] = n;
    std::stable_sort(order.begin(), order.end(),
                     [&](uint32_t a, uint32_t b) { return rows[a].size() > rows[b].size(); });

    // One spare word so that a 64-bit window may start at any slot below kRankValueSlots.
    std::vector<uint64_t> used(kRankValueSlots / 64 + 2, 0);
    auto window = [&](uint32_t nSlot) {
        const uint32_t nWord = nSlot / 64, nBit = nSlot % 64;
        return nBit == 0 ? used[nWord] : (used[nWord] >> nBit) | (used[nWord + 1] << (64 - nBit));
    };
    uint32_t nFirstFree = 0; // every slot below it is used
    for (uint32_t nRow : order) {
        // Empty rows (and rows past the largest rank part) point at the start of the table, so that any
        // rank part of up to 52 cards reads inside it.
        uint32_t nStart = 0;
        const auto& keys = rows[nRow];
        if (!keys.empty()) {
            // No offset puts the row's first key below the first free slot.
            uint32_t nFirstColumn = nRowWidth;
            for (const RankMultiset* p : keys)
                nFirstColumn = std::min(nFirstColumn, p->nRankPart & (nRowWidth - 1));
            nStart = nFirstFree > nFirstColumn ? nFirstFree - nFirstColumn : 0;
            for (;; nStart += 64) {
                if (nStart + nRowWidth > kRankValueSlots)
                    FailBuild("rank table too small");
                uint64_t nBlocked = 0;
                for (const RankMultiset* p : keys) {
                    nBlocked |= window(nStart + (p->nRankPart & (nRowWidth - 1)));
                    if (nBlocked == ~0ull)
                        break;
                }
                if (nBlocked != ~0ull) {
                    nStart += static_cast<uint32_t>(std::countr_one(nBlocked));
                    break;
                }
            }
            if (nStart + nRowWidth > kRankValueSlots)
                FailBuild("rank table too small");
            for (const RankMultiset* p : keys) {
                const uint32_t nSlot = nStart + (p->nRankPart & (nRowWidth - 1));
                used[nSlot / 64] |= 1ull << (nSlot % 64);
                g_anRankValues[nSlot] = static_cast<uint16_t>(ranking.RankOnlyValue(p->anCounts));
            }
            while (used[nFirstFree / 64] & (1ull << (nFirstFree % 64)))
                ++nFirstFree;
        }
        g_anRowOffsets[nRow] = nStart - (nRow << kRowShift);
    }
}

void BuildTables()
{
    const CHandRanking ranking;
    for (uint32_t nWord = 0; nWord < (1u << 16); ++nWord) {
        const uint32_t nPattern = nWord & 0x1FFF;
        uint32_t nPart = 0;
        for (int r = 0; r < kRankCount; ++r) {
            if (nPattern & (1u << r))
                nPart += kRankKeys[r];
        }
        g_anPatternParts[nWord] = nPart | (std::popcount(nPattern) >= 5 ? kPatternFlushFlag : 0u);
        g_anFlushValues[nWord] = static_cast<uint16_t>(ranking.FlushValue(nPattern));
    }

    std::vector<RankMultiset> sets;
    RankMultiset current{};
    CollectMultisets(0, 7, current, sets);
    BuildRankRows(sets, ranking);
}

std::once_flag s_built;

// The tables in the order the tables file holds them, each from a page boundary on (the header takes the
// first page); the blocks whose size is a whole number of pages are mapped from the file at start.
struct TableBlock
{
    void* pData;
    size_t nBytes;
};
const TableBlock s_aBlocks[] = {
    {g_anRankValues, sizeof(g_anRankValues)},
    {g_anPatternParts, sizeof(g_anPatternParts)},
    {g_anFlushValues, sizeof(g_anFlushValues)},
    {g_anRowOffsets, sizeof(g_anRowOffsets)},
};
constexpr size_t kPageBytes = 4096;

constexpr char kTablesMagic[8] = {'B', 'r', 'H', 'E', 'v', 'a', 'l', '2'};

// Tells the layout of the tables: their sizes and the rank keys they are built on.
uint64_t TablesLayout()
{
    uint64_t n = kRankValueSlots * 31ull + kRowCount;
    n = n * 131 + kRowShift;
    for (uint32_t nKey : kRankKeys)
        n = n * 1000003 + nKey;
    return n;
}

// 64-bit checksum of nBytes bytes, a word at a time, continuing from nSum.
uint64_t Checksum(uint64_t nSum, const char* p, size_t nBytes)
{
    size_t i = 0;
    for (; i + 8 <= nBytes; i += 8) {
        uint64_t nWord;
        std::memcpy(&nWord, p + i, 8);
        nSum = (nSum ^ nWord) * 0xBF58476D1CE4E5B9ull;
        nSum ^= nSum >> 29;
    }
    for (; i < nBytes; ++i)
        nSum = (nSum ^ static_cast<unsigned char>(p[i])) * 0x94D049BB133111EBull;
    return nSum;
}

size_t PageRound(size_t nBytes)
{
    return (nBytes + kPageBytes - 1) / kPageBytes * kPageBytes;
}

// Offset of each block in the file, and the file's size.
struct FileLayout
{
    size_t anOffsets[std::size(s_aBlocks)];
    size_t nBytes;
    FileLayout()
    {
        size_t nAt = kPageBytes;
        for (size_t i = 0; i < std::size(s_aBlocks); ++i) {
            anOffsets[i] = nAt;
            nAt += PageRound(s_aBlocks[i].nBytes);
        }
        nBytes = nAt;
    }
};
const FileLayout s_layout;

// Checksum of the tables as the file lays them out from p (padding included), or of the tables
// themselves for null.
uint64_t TablesChecksum(const char* p)
{
    uint64_t nSum = 0x9E3779B97F4A7C15ull;
    for (size_t i = 0; i < std::size(s_aBlocks); ++i) {
        const TableBlock& block = s_aBlocks[i];
        const size_t nPadded = PageRound(block.nBytes);
        if (p) {
            nSum = Checksum(nSum, p + s_layout.anOffsets[i], nPadded);
        } else {
            nSum = Checksum(nSum, static_cast<const char*>(block.pData), block.nBytes);
            const std::string zeros(nPadded - block.nBytes, '\0');
            nSum = Checksum(nSum, zeros.data(), zeros.size());
        }
    }
    return nSum;
}

constexpr size_t kHeaderBytes = sizeof(kTablesMagic) + 2 * sizeof(uint64_t);

// True when a header belongs to tables of this layout, with the checksum nChecksum unless null.
bool HeaderFits(const char* pHeader, const uint64_t* pnChecksum)
{
    uint64_t anHeader[2];
    std::memcpy(anHeader, pHeader + sizeof(kTablesMagic), sizeof(anHeader));
    return std::memcmp(pHeader, kTablesMagic, sizeof(kTablesMagic)) == 0 && anHeader[0] == TablesLayout() &&
           (!pnChecksum || anHeader[1] == *pnChecksum);
}

bool ReadWholeAt(int nFile, void* pData, size_t nBytes, size_t nOffset)
{
    char* p = static_cast<char*>(pData);
    while (nBytes > 0) {
        const ssize_t n = pread(nFile, p, nBytes, static_cast<off_t>(nOffset));
        if (n <= 0)
            return false;
        p += n;
        nBytes -= static_cast<size_t>(n);
        nOffset += static_cast<size_t>(n);
    }
    return true;
}

// Every row of the rank hash lies inside the value table, so that no rank part of up to 52 cards reads
// outside it.
bool RowOffsetsFit()
{
    for (uint32_t nRow = 0; nRow < kRowCount; ++nRow) {
        const uint32_t nStart = g_anRowOffsets[nRow] + (nRow << kRowShift);
        if (nStart > kRankValueSlots - (1u << kRowShift))
            return false;
    }
    return true;
}

// Maps the tables file beside the executable over the tables (copy-on-write; the pages are read when
// first used) and reads the rest; false, the tables then unspecified, when it is missing or does not
// hold tables of this layout. A file as the program folder's list gives it is what the build wrote from
// the tables it built and checked: only its header, size and the rank hash's rows are read again. A listed
// file that differs is not used; an unlisted one is read whole and taken when its checksum fits.
bool MapTablesFile()
{
    char szExe[4096];
    const ssize_t nLength = readlink("/proc/self/exe", szExe, sizeof(szExe) - 1);
    if (nLength <= 0)
        return false;
    std::string strPath(szExe, static_cast<size_t>(nLength));
    strPath = strPath.substr(0, strPath.rfind('/') + 1) + kHandEvaluatorTablesFile;
    const ListedFileState listed = CompareWithFileList(strPath);
    if (listed != ListedFileState::Whole && listed != ListedFileState::Unlisted)
        return false;
    const int nFile = open(strPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (nFile < 0)
        return false;
    struct stat info;
    bool bSized = fstat(nFile, &info) == 0 && static_cast<size_t>(info.st_size) == s_layout.nBytes;
    if (listed == ListedFileState::Unlisted) {
        std::string bytes(bSized ? s_layout.nBytes : 0, '\0');
        bSized = bSized && ReadWholeAt(nFile, bytes.data(), bytes.size(), 0);
        close(nFile);
        return bSized && LoadHandEvaluatorTables(bytes) && RowOffsetsFit();
    }
    char achHeader[kHeaderBytes];
    bool bRead =
        bSized && ReadWholeAt(nFile, achHeader, sizeof(achHeader), 0) && HeaderFits(achHeader, nullptr);
    for (size_t i = 0; bRead && i < std::size(s_aBlocks); ++i) {
        const TableBlock& block = s_aBlocks[i];
        if (block.nBytes % kPageBytes == 0)
            bRead = mmap(block.pData, block.nBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_FIXED, nFile,
                         static_cast<off_t>(s_layout.anOffsets[i])) == block.pData;
        else
            bRead = ReadWholeAt(nFile, block.pData, block.nBytes, s_layout.anOffsets[i]);
    }
    close(nFile);
    return bRead && RowOffsetsFit();
}

void MakeTables()
{
    if (MapTablesFile())
        return;
    for (const TableBlock& block : s_aBlocks)
        std::memset(block.pData, 0, block.nBytes);
    BuildTables();
}

// Makes the tables before main() for every program that links the evaluator.
const bool s_bBuiltAtStart = (InitHandEvaluator(), true);

} // namespace

void InitHandEvaluator()
{
    std::call_once(s_built, MakeTables);
}

void BuildHandEvaluatorTables()
{
    InitHandEvaluator();
    for (const TableBlock& block : s_aBlocks)
        std::memset(block.pData, 0, block.nBytes);
    BuildTables();
}

std::string SaveHandEvaluatorTables()
{
    InitHandEvaluator();
    const uint64_t anHeader[2] = {TablesLayout(), TablesChecksum(nullptr)};
    std::string bytes(kTablesMagic, sizeof(kTablesMagic));
    bytes.append(reinterpret_cast<const char*>(anHeader), sizeof(anHeader));
    for (size_t i = 0; i < std::size(s_aBlocks); ++i) {
        bytes.resize(s_layout.anOffsets[i], '\0');
        bytes.append(static_cast<const char*>(s_aBlocks[i].pData), s_aBlocks[i].nBytes);
    }
    bytes.resize(s_layout.nBytes, '\0');
    return bytes;
}

bool LoadHandEvaluatorTables(const std::string& bytes)
{
    if (bytes.size() != s_layout.nBytes)
        return false;
    const uint64_t nChecksum = TablesChecksum(bytes.data());
    if (!HeaderFits(bytes.data(), &nChecksum))
        return false;
    // The header's page past the header holds zeros.
    if (bytes.find_first_not_of('\0', kHeaderBytes) < kPageBytes)
        return false;
    for (size_t i = 0; i < std::size(s_aBlocks); ++i)
        std::memcpy(s_aBlocks[i].pData, bytes.data() + s_layout.anOffsets[i], s_aBlocks[i].nBytes);
    return true;
}

namespace hand_eval_detail {

std::atomic<const SeventhCardTables*> g_pSeventhCardTables{nullptr};

const SeventhCardTables& MakeSeventhCardTables()
{
    static const SeventhCardTables s_tables = [] {
        InitHandEvaluator();
        // Every multiset of up to six ranks (at most four of a rank) by its rank part, in order of size.
        std::vector<uint32_t> parts{0};
        std::vector<std::array<uint8_t, kRankCount>> counts(1);
        std::unordered_map<uint32_t, RankRow> rows{{0, 0}};
        SeventhCardTables tables;
        for (size_t nRow = 0; nRow < counts.size(); ++nRow) {
            const std::array<uint8_t, kRankCount> row = counts[nRow];
            if (std::accumulate(row.begin(), row.end(), 0) == 6)
                break;
            for (int r = 0; r < kRankCount; ++r) {
                RankRow nNext = 0;
                if (row[r] < 4) {
                    const uint32_t nPart = parts[nRow] + kRankKeys[r];
                    const auto [it, bNew] = rows.emplace(nPart, static_cast<RankRow>(counts.size()));
                    if (bNew) {
                        counts.push_back(row);
                        ++counts.back()[r];
                        parts.push_back(nPart);
                    }
                    nNext = it->second;
                }
                tables.anNext.push_back(nNext);
            }
        }
        tables.nSixCardRow = static_cast<RankRow>(tables.anNext.size() / kRankCount);
        tables.nFiveCardRow = static_cast<RankRow>(
            std::find_if(counts.begin(), counts.end(),
                         [](const auto& row) { return std::accumulate(row.begin(), row.end(), 0) == 5; }) -
            counts.begin());
        for (size_t n = size_t{tables.nFiveCardRow} * kRankCount; n < tables.anNext.size(); ++n)
            tables.anSixthRowStarts.push_back(
                tables.anNext[n] >= tables.nSixCardRow
                    ? static_cast<uint32_t>(tables.anNext[n] - tables.nSixCardRow) * kRankCount
                    : 0);
        for (size_t nRow = tables.nSixCardRow; nRow < counts.size(); ++nRow) {
            const uint32_t nSlot = RankSlot(parts[nRow]);
            if (nSlot >= tables.anRowOfSlot.size())
                tables.anRowOfSlot.resize(nSlot + 1);
            tables.anRowOfSlot[nSlot] = static_cast<RankRow>(nRow);
            for (int r = 0; r < kRankCount; ++r)
                tables.anValues.push_back(counts[nRow][r] < 4
                                              ? static_cast<uint16_t>(RankValue(parts[nRow] + kRankKeys[r]))
                                              : uint16_t{0});
        }
        for (int c6 = kCardCount - 1; c6 >= 0; --c6) {
            tables.anFirstPair[c6] = static_cast<uint16_t>(tables.aPairs.size());
            for (int c7 = c6 - 1; c7 >= 0; --c7)
                tables.aPairs.push_back(
                    {static_cast<uint8_t>(c6), static_cast<uint8_t>(c7), static_cast<uint8_t>(CardRank(c6)),
                     static_cast<uint8_t>(CardRank(c7)),
                     static_cast<uint8_t>(CardSuit(c6) == CardSuit(c7) ? CardSuit(c6) : kSuitCount)});
        }
        return tables;
    }();
    g_pSeventhCardTables.store(&s_tables, std::memory_order_release);
    return s_tables;
}

} // namespace hand_eval_detail

HandKey MaskKey(CardMask cards)
{
    HandKey nKey = 0;
    for (int nSuit = 0; nSuit < kSuitCount; ++nSuit) {
        const uint32_t nPattern = cards.SuitRanks(nSuit);
        nKey += (g_anPatternParts[nPattern] & ~kPatternFlushFlag) +
                (static_cast<uint64_t>(std::popcount(nPattern)) << (kSuitCountShift + 4 * nSuit));
    }
    return nKey;
}

HandValue EvaluateCardList(const int* pCards, int nCards)
{
    if (nCards < 5 || nCards > 7)
        return 0;
    HandKey nKey = 0;
    CardMask cards;
    for (int n = 0; n < nCards; ++n) {
        if (pCards[n] < 0 || pCards[n] >= kCardCount)
            return 0;
        nKey += CardKey(pCards[n]);
        cards |= CardMaskOf(pCards[n]);
    }
    if (CountMaskCards(cards) != nCards)
        return 0;
    return EvaluateKeyed(nKey, cards);
}
