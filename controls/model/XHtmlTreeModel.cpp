/*
 * Keeps a tree of check-box items in one flat vector and answers for its structure, checks,
 * expansion and drawn rows. A handle is an index into that vector, and the links between items are
 * handles too, with -1 as the end mark. InsertItem builds the links and, under smart checking, the
 * descendant counts of the ancestors; SetCheck later updates those counts, and GetCheck and
 * GetStateImage read them. Counts start at insertion, so m_bSmartCheck has to be set before the
 * tree is filled. GetNext supplies the pre-order walk by which the state texts are written and
 * applied.
 */
#include "controls/model/XHtmlTreeModel.h"

#include <algorithm>
#include <cstdio>

namespace {

// GetText returns a reference, so an unknown handle needs a string that outlives the call.
const std::string s_strEmpty;

} // namespace

void CXHtmlTreeModel::Clear()
{
    m_aItems.clear();
    // Has to be reset with the items, or the next root-level insertion would link from an index
    // that no longer exists.
    m_nLastRoot = -1;
}

int CXHtmlTreeModel::InsertItem(int nParent, const std::string& strText, const XHTMLTREEDATA* pData)
{
    // An unknown parent handle is treated like -1, so the item lands at root level.
    if (!IsItem(nParent))
        nParent = -1;
    const int nItem = GetCount();
    Item item;
    item.strText = strText;
    item.nParent = nParent;
    // Expansion, counts and note stay at their defaults, so a record taken from another item
    // cannot bring in counts of descendants that this item does not have.
    if (pData) {
        item.data.m_bChecked = pData->m_bChecked;
        item.data.m_bEnabled = pData->m_bEnabled;
        item.data.m_bSeparator = pData->m_bSeparator;
        item.data.m_crText = pData->m_crText;
        item.data.m_crBackground = pData->m_crBackground;
        item.data.m_crTextBackground = pData->m_crTextBackground;
        item.data.m_nDrawFlags = pData->m_nDrawFlags;
        item.data.m_nFontFlags = pData->m_nFontFlags;
    }
    const int nPrev = nParent >= 0 ? m_aItems[size_t(nParent)].nLastChild : m_nLastRoot;
    item.nPrev = nPrev;
    // This can move the vector's storage, so references into m_aItems are taken only afterwards,
    // and a pointer from GetData must not be kept across an insertion.
    m_aItems.push_back(std::move(item));
    if (nPrev >= 0)
        m_aItems[size_t(nPrev)].nNext = nItem;
    if (nParent >= 0) {
        Item& parent = m_aItems[size_t(nParent)];
        if (parent.nFirstChild < 0)
            parent.nFirstChild = nItem;
        parent.nLastChild = nItem;
    } else {
        m_nLastRoot = nItem;
    }
    // A separator raises both the child count and the separator count, so their difference is the
    // number of descendants that can be checked: three leaves, one of them a separator, give 3 - 1
    // = 2.
    if (m_bSmartCheck) {
        const XHTMLTREEDATA& data = m_aItems[size_t(nItem)].data;
        for (int n = nParent; n >= 0; n = m_aItems[size_t(n)].nParent) {
            XHTMLTREEDATA& ancestor = m_aItems[size_t(n)].data;
            ++ancestor.m_nChildCount;
            if (data.m_bSeparator)
                ++ancestor.m_nSeparatorCount;
            else if (data.m_bChecked)
                ++ancestor.m_nCheckedCount;
        }
    }
    return nItem;
}

const std::string& CXHtmlTreeModel::GetText(int nItem) const
{
    return IsItem(nItem) ? m_aItems[size_t(nItem)].strText : s_strEmpty;
}

XHTMLTREEDATA* CXHtmlTreeModel::GetData(int nItem)
{
    return IsItem(nItem) ? &m_aItems[size_t(nItem)].data : nullptr;
}

const XHTMLTREEDATA* CXHtmlTreeModel::GetData(int nItem) const
{
    return IsItem(nItem) ? &m_aItems[size_t(nItem)].data : nullptr;
}

