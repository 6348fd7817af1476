/*
 * Compares the flops that a stored filter definition selects with those the flopref model accepts,
 * then pins a few counts and the text form of a definition. A definition goes into a CIniProfile
 * under section "FlopFilter"; GetFlopFilterFlops reads it by key, takes the two switches from the
 * settings and fills a mask indexed by flop. The generators have fixed seeds, so the random
 * definitions are the same in each run.
 */
#include "analysis/model/FlopFilter.h"

#include "analysis/model/FlopFilterPoolEntry.h"
#include "common/AppSettings.h"
#include "common/IniProfile.h"
#include "tests/analysis/model/FlopReference.h"
#include "tests/common/DataHomeFixture.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// About 37 of the 148 characters come out '0'. A flop must pass an option in each group of its
// kind, so many more zeros would soon leave nothing selected.
std::string RandomFilterDefinition(std::mt19937& random)
{
    std::string str;
    for (int i = 0; i < 148; ++i)
        str += random() % 4 == 0 ? '0' : '1';
    return str;
}

class FlopFilterFlopsTest : public CDataHomeFixture
{
  protected:
    CAppSettings m_settings;
};

TEST_F(FlopFilterFlopsTest, StoredDefinitionsSelectWhatTheReferenceAccepts)
{
    std::mt19937 random(4);
    std::string strOneKind(148, '1');
    strOneKind[78] = strOneKind[124] = '0'; // unpaired flops alone
    std::string strNoGap = strOneKind;
    for (int i = 4; i <= 28; ++i)
        strNoGap[static_cast<size_t>(i)] = '0'; // no gap option: the unpaired kind gives nothing
    // The trips kind alone: the 13 characters from 135 stand for A down to 2, so K ("x"), Q, J and
    // 2 are allowed. That is 4 x 4 = 16 flops in the full table with no known cards.
    std::string strTripsOnly(148, '0');
    strTripsOnly[124] = '1';
    strTripsOnly.replace(135, 13, "0x11000000001"); // "x" allows a rank like "1"
    struct Case
    {
        const char* pszName;
        std::string strDefinition; // "<none>" stores nothing
    };
    // The store lives through the whole loop and nothing removes the key, so "none stored" has to
    // stay the first case.
    const Case cases[] = {
        {"none stored", "<none>"},
        {"empty", ""},
        {"short, padded with 1", "1000"},
        {"long, cut at 148", std::string(148, '1') + "0000"},
        {"one kind alone", strOneKind},
        {"a kind with an empty group", strNoGap},
        {"trips of some ranks", strTripsOnly},
        {"random 1", RandomFilterDefinition(random)},
        {"random 2", RandomFilterDefinition(random)},
        {"random 3", RandomFilterDefinition(random)},
    };
    struct Known
    {
        const char *pszDead, *pszPlayer, *pszTurn, *pszRiver;
        std::set<int> cards;
    };
    // The numbers are rank x 4 + suit: 2c is 12 x 4 + 3 = 51 and 7s is 7 x 4 + 2 = 30.
    const Known knowns[] = {
        {"", "", "", "", {}},
        {"2c", "AhKd", "7s", "", {51, 1, 4, 30}},
    };
    CIniProfile store;
    FlopMask result;
    for (const Case& c : cases)
        for (const Known& k : knowns)
            for (int bDistinct = 0; bDistinct < 2; ++bDistinct)
                for (int bWheels = 0; bWheels < 2; ++bWheels) {
                    SCOPED_TRACE(testing::Message() << c.pszName << " known " << k.pszPlayer << " distinct "
                                                    << bDistinct << " wheels " << bWheels);
                    m_settings.m_nFlopFilterDistinct = bDistinct;
                    m_settings.m_nFlopFilterWheels = bWheels;
                    if (c.strDefinition != "<none>") {
                        ASSERT_TRUE(store.WriteString("FlopFilter", "CurrentFlopFilterMFE", c.strDefinition));
                    }
                    GetFlopFilterFlops(store, m_settings, "CurrentFlopFilterMFE", k.pszDead, k.pszPlayer,
                                       k.pszTurn, k.pszRiver, result);
                    // A missing key has to select the same flops as an empty text, which the
                    // reference pads to 148 times '1'.
                    const std::string strStored = c.strDefinition == "<none>" ? "" : c.strDefinition;
                    ASSERT_EQ(result, flopref::ReferenceFilter(strStored, k.cards, bDistinct, bWheels));
                }
}

TEST_F(FlopFilterFlopsTest, NamedCounts)
{
    CIniProfile store;
    FlopMask result;
    // Nothing stored: every flop that avoids the known cards; 50 cards left give C(50, 3).
    GetFlopFilterFlops(store, m_settings, "CurrentFlopFilter", "", "AhKd", "", "", result);
    EXPECT_EQ(CountMarkedFlops(result), 19600);
    m_settings.m_nFlopFilterDistinct = 1;
    // The known cards are the same, but they remove nothing from the distinct table: the count is
    // the whole table.
    GetFlopFilterFlops(store, m_settings, "CurrentFlopFilter", "", "AhKd", "", "", result);
    EXPECT_EQ(CountMarkedFlops(result), kDistinctFlopCount);
    EXPECT_TRUE(std::all_of(result.begin() + kDistinctFlopCount, result.end(), [](int n) { return n == 0; }));
    // Keys are looked up in section "FlopFilter" only.
    ASSERT_TRUE(store.WriteString("Global", "CurrentFlopFilterMFRR", std::string(148, '0')));
    m_settings.m_nFlopFilterDistinct = 0;
    // An all-'0' definition taken from "Global" would select nothing; the full count shows that it
    // was not used.
    GetFlopFilterFlops(store, m_settings, "CurrentFlopFilterMFRR", "", "", "", "", result);
    EXPECT_EQ(CountMarkedFlops(result), kFlopCount);
}

TEST(FlopFilterDefinitionTest, DefinitionsRoundTripThroughReading)
{
    std::mt19937 random(7);
    for (int n = 0; n < 20; ++n) {
        std::string strText = RandomFilterDefinition(random);
        // '-' is written at these positions whatever was read, so random characters would not come
        // back.
        for (int nFiller : {29, 88, 125})
            strText.replace(static_cast<size_t>(nFiller), 10, "----------");
        CFlopFilterPoolEntry entry;
        entry.ReadDefinitionText(strText);
        EXPECT_EQ(entry.GetDefinitionText(), strText);
    }
    // Other characters: flags read "0", ranks "1"; fillers are written whatever was read.
    std::string strOdd(148, 'x');
    CFlopFilterPoolEntry entry;
    entry.ReadDefinitionText(strOdd);
    const std::string strWritten = entry.GetDefinitionText();
    // The rank blocks are 39 to 77, 98 to 123 and 135 to 147; the rest outside the fillers are
    // flags. So the 'x' at 77 comes back as '1' and the one at 78 as '0'.
    for (int i = 0; i < 148; ++i) {
        const bool bFiller = (i >= 29 && i < 39) || (i >= 88 && i < 98) || (i >= 125 && i < 135);
        const bool bRank = (i >= 39 && i < 78) || (i >= 98 && i < 124) || i >= 135;
        const char cExpected = bFiller ? '-' : bRank ? '1' : '0';
        EXPECT_EQ(strWritten[static_cast<size_t>(i)], cExpected) << i;
    }
    // A new record is the filter of an empty definition.
    EXPECT_EQ(CFlopFilterPoolEntry().GetDefinitionText(),
              std::string(29, '1') + "----------" + std::string(49, '1') + "----------" +
                  std::string(27, '1') + "----------" + std::string(13, '1'));
}

} // namespace
