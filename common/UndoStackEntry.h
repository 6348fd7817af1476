#pragma once

#include <string>

// One snapshot of the main dialog's input, kept by the undo and redo stacks (CUndoStack).
class CUndoStackEntry
{
  public:
    static constexpr int kPlayers = 10;

    CUndoStackEntry() = default;
    CUndoStackEntry(const CUndoStackEntry&) = default;
    CUndoStackEntry& operator=(const CUndoStackEntry&) = default;
    virtual ~CUndoStackEntry() = default;

    int m_bShorthanded = 1;           // the OnlyShorthanded setting when the snapshot was taken
    std::string m_strRange[kPlayers]; // per player row 0-9: the range text
    int m_bActive[kPlayers] = {};     // per player row: the active check box
    std::string m_strFlop;            // board texts as typed ("AhKd7c", "2s", ...)
    std::string m_strTurn;
    std::string m_strRiver;
    std::string m_strDead;
    int m_bFlopUsed = 0; // the four board check boxes
    int m_bTurnUsed = 0;
    int m_bRiverUsed = 0;
    int m_bDeadUsed = 0;
    int m_bEnumerateAll = 1;              // 1 = enumerate every deal, 0 = Monte Carlo
    const void* m_pFocusedEdit = nullptr; // the edit that last had the focus; opaque here, not owned
};