// Takes ownership and frees the item's previous row, so earlier pointers from GetRowData become
// invalid. With an unknown handle the passed row is simply destroyed.
void CXHtmlTreeModel::SetRowData(int nItem, std::unique_ptr<HandStrengthRowData> pRow)
{
    if (IsItem(nItem))
        m_aItems[size_t(nItem)].pRow = std::move(pRow);
}

const HandStrengthRowData* CXHtmlTreeModel::GetRowData(int nItem) const
{
    return IsItem(nItem) ? m_aItems[size_t(nItem)].pRow.get() : nullptr;
}

int CXHtmlTreeModel::GetParent(int nItem) const
{
    return IsItem(nItem) ? m_aItems[size_t(nItem)].nParent : -1;
}

int CXHtmlTreeModel::GetFirstChild(int nItem) const
{
    return IsItem(nItem) ? m_aItems[size_t(nItem)].nFirstChild : -1;
}

int CXHtmlTreeModel::GetNextSibling(int nItem) const
{
    return IsItem(nItem) ? m_aItems[size_t(nItem)].nNext : -1;
}

// Counts the steps up to the root level, starting from -1: a root item gives 0, its grandchild 2.
// An unknown handle never enters the loop, and the final max turns its -1 into 0.
int CXHtmlTreeModel::GetDepth(int nItem) const
{
    int nDepth = -1;
    for (int n = nItem; IsItem(n); n = m_aItems[size_t(n)].nParent)
        ++nDepth;
    return std::max(nDepth, 0);
}

// Goes down to the first child, else climbs from the item itself until a level has a next sibling.
// Expansion plays no part, so collapsed branches are walked too.
int CXHtmlTreeModel::GetNext(int nItem) const
{
    if (!IsItem(nItem))
        return -1;
    if (m_aItems[size_t(nItem)].nFirstChild >= 0)
        return m_aItems[size_t(nItem)].nFirstChild;
    for (int n = nItem; n >= 0; n = m_aItems[size_t(n)].nParent)
        if (m_aItems[size_t(n)].nNext >= 0)
            return m_aItems[size_t(n)].nNext;
    return -1;
}

std::vector<int> CXHtmlTreeModel::GetVisibleItems() const
{
    std::vector<int> aVisible;
    int nItem = GetRoot();
    while (nItem >= 0) {
        aVisible.push_back(nItem);
        const Item& item = m_aItems[size_t(nItem)];
        // Children are entered only when the item is expanded; an expanded item below a collapsed
        // one is therefore never reached.
        if (item.nFirstChild >= 0 && item.data.m_bExpanded) {
            nItem = item.nFirstChild;
            continue;
        }
        // The next sibling of the item or of its nearest ancestor that has one.
        int n = nItem;
        nItem = -1;
        for (; n >= 0; n = m_aItems[size_t(n)].nParent)
            if (m_aItems[size_t(n)].nNext >= 0) {
                nItem = m_aItems[size_t(n)].nNext;
                break;
            }
    }
    return aVisible;
}

// The test for 0 matters when all descendants are separators: 0 checked would equal 1 - 1 and the
// item would count as complete with nothing checked.
bool CXHtmlTreeModel::CountsAsComplete(const XHTMLTREEDATA& data) const
{
    return data.m_nCheckedCount != 0 && data.m_nCheckedCount == data.m_nChildCount - data.m_nSeparatorCount;
}

bool CXHtmlTreeModel::GetCheck(int nItem) const
{
    const XHTMLTREEDATA* pData = GetData(nItem);
    if (!m_bCheckBoxes || !pData)
        return false;
    if (m_bSmartCheck && pData->m_nChildCount > 0)
        return CountsAsComplete(*pData);
    return pData->m_bChecked;
}

// Recursive part of SetCheck under smart checking. Disabled items and separators keep their own
// flag, but their children are still visited.
void CXHtmlTreeModel::SetSubtreeCheck(int nItem, bool bChecked)
{
    for (int n = GetFirstChild(nItem); n >= 0; n = GetNextSibling(n)) {
        XHTMLTREEDATA& data = m_aItems[size_t(n)].data;
        if (data.m_bEnabled && !data.m_bSeparator) {
            data.m_bChecked = bChecked;
            data.m_nCheckedCount = bChecked ? data.m_nChildCount - data.m_nSeparatorCount : 0;
        }
        SetSubtreeCheck(n, bChecked);
    }
}

