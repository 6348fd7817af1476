/*
 * Holds the mark-up vocabulary and turns text values into numbers, colours and style fields.
 * BuildTables fills the tag, entity and colour maps, and has to run before tags, entities or
 * colour names can be resolved. SetStyleSheet only splits a sheet into selectors and raw
 * declaration text; ApplyStyle parses that text anew each time a selector is used, passing every
 * name and value to ApplyDeclaration. The readers receive the current value as a default, which
 * makes percentages relative and lets many unreadable values leave the style as it was.
 */
#include "controls/PPHtmlDrawer.h"
#include "controls/PPHtmlDrawerInternal.h"

#include <wx/settings.h>

#include <cwctype>

using namespace PPHtml;

namespace {

// The built-in style sheet; every entry ends with a carriage return and a line feed.
const wchar_t* const s_pszDefaultStyleSheet =
    L"body {font-size: 10pt; color:black; font-family:Verdana}\r\n"
    L"p {font-size: 10pt; color:black; font-family:Verdana; font-weight:bold}\r\n"
    L"h1 {font-size: 14pt; color:black; font-family:Verdana; font-weight:bold}\r\n"
    L"h2 {font-size: 13pt; color:#ff9900; font-family:Verdana; font-weight:bold}\r\n"
    L"h3 {font-size: 12pt; color:#ff9900; font-family:Arial; font-weight:bold}\r\n"
    L"h4 {font-size: 10pt; color:black; font-family:Verdana; font-weight:bold}\r\n"
    L"h5 {font-size: 9pt; color:#ff9900; font-family:Verdana; font-weight:bold}\r\n"
    L"h6 {font-size: 65%; color:#626262; font-family:Verdana; font-weight:normal}\r\n"
    L"pre {font-size: 9pt; font-family:\"Courier\"; background-color:#fbedbb}\r\n"
    L"code {color:#990000; font-family:Arial}\r\n"
    L"a:link {text-decoration:none; color:blue}\r\n"
    L"a:hover {text-decoration:underline; color:blue}\r\n"
    L"sub {font-size:65%; vertical-align:bottom}\r\n"
    L"sup {font-size:65%; vertical-align:top}\r\n"
    L"big {font-size:125%}\r\n"
    L"small {font-size:75%}\r\n"
    L".cpp-comment {color:green; font-style:italic}\r\n";

// Names are kept in lower case because ParseColor looks them up exactly as given. The byte order
// puts red lowest, so 0x0000FF is red and 0xFF0000 is blue.
struct NamedColour
{
    const wchar_t* pszName;
    COLORREF cr; // 0x00BBGGRR
};

// The 140 CSS colour keywords.
const NamedColour s_aFixedColours[] = {
    {L"aqua", 0xFFFF00},
    {L"black", 0x000000},
    {L"blue", 0xFF0000},
    {L"brown", 0x2A2AA5},
    {L"cyan", 0xFFFF00},
    {L"gold", 0x00D7FF},
    {L"gray", 0x808080},
    {L"green", 0x008000},
    {L"magenta", 0xFF00FF},
    {L"maroon", 0x000080},
    {L"navy", 0x800000},
    {L"olive", 0x008080},
    {L"orange", 0x00A5FF},
    {L"pink", 0xCBC0FF},
    {L"purple", 0x800080},
    {L"red", 0x0000FF},
    {L"silver", 0xC0C0C0},
    {L"snow", 0xFAFAFF},
    {L"violet", 0xEE82EE},
    {L"white", 0xFFFFFF},
    {L"yellow", 0x00FFFF},
    {L"aliceblue", 0xFFF8F0},
    {L"antiquewhite", 0xD7EBFA},
    {L"aquamarine", 0xD4FF7F},
    {L"azure", 0xFFFFF0},
    {L"beige", 0xDCF5F5},
    {L"bisque", 0xC4E4FF},
    {L"blanchedalmond", 0xCDEBFF},
    {L"blueviolet", 0xE22B8A},
    {L"burlywood", 0x87B8DE},
    {L"cadetblue", 0xA09E5F},
    {L"chartreuse", 0x00FF7F},
    {L"chocolate", 0x1E69D2},
    {L"coral", 0x507FFF},
    {L"cornflowerblue", 0xED9564},
    {L"cornsilk", 0xDCF8FF},
    {L"crimson", 0x3C14DC},
    {L"darkblue", 0x8B0000},
    {L"darkcyan", 0x8B8B00},
    {L"darkgoldenrod", 0x0B86B8},
    {L"darkgray", 0xA9A9A9},
    {L"darkgreen", 0x006400},
    {L"darkkhaki", 0x6BB7BD},
    {L"darkmagenta", 0x8B008B},
    {L"darkolivegreen", 0x2F6B55},
    {L"darkorange", 0x008CFF},
    {L"darkorchid", 0xCC3299},
    {L"darkred", 0x00008B},
    {L"darksalmon", 0x7A96E9},
    {L"darkseagreen", 0x8FBC8F},
    {L"darkslateblue", 0x8B3D48},
    {L"darkslategray", 0x4F4F2F},
    {L"darkturquoise", 0xD1CE00},
    {L"darkviolet", 0xD30094},
    {L"deeppink", 0x9314FF},
    {L"deepskyblue", 0xFFBF00},
    {L"dimgray", 0x696969},
    {L"dodgerblue", 0xFF901E},
    {L"firebrick", 0x2222B2},
    {L"floralwhite", 0xF0FAFF},
    {L"forestgreen", 0x228B22},
    {L"fuchsia", 0xFF00FF},
    {L"gainsboro", 0xDCDCDC},
    {L"ghostwhite", 0xFFF8F8},
    {L"goldenrod", 0x20A5DA},
    {L"greenyellow", 0x2FFFAD},
    {L"honeydew", 0xF0FFF0},
    {L"hotpink", 0xB469FF},
    {L"indianred", 0x5C5CCD},
    {L"indigo", 0x82004B},
    {L"ivory", 0xF0FFFF},
    {L"khaki", 0x8CE6F0},
    {L"lavender", 0xFAE6E6},
    {L"lavenderblush", 0xF5F0FF},
    {L"lawngreen", 0x00FC7C},
    {L"lemonchiffon", 0xCDFAFF},
    {L"lightblue", 0xE6D8AD},
    {L"lightcoral", 0x8080F0},
    {L"lightcyan", 0xFFFFE0},
    {L"lightgoldenrodyellow", 0xD2FAFA},
    {L"lightgreen", 0x90EE90},
    {L"lightgrey", 0xD3D3D3},
    {L"lightpink", 0xC1B6FF},
    {L"lightsalmon", 0x7AA0FF},
    {L"lightseagreen", 0xAAB220},
    {L"lightskyblue", 0xFACE87},
    {L"lightslategray", 0x998877},
    {L"lightsteelblue", 0xDEC4B0},
    {L"lightyellow", 0xE0FFFF},
    {L"lime", 0x00FF00},
    {L"limegreen", 0x32CD32},
    {L"linen", 0xE6F0FA},
    {L"mediumaquamarine", 0xAACD66},
    {L"mediumblue", 0xCD0000},
    {L"mediumorchid", 0xD355BA},
    {L"mediumpurple", 0xDB7093},
    {L"mediumseagreen", 0x71B33C},
    {L"mediumslateblue", 0xEE687B},
    {L"mediumspringgreen", 0x9AFA00},
    {L"mediumturquoise", 0xCCD148},
    {L"mediumvioletred", 0x8515C7},
    {L"midnightblue", 0x701919},
    {L"mintcream", 0xFAFFF5},
    {L"mistyrose", 0xE1E4FF},
    {L"moccasin", 0xB5E4FF},
    {L"navajowhite", 0xADDEFF},
    {L"oldlace", 0xE6F5FD},
    {L"olivedrab", 0x238E6B},
    {L"orangered", 0x0045FF},
    {L"orchid", 0xD670DA},
    {L"palegoldenrod", 0xAAE8EE},
    {L"palegreen", 0x98FB98},
    {L"paleturquoise", 0xEEEEAF},
    {L"palevioletred", 0x9370DB},
    {L"papayawhip", 0xD5EFFF},
    {L"peachpuff", 0xB9DAFF},
    {L"peru", 0x3F85CD},
    {L"plum", 0xDDA0DD},
    {L"powderblue", 0xE6E0B0},
    {L"rosybrown", 0x8F8FBC},
    {L"royalblue", 0xE16941},
    {L"saddlebrown", 0x13458B},
    {L"salmon", 0x7280FA},
    {L"sandybrown", 0x60A4F4},
    {L"seagreen", 0x578B2E},
    {L"seashell", 0xEEF5FF},
    {L"sienna", 0x2D52A0},
    {L"skyblue", 0xEBCE87},
    {L"slateblue", 0xCD5A6A},
    {L"slategray", 0x908070},
    {L"springgreen", 0x7FFF00},
    {L"steelblue", 0xB48246},
    {L"tan", 0x8CB4D2},
    {L"teal", 0x808000},
    {L"thistle", 0xD8BFD8},
    {L"tomato", 0x4763FF},
    {L"turquoise", 0xD0E040},
    {L"wheat", 0xB3DEF5},
    {L"whitesmoke", 0xF5F5F5},
    {L"yellowgreen", 0x32CD9A},
};

// Only the index is fixed here; BuildTables turns it into a colour once, so a later change of the
// system colours shows up only after the tables are built again.
struct SystemColourName
{
    const wchar_t* pszName;
    int nIndex; // system colour index (wxSystemColour uses the same numbers)
};

const SystemColourName s_aSystemColours[] = {
    {L"activeborder", 10},   {L"activecaption", 2},    {L"appworkspace", 12},
    {L"background", 1},      {L"buttonface", 15},      {L"buttonhighlight", 20},
    {L"buttonshadow", 16},   {L"buttontext", 18},      {L"captiontext", 9},
    {L"graytext", 17},       {L"highlight", 13},       {L"highlighttext", 14},
    {L"inactiveborder", 11}, {L"inactivecaption", 3},  {L"inactivecaptiontext", 19},
    {L"infobackground", 24}, {L"infotext", 23},        {L"menu", 4},
    {L"menutext", 7},        {L"scrollbar", 0},        {L"threeddarkshadow", 21},
    {L"threedface", 15},     {L"threedhighlight", 20}, {L"threedlightshadow", 22},
    {L"threedshadow", 16},   {L"window", 5},           {L"windowframe", 6},
    {L"windowtext", 8},
};

// Matched with exact case, including the ampersand and the semicolon. The replacement may be
// longer than one character, as for "&lt;".
struct EntityText
{
    const wchar_t* pszEntity;
    const wchar_t* pszText;
};

// "&lt;" becomes two "<", which the tag reader reads back as one literal "<".
const EntityText s_aEntities[] = {
    {L"&amp;", L"&"},        {L"&bull;", L"\u2022"},   {L"&copy;", L"\u00A9"}, {L"&euro;", L"\u20AC"},
    {L"&gt;", L">"},         {L"&iquest;", L"\u00BF"}, {L"&lt;", L"<<"},       {L"&nbsp;", L" "},
    {L"&para;", L"\u00B6"},  {L"&pound;", L"\u00A3"},  {L"&quot;", L"\""},     {L"&reg;", L"\u00AE"},
    {L"&trade;", L"\u2122"},
};

// nKind selects the case in CPPHtmlDrawer::HandleTag, so a new kind needs a case there. The style
// name is what the opening tag pushes and the closing tag pops; an empty one marks a tag that
// leaves the style stack alone.
struct TagEntry
{
    const wchar_t* pszTag;
    int nKind;
    const wchar_t* pszStyleName;
};

// Aliases share both kind and style name, so "em" and "i" push and pop the same name. Kinds 9 to
// 12 must stay in this order, since HandleTag subtracts 9 to get the alignment.
const TagEntry s_aTags[] = {
    {L"b", 1, L"bold"},
    {L"i", 2, L"italic"},
    {L"em", 2, L"italic"},
    {L"u", 3, L"underline"},
    {L"s", 4, L"strikeout"},
    {L"strike", 4, L"strikeout"},
    {L"font", 5, L"font"},
    {L"hr", 6, L""},
    {L"br", 7, L""},
    {L"\n", 7, L""},
    {L"t", 8, L""},
    {L"\t", 8, L""},
    {L"left", 9, L"left"},
    {L"center", 10, L"center"},
    {L"right", 11, L"right"},
    {L"justify", 12, L"justify"},
    {L"baseline", 13, L"baseline"},
    {L"top", 14, L"top"},
    {L"vcenter", 15, L"vcenter"},
    {L"middle", 15, L"vcenter"},
    {L"bottom", 16, L"vcenter"},
    {L"bmp", 17, L""},
    {L"icon", 18, L""},
    {L"ilst", 19, L""},
    {L"string", 20, L""},
    {L"body", 21, L"body"},
    {L"h1", 21, L"h1"},
    {L"h2", 21, L"h2"},
    {L"h3", 21, L"h3"},
    {L"h4", 21, L"h4"},
    {L"h5", 21, L"h5"},
    {L"h6", 21, L"h6"},
    {L"code", 21, L"code"},
    {L"pre", 21, L"pre"},
    {L"big", 21, L"big"},
    {L"small", 21, L"small"},
    {L"sub", 21, L"sub"},
    {L"sup", 21, L"sup"},
    {L"span", 22, L"span"},
    {L"a", 23, L"link"},
};

// Font sizes 1 to 7 of the HTML size scale, in pixels.
const int s_aHtmlSizes[] = {8, 10, 12, 14, 18, 24, 36};

// One accepted word and its value. The order of rows matters only for the first one, which also
// stands for an empty value.
struct Keyword
{
    const wchar_t* pszWord;
    int nValue;
};

// Keyword tables: an empty value gives the first row, an unknown one keeps the default. Words are
// case-sensitive (declarations are lowered before they are read, attribute values are not).
int ReadKeyword(std::wstring_view text, int nDefault, std::initializer_list<Keyword> words)
{
    // Blanks around the word are ignored, but the rest must match a row completely; a value of two
    // words is unknown. The list needs at least one row, because the first is read without a
    // check.
    const std::wstring_view word = Trim(text);
    if (word.empty())
        return words.begin()->nValue;
    for (const Keyword& k : words)
        if (word == k.pszWord)
            return k.nValue;
    return nDefault;
}

// The next name from nPos: it starts at a letter, digit or "." and runs to a space or cStop.
bool ReadName(std::wstring_view text, size_t nPos, wchar_t cStop, size_t& nStart, size_t& nEnd)
{
    // nPos may lie one past the end, as callers step over a closing brace or semicolon that was
    // not there; the bounds test comes first, so nothing is read and the result is false.
    // Otherwise everything before the name is skipped, line breaks and stray punctuation included.
    nStart = nPos;
    while (nStart < text.size() && !std::iswalnum(text[nStart]) && text[nStart] != L'.')
        ++nStart;
    if (nStart >= text.size())
        return false;
    nEnd = nStart;
    while (nEnd < text.size() && text[nEnd] != L' ' && text[nEnd] != cStop)
        ++nEnd;
    return true;
}

} // namespace

