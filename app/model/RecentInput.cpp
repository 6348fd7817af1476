/*
 * Holds the recent texts of the rows in memory and moves them to and from their own file, with the
 * settings store as a second place. Load has to run before Save, because it sets the flag that
 * tells the guarded write whether the existing file was readable. A successful file read empties
 * the legacy keys, while Save fills them again with the current lists. Both go through one helper
 * that visits all 100 row and index pairs.
 */
#include "app/model/RecentInput.h"

#include "common/IniProfile.h"
#include "common/SystemServices.h"
#include "common/UserFileChecks.h"
#include "common/UserFileGuard.h"
#include "common/UserNotices.h"
#include "platform/base/Encoding.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "platform/base/IniFile.h"

#include <algorithm>
#include <functional>

namespace {

// Size limit handed to the file read: 4 * 1,048,576 = 4,194,304 bytes.
constexpr size_t s_nMaxFileBytes = 4u << 20;

std::string TrimmedBlanks(const std::string& strText)
{
    const char* pszBlanks = " \t\r\n";
    const size_t nFirst = strText.find_first_not_of(pszBlanks);
    // Blank text has no first character to keep, and substr would throw for npos. Otherwise " AA "
    // gives first 1 and last 2, so a length of 2.
    if (nFirst == std::string::npos)
        return std::string();
    return strText.substr(nFirst, strText.find_last_not_of(pszBlanks) - nFirst + 1);
}

bool IsValidRow(int nRow)
{
    return nRow >= 0 && nRow < CRecentInput::kRows;
}

// Sets the legacy keys through the store, in one rewrite of the settings file (or in the batch already
// open); nothing while the store's write lock is on or when the file cannot be read.
void WriteLegacyKeys(CIniProfile* pProfile, const std::function<std::string(int, int)>& value)
{
    if (!pProfile || pProfile->m_bWriteLock)
        return;
    // A batch that the caller opened is joined and left open; the caller ends it. A batch opened
    // here is also ended here.
    const bool bOwnBatch = !pProfile->InWriteBatch();
    if (bOwnBatch) {
        // The probe's contents are dropped. It is loaded just to learn whether the settings file
        // can be read before a rewrite of it begins.
        bool bUnreadable = false;
        CIniFile probe;
        if (!ReadGuardedUserFile(pProfile->m_strProfilePath, bUnreadable,
                                 [&] { return probe.Load(pProfile->m_strProfilePath); }))
            return;
        pProfile->BeginWriteBatch();
        // If the store did not open the batch, nothing is written, as the loop below would
        // otherwise write its keys one by one.
        if (!pProfile->InWriteBatch())
            return;
    }
    for (int nRow = 0; nRow < CRecentInput::kRows; ++nRow)
        for (int i = 0; i < CRecentInput::kMaxEntries; ++i) {
            const std::string strKey = CRecentInput::MakeKey(nRow, i);
            const std::string strValue = value(nRow, i);
            // A key that is missing stays missing while its value is empty (no stored value holds "\n").
            const bool bExists = pProfile->GetString(CRecentInput::kLegacySection, strKey, "\n") != "\n";
            if (!bExists && strValue.empty())
                continue;
            pProfile->WriteString(CRecentInput::kLegacySection, strKey, strValue);
        }
    if (bOwnBatch)
        pProfile->EndWriteBatch();
}

} // namespace

std::string CRecentInput::MakeKey(int nRow, int nIndex)
{
    return "Combo" + std::to_string(nRow) + "Text" + std::to_string(nIndex);
}

std::string CRecentInput::GetFilePath()
{
    return JoinPath(GetDataFolder(), kFileName);
}

bool CRecentInput::Add(int nRow, const std::string& strText, const std::string& strKeyword)
{
    if (!IsValidRow(nRow))
        return false;
    std::string strEntry = strText;
    // An entry takes one line of the file, so a break inside it would split it on the next Load.
    // "AA,\r\nKK" becomes "AA,KK".
    std::erase_if(strEntry, [](char c) { return c == '\r' || c == '\n'; });
    strEntry = TrimmedBlanks(strEntry);
    if (strEntry.empty() || strEntry == strKeyword)
        return false;
    std::vector<std::string>& list = m_lists[nRow];
    // Testing i before the decrement lets the unsigned index run down to 0 without wrapping.
    // Stored texts are trimmed for the comparison because a line such as "Combo0Text0= AA" loads
    // with its leading blank; the match is then replaced by the trimmed text.
    for (size_t i = list.size(); i-- > 0;) {
        if (TrimmedBlanks(list[i]) == strEntry) {
            list.erase(list.begin() + std::ptrdiff_t(i));
            list.insert(list.begin(), strEntry);
            return true;
        }
    }
    // Leaves at most 9 entries, so that the insertion below ends at 10 or fewer.
    while (list.size() > size_t(kMaxEntries - 1))
        list.pop_back();
    list.insert(list.begin(), strEntry);
    return true;
}

