#include "rangetools/model/Playabilities.h"

#include "common/CardText.h"
#include "common/PoolFileReader.h"
#include "common/SystemServices.h"
#include "common/UserFileChecks.h"
#include "common/UserFileGuard.h"
#include "common/UserNotices.h"
#include "platform/base/Encoding.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "platform/base/NumberText.h"
#include "rangetools/model/PlayabilityNames.h"

#include <algorithm>
#include <cctype>
#include <cstring>

// Every profile the store keeps can be written and read back unchanged (PlayabilityNames.h): names read
// from a file are cut at a character boundary to what the file can hold, factors are kept as the file
// holds them, lines are read whole.
namespace {
constexpr const char* s_pszImportedSuffix = " (imported)";

// The lines of a file, decoded and trimmed, a last line without a line break included. Lines are read
// whole, so a long line never spills into the next one.
bool ReadLines(const std::string& strPath, std::vector<std::string>& aLines)
{
    CPoolFileReader reader;
    if (!reader.Open(strPath))
        return false;
    std::string strPiece;
    while (reader.ReadLine(strPiece, std::string::npos))
        aLines.push_back(DecodePoolLine(strPiece));
    return true;
}

bool IsHeader(const std::string& strLine)
{
    return !strLine.empty() && strLine.front() == '[';
}

// The header's name: the line without its first and its last character (a whole character, whatever it
// is). A CR inside cannot be written back: it reads as the blank the writer puts there.
std::string HeaderName(const std::string& strLine)
{
    return OneLine(Utf8InnerText(strLine));
}

std::string FormatValue(double d)
{
    d = StoredPlayabilityFactor(d);
    std::string strValue = FormatFixedC(d, 1);
    if (d >= 0.0)
        strValue.insert(strValue.begin(), '+');
    return strValue;
}

// A profile of the profile-file format: the header's name ("~" in front for a percentage profile) and
// the line after it.
struct ProfileLines
{
    std::string strName;
    std::string strValues;
};

// The profiles of a file in the profile-file format. With bSkipUnnamed a profile without a name (which
// the user file could not hold) is left out and counted in nUnnamed.
std::vector<ProfileLines> ReadProfileFile(const std::vector<std::string>& aLines, bool bSkipUnnamed,
                                          int& nUnnamed)
{
    std::vector<ProfileLines> profiles;
    for (size_t i = 0; i < aLines.size(); ++i) {
        if (!IsHeader(aLines[i]))
            continue;
        std::string strName = HeaderName(aLines[i]);
        if (bSkipUnnamed && (strName.empty() || strName == "~")) {
            ++nUnnamed;
            continue;
        }
        profiles.push_back({std::move(strName), i + 1 < aLines.size() ? aLines[i + 1] : std::string()});
    }
    return profiles;
}

// The profiles of a CSV file: a header opens a percentage profile at 100 everywhere; "hand;value" lines
// set cells; an empty line or the end of the file closes it. A profile without a name is left out and
// counted in nUnnamed.
std::vector<PlayabilityProfile> ReadCsvFile(const std::vector<std::string>& aLines, int& nUnnamed)
{
    std::vector<PlayabilityProfile> profiles;
    PlayabilityProfile open;
    bool bOpen = false;
    const auto close = [&] {
        if (!bOpen)
            return;
        bOpen = false;
        if (open.m_strName.empty())
            ++nUnnamed;
        else
            profiles.push_back(open);
    };
    for (const std::string& strLine : aLines) {
        if (strLine.empty()) {
            close();
            continue;
        }
        if (IsHeader(strLine)) {
            close();
            open = PlayabilityProfile();
            open.m_strName = FitPlayabilityName(HeaderName(strLine));
            open.m_bUserdefined = true;
            open.m_bIsPercentage = true;
            for (auto& row : open.m_dFactor)
                row.fill(100.0);
            bOpen = true;
            continue;
        }
        const size_t nSemicolon = strLine.find(';');
        if (!bOpen || nSemicolon == std::string::npos)
            continue;
        const std::string strHand = TrimPoolLine(std::string_view(strLine).substr(0, nSemicolon));
        int nRow = strHand.size() >= 2 ? ParseCardRankChar(strHand[0]) : -1;
        int nColumn = strHand.size() >= 2 ? ParseCardRankChar(strHand[1]) : -1;
        if (nRow < 0 || nColumn < 0)
            continue; // no two rank letters: no cell
        if (strHand.size() > 2 && strHand[2] == 'o')
            std::swap(nRow, nColumn);
        std::string strValue = strLine.substr(nSemicolon + 1);
        std::replace(strValue.begin(), strValue.end(), ',', '.');
        open.m_dFactor[size_t(nRow)][size_t(nColumn)] =
            StoredPlayabilityFactor(LeadingDoubleC(TrimPoolLine(strValue)));
    }
    close();
    return profiles;
}
} // namespace

