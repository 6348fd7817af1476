/*
 * Checks which snapshots an undo stack keeps and how two stacks work together as undo and redo.
 * Each table row changes a copy of a base entry through Changed and pushes it onto a stack built
 * fresh for that row, so rows cannot affect each other. The first table starts from an empty
 * stack, the second from one that already holds TopEntry, because the two situations follow
 * different rules. The last test moves one entry between two stacks with Pop and Push.
 */
#include "common/UndoStack.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace std::string_literals;

namespace {

using Change = std::function<void(CUndoStackEntry&)>;

// One snapshot pushed after a change, and whether the stack keeps it.
struct Case
{
    const char* pszWhat;
    // Edits the entry in place; a row that changes nothing pushes the base state itself.
    Change change;
    bool bKept;
};

// Works on a copy, so the same base can serve several rows and can still be compared with the
// result afterwards.
CUndoStackEntry Changed(const CUndoStackEntry& base, const Change& change)
{
    CUndoStackEntry entry = base;
    change(entry);
    return entry;
}

// The state on screen before each change of the table below.
CUndoStackEntry TopEntry()
{
    // Flop, turn and dead cards are complete here, so a row can shorten or clear them. The river
    // stays empty, so the river rows test typing a first card.
    CUndoStackEntry entry;
    entry.m_strRange[0] = "AA,KK";
    entry.m_strRange[1] = "random";
    entry.m_bActive[0] = 1;
    entry.m_bActive[1] = 1;
    entry.m_strFlop = "AhKd7c";
    entry.m_strTurn = "2s";
    entry.m_strDead = "QcQd";
    return entry;
}

} // namespace

