#include "evranges/model/RangeTextInput.h"

#include "rangetools/model/PastedRangeFormats.h"

std::optional<std::string> RewriteChangedRangeText(const std::string& strNow, const std::string& strPrevious,
                                                   const std::string& strClipboard, bool bCsv,
                                                   const FormatOptions& options, const RankingChoice& ranking)
{
    const size_t nNow = strNow.size();
    const size_t nPrevious = strPrevious.size();
    if ((nNow > nPrevious ? nNow - nPrevious : nPrevious - nNow) <= 5)
        return std::nullopt;
    std::string strText = strNow;
    // Only a text that grew can have been pasted: a selection replaced by a typed letter never takes the
    // clipboard's text.
    if (nNow > nPrevious && !strText.empty() && strClipboard.size() > strText.size() &&
        strClipboard.starts_with(strText))
        strText = strClipboard;
    std::string strResult = ConvertPastedRangeText(strText, !bCsv, options, ranking).strText;
    // Writing back the same text would only move the caret.
    if (strResult == strNow)
        return std::nullopt;
    return strResult;
}
