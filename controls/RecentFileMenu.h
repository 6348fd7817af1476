#pragma once

#include <cstddef>

class CRecentFileList;
class wxMenu;

// The recent-file entries of a File menu: a block of items with the ids ID_FILE_MRU_FIRST ... at a fixed
// position of the menu, rebuilt from a list ("&1 path" ...; one disabled "Recent File" item when the list
// is empty). Every window with a File menu of recent files keeps one.
class CRecentFileMenu
{
  public:
    // The block starts at item nPosition of pMenu (the menu is not owned).
    void Attach(wxMenu* pMenu, size_t nPosition);
    void Rebuild(const CRecentFileList& list);

  private:
    wxMenu* m_pMenu = nullptr;
    size_t m_nPosition = 0;
    int m_nItems = 0;
};
