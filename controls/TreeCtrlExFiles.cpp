// Loading and saving the range files, item labels and images of the range tree.
#include "common/AppSettings.h"
#include "common/StringIds.h"
#include "common/UserFileChecks.h"
#include "common/UserFileGuard.h"
#include "common/UserNotices.h"
#include "common/ui/MessageBox.h"
#include "controls/RangeTreeDialogs.h"
#include "controls/RangeTreeImages.h"
#include "controls/TreeCtrlEx.h"
#include "controls/model/RangeTreeFile.h"
#include "controls/model/RangeTreeLabels.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"

#include <wx/display.h>
#include <wx/imaglist.h>
#include <wx/utils.h>

#include <algorithm>
#include <unordered_map>

namespace {
// String-table ids.

// Item images (see CreateRangeTreeImageList).
constexpr int s_nImageFolderOpen = 0;
constexpr int s_nTreeCtrlExFilesImageRange = 1;
constexpr int s_nTreeCtrlExFilesImageUserFolder = 5;
// A user range has four pictures: 1 plain, 8 with a comment, 6 with group entries and 7 with both.
constexpr int s_nImageGroups = 6;
constexpr int s_nImageGroupsNote = 7;
constexpr int s_nImageRangeNote = 8;

// A user file from this size on is read behind a progress window, which moves in at most about this many
// steps, also when saving: each step lets the window answer and repaint, which takes far longer than a line.
constexpr size_t s_nProgressLoadBytes = 50001;
// Used for loading and, through nProgressEvery, for saving as well.
constexpr size_t s_nProgressLoadSteps = 200;
// Saving more items than this shows a progress window; lines are written in batches of this many.
constexpr int s_nProgressSaveItems = 200;
constexpr int s_nSaveBatch = 30;

wxString UserRootLabel()
{
    return LoadResourceString(IDS_USER_RANGES);
}

wxPoint CentreOf(const wxRect& rect)
{
    return wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2);
}

} // namespace

// Gives the item's name without its info suffix: the text is cut where the suffix kept in the
// record begins, so "AA x" with the suffix " x" gives "AA". While the suffix is not shown, it is
// not found and the text is returned whole. The record must still hold the suffix that is on
// screen, so callers read the label before they change m_strSuffix.
wxString CTreeCtrlEx::GetItemLabel(const wxTreeItemId& item) const
{
    if (!item.IsOk())
        return wxString();
    wxString strText = GetItemText(item);
    const RangeTreeItemData* pData = GetRangeData(item);
    if (pData && !pData->m_strSuffix.empty()) {
        const size_t nAt = strText.find(pData->m_strSuffix);
        if (nAt != wxString::npos)
            strText.erase(nAt);
    }
    return strText;
}

// Appends one line of a file or of another tree, finding its parent from the item inserted before
// it. Lines must therefore come in preorder and after BeginLoading. The item keeps the pointer
// pData, which may be null.
wxTreeItemId CTreeCtrlEx::InsertLoadedLine(int nDepth, const wxString& strLabel, RangeTreeItemData* pData,
                                           int nImage)
{
    wxTreeItemId parent;
    if (m_hLastInserted.IsOk()) {
        parent = m_hLastInserted;
        const int nSteps = RangeTreeClimbSteps(GetItemDepth(m_hLastInserted), nDepth);
        // The climb starts at the last item itself: with no steps the new line becomes its child,
        // with one step its sibling. Climbing past the top leaves the parent invalid, which puts
        // the line on the top level.
        for (int i = 0; i < nSteps && parent.IsOk(); ++i)
            parent = GetParentOf(parent);
    }
    const wxTreeItemId item = InsertUnder(parent, wxTreeItemId(), true, strLabel, nImage);
    SetItemData(item, pData);
    m_hLastInserted = item;
    if (!m_hFirstInserted.IsOk())
        m_hFirstInserted = item;
    return item;
}

