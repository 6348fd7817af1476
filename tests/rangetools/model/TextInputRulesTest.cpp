/*
 * Checks the rules for text typed into forms: lists of boards, hand rankings, comma spacing and
 * the placement of a window on the screen. Board text is normalised, judged line by line and
 * written out with CR LF. Ranking text goes through ParseRankingText, which yields either a stored
 * form or an error with its token and count, the values FormatRankingTextMessage takes to word the
 * message. Most tests run tables of input and expected result, with the input as the trace so that
 * a failure names its case.
 */
#include "rangetools/model/TextInputRules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(BoardsTextTest, NormalisingDropsBlanksAndCommasButKeepsLines)
{
    // Normalising leaves the case alone: "kd" stays "kd". Raising the rank letters is the separate
    // step of UpperCaseRankLetters, which keeps the suits in lower case.
    EXPECT_EQ(NormalizeBoardsText("As kd 7c"), "Askd7c");
    EXPECT_EQ(NormalizeBoardsText("Ad,Ah,As / Ac\nTd 8d 7d"), "AdAhAs/Ac\nTd8d7d");
    EXPECT_EQ(UpperCaseRankLetters("askd7ctsjhqc"), "AsKd7cTsJhQc");
    EXPECT_EQ(GetBoardsOutputText("AsKd7c\n\n2h 2d 2s/Ac"), "AsKd7c\r\n\r\n2h2d2s/Ac");
    // A break that is already CR LF is not given a second CR.
    EXPECT_EQ(GetBoardsOutputText("AsKd7c\r\n2h2d2s"), "AsKd7c\r\n2h2d2s");
}

TEST(BoardsTextTest, LineValidation)
{
    struct Case
    {
        const char* pszLine;
        bool bValid;
    };
    // The part before the slash needs at least three whole cards, the part after it may be empty,
    // and no card may occur twice across the two parts.
    const Case aCases[] = {
        {"AsKd7c", true},       {"askd7c", true},        // any case
        {"ASKD7C", true},       {"AsKd", false},         // two cards
        {"AsKd7", false},                                // odd board
        {"AsKd7c/2", false},                             // odd dead part
        {"AsKd7c/", true},                               // a slash alone: no dead cards
        {"AsKd7c/2h3h", true},  {"2d3h4s5c6d7h", true},  // six board cards pass
        {"AsKd1c", false},                               // no rank 1
        {"AsKd7x", false},                               // no suit x
        {"AsKdAs", false},                               // a card twice on the board
        {"AsKd7c/As", false},                            // a board card among the dead cards
        {"AsKd7c/2h2h", false}, {"AsKd7c/2h/3h", false}, // "/3" is no card
        {"/AsKd7c", false},     {"", false},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszLine);
        EXPECT_EQ(IsValidBoardLine(c.pszLine), c.bValid);
    }
}

TEST(BoardsTextTest, TextValidationSkipsEmptyLinesAndStopsAtABadOne)
{
    struct Case
    {
        const char* pszText;
        bool bValid;
    };
    // An empty text passes although IsValidBoardLine refuses an empty line: lines that are empty
    // or hold only blanks are skipped before they are judged. One bad line fails the whole text,
    // wherever it stands.
    const Case aCases[] = {
        {"AsKd7c\n2h2d2s/Ac", true},
        {"AsKd7c\r\n\r\n2h2d2s/Ac\r\n", true},
        {"AsKd7c\n\t\n2h2d2s", true},
        {"AsKd7c\nAsKd\n2h2d2s", false},
        {"AsKd7c\n2h2d2s/A", false},
        {"\tAsKd7c\t", true}, // trimmed
        {"", true},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszText);
        EXPECT_EQ(ValidateBoardsText(c.pszText), c.bValid);
    }
}

// The 169 classes in a fixed order, comma-separated, as the editing form writes them.
std::string AllClasses(int nCount = kRankingClassCount)
{
    const std::string strRanks = "AKQJT98765432";
    std::string strText;
    int n = 0;
    for (size_t i = 0; i < strRanks.size(); ++i)
        for (size_t j = i; j < strRanks.size(); ++j)
            for (const char* pszKind : {"s", "o", ""}) {
                // A pair takes only the empty suffix, two different ranks only "s" and "o": 13 +
                // 78 x 2 = 169 classes.
                if ((i == j) != (*pszKind == 0))
                    continue;
                // Tested before the class is appended, so AllClasses(168) ends just before the
                // last class, "22".
                if (n++ >= nCount)
                    return strText;
                if (!strText.empty())
                    strText += ", ";
                // The braces make a string of the two letters; in parentheses the first letter
                // would be taken as a repeat count.
                strText += std::string{strRanks[i], strRanks[j]} + pszKind;
            }
    return strText;
}

