/*
 * Turns typed board text into board records and moves saved boards from one category to another.
 * ParseBoardsText cuts lines by position without checking cards; RetagBoards changes the pool's
 * entries in place.
 */
#include "app/model/BoardManagerText.h"

#include "sharedobjects/model/BoardManagerPool.h"

namespace {
std::string Trim(const std::string& strText)
{
    // A line of nothing but blanks comes back empty, which is how ParseBoardsText recognises lines
    // to skip.
    const size_t nFirst = strText.find_first_not_of(" \t");
    if (nFirst == std::string::npos)
        return std::string();
    return strText.substr(nFirst, strText.find_last_not_of(" \t") - nFirst + 1);
}
} // namespace

std::vector<BoardTextLine> ParseBoardsText(const std::string& strText)
{
    std::vector<BoardTextLine> aBoards;
    size_t nStart = 0;
    while (nStart <= strText.size()) {
        size_t nEnd = strText.find_first_of("\r\n", nStart);
        if (nEnd == std::string::npos)
            nEnd = strText.size();
        const std::string strLine = Trim(strText.substr(nStart, nEnd - nStart));
        // Steps over one line-end character, so CR LF leaves an empty line that is skipped. At the
        // end of the text nStart becomes size + 1, which ends the loop.
        nStart = nEnd + 1;
        if (strLine.empty())
            continue;
        BoardTextLine board;
        std::string strBoard = strLine;
        const size_t nSlash = strLine.find('/');
        if (nSlash != std::string::npos) {
            strBoard = strLine.substr(0, nSlash);
            board.strDead = strLine.substr(nSlash + 1);
        }
        // "AhKd7c2s/9h" gives flop "AhKd7c", turn "2s", no river and dead "9h".
        board.strFlop = strBoard.substr(0, 6);
        if (strBoard.size() > 7)
            board.strTurn = strBoard.substr(6, 2);
        if (strBoard.size() > 9)
            board.strRiver = strBoard.substr(8, 2);
        aBoards.push_back(board);
    }
    return aBoards;
}

int RetagBoards(CBoardManagerPool& pool, const std::string& strOld, const std::string& strNew)
{
    int nChanged = 0;
    for (int i = 0; i < pool.GetSize(); ++i) {
        CBoardManagerPoolEntry* pEntry = pool.GetAt(i);
        if (pEntry->GetCategory() == strOld) {
            pEntry->SetCategory(strNew);
            ++nChanged;
        }
    }
    return nChanged;
}
