#pragma once

#include <optional>
#include <string>

// The range text inputs of the node range dialogs: after a change of more than five characters (a paste,
// a deleted selection) the text is looked at again. When the clipboard text continues the edit's text
// the whole clipboard text is taken; a text in a foreign notation (CSV tables with bCsv, hands:frequency,
// bracket weights) is converted into the range syntax and normalised; any other text comes back as it is.
// Returns no value for a small change (the edit keeps what the user typed).
std::optional<std::string> RewriteChangedRangeText(const std::string& strNow, const std::string& strPrevious,
                                                   const std::string& strClipboard, bool bCsv,
                                                   const std::string& strKeyword);
