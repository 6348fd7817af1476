#include "sharedobjects/model/BoardManagerPool.h"

#include "common/CardText.h"
#include "common/IniProfile.h"
#include "common/PoolFileReader.h"
#include "common/StringTokenizer.h"
#include "common/SystemServices.h"
#include "common/UserFileChecks.h"
#include "common/UserFileGuard.h"
#include "common/UserNotices.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {
constexpr size_t kBoardLineRoom = 19999;
constexpr size_t kFieldCount = 5;

std::string FieldOrDash(const std::string& strField)
{
    return strField.empty() ? std::string("-") : strField;
}

int CompareKeys(std::int32_t nKeyA, std::int32_t nKeyB, bool bDescending)
{
    if (nKeyA != 0 && nKeyB != 0) {
        if (nKeyA == nKeyB)
            return 0;
        const int nResult = nKeyA < nKeyB ? 1 : -1;
        return bDescending ? -nResult : nResult;
    }
    if (nKeyA != 0)
        return 1;
    return nKeyB != 0 ? -1 : 0;
}

std::string ToLowerAscii(std::string strText)
{
    std::transform(strText.begin(), strText.end(), strText.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return strText;
}
} // namespace

CBoardManagerPoolEntry::CBoardManagerPoolEntry(std::string strFlop, std::string strTurn, std::string strRiver,
                                               std::string strDead, std::string strCategory)
    : m_strFlop(std::move(strFlop)), m_strTurn(std::move(strTurn)), m_strRiver(std::move(strRiver)),
      m_strDead(std::move(strDead)), m_strCategory(std::move(strCategory))
{
}

bool CBoardManagerPoolEntry::SameAs(const CBoardManagerPoolEntry& other) const
{
    return m_strFlop == other.m_strFlop && m_strTurn == other.m_strTurn && m_strRiver == other.m_strRiver &&
           m_strDead == other.m_strDead && m_strCategory == other.m_strCategory;
}

bool IsStorableBoardField(const std::string& strText)
{
    return strText != "-" && strText.find_first_of("|\r\n") == std::string::npos &&
           TrimPoolLine(strText) == strText;
}

CBoardManagerPool::CBoardManagerPool()
{
    Load();
}

CBoardManagerPool::~CBoardManagerPool()
{
    if (!Save())
        ReportSaveFailure(GetFilePath());
}

std::string CBoardManagerPool::GetFilePath()
{
    return JoinPath(GetDataFolder(), kFileName);
}

bool CBoardManagerPool::IsWholeFile(std::string_view bytes)
{
    // The pool deletes the file rather than leave it empty.
    return IsWholeIniFile(bytes, false, [](std::string_view strKey, std::string_view strValue) {
        return strKey.starts_with("Board") && CountFields(strValue, '|') == kFieldCount;
    });
}

bool CBoardManagerPool::Load()
{
    RemoveAllEntries();
    const std::string strPath = GetFilePath();
    CPoolFileReader reader;
    if (!ReadGuardedUserFile(
            strPath, m_bUnreadable, [&] { return reader.Open(strPath); }, &CBoardManagerPool::IsWholeFile))
        return false;
    std::vector<CBoardManagerPoolEntry> boards;
    std::string strPiece;
    while (reader.ReadLine(strPiece, kBoardLineRoom)) {
        // Fields are read as the file can hold them (see IsStorableBoardField), so that what is saved reads
        // back the same: a CR inside the line as a blank, blanks at a field's ends dropped.
        const std::string strLine = OneLine(DecodePoolLine(strPiece));
        const size_t nEquals = strLine.find('=');
        if (nEquals == std::string::npos || strLine.compare(0, 5, "Board") != 0)
            continue;
        CStringTokenizer tokenizer('|');
        tokenizer.SetText(std::string_view(strLine).substr(nEquals + 1));
        std::string strFields[kFieldCount];
        for (std::string& strField : strFields) {
            strField = TrimPoolLine(tokenizer.NextToken());
            if (strField == "-")
                strField.clear();
        }
        boards.emplace_back(strFields[0], strFields[1], strFields[2], strFields[3], strFields[4]);
    }
    // AddEntry puts each board on top; adding from the last line up keeps the file's order, and of two
    // equal boards the upper one stays.
    for (auto it = boards.rbegin(); it != boards.rend(); ++it) {
        RemoveEntryIfSame(*it);
        InsertAt(0, std::make_unique<CBoardManagerPoolEntry>(*it));
    }
    return true;
}