PlayabilityCell GetPlayabilityCell(int nRank1, int nRank2, bool bSuited)
{
    const int nHigh = std::min(nRank1, nRank2), nLow = std::max(nRank1, nRank2);
    if (nHigh == nLow || bSuited)
        return {nHigh, nLow};
    return {nLow, nHigh};
}

double ApplyPlayability(double dValue, double dFactor, bool bPercentage)
{
    const double d = bPercentage ? dValue * dFactor / 100.0 : dValue + dFactor;
    return std::clamp(d, 0.0, 100.0);
}

CPlayabilities::CPlayabilities()
{
    Reset();
    Load();
}

CPlayabilities::~CPlayabilities()
{
    if (!SaveUserProfiles() && !m_bUserFileUnreadable)
        ReportSaveFailure(GetUserFilePath());
}

const PlayabilityProfile* CPlayabilities::GetProfile(int nProfile) const
{
    return nProfile >= 0 && nProfile < GetCount() ? &m_aProfiles[size_t(nProfile)] : nullptr;
}

double CPlayabilities::GetFactor(int nProfile, int nRow, int nColumn) const
{
    const PlayabilityProfile* pProfile = GetProfile(nProfile);
    if (!pProfile || nRow < 0 || nRow > 12 || nColumn < 0 || nColumn > 12)
        return 0.0;
    return pProfile->m_dFactor[size_t(nRow)][size_t(nColumn)];
}

bool CPlayabilities::IsUserdefined(int nProfile) const
{
    const PlayabilityProfile* pProfile = GetProfile(nProfile);
    return pProfile && pProfile->m_bUserdefined;
}

bool CPlayabilities::IsPercentage(int nProfile) const
{
    const PlayabilityProfile* pProfile = GetProfile(nProfile);
    return pProfile && pProfile->m_bIsPercentage;
}

std::string CPlayabilities::GetName(int nProfile) const
{
    const PlayabilityProfile* pProfile = GetProfile(nProfile);
    return pProfile ? pProfile->m_strName : std::string();
}

bool CPlayabilities::NameExists(std::string strName) const
{
    if (!strName.empty() && strName.front() == '~')
        strName.erase(0, 1);
    return std::any_of(m_aProfiles.begin(), m_aProfiles.end(),
                       [&](const PlayabilityProfile& profile) { return profile.m_strName == strName; });
}

void CPlayabilities::SetProfile(int nIndex, const std::string& strValues, std::string strName,
                                bool bUserdefined)
{
    if (nIndex < 0 || nIndex > GetCount())
        return;
    if (nIndex == GetCount()) {
        if (GetCount() >= kMaxProfiles)
            return;
        m_aProfiles.emplace_back();
    }
    PlayabilityProfile& profile = m_aProfiles[size_t(nIndex)];
    profile = PlayabilityProfile();
    profile.m_bIsPercentage = !strName.empty() && strName.front() == '~';
    if (profile.m_bIsPercentage)
        strName.erase(0, 1);
    profile.m_strName = FitPlayabilityName(strName);
    profile.m_bUserdefined = bUserdefined;
    // Numbers after the 169th have no cell and are ignored.
    int nPosition = 0;
    size_t nStart = 0;
    while (nStart <= strValues.size() && nPosition < kFactors) {
        size_t nEnd = strValues.find(',', nStart);
        if (nEnd == std::string::npos)
            nEnd = strValues.size();
        const std::string strToken = TrimPoolLine(std::string_view(strValues).substr(nStart, nEnd - nStart));
        if (!strToken.empty()) {
            profile.m_dFactor[size_t(nPosition / 13)][size_t(nPosition % 13)] =
                StoredPlayabilityFactor(LeadingDoubleC(strToken));
            ++nPosition;
        }
        nStart = nEnd + 1;
    }
}

