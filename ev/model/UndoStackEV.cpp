/*
 * Keeps saved trees as raw root pointers inside owned entries. Dropping an entry does not free its
 * tree, so RemoveAll deletes each tree first, and the destructor relies on it.
 */
#include "ev/model/UndoStackEV.h"

#include "ev/model/EVTreeData.h"

CUndoStackEV::~CUndoStackEV()
{
    RemoveAll();
}

void CUndoStackEV::Push(std::unique_ptr<CUndoStackEntryEV> pEntry)
{
    if (pEntry)
        m_aEntries.push_back(std::move(pEntry));
}

void CUndoStackEV::PushTree(CEVTreeNode* pRoot, const EVGameFigures& game)
{
    if (pRoot)
        Push(std::make_unique<CUndoStackEntryEV>(CUndoStackEntryEV{pRoot, game}));
}

void CUndoStackEV::PushSnapshot(const CEVTreeData& tree)
{
    PushTree(CEVTreeNode::DeepCopy(tree.m_pRoot), tree.GetGameFigures());
}

CUndoStackEntryEV CUndoStackEV::Pop()
{
    if (m_aEntries.empty())
        return CUndoStackEntryEV();
    // Copies the root pointer out, so the tree outlives the entry removed next.
    const CUndoStackEntryEV top = *m_aEntries.back();
    m_aEntries.pop_back();
    return top;
}

CUndoStackEntryEV CUndoStackEV::GetTop() const
{
    // The stack still owns this tree; the caller must not delete it.
    return m_aEntries.empty() ? CUndoStackEntryEV() : *m_aEntries.back();
}

void CUndoStackEV::RemoveAll()
{
    while (!m_aEntries.empty()) {
        CEVTreeData::DeleteTree(m_aEntries.back()->m_pRoot);
        m_aEntries.pop_back();
    }
}
