#pragma once

#include <string>
#include <string_view>
#include <vector>

// Checks of the values a decision-tree file gives that the reader cannot keep as they are. Each fault is
// one line naming the value and what was made of it; the window tells them in its message about the
// opened tree.

// The board's five cards ({rank 0-12, suit 0-3}, both -1 for a card not given), flop first. A card that is
// no card, or a card given twice, takes its street and the streets after it out of the board (they are
// then not given); one line per fault, none for a good board.
std::vector<std::string> RepairBoardCards(int anBoard[5][2]);
// The board's first fault as RepairBoardCards names it ("4d is given twice (flop card 1 and turn)", "the
// river (rank 13, suit 0) is no card") with the index of its card (0-4) in nCard; empty and -1 for a good
// board.
std::string FindBoardFault(const int anBoard[5][2], int& nCard);

// The largest margin of a figure: an equity is a percentage, so its margin is at most 100; an EV is at
// most the chips in play (or the prizes paid), and so is its margin.
constexpr double kMaxEquityMargin = 100.0;

// A margin field's value: a number (the whole field, C locale) from 0 to dLimit. For any other field, the
// reason ("is not a number", "is negative", "is larger than ... can be (limit)") after the field's text in
// quotes, and false; strFigure names the figure ("the equity", "the EV").
bool ReadMargin(std::string_view strField, double dLimit, const std::string& strFigure, double& dMargin,
                std::string& strFault);

// A number field's value: the leading decimal number of the field (fixed or exponent form, C locale, after
// blanks and a "+"). A field without one, or whose number is not finite, reads as 0 and gives the reason
// after the field's text in quotes ("(\"nan\") is not a number", "(\"1e999\") is infinite") in strFault;
// otherwise strFault is emptied.
double ReadNumberField(std::string_view strField, std::string& strFault);

// A margin as the file keeps it: within 0 and dLimit (anything else that is no positive number is 0).
double BoundMargin(double dMargin, double dLimit);
