// Antes kept per seat where they differ: a seat all in by less than the ante plays for as much of each
// other ante as it put in, and the tree file holds the antes only then.
#include "ev/model/EVHandEnd.h"
#include "ev/model/EVTreeData.h"
#include "ev/model/TreeFileText.h"
#include "platform/base/FileIO.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <string>

// Seats 7, 8 and 9 at a showdown with an ante of 10 (a starting pot of 26): seat 7 is all in by his ante
// of 6, seats 8 and 9 have put in 100 each. Seat 7 can win 3 x 6 = 18; the other 8 of the antes and the 200
// go to the better of seats 8 and 9.
TEST(SeatAntesTest, AShortAnteWinsOnlyWhatItMatches)
{
    EVHandEnd end;
    end.dDeadPot = 26;
    const double adAnte[3] = {6, 10, 10}, adIn[3] = {0, 100, 100};
    for (int i = 0; i < 3; ++i) {
        end.abInGame[7 + i] = end.abInHand[7 + i] = 1;
        end.adStart[7 + i] = 1000;
        end.adAnte[7 + i] = adAnte[i];
        end.adIn[7 + i] = adIn[i];
    }
    end.adStart[7] = 0;
    struct Case
    {
        const char* pszName;
        std::uint32_t anValue[3]; // of seats 7, 8, 9
        double adFinal[3];
    };
    const Case aCases[] = {
        {"seat 7 best, then seat 8", {3, 2, 1}, {18, 900 + 208, 900}},
        {"seat 9 best", {1, 2, 3}, {0, 900, 900 + 226}},
        {"seats 7 and 8 tie", {3, 3, 1}, {9, 900 + 9 + 208, 900}},
        {"all equal", {1, 1, 1}, {6, 900 + 6 + 104, 900 + 6 + 104}},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        std::uint32_t anValue[kEVSeats] = {};
        std::copy(std::begin(c.anValue), std::end(c.anValue), anValue + 7);
        double adFinal[kEVSeats];
        end.SharePots(anValue, adFinal);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(adFinal[7 + i], c.adFinal[i], 1e-9) << 7 + i;
    }
    EXPECT_NEAR(end.GetPlayedPot(), 226, 1e-9);
    // Heads-up, an ante of 4: seat 8 all in by 2, seat 9 with his ante and big blind of 40 in. The 40 and 2
    // of his ante nobody matched go back to seat 9: the pot is 2 + 2.
    EVHandEnd headsUp;
    headsUp.dDeadPot = 6;
    headsUp.abInGame[8] = headsUp.abInHand[8] = headsUp.abInGame[9] = headsUp.abInHand[9] = 1;
    headsUp.adAnte[8] = 2;
    headsUp.adAnte[9] = 4;
    headsUp.adStart[9] = 2996;
    headsUp.adIn[9] = 40;
    EXPECT_NEAR(headsUp.GetPlayedPot(), 4, 1e-9);
    std::uint32_t anValue[kEVSeats] = {};
    anValue[8] = 2;
    anValue[9] = 1;
    double adFinal[kEVSeats];
    headsUp.SharePots(anValue, adFinal);
    EXPECT_NEAR(adFinal[8], 4, 1e-9);
    EXPECT_NEAR(adFinal[9], 2996 + 2, 1e-9);
}

