/*
 * Keeps a block of recent-file items in a menu it does not own. Attach sets where the block
 * starts, and each Rebuild removes the items counted in m_nItems before it inserts the new ones,
 * so Attach must come first.
 */
#include "controls/RecentFileMenu.h"

#include "controls/CommandIds.h"
#include "controls/model/RecentFileList.h"
#include "platform/ui/WxText.h"

#include <wx/menu.h>

#include <algorithm>

namespace {

constexpr size_t s_nLabelChars = 60;

// A recent file's menu text: its number and the path, shortened at the front when long.
wxString RecentFileLabel(int nIndex, const std::string& strPath)
{
    // An 80-character path becomes an ellipsis and its last 59 characters.
    wxString strShown = ToWx(strPath);
    if (strShown.length() > s_nLabelChars)
        strShown = wxString::FromUTF8("\xE2\x80\xA6") + strShown.Right(s_nLabelChars - 1);
    // Doubling ampersands comes after the cut, so the limit counts path characters and no pair is
    // split.
    strShown.Replace("&", "&&");
    return wxString::Format("&%d %s", nIndex + 1, strShown);
}

} // namespace

void CRecentFileMenu::Attach(wxMenu* pMenu, size_t nPosition)
{
    m_pMenu = pMenu;
    m_nPosition = nPosition;
    m_nItems = 0;
}

void CRecentFileMenu::Rebuild(const CRecentFileList& list)
{
    if (!m_pMenu)
        return;
    for (int i = 0; i < m_nItems; ++i)
        m_pMenu->Destroy(ID_FILE_MRU_FIRST + i);
    const int nEntries = std::min(list.GetSize(), ID_FILE_MRU_LAST - ID_FILE_MRU_FIRST + 1);
    // The placeholder counts as one item, so the next Rebuild removes it too.
    m_nItems = std::max(1, nEntries);
    if (nEntries == 0) {
        m_pMenu->Insert(m_nPosition, ID_FILE_MRU_FIRST, "Recent File");
        m_pMenu->Enable(ID_FILE_MRU_FIRST, false);
        return;
    }
    for (int i = 0; i < nEntries; ++i)
        m_pMenu->Insert(m_nPosition + static_cast<size_t>(i), ID_FILE_MRU_FIRST + i,
                        RecentFileLabel(i, list.GetAt(i)), ToWx(list.GetAt(i)));
}
