#pragma once

#include "common/StringIds.h"
#include "common/ui/FontContainer.h"
#include "controls/DefaultSettings.h"
#include "controls/RangeTreeItemData.h"
#include "controls/model/RangeTreeLabels.h"
#include "core/range/HandRankingsSource.h"
#include "platform/ui/MessageEvent.h"

#include <wx/treectrl.h>

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

// The control id of the range tree the main frame keeps hidden; only a tree with this id reports
// selection changes.
constexpr int IDC_RANGE_TREE = 1470;

// The tree of stored hand ranges: the predefined ranges of the program folder and, under one user root,
// the user's folders and ranges stored in the data folder. Each item carries a RangeTreeItemData record
// (owned by the tree). Adds to the toolkit's tree: per-item text colour and font, tri-state check boxes
// with counts kept up the tree, drag and drop and up/down moves of user items, the saving of the expanded,
// checked and first visible items, and the range files with their editing operations.
//
// The tree's root-level items are the children of a hidden root; "root item" below means a root-level
// item, and an invalid id stands for "none". Messages (WM_TREE_SELECTION_CHANGED, WM_TREE_ITEM_RCLICK,
// WM_TREE_CHECK_CHANGED) go to the window owner (GetWindowOwner), never to the application's main
// window. User-interface thread only.
class CIniProfile;
class CTreeCtrlEx : public wxTreeCtrl
{
  public:
    // Text colour (COLORREF; kWindowText = the system window-text colour) and font (an empty face name
    // means the control's own font) of an item drawn in its own style.
    struct Color_Font
    {
        COLORREF m_crColor = kWindowText;
        LogFont m_logFont;
    };
    static constexpr COLORREF kWindowText = COLORREF(-1);
    static constexpr COLORREF kGrayedColor = 0xC0C0C0;

    static constexpr long kDefaultStyle =
        wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT | wxTR_SINGLE | wxBORDER_NONE;
    // The one-pixel frame drawn along the control's edge.
    static constexpr COLORREF kFrameColor = 0xB99D7F;

    CTreeCtrlEx();
    CTreeCtrlEx(wxWindow* pParent, wxWindowID nId = IDC_RANGE_TREE, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long nStyle = kDefaultStyle);
    bool Create(wxWindow* pParent, wxWindowID nId = IDC_RANGE_TREE, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long nStyle = kDefaultStyle);
    ~CTreeCtrlEx() override;

    // ---- Tree walking
    // The first root-level item; invalid for an empty tree.
    wxTreeItemId GetFirstRootItem() const;
    // The parent, invalid for a root-level item.
    wxTreeItemId GetParentOf(const wxTreeItemId& item) const;
    // The first child; else the next sibling; else the next sibling of the nearest ancestor that has one.
    wxTreeItemId GetNextItemPreorder(const wxTreeItemId& item) const;
    // Number of ancestors (0 for a root-level item).
    int GetItemDepth(const wxTreeItemId& item) const;
    // Number of items in the tree.
    int GetItemCountAll() const;
    // The first root-level item of kind 1.
    wxTreeItemId FindUserdefinedRoot() const;
    // From start on (start included) to the end of the tree, the first item whose record has this id.
    wxTreeItemId FindItemById(const wxTreeItemId& start, int nId) const;
    // Counts the direct children: kind 2 in nFolders, all others in nRanges.
    void CountChildren(const wxTreeItemId& item, int& nRanges, int& nFolders) const;
    // Bold, or to be bold once shown (SetItemBoldWhenShown).
    bool IsItemBold(const wxTreeItemId& item) const;
    // The item's record; null for an invalid item or one without a record.
    RangeTreeItemData* GetRangeData(const wxTreeItemId& item) const;

    // ---- Item data and style
    // From item on, in pre-order to the end of the tree, deletes every item's record.
    void DeleteAllItemData(const wxTreeItemId& item);
    // Deletes the records of the item and its descendants.
    void DeleteSubtreeData(const wxTreeItemId& item);
    // Stores the colour in the item's style, keeping the font of an existing one.
    void SetItemColor(const wxTreeItemId& item, COLORREF crColor);
    void SetItemStyle(const wxTreeItemId& item, const Color_Font& style);
    // The item's style; false when it has none (the standard tree draws it).
    bool GetItemStyle(const wxTreeItemId& item, Color_Font& style) const;
    // Draws every item that has a style in grey, or again in its own colour.
    void SetGrayed(bool bGrayed);

