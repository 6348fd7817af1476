/*
 * Checks how marked-up text is cut into words, blanks, line breaks and punctuation, and which
 * styles and colour come with each token. Runs feeds a text to a tokenizer, pulls tokens until the
 * tokenizer reports the end, and packs each one into a StyledRun that can be compared with a
 * table. Style state belongs to the tokenizer and not to the text, so the table cases each take a
 * new tokenizer, while the last test reuses one on purpose.
 */
#include "common/MarkupTokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Red goes into the lowest byte, the reverse of the usual RRGGBB notation: Rgb(238, 0, 0) gives
// 0x0000EE and Rgb(0, 0, 238) gives 0xEE0000.
constexpr COLORREF Rgb(unsigned r, unsigned g, unsigned b)
{
    return COLORREF(r | (g << 8) | (b << 16));
}

// One token and the styles that came with it. Flags as a string of letters: b(old), i(talic),
// u(nderline), ^ (superscript), _ (subscript).
struct StyledRun
{
    std::string strToken;
    std::string strStyles;
    COLORREF crColor = kColorInfoText;
    bool operator==(const StyledRun&) const = default;
};

void PrintTo(const StyledRun& run, std::ostream* pStream)
{
    *pStream << "{\"" << run.strToken << "\", " << run.strStyles << ", " << std::hex << run.crColor << "}";
}

std::vector<StyledRun> Runs(CMarkupTokenizer& tokenizer, std::string_view strText)
{
    // Sets only the text. Styles left by an earlier text on the same tokenizer carry on, which
    // StylesCarryOverToTheNextText relies on.
    tokenizer.SetText(strText);
    std::vector<StyledRun> aRuns;
    StyledRun run;
    bool b[5];
    while (tokenizer.GetNextToken(run.strToken, b[0], b[1], b[2], b[3], b[4], run.crColor)) {
        run.strStyles.clear();
        // The letter order must match the order of the flag arguments above. It also fixes the
        // order inside strStyles, so bold with underline has to be expected as "bu", not "ub".
        const char aLetters[] = "biu^_";
        for (int i = 0; i < 5; ++i)
            if (b[i])
                run.strStyles += aLetters[i];
        aRuns.push_back(run);
        if (aRuns.size() > 100)
            break; // a tokenizer that never ends fails below instead of hanging
    }
    // The call that returns false must clear the token as well, otherwise the text of the last run
    // would still be here.
    EXPECT_TRUE(run.strToken.empty());
    return aRuns;
}

const COLORREF kInfo = kColorInfoText;

TEST(CMarkupTokenizerTest, CutsRunsAndFollowsCodes)
{
    struct Case
    {
        const char* pszWhat;
        std::string strText;
        std::vector<StyledRun> aExpected;
    };
    // Literals are split after \x1B wherever the code is a hex digit, because a hex escape takes
    // in all hex digits that follow: "\x1BE" would be read as the one value 0x1BE. S, s, T and t
    // are no hex digits and need no split. After a code a word is expected even if it is empty, so
    // ESC 4 before a blank or before another ESC gives "" in the new style first.
    const Case aCases[] = {
        {"bold label",
         "\x1B"
         "ETotal: \x1B"
         "F12",
         {{"Total", "b", kInfo}, {":", "b", kInfo}, {" ", "b", kInfo}, {"12", "", kInfo}}},
        {"runs",
         "a  b\r\n\r\nc<>,;:d\te",
         {{"a", "", kInfo},
          {"  ", "", kInfo},
          {"b", "", kInfo},
          {"\r\n\r\n", "", kInfo},
          {"c", "", kInfo},
          {"<>,;:", "", kInfo},
          {"d", "", kInfo},
          {"\t", "", kInfo},
          {"e", "", kInfo}}},
        {"escape as the last character", "x\x1B", {{"x", "", kInfo}, {"", "", kInfo}}},
        {"code then blank gives an empty word",
         "\x1B"
         "4 y",
         {{"", "i", kInfo}, {" ", "i", kInfo}, {"y", "i", kInfo}}},
        {"two codes in a row",
         "\x1B"
         "-\x1B"
         "Ew",
         {{"", "u", kInfo}, {"w", "bu", kInfo}}},
        {"italic and underline off",
         "\x1B"
         "4\x1B"
         "-a\x1B"
         "5\x1B"
         "+b",
         {{"", "i", kInfo}, {"a", "iu", kInfo}, {"", "u", kInfo}, {"b", "", kInfo}}},
        {"superscript, subscript, neither",
         "\x1BSa\x1Bsb\x1BTc\x1BSd\x1Bte",
         {{"a", "^", kInfo}, {"b", "_", kInfo}, {"c", "", kInfo}, {"d", "^", kInfo}, {"e", "", kInfo}}},
        {"colours",
         "\x1B"
         "C2r\x1B"
         "C9s\x1B"
         "ct",
         {{"r", "", Rgb(238, 0, 0)}, {"s", "", Rgb(221, 0, 0)}, {"t", "", kInfo}}},
        {"C and a non-digit skips that character",
         "\x1B"
         "C4a\x1B"
         "Cxyz",
         {{"a", "", Rgb(0, 0, 238)}, {"yz", "", kInfo}}},
        {"C0 is no colour",
         "\x1B"
         "C0z",
         {{"z", "", kInfo}}},
        {"unknown code changes nothing",
         "\x1B"
         "Qab",
         {{"ab", "", kInfo}}},
        {"empty text", "", {}},
        {"non-ASCII word",
         "Caf\u00E9 \u00B0",
         {{"Caf\u00E9", "", kInfo}, {" ", "", kInfo}, {"\u00B0", "", kInfo}}},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszWhat);
        CMarkupTokenizer tokenizer;
        EXPECT_EQ(Runs(tokenizer, c.strText), c.aExpected);
    }
}

