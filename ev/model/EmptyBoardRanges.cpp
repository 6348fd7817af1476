/*
 * Loads nine ini sections in the constructor and answers every later lookup from memory. Each kind
 * has one flat block of 400 * 3 strings, indexed by code * 3 + street. The blocks get their full
 * size before ReadSection stores into them by index, and the public getters all go through
 * GetRange, which checks the indexes.
 */
#include "ev/model/EmptyBoardRanges.h"

#include "common/IniProfile.h"
#include "platform/base/NumberText.h"

CEmptyBoardRanges::CEmptyBoardRanges(std::string_view strFileName)
{
    for (auto& block : m_astrBlocks)
        block.assign(size_t(kCodes * kStreets), std::string());
    const char* const apszKinds[3] = {"MH", "FD", "SD"};
    const char aStreets[3] = {'F', 'T', 'R'};
    for (int s = 0; s < kStreets; ++s)
        for (int k = 0; k < 3; ++k)
            ReadSection(strFileName, (std::string(apszKinds[k]) + aStreets[s]).c_str(), k, s);
}

void CEmptyBoardRanges::ReadSection(std::string_view strFileName, const char* pszSection, int nKind,
                                    int nStreet)
{
    std::vector<char> buffer(size_t(kSectionSize), '\0');
    const int nChars = CIniProfile::GetSectionFromFile(strFileName, pszSection, buffer.data(), kSectionSize);
    // The buffer is walked as a run of zero-terminated lines; an empty line ends the walk.
    for (int nPos = 0; nPos < nChars && buffer[size_t(nPos)] != '\0';) {
        std::string strLine(buffer.data() + nPos);
        nPos += int(strLine.size()) + 1;
        while (!strLine.empty() &&
               (strLine.back() == ' ' || strLine.back() == '\t' || strLine.back() == '\r'))
            strLine.pop_back();
        const size_t nEquals = strLine.find('=');
        if (nEquals == std::string::npos)
            continue;
        const int nCode = LeadingIntC(std::string_view(strLine).substr(0, nEquals));
        // A code outside the table would index past the block. Code 12 on the turn goes to 12 * 3
        // + 1 = 37.
        if (nCode < 0 || nCode >= kCodes)
            continue;
        m_astrBlocks[nKind][size_t(nCode * kStreets + nStreet)] = strLine.substr(nEquals + 1);
    }
}

std::string CEmptyBoardRanges::GetRange(int nKind, int nCode, int nStreet) const
{
    // As unsigned, a negative code or street becomes a huge number, so one comparison refuses both
    // ends.
    if (nKind < 0 || nKind > 2 || unsigned(nCode) >= unsigned(kCodes) ||
        unsigned(nStreet) >= unsigned(kStreets))
        return std::string();
    return m_astrBlocks[nKind][size_t(nCode * kStreets + nStreet)];
}

std::string CEmptyBoardRanges::GetMadeHandRange(int nCode, int nStreet) const
{
    return GetRange(0, nCode, nStreet);
}

std::string CEmptyBoardRanges::GetFlushDrawRange(int nCode, int nStreet) const
{
    return GetRange(1, nCode, nStreet);
}

std::string CEmptyBoardRanges::GetStraightDrawRange(int nCode, int nStreet) const
{
    return GetRange(2, nCode, nStreet);
}
