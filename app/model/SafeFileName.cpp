/*
 * Turns a text into a file name in three passes: bytes are replaced one at a time, the ends are
 * trimmed, and a long name is cut. A name that ends up empty gives way to the caller's fallback.
 */
#include "app/model/SafeFileName.h"

namespace {

constexpr size_t kMaxBytes = 120;

bool IsRefused(unsigned char c)
{
    return c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == '<' || c == '>' || c == ':' || c == '"' ||
           c == '|' || c == '?' || c == '*' || c == '#' || c == '%'; // the last two would cut or garble a link
}

} // namespace

std::string MakeSafeFileName(std::string_view strText, const std::string& strFallback)
{
    std::string strName;
    for (const char c : strText) {
        const char cOut = IsRefused(static_cast<unsigned char>(c)) ? '-' : c;
        // Compares with what was already written, so "a...b" gives "a.b".
        if (cOut == '.' && !strName.empty() && strName.back() == '.')
            continue;
        strName += cOut;
    }
    const size_t nFirst = strName.find_first_not_of(" .");
    if (nFirst == std::string::npos)
        return strFallback;
    strName = strName.substr(nFirst, strName.find_last_not_of(" .") - nFirst + 1);
    if (strName.size() > kMaxBytes) {
        size_t nCut = kMaxBytes;
        while (nCut > 0 && (static_cast<unsigned char>(strName[nCut]) & 0xC0) == 0x80)
            --nCut; // not inside a UTF-8 character
        strName.resize(nCut);
        // The cut can leave a blank or a dot at the new end, so the end is trimmed again.
        strName.erase(strName.find_last_not_of(" .") + 1);
    }
    return strName.empty() ? strFallback : strName;
}
