#pragma once

#include "common/FormatOptions.h"
#include "core/range/HandRankingsSource.h"

#include <optional>
#include <string>

// The range text inputs of the node range dialogs: after a change of more than five characters (a paste,
// a deleted selection) the text is looked at again. When the text grew and the clipboard text continues
// it, the whole clipboard text is taken; a text in a foreign notation (CSV tables with bCsv,
// hands:frequency, bracket weights) is converted into the range syntax and normalised with the options,
// percentage tokens read with the ranking choice.
// Returns no value for a small change and for a text that stays as it is (the edit keeps what the user
// typed).
std::optional<std::string> RewriteChangedRangeText(const std::string& strNow, const std::string& strPrevious,
                                                   const std::string& strClipboard, bool bCsv,
                                                   const FormatOptions& options,
                                                   const RankingChoice& ranking);