// Entries are assigned by key, so running this again refreshes them instead of adding duplicates.
// System colours are read from the platform at this moment and stored as plain values.
void CPPHtmlDrawer::BuildTables()
{
    for (const TagEntry& t : s_aTags)
        m_Tags[t.pszTag] = TagInfo{t.nKind, t.pszStyleName};
    for (const EntityText& e : s_aEntities)
        m_Entities[e.pszEntity] = e.pszText;
    for (const NamedColour& c : s_aFixedColours)
        m_ColorNames[c.pszName] = c.cr;
    for (const SystemColourName& s : s_aSystemColours)
        m_ColorNames[s.pszName] =
            FromWxColour(wxSystemSettings::GetColour(static_cast<wxSystemColour>(s.nIndex)));
}

// Replaces the whole sheet; nothing of the former one is merged in. Null loads the built-in sheet
// and leaves m_strStyleSheet unchanged, which is written only for text given by the caller. If a
// selector occurs twice, the later block replaces the earlier one entirely.
void CPPHtmlDrawer::SetStyleSheet(const wchar_t* pszText)
{
    m_StyleSheet.clear();
    const std::wstring_view text =
        pszText ? std::wstring_view(pszText) : std::wstring_view(s_pszDefaultStyleSheet);
    if (pszText)
        m_strStyleSheet = pszText;
    size_t nPos = 0, nStart = 0, nEnd = 0;
    // For "p {color:red}" the name runs up to the space, the selector is "p" and the stored text
    // is "color:red". Only the first word before the brace becomes the selector.
    while (ReadName(text, nPos, L'{', nStart, nEnd)) {
        const size_t nOpen = text.find(L'{', nStart);
        if (nOpen == std::wstring_view::npos)
            break;
        // A block without a closing brace takes the rest of the text, and the loop then ends.
        size_t nClose = text.find(L'}', nOpen);
        if (nClose == std::wstring_view::npos)
            nClose = text.size();
        const std::wstring_view selector = text.substr(nStart, std::min(nEnd, nOpen) - nStart);
        const std::wstring_view declarations = text.substr(nOpen + 1, nClose - nOpen - 1);
        // Selectors are stored in lower case because ApplyStyle lowers the one it looks for. A
        // block with blank declarations is skipped and does not erase an earlier one.
        if (!selector.empty() && !Trim(declarations).empty())
            m_StyleSheet[ToLower(selector)] = std::wstring(declarations);
        nPos = nClose + 1;
    }
}

