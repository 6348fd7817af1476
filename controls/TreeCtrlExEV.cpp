/*
 * Fills a tree with stored condition lists and writes the user's part of it back. Loading reads
 * the predefined file, then the user file behind a guard, and gives each line an item whose record
 * holds the list's save text. The range tree's editing code (save as, delete, new folder) works on
 * these items too and reaches the condition file through the overridden SaveUserdefinedRanges and
 * GetUserFilePath. That code makes plain range records, so GetConditionList turns them into
 * condition records when a list is asked for.
 */
#include "controls/TreeCtrlExEV.h"

#include "common/IniProfile.h"
#include "common/StringIds.h"
#include "common/UserFileGuard.h"
#include "controls/model/ConditionTreeFile.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"

CTreeCtrlExEV::CTreeCtrlExEV(wxWindow* pParent, wxWindowID nId, const wxPoint& pos, const wxSize& size,
                             long nStyle)
    : CTreeCtrlEx(pParent, nId, pos, size, nStyle)
{
    m_nSelectionReportId = IDC_CONDITION_TREE;
    m_nDeleteLeafStringId = IDS_DELETE_LIST;
    Bind(wxEVT_LEFT_DCLICK, &CTreeCtrlExEV::OnDoubleClick, this);
}

ConditionTreeItemData* CTreeCtrlExEV::NewRecord(const std::string& strSaveText, int nKind,
                                                const std::string& strLabel)
{
    auto* pData = new ConditionTreeItemData;
    pData->m_strRange = ToWx(strSaveText);
    pData->m_nKind = nKind;
    // An empty save text still counts as a range under the label "none", which sets that entry
    // apart from a plain folder line.
    pData->m_bHasRange = !strSaveText.empty() || strLabel == "none";
    pData->m_pList = MakeConditionList(strSaveText);
    return pData;
}

void CTreeCtrlExEV::LoadConditions()
{
    BeginLoading();
    for (const RangeTreeLine& line : ReadPredefinedConditionFile(GetPredefinedConditionFilePath())) {
        const wxTreeItemId item =
            InsertLoadedLine(line.nDepth, ToWx(line.strLabel),
                             NewRecord(line.strRange, RangeTreeItemData::kPredefined, line.strLabel), 0);
        if (!line.strRange.empty())
            SetItemBold(item, true);
        if (line.nImage >= 0) {
            SetItemImage(item, line.nImage, wxTreeItemIcon_Normal);
            SetItemImage(item, line.nImage, wxTreeItemIcon_Selected);
        }
    }
    const std::string strRootLabel = ToUtf8(LoadResourceString(IDS_USER_CONDITIONS));
    bool bRootRead = false;
    const std::string strUserPath = GetUserFilePath();
    std::vector<RangeTreeLine> userLines;
    // The guard works on m_bUserFileUnreadable, the same flag SaveUserdefinedConditions hands to
    // the guard when writing.
    ReadGuardedUserFile(
        strUserPath, m_bUserFileUnreadable,
        [&] {
            bool bRead = false;
            userLines = ReadUserConditionFile(strUserPath, strRootLabel, &bRead);
            return bRead;
        },
        &IsWholeUserConditionFile);
    for (const RangeTreeLine& line : userLines) {
        // The first line of the user file is the root and each later one starts as a list; the
        // walk further down turns those without text into folders.
        const int nKind = bRootRead ? RangeTreeItemData::kUserRange : RangeTreeItemData::kUserRoot;
        const wxTreeItemId item = InsertLoadedLine(line.nDepth, ToWx(line.strLabel),
                                                   NewRecord(line.strRange, nKind, line.strLabel), 0);
        if (bRootRead && !line.strLabel.empty())
            SetItemBold(item, true);
        bRootRead = true;
    }
    // No user line was read, so the root is made here: saving starts from it, and new lists made
    // from a predefined item go under it.
    if (!FindUserdefinedRoot().IsOk())
        InsertLoadedLine(0, ToWx(strRootLabel), NewRecord("", RangeTreeItemData::kUserRoot, strRootLabel), 0);
    // A user item without a list is a folder.
    for (wxTreeItemId item = FindUserdefinedRoot(); item.IsOk(); item = GetNextItemPreorder(item)) {
        RangeTreeItemData* pData = GetRangeData(item);
        if (pData && pData->m_nKind == RangeTreeItemData::kUserRange && pData->m_strRange.empty()) {
            pData->m_nKind = RangeTreeItemData::kUserFolder;
            SetItemBold(item, false);
        }
    }
    EndLoading();
}

