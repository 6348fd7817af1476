#include "controls/model/SafeFileName.h"

namespace {

constexpr size_t kMaxBytes = 120;

bool IsRefused(unsigned char c)
{
    return c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == '<' || c == '>' || c == ':' || c == '"' ||
           c == '|' || c == '?' || c == '*' || c == '#' ||
           c == '%'; // the last two would cut or garble a link
}

} // namespace

std::string MakeSafeFileName(std::string_view strText, const std::string& strFallback)
{
    // Dots and blanks in front go (a hidden file); a run of dots inside is one dot, a cut text's "..." the
    // ellipsis character, which keeps what it says without the dots' meaning in a path.
    const size_t nStart = strText.find_first_not_of(" .");
    strText.remove_prefix(nStart == std::string_view::npos ? strText.size() : nStart);
    std::string strName;
    size_t nDots = 0;
    const auto flushDots = [&] {
        if (nDots > 0)
            strName += nDots >= 3 ? "\xE2\x80\xA6" : ".";
        nDots = 0;
    };
    for (const char c : strText) {
        const char cOut = IsRefused(static_cast<unsigned char>(c)) ? '-' : c;
        if (cOut == '.') {
            ++nDots;
            continue;
        }
        flushDots();
        strName += cOut;
    }
    flushDots();
    const size_t nFirst = strName.find_first_not_of(" .");
    if (nFirst == std::string::npos)
        return strFallback;
    strName = strName.substr(nFirst, strName.find_last_not_of(" .") - nFirst + 1);
    if (strName.size() > kMaxBytes) {
        size_t nCut = kMaxBytes;
        while (nCut > 0 && (static_cast<unsigned char>(strName[nCut]) & 0xC0) == 0x80)
            --nCut; // not inside a UTF-8 character
        strName.resize(nCut);
        strName.erase(strName.find_last_not_of(" .") + 1);
    }
    return strName.empty() ? strFallback : strName;
}