// Replaces entities first and then turns control characters into tags, so the tags added here are
// not themselves searched for entities.
std::wstring CPPHtmlDrawer::PreprocessText(std::wstring_view text) const
{
    std::wstring s(text);
    for (const auto& [entity, replacement] : m_Entities) {
        size_t nPos = 0;
        while ((nPos = s.find(entity, nPos)) != std::wstring::npos) {
            s.replace(nPos, entity.size(), replacement);
            // Continues after the inserted text, so an entity is not found again in its own
            // output: "&amp;amp;" becomes "&amp;" and stays that way.
            nPos += replacement.size();
        }
    }
    std::wstring out;
    out.reserve(s.size() + 16);
    for (wchar_t c : s) {
        // Dropping the carriage return makes a CR LF pair give a single break.
        if (c == L'\r')
            continue;
        if (c == L'\n')
            out += L"<br>";
        else if (c == L'\t')
            out += L"<t>";
        else
            out += c;
    }
    return out;
}

// Overlays the declarations of one selector on the given style. Fields that are not mentioned keep
// their values, and an unknown selector changes nothing, so styles build up in the order they are
// applied.
void CPPHtmlDrawer::ApplyStyle(std::wstring_view selector, HtmlStyle& style) const
{
    const auto it = m_StyleSheet.find(ToLower(selector));
    if (it != m_StyleSheet.end())
        ApplyDeclarations(it->second, style);
}

