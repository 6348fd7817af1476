/*
 * Loads hand rankings from two ini files and converts both ways between percentage spans of a
 * ranking and sets of hand classes. Each ranking goes through SetRanking, which fills the position
 * table that span selection reads and the three-character text that saving and span searching
 * read. An edit to a user ranking changes the array, writes the user file and loads both files
 * again, so indices may shift and the selection is lost. The current ranking survives such a
 * reload and changes only in SelectPercentRange.
 */
#include "core/range/PredefinedHandRanges.h"

#include "common/AppSettings.h"
#include "common/CardText.h"
#include "common/Formatting.h"
#include "common/HandClassNames.h"
#include "common/SystemServices.h"
#include "common/UserFileChecks.h"
#include "common/UserFileGuard.h"
#include "common/UserNotices.h"
#include "core/range/HandRangeBase.h"
#include "platform/base/Encoding.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"

#include <algorithm>
#include <vector>

namespace {
constexpr const char* s_pszBlanks = " \t\r\n";
constexpr size_t s_nMaxNameLine = 2000;
constexpr size_t s_nMaxRankingLine = 999;
constexpr size_t s_nMaxFileBytes = 4u << 20;

// Shares of the 1326 combinations in percent.
constexpr double s_dPairShare = 600.0 / 1326.0;
// A pair has 6 combinations, a suited class 4 and an offsuit one 12. Over 13, 78 and 78 classes
// that is 78 + 312 + 936 = 1326, so the shares of a complete ranking add up to 100.
constexpr double s_dSuitedShare = 400.0 / 1326.0;
constexpr double s_dOffsuitShare = 1200.0 / 1326.0;

// One class of a ranking line.
struct RankingClass
{
    int m_nGrid = -1;        // rankings grid index
    double m_dShare = 0.0;   // percent of the 1326 combinations
    std::string m_strStored; // three characters: "AAo", "AKs", "AKo"
};

std::string Trimmed(std::string strText)
{
    TrimChars(strText, s_pszBlanks, true, true);
    return strText;
}

// A class name as ParseHandClassName reads it, with its share and stored form.
bool ParseRankingClass(const std::string& strToken, RankingClass& cls)
{
    const int nGrid = ParseHandClassName(strToken);
    if (nGrid < 0)
        return false;
    // The side of the diagonal tells suited from offsuit. With 13 ranks, grid 1 is row 0, column 1
    // (suited) and grid 13 is row 1, column 0 (offsuit); taking the smaller index first gives both
    // the same two rank letters.
    const int nRow = nGrid / kRankCount, nColumn = nGrid % kRankCount;
    const std::string strRanks =
        RankIndexToText(std::min(nRow, nColumn)) + RankIndexToText(std::max(nRow, nColumn));
    if (nRow == nColumn)
        cls = {nGrid, s_dPairShare, strRanks + "o"};
    else if (nRow < nColumn)
        cls = {nGrid, s_dSuitedShare, strRanks + "s"};
    else
        cls = {nGrid, s_dOffsuitShare, strRanks + "o"};
    return true;
}

double StoredShare(const std::string& strStored)
{
    if (strStored[0] == strStored[1])
        return s_dPairShare;
    return strStored[2] == 's' ? s_dSuitedShare : s_dOffsuitShare;
}

} // namespace

// The length 3 given with the character set keeps the NUL byte in it; without the length the set
// would end before that byte.
bool CPredefinedHandRanges::IsStorableRankingName(const std::string& strName)
{
    // The name must read back as written: one line of at most s_nMaxNameLine bytes with its brackets,
    // UTF-8 (other bytes read back as Windows-1252), nothing the reader trims at its ends.
    return !strName.empty() && strName.size() + 2 <= s_nMaxNameLine &&
           strName.find_first_of(std::string("\r\n\0", 3)) == std::string::npos && IsValidUtf8(strName) &&
           Trimmed(strName) == strName;
}

bool IsCompleteRankingText(const std::string& strText)
{
    return IsCompleteHandClassList(strText);
}

CPredefinedHandRanges::CPredefinedHandRanges(const CAppSettings* pSettings) : m_pSettings(pSettings)
{
    Clear();
    LoadRankings();
}

