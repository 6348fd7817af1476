#pragma once

#include "core/range/HandRankingsSource.h"

#include <string>

// A range text with its percentage tokens ("10%", "50:5-15%/KS") read in the rankings of the choice and
// written out as the classes they select, for readers that take no rankings (the equity engine, its
// worker threads, saved texts read later). The text is read with the all-hands keyword strKeyword and
// written in compact form with enough decimals that every weight stays as read. A text without "%", or
// one the choice does not make valid, comes back as it is.
std::string ResolvePercentageTokens(const std::string& strText, const RankingChoice& ranking,
                                    const std::string& strKeyword);