// Reads "name: value;" items from left to right, so a later item overrides an earlier one for the
// same property. Everything is lowered first, font names included. The views passed on point into
// the local copy and are valid only during the call.
void CPPHtmlDrawer::ApplyDeclarations(std::wstring_view declarations, HtmlStyle& style) const
{
    const std::wstring text = ToLower(declarations);
    size_t nPos = 0, nStart = 0, nEnd = 0;
    while (ReadName(text, nPos, L':', nStart, nEnd)) {
        const std::wstring_view name = std::wstring_view(text).substr(nStart, nEnd - nStart);
        size_t i = nEnd;
        while (i < text.size() && text[i] == L' ')
            ++i;
        if (i >= text.size() || text[i] != L':') {
            // An item without a colon is skipped up to its semicolon.
            const size_t nSemi = text.find(L';', i);
            nPos = nSemi == std::wstring::npos ? text.size() : nSemi + 1;
            continue;
        }
        ++i;
        while (i < text.size() && text[i] == L' ')
            ++i;
        std::wstring_view value;
        // Quotes let a value contain semicolons and are not part of it: "courier" in quotes
        // arrives as the bare word. Whatever stands between the closing quote and the next
        // semicolon is ignored; a missing closing quote takes the rest of the text.
        if (i < text.size() && text[i] == L'"') {
            size_t nQuote = text.find(L'"', i + 1);
            if (nQuote == std::wstring::npos)
                nQuote = text.size();
            value = std::wstring_view(text).substr(i + 1, nQuote - i - 1);
            const size_t nSemi = text.find(L';', nQuote);
            nPos = nSemi == std::wstring::npos ? text.size() : nSemi + 1;
        } else {
            size_t nSemi = text.find(L';', i);
            if (nSemi == std::wstring::npos)
                nSemi = text.size();
            value = Trim(std::wstring_view(text).substr(i, nSemi - i));
            // Ends up one past the text when there was no semicolon; ReadName then reports that no
            // name is left.
            nPos = nSemi + 1;
        }
        ApplyDeclaration(name, value, style);
    }
}

