/*
 * Converts the 169-position hand ranking between its grid, stored and editing forms, and moves one
 * class within it. The order of the two rank indices carries the suit: LoadStoredRanking encodes
 * it that way and BuildEditingText decodes it. MoveHandClass returns a new arrangement and leaves
 * the one passed in unchanged.
 */
#include "rangetools/model/HandRankingArrangement.h"

#include "common/CardText.h"

HandRankingArrangement GetGridArrangement()
{
    HandRankingArrangement arrangement;
    for (int i = 0; i < kArrangementSize; ++i)
        arrangement[i] = {i / 13, i % 13};
    return arrangement;
}

void LoadStoredRanking(std::string_view strText, HandRankingArrangement& arrangement)
{
    std::string strPlain;
    for (const char c : strText)
        if (c != ' ')
            strPlain += c;
    // Blanks are already gone, so a pair needs a non-blank third character to keep later tokens
    // aligned. An incomplete token at the end is ignored: seven characters fill two positions.
    for (size_t nPosition = 0; nPosition < kArrangementSize && 3 * nPosition + 3 <= strPlain.size();
         ++nPosition) {
        const int r1 = ParseCardRankChar(strPlain[3 * nPosition]);
        const int r2 = ParseCardRankChar(strPlain[3 * nPosition + 1]);
        const char cKind = strPlain[3 * nPosition + 2];
        HandClassCell cell{0, 0}; // any other token: the pair of aces
        if (r1 >= 0 && r2 >= 0) {
            if (r1 == r2)
                cell = {r1, r1};
            else if (cKind == 's')
                cell = {std::min(r1, r2), std::max(r1, r2)};
            else if (cKind == 'o')
                cell = {std::max(r1, r2), std::min(r1, r2)};
        }
        arrangement[nPosition] = cell;
    }
}

std::string BuildEditingText(const HandRankingArrangement& arrangement)
{
    std::string strText;
    for (const HandClassCell& cell : arrangement) {
        // Out-of-range indices are skipped before they can index kRangeRankLetters.
        if (cell.nFirst < 0 || cell.nFirst > 12 || cell.nSecond < 0 || cell.nSecond > 12)
            continue;
        if (!strText.empty())
            strText += ",";
        if (cell.nFirst == cell.nSecond)
            strText += std::string{kRangeRankLetters[cell.nFirst], kRangeRankLetters[cell.nFirst]};
        else if (cell.nFirst < cell.nSecond)
            strText += std::string{kRangeRankLetters[cell.nFirst], kRangeRankLetters[cell.nSecond], 's'};
        else
            strText += std::string{kRangeRankLetters[cell.nSecond], kRangeRankLetters[cell.nFirst], 'o'};
    }
    return strText;
}

HandRankingArrangement MoveHandClass(const HandRankingArrangement& committed, int nSource, int nTarget)
{
    HandRankingArrangement result = committed;
    if (nSource < 0 || nSource >= kArrangementSize || nTarget < 0 || nTarget >= kArrangementSize)
        return result;
    // Reads come from committed, so shifted cells are not read back after being overwritten. In A
    // B C D, moving position 1 to 3 gives A C D B, and moving 3 to 1 gives A D B C.
    if (nTarget > nSource)
        for (int i = nSource; i < nTarget; ++i)
            result[i] = committed[i + 1];
    else
        for (int i = nSource; i > nTarget; --i)
            result[i] = committed[i - 1];
    result[nTarget] = committed[nSource];
    return result;
}
