#pragma once

#include <string>
#include <vector>

class CBoardManagerPool;

// The category of boards that have none: boards added via text, and boards whose category was deleted.
// BoardManagerCategories.ini names it first.
constexpr const char* kNotCategorized = "not categorized";

// One board of the board manager's text input.
struct BoardTextLine
{
    std::string strFlop;  // the first six characters of the board text
    std::string strTurn;  // characters 7-8 when the board text is longer than seven characters
    std::string strRiver; // characters 9-10 when it is longer than nine
    std::string strDead;  // the text after the first "/"
};

// The boards of a text, one per line (CR, LF or CR LF); each line trimmed, empty lines skipped; a line
// "board/dead" gives dead cards. Card texts are not checked here.
std::vector<BoardTextLine> ParseBoardsText(const std::string& strText);

// Gives every saved board of category strOld (exact) the category strNew; the number of boards changed.
int RetagBoards(CBoardManagerPool& pool, const std::string& strOld, const std::string& strNew);
