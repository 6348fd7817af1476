#pragma once

#include <string>
#include <string_view>
#include <vector>

// INI files with the rules of the Windows private-profile functions that callers rely on:
// - section and key names compare case-insensitively (ASCII letters) and are trimmed of blanks;
// - the first section of a name and, inside it, the first key of a name win;
// - values are trimmed of blanks and tabs; a line starting with ';' is a comment;
// - a missing file reads as empty (every read gives the caller's default);
// - writing a key creates its section and the file when missing.
// Text is UTF-8 inside the program. Files are read as UTF-16LE (with a byte-order mark) or as UTF-8 with
// a Windows-1252 fallback, and written back in the encoding and line ends they were read in (new files:
// UTF-8, "\n"). Every write replaces the file atomically, so a failed write leaves the old file whole.

class CIniFile
{
  public:
    // The largest file read, in bytes; a larger file counts as unreadable.
    static constexpr size_t kMaxFileBytes = 16u << 20;

    // Reads the file. A missing file gives an empty document and true. False when the file exists but
    // cannot be read (no permission, not a regular file, over kMaxFileBytes); the document is then empty.
    bool Load(const std::string& strPath);

    // Writes the document atomically; false on any failure (the old file then stays as it was).
    [[nodiscard]] bool Save(const std::string& strPath) const;

    // Replaces the document by the lines of a UTF-8 text (any line ends).
    void Parse(std::string_view text);

    // The document as UTF-8 text, each line ended by the document's line end.
    std::string ToText() const;

    // Copies the value of the first matching key of the first matching section into strValue; false (and
    // strValue untouched) when the section or key is missing. A key line without "=" has the value "".
    bool GetValue(std::string_view strSection, std::string_view strKey, std::string& strValue) const;

    bool HasSection(std::string_view strSection) const;

    // The names of all sections in file order, as written in the file (trimmed); repeated names once.
    std::vector<std::string> GetSectionNames() const;

    // The entries of the first matching section as "key=value" (trimmed; "key" for a line without "="),
    // skipping blank and comment lines; empty when the section is missing.
    std::vector<std::string> GetSectionLines(std::string_view strSection) const;

    // Sets a key, adding it at the end of its section and the section at the end of the document when
    // missing. False, with nothing changed, when a name or the value cannot be stored faithfully: an empty
    // section or key name, a line break or NUL in any of them, bytes that are not UTF-8, a key containing
    // "=" or starting with ';' or '['.
    bool SetValue(std::string_view strSection, std::string_view strKey, std::string_view strValue);

    // Remove the first matching key, or the whole first matching section; true when something was removed.
    bool DeleteKey(std::string_view strSection, std::string_view strKey);
    bool DeleteSection(std::string_view strSection);

    // The file encoding used by Save: UTF-16LE with a byte-order mark, else UTF-8.
    bool IsUtf16() const { return m_bUtf16; }
    void SetUtf16(bool bUtf16) { m_bUtf16 = bUtf16; }

  private:
    enum class LineKind
    {
        Blank,
        Comment,
        Section,
        Entry
    };
    struct Line
    {
        std::string strText; // the line as read or built
        LineKind eKind = LineKind::Blank;
        std::string strName;  // section or key name, trimmed
        std::string strValue; // entry value, trimmed
    };

    static Line MakeLine(std::string strText);
    // Index of the first header of the section, or -1; the section's lines run to the next header.
    int FindSection(std::string_view strSection) const;
    int SectionEnd(int nHeader) const;
    int FindKey(int nHeader, std::string_view strKey) const;
    // Index of the first matching key line of the first matching section, or -1.
    int FindEntry(std::string_view strSection, std::string_view strKey) const;

    std::vector<Line> m_lines;
    bool m_bCrLf = false; // line end "\r\n", else "\n"
    bool m_bUtf16 = false;
    bool m_bUtf8Bom = false;
};

// Path-based helpers in the manner of the Win32 private-profile functions; each call reads the file
// afresh, so several stores on one file always see each other's writes.

// True with the key's value when the key exists.
bool IniReadString(const std::string& strPath, std::string_view strSection, std::string_view strKey,
                   std::string& strValue);

// The key's value, or strDefault when the key, its section or the file is missing or unreadable.
std::string IniGetString(const std::string& strPath, std::string_view strSection, std::string_view strKey,
                         std::string_view strDefault);

// The value's leading decimal number (blanks, optional sign, digits; no digits give 0); nDefault when the
// key is missing or its value is empty.
int IniGetInt(const std::string& strPath, std::string_view strSection, std::string_view strKey, int nDefault);

// Stores the value (creating key, section and file as needed). False when the file exists but cannot be
// read (it is then left alone rather than replaced), when the names or the value cannot be stored
// (see CIniFile::SetValue) or when writing fails.
[[nodiscard]] bool IniWriteString(const std::string& strPath, std::string_view strSection,
                                  std::string_view strKey, std::string_view strValue);

// Remove a key or a whole section; true when the file holds no such key or section afterwards.
bool IniDeleteKey(const std::string& strPath, std::string_view strSection, std::string_view strKey);
bool IniDeleteSection(const std::string& strPath, std::string_view strSection);

// The section names of the file in file order; empty when the file is missing or unreadable.
std::vector<std::string> IniGetSectionNames(const std::string& strPath);

// The entries of a section as CIniFile::GetSectionLines lists them.
std::vector<std::string> IniGetSectionLines(const std::string& strPath, std::string_view strSection);

// Fills a buffer of nSize chars as the Win32 section readers do: each entry ended by a zero, the list
// ended by a second zero. Returns the chars copied without the final zero. When not every entry fits,
// only whole entries are copied, the rest of the buffer is zeroed and the result is nSize - 2.
// A null buffer or nSize <= 0 gives 0; nSize 1 gives an empty list in one zero.
int FillSectionBuffer(const std::vector<std::string>& lines, char* pBuffer, int nSize);