bool CPlayabilities::Append(const std::string& strValues, const std::string& strName, bool bUserdefined)
{
    if (GetCount() >= kMaxProfiles) {
        ++m_nLeftOut;
        return false;
    }
    SetProfile(GetCount(), strValues, strName, bUserdefined);
    return true;
}

void CPlayabilities::Reset()
{
    m_aProfiles.clear();
}

std::string CPlayabilities::GetUserFilePath() const
{
    return JoinPath(GetDataFolder(), kUserFileName);
}

void CPlayabilities::Load()
{
    Reset();
    m_nLeftOut = 0;
    std::vector<std::string> aLines;
    if (ReadLines(GetProgramFilePath(kFileName), aLines)) {
        int nUnnamed = 0;
        for (const ProfileLines& profile : ReadProfileFile(aLines, false, nUnnamed))
            Append(profile.strValues, profile.strName, false);
    } else {
        ReportMissingProgramFile(GetProgramFilePath(kFileName));
    }
    const std::string strUser = GetUserFilePath();
    // Each profile is its name line and one line of 169 numbers.
    ReadGuardedUserFile(
        strUser, m_bUserFileUnreadable, [&] { return Import(strUser, false); },
        [](std::string_view bytes) {
            return IsWholeSectionFile(
                bytes, [](std::string_view, const std::vector<std::string_view>& values) {
                    if (values.size() != 1)
                        return false;
                    int nNumbers = 0;
                    for (size_t nStart = 0; nStart <= values[0].size();) {
                        size_t nEnd = values[0].find(',', nStart);
                        nEnd = nEnd == std::string_view::npos ? values[0].size() : nEnd;
                        nNumbers += TrimPoolLine(values[0].substr(nStart, nEnd - nStart)).empty() ? 0 : 1;
                        nStart = nEnd + 1;
                    }
                    return nNumbers == kFactors;
                });
        });
    if (m_nLeftOut > 0)
        ReportUserMessage("Only " + std::to_string(kMaxProfiles) + " playability profiles can be kept; " +
                          std::to_string(m_nLeftOut) + " further profiles were left out.");
}