void CTreeCtrlEx::BeginLoading()
{
    if (!GetRootItem().IsOk())
        AddRoot(wxString());
    // Ids left from an earlier load may belong to deleted items, and the first new line would be
    // hung below one of them.
    m_hLastInserted = wxTreeItemId();
    m_hFirstInserted = wxTreeItemId();
}

void CTreeCtrlEx::EndLoading()
{
    // Runs once all items are in place, because the pictures of predefined items and ranges depend
    // on their having children.
    UpdateItemImages();
    if (m_hFirstInserted.IsOk()) {
        SelectItem(m_hFirstInserted);
        Expand(m_hFirstInserted);
    }
}

void CopyRangeTree(const CTreeCtrlEx* pSource, CTreeCtrlEx* pTarget)
{
    if (pSource && pTarget)
        pTarget->CopyRangeTreeFrom(*pSource);
}

// Replaces this tree's content with a copy of the source. Texts, suffixes and pictures are taken
// over as they are, so no label is computed again, and EndLoading is not called because it would
// reset colours and pictures.
void CTreeCtrlEx::CopyRangeTreeFrom(const CTreeCtrlEx& source)
{
    // Copying a tree onto itself would delete the items about to be read. The return stands before
    // Freeze, which needs its matching Thaw.
    if (&source == this)
        return;
    Freeze();
    DeleteAllItemData(GetFirstRootItem());
    DeleteAllItems();
    BeginLoading();
    for (wxTreeItemId item = source.GetFirstRootItem(); item.IsOk();
         item = source.GetNextItemPreorder(item)) {
        const RangeTreeItemData* pData = source.GetRangeData(item);
        // Each tree gets its own record, so deleting items in one leaves the other's data valid.
        RangeTreeItemData* pCopy = pData ? new RangeTreeItemData(*pData) : nullptr;
        const wxTreeItemId copy = InsertLoadedLine(source.GetItemDepth(item), source.GetItemText(item), pCopy,
                                                   source.GetItemImage(item, wxTreeItemIcon_Normal));
        // Inserted with one picture for both states: another one makes the control measure the item again.
        const int nSelected = source.GetItemImage(item, wxTreeItemIcon_Selected);
        if (nSelected != GetItemImage(copy, wxTreeItemIcon_Selected))
            SetItemImage(copy, nSelected, wxTreeItemIcon_Selected);
        SetItemBoldWhenShown(copy, source.IsItemBold(item));
        Color_Font style;
        if (source.GetItemStyle(item, style))
            SetItemStyle(copy, style);
    }
    // The copied texts already show or omit the suffix, so this flag must agree with them. The two
    // file flags make a save from the copy use the same byte order mark and the same guard state
    // as the source.
    m_bShowItemInfo = source.m_bShowItemInfo;
    m_bUserFileBom = source.m_bUserFileBom;
    m_bUserFileUnreadable = source.m_bUserFileUnreadable;
    // Expanded as in the source: both trees have the same shape, so a walk in step pairs the items.
    wxTreeItemId from = source.GetFirstRootItem();
    for (wxTreeItemId to = GetFirstRootItem(); from.IsOk() && to.IsOk();
         from = source.GetNextItemPreorder(from), to = GetNextItemPreorder(to))
        if (ItemHasChildren(to) && source.IsExpanded(from))
            Expand(to);
    if (m_hFirstInserted.IsOk())
        SelectItem(m_hFirstInserted);
    Thaw();
}

