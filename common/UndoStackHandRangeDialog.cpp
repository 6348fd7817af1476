/*
 * Accepts a range text that differs from the top, no top counting as empty.
 */
#include "common/UndoStackHandRangeDialog.h"

bool CUndoStackHandRangeDialog::Accepts(const CUndoStackEntryHandRangeDialog& entry) const
{
    const CUndoStackEntryHandRangeDialog* pTop = Top();
    return pTop ? entry.m_strRange != pTop->m_strRange : !entry.m_strRange.empty();
}