// Sets the field for one property and ignores unknown names. The caller must have lowered name and
// value already, since both are compared as they are.
void CPPHtmlDrawer::ApplyDeclaration(std::wstring_view name, std::wstring_view value, HtmlStyle& style) const
{
    if (name == L"font-size") {
        // The current size is the default, so "65%" of a size of 20 gives 13. Plain numbers 1 to 7
        // go through the HTML size scale.
        style.nSize = ParseLength(value, style.nSize, true);
    } else if (name == L"font-family") {
        if (!value.empty())
            style.strFace = value;
    } else if (name == L"font-style") {
        style.bItalic = ReadFontStyle(value, style.bItalic ? 1 : 0) != 0;
    } else if (name == L"font-weight") {
        style.nWeight = ReadFontWeight(value, style.nWeight);
    } else if (name == L"text-align") {
        style.nTextAlign = ReadAlign(value, style.nTextAlign);
    } else if (name == L"text-transform") {
        style.nTextTransform = ReadTextTransform(value, style.nTextTransform);
    } else if (name == L"color") {
        style.crText = ParseColor(value, style.crText);
    } else if (name == L"background-color") {
        if (value == L"transparent") {
            style.nBackMode = 1;
        } else {
            // Any value other than "transparent" switches the background on, even if the colour
            // cannot be read and the former one stays.
            style.nBackMode = 2;
            style.crBack = ParseColor(value, style.crBack);
        }
    } else if (name == L"text-decoration") {
        if (Trim(value).empty())
            style.bUnderline = style.bStrikeout = style.bOverline = false;
        size_t i = 0;
        // Words are separated by spaces or commas and take effect in order. They add to what is
        // already set, except "none", which clears all three: "none underline" leaves just the
        // underline.
        while (i < value.size()) {
            while (i < value.size() && (value[i] == L' ' || value[i] == L','))
                ++i;
            size_t j = i;
            while (j < value.size() && value[j] != L' ' && value[j] != L',')
                ++j;
            const std::wstring_view word = value.substr(i, j - i);
            if (word == L"none")
                style.bUnderline = style.bStrikeout = style.bOverline = false;
            else if (word == L"underline")
                style.bUnderline = true;
            else if (word == L"line-through")
                style.bStrikeout = true;
            else if (word == L"overline")
                style.bOverline = true;
            i = j;
        }
    } else if (name == L"vertical-align") {
        style.nVerticalAlign = ReadVerticalAlign(value, style.nVerticalAlign);
    } else if (name == L"border-color") {
        style.crBorderLight = style.crBorderDark = ParseColor(value, style.crBorderLight);
    } else if (name == L"border-width" || name == L"size") {
        style.nBorderWidth = ReadBorderWidth(value, style.nBorderWidth);
        // Width and style are kept in step: a zero width removes the style, and a non-zero width
        // without a style gets style 1. The border-style branch does the reverse by giving a
        // visible style a width of at least 1.
        if (style.nBorderWidth == 0)
            style.nBorderStyle = 0;
        else if (style.nBorderStyle == 0)
            style.nBorderStyle = 1;
    } else if (name == L"border-style") {
        style.nBorderStyle = ReadBorderStyle(value, style.nBorderStyle);
        if (style.nBorderStyle != 0 && style.nBorderWidth == 0)
            style.nBorderWidth = 1;
    } else if (name == L"margin") {
        style.nCellPadding = ParseLength(value, style.nCellPadding, false);
    } else if (name == L"padding") {
        style.nCellSpacing = ParseLength(value, style.nCellSpacing, false);
    }
}

