/*
 * Trims board text so that cards beyond the street stay out of a calculation; shorter boards keep
 * every card.
 */
#include "core/engine/EngineText.h"

std::string KeepStreetBoard(const std::string& strBoard, int nStreet)
{
    std::string strCards;
    for (char c : strBoard)
        if (c != ' ' && c != ',')
            strCards += c;
    const size_t nKeep = nStreet == 0 ? 6 : nStreet == 1 ? 8 : strCards.size();
    if (strCards.size() > nKeep)
        strCards.resize(nKeep);
    return strCards;
}
