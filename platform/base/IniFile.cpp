/*
 * Reads, edits and writes INI files as a list of lines, so comments, blank lines and order survive
 * a change. Load detects the encoding and line end and has Parse turn each line into a Line
 * through MakeLine; the lookups work on the parsed names and values, while ToText and Save write
 * the raw line texts back in the detected form. The lines are held as UTF-8 whatever the file's
 * encoding. The Ini... functions each load the file anew, and the writing ones save only when
 * something changed. FillSectionBuffer packs section lines into a zero-separated buffer.
 */
#include "platform/base/IniFile.h"

#include "platform/base/Encoding.h"
#include "platform/base/FileIO.h"
#include "platform/base/NumberText.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

char LowerAscii(char c)
{
    // Only A to Z are changed, independent of the locale, so UTF-8 bytes pass untouched and
    // accented letters still differ by case.
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// Names compare trimmed and without regard to the case of ASCII letters.
bool SameName(std::string_view a, std::string_view b)
{
    a = Trim(a);
    b = Trim(b);
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    }
    return true;
}

bool HasLineBreakOrNul(std::string_view s)
{
    // The length is given because a view made from the bare literal would stop before its zero
    // byte.
    return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// True when the path names something that exists (or cannot be checked for another reason than absence).
bool PathMayExist(const std::string& strPath)
{
    struct stat st
    {
    };
    // errno is looked at only after stat has failed. Any error but ENOENT, such as a folder
    // without permission, counts as "may exist".
    return ::stat(strPath.c_str(), &st) == 0 || errno != ENOENT;
}

} // namespace

// Sorts one line into its kind and parses it, keeping the raw text beside the name and value.
// "[a]b]" is a section named "a]b"; "[a" without a closing bracket is an entry; "a = b=c" has the
// name "a" and the value "b=c", since the first '=' divides. A line without '=' is an entry with a
// name and an empty value.
CIniFile::Line CIniFile::MakeLine(std::string strText)
{
    Line line;
    const std::string_view trimmed = Trim(strText);
    if (trimmed.empty()) {
        line.eKind = LineKind::Blank;
    } else if (trimmed.front() == ';') {
        line.eKind = LineKind::Comment;
    } else if (trimmed.front() == '[' && trimmed.find(']') != std::string_view::npos) {
        // The name runs to the last ']', so a name may itself hold ']'.
        const size_t nClose = trimmed.rfind(']');
        line.eKind = LineKind::Section;
        line.strName = std::string(Trim(trimmed.substr(1, nClose - 1)));
    } else {
        line.eKind = LineKind::Entry;
        const size_t nEquals = trimmed.find('=');
        if (nEquals == std::string_view::npos) {
            line.strName = std::string(trimmed);
        } else {
            line.strName = std::string(Trim(trimmed.substr(0, nEquals)));
            line.strValue = std::string(Trim(trimmed.substr(nEquals + 1)));
        }
    }
    // Moved last, because trimmed is a view into strText.
    line.strText = std::move(strText);
    return line;
}

// A file that does not exist loads as an empty one and gives true, so a first write can create it.
// False means that something is there but could not be read; callers that write must then stop, or
// they would replace its contents with the few lines they know.
bool CIniFile::Load(const std::string& strPath)
{
    m_lines.clear();
    m_bCrLf = false;
    m_bUtf16 = false;
    m_bUtf8Bom = false;
    std::string bytes;
    if (!ReadFileBytes(strPath, bytes, kMaxFileBytes))
        return !PathMayExist(strPath);
    // The UTF-16 mark is tested on the raw bytes, before any decoding as 8-bit text.
    if (HasUtf16LeBom(bytes)) {
        m_bUtf16 = true;
        Parse(Utf16LeToUtf8(bytes));
        return true;
    }
    std::string_view view(bytes);
    if (view.substr(0, 3) == "\xEF\xBB\xBF") {
        view.remove_prefix(3);
        m_bUtf8Bom = true;
    }
    Parse(DecodeLegacyText(view));
    return true;
}

