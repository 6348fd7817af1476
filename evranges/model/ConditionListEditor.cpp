/*
 * Edits an ordered set of AND lists with one selected line. Each edit pushes a snapshot before it
 * looks at the selection or changes a line, and Undo and Redo swap whole snapshots between two
 * stacks. Lists are copied line by line on the way in and out, so later edits do not reach a
 * snapshot. The selection is kept at -1 or a valid index.
 */
#include "evranges/model/ConditionListEditor.h"

#include "evranges/model/ConditionEquality.h"

#include <utility>

namespace {

std::unique_ptr<CConditionsEVANDList> CopyOf(const CConditionsEVANDList& list)
{
    auto pCopy = std::make_unique<CConditionsEVANDList>();
    pCopy->Copy(list);
    return pCopy;
}

} // namespace

const CConditionsEVANDList* CConditionListEditor::GetLine(int nLine) const
{
    return nLine >= 0 && nLine < GetCount() ? m_aLines[size_t(nLine)].get() : nullptr;
}

void CConditionListEditor::Select(int nLine)
{
    m_nSelected = nLine >= 0 && nLine < GetCount() ? nLine : -1;
}

void CConditionListEditor::SetConditionList(const CConditionsEVORList& list, int nSelected)
{
    m_aLines.clear();
    for (int i = 0; i < list.GetCount(); ++i)
        if (const CConditionsEVANDList* pList = list.GetAt(i))
            m_aLines.push_back(CopyOf(*pList));
    // Runs after the lines are filled, because Select checks the index against the new count.
    Select(nSelected);
}

std::unique_ptr<CConditionsEVORList> CConditionListEditor::GetConditionList() const
{
    auto pList = std::make_unique<CConditionsEVORList>();
    for (const auto& pLine : m_aLines)
        pList->Add(CopyOf(*pLine));
    return pList;
}

ConditionListSnapshot CConditionListEditor::TakeSnapshot() const
{
    ConditionListSnapshot snapshot;
    snapshot.list = *GetConditionList();
    snapshot.nSelected = m_nSelected;
    return snapshot;
}

int CConditionListEditor::FindCondition(const CConditionsEVANDList& list) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (*m_aLines[size_t(i)] == list)
            return i;
    return -1;
}

CConditionListEditor::EAddResult CConditionListEditor::AddOr(const ConditionBuilder& fnBuild)
{
    PushUndo();
    auto pNew = std::make_unique<CConditionsEVANDList>();
    // The condition is built in a separate list, so a refusal leaves the existing lines alone.
    if (!fnBuild(*pNew))
        return EAddResult::Refused;
    const int nFound = FindCondition(*pNew);
    if (nFound >= 0) {
        m_nSelected = nFound;
        return EAddResult::Found;
    }
    const int nAt = m_nSelected + 1;
    m_aLines.insert(m_aLines.begin() + nAt, std::move(pNew));
    m_nSelected = nAt;
    return EAddResult::Inserted;
}

void CConditionListEditor::AppendAnd(const ConditionBuilder& fnBuild)
{
    PushUndo();
    // The builder changes the owned line in place; the snapshot just pushed still holds the former
    // entries.
    if (m_nSelected >= 0)
        fnBuild(*m_aLines[size_t(m_nSelected)]);
}

void CConditionListEditor::DeleteSelected()
{
    PushUndo();
    if (m_nSelected < 0)
        return;
    m_aLines.erase(m_aLines.begin() + m_nSelected);
    if (m_nSelected >= GetCount())
        m_nSelected = GetCount() - 1;
}

void CConditionListEditor::MoveUp()
{
    PushUndo();
    if (m_nSelected <= 0)
        return;
    // Only the owning pointers change places, so a pointer obtained from GetLine still refers to
    // the same AND list.
    std::swap(m_aLines[size_t(m_nSelected)], m_aLines[size_t(m_nSelected - 1)]);
    --m_nSelected;
}

void CConditionListEditor::MoveDown()
{
    PushUndo();
    if (m_nSelected < 0 || m_nSelected >= GetCount() - 1)
        return;
    std::swap(m_aLines[size_t(m_nSelected)], m_aLines[size_t(m_nSelected + 1)]);
    ++m_nSelected;
}

bool CConditionListEditor::Undo()
{
    return Restore(m_UndoStack, m_RedoStack);
}

bool CConditionListEditor::Redo()
{
    return Restore(m_RedoStack, m_UndoStack);
}

bool CConditionListEditor::Restore(CConditionSnapshotStack& from, CConditionSnapshotStack& to)
{
    if (from.IsEmpty())
        return false;
    // The current state must be saved before SetConditionList overwrites it. With A, B on the undo
    // stack and C shown, Undo puts C on the redo stack, shows B and leaves A.
    to.Push(TakeSnapshot());
    const ConditionListSnapshot snapshot = from.Pop();
    SetConditionList(snapshot.list, snapshot.nSelected);
    return true;
}