// Builds the predefined part, then the user part from the range file, and makes sure a user root
// exists. The user file is handled in three passes: split and parse all lines, compute the labels
// of all ranges together, then insert the finished items. There is no return between Freeze and
// Thaw, as that would leave the control frozen.
void CTreeCtrlEx::LoadRanges()
{
    wxBusyCursor wait;
    // Nothing is laid out or drawn item by item.
    Freeze();
    BeginLoading();

    if (GetShowPredefined()) {
        for (const RangeTreeLine& line : ReadPredefinedRangeFile(GetPredefinedRangeFilePath())) {
            auto* pData = new RangeTreeItemData;
            pData->m_strRange = ToWx(line.strRange);
            pData->m_nKind = RangeTreeItemData::kPredefined;
            // The label "none" marks a range that is empty on purpose, so it counts as having one.
            pData->m_bHasRange = !line.strRange.empty() || line.strLabel == "none";
            pData->m_strComment = ToWx(line.strComment);
            const wxTreeItemId item = InsertLoadedLine(line.nDepth, ToWx(line.strLabel), pData, 0);
            if (!line.strRange.empty())
                SetItemBoldWhenShown(item, true);
            if (line.nImage >= 0) {
                SetItemImage(item, line.nImage, wxTreeItemIcon_Normal);
                SetItemImage(item, line.nImage, wxTreeItemIcon_Selected);
            }
        }
    }

    std::string strBytes;
    // If the guarded read fails, the whole user part is skipped and the tree gets an empty user
    // root below.
    if (ReadGuardedUserFile(
            GetUserRangeFilePath(), m_bUserFileUnreadable,
            [&] { return ReadFileBytes(GetUserRangeFilePath(), strBytes); }, &IsWholeUtf16TreeFile)) {
        std::unique_ptr<CRangeTreeProgress> pProgress;
        if (strBytes.size() >= s_nProgressLoadBytes) {
            RangeTreeProgressRequest request;
            request.nCaptionId = IDS_PROGRESS_LOADING;
            const wxPoint centre = CentreOf(wxDisplay(0u).GetGeometry());
            request.nPlaceX = centre.x;
            request.nPlaceY = centre.y;
            request.bTopmost = true;
            pProgress = OpenRangeTreeProgress(request);
            // The progress window counts in int, so larger files are cut to the largest int.
            if (pProgress)
                pProgress->SetRange(0, int(std::min<size_t>(strBytes.size(), 0x7FFFFFFF)));
        }
        // At 100000 bytes the bar moves about every 500 bytes. The lower bound of 1 keeps the step
        // from becoming 0.
        const size_t nStepBytes = std::max<size_t>(1, strBytes.size() / s_nProgressLoadSteps);
        size_t nNextStep = 0;
        const std::string strRootLabel = ToUtf8(UserRootLabel());
        bool bBom = true;
        struct Loaded
        {
            // Lines that ParseUserLine rejects are dropped, so the position in the file cannot be
            // derived from the index and is kept with each line.
            RangeTreeLine line;
            size_t nEndOffset;
        };
        std::vector<Loaded> aLoaded;
        for (UserRangeFilePiece& piece : SplitUserRangeFile(strBytes, bBom)) {
            RangeTreeLine line;
            if (ParseUserLine(piece.strText, strRootLabel, line))
                aLoaded.push_back({std::move(line), piece.nEndOffset});
        }
        // An empty file says nothing about the mark; it is written as a new file would be (without one).
        m_bUserFileBom = !strBytes.empty() && bBom;
        // The labels of all ranges first (each text once, on several threads), so that every item goes into
        // the control with its final text, picture and weight: each later change makes the control measure
        // the item's text again.
        std::vector<std::string> aRanges;
        // One text for each loaded line, so that aLabels[i] belongs to aLoaded[i]. The root takes
        // an empty text to hold its place and is labelled on its own below.
        aRanges.reserve(aLoaded.size());
        for (size_t i = 0; i < aLoaded.size(); ++i)
            aRanges.push_back(i == 0 ? std::string() : aLoaded[i].line.strRange);
        // Without a ranking callback a default RankingChoice is used, as in UpdateItemLabel.
        const std::vector<RangeTreeLabelInfo> aLabels = ComputeRangeTreeLabels(
            aRanges, m_pSettings->m_nDecimalsPercentages, m_getRanking ? m_getRanking() : RankingChoice{});
        for (size_t i = 0; i < aLoaded.size(); ++i) {
            const RangeTreeLine& line = aLoaded[i].line;
            auto* pData = new RangeTreeItemData;
            pData->m_strRange = ToWx(line.strRange);
            pData->m_bHasRange = !line.strRange.empty() || line.strLabel == "none";
            pData->m_strComment = ToWx(line.strComment);
            // The first line is the user root; a user item without a range is a folder.
            pData->m_nKind = i == 0                  ? RangeTreeItemData::kUserRoot
                             : line.strRange.empty() ? RangeTreeItemData::kUserFolder
                                                     : RangeTreeItemData::kUserRange;
            wxString strText = ToWx(line.strLabel);
            if (i > 0 && !line.strRange.empty()) {
                // Replaces the range text by the one from the label computation and sets the
                // suffix, so it has to run before the suffix is added to the item's text.
                ApplyLabelInfo(*pData, aLabels[i]);
                if (m_bShowItemInfo)
                    strText += pData->m_strSuffix;
            }
            // Root and folders share one picture. For a range, the group entries come from
            // aLabels[i], because the item does not exist yet and has no children to ask for.
            const int nImage =
                pData->m_nKind != RangeTreeItemData::kUserRange ? s_nTreeCtrlExFilesImageUserFolder
                : aLabels[i].entries.empty()
                    ? (line.strComment.empty() ? s_nTreeCtrlExFilesImageRange : s_nImageRangeNote)
                    : (line.strComment.empty() ? s_nImageGroups : s_nImageGroupsNote);
            const wxTreeItemId item = InsertLoadedLine(line.nDepth, strText, pData, nImage);
            if (pData->m_nKind == RangeTreeItemData::kUserRange) {
                SetItemBoldWhenShown(item, true);
                // Group entries are added with AppendItem and leave m_hLastInserted at the range,
                // so the next line's climb starts from the range and not from one of its entries.
                AddGroupEntries(item, aLabels[i]);
            } else if (i == 0) {
                // An empty root text ends this call at once; any other is labelled here because
                // the root was left out of the common computation.
                UpdateItemLabel(item);
            }
            // The last line always shows the whole file read.
            if (pProgress && (aLoaded[i].nEndOffset >= nNextStep || i + 1 == aLoaded.size())) {
                // The next move comes one step after this line's end: with a step of 500 and a
                // line ending at 730, lines ending before 1230 do not touch the progress window.
                nNextStep = aLoaded[i].nEndOffset + nStepBytes;
                if (pProgress->CheckCancelButton())
                    break;
                // Capped one below the largest int, since nPos + 1 is set as well.
                const int nPos = int(std::min<size_t>(aLoaded[i].nEndOffset, 0x7FFFFFFE));
                pProgress->SetPos(nPos + 1);
                pProgress->SetPos(nPos);
            }
        }
    }

    if (!FindUserdefinedRoot().IsOk()) {
        auto* pData = new RangeTreeItemData;
        pData->m_nKind = RangeTreeItemData::kUserRoot;
        // InsertUnder with an invalid parent puts the root on the top level, whereas
        // InsertLoadedLine would place it relative to the last predefined item.
        const wxTreeItemId root = InsertUnder(wxTreeItemId(), wxTreeItemId(), true, UserRootLabel(), 0);
        SetItemData(root, pData);
    }

    EndLoading();
    Thaw();
}

