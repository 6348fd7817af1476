// Groups of the range editor (selection, group mode, parent list, rename, recolour, delete, remainder,
// fit) and the mouse painting of the matrix.
#include "rangeeditor/model/HandRangeEditModel.h"

#include "rangeeditor/model/EditModelText.h"

#include <algorithm>
#include <cmath>

// Keeps the groups of a range consistent while they are selected, moved, renamed, deleted, filled
// or fitted, and turns mouse strokes on the matrix into changes of the edited range. Several group
// edits share one path: build a range, hand its text to UpdateGroupRange, call RemoveKnownCards,
// then refresh the matrix state through SetGroupMode or SelectGroup. A stroke starts with a
// PaintCell press, goes on with PaintCell calls for the drag and ends with EndPaint, which clips
// the descendants and takes the snapshot. Groups from 1 up can be selected only while the entire
// range holds a combination.
bool CHandRangeEditModel::CanEditGroups()
{
    return m_range.GetGroupRange(0).CountCombos() > 0;
}

bool CHandRangeEditModel::SelectGroup(int g)
{
    if (g < 0 || g > kMaxGroup)
        return false;
    if (g >= 1 && !CanEditGroups())
        return false;
    // Must be set before SetGroupMode runs, which reads the current group to choose what to
    // refresh.
    m_range.m_nCurrentGroup = g;
    // A group inherits the combination values its parent carries.
    const CHandRangeBase& parent = m_range.GetGroupActiveRange(m_range.GetParentGroup(g));
    if (parent.m_bHasValues && g > 0) {
        CHandRangeBase& group = m_range.GetGroupActiveRange(g);
        group.m_bHasValues = 1;
        for (int nSlot = 0; nSlot < kSlotCount; ++nSlot)
            if (IsValidSlot(nSlot) && parent.m_bComboSelected[nSlot])
                group.m_dComboValue[nSlot] = parent.m_dComboValue[nSlot];
    }
    SetGroupMode(g != 0);
    return true;
}

// Does more than switch the mode: it rebuilds the hidden cells and clips the descendants, so other
// methods call it with the unchanged m_bGroupMode after an edit. Group 0 forces the mode off. With
// the mode off and another group current, neither branch runs and the hidden flags stay as they
// were.
void CHandRangeEditModel::SetGroupMode(bool bOn)
{
    m_bGroupMode = bOn;
    if (GetEditedGroup() == 0)
        m_bGroupMode = false;
    if (m_bGroupMode) {
        const int g = GetEditedGroup();
        const CHandRangeBase& parent = m_range.GetGroupRange(m_range.GetParentGroup(g));
        for (int nClass = 0; nClass < kClassCount; ++nClass) {
            const int r1 = ClassRank1(nClass), r2 = ClassRank2(nClass);
            // A cell is hidden when the parent holds none of its combinations, because a group can
            // only take hands from its parent.
            m_bCellHidden[size_t(nClass)] =
                !parent.IsClassComplete(r1, r2) && !parent.HasAnyComboInClass(r1, r2);
        }
        ClipDescendantGroups(g);
    } else if (m_range.m_nCurrentGroup == 0) {
        m_bCellHidden.fill(false);
        SetEntireRangeText(m_range.GetGroupRange(0).GetText(0, Decimals()));
    }
}

void CHandRangeEditModel::AddGroupToParentItems(int i, std::vector<ParentGroupItem>& items) const
{
    // Returning before the recursion drops the edited group together with its subtree, so the list
    // offers no parent that would close a cycle.
    if (i == m_range.m_nCurrentGroup)
        return;
    const int nParent = m_range.GetParentGroup(i);
    if (!IsGroupIndex(nParent) || m_range.GetGroupText(i).empty())
        return; // an empty group is left out with its children
    const std::string strIndent(size_t(m_range.GetGroupDepth(i) + 1), ' ');
    // The colour follows the fourth separator. The "Entire Range" item has a fifth separator
    // straight after the fourth, so its colour field is empty.
    items.push_back({strIndent + "Group " + std::to_string(i) + ": " + m_range.GetGroupName(i) + kDegree +
                         kDegree + kDegree + kDegree + std::to_string(m_range.GetGroupColor(i)),
                     i});
    for (int j = 1; j < m_range.GetGroupArraySize(); ++j)
        if (j != i && m_range.GetParentGroup(j) == i && m_range.GetGroup(j))
            AddGroupToParentItems(j, items);
}