TEST(CMarkupTokenizerTest, EscapeAtTheEndGivesOneEmptyTokenThenFalse)
{
    CMarkupTokenizer tokenizer;
    tokenizer.SetText("\x1B");
    // Filled beforehand so that the check for "" shows that the call really emptied it.
    std::string strToken = "x";
    bool b1, b2, b3, b4, b5;
    COLORREF cr;
    EXPECT_TRUE(tokenizer.GetNextToken(strToken, b1, b2, b3, b4, b5, cr));
    EXPECT_EQ(strToken, "");
    std::string strAfterEnd(1, 'x');
    EXPECT_FALSE(tokenizer.GetNextToken(strAfterEnd, b1, b2, b3, b4, b5, cr));
    EXPECT_EQ(strAfterEnd, "");
}

TEST(CMarkupTokenizerTest, NineColours)
{
    // Indexed by digit minus one: code C2 is expected to give aExpected[1], Rgb(238, 0, 0).
    const COLORREF aExpected[9] = {Rgb(192, 0, 192), Rgb(238, 0, 0),  Rgb(0, 192, 0),
                                   Rgb(0, 0, 238),   Rgb(64, 64, 64), Rgb(0, 0, 128),
                                   Rgb(44, 44, 195), Rgb(0, 128, 0),  Rgb(221, 0, 0)};
    for (int nDigit = 1; nDigit <= 9; ++nDigit) {
        SCOPED_TRACE(nDigit);
        CMarkupTokenizer tokenizer;
        std::string strText = "\x1B"
                              "C";
        strText += char('0' + nDigit);
        strText += 'w';
        EXPECT_EQ(Runs(tokenizer, strText), (std::vector<StyledRun>{{"w", "", aExpected[nDigit - 1]}}));
    }
}

TEST(CMarkupTokenizerTest, StylesCarryOverToTheNextText)
{
    // A base colour different from kColorInfoText shows that ESC c returns to the colour given
    // here. The first text ends bold and in colour 3, so "b" of the second text starts that way,
    // and "c" keeps the bold but falls back to Rgb(1, 2, 3).
    CMarkupTokenizer tokenizer(Rgb(1, 2, 3));
    EXPECT_EQ(Runs(tokenizer, "\x1B"
                              "E\x1B"
                              "C3a"),
              (std::vector<StyledRun>{{"", "b", Rgb(1, 2, 3)}, {"a", "b", Rgb(0, 192, 0)}}));
    EXPECT_EQ(Runs(tokenizer, "b\x1B"
                              "cc"),
              (std::vector<StyledRun>{{"b", "b", Rgb(0, 192, 0)}, {"c", "b", Rgb(1, 2, 3)}}));
}

} // namespace
