/*
 * Reads and writes the settings of one INI file, either directly or through a batch held in
 * memory. BeginWriteBatch loads the file once, reads and writes then go to that copy, and
 * EndWriteBatch saves it if a value changed. Integers, colours and typed settings are written
 * through WriteString, so the batch and the write lock hold for them too; the lock stops writes
 * but not reads. The static helpers work on other files, named by the caller, and bypass both.
 */
#include "common/IniProfile.h"

#include "common/SystemServices.h"
#include "common/UserFileChecks.h"
#include "common/UserFileGuard.h"
#include "common/UserNotices.h"
#include "platform/base/Encoding.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "platform/base/IniFile.h"
#include "platform/base/NumberText.h"

#include <algorithm>

namespace {

std::string WithForwardSlashes(std::string_view strName)
{
    std::string str(strName);
    std::replace(str.begin(), str.end(), '\\', '/');
    return str;
}

} // namespace

class CIniProfile::CBatch
{
  public:
    CIniFile file;
    bool bChanged = false;
};

CIniProfile::CIniProfile() : m_strProfilePath(GetDataFolder() + "/Brantel.ini") {}

CIniProfile::~CIniProfile()
{
    // Changes still held by an open batch would otherwise be lost with the object.
    EndWriteBatch();
}

void CIniProfile::BeginWriteBatch()
{
    // Batches do not nest: a second call keeps the open batch and its pending changes, and the
    // first EndWriteBatch closes it.
    if (m_pBatch || m_bWriteLock)
        return;
    auto pBatch = std::make_unique<CBatch>();
    // When the load fails no batch opens, and each write goes to the file by itself.
    if (pBatch->file.Load(m_strProfilePath))
        m_pBatch = std::move(pBatch);
}

void CIniProfile::EndWriteBatch()
{
    // Moving the batch out first closes it whatever follows: after a failed save its changes are
    // gone and reads come from the file again.
    const std::unique_ptr<CBatch> pBatch = std::move(m_pBatch);
    if (!pBatch || !pBatch->bChanged || m_bWriteLock)
        return;
    if (!pBatch->file.Save(m_strProfilePath))
        ReportSaveFailure(m_strProfilePath);
}

bool CIniProfile::InWriteBatch() const
{
    return m_pBatch != nullptr;
}

void CIniProfile::CheckStoredFile() const
{
    std::string strBytes;
    if (!ReadFileBytes(m_strProfilePath, strBytes) || IsWholeIniFile(strBytes, true))
        return;
    CIniFile probe;
    bool bUnreadable = false;
    ReadGuardedUserFile(
        m_strProfilePath, bUnreadable, [&] { return probe.Load(m_strProfilePath); },
        [](std::string_view bytes) { return IsWholeIniFile(bytes, true); });
    if (bUnreadable)
        return; // no copy could be kept: the file stays as it is
    // The original is kept beside it; the store goes on with the settings lines it understood, so the
    // lines it does not are not carried into every later write (and told again at every start).
    const std::string strRead = probe.IsUtf16() ? Utf16LeToUtf8(strBytes) : strBytes;
    // strRead is UTF-8 whatever the file held, so a UTF-16 file is written back as UTF-8.
    std::string strText;
    for (std::string_view strLine : UnderstoodIniLines(strRead))
        strText.append(strLine).append("\r\n");
    if (!WriteFileAtomic(m_strProfilePath, strText))
        ReportSaveFailure(m_strProfilePath);
}

int CIniProfile::GetInt(std::string_view strSection, std::string_view strKey, int nDefault) const
{
    // Pending changes exist only in the batch, so while one is open it has to answer instead of
    // the file.
    if (m_pBatch) {
        std::string strValue;
        // A key that is present but empty counts as missing here.
        if (!m_pBatch->file.GetValue(strSection, strKey, strValue) || strValue.empty())
            return nDefault;
        return LeadingIntC(strValue);
    }
    return IniGetInt(m_strProfilePath, strSection, strKey, nDefault);
}