std::vector<ParentGroupItem> CHandRangeEditModel::GetParentGroupItems() const
{
    std::vector<ParentGroupItem> items;
    items.push_back({std::string("Entire Range") + kDegree + kDegree + kDegree + kDegree + kDegree, 0});
    for (int i = 1; i < m_range.GetGroupArraySize(); ++i)
        if (m_range.GetGroup(i) && m_range.GetParentGroup(i) == 0)
            AddGroupToParentItems(i, items);
    return items;
}

bool CHandRangeEditModel::SetParentGroup(int p)
{
    const int g = GetEditedGroup();
    // A group may not move under itself or under one of its descendants, or the parent chain would
    // become a loop: if 3 lies under 2, then 2 cannot go under 3.
    if (g <= 0 || !IsGroupIndex(p) || p == g || m_range.IsDescendantOf(p, g))
        return false;
    m_range.UpdateGroupRange("", CRangeWithGroups::kNoColor, g, p, 0, Decimals());
    RemoveKnownCards(g);
    SetGroupMode(m_bGroupMode);
    return true;
}

bool CHandRangeEditModel::RenameGroup(int g, const std::string& strName)
{
    if (g < 1 || g > kMaxGroup)
        return false;
    m_range.SetGroupName(g, SanitizeGroupName(strName));
    m_bRangeChanged = m_bRangeChanged2 = true;
    return true;
}

void CHandRangeEditModel::SetGroupColor(int g, COLORREF crColor)
{
    if (g < 0 || g > kMaxGroup)
        return;
    m_range.SetGroupColor(g, crColor);
    m_bRangeChanged = m_bRangeChanged2 = true;
}

std::string CHandRangeEditModel::GetDeleteGroupQuestion(int g) const
{
    std::string strText = "Do you really want to delete the group \"" + m_range.GetGroupName(g) + "\"?";
    int nChildren = 0;
    // Counts direct children only. For a chain 1 > 2 > 3 the question about group 1 speaks of one
    // child, though DeleteGroup empties 3 as well.
    for (int i = 0; i <= kMaxGroup; ++i)
        if (i != g && m_range.GetGroup(i) && m_range.GetParentGroup(i) == g)
            ++nChildren;
    if (nChildren == 1)
        strText += "\r\nWarning: This group contains one child-group.\r\nIf you delete the group, this "
                   "child-group will be deleted as well.";
    else if (nChildren > 1)
        strText +=
            "\r\nWarning: This group contains " + std::to_string(nChildren) +
            " children-groups.\r\nIf you delete the group, all children-groups will be deleted as well.";
    return strText;
}

bool CHandRangeEditModel::DeleteGroup(int g)
{
    if (g < 1 || g > kMaxGroup || !IsGroupIndex(g))
        return false;
    if (Ask(GetDeleteGroupQuestion(g), kAskYesNo) != kAnswerYes)
        return false;
    // The whole subtree goes, so that no group holds hands under an emptied parent.
    std::vector<int> descendants;
    // The descendants are collected before any is changed, because emptying a group also puts it
    // under parent 0. In a chain 1 > 2 > 3, resetting 2 first would cut 3 off from 1, and the
    // search would miss it.
    for (int i = 1; i < m_range.GetGroupArraySize(); ++i)
        if (i != g && m_range.GetGroup(i) && m_range.IsDescendantOf(i, g))
            descendants.push_back(i);
    for (int i : descendants) {
        m_range.UpdateGroupRange("", CRangeWithGroups::kNoColor, i, 0, 0, Decimals());
        RemoveKnownCards(i);
    }
    m_range.UpdateGroupRange("", CRangeWithGroups::kNoColor, g, 0, 0, Decimals());
    // Only the deleted group gets its default name back; the emptied descendants keep theirs.
    m_range.SetGroupName(g, CRangeWithGroups::GetDefaultGroupName(g));
    RemoveKnownCards(g);
    SetGroupMode(m_bGroupMode);
    return true;
}