TEST(CUndoStackTest, EmptyStackKeepsOnlySnapshotsWithInput)
{
    // On an empty stack a snapshot needs some complete input: a flop of exactly 6 characters, a
    // turn or river of 2, dead cards of even length such as 4, or a range text. Flags and check
    // boxes alone do not count.
    const Case cases[] = {
        {"nothing at all", [](CUndoStackEntry&) {}, false},
        {"flop of 4 characters", [](CUndoStackEntry& e) { e.m_strFlop = "AhKd"s; }, false},
        {"flop of 6 characters", [](CUndoStackEntry& e) { e.m_strFlop = "AhKd7c"s; }, true},
        {"flop of 8 characters", [](CUndoStackEntry& e) { e.m_strFlop = "AhKd7c2s"s; }, false},
        {"turn of 2", [](CUndoStackEntry& e) { e.m_strTurn = "2s"s; }, true},
        {"turn of 1", [](CUndoStackEntry& e) { e.m_strTurn = "2"s; }, false},
        {"river of 2", [](CUndoStackEntry& e) { e.m_strRiver = "Tc"s; }, true},
        {"dead cards of 4", [](CUndoStackEntry& e) { e.m_strDead = "AhKd"s; }, true},
        {"dead cards of 3", [](CUndoStackEntry& e) { e.m_strDead = "AhK"s; }, false},
        {"a range for player 10", [](CUndoStackEntry& e) { e.m_strRange[9] = "22+"s; }, true},
        {"only active flags", [](CUndoStackEntry& e) { e.m_bActive[3] = 1; }, false},
        {"only the short-handed value", [](CUndoStackEntry& e) { e.m_bShorthanded = 0; }, false},
        {"only board check boxes", [](CUndoStackEntry& e) { e.m_bFlopUsed = e.m_bDeadUsed = 1; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        CUndoStack stack;
        // This table pushes through a unique_ptr and the next one passes the entry itself, so both
        // forms of Push are covered.
        EXPECT_EQ(stack.Push(std::make_unique<CUndoStackEntry>(Changed(CUndoStackEntry(), c.change))),
                  c.bKept);
        EXPECT_EQ(stack.GetSize(), c.bKept ? 1 : 0);
    }
}

TEST(CUndoStackTest, NonEmptyStackKeepsOnlyVisibleChanges)
{
    // Against an existing top, a complete or cleared flop or turn is a step, while a half-typed
    // one is not. Clearing the dead cards adds nothing, although a new text of even length does.
    const Case cases[] = {
        {"equal to the top", [](CUndoStackEntry&) {}, false},
        {"player 7's flag", [](CUndoStackEntry& e) { e.m_bActive[6] = 1; }, true},
        {"player 1's flag cleared", [](CUndoStackEntry& e) { e.m_bActive[0] = 0; }, true},
        {"range text", [](CUndoStackEntry& e) { e.m_strRange[1] = "QQ+"s; }, true},
        {"range text in other case", [](CUndoStackEntry& e) { e.m_strRange[0] = "aa,kk"s; }, true},
        {"short-handed value", [](CUndoStackEntry& e) { e.m_bShorthanded = 0; }, true},
        {"flop partly typed", [](CUndoStackEntry& e) { e.m_strFlop = "AhKd7"s; }, false},
        {"flop complete and new", [](CUndoStackEntry& e) { e.m_strFlop = "AhKd8c"s; }, true},
        {"flop cleared", [](CUndoStackEntry& e) { e.m_strFlop.clear(); }, true},
        {"turn partly typed", [](CUndoStackEntry& e) { e.m_strTurn = "3"s; }, false},
        {"turn cleared", [](CUndoStackEntry& e) { e.m_strTurn.clear(); }, true},
        {"river typed", [](CUndoStackEntry& e) { e.m_strRiver = "Tc"s; }, true},
        {"river partly typed", [](CUndoStackEntry& e) { e.m_strRiver = "T"s; }, false},
        {"dead cards of odd length", [](CUndoStackEntry& e) { e.m_strDead = "QcQdJ"s; }, false},
        {"dead cards of even length", [](CUndoStackEntry& e) { e.m_strDead = "QcQdJh"s; }, true},
        {"dead cards cleared", [](CUndoStackEntry& e) { e.m_strDead.clear(); }, false},
        {"board check boxes only", [](CUndoStackEntry& e) { e.m_bTurnUsed = 1; }, false},
        {"calculation mode only", [](CUndoStackEntry& e) { e.m_bEnumerateAll = 0; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        CUndoStack stack;
        // Must succeed before the row means anything: without this entry the second push would be
        // judged by the rules for an empty stack.
        ASSERT_TRUE(stack.Push(TopEntry()));
        EXPECT_EQ(stack.Push(Changed(TopEntry(), c.change)), c.bKept);
        EXPECT_EQ(stack.GetSize(), c.bKept ? 2 : 1);
        // A refused push must leave the old top in place. Only the row that types "aa,kk" changes
        // the first range, so only there do the two expected texts differ.
        EXPECT_EQ(stack.GetTop().m_strRange[0],
                  c.bKept ? Changed(TopEntry(), c.change).m_strRange[0] : "AA,KK");
    }
}

TEST(CUndoStackTest, PopGetTopAndTheUndoRedoRoundTrip)
{
    CUndoStack undo;
    CUndoStack redo;
    EXPECT_FALSE(undo.Push(std::unique_ptr<CUndoStackEntry>())); // null does nothing

    // GetTop and Pop of an empty stack give an empty entry and change nothing.
    const CUndoStackEntry empty = undo.GetTop();
    EXPECT_EQ(empty.m_strFlop, "");
    EXPECT_EQ(empty.m_strRange[9], "");
    EXPECT_EQ(empty.m_bShorthanded, 1);
    EXPECT_EQ(empty.m_bEnumerateAll, 1);
    EXPECT_EQ(undo.Pop().m_strRange[0], "");
    EXPECT_TRUE(undo.IsEmpty());

    const CUndoStackEntry first =
        Changed(CUndoStackEntry(), [](CUndoStackEntry& e) { e.m_strRange[0] = "AA"s; });
    // Built on first, so it holds both ranges; once it is popped, the second range must read empty
    // again.
    const CUndoStackEntry second = Changed(first, [](CUndoStackEntry& e) { e.m_strRange[1] = "KK"s; });
    ASSERT_TRUE(undo.Push(first));
    ASSERT_TRUE(undo.Push(second));

    // Undo: pop the current state onto the redo stack and show the new top.
    const CUndoStackEntry popped = undo.Pop();
    EXPECT_EQ(popped.m_strRange[1], "KK");
    // The redo stack is empty here, so the entry is kept because it has range text.
    ASSERT_TRUE(redo.Push(popped));
    EXPECT_EQ(undo.GetSize(), 1);
    EXPECT_EQ(undo.GetTop().m_strRange[1], "");
    // Redo: pop the redo stack and push it back onto the undo stack.
    ASSERT_TRUE(undo.Push(redo.Pop()));
    // Pop has taken the entry off the redo stack, and undo accepted it because its second range
    // differs from the top.
    EXPECT_TRUE(redo.IsEmpty());
    EXPECT_EQ(undo.GetTop().m_strRange[1], "KK");

    undo.RemoveAll();
    EXPECT_TRUE(undo.IsEmpty());
    EXPECT_EQ(undo.GetTop().m_strRange[0], "");
}
