/*
 * Keeps recently used paths, newest first and without duplicates, up to a fixed number, and stores
 * them in a profile section as File1, File2 and so on. RecentFileLists runs two such lists side by
 * side: both take an added path, and Filter rebuilds the menu list from the full one. After Add
 * the menu list holds the new path whatever its extension, until Filter runs again.
 */
#include "controls/model/RecentFileList.h"

#include "common/IniProfile.h"

#include <algorithm>

// A limit of at least 1 keeps the cast to size_t in Add from seeing a negative number.
CRecentFileList::CRecentFileList(std::string strSection, int nMaxEntries)
    : m_strSection(std::move(strSection)), m_nMaxEntries(std::max(1, nMaxEntries))
{
}

void CRecentFileList::Add(const std::string& strPath)
{
    if (strPath.empty())
        return;
    // Taking the path out first turns a repeated Add into a move to the front. With a limit of 3,
    // A B C becomes C A B after adding C, but D A B after adding D.
    RemovePath(strPath);
    m_aPaths.insert(m_aPaths.begin(), strPath);
    if (GetSize() > m_nMaxEntries)
        m_aPaths.resize(static_cast<size_t>(m_nMaxEntries));
}

void CRecentFileList::Remove(int nIndex)
{
    if (nIndex >= 0 && nIndex < GetSize())
        m_aPaths.erase(m_aPaths.begin() + nIndex);
}

bool CRecentFileList::RemovePath(const std::string& strPath)
{
    const auto it = std::find(m_aPaths.begin(), m_aPaths.end(), strPath);
    if (it == m_aPaths.end())
        return false;
    m_aPaths.erase(it);
    return true;
}

std::string CRecentFileList::GetAt(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetSize() ? m_aPaths[static_cast<size_t>(nIndex)] : std::string();
}

void CRecentFileList::ReadList(const CIniProfile& profile)
{
    m_aPaths.clear();
    // Empty slots are skipped, so File1 and File3 alone become entries 0 and 1.
    for (int i = 1; i <= m_nMaxEntries; ++i) {
        const std::string strPath = profile.GetString(m_strSection, "File" + std::to_string(i), "");
        if (!strPath.empty() && std::find(m_aPaths.begin(), m_aPaths.end(), strPath) == m_aPaths.end())
            m_aPaths.push_back(strPath);
    }
}

void CRecentFileList::WriteList(CIniProfile& profile) const
{
    // Slots past the end are written as empty strings, so paths of a longer earlier list do not
    // come back on the next read.
    for (int i = 1; i <= m_nMaxEntries; ++i)
        profile.WriteString(m_strSection, "File" + std::to_string(i), GetAt(i - 1));
}

void CRecentFileList::FilterFrom(const CRecentFileList& full, std::string_view strExtension)
{
    // Cleared before full is read, so full must be a different list.
    m_aPaths.clear();
    for (const std::string& strPath : full.GetPaths())
        if (strPath.find(strExtension) != std::string::npos && GetSize() < m_nMaxEntries)
            m_aPaths.push_back(strPath);
}

void RecentFileLists::Read(const CIniProfile& profile)
{
    m_menuList.ReadList(profile);
    m_fullList.ReadList(profile);
}

void RecentFileLists::Write(CIniProfile& profile) const
{
    m_fullList.WriteList(profile);
    m_menuList.WriteList(profile);
}

void RecentFileLists::Add(const std::string& strPath)
{
    m_menuList.Add(strPath);
    m_fullList.Add(strPath);
}

void RecentFileLists::Filter(bool bEVWindowActive)
{
    m_menuList.FilterFrom(m_fullList, bEVWindowActive ? ".bev" : ".tbf");
}