bool CIniFile::Save(const std::string& strPath) const
{
    // Keeps the encoding and byte-order mark found by Load; a file loaded without a mark is
    // written as UTF-8 without one.
    const std::string strText = ToText();
    if (m_bUtf16)
        return WriteFileAtomic(strPath, Utf8ToUtf16Le(strText, true));
    if (m_bUtf8Bom)
        return WriteFileAtomic(strPath, "\xEF\xBB\xBF" + strText);
    return WriteFileAtomic(strPath, strText);
}

void CIniFile::Parse(std::string_view text)
{
    m_lines.clear();
    const size_t nEnd = text.find_first_of("\r\n");
    // The first line break decides for the whole file: after "a\r\nb\n" both lines are saved with
    // "\r\n". Text without a line break, or with "\r" first, is saved with "\n".
    m_bCrLf = nEnd != std::string_view::npos && text.substr(nEnd, 2) == "\r\n";
    for (std::string& strLine : SplitLines(text))
        m_lines.push_back(MakeLine(std::move(strLine)));
}

std::string CIniFile::ToText() const
{
    std::string strText;
    for (const Line& line : m_lines) {
        strText += line.strText;
        strText += m_bCrLf ? "\r\n" : "\n";
    }
    return strText;
}

// Gives the line index of the first header with that name, or -1. When a name occurs twice,
// lookups and changes work on the first section alone.
int CIniFile::FindSection(std::string_view strSection) const
{
    for (size_t i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].eKind == LineKind::Section && SameName(m_lines[i].strName, strSection))
            return int(i);
    }
    return -1;
}

// Gives the index just past the section's last line: the next header, or the number of lines for
// the last section. Blank lines and comments before the next header still belong to this section.
int CIniFile::SectionEnd(int nHeader) const
{
    size_t i = size_t(nHeader) + 1;
    while (i < m_lines.size() && m_lines[i].eKind != LineKind::Section)
        ++i;
    return int(i);
}

int CIniFile::FindKey(int nHeader, std::string_view strKey) const
{
    const int nEnd = SectionEnd(nHeader);
    // The search begins below a header, so entries standing before the first section are not found
    // by any key lookup.
    for (int i = nHeader + 1; i < nEnd; ++i) {
        if (m_lines[size_t(i)].eKind == LineKind::Entry && SameName(m_lines[size_t(i)].strName, strKey))
            return i;
    }
    return -1;
}

int CIniFile::FindEntry(std::string_view strSection, std::string_view strKey) const
{
    const int nHeader = FindSection(strSection);
    return nHeader < 0 ? -1 : FindKey(nHeader, strKey);
}

bool CIniFile::GetValue(std::string_view strSection, std::string_view strKey, std::string& strValue) const
{
    const int nKey = FindEntry(strSection, strKey);
    if (nKey < 0)
        return false;
    // strValue is written only on success, so callers can keep a preset in it.
    strValue = m_lines[size_t(nKey)].strValue;
    return true;
}

bool CIniFile::HasSection(std::string_view strSection) const
{
    return FindSection(strSection) >= 0;
}

std::vector<std::string> CIniFile::GetSectionNames() const
{
    std::vector<std::string> names;
    for (const Line& line : m_lines) {
        if (line.eKind != LineKind::Section)
            continue;
        bool bSeen = false;
        // Compares as the lookups do, so "[Main]" and "[MAIN]" are listed once, in the spelling
        // that comes first.
        for (const std::string& strName : names)
            bSeen = bSeen || SameName(strName, line.strName);
        if (!bSeen)
            names.push_back(line.strName);
    }
    return names;
}

