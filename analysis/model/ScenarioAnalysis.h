#pragma once

#include "common/CardText.h"

#include <string>
#include <vector>

// The scenario analyser without a window: which next cards are analysed, how equities are shown and
// sorted, and the picture's file-name text. Ranges: element 0 is the analysed player (hero), then the
// other players; empty texts are no players.

// Number of non-empty range texts.
int CountScenarioPlayers(const std::vector<std::string>& ranges);

// True when the first nPlayers texts are all the same text (exact comparison).
bool AreScenarioRangesEqual(const std::vector<std::string>& ranges, int nPlayers);

// The cards that cannot come: flop, then the turn (river analysis only), then the dead cards, then every
// range text that is one hand of four characters ("AhKd"), joined without separators.
std::string BuildKnownCardsText(const std::string& strFlop, const std::string& strTurn,
                                const std::string& strDead, const std::vector<std::string>& ranges,
                                bool bRiver);

// The cards that can come next, in analysis order (suit 0 to 3, within a suit rank index 12 down to 0:
// 2d, 3d ... Ad, 2h ...): every card whose two-character text does not occur in the known-cards text.
std::vector<RangeCard> GetScenarioCandidates(const std::string& strKnownCards);

// The equal share of nPlayers players in percent; not a number (shown as "-") without players.
double GetEqualShare(int nPlayers);

// An equity as the list shows it: "%0.2lf%% " (with the trailing blank); "-" for a value that is no
// number or infinite.
std::string FormatScenarioEquity(double dEquity);

// The list's sort key of an equity: equity x 1000 truncated toward zero; values that are no number or
// infinite sort last.
long long ScenarioSortKey(double dEquity);

// The picture's name: "[range]" per player (texts longer than 8 characters cut to 8 and "..."), joined by
// " vs. "; with a board " Board=" and the board; with dead cards " Dead=" and the dead cards cut like a
// range; then every ':' becomes a blank, '*' an 'x' and '/' and '\' a '-'.
// {"AhKh", "50:QQ+"} on "Qh7h2c" gives "[AhKh] vs. [50 QQ+] Board=Qh7h2c".
std::string BuildScenarioImageName(const std::vector<std::string>& ranges, const std::string& strBoard,
                                   const std::string& strDead);