// The editing operations end here. Both calls are virtual, so a derived tree writes its own file
// and the report names that same file.
void CTreeCtrlEx::SaveUserdefinedRangesOrReport(wxWindow* pWindow)
{
    if (!SaveUserdefinedRanges(pWindow))
        ReportSaveFailure(GetUserFilePath());
}

std::string CTreeCtrlEx::GetUserFilePath() const
{
    return GetUserRangeFilePath();
}

// Gathers the text of all user items in memory and only then writes the file in one go. Returns
// false when the user file could not be read or the write failed.
bool CTreeCtrlEx::SaveUserdefinedRanges(wxWindow* pWindow)
{
    if (m_bUserFileUnreadable)
        return false; // reported when it was read; nothing to gather
    wxBusyCursor wait;
    const int nTotal = GetItemCountAll();
    std::unique_ptr<CRangeTreeProgress> pProgress;
    if (nTotal > s_nProgressSaveItems) {
        RangeTreeProgressRequest request;
        request.pParent = this;
        request.nCaptionId = IDS_PROGRESS_SAVING;
        // The progress window is centred over the given window or this tree; when that is not on
        // screen, the first display is used.
        wxWindow* pOver = pWindow ? pWindow : this;
        const wxPoint centre =
            CentreOf(pOver->IsShownOnScreen() ? pOver->GetScreenRect() : wxDisplay(0u).GetGeometry());
        request.nPlaceX = centre.x;
        request.nPlaceY = centre.y;
        pProgress = OpenRangeTreeProgress(request);
        if (pProgress)
            pProgress->SetRange(0, nTotal);
    }

    // A multiple of the batch size, because progress is only looked at when a batch ends. With
    // 60000 items, 60000 / 200 / 30 is 10, which gives a move every 300 items; with 1000 items the
    // quotient is 0 and the lower bound gives every 30.
    const int nProgressEvery = std::max(1, nTotal / int(s_nProgressLoadSteps) / s_nSaveBatch) * s_nSaveBatch;
    std::string strText = std::string(kUserFileHeader) + "\n";
    std::string strBatch;
    int nVisited = 0;
    for (wxTreeItemId item = FindUserdefinedRoot(); item.IsOk(); item = GetNextItemPreorder(item)) {
        const RangeTreeItemData* pData = GetRangeData(item);
        // Group entries are not stored: loading computes them again from the range text of their
        // item.
        if (pData && pData->m_nKind != RangeTreeItemData::kGroupEntry) {
            RangeTreeLine line;
            // The depth is written as it is in the tree, unlike in the condition tree, which
            // counts from its user root.
            line.nDepth = GetItemDepth(item);
            line.strLabel = ToUtf8(GetItemLabel(item));
            line.strRange = ToUtf8(pData->m_strRange);
            line.strComment = ToUtf8(pData->m_strComment);
            strBatch += FormatUserLine(line) + "\n";
        }
        if (++nVisited % s_nSaveBatch != 0)
            continue;
        // The batch is joined before the cancel question, so the text holds every item visited up
        // to the number the question names.
        strText += strBatch;
        strBatch.clear();
        // As when loading, the progress moves in a bounded number of steps.
        if (pProgress && nVisited % nProgressEvery == 0) {
            if (pProgress->CheckCancelButton()) {
                const wxString strQuestion = wxString::Format(
                    "Attention!\n\tOnly %d from %d ranges are saved. All remaining ranges will be lost.\n\n"
                    "\tStop saving the ranges nevertheless?",
                    nVisited, nTotal);
                // Yes ends the walk and what has been gathered so far is written; No continues
                // with the next item.
                if (ShowMessageBoxText(GetParent(), strQuestion, MB_YESNO | MB_ICONQUESTION) == IDYES)
                    break;
            }
            pProgress->SetPos(nVisited + 1);
            pProgress->SetPos(nVisited);
        }
    }
    // Adds what came after the last full batch: with 95 items, three batches of 30 were joined
    // above and the last 5 are joined here.
    strText += strBatch;
    // The walk starts at the user root and moves the bar only at certain counts, so the end
    // position is set explicitly.
    if (pProgress)
        pProgress->SetPos(nTotal);
    return WriteGuardedUserFile(m_bUserFileUnreadable, [&] {
        // A file that already holds these ranges is not written again (a large one takes long to write
        // safely, and the program saves the tree when it ends).
        const std::string strBytes = EncodeUserRangeFile(strText, m_bUserFileBom);
        std::string strOld;
        // Equal bytes count as success without a write. If the old file cannot be read, or
        // differs, the result is that of the atomic write.
        return (ReadFileBytes(GetUserRangeFilePath(), strOld) && strOld == strBytes) ||
               WriteFileAtomic(GetUserRangeFilePath(), strBytes);
    });
}

