/*
 * Judges from the bytes alone whether a user file is complete. The settings and section checks
 * first test the characters and the final line break, then split the text into lines and test
 * their form, leaving the content to callbacks. UTF-16 settings are converted first and then take
 * the 8-bit way, while the tree check tests the raw units before it converts. Split lines are
 * views, so the text they came from must outlive them.
 */
#include "common/UserFileChecks.h"

#include "platform/base/Encoding.h"

#include <string>

namespace {

constexpr std::string_view s_strUtf8Bom = "\xEF\xBB\xBF";

std::string_view WithoutUtf8Bom(std::string_view text)
{
    // substr stops at the end of the text, so one shorter than the mark just compares unequal.
    if (text.substr(0, s_strUtf8Bom.size()) == s_strUtf8Bom)
        text.remove_prefix(s_strUtf8Bom.size());
    return text;
}

std::string_view TrimLine(std::string_view strLine)
{
    const size_t nFirst = strLine.find_first_not_of(" \t\r\n");
    if (nFirst == std::string_view::npos)
        return {};
    // Cannot fail once nFirst was found: " a b " has first 1 and last 3, so 3 characters stay.
    return strLine.substr(nFirst, strLine.find_last_not_of(" \t\r\n") - nFirst + 1);
}

bool IsTextByte(unsigned char c, bool bEscapeAllowed)
{
    // Bytes from 0x80 up pass, which lets UTF-8 letters through. 0x7F passes too, so callers test
    // it themselves.
    return c >= 0x20 || c == '\t' || c == '\r' || c == '\n' || (bEscapeAllowed && c == 0x1B);
}

bool IsWholeText(std::string_view text, bool bEmptyAllowed, bool bEscapeAllowed)
{
    text = WithoutUtf8Bom(text);
    // Tested after the mark is removed: a file holding only the mark counts as empty.
    if (text.empty())
        return bEmptyAllowed;
    for (char c : text)
        if (!IsTextByte(static_cast<unsigned char>(c), bEscapeAllowed) || c == 0x7F)
            return false;
    return text.back() == '\n' || text.back() == '\r';
}

bool IsSectionLine(std::string_view strLine)
{
    // The minimum of 2 keeps a lone "[" or "]" out; "[]" passes as a section with an empty name.
    return strLine.size() >= 2 && strLine.front() == '[' && strLine.back() == ']';
}

} // namespace

bool IsWholeTextFile(std::string_view bytes, bool bEmptyAllowed)
{
    return IsWholeText(bytes, bEmptyAllowed, false);
}

