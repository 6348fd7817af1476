/*
 * Keeps a store of named condition states in step with a settings section. Loading prefers the
 * settings and turns to the program folder's file only when the section has no lines. Saving and
 * deleting change the store, write the whole list and reload it, so the store ends up showing what
 * can be read back. The first save therefore also copies entries that came from the file into the
 * settings, which are read from then on.
 */
#include "rangeeditor/model/PredefinedConditions.h"

#include "common/IniProfile.h"
#include "platform/base/Folders.h"
#include "platform/base/IniFile.h"

std::string GetPredefinedConditionsSection()
{
    return "HandRangeConditionsPredefined";
}

void LoadPredefinedConditions(CConditionStateStore& store, const CIniProfile& ini)
{
    const std::string strSection = GetPredefinedConditionsSection();
    const std::vector<std::string> aUserLines = ini.GetSectionLines(strSection);
    std::vector<std::string> aFileLines;
    if (aUserLines.empty()) {
        // Same budget as the settings reader: far more than any list of names needs.
        constexpr size_t kMaxSectionChars = 1500000;
        size_t nUsed = 0;
        for (std::string& strLine :
             IniGetSectionLines(GetProgramFilePath(kPredefinedConditionsFile), strSection)) {
            // Each line costs its length plus one, and one more is held back: with 1499990 used, a
            // line of 8 still fits and one of 9 ends the reading.
            if (nUsed + strLine.size() + 2 > kMaxSectionChars)
                break;
            nUsed += strLine.size() + 1;
            aFileLines.push_back(std::move(strLine));
        }
    }
    store.Load(aUserLines, aFileLines);
}

namespace {
void DeleteKey(CIniProfile& ini, const std::string& strName)
{
    // The key is deleted directly in the profile file, so the write lock has to be honoured here.
    if (!ini.m_bWriteLock)
        IniDeleteKey(ini.m_strProfilePath, GetPredefinedConditionsSection(), strName);
}
} // namespace

bool SavePredefinedConditions(const CConditionStateStore& store, CIniProfile& ini)
{
    bool bOk = true;
    // WriteString stands before bOk, so the remaining entries are still written after one has
    // failed.
    for (const auto& [strName, strState] : store.GetStoredEntries())
        bOk = ini.WriteString(GetPredefinedConditionsSection(), strName, strState) && bOk;
    return bOk;
}

bool IsValidConditionName(std::string_view strName)
{
    if (strName.empty() || strName.find_first_of("=\r\n") != std::string_view::npos)
        return false;
    // In an INI file these characters open a section header or a comment.
    if (strName.front() == '[' || strName.front() == ';')
        return false;
    return strName.front() != ' ' && strName.back() != ' ' && strName.front() != '\t' &&
           strName.back() != '\t';
}

bool SavePredefinedCondition(CConditionStateStore& store, CIniProfile& ini, const std::string& strName,
                             const std::string& strState)
{
    if (!IsValidConditionName(strName))
        return false;
    const int nOld = store.Find(strName);
    if (nOld >= 0) {
        // The key is replaced in the letter case typed now.
        DeleteKey(ini, store.GetEntry(nOld).strName);
        store.Remove(nOld);
    }
    store.Add(strName, strState);
    const bool bOk = SavePredefinedConditions(store, ini);
    LoadPredefinedConditions(store, ini);
    return bOk;
}

bool DeletePredefinedCondition(CConditionStateStore& store, CIniProfile& ini, int nIndex)
{
    // The bounds are tested first because GetEntry is called with the index.
    if (nIndex < 0 || nIndex >= store.GetCount() || store.GetEntry(nIndex).strState.empty())
        return false;
    // Saving does not delete keys, so the key must go separately, and its name has to be read
    // before Remove drops the entry.
    DeleteKey(ini, store.GetEntry(nIndex).strName);
    store.Remove(nIndex);
    const bool bOk = SavePredefinedConditions(store, ini);
    LoadPredefinedConditions(store, ini);
    return bOk;
}