    // ---- Check boxes (the owner supplies the state images: 1 unchecked, 2 checked, 3 partly checked)
    void SetCheck(const wxTreeItemId& item, bool bChecked);
    void SetCheckRecursive(const wxTreeItemId& item, bool bChecked);
    // Adds nDelta to the checked count (not below 0), recomputes the flag; returns the delta for the
    // parent: nDelta, + 1 when the item became checked, - 1 when it became unchecked.
    int AddCheckedChildren(const wxTreeItemId& item, int nDelta);
    // Adds nDelta to the child count (not below 0); returns the new count.
    int AddChildCount(const wxTreeItemId& item, int nDelta);
    // The user's check: the whole subtree follows, the ancestors' counts are updated; then
    // WM_TREE_CHECK_CHANGED is sent. Nothing while m_bCheckBoxes is clear.
    void SetCheckAndPropagate(const wxTreeItemId& item, bool bChecked);
    // 0 without record; leaf: 2 checked, 1 not; inner item: 1 none, 2 all, 3 some descendants checked.
    int GetCheckState(const wxTreeItemId& item) const;
    bool IsFullyChecked(const wxTreeItemId& item) const;
    bool IsCheckedOrPartial(const wxTreeItemId& item) const;
    // Number of items for which IsFullyChecked holds.
    int GetCheckedCount() const;

    // ---- Tree state: [section] TreeState (or TreeState.ini for "HandrangeDialog"), CheckState and
    // FirstVisible in the store.
    void SaveTreeState(CIniProfile& store, const std::string& strSection, bool bWithChecks);
    void LoadTreeState(const CIniProfile& store, const std::string& strSection, bool bWithChecks);
    // The settings it labels ranges with (they outlive the control); the defaults until set.
    void SetSettings(const CAppSettings& settings) { m_pSettings = &settings; }
    // The labels read percentage tokens ("10%") with the choice the function returns at each label; without
    // one the tokens select nothing. The function must outlive the control.
    void ReadPercentagesWith(std::function<RankingChoice()> getRanking)
    {
        m_getRanking = std::move(getRanking);
    }

    // TreeState.ini in the data folder: "[TreeState]", CR LF, the text. False when it cannot be written.
    [[nodiscard]] static bool WriteTreeStateFile(const std::string& strText);
    // Its second line (at most 199,999 characters); "" when absent or unreadable.
    static std::string ReadTreeStateFile();

    // ---- Moves
    // Re-creates the item under newParent after insertAfter (invalid: first place; newParent invalid:
    // root level) with its text, images, record and bold state, its children moved in order; deletes the
    // old item and returns the new one. Expansion and state image are not carried over.
    wxTreeItemId MoveItem(const wxTreeItemId& item, const wxTreeItemId& newParent,
                          const wxTreeItemId& insertAfter);
    // The same, as the last child of newParent.
    wxTreeItemId MoveItemLast(const wxTreeItemId& item, const wxTreeItemId& newParent);
    // Moves the selected user folder or range one place up or down; at the first (last) place of a folder
    // it leaves the folder to go before (behind) it, but never leaves the user root. Saves the user ranges.
    void MoveSelectedItemUp();
    void MoveSelectedItemDown();

    // ---- Drag and drop of user items (the toolkit's drag events call these)
    // Starts dragging a user folder or range and returns true; any other item is only selected.
    bool BeginDragItem(const wxTreeItemId& item);
    // Drops the dragged item on target: a folder into a folder or the user root (not into its own
    // subtree) or behind a user range; a range into a folder or the user root, or behind a range. Selects
    // the moved item and saves. Returns true when it moved. Ends the drag in every case.
    bool DropDraggedItem(const wxTreeItemId& target);
    void CancelDrag();

    // ---- Range files and editing
    // Appends the predefined part (while GetShowPredefined() is not 0) and the user part. The caller
    // empties the tree before. When PreflopUserdefined.ini exists but cannot be read, the user is told
    // and the file is never written in this tree's life, so the ranges in it are not lost.
    void LoadRanges();
    // Writes PreflopUserdefined.ini from the tree; pWindow centres the progress window (the tree when
    // null). False when the file could not be written or was not readable at LoadRanges (nothing is
    // shown). A tree of other files (the EV condition tree) writes its own file here.
    [[nodiscard]] virtual bool SaveUserdefinedRanges(wxWindow* pWindow = nullptr);
    // SaveUserdefinedRanges, telling the user once when the file cannot be written (the edits end so).
    void SaveUserdefinedRangesOrReport(wxWindow* pWindow = nullptr);
    // The user file this tree reads and writes (PreflopUserdefined.ini in the data folder).
    virtual std::string GetUserFilePath() const;
    // Asks a name (the selected item's label proposed) and stores the range text as a user range in the
    // selected folder (the folder of a selected range, the user root for a predefined item); asks before
    // replacing a range of the same name. (nX, nY) places the name prompt; -1 = not placed.
    void SaveRangeAs(const wxString& strRangeText, int nX, int nY);
    void SaveRangeAsWithPrompt(const wxString& strDefaultName, const wxString& strRangeText, int nX, int nY,
                               const wxString& strCaption, const wxString& strPrompt);
    // Deletes the selected user range or folder after the question, then saves.
    void DeleteSelectedItem();
    // Adds a user folder under the selected folder (the folder of a selected range), then saves.
    void InsertFolder(const wxString& strName);
    // Recomputes the item's info suffix and adds the group entries of a grouped range.
    virtual void UpdateItemLabel(const wxTreeItemId& item);
    // UpdateItemLabel for every item from `from` on, in pre-order to the end of the tree.
    void UpdateAllItemLabels(const wxTreeItemId& from);
    // Removes the info suffix from every label and, when bShow is set, appends it again.
    void ShowItemInfo(bool bShow);
    // Sets images and colours by kind.
    void UpdateItemImages();
    // The item's text without its info suffix.
    wxString GetItemLabel(const wxTreeItemId& item) const;

