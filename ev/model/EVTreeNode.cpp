#include "ev/model/EVTreeNode.h"

CEVTreeNode::~CEVTreeNode()
{
    for (CEVTreeAction* pAction : m_pActions)
        delete pAction;
}

CEVTreeAction* CEVTreeNode::AddAction()
{
    const int nCount = GetActionCount();
    if (nCount >= kMaxEVActions)
        return nullptr;
    m_pActions[nCount] = new CEVTreeAction();
    return m_pActions[nCount];
}

int CEVTreeNode::GetActionCount() const
{
    int nCount = 0;
    while (nCount < kMaxEVActions && m_pActions[nCount])
        ++nCount;
    return nCount;
}

EVEquityInput* CEVTreeNode::GetEquityInput(int nIndex)
{
    if (nIndex < 0 || nIndex >= kMaxEVActions || !m_pActions[nIndex])
        return nullptr;
    return &m_pActions[nIndex]->m_Equity;
}
