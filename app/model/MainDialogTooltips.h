#pragma once

#include "app/model/MainDialogInput.h"
#include "common/CardText.h"

#include <string>
#include <vector>

// The HTML texts of the main dialog's tooltips that are built when they are shown: a row's range (its
// combinations before and after card removal, its groups and a small hand matrix), the random-flop
// button (the known cards and the flop filter) and the folded-range picture. Range texts, group names and
// card texts from the input are escaped before they enter the HTML. Window-free.

// What the range tooltip reads of the settings.
struct RangeTooltipSettings
{
    std::string strRandom = "random"; // the all-hands keyword
    int nDecimalsPercentages = 2;
    bool bCardRemovalEffect = true; // the matrix shows the range after card removal
    RankingChoice ranking;          // what the percentage tokens of the range text are read with
    // The "Hand" line (two "%s": the card pictures) and the "Range" line (one "%s"); the string table's
    // 5310 and 5311.
    std::string strHandLine =
        "<table align=left valign=middle><tr><td>Hand: %s%s</tr></td></table><hr color=black>";
    std::string strRangeLine = "Range: %s<br><hr color=black>";
};

// The text of row nRow's range field tooltip: the "Hand" line with both card pictures for a single hand,
// else the "Range" line (the text cut after 1,000 characters); base and best counts; the group blocks
// when the row has a group-record text; the hand matrix. aKnown are the cards removed (the ticked streets
// and the other ticked rows' single hands). "" when the row is outside 0-9, its field is empty, its
// active box is cleared or its range holds no combination: the tooltip then keeps its own text.
std::string BuildRangeTooltip(const MainDialogInput& input, int nRow, const std::vector<RangeCard>& aKnown,
                              const RangeTooltipSettings& settings);

// The group blocks of a range tooltip: for each of the first ten groups (the records after the whole
// range) of a group-record text whose range is not empty: its name in its darker colour, its range, and
// its weighted count against dTotal and against all 1,326 combinations. "" for a text without groups.
// A division by 0 prints 0. Percentage tokens are read with the choice.
std::string BuildGroupInfoHtml(const std::string& strGroupedRange, double dTotal,
                               const RankingChoice& ranking);

// Two-character card texts turned into small card picture tags, one per card ("AhKd" gives two tags);
// a trailing single character is dropped.
std::string CardsToSmallPictureTags(const std::string& strCards);

// The random-flop button's tooltip: whether the flop filter is set, the known player, dead, turn and river
// cards (small pictures, or "<no cards>" / "<no card>"), and the flops the filter uses out of the
// C(52 - known, 3) available ones. nKnownCount receives the number of known cards.
struct RandomFlopTooltipInput
{
    std::string strPlayerCards; // the single hands of the ticked rows, concatenated
    std::string strDeadCards;   // the dead cards when their box is ticked
    std::string strTurn;        // the turn card when the turn picture holds one
    std::string strRiver;       // the river card when the river picture holds one
    bool bFilterActive = false;
    int nFilterFlops = 0; // flops the filter accepts (read only when it is active)
};
std::string BuildRandomFlopTooltip(const RandomFlopTooltipInput& tip, int& nKnownCount);

// The random-flop tooltip's input from the dialog's input: the single hands of the ticked rows, the dead
// cards when their box is ticked, the turn and river when their fields hold a card.
RandomFlopTooltipInput MakeRandomFlopTooltipInput(const MainDialogInput& input);

// The number of three-card boards from the cards left: C(52 - nKnown, 3), 0 from 50 known cards on.
int CountAvailableFlops(int nKnownCards);

// The folded-range picture's text.
constexpr const char* kFoldedPictureTooltip =
    "Check the required box to mark this players range as folded before showdown (folded range).";