int CTreeCtrlEx::GetColorBoxImage(COLORREF crColor)
{
    // Each colour is added to the image list once and its index kept, so many entries of one
    // colour share a picture. The stored indices are valid only for the image list they were added
    // to.
    const auto it = m_mapColorBoxes.find(crColor);
    if (it != m_mapColorBoxes.end())
        return it->second;
    const int nImage = AddColorBoxImage(GetImageList(), crColor);
    m_mapColorBoxes[crColor] = nImage;
    return nImage;
}

void CTreeCtrlEx::ApplyLabelInfo(RangeTreeItemData& data, const RangeTreeLabelInfo& info)
{
    data.m_strRange = ToWx(info.strRange);
    data.m_strSuffix = ToWx(info.strSuffix);
    // Id 0 is the number under which AddGroupEntries files the item itself, so entries with parent
    // 0 belong to it. SaveRange sets the id back to -1 when a range is overwritten.
    if (info.bGrouped)
        data.m_nId = 0;
}

// Computes suffix and group entries of one item from its range text. Folders without a range text
// and group entries are left alone. Group entries already below the item are not removed here,
// which is why SaveRange deletes them first.
void CTreeCtrlEx::UpdateItemLabel(const wxTreeItemId& item)
{
    RangeTreeItemData* pData = GetRangeData(item);
    if (!pData)
        return;
    if (pData->m_nKind == RangeTreeItemData::kUserRange)
        SetItemBoldWhenShown(item, true);
    if (pData->m_nKind == RangeTreeItemData::kGroupEntry || pData->m_strRange.empty())
        return;
    const RangeTreeLabelInfo info =
        ComputeRangeTreeLabel(ToUtf8(pData->m_strRange), m_pSettings->m_nDecimalsPercentages,
                              m_getRanking ? m_getRanking() : RankingChoice{});
    // Read before ApplyLabelInfo replaces the suffix, as the old one is needed to cut the name out
    // of the shown text.
    const wxString strLabel = GetItemLabel(item);
    ApplyLabelInfo(*pData, info);
    SetItemText(item, m_bShowItemInfo ? strLabel + pData->m_strSuffix : strLabel);
    AddGroupEntries(item, info);
}