bool CIniProfile::WriteInt(std::string_view strSection, std::string_view strKey, int nValue)
{
    return WriteString(strSection, strKey, std::to_string(nValue));
}

std::string CIniProfile::GetString(std::string_view strSection, std::string_view strKey,
                                   const char* pszDefault) const
{
    return GetString(strSection, strKey, std::string_view(pszDefault ? pszDefault : ""));
}

std::string CIniProfile::GetString(std::string_view strSection, std::string_view strKey,
                                   std::string_view strDefault) const
{
    if (m_pBatch) {
        std::string strValue;
        // Unlike in GetInt, an empty stored value is returned as it is; only a missing key gives
        // the default.
        return m_pBatch->file.GetValue(strSection, strKey, strValue) ? strValue : std::string(strDefault);
    }
    return IniGetString(m_strProfilePath, strSection, strKey, strDefault);
}

bool CIniProfile::WriteString(std::string_view strSection, std::string_view strKey, std::string_view strValue)
{
    if (m_bWriteLock)
        return false;
    if (m_pBatch) {
        std::string strOld, strNew;
        const bool bHad = m_pBatch->file.GetValue(strSection, strKey, strOld);
        if (!m_pBatch->file.SetValue(strSection, strKey, strValue))
            return false;
        // The new value is read back so that both sides are compared as the batch returns them.
        // Writing what is already there leaves bChanged alone and spares a save; bHad catches a
        // new key with an empty value, where both texts are equal.
        m_pBatch->file.GetValue(strSection, strKey, strNew);
        m_pBatch->bChanged = m_pBatch->bChanged || !bHad || strNew != strOld;
        return true;
    }
    if (IniWriteString(m_strProfilePath, strSection, strKey, strValue))
        return true;
    // Why it failed decides what the user hears: an unreadable file is left alone, a value that cannot be
    // stored is the caller's matter, anything else is a failed save.
    CIniFile probe;
    bool bUnreadable = false;
    // The probe repeats the change in memory only; when loading and setting both succeed, the
    // failure is put down to saving.
    if (ReadGuardedUserFile(m_strProfilePath, bUnreadable, [&] { return probe.Load(m_strProfilePath); }) &&
        probe.SetValue(strSection, strKey, strValue))
        ReportSaveFailure(m_strProfilePath);
    return false;
}

COLORREF CIniProfile::GetColor(std::string_view strSection, std::string_view strKey, COLORREF crDefault) const
{
    const std::string strText = GetString(strSection, strKey, std::string_view());
    const size_t nFirst = strText.find(',');
    // A missing key arrives as empty text, has no comma and so gives the default too.
    if (nFirst == std::string::npos)
        return crDefault;
    const size_t nSecond = strText.find(',', nFirst + 1);
    if (nSecond == std::string::npos)
        return crDefault;
    const std::string_view text(strText);
    // Only the low 8 bits count, so 300 reads as 44 instead of spilling into the next component.
    const auto part = [](std::string_view s) { return COLORREF(unsigned(LeadingIntC(s)) & 0xFFu); };
    return part(text.substr(0, nFirst)) | part(text.substr(nFirst + 1, nSecond - nFirst - 1)) << 8 |
           part(text.substr(nSecond + 1)) << 16;
}

bool CIniProfile::WriteColor(std::string_view strSection, std::string_view strKey, COLORREF crValue)
{
    // The order GetColor reads, red first: 0x000080FF is stored as "255,128,0".
    const std::string strText = std::to_string(crValue & 0xFF) + "," + std::to_string((crValue >> 8) & 0xFF) +
                                "," + std::to_string((crValue >> 16) & 0xFF);
    return WriteString(strSection, strKey, strText);
}

