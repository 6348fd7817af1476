/*
 * Checks how names of starting hands map to cells of a 13 x 13 grid, and how lists of such names
 * are split and tested for completeness. AllClasses builds the full list, and the faulty lists are
 * made from it by repeating, dropping or replacing a name.
 */
#include "common/HandClassNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

TEST(HandClassNamesTest, EachNameGivesItsGridIndex)
{
    struct Case
    {
        const char* pszName;
        int nExpected;
    };
    const Case aCases[] = {
        {"AA", 0},    // row 0, column 0
        {"AAo", 0},   // a pair takes any third character
        {"22", 168},  // 12 x 13 + 12
        {"AKs", 1},   // suited: the higher rank's row, 0 x 13 + 1
        {"KAs", 1},   // either order
        {"aks", 1},   // either case
        {"AKo", 13},  // offsuit: the higher rank's column, 1 x 13 + 0
        {"AKO", 13},  //
        {"32o", 167}, // 12 x 13 + 11
        {"32s", 155}, // 11 x 13 + 12
        {"AK", -1},   // two ranks need "s" or "o"
        {"AKx", -1},  //
        {"A", -1},    //
        {"AKso", -1}, //
        {"A1s", -1},  //
        {"", -1},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(ParseHandClassName(c.pszName), c.nExpected);
    }
}

// Each of the 169 classes once, best grid order: row by row.
std::string AllClasses()
{
    const std::string strRanks = "AKQJT98765432";
    std::string strList;
    for (int nRow = 0; nRow < 13; ++nRow)
        for (int nColumn = 0; nColumn < 13; ++nColumn) {
            // The smaller index is the higher rank and goes first: row 1, column 0 gives "AK",
            // then "o" because the row is the larger index.
            std::string strName = {strRanks[std::min(nRow, nColumn)], strRanks[std::max(nRow, nColumn)]};
            // Cells on the diagonal are pairs and take no letter.
            if (nRow != nColumn)
                strName += nRow < nColumn ? "s" : "o";
            strList += (strList.empty() ? "" : ",") + strName;
        }
    return strList;
}

TEST(HandClassNamesTest, ACompleteListNamesEachClassOnce)
{
    const std::string strAll = AllClasses();
    // The count of 169 is right but only two classes occur, so counting names is not enough to
    // pass.
    std::string strAaThenKings = "AA";
    for (int i = 1; i < 169; ++i)
        strAaThenKings += ",KK";
    std::string strSpaced = strAll;
    // The new text is three characters with the comma in the middle. Searching on from n + 3
    // passes it; from n + 1 the same comma would be found forever.
    for (size_t n = strSpaced.find(','); n != std::string::npos; n = strSpaced.find(',', n + 3))
        strSpaced.replace(n, 1, " ,\t");
    struct Case
    {
        const char* pszWhat;
        std::string strList;
        bool bComplete;
    };
    // Cutting at the last comma removes the final name, "22".
    const Case aCases[] = {
        {"every class", strAll, true},
        {"blanks around the names and empty names", " " + strSpaced + ",,\r\n", true},
        {"169 names, 168 of them one class", strAaThenKings, false},
        {"the first class twice, the last left out", "AA," + strAll.substr(0, strAll.rfind(',')), false},
        {"a class more", strAll + ",AA", false},
        {"a class fewer", strAll.substr(0, strAll.rfind(',')), false},
        {"a name of no class in place of the last", strAll.substr(0, strAll.rfind(',')) + ",2X", false},
        {"empty", "", false},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszWhat);
        EXPECT_EQ(IsCompleteHandClassList(c.strList), c.bComplete);
    }
    EXPECT_EQ(SplitHandClassList(" AA , KK,,\tAKs ,"), (std::vector<std::string>{"AA", "KK", "AKs"}));
}

} // namespace