bool CTreeCtrlExEV::SaveUserdefinedConditions()
{
    const wxTreeItemId root = FindUserdefinedRoot();
    if (!root.IsOk())
        return false;
    std::vector<RangeTreeLine> lines;
    const int nRootDepth = GetItemDepth(root);
    for (wxTreeItemId item = root; item.IsOk(); item = GetNextItemPreorder(item)) {
        const RangeTreeItemData* pData = GetRangeData(item);
        if (!pData || pData->m_nKind == RangeTreeItemData::kPredefined)
            continue;
        RangeTreeLine line;
        // Depths are stored relative to the user root: with the root at depth 1, an item at depth
        // 3 is written as 2.
        line.nDepth = GetItemDepth(item) - nRootDepth;
        line.strLabel = ToUtf8(GetItemLabel(item));
        line.strRange = ToUtf8(pData->m_strRange);
        lines.push_back(std::move(line));
    }
    return WriteGuardedUserFile(m_bUserFileUnreadable,
                                [&] { return WriteUserConditionFile(GetUserFilePath(), lines); });
}

std::string CTreeCtrlExEV::GetUserFilePath() const
{
    return GetUserConditionFilePath();
}

bool CTreeCtrlExEV::SaveUserdefinedRanges(wxWindow*)
{
    return SaveUserdefinedConditions();
}

void CTreeCtrlExEV::SaveConditionListAs(const std::string& strSaveText, int nX, int nY)
{
    wxString strName = GetItemText(GetSelection());
    // A text such as "Raise {12}" proposes "Raise"; the blank left before the brace is trimmed
    // below.
    const size_t nBrace = strName.find('{');
    if (nBrace != wxString::npos)
        strName.erase(nBrace);
    SaveRangeAsWithPrompt(strName.Trim(true).Trim(false), ToWx(strSaveText), nX, nY,
                          LoadResourceString(IDS_SAVE_LIST_CAPTION), LoadResourceString(IDS_NEW_NAME_PROMPT));
}

// The returned list belongs to the item's record. It ends when the record is deleted, or when this
// is called again after the text has changed, so callers must not keep the pointer.
const CConditionTextSource* CTreeCtrlExEV::GetConditionList(const wxTreeItemId& item)
{
    RangeTreeItemData* pData = GetRangeData(item);
    if (!pData || pData->m_strRange.empty())
        return nullptr;
    auto* pCondition = dynamic_cast<ConditionTreeItemData*>(pData);
    if (!pCondition) {
        // A record the range tree's editing made: it becomes a condition record holding the list.
        pCondition = NewRecord(ToUtf8(pData->m_strRange), pData->m_nKind, ToUtf8(GetItemLabel(item)));
        pCondition->m_bChecked = pData->m_bChecked;
        pCondition->m_nCheckedCount = pData->m_nCheckedCount;
        pCondition->m_nChildCount = pData->m_nChildCount;
        // The old record is read above and SetItemData does not free what it replaces, so it is
        // deleted only once the item holds the new one.
        SetItemData(item, pCondition);
        delete pData;
    } else if (!pCondition->m_pList || pCondition->m_pList->GetSaveText() != ToUtf8(pCondition->m_strRange)) {
        // SaveRange overwrites a stored list by changing the record's text alone, so a list made
        // earlier can be out of date; comparing the save texts finds that.
        pCondition->m_pList = MakeConditionList(ToUtf8(pCondition->m_strRange));
    }
    return pCondition->m_pList.get();
}

void CTreeCtrlExEV::LoadTreeState(const CIniProfile& store, const std::string& strSection, bool bWithChecks)
{
    CTreeCtrlEx::LoadTreeState(store, strSection, bWithChecks);
    if (!bWithChecks)
        return;
    const size_t nChecks = store.GetString(strSection, "CheckState", "").size();
    size_t j = 0;
    // The index j counts items in preorder against the length of the text: with 3 characters and 5
    // items, the items at 3 and 4 are unchecked, and with an empty text all of them are.
    for (wxTreeItemId item = GetFirstRootItem(); item.IsOk(); item = GetNextItemPreorder(item), ++j)
        if (j >= nChecks)
            SetCheck(item, false);
}

// Stands in for the range tree's version, which would evaluate the save text as a range and add a
// suffix and group entries.
void CTreeCtrlExEV::UpdateItemLabel(const wxTreeItemId& item)
{
    const RangeTreeItemData* pData = GetRangeData(item);
    if (pData && pData->m_nKind == RangeTreeItemData::kUserRange)
        SetItemBold(item, true);
}

void CTreeCtrlExEV::OnDoubleClick(wxMouseEvent& event)
{
    event.Skip();
    // After the tree's own handling (which may expand or collapse a folder).
    CallAfter([this] { SendToOwner(WM_TREE_ITEM_DBLCLK, 0); });
}