// Converts a length to pixels, with nDefault as the result for empty text and as the base for
// percentages. Results are bounded to a million either way, and the products are formed in long
// long before they are narrowed.
int CPPHtmlDrawer::ParseLength(std::wstring_view textIn, int nDefault, bool bHtmlSize) const
{
    std::wstring_view text = Trim(textIn);
    if (text.empty())
        return nDefault;
    // Tested before the sign is removed, so a percentage keeps its sign while the other forms lose
    // theirs.
    if (text.back() == L'%')
        return MulDiv(nDefault, Bounded(LeadingInt(text.substr(0, text.size() - 1)), -1000000, 1000000), 100);
    if (text.front() == L'+' || text.front() == L'-')
        text.remove_prefix(1);
    const long long n = LeadingInt(text);
    // At 96 pixels per inch, "10pt" gives 960 / 72 = 13, "2pc" gives 32 and "1cm" gives 37, since
    // fractions are cut off. The ex and em units use the drawer's font measures as they stand at
    // the call, not the size held in the style being changed.
    if (text.size() >= 2) {
        const std::wstring_view unit = text.substr(text.size() - 2);
        const long long nPpi = m_nPixelsPerInch;
        if (unit == L"px")
            return Bounded(n, -1000000, 1000000);
        if (unit == L"ex")
            return Bounded(n * m_nXHeight, -1000000, 1000000);
        if (unit == L"em")
            return Bounded(n * m_nFontHeight, -1000000, 1000000);
        if (unit == L"in")
            return Bounded(n * nPpi, -1000000, 1000000);
        if (unit == L"cm")
            return Bounded(static_cast<long long>(double(n * nPpi) / 2.54), -1000000, 1000000);
        if (unit == L"mm")
            return Bounded(static_cast<long long>(double(n * nPpi) / 25.4), -1000000, 1000000);
        if (unit == L"pt")
            return Bounded(n * nPpi / 72, -1000000, 1000000);
        if (unit == L"pc")
            return Bounded(n * nPpi / 6, -1000000, 1000000);
    }
    const unsigned long u = LeadingUnsigned(text);
    // Reached only without a known unit: "3" gives 12 on the HTML scale, whereas "3px" has already
    // returned 3. Numbers above 7 are taken as pixels.
    if (bHtmlSize && u >= 1 && u <= 7)
        return s_aHtmlSizes[u - 1];
    return Bounded(static_cast<long long>(u), 0, 1000000);
}

