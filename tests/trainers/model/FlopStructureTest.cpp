#include "trainers/model/TrainerFlopSets.h"

#include "platform/base/FileIO.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

TEST(FlopStructureTest, CandidatesMatchTheRepresentativeFlop)
{
    struct Case
    {
        const char* pszRepresentative;
        const char* pszCandidate; // in dealing order
        int nDistance;
        bool bAces;
        bool bMatches;
    };
    const Case aCases[] = {
        // Suit pattern 1 = 2, unpaired.
        {"AhKh7c", "KhQh8c", 1, false, true},  // every rank one step away
        {"AhKh7c", "KhQh8c", 1, true, false},  // the representative leads with an ace: so must the flop
        {"AhKh7c", "AhJh7c", 1, false, false}, // J is two steps from K
        {"AhKh7c", "AsQs6d", 1, true, true},   // suits count as a pattern only
        {"AhKh7c", "KhQd8c", 1, false, false}, // another suit pattern
        {"AhKh7c", "KhQh8c", 0, false, false},
        // Suit pattern 2 = 3, unpaired: an ace in front is banned unless the option keeps it.
        {"KhQdJd", "AhQdJd", 1, false, false},
        {"KhQdJd", "AhQdJd", 1, true, false},
        {"KhQdJd", "KsJcTc", 1, false, true},
        {"AhQdJd", "AsQcJc", 1, true, true},
        {"AhQdJd", "AsQcJc", 1, false, false},
        // The same ranks with suit pattern 1 = 2 keep the ace.
        {"KhQhJd", "AhQhJd", 1, false, true},
        // Paired flops: the pair must sit at the same places.
        {"8d8h3c", "8s8c3d", 0, false, true},
        {"8d8h3c", "3d8s8c", 0, false, false},
        {"8d8h3c", "9s9c4d", 1, false, true},
        {"KdKs7d", "QhQc8h", 1, false, true}, // suit pattern 1 = 3
        {"8d8s8h", "9d9s9h", 1, false, true},
        {"7d7h7s", "8c8d8h", 0, false, false},
        // Cards 1 and 3 paired is no unpaired flop, even within the distances.
        {"KdQhJc", "QsJdQc", 1, false, false},
        // Monotone and rainbow.
        {"AhTh4h", "AsTs4s", 0, false, true},
        {"AhTh4h", "AsTs4d", 0, false, false},
        {"9h8d7c", "Th7d6c", 1, false, true},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(std::string(c.pszRepresentative) + " / " + c.pszCandidate + " d" +
                     std::to_string(c.nDistance) + (c.bAces ? " aces" : ""));
        RangeCard representative[3];
        RangeCard candidate[3];
        ASSERT_TRUE(ParseFlopCards(c.pszRepresentative, representative));
        ASSERT_TRUE(ParseFlopCards(c.pszCandidate, candidate));
        EXPECT_EQ(MatchesFlopStructure(candidate, representative, c.nDistance, c.bAces), c.bMatches);
    }
}

TEST(TrainerFlopSetsTest, FileIsReadWithinItsBounds)
{
    std::string strText = "Ah7d2c\n[  Dry  ]\n 7cKdAh \nnot a flop\nQdQh2c\n\n[]\n";
    // Ten further sets: the last is skipped; the first holds 1001 flops, one too many.
    for (int nSet = 0; nSet < 9; ++nSet) {
        strText += "[Set " + std::to_string(nSet) + "]\n";
        if (nSet == 0)
            for (int i = 0; i < 1001; ++i)
                strText += "2d3h4s\n";
    }
    strText += "KdKhKs";
    const std::string strPath = CTestEnvironment::MakeScratchFolder("flopsets") + "/EquityTrainerFlops.ini";
    ASSERT_TRUE(WriteFileAtomic(strPath, strText));
    CTrainerFlopSets sets;
    ASSERT_TRUE(sets.Load(strPath));
    ASSERT_EQ(sets.GetSetCount(), 10);
    EXPECT_EQ(sets.GetName(0), "all possible flops");
    EXPECT_TRUE(sets.GetFlops(0).empty()); // flops before the first set line are dropped
    EXPECT_EQ(sets.GetName(1), "  Dry  ");
    EXPECT_EQ(sets.GetFlops(1), (std::vector<std::string>{"AhKd7c", "QdQh2c"}));
    EXPECT_EQ(sets.GetName(2), "");
    EXPECT_EQ(sets.GetName(3), "Set 0");
    EXPECT_EQ(sets.GetFlops(3).size(), 1000u);
    EXPECT_EQ(sets.GetFlops(3).front(), "4s3h2d");
    EXPECT_EQ(sets.GetName(9), "Set 6");
    // One flop too many, two set lines too many and the flop of the skipped set.
    EXPECT_EQ(sets.m_nSkippedLines, 4);
    EXPECT_EQ(sets.GetName(10), "");
    EXPECT_TRUE(sets.GetFlops(10).empty());
}

TEST(TrainerFlopSetsTest, SetsAreSortedByRanks)
{
    const std::string strPath = CTestEnvironment::MakeScratchFolder("flopsorted") + "/EquityTrainerFlops.ini";
    ASSERT_TRUE(WriteFileAtomic(strPath, "[s]\n2d3h4s\nAhKd7c\n9h8d7c\nAsKs2c\nKdKhKs\n"));
    CTrainerFlopSets sets;
    ASSERT_TRUE(sets.Load(strPath));
    EXPECT_EQ(sets.GetFlops(1), (std::vector<std::string>{"AhKd7c", "AsKs2c", "KdKhKs", "9h8d7c", "4s3h2d"}));
}

TEST(TrainerFlopSetsTest, AMissingFileLeavesAllFlops)
{
    CTrainerFlopSets sets;
    EXPECT_FALSE(sets.Load(CTestEnvironment::MakeScratchFolder("noflops") + "/none.ini"));
    EXPECT_EQ(sets.GetSetCount(), 1);
}

} // namespace