const std::vector<std::string>& CRecentInput::GetList(int nRow) const
{
    // Static, so that the returned reference stays valid after the call.
    static const std::vector<std::string> s_empty;
    return IsValidRow(nRow) ? m_lists[nRow] : s_empty;
}

std::string CRecentInput::GetText(int nRow, int nIndex, const CIniProfile* pProfile) const
{
    if (!IsValidRow(nRow))
        return std::string();
    if (nIndex >= 0 && nIndex < int(m_lists[nRow].size()))
        return m_lists[nRow][size_t(nIndex)];
    return pProfile ? pProfile->GetString(kLegacySection, MakeKey(nRow, nIndex), "") : std::string();
}

void CRecentInput::Clear()
{
    for (std::vector<std::string>& list : m_lists)
        list.clear();
}

void CRecentInput::Load(CIniProfile* pProfile)
{
    Clear();
    std::string strBytes;
    // The read also sets m_bUnreadable, which Save passes on later. The second function checks the
    // bytes as a whole INI file and takes keys that begin with "Combo" as its own.
    if (!ReadGuardedUserFile(
            GetFilePath(), m_bUnreadable,
            [&] { return ReadFileBytes(GetFilePath(), strBytes, s_nMaxFileBytes); },
            [](std::string_view bytes) {
                return IsWholeIniFile(bytes, true, [](std::string_view strKey, std::string_view) {
                    return strKey.starts_with("Combo");
                });
            })) {
        if (!pProfile)
            return;
        // Empty keys are skipped, so gaps close: texts under indexes 0 and 2 become entries 0 and
        // 1. This branch returns without emptying the keys.
        for (int nRow = 0; nRow < kRows; ++nRow)
            for (int i = 0; i < kMaxEntries; ++i) {
                const std::string strText = pProfile->GetString(kLegacySection, MakeKey(nRow, i), "");
                if (!strText.empty())
                    m_lists[nRow].push_back(strText);
            }
        return;
    }
    for (const std::string& strRawLine : SplitLines(strBytes)) {
        const std::string strLine = TrimmedBlanks(DecodeLegacyText(strRawLine));
        const size_t nEquals = strLine.find('=');
        // A line with control bytes is no entry (a damaged file; see the check in the read above).
        if (strLine.empty() || nEquals == std::string::npos || HasControlCharacters(strLine))
            continue;
        // Position 5 is the character after the five letters "Combo": "Combo3Text0=AA" goes to row
        // 3. A shorter line or a character that is no digit goes to row 0, so the row index stays
        // within 0-9.
        const char cRow = strLine.size() > 5 ? strLine[5] : '0';
        const int nRow = cRow >= '0' && cRow <= '9' ? cRow - '0' : 0;
        if (int(m_lists[nRow].size()) < kMaxEntries)
            m_lists[nRow].push_back(strLine.substr(nEquals + 1));
    }
    // Without this, GetText would still find an old legacy text for a place past the end of a
    // loaded list.
    ClearLegacy(pProfile);
}

bool CRecentInput::Save(CIniProfile* pProfile) const
{
    std::string strText;
    for (int nRow = 0; nRow < kRows; ++nRow)
        for (size_t i = 0; i < m_lists[nRow].size(); ++i)
            strText += MakeKey(nRow, int(i)) + "=" + m_lists[nRow][i] + "\r\n";
    // The result covers the file alone. The legacy keys below are written whether or not this
    // write succeeds.
    const bool bSaved =
        WriteGuardedUserFile(m_bUnreadable, [&] { return WriteFileAtomic(GetFilePath(), strText); });
    // Places past the end of a list give an empty text, which overwrites what a longer list left
    // there earlier.
    WriteLegacyKeys(pProfile, [this](int nRow, int i) {
        return i < int(m_lists[nRow].size()) ? m_lists[nRow][size_t(i)] : std::string();
    });
    return bSaved;
}

void CRecentInput::ClearLegacy(CIniProfile* pProfile)
{
    WriteLegacyKeys(pProfile, [](int, int) { return std::string(); });
}
