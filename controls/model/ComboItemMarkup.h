#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The item mark-up of the owner-drawn combo box: runs of the degree sign (U+00B0) in an item's text choose
// how the item is drawn. Texts are UTF-8; "characters" below are code points. Window-free.

using COLORREF = std::uint32_t;

// The degree sign in UTF-8.
inline constexpr std::string_view COMBO_MARK = "\xC2\xB0";

enum ComboItemKind
{
    COMBO_ITEM_ORDINARY = 0,     // no mark
    COMBO_ITEM_USER_DEFINED = 1, // one degree sign at the end: written in red
    COMBO_ITEM_HEADING = 2,      // two at the end: bold, heading icon
    COMBO_ITEM_SUB_ENTRY = 3,    // three at the end: indented, sub-entry icon
    COMBO_ITEM_SWATCH = 4,       // four and a decimal COLORREF: colour swatch, indented per leading blank
    COMBO_ITEM_PLAIN = 5,        // five: text only
    COMBO_ITEM_THREE_CARDS = 6,  // six: the first six characters are three card pictures
    COMBO_ITEM_LABEL_VALUE = 7,  // seven: bold label up to the first ":", then the value
};

constexpr int COMBO_NO_CARD = -1;

struct ComboItem
{
    ComboItemKind m_nKind = COMBO_ITEM_ORDINARY;
    // The text drawn (without the mark). For a swatch item the leading blanks are removed.
    std::string m_strText;
    // Swatch items: the colour and the number of leading blanks (each indents 13 pixels).
    COLORREF m_crSwatch = 0;
    int m_nIndent = 0;
    // Label-and-value items: the label including its ":" and the value after it; m_bHasColon false when
    // the text holds no ":" (such an item draws nothing).
    std::string m_strLabel;
    std::string m_strValue;
    bool m_bHasColon = false;
    // Three-card items: rank index (0 = A ... 12 = 2) and suit index (0 = d, 1 = h, 2 = s, 3 = c) of each
    // card, COMBO_NO_CARD when its two characters do not read as a card.
    int m_aRank[3] = {COMBO_NO_CARD, COMBO_NO_CARD, COMBO_NO_CARD};
    int m_aSuit[3] = {COMBO_NO_CARD, COMBO_NO_CARD, COMBO_NO_CARD};
};

// Reads an item text, step by step, each step working on the text the previous ones left:
// 1. seven degree signs in a row: label and value, the text before the run;
// 2. six: three cards, the text before the run;
// 3. five: plain, the text before the run;
// 4. four: colour swatch, the text before the run; the decimal number after it is the colour (0 when
//    there is none);
// 5. three: sub-entry, the text without its last three characters;
// 6. two: heading, without its last two characters;
// 7. one: user-defined entry, without its last character.
// A later step that matches sets the kind again. Without any mark the item is ordinary.
ComboItem ParseComboItem(std::string_view strItem);

// A group-mode item: four fields separated by single degree signs, "label°text°depth°colour".
struct ComboGroupItem
{
    std::string m_strLabel;
    std::string m_strText;
    int m_nDepth = 0;       // nesting depth, 0 to COMBO_MAX_DEPTH
    COLORREF m_crColor = 0; // the group's colour
};

constexpr int COMBO_MAX_DEPTH = 32;

// Cuts the text at its first three degree signs; missing fields stay empty or 0, a negative depth
// counts as 0 and a depth above COMBO_MAX_DEPTH as COMBO_MAX_DEPTH. The colour keeps its low 24 bits.
ComboGroupItem ParseComboGroupItem(std::string_view strItem);

// The suffix an ordinary or user-defined entry shows after its text for its item data: 1 "(equity
// offsets)", 2 "(percentage of equity realization)", "" for any other value.
std::string GetComboItemDataSuffix(std::intptr_t nItemData);

// Icon of the item strip for a kind: 0 user-defined entry, 1 ordinary entry, 2 disabled entry, 3 heading,
// 4 sub-entry, 5 disabled heading; -1 for kinds drawn without an icon.
int GetComboItemIcon(ComboItemKind nKind, bool bDisabled);

// The cursor resource a combo box with the copy cursor shows: 1012 while Ctrl and Shift are both held,
// 1011 while one of them is, 0 (the normal cursor) otherwise or when the copy cursor is off.
int GetCopyCursorId(bool bCopyCursor, bool bCtrl, bool bShift);

// The new height of a combo box whose list shows nItems items: nItems x nItemHeight + nClientHeight + 2.
int GetVisibleItemsHeight(int nItems, int nItemHeight, int nClientHeight);

// The width the drop-down list needs: the largest item text width plus the average character width,
// then the scroll-bar width, twice the edge width and 18 pixels. 0 for an empty list.
int GetDroppedListWidth(const std::vector<int>& aTextWidths, int nAverageCharWidth, int nScrollBarWidth,
                        int nEdgeWidth);
