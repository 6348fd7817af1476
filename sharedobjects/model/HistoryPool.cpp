#include "sharedobjects/model/HistoryPool.h"

#include "common/CardText.h"
#include "common/IniProfile.h"
#include "common/StringTokenizer.h"
#include "common/SystemServices.h"
#include "common/UserFileChecks.h"
#include "common/UserFileGuard.h"
#include "common/UserNotices.h"
#include "platform/base/Encoding.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "platform/base/NumberText.h"

#include <algorithm>
#include <ctime>

namespace {

// The longest line piece the reader takes at once, in bytes; a longer line is read as several lines.
constexpr size_t s_nMaxLineBytes = 19999;
// History.ini is read only up to this size.
constexpr size_t s_nMaxFileBytes = 64u << 20;
constexpr const char* s_pszKeyWithEquities = "ScenarioEWT";
constexpr const char* s_pszKeyOlder = "Scenario";
// Fields of a record: 71 with the equities, ten fewer in the older form.
constexpr size_t s_nFieldsWithEquities = 11 + 6 * CHistoryPoolEntry::kSlots;
constexpr size_t s_nFieldsOlder = s_nFieldsWithEquities - CHistoryPoolEntry::kSlots;

// The fields a record of the key's form has; 0 for a key that names no record.
size_t RecordFields(std::string_view strKey)
{
    if (strKey.starts_with(s_pszKeyWithEquities))
        return s_nFieldsWithEquities;
    return strKey.starts_with(s_pszKeyOlder) ? s_nFieldsOlder : 0;
}

std::string TextField(const std::string& strText)
{
    return strText.empty() ? std::string("-") : strText;
}

std::string TextFromField(const std::string& strField)
{
    return strField == "-" ? std::string() : strField;
}

std::string TrimmedLine(const std::string& strLine)
{
    const char* pszBlanks = " \t\r\n";
    const size_t nFirst = strLine.find_first_not_of(pszBlanks);
    if (nFirst == std::string::npos)
        return std::string();
    return strLine.substr(nFirst, strLine.find_last_not_of(pszBlanks) - nFirst + 1);
}

int CompareSortValues(std::int32_t nA, std::int32_t nB, bool bDescending)
{
    if (nA == 0)
        return nB != 0 ? -1 : 0;
    if (nB == 0)
        return 1;
    if (nA < nB)
        return bDescending ? -1 : 1;
    if (nA > nB)
        return bDescending ? 1 : -1;
    return 0;
}

} // namespace

bool CHistoryPoolEntry::IsSameScenario(const CHistoryPoolEntry& other) const
{
    if (m_strFlop != other.m_strFlop || m_bFlop != other.m_bFlop || m_strTurn != other.m_strTurn ||
        m_bTurn != other.m_bTurn || m_strRiver != other.m_strRiver || m_bRiver != other.m_bRiver ||
        m_strDead != other.m_strDead || m_bDead != other.m_bDead ||
        m_bEnumerateAll != other.m_bEnumerateAll || m_bOnlyShorthanded != other.m_bOnlyShorthanded)
        return false;
    for (int k = 0; k < kSlots; ++k)
        if (m_strRange[k] != other.m_strRange[k] || m_bActive[k] != other.m_bActive[k] ||
            m_bFolded[k] != other.m_bFolded[k] || m_nRow[k] != other.m_nRow[k])
            return false;
    return true;
}

CHistoryPool::CHistoryPool()
{
    Load();
}

CHistoryPool::~CHistoryPool()
{
    if (!Save())
        ReportSaveFailure(GetFilePath());
    RemoveAllEntries();
}

const CHistoryPoolEntry* CHistoryPool::GetAt(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetSize())
        return nullptr;
    return m_entries[size_t(nIndex)].get();
}