std::vector<std::string> CIniFile::GetSectionLines(std::string_view strSection) const
{
    std::vector<std::string> lines;
    const int nHeader = FindSection(strSection);
    if (nHeader < 0)
        return lines;
    const int nEnd = SectionEnd(nHeader);
    for (int i = nHeader + 1; i < nEnd; ++i) {
        const Line& line = m_lines[size_t(i)];
        if (line.eKind != LineKind::Entry)
            continue;
        // The raw text is asked because "a" and "a=" both parse to an empty value; the first is
        // returned as "a", the second as "a=". Spaces around the sign go: "a = 1" is returned as
        // "a=1".
        const bool bHasEquals = line.strText.find('=') != std::string::npos;
        lines.push_back(bHasEquals ? line.strName + "=" + line.strValue : line.strName);
    }
    return lines;
}

bool CIniFile::SetValue(std::string_view strSection, std::string_view strKey, std::string_view strValue)
{
    // Anything that would read back differently, or split into further lines, is refused.
    strSection = Trim(strSection);
    strKey = Trim(strKey);
    if (strSection.empty() || strKey.empty() || HasLineBreakOrNul(strSection) || HasLineBreakOrNul(strKey) ||
        HasLineBreakOrNul(strValue))
        return false;
    // Bytes that are not UTF-8 would be read back as Windows-1252 characters.
    if (!IsValidUtf8(strSection) || !IsValidUtf8(strKey) || !IsValidUtf8(strValue))
        return false;
    // Such keys would parse as something else: "a=b" would split at its own '=', ";a" would become
    // a comment, and "[a" could become a section header if the value held a ']'.
    if (strKey.find('=') != std::string_view::npos || strKey.front() == ';' || strKey.front() == '[')
        return false;

    const std::string strLine = std::string(strKey) + "=" + std::string(strValue);
    int nHeader = FindSection(strSection);
    if (nHeader < 0) {
        // A ']' inside the name needs no check, as MakeLine reads up to the last one.
        std::string strHeader = "[";
        strHeader.append(strSection).append("]");
        m_lines.push_back(MakeLine(std::move(strHeader)));
        m_lines.push_back(MakeLine(strLine));
        return true;
    }
    const int nKey = FindKey(nHeader, strKey);
    if (nKey >= 0) {
        // Keep the key as it is spelled in the file.
        m_lines[size_t(nKey)] = MakeLine(m_lines[size_t(nKey)].strName + "=" + std::string(strValue));
        return true;
    }
    // New keys go after the last entry or comment of the section, before the blank lines that part it
    // from the next one.
    int nInsert = SectionEnd(nHeader);
    // With the header at 4, entries at 5 and 6, a blank line at 7 and the next header at 8,
    // nInsert goes from 8 to 7. The lower bound keeps the new line below its own header even when
    // the section holds nothing but blank lines.
    while (nInsert > nHeader + 1 && m_lines[size_t(nInsert - 1)].eKind == LineKind::Blank)
        --nInsert;
    m_lines.insert(m_lines.begin() + nInsert, MakeLine(strLine));
    return true;
}

bool CIniFile::DeleteKey(std::string_view strSection, std::string_view strKey)
{
    const int nKey = FindEntry(strSection, strKey);
    if (nKey < 0)
        return false;
    // Removes one line; if the section holds the key a second time, that entry is the one found
    // from now on.
    m_lines.erase(m_lines.begin() + nKey);
    return true;
}

bool CIniFile::DeleteSection(std::string_view strSection)
{
    const int nHeader = FindSection(strSection);
    if (nHeader < 0)
        return false;
    // Takes the header and everything up to the next one, comments included.
    m_lines.erase(m_lines.begin() + nHeader, m_lines.begin() + SectionEnd(nHeader));
    return true;
}

bool IniReadString(const std::string& strPath, std::string_view strSection, std::string_view strKey,
                   std::string& strValue)
{
    CIniFile file;
    return file.Load(strPath) && file.GetValue(strSection, strKey, strValue);
}

