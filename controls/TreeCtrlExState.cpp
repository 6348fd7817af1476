#include "common/IniProfile.h"
#include "common/SystemServices.h"
#include "common/UserNotices.h"
#include "controls/TreeCtrlEx.h"
#include "controls/model/TreeStateFile.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"

#include <memory>

namespace {

// Keys of a tree's section in the settings store.
constexpr const char* s_pszTreeState = "TreeState";
constexpr const char* s_pszCheckState = "CheckState";
constexpr const char* s_pszFirstVisible = "FirstVisible";
// The section whose expanded items go to TreeState.ini instead.
constexpr const char* s_pszHandRangeSection = "HandrangeDialog";

// The next item in visible order: the first child of an expanded item, else the next sibling of the
// item or of its nearest ancestor that has one.
wxTreeItemId NextVisibleInOrder(const wxTreeCtrl* pTree, const wxTreeItemId& item)
{
    if (pTree->ItemHasChildren(item) && pTree->IsExpanded(item)) {
        wxTreeItemIdValue cookie;
        const wxTreeItemId child = pTree->GetFirstChild(item, cookie);
        if (child.IsOk())
            return child;
    }
    for (wxTreeItemId up = item; up.IsOk() && up != pTree->GetRootItem(); up = pTree->GetItemParent(up)) {
        const wxTreeItemId next = pTree->GetNextSibling(up);
        if (next.IsOk())
            return next;
    }
    return wxTreeItemId();
}

// The first root-level item of any tree, with or without a hidden root.
wxTreeItemId FirstRootLevelItem(const wxTreeCtrl* pTree)
{
    const wxTreeItemId root = pTree->GetRootItem();
    if (!root.IsOk() || !pTree->HasFlag(wxTR_HIDE_ROOT))
        return root;
    wxTreeItemIdValue cookie;
    return pTree->GetFirstChild(root, cookie);
}

} // namespace

int GetFirstVisibleIndex(const wxTreeCtrl* pTree)
{
    if (!pTree)
        return 0;
    int nIndex = 0;
    for (wxTreeItemId item = FirstRootLevelItem(pTree); item.IsOk(); item = NextVisibleInOrder(pTree, item)) {
        wxRect rect;
        // Scrolling goes in steps of several pixels, so the row above may still show a sliver: the
        // first visible row is the first whose middle is in view.
        if (pTree->GetBoundingRect(item, rect) && rect.y + rect.height / 2 >= 0)
            return nIndex;
        ++nIndex;
    }
    return 0;
}

void SetFirstVisibleIndex(wxTreeCtrl* pTree, int n)
{
    if (!pTree || n < 0)
        return;
    wxTreeItemId item = FirstRootLevelItem(pTree);
    for (int i = 0; i < n && item.IsOk(); ++i)
        item = NextVisibleInOrder(pTree, item);
    if (!item.IsOk())
        return;
    // Scrolling to the last item first makes the wanted one come in from above, so it lands at the top.
    wxTreeItemId last = item;
    for (wxTreeItemId walk = item; walk.IsOk(); walk = NextVisibleInOrder(pTree, walk))
        last = walk;
    pTree->ScrollTo(last);
    pTree->ScrollTo(item);
}

bool CTreeCtrlEx::WriteTreeStateFile(const std::string& strText)
{
    return ::WriteTreeStateFile(strText);
}

std::string CTreeCtrlEx::ReadTreeStateFile()
{
    return ::ReadTreeStateFile();
}

void CTreeCtrlEx::SaveTreeState(CIniProfile& settings, const std::string& strSection, bool bWithChecks)
{
    std::string strExpanded;
    std::string strChecks;
    for (wxTreeItemId item = GetFirstRootItem(); item.IsOk(); item = GetNextItemPreorder(item)) {
        if (ItemHasChildren(item))
            strExpanded += IsExpanded(item) ? '1' : '0';
        strChecks += GetCheckState(item) == 2 ? '1' : '0';
    }
    if (strSection == s_pszHandRangeSection) {
        if (!WriteTreeStateFile(strExpanded))
            ReportSaveFailure(TreeStateFilePath());
    } else
        settings.WriteString(strSection, s_pszTreeState, strExpanded);
    if (bWithChecks)
        settings.WriteString(strSection, s_pszCheckState, strChecks);
    settings.WriteInt(strSection, s_pszFirstVisible, GetFirstVisibleIndex(this));
}

void CTreeCtrlEx::LoadTreeState(const CIniProfile& settings, const std::string& strSection, bool bWithChecks)
{
    const std::string strExpanded = strSection == s_pszHandRangeSection
                                        ? ReadTreeStateFile()
                                        : settings.GetString(strSection, s_pszTreeState, "");
    for (wxTreeItemId item = GetFirstRootItem(); item.IsOk(); item = GetNextItemPreorder(item))
        if (ItemHasChildren(item))
            Collapse(item);
    size_t i = 0;
    for (wxTreeItemId item = GetFirstRootItem(); item.IsOk(); item = GetNextItemPreorder(item)) {
        if (!ItemHasChildren(item))
            continue;
        if (i < strExpanded.size() && strExpanded[i] == '1')
            Expand(item);
        ++i;
    }
    if (bWithChecks) {
        const std::string strChecks = settings.GetString(strSection, s_pszCheckState, "");
        size_t j = 0;
        for (wxTreeItemId item = GetFirstRootItem(); item.IsOk() && j < strChecks.size();
             item = GetNextItemPreorder(item), ++j)
            SetCheckAndPropagate(item, strChecks[j] == '1');
    }
    const wxTreeItemId first = GetFirstRootItem();
    if (first.IsOk())
        SelectItem(first);
    SetFirstVisibleIndex(this, settings.GetInt(strSection, s_pszFirstVisible, 0));
}