// Gives the group whatever weight its siblings leave free of each hand in the parent. With
// siblings at 30 and 50 the hand gets 100 - 30 - 50 = 20; with siblings at 60 and 40 nothing is
// left and the hand is deselected. The group's own earlier weight does not count.
void CHandRangeEditModel::SelectRemainder()
{
    const int g = GetEditedGroup();
    if (g <= 0)
        return;
    const int p = m_range.GetParentGroup(g);
    double dRemaining[kSlotCount];
    std::fill(std::begin(dRemaining), std::end(dRemaining), 100.0);
    for (int s : GetSiblings(g)) {
        const CHandRangeBase& sibling = m_range.GetGroupRange(s);
        for (int nSlot = 0; nSlot < kSlotCount; ++nSlot)
            if (IsValidSlot(nSlot) && sibling.m_bComboSelected[nSlot] &&
                sibling.m_dComboWeight[nSlot] <= 100.0)
                dRemaining[nSlot] = std::max(0.0, dRemaining[nSlot] - sibling.m_dComboWeight[nSlot]);
    }
    CHandRangeBase range(m_settings.m_strRandom);
    range.SetText(m_range.GetGroupText(g), m_range.Ranking());
    const CHandRangeBase& parent = m_range.GetGroupRange(p);
    for (int nSlot = 0; nSlot < kSlotCount; ++nSlot) {
        if (!IsValidSlot(nSlot) || !parent.m_bComboSelected[nSlot])
            continue;
        range.m_bComboSelected[nSlot] = dRemaining[nSlot] > 0.0 ? 1 : 0;
        if (dRemaining[nSlot] > 0.0)
            range.m_dComboWeight[nSlot] = dRemaining[nSlot];
    }
    // Any text kept from SetText would describe the hands before the loop, so it is dropped before
    // GetText builds the new one.
    range.m_strText.clear();
    range.UpdateClassFlags();
    m_range.UpdateGroupRange(range.GetText(0, Decimals()), CRangeWithGroups::kNoColor, g, p, 0, Decimals());
    RemoveKnownCards(g);
    SetGroupMode(m_bGroupMode);
    m_bRangeChanged = m_bRangeChanged2 = true;
    TakeSnapshot();
}

bool CHandRangeEditModel::CanFitRangeToChildren(int a)
{
    if (!IsGroupIndex(a) || m_range.GetGroupArraySize() < 2)
        return false;
    for (int i : GetChildren(a))
        if (!m_range.GetGroupRange(i).GetText(0, Decimals()).empty())
            return true;
    return false;
}

// Selects the hands that at least one child holds, but takes the weight from the group itself: a
// hand at 50 in the child and 80 in the group stays at 80.
void CHandRangeEditModel::FitRangeToChildren(int a)
{
    if (!IsGroupIndex(a))
        return;
    const CHandRangeBase& group = m_range.GetGroupRange(a);
    CHandRangeBase fitted(m_settings.m_strRandom);
    for (int i : GetChildren(a)) {
        const CHandRangeBase& child = m_range.GetGroupRange(i);
        for (int nSlot = 0; nSlot < kSlotCount; ++nSlot) {
            if (!IsValidSlot(nSlot))
                continue;
            if (child.m_bComboSelected[nSlot])
                fitted.m_bComboSelected[nSlot] = 1;
            fitted.m_dComboWeight[nSlot] = group.m_dComboWeight[nSlot];
        }
    }
    fitted.UpdateClassFlags();
    m_range.UpdateGroupRange(fitted.GetText(0, Decimals()), CRangeWithGroups::kNoColor, a,
                             m_range.GetParentGroup(a), 0, Decimals());
    RemoveKnownCards(a);
    if (a == 0)
        m_rangeFull = m_range.GetGroupRange(0);
    m_bRangeChanged = m_bRangeChanged2 = true;
    TakeSnapshot();
    // Selecting the edited group again refreshes its hidden cells, which depend on the parent and
    // may have changed if that parent is the group just fitted.
    SelectGroup(GetEditedGroup());
}

// ---- painting ----

namespace {

int CellClass(int nRow, int nColumn)
{
    // The column goes first: row 0, column 1 becomes ClassIndex(1, 0). Swapping the arguments
    // would mirror the matrix at its diagonal.
    return ClassIndex(nColumn, nRow);
}

void AddUnique(std::vector<int>& classes, int nClass)
{
    if (std::find(classes.begin(), classes.end(), nClass) == classes.end())
        classes.push_back(nClass);
}

// The Ctrl set: the pairs from AA down to the cell, or the cells between the diagonal and the cell.
std::vector<int> CtrlClasses(int r, int c)
{
    // The diagonal cell is left out unless the clicked cell is a pair. Row 2, column 5 gives
    // columns 5, 4 and 3 of row 2; row 5, column 2 gives rows 5, 4 and 3 of column 2; cell (2, 2)
    // gives the pairs 0, 1 and 2.
    std::vector<int> classes;
    if (r == c)
        for (int k = 0; k <= r; ++k)
            classes.push_back(CellClass(k, k));
    else if (r < c)
        for (int k = c; k > r; --k)
            classes.push_back(CellClass(r, k));
    else
        for (int k = r; k > c; --k)
            classes.push_back(CellClass(k, c));
    return classes;
}

// The Shift set of a pair cell: its row and its column.
std::vector<int> RowAndColumnClasses(int r)
{
    std::vector<int> classes;
    // At k == r both calls name the pair cell itself, so AddUnique is needed to keep it from being
    // painted twice.
    for (int k = 0; k < kRankCount; ++k) {
        AddUnique(classes, CellClass(r, k));
        AddUnique(classes, CellClass(k, r));
    }
    return classes;
}

} // namespace