bool CHistoryPool::AddEntry(const CHistoryPoolEntry& entry, const std::int64_t* pTime)
{
    auto pEntry = std::make_unique<CHistoryPoolEntry>(entry);
    if (pTime) {
        pEntry->m_tTime = *pTime;
        m_entries.push_back(std::move(pEntry));
        return true;
    }
    std::erase_if(m_entries,
                  [&](const std::unique_ptr<CHistoryPoolEntry>& p) { return p->IsSameScenario(entry); });
    pEntry->m_tTime = std::int64_t(std::time(nullptr));
    m_entries.insert(m_entries.begin(), std::move(pEntry));
    return true;
}

std::string CHistoryPool::GetFilePath()
{
    return JoinPath(GetDataFolder(), kFileName);
}

std::string CHistoryPool::FormatRecord(const CHistoryPoolEntry& e)
{
    std::string strRecord =
        std::to_string(std::int32_t(std::uint32_t(std::uint64_t(e.m_tTime) & 0xFFFFFFFFu)));
    const auto field = [&](const std::string& strField) {
        strRecord += '|';
        strRecord += strField;
    };
    const auto text = [&](const std::string& strText) { field(TextField(strText)); };
    const auto integer = [&](int n) { field(std::to_string(n)); };
    const auto real = [&](double d) { field(FormatFixedC(d, 2)); };
    text(e.m_strFlop);
    integer(e.m_bFlop);
    text(e.m_strTurn);
    integer(e.m_bTurn);
    text(e.m_strRiver);
    integer(e.m_bRiver);
    text(e.m_strDead);
    integer(e.m_bDead);
    integer(e.m_bEnumerateAll);
    for (int k = 0; k < CHistoryPoolEntry::kSlots; ++k) {
        text(e.m_strRange[k]);
        field(std::to_string(e.m_bActive[k]) + std::to_string(e.m_bFolded[k]));
        real(e.m_dWin[k]);
        real(e.m_dTie[k]);
        integer(e.m_nRow[k]);
    }
    integer(e.m_bOnlyShorthanded);
    for (int k = 0; k < CHistoryPoolEntry::kSlots; ++k)
        real(e.m_dEquity[k]);
    return strRecord;
}

CHistoryPoolEntry CHistoryPool::ParseRecord(const std::string& strRecord, bool bWithEquities)
{
    CStringTokenizer tokenizer('|');
    tokenizer.SetText(strRecord);
    const auto text = [&] { return TextFromField(tokenizer.NextToken()); };
    const auto integer = [&] { return LeadingIntC(tokenizer.NextToken()); };
    const auto real = [&] { return LeadingDoubleC(tokenizer.NextToken()); };

    CHistoryPoolEntry e;
    e.m_tTime = std::int64_t(std::int32_t(integer()));
    e.m_strFlop = text();
    e.m_bFlop = integer();
    e.m_strTurn = text();
    e.m_bTurn = integer();
    e.m_strRiver = text();
    e.m_bRiver = integer();
    e.m_strDead = text();
    e.m_bDead = integer();
    e.m_bEnumerateAll = integer();
    for (int k = 0; k < CHistoryPoolEntry::kSlots; ++k) {
        e.m_strRange[k] = text();
        const std::string strBoxes = tokenizer.NextToken();
        e.m_bActive[k] = strBoxes.size() >= 1 ? LeadingIntC(strBoxes.substr(0, 1)) : 0;
        e.m_bFolded[k] = strBoxes.size() >= 2 ? LeadingIntC(strBoxes.substr(1, 1)) : 0;
        e.m_dWin[k] = real();
        e.m_dTie[k] = real();
        e.m_nRow[k] = integer();
    }
    e.m_bOnlyShorthanded = integer();
    for (int k = 0; k < CHistoryPoolEntry::kSlots; ++k)
        e.m_dEquity[k] = bWithEquities ? real() : e.m_dWin[k] + e.m_dTie[k];
    return e;
}

bool CHistoryPool::IsWholeFile(std::string_view bytes)
{
    // The pool deletes the file rather than leave it empty.
    return IsWholeIniFile(bytes, false, [](std::string_view strKey, std::string_view strValue) {
        const size_t nFields = RecordFields(strKey);
        return nFields > 0 && CountFields(strValue, '|') == nFields;
    });
}

