#include "core/categories/PreflopInfos.h"

#include "common/UserNotices.h"
#include "platform/base/Folders.h"

#include <cstdio>
#include <new>

CPreflopInfos::CPreflopInfos() : CPreflopInfos(GetProgramFilePath("Preflop.bin")) {}

CPreflopInfos::CPreflopInfos(const std::string& strPath)
{
    Load(strPath);
}

CPreflopInfos::~CPreflopInfos() = default;

void CPreflopInfos::Load(const std::string& strPath)
{
    m_bLoaded = 1;
    m_hFlopSets.reset(new (std::nothrow) std::uint8_t[kPreflopFileBytes]);
    if (!m_hFlopSets) {
        m_bLoaded = 0;
        ReportUserMessage("Not enough memory for Preflop-Infos ...");
        return;
    }
    std::FILE* pFile = std::fopen(strPath.c_str(), "rb");
    if (!pFile) {
        m_bLoaded = 0;
        ReportUserMessage("Can't open Preflop.bin ...");
        return;
    }
    // Extra bytes after the last block are not read.
    const size_t nRead = std::fread(m_hFlopSets.get(), 1, kPreflopFileBytes, pFile);
    std::fclose(pFile);
    if (nRead != static_cast<size_t>(kPreflopFileBytes)) {
        m_bLoaded = 0;
        ReportUserMessage("Can't read Preflop-Infos ...");
    }
}

const std::uint8_t* CPreflopInfos::GetBitset(unsigned a, unsigned b, unsigned k) const
{
    if (a > 12 || b > 12 || k >= static_cast<unsigned>(kFlopHitCategoryCount) || !m_hFlopSets)
        return nullptr;
    return m_hFlopSets.get() + ((a * 13 + b) * kFlopHitCategoryCount + k) * size_t{kPreflopBlockBytes};
}
