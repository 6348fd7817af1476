// Tree files with values no tree holds: each is refused or repaired with a line naming the value, never
// taken as something else without a word; good files read without a line and save byte for byte.
#include "ev/model/EVTreeData.h"
#include "ev/model/TreeFileText.h"
#include "platform/base/FileIO.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// A heads-up tree text: the header with the board's ten fields and the game's table size and start street,
// the small blind's call (its equity and EV dealt, with their margins) and the big blind's node.
std::string TreeText(const std::string& strBoard, const std::string& strTableAndStart = "0|0",
                     const std::string& strSBStreetPlayer = "0|8",
                     const std::string& strBBStreetPlayer = "0|9", const std::string& strMargins = "0.5|0.25")
{
    // strTableAndStart holds the table size less 2 and the start street, so "0|0" is two seats
    // from preflop on. In the fields after it, 1 is the big blind and the last 0 is the pot before
    // the first action. Several cases find their field by this exact run of neighbours, so a
    // change here must be carried into their Replaced calls.
    std::string str = "BrantelEV: Version 4|" + strTableAndStart + "|1|100|0.5|1|5|3|15|0";
    for (int s = 0; s < 10; ++s)
        str += "|P" + std::to_string(s) + "|100|" + (s >= 8 ? "1" : "0");
    // Each seat above takes three fields: name, stack and whether it is in use. Only seats 8
    // (small blind) and 9 (big blind) are in use. The board follows as five pairs of rank and
    // suit: three for the flop, then turn and river.
    str += "|" + strBoard + "|0|0|0|0|0|0|0|0|0|0|0|0|-\n";
    str += "0|-1|0|-1|" + strSBStreetPlayer +
           "|1.5|0.5|0|99.5|48|0|0|1|-0.25|1|-|0.5|0|0|0|0|0|0|-1|0|0|0|0|0|0|0|0|1|1|1|1|-|0.5|1|AA|-|"
           "margins|" +
           strMargins + "\n";
    str +=
        "1|0|1|0|" + strBBStreetPlayer + "|2|0|0|99|0|0|0|0|0|0|-|1|0|0|0|0|0|0|-1|0|0|0|0|0|0|0|0|1|1|0\n";
    return str;
}

// Five cards of rank -1 and suit -1: no street is given, which is no fault and gives no line.
const std::string kNoBoard = "-1|-1|-1|-1|-1|-1|-1|-1|-1|-1";

// The text with its first strFrom replaced by strTo.
std::string Replaced(std::string strText, const std::string& strFrom, const std::string& strTo)
{
    const size_t n = strText.find(strFrom);
    // Without this check a search text that no longer matches would leave the file good, and the
    // case would fail later for no visible reason. The calls run while the table of cases is
    // built, before any SCOPED_TRACE, so the message names the search text itself.
    EXPECT_NE(n, std::string::npos) << strFrom;
    if (n != std::string::npos)
        strText.replace(n, strFrom.size(), strTo);
    return strText;
}

// Holds copies of what the tests compare, so that nothing here points into the tree once its nodes
// are deleted.
struct Read
{
    bool bParsed = false;
    EVTreeReadFaults faults;
    std::string strBoard;
    int bEquity = 0, bEV = 0;
    double dEquityError = 0.0, dEVError = 0.0;
    std::string strWritten;
};

Read ReadTree(const std::string& strText)
{
    CEVTreeData tree(nullptr);
    Read read;
    read.bParsed = tree.ParseTreeText(strText, nullptr);
    read.faults = tree.GetReadFaults();
    read.strBoard = tree.GetBoardText(2);
    if (tree.m_pRoot) {
        read.bEquity = tree.m_pRoot->m_bEquityCalculated;
        read.bEV = tree.m_pRoot->m_bEVCalculated;
        read.dEquityError = tree.m_pRoot->m_Seats[8].dEquityError;
        read.dEVError = tree.m_pRoot->m_dEVError;
    }
    // The text has to be written before DeleteTree, since it is made from the nodes.
    read.strWritten = tree.GetTreeText();
    CEVTreeData::DeleteTree(tree.m_pRoot);
    return read;
}

} // namespace

