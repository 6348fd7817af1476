/*
 * Holds a range text as a copyable value for an undo stack.
 */
#pragma once

#include <string>

// One snapshot of a hand-range dialog: its range text.
class CUndoStackEntryHandRangeDialog
{
  public:
    CUndoStackEntryHandRangeDialog() = default;
    // Moves the by-value argument in; explicit keeps a string from silently becoming a snapshot.
    explicit CUndoStackEntryHandRangeDialog(std::string strRange) : m_strRange(std::move(strRange)) {}
    CUndoStackEntryHandRangeDialog(const CUndoStackEntryHandRangeDialog&) = default;
    CUndoStackEntryHandRangeDialog& operator=(const CUndoStackEntryHandRangeDialog&) = default;
    virtual ~CUndoStackEntryHandRangeDialog() = default;

    std::string m_strRange;
};
