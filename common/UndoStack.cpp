/*
 * Decides whether a snapshot of the main dialog's input deserves a step. Without a top entry
 * Accepts looks for input, with one for a difference that counts. Board texts are judged by their
 * length in characters, while range texts and active boxes count on any difference.
 */
#include "common/UndoStack.h"

namespace {

// Characters, not bytes: board texts are ASCII, but a stray non-ASCII letter counts as one.
size_t CharCount(const std::string& str)
{
    size_t n = 0;
    // Skips UTF-8 continuation bytes (10xxxxxx), so a two-byte letter adds one.
    for (unsigned char c : str)
        n += (c & 0xC0) != 0x80;
    return n;
}

bool HasEvenLengthAboveZero(const std::string& str)
{
    const size_t n = CharCount(str);
    return n > 0 && n % 2 == 0;
}

// A changed board field makes a step only when it is complete or cleared.
bool BoardFieldChanged(const std::string& strTop, const std::string& strNew, size_t nComplete)
{
    const size_t n = CharCount(strNew);
    // With nComplete 6, going from "AhKd7c" to "AhKd7" is no step, but going to "" is.
    return strNew != strTop && (n == nComplete || n == 0);
}

} // namespace

bool CUndoStack::Accepts(const CUndoStackEntry& entry) const
{
    const CUndoStackEntry* pTop = Top();
    // The active boxes and m_bShorthanded are not looked at here; they count only against a top
    // entry.
    if (!pTop) {
        if (CharCount(entry.m_strFlop) == 6 || CharCount(entry.m_strTurn) == 2 ||
            CharCount(entry.m_strRiver) == 2 || HasEvenLengthAboveZero(entry.m_strDead))
            return true;
        for (const std::string& strRange : entry.m_strRange) {
            if (!strRange.empty())
                return true;
        }
        return false;
    }
    const CUndoStackEntry& top = *pTop;
    if (entry.m_bShorthanded != top.m_bShorthanded || BoardFieldChanged(top.m_strFlop, entry.m_strFlop, 6) ||
        BoardFieldChanged(top.m_strTurn, entry.m_strTurn, 2) ||
        BoardFieldChanged(top.m_strRiver, entry.m_strRiver, 2) ||
        (entry.m_strDead != top.m_strDead && HasEvenLengthAboveZero(entry.m_strDead)))
        return true;
    for (int i = 0; i < CUndoStackEntry::kPlayers; ++i) {
        if (entry.m_strRange[i] != top.m_strRange[i] || entry.m_bActive[i] != top.m_bActive[i])
            return true;
    }
    return false;
}
