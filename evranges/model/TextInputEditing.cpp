/*
 * Edits the text of a one-line input without touching any control: text and selection come in, the
 * new text goes out. Cut and paste pass their positions through one clamp first, so reversed or
 * overlong selections are accepted. Upper-casing works on single characters and shares nothing
 * with them.
 */
#include "evranges/model/TextInputEditing.h"

#include <algorithm>

namespace {

// The selection limited to the text, start before end.
bool ClampSelection(const std::wstring& strText, long& nStart, long& nEnd)
{
    if (nStart < 0 || nEnd < 0)
        return false;
    const long nLength = long(strText.size());
    nStart = std::min(nStart, nLength);
    nEnd = std::min(nEnd, nLength);
    if (nStart > nEnd)
        std::swap(nStart, nEnd);
    return true;
}

} // namespace

TextCut CutSelection(const std::wstring& strText, long nStart, long nEnd)
{
    TextCut cut;
    cut.strText = strText;
    cut.nCaret = long(strText.size());
    if (!ClampSelection(strText, nStart, nEnd))
        return cut;
    // The clamp changed nStart and nEnd in place: "abcdef" with 5 and 2 cuts "cde" and leaves the
    // caret at 2.
    cut.strCut = strText.substr(size_t(nStart), size_t(nEnd - nStart));
    cut.strText = strText.substr(0, size_t(nStart)) + strText.substr(size_t(nEnd));
    cut.nCaret = nStart;
    return cut;
}

std::wstring PasteIntoSelection(const std::wstring& strText, long nStart, long nEnd,
                                const std::wstring& strPasted)
{
    std::wstring strResult = strText;
    if (ClampSelection(strText, nStart, nEnd) && !strPasted.empty())
        strResult = strText.substr(0, size_t(nStart)) + strPasted + strText.substr(size_t(nEnd));
    // Runs even when nothing was pasted, so line breaks already in the text go too.
    std::erase_if(strResult, [](wchar_t c) { return c == L'\r' || c == L'\n' || c == L'\t'; });
    return strResult;
}

wchar_t UpperCaseRankLetter(wchar_t c, bool bInputIsLoneR)
{
    switch (c) {
    case L'a':
        return bInputIsLoneR ? 0 : L'A';
    case L'j':
    case L'k':
    case L'q':
    case L't':
        return wchar_t(c - L'a' + L'A');
    default:
        return 0;
    }
}
