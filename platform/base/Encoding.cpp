/*
 * Converts between UTF-8, Windows-1252 and UTF-16LE, and finds character borders in UTF-8. One
 * decoder judges whether a well-formed sequence starts at a given byte; validation, cutting,
 * legacy decoding and UTF-16 output all build on it. How malformed bytes are treated is left to
 * its callers. One encoder writes the UTF-8 form of code points for the conversions.
 */
#include "platform/base/Encoding.h"

#include <algorithm>
#include <cstdint>

namespace {

// Windows-1252 bytes 0x80-0x9F; 0 marks the five unassigned ones, which map to themselves.
const char16_t s_aCp1252High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The leading byte tells the length and each following byte carries six bits: U+20AC becomes E2 82
// AC. The value is not checked, so keeping out surrogates and values above U+10FFFF is up to the
// caller.
void AppendUtf8(std::string& out, uint32_t cp)
{
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// Length of the valid UTF-8 sequence at i (decoded into cp), 0 when the bytes there are not one.
size_t ValidSequenceAt(std::string_view s, size_t i, uint32_t& cp)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    size_t n;
    uint32_t min;
    if ((b0 & 0xE0) == 0xC0) {
        // min is the smallest value that needs this length: C0 80 decodes to 0, below 0x80, and is
        // refused below as overlong.
        n = 2, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 3, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        n = 4, cp = b0 & 0x07, min = 0x10000;
    } else {
        // A continuation byte (80-BF) or one of F8-FF cannot start a sequence.
        return 0;
    }
    if (i + n > s.size())
        return 0;
    for (size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80)
            return 0;
        // cp changes even when a later byte turns out malformed, so it counts only together with a
        // non-zero result.
        cp = (cp << 6) | (b & 0x3F);
    }
    // Surrogates are refused as well: they are halves of UTF-16 pairs, not characters.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}

} // namespace

bool IsValidUtf8(std::string_view bytes)
{
    uint32_t cp;
    for (size_t i = 0; i < bytes.size();) {
        const size_t n = ValidSequenceAt(bytes, i, cp);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

size_t Utf8CutLength(std::string_view bytes, size_t nMaxBytes)
{
    if (nMaxBytes >= bytes.size())
        return bytes.size();
    // Walk back at most three bytes to the start of the sequence that would be split.
    uint32_t cp;
    for (size_t nBack = 1; nBack <= 3 && nBack <= nMaxBytes; ++nBack) {
        const size_t nStart = nMaxBytes - nBack;
        const size_t n = ValidSequenceAt(bytes, nStart, cp);
        // The sequence reaches past the cut, so the cut moves to its start. With 61 E2 82 AC and a
        // limit of 3, the byte at 2 starts nothing, the one at 1 starts three bytes, and the
        // result is 1.
        if (n > nBack)
            return nStart;
        if (n != 0)
            break; // a whole sequence ends at or before the cut
    }
    // No well-formed sequence spans the cut here; malformed bytes may be parted anywhere.
    return nMaxBytes;
}

std::string_view Utf8InnerText(std::string_view bytes)
{
    if (bytes.empty())
        return {};
    uint32_t cp;
    // A malformed first byte gives 0 and counts as one character.
    const size_t nFirst = std::max<size_t>(ValidSequenceAt(bytes, 0, cp), 1);
    if (nFirst >= bytes.size())
        return {};
    size_t nLast = bytes.size() - 1;
    // The last character is one byte unless a longer sequence ends exactly at the end of the text.
    // The bound keeps it from starting inside the first character.
    for (size_t nBack = 1; nBack <= 3 && bytes.size() - nBack >= nFirst + 1; ++nBack) {
        const size_t nStart = bytes.size() - 1 - nBack;
        if (ValidSequenceAt(bytes, nStart, cp) == nBack + 1) {
            nLast = nStart;
            break;
        }
    }
    return bytes.substr(nFirst, nLast - nFirst);
}

std::string DecodeLegacyText(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    uint32_t cp;
    for (size_t i = 0; i < bytes.size();) {
        const size_t n = ValidSequenceAt(bytes, i, cp);
        if (n > 0) {
            out.append(bytes.substr(i, n));
            i += n;
            continue;
        }
        // Only one byte is consumed, so whatever follows a stray byte is judged afresh: E9 41
        // gives U+00E9 and then "A".
        const auto b = static_cast<unsigned char>(bytes[i++]);
        uint32_t mapped = b;
        if (b >= 0x80 && b < 0xA0 && s_aCp1252High[b - 0x80] != 0)
            mapped = s_aCp1252High[b - 0x80];
        AppendUtf8(out, mapped);
    }
    return out;
}

char32_t Cp1252ToCodePoint(unsigned char b)
{
    if (b >= 0x80 && b < 0xA0 && s_aCp1252High[b - 0x80] != 0)
        return s_aCp1252High[b - 0x80];
    return b;
}

void AppendUtf8CodePoint(std::string& strOut, char32_t c)
{
    AppendUtf8(strOut, uint32_t(c));
}

bool HasUtf16LeBom(std::string_view bytes)
{
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
           static_cast<unsigned char>(bytes[1]) == 0xFE;
}

std::string Utf16LeToUtf8(std::string_view bytes)
{
    size_t i = HasUtf16LeBom(bytes) ? 2 : 0;
    std::string out;
    out.reserve(bytes.size() / 2);
    auto unitAt = [&](size_t k) {
        // Without the unsigned casts a byte above 7F could sign-extend and spill into the other
        // half of the unit.
        return uint32_t(static_cast<unsigned char>(bytes[k])) |
               (uint32_t(static_cast<unsigned char>(bytes[k + 1])) << 8);
    };
    // An odd byte at the end forms no unit and is dropped.
    for (; i + 1 < bytes.size(); i += 2) {
        uint32_t u = unitAt(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < bytes.size()) {
            const uint32_t lo = unitAt(i + 2);
            if (lo >= 0xDC00 && lo <= 0xDFFF) {
                // Each half gives ten bits: D83D DE00 becomes 0x10000 + 0xF400 + 0x200 = U+1F600.
                AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00));
                // Skips one half of the pair; the loop's own step skips the other.
                i += 2;
                continue;
            }
        }
        if (u >= 0xD800 && u <= 0xDFFF)
            u = 0xFFFD;
        AppendUtf8(out, u);
    }
    return out;
}

std::string Utf8ToUtf16Le(std::string_view utf8, bool bBom)
{
    // The loop below advances by the decoded length, which is 0 for malformed bytes and would
    // never end, so such input is made well-formed first.
    const std::string text = IsValidUtf8(utf8) ? std::string(utf8) : DecodeLegacyText(utf8);
    std::string out;
    out.reserve(text.size() * 2 + 2);
    if (bBom)
        out += "\xFF\xFE";
    auto put = [&](uint32_t u) {
        out += char(u & 0xFF);
        out += char((u >> 8) & 0xFF);
    };
    uint32_t cp;
    for (size_t i = 0; i < text.size();) {
        i += ValidSequenceAt(text, i, cp);
        if (cp >= 0x10000) {
            // The reverse split: U+1F600 leaves 0xF600, which gives D83D and DE00.
            cp -= 0x10000;
            put(0xD800 + (cp >> 10));
            put(0xDC00 + (cp & 0x3FF));
        } else {
            put(cp);
        }
    }
    return out;
}