// The stored ranking texts stay in place: GetRankingText hides them while the count is 0, and
// SetRanking empties a slot's text before filling it again.
void CPredefinedHandRanges::Clear()
{
    for (HandRankingRecord& record : m_Rankings) {
        record.m_strName.clear();
        record.m_bUserdefined = false;
        std::fill(std::begin(record.m_dPosition), std::end(record.m_dPosition), 0.0);
    }
    m_nCount = 0;
    ClearSelection();
}

void CPredefinedHandRanges::ClearSelection()
{
    std::fill(std::begin(m_bSelected), std::end(m_bSelected), 0);
}

int CPredefinedHandRanges::GetCount() const
{
    return m_nCount;
}

std::string CPredefinedHandRanges::GetRankingName(int nIndex) const
{
    return nIndex >= 0 && nIndex < m_nCount ? m_Rankings[nIndex].m_strName : std::string();
}

bool CPredefinedHandRanges::IsUserdefined(int nIndex) const
{
    return nIndex >= 0 && nIndex < m_nCount && m_Rankings[nIndex].m_bUserdefined;
}

std::string CPredefinedHandRanges::GetRankingText(int nIndex) const
{
    return nIndex >= 0 && nIndex < m_nCount ? m_strRankingText[nIndex] : std::string();
}

double CPredefinedHandRanges::GetClassPosition(int nIndex, int nGrid) const
{
    if (nIndex < 0 || nIndex >= m_nCount || nGrid < 0 || nGrid >= kClassCount)
        return -1.0;
    return m_Rankings[nIndex].m_dPosition[nGrid];
}

bool CPredefinedHandRanges::IsClassSelected(int nGrid) const
{
    return nGrid >= 0 && nGrid < kClassCount && m_bSelected[nGrid] != 0;
}

// A position is the sum of the shares before the class. For "AA,KK,AKs" the positions are 0,
// 0.4525 and 0.9050, and the stored text is "AAoKKoAKs". A class listed twice keeps its later
// position and adds its share both times.
void CPredefinedHandRanges::SetRanking(int nIndex, const std::string& strText, const std::string& strName,
                                       bool bUserdefined)
{
    if (nIndex < 0 || nIndex >= kMaxRankings)
        return;
    HandRankingRecord& record = m_Rankings[nIndex];
    record.m_strName = strName;
    record.m_bUserdefined = bUserdefined;
    std::fill(std::begin(record.m_dPosition), std::end(record.m_dPosition), 0.0);
    std::string& strStored = m_strRankingText[nIndex];
    strStored.clear();
    double dSum = 0.0;
    for (const std::string& strToken : SplitHandClassList(strText)) {
        // A token that names no class is left out, so it neither takes a share nor moves a position.
        RankingClass cls;
        if (!ParseRankingClass(strToken, cls))
            continue;
        strStored += cls.m_strStored;
        record.m_dPosition[cls.m_nGrid] = dSum;
        dSum += cls.m_dShare;
    }
}

std::string CPredefinedHandRanges::GetPredefinedFilePath()
{
    return GetProgramFilePath(kProgramFileName);
}

std::string CPredefinedHandRanges::GetUserFilePath()
{
    return JoinPath(GetDataFolder(), kUserFileName);
}

// The program file must be read first: both files append at m_nCount, and the predefined rankings
// need the lowest indices.
void CPredefinedHandRanges::LoadRankings()
{
    m_nCount = 0;
    const std::string strProgramFile = GetPredefinedFilePath();
    if (!ReadRankingFile(strProgramFile, false))
        ReportMissingProgramFile(strProgramFile);
    const std::string strUserFile = GetUserFilePath();
    // Each ranking is its name line and one whole ranking line.
    ReadGuardedUserFile(
        strUserFile, m_bUserFileUnreadable, [&] { return ReadRankingFile(strUserFile, true); },
        [](std::string_view bytes) {
            return IsWholeSectionFile(
                bytes, [](std::string_view, const std::vector<std::string_view>& values) {
                    return values.size() == 1 && IsCompleteRankingText(std::string(values[0]));
                });
        });
}

