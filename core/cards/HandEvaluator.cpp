#include "core/cards/HandEvaluator.h"

#include "core/cards/HandRanking.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <mutex>
#include <vector>

namespace hand_eval_detail {

uint16_t g_anRankValues[kRankValueSlots];
uint32_t g_anRowOffsets[kRowCount];
uint32_t g_anPatternParts[1u << 16];
uint16_t g_anFlushValues[1u << 16];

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
    uint32_t nTop = 0;
    for (uint32_t nRow : order) {
        // Empty rows (and rows past the largest rank part) point at the start of the table, so that any
        // rank part of up to 52 cards reads inside it.
        uint32_t nStart = 0;
        const auto& keys = rows[nRow];
        if (!keys.empty()) {
            // A full row rarely fits among the rows placed before it: start it two rows before the end
            // of the used slots instead of at 0, which keeps the build fast at a small cost in size.
            if (keys.size() > 64 && nTop > 2 * nRowWidth)
                nStart = (nTop - 2 * nRowWidth) & ~63u;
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
            for (const RankMultiset* p : keys) {
                const uint32_t nSlot = nStart + (p->nRankPart & (nRowWidth - 1));
                used[nSlot / 64] |= 1ull << (nSlot % 64);
                nTop = std::max(nTop, nSlot + 1);
                g_anRankValues[nSlot] = static_cast<uint16_t>(ranking.RankOnlyValue(p->anCounts));
            }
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

// The tables in the order the tables file holds them.
struct TableBlock
{
    void* pData;
    size_t nBytes;
};
const TableBlock s_aBlocks[] = {
    {g_anRankValues, sizeof(g_anRankValues)},
    {g_anRowOffsets, sizeof(g_anRowOffsets)},
    {g_anPatternParts, sizeof(g_anPatternParts)},
    {g_anFlushValues, sizeof(g_anFlushValues)},
};

constexpr char kTablesMagic[8] = {'B', 'r', 'H', 'E', 'v', 'a', 'l', '1'};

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

// Checksum of the tables laid out one after another from p, or of the tables themselves for null.
uint64_t TablesChecksum(const char* p)
{
    uint64_t nSum = 0x9E3779B97F4A7C15ull;
    for (const TableBlock& block : s_aBlocks) {
        nSum = Checksum(nSum, p ? p : static_cast<const char*>(block.pData), block.nBytes);
        if (p)
            p += block.nBytes;
    }
    return nSum;
}

constexpr size_t kHeaderBytes = sizeof(kTablesMagic) + 2 * sizeof(uint64_t);

size_t TablesBytes()
{
    size_t n = 0;
    for (const TableBlock& block : s_aBlocks)
        n += block.nBytes;
    return n;
}

// True when a header belongs to tables of this layout with the checksum nChecksum.
bool HeaderFits(const char* pHeader, uint64_t nChecksum)
{
    uint64_t anHeader[2];
    std::memcpy(anHeader, pHeader + sizeof(kTablesMagic), sizeof(anHeader));
    return std::memcmp(pHeader, kTablesMagic, sizeof(kTablesMagic)) == 0 && anHeader[0] == TablesLayout() &&
           anHeader[1] == nChecksum;
}

bool ReadWhole(int nFile, void* pData, size_t nBytes)
{
    char* p = static_cast<char*>(pData);
    while (nBytes > 0) {
        const ssize_t n = read(nFile, p, nBytes);
        if (n <= 0)
            return false;
        p += n;
        nBytes -= static_cast<size_t>(n);
    }
    return true;
}

// Reads the tables file beside the executable straight into the tables; false, the tables then
// unspecified, when it is missing or does not hold tables of this layout whole.
bool ReadTablesFile()
{
    char szExe[4096];
    const ssize_t nLength = readlink("/proc/self/exe", szExe, sizeof(szExe) - 1);
    if (nLength <= 0)
        return false;
    std::string strPath(szExe, static_cast<size_t>(nLength));
    strPath = strPath.substr(0, strPath.rfind('/') + 1) + kHandEvaluatorTablesFile;
    const int nFile = open(strPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (nFile < 0)
        return false;
    char achHeader[kHeaderBytes];
    bool bRead = ReadWhole(nFile, achHeader, sizeof(achHeader));
    for (const TableBlock& block : s_aBlocks)
        bRead = bRead && ReadWhole(nFile, block.pData, block.nBytes);
    char chOver;
    bRead = bRead && read(nFile, &chOver, 1) == 0;
    close(nFile);
    return bRead && HeaderFits(achHeader, TablesChecksum(nullptr));
}

void MakeTables()
{
    if (ReadTablesFile())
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
    for (const TableBlock& block : s_aBlocks)
        bytes.append(static_cast<const char*>(block.pData), block.nBytes);
    return bytes;
}

bool LoadHandEvaluatorTables(const std::string& bytes)
{
    if (bytes.size() != kHeaderBytes + TablesBytes() ||
        !HeaderFits(bytes.data(), TablesChecksum(bytes.data() + kHeaderBytes)))
        return false;
    const char* pTables = bytes.data() + kHeaderBytes;
    for (const TableBlock& block : s_aBlocks) {
        std::memcpy(block.pData, pTables, block.nBytes);
        pTables += block.nBytes;
    }
    return true;
}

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