std::string IniGetString(const std::string& strPath, std::string_view strSection, std::string_view strKey,
                         std::string_view strDefault)
{
    std::string strValue;
    // The default covers a missing file, section or key and an unreadable file; a key stored with
    // an empty value gives "".
    if (!IniReadString(strPath, strSection, strKey, strValue))
        return std::string(strDefault);
    return strValue;
}

int IniGetInt(const std::string& strPath, std::string_view strSection, std::string_view strKey, int nDefault)
{
    std::string strValue;
    // Unlike IniGetString, an empty value also gives the default. Other text goes to LeadingIntC,
    // whatever it holds.
    if (!IniReadString(strPath, strSection, strKey, strValue) || strValue.empty())
        return nDefault;
    return LeadingIntC(strValue);
}

bool IniWriteString(const std::string& strPath, std::string_view strSection, std::string_view strKey,
                    std::string_view strValue)
{
    CIniFile file;
    // Stops before Save, so a file that exists but could not be read is not overwritten.
    if (!file.Load(strPath))
        return false;
    std::string strOld;
    // Stored values are already trimmed, so the new one is trimmed for the comparison: " 5 "
    // equals a stored "5".
    if (file.GetValue(strSection, strKey, strOld) && strOld == Trim(strValue))
        return true; // already stored: no need to touch the file
    return file.SetValue(strSection, strKey, strValue) && file.Save(strPath);
}

bool IniDeleteKey(const std::string& strPath, std::string_view strSection, std::string_view strKey)
{
    CIniFile file;
    if (!file.Load(strPath))
        return false;
    // A key that is not there is the wanted outcome, so this is true, and no file is written or
    // created.
    if (!file.DeleteKey(strSection, strKey))
        return true;
    return file.Save(strPath);
}

bool IniDeleteSection(const std::string& strPath, std::string_view strSection)
{
    CIniFile file;
    if (!file.Load(strPath))
        return false;
    if (!file.DeleteSection(strSection))
        return true;
    return file.Save(strPath);
}

std::vector<std::string> IniGetSectionNames(const std::string& strPath)
{
    CIniFile file;
    // The result can be ignored: Load empties the list first, so a failed read gives no names.
    file.Load(strPath);
    return file.GetSectionNames();
}

std::vector<std::string> IniGetSectionLines(const std::string& strPath, std::string_view strSection)
{
    CIniFile file;
    file.Load(strPath);
    return file.GetSectionLines(strSection);
}

// Writes each line followed by a zero, and one more zero after the last. The result counts the
// bytes before that final zero. "a=1" and "b=2" need 9 bytes and give 8; in a buffer of 8 only the
// first fits, and the result is 6. A null buffer or a size below 1 gives 0 and writes nothing.
int FillSectionBuffer(const std::vector<std::string>& lines, char* pBuffer, int nSize)
{
    if (!pBuffer || nSize <= 0)
        return 0;
    // Handled apart, because an empty list writes two zeros at the end.
    if (nSize == 1) {
        pBuffer[0] = '\0';
        return 0;
    }
    size_t nUsed = 0;
    const size_t nCapacity = size_t(nSize);
    for (const std::string& strLine : lines) {
        // The entry, its zero and the list's final zero must fit; a half entry would read as a wrong value.
        if (nUsed + strLine.size() + 2 > nCapacity) {
            // Zeroing the rest ends the list after the last whole entry. Filling stops here, even
            // if a later, shorter line would fit.
            std::memset(pBuffer + nUsed, 0, nCapacity - nUsed);
            return nSize - 2;
        }
        std::memcpy(pBuffer + nUsed, strLine.data(), strLine.size());
        nUsed += strLine.size();
        pBuffer[nUsed++] = '\0';
    }
    pBuffer[nUsed] = '\0';
    // An empty list also ends in two zeros, so a reader looking for the double zero finds it.
    if (nUsed == 0)
        pBuffer[1] = '\0';
    return int(nUsed);
}