// The antes are kept per seat only where the seats in use posted different ones, and they are used only
// while they fit the tree.
TEST(SeatAntesTest, AntesArePerSeatOnlyWhereTheyDifferAndFit)
{
    CEVTreeData tree(nullptr);
    std::fill(std::begin(tree.m_bUsed), std::end(tree.m_bUsed), 0);
    tree.m_bUsed[7] = tree.m_bUsed[8] = tree.m_bUsed[9] = 1;
    tree.m_dPot = 30;
    double adAnte[kEVSeats] = {};
    adAnte[7] = adAnte[8] = adAnte[9] = 10;
    tree.SetSeatAntes(adAnte);
    EXPECT_TRUE(
        std::all_of(std::begin(tree.m_dAnte), std::end(tree.m_dAnte), [](double d) { return d == 0; }));
    adAnte[7] = 6;
    adAnte[2] = 5; // a seat out of use
    tree.m_dPot = 26;
    tree.SetSeatAntes(adAnte);
    EXPECT_EQ(tree.m_dAnte[7], 6);
    EXPECT_EQ(tree.m_dAnte[9], 10);
    EXPECT_EQ(tree.m_dAnte[2], 0);
    double adUsed[kEVSeats];
    tree.GetSeatAntes(adUsed);
    EXPECT_TRUE(std::equal(std::begin(adUsed), std::end(adUsed), std::begin(tree.m_dAnte)));
    // More antes than the starting pot holds (the pot changed in the game's properties): the pot is every
    // seat's again.
    tree.m_dPot = 20;
    tree.GetSeatAntes(adUsed);
    EXPECT_EQ(std::accumulate(std::begin(adUsed), std::end(adUsed), 0.0), 0.0);
}

// The header holds the antes after its note, only when some are set: the tree reads back with them, and
// every tree the program saved before reads and saves as it always did.
TEST(SeatAntesTest, TheFileHoldsAntesOnlyWhereTheyDiffer)
{
    CEVTreeData tree(nullptr);
    tree.m_bUsed[8] = tree.m_bUsed[9] = 1;
    tree.m_dPot = 6;
    const std::string strAlike = tree.GetTreeText();
    EXPECT_EQ(strAlike.find("antes"), std::string::npos);
    tree.m_dAnte[8] = 2;
    tree.m_dAnte[9] = 4;
    const std::string strText = tree.GetTreeText();
    EXPECT_NE(strText.find("|antes|0|0|0|0|0|0|0|0|2|4\n"), std::string::npos);
    CEVTreeData reread(nullptr);
    ASSERT_TRUE(reread.ParseTreeText(strText, {}));
    EXPECT_TRUE(reread.WasReadWhole());
    EXPECT_EQ(reread.m_dAnte[8], 2);
    EXPECT_EQ(reread.m_dAnte[9], 4);
    EXPECT_EQ(reread.GetTreeText(), strText);
    EXPECT_TRUE(reread.GetReadFaults().astrRepaired.empty());
    // A tree without them after one with them has none.
    ASSERT_TRUE(reread.ParseTreeText(strAlike, {}));
    EXPECT_EQ(reread.m_dAnte[9], 0);
    // Antes above the starting pot are dropped, and said so.
    std::string strTooMuch = strText;
    strTooMuch.replace(strTooMuch.find("|2|4\n"), 5, "|2|40\n");
    ASSERT_TRUE(reread.ParseTreeText(strTooMuch, {}));
    EXPECT_EQ(reread.m_dAnte[9], 0);
    EXPECT_EQ(reread.GetReadFaults().astrRepaired.size(), 1u);
    EXPECT_EQ(reread.GetTreeText(), strAlike);

    int nFiles = 0;
    for (const char* pszFolder : {BRANTEL_EV_TREES, BRANTEL_EV_TREES "/../../../../bench/equity/data"})
        for (const auto& entry : std::filesystem::directory_iterator(pszFolder)) {
            if (entry.path().extension() != ".bev")
                continue;
            SCOPED_TRACE(entry.path().filename().string());
            std::string bytes;
            ASSERT_TRUE(ReadFileBytes(entry.path().string(), bytes));
            CEVTreeData saved(nullptr);
            ASSERT_TRUE(saved.ParseTreeText(DecodeTreeFileBytes(bytes), {}));
            const std::string strSaved = saved.GetTreeText();
            EXPECT_EQ(strSaved.find("antes"), std::string::npos);
            CEVTreeData again(nullptr);
            ASSERT_TRUE(again.ParseTreeText(strSaved, {}));
            EXPECT_EQ(again.GetTreeText(), strSaved);
            CEVTreeData::DeleteTree(saved.m_pRoot);
            CEVTreeData::DeleteTree(again.m_pRoot);
            ++nFiles;
        }
    EXPECT_GE(nFiles, 14);
}
