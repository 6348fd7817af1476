/*
 * Converts the currency file's bytes to UTF-8, splits them into trimmed lines and cuts the sign
 * from a single line, keeping no state between calls.
 */
#include "ev/model/CurrencyList.h"

#include "common/Formatting.h"
#include "platform/base/Encoding.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"

namespace {

constexpr size_t s_nMaxFileBytes = 1u << 20;

} // namespace

std::vector<std::string> ParseCurrencyItems(std::string_view bytes)
{
    // Whole code units only (an odd last byte is dropped); a byte-order mark is skipped.
    std::vector<std::string> aItems;
    const std::string strText = Utf16LeToUtf8(bytes.substr(0, bytes.size() & ~size_t(1)));
    size_t nStart = 0;
    // "A\n\nB\n" gives "A", "" and "B": the last line feed moves nStart to the text's size, which
    // ends the loop without an extra empty item.
    while (nStart < strText.size()) {
        size_t nEnd = strText.find('\n', nStart);
        if (nEnd == std::string::npos)
            nEnd = strText.size();
        std::string strLine = strText.substr(nStart, nEnd - nStart);
        // Splitting at the line feed alone leaves the carriage return on the line, so it is
        // trimmed here.
        TrimChars(strLine, " \t\r", true, true);
        aItems.push_back(strLine);
        nStart = nEnd + 1;
    }
    return aItems;
}

std::vector<std::string> ReadCurrencyItems()
{
    std::string bytes;
    if (!ReadFileBytes(GetProgramFilePath(kCurrenciesFile), bytes, s_nMaxFileBytes))
        return {};
    return ParseCurrencyItems(bytes);
}

bool GetCurrencySign(const std::string& strItem, std::string& strSign)
{
    const size_t nBlank = strItem.find(' ');
    // A heading can hold a blank too, so the blank alone does not decide; "EUR Euro" yields "EUR".
    if (strItem.find('<') != std::string::npos || nBlank == std::string::npos)
        return false;
    strSign = strItem.substr(0, nBlank);
    return true;
}
