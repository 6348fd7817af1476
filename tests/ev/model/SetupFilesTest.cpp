/*
 * Checks the readers of two setup texts, payout structures and currencies, first with small
 * made-up texts and then with the program's own data files. Both readers turn each line into one
 * entry and keep empty lines, so an entry's index matches its line. Headings stay in the lists
 * beside the entries that can be chosen: a flag marks them among the payouts, and GetCurrencySign
 * refuses them among the currencies.
 */
#include "ev/model/CurrencyList.h"
#include "ev/model/PayoutStructures.h"

#include "platform/base/Encoding.h"
#include "platform/base/FileIO.h"

#include <gtest/gtest.h>

#include <numeric>

TEST(PayoutStructuresTest, LinesAreHeadingsOrStructures)
{
    // The last line has no line end; ",," counts as one comma, so "50,,30" gives two payouts.
    const auto aEntries =
        ParsePayoutStructures("Heading\r\n\n  .Three,3,50,,30,20  \n.Cut,3,70,30, ,5\n.Last,2,60,40");
    ASSERT_EQ(aEntries.size(), 5u);
    EXPECT_FALSE(aEntries[0].m_bStructure);
    EXPECT_EQ(aEntries[0].m_strText, "Heading");
    EXPECT_FALSE(aEntries[1].m_bStructure); // an empty line is a heading too
    EXPECT_EQ(aEntries[1].m_strText, "");
    struct Case
    {
        size_t nEntry;
        const char* pszName;
        int nPlaces;
        std::vector<double> adPayouts;
    };
    // The payouts are not cut to the number of places: "Cut" gives 3 places but four fields after
    // it, and the 5 still lands in the fourth payout.
    const Case aCases[] = {
        {2, "Three", 3, {50, 30, 20}},
        {3, "Cut", 3, {70, 30, 0, 5}}, // " " is no empty field: it reads as 0 and the reading goes on
        {4, "Last", 2, {60, 40}},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        const PayoutStructureEntry& entry = aEntries[c.nEntry];
        EXPECT_TRUE(entry.m_bStructure);
        EXPECT_EQ(entry.m_strText, c.pszName);
        EXPECT_EQ(entry.m_structure.m_nPlaces, c.nPlaces);
        // All seats are compared, so payouts the line does not give must read as 0.
        for (int i = 0; i < kEVSeats; ++i)
            EXPECT_EQ(entry.m_structure.m_dPayout[i],
                      i < int(c.adPayouts.size()) ? c.adPayouts[size_t(i)] : 0.0);
    }
}

TEST(PayoutStructuresTest, RowsStayWithinTwoToTenAndThePlayers)
{
    struct Case
    {
        int nPlaces;
        int nMaxRows;
        int nRows;
    };
    // The rows are the places held between 2 and the smaller of nMaxRows and 10: 9 places with 6
    // allowed give 6, -4 give 2, and 25 with 99 allowed still give 10.
    const Case aCases[] = {{3, 10, 3},  {9, 6, 6},    {1, 10, 2},  {0, 10, 2},
                           {-4, 10, 2}, {25, 10, 10}, {25, 99, 10}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nPlaces);
        PayoutStructure structure;
        structure.m_nPlaces = c.nPlaces;
        EXPECT_EQ(structure.GetRows(c.nMaxRows), c.nRows);
    }
}

TEST(PayoutStructuresTest, TheProgramsFileHasHeadingsThenStructuresOfTwoToTenPlacesSummingToHundred)
{
    std::string strText;
    ASSERT_TRUE(ReadTextFile(std::string(BRANTEL_SOURCE_DATA) + "/" + kPayoutStructuresFile, strText));
    const auto aEntries = ParsePayoutStructures(strText);
    ASSERT_FALSE(aEntries.empty());
    EXPECT_FALSE(aEntries[0].m_bStructure); // entry 0 is never applied: it is a heading
    std::vector<int> anPlaces;
    for (const PayoutStructureEntry& entry : aEntries) {
        if (!entry.m_bStructure)
            continue;
        SCOPED_TRACE(entry.m_strText);
        const PayoutStructure& s = entry.m_structure;
        anPlaces.push_back(s.m_nPlaces);
        // The comparison is exact, so payouts with fractions that do not add up to precisely 100
        // in binary would fail here.
        EXPECT_EQ(std::accumulate(s.m_dPayout, s.m_dPayout + kEVSeats, 0.0), 100.0);
        // The paid places must be the first m_nPlaces without a gap, and the rest must be 0.
        for (int i = 0; i < kEVSeats; ++i)
            EXPECT_EQ(s.m_dPayout[i] > 0.0, i < s.m_nPlaces) << "place " << i + 1;
    }
    // The file holds one structure for each number of places, in rising order; adding or moving
    // one there means changing this list.
    EXPECT_EQ(anPlaces, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(CurrencyListTest, ItemsAreTrimmedLinesOfCodeUnits)
{
    const std::string bytes = Utf8ToUtf16Le("<Head>\r\n  \xE2\x82\xAC Euro  \r\n\r\nCHF Swiss franc", false);
    EXPECT_EQ(ParseCurrencyItems(bytes),
              (std::vector<std::string>{"<Head>", "\xE2\x82\xAC Euro", "", "CHF Swiss franc"}));
    // An odd byte at the end is no code unit.
    EXPECT_EQ(ParseCurrencyItems(bytes + "x").back(), "CHF Swiss franc");
}

TEST(CurrencyListTest, AnItemChoosesTheSignBeforeItsFirstBlank)
{
    struct Case
    {
        const char* pszItem;
        bool bChosen;
        const char* pszSign;
    };
    const Case aCases[] = {
        {"$ US dollar", true, "$"}, {"CHF Swiss franc", true, "CHF"}, {"<Europe>", false, "old"}, // a heading
        {"<x> y", false, "old"},   // "<" anywhere
        {"Bitcoin", false, "old"}, // no blank
        {"", false, "old"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszItem);
        // Set anew for each case: a refused item must leave the caller's sign as it was.
        std::string strSign = "old";
        EXPECT_EQ(GetCurrencySign(c.pszItem, strSign), c.bChosen);
        EXPECT_EQ(strSign, c.pszSign);
    }
}

TEST(CurrencyListTest, TheProgramsFileIsUtf16WithoutByteOrderMark)
{
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(std::string(BRANTEL_SOURCE_DATA) + "/" + kCurrenciesFile, bytes));
    EXPECT_FALSE(HasUtf16LeBom(bytes));
    const auto aItems = ParseCurrencyItems(bytes);
    ASSERT_GE(aItems.size(), 5u);
    EXPECT_EQ(aItems[0].find('<'), 0u);
    int nSigns = 0;
    std::string strSign;
    for (const std::string& strItem : aItems)
        nSigns += GetCurrencySign(strItem, strSign) ? 1 : 0;
    EXPECT_GE(nSigns, 5);
    // The item right after the first heading must be one that can be chosen, and its sign is the
    // euro's.
    EXPECT_TRUE(GetCurrencySign(aItems[1], strSign));
    EXPECT_EQ(strSign, "\xE2\x82\xAC");
}
