#include "evranges/model/TextInputEditing.h"

#include <gtest/gtest.h>

TEST(TextInputEditingTest, CutTakesTheSelectionOut)
{
    struct Case
    {
        const wchar_t* pszText;
        long nStart, nEnd;
        const wchar_t* pszAfter;
        const wchar_t* pszCut;
        long nCaret;
    } aCases[] = {
        {L"AA,KK", 3, 5, L"AA,", L"KK", 3},       {L"AA,KK", 0, 3, L"KK", L"AA,", 0},
        {L"AA,KK", 2, 2, L"AA,KK", L"", 2},   // nothing selected: an empty cut
        {L"AA,KK", 5, 3, L"AA,", L"KK", 3},   // the ends in either order
        {L"AA,KK", 3, 99, L"AA,", L"KK", 3},  // an end past the text
        {L"AA,KK", -1, -1, L"AA,KK", L"", 5}, // no selection known
        {L"A\u00B0B", 1, 2, L"AB", L"\u00B0", 1},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.nStart << "-" << c.nEnd);
        const TextCut cut = CutSelection(c.pszText, c.nStart, c.nEnd);
        EXPECT_EQ(cut.strText, c.pszAfter);
        EXPECT_EQ(cut.strCut, c.pszCut);
        EXPECT_EQ(cut.nCaret, c.nCaret);
    }
}

TEST(TextInputEditingTest, PasteReplacesTheSelectionAndRemovesLineBreaks)
{
    struct Case
    {
        const wchar_t* pszText;
        long nStart, nEnd;
        const wchar_t* pszPasted;
        const wchar_t* pszAfter;
    } aCases[] = {
        {L"AA,KK", 3, 3, L"JJ", L"AA,JJKK"},       // at the caret, no separator added
        {L"AA,KK", 3, 5, L"QQ", L"AA,QQ"},         // over a selection
        {L"", 0, 0, L"AA,\r\nKK", L"AA,KK"},       // a line break between items
        {L"A\tA,KK", 6, 6, L",QQ\n", L"AA,KK,QQ"}, // breaks and tabs of the old text go too
        {L"AA", 2, 2, L"", L"AA"},
        {L"AA", -1, -1, L"KK", L"AA"},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.nStart << "-" << c.nEnd);
        EXPECT_EQ(PasteIntoSelection(c.pszText, c.nStart, c.nEnd, c.pszPasted), c.pszAfter);
    }
}

TEST(TextInputEditingTest, RankLettersAreTypedInUpperCase)
{
    struct Case
    {
        wchar_t c;
        bool bLoneR;
        wchar_t expected; // 0: taken as typed
    } aCases[] = {
        {L'a', false, L'A'}, {L'a', true, 0}, // "ra" stays lower case for "random"
        {L'j', false, L'J'}, {L'k', true, L'K'}, {L'q', false, L'Q'}, {L't', false, L'T'}, {L's', false, 0},
        {L'o', false, 0},    {L'r', false, 0},   {L'A', false, 0},    {L'9', false, 0},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(testing::Message() << char(c.c) << c.bLoneR);
        EXPECT_EQ(UpperCaseRankLetter(c.c, c.bLoneR), c.expected);
    }
}