bool CBoardManagerPool::Save() const
{
    return WriteGuardedUserFile(m_bUnreadable, [this] {
        // Replaced by the atomic write, never deleted first: a failed write keeps the old boards.
        if (IsEmpty()) {
            CIniProfile::DeleteDataFile(kFileName);
            return true;
        }
        std::string strText = "[Global]\r\n";
        const int nCount = std::min(GetSize(), kMaxSavedBoards);
        for (int i = 0; i < nCount; ++i) {
            const CBoardManagerPoolEntry& entry = *m_aEntries[static_cast<size_t>(i)];
            strText += "Board" + std::to_string(i) + "=" + FieldOrDash(entry.m_strFlop) + "|" +
                       FieldOrDash(entry.m_strTurn) + "|" + FieldOrDash(entry.m_strRiver) + "|" +
                       FieldOrDash(entry.m_strDead) + "|" + FieldOrDash(entry.m_strCategory) + "\r\n";
        }
        return WriteFileAtomic(GetFilePath(), strText);
    });
}

bool CBoardManagerPool::AddEntry(const std::string& strFlop, const std::string& strTurn,
                                 const std::string& strRiver, const std::string& strDead,
                                 const std::string& strCategory)
{
    for (const std::string* pField : {&strFlop, &strTurn, &strRiver, &strDead, &strCategory})
        if (!pField->empty() && !IsStorableBoardField(*pField))
            return false;
    const CBoardManagerPoolEntry entry(strFlop, strTurn, strRiver, strDead, strCategory);
    RemoveEntryIfSame(entry);
    InsertAt(0, std::make_unique<CBoardManagerPoolEntry>(entry));
    return true;
}

void CBoardManagerPool::RemoveEntryIfSame(const CBoardManagerPoolEntry& entry)
{
    for (int i = GetSize() - 1; i >= 0; --i)
        if (m_aEntries[static_cast<size_t>(i)]->SameAs(entry))
            RemoveEntry(i);
}

int CBoardManagerPool::CompareEntries(const CBoardManagerPoolEntry& a, const CBoardManagerPoolEntry& b,
                                      int nColumn, bool bDescending)
{
    switch (nColumn) {
    case 0:
        return CompareKeys(GetHandSortValue(a.m_strFlop + a.m_strTurn + a.m_strRiver),
                           GetHandSortValue(b.m_strFlop + b.m_strTurn + b.m_strRiver), bDescending);
    case 1:
        return CompareKeys(GetHandSortValue(a.m_strDead), GetHandSortValue(b.m_strDead), bDescending);
    case 2: {
        const int nOrder = ToLowerAscii(a.m_strCategory).compare(ToLowerAscii(b.m_strCategory));
        if (nOrder == 0)
            return 0;
        const int nResult = nOrder < 0 ? 1 : -1;
        return bDescending ? -nResult : nResult;
    }
    default:
        return 0;
    }
}

void CBoardManagerPool::SortEntries(int nColumn, bool bDescending)
{
    std::vector<std::unique_ptr<CBoardManagerPoolEntry>> sorted;
    sorted.reserve(m_aEntries.size());
    for (auto& pEntry : m_aEntries) {
        auto it = std::find_if(sorted.begin(), sorted.end(), [&](const auto& pPlaced) {
            return CompareEntries(*pEntry, *pPlaced, nColumn, bDescending) >= 0;
        });
        sorted.insert(it, std::move(pEntry));
    }
    m_aEntries = std::move(sorted);
}
