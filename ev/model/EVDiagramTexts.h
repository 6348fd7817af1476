#pragma once

#include <string>
#include <vector>

class CEVTreeData;

// The texts of the diagram's header band: the game header at the top left and, in tournament mode, the
// block of stacks and prizes at the bottom left.

// The game header's values, one a line: "SB / BB", "rake% / cap", "rakeback%", "pot before the first
// action", each number with 2 decimals (FormatFigure); the labels are kGameHeaderLabels.
inline constexpr const char* kGameHeaderLabels = "Blinds:\nRake/Cap:\nRakeback:\nPot before 1st action:";
std::string BuildGameHeaderValues(const CEVTreeData& tree);

// One line of the tournament block.
struct TournamentBlockLine
{
    enum Style
    {
        HEADING, // bold underlined, RGB(139, 28, 98)
        LABEL,   // normal weight, black
        VALUE,   // bold, RGB(222, 0, 0)
    };
    std::string strText;
    Style nStyle;
};

// The tournament block from its top down: "Tournament mode:", "Player's stacks:", one line
// "   <seat name>: <stack>" per used seat from seat 0 to 9, "Prize structure:", and the payouts of the
// places above 0 as "<amount><currency>" joined with "," after three blanks. Empty in cash-game mode.
std::vector<TournamentBlockLine> BuildTournamentBlock(const CEVTreeData& tree);

class CEVTreeNode;

// The first line under an end node: "won without showdown" when one seat is left in the hand,
// "showdown" when the seats left go to it (nobody with chips behind has a bet to answer or another to
// bet against), "folded" for the inserted fold of a node while others still play; "" for a node that
// does not end the hand.
std::string GetEndNodeText(const CEVTreeData& tree, const CEVTreeNode& node);

// An EV figure with at most 2 decimals (FormatFigure). dError is its standard error where it was
// sampled: when a figure anywhere inside its 95 % margin (1.96 standard errors) would show other digits,
// the margin follows after a plus-minus sign ("0.4 ± 0.31", "0.02 ± 0.0035"), so that no figure claims
// digits a run does not settle.
std::string FormatEVFigure(double dEV, double dError);