void CTreeCtrlEx::AddGroupEntries(const wxTreeItemId& item, const RangeTreeLabelInfo& info)
{
    // Entries go under the item or under the entry of their parent group, found among this item's own.
    std::unordered_map<int, wxTreeItemId> entries{{0, item}};
    for (const RangeTreeGroupEntry& entry : info.entries) {
        const auto itParent = entries.find(entry.nParent);
        // With entry 5 under parent 0 and entry 6 under parent 5, entry 5 goes below the item and
        // 6 below 5. A parent has to come before its children in the list; an entry whose parent
        // is not yet known goes directly below the item.
        const wxTreeItemId parent = itParent != entries.end() ? itParent->second : item;
        auto* pEntry = new RangeTreeItemData;
        pEntry->m_strRange = ToWx(entry.strRange);
        pEntry->m_nKind = RangeTreeItemData::kGroupEntry;
        pEntry->m_bHasRange = true;
        pEntry->m_crColor = entry.crColor;
        pEntry->m_nId = entry.nId;
        pEntry->m_strSuffix = ToWx(entry.strSuffix);
        const wxString strName = ToWx(entry.strName);
        const int nImage = GetColorBoxImage(entry.crColor);
        const wxTreeItemId child = AppendItem(
            parent, m_bShowItemInfo ? strName + pEntry->m_strSuffix : strName, nImage, nImage, pEntry);
        // A repeated id keeps its first item, so later children still go below that one.
        entries.emplace(entry.nId, child);
    }
}