void CHistoryPool::Load()
{
    std::string strBytes;
    if (!ReadGuardedUserFile(
            GetFilePath(), m_bUnreadable,
            [&] { return ReadFileBytes(GetFilePath(), strBytes, s_nMaxFileBytes); },
            &CHistoryPool::IsWholeFile))
        return;
    for (const std::string& strWholeLine : SplitLines(strBytes)) {
        for (size_t nStart = 0; nStart < strWholeLine.size(); nStart += s_nMaxLineBytes) {
            const std::string strLine =
                TrimmedLine(DecodeLegacyText(strWholeLine.substr(nStart, s_nMaxLineBytes)));
            const size_t nEquals = strLine.find('=');
            if (strLine.empty() || nEquals == std::string::npos)
                continue;
            bool bWithEquities;
            if (strLine.starts_with(s_pszKeyWithEquities))
                bWithEquities = true;
            else if (strLine.starts_with(s_pszKeyOlder))
                bWithEquities = false;
            else
                continue;
            const std::string strValue = strLine.substr(nEquals + 1);
            if (strValue.empty())
                continue;
            const CHistoryPoolEntry entry = ParseRecord(strValue, bWithEquities);
            AddEntry(entry, &entry.m_tTime);
        }
    }
}

bool CHistoryPool::Save()
{
    return WriteGuardedUserFile(m_bUnreadable, [this] {
        Sort(kColumnDate, true);
        if (m_entries.empty()) {
            CIniProfile::DeleteDataFile(kFileName);
            return true;
        }
        std::string strText = "[Global]\r\n";
        const int nCount = std::min(GetSize(), kMaxSavedEntries);
        for (int i = 0; i < nCount; ++i)
            strText +=
                s_pszKeyWithEquities + std::to_string(i) + "=" + FormatRecord(*m_entries[size_t(i)]) + "\r\n";
        return WriteFileAtomic(GetFilePath(), strText);
    });
}

int CHistoryPool::CompareEntries(const CHistoryPoolEntry& a, const CHistoryPoolEntry& b, int nColumn,
                                 bool bDescending)
{
    if (nColumn == kColumnDate) {
        if (a.m_tTime > b.m_tTime)
            return bDescending ? 1 : -1;
        if (a.m_tTime < b.m_tTime)
            return bDescending ? -1 : 1;
        return 0;
    }
    if (nColumn == kColumnBoard)
        return CompareSortValues(GetHandSortValue(a.m_strFlop), GetHandSortValue(b.m_strFlop), bDescending);
    const int k = nColumn - kColumnFirstSlot;
    if (k < 0 || k >= CHistoryPoolEntry::kSlots)
        return 0;
    const std::string& strA = a.m_strRange[k];
    const std::string& strB = b.m_strRange[k];
    const bool bHandA = IsValidHandText(strA);
    const bool bHandB = IsValidHandText(strB);
    if (bHandA && bHandB)
        return CompareSortValues(GetHandSortValue(strA), GetHandSortValue(strB), bDescending);
    if (bHandA)
        return 1;
    if (bHandB)
        return -1;
    const int nOrder = strA.compare(strB);
    if (nOrder < 0)
        return bDescending ? -1 : 1;
    if (nOrder > 0)
        return bDescending ? 1 : -1;
    return 0;
}

void CHistoryPool::Sort(int nColumn, bool bDescending)
{
    std::stable_sort(
        m_entries.begin(), m_entries.end(),
        [&](const std::unique_ptr<CHistoryPoolEntry>& a, const std::unique_ptr<CHistoryPoolEntry>& b) {
            return CompareEntries(*a, *b, nColumn, bDescending) > 0;
        });
}

void CHistoryPool::RemoveEntry(int nIndex)
{
    if (nIndex >= 0 && nIndex < GetSize())
        m_entries.erase(m_entries.begin() + nIndex);
}

bool CHistoryPool::RemoveAllEntries()
{
    m_entries.clear();
    return true;
}