// A fault is refused where the value cannot be replaced, such as a stack, a pot, a seat or a
// street. It is repaired where the value can be left out or computed again, as with the board, an
// equity, an EV or a margin. Each case changes the good text in one place and lists the exact
// lines expected.
TEST(TreeFileFaultsTest, ValuesNoTreeHoldsAreRefusedOrRepairedWithALineEach)
{
    struct Case
    {
        const char* pszName;
        std::string strText;
        std::vector<std::string> astrRefused;
        std::vector<std::string> astrRepaired;
        const char* pszBoard; // the board as read
        // These stay 1 in the refused cases too: a refusal is reported, but the root is still
        // there with its figures.
        int bEquity, bEV;     // the root's figures still computed
    };
    // Ranks 0-12 are A..2 (11 = 3), suits 0-3 are d, h, s, c.
    const std::string kFlop = "11|1|0|0|5|2";
    // A bad card takes its own street and the later ones with it, never an earlier one. A turn of
    // suit 9 leaves the flop "3hAd9s", and a river that repeats Ad leaves "3hAd9sTc". When a card
    // is given twice, the later street is the one dropped. Likewise a bad margin costs only its
    // own figure: an EV margin of 1e300 clears the EV and leaves the equity computed.
    const Case aCases[] = {
        {"good file", TreeText(kFlop + "|4|3|7|1"), {}, {}, "3hAd9sTc7h", 1, 1},
        {"flop card twice",
         TreeText("11|1|11|1|0|0|-1|-1|-1|-1"),
         {},
         {"Board: 3h is given twice (flop card 1 and flop card 2); the flop, turn and river are not given "
          "now"},
         "",
         1,
         1},
        {"flop card of rank 60",
         TreeText("11|1|60|2|0|0|-1|-1|-1|-1"),
         {},
         {"Board: the flop card 2 (rank 60, suit 2) is no card; the flop, turn and river are not given now"},
         "",
         1,
         1},
        {"flop card with a rank and no suit",
         TreeText("11|1|0|0|5|-1|-1|-1|-1|-1"),
         {},
         {"Board: the flop card 3 (rank 5, suit -1) is no card; the flop, turn and river are not given now"},
         "",
         1,
         1},
        {"turn of suit 9",
         TreeText(kFlop + "|4|9|7|1"),
         {},
         {"Board: the turn (rank 4, suit 9) is no card; the turn and river are not given now"},
         "3hAd9s",
         1,
         1},
        {"river a flop card again",
         TreeText(kFlop + "|4|3|0|0"),
         {},
         {"Board: Ad is given twice (flop card 2 and river); the river is not given now"},
         "3hAd9sTc",
         1,
         1},
        {"player 99",
         TreeText(kNoBoard, "0|0", "0|8", "0|99"),
         {"line 3: player 99 is no seat (0 to 9)"},
         {},
         "",
         1,
         1},
        {"player -1",
         TreeText(kNoBoard, "0|0", "0|-1"),
         {"line 2: player -1 is no seat (0 to 9)"},
         {},
         "",
         1,
         1},
        {"street 7",
         TreeText(kNoBoard, "0|0", "7|8"),
         {"line 2: street 7 is no street (0 preflop to 3 river, 4 showdown)"},
         {},
         "",
         1,
         1},
        {"table of 14 seats",
         TreeText(kNoBoard, "12|0"),
         {"line 1: the table of 12 + 2 seats is no table (2 to 10 seats)"},
         {},
         "",
         1,
         1},
        {"start street 5",
         TreeText(kNoBoard, "0|5"),
         {"line 1: the tree starts on street 5, no street (0 preflop to 3 river)"},
         {},
         "",
         1,
         1},
        // The EV of a game of two stacks of 100 is at most 200 chips away from 0: so is its margin.
        {"EV margin 1e300",
         TreeText(kNoBoard, "0|0", "0|8", "0|9", "0.5|1e300"),
         {},
         {"SB preflop: the margin of the EV (\"1e300\") is larger than a margin of the EV can be (200); the "
          "EV is computed again"},
         "",
         1,
         0},
        {"equity margin 150",
         TreeText(kNoBoard, "0|0", "0|8", "0|9", "150|0.25"),
         {},
         {"SB preflop: the margin of the equity (\"150\") is larger than a margin of the equity can be "
          "(100); "
          "the equity is computed again"},
         "",
         0,
         1},
        {"margins nan and inf",
         TreeText(kNoBoard, "0|0", "0|8", "0|9", "nan|inf"),
         {},
         {"SB preflop: the margin of the equity (\"nan\") is not a number; the equity is computed again",
          "SB preflop: the margin of the EV (\"inf\") is infinite; the EV is computed again"},
         "",
         0,
         0},
        {"negative margin",
         TreeText(kNoBoard, "0|0", "0|8", "0|9", "-3|0.25"),
         {},
         {"SB preflop: the margin of the equity (\"-3\") is negative; the equity is computed again"},
         "",
         0,
         1},
        {"margin of text",
         TreeText(kNoBoard, "0|0", "0|8", "0|9", "0.5|wide"),
         {},
         {"SB preflop: the margin of the EV (\"wide\") is not a number; the EV is computed again"},
         "",
         1,
         0},
        // Number fields that hold no number: the game's figures and the amounts are not known, the
        // figures computed from them are computed again.
        {"dead money nan",
         Replaced(TreeText(kNoBoard), "|15|0|P0|", "|15|nan|P0|"),
         {"line 1: the pot before the first action (\"nan\") is not a number"},
         {},
         "",
         1,
         1},
        {"stack of text",
         Replaced(TreeText(kNoBoard), "|P8|100|1|", "|P8|wide|1|"),
         {"line 1: the stack of SB (\"wide\") is not a number"},
         {},
         "",
         1,
         1},
        {"big blind infinite",
         Replaced(TreeText(kNoBoard), "|0.5|1|5|3|", "|0.5|1e999|5|3|"),
         {"line 1: the big blind (\"1e999\") is infinite"},
         {},
         "",
         1,
         1},
        {"pot of a node nan",
         Replaced(TreeText(kNoBoard), "|0|8|1.5|", "|0|8|nan|"),
         {"line 2: the pot (\"nan\") is not a number"},
         {},
         "",
         1,
         1},
        {"amount of an action nan",
         Replaced(TreeText(kNoBoard), "|1|-|0.5|1|AA|", "|1|-|nan|1|AA|"),
         {"line 2: the amount of action 1 (\"nan\") is not a number"},
         {},
         "",
         1,
         1},
        {"equity nan",
         Replaced(TreeText(kNoBoard), "|99.5|48|", "|99.5|nan|"),
         {},
         {"SB preflop: the equity (\"nan\") is not a number; the equity is computed again"},
         "",
         0,
         1},
        {"EV of text",
         Replaced(TreeText(kNoBoard), "|1|-0.25|1|", "|1|x|1|"),
         {},
         {"SB preflop: the EV (\"x\") is not a number; the EV is computed again"},
         "",
         1,
         0},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        const Read read = ReadTree(c.strText);
        // Reading succeeds even for a refused file, so a caller has to look at astrRefused and not
        // only at the result of ParseTreeText.
        ASSERT_TRUE(read.bParsed);
        EXPECT_EQ(read.faults.astrRefused, c.astrRefused);
        EXPECT_EQ(read.faults.astrRepaired, c.astrRepaired);
        EXPECT_EQ(read.strBoard, c.pszBoard);
        EXPECT_EQ(read.bEquity, c.bEquity);
        EXPECT_EQ(read.bEV, c.bEV);
        // A figure that is to be computed again must not keep a margin, not even a good one: with
        // an EV of "x" the margin of 0.25 goes back to 0.
        EXPECT_EQ(read.dEVError, c.bEV ? 0.25 : 0.0);
        // The equity margin is looked up at seat 8, which is the root's player in all cases that
        // are not refused. Among the refused ones is a root with player -1.
        if (c.astrRefused.empty()) {
            EXPECT_EQ(read.dEquityError, c.bEquity ? 0.5 : 0.0);
        }
        // A good file saves as it was; a repaired one saves its repair, which reads again without a line.
        if (c.astrRefused.empty() && c.astrRepaired.empty()) {
            EXPECT_EQ(read.strWritten, c.strText);
        }
        if (c.astrRefused.empty()) {
            // The second reading shows that the repair itself was saved and not the bad value, and
            // that saving once more changes nothing.
            const Read again = ReadTree(read.strWritten);
            EXPECT_TRUE(again.faults.astrRepaired.empty());
            EXPECT_TRUE(again.faults.astrRefused.empty());
            EXPECT_EQ(again.strWritten, read.strWritten);
        }
    }
}

