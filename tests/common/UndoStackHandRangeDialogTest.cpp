#include "common/UndoStackHandRangeDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

TEST(CUndoStackHandRangeDialogTest, KeepsOnlyTextsThatDifferFromTheTop)
{
    struct Case
    {
        std::vector<const char*> pushes;
        std::vector<std::string> stack; // bottom to top afterwards
    };
    const Case cases[] = {
        {{""}, {}},                               // empty text on an empty stack
        {{"AA,KK", "AA,KK"}, {"AA,KK"}},          // the same text twice is kept once
        {{"AA,KK", "aa,kk"}, {"AA,KK", "aa,kk"}}, // case counts
        {{"AA", "KK", "AA"}, {"AA", "KK", "AA"}}, // only the top is compared
        {{"AA", "", ""}, {"AA", ""}},             // clearing the range is a step, once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pushes.size());
        CUndoStackHandRangeDialog stack;
        for (const char* psz : c.pushes)
            stack.Push(std::make_unique<CUndoStackEntryHandRangeDialog>(psz));
        std::vector<std::string> texts;
        while (!stack.IsEmpty())
            texts.insert(texts.begin(), stack.Pop().m_strRange);
        EXPECT_EQ(texts, c.stack);
    }
}

TEST(CUndoStackHandRangeDialogTest, EmptyStackGivesEmptyEntriesAndIgnoresNull)
{
    CUndoStackHandRangeDialog stack;
    EXPECT_FALSE(stack.Push(std::unique_ptr<CUndoStackEntryHandRangeDialog>()));
    EXPECT_EQ(stack.GetTop().m_strRange, "");
    EXPECT_EQ(stack.Pop().m_strRange, "");
    EXPECT_EQ(stack.GetSize(), 0);
    EXPECT_TRUE(stack.Push(CUndoStackEntryHandRangeDialog("QQ+")));
    EXPECT_EQ(stack.GetTop().m_strRange, "QQ+");
    EXPECT_EQ(stack.GetSize(), 1); // GetTop leaves the entry in place
}