bool CXHtmlTreeModel::SetCheck(int nItem, bool bChecked)
{
    XHTMLTREEDATA* pData = GetData(nItem);
    if (!m_bCheckBoxes || !pData || !pData->m_bEnabled || pData->m_bSeparator)
        return false;
    // When the flag already has the wanted value the counts are left alone, otherwise the
    // ancestors would be adjusted twice for one check.
    const bool bChanged = pData->m_bChecked != bChecked;
    if (m_bSmartCheck && bChanged) {
        int d = bChecked ? pData->m_nChildCount - pData->m_nCheckedCount + 1 : -(pData->m_nCheckedCount + 1);
        // Must follow the computation of d, which needs the old checked count.
        pData->m_nCheckedCount = bChecked ? pData->m_nChildCount - pData->m_nSeparatorCount : 0;
        SetSubtreeCheck(nItem, bChecked);
        // Carries the change upwards. Say a root holds one item with two leaves, the first
        // checked: checking the second starts with d = 1, the middle item reaches 2 of 2 and
        // becomes checked itself, so d grows to 2 and the root goes from 1 to 3 of 3.
        for (int n = GetParent(nItem); n >= 0; n = GetParent(n)) {
            XHTMLTREEDATA& ancestor = m_aItems[size_t(n)].data;
            const bool bWas = ancestor.m_bChecked;
            ancestor.m_nCheckedCount = std::max(0, ancestor.m_nCheckedCount + d);
            ancestor.m_bChecked =
                ancestor.m_nCheckedCount == ancestor.m_nChildCount - ancestor.m_nSeparatorCount;
            if (ancestor.m_bChecked && !bWas)
                ++d;
            else if (!ancestor.m_bChecked && bWas)
                --d;
        }
    }
    pData->m_bChecked = bChecked;
    return true;
}

// Changes the flag alone and leaves counts and checks as they are. Afterwards SetCheck and Expand
// refuse a disabled item.
bool CXHtmlTreeModel::EnableItem(int nItem, bool bEnable)
{
    XHTMLTREEDATA* pData = GetData(nItem);
    if (!pData)
        return true;
    const bool bOld = pData->m_bEnabled;
    pData->m_bEnabled = bEnable;
    return bOld;
}

int CXHtmlTreeModel::GetStateImage(int nItem) const
{
    const XHTMLTREEDATA* pData = GetData(nItem);
    if (!pData || !m_bCheckBoxes || pData->m_bSeparator)
        return 0;
    int nImage = pData->m_bChecked ? 2 : 1;
    // With five descendants, one a separator, nParts is 4: 4 checked give image 2, 1 to 3 give
    // image 3, and 0 gives image 1.
    if (m_bSmartCheck && pData->m_nChildCount > 0) {
        const int nParts = pData->m_nChildCount - pData->m_nSeparatorCount;
        nImage = CountsAsComplete(*pData)                                        ? 2
                 : pData->m_nCheckedCount > 0 && pData->m_nCheckedCount < nParts ? 3
                                                                                 : 1;
    }
    return nImage + (pData->m_bEnabled ? 0 : 4);
}

bool CXHtmlTreeModel::Expand(int nItem, int nCode)
{
    XHTMLTREEDATA* pData = GetData(nItem);
    if (!pData || !HasChildren(nItem) || !pData->m_bEnabled)
        return false;
    const bool bOld = pData->m_bExpanded;
    switch (nCode) {
    case XHTML_COLLAPSE:
    case XHTML_COLLAPSE_RESET:
        pData->m_bExpanded = false;
        break;
    case XHTML_EXPAND:
        pData->m_bExpanded = true;
        break;
    case XHTML_TOGGLE:
        pData->m_bExpanded = !bOld;
        break;
    default:
        return false;
    }
    // Stays set after a later collapse, so it records that the item was open at some time.
    if (pData->m_bExpanded)
        pData->m_bEverExpanded = true;
    return pData->m_bExpanded != bOld;
}

