#include "common/StringTokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every token up to the first empty one (the callers' loop), or up to nMax calls when empty tokens matter.
std::vector<std::string> Tokens(CStringTokenizer& tokenizer, std::string_view strText, int nMax = 0)
{
    tokenizer.SetText(strText);
    std::vector<std::string> aTokens;
    for (int i = 0; nMax == 0 || i < nMax; ++i) {
        std::string strToken = tokenizer.NextToken();
        if (nMax == 0 && strToken.empty())
            break;
        aTokens.push_back(strToken);
    }
    return aTokens;
}

using Tokens_t = std::vector<std::string>;

TEST(CStringTokenizerTest, SplitsAtOneSeparator)
{
    struct Case
    {
        const char* pszText;
        Tokens_t aExpected;
    };
    const Case aCases[] = {
        {"a,b,c", {"a", "b", "c"}},
        {"a,,b", {"a", "b"}}, // a run of separators counts as one
        {"a,", {"a"}},
        {",a", {}}, // a leading separator ends an empty first token
        {"", {}},
        {"\r\n\r\nabc", {"abc"}},      // leading line breaks are skipped
        {"a\r\nb,c", {"a\r\nb", "c"}}, // inner line breaks stay
        {"AA, KK", {"AA", " KK"}},     // blanks are kept
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszText);
        CStringTokenizer tokenizer(U',');
        EXPECT_EQ(Tokens(tokenizer, c.pszText), c.aExpected);
    }
}

TEST(CStringTokenizerTest, EmptyTokensOnRequest)
{
    struct Case
    {
        const char* pszText;
        int nCalls;
        Tokens_t aExpected;
    };
    const Case aCases[] = {
        {"a,,b", 4, {"a", "", "b", ""}},
        {",a", 3, {"", "a", ""}},
        {"a,", 2, {"a", ""}},
        {",,", 3, {"", "", ""}},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszText);
        CStringTokenizer tokenizer(U',');
        tokenizer.m_bReturnEmptyTokens = true;
        EXPECT_EQ(Tokens(tokenizer, c.pszText, c.nCalls), c.aExpected);
    }
    CStringTokenizer tokenizer(U',');
    EXPECT_EQ(Tokens(tokenizer, ",a", 3), (Tokens_t{"", "a", ""}));
}

TEST(CStringTokenizerTest, FirstTokenOfEmptyTextIsEmptyAndEndRepeats)
{
    CStringTokenizer tokenizer(U',');
    EXPECT_EQ(tokenizer.NextToken(), ""); // before any text
    tokenizer.SetText("");
    EXPECT_EQ(tokenizer.NextToken(), "");
    tokenizer.SetText("x");
    EXPECT_EQ(tokenizer.NextToken(), "x");
    EXPECT_EQ(tokenizer.NextToken(), "");
    EXPECT_EQ(tokenizer.NextToken(), "");
}

TEST(CStringTokenizerTest, CarriageReturnSeparatorDropsTheLineFeed)
{
    // x CR LF y: the LF after the separator is a leading line break of the next token.
    CStringTokenizer tokenizer(U'\r');
    EXPECT_EQ(Tokens(tokenizer, "x\r\ny"), (Tokens_t{"x", "y"}));
    EXPECT_EQ(Tokens(tokenizer, "x\r\n\r\ny\r\n"), (Tokens_t{"x", "y"}));
}

TEST(CStringTokenizerTest, LineBreakSeparatorStillSkipsLeadingBreaks)
{
    CStringTokenizer tokenizer(U'\n');
    tokenizer.m_bReturnEmptyTokens = true;
    // The first LF ends "a"; the second is a leading line break of the next token, so no empty line.
    EXPECT_EQ(Tokens(tokenizer, "a\n\nb", 3), (Tokens_t{"a", "b", ""}));
}

TEST(CStringTokenizerTest, SeparatorSetAndNonAsciiSeparators)
{
    CStringTokenizer lines("\r\n");
    EXPECT_EQ(Tokens(lines, "one\r\ntwo\nthree"), (Tokens_t{"one", "two", "three"}));
    EXPECT_TRUE(lines.IsSeparator(U'\n'));
    EXPECT_FALSE(lines.IsSeparator(U','));

    CStringTokenizer degree(U'\u00B0');
    degree.m_bReturnEmptyTokens = true;
    EXPECT_EQ(Tokens(degree, "n\u00B0\u00B0r\u00E9", 3), (Tokens_t{"n", "", "r\u00E9"}));

    CStringTokenizer latin1('\xB0');
    EXPECT_EQ(Tokens(latin1, "a\u00B0b"), (Tokens_t{"a", "b"}));

    CStringTokenizer set("|&");
    EXPECT_EQ(Tokens(set, "401|402&403"), (Tokens_t{"401", "402", "403"}));

    // Non-ASCII characters are whole characters: a byte of one never matches an ASCII separator.
    CStringTokenizer comma(U',');
    EXPECT_EQ(Tokens(comma, "\u00E9,\xFF,b"), (Tokens_t{"\u00E9", "\xFF", "b"}));
}

TEST(CStringTokenizerTest, EmptySeparatorSetSeparatesNothing)
{
    CStringTokenizer tokenizer(std::string_view(""));
    tokenizer.SetText(std::string("a\0b", 3));
    EXPECT_EQ(tokenizer.NextToken(), std::string("a\0b", 3));
}

} // namespace