TEST(RankingTextTest, TokensAreJudgedInOrderAndTheFirstFaultIsReported)
{
    struct Case
    {
        std::string strText;
        ERankingTextError nError;
        const char* pszToken;
        // The number of tokens read, the faulty one included: the second "AA" of the five-token
        // case gives 5. For WrongCount it is the length of the whole list.
        int nCount;
    };
    const Case aCases[] = {
        {"AKso, AA", ERankingTextError::InvalidHand, "AKso", 1},
        {"AAs", ERankingTextError::InvalidPocketPair, "AAs", 1},
        {"AK", ERankingTextError::MissingSuit, "AK", 1},
        {"AKx", ERankingTextError::InvalidSuit, "AKx", 1},
        {"AKS", ERankingTextError::InvalidSuit, "AKS", 1}, // suitedness letters in lower case only
        {"aks", ERankingTextError::InvalidCard, "aks", 1},
        {"A1", ERankingTextError::InvalidCard, "A1", 1},
        {"AA, KK,  ", ERankingTextError::InvalidHand, "", 3}, // blanks only: an empty hand
        {"A", ERankingTextError::InvalidHand, "A", 1},
        {"AA, KKp, QQ, AKs, AA", ERankingTextError::DuplicateHand, "AA", 5},
        {"AA, AAp", ERankingTextError::DuplicateHand, "AAp", 2},
        {"AAo", ERankingTextError::InvalidPocketPair, "AAo", 1},
        {"AKs, KAs", ERankingTextError::DuplicateHand, "KAs", 2},
        {"AKs, AKo", ERankingTextError::WrongCount, "", 2}, // suited and offsuit are two classes
        {AllClasses(168), ERankingTextError::WrongCount, "", 168},
        {",AA, KK", ERankingTextError::WrongCount, "", 0}, // a leading comma ends the list at once
        {"AA,,,KK", ERankingTextError::WrongCount, "", 2}, // a run of commas is one separator
        {"AA,\r\nKK", ERankingTextError::WrongCount, "", 2},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.strText);
        const RankingTextResult result = ParseRankingText(c.strText);
        EXPECT_EQ(result.nError, c.nError);
        EXPECT_EQ(result.strToken, c.pszToken);
        EXPECT_EQ(result.nCount, c.nCount);
        // A faulty text leaves nothing to store, not even the tokens that were read before the
        // fault.
        EXPECT_TRUE(result.strStored.empty());
    }
}

TEST(RankingTextTest, AFullRankingIsStoredInThreeCharacterClasses)
{
    const RankingTextResult result = ParseRankingText(AllClasses());
    ASSERT_EQ(result.nError, ERankingTextError::None);
    EXPECT_EQ(result.nCount, 169);
    // The classes are stored without separators, so each must be exactly three characters wide:
    // 169 x 3 = 507. This is why a bare pair gets a third letter.
    EXPECT_EQ(result.strStored.size(), 169U * 3);
    EXPECT_EQ(result.strStored.substr(0, 9), "AAoAKsAKo"); // "AA" is written as "AAo"
    // A pair written "p" stays as written.
    std::string strText = AllClasses();
    // "KK" occurs only as the pair itself, so the first match is the right one to replace.
    strText.replace(strText.find("KK"), 2, "KKp");
    EXPECT_NE(ParseRankingText(strText).strStored.find("KKp"), std::string::npos);
}

TEST(RankingTextTest, MessagesNameTheTokenOrTheCount)
{
    EXPECT_EQ(FormatRankingTextMessage(ERankingTextError::InvalidPocketPair, "AAs", 1),
              "Invalid pocket pair 'AAs'");
    // Percent signs in a token must come out unchanged, so the token may not be used as a format
    // string.
    EXPECT_EQ(FormatRankingTextMessage(ERankingTextError::InvalidCard, "%s%d", 1), "Invalid card '%s%d'");
    EXPECT_EQ(FormatRankingTextMessage(ERankingTextError::WrongCount, "", 168),
              "Invalid hand ranking. A hand ranking must contain 169 combos.\r\nThis hand ranking contains "
              "168 combos");
    EXPECT_EQ(FormatRankingTextMessage(ERankingTextError::None, "AA", 169), "");
}

TEST(TextInputRulesTest, CommasGetOneBlank)
{
    // A comma gets a blank only if none follows it, so spaced text stays as it is and a second
    // pass changes nothing. In "a, ,b" only the second comma gains one, and a comma at the very
    // end gets one too.
    const std::pair<const char*, const char*> aCases[] = {
        {"AA,KK", "AA, KK"}, {"AA, KK", "AA, KK"}, {"a,  b", "a,  b"}, {"a, ,b", "a, , b"}, {"", ""},
        {",", ", "}};
    for (const auto& [pszIn, pszOut] : aCases) {
        SCOPED_TRACE(pszIn);
        EXPECT_EQ(SpaceAfterCommas(pszIn), pszOut);
    }
}

TEST(TextInputRulesTest, PlacementIsPulledBackOnlyPastTheFarEdges)
{
    // The right and bottom edges are exclusive: the last column is 1599 and the last row 1199.
    const EdgeRect rcScreen{0, 0, 1600, 1200};
    struct Case
    {
        int nX, nY;
        int nExpectedX, nExpectedY;
    };
    const Case aCases[] = {
        {100, 100, 100, 100},   {1300, 100, 1200, 100}, // 1300 + 400 passes 1600: last column 1599 - 400 + 1
        {1200, 100, 1200, 100},                         // ends exactly on the last column
        {100, 1000, 100, 900},  {-50, -20, -50, -20},   // left of and above the screen: not corrected
    };
    for (const Case& c : aCases) {
        int nX = c.nX, nY = c.nY;
        // The position is changed in place, hence the copies of the case's values. For the 400 x
        // 300 window at y = 1000 the bottom would be 1300, past 1200, so y becomes 1200 - 300 =
        // 900.
        ClampToVirtualScreen(nX, nY, 400, 300, rcScreen);
        EXPECT_EQ(nX, c.nExpectedX);
        EXPECT_EQ(nY, c.nExpectedY);
    }
}

} // namespace