    // Replaces this tree's items by copies of the source's: labels, images, bold state, styles, records
    // (check flags and counts included) and the expanded items; the first item is selected. What LoadRanges
    // learnt about the user file travels with the copy, so an unreadable file is never written from the
    // copy either. Nothing happens when the source is this tree.
    void CopyRangeTreeFrom(const CTreeCtrlEx& source);

    // [Global] ShowPredefined as the application keeps it (1 at start).
    static void SetShowPredefined(int nShow);
    static int GetShowPredefined();

    // Clicks on state icons and the space key toggle checks, and check changes are reported.
    bool m_bCheckBoxes = false;
    // Every item with a style is drawn in grey (use SetGrayed to repaint at once).
    bool m_bGrayed = false;
    // The item being dragged; invalid when none.
    wxTreeItemId m_hDragItem;

    // Set while an item moves up or down; selection changes are not reported meanwhile.
    static int s_nMoving;

  protected:
    // The user file (PreflopUserdefined.ini, or the condition tree's file) exists but could not be read:
    // it is never written (ReadGuardedUserFile).
    bool m_bUserFileUnreadable = false;
    // The control id whose tree reports selection changes, and the string asking before a leaf item is
    // deleted ("%s" its text).
    int m_nSelectionReportId = IDC_RANGE_TREE;
    int m_nDeleteLeafStringId = IDS_DELETE_RANGE;
    // Appends a loaded line under the parent its depth gives (relative to the item inserted last).
    wxTreeItemId InsertLoadedLine(int nDepth, const wxString& strLabel, RangeTreeItemData* pData, int nImage);
    // Starts a load: the hidden root exists, nothing inserted yet.
    void BeginLoading();
    // Ends a load: images by kind, the first inserted item selected and expanded.
    void EndLoading();
    void SendToOwner(const CMessageEventType& type, std::uintptr_t wParam);

  private:
    const CAppSettings* m_pSettings = &DefaultAppSettings();
    std::function<RankingChoice()> m_getRanking;

    void Init();
    // Puts the label info of the item's range text into its record (the range kept, its info suffix).
    static void ApplyLabelInfo(RangeTreeItemData& data, const RangeTreeLabelInfo& info);
    // Makes the label bold or not; a bold label under a parent never expanded gets its weight when the
    // parent expands (the control measures every bold label at once, which a large tree cannot wait for).
    void SetItemBoldWhenShown(const wxTreeItemId& item, bool bBold);
    // Adds the group entries of a grouped range under its item.
    void AddGroupEntries(const wxTreeItemId& item, const RangeTreeLabelInfo& info);
    void ApplyItemStyle(const wxTreeItemId& item);
    void SetStateImageOf(const wxTreeItemId& item);
    void UpdateItemImage(const wxTreeItemId& item);
    int GetColorBoxImage(COLORREF crColor);
    wxTreeItemId InsertUnder(const wxTreeItemId& parent, const wxTreeItemId& after, bool bLast,
                             const wxString& strText, int nImage);
    wxTreeItemId MoveItemTo(const wxTreeItemId& item, const wxTreeItemId& newParent,
                            const wxTreeItemId& insertAfter, bool bLast);
    bool IsAncestorOf(const wxTreeItemId& ancestor, const wxTreeItemId& item) const;
    void DeleteGroupEntries(const wxTreeItemId& item);
    void SaveRange(bool bProposeLabel, const wxString& strDefaultName, const wxString& strRangeText, int nX,
                   int nY, const wxString& strCaption, const wxString& strPrompt);

    void OnPaintFramed(wxPaintEvent& event);
    void OnSelectionChanged(wxTreeEvent& event);
    void OnDeleteItem(wxTreeEvent& event);
    void OnItemExpanding(wxTreeEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnBeginDrag(wxTreeEvent& event);
    void OnEndDrag(wxTreeEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);

    std::unordered_map<void*, Color_Font> m_mapItemStyle;
    std::unordered_map<COLORREF, int> m_mapColorBoxes;
    // The item inserted last while loading, and the first one.
    wxTreeItemId m_hLastInserted;
    wxTreeItemId m_hFirstInserted;
    bool m_bShowItemInfo = true;
    // The user file is written as it was read: with or without a byte-order mark.
    bool m_bUserFileBom = false;
};

// Copies the whole range tree of pSource into pTarget (CopyRangeTreeFrom); nothing when either is null.
void CopyRangeTree(const CTreeCtrlEx* pSource, CTreeCtrlEx* pTarget);

// The number of items before the first visible one, walking the tree in visible order (each expanded
// item followed by its children) from the first root-level item.
int GetFirstVisibleIndex(const wxTreeCtrl* pTree);
// Walks n items in that order and scrolls the item reached to the top; nothing when the tree is shorter.
void SetFirstVisibleIndex(wxTreeCtrl* pTree, int n);
