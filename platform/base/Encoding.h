#pragma once

#include <string>
#include <string_view>

// Text encodings at the file edge. Inside the program all text is UTF-8.

// True when the bytes are well-formed UTF-8.
bool IsValidUtf8(std::string_view bytes);

// The largest length up to nMaxBytes at which the bytes can be cut without splitting a well-formed UTF-8
// sequence (a byte that starts no such sequence is a character of its own); the whole size when it fits.
size_t Utf8CutLength(std::string_view bytes, size_t nMaxBytes);

// The text without its first and its last character, characters read as Utf8CutLength counts them.
std::string_view Utf8InnerText(std::string_view bytes);

// "8-bit" file text to UTF-8: valid UTF-8 sequences are kept, every other byte is read as Windows-1252.
std::string DecodeLegacyText(std::string_view bytes);

// UTF-16LE bytes (a leading byte-order mark is skipped) to UTF-8; unpaired surrogates become U+FFFD.
std::string Utf16LeToUtf8(std::string_view bytes);

// UTF-8 to UTF-16LE bytes, with a leading byte-order mark when bBom is set.
std::string Utf8ToUtf16Le(std::string_view utf8, bool bBom);

// The character of a Windows-1252 byte; the five unassigned bytes 81, 8D, 8F, 90, 9D give themselves.
char32_t Cp1252ToCodePoint(unsigned char b);

// Appends the UTF-8 form of a code point.
void AppendUtf8CodePoint(std::string& strOut, char32_t c);

// True when the bytes start with the UTF-16LE byte-order mark FF FE.
bool HasUtf16LeBom(std::string_view bytes);