// Accepts "#" with exactly six hex digits, a number or a colour name; anything else gives
// crDefault. The short form with three digits is not accepted.
COLORREF CPPHtmlDrawer::ParseColor(std::wstring_view textIn, COLORREF crDefault) const
{
    const std::wstring_view text = Trim(textIn);
    if (text.empty())
        return crDefault;
    if (text.front() == L'#') {
        if (text.size() != 7)
            return crDefault;
        COLORREF rgb = 0;
        for (size_t i = 1; i < 7; ++i) {
            const int nDigit = HexDigit(text[i]);
            if (nDigit < 0)
                return crDefault;
            rgb = (rgb << 4) | COLORREF(nDigit);
        }
        // Swaps red and blue, because the text has red first and COLORREF has it in the lowest
        // byte: "#ff9900" is read as 0xFF9900 and returned as 0x0099FF.
        return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
    }
    // A number is taken as a finished COLORREF, without swapping; the mask clears the top byte.
    if (text.front() >= L'0' && text.front() <= L'9')
        return static_cast<COLORREF>(LeadingUnsigned(text)) & 0x00FFFFFF;
    const auto it = m_ColorNames.find(std::wstring(text));
    return it == m_ColorNames.end() ? crDefault : it->second;
}

// Returns the word's position in the table, so the order of the rows is part of the result:
// "solid" is 0 and "metal" is 15. Transparent is -1, and other text is read as a length, which
// allows the number itself to be given.
int CPPHtmlDrawer::ParseBackEffect(std::wstring_view textIn, int nDefault) const
{
    static const wchar_t* const s_apszEffects[] = {L"solid",      L"hgradient",  L"vgradient",  L"hcgradient",
                                                   L"vcgradient", L"3hgradient", L"3vgradient", L"noise",
                                                   L"diagshade",  L"hshade",     L"vshade",     L"hbump",
                                                   L"vbump",      L"softbump",   L"hardbump",   L"metal"};
    const std::wstring_view text = Trim(textIn);
    if (text.empty())
        return nDefault;
    if (text == L"transparent")
        return -1;
    // The bound must match the number of rows. Words are tried before numbers because two of them
    // begin with a digit.
    for (int i = 0; i < 16; ++i)
        if (text == s_apszEffects[i])
            return i;
    return ParseLength(text, nDefault, false);
}