// A margin beyond its figure is never written, whatever the tree in memory holds.
TEST(TreeFileFaultsTest, WrittenMarginsStayWithinTheirFigures)
{
    CEVTreeData tree(nullptr);
    ASSERT_TRUE(tree.ParseTreeText(TreeText(kNoBoard), nullptr));
    // Set straight in the nodes, past the checks of the reader, so that only the writer can hold
    // them back.
    tree.m_pRoot->m_Seats[8].dEquityError = 1e300;
    tree.m_pRoot->m_dEVError = 1e300;
    const std::string strText = tree.GetTreeText();
    // The limits are those the reader applies: 100 for an equity, and 200 for the EV with two
    // stacks of 100. The line end in the search text also shows that the margins are the last
    // fields of the line.
    EXPECT_NE(strText.find("|margins|100|200\n"), std::string::npos) << strText;
    // Margins exactly at their limits must read back without a repair; if writer and reader
    // disagreed on the limit, a tree just saved would lose its figures.
    EXPECT_TRUE(ReadTree(strText).faults.astrRepaired.empty());
    CEVTreeData::DeleteTree(tree.m_pRoot);
}

// The trees of the tests and benchmarks read without a line, and what they save reads again to the same
// text.
TEST(TreeFileFaultsTest, StoredTreesReadWithoutALineAndSaveByteForByte)
{
    int nFiles = 0;
    for (const std::string& strFolder :
         {std::string(BRANTEL_EV_TREES), std::string(BRANTEL_SOURCE_DATA) + "/../bench/equity/data"}) {
        for (const auto& entry : std::filesystem::directory_iterator(strFolder)) {
            if (entry.path().extension() != ".bev")
                continue;
            SCOPED_TRACE(entry.path().string());
            std::string bytes;
            ASSERT_TRUE(ReadFileBytes(entry.path().string(), bytes));
            CEVTreeData tree(nullptr);
            ASSERT_TRUE(tree.ParseTreeText(DecodeTreeFileBytes(bytes), nullptr));
            EXPECT_TRUE(tree.GetReadFaults().astrRefused.empty());
            EXPECT_TRUE(tree.GetReadFaults().astrRepaired.empty());
            // This first save is what the second reading is compared with, not the bytes of the
            // stored file.
            const std::string strSaved = tree.GetTreeText();
            CEVTreeData::DeleteTree(tree.m_pRoot);
            CEVTreeData again(nullptr);
            ASSERT_TRUE(again.ParseTreeText(strSaved, nullptr));
            EXPECT_EQ(again.GetTreeText(), strSaved);
            CEVTreeData::DeleteTree(again.m_pRoot);
            ++nFiles;
        }
    }
    // Guards against a folder that holds no trees, where the loop would check nothing and the test
    // would still pass.
    EXPECT_GE(nFiles, 11);
}
