#pragma once

#include <functional>
#include <string_view>
#include <vector>

// Whether the bytes of a user file are all understood: the checks ReadGuardedUserFile runs on a file it
// could read. They know what the program's own writers produce, so that random bytes, a file cut off
// part-way and an empty file where the program never writes one are told apart from a whole file; a
// whole file written by hand in the same form passes too. Pure functions of the bytes.

// 8-bit text as the program writes it: no control character but tab, CR and LF (random bytes nearly
// always hold one; the program never writes one), and a line break at the end (every writer ends each
// line, so a file that stops inside a line was cut off). A UTF-8 byte-order mark is allowed. An empty
// file passes only with bEmptyAllowed.
bool IsWholeTextFile(std::string_view bytes, bool bEmptyAllowed);

// The lines of a text, without their line ends (CR LF, LF or CR) and without a UTF-8 byte-order mark.
std::vector<std::string_view> SplitCheckedLines(std::string_view text);

// A whole text file (IsWholeTextFile) whose lines, each trimmed, are blank, "[section]", a comment
// (";") or "key=value" with a key fnEntry accepts (any key when fnEntry is empty). A settings file may
// also be UTF-16LE text with its byte-order mark.
using IniEntryCheck = std::function<bool(std::string_view strKey, std::string_view strValue)>;
bool IsWholeIniFile(std::string_view bytes, bool bEmptyAllowed, const IniEntryCheck& fnEntry = {});

// The lines of an 8-bit settings text that IsWholeIniFile understands (blank, section, comment,
// key=value without control characters), leaving out a last line without a line break (cut off).
std::vector<std::string_view> UnderstoodIniLines(std::string_view text);

// Whether a text holds a control character but tab (what no line of a text file the program writes holds).
bool HasControlCharacters(std::string_view strText);

// A whole text file of sections: each "[name]" line (trimmed) followed by its value lines, which run to
// the next blank or "[" line; nothing but blank lines before the first section. fnSection gets each
// section's name and value lines (trimmed) and says whether they are whole. An empty file passes.
using SectionCheck =
    std::function<bool(std::string_view strName, const std::vector<std::string_view>& values)>;
bool IsWholeSectionFile(std::string_view bytes, const SectionCheck& fnSection);

// The UTF-16LE tree files (range and condition trees): an even number of bytes, an optional byte-order
// mark, "[Userdefined]" as the first line, every line ended by a line feed, and no NUL or other control
// character but tab, CR, LF and the writer's escape character (ESC).
bool IsWholeUtf16TreeFile(std::string_view bytes);

// The number of fields of a record whose fields are joined by cSeparator ("a|b|c" has three).
size_t CountFields(std::string_view strRecord, char cSeparator);