namespace {

// A leading number after blanks and an optional sign, as LeadingIntC reads it.
bool HasLeadingNumber(std::string_view text)
{
    const size_t nStart = text.find_first_not_of(" \t");
    if (nStart == std::string_view::npos)
        return false;
    text.remove_prefix(nStart);
    if (text.front() == '+' || text.front() == '-')
        text.remove_prefix(1);
    // A lone sign leaves nothing behind it, so the emptiness test must come before front().
    return !text.empty() && text.front() >= '0' && text.front() <= '9';
}

} // namespace

int CIniProfile::Read(const IntSetting& setting) const
{
    const std::string strText = GetString(setting.pszSection, setting.pszKey, std::string_view());
    // Tested before converting, so that a stored 0 is told apart from text without a number, which
    // gives the default.
    if (!HasLeadingNumber(strText))
        return setting.nDefault;
    const int nValue = LeadingIntC(strText);
    // An out-of-range value falls back to the default, not to the nearer limit: with 0 to 10 and
    // default 5, a stored 12 reads as 5.
    return nValue < setting.nMin || nValue > setting.nMax ? setting.nDefault : nValue;
}

COLORREF CIniProfile::Read(const ColorSetting& setting) const
{
    return GetColor(setting.pszSection, setting.pszKey, setting.crDefault);
}

std::string CIniProfile::Read(const TextSetting& setting) const
{
    return GetString(setting.pszSection, setting.pszKey, setting.pszDefault);
}

std::string CIniProfile::Read(const TextSetting& setting, std::string_view strDefault) const
{
    return GetString(setting.pszSection, setting.pszKey, strDefault);
}

bool CIniProfile::Write(const IntSetting& setting, int nValue)
{
    // The range is applied on reading, not here: a value outside it is stored as given, and Read
    // then returns the default.
    return WriteInt(setting.pszSection, setting.pszKey, nValue);
}

bool CIniProfile::Write(const ColorSetting& setting, COLORREF crValue)
{
    return WriteColor(setting.pszSection, setting.pszKey, crValue);
}

bool CIniProfile::Write(const TextSetting& setting, std::string_view strValue)
{
    return WriteString(setting.pszSection, setting.pszKey, strValue);
}

int CIniProfile::GetSection(std::string_view strSection, char* pBuffer, int nSize) const
{
    return FillSectionBuffer(GetSectionLines(strSection), pBuffer, nSize);
}

std::vector<std::string> CIniProfile::GetSectionLines(std::string_view strSection) const
{
    if (m_pBatch)
        return m_pBatch->file.GetSectionLines(strSection);
    return IniGetSectionLines(m_strProfilePath, strSection);
}

std::string CIniProfile::SectionFilePath(std::string_view strFileName)
{
    // A path from the root is used as it stands; other names are placed below the program folder.
    if (!strFileName.empty() && strFileName.front() == '/')
        return std::string(strFileName);
    return GetProgramFolder() + "/" + WithForwardSlashes(strFileName);
}

std::string CIniProfile::StringFilePath(std::string_view strFileName)
{
    // Here a leading slash gets no special treatment, so even "/a.ini" stays below the program
    // folder.
    return GetProgramFolder() + "/" + WithForwardSlashes(strFileName);
}

int CIniProfile::GetSectionFromFile(std::string_view strFileName, std::string_view strSection, char* pBuffer,
                                    int nSize)
{
    return FillSectionBuffer(IniGetSectionLines(SectionFilePath(strFileName), strSection), pBuffer, nSize);
}

std::string CIniProfile::GetStringFromFile(std::string_view strFileName, std::string_view strSection,
                                           std::string_view strKey)
{
    return IniGetString(StringFilePath(strFileName), strSection, strKey, std::string_view());
}

void CIniProfile::DeleteDataFile(std::string_view strFileName)
{
    // Only a bare file name passes: a separator or ".." could lead out of the data folder, and ""
    // or "." would name the folder itself.
    if (strFileName.empty() || strFileName == "." || strFileName == ".." ||
        strFileName.find_first_of("/\\") != std::string_view::npos)
        return;
    const std::string strPath = GetDataFolder() + "/" + std::string(strFileName);
    if (FileExists(strPath))
        RemoveFile(strPath);
}
