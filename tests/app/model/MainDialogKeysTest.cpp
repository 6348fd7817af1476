/*
 * Checks two key helpers as plain functions, without a window. One maps a typed character to the
 * character that takes its place, judging by the kind of field and the text already in it; the
 * other maps a function key number to a zero-based board field index.
 */
#include "app/model/MainDialogKeys.h"

#include <gtest/gtest.h>

namespace {

TEST(MainDialogKeysTest, TypedLettersBecomeUpperCaseExceptTheAOfRandom)
{
    struct Case
    {
        int nChar;
        bool bRangeField;
        const wchar_t* pszText;
        int nExpected;
    };
    // The exception for "a" needs the whole text to be "r": after "xr" it becomes an ace again.
    // The letters s and h stay lower case because they also name suits, as in "Ah".
    const Case aCases[] = {
        {'k', true, L"", 'K'},   {'q', true, L"K", 'Q'},  {'t', false, L"", 'T'}, {'j', true, L"", 'J'},
        {'a', true, L"", 'A'},   {'a', true, L"r", 'a'},  // "ra" stays so that "random" can be typed
        {'a', true, L"xr", 'A'}, {'a', false, L"r", 'A'}, // board fields always take an ace
        {'s', true, L"", 's'},   {'h', true, L"A", 'h'},  {'K', true, L"", 'K'},  {'9', true, L"", '9'},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nChar);
        EXPECT_EQ(TransformTypedChar(c.nChar, c.bRangeField, c.pszText), c.nExpected);
    }
}

TEST(MainDialogKeysTest, FunctionKeysNameTheBoardFields)
{
    EXPECT_EQ(BoardFieldForFunctionKey(1), 0);
    EXPECT_EQ(BoardFieldForFunctionKey(4), 3);
    // Numbers outside 1 to 4 give -1, so test the result before using it as an index.
    EXPECT_EQ(BoardFieldForFunctionKey(5), -1);
    EXPECT_EQ(BoardFieldForFunctionKey(0), -1);
}

} // namespace