bool CPlayabilities::Import(const std::string& strPath, bool bMarkImported, int* pnLeftOut)
{
    std::vector<std::string> aLines;
    if (!ReadLines(strPath, aLines))
        return false;
    const int nLeftOutBefore = m_nLeftOut;
    std::string strExtension = strPath.size() >= 3 ? strPath.substr(strPath.size() - 3) : strPath;
    std::transform(strExtension.begin(), strExtension.end(), strExtension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    int nUnnamed = 0;
    if (strExtension != "csv") {
        for (ProfileLines& profile : ReadProfileFile(aLines, true, nUnnamed)) {
            const bool bPercentage = profile.strName.front() == '~';
            if (bMarkImported && NameExists(profile.strName))
                profile.strName =
                    FitPlayabilityName(profile.strName, kMaxPlayabilityNameBytes + (bPercentage ? 1 : 0) -
                                                            std::strlen(s_pszImportedSuffix)) +
                    s_pszImportedSuffix;
            Append(profile.strValues, profile.strName, true);
        }
    } else {
        for (const PlayabilityProfile& profile : ReadCsvFile(aLines, nUnnamed)) {
            if (GetCount() >= kMaxProfiles)
                ++m_nLeftOut;
            else
                m_aProfiles.push_back(profile);
        }
    }
    // An import the user asked for says what it could not take; the user file's own read stays silent.
    if (bMarkImported && nUnnamed > 0)
        ReportUserMessage(std::to_string(nUnnamed) +
                          " imported playability profiles have no name and were left out.");
    if (pnLeftOut)
        *pnLeftOut = m_nLeftOut - nLeftOutBefore;
    return true;
}

std::string CPlayabilities::FormatValues(const std::array<std::array<double, 13>, 13>& dFactor)
{
    std::string strValues;
    for (const auto& row : dFactor)
        for (double d : row) {
            if (!strValues.empty())
                strValues += ',';
            strValues += FormatValue(d);
        }
    return strValues;
}

std::string CPlayabilities::FormatProfiles(bool bUserOnly) const
{
    std::string strText;
    for (const PlayabilityProfile& profile : m_aProfiles) {
        if (profile.m_bDeleted || profile.m_strName.empty() || (bUserOnly && !profile.m_bUserdefined))
            continue;
        strText +=
            "[" + std::string(profile.m_bIsPercentage ? "~" : "") + OneLine(profile.m_strName) + "]\r\n";
        strText += FormatValues(profile.m_dFactor) + "\r\n\r\n";
    }
    return strText;
}

bool CPlayabilities::WriteUserFile(const std::string& strPath) const
{
    const auto write = [&] { return WriteFileAtomic(strPath, FormatProfiles(true)); };
    return strPath == GetUserFilePath() ? WriteGuardedUserFile(m_bUserFileUnreadable, write) : write();
}

bool CPlayabilities::SaveUserProfiles() const
{
    return WriteUserFile(GetUserFilePath());
}

bool CPlayabilities::ExportProfiles(const std::string& strPath) const
{
    return WriteFileAtomic(strPath, FormatProfiles(false));
}

std::string CPlayabilities::FormatZude(int nProfile) const
{
    const PlayabilityProfile* pProfile = GetProfile(nProfile);
    if (!pProfile)
        return std::string();
    std::string strText;
    for (int r = 0; r < 13; ++r)
        for (int c = 0; c < 13; ++c) {
            // Higher rank first; "s" above the diagonal, "o" below it.
            std::string strHand{kRangeRankLetters[std::min(r, c)], kRangeRankLetters[std::max(r, c)]};
            if (r < c)
                strHand += 's';
            else if (r > c)
                strHand += 'o';
            strText += strHand + ": " + FormatFixedC(pProfile->m_dFactor[size_t(r)][size_t(c)], 1);
            if (pProfile->m_bIsPercentage)
                strText += "%%";
            strText += "\r\n";
        }
    // The final line end as the text-mode file gets it.
    return strText + "\r\r\n";
}

bool CPlayabilities::ExportZude(const std::string& strPath, int nProfile) const
{
    if (!GetProfile(nProfile))
        return false;
    return WriteFileAtomic(strPath, FormatZude(nProfile));
}

bool CPlayabilities::DeleteProfile(int nProfile)
{
    if (!IsUserdefined(nProfile))
        return true;
    m_aProfiles[size_t(nProfile)].m_bDeleted = true;
    const bool bWritten = SaveUserProfiles();
    if (!bWritten)
        m_aProfiles.erase(m_aProfiles.begin() + nProfile); // the store keeps the deletion
    else
        Load();
    return bWritten;
}

bool CPlayabilities::SaveProfile(const std::string& strValues, std::string strName, bool bIsPercentage,
                                 int nIndex)
{
    if (CheckPlayabilityName(strName, bIsPercentage) != PlayabilityNameCheck::NameOk)
        return false; // the user file could not hold it
    if (bIsPercentage)
        strName = "~" + strName;
    if (nIndex == -1) {
        if (GetCount() >= kMaxProfiles)
            return false;
        SetProfile(GetCount(), strValues, strName, true);
    } else if (IsUserdefined(nIndex) &&
               m_aProfiles[size_t(nIndex)].m_strName == strName.substr(bIsPercentage ? 1 : 0)) {
        SetProfile(nIndex, strValues, strName, true);
    } else {
        return true;
    }
    if (!SaveUserProfiles())
        return false; // the store keeps the change
    Load();
    return true;
}
