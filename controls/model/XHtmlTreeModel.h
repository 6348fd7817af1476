#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The window-free part of the check-box tree (CXHtmlTree): the items with their records, smart checking
// (a parent shows whether all, some or none of its descendants are checked), expansion flags, the state
// images, the tree-state texts saved per street, and the arithmetic of the drawn rows. Items are handles
// (indices, never reused while the tree lives; -1 = none). User-interface thread only.

using COLORREF = std::uint32_t;
constexpr COLORREF XHTML_NO_COLOR = 0xFFFFFFFF; // -1: the system colour

// The item record the owner passes at insertion; the tree keeps its own copy.
struct XHTMLTREEDATA
{
    bool m_bChecked = false;
    bool m_bEnabled = true;
    bool m_bSeparator = false;
    bool m_bExpanded = false;
    bool m_bEverExpanded = false;
    int m_nChildCount = 0;     // descendants taking part in smart checking
    int m_nCheckedCount = 0;   // of them checked
    int m_nSeparatorCount = 0; // of them separators
    std::string m_strNote;     // tooltip text (HTML)
    int m_nNoteWidth = 0;
    COLORREF m_crText = XHTML_NO_COLOR;
    COLORREF m_crBackground = XHTML_NO_COLOR;
    COLORREF m_crTextBackground = XHTML_NO_COLOR;
    COLORREF m_crAnchor = 0xFF0000;
    unsigned m_nDrawFlags = 0x824;
    unsigned m_nFontFlags = 0; // XHTML_FONT_*
    int m_nTextRight = 0;      // where the drawn label ends (set by the drawing)
};
enum XHtmlFontFlags : unsigned
{
    XHTML_FONT_BOLD = 1,
    XHTML_FONT_ITALIC = 2,
    XHTML_FONT_UNDERLINE = 4,
    XHTML_FONT_STRIKEOUT = 8,
};

// A hand-strength row: the data the owner attaches to an item.
struct HandStrengthRowData
{
    int m_nKind = -1;       // category group 1..9, selects the row colour
    double m_dValue = -1.0; // value column; above 0 also shows the info icon
    double m_dPercent = 0.0;
    double m_dPercent2 = 0.0; // 0 = none
    std::string m_strInfo;    // tooltip text
    bool m_bGrey = false;
    bool m_bActive = true;
};

// Expansion codes of Expand.
enum XHtmlExpandCode
{
    XHTML_COLLAPSE = 1,
    XHTML_EXPAND = 2,
    XHTML_TOGGLE = 3,
    XHTML_COLLAPSE_RESET = 4,
};

class CXHtmlTreeModel
{
  public:
    // Removes every item.
    void Clear();
    // Appends an item as the last child of nParent (-1: at root level) with a copy of the record's
    // checked, enabled, separator, colour, draw and font fields (defaults without a record). With smart
    // checking the ancestors count it. Returns its handle.
    int InsertItem(int nParent, const std::string& strText, const XHTMLTREEDATA* pData = nullptr);

    bool IsItem(int nItem) const { return nItem >= 0 && size_t(nItem) < m_aItems.size(); }
    int GetCount() const { return static_cast<int>(m_aItems.size()); }
    const std::string& GetText(int nItem) const;
    XHTMLTREEDATA* GetData(int nItem);
    const XHTMLTREEDATA* GetData(int nItem) const;
    // The row record (owned by the tree); null when none was set.
    void SetRowData(int nItem, std::unique_ptr<HandStrengthRowData> pRow);
    const HandStrengthRowData* GetRowData(int nItem) const;

    // Structure: parent, first child, next sibling (-1 for none), depth (0 at root level), pre-order
    // successor and predecessor.
    int GetParent(int nItem) const;
    int GetFirstChild(int nItem) const;
    int GetNextSibling(int nItem) const;
    int GetRoot() const { return m_aItems.empty() ? -1 : 0; }
    int GetDepth(int nItem) const;
    bool HasChildren(int nItem) const { return GetFirstChild(nItem) >= 0; }
    int GetNext(int nItem) const;
    // The items shown: every root-level item and the children of expanded shown items, in order.
    std::vector<int> GetVisibleItems() const;

    // Checking. GetCheck: 0 without check boxes; with smart checking an item with descendants is checked
    // when its checked count is not 0 and equals child count - separator count. SetCheck ignores items
    // that are disabled or separators and returns false for them (no CHECKBOX_CLICKED); true otherwise.
    bool m_bCheckBoxes = true;
    bool m_bSmartCheck = false;
    bool GetCheck(int nItem) const;
    bool SetCheck(int nItem, bool bChecked);
    // Sets the enabled flag; returns the previous one (true for no item).
    bool EnableItem(int nItem, bool bEnable);
    // The state image: 1 unchecked, 2 checked, 3 partly checked, +4 disabled; 0 for no item, a
    // separator or without check boxes.
    int GetStateImage(int nItem) const;

    // Expansion flag only (the window shows it); true when the flag changed. Items without children or
    // disabled are not changed.
    bool Expand(int nItem, int nCode);
    bool IsExpanded(int nItem) const;

    // One character per item with children in pre-order, "1" expanded; one per item, "1" when its state
    // image is 2 (disabled and partly checked items count "0").
    std::string GetTreeStateText() const;
    std::string GetCheckStateText() const;
    // Collapses every item, expands the i-th item with children where character i is "1", and checks the
    // j-th item where character j is "1" (items beyond the text are unchecked).
    void ApplyTreeState(const std::string& strTreeState, const std::string& strCheckState);

  private:
    struct Item
    {
        std::string strText;
        int nParent = -1;
        int nFirstChild = -1;
        int nLastChild = -1;
        int nNext = -1;
        int nPrev = -1;
        XHTMLTREEDATA data;
        std::unique_ptr<HandStrengthRowData> pRow;
    };
    void SetSubtreeCheck(int nItem, bool bChecked);
    bool CountsAsComplete(const XHTMLTREEDATA& data) const;

    std::vector<Item> m_aItems;
    int m_nLastRoot = -1;
};

// The key names of the tree state of a street: "TreeState", "CheckState" and "FirstVisible" followed by
// "Preflop" (-1), "Flop" (0), "Turn" (1), "River" (2), or nothing for any other value.
std::string GetTreeStateKey(const char* pszKey, int nStreet);

// Row arithmetic of the drawn rows.
// The row colour by kind 1..9 (other kinds: crWindow); a grey record 0xD4D4D4.
COLORREF GetRowKindColor(int nKind, bool bGrey, COLORREF crWindow);
// "%0.1lf" of the value, without a final ".0" when the text is longer than two characters.
std::string GetRowValueText(double dValue);
// A bar of a percentage in an area nWidth wide: (width x percent, cut) / 100, at least 1 pixel, the full
// width from 100 on; 0 for a percentage of 0 or less.
int GetRowBarWidth(int nWidth, double dPercent);
// "%0.1lf%% (%0.1lf%%)" or "%0.1lf%%" (full layout), "%0.2lf" numbers in the compact layout.
std::string GetRowPercentText(double dPercent, double dPercent2, bool bCompact);
