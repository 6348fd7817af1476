#pragma once

#include <string>
#include <string_view>
#include <vector>

class CIniProfile;

// A most-recently-used list of file paths, newest first, of at most a fixed number of entries. Adding a
// path already in the list (same text) moves it to the top; a new path goes to the top and the oldest
// falls out when the list is full. Stored in one section of the settings store as "File1" ... "FileN"
// (empty slots are written as empty values and skipped when read).
class CRecentFileList
{
  public:
    CRecentFileList(std::string strSection, int nMaxEntries);

    void Add(const std::string& strPath);
    // Removes the entry at nIndex; an index outside the list does nothing.
    void Remove(int nIndex);
    // Removes the first entry equal to strPath; false when there is none.
    bool RemovePath(const std::string& strPath);
    void Clear() { m_aPaths.clear(); }

    int GetSize() const { return static_cast<int>(m_aPaths.size()); }
    // The entry at nIndex, "" outside the list.
    std::string GetAt(int nIndex) const;
    const std::vector<std::string>& GetPaths() const { return m_aPaths; }
    int GetMaxEntries() const { return m_nMaxEntries; }

    // Reads and writes the section "File1" ... ; reading replaces the list.
    void ReadList(const CIniProfile& profile);
    void WriteList(CIniProfile& profile) const;

    // Rebuilds this list from the full list: every entry that contains strExtension anywhere in its text,
    // newest first.
    void FilterFrom(const CRecentFileList& full, std::string_view strExtension);

  private:
    std::string m_strSection;
    int m_nMaxEntries;
    std::vector<std::string> m_aPaths;
};

// The two lists of the program: the menu's list of the active window's files ("Recent File List") and
// the full list of scenario (.tbf) and decision-tree (.bev) files ("My Recent File List"), each of 10.
struct RecentFileLists
{
    CRecentFileList m_menuList{"Recent File List", 10};
    CRecentFileList m_fullList{"My Recent File List", 10};

    void Read(const CIniProfile& profile);
    void Write(CIniProfile& profile) const;
    // Adds the path to both lists.
    void Add(const std::string& strPath);
    // The menu list for the main window (".tbf") or the EV window (".bev").
    void Filter(bool bEVWindowActive);
};