// Goes from the given item to the end of the tree, not just through its subtree.
void CTreeCtrlEx::UpdateAllItemLabels(const wxTreeItemId& from)
{
    // Entries added on the way are skipped: UpdateItemLabel does nothing for them.
    for (wxTreeItemId item = from; item.IsOk(); item = GetNextItemPreorder(item))
        UpdateItemLabel(item);
}

// Switches the suffixes on or off without computing them again, as each record keeps its suffix
// while it is hidden. The flag is stored first for the items that are labelled or added later. The
// walk begins after the first root item, whose text stays as it is.
void CTreeCtrlEx::ShowItemInfo(bool bShow)
{
    m_bShowItemInfo = bShow;
    const wxTreeItemId first = GetFirstRootItem();
    for (wxTreeItemId item = GetNextItemPreorder(first); item.IsOk(); item = GetNextItemPreorder(item)) {
        const RangeTreeItemData* pData = GetRangeData(item);
        if (!pData)
            continue;
        const wxString strLabel = GetItemLabel(item);
        const wxString strText = bShow ? strLabel + pData->m_strSuffix : strLabel;
        // A new text is measured by the control: an unchanged one is left.
        if (strText != GetItemText(item))
            SetItemText(item, strText);
    }
}

// Chooses the picture from kind, children and comment, so it has to be called again after any of
// these change.
void CTreeCtrlEx::UpdateItemImage(const wxTreeItemId& item)
{
    const RangeTreeItemData* pData = GetRangeData(item);
    if (!pData)
        return;
    int nImage = -1;
    switch (pData->m_nKind) {
    case RangeTreeItemData::kPredefined:
        // A predefined item is shown as a folder only while it has children, whether or not it
        // holds a range itself.
        nImage = ItemHasChildren(item) ? s_nImageFolderOpen : s_nTreeCtrlExFilesImageRange;
        break;
    case RangeTreeItemData::kUserRoot:
    case RangeTreeItemData::kUserFolder:
        nImage = s_nTreeCtrlExFilesImageUserFolder;
        break;
    case RangeTreeItemData::kUserRange:
        // Children of a user range are its group entries, so having any selects the pictures for
        // groups.
        if (ItemHasChildren(item))
            nImage = pData->m_strComment.empty() ? s_nImageGroups : s_nImageGroupsNote;
        else
            nImage = pData->m_strComment.empty() ? s_nTreeCtrlExFilesImageRange : s_nImageRangeNote;
        break;
    case RangeTreeItemData::kGroupEntry:
        // The entry's colour box stands in its picture's place.
        nImage = GetColorBoxImage(pData->m_crColor);
        break;
    default:
        // An unknown kind keeps its picture, and the initial -1 does not reach the control.
        return;
    }
    // Each change has the control measure the item again: only a new picture is set.
    if (GetItemImage(item, wxTreeItemIcon_Normal) != nImage)
        SetItemImage(item, nImage, wxTreeItemIcon_Normal);
    if (GetItemImage(item, wxTreeItemIcon_Selected) != nImage)
        SetItemImage(item, nImage, wxTreeItemIcon_Selected);
}

// Resets colours and sets pictures after loading. The first root item is passed over and keeps the
// picture it was inserted with.
void CTreeCtrlEx::UpdateItemImages()
{
    const wxTreeItemId first = GetFirstRootItem();
    for (wxTreeItemId item = GetNextItemPreorder(first); item.IsOk(); item = GetNextItemPreorder(item)) {
        SetItemColor(item, 0);
        RangeTreeItemData* pData = GetRangeData(item);
        if (!pData)
            continue;
        const bool bUserItem = pData->m_nKind == RangeTreeItemData::kUserFolder ||
                               pData->m_nKind == RangeTreeItemData::kUserRange;
        // A user item without range text becomes a folder and loses its bold type. This must come
        // before UpdateItemImage, which goes by the kind.
        if (bUserItem && pData->m_strRange.empty()) {
            pData->m_nKind = RangeTreeItemData::kUserFolder;
            SetItemBoldWhenShown(item, false);
        }
        UpdateItemImage(item);
    }
}