std::vector<int> CHandRangeEditModel::GetPaintClasses(int nRow, int nColumn, bool bShift, bool bCtrl)
{
    if (!IsRankIndex(nRow) || !IsRankIndex(nColumn))
        return {};
    // Shift is tested first and so wins when both keys are held. Off the diagonal it yields just
    // the cell.
    if (bShift)
        return nRow == nColumn ? RowAndColumnClasses(nRow) : std::vector<int>{CellClass(nRow, nColumn)};
    if (bCtrl)
        return CtrlClasses(nRow, nColumn);
    return {CellClass(nRow, nColumn)};
}

std::vector<int> CHandRangeEditModel::GetPreviewClasses(int nRow, int nColumn, bool bShift, bool bCtrl)
{
    if (bShift && bCtrl)
        return GetPaintClasses(nRow, nColumn, false, false);
    return GetPaintClasses(nRow, nColumn, bShift, bCtrl);
}

void CHandRangeEditModel::PaintClass(int nClass, bool bSelect)
{
    const int r1 = ClassRank1(nClass), r2 = ClassRank2(nClass);
    if (m_bGroupMode) {
        PaintClassInGroup(m_range.GetGroupRange(GetEditedGroup()), r1, r2, bSelect);
        return;
    }
    CHandRangeBase& entire = m_range.GetGroupRange(0);
    // The entire range and m_rangeFull get the same change, so that the two do not drift apart
    // during a stroke.
    SetCellSelection(entire, r1, r2, bSelect);
    SetCellSelection(m_rangeFull, r1, r2, bSelect);
    entire.m_strText.clear();
    m_range.GetGroup(0)->m_strText = entire.GetText(0, Decimals());
    RemoveKnownCards(0);
}

std::vector<int> CHandRangeEditModel::PaintCell(int nRow, int nColumn, bool bShift, bool bCtrl, bool bPress,
                                                bool* pbConsumed)
{
    if (pbConsumed)
        *pbConsumed = false;
    if (!IsRankIndex(nRow) || !IsRankIndex(nColumn))
        return {};
    const int nClass = CellClass(nRow, nColumn);
    if (bPress) {
        m_bDragging = true;
        const CHandRangeBase& range = m_range.GetGroupRange(GetEditedGroup());
        const int r1 = ClassRank1(nClass), r2 = ClassRank2(nClass);
        // Decided once at the press and kept for the drag, so a stroke either selects or erases
        // throughout. With the brush at 50, pressing a cell that averages 50 erases, while one
        // that averages 100 is selected. The tolerance absorbs rounding in the average.
        m_bErase = range.HasAnyComboInClass(r1, r2) &&
                   std::fabs(range.GetClassAverageWeight(unsigned(r1), unsigned(r2)) - m_dWeight) < 1e-9;
    } else if (!m_bDragging) {
        return {};
    }
    std::vector<int> classes;
    if (!bShift && !bCtrl) {
        // Repeated mouse moves within one cell are ignored. This check and the hidden-cell check
        // apply only without Shift and Ctrl; with a key held, every call paints its set again and
        // *pbConsumed stays false.
        if (nRow == m_nLastDragRow && nColumn == m_nLastDragCol)
            return {};
        if (m_bGroupMode && m_bCellHidden[size_t(nClass)])
            return {};
        m_nLastDragRow = nRow;
        m_nLastDragCol = nColumn;
        if (pbConsumed)
            *pbConsumed = true;
        classes.push_back(nClass);
    } else {
        classes = GetPaintClasses(nRow, nColumn, bShift, bCtrl);
    }
    for (int c : classes)
        PaintClass(c, !m_bErase);
    if (!classes.empty())
        m_bMatrixChanged = true;
    return classes;
}

bool CHandRangeEditModel::EndPaint()
{
    const bool bChanged = m_bMatrixChanged;
    m_bDragging = false;
    // Forgetting the last cell lets the next stroke begin on the same cell, which PaintCell would
    // otherwise ignore.
    m_nLastDragRow = m_nLastDragCol = -1;
    m_bMatrixChanged = false;
    if (bChanged) {
        ClipDescendantGroups(GetEditedGroup());
        TakeSnapshot();
    }
    return bChanged;
}