// Both slanted forms give 1, as the style stores only whether the text is italic. An empty value
// means normal.
int CPPHtmlDrawer::ReadFontStyle(std::wstring_view text, int nDefault)
{
    return ReadKeyword(text, nDefault, {{L"normal", 0}, {L"italic", 1}, {L"oblique", 1}});
}

int CPPHtmlDrawer::ReadFontWeight(std::wstring_view text, int nDefault)
{
    // -1 marks text that is not a known word, which is then read as a number from 0 to 1000:
    // "bold" gives 700 and "600" gives 600. Empty text matches the first row and gives 400.
    const int n =
        ReadKeyword(text, -1, {{L"normal", 400}, {L"bold", 700}, {L"bolder", 900}, {L"lighter", 100}});
    return n >= 0 ? n : Bounded(LeadingInt(text), 0, 1000);
}

// The numbers are those that StartLine tests: 1 centres a line and 2 moves it to the right edge.
int CPPHtmlDrawer::ReadAlign(std::wstring_view text, int nDefault)
{
    return ReadKeyword(text, nDefault, {{L"left", 0}, {L"center", 1}, {L"right", 2}});
}

// The numbers are the cases of TextTop. Baseline has to stay the first row, because an empty value
// takes that one.
int CPPHtmlDrawer::ReadVerticalAlign(std::wstring_view text, int nDefault)
{
    return ReadKeyword(text, nDefault,
                       {{L"baseline", 3}, {L"middle", 1}, {L"vcenter", 1}, {L"top", 0}, {L"bottom", 2}});
}

// The numbers are the cases that PlaceRun switches on before it measures a run; 0 leaves the text
// as written.
int CPPHtmlDrawer::ReadTextTransform(std::wstring_view text, int nDefault)
{
    return ReadKeyword(text, nDefault,
                       {{L"none", 0}, {L"uppercase", 1}, {L"lowercase", 2}, {L"capitalize", 3}});
}

// An empty value gives 0, which means no border. ApplyDeclaration relies on 0 having that meaning
// when it matches style and width.
int CPPHtmlDrawer::ReadBorderStyle(std::wstring_view text, int nDefault)
{
    return ReadKeyword(text, nDefault,
                       {{L"none", 0}, {L"solid", 1}, {L"dotted", 3}, {L"dashed", 2}, {L"double", 6}});
}

// "thin" and "thick" scale the current width instead of naming a fixed one: from 4 they give 3 and
// 5, and from 0 both stay 0. Unlike the keyword readers, empty text keeps the current width.
int CPPHtmlDrawer::ReadBorderWidth(std::wstring_view textIn, int nDefault) const
{
    const std::wstring_view text = Trim(textIn);
    if (text.empty())
        return nDefault;
    if (text == L"thin")
        return MulDiv(nDefault, 75, 100);
    if (text == L"thick")
        return MulDiv(nDefault, 125, 100);
    if (text == L"medium")
        return nDefault;
    return ParseLength(text, nDefault, false);
}
