#pragma once

#include "rangeeditor/model/SelectionProgress.h"

#include <array>
#include <string>
#include <vector>

class CHandRangeEditModel;

// The other players' non-empty range texts in slot order, the edited player's slot left out. Separators
// are written "," (bWithBlank false) or ", " (true), whichever way the text had them.
std::vector<std::string> CollectOpponentRanges(const std::array<std::string, 10>& others, int nPlayer,
                                               bool bWithBlank);

// One piece of the opponents' description ("Equities will be calculated against these ranges").
struct OpponentsPiece
{
    enum Kind
    {
        MESSAGE,   // the red no-ranges message
        SEPARATOR, // " vs. ", " on board ", " with dead ": bold, dark red
        PLAIN,     // "{ ", " }": plain black
        RANGE,     // a range text with its weight labels in bold
        CARDS      // card texts drawn as card pictures
    };
    Kind m_nKind;
    std::string m_strText;
    bool operator==(const OpponentsPiece&) const = default;
};

struct OpponentsDescription
{
    std::vector<OpponentsPiece> m_pieces;
    // The plain text of the pieces (the clipboard copy); empty with the no-ranges message.
    std::string m_strAgainstText;
    int m_nCount = 0;
};

// The description of the opponents: the first range, then " vs. { range }" for every further one, then
// the board and the dead cards when given; or the message when no other player has a range.
OpponentsDescription DescribeOpponents(const std::array<std::string, 10>& others, int nPlayer,
                                       const std::string& strBoard, const std::string& strDead);
extern const char* const kNoOpponentsMessage;

// Equity, win and tie of every non-empty group of the model against the opponents, dealt as far as the
// street (0-2, limited). All percentages are first set to -1 (not computed) and m_bRangeChanged2 cleared.
// One opponent: every group exactly, one after another; a group the engine rejects stays at -1. Several:
// Monte Carlo passes over all groups until pProgress asks to stop (Step after each group report, Refresh
// after each pass; null: one pass), the figures so far staying. No opponent: nothing is computed.
// Returns the sentence naming the precomputed table that one opponent without board and dead cards is
// read from when the program refused it (nothing is computed then); "" otherwise.
std::string EvaluateGroupEquities(CHandRangeEditModel& model, const std::vector<std::string>& opponents,
                                  const std::string& strBoard, const std::string& strDead, int nStreet,
                                  ISelectionProgress* pProgress);
