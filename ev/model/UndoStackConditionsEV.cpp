/*
 * Moves owned condition lists on and off the end of a vector, so ownership passes with each push
 * and pop.
 */
#include "ev/model/UndoStackConditionsEV.h"

void CUndoStackConditionsEV::Push(std::unique_ptr<CConditionsEVORList> pList)
{
    if (pList)
        m_aLists.push_back(std::move(pList));
}

std::unique_ptr<CConditionsEVORList> CUndoStackConditionsEV::Pop()
{
    if (m_aLists.empty())
        return nullptr;
    std::unique_ptr<CConditionsEVORList> pTop = std::move(m_aLists.back());
    m_aLists.pop_back();
    return pTop;
}
