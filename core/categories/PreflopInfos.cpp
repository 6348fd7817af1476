/*
 * Loads a file of flop bitsets, one block for each pair of indexes 0 to 12 and each category, and
 * hands out pointers into it. Nothing is read at construction: the first query runs Load once, and
 * its outcome stays in m_bLoaded. Load accepts the data only after the file list, the size and the
 * bit counts agree with what the program expects.
 */
#include "core/categories/PreflopInfos.h"

#include "common/UserNotices.h"
#include "core/categories/FlopHitStatistics.h"
#include "platform/base/Folders.h"
#include "platform/base/ProgramFileList.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <iterator>
#include <new>

namespace {
// What goes without the file, ending each message about it.
constexpr const char* kWithout =
    ". The flop-hit statistics are not available. Please re-install the application.";
} // namespace

CPreflopInfos::CPreflopInfos() : CPreflopInfos(GetProgramFilePath("Preflop.bin")) {}

CPreflopInfos::CPreflopInfos(const std::string& strPath) : m_strPath(strPath) {}

CPreflopInfos::~CPreflopInfos() = default;

void CPreflopInfos::EnsureLoaded() const
{
    // Threads that arrive during the load wait for it to end. A failed load also returns normally,
    // so it is not retried and its message appears once. The cast lets const queries trigger the
    // load.
    std::call_once(m_loaded, [this] { const_cast<CPreflopInfos*>(this)->Load(); });
}

int CPreflopInfos::IsLoaded() const
{
    EnsureLoaded();
    return m_bLoaded;
}

void CPreflopInfos::Load()
{
    const std::string& strPath = m_strPath;
    // A file that differs from the program folder's list is not read; the start-up check tells it.
    if (CompareWithFileList(strPath) == ListedFileState::Differs) {
        m_bLoaded = 0;
        return;
    }
    // Success is assumed here, so each failure path below must set this back to 0 before it
    // returns.
    m_bLoaded = 1;
    // The nothrow form gives null when memory is short, which the next test turns into a message
    // instead of an exception.
    m_hFlopSets.reset(new (std::nothrow) std::uint8_t[kPreflopFileBytes]);
    if (!m_hFlopSets) {
        m_bLoaded = 0;
        ReportUserMessage("Not enough memory for Preflop-Infos ...");
        return;
    }
    std::FILE* pFile = std::fopen(strPath.c_str(), "rb");
    if (!pFile) {
        m_bLoaded = 0;
        ReportUserMessage("Can't open " + strPath + kWithout);
        return;
    }
    // Extra bytes after the last block are not read.
    const size_t nRead = std::fread(m_hFlopSets.get(), 1, kPreflopFileBytes, pFile);
    // Closed before the count is tested, so a short read does not leak the handle.
    std::fclose(pFile);
    if (nRead != static_cast<size_t>(kPreflopFileBytes)) {
        m_bLoaded = 0;
        ReportUserMessage("Can't read Preflop-Infos from " + strPath + kWithout);
        return;
    }
    // Calls CheckFlopSets directly: HasConsistentFlopSets would enter call_once again on the flag
    // whose call is still running.
    if (!CheckFlopSets()) {
        m_bLoaded = 0;
        ReportUserMessage("The file " + strPath + " is damaged: its flop sets do not match the flop counts" +
                          kWithout);
    }
}

bool CPreflopInfos::HasConsistentFlopSets() const
{
    EnsureLoaded();
    return CheckFlopSets();
}

bool CPreflopInfos::CheckFlopSets() const
{
    // Each set holds the flops its count-table entry counts, category 39 holds none, and the four bits
    // after the last flop of a block are 0.
    int anEntryOfCategory[kFlopHitCategoryCount];
    // -1 marks a category without a count-table entry; its blocks must then have no bit set.
    std::fill(std::begin(anEntryOfCategory), std::end(anEntryOfCategory), -1);
    for (int k = 0; k < kFlopHitEntryCount; ++k)
        if (FlopHitEntryCategory(k) >= 0)
            anEntryOfCategory[FlopHitEntryCategory(k)] = k;
    constexpr int nLastByte = kPreflopBlockBytes - 1;
    // With four flops in the last byte, (1 << 4) - 1 is 0x0F and the mask is 0xF0.
    constexpr unsigned nSpareMask = 0xFFu & ~((1u << (kPreflopFlopCount % 8)) - 1);
    for (unsigned a = 0; a < 13; ++a) {
        for (unsigned b = 0; b < 13; ++b) {
            for (unsigned c = 0; c < static_cast<unsigned>(kFlopHitCategoryCount); ++c) {
                const std::uint8_t* pBlock = Block(a, b, c);
                if ((pBlock[nLastByte] & nSpareMask) != 0)
                    return false;
                int nBits = 0;
                for (int n = 0; n < kPreflopBlockBytes; ++n)
                    nBits += std::popcount(static_cast<unsigned>(pBlock[n]));
                const int k = anEntryOfCategory[c];
                if (nBits != (k < 0 ? 0 : g_aFlopCategoryCounts[a][b][k]))
                    return false;
            }
        }
    }
    return true;
}

const std::uint8_t* CPreflopInfos::GetBitset(unsigned a, unsigned b, unsigned k) const
{
    EnsureLoaded();
    return Block(a, b, k);
}

const std::uint8_t* CPreflopInfos::Block(unsigned a, unsigned b, unsigned k) const
{
    // The indexes are unsigned, so a negative argument arrives as a large number and is refused
    // too.
    if (a > 12 || b > 12 || k >= static_cast<unsigned>(kFlopHitCategoryCount) || !m_hFlopSets)
        return nullptr;
    // Categories vary fastest, then b, then a: a = 1, b = 2 starts after 15 full groups of
    // categories.
    return m_hFlopSets.get() + ((a * 13 + b) * kFlopHitCategoryCount + k) * size_t{kPreflopBlockBytes};
}
