/*
 * Pins the constant tables and start values that the program has at hand before any settings are
 * loaded: message names, seat names, card names, the theme object and the default settings. The
 * tables are found by index, so the tests check the position of each entry as well as its text. A
 * reordered table would still compile but would give wrong seats or cards.
 */
#include "common/StartupTables.h"

#include "common/AppSettings.h"
#include "common/CardText.h"
#include "common/UxTheme.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(StartupTablesTest, RegisteredMessageNamesAreExact)
{
    EXPECT_EQ(kMsgNameRangeChanged, "RANGE_CHANGED{2E7439A4-12DB-42a2-BB95-3462B3EC39CE}CRangeSlider");
    EXPECT_EQ(kMsgNameRangeChangedEnd, "RANGE_CHANGED_END{2E7439A4-12DB-42a2-BB95-3462B3EC39CF}CRangeSlider");
    EXPECT_EQ(kMsgNameXHtmlTreeCheckboxClicked, "WM_XHTMLTREE_CHECKBOX_CLICKED");
    EXPECT_EQ(kMsgNameXHtmlTreeItemExpanded, "WM_XHTMLTREE_ITEM_EXPANDED");
    EXPECT_EQ(kMsgNameXHtmlTreeDisplayTooltip, "WM_XHTMLTREE_DISPLAY_TOOLTIP");
    EXPECT_EQ(kMsgNameXHtmlTreeInitTooltip, "WM_XHTMLTREE_INIT_TOOLTIP");
    // A set drops duplicates, so a size of 6 shows six different names. The two range names are
    // easily confused: their identifiers differ only in the last digit, CE against CF.
    const std::set<std::string_view> names(std::begin(kRegisteredMessageNames),
                                           std::end(kRegisteredMessageNames));
    EXPECT_EQ(names.size(), 6u);
}

TEST(StartupTablesTest, ImportSeatTables)
{
    // The index is the seat number, which starts at the big blind and runs back through the button
    // to the first seat to act.
    const char* a10[10] = {"BB", "SB", "BU", "CO", "MP3", "MP2", "MP1", "UTG+2", "UTG+1", "UTG"};
    const char* a6[10] = {"BB", "SB", "BU", "CO", "MP", "EP", "", "", "", ""};
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(g_aSeatNames10Max[i], a10[i]);
        EXPECT_EQ(g_aSeatNames6Max[i], a6[i]); // empty, not "-", beyond six seats
    }
}

TEST(StartupTablesTest, SeatsBeyondTheTableSizeHoldDash)
{
    for (int nSize = kSeatTableMinSize; nSize <= kSeatTableMaxSize; ++nSize) {
        for (int nSeat = 0; nSeat < 10; ++nSeat) {
            SCOPED_TRACE(std::to_string(nSize) + "/" + std::to_string(nSeat));
            // Rows start at the smallest table size, hence the subtraction. With six players,
            // seats 0 to 5 have names and seats 6 to 9 hold "-".
            const std::string_view strName = g_aSeatNamesBySize[nSize - kSeatTableMinSize][nSeat];
            EXPECT_EQ(strName == "-", nSeat >= nSize);
            EXPECT_FALSE(strName.empty());
        }
        // Every table has the blinds in seats 0 and 1.
        EXPECT_EQ(GetSeatName(nSize, 0), "BB");
        EXPECT_EQ(GetSeatName(nSize, 1), "SB");
    }
    // The tables by size write "UTG2" without a plus sign, while the import table writes "UTG+1"
    // and "UTG+2", so the two cannot stand in for each other.
    EXPECT_EQ(GetSeatName(9, 7), "UTG2");
    EXPECT_EQ(g_aSeatNames10Max[8], "UTG+1");
}

TEST(StartupTablesTest, CardNamesAreTheEvaluatorOrder)
{
    EXPECT_EQ(g_aCardNames[0], "2c");
    EXPECT_EQ(g_aCardNames[51], "As");
    // Evaluator card i + 1 = 1 + 4 x (rank - 1) + suit, rank 1 = deuce ... 13 = ace, suit c, d, h, s.
    const std::string_view strRanks = "23456789TJQKA";
    const std::string_view strSuits = "cdhs";
    std::set<std::string_view> seen;
    for (int i = 0; i < 52; ++i) {
        SCOPED_TRACE(i);
        const std::string_view strName = g_aCardNames[i];
        // Must hold before the two characters are indexed below.
        ASSERT_EQ(strName.size(), 2u);
        // Four suits share each rank: i = 5 gives rank index 1 and suit index 1, so "3d", which is
        // evaluator card 6. The last, i = 51, gives 12 and 3, so "As".
        EXPECT_EQ(strName[0], strRanks[i / 4]);
        EXPECT_EQ(strName[1], strSuits[i % 4]);
        EXPECT_TRUE(IsValidCardText(strName));
        seen.insert(strName);
    }
    EXPECT_EQ(seen.size(), 52u);
}

TEST(StartupTablesTest, UxThemeIsInert)
{
    EXPECT_FALSE(g_UxTheme.IsLoaded());
    EXPECT_EQ(g_UxTheme.GetModule(), nullptr);
}

TEST(StartupTablesTest, AppContextStartValues)
{
    // Default-constructed, so these are the values that hold until something else sets them.
    const CAppSettings settings;
    EXPECT_EQ(settings.m_nDecimals, 0);
    EXPECT_EQ(settings.m_nDecimalsPercentages, 1);
    EXPECT_EQ(settings.m_nCardRemovalEffect, 0);
    EXPECT_EQ(settings.m_strRandom, "random");
}

} // namespace