bool CXHtmlTreeModel::IsExpanded(int nItem) const
{
    const XHTMLTREEDATA* pData = GetData(nItem);
    return pData && pData->m_bExpanded;
}

std::string CXHtmlTreeModel::GetTreeStateText() const
{
    std::string strText;
    for (int n = GetRoot(); n >= 0; n = GetNext(n))
        if (HasChildren(n))
            strText += IsExpanded(n) ? '1' : '0';
    return strText;
}

std::string CXHtmlTreeModel::GetCheckStateText() const
{
    std::string strText;
    for (int n = GetRoot(); n >= 0; n = GetNext(n))
        strText += GetStateImage(n) == 2 ? '1' : '0';
    return strText;
}

void CXHtmlTreeModel::ApplyTreeState(const std::string& strTreeState, const std::string& strCheckState)
{
    // Starts from a collapsed tree because the loop below only expands; a "0" needs no action
    // there.
    for (int n = GetRoot(); n >= 0; n = GetNext(n))
        Expand(n, XHTML_COLLAPSE);
    size_t i = 0, j = 0;
    for (int n = GetRoot(); n >= 0; n = GetNext(n), ++j) {
        if (HasChildren(n)) {
            if (i < strTreeState.size() && strTreeState[i] == '1')
                Expand(n, XHTML_EXPAND);
            // Advances for each item with children, even one that Expand refused, so that the
            // characters stay in step with GetTreeStateText. j counts every item instead.
            ++i;
        }
        SetCheck(n, j < strCheckState.size() && strCheckState[j] == '1');
    }
}

std::string GetTreeStateKey(const char* pszKey, int nStreet)
{
    static const char* const s_aStreets[] = {"Preflop", "Flop", "Turn", "River"};
    std::string strKey = pszKey;
    // Street -1 maps to slot 0, so "TreeState" with 1 becomes "TreeStateTurn". pszKey must not be
    // null, since a string is built from it.
    if (nStreet >= -1 && nStreet <= 2)
        strKey += s_aStreets[nStreet + 1];
    return strKey;
}

COLORREF GetRowKindColor(int nKind, bool bGrey, COLORREF crWindow)
{
    static const COLORREF s_aKinds[9] = {0xFFEBEB, 0xFFE1E1, 0xFFEBEB, 0xC5FFFF, 0x99FFFF,
                                         0xC5FFFF, 0xEDEDFF, 0xD8D8FF, 0xEDEDFF};
    // Grey takes precedence over the kind.
    if (bGrey)
        return 0xD4D4D4;
    return nKind >= 1 && nKind <= 9 ? s_aKinds[nKind - 1] : crWindow;
}

std::string GetRowValueText(double dValue)
{
    char szText[64];
    std::snprintf(szText, sizeof(szText), "%0.1lf", dValue);
    std::string strText = szText;
    // "12.0" becomes "12" and "0.0" becomes "0", while "12.5" stays.
    if (strText.size() > 2 && strText.compare(strText.size() - 2, 2, ".0") == 0)
        strText.resize(strText.size() - 2);
    return strText;
}

int GetRowBarWidth(int nWidth, double dPercent)
{
    // Written as a negation so that a NaN percentage also gives 0.
    if (!(dPercent > 0.0) || nWidth <= 0)
        return 0;
    if (dPercent >= 100.0)
        return nWidth;
    // The product is cut to an integer before the division: width 150 at 33.5 percent gives 5025 /
    // 100 = 50. A tiny percentage still shows one pixel.
    return std::max(1, static_cast<int>(nWidth * dPercent) / 100);
}

std::string GetRowPercentText(double dPercent, double dPercent2, bool bCompact)
{
    char szText[96];
    if (dPercent2 > 0.0)
        std::snprintf(szText, sizeof(szText), bCompact ? "%0.2lf%% (%0.2lf%%)" : "%0.1lf%% (%0.1lf%%)",
                      dPercent, dPercent2);
    else
        std::snprintf(szText, sizeof(szText), bCompact ? "%0.2lf%%" : "%0.1lf%%", dPercent);
    return szText;
}