bool CPredefinedHandRanges::ReadRankingFile(const std::string& strPath, bool bUserdefined)
{
    std::vector<std::string> lines;
    if (!ReadTextLines(strPath, lines, s_nMaxFileBytes))
        return false;
    // The bound i + 1 leaves out a name on the last line, which has no ranking line after it. Once
    // the store is full, the remaining lines are ignored and the read still succeeds.
    for (size_t i = 0; i + 1 < lines.size() && m_nCount < kMaxRankings; ++i) {
        const std::string strNameLine = Trimmed(lines[i]);
        if (strNameLine.empty() || strNameLine[0] != '[')
            continue;
        // The line after a name line is its ranking, whatever it holds.
        const std::string strRanking = Trimmed(lines[++i]);
        if (strNameLine.size() > s_nMaxNameLine || strRanking.size() > s_nMaxRankingLine)
            continue;
        // The closing bracket is optional, and just one is removed, so a name that itself ends in
        // "]" survives: "[a]]" gives "a]".
        std::string strName = strNameLine.substr(1);
        if (!strName.empty() && strName.back() == ']')
            strName.pop_back();
        // The user's file is outside input: take only whole rankings with a name.
        if (bUserdefined && (!IsStorableRankingName(strName) || !IsCompleteRankingText(strRanking)))
            continue;
        // SetRanking leaves the count alone, so a ranking becomes visible to the getters only with
        // the increment after it.
        SetRanking(m_nCount, strRanking, strName, bUserdefined);
        ++m_nCount;
    }
    return true;
}

bool CPredefinedHandRanges::SaveUserRankings() const
{
    std::string strFile;
    for (int i = 0; i < m_nCount; ++i) {
        const std::string& strStored = m_strRankingText[i];
        // Skipping nameless records is what makes a deletion work, since DeleteUserRanking only
        // blanks its record.
        if (!m_Rankings[i].m_bUserdefined || m_Rankings[i].m_strName.empty() || strStored.empty())
            continue;
        strFile += "[" + m_Rankings[i].m_strName + "]\n";
        std::string strLine;
        // Turns the stored form back into the file form, where a pair has no suffix: "AAoAKs"
        // becomes "AA,AKs".
        for (size_t n = 0; n + 3 <= strStored.size(); n += 3) {
            if (n > 0)
                strLine += ',';
            const bool bPair = strStored[n] == strStored[n + 1];
            strLine += strStored.substr(n, bPair ? 2 : 3);
        }
        strFile += strLine + "\n\n";
    }
    return WriteGuardedUserFile(m_bUserFileUnreadable,
                                [&] { return WriteTextFile(GetUserFilePath(), strFile); });
}

bool CPredefinedHandRanges::SaveAndReload()
{
    // The indices after a change are those of the files as just written and read again.
    const bool bSaved = SaveUserRankings();
    // The reload also runs after a failed write. Memory then shows what the files hold, and the
    // change that could not be saved is gone.
    Clear();
    LoadRankings();
    return bSaved;
}

bool CPredefinedHandRanges::StoreUserRanking(const std::string& strText, const std::string& strName,
                                             int nIndex)
{
    if (!IsCompleteRankingText(strText) || !IsStorableRankingName(strName))
        return false;
    if (nIndex == -1) {
        if (m_nCount >= kMaxRankings)
            return false;
        // The count has to grow before the save, because SaveUserRankings stops at m_nCount and
        // would miss the new ranking.
        nIndex = m_nCount++;
    } else if (nIndex < 0 || nIndex >= m_nCount || !m_Rankings[nIndex].m_bUserdefined ||
               m_Rankings[nIndex].m_strName != strName) {
        return false;
    }
    SetRanking(nIndex, strText, strName, true);
    return SaveAndReload();
}

bool CPredefinedHandRanges::DeleteUserRanking(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_nCount || !m_Rankings[nIndex].m_bUserdefined)
        return false;
    // The blank record is left out of the written file, and the reload closes the gap: with user
    // rankings at 29, 30 and 31, deleting 30 moves 31 to 30.
    SetRanking(nIndex, std::string(), std::string(), true);
    return SaveAndReload();
}

