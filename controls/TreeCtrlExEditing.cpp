// The editing operations of the range tree: save as, delete, new folder.
#include "controls/TreeCtrlEx.h"

#include "common/StringIds.h"
#include "common/ui/MessageBox.h"
#include "controls/RangeTreeDialogs.h"
#include "platform/ui/ResourceCatalogue.h"

#include <initializer_list>

namespace {
// String-table ids.

constexpr int s_nImageRange = 1;
// Has to equal the user folder picture used when the tree is loaded, or a new folder would look
// different until UpdateItemImage runs for it.
constexpr int s_nImageUserFolder = 5;

// One argument of a message: a number or a text.
struct MessageArg
{
    // Both constructors convert implicitly, so a call can mix counts and names in one braced list,
    // such as {nRanges, strText}.
    MessageArg(int nValue) : m_strText(wxString::Format("%d", nValue)) {}
    MessageArg(const wxString& strText) : m_strText(strText) {}
    wxString m_strText;
};

// Fills "%s", "%d" and "%0d" of a string-table text with the arguments in order ("%%" gives "%"). Only
// these forms are read, so a translated text can never read arguments it was not given; a form without
// an argument left stays as it is.
wxString FormatMessageText(const wxString& strFormat, std::initializer_list<MessageArg> args)
{
    wxString strOut;
    auto itArg = args.begin();
    for (size_t i = 0; i < strFormat.size(); ++i) {
        const wxUniChar c = strFormat[i];
        // A "%" as the last character has nothing after it to read and is copied like any other
        // character.
        if (c != '%' || i + 1 >= strFormat.size()) {
            strOut += c;
            continue;
        }
        // Two characters are enough to tell the forms apart, the longest being "0d" after the
        // percent sign.
        const wxString strRest = strFormat.substr(i + 1, 2);
        size_t nLength = 0;
        if (strRest.StartsWith("%")) {
            strOut += '%';
            ++i;
            continue;
        }
        if (strRest.StartsWith("s") || strRest.StartsWith("d"))
            nLength = 1;
        else if (strRest == "0d")
            nLength = 2;
        // Only the "%" is copied here; the characters after it follow in the next rounds, which
        // leaves the whole form as it was.
        if (nLength == 0 || itArg == args.end()) {
            strOut += c;
            continue;
        }
        // With {3, "A"}, "%0d in %s" becomes "3 in A": at the first "%" nLength is 2, which skips
        // "0d", and the loop's own step passes the "%". Inserted text is not scanned again, so a
        // name containing "%s" stays as typed.
        strOut += (itArg++)->m_strText;
        i += nLength;
    }
    return strOut;
}

bool AskYesNo(wxWindow* pParent, const wxString& strText)
{
    return ShowMessageBoxText(pParent, strText, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// A name as it can be stored: braces would end the label in the file and line breaks the line, so they
// become parentheses and blanks; the result is trimmed.
wxString StorableName(wxString strName)
{
    strName.Replace("{", "(");
    strName.Replace("}", ")");
    for (const char* psz : {"\r", "\n", "\t"})
        strName.Replace(psz, " ");
    // Trimming comes last because a line break at either end has just become a blank: " AK{s}\n"
    // gives "AK(s)". The result can be empty, which callers have to check.
    return strName.Trim(true).Trim(false);
}

} // namespace

void CTreeCtrlEx::DeleteGroupEntries(const wxTreeItemId& item)
{
    // The entries are collected first, since deleting a child during the walk would invalidate the
    // item and cookie the next step needs. Only direct children are looked at; nested entries go
    // with their parent.
    std::vector<wxTreeItemId> entries;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(item, cookie); child.IsOk(); child = GetNextChild(item, cookie)) {
        const RangeTreeItemData* pData = GetRangeData(child);
        if (pData && pData->m_nKind == RangeTreeItemData::kGroupEntry)
            entries.push_back(child);
    }
    for (const wxTreeItemId& entry : entries) {
        // The records have to be handled while the items still exist, so this comes before Delete.
        DeleteSubtreeData(entry);
        Delete(entry);
    }
}

void CTreeCtrlEx::SaveRangeAs(const wxString& strRangeText, int nX, int nY)
{
    SaveRange(true, wxString(), strRangeText, nX, nY, LoadResourceString(IDS_SAVE_RANGE_CAPTION),
              LoadResourceString(IDS_NEW_NAME_PROMPT));
}

void CTreeCtrlEx::SaveRangeAsWithPrompt(const wxString& strDefaultName, const wxString& strRangeText, int nX,
                                        int nY, const wxString& strCaption, const wxString& strPrompt)
{
    SaveRange(false, strDefaultName, strRangeText, nX, nY, strCaption, strPrompt);
}

// Common path of both save-as calls: find the selected record, ask for a name, choose the folder,
// then overwrite the range of that name or append a new one, and save the tree. Every return
// before that point leaves the records and the file unchanged.
void CTreeCtrlEx::SaveRange(bool bProposeLabel, const wxString& strDefaultName, const wxString& strRangeText,
                            int nX, int nY, const wxString& strCaption, const wxString& strPrompt)
{
    // A group entry is only a part of its range, so the selection climbs to the range itself.
    wxTreeItemId selected = GetSelection();
    while (selected.IsOk() && GetRangeData(selected) &&
           GetRangeData(selected)->m_nKind == RangeTreeItemData::kGroupEntry)
        selected = GetParentOf(selected);
    const RangeTreeItemData* pSelected = GetRangeData(selected);
    if (!pSelected)
        return;

    RangeTreeNameRequest request;
    request.pParent = GetParent();
    request.strCaption = strCaption;
    request.strPrompt = strPrompt;
    request.nPlaceX = nX;
    request.nPlaceY = nY;
    if (bProposeLabel) {
        // A user range may show a suffix behind its name, which GetItemLabel leaves out; other
        // items propose their whole text up to the first brace.
        wxString strLabel = pSelected->m_nKind == RangeTreeItemData::kUserRange ? GetItemLabel(selected)
                                                                                : GetItemText(selected);
        const size_t nBrace = strLabel.find('{');
        if (nBrace != wxString::npos)
            strLabel.erase(nBrace);
        request.strName = strLabel.Trim(true).Trim(false);
    } else {
        request.strName = wxString(strDefaultName).Trim(true).Trim(false);
    }
    if (!AskRangeTreeName(request))
        return;
    const wxString strName = StorableName(request.strName);
    // A name made only of blanks or line breaks is empty after cleaning and counts as no name.
    if (strName.empty())
        return;

    // A folder or the user root takes the range itself, a range passes it to the folder it stands
    // in, and a predefined item to the user root.
    wxTreeItemId target = selected;
    if (pSelected->m_nKind == RangeTreeItemData::kPredefined)
        target = FindUserdefinedRoot();
    else if (pSelected->m_nKind == RangeTreeItemData::kUserRange)
        target = GetParentOf(selected);
    if (!GetRangeData(target))
        return;
    Expand(target);

    wxTreeItemId stored;
    wxTreeItemIdValue cookie;
    // Only ranges directly in the target count as the same name: a folder called the same, or a
    // range in another folder, does not lead to the question. The comparison uses the label
    // without suffix and is case-sensitive.
    for (wxTreeItemId child = GetFirstChild(target, cookie); child.IsOk();
         child = GetNextChild(target, cookie)) {
        const RangeTreeItemData* pData = GetRangeData(child);
        if (pData && pData->m_nKind == RangeTreeItemData::kUserRange && GetItemLabel(child) == strName) {
            stored = child;
            break;
        }
    }
    if (stored.IsOk()) {
        SelectItem(stored);
        if (!AskYesNo(GetParent(), FormatMessageText(LoadResourceString(IDS_OVERWRITE_RANGE), {strName})))
            return;
        // The old entries were made from the old range text; UpdateItemLabel below only appends
        // new ones.
        DeleteGroupEntries(stored);
        RangeTreeItemData* pData = GetRangeData(stored);
        pData->m_strRange = strRangeText;
        pData->m_bHasRange = !strRangeText.empty();
        // The suffix must go before UpdateItemLabel reads the label, as GetItemLabel would
        // otherwise look for the old suffix in the new text. With an empty range text
        // UpdateItemLabel returns early and would leave it in place.
        pData->m_strSuffix.clear();
        pData->m_nId = -1;
        SetItemText(stored, strName);
    } else {
        // A plain record is made in a condition tree as well; CTreeCtrlExEV::GetConditionList
        // exchanges it when the list is first needed.
        auto* pData = new RangeTreeItemData;
        pData->m_strRange = strRangeText;
        pData->m_nKind = RangeTreeItemData::kUserRange;
        pData->m_bHasRange = !strRangeText.empty();
        stored = AppendItem(target, strName, s_nImageRange, s_nImageRange, pData);
        SetItemBold(stored, true);
    }
    UpdateItemLabel(stored);
    // Comes after UpdateItemLabel because the picture of a range depends on whether it has group
    // entries below it.
    UpdateItemImage(stored);
    SetFocus();
    SelectItem(stored);
    SaveUserdefinedRangesOrReport();
}

void CTreeCtrlEx::DeleteSelectedItem()
{
    const wxTreeItemId item = GetSelection();
    const RangeTreeItemData* pData = GetRangeData(item);
    // The user root, predefined items and group entries cannot be deleted on their own.
    if (!pData ||
        (pData->m_nKind != RangeTreeItemData::kUserRange && pData->m_nKind != RangeTreeItemData::kUserFolder))
        return;
    const wxString strText = GetItemText(item);
    wxString strQuestion;
    if (pData->m_nKind == RangeTreeItemData::kUserRange) {
        strQuestion = FormatMessageText(LoadResourceString(m_nDeleteLeafStringId), {strText});
    } else {
        // The question depends on the two counts: 3 ranges and no subfolder ask with
        // IDS_DELETE_FOLDER_RANGES, 3 ranges and 2 subfolders with IDS_DELETE_FOLDER_BOTH. The
        // arguments are filled in by position, so each text has to name them in the order given
        // here.
        int nRanges = 0;
        int nFolders = 0;
        CountChildren(item, nRanges, nFolders);
        if (nRanges == 0 && nFolders == 0)
            strQuestion = FormatMessageText(LoadResourceString(IDS_DELETE_EMPTY_FOLDER), {strText});
        else if (nFolders == 0)
            strQuestion = FormatMessageText(LoadResourceString(IDS_DELETE_FOLDER_RANGES), {nRanges, strText});
        else if (nRanges == 0)
            strQuestion =
                FormatMessageText(LoadResourceString(IDS_DELETE_FOLDER_SUBFOLDERS), {nFolders, strText});
        else
            strQuestion =
                FormatMessageText(LoadResourceString(IDS_DELETE_FOLDER_BOTH), {nRanges, nFolders, strText});
    }
    if (!AskYesNo(GetParent(), strQuestion))
        return;
    // The neighbour has to be read before the item is gone. After the last item of a folder there
    // is none, and the user root is selected instead.
    wxTreeItemId next = GetNextSibling(item);
    DeleteSubtreeData(item);
    Delete(item);
    SaveUserdefinedRangesOrReport();
    if (!next.IsOk())
        next = FindUserdefinedRoot();
    if (next.IsOk())
        SelectItem(next);
    SetFocus();
}

void CTreeCtrlEx::InsertFolder(const wxString& strName)
{
    wxTreeItemId target = GetSelection();
    while (GetRangeData(target) && GetRangeData(target)->m_nKind == RangeTreeItemData::kGroupEntry)
        target = GetParentOf(target);
    const RangeTreeItemData* pTarget = GetRangeData(target);
    // Folders live in the user part only: a predefined item stands for the user root.
    if (pTarget && pTarget->m_nKind == RangeTreeItemData::kUserRange)
        target = GetParentOf(target);
    else if (pTarget && pTarget->m_nKind == RangeTreeItemData::kPredefined)
        target = FindUserdefinedRoot();
    const wxString strFolder = StorableName(strName);
    // Without a selection there is no target record, and nothing is added. Existing names are not
    // compared, so two folders in one place can have the same name.
    if (GetRangeData(target) && !strFolder.empty()) {
        auto* pData = new RangeTreeItemData;
        pData->m_nKind = RangeTreeItemData::kUserFolder;
        const wxTreeItemId folder =
            AppendItem(target, strFolder, s_nImageUserFolder, s_nImageUserFolder, pData);
        SelectItem(folder);
        SetFocus();
    }
    SaveUserdefinedRangesOrReport();
}
