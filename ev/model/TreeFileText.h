#pragma once

#include <string>
#include <string_view>

// The character forms of the decision-tree file.
//
// Text fields: "|" is written as U+FFB0 and, so that a note with a line break stays on its record, a line
// feed as U+FFB1 and a carriage return as U+FFB2; reading turns the three back. An empty text is written
// as "-" where the field has a dash form.
//
// Bytes: the file holds one byte per character. Every character that Windows-1252 holds is written as
// its byte (so a text of such characters is byte for byte the one-byte form) and bytes are read as
// Windows-1252. Any other character, and the byte 7F itself, is written as the byte 7F, its code point in
// upper-case hexadecimal and ";" (U+FFB0 gives 7F "FFB0;"); reading turns such a sequence back into the
// character and takes a 7F without a well-formed sequence after it as itself.

// A text field's file form (escaped; "-" for an empty text when bDash).
std::string EscapeTreeField(std::string_view strText, bool bDash);
// The text of a field's file form (unescaped; "-" gives "" when bDash).
std::string UnescapeTreeField(std::string_view strField, bool bDash);

// The file bytes of a UTF-8 tree text, and the UTF-8 text of file bytes.
std::string EncodeTreeFileBytes(std::string_view strText);
std::string DecodeTreeFileBytes(std::string_view bytes);