void CPredefinedHandRanges::SelectPercentRange(int nRanking, double dTo, double dFrom)
{
    // Besides having nothing to mark, an empty store would give std::clamp an upper bound of -1,
    // below its lower bound.
    if (m_nCount <= 0) {
        ClearSelection();
        return;
    }
    m_nCurrent = std::clamp(nRanking, 0, m_nCount - 1);
    const double* pPosition = m_Rankings[m_nCurrent].m_dPosition;
    // The test looks at where a class starts, not where it ends. From 0 to 0.5 in a ranking that
    // begins AA, KK marks both, as KK starts at 0.4525, though it ends at 0.9050. Without the dTo
    // test, a span of 0 to 0 would mark the first class.
    for (int nGrid = 0; nGrid < kClassCount; ++nGrid)
        m_bSelected[nGrid] = dTo > 0.0 && dFrom <= pPosition[nGrid] && pPosition[nGrid] <= dTo ? 1 : 0;
}

std::string CPredefinedHandRanges::GetSelectionText() const
{
    if (std::all_of(std::begin(m_bSelected), std::end(m_bSelected), [](int b) { return b != 0; }))
        return m_pSettings ? m_pSettings->m_strRandom : std::string("random");
    // The array starts uninitialized, so the index conversion must reach every class once for all
    // flags to be set.
    int bClassFlags[kClassCount];
    for (int nGrid = 0; nGrid < kClassCount; ++nGrid)
        bClassFlags[RankingsGridToClassIndex(nGrid)] = m_bSelected[nGrid];
    return CHandRangeBase::FormatClassRuns(bClassFlags);
}

int CPredefinedHandRanges::GetWeightDecimals() const
{
    return m_pSettings ? m_pSettings->m_nDecimals : Setting::Decimals.nDefault;
}

// The choice points to this object, which must outlive it. The decimals are a copy, so a later
// change of the setting needs a new choice.
RankingChoice CPredefinedHandRanges::MakeChoice(int nDefaultRanking) const
{
    return {this, nDefaultRanking, GetWeightDecimals()};
}

// Walks the current ranking from the top: classes the range lacks add to *pFrom until the first
// hit, then each further hit extends *pTo. In a ranking AA, KK, QQ, AKs, the text "KK,QQ" gives
// 0.4525 to 1.3575 and returns 1. "KK,AKs" stops at QQ, gives 0.4525 to 0.9050 and returns 0.
int CPredefinedHandRanges::GetRankingPercents(const std::string& strRangeText, double* pTo,
                                              double* pFrom) const
{
    CHandRangeBase range;
    range.SetText(strRangeText, MakeChoice(m_nCurrent));
    const std::string strClasses = range.GetText(1, GetWeightDecimals());
    *pFrom = 0.0;
    *pTo = 0.0;
    if (strClasses.empty())
        return 1;

    // The range's items as stored class names. An item with a weight prefix still takes part in the
    // search, but a range with several weights is never a plain stretch of the ranking.
    std::vector<std::string> items;
    bool bWeighted = false;
    for (std::string strItem : SplitHandClassList(strClasses)) {
        const size_t nColon = strItem.rfind(':');
        if (nColon != std::string::npos) {
            bWeighted = true;
            strItem.erase(0, nColon + 1);
        }
        // The ranking text stores pairs with an "o", so "AA" must become "AAo" to be found.
        if (strItem.size() == 2 && strItem[0] == strItem[1])
            strItem += 'o';
        items.push_back(strItem);
    }
    // Each match is removed, so whatever is left at the end lies outside the stretch.
    auto takeItem = [&items](const std::string& strClass) {
        const auto it = std::find(items.begin(), items.end(), strClass);
        if (it == items.end())
            return false;
        items.erase(it);
        return true;
    };

    const std::string strRanking = GetRankingText(m_nCurrent);
    size_t n = 0;
    // The condition itself takes the first matching class out of items, and the body does not run
    // for it. Its share is therefore added to *pTo after the loop. If nothing matches, n reaches
    // the end of the ranking and both results equal the sum of all its shares.
    for (; n + 3 <= strRanking.size() && !takeItem(strRanking.substr(n, 3)); n += 3)
        *pFrom += StoredShare(strRanking.substr(n, 3));
    *pTo = *pFrom;
    if (n + 3 <= strRanking.size()) {
        *pTo += StoredShare(strRanking.substr(n, 3));
        for (n += 3; n + 3 <= strRanking.size() && takeItem(strRanking.substr(n, 3)); n += 3)
            *pTo += StoredShare(strRanking.substr(n, 3));
    }
    // Leftover items mean classes beyond a gap or not in the ranking; either these or a weight
    // prefix rule out a plain stretch.
    return items.empty() && !bWeighted ? 1 : 0;
}