std::vector<std::string_view> SplitCheckedLines(std::string_view text)
{
    text = WithoutUtf8Bom(text);
    std::vector<std::string_view> lines;
    size_t nStart = 0;
    while (nStart < text.size()) {
        const size_t nEnd = text.find_first_of("\r\n", nStart);
        // An unfinished last line is still returned, but a final break adds no empty line:
        // "a\n\nb" gives "a", "" and "b", and "a\n" gives just "a".
        if (nEnd == std::string_view::npos) {
            lines.push_back(text.substr(nStart));
            break;
        }
        lines.push_back(text.substr(nStart, nEnd - nStart));
        // CR LF is skipped as one break; otherwise "a\r\nb" would gain an empty line, which ends a
        // section in IsWholeSectionFile.
        nStart = nEnd + (text.compare(nEnd, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

bool IsWholeIniFile(std::string_view bytes, bool bEmptyAllowed, const IniEntryCheck& fnEntry)
{
    // Declared outside the branch because bytes views it for the rest of the function.
    std::string strDecoded;
    if (HasUtf16LeBom(bytes)) {
        // An odd count means the last two-byte unit is incomplete.
        if (bytes.size() % 2 != 0)
            return false;
        strDecoded = Utf16LeToUtf8(bytes);
        bytes = strDecoded;
    }
    if (!IsWholeTextFile(bytes, bEmptyAllowed))
        return false;
    for (std::string_view strLine : SplitCheckedLines(bytes)) {
        strLine = TrimLine(strLine);
        if (strLine.empty() || strLine.front() == ';' || IsSectionLine(strLine))
            continue;
        // The first "=" splits, so "a=b=c" has the value "b=c". "=x" is refused, while "key="
        // reaches fnEntry with an empty value.
        const size_t nEquals = strLine.find('=');
        if (nEquals == std::string_view::npos || nEquals == 0)
            return false;
        if (fnEntry && !fnEntry(TrimLine(strLine.substr(0, nEquals)), TrimLine(strLine.substr(nEquals + 1))))
            return false;
    }
    return true;
}

std::vector<std::string_view> UnderstoodIniLines(std::string_view text)
{
    text = WithoutUtf8Bom(text);
    std::vector<std::string_view> lines = SplitCheckedLines(text);
    // Without a final break the last line may be cut: "a=1\nb=2" keeps only "a=1".
    if (!lines.empty() && !text.empty() && text.back() != '\n' && text.back() != '\r')
        lines.pop_back();
    std::erase_if(lines, [](std::string_view strLine) {
        const std::string_view strTrimmed = TrimLine(strLine);
        // Looks at the untrimmed line, and applies to comments and sections as well. Lines that
        // stay are returned untrimmed.
        if (HasControlCharacters(strLine))
            return true;
        if (strTrimmed.empty() || strTrimmed.front() == ';' || IsSectionLine(strTrimmed))
            return false;
        const size_t nEquals = strTrimmed.find('=');
        return nEquals == std::string_view::npos || nEquals == 0;
    });
    return lines;
}

bool HasControlCharacters(std::string_view strText)
{
    for (char c : strText)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F)
            return true;
    return false;
}

bool IsWholeSectionFile(std::string_view bytes, const SectionCheck& fnSection)
{
    if (!IsWholeTextFile(bytes, true))
        return false;
    bool bInSection = false;
    std::string_view strName;
    std::vector<std::string_view> values;
    // Judges the section gathered so far and resets for the next one; true when none is open.
    const auto endSection = [&] {
        const bool bWhole = !bInSection || fnSection(strName, values);
        bInSection = false;
        values.clear();
        return bWhole;
    };
    for (std::string_view strLine : SplitCheckedLines(bytes)) {
        strLine = TrimLine(strLine);
        if (strLine.empty()) {
            if (!endSection())
                return false;
        } else if (strLine.front() == '[') {
            // The previous section must be judged first, while strName still holds its name.
            if (!endSection() || !IsSectionLine(strLine))
                return false;
            bInSection = true;
            strName = strLine.substr(1, strLine.size() - 2);
        } else if (bInSection) {
            values.push_back(strLine);
        } else {
            // A blank line closes the section, so "[a]\nx\n\ny\n" fails at "y".
            return false; // a value line outside any section
        }
    }
    // No line follows the last section, so it is judged here.
    return endSection();
}

bool IsWholeUtf16TreeFile(std::string_view bytes)
{
    if (bytes.size() % 2 != 0)
        return false;
    if (HasUtf16LeBom(bytes))
        bytes.remove_prefix(2);
    // The units themselves: a NUL (0000) or another control character is never written.
    for (size_t i = 0; i < bytes.size(); i += 2) {
        // Low byte first: 41 00 gives 0x0041.
        const unsigned nUnit = static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1])
                                                                          << 8;
        // The range test comes first, so the cast to one byte loses nothing.
        if (nUnit < 0x20 && !IsTextByte(static_cast<unsigned char>(nUnit), true))
            return false;
        if (nUnit == 0x7F)
            return false;
    }
    // The header comes first; the text ends with the last line's line feed.
    const std::string strText = Utf16LeToUtf8(std::string(bytes));
    const std::vector<std::string_view> lines = SplitCheckedLines(strText);
    return !lines.empty() && TrimLine(lines.front()) == "[Userdefined]" && !strText.empty() &&
           strText.back() == '\n';
}

size_t CountFields(std::string_view strRecord, char cSeparator)
{
    // One more than the separators: "" has one field and "a||c" three.
    size_t nFields = 1;
    for (char c : strRecord)
        nFields += c == cSeparator ? 1 : 0;
    return nFields;
}
