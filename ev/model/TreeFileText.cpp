#include "ev/model/TreeFileText.h"

#include "common/TextReader.h"
#include "platform/base/Encoding.h"

#include <cctype>
#include <cstdio>

namespace {

constexpr char32_t kBarEscape = 0xFFB0;
constexpr char32_t kLineFeedEscape = 0xFFB1;
constexpr char32_t kReturnEscape = 0xFFB2;
constexpr unsigned char kByteEscape = 0x7F;

// The byte of a character in Windows-1252, or -1 when it has none (7F counts as none: it starts escapes).
int Cp1252Byte(char32_t c)
{
    if (c < 0x80)
        return c == kByteEscape ? -1 : int(c);
    if (c >= 0xA0 && c <= 0xFF)
        return int(c);
    // Only bytes 80 to 9F differ from their code points, so they are searched: the euro sign
    // U+20AC is found at 80.
    for (int b = 0x80; b < 0xA0; ++b)
        if (Cp1252ToCodePoint(static_cast<unsigned char>(b)) == c)
            return b;
    return -1;
}

} // namespace

std::string EscapeTreeField(std::string_view strText, bool bDash)
{
    if (strText.empty())
        return bDash ? "-" : std::string();
    std::string strOut;
    for (char c : strText) {
        if (c == '|')
            AppendUtf8CodePoint(strOut, kBarEscape);
        else if (c == '\n')
            AppendUtf8CodePoint(strOut, kLineFeedEscape);
        else if (c == '\r')
            AppendUtf8CodePoint(strOut, kReturnEscape);
        else
            strOut += c;
    }
    return strOut;
}

std::string UnescapeTreeField(std::string_view strField, bool bDash)
{
    if (bDash && strField == "-")
        return std::string();
    std::string strOut;
    char32_t c = 0;
    for (std::size_t nPos = 0, nLength = 0; (nLength = DecodeUtf8At(strField, nPos, c)) != 0;
         nPos += nLength) {
        if (c == kBarEscape)
            strOut += '|';
        else if (c == kLineFeedEscape)
            strOut += '\n';
        else if (c == kReturnEscape)
            strOut += '\r';
        else
            strOut.append(strField.substr(nPos, nLength));
    }
    return strOut;
}

std::string EncodeTreeFileBytes(std::string_view strText)
{
    std::string bytes;
    bytes.reserve(strText.size());
    char32_t c = 0;
    for (std::size_t nPos = 0, nLength = 0; (nLength = DecodeUtf8At(strText, nPos, c)) != 0;
         nPos += nLength) {
        // A stray byte E9 is decoded as DCE9; taking off DC00 gives E9 back, which is written as
        // that byte.
        if (c >= 0xDC80 && c <= 0xDCFF) // a byte that was not UTF-8: keep the byte's Windows-1252 meaning
            c = Cp1252ToCodePoint(static_cast<unsigned char>(c - 0xDC00));
        const int nByte = Cp1252Byte(c);
        if (nByte >= 0) {
            bytes += char(nByte);
            continue;
        }
        char szEscape[16];
        // U+0141 becomes the byte 7F followed by "141;", and the character 7F itself becomes 7F
        // followed by "7F;".
        std::snprintf(szEscape, sizeof(szEscape), "%X;", unsigned(c));
        bytes += char(kByteEscape);
        bytes += szEscape;
    }
    return bytes;
}

std::string DecodeTreeFileBytes(std::string_view bytes)
{
    std::string strText;
    strText.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b == kByteEscape) {
            // 7F, one to six hexadecimal digits, ";".
            std::size_t j = i + 1;
            char32_t c = 0;
            // j starts at i + 1, so at most six digits are taken and c stays within 24 bits.
            while (j < bytes.size() && j - i <= 6 && std::isxdigit(static_cast<unsigned char>(bytes[j]))) {
                const char d = bytes[j];
                // Setting bit 0x20 makes a letter lower case, so "B" and "b" both give 11.
                c = c * 16 + char32_t(d <= '9' ? d - '0' : (d | 0x20) - 'a' + 10);
                ++j;
            }
            // An escape without digits or ";", or with a value that is no valid character, falls
            // through: the 7F is then read as a plain byte and what follows it as ordinary text.
            if (j > i + 1 && j < bytes.size() && bytes[j] == ';' && c <= 0x10FFFF &&
                !(c >= 0xD800 && c <= 0xDFFF)) {
                AppendUtf8CodePoint(strText, c);
                // Leaves i on the ";", which the loop's own step then passes.
                i = j;
                continue;
            }
        }
        AppendUtf8CodePoint(strText, Cp1252ToCodePoint(b));
    }
    return strText;
}
